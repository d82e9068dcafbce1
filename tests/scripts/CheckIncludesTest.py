#!/usr/bin/env python3
"""scripts/check-includes.py on small trees: what passes, what fails and how it says so."""

import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "check-includes.py")


def run(files, *args):
    """Runs the checker on a tree of {path: [included names]}; (exit code, stdout + stderr)."""
    with tempfile.TemporaryDirectory() as root:
        for path, includes in files.items():
            os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(root, path), "w") as f:
                f.write("".join(f'#include "{name}"\n' for name in includes))
        done = subprocess.run([sys.executable, SCRIPT, "--root", root, *args], capture_output=True, text=True)
        return done.returncode, done.stdout + done.stderr


class Rules(unittest.TestCase):
    # (case, tree, passes, what the report names)
    CASES = [
        ("the layers downward", {"framework/U_A.cpp": ["U_A.h", "SysUtils.h"], "framework/U_A.h": [],
                                 "platform/rtl/SysUtils.h": [], "host/Main.cpp": ["U_A.h"]}, True, ""),
        ("platform upward", {"platform/rtl/X.h": ["U_A.h"], "framework/U_A.h": []}, False,
         "platform/rtl -> framework: platform/ upward: platform/rtl/X.h -> U_A.h"),
        ("the tax folder on the platform", {"impostos/Icms.h": ["TDecimal.h"], "platform/rtl/TDecimal.h": []}, True, ""),
        ("the tax folder upward", {"impostos/Icms.h": ["U_A.h"], "framework/U_A.h": []}, False,
         "impostos -> framework: impostos/ upward"),
        ("a layout on a screen's form", {"layouts/novo/L.cpp": ["U_Nota_Faturada.h"],
                                         "invoicing/faturamento/U_Nota_Faturada.h": []}, False,
         "layouts/novo -> invoicing/faturamento: layouts/ into a screen's folder: layouts/novo/L.cpp -> U_Nota_Faturada.h"),
        ("a module on the host", {"edoc/comum/V.cpp": ["F.h"], "host/forms/F.h": []}, False,
         "edoc/comum -> host/forms: into host/"),
        ("the host on itself", {"host/print/P.cpp": ["H.h", "F.h"], "host/H.h": ["P.h"], "host/print/P.h": [],
                                "host/forms/F.h": []}, True, ""),
        ("a folder and its subfolder", {"notes/entrada/A.h": ["B.h"], "notes/entrada/mapeamento/B.cpp": ["A.h"],
                                        "notes/entrada/mapeamento/B.h": []}, True, ""),
        ("two sibling folders", {"notes/a/A.cpp": ["B.h"], "notes/a/A.h": [], "notes/b/B.cpp": ["A.h"],
                                 "notes/b/B.h": []}, False, "include circle across notes/a, notes/b"),
        ("a circle through a folder and its subfolder",
         {"notes/entrada/A.cpp": ["B.h"], "notes/entrada/A.h": [], "notes/entrada/mapeamento/B.h": ["A.h"],
          "notes/entrada/mapeamento/B.cpp": ["F.h"], "finance/x/F.cpp": ["A.h"], "finance/x/F.h": []}, False,
         "include circle across finance/x, notes/entrada:\n"),
        ("units of a platform folder", {"platform/print/A.cpp": ["B.h"], "platform/print/A.h": [],
                                        "platform/print/B.cpp": ["A.h"], "platform/print/B.h": []}, False,
         "include circle in platform/print: A, B"),
        ("a known circle of platform units", {"platform/rtl/SysUtils.cpp": ["System.h"], "platform/rtl/SysUtils.h": [],
                                              "platform/rtl/System.cpp": ["SysUtils.h"], "platform/rtl/System.h": []},
         True, "known circle in platform/rtl: SysUtils, System"),
    ]

    def test_cases(self):
        for case, tree, passes, said in self.CASES:
            with self.subTest(case):
                code, out = run(tree)
                self.assertEqual(code == 0, passes, out)
                self.assertIn(said, out)

    def test_graph_counts_the_includes_of_each_folder_pair(self):
        code, out = run({"framework/U_A.cpp": ["SysUtils.h", "Classes.h"], "platform/rtl/SysUtils.h": [],
                         "platform/rtl/Classes.h": [], "framework/U_A.h": ["Classes.h"]}, "--graph")
        self.assertEqual(code, 0)
        self.assertEqual(out.strip(), "framework\n    -> platform/rtl (3)")


if __name__ == "__main__":
    unittest.main()
