// The inline parts of the part tables: the dampers and air-volume units of rectangular and
// round ducts, and the valves, strainers and flanges of pipes. Each sits on a run line between
// two pieces of the run (generator InlinePart); dampers and units reach the length asked for,
// the pipe parts have their own length by size and are made in the sizes of their row.
#include <cstring>
#include <string>
#include <vector>
#include "partindex.h"
#include "partindex_internal.h"

namespace {

using hs::parts::Gen;

struct InlineDecl {
  const char* family;
  uint16_t subGroup;
  uint32_t sysFlag;
  const char* kinds;       // blank-separated
  int16_t kindNo;
  bool baseLength;         // reaches the length asked for
  int16_t lo, hi;          // sizes the row is made in (0, 0: any)
  const char* name;        // CP932
  uint16_t sub = 60;       // member kind code within the group: valves and flanges of pipes have
                           // their own (the commands that move pipe fittings tell them apart by it)
  bool shortKinds = false; // kinds of fewer than six characters: the tables keep such a code padded
                           // with blanks to ten characters
};

constexpr uint16_t kSubValve = 0x70;    // ID_PIPE_VALV
constexpr uint16_t kSubFlange = 0x60;   // ID_PIPE_FLNG

constexpr InlineDecl kDecls[] = {
    {"DDCT", BZI_SUB_RECT, BZI_FLAG_RECT,
     "DMP0VD DMP0FD DMPHFD DMPFVD DMP0MD DMP0PD DMPPFD DMPSFD DMP0SD DMP0CD DMPSED DMPSEM DMP0RD", 5110, true, 0, 0,
     "角ダクトダンパ"},
    {"DDCT", BZI_SUB_RECT, BZI_FLAG_RECT, "DMPVAV DMPCAV", 5120, true, 0, 0, "角ダクト風量調整ユニット"},
    {"DSPI", BZI_SUB_ROUND, BZI_FLAG_ROUND, "DMP0VD DMP0FD DMPHFD DMPFVD DMP0MD DMP0PD DMPPFD DMPSFD DMP0SD DMP0CD",
     5110, true, 0, 0, "丸ダクトダンパ"},
    {"DSPI", BZI_SUB_ROUND, BZI_FLAG_ROUND, "DMPVAV DMPCAV", 5120, true, 0, 0, "丸ダクト風量調整ユニット"},
    // Two-way control valves: the three rows share the size series between them.
    {"ZVCA", BZI_SUB_PIPE, BZI_FLAG_PIPE, "S2H00F", 5200, false, 15, 80, "２方弁", kSubValve},
    {"ZVCA", BZI_SUB_PIPE, BZI_FLAG_PIPE, "S2H01F", 5200, false, 50, 150, "２方弁", kSubValve},
    {"ZVCA", BZI_SUB_PIPE, BZI_FLAG_PIPE, "S2H02F", 5200, false, 125, 300, "２方弁", kSubValve},
    {"ZVCA", BZI_SUB_PIPE, BZI_FLAG_PIPE, "S3H02F S3H03F", 5201, false, 15, 150, "３方弁", kSubValve},
    {"ZVCA", BZI_SUB_PIPE, BZI_FLAG_PIPE, "WW200F WD100F", 5202, false, 15, 50, "電磁弁", kSubValve},
    {"ZVLV", BZI_SUB_PIPE, BZI_FLAG_PIPE, "GB05IS GB10IS SB05IS SB10IS CB10SS YB060S", 5210, false, 8, 100,
     "ねじ込み弁", kSubValve},
    {"ZVLV", BZI_SUB_PIPE, BZI_FLAG_PIPE, "GF05OF GF10OF CF10SF BT16LV BT16GR YB060F", 5211, false, 40, 300,
     "フランジ弁", kSubValve},
    {"ZFLG", BZI_SUB_PIPE, BZI_FLAG_PIPE,
     "PLT05S PLT10S PLT16S PLT20S PLT05W PLT10W PLT16W PLT20W NEK10S NEJ10S", 5300, false, 15, 300, "フランジ", kSubFlange},
    // The ハゴイタ of a rectangular duct: a plate set into the run, hung from its own inserts.
    {"DDCT", BZI_SUB_RECT, BZI_FLAG_RECT, "HAG001", 5130, true, 0, 0, "ハゴイタ"},
    // The branch stops (taps) of a water main: set on the main, or into it as an inline piece.
    {"ZCOK", BZI_SUB_PIPE, BZI_FLAG_PIPE, "NS0B01 NX0A01", 5212, false, 15, 150, "分水栓", kSubValve},
    // The duct fan set into a round duct run, of a code of seven characters ("ZFUNLFM"). It has
    // a length of its own; handed several fixed lengths it is made of that many pieces.
    {"ZFUN", BZI_SUB_ROUND, BZI_FLAG_ROUND, "LFM", 5140, false, 0, 0, "ダクト用ファン", 60, true},
};

bool offers(const InlineDecl& d, const std::string& kind) {
  const std::string list = std::string(" ") + d.kinds + " ";
  if (kind.size() != 6) return false;
  // A short kind is kept padded with blanks: compared without them.
  const std::string k = d.shortKinds ? kind.substr(0, kind.find_last_not_of(' ') + 1) : kind;
  if (k.empty() || (k.size() < 6 && !d.shortKinds)) return false;
  return list.find(" " + k + " ") != std::string::npos;
}

}  // namespace

namespace hs::parts {

// Declared in catalogue.cpp, which consults the inline parts after its own tables.
bool lookupInline(const std::string& code, tagZ_BziSrchData* out);
void inlineCodes(std::vector<std::string>* out);

bool lookupInline(const std::string& code, tagZ_BziSrchData* out) {
  if (code.size() != 10) return false;
  const std::string fam = code.substr(0, 4), kind = code.substr(4);
  for (const InlineDecl& d : kDecls) {
    if (fam != d.family || !offers(d, kind)) continue;
    if (!out) return true;
    std::memset(out, 0, sizeof(*out));
    // The record keeps the code as it is written (a short code without its padding).
    const std::string written = code.substr(0, code.find_last_not_of(' ') + 1);
    copyText(out->code, written.c_str(), sizeof(out->code) - 1);
    copyText(out->family, d.family, 4);
    copyText(out->kind, written.c_str() + 4, 6);
    copyText(out->name, d.name, sizeof(out->name) - 1);
    out->kindNo = d.kindNo;
    out->subId = static_cast<uint16_t>(d.subGroup | d.sub);
    out->shapeId = static_cast<int16_t>(d.subGroup | 60);
    out->category = d.subGroup == BZI_SUB_PIPE ? 4 : 6;
    out->generator = static_cast<uint8_t>(Gen::InlinePart);
    out->ends = 2;
    out->flags = d.sysFlag | BZI_FLAG_FITTING | (d.baseLength ? uint32_t(BZI_FLAG_BASE_LENGTH) : 0u);
    out->sizeLo = d.lo;
    out->sizeHi = d.hi;
    return true;
  }
  return false;
}

void inlineCodes(std::vector<std::string>* out) {
  for (const InlineDecl& d : kDecls) {
    const std::string list = d.kinds;
    size_t p = 0;
    while (p < list.size()) {
      size_t q = list.find(' ', p);
      if (q == std::string::npos) q = list.size();
      if (q > p) out->push_back(std::string(d.family) + list.substr(p, q - p));
      p = q + 1;
    }
  }
}

}  // namespace hs::parts
