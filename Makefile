# Wraps CMake. `make` builds, `make test` builds and runs every test,
# `make demo` runs the suite on the sample under examples/.
# SANITIZE=1 builds and tests with AddressSanitizer and UBSan in build-sanitize/.
# BUILD=<folder> builds there instead; the compiler is CMake's choice when a
# folder is first configured (CXX=clang++ make BUILD=build-clang for clang).
# Warnings are errors here (WERROR=OFF turns that off); a plain CMake build
# leaves them warnings.

JOBS ?= $(shell nproc 2>/dev/null || echo 4)
WERROR ?= ON
ifeq ($(SANITIZE),1)
BUILD ?= build-sanitize
CMAKE_FLAGS = -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSANITIZE=ON -DWERROR=$(WERROR)
else
BUILD ?= build
CMAKE_FLAGS = -DCMAKE_BUILD_TYPE=Release -DWERROR=$(WERROR)
endif

.PHONY: all build test demo install clean

all: build

build:
	@cmake -S . -B $(BUILD) $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

# A build folder configured without GoogleTest has no tests: say so and fail.
test: build
	@if [ -f $(BUILD)/tests-skipped ]; then \
	  echo "make test: $(BUILD)/ has no tests: $$(cat $(BUILD)/tests-skipped)" >&2; exit 1; fi
	@cd $(BUILD) && ASAN_OPTIONS=halt_on_error=1:detect_leaks=1 \
	  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	  ctest --output-on-failure --no-tests=error -j $(JOBS)

demo: build
	@examples/demo $(BUILD)

install: build
	@cmake --install $(BUILD) --prefix $(or $(PREFIX),/usr/local)

clean:
	@rm -rf build build-sanitize build-portable build-clang
