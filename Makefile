# Polyhora: `make run` builds and starts the clock, `make test` builds
# everything and runs every test, `make bench` measures a release build
# beside its peers, `make soak` is the long run. Each installs first the
# Debian packages it needs and that are missing (tools/install-deps.sh, by
# set), and configures $(BUILD) when it has to: on its first use, when
# CMAKE_FLAGS changed, or when the tests are wanted in a tree made without
# them.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
BENCH_BUILD ?= build-release

.PHONY: all deps build run test test-orca bench soak clean format screenshots install package test-package fuzz test-asan test-tsan translations

all: build

# deps SET...: the packages of those sets (run, package, test, bench, fuzz,
# orca, pictures; see tools/install-deps.sh).
deps = bash tools/install-deps.sh $(1)

# configure,program / configure,all: a fresh tree for the program alone (no
# tests, no benchmarks) or for everything; a tree made for the program is
# made for everything when everything is wanted. The flags it was made with
# are kept in $(BUILD)/make-flags, so that other CMAKE_FLAGS configure anew.
define configure
	@want='$(strip $(CMAKE_FLAGS))'; \
	testing=$$(sed -n 's/^BUILD_TESTING:BOOL=//p' $(BUILD)/CMakeCache.txt 2>/dev/null); \
	if [ ! -f $(BUILD)/build.ninja ]; then \
	    extra='$(if $(filter program,$(1)),-DBUILD_TESTING=OFF -DPOLYHORA_BENCH=OFF,-DBUILD_TESTING=ON -DPOLYHORA_BENCH=ON)'; \
	elif [ '$(1)' = all ] && [ "$$testing" != ON ]; then \
	    extra='-DBUILD_TESTING=ON -DPOLYHORA_BENCH=ON'; \
	elif [ "$$(cat $(BUILD)/make-flags 2>/dev/null)" != "$$want" ]; then \
	    extra=''; \
	else \
	    exit 0; \
	fi; \
	echo "cmake -S . -B $(BUILD) -G Ninja $$extra $$want"; \
	cmake -S . -B $(BUILD) -G Ninja $$extra $(CMAKE_FLAGS) && printf '%s\n' "$$want" >$(BUILD)/make-flags
endef

# make deps [SETS="test bench"]: only the packages.
deps:
	@$(call deps,$(or $(SETS),run))

build:
	@$(call deps,test)
	$(call configure,all)
	cmake --build $(BUILD) -j $(JOBS)

# Only the program, its language modules and its manual: no tests.
run:
	@$(call deps,run)
	$(call configure,program)
	cmake --build $(BUILD) -j $(JOBS) --target polyhora_program
	cd $(BUILD)/lib/polyhora && ../../bin/polyhora

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# Brings translations/*.ts up to date with the texts in the sources (lupdate).
translations:
	@$(call deps,run)
	$(call configure,program)
	cmake --build $(BUILD) --target update_translations

screenshots:
	@$(call deps,pictures)
	$(call configure,all)
	cmake --build $(BUILD) -j $(JOBS)
	BUILD=$(abspath $(BUILD)) bash tools/screenshots.sh $(abspath $(BUILD))/screenshots

# make install [PREFIX=/usr/local] [DESTDIR=staging folder]: builds only what
# it installs.
PREFIX ?= /usr/local
install:
	@$(call deps,run)
	$(call configure,program)
	cmake --build $(BUILD) -j $(JOBS) --target polyhora_program
	DESTDIR=$(DESTDIR) cmake --install $(BUILD) --prefix $(PREFIX)

# The Debian package, written into $(BUILD).
package:
	@$(call deps,package)
	$(call configure,program)
	cmake --build $(BUILD) -j $(JOBS) --target package

test-package: build
	cd $(BUILD) && ctest --output-on-failure -L package
# Sanitizer and fuzz builds live in their own trees beside $(BUILD).
FUZZ_SECONDS ?= 60
SAN_JOBS ?= 4
# The threaded areas: the speak worker and language modules, the alarm's
# sound thread, and the main window that starts and frees the worker.
TSAN_TESTS ?= speech|speak|module|catalog|ui_call_bridge|threaded_sound|test_app

# The fuzzers need no tests.
fuzz:
	@$(call deps,fuzz)
	CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DPOLYHORA_FUZZ=ON \
	    -DBUILD_TESTING=OFF -DPOLYHORA_BENCH=OFF
	cmake --build build-fuzz -j $(SAN_JOBS) --target polyhora_fuzzers
	bash fuzz/run-fuzzers.sh build-fuzz $(FUZZ_SECONDS)

test-asan:
	@$(call deps,test)
	cmake -S . -B build-asan -G Ninja -DPOLYHORA_ASAN=ON $(CMAKE_FLAGS)
	cmake --build build-asan -j $(SAN_JOBS)
	cd build-asan && \
	    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	    UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	    ctest --output-on-failure -j $(SAN_JOBS) -LE 'e2e|package'

test-tsan:
	@$(call deps,test)
	cmake -S . -B build-tsan -G Ninja -DPOLYHORA_TSAN=ON $(CMAKE_FLAGS)
	cmake --build build-tsan -j $(SAN_JOBS)
	cd build-tsan && \
	    TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 \
	    ctest --output-on-failure -j $(SAN_JOBS) -LE e2e --no-tests=error -R '$(TSAN_TESTS)'

# The program with the Orca screen reader, keys only; prints what Orca said.
test-orca: build
	@$(call deps,orca)
	cd $(BUILD) && POLYHORA_ORCA=1 ctest -V -R '^e2e_orca$$'

# A long run of the real program; SOAK_SECONDS sets its length (600).
soak: build
	cd $(BUILD) && POLYHORA_SOAK=1 ctest -V -R '^e2e_soak$$'

# Not part of `test`: it takes minutes and prints figures, it checks nothing.
bench:
	@$(call deps,bench)
	cmake -S . -B $(BENCH_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BENCH_BUILD) -j $(JOBS) --target polyhora polyhora_modules bench_programs
	bash bench/run.sh $(BENCH_BUILD)
	bash bench/modules/run.sh $(BENCH_BUILD)

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD)
