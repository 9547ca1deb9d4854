#!/usr/bin/env python3
"""Checks the layering of the source tree against the CMake targets.

The targets file (written by tests/layering/CMakeLists.txt at generate time)
names every target of the source folders with its folder, sources, direct
links and include directories. The checks:

1. Every target's folder is in LAYERS, and a target links only targets of
   its own folder or of folders below it; the links have no cycle.
2. A target of QT_FREE_TARGETS links no Qt library, directly or through
   another target, and no Qt include directory reaches it. Every other
   target links Qt, so that a new library must be placed on one side.
3. Every source and header belongs to one target: a source to the target
   that lists it, a header to the target of its source, a header without a
   source to the folder's Qt-free target (its Qt target when it includes Qt
   itself). A file of a Qt-free target includes no Qt header (<Q...>).
4. A file includes only headers of its own target or of the targets its
   target links (directly or through others), hence never a header of a
   layer above its own.

Exit status 0 when the tree passes, 1 with one line per fault otherwise.
"""

import argparse
import os
import re
import sys
from dataclasses import dataclass, field

# The folders from the lowest layer to the highest. A folder's files may use
# the folders before it, never those after it; which ones exactly follows
# from the links of its targets.
LAYERS = [
    "common",
    "geodesy",
    "catalogue",
    "gpx",
    "platform",
    "viewer/display",
    "viewer/model",
    "viewer/view",
    "viewer/overlays",
    "viewer/scale",
    "viewer/tools",
    "viewer/tracks",
    "viewer/georef",
    "viewer/output",
    "viewer/range",
    "viewer/print",
    "viewer/opening",
    "viewer/setup",
    "viewer/import",
    "viewer/selection",
    "viewer/info",
    "viewer/search",
    "viewer/seamless",
    "viewer/shell",
    "viewer",
    "converter",
    "tools/sample",
    "tools/export",
]

# The targets that must build without Qt.
QT_FREE_TARGETS = {
    "velmor_common",
    "velmor_geodesy",
    "velmor_catalogue",
    "velmor_gpx",
    "velmor_platform",
    "velmor_viewer_display",
    "velmor_viewer_model",
    "velmor_viewer_view_logic",
    "velmor_viewer_overlays_core",
    "velmor_viewer_scale_logic",
    "velmor_viewer_tools_logic",
    "velmor_viewer_tracks_logic",
    "velmor_viewer_georef_core",
    "velmor_viewer_output_core",
    "velmor_viewer_print_logic",
    "velmor_viewer_range_logic",
    "velmor_viewer_opening_core",
    "velmor_viewer_setup_logic",
    "velmor_viewer_import_logic",
    "velmor_viewer_selection_logic",
    "velmor_viewer_info_text",
    "velmor_viewer_search_logic",
    "velmor_viewer_seamless_logic",
    "velmor_viewer_shell_logic",
    "velmor_converter",
    "velmor-export",
    "velmor_export",
}

SOURCE_SUFFIXES = (".cpp", ".cc")
HEADER_SUFFIXES = (".h", ".hpp")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.MULTILINE)
QT_LINK = re.compile(r"^Qt\d*::")
QT_INCLUDE_DIR = re.compile(r"^(qt\d*|Qt[A-Z]\w*)$")


@dataclass
class Target:
    name: str
    folder: str  # relative to the source folder
    sources: list = field(default_factory=list)  # relative to the source folder
    links: list = field(default_factory=list)
    includes: list = field(default_factory=list)


def read_targets(path, source_dir):
    targets = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            kind, name, value = (line.rstrip("\n").split("\t") + ["", ""])[:3]
            if kind == "target":
                targets[name] = Target(name, relative(value, source_dir))
            elif kind == "source":
                full = value if os.path.isabs(value) else os.path.join(source_dir, targets[name].folder, value)
                targets[name].sources.append(relative(full, source_dir))
            elif kind == "link":
                targets[name].links.append(value)
            elif kind == "includes":
                targets[name].includes = [d for d in value.split("|") if d]
    return targets


def relative(path, source_dir):
    rel = os.path.relpath(os.path.realpath(path), source_dir)
    return "" if rel == "." else rel.replace(os.sep, "/")


def folder_of(rel_path):
    """The deepest folder of LAYERS that holds rel_path, or None."""
    best = None
    for folder in LAYERS:
        if rel_path == folder or rel_path.startswith(folder + "/"):
            if best is None or len(folder) > len(best):
                best = folder
    return best


def rank(folder):
    return LAYERS.index(folder)


class Layering:
    def __init__(self, source_dir, targets):
        self.source_dir = source_dir
        self.targets = targets
        self.faults = []
        self.qt_free = {t for t in QT_FREE_TARGETS if t in targets}

    def fault(self, text):
        self.faults.append(text)

    # --- the target graph -------------------------------------------------

    def project_links(self, target):
        """The targets of the project among the direct links of target."""
        found = []
        for item in self.targets[target].links:
            if item in self.targets:
                found.append(item)
            elif "$<" in item:
                found += [t for t in re.findall(r"[\w.+-]+", item) if t in self.targets]
        return found

    def qt_links(self, target):
        return [item for item in self.targets[target].links if QT_LINK.match(item) or
                ("$<" in item and re.search(r"Qt\d*::", item))]

    def closure(self, target):
        """Every target that target links, directly or through others."""
        seen, stack = set(), [target]
        while stack:
            for dep in self.project_links(stack.pop()):
                if dep not in seen:
                    seen.add(dep)
                    stack.append(dep)
        seen.discard(target)
        return seen

    def qt_path(self, target):
        """A chain of links from target to a Qt library, or None."""
        parents, queue = {target: None}, [target]
        while queue:
            current = queue.pop(0)
            qt = self.qt_links(current)
            if qt:
                chain = [qt[0]]
                while current is not None:
                    chain.append(current)
                    current = parents[current]
                return list(reversed(chain))
            for dep in self.project_links(current):
                if dep not in parents:
                    parents[dep] = current
                    queue.append(dep)
        return None

    def check_graph(self):
        for name, target in sorted(self.targets.items()):
            if target.folder not in LAYERS:
                self.fault(f"{name}: its folder '{target.folder}' is not in the layer table")
                continue
            for dep in self.project_links(name):
                folder = self.targets[dep].folder
                if folder in LAYERS and rank(folder) > rank(target.folder):
                    self.fault(f"{name} ({target.folder}) links {dep} of the layer above ({folder})")
            for dep in self.closure(name):
                if name < dep and name in self.closure(dep):
                    self.fault(f"{name} and {dep} link each other")
        for name in sorted(self.targets):
            qt = self.qt_path(name)
            if name in self.qt_free:
                if qt:
                    self.fault(f"{name} must not link Qt, but links it: {' -> '.join(qt)}")
                for directory in self.targets[name].includes:
                    parts = directory.replace("\\", "/").split("/")
                    if any(QT_INCLUDE_DIR.match(p) for p in parts):
                        self.fault(f"{name} must not see Qt, but has the include directory {directory}")
            elif not qt:
                self.fault(f"{name} links no Qt: add it to QT_FREE_TARGETS in {os.path.basename(__file__)}")

    # --- the files ----------------------------------------------------------

    def collect_files(self):
        roots = sorted({folder.split("/")[0] for folder in LAYERS})
        files = []
        for root in roots:
            top = os.path.join(self.source_dir, root)
            for current, dirs, names in os.walk(top):
                dirs.sort()
                for name in sorted(names):
                    if name.endswith(SOURCE_SUFFIXES + HEADER_SUFFIXES):
                        files.append(relative(os.path.join(current, name), self.source_dir))
        return files

    def index_files(self, files):
        self.owner = {}  # file -> target
        by_source = {}
        for name, target in self.targets.items():
            for source in target.sources:
                by_source[source] = name
        built_folders = {t.folder for t in self.targets.values()}
        self.folder_targets = {}  # directory -> targets with a source there
        for source, name in by_source.items():
            self.folder_targets.setdefault(os.path.dirname(source), set()).add(name)
        for path in files:
            folder = folder_of(path)
            if folder is None:
                self.fault(f"{path}: its folder is not in the layer table")
                continue
            if not any(f == folder or folder_of(f) == folder for f in built_folders):
                continue  # a folder left out of this build
            if path.endswith(SOURCE_SUFFIXES):
                if path in by_source:
                    self.owner[path] = by_source[path]
                else:
                    self.fault(f"{path} is built by no target")
                continue
            stem = os.path.splitext(path)[0]
            sibling = next((stem + s for s in SOURCE_SUFFIXES if stem + s in by_source), None)
            if sibling:
                self.owner[path] = by_source[sibling]
            elif owner := self.header_owner(path):
                self.owner[path] = owner

    def header_owner(self, path):
        """The target of a header without a source of its own."""
        directory = os.path.dirname(path)
        candidates = self.folder_targets.get(directory)
        while not candidates and directory:
            candidates = {n for n, t in self.targets.items() if t.folder == directory}
            directory = os.path.dirname(directory)
        if not candidates:
            return None
        wants_qt = any(self.is_qt_include(i) for i in self.includes_of(path))
        fitting = [c for c in candidates if (c not in self.qt_free) == wants_qt] or list(candidates)
        # The lowest of them: the one that the others build on.
        return min(fitting, key=lambda c: (len(self.closure(c)), c))

    def includes_of(self, path):
        full = os.path.join(self.source_dir, path)
        if not os.path.exists(full):
            full += ".in"
        with open(full, encoding="utf-8", errors="replace") as f:
            return INCLUDE.findall(f.read())

    @staticmethod
    def is_qt_include(include):
        bracket, name = include
        return bracket == "<" and name.startswith("Q")

    def resolve(self, name):
        """The project file of a quoted include, or None."""
        normal = os.path.normpath(name).replace(os.sep, "/")
        full = os.path.join(self.source_dir, normal)
        if os.path.isfile(full):
            return normal
        if os.path.isfile(full + ".in"):  # configured into the build folder
            if normal not in self.owner:
                self.owner[normal] = self.header_owner(normal)
            return normal
        return None

    def check_files(self):
        files = self.collect_files()
        self.index_files(files)
        for path in files:
            own = self.owner.get(path)
            if own is None:
                continue
            reach = self.closure(own)
            for include in self.includes_of(path):
                if self.is_qt_include(include):
                    if own in self.qt_free:
                        self.fault(f"{path} includes <{include[1]}>, but {own} must build without Qt")
                    continue
                if include[0] != '"':
                    continue
                header = self.resolve(include[1])
                other = self.owner.get(header) if header else None
                if other is None or other == own or other in reach:
                    continue
                own_folder, other_folder = folder_of(path), folder_of(header)
                if rank(other_folder) > rank(own_folder):
                    self.fault(f"{path} ({own_folder}) includes {header}, "
                               f"a header of the layer above ({other_folder})")
                else:
                    self.fault(f"{path} includes {header} of {other}, which {own} does not link")

    def run(self):
        self.check_graph()
        self.check_files()
        return self.faults


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--source-dir", required=True)
    parser.add_argument("--targets", required=True)
    args = parser.parse_args()
    source_dir = os.path.realpath(args.source_dir)
    faults = Layering(source_dir, read_targets(args.targets, source_dir)).run()
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} layering faults (the rules: docs/architecture.md)")
        return 1
    print("layering: no faults")
    return 0


if __name__ == "__main__":
    sys.exit(main())
