"""scripts/check-includes on small trees of its own: each fault it exists for is reported, and a
tree that keeps the rules passes."""
import io
import json
import os
import sys
import tempfile
import types
import unittest
from contextlib import redirect_stderr, redirect_stdout

SCRIPT = os.path.join(os.path.dirname(__file__), "..", "..", "scripts", "check-includes")
# The script has no .py suffix, so it is loaded as a module by hand; its main() runs only as a program.
check = types.ModuleType("check_includes")
check.__file__ = SCRIPT
with open(SCRIPT, encoding="utf-8") as source:
    exec(compile(source.read(), SCRIPT, "exec"), check.__dict__)


def library(folder, sources, links=()):
    return {"type": "STATIC_LIBRARY", "folder": folder, "sources": list(sources), "links": list(links)}


# A clean little tree: the engine's core, the shell's services on it, the audio on both.
FILES = {
    "engine/core/Log.h": "",
    "engine/core/Log.cpp": '#include "engine/core/Log.h"\n',
    "game/shell/services/BaseManager.h": '#include "engine/core/Log.h"\n',
    "game/shell/services/Messenger.cpp": '#include "game/shell/services/BaseManager.h"\n',
    "game/audio/AudioManager.h": '#include "game/shell/services/BaseManager.h"\n',
    "game/audio/AudioManager.cpp": '#include "game/audio/AudioManager.h"\n',
    "game/screens/home/HomeManager.cpp": '#include "game/audio/AudioManager.h"\n',
}
TARGETS = {
    "engine_core": library("engine/core", ["engine/core/Log.cpp"]),
    "game_shell": library("game/shell", ["game/shell/services/Messenger.cpp"], ["engine_core"]),
    "game_audio": library("game/audio", ["game/audio/AudioManager.cpp"], ["game_shell"]),
    "game_screens": library("game/screens", ["game/screens/home/HomeManager.cpp"], ["game_audio"]),
}


def run(files=None, targets=None):
    with tempfile.TemporaryDirectory() as root:
        for path, text in (files or FILES).items():
            os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(root, path), "w", encoding="utf-8") as out:
                out.write(text)
        mapping = os.path.join(root, "target-map.json")
        with open(mapping, "w", encoding="utf-8") as out:
            json.dump(targets or TARGETS, out)
        printed = io.StringIO()
        with redirect_stdout(printed), redirect_stderr(io.StringIO()):
            status = check.main(["check-includes", mapping, root])
        return status, printed.getvalue()


class CheckIncludesTest(unittest.TestCase):
    def test_a_tree_that_keeps_the_rules_passes(self):
        self.assertEqual(run(), (0, ""))

    def test_each_fault_is_reported_at_its_line(self):
        cases = [
            # (what changes, the words the report must hold)
            ("an include of a library the target does not link", {},
             {"game_audio": library("game/audio", ["game/audio/AudioManager.cpp"], ["engine_core"])},
             "game/audio/AudioManager.h:1: game_audio includes game/shell/services/BaseManager.h of "
             "game_shell, which it does not link"),
            ("a folder reaching above its layer",
             {"engine/core/Log.cpp": '#include "engine/core/Log.h"\n#include "game/audio/AudioManager.h"\n'},
             None, "engine/core/Log.cpp:2: engine/core/ may not include game/audio/AudioManager.h"),
            ("a header-only file no target can be said to own",
             {"game/shell/ui/Theme.h": ""}, None, "game/shell/ui/Theme.h: belongs to no target"),
            ("an include of no file of the tree",
             {"game/audio/AudioManager.h": '#include "game/audio/Gone.h"\n'}, None,
             'game/audio/AudioManager.h:1: "game/audio/Gone.h" is not a file of this tree'),
            ("two libraries linking each other", {},
             {"game_shell": library("game/shell", ["game/shell/services/Messenger.cpp"],
                                    ["engine_core", "game_screens"])},
             "game_shell links game_screens, which links it back"),
        ]
        for name, files, targets, expected in cases:
            with self.subTest(name):
                status, printed = run({**FILES, **files}, {**TARGETS, **(targets or {})})
                self.assertEqual(status, 1)
                self.assertIn(expected, printed)


if __name__ == "__main__":
    unittest.main()
