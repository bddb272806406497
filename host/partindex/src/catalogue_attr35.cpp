// The split fittings of rectangular ducts: one inlet whose width is divided among two or three
// outlets side by side. "D92W00" has two outlets (the one going on and the one turned off, laid
// as the branch piece "D92L00" is), "D93W00" three (laid as the tee "D93L00"). The letter at the
// eighth place of the code says which dimension is split ("W": across the width). "DX3W01" is
// the split of any angle: three outlets whose legs each run from the port in to the split, and
// "DX2W01" the same with two outlets (laid as the branch piece "D92L00" is). The outlet
// widths add up to the inlet's; the part object gives the split values (zbzi.h GetDuctWari).
#include <cstring>
#include <string>
#include <vector>
#include "partindex.h"
#include "partindex_internal.h"
#include "partsplit.h"

namespace {

struct SplitDecl {
  const char* kind;   // the split fitting's kind
  const char* like;   // the branch kind whose ends it has
  const char* name;   // CP932
  int16_t kindNo;     // its own kind number (0: that of the branch kind)
  int16_t shape = 0;  // its own shape code within the sub group (0: that of the branch kind)
};

constexpr SplitDecl kDecls[] = {
    {"D92W00", "D92L00", "角ダクト割込分岐", 0},
    {"D93W00", "D93L00", "角ダクト割込Ｔ", 0},
    // The split of any angle: its three outlets leave at the angles of its legs, and each leg
    // runs from its port in to where the split divides it (kind number 1155: three legs split).
    // Though its ends are the tee's, it is a branch fitting (shape 128) whose outlets bend with
    // radii of their own, which the bend radius change edits.
    {"DX3W01", "D93L00", "角ダクト任意角割込Ｔ", 1155, 128},
    // The split of any angle with two outlets (kind number 1154: two legs split).
    {"DX2W01", "D92L00", "角ダクト任意角割込分岐", 1154},
    // The same two splits in their second form (kind numbers 1247 and 1248), which a part change
    // takes for the first form's, port for port.
    {"DX2W07", "D92L00", "角ダクト任意角割込分岐Ｂ", 1247},
    {"DX3W07", "D93L00", "角ダクト任意角割込ＴＢ", 1248, 128},
};

}  // namespace

namespace hs::parts {

bool lookup(std::string_view code, tagZ_BziSrchData* out);
bool lookupSplit(const std::string& code, tagZ_BziSrchData* out);
void splitCodes(std::vector<std::string>* out);

bool lookupSplit(const std::string& code, tagZ_BziSrchData* out) {
  if (code.size() != 10 || code.compare(0, 4, "DDCT") != 0) return false;
  for (const SplitDecl& d : kDecls) {
    if (code.compare(4, 6, d.kind) != 0) continue;
    tagZ_BziSrchData like{};
    if (!lookup(std::string("DDCT") + d.like, &like)) return false;
    if (!out) return true;
    *out = like;
    copyText(out->code, code.c_str(), sizeof(out->code) - 1);
    copyText(out->kind, d.kind, 6);
    copyText(out->name, d.name, sizeof(out->name) - 1);
    if (d.kindNo) out->kindNo = d.kindNo;
    if (d.shape) {
      out->shapeId = static_cast<int16_t>((like.shapeId & 0xFF00) | d.shape);
      out->subId = static_cast<uint16_t>((like.subId & 0xFF00) | d.shape);
    }
    return true;
  }
  return false;
}

void splitCodes(std::vector<std::string>* out) {
  for (const SplitDecl& d : kDecls) out->push_back(std::string("DDCT") + d.kind);
}

}  // namespace hs::parts

int zbiIsAnyAngleSplit(const char* code) {
  if (!code) return 0;
  const std::string c(code, strnlen(code, 10));
  return c.size() == 10 && c[5] == 'X' && hs::parts::lookupSplit(c, nullptr) ? 1 : 0;
}

int zbiIsSplitFitting(const char* code) {
  if (!code) return 0;
  const std::string c(code, strnlen(code, 10));
  return hs::parts::lookupSplit(c, nullptr) ? 1 : 0;
}
