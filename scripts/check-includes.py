#!/usr/bin/env python3
"""The include graph of the system's folders, checked against the layering.

Reads every #include "..." of the sources (tests, benchmarks and fuzz targets apart),
resolves each name as the build's include directories do (a header name is unique in the
tree, so a flat name finds its one file; a name with a folder finds the file ending so),
and draws one edge per folder pair. It fails, naming the includes, on:

- an include from anywhere into host/ (the host stands on top);
- an include from platform/ into anything outside platform/, from impostos/ or services/
  into anything but themselves and platform/, from framework/ into anything but platform/
  (the shared layers, which any folder above may include);
- an include from a layout (layouts/*) into anything but its own folder, layouts/comum,
  framework/ and platform/;
- an include from the shared part of a module or of the layouts (a folder named comum/) into
  anything but the shared layers;
- an include from a module folder (edoc/, finance/, freight/, invoicing/, notes/, fiscalnotes/
  and their subfolders) into another, or into a layout other than layouts/comum, along an edge
  docs/architecture.md does not name in its block of module edges; a pair named both ways;
- an include circle across folders, a folder and its own subfolder among them.

Circles of files inside a platform folder are reported, and pass only when KNOWN_FILE_CIRCLES
lists them.

  scripts/check-includes.py           check; exit 1 on a new offence
  scripts/check-includes.py --graph   print the folder graph (who includes whom, how often)
  scripts/check-includes.py --root D  check the tree under D instead (the known offences are this tree's)
"""

import argparse
import os
import re
import sys
from collections import defaultdict

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
# What the product is made of; tests, benchmarks and fuzz targets include whatever they test.
SKIP = {"tests", "bench", "fuzz", "build", "var", "db", "docs", "scripts", "cmake", ".git"}
SOURCE = (".h", ".hpp", ".cpp", ".cc")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)

# Circles of units (a unit's header or source including another's) inside one platform folder, known today.
KNOWN_FILE_CIRCLES = [
    ("platform/db", ["BoundStatement", "DBTables", "StatementQueue"]),
    ("platform/db/oracle", ["OracleDialect", "OracleLexer", "OracleTranslator"]),
    ("platform/fiscal", ["DocumentForm", "DocumentFormKit"]),
    ("platform/rtl", ["SysUtils", "System"]),
    ("platform/vcl", ["Controls", "Dialogs", "Forms", "Menus", "StdCtrls"]),
]


def sources():
    for top in sorted(os.listdir(ROOT)):
        # build trees (build/, build-fuzz/ …) hold generated copies
        if top in SKIP or top.startswith((".", "build")) or not os.path.isdir(os.path.join(ROOT, top)):
            continue
        for folder, dirs, files in os.walk(os.path.join(ROOT, top)):
            dirs.sort()
            for name in sorted(files):
                if name.endswith(SOURCE):
                    yield os.path.relpath(os.path.join(folder, name), ROOT)


def resolver(files):
    by_name = defaultdict(list)
    for path in files:
        by_name[os.path.basename(path)].append(path)

    def resolve(includer, name):
        beside = os.path.normpath(os.path.join(os.path.dirname(includer), name))
        if beside in files:
            return beside
        found = [p for p in by_name.get(os.path.basename(name), []) if p.endswith("/" + name) or p == name]
        return found[0] if len(found) == 1 else None
    return resolve


def read_includes():
    """(includer, included) file pairs of the project's own headers."""
    files = set(sources())
    resolve = resolver(files)
    pairs = []
    for path in sorted(files):
        with open(os.path.join(ROOT, path), encoding="utf-8", errors="replace") as f:
            for name in INCLUDE.findall(f.read()):
                target = resolve(path, name)
                if target and target != path:
                    pairs.append((path, target))
    return pairs


def folder_edges(pairs):
    edges = defaultdict(list)
    for a, b in pairs:
        fa, fb = os.path.dirname(a), os.path.dirname(b)
        if fa != fb:
            edges[(fa, fb)].append((a, b))
    return edges


def within(folder, top):
    return folder == top or folder.startswith(top + "/")


# The layers every folder above them may include.
SHARED = ("framework", "impostos", "services", "platform")
# Where docs/architecture.md names the edges between module folders: the first fenced block
# after this heading, one line per includer ("a -> b, c").
MODULE_EDGES_HEADING = "### Between the modules"


def top(folder):
    return folder.split("/")[0]


def is_module(folder):
    return top(folder) not in SHARED + ("host", "layouts", "sandbox")


def shared(folder):
    return top(folder) in SHARED


def read_module_edges():
    """{(includer, included)} named in docs/architecture.md; empty when the page has none."""
    path = os.path.join(ROOT, "docs", "architecture.md")
    if not os.path.exists(path):
        return set()
    with open(path, encoding="utf-8") as f:
        text = f.read()
    at = text.find(MODULE_EDGES_HEADING)
    if at < 0:
        return set()
    start = text.index("```", at)
    block = text[text.index("\n", start) + 1:text.index("```", start + 3)]
    named = set()
    for line in block.splitlines():
        if "->" not in line:
            continue
        fa, targets = (s.strip() for s in line.split("->", 1))
        named.update((fa, fb.strip()) for fb in targets.split(",") if fb.strip())
    return named


def layer_offence(fa, fb, named):
    """Why an edge breaks the layering, or None."""
    if within(fb, "host") and not within(fa, "host"):
        return "into host/"
    if within(fa, "platform") and not within(fb, "platform"):
        return "platform/ upward"
    for lower in ("impostos", "services"):
        if within(fa, lower) and not (within(fb, lower) or within(fb, "platform")):
            return f"{lower}/ upward"
    if within(fa, "framework") and not (within(fb, "framework") or within(fb, "platform")):
        return "framework/ upward"
    if within(fa, "layouts") and not (within(fb, fa) or within(fb, "layouts/comum") or within(fb, "framework")
                                      or within(fb, "platform")):
        return "a layout includes only its own folder, layouts/comum, framework/ and platform/"
    if os.path.basename(fa) == "comum" and not (within(fb, fa) or shared(fb)):
        return "a shared part (comum/) includes only framework/, impostos/, services/ and platform/"
    if is_module(fa) and (is_module(fb) or (within(fb, "layouts") and not within(fb, "layouts/comum"))):
        if (fa, fb) not in named:
            return "an edge between modules that docs/architecture.md does not name"
    return None


def circles(nodes, edges):
    """Strongly connected sets of more than one node (Tarjan), each sorted."""
    graph = defaultdict(set)
    for a, b in edges:
        graph[a].add(b)
    index, low, stack, on, found = {}, {}, [], set(), []
    counter = [0]

    def visit(v):
        index[v] = low[v] = counter[0]
        counter[0] += 1
        stack.append(v)
        on.add(v)
        for w in sorted(graph[v]):
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            group = []
            while True:
                w = stack.pop()
                on.discard(w)
                group.append(w)
                if w == v:
                    break
            if len(group) > 1:
                found.append(sorted(group))
    sys.setrecursionlimit(10000)
    for v in sorted(nodes):
        if v not in index:
            visit(v)
    return found


def folder_circles(edges):
    """Circles of folders (a folder and its subfolder count as two): [(folders, [edges])]."""
    nodes = {f for e in edges for f in e}
    result = []
    for group in circles(nodes, edges):
        inside = set(group)
        result.append((group, sorted(e for e in edges if e[0] in inside and e[1] in inside)))
    return result


def file_circles(pairs):
    """Circles of files inside one platform folder."""
    by_folder = defaultdict(list)
    for a, b in pairs:
        if os.path.dirname(a) == os.path.dirname(b) and within(a, "platform"):
            by_folder[os.path.dirname(a)].append((stem(a), stem(b)))
    result = []
    for folder, es in sorted(by_folder.items()):
        units = {u for e in es for u in e}
        for group in circles(units, [e for e in es if e[0] != e[1]]):
            result.append((folder, group))
    return result


def stem(path):
    return os.path.splitext(path)[0]


def show_includes(edges, edge, limit=4):
    shown = ", ".join(f"{a} -> {os.path.basename(b)}" for a, b in edges[edge][:limit])
    more = len(edges[edge]) - limit
    return shown + (f" (and {more} more)" if more > 0 else "")


def graph(edges):
    out = defaultdict(list)
    for (fa, fb), es in edges.items():
        out[fa].append((fb, len(es)))
    lines = []
    for fa in sorted(out):
        targets = ", ".join(f"{fb} ({n})" for fb, n in sorted(out[fa]))
        lines.append(f"{fa}\n    -> {targets}")
    return "\n".join(lines)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--graph", action="store_true", help="print the folder graph and stop")
    parser.add_argument("--root", help="the tree to check (default: this checkout)")
    args = parser.parse_args()
    global ROOT
    if args.root:
        ROOT = os.path.abspath(args.root)
    pairs = read_includes()
    edges = folder_edges(pairs)
    if args.graph:
        print(graph(edges))
        return 0

    problems = []
    named = read_module_edges()
    for fa, fb in sorted(named):
        if (fb, fa) in named and fa < fb:
            problems.append(f"docs/architecture.md names both {fa} -> {fb} and {fb} -> {fa}: one direction each")
    for edge in sorted(edges):
        why = layer_offence(*edge, named)
        if why:
            problems.append(f"{edge[0]} -> {edge[1]}: {why}: {show_includes(edges, edge)}")
    for group, es in folder_circles(edges):
        problems.append("include circle across " + ", ".join(group) + ":\n" +
                        "\n".join(f"    {a} -> {b}: {show_includes(edges, (a, b))}" for a, b in es))
    for folder, group in file_circles(pairs):
        names = sorted(os.path.basename(u) for u in group)
        if (folder, names) in [(f, sorted(g)) for f, g in KNOWN_FILE_CIRCLES]:
            print(f"known circle in {folder}: {', '.join(names)}")
        else:
            problems.append(f"include circle in {folder}: {', '.join(names)}")
    for p in problems:
        print(p, file=sys.stderr)
    if problems:
        print(f"check-includes: {len(problems)} offence(s)", file=sys.stderr)
        return 1
    print(f"check-includes: {len(pairs)} includes, {len(edges)} folder edges, no offence")
    return 0


if __name__ == "__main__":
    sys.exit(main())
