"""Checks the import log's CSV file that the session wrote, then removes it so that the next run
starts without one: no header, one line per log row in the log's order, seven cells each followed
by a comma, every line ended by CR LF, cells as they stand (a comma in a cell is not quoted)."""
import os
import sys

path = sys.argv[1]
with open(path, "rb") as f:
    data = f.read()
os.remove(path)
expected = ("FAN-01,空調機器,送風機・空調機,送風機ボックス,送風機ボックス,2024/03/01 09:05:07,部品登録,\r\n"
            "AHU-01,空調機器,送風機・空調機,空調機,空調機,2024/12/31 23:59:59,メーカーデータ取込み,更新,\r\n").encode("cp932")
if data != expected:
    sys.exit("unexpected import log CSV: %r" % data.decode("cp932", "replace"))
