#!/usr/bin/env python3
"""Writes sessions.txt, the sessions command_bench times each command with.

For each command the plug-ins name (build/asan/lib/*.commands, or the build folder given), the
tests' sessions that run it, best first: those with cursor moves inside the command, then by the
number of input lines the command takes. A session that opens a drawing file is left out (the
bench opens its own drawing). A session whose test runs it with a data folder of its own carries
that folder after an "@", relative to the build folder ("@tests/aerolith/subset/out/lib").
Run from the source folder: python3 tests/bench/commands/pick_sessions.py [BUILD]
"""
import glob
import os
import re
import sys

build = sys.argv[1] if len(sys.argv) > 1 else 'build/asan'
here = os.path.dirname(os.path.abspath(__file__))


def session_data():
    """Session path -> its data folder relative to the build folder ('' for none, None to skip)."""
    out = {}
    for cm in glob.glob('tests/**/CMakeLists.txt', recursive=True):
        text = open(cm, encoding='utf-8').read()
        src = os.path.dirname(cm)
        sets = {k: v.strip() for k, v in re.findall(r'set\((\w+)\s+([^)]*)\)', text)}
        for call in re.findall(r'hs_session\((.*?)\)\s*$', text, re.S | re.M):
            call = re.sub(r'\$\{(_\w+)\}', lambda v: sets.get(v.group(1), v.group(0)), call)
            m = re.search(r'SESSION\s+(\S+)', call)
            if not m:
                continue
            path = m.group(1)
            path = re.sub(r'\$\{(\w+)\}', lambda v: sets.get(v.group(1), '${%s}' % v.group(1)), path)
            path = path.replace('${PROJECT_SOURCE_DIR}/', '').replace('${CMAKE_CURRENT_SOURCE_DIR}', src)
            if not path.startswith('tests/'):
                path = os.path.join(src, path)
            path = os.path.normpath(path)
            if '--open' in call:
                out[path] = None
                continue
            d = re.search(r'--data\s+(\S+)', call)
            if not d:
                out.setdefault(path, '')
                continue
            data = d.group(1)
            if data == '${HS_EXAMPLE_DATA}':
                data = 'tests/sessions/example_data/out/data'
            elif data.startswith('${CMAKE_CURRENT_BINARY_DIR}/'):
                data = os.path.normpath(os.path.join(src, data[len('${CMAKE_CURRENT_BINARY_DIR}/'):]))
            elif data.startswith('${PROJECT_BINARY_DIR}/'):
                data = data[len('${PROJECT_BINARY_DIR}/'):]
            elif data.startswith('${CMAKE_BINARY_DIR}/'):
                data = data[len('${CMAKE_BINARY_DIR}/'):]
            elif data.startswith('${CMAKE_CURRENT_SOURCE_DIR}'):
                data = '@src:' + os.path.normpath(data.replace('${CMAKE_CURRENT_SOURCE_DIR}', src))
            else:
                data = os.path.normpath(os.path.join(src, data))
            out[path] = data
    return out


def main():
    commands = {}
    for lib in ('aerolith', 'aerodraft', 'hydrodraft'):
        for c in open(os.path.join(build, 'lib', lib + '.commands')).read().split():
            commands.setdefault(c, lib)
    data = session_data()
    found = {c: [] for c in commands}
    for p in sorted(glob.glob('tests/**/*.session', recursive=True)):
        p = os.path.normpath(p)
        if data.get(p, '') is None:
            continue
        lines = [l.strip() for l in open(p, encoding='utf-8', errors='replace').read().splitlines()]
        if any(l.startswith('open ') for l in lines):
            continue
        loads = [l.split()[1] for l in lines if l.startswith('load ')]
        for c, lib in commands.items():
            if lib not in loads:
                continue
            own = moves = 0
            inside = seen = False
            for l in lines:
                if l.startswith('run '):
                    inside = bool(re.match(r'run ' + re.escape(c) + r'(\s|$)', l))
                    seen |= inside
                elif inside and l and not l.startswith('#') and not l.startswith('expect'):
                    own += 1
                    moves += l.startswith('move ')
            if seen:
                d = data.get(p, '')
                found[c].append(((moves > 0, own, moves), p + ('@' + d if d else '')))
    with open(os.path.join(here, 'sessions.txt'), 'w', encoding='utf-8') as f:
        f.write('# The sessions each command is timed with by command_bench (written by pick_sessions.py): the\n'
                "# command's own sessions from the tests, best first; the first of a line that runs on the\n"
                '# background drawing is the one timed. "@DIR": the data folder its test gives it, in the build\n'
                '# folder ("@src:DIR" in the source folder).\n')
        for c in sorted(found):
            best = [p for _, p in sorted(found[c], reverse=True)[:4]]
            if best:
                f.write(c + ' ' + ' '.join(best) + '\n')


if __name__ == '__main__':
    main()
