#!/usr/bin/env python3
"""The include graph of the system's folders, checked against the layering.

Reads every #include "..." of the sources (tests, benchmarks and fuzz targets apart),
resolves each name as the build's include directories do (a header name is unique in the
tree, so a flat name finds its one file; a name with a folder finds the file ending so),
and draws one edge per folder pair. It fails, naming the includes, on:

- an include circle across folders; a folder and its own subfolder may include each other
  (they count as one room), anything else is a circle;
- an include from platform/ into anything outside platform/;
- an include from impostos/ into anything but platform/;
- an include from layouts/ into invoicing/, notes/, fiscalnotes/ or host/;
- an include from anywhere into host/.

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


def layer_offence(fa, fb):
    """Why an edge breaks the layering, or None."""
    if within(fb, "host") and not within(fa, "host"):
        return "into host/"
    if within(fa, "platform") and not within(fb, "platform"):
        return "platform/ upward"
    if within(fa, "impostos") and not (within(fb, "impostos") or within(fb, "platform")):
        return "impostos/ upward"
    if within(fa, "layouts") and any(within(fb, t) for t in ("invoicing", "notes", "fiscalnotes", "host")):
        return "layouts/ into a screen's folder"
    return None


def rooms(nodes, edges):
    """Each folder's room: a folder and a subfolder that include each other are one room."""
    parent = {n: n for n in nodes}

    def find(n):
        while parent[n] != n:
            parent[n] = parent[parent[n]]
            n = parent[n]
        return n
    for fa, fb in edges:
        if (fb, fa) in edges and (within(fa, fb) or within(fb, fa)):
            ra, rb = find(fa), find(fb)
            # the room is named by its upper folder
            if ra != rb:
                parent[max(ra, rb, key=len)] = min(ra, rb, key=len)
    return {n: find(n) for n in nodes}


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
    """Circles across rooms, on the folder edges: [(folders, [edges])]."""
    nodes = {f for e in edges for f in e}
    room = rooms(nodes, edges)
    room_edges = defaultdict(list)
    for fa, fb in edges:
        if room[fa] != room[fb]:
            room_edges[(room[fa], room[fb])].append((fa, fb))
    result = []
    for group in circles(set(room.values()), room_edges):
        inside = set(group)
        result.append((group, sorted(e for (ra, rb), es in room_edges.items()
                                     if ra in inside and rb in inside for e in es)))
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
    for edge in sorted(edges):
        why = layer_offence(*edge)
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
