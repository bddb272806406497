// The sleeves and boxes of the "SLEB" family: the casings a duct or pipe run is given where it
// passes through a wall, slab, beam or ceiling. Rectangular boxes ("SLEBDCT...") and round
// sleeves (the other kinds) lie along the run between the two faces of the element (generator
// Sleeve); their two ends carry the sleeve's size and join nothing.
//
// The category byte is the sleeve type: 1 a box, 2 a real sleeve with an inner flange, 3 a paper
// sleeve, 4 a steel sleeve, 5 and 6 the real pipe sleeves without and with a collar (sized by
// size-up steps), 7 the beam-through sleeve, 8 the real sleeve for ducts. Types 1 and 3 to 7 are
// casings around the run; 2 and 8 stand in the run in place of a length of it.
#include <cstring>
#include <string>
#include <vector>
#include "partindex.h"
#include "partindex_internal.h"

namespace {

using hs::parts::Gen;

struct SleeveDecl {
  const char* kind;
  int16_t kindNo;     // the part type
  uint8_t category;   // the sleeve type
  bool box;           // a rectangular box (else a round sleeve)
  const char* name;   // CP932
};

constexpr const char* kFamily = "SLEB";
constexpr SleeveDecl kDecls[] = {
    {"DCTB00", 1200, 1, true, "箱（木）"},
    {"DCT000", 1201, 1, true, "箱（鉄）"},
    {"DCT160", 1218, 2, true, "実管スリーブ(内フランジ)"},
    {"SPIS00", 1500, 3, false, "スリーブ（紙）"},
    {"SPI000", 1501, 4, false, "スリーブ（鉄）"},
    {"SPIJ00", 1524, 8, false, "実管スリーブ（ダクト用）"},
    {"S01R0C", 1510, 5, false, "実管スリーブ（配管用ツバなし）"},
    {"S01R1C", 1511, 6, false, "実管スリーブ（配管用ツバあり）"},
    {"SPIH00", 1520, 7, false, "梁貫通スリーブ"},
};
// Shape codes within the sub group: 0x70 boxes, 0x71 round sleeves.
constexpr int16_t kBoxShape = 0x70, kRoundShape = 0x71;

}  // namespace

namespace hs::parts {

// Declared in catalogue.cpp, which consults the sleeves after its own tables.
bool lookupSleeve(const std::string& code, tagZ_BziSrchData* out);
void sleeveCodes(std::vector<std::string>* out);

bool lookupSleeve(const std::string& code, tagZ_BziSrchData* out) {
  if (code.size() != 10 || code.compare(0, 4, kFamily) != 0) return false;
  const std::string kind = code.substr(4);
  for (const SleeveDecl& d : kDecls) {
    if (kind != d.kind) continue;
    if (!out) return true;
    std::memset(out, 0, sizeof(*out));
    copyText(out->code, code.c_str(), sizeof(out->code) - 1);
    copyText(out->family, kFamily, 4);
    copyText(out->kind, kind.c_str(), 6);
    copyText(out->name, d.name, sizeof(out->name) - 1);
    out->kindNo = d.kindNo;
    const uint16_t group = d.box ? BZI_SUB_RECT : BZI_SUB_ROUND;
    const int16_t shape = d.box ? kBoxShape : kRoundShape;
    out->subId = static_cast<uint16_t>(group | static_cast<uint16_t>(shape));
    out->shapeId = static_cast<int16_t>(group | static_cast<uint16_t>(shape));
    out->category = d.category;
    out->generator = static_cast<uint8_t>(Gen::Sleeve);
    out->ends = 2;
    // No duct or pipe bit: a sleeve is no run member (its kind code is the box or sleeve one).
    out->flags = BZI_FLAG_FITTING;
    out->sizeLo = 1;
    out->sizeHi = 32767;
    return true;
  }
  return false;
}

void sleeveCodes(std::vector<std::string>* out) {
  for (const SleeveDecl& d : kDecls) out->push_back(std::string(kFamily) + d.kind);
}

}  // namespace hs::parts
