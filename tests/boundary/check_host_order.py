#!/usr/bin/env python3
"""Keeps the host's folders in one acyclic order of layers.

The folder include graph is computed from the sources: a file under host/A that includes a header
found in host/B/include or host/B/internal (by the name it is included with) is an edge A -> B.
Every edge must point to a folder listed before A in the order table (host/layers.txt), every host
folder must be listed there once, no header name may belong to two folders, and no platform file
may include a host header. Any cycle among the folders is reported as such.

  check_host_order.py ROOT [ORDER_TABLE]
  check_host_order.py --self-test
ROOT is the top of the tree (with host/ and platform/); the table defaults to ROOT/host/layers.txt. Exit status 0 when the tree keeps the order, 1 with the offending edges listed otherwise.
The self-test runs the check on small trees made for it: one that keeps its order, and the same
with a planted back-edge, a cycle, an unlisted folder, a header in two folders and a platform file
reaching into the host, each of which must fail for its own reason.
"""
import os
import re
import sys
import tempfile

INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*[<"]([^">]+)[">]', re.M)
SOURCE_SUFFIXES = ('.h', '.hpp', '.cpp', '.cc', '.inc')
FACES = ('include', 'internal')


def read_order(path):
    order = []
    with open(path, encoding='utf-8') as f:
        for line in f:
            line = line.split('#', 1)[0].strip()
            if line:
                order.append(line.split()[0])
    return order


def sources(top):
    for dirpath, dirnames, filenames in os.walk(top):
        dirnames.sort()
        for name in sorted(filenames):
            if name.endswith(SOURCE_SUFFIXES):
                yield os.path.join(dirpath, name)


def includes(path):
    with open(path, encoding='utf-8', errors='replace') as f:
        return INCLUDE.findall(f.read())


def header_owners(host, folders, problems):
    """Maps each include name of a public or internal header to the folder that holds it."""
    owner = {}
    for folder in folders:
        for face_dir, _, _ in os.walk(os.path.join(host, folder)):
            if os.path.basename(face_dir) not in FACES:
                continue
            for path in sources(face_dir):
                name = os.path.relpath(path, face_dir).replace(os.sep, '/')
                if name in owner and owner[name] != folder:
                    problems.append(f'header "{name}" is in two folders: {owner[name]} and {folder}')
                owner.setdefault(name, folder)
    return owner


def cycles(edges, folders):
    """The strongly connected components of more than one folder (Tarjan)."""
    graph = {f: sorted({b for (a, b) in edges if a == f}) for f in folders}
    index, low, stack, on_stack, found = {}, {}, [], set(), []

    def visit(v):
        index[v] = low[v] = len(index)
        stack.append(v)
        on_stack.add(v)
        for w in graph[v]:
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on_stack:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            component = []
            while True:
                w = stack.pop()
                on_stack.discard(w)
                component.append(w)
                if w == v:
                    break
            if len(component) > 1:
                found.append(sorted(component))

    for f in folders:
        if f not in index:
            visit(f)
    return found


def check(root, order_path):
    host = os.path.join(root, 'host')
    problems = []
    order = read_order(order_path)
    folders = sorted(d for d in os.listdir(host) if os.path.isdir(os.path.join(host, d)))
    for f in sorted(set(order)):
        if order.count(f) > 1:
            problems.append(f'{f} is listed {order.count(f)} times in the order table')
    for f in folders:
        if f not in order:
            problems.append(f'host/{f} is not in the order table')
    for f in order:
        if f not in folders:
            problems.append(f'{f} of the order table is no host folder')
    rank = {f: i for i, f in enumerate(order)}
    owner = header_owners(host, folders, problems)

    edges = {}
    for folder in folders:
        for path in sources(os.path.join(host, folder)):
            for name in includes(path):
                target = owner.get(name)
                if target and target != folder:
                    edges.setdefault((folder, target), []).append((os.path.relpath(path, root), name))
    for (a, b), where in sorted(edges.items()):
        if a in rank and b in rank and rank[b] > rank[a]:
            problems.append(f'{a} -> {b} goes against the order ({b} is a higher layer than {a}):\n' +
                            '\n'.join(f'    {p} includes "{h}"' for p, h in where))
    for component in cycles(edges, folders):
        problems.append('include cycle among ' + ', '.join(component))

    platform = os.path.join(root, 'platform')
    if os.path.isdir(platform):
        for path in sources(platform):
            for name in includes(path):
                if name in owner:
                    problems.append(f'{os.path.relpath(path, root)} (platform) includes the host header "{name}"')
    return problems, len(edges)


def self_test():
    """Each planted fault fails the check with its own message; the clean tree passes."""
    clean = {
        'host/low/include/low.h': '#pragma once\n',
        'host/low/src/low.cpp': '#include "low.h"\n',
        'host/mid/include/mid.h': '#pragma once\n#include "low.h"\n',
        'host/mid/internal/mid_internal.h': '#include "mid.h"\n',
        'host/top/src/top.cpp': '#include "mid_internal.h"\n#include <vector>\n',
        'platform/win32/src/core.cpp': '#include "win32/win32.h"\n',
    }
    table = 'low  the base\nmid\ntop  # the highest\n'
    plants = [
        ('a back-edge', {'host/low/src/low.cpp': '#include "mid.h"\n'},
         ['low -> mid goes against the order', 'host/low/src/low.cpp includes "mid.h"']),
        ('a cycle', {'host/low/include/low.h': '#include "mid.h"\n'}, ['include cycle among low, mid']),
        ('an unlisted folder', {'host/extra/src/x.cpp': '\n'}, ['host/extra is not in the order table']),
        ('a header in two folders', {'host/top/include/low.h': '\n'}, ['header "low.h" is in two folders']),
        ('a platform reach', {'platform/win32/src/core.cpp': '#include "low.h"\n'},
         ['platform/win32/src/core.cpp (platform) includes the host header "low.h"']),
    ]
    failures = []
    for name, changes, expected in [('the clean tree', {}, [])] + plants:
        with tempfile.TemporaryDirectory() as root:
            for path, text in {**clean, **changes}.items():
                os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
                with open(os.path.join(root, path), 'w', encoding='utf-8') as f:
                    f.write(text)
            order_path = os.path.join(root, 'order.txt')
            with open(order_path, 'w', encoding='utf-8') as f:
                f.write(table)
            problems, _ = check(root, order_path)
            report = '\n'.join(problems)
            if not expected and problems:
                failures.append(f'{name} failed:\n{report}')
            if expected and not problems:
                failures.append(f'{name} passed the check')
            for text in expected:
                if text not in report:
                    failures.append(f'{name}: "{text}" not reported in:\n{report}')
    if failures:
        print('\n'.join(failures))
        return 1
    print(f'self-test: the clean tree passes, {len(plants)} planted faults fail')
    return 0


def main(argv):
    if len(argv) == 2 and argv[1] == '--self-test':
        return self_test()
    if len(argv) < 2:
        print(__doc__)
        return 2
    order_path = argv[2] if len(argv) > 2 else os.path.join(argv[1], 'host', 'layers.txt')
    problems, count = check(argv[1], order_path)
    if problems:
        print('\n'.join(problems))
        return 1
    print(f'host folders keep their order: {count} folder edges, all downwards')
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
