# Polyhora: `make run` builds and starts the clock, `make test` builds and
# runs every test, `make soak` the long run. All install missing Debian
# packages first.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: all deps build run test soak clean format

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

# A long run of the real program; SOAK_SECONDS sets its length (600).
soak: build
	cd $(BUILD) && POLYHORA_SOAK=1 ctest -V -R '^e2e_soak$$'

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD)
