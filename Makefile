# Polyhora: `make run` builds and starts the clock, `make test` builds and
# runs every test. Both install missing Debian packages first.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: all deps build run test clean format screenshots

all: build

deps:
	@bash tools/install-deps.sh

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS)

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

run: build
	cd $(BUILD)/lib/polyhora && ../../bin/polyhora

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

screenshots: build
	BUILD=$(abspath $(BUILD)) bash tools/screenshots.sh $(abspath $(BUILD))/screenshots

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD)
