// Structural steel of the part engine (see zba_steel.h): the size tables, the input histories,
// the line-up file, the display texts and the dimension data of placed steel.
#include "zba_steel.h"

#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "bzicreate.h"
#include "corekit.h"
#include "figstore.h"
#include "framekit.h"
#include "partengine_internal.h"
#include "partindex.h"
#include "win32/win32.h"
#include "win32/win32_internal.h"

namespace {

// One steel family with its standard sizes. Each entry of sizes must hold at least perRecord
// values, because zbaSteelFillSizes reads that many without checking.
struct SteelTable {
  const char* code;
  int kindNo;
  const char* name;   // family name of the block (CP932)
  int perRecord;
  std::vector<std::vector<int32_t>> sizes;
};

// The position in this list is the kind index: zbaSteelKindOfNo repeats it by number,
// zbaSteelFillSizes picks the display text by it, and the literal 5 elsewhere means the plate.
// Reordering or inserting entries means changing all of these.
const std::vector<SteelTable>& tables() {
  static const std::vector<SteelTable> t = {
      {"DSNTKOZIL0", 1445, "山形鋼", 4,
       {{40, 40, 300, 450}, {50, 50, 400, 650}, {50, 50, 600, 650}, {65, 65, 600, 850}, {75, 75, 600, 850},
        {90, 90, 700, 1000}, {100, 100, 700, 1000}, {90, 75, 900, 850}, {100, 75, 700, 1000}, {125, 75, 700, 1000}}},
      {"DSNTKOZIC0", 1446, "溝形鋼", 4,
       {{75, 40, 500, 700}, {100, 50, 500, 750}, {125, 65, 600, 800}, {150, 75, 650, 1000}, {200, 80, 750, 1100}}},
      {"DSNTKOZIH0", 1447, "Ｈ形鋼", 4,
       {{100, 100, 600, 800}, {125, 125, 650, 900}, {150, 150, 700, 1000}, {200, 100, 550, 800}, {200, 200, 800, 1200},
        {250, 125, 600, 900}}},
      {"DSNTKOZIO0", 1459, "構造用炭素鋼管", 2, {{486, 23}, {605, 23}, {763, 28}, {891, 28}, {1143, 35}, {1398, 45}}},
      {"DSNTKOZIB0", 1461, "構造用角形鋼管", 3,
       {{50, 50, 23}, {60, 60, 23}, {75, 75, 32}, {100, 100, 40}, {100, 50, 32}, {125, 125, 45}}},
      {"DSNTKOZIP0", 1460, "鋼板", 1, {{45}, {60}, {90}, {120}, {160}, {190}}},
  };
  return t;
}

// A null code becomes an empty string, which matches no table. The cast to unsigned char is needed
// because toupper is undefined for negative char values.
std::string upper(const char* code) {
  std::string s = code ? code : "";
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

const SteelTable* tableOf(const char* code) {
  const std::string c = upper(code);
  for (const SteelTable& t : tables())
    if (c == t.code) return &t;
  return nullptr;
}

// Input histories of the parameter sets, by set and code, for the life of the host.
struct History {
  int16_t count = 0;
  tagZBA_XBziRow rows[5]{};
};
std::map<std::pair<uint16_t, std::string>, History>& histories() {
  static std::map<std::pair<uint16_t, std::string>, History> h;
  return h;
}
// Registered during static initialisation, so that a host reset empties the histories. The comma
// expression only gives the constant a value.
const bool g_reset = (hs::registerReset([] { histories().clear(); }), true);

std::string kozPath() {
  return std::string(BGB_sCSys.pathData.GetDir_CommonData_CurrentEquip()) + ZbaXBziParmKoz::KozFileName();
}

// The line-up file: code -> (values per record, records). False when it is missing or not one.
bool readKoz(std::map<std::string, std::vector<std::vector<int32_t>>>* out) {
  std::ifstream in(hs::mapPath(kozPath()), std::ios::binary);
  if (!in) return false;
  std::string line;
  if (!std::getline(in, line)) return false;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (line != "KOVO_KOZ") return false;
  std::string code;
  int per = 0;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    // A header opens a code's section and makes an entry even when no records follow. A code that
    // appears twice keeps its earlier records, and the new ones are added after them.
    if (line.compare(0, 2, "C,") == 0) {
      const size_t c2 = line.find(',', 2);
      if (c2 == std::string::npos) return false;
      code = upper(line.substr(2, c2 - 2).c_str());
      per = std::atoi(line.c_str() + c2 + 1);
      // The same limits as in SaveKmtKoz: 50 values per record and 12 characters of code.
      if (per < 0 || per > 50 || code.size() > 12) return false;
      (*out)[code];
      continue;
    }
    if (code.empty()) return false;
    std::vector<int32_t> v;
    std::stringstream ss(line);
    std::string f;
    while (std::getline(ss, f, ',') && v.size() < 50) v.push_back(static_cast<int32_t>(std::strtol(f.c_str(), nullptr, 10)));
    // One record of the wrong length rejects the whole file. After "C,DSNTKOZIB0,3" the line
    // "50,50,23" is accepted, while "50,50" returns false. By then out may be partly filled, so
    // callers must look at the result first.
    if (static_cast<int>(v.size()) != per) return false;
    auto& recs = (*out)[code];
    // Records past 512 for a code are dropped without failing the read.
    if (recs.size() < 512) recs.push_back(std::move(v));
  }
  return true;
}

bool sameSize(const int32_t* a, const int32_t* b, int n) {
  for (int i = 0; i < n; ++i)
    if (a[i] != b[i]) return false;
  return true;
}

// Two decimals are always printed first, so the zeros stripped are decimal ones: 4.50 becomes 4.5,
// 3.00 becomes 3, and 10.00 becomes 10 and not 1.
std::string trimmed(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", v);
  std::string s = buf;
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

// Form 0 puts the text in round brackets; any other form leaves it bare.
CString formed(const std::string& text, int form) {
  CString r;
  if (form == 0) r.Format("(%s)", text.c_str());
  else r = text.c_str();
  return r;
}

}  // namespace

// Each copy is sized by the destination field, so the fields of the two types must keep the same
// layout. readerCount is not carried; zbaXBziFromBlock sets it again from the row count.
void zbaXBziToBlock(const ZbaXBziParm& parm, tagBXPRM* block) {
  std::memcpy(&block->head, &parm.head, sizeof block->head);
  std::memcpy(block->cols, parm.cols, sizeof block->cols);
  std::memcpy(block->history, parm.block, sizeof block->history);
  std::memcpy(block->rows, parm.rows, sizeof block->rows);
}

void zbaXBziFromBlock(ZbaXBziParm* parm, const tagBXPRM& block) {
  std::memcpy(&parm->head, &block.head, sizeof parm->head);
  std::memcpy(parm->cols, block.cols, sizeof parm->cols);
  std::memcpy(parm->block, block.history, sizeof parm->block);
  std::memcpy(parm->rows, block.rows, sizeof parm->rows);
  parm->readerCount = parm->head.rows;
}

int zbaSteelKindOfCode(const char* code) {
  const std::string c = upper(code);
  for (size_t i = 0; i < tables().size(); ++i)
    if (c == tables()[i].code) return static_cast<int>(i);
  return -1;
}

int zbaSteelKindOfNo(int kindNo) {
  switch (kindNo) {
    case 1445: return 0;
    case 1446: return 1;
    case 1447: return 2;
    case 1459: return 3;
    case 1461: return 4;
    case 1460: return 5;
    default: return -1;
  }
}

// Clears the header, columns, history and rows before filling, so nothing of an earlier code stays
// behind. An unknown code returns false with parm untouched.
bool zbaSteelFillSizes(ZbaXBziParm* parm, const char* code) {
  const SteelTable* t = tableOf(code);
  if (!t) return false;
  std::memset(&parm->head, 0, sizeof parm->head);
  std::memset(parm->cols, 0, sizeof parm->cols);
  std::memset(parm->block, 0, sizeof parm->block);
  std::memset(parm->rows, 0, sizeof parm->rows);
  lstrCopyField(parm->head.code, t->code, sizeof parm->head.code - 1);
  lstrCopyField(parm->head.name, t->name, sizeof parm->head.name - 1);
  parm->head.cols = static_cast<int16_t>(t->perRecord);
  static const char* const kFields[] = {"A", "B", "t1", "t2"};
  for (int i = 0; i < t->perRecord; ++i) std::snprintf(parm->cols[i].name, sizeof parm->cols[i].name, "%s", kFields[i]);
  const int kind = zbaSteelKindOfCode(code);
  int n = 0;
  for (const auto& v : t->sizes) {
    for (int i = 0; i < t->perRecord; ++i) parm->rows[n].values[i] = v[static_cast<size_t>(i)];
    // Form 1 gives the text without brackets. The first angle size, 40, 40, 300, 450, becomes
    // 40x40x3x4.5.
    const CString text = kind <= 2   ? ZbaXBziParmKoz::GetSteelDispStrEtc(parm->rows[n].values, 1)
                         : kind == 3 ? ZbaXBziParmKoz::GetSteelDispStrTk(parm->rows[n].values, 1)
                         : kind == 4 ? ZbaXBziParmKoz::GetSteelDispStrKk(parm->rows[n].values, 1)
                                     : ZbaXBziParmKoz::GetSteelDispStrKb(parm->rows[n].values, 1);
    lstrCopyField(parm->rows[n].name, text.GetString(), sizeof parm->rows[n].name - 1);
    ++n;
  }
  parm->head.rows = static_cast<int16_t>(n);
  parm->readerCount = static_cast<int16_t>(n);
  return true;
}

// Adds the remembered inputs of this set and code to the loaded sizes. A failed load is returned
// before the set or history is touched, and without a kept history the loaded values stay.
int ZbaXBziParm::GetXbziParm(uint16_t set, const char* code) {
  const int r = GetXbziParm(code);
  if (r != 0) return r;
  paramSet = set;
  auto it = histories().find({set, upper(code)});
  if (it != histories().end()) {
    head.history = it->second.count;
    std::memcpy(block, it->second.rows, sizeof block);
  }
  return 0;
}

bool zbaSteelKeepHistory(const ZbaXBziParm* parm, uint16_t set, const char* code) {
  if (!tableOf(code)) return false;
  History& h = histories()[{set, upper(code)}];
  // The count is held to 0 to 5, the number of rows a History has, so a stored 7 becomes 5.
  h.count = parm->head.history < 0 ? 0 : parm->head.history > 5 ? 5 : parm->head.history;
  std::memcpy(h.rows, parm->block, sizeof h.rows);
  return true;
}

// The flat layout is four width and height pairs in 0 to 7, diameters in 8 to 11 and pipe values
// in 12 to 15; dims[5] goes to wh[2][1]. zfigBziGetSteelInfo uses the same layout in reverse.
void zbaSteelDimsToAttr(const int32_t dims[ZBA_STEEL_DIMS], tagACD_BziAttrRec* attr) {
  if (!attr || !dims) return;
  // Clamps to the 16-bit range, since a plain cast would wrap: -5 becomes 0 and 70000 becomes
  // 65535, not 4464.
  auto word = [](int32_t v) { return static_cast<uint16_t>(v < 0 ? 0 : v > 65535 ? 65535 : v); };
  for (int k = 0; k < 4; ++k)
    for (int j = 0; j < 2; ++j) attr->wh[k][j] = word(dims[2 * k + j]);
  for (int k = 0; k < 4; ++k) attr->dia[k] = word(dims[8 + k]);
  for (int k = 0; k < 4; ++k) attr->pipe[k] = word(dims[12 + k]);
}

int zfigBziGetSteelInfo(B_FigNode* node, tagZBA_SteelInfo* out) {
  if (!node || !bfigIsAlive(node) || !out) return 0;
  const hs::fit::PartState* st = hs::fit::partOf(node);
  if (!st || zbaSteelKindOfNo(st->srch->kindNo) < 0) return 0;
  *out = tagZBA_SteelInfo{};
  lstrCopyField(out->code, st->in.code.c_str(), sizeof out->code - 1);
  out->kindNo = st->srch->kindNo;
  for (int k = 0; k < 4; ++k)
    for (int j = 0; j < 2; ++j) out->dims[2 * k + j] = st->in.wh[k][j];
  for (int k = 0; k < 4; ++k) out->dims[8 + k] = st->in.dia[k];
  for (int k = 0; k < 4; ++k) out->dims[12 + k] = st->in.pipe[k];
  const auto& pts = st->axis.get();
  // At most 20 axis points are handed out; the rest are left off.
  out->pointCount = static_cast<int32_t>(pts.size() > 20 ? 20 : pts.size());
  for (int i = 0; i < out->pointCount; ++i) out->pts[i] = pts[static_cast<size_t>(i)];
  // The steel generator draws the four long edges, then the section at each end.
  if (zbaSteelKindOfNo(out->kindNo) != 5 && st->outline.size() >= 6 && st->outline[4].pts.size() >= 4 &&
      st->outline[5].pts.size() >= 4) {
    // Corners 0 to 3 come from the section at one end and 4 to 7 from the other. Plates, and
    // outlines without both sections, skip this and still return 1.
    for (int k = 0; k < 4; ++k) out->corners[k] = st->outline[4].pts[static_cast<size_t>(k)];
    for (int k = 0; k < 4; ++k) out->corners[4 + k] = st->outline[5].pts[static_cast<size_t>(k)];
    out->cornerCount = 8;
  }
  return 1;
}

// Rebuilds a bar with new dimensions and points. The new code may belong to another family, but
// neither the old nor the new one may be the plate, which has its own function.
int zfigBziSteelRebuild(B_FigNode* node, const char* code, const int32_t dims[ZBA_STEEL_DIMS], const tagRPT3 pts[3]) {
  if (!node || !bfigIsAlive(node) || !dims || !pts) return 0;
  const hs::fit::PartState* st = hs::fit::partOf(node);
  const int kind = zbaSteelKindOfCode(code);
  if (!st || zbaSteelKindOfNo(st->srch->kindNo) < 0 || zbaSteelKindOfNo(st->srch->kindNo) == 5 || kind < 0 || kind == 5)
    return 0;
  hs::fit::PartInput in = st->in;
  in.code = upper(code);
  tagACD_BziAttrRec attr{};
  zbaSteelDimsToAttr(dims, &attr);
  std::memcpy(in.wh, attr.wh, sizeof in.wh);
  std::memcpy(in.dia, attr.dia, sizeof in.dia);
  // Copies exactly the four values the dims carry; anything in.pipe holds beyond them keeps its
  // old value.
  std::memcpy(in.pipe, attr.pipe, sizeof(uint16_t) * 4);
  in.pts = std::vector<tagRPT3>{pts[0], pts[1], pts[2]};
  in.segCount = 1;
  return hs::fit::rebuild(node, in) ? 1 : 0;
}

// Takes plates only. The outline keeps its shape in plan, and dz is added to the height of each of
// its points.
int zfigBziSteelPlateRebuild(B_FigNode* node, const int32_t dims[ZBA_STEEL_DIMS], double dz) {
  if (!node || !bfigIsAlive(node) || !dims) return 0;
  const hs::fit::PartState* st = hs::fit::partOf(node);
  if (!st || zbaSteelKindOfNo(st->srch->kindNo) != 5) return 0;
  hs::fit::PartInput in = st->in;
  tagACD_BziAttrRec attr{};
  zbaSteelDimsToAttr(dims, &attr);
  std::memcpy(in.wh, attr.wh, sizeof in.wh);
  std::memcpy(in.dia, attr.dia, sizeof in.dia);
  std::memcpy(in.pipe, attr.pipe, sizeof(uint16_t) * 4);
  std::vector<tagRPT3> pts = in.pts.get();
  for (tagRPT3& p : pts) p.z += dz;
  in.pts = pts;
  return hs::fit::rebuild(node, in) ? 1 : 0;
}

// Moves the points that lie in the region and rebuilds the part. Returns 1 when rebuilt, 0 when
// the node is not steel or no point is inside, and -1 when the rebuild fails. A bar with ends at x
// 0 and 1000, a region around the second end and a move of 200 in x ends up from 0 to 1200.
int zfigBziSteelStretch(B_FigNode* node, const tagRAREA& region, const tagRPT3& move) {
  if (!node || !bfigIsAlive(node)) return 0;
  const hs::fit::PartState* st = hs::fit::partOf(node);
  if (!st || zbaSteelKindOfNo(st->srch->kindNo) < 0) return 0;
  // The region's corners may come in any order. Its borders count as inside, and height is not
  // looked at.
  const double x1 = std::min(region.x1, region.x2), x2 = std::max(region.x1, region.x2);
  const double y1 = std::min(region.y1, region.y2), y2 = std::max(region.y1, region.y2);
  auto inside = [&](const tagRPT3& p) { return p.x >= x1 && p.x <= x2 && p.y >= y1 && p.y <= y2; };
  const bool plate = zbaSteelKindOfNo(st->srch->kindNo) == 5;
  std::vector<tagRPT3> pts = st->in.pts.get();
  // Each point of a plate's outline can be caught, but of a bar only its two ends.
  const size_t vectors = plate ? pts.size() : std::min<size_t>(2, pts.size());
  bool any = false;
  std::vector<bool> moved(pts.size(), false);
  for (size_t i = 0; i < vectors; ++i)
    if (inside(pts[i])) moved[i] = any = true;
  if (!any) return 0;
  // A bar's third point is not tested against the region; it follows the first end, so their
  // relative position is kept. An earlier return covers the case of no points, so moved[0] exists
  // here.
  if (!plate && moved[0] && pts.size() >= 3) moved[2] = true;
  for (size_t i = 0; i < pts.size(); ++i)
    if (moved[i]) pts[i] = {pts[i].x + move.x, pts[i].y + move.y, pts[i].z + move.z};
  hs::fit::PartInput in = st->in;
  in.pts = pts;
  return hs::fit::rebuild(node, in) ? 1 : -1;
}

// ---- the line-up --------------------------------------------------------------------------------

int ZbaXBziParmKoz::GetXbziParm(const char* code) {
  // The full size table is loaded first and then narrowed to the sizes in the line-up file. If the
  // load fails or chkKozFile is off, the result goes back unfiltered.
  const int r = ZbaXBziParm::GetXbziParm(code);
  if (r != 0 || !chkKozFile) return r;
  std::map<std::string, std::vector<std::vector<int32_t>>> koz;
  const int n = head.cols;
  std::vector<tagZBA_XBziRow> kept;
  const bool held = readKoz(&koz) && koz.count(upper(code));
  if (held) {
    for (const auto& v : koz[upper(code)]) {
      if (static_cast<int>(v.size()) != n) continue;
      // A record counts only if all its values equal a standard row; others are skipped. The rows
      // end up in the file's order, which is why they are collected in kept before rows is
      // cleared.
      for (int i = 0; i < head.rows; ++i)
        if (sameSize(rows[i].values, v.data(), n)) {
          kept.push_back(rows[i]);
          break;
        }
    }
  }
  std::memset(rows, 0, sizeof rows);
  for (size_t i = 0; i < kept.size(); ++i) rows[i] = kept[i];
  head.rows = static_cast<int16_t>(kept.size());
  readerCount = head.rows;
  // Returns 1 with no rows when the file is unreadable or lacks the code. A code that is listed
  // but matches no row gives 0, also with no rows.
  return held ? 0 : 1;
}

// Takes the file's records as they are, without comparing them with the standard sizes, and leaves
// display names and column names unfilled. On failure the object is not changed.
int ZbaXBziParmKoz::GetXbziParmKoz(const char* code) {
  std::map<std::string, std::vector<std::vector<int32_t>>> koz;
  if (!readKoz(&koz) || !koz.count(upper(code))) return 1;
  std::memset(&head, 0, sizeof head);
  std::memset(rows, 0, sizeof rows);
  lstrCopyField(head.code, upper(code).c_str(), sizeof head.code - 1);
  const auto& recs = koz[upper(code)];
  int n = 0;
  for (const auto& v : recs) {
    for (size_t i = 0; i < v.size(); ++i) rows[n].values[i] = v[i];
    head.cols = static_cast<int16_t>(v.size());
    ++n;
  }
  // For a known code the table's column count replaces the one taken from the records, so it is
  // set even when the code has none.
  if (const SteelTable* t = tableOf(code)) head.cols = static_cast<int16_t>(t->perRecord);
  head.rows = static_cast<int16_t>(n);
  readerCount = head.rows;
  return 0;
}

int ZbaXBziParmKoz::KozFileExists() {
  return GetFileAttributesA(kozPath().c_str()) != INVALID_FILE_ATTRIBUTES ? 1 : 0;
}

// Builds the whole text before replacing the file, so bad arguments return 1 with the old file
// intact. A count of 0 writes just the heading line, which readKoz accepts as an empty line-up.
int ZbaXBziParmKoz::SaveKmtKoz(const tagBXPRM* blocks, int count) {
  if (count < 0 || (count > 0 && !blocks)) return 1;
  std::string text = "KOVO_KOZ\r\n";
  for (int b = 0; b < count; ++b) {
    const tagBXPRM& blk = blocks[b];
    const int per = blk.head.cols < 0 ? 0 : blk.head.cols > 50 ? 50 : blk.head.cols;
    const int recs = blk.head.rows < 0 ? 0 : blk.head.rows > 512 ? 512 : blk.head.rows;
    // The thirteenth byte stays zero, so a code that fills all 12 characters is still terminated.
    char code[13] = {0};
    std::memcpy(code, blk.head.code, 12);
    text += "C," + std::string(code) + "," + std::to_string(per) + "\r\n";
    for (int i = 0; i < recs; ++i) {
      for (int k = 0; k < per; ++k) text += (k ? "," : "") + std::to_string(blk.rows[i].values[k]);
      text += "\r\n";
    }
  }
  return hs::replaceFile(hs::mapPath(kozPath()), text) ? 0 : 1;
}

// The first two values are whole units and the last two hundredths: 75, 40, 500, 700 gives
// 75x40x5x7.
CString ZbaXBziParmKoz::GetSteelDispStrEtc(const int32_t* v, int form) {
  if (!v) return CString();
  return formed(std::to_string(v[0]) + "x" + std::to_string(v[1]) + "x" + trimmed(v[2] / 100.0) + "x" + trimmed(v[3] / 100.0), form);
}

// Both values are tenths, always shown with one decimal: 486 and 23 give 48.6x2.3.
CString ZbaXBziParmKoz::GetSteelDispStrTk(const int32_t* v, int form) {
  if (!v) return CString();
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.1fx%.1f", v[0] / 10.0, v[1] / 10.0);
  return formed(buf, form);
}

// Only the third value is in tenths: 75, 75, 32 gives 75x75x3.2 after the square sign.
CString ZbaXBziParmKoz::GetSteelDispStrKk(const int32_t* v, int form) {
  if (!v) return CString();
  char buf[64];
  std::snprintf(buf, sizeof buf, "□%dx%dx%.1f", v[0], v[1], v[2] / 10.0);
  return formed(buf, form);
}

// The single value is in tenths, so 45 gives PL-4.5 and 60 gives PL-6.0; the trailing zero stays,
// unlike in GetSteelDispStrEtc.
CString ZbaXBziParmKoz::GetSteelDispStrKb(const int32_t* v, int form) {
  if (!v) return CString();
  char buf[64];
  std::snprintf(buf, sizeof buf, "PL-%.1f", v[0] / 10.0);
  return formed(buf, form);
}
