#!/bin/sh
# Builds velmor4 and starts it in a prepared program folder (default:
# sample/program, written by velmor-sample when that tool is built).
# Usage: scripts/run-viewer.sh [PROGRAM_FOLDER] [velmor4 arguments...]
set -eu
cd "$(dirname "$0")/.."
ROOT=$(pwd)
scripts/install-deps.sh --run
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build

FOLDER="${1:-$ROOT/sample/program}"
[ $# -gt 0 ] && shift
if [ ! -d "$FOLDER" ]; then
  if [ -x build/tools/sample/velmor-sample ]; then
    build/tools/sample/velmor-sample "$ROOT/sample"
  else
    mkdir -p "$FOLDER"
    cp -r resources/tbl "$FOLDER/"
  fi
fi
exec build/viewer/velmor4 --folder "$FOLDER" "$@"
