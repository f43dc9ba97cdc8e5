#!/usr/bin/env python3
"""Checks the includes between the host's areas against the layer table in host/src/layers.txt.

An area (a folder of host/src) may include an area of a lower layer, or of its own layer where that makes no
cycle; the SDK headers (host/include) include no area at all. Every folder of host/src needs a line in the table.

  check_layers.py HOST_DIR     checks the host at HOST_DIR (the folder holding include/ and src/)
  check_layers.py --self-test  runs the checker on small fixture trees, one of them with a back edge
"""
import os
import re
import sys
import tempfile

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)
SOURCE_SUFFIXES = ('.h', '.hpp', '.cpp', '.cc', '.inc')


def read_layers(path):
    """The layer of each area, 0 for the lowest."""
    layers = {}
    with open(path, encoding='utf-8') as f:
        lines = [line.split('#', 1)[0].split() for line in f]
    for layer, areas in enumerate(line for line in lines if line):
        for area in areas:
            if area in layers:
                raise ValueError(f'{path}: area {area} is on two layers')
            layers[area] = layer
    return layers


def includes_of(path):
    with open(path, encoding='utf-8', errors='replace') as f:
        return INCLUDE.findall(f.read())


def source_files(folder):
    for parent, _, names in os.walk(folder):
        for name in sorted(names):
            if name.endswith(SOURCE_SUFFIXES):
                yield os.path.join(parent, name)


def area_edges(src):
    """(from area, to area) -> the first 'file: include' that makes the edge."""
    areas = {d for d in os.listdir(src) if os.path.isdir(os.path.join(src, d))}
    edges = {}
    for area in sorted(areas):
        for path in source_files(os.path.join(src, area)):
            for included in includes_of(path):
                target = included.split('/', 1)[0] if '/' in included else None
                if target in areas and target != area:
                    edges.setdefault((area, target), f'{os.path.relpath(path, src)}: {included}')
    return areas, edges


def find_cycle(nodes, edges):
    """A list of areas that include each other in a ring, or None."""
    graph = {n: sorted(b for (a, b) in edges if a == n) for n in nodes}
    state = {}
    stack = []

    def visit(node):
        state[node] = 'open'
        stack.append(node)
        for nxt in graph[node]:
            if state.get(nxt) == 'open':
                return stack[stack.index(nxt):] + [nxt]
            if nxt not in state:
                found = visit(nxt)
                if found:
                    return found
        stack.pop()
        state[node] = 'done'
        return None

    for node in sorted(nodes):
        if node not in state:
            found = visit(node)
            if found:
                return found
    return None


def check(host):
    """The faults found, one message each; empty when the host keeps its layers."""
    src = os.path.join(host, 'src')
    layers = read_layers(os.path.join(src, 'layers.txt'))
    areas, edges = area_edges(src)
    faults = [f'host/src/{a} has no layer in host/src/layers.txt' for a in sorted(areas - layers.keys())]
    for (a, b), where in sorted(edges.items()):
        if a in layers and b in layers and layers[b] > layers[a]:
            faults.append(f'{a} (layer {layers[a] + 1}) includes {b} (layer {layers[b] + 1}), which is above it: '
                          f'{where}')
    for layer in sorted(set(layers.values())):
        same = {a for a in areas if layers.get(a) == layer}
        ring = find_cycle(same, {e for e in edges if e[0] in same and e[1] in same})
        if ring:
            faults.append(f'areas of layer {layer + 1} include each other in a ring: {" -> ".join(ring)} (' +
                          '; '.join(edges[(x, y)] for x, y in zip(ring, ring[1:])) + ')')
    include = os.path.join(host, 'include')
    for path in source_files(include) if os.path.isdir(include) else []:
        for included in includes_of(path):
            if '/' in included and included.split('/', 1)[0] in areas:
                faults.append(f'the SDK header {os.path.relpath(path, host)} includes the host area file {included}')
    return faults


def write_tree(root, files):
    for name, text in files.items():
        path = os.path.join(root, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, 'w', encoding='utf-8') as f:
            f.write(text)


LAYERS = 'core\ndb subjects\nwidgets\n'
GOOD = {
    'src/layers.txt': LAYERS,
    'src/core/Host.h': '#pragma once\n#include "IPMUnknown.h"\n',
    'src/db/DataBase.cpp': '#include "db/DataBase.h"\n#include "core/Host.h"\n',
    'src/db/DataBase.h': '#pragma once\n',
    'src/subjects/Subject.cpp': '#include "db/DataBase.h"\n',
    'src/widgets/Widget.cpp': '#include "subjects/Subject.h"\n#include "Local.h"\n',
    'include/IPMUnknown.h': '#pragma once\n#include <cstdint>\n',
}

# Each case: what it shows, the files it adds to the good tree, a text that one fault must hold (None: no fault).
SELF_TEST_CASES = [
    ('the layers as they should be', {}, None),
    ('a back edge: a lower area includes one above', {'src/core/Host.cpp': '#include "widgets/Widget.h"\n'},
     'core (layer 1) includes widgets (layer 3), which is above it: core/Host.cpp: widgets/Widget.h'),
    ('a back edge from a header, however the line is spaced', {'src/core/Record.h': '  #  include "db/DataBase.h"\n'},
     'core (layer 1) includes db (layer 2), which is above it: core/Record.h: db/DataBase.h'),
    ('a ring inside one layer', {'src/db/Ring.cpp': '#include "subjects/Subject.h"\n'},
     'areas of layer 2 include each other in a ring: db -> subjects -> db'),
    ('a folder with no layer', {'src/drawing/Port.cpp': '#include "core/Host.h"\n'},
     'host/src/drawing has no layer'),
    ('an SDK header that reaches into the host', {'include/ISubject.h': '#include "subjects/Subject.h"\n'},
     'the SDK header include/ISubject.h includes the host area file subjects/Subject.h'),
    ('an include in a comment line is no include', {'src/core/Note.h': '// #include "widgets/Widget.h"\n'}, None),
]


def self_test():
    failed = 0
    for what, extra, expected in SELF_TEST_CASES:
        with tempfile.TemporaryDirectory() as root:
            write_tree(root, {**GOOD, **extra})
            faults = check(root)
        ok = not faults if expected is None else any(expected in f for f in faults)
        if not ok:
            failed += 1
            print(f'FAILED: {what}: expected {expected!r}, found {faults!r}')
    print(f'{len(SELF_TEST_CASES) - failed} of {len(SELF_TEST_CASES)} cases pass')
    return 1 if failed else 0


def main(argv):
    if argv[1:] == ['--self-test']:
        return self_test()
    if len(argv) != 2:
        print(__doc__)
        return 2
    faults = check(argv[1])
    for fault in faults:
        print(fault)
    if not faults:
        print('the host keeps its layers')
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
