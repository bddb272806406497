#!/usr/bin/env python3
"""Moves the checks of hostsim session tests out of CMake into checks files beside the sessions.

A session test hs_session(NAME SESSION FILE ...) reads its checks on the JSON the session wrote
from NAME.checks beside FILE (tests/sessions/run_session.cmake describes the format). Checks still
written in CMake as CHECKS "..." or SAME "..." (in hs_session or in a wrapper that passes them
on) make the configuration fail; this tool moves them:

  tools/move_session_checks.py [BUILD_DIR]     (default build/asan, an already configured tree)

1. configures BUILD_DIR with HS_CHECKS_DUMP, so that every hs_session writes the checks it was
   given, with CMake's own expansion of variables, lists and escapes;
2. writes each test's checks to its checks file (adding to a file that is there already);
3. takes the CHECKS and SAME arguments out of the calls in the tests' CMakeLists.txt files;
4. reads the checks files back as the session runner does and compares them with what CMake
   passed, then configures BUILD_DIR again without HS_CHECKS_DUMP (which fails where a check was
   left in CMake).

Variables that only held checks (set(_common "messages=[]" ...)) and wrapper keywords that only
passed checks on are left for a person to remove; the tool lists the files it changed.
"""

import os
import re
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
KEYWORD = re.compile(r"^[A-Z][A-Z_]+$")


def read_dump(folder):
    """The records hs_session wrote: {test: (checks file, [check, ...], list file, name)}."""
    records = {}
    for name in sorted(os.listdir(folder)):
        with open(os.path.join(folder, name), encoding="utf-8", newline="") as f:
            lines = f.read().split("\n")[:-1]
        records[name[:-len(".txt")]] = (lines[4], lines[5:], lines[2], lines[3])
    return records


def check_line(check):
    """A dumped check (escapes as in a checks file already) as a line of the checks file."""
    text = check.replace("\\\\", "\0")
    if text != text.strip() or text.startswith(('"', "#")):
        return '"' + check + '"'
    return check


def parse_checks_file(path):
    """The checks of a checks file as the session runner reads them, escapes kept."""
    out = []
    with open(path, encoding="utf-8", newline="") as f:
        for line in f.read().split("\n"):
            if re.match(r"^[ \t]*(#.*)?$", line):
                continue
            m = re.match(r'^"(.*)"$', line)
            out.append(m.group(1) if m else line)
    return out


def tokens(text):
    """The commands of a CMake file: (name, [(start, end, kind, value) of each argument], end)."""
    i, n = 0, len(text)
    commands = []
    while i < n:
        c = text[i]
        if c.isspace():
            i += 1
        elif c == "#":
            i = skip_comment(text, i)
        else:
            m = re.compile(r"[A-Za-z_][A-Za-z0-9_]*").match(text, i)
            if not m:
                raise SystemExit(f"cannot read the CMake text at offset {i}")
            name = m.group(0)
            i = m.end()
            while text[i] in " \t":
                i += 1
            if text[i] != "(":
                raise SystemExit(f"no ( after {name} at offset {i}")
            args, i = arguments(text, i + 1)
            commands.append((name, args))
    return commands


def skip_comment(text, i):
    m = re.compile(r"#\[(=*)\[").match(text, i)
    if m:
        end = text.index("]" + m.group(1) + "]", m.end())
        return end + len(m.group(1)) + 2
    end = text.find("\n", i)
    return len(text) if end < 0 else end


def arguments(text, i):
    args = []
    depth = 0
    while True:
        c = text[i]
        if c.isspace():
            i += 1
        elif c == "#":
            i = skip_comment(text, i)
        elif c == "(":
            depth += 1
            args.append((i, i + 1, "paren", "("))
            i += 1
        elif c == ")":
            if depth == 0:
                return args, i + 1
            depth -= 1
            args.append((i, i + 1, "paren", ")"))
            i += 1
        elif c == '"':
            j = i + 1
            while text[j] != '"':
                j += 2 if text[j] == "\\" else 1
            args.append((i, j + 1, "quoted", text[i + 1:j]))
            i = j + 1
        elif text.startswith("[[", i) or re.compile(r"\[=+\[").match(text, i):
            m = re.compile(r"\[(=*)\[").match(text, i)
            end = text.index("]" + m.group(1) + "]", m.end()) + len(m.group(1)) + 2
            args.append((i, end, "bracket", text[m.end():end - 2 - len(m.group(1))]))
            i = end
        else:
            j = i
            while j < len(text) and not text[j].isspace() and text[j] not in '()#"':
                if text.startswith("${", j):
                    j = text.index("}", j) + 1
                else:
                    j += 1
            args.append((i, j, "unquoted", text[i:j]))
            i = j


def strip_checks(text):
    """TEXT without the CHECKS and SAME arguments of its session calls, the number of cuts, and
    the comments among the checks: {name of the test: [(index of the check after it, comment)]}
    (only for a call that names its test and gives its checks as literals, CHECKS before SAME)."""
    cuts = []
    comments = {}
    for name, args in tokens(text):
        if not name.endswith("session") or name in ("function", "macro"):
            continue
        k = 0
        while k < len(args):
            start, _, kind, value = args[k]
            if kind == "unquoted" and value in ("CHECKS", "SAME"):
                # One cut for CHECKS and a SAME right after it (or the other way round).
                j = k + 1
                while j < len(args) and not (args[j][2] == "unquoted" and KEYWORD.match(args[j][3])
                                             and args[j][3] not in ("CHECKS", "SAME")) \
                        and args[j][2] != "paren":
                    j += 1
                end = args[j][0] if j < len(args) else None
                cuts.append((start, end, args[k + 1:j]))
                notes = []
                index = 0
                previous = args[k][1]
                for t in args[k + 1:j]:
                    for note in re.findall(r"#[^\n]*", text[previous:t[0]]):
                        notes.append((index, note))
                    previous = t[1]
                    if not (t[2] == "unquoted" and t[3] in ("CHECKS", "SAME")):
                        index += 1
                if notes:
                    literal = all("${" not in t[3] for t in args[k + 1:j])
                    keywords = [t[3] for t in args[k:j] if t[2] == "unquoted" and t[3] in ("CHECKS", "SAME")]
                    if not literal or keywords not in (["CHECKS"], ["SAME"], ["CHECKS", "SAME"]) \
                            or "${" in args[0][3]:
                        raise SystemExit(f"a comment among the checks at offset {start}: move it by hand first")
                    comments.setdefault(args[0][3], []).extend(notes)
                k = j
            else:
                k += 1
    out = text
    for start, end, taken in reversed(cuts):
        if end is None:
            # Up to the closing parenthesis: the parenthesis moves up to the argument before.
            end = taken[-1][1] if taken else start + len("CHECKS")
            back = start
            while back > 0 and out[back - 1] in " \t\n":
                back -= 1
            line = out[out.rfind("\n", 0, back) + 1:back]
            start = back if "#" not in line else start
            while start > 0 and out[start - 1] in " \t" and "#" in line:
                start -= 1
        out = out[:start] + out[end:]
    return out, len(cuts), comments


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build", "asan")
    with tempfile.TemporaryDirectory() as dump:
        subprocess.run(["cmake", "-S", ROOT, "-B", build, f"-DHS_CHECKS_DUMP={dump}"], check=True,
                       stdout=subprocess.DEVNULL)
        records = read_dump(dump)
    print(f"{len(records)} session tests")
    moved = {t: r for t, r in records.items() if r[1]}
    # The calls are read (and refused where a comment stands among their checks) before any
    # file is written.
    stripped = []
    comments = {}
    for folder, _, files in os.walk(os.path.join(ROOT, "tests")):
        for name in files:
            if name != "CMakeLists.txt" or folder == os.path.join(ROOT, "tests"):
                continue
            path = os.path.join(folder, name)
            with open(path, encoding="utf-8") as f:
                new, cuts, notes = strip_checks(f.read())
            if cuts:
                stripped.append((path, new))
            for test, found in notes.items():
                comments[(path, test)] = found
    stray = set(comments) - {(r[2], r[3]) for r in moved.values()}
    if stray:
        raise SystemExit(f"comments among the checks of no test: {sorted(stray)}")
    for test, (path, checks, list_file, name) in moved.items():
        lines = [check_line(c) for c in checks]
        for index, note in reversed(comments.pop((list_file, name), [])):
            lines.insert(index, "# " + note.lstrip("#").strip())
        old = ""
        if os.path.exists(path):
            with open(path, encoding="utf-8") as f:
                old = f.read()
            if old and not old.endswith("\n"):
                old += "\n"
        with open(path, "w", encoding="utf-8") as f:
            f.write(old + "\n".join(lines) + "\n")
    changed = []
    for path, new in stripped:
        with open(path, "w", encoding="utf-8") as f:
            f.write(new)
        changed.append(os.path.relpath(path, ROOT))
    bad = 0
    for test, (path, checks, _, _) in moved.items():
        got = parse_checks_file(path)
        if got[-len(checks):] != checks:
            print(f"{test}: {path} does not read back as the checks given", file=sys.stderr)
            bad += 1
    print(f"{sum(len(r[1]) for r in moved.values())} checks of {len(moved)} tests moved; "
          f"changed: {' '.join(changed)}")
    if bad:
        sys.exit(1)
    subprocess.run(["cmake", "-B", build, "-UHS_CHECKS_DUMP"], check=True, stdout=subprocess.DEVNULL)


if __name__ == "__main__":
    main()
