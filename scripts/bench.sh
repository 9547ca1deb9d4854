#!/bin/sh
# Builds and runs every benchmark (Release). Extra arguments go to each one,
# for example --benchmark_filter=Lookup.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELMOR_BUILD_BENCH=ON -DVELMOR_BUILD_TESTS=OFF
cmake --build build-bench
for b in $(find build-bench/bench -type f -name '*_bench' -perm -u+x | sort); do
  echo "== $b"
  "$b" "$@"
done
