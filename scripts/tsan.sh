#!/bin/sh
# Builds the tests of the threaded code (basic loading, the shared parameter
# file cache, import and image copy, sheet decoding, their dialogs) with
# ThreadSanitizer and runs them; any report fails the run:
#   scripts/tsan.sh [ctest -R pattern]
# Only the test executables that hold a matching test are built, with what
# they link.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh
# Test suites (the start of a test's name) that run code on more than one thread.
PATTERN=${1:-"^(BasicLoad|BasicFiles|ViewerCatalogues|ParameterFileCache|Progress2|Import|ImageCopy|CopySheet|RunImageCopy|SheetLoader|MapView|Decode|StartupCatalogue)"}
cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1" -DVELMOR_BUILD_TESTS=ON -DVELMOR_SANITIZE_THREAD=ON
targets=$(python3 scripts/test_targets.py build-tsan "$PATTERN")
[ -n "$targets" ] || { echo "tsan.sh: no test matches $PATTERN" >&2; exit 1; }
# shellcheck disable=SC2086
cmake --build build-tsan --target $targets
# Qt's own threads are not instrumented: only reports in our code count.
TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 suppressions=$(pwd)/scripts/tsan.supp" \
  QT_QPA_PLATFORM=offscreen ctest --test-dir build-tsan --output-on-failure -j "$(nproc)" \
  -R "$PATTERN" --no-tests=error
