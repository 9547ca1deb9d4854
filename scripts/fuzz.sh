#!/bin/sh
# Builds the libFuzzer targets with clang (address and undefined-behaviour
# sanitizers) and runs them:
#   scripts/fuzz.sh TARGET [libFuzzer options...]   one target, as long as asked
#   scripts/fuzz.sh all SECONDS                     every target for SECONDS each
#   scripts/fuzz.sh list                            the targets
# Example: scripts/fuzz.sh tiff_reader_fuzz -runs=1000000
# FUZZ_BUILD_DIR (default build-fuzz) is configured with clang and
# -DVELMOR_BUILD_FUZZ=ON when it has no CMakeCache.txt; a configured tree
# (one that also builds the tests, say) only gets its fuzz targets built.
# The targets are those the build lists in FUZZ_BUILD_DIR/fuzz/targets.tsv;
# corpora stay in FUZZ_BUILD_DIR/corpus/TARGET between runs, and a finding
# (its input and log) is written to FUZZ_BUILD_DIR/fuzz-runs/ and makes the
# script fail.
set -eu
cd "$(dirname "$0")/.."
[ $# -ge 1 ] || { echo "usage: scripts/fuzz.sh TARGET [options] | all SECONDS | list" >&2; exit 2; }
BUILD=${FUZZ_BUILD_DIR:-build-fuzz}
JOBS=${FUZZ_BUILD_JOBS:-3}

if [ ! -f "$BUILD/CMakeCache.txt" ]; then
  scripts/install-deps.sh
  if ! dpkg-query -W -f='${Status}' clang libclang-rt-14-dev 2>/dev/null | grep -q "install ok installed"; then
    SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
    $SUDO apt-get install -y --no-install-recommends clang libclang-rt-14-dev
  fi
  CC=clang CXX=clang++ cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVELMOR_BUILD_FUZZ=ON -DVELMOR_BUILD_TESTS=OFF
elif ! grep -q '^VELMOR_BUILD_FUZZ:BOOL=ON' "$BUILD/CMakeCache.txt"; then
  echo "scripts/fuzz.sh: $BUILD is not configured with -DVELMOR_BUILD_FUZZ=ON" >&2
  exit 2
else
  cmake "$BUILD" >/dev/null
fi
LIST=$BUILD/fuzz/targets.tsv
# Undefined behaviour is a finding like a fault: stop at the first report.
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}"
TAB=$(printf '\t')

# Builds the targets named in $@.
build() {
  cmake --build "$BUILD" -j "$JOBS" --target "$@"
}

# Runs target $1 on its corpus with its default options, then the options
# that follow (later ones win).
run() {
  name=$1; shift
  line=$(grep "^$name$TAB" "$LIST") || { echo "scripts/fuzz.sh: no fuzz target $name" >&2; exit 2; }
  program=$(echo "$line" | cut -f2)
  defaults=$(echo "$line" | cut -f3)
  mkdir -p "$BUILD/corpus/$name" "$BUILD/fuzz-runs"
  # shellcheck disable=SC2086 # the default options are separate words
  "$program" "$BUILD/corpus/$name" $defaults -artifact_prefix="$BUILD/fuzz-runs/$name-" "$@"
}

case $1 in
  list)
    cut -f1 "$LIST"
    ;;
  all)
    [ $# -eq 2 ] || { echo "usage: scripts/fuzz.sh all SECONDS" >&2; exit 2; }
    seconds=$2
    # shellcheck disable=SC2046 # one word per target
    build $(cut -f1 "$LIST")
    failed=""
    for name in $(cut -f1 "$LIST"); do
      echo "== $name"
      log=$BUILD/fuzz-runs/$name.log
      mkdir -p "$BUILD/fuzz-runs"
      if run "$name" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 >"$log" 2>&1; then
        grep -aE '^#[0-9]+[[:space:]]+DONE' "$log" | tail -n 1
      else
        tail -n 40 "$log"
        failed="$failed $name"
      fi
    done
    if [ -n "$failed" ]; then
      echo "scripts/fuzz.sh: findings in:$failed (logs and inputs in $BUILD/fuzz-runs/)" >&2
      exit 1
    fi
    ;;
  *)
    name=$1; shift
    build "$name"
    run "$name" "$@"
    ;;
esac
