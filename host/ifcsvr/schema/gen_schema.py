#!/usr/bin/env python3
"""Generates the reader's IFC2X3 schema table (C++) from the entity table and its supplement.

usage: gen_schema.py ENTITIES.tsv TYPES.txt OUTPUT.inc

The entity table lists each entity with its supertype and its attributes "in file order". It has
two known departures from what a file holds, which the supplement mends:
- An entity's own INVERSE attributes appear at the end of its list. Those of an entity with
  subtypes are found because the subtypes' lists leave them out; those of entities without
  subtypes are named in the supplement ("inverse").
- A subtype that redeclares a supertype attribute as DERIVE leaves it out of its list, but the
  file still gives it a position (written as *). The supplement names them ("derived").
Every entity's file list is rebuilt as its supertype's file list followed by its own explicit
attributes, then checked against the table's list.
"""
import sys

KIND = {"none": 0, "integer": 1, "boolean": 3, "short": 4, "text": 5, "real": 7, "enum": 16,
        "entity": 18, "select": 19, "aggregate": 20}
BASE_KIND = {"REAL": "real", "NUMBER": "real", "INTEGER": "integer", "STRING": "text",
             "BOOLEAN": "boolean", "LOGICAL": "short", "BINARY": "text"}


def fail(msg):
    sys.stderr.write("gen_schema: %s\n" % msg)
    sys.exit(1)


def main():
    if len(sys.argv) != 4:
        fail("usage: gen_schema.py ENTITIES.tsv TYPES.txt OUTPUT.inc")
    tsv, types_path, out_path = sys.argv[1:]

    order, ents = [], {}
    for line in open(tsv, encoding="utf-8"):
        if line.startswith("#") or not line.strip():
            continue
        f = line.rstrip("\n").split("\t")
        attrs = []
        for a in f[2:]:
            if not a:
                continue
            name, typ = a.split(":", 1)
            attrs.append((name, typ))
        order.append(f[0])
        ents[f[0]] = {"super": f[1], "attrs": attrs}

    defined, selects, enums, spelling, derived, inverse, number = {}, set(), set(), {}, {}, {}, {}
    for n, line in enumerate(open(types_path, encoding="utf-8"), 1):
        w = line.split("#", 1)[0].split()
        if not w:
            continue
        kw, args = w[0], w[1:]
        if kw == "type" and len(args) == 2:
            defined[args[0].upper()] = (args[0], args[1])
        elif kw == "select" and len(args) == 1:
            selects.add(args[0])
        elif kw == "enum" and len(args) == 1:
            enums.add(args[0])
        elif kw == "spelling" and len(args) == 1:
            spelling[args[0].upper()] = args[0]
        elif kw == "derived" and len(args) >= 2:
            derived.setdefault(args[0], set()).update(args[1:])
        elif kw == "inverse" and len(args) >= 2:
            inverse.setdefault(args[0], set()).update(args[1:])
        elif kw == "number" and len(args) == 2:
            number[args[0]] = args[1]
        else:
            fail("%s:%d: cannot read %r" % (types_path, n, line.strip()))

    for e in order:
        if e not in spelling:
            fail("no spelling for %s" % e)
        s = ents[e]["super"]
        if s and s not in ents:
            fail("%s: unknown supertype %s" % (e, s))

    def names(e):
        return [a for a, _ in ents[e]["attrs"]]

    def declaring(e, a):
        top = e
        s = ents[e]["super"]
        while s and a in names(s):
            top, s = s, ents[s]["super"]
        return top

    # Inverse attributes of supertypes: left out of a subtype's list without being derived there.
    for e in order:
        s = ents[e]["super"]
        if not s:
            continue
        own = set(names(e))
        for a in names(s):
            if a not in own and a not in derived.get(e, ()):
                inverse.setdefault(declaring(s, a), set()).add(a)

    def is_inverse(e, a):
        x = e
        while x:
            if a in inverse.get(x, ()):
                return True
            x = ents[x]["super"]
        return False

    def is_derived(e, a):
        x = e
        while x:
            if a in derived.get(x, ()):
                return True
            x = ents[x]["super"]
        return False

    file_lists = {}

    def file_list(e):
        if e in file_lists:
            return file_lists[e]
        s = ents[e]["super"]
        base = list(file_list(s)) if s else []
        inherited = {a for a, _ in base}
        for a, t in ents[e]["attrs"]:
            if a in inherited or is_inverse(e, a):
                continue
            base.append((a, t))
        file_lists[e] = base
        return base

    for e in order:
        got = [a for a, _ in file_list(e) if not is_derived(e, a)]
        want = [a for a in names(e) if not is_inverse(e, a)]
        if got != want:
            fail("%s: rebuilt list %s differs from the table's %s" % (e, got, want))

    index = {e: i for i, e in enumerate(order)}

    def resolve(attr, typ):
        optional = typ.endswith("?")
        t = typ[:-1] if optional else typ
        depth = 0
        while t.endswith("[]"):
            depth, t = depth + 1, t[:-2]
        if t.startswith("#"):
            t = t[1:]
        ref = -1
        if t.upper() in ents:
            kind, member, ref, tname = "entity", "none", index[t.upper()], spelling[t.upper()]
        elif t in ("boolean", "logical", "string"):
            kind, member, tname = {"boolean": "boolean", "logical": "short", "string": "text"}[t], "none", t.upper()
        elif t == "NumberHandle|number":
            if attr not in number:
                fail("attribute %s: no base for NumberHandle|number" % attr)
            kind, member, tname = BASE_KIND[number[attr]], "none", number[attr]
        elif t.upper() in defined:
            tname, base = defined[t.upper()]
            if ":" in base:
                kind, member = "aggregate", BASE_KIND[base.split(":")[1]]
            else:
                kind, member = BASE_KIND[base], "none"
        elif t in selects:
            kind, member, tname = "select", "none", t
        elif t in enums or (t.startswith("Ifc") and t.endswith("Enum")):
            kind, member, tname = "enum", "none", t
        else:
            fail("attribute %s: type %s is not known" % (attr, t))
        for _ in range(depth):
            kind, member = "aggregate", kind
        return tname, KIND[kind], KIND[member], ref, optional

    out = []
    out.append("// Generated by gen_schema.py from ifc2x3-entities.tsv and ifc2x3-types.txt. Do not edit.")
    out.append("namespace ifcsvr::schema {")
    out.append("const AttrDef kAttrs[] = {")
    first = {}
    pos = 0
    for e in order:
        first[e] = pos
        for a, t in file_list(e):
            tname, kind, member, ref, optional = resolve(a, t)
            out.append('  {"%s", "%s", %d, %d, %d, %s, %s},' % (
                a, tname, kind, member, ref, "true" if optional else "false",
                "true" if is_derived(e, a) else "false"))
            pos += 1
    out.append("};")
    # The type tree numbered depth first: an entity's subtypes, at any depth, are numbered right
    # after it, so "e is a" is one comparison of e's number with an interval of the ancestor's.
    children = {e: [] for e in order}
    for e in order:
        if ents[e]["super"]:
            children[ents[e]["super"]].append(e)
    rank, last = {}, {}
    for root in (e for e in order if not ents[e]["super"]):
        stack = [(root, False)]
        while stack:
            e, done = stack.pop()
            if done:
                last[e] = len(rank) - 1
                continue
            rank[e] = len(rank)
            stack.append((e, True))
            stack.extend((c, False) for c in reversed(children[e]))
    if len(rank) != len(order):
        fail("the supertypes of %s form a cycle" % sorted(set(order) - set(rank))[0])
    for e in order:
        chain, x = set(), e
        while x:
            chain.add(x)
            x = ents[x]["super"]
        for a in order:
            if (rank[a] <= rank[e] <= last[a]) != (a in chain):
                fail("the numbering of the type tree is wrong for %s and %s" % (e, a))

    out.append("const EntityDef kEntities[] = {")
    for e in order:
        s = ents[e]["super"]
        out.append('  {"%s", "%s", %d, %d, %d, %d, %d},' % (e, spelling[e], index[s] if s else -1, first[e],
                                                            len(file_list(e)), rank[e], last[e]))
    out.append("};")
    out.append("const int kEntityCount = %d;" % len(order))
    out.append("const TypeDef kTypes[] = {")
    for u, (name, base) in sorted(defined.items()):
        if ":" in base:
            out.append('  {"%s", "%s", %d, %d},' % (u, name, KIND["aggregate"], KIND[BASE_KIND[base.split(":")[1]]]))
        else:
            out.append('  {"%s", "%s", %d, 0},' % (u, name, KIND[BASE_KIND[base]]))
    for s in sorted(selects):
        out.append('  {"%s", "%s", %d, 0},' % (s.upper(), s, KIND["select"]))
    seen_enums = set(enums)
    for e in order:
        for _, t in ents[e]["attrs"]:
            t = t.rstrip("?").replace("[]", "").lstrip("#")
            if t.startswith("Ifc") and t.endswith("Enum"):
                seen_enums.add(t)
    for en in sorted(seen_enums):
        out.append('  {"%s", "%s", %d, 0},' % (en.upper(), en, KIND["enum"]))
    out.append("};")
    out.append("const int kTypeCount = %d;" % (len(defined) + len(selects) + len(seen_enums)))
    out.append("}  // namespace ifcsvr::schema")
    with open(out_path, "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
