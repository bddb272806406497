"""The name lists' files as the developer step reads and writes them (CP932): `write IN OUT`
writes the UTF-8 text IN as CP932 to OUT, in its folder made afresh (what an earlier run wrote
there goes); `compare OUT EXPECTED` fails unless the CP932 file OUT
holds the lines of the UTF-8 text EXPECTED (line ends aside)."""
import os
import shutil
import sys


def lines(text):
    return [l.rstrip("\r") for l in text.split("\n") if l.rstrip("\r") != ""]


def main(argv):
    if len(argv) == 4 and argv[1] == "write":
        with open(argv[2], encoding="utf-8") as f:
            text = f.read()
        folder = os.path.dirname(os.path.abspath(argv[3]))
        shutil.rmtree(folder, ignore_errors=True)
        os.makedirs(folder)
        with open(argv[3], "wb") as f:
            f.write(text.encode("cp932"))
        return 0
    if len(argv) == 4 and argv[1] == "compare":
        with open(argv[2], "rb") as f:
            got = lines(f.read().decode("cp932"))
        with open(argv[3], encoding="utf-8") as f:
            want = lines(f.read())
        if got != want:
            print("got:", got, "\nwant:", want)
            return 1
        return 0
    print("usage: cp932.py write IN OUT | compare OUT EXPECTED")
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
