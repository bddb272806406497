// The air-outlet parts of the "DFKO" family: anemostats, line outlets, grilles, boxes and sound
// chambers, a diffuser, a louvre, a nozzle and a punkah louvre, each code one size of its kind (the
// louvre is named by the duct size it is placed with). They are set
// at a point and turned in plan like the pipe anchors (generator ThreePoint) and carry their outline
// data (the box data the outlet table names them by) in the table beside their search record.
#include <cstring>
#include <string>
#include <vector>
#include "partindex.h"
#include "partindex_internal.h"

namespace {

using hs::parts::Gen;

struct OutletDecl {
  const char* kind;
  int16_t kindNo;
  const char* name;   // CP932
  int32_t g[6];
};

constexpr const char* kFamily = "DFKO";
constexpr OutletDecl kDecls[] = {
    {"ANC250", 1400, "アネモ C-2 #25", {300, 250, 0, 0, 0, 0}},
    {"ANC125", 1400, "アネモ C-2 #12.5", {200, 125, 0, 0, 0, 0}},
    {"ANP200", 1401, "アネモ P-C #20", {300, 200, 0, 0, 0, 0}},
    {"ANE250", 1402, "アネモ E-2 #25", {300, 250, 0, 0, 0, 0}},
    {"ANF300", 1403, "アネモ P-E #30", {400, 300, 0, 0, 0, 0}},
    {"BL1500", 1404, "ラインＢＬ", {1500, 83, 0, 0, 0, 0}},
    {"CL1500", 1408, "ラインＣＬ", {1500, 47, 0, 0, 0, 0}},
    {"HVS400", 1418, "ＨＶＳ", {400, 200, 0, 0, 0, 0}},
    {"PNC500", 1428, "パンチング", {500, 500, 0, 0, 0, 0}},
    {"HS0600", 1430, "ＨＳ", {600, 150, 0, 0, 0, 0}},
    {"VHS400", 1440, "ＶＨＳ", {400, 250, 0, 0, 0, 0}},
    {"BOX450", 1406, "ボックス", {450, 450, 300, 0, 0, 0}},
    {"SCH600", 1438, "消音チャンバ", {600, 400, 350, 0, 0, 0}},
    {"SRB300", 1439, "消音丸BOX", {300, 500, 0, 0, 0, 0}},
    {"DIF349", 1409, "ディフューザ", {0, 0, 0, 75, 150, 31}},
    {"NZL050", 1422, "ノズル", {0, 50, 0, 0, 0, 0}},
    {"GAR400", 1415, "ガラリ", {400, 200, 0, 0, 0, 0}},
    {"PKL100", 1425, "パンカルーバ", {0, 0, 0, 100, 0, 0}},
};

const OutletDecl* find(const std::string& code) {
  if (code.size() != 10 || code.compare(0, 4, kFamily) != 0) return nullptr;
  const std::string kind = code.substr(4);
  for (const OutletDecl& d : kDecls)
    if (kind == d.kind) return &d;
  return nullptr;
}

}  // namespace

namespace hs::parts {

// Declared in catalogue.cpp, which consults the outlets after its own tables.
bool lookupOutlet(const std::string& code, tagZ_BziSrchData* out);
void outletCodes(std::vector<std::string>* out);

bool lookupOutlet(const std::string& code, tagZ_BziSrchData* out) {
  const OutletDecl* d = find(code);
  if (!d) return false;
  if (!out) return true;
  std::memset(out, 0, sizeof(*out));
  copyText(out->code, code.c_str(), sizeof(out->code) - 1);
  copyText(out->family, kFamily, 4);
  copyText(out->kind, d->kind, 6);
  copyText(out->name, d->name, sizeof(out->name) - 1);
  out->kindNo = d->kindNo;
  out->subId = memberKindOf(BZI_SUB_RECT, Gen::ThreePoint, d->kind, 0);
  out->category = 2;
  out->generator = static_cast<uint8_t>(Gen::ThreePoint);
  out->ends = 0;
  out->flags = 0;
  return true;
}

void outletCodes(std::vector<std::string>* out) {
  for (const OutletDecl& d : kDecls) out->push_back(std::string(kFamily) + d.kind);
}

bool outletOutline(std::string_view code, int32_t g[6]) {
  const OutletDecl* d = find(std::string(code));
  if (!d) return false;
  for (int i = 0; i < 6; ++i) g[i] = d->g[i];
  return true;
}

}  // namespace hs::parts
