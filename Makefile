# Polyhora: `make run` builds and starts the clock, `make test` builds and
# runs every test. Both install missing Debian packages first.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: all deps build run test clean format screenshots install package test-package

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

# make install [PREFIX=/usr/local] [DESTDIR=staging folder]
PREFIX ?= /usr/local
install: build
	DESTDIR=$(DESTDIR) cmake --install $(BUILD) --prefix $(PREFIX)

# The Debian package, written into $(BUILD).
package: build
	cmake --build $(BUILD) --target package

test-package: build
	cd $(BUILD) && ctest --output-on-failure -L package

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD)
