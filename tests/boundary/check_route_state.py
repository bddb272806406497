#!/usr/bin/env python3
"""Keeps the route state's static record in the hands of its owners.

The route state (`acmdRootData`) is one static record shared by every route source. Only its
owners name it: the state's own source, the route command's driver and panel source, the point
step, the member connection and the re-layout's dispatch (which saves and restores the whole record
around a trial). Every other plug-in source takes the share it works on, or the creator context,
from its caller, so its signature says what it touches.

  check_route_state.py ROOT
  check_route_state.py --self-test
ROOT is the top of the tree (with aerolith/). Exit status 0 when only the owners name the record,
1 with the offending files and lines listed otherwise. The self-test runs the check on small trees
made for it: one where only owners name the record, and the same with a planted use in another
source, which must fail.
"""
import os
import re
import sys
import tempfile

NAME = re.compile(r'\bacmdRootData\b')
SOURCE_SUFFIXES = ('.h', '.hpp', '.cpp', '.cc', '.inc')

# The owners, by file name under aerolith/ACD: exact names and prefixes of a module's splits.
OWNER_FILES = (
    'AcmdRootData.h',
    'AcmdRootData.cpp',
    'AcmdRootDrv.cpp',
    'AcmdRootSub.cpp',
    'Acmdrolb_RelayoutDispatch.cpp',
)
OWNER_PREFIXES = (
    'AcmdRootPoint',     # the point-input step and its splits
    'AcmdRouteConnect',  # the member connection (step 504)
)


def is_owner(rel):
    folder, name = os.path.split(rel)
    if folder.replace(os.sep, '/') != 'aerolith/ACD':
        return False
    return name in OWNER_FILES or name.startswith(OWNER_PREFIXES)


def strip_comments(text):
    # Comments may name the record (the owners' headers describe it); code may not.
    text = re.sub(r'/\*.*?\*/', lambda m: '\n' * m.group(0).count('\n'), text, flags=re.S)
    return re.sub(r'//[^\n]*', '', text)


def offenders(root):
    found = []
    top = os.path.join(root, 'aerolith')
    for dirpath, dirnames, filenames in os.walk(top):
        dirnames.sort()
        for name in sorted(filenames):
            if not name.endswith(SOURCE_SUFFIXES):
                continue
            path = os.path.join(dirpath, name)
            rel = os.path.relpath(path, root)
            if is_owner(rel):
                continue
            with open(path, encoding='utf-8', errors='replace') as f:
                code = strip_comments(f.read())
            for n, line in enumerate(code.split('\n'), 1):
                if NAME.search(line):
                    found.append('%s:%d: %s' % (rel.replace(os.sep, '/'), n, line.strip()))
    return found


def check(root):
    found = offenders(root)
    if found:
        print('the route state is named outside its owners (take the share or the context from the caller):')
        for f in found:
            print('  ' + f)
        return 1
    return 0


def write(root, rel, text):
    path = os.path.join(root, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'w', encoding='utf-8') as f:
        f.write(text)


def self_test():
    failures = []
    with tempfile.TemporaryDirectory() as root:
        write(root, 'aerolith/ACD/AcmdRootData.cpp', 'tagACD_RootData acmdRootData;\n')
        write(root, 'aerolith/ACD/AcmdRootPoint_Next.cpp', 'void f() { acmdRootData.lastPassOk = 1; }\n')
        write(root, 'aerolith/ACD/AcmdRouteConnectMembers.cpp', 'auto& s = acmdRootData;\n')
        write(root, 'aerolith/ACD/AcmdRouteSegGeom.cpp',
              '// takes the share the caller hands it, not acmdRootData\n'
              '/* acmdRootData is not named here */\nvoid g(tagACD_RootPointState& p) {}\n')
        if offenders(root):
            failures.append('a tree where only the owners name the record was refused: %s' % offenders(root))
        # A planted use in a builder, in a header and in another folder must each be found.
        for rel in ('aerolith/ACD/AcmdRouteSegGeom.cpp', 'aerolith/ACD/Acmdrolb.h', 'aerolith/ACD_Bun4.cpp',
                    'aerolith/other/AcmdRootData.cpp'):
            original = None
            path = os.path.join(root, rel)
            if os.path.exists(path):
                with open(path, encoding='utf-8') as f:
                    original = f.read()
            write(root, rel, (original or '') + 'int h() { return acmdRootData.startMarker; }\n')
            hits = offenders(root)
            if not any(h.startswith(rel + ':') for h in hits):
                failures.append('a planted use in %s was not found' % rel)
            if original is None:
                os.remove(path)
            else:
                write(root, rel, original)
        # The owners' names match as whole names: a file that only looks like an owner is checked.
        write(root, 'aerolith/ACD/AcmdRootDataView.cpp', 'int k = acmdRootData.startMarker;\n')
        if not any(h.startswith('aerolith/ACD/AcmdRootDataView.cpp:') for h in offenders(root)):
            failures.append('a file named like an owner was taken for one')
    for f in failures:
        print(f)
    return 1 if failures else 0


def main(argv):
    if len(argv) == 2 and argv[1] == '--self-test':
        return self_test()
    if len(argv) != 2:
        print(__doc__)
        return 2
    return check(argv[1])


if __name__ == '__main__':
    sys.exit(main(sys.argv))
