#!/bin/sh
# Fails when a C++ line changed since the tree was last formatted as a whole
# (the commit in .ci/format-base) is not as .clang-format wants it. Only
# changed lines are checked, so untouched code never fails.
set -eu
cd "$(dirname "$0")/.."
base=$(cat .ci/format-base)
if ! git cat-file -e "$base^{commit}" 2>/dev/null; then
  echo "check-format: $base (.ci/format-base) is not in this clone's history" >&2
  exit 1
fi
out=$(git clang-format --diff --extensions cpp,h "$base" -- . 2>&1) || true
case "$out" in
  "" | "no modified files to format" | "clang-format did not modify any files") exit 0 ;;
esac
echo "$out"
echo "check-format: the lines above are not formatted; run: git clang-format $base" >&2
exit 1
