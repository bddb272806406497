#!/usr/bin/env python3
"""Keeps the plug-ins' tests off the figure store's and the part engine's internals.

A plug-in test (tests/aerolith, tests/aerodraft, tests/bimport) makes and reads its drawings
through the commands, the host's public headers and the test library (tests/support: drawing_view.h,
drawing_maker.h, figure_maker.h, part_view.h ...). Only the test library's own implementation files
see the figure store's or the part engine's internal header. The check follows each plug-in test source's quoted includes that
resolve under tests/ (its own fixture headers and the test library's headers), so a fixture header
that brings the internal header in fails too.

  check_test_internals.py ROOT
  check_test_internals.py --self-test
ROOT is the top of the tree (with tests/). Exit status 0 when no plug-in test source reaches the
internal header, 1 with each offending file and the include chain otherwise. The self-test runs the
check on small trees made for it: a clean one, and the same with the header planted in a test,
in a fixture header a test includes and in a test library header, each of which must fail.
"""
import os
import re
import sys
import tempfile

INTERNALS = ('figstore_internal.h', 'partengine_internal.h')
PLUGIN_TEST_FOLDERS = ('tests/aerolith', 'tests/aerodraft', 'tests/bimport')
LIBRARY = 'tests/support'
# The test library's implementation files: the one place of the tests allowed the internal header.
LIBRARY_OWN_SUFFIX = '.cpp'
# Plug-in test sources allowed the internal header for now, by path under ROOT (none).
ALLOWED = ()
SOURCE_SUFFIXES = ('.h', '.hpp', '.cpp', '.cc', '.inc')
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)


def strip_comments(text):
    text = re.sub(r'/\*.*?\*/', lambda m: '\n' * m.group(0).count('\n'), text, flags=re.S)
    return re.sub(r'//[^\n]*', '', text)


def resolve(root, current, name):
    # As the tests' include path finds it: beside the source, then tests/support, then tests/.
    tests = os.path.join(root, 'tests')
    for folder in (os.path.dirname(current), os.path.join(root, LIBRARY), tests):
        path = os.path.normpath(os.path.join(folder, name))
        if os.path.isfile(path) and path.startswith(tests + os.sep):
            return path
    return None


def chain_to_internal(root, path, memo, active):
    """The include chain from `path` to the internal header, or None."""
    if path in memo:
        return memo[path]
    if path in active:
        return None
    active.add(path)
    found = None
    with open(path, encoding='utf-8', errors='replace') as f:
        text = strip_comments(f.read())
    for m in INCLUDE.finditer(text):
        name = m.group(1)
        if os.path.basename(name) in INTERNALS:
            found = [name]
            break
        nxt = resolve(root, path, name)
        if nxt:
            rest = chain_to_internal(root, nxt, memo, active)
            if rest:
                found = [os.path.relpath(nxt, root)] + rest
                break
    active.discard(path)
    memo[path] = found
    return found


def sources(root):
    for top in PLUGIN_TEST_FOLDERS + (LIBRARY,):
        for dirpath, dirnames, filenames in os.walk(os.path.join(root, top)):
            dirnames.sort()
            for name in sorted(filenames):
                if name.endswith(SOURCE_SUFFIXES):
                    path = os.path.join(dirpath, name)
                    rel = os.path.relpath(path, root).replace(os.sep, '/')
                    if rel.startswith(LIBRARY + '/') and rel.endswith(LIBRARY_OWN_SUFFIX):
                        continue
                    yield path, rel


def offenders(root):
    memo = {}
    found = []
    for path, rel in sources(root):
        if rel in ALLOWED:
            continue
        chain = chain_to_internal(root, path, memo, set())
        if chain:
            found.append((rel, chain))
    return found


def report(root):
    found = offenders(root)
    for rel, chain in found:
        print('%s: reaches %s through %s' % (rel, chain[-1], ' -> '.join(chain)))
    if found:
        print('%d plug-in test sources reach the figure store\'s or the part engine\'s internals: use '
              'tests/support (drawing_view.h, drawing_maker.h, figure_maker.h, part_view.h) instead' % len(found))
        return 1
    return 0


def write(root, rel, text):
    path = os.path.join(root, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'w', encoding='utf-8') as f:
        f.write(text)


def self_test():
    clean = {
        'tests/support/drawing_view.h': '#pragma once\n#include "figstore.h"\n',
        'tests/support/drawing_view.cpp': '#include "drawing_view.h"\n#include "figstore_internal.h"\n',
        'tests/aerolith/route/fixture.h': '#pragma once\n#include "drawing_view.h"\n',
        'tests/aerolith/route/a_test.cpp': '#include "fixture.h"\n// #include "figstore_internal.h"\n',
        'tests/aerodraft/b_test.cpp': '#include "drawing_view.h"\n/* #include "figstore_internal.h" */\n',
    }
    planted = {
        'in a test': ('tests/aerodraft/b_test.cpp', '#include "figstore_internal.h"\n'),
        'in a fixture header': ('tests/aerolith/route/fixture.h', '#pragma once\n#include "figstore_internal.h"\n'),
        'in a test library header': ('tests/support/drawing_view.h', '#pragma once\n#include "figstore_internal.h"\n'),
        'the part engine\'s in a test': ('tests/aerolith/route/a_test.cpp', '#include "partengine_internal.h"\n'),
    }
    ok = True
    with tempfile.TemporaryDirectory() as tmp:
        root = os.path.abspath(tmp)
        for rel, text in clean.items():
            write(root, rel, text)
        if offenders(root):
            print('self-test: the clean tree was refused: %s' % offenders(root))
            ok = False
        for what, (rel, text) in planted.items():
            write(root, rel, text)
            found = [r for r, _ in offenders(root)]
            # A planted test is refused itself; a planted header through the tests that include it.
            if rel.endswith('.cpp'):
                refused = rel in found
            else:
                refused = any(r.startswith(PLUGIN_TEST_FOLDERS) and r.endswith('.cpp') for r in found)
            if not refused:
                print('self-test: the header planted %s passed' % what)
                ok = False
            write(root, rel, clean[rel])
    if ok:
        print('self-test: a clean tree passes; the header planted in a test, a fixture header and a '
              'test library header each fail, and so does the part engine\'s in a test')
    return 0 if ok else 1


def main(argv):
    if len(argv) == 2 and argv[1] == '--self-test':
        return self_test()
    if len(argv) != 2:
        print(__doc__)
        return 2
    return report(os.path.abspath(argv[1]))


if __name__ == '__main__':
    sys.exit(main(sys.argv))
