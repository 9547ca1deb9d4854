#!/bin/sh
# Builds the Debian package of velmor4, tulk and velmor-sample:
# build-package/velmor4_VERSION_ARCH.deb (dependencies from dpkg-shlibdeps).
# Usage: scripts/package.sh [BUILD_DIR]
set -eu
cd "$(dirname "$0")/.."
BUILD="${1:-build-package}"
scripts/install-deps.sh --package
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELMOR_BUILD_TESTS=OFF >/dev/null
cmake --build "$BUILD"
(cd "$BUILD" && cpack -G DEB)
ls "$BUILD"/velmor4_*.deb
