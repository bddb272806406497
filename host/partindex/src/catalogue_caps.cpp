// The machine-room pipe parts of the "JYOS" family: the machine-room end valve, which the member
// deletion of a machine-room drawing does not take out of its run but turns into the cap joint
// "JYOST01CAP" standing where the valve joined its run, and that cap joint itself. The valve sits
// on a run line like the other valves (generator InlinePart, its own length by size); the cap
// joint is a two-ended joint piece laid along the run (generator Socket) like the other cap joints.
#include <cstring>
#include <string>
#include <vector>
#include "partindex.h"
#include "partindex_internal.h"

namespace {

using hs::parts::Gen;

struct CapDecl {
  const char* kind;
  Gen gen;
  int16_t kindNo;
  int16_t shape;
  uint16_t sub;       // member kind code within the pipe group (valves have their own)
  const char* name;   // CP932
};

constexpr const char* kFamily = "JYOS";
constexpr int16_t kSizeLo = 8, kSizeHi = 600;
constexpr CapDecl kDecls[] = {
    {"T01CAP", Gen::Socket, 1103, 32, 0, "キャップ継手"},
    {"T01EVL", Gen::InlinePart, 8004, 60, 0x70, "機械室端末弁"},
};

}  // namespace

namespace hs::parts {

// Declared in catalogue.cpp, which consults the machine-room parts after its own tables.
bool lookupCap(const std::string& code, tagZ_BziSrchData* out);
void capCodes(std::vector<std::string>* out);

bool lookupCap(const std::string& code, tagZ_BziSrchData* out) {
  if (code.size() != 10 || code.compare(0, 4, kFamily) != 0) return false;
  const std::string kind = code.substr(4);
  for (const CapDecl& d : kDecls) {
    if (kind != d.kind) continue;
    if (!out) return true;
    std::memset(out, 0, sizeof(*out));
    copyText(out->code, code.c_str(), sizeof(out->code) - 1);
    copyText(out->family, kFamily, 4);
    copyText(out->kind, kind.c_str(), 6);
    copyText(out->name, d.name, sizeof(out->name) - 1);
    out->kindNo = d.kindNo;
    out->subId = d.sub ? static_cast<uint16_t>(BZI_SUB_PIPE | d.sub) : memberKindOf(BZI_SUB_PIPE, d.gen, kind, d.shape);
    out->shapeId = static_cast<int16_t>(BZI_SUB_PIPE | static_cast<uint16_t>(d.shape));
    out->category = 4;
    out->generator = static_cast<uint8_t>(d.gen);
    out->ends = 2;
    out->flags = BZI_FLAG_PIPE | BZI_FLAG_FITTING;
    out->sizeLo = kSizeLo;
    out->sizeHi = kSizeHi;
    return true;
  }
  return false;
}

void capCodes(std::vector<std::string>* out) {
  for (const CapDecl& d : kDecls) out->push_back(std::string(kFamily) + d.kind);
}

}  // namespace hs::parts
