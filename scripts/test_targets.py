#!/usr/bin/env python3
"""Prints the test executables of a configured build tree that hold a test
whose name (Suite.Name) matches a ctest -R pattern, so that a sanitizer run
builds only those: scripts/test_targets.py BUILD_DIR PATTERN

A source belongs to the target named in its object path
(.../CMakeFiles/TARGET.dir/...) in the tree's compile_commands.json.
"""

import json
import os
import re
import sys

TEST_MACRO = re.compile(r"\b(?:TEST|TEST_F|TEST_P|TYPED_TEST)\(\s*(\w+)\s*,\s*(\w+)\s*\)")
OBJECT_DIR = re.compile(r"CMakeFiles/([^/\s]+)\.dir/")


def main():
    build, pattern = sys.argv[1], re.compile(sys.argv[2])
    with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as f:
        entries = json.load(f)
    targets = set()
    for entry in entries:
        source = entry["file"]
        target = OBJECT_DIR.search(entry.get("output") or entry["command"])
        if target is None or not source.endswith(".cpp") or not os.path.exists(source):
            continue
        with open(source, encoding="utf-8", errors="replace") as f:
            tests = TEST_MACRO.findall(f.read())
        if any(pattern.search(f"{suite}.{name}") for suite, name in tests):
            targets.add(target.group(1))
    print(" ".join(sorted(targets)))


if __name__ == "__main__":
    main()
