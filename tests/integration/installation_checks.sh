#!/bin/sh
# Checks of an installed tree and of the programs' command lines.
# Usage: installation_checks.sh CHECK ROOT [PROGRAM_DIR...]
#   ROOT: a DESTDIR holding the installation under usr/ (made by the
#   install fixture), or for the `deb` check the build folder.
set -eu

CHECK=$1
ROOT=$2
shift 2
SHARE="$ROOT/usr/share"
BIN="$ROOT/usr/bin"
WORK=$(mktemp -d)
trap 'chmod -R u+w "$WORK" "$SHARE/velmor4" 2>/dev/null || true; rm -rf "$WORK"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Every file an installation must carry.
INSTALLED="usr/bin/velmor4 usr/bin/tulk usr/bin/velmor-sample
  usr/share/velmor4/tbl/velmor.ini usr/share/velmor4/tbl/defcol.dat
  usr/share/velmor4/tbl/defcol20.dat usr/share/velmor4/tbl/defcol5.dat
  usr/share/velmor4/tbl/font.txt usr/share/velmor4/tbl/font01.txt
  usr/share/velmor4/tbl/selcol.dat usr/share/velmor4/tbl/all.pol
  usr/share/velmor4/tbl/all.ind usr/share/velmor4/tbl/hoppou.dat
  usr/share/velmor4/tbl/suji.dat usr/share/velmor4/tbl/scale.dat
  usr/share/velmor4/manual.htm usr/share/velmor4/index.htm usr/share/velmor4/keiido.htm
  usr/share/velmor4/kconvinf.htm usr/share/velmor4/soft.txt usr/share/velmor4/caution.txt
  usr/share/velmor4/map/landmesh.txt usr/share/velmor4/map/README.md
  usr/share/applications/velmor4.desktop usr/share/applications/tulk.desktop
  usr/share/metainfo/org.velmor.velmor4.metainfo.xml
  usr/share/icons/hicolor/scalable/apps/velmor4.svg
  usr/share/icons/hicolor/48x48/apps/velmor4.png
  usr/share/icons/hicolor/128x128/apps/velmor4.png
  usr/share/icons/hicolor/256x256/apps/velmor4.png
  usr/share/man/man1/velmor4.1 usr/share/man/man1/tulk.1 usr/share/man/man1/velmor-sample.1"

# The listing and contents of a folder, to show that nothing was written.
snapshot() {
  (cd "$1" && find . -print | LC_ALL=C sort && find . -type f -exec md5sum {} + | LC_ALL=C sort)
}

# Runs the viewer offscreen in $WORK/cwd for a moment, then ends it with SIGTERM.
run_viewer_briefly() {
  (cd "$WORK/cwd" && QT_QPA_PLATFORM=offscreen XDG_DATA_HOME="$WORK/data" \
    XDG_CONFIG_HOME="$WORK/config" "$1" \
    >"$WORK/viewer.log" 2>&1) &
  pid=$!
  sleep 3
  kill -TERM "$pid" 2>/dev/null || true
  status=0
  wait "$pid" || status=$?
  [ "$status" -eq 0 ] || { cat "$WORK/viewer.log" >&2; fail "velmor4 ended with $status"; }
}

case "$CHECK" in
files)
  for f in $INSTALLED; do
    [ -f "$ROOT/$f" ] || fail "not installed: $f"
  done
  desktop-file-validate "$SHARE/applications/velmor4.desktop" "$SHARE/applications/tulk.desktop" \
    | grep -v ': hint: ' && fail "desktop-file-validate"
  appstreamcli validate --no-net "$SHARE/metainfo/org.velmor.velmor4.metainfo.xml" \
    || fail "appstreamcli validate"
  for page in velmor4 tulk velmor-sample; do
    mandoc -T lint -W warning "$SHARE/man/man1/$page.1" || fail "mandoc lint $page.1"
    out=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$SHARE/man/man1/$page.1" 2>&1 >/dev/null)
    [ -z "$out" ] || fail "man -l $page.1: $out"
  done
  ;;
programs)
  [ "$("$BIN/velmor4" --version)" = "velmor4 $1" ] || fail "velmor4 --version"
  "$BIN/tulk" --help | grep -q -- '--target' || fail "tulk --help"
  # Its default resources are the installed share/velmor4.
  "$BIN/velmor-sample" "$WORK/sample" --small || fail "velmor-sample"
  [ -f "$WORK/sample/program/tbl/all.pol" ] && [ -f "$WORK/sample/program/tbl/25_2000.prm" ] \
    || fail "velmor-sample wrote no program folder"
  ;;
per-user-folder)
  mkdir -p "$WORK/cwd" "$WORK/data"
  chmod -R a-w "$SHARE/velmor4"
  before=$(snapshot "$ROOT")
  run_viewer_briefly "$BIN/velmor4"
  chmod -R u+w "$SHARE/velmor4"
  [ "$(snapshot "$ROOT")" = "$before" ] || fail "the installed tree changed"
  [ -z "$(ls -A "$WORK/cwd")" ] || fail "files written into the current directory"
  user="$WORK/data/velmor4"
  for f in path.dat kanri2ktn.csv kanri2kw.csv kanri2kn.csv tbl/velmor.ini manual.htm; do
    [ -f "$user/$f" ] || fail "per-user folder lacks $f"
  done
  cmp -s "$user/tbl/velmor.ini" "$SHARE/velmor4/tbl/velmor.ini" || fail "velmor.ini not seeded"
  # Second start: the settings of the first are read (and written back; the
  # line ends show the rewrite) and the seeded files are kept.
  printf '2\r\n/d/25/\r\n/d/50/\r\n/d/200/\r\n\r\n\r\n\r\n0\r\n0\r\n0\r\n' >"$user/path.dat"
  printf 'mine\n' >"$user/manual.htm"
  run_viewer_briefly "$BIN/velmor4"
  [ "$(cat "$user/path.dat")" = "$(printf '2\n/d/25/\n/d/50/\n/d/200/\n\n\n\n0\n0\n0')" ] \
    || fail "path.dat of the first start not kept: $(od -c "$user/path.dat")"
  [ "$(cat "$user/manual.htm")" = mine ] || fail "a seeded file was replaced"
  [ -z "$(ls -A "$WORK/cwd")" ] || fail "files written into the current directory"
  ;;
command-line)
  # $@: folders holding velmor4 and tulk (the build tree's or installed).
  viewer=$1
  converter=$2
  mkdir -p "$WORK/cwd" "$WORK/data" "$WORK/logs"
  cd "$WORK/cwd"
  for arguments in "--bogus" "--folder" "--folder=$WORK/none" "extra"; do
    status=0
    XDG_DATA_HOME="$WORK/data" QT_QPA_PLATFORM=offscreen "$viewer" $arguments \
      >"$WORK/logs/out" 2>"$WORK/logs/err" || status=$?
    [ "$status" -eq 2 ] || fail "velmor4 $arguments: exit $status"
    head -n 1 "$WORK/logs/err" | grep -q '^velmor4: ' \
      || fail "velmor4 $arguments: $(cat "$WORK/logs/err")"
    grep -q 'velmor4 --help' "$WORK/logs/err" || fail "velmor4 $arguments: no hint"
    [ ! -s "$WORK/logs/out" ] || fail "velmor4 $arguments wrote to stdout"
  done
  # tulk only reads the program folder: a conversion refused in an empty
  # directory creates no per-user folder.
  status=0
  XDG_DATA_HOME="$WORK/data" "$converter" --target 1 --source none.csv --output new.csv \
    >"$WORK/logs/out" 2>"$WORK/logs/err" || status=$?
  [ "$status" -eq 1 ] || fail "tulk refused conversion: exit $status: $(cat "$WORK/logs/err")"
  # No display: one line and a non-zero status, before any file is written.
  for program in "$viewer" "$converter"; do
    name=$(basename "$program")
    status=0
    chmod 700 "$WORK/logs"
    env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb XDG_DATA_HOME="$WORK/data" \
      XDG_RUNTIME_DIR="$WORK/logs" \
      "$program" >"$WORK/logs/out" 2>"$WORK/logs/err" || status=$?
    [ "$status" -ne 0 ] || fail "$name without a display: exit 0"
    [ "$status" -lt 128 ] || fail "$name without a display: ended by signal $((status - 128))"
    [ "$(wc -l <"$WORK/logs/err")" -eq 1 ] && grep -q "^$name: " "$WORK/logs/err" \
      || fail "$name without a display: $(cat "$WORK/logs/err")"
  done
  [ -z "$(ls -A "$WORK/cwd")" ] && [ -z "$(ls -A "$WORK/data")" ] \
    || fail "files written: $(ls -AR "$WORK/cwd" "$WORK/data")"
  ;;
man-options)
  # $1: program, $2: its man page. --help and the page's OPTIONS list the
  # same options.
  "$1" --help | grep -o -- '--[a-z][a-z-]*' | LC_ALL=C sort -u >"$WORK/help"
  sed -n '/^\.SH OPTIONS/,/^\.SH [^O]/p' "$2" | sed 's/\\-/-/g' | grep -o -- '--[a-z][a-z-]*' \
    | LC_ALL=C sort -u >"$WORK/man"
  diff "$WORK/help" "$WORK/man" || fail "options of $1 --help and $2 differ"
  ;;
deb)
  # ROOT is the build folder here.
  cpack -G DEB -B "$WORK/package" --config "$ROOT/CPackConfig.cmake" >"$WORK/cpack.log" 2>&1 \
    || { cat "$WORK/cpack.log" >&2; fail "cpack"; }
  deb=$(ls "$WORK"/package/velmor4_*.deb)
  dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./||' >"$WORK/contents"
  for f in $INSTALLED; do
    grep -qx "$f" "$WORK/contents" || fail "the package lacks $f"
  done
  info=$(dpkg-deb -I "$deb")
  echo "$info" | grep -q '^ Package: velmor4$' || fail "package name: $info"
  depends=$(echo "$info" | sed -n 's/^ Depends: //p')
  for needed in fonts-ipafont-gothic libqt6widgets6 libc6; do
    echo "$depends" | grep -q "$needed" || fail "Depends lacks $needed: $depends"
  done
  ;;
*)
  fail "unknown check $CHECK"
  ;;
esac
