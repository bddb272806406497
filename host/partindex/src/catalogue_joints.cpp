// The joint families of the part tables (screwed, welded, flanged, drain and machine-room
// fittings of pipes) and the fire damper, one declaration per family: the kinds the family
// offers and the sizes its fittings are made in. What a kind is (its generator, number, shape,
// ends and name) follows from the kind itself and is the same in every family.
#include <cstring>
#include <string>
#include <vector>
#include "partindex.h"
#include "partindex_internal.h"

namespace {

using hs::parts::Gen;

// A kind by its leading characters: the first row whose prefix the kind starts with holds.
struct KindShape {
  const char* prefix;
  Gen gen;
  int16_t kindNo;
  int16_t shape;
  uint8_t ends;
  const char* name;   // CP932
};

constexpr KindShape kShapes[] = {
    {"T91", Gen::Elbow, 2900, 41, 2, "エルボ"},
    {"T41", Gen::Elbow, 2400, 42, 2, "45°エルボ"},
    {"TX1", Gen::Elbow, 2950, 43, 2, "任意角エルボ"},
    {"T92", Gen::Tee, 3900, 128, 3, "チーズ"},
    {"T42", Gen::Tee, 3400, 129, 3, "Ｙチーズ"},
    {"T93", Gen::Tee, 4900, 130, 4, "クロス"},
    {"T43", Gen::Tee, 4400, 131, 4, "45°クロス"},
    {"T01PLG", Gen::Plug, 1100, 33, 1, "プラグ"},
    {"T01CO1", Gen::Cap, 1101, 32, 1, "キャップ"},
    {"T01CO0", Gen::Cap, 1102, 32, 1, "キャップ"},
    {"T01CAP", Gen::Socket, 1103, 32, 2, "キャップ継手"},   // a joint piece with two ends
    {"T01NPL", Gen::Socket, 1012, 48, 2, "ニップル"},        // the screwed joint on a tee's free end
    {"T01SC", Gen::Socket, 1010, 48, 2, "ソケット"},
    {"TCOA", Gen::Damper, 5100, 60, 2, "防火ダンパー"},
};

// Sizes a family's fittings are made in: the first row whose kind prefix matches holds (an
// empty prefix matches every kind).
struct SizeRange {
  const char* kindPrefix;
  int16_t lo, hi;
};

struct FamilyDecl {
  const char* family;
  uint16_t subGroup;
  uint32_t sysFlag;
  uint8_t category;
  const char* stem;        // name stem of the family's parts (CP932)
  const char* kinds;       // the kinds the family offers, blank-separated
  SizeRange sizes[10];
};

// The fittings a pipe run is laid with: elbows, size-change and straight joints, tees, crosses.
constexpr const char* kRunKinds =
    "T91L00 T91S00 T41L00 T41S00 TX1S00 T01SCT T01SC1 T01NPL T92SFR T92LFR T92S00 T92L00 T42S00 T42L00 T93S00 "
    "T93L00";

constexpr FamilyDecl kDecls[] = {
    {"JNEJ", BZI_SUB_PIPE, BZI_FLAG_PIPE, 4, "",
     "T01PLG T01CO1 T01CO0 T91L00 T91S00 T41L00 T41S00 TX1S00 T01SCT T01SC1 T01NPL "
     "T92SFR T92LFR T92S00 T92L00 T42S00 T42L00 T93S00 T93L00 T43S00 T43L00",
     {{"", 8, 150}}},
    // Welded fittings: long elbows from 50, tees and crosses up to 300 (long tees from 50).
    {"JTSP", BZI_SUB_PIPE, BZI_FLAG_PIPE, 4, "溶接",
     "T01CO0 T91L00 T91S00 T41L00 T41S00 TX1S00 T01SCT T01NPL T92LFR T92SFR T92L00 T92S00 T42L00 T42S00 "
     "T93L00 T93S00",
     {{"T91L", 50, 600}, {"T41L", 50, 600}, {"T91", 20, 600}, {"T41", 20, 600}, {"T92L", 50, 300},
      {"T42L", 50, 300}, {"T93L", 50, 300}, {"T9", 20, 300}, {"T4", 20, 300}, {"", 20, 600}}},
    {"JDRN", BZI_SUB_PIPE, BZI_FLAG_PIPE, 4, "排水",
     "T01PLG T01CO0 T91L00 T91S00 T41L00 T41S00 TX1S00 T01SC1 T01NPL T92LFR T92SFR T92L00 T92S00 T42L00 T93L00 "
     "T93S00",
     {{"T01NPL", 20, 150}, {"", 20, 300}}},
    {"JTMR", BZI_SUB_PIPE, BZI_FLAG_PIPE, 4, "", "T01CO1 T01CAP T92S00 T92S01 T92S02 T92S03 T92S04 T42S00",
     {{"", 8, 600}}},
    {"JCWF", BZI_SUB_PIPE, BZI_FLAG_PIPE, 4, "フランジ", kRunKinds, {{"", 8, 600}}},
    {"JTNY", BZI_SUB_PIPE, BZI_FLAG_PIPE, 4, "", "T01SC2", {{"", 8, 600}}},
    // The stainless and mechanical joints and the flanged families of other pipe codes: the
    // elbows, the size-change and straight joints and the branch fittings of a run.
    {"JSAS", BZI_SUB_PIPE, BZI_FLAG_PIPE, 4, "", kRunKinds, {{"", 8, 600}}},
    {"JMRJ", BZI_SUB_PIPE, BZI_FLAG_PIPE, 4, "", kRunKinds, {{"", 8, 600}}},
    {"JVRX", BZI_SUB_PIPE, BZI_FLAG_PIPE, 4, "", "", {{"", 8, 600}}},
    {"JCDS", BZI_SUB_PIPE, BZI_FLAG_PIPE, 4, "フランジ", kRunKinds, {{"", 8, 600}}},
    {"JCDK", BZI_SUB_PIPE, BZI_FLAG_PIPE, 4, "フランジ", kRunKinds, {{"", 8, 600}}},
    // The fire damper sits in a round duct or pipe run; its ends take the run's class.
    {"ZFDR", BZI_SUB_ROUND, 0, 6, "", "TCOA00", {{"", 50, 1500}}},
};

bool offers(const FamilyDecl& d, const std::string& kind) {
  const std::string list = std::string(" ") + d.kinds + " ";
  return kind.size() == 6 && list.find(" " + kind + " ") != std::string::npos;
}

const KindShape* shapeOf(const std::string& kind) {
  for (const KindShape& s : kShapes)
    if (kind.compare(0, std::strlen(s.prefix), s.prefix) == 0) return &s;
  return nullptr;
}

const SizeRange* rangeOf(const FamilyDecl& d, const std::string& kind) {
  for (const SizeRange& r : d.sizes) {
    if (!r.kindPrefix) break;
    if (kind.compare(0, std::strlen(r.kindPrefix), r.kindPrefix) == 0) return &r;
  }
  return nullptr;
}

}  // namespace

namespace hs::parts {

// Declared in catalogue.cpp, which consults the joint families after its own tables.
bool lookupJoint(const std::string& code, tagZ_BziSrchData* out);
void jointCodes(std::vector<std::string>* out);

bool lookupJoint(const std::string& code, tagZ_BziSrchData* out) {
  if (code.size() != 10) return false;
  const std::string fam = code.substr(0, 4), kind = code.substr(4);
  for (const FamilyDecl& d : kDecls) {
    if (fam != d.family) continue;
    const KindShape* s = offers(d, kind) ? shapeOf(kind) : nullptr;
    if (!s) return false;
    if (!out) return true;
    std::memset(out, 0, sizeof(*out));
    copyText(out->code, code.c_str(), sizeof(out->code) - 1);
    copyText(out->family, d.family, 4);
    copyText(out->kind, kind.c_str(), 6);
    copyText(out->name, (std::string(d.stem) + s->name).c_str(), sizeof(out->name) - 1);
    out->kindNo = s->kindNo;
    out->subId = memberKindOf(d.subGroup, s->gen, kind, s->shape);
    out->shapeId = static_cast<int16_t>(d.subGroup | static_cast<uint16_t>(s->shape));
    out->category = d.category;
    out->generator = static_cast<uint8_t>(s->gen);
    out->ends = s->ends;
    uint32_t flags = d.sysFlag | BZI_FLAG_FITTING;
    if (s->ends == 1) flags |= BZI_FLAG_ONE_END;
    if (s->gen == Gen::Cap || s->gen == Gen::Plug || s->gen == Gen::Damper) flags |= BZI_FLAG_BASE_LENGTH;
    out->flags = flags;
    if (const SizeRange* r = rangeOf(d, kind)) {
      out->sizeLo = r->lo;
      out->sizeHi = r->hi;
    }
    return true;
  }
  return false;
}

void jointCodes(std::vector<std::string>* out) {
  for (const FamilyDecl& d : kDecls) {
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
