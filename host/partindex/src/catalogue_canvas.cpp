// The canvas joints of the duct families: the short flexible canvas piece that stands between a
// fan and the duct it feeds, "DDCTD01CVS" on rectangular ducts and "DSPID01CVS" on round ducts.
// The part engine lays one like a short straight of its duct (generator Straight) at the duct's
// size; its kind number is that of a joint, so that the run tools do not take it for a straight.
#include <cstring>
#include <string>
#include <vector>
#include "partindex.h"
#include "partindex_internal.h"

namespace {

using hs::parts::Gen;

struct CanvasDecl {
  const char* family;
  uint16_t subGroup;
  uint32_t sysFlag;
  const char* name;   // CP932
};

constexpr const char* kKind = "D01CVS";
constexpr int16_t kKindNo = 1030;
constexpr int16_t kShape = 16;
constexpr CanvasDecl kDecls[] = {
    {"DDCT", BZI_SUB_RECT, BZI_FLAG_RECT, "角ダクトキャンバス継手"},
    {"DSPI", BZI_SUB_ROUND, BZI_FLAG_ROUND, "丸ダクトキャンバス継手"},
};

}  // namespace

namespace hs::parts {

// Declared in catalogue.cpp, which consults the canvas joints after its own tables.
bool lookupCanvas(const std::string& code, tagZ_BziSrchData* out);
void canvasCodes(std::vector<std::string>* out);

bool lookupCanvas(const std::string& code, tagZ_BziSrchData* out) {
  if (code.size() != 10 || code.compare(4, 6, kKind) != 0) return false;
  for (const CanvasDecl& d : kDecls) {
    if (code.compare(0, 4, d.family) != 0) continue;
    if (!out) return true;
    std::memset(out, 0, sizeof(*out));
    copyText(out->code, code.c_str(), sizeof(out->code) - 1);
    copyText(out->family, d.family, 4);
    copyText(out->kind, kKind, 6);
    copyText(out->name, d.name, sizeof(out->name) - 1);
    out->kindNo = kKindNo;
    out->subId = memberKindOf(d.subGroup, Gen::Straight, kKind, kShape);
    out->shapeId = static_cast<int16_t>(d.subGroup | static_cast<uint16_t>(kShape));
    out->category = 1;
    out->generator = static_cast<uint8_t>(Gen::Straight);
    out->ends = 2;
    out->flags = d.sysFlag | BZI_FLAG_STRAIGHT | BZI_FLAG_BASE_LENGTH;
    out->maxLength = 6000.0;
    return true;
  }
  return false;
}

void canvasCodes(std::vector<std::string>* out) {
  for (const CanvasDecl& d : kDecls) out->push_back(std::string(d.family) + kKind);
}

}  // namespace hs::parts
