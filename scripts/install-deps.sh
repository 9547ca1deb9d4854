#!/bin/sh
# Installs the Debian packages that building, running and testing need.
# Packages already present are skipped; nothing is installed when all are.
set -eu

PACKAGES="cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev
  libtiff-dev libgdal-dev libexpat1-dev libgtest-dev libgmock-dev libbenchmark-dev
  fonts-ipafont-gothic fonts-ipafont-mincho qt6-translations-l10n"
# Building the Debian package (scripts/package.sh).
PACKAGE_PACKAGES="dpkg-dev file"
# Test oracles and the tools the tests drive.
TEST_PACKAGES="clang-format libtiff-tools proj-bin nkf python3 python3-pil xvfb xauth
  desktop-file-utils appstream mandoc man-db gdal-bin poppler-utils gpsbabel
  geographiclib-tools clang libclang-rt-14-dev $PACKAGE_PACKAGES"

case "${1:-}" in
  --run) WANTED="$PACKAGES" ;;
  --package) WANTED="$PACKAGES $PACKAGE_PACKAGES" ;;
  *) WANTED="$PACKAGES $TEST_PACKAGES" ;;
esac

missing=""
for p in $WANTED; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $p"
  fi
done
[ -z "$missing" ] && exit 0

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
echo "Installing:$missing"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
# shellcheck disable=SC2086
$SUDO apt-get install -y --no-install-recommends $missing
