#!/bin/sh
# Builds everything with ThreadSanitizer and runs the tests of the threaded
# code (basic loading, import and image copy, sheet decoding, their dialogs):
# scripts/tsan.sh [ctest -R pattern]
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh
PATTERN=${1:-"BasicLoad|ViewerCatalogues|Progress2|Import|ImageCopy|CopySheet|RunImageCopy|SheetLoader|MapView|Decode|StartupCatalogue"}
cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMOR_BUILD_TESTS=ON \
  -DVELMOR_SANITIZE_THREAD=ON
cmake --build build-tsan
# Qt's own threads are not instrumented: only reports in our code count.
TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 suppressions=$(pwd)/scripts/tsan.supp" \
  QT_QPA_PLATFORM=offscreen ctest --test-dir build-tsan --output-on-failure -R "$PATTERN"
