#!/bin/sh
# Builds the libFuzzer targets with clang (address and undefined-behaviour
# sanitizers) and runs one: scripts/fuzz.sh TARGET [libFuzzer options...]
# Example: scripts/fuzz.sh tiff_reader_fuzz -runs=1000000
set -eu
cd "$(dirname "$0")/.."
[ $# -ge 1 ] || { echo "usage: scripts/fuzz.sh TARGET [options]" >&2; exit 2; }
TARGET=$1; shift
scripts/install-deps.sh
if ! dpkg-query -W -f='${Status}' clang libclang-rt-14-dev 2>/dev/null | grep -q "install ok installed"; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get install -y --no-install-recommends clang libclang-rt-14-dev
fi
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVELMOR_BUILD_FUZZ=ON -DVELMOR_BUILD_TESTS=OFF
cmake --build build-fuzz --target "$TARGET"
mkdir -p build-fuzz/corpus/"$TARGET"
exec "$(find build-fuzz/fuzz -type f -name "$TARGET" | head -1)" build-fuzz/corpus/"$TARGET" "$@"
