#!/usr/bin/env python3
"""Writes the generated tables of aerolith/README.md and aerolith/ACD/README.md again from the tree.

The tables stand between the lines "<!-- generated: NAME -->" and "<!-- end -->": the command table
(each command's steps and the files that register them with ACMD_STEP, from ACD/ACMDSRCH.h) and the
file tables (each file of the folder with the first sentence of its opening comment, a header's
before its source's). Run it after files are added, renamed or split:

    docs/tools/filemap.py            # rewrite the tables
    docs/tools/filemap.py --check    # exit 1 when a table is out of date
"""
import collections
import glob
import os
import re
import sys

TOP = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..')
ROOT = os.path.normpath(os.path.join(TOP, 'aerolith'))


def first_sentence(path):
    lines = []
    with open(path, encoding='utf-8', errors='replace') as f:
        for line in f:
            if not line.startswith('//'):
                if lines:
                    break
                continue
            lines.append(line[2:].strip())
    text = ' '.join(lines)
    end = re.search(r'(?<=\.)\s', text)
    if end and end.start() > 40:
        text = text[:end.start()]
    if len(text) > 230:
        text = text[:text.rfind(' ', 0, 220)] + ' ...'
    return text.replace('|', '\\|')


def file_table(folder):
    groups = collections.OrderedDict()
    for name in sorted(f for f in os.listdir(folder) if f.endswith(('.cpp', '.h'))):
        groups.setdefault(re.sub(r'\.(cpp|h)$', '', name), []).append(name)
    rows = ['| files | what they are |', '|---|---|']
    for files in groups.values():
        what = ''
        for name in sorted(files, key=lambda n: not n.endswith('.h')):
            what = first_sentence(os.path.join(folder, name))
            if what:
                break
        rows.append('| ' + ', '.join('`' + n + '`' for n in files) + ' | ' + what + ' |')
    return '\n'.join(rows)


def command_table():
    steps = collections.defaultdict(list)
    for path in glob.glob(ROOT + '/**/*.cpp', recursive=True):
        with open(path, encoding='utf-8', errors='replace') as f:
            for m in re.finditer(r'ACMD_STEP\(([a-z0-9]+),\s*(\d+)', f.read()):
                steps[m.group(1)].append((int(m.group(2)), os.path.relpath(path, ROOT)))
    with open(os.path.join(ROOT, 'ACD', 'ACMDSRCH.h'), encoding='utf-8') as f:
        commands = re.findall(r'X\(\d+, ([a-z0-9]+), (\w+), (\d+),', f.read())
    rows = ['| command | steps | where its steps are |', '|---|---|---|']
    for name, _driver, count in commands:
        by_file = collections.OrderedDict()
        for step, path in sorted(steps.get(name, [])):
            by_file.setdefault(path, []).append(str(step))
        where = '; '.join(f'`{p}` ({", ".join(s)})' for p, s in by_file.items()) or '(its steps stay empty)'
        rows.append(f'| [{name}](../docs/commands/{name}.md) | {count} | {where} |')
    return '\n'.join(rows)


TABLES = {'commands': command_table, 'files': lambda: file_table(ROOT), 'acd-files': lambda: file_table(os.path.join(ROOT, 'ACD'))}
BLOCK = re.compile(r'(<!-- generated: ([\w-]+) -->\n).*?(\n<!-- end -->)', re.S)


def main():
    stale = []
    for readme in (os.path.join(ROOT, 'README.md'), os.path.join(ROOT, 'ACD', 'README.md')):
        with open(readme, encoding='utf-8') as f:
            old = f.read()
        new = BLOCK.sub(lambda m: m.group(1) + TABLES[m.group(2)]() + m.group(3), old)
        if new != old:
            stale.append(os.path.relpath(readme, TOP))
            if '--check' not in sys.argv:
                with open(readme, 'w', encoding='utf-8') as f:
                    f.write(new)
    if stale and '--check' in sys.argv:
        print('out of date: ' + ', '.join(stale) + ' (run docs/tools/filemap.py)')
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
