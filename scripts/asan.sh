#!/bin/sh
# Builds the tests and the fuzz targets in one clang tree, build-asan, with
# AddressSanitizer and UndefinedBehaviorSanitizer, and runs the tests; any
# report fails the run: scripts/asan.sh [ctest -R pattern]
# The fuzz targets of that tree: FUZZ_BUILD_DIR=build-asan scripts/fuzz.sh ...
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh
# Unoptimised code builds in about half the time and hides no fault from the
# sanitizers; line tables are enough for their stacks.
CC=clang CXX=clang++ cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O0 -gline-tables-only" \
  -DCMAKE_CXX_FLAGS="-fno-sanitize-recover=all" \
  -DVELMOR_BUILD_TESTS=ON -DVELMOR_BUILD_FUZZ=ON
cmake --build build-asan
supp=$(pwd)/scripts
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=0:detect_stack_use_after_return=1:strict_string_checks=1:check_initialization_order=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$supp/lsan.supp:print_suppressions=0"
QT_QPA_PLATFORM=offscreen ctest --test-dir build-asan --output-on-failure -j "$(nproc)" \
  ${1:+-R "$1"}
