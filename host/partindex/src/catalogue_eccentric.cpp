// The eccentric joints of the pipe joint families: each straight joint a family offers has an
// eccentric counterpart whose second end is set off to one side of the first end's line (the two
// ends' pipes flush along one side): "T01ESC" beside "T01SCT", "T01SC3" beside "T01SC1" and
// "T01SC4" beside "T01SC2". The counterpart is made in the sizes, family and class of its
// straight joint and is the same kind of member (a joint in line).
#include <cstring>
#include <string>
#include <vector>
#include "partindex.h"
#include "partindex_internal.h"

namespace {

struct EccentricDecl {
  const char* kind;       // the eccentric kind
  const char* straight;   // the straight joint it stands beside
};

constexpr EccentricDecl kDecls[] = {{"T01ESC", "T01SCT"}, {"T01SC3", "T01SC1"}, {"T01SC4", "T01SC2"}};
constexpr int16_t kKindNo = 1014;
constexpr int16_t kShape = 51;

}  // namespace

namespace hs::parts {

// Declared in catalogue.cpp, which consults the eccentric joints after the joint families.
bool lookupJoint(const std::string& code, tagZ_BziSrchData* out);
void jointCodes(std::vector<std::string>* out);
bool lookupEccentric(const std::string& code, tagZ_BziSrchData* out);
void eccentricCodes(std::vector<std::string>* out);

bool lookupEccentric(const std::string& code, tagZ_BziSrchData* out) {
  if (code.size() != 10) return false;
  const std::string kind = code.substr(4);
  for (const EccentricDecl& d : kDecls) {
    if (kind != d.kind) continue;
    tagZ_BziSrchData straight{};
    if (!lookupJoint(code.substr(0, 4) + d.straight, &straight)) return false;
    if (!out) return true;
    *out = straight;
    copyText(out->code, code.c_str(), sizeof(out->code) - 1);
    copyText(out->kind, kind.c_str(), 6);
    std::string name = out->name;
    const std::string word = "ソケット";
    if (const size_t at = name.find(word); at != std::string::npos) name.insert(at, "偏心");
    else name += "偏心ソケット";
    copyText(out->name, name.c_str(), sizeof(out->name) - 1);
    out->kindNo = kKindNo;
    out->shapeId = static_cast<int16_t>((straight.shapeId & 0xF000) | kShape);
    out->generator = static_cast<uint8_t>(Gen::EccSocket);
    return true;
  }
  return false;
}

void eccentricCodes(std::vector<std::string>* out) {
  std::vector<std::string> joints;
  jointCodes(&joints);
  for (const std::string& c : joints)
    for (const EccentricDecl& d : kDecls)
      if (c.size() == 10 && c.compare(4, 6, d.straight) == 0) out->push_back(c.substr(0, 4) + d.kind);
}

}  // namespace hs::parts
