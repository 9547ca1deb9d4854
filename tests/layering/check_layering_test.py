#!/usr/bin/env python3
"""The layering check on a small tree: it passes as written and finds each
planted fault."""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_layering  # noqa: E402

# A tree of two layers: common (Qt-free) and viewer/view, split into its
# Qt-free logic and the Qt part on top of it.
FILES = {
    "common/text.h": "#pragma once\n#include <string>\n",
    "common/text.cpp": '#include "common/text.h"\n',
    "viewer/view/view_logic.h": '#pragma once\n#include "common/text.h"\n#include "viewer/view/view_state.h"\n',
    "viewer/view/view_logic.cpp": '#include "viewer/view/view_logic.h"\n#include <queue>\n',
    "viewer/view/view_state.h": "#pragma once\n#include <cstdint>\n",
    "viewer/view/widget_base.h": "#pragma once\n#include <QWidget>\n",
    "viewer/view/map_view.h": '#pragma once\n#include <QWidget>\n#include "viewer/view/view_logic.h"\n',
    "viewer/view/map_view.cpp": '#include "viewer/view/map_view.h"\n#include "viewer/view/widget_base.h"\n',
}

TARGETS = """\
target\tvelmor_common\t{root}/common
source\tvelmor_common\ttext.cpp
includes\tvelmor_common\t{root}
target\tvelmor_viewer_view_logic\t{root}/viewer/view
source\tvelmor_viewer_view_logic\tview_logic.cpp
link\tvelmor_viewer_view_logic\tvelmor_common
includes\tvelmor_viewer_view_logic\t{root}|{root}
target\tvelmor_viewer_view\t{root}/viewer/view
source\tvelmor_viewer_view\tmap_view.cpp
link\tvelmor_viewer_view\tvelmor_viewer_view_logic
link\tvelmor_viewer_view\tQt6::Widgets
includes\tvelmor_viewer_view\t{root}|/usr/include/x86_64-linux-gnu/qt6/QtWidgets
"""


class LayeringCheckTest(unittest.TestCase):
    def faults(self, files=None, extra_targets=""):
        with tempfile.TemporaryDirectory() as root:
            root = os.path.realpath(root)
            for path, text in {**FILES, **(files or {})}.items():
                os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
                with open(os.path.join(root, path), "w", encoding="utf-8") as f:
                    f.write(text)
            targets_file = os.path.join(root, "targets.txt")
            with open(targets_file, "w", encoding="utf-8") as f:
                f.write((TARGETS + extra_targets).format(root=root))
            targets = check_layering.read_targets(targets_file, root)
            return check_layering.Layering(root, targets).run()

    def test_the_tree_as_written_passes(self):
        self.assertEqual(self.faults(), [])

    def test_each_planted_fault_is_found(self):
        cases = [
            ("Qt include in a Qt-free source",
             {"viewer/view/view_logic.cpp": '#include "viewer/view/view_logic.h"\n#include <QString>\n'}, "",
             "viewer/view/view_logic.cpp includes <QString>, but velmor_viewer_view_logic must build without Qt"),
            ("Qt include in a header-only file the logic uses",
             {"viewer/view/view_state.h": "#pragma once\n#include <QPoint>\n"}, "",
             "viewer/view/view_logic.h includes viewer/view/view_state.h of velmor_viewer_view, "
             "which velmor_viewer_view_logic does not link"),
            ("the logic includes a header of the Qt part of its folder",
             {"viewer/view/view_logic.cpp": '#include "viewer/view/map_view.h"\n'}, "",
             "viewer/view/view_logic.cpp includes viewer/view/map_view.h of velmor_viewer_view, "
             "which velmor_viewer_view_logic does not link"),
            ("a lower layer includes a header of a higher one",
             {"common/text.h": '#pragma once\n#include "viewer/view/view_state.h"\n'}, "",
             "common/text.h (common) includes viewer/view/view_state.h, a header of the layer above (viewer/view)"),
            ("a Qt-free target links Qt",
             {}, "link\tvelmor_viewer_view_logic\tQt6::Core\n",
             "velmor_viewer_view_logic must not link Qt, but links it: velmor_viewer_view_logic -> Qt6::Core"),
            ("a Qt-free target links a Qt target",
             {}, "link\tvelmor_common\tvelmor_viewer_view\n",
             "velmor_common must not link Qt, but links it: velmor_common -> velmor_viewer_view -> Qt6::Widgets"),
            ("a lower layer links a higher one",
             {}, "link\tvelmor_common\tvelmor_viewer_view_logic\n",
             "velmor_common (common) links velmor_viewer_view_logic of the layer above (viewer/view)"),
            ("Qt's include directory reaches a Qt-free target",
             {}, "includes\tvelmor_viewer_view_logic\t/usr/include/x86_64-linux-gnu/qt6\n",
             "velmor_viewer_view_logic must not see Qt, but has the include directory /usr/include/x86_64-linux-gnu/qt6"),
            ("a new target on neither side",
             {"viewer/view/extra.cpp": ""}, "target\tvelmor_extra\t{root}/viewer/view\nsource\tvelmor_extra\textra.cpp\n",
             "velmor_extra links no Qt: add it to QT_FREE_TARGETS"),
            ("a source that no target builds",
             {"viewer/view/orphan.cpp": ""}, "",
             "viewer/view/orphan.cpp is built by no target"),
            ("a target in a folder outside the layer table",
             {"viewer/newfolder/thing.cpp": ""},
             "target\tvelmor_thing\t{root}/viewer/newfolder\nsource\tvelmor_thing\tthing.cpp\n",
             "velmor_thing: its folder 'viewer/newfolder' is not in the layer table"),
        ]
        for name, files, extra, expected in cases:
            with self.subTest(name):
                found = self.faults(files, extra)
                self.assertTrue(any(expected in fault for fault in found), found)


if __name__ == "__main__":
    unittest.main()
