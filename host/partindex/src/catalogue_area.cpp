// The area members of the part tables: equipment bases, mounts and maintenance spaces of the
// support family. Each is drawn as the closed outline of the points given for it (generator
// Area) and has no connection ends.
#include <cstring>
#include <string>
#include <vector>
#include "partindex.h"
#include "partindex_internal.h"

namespace {

using hs::parts::Gen;

struct AreaDecl {
  const char* kind;
  int16_t kindNo;
  const char* name;   // CP932
};

constexpr const char* kFamily = "DSNT";
constexpr int16_t kShape = 0xDC;   // shape code within the rectangular group
constexpr AreaDecl kDecls[] = {
    {"KOZIP0", 1460, "機器基礎"},   // also the steel plate of the steel supports
    {"BASEO0", 9101, "ベース"},
    {"MOUNT0", 9102, "架台"},
    {"MSPACE", 9103, "メンテナンススペース"},
};

}  // namespace

namespace hs::parts {

// Declared in catalogue.cpp, which consults the area members after its own kinds.
bool lookupArea(const std::string& code, tagZ_BziSrchData* out);
void areaCodes(std::vector<std::string>* out);

bool lookupArea(const std::string& code, tagZ_BziSrchData* out) {
  if (code.size() != 10 || code.compare(0, 4, kFamily) != 0) return false;
  for (const AreaDecl& d : kDecls) {
    if (code.compare(4, 6, d.kind) != 0) continue;
    if (!out) return true;
    std::memset(out, 0, sizeof(*out));
    copyText(out->code, code.c_str(), sizeof(out->code) - 1);
    copyText(out->family, kFamily, 4);
    copyText(out->kind, d.kind, 6);
    copyText(out->name, d.name, sizeof(out->name) - 1);
    out->kindNo = d.kindNo;
    out->subId = static_cast<uint16_t>(BZI_SUB_RECT | kShape);
    out->shapeId = static_cast<int16_t>(out->subId);
    out->category = 5;
    out->generator = static_cast<uint8_t>(Gen::Area);
    out->ends = 0;
    out->flags = BZI_FLAG_FITTING | BZI_FLAG_AREA;
    return true;
  }
  return false;
}

void areaCodes(std::vector<std::string>* out) {
  for (const AreaDecl& d : kDecls) out->push_back(std::string(kFamily) + d.kind);
}

}  // namespace hs::parts
