# Polyhora: `make run` builds and starts the clock, `make test` builds
# everything and runs every test, `make bench` measures a release build
# beside its peers, `make soak` is the long run. All install missing Debian
# packages first.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
BENCH_BUILD ?= build-release

.PHONY: all deps build run test test-orca bench soak clean format screenshots install package test-package fuzz test-asan test-tsan translations

all: build

deps:
	@bash tools/install-deps.sh

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS)

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

# Only the program, its language modules and its manual: no tests.
run: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS) --target polyhora_program
	cd $(BUILD)/lib/polyhora && ../../bin/polyhora

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# Brings translations/*.ts up to date with the texts in the sources (lupdate).
translations: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) --target update_translations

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

# Sanitizer and fuzz builds live in their own trees beside $(BUILD).
FUZZ_SECONDS ?= 60
SAN_JOBS ?= 4
# The threaded areas: the speak worker and language modules, the alarm's
# sound thread, and the main window that starts and frees the worker.
TSAN_TESTS ?= speech|speak|module|catalog|ui_call_bridge|threaded_sound|test_app

fuzz: deps
	CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DPOLYHORA_FUZZ=ON
	cmake --build build-fuzz -j $(SAN_JOBS) --target polyhora_fuzzers
	bash fuzz/run-fuzzers.sh build-fuzz $(FUZZ_SECONDS)

test-asan: deps
	cmake -S . -B build-asan -G Ninja -DPOLYHORA_ASAN=ON $(CMAKE_FLAGS)
	cmake --build build-asan -j $(SAN_JOBS)
	cd build-asan && \
	    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	    UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	    ctest --output-on-failure -j $(SAN_JOBS) -LE 'e2e|package'

test-tsan: deps
	cmake -S . -B build-tsan -G Ninja -DPOLYHORA_TSAN=ON $(CMAKE_FLAGS)
	cmake --build build-tsan -j $(SAN_JOBS)
	cd build-tsan && \
	    TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 \
	    ctest --output-on-failure -j $(SAN_JOBS) -LE e2e --no-tests=error -R '$(TSAN_TESTS)'

# The program with the Orca screen reader, keys only; prints what Orca said.
test-orca: build
	cd $(BUILD) && POLYHORA_ORCA=1 ctest -V -R '^e2e_orca$$'

# A long run of the real program; SOAK_SECONDS sets its length (600).
soak: build
	cd $(BUILD) && POLYHORA_SOAK=1 ctest -V -R '^e2e_soak$$'

# Not part of `test`: it takes minutes and prints figures, it checks nothing.
bench: deps
	cmake -S . -B $(BENCH_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BENCH_BUILD) -j $(JOBS) --target polyhora polyhora_modules bench_programs
	bash bench/run.sh $(BENCH_BUILD)
	bash bench/modules/run.sh $(BENCH_BUILD)

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD)
