// codekit: drawing-rule files, each holding one complete settings record (`ZGB_CShoki`) of an
// equipment, and the choice of such a file. Paths are Windows paths; a path with a ".." part is
// refused, so a rule file is always named inside the folder its path gives.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

struct BGB_CZum;
struct ZGB_CShoki;
class CWnd;

constexpr size_t ZFL_HYOJUN_PATH = 260;   // the path buffers of the calls below

// The rule new drawings of an equipment take their settings from: mode 1 a drawing-rule file (its
// path beside it), 0 the product's initial values. A started host holds mode 0 and no path.
struct ZFL_CHyojunSource {
  int32_t mode = 0;
  std::string path;
};
// The rule source of equipment 4, 5 or 6; null for other numbers.
ZFL_CHyojunSource* zflHyojunSource(int equip);

// Writes `record` as a drawing-rule file at `path`; nonzero on success.
int zflWriteHyojyun(int equip, BGB_CZum* zum, const char* path, const ZGB_CShoki* record, int flag);
// Reads drawing settings into `record`: with mode 1 from the drawing-rule file `path` (a
// ZFL_HYOJUN_PATH buffer, left as it is), with mode 0 the product's initial values. Nonzero on
// success; a file that is missing, of another kind or cut short leaves `record` unchanged.
int zflGetDirectHyojunData(int equip, BGB_CZum* zum, char* path, int mode, ZGB_CShoki* record, int reserved);
// The user's choice of a drawing-rule file: `path` (a ZFL_HYOJUN_PATH buffer) comes in as the
// start folder followed by "*." and the extension and holds the chosen file when the call returns
// nonzero; 0 when nothing was chosen. The host's file dialog (open, the file must exist).
int zflSelUserShokFile(int equip, char* path, int flag, CWnd* parent);
