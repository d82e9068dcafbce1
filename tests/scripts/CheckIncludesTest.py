#!/usr/bin/env python3
"""scripts/check-includes.py on small trees: what passes, what fails and how it says so."""

import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "check-includes.py")


# The page that names the edges between modules, around the block of edges given.
ARCHITECTURE = "# Layout\n\n### Between the modules\n\n```\n{}\n```\n\nThe rest.\n"


def run(files, *args):
    """Runs the checker on a tree of {path: [included names] or a page's text}; (exit code, stdout + stderr)."""
    with tempfile.TemporaryDirectory() as root:
        for path, includes in files.items():
            os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(root, path), "w") as f:
                f.write(includes if isinstance(includes, str) else
                        "".join(f'#include "{name}"\n' for name in includes))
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
         "layouts/novo -> invoicing/faturamento: a layout includes only its own folder, layouts/comum, framework/ and "
         "platform/: layouts/novo/L.cpp -> U_Nota_Faturada.h"),
        ("a layout on a register", {"layouts/saida/L.cpp": ["U_Banco.h"], "finance/receber/U_Banco.h": []}, False,
         "layouts/saida -> finance/receber: a layout includes only"),
        ("a layout on a manager", {"layouts/saida/L.cpp": ["U_eDoc_Nativo.h"], "edoc/nativo/U_eDoc_Nativo.h": []}, False,
         "layouts/saida -> edoc/nativo: a layout includes only"),
        ("a layout on a freight screen", {"layouts/saida/L.cpp": ["U_Fretes_CTRC.h"], "freight/fretes/U_Fretes_CTRC.h": []},
         False, "layouts/saida -> freight/fretes: a layout includes only"),
        ("a layout on another layout's folder", {"layouts/avulsa/L.cpp": ["S.h"], "layouts/saida/S.h": []}, False,
         "layouts/avulsa -> layouts/saida: a layout includes only"),
        ("a layout on its own, comum, the framework and the platform",
         {"layouts/saida/L.cpp": ["L.h", "C.h", "U_A.h", "SysUtils.h"], "layouts/saida/L.h": [], "layouts/comum/C.h": [],
          "framework/U_A.h": [], "platform/rtl/SysUtils.h": []}, True, ""),
        ("the shared part of a module on a feature folder",
         {"edoc/comum/M.cpp": ["U_IntegracaoMonitoramento.h"], "freight/logistica/U_IntegracaoMonitoramento.h": []},
         False, "edoc/comum -> freight/logistica: a shared part (comum/) includes only"),
        ("the shared part of a module on the shared layers",
         {"edoc/comum/M.cpp": ["U_A.h", "Icms.h", "SysUtils.h"], "framework/U_A.h": [], "impostos/Icms.h": [],
          "platform/rtl/SysUtils.h": []}, True, ""),
        ("an edge between modules nobody named",
         {"invoicing/faturamento/F.cpp": ["U_Fretes_CTRC.h"], "freight/fretes/U_Fretes_CTRC.h": []}, False,
         "invoicing/faturamento -> freight/fretes: an edge between modules that docs/architecture.md does not name"),
        ("an edge between modules the page names",
         {"invoicing/faturamento/F.cpp": ["U_Fretes_CTRC.h"], "freight/fretes/U_Fretes_CTRC.h": [],
          "docs/architecture.md": ARCHITECTURE.format("invoicing/faturamento -> freight/fretes, finance/receber")}, True, ""),
        ("a pair of modules named both ways",
         {"docs/architecture.md": ARCHITECTURE.format("notes/a -> notes/b\nnotes/b -> notes/a")}, False,
         "docs/architecture.md names both notes/a -> notes/b and notes/b -> notes/a: one direction each"),
        ("a module on a layout's folder",
         {"notes/avulsa/N.cpp": ["S.h"], "layouts/saida/S.h": []}, False,
         "notes/avulsa -> layouts/saida: an edge between modules that docs/architecture.md does not name"),
        ("a module on the print contexts", {"notes/avulsa/N.cpp": ["C.h"], "layouts/comum/C.h": []}, True, ""),
        ("a module on the framework below", {"framework/U_A.h": ["N.h"], "notes/avulsa/N.h": []}, False,
         "framework -> notes/avulsa: framework/ upward"),
        ("a module on the host", {"edoc/comum/V.cpp": ["F.h"], "host/forms/F.h": []}, False,
         "edoc/comum -> host/forms: into host/"),
        ("the host on itself, downward", {"host/print/P.cpp": ["S.h", "F.h"], "host/H.cpp": ["P.h", "S.h"],
                                          "host/print/P.h": [], "host/sessao/S.h": [], "host/forms/F.h": []}, True, ""),
        ("a folder and its subfolder both ways",
         {"host/A.h": ["B.h"], "host/print/B.cpp": ["A.h"], "host/print/B.h": []}, False,
         "include circle across host, host/print"),
        ("two sibling folders", {"notes/a/A.cpp": ["B.h"], "notes/a/A.h": [], "notes/b/B.cpp": ["A.h"],
                                 "notes/b/B.h": [],
                                 "docs/architecture.md": ARCHITECTURE.format("notes/a -> notes/b\nnotes/b -> edoc")},
         False, "notes/b -> notes/a: an edge between modules that docs/architecture.md does not name"),
        ("a circle through three folders",
         {"host/a/A.cpp": ["B.h"], "host/a/A.h": [], "host/b/B.cpp": ["C.h"], "host/b/B.h": [],
          "host/c/C.cpp": ["A.h"], "host/c/C.h": []}, False, "include circle across host/a, host/b, host/c:\n"),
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
