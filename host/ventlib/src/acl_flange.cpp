// The flange services of the member insertion (see acl_flange.h).
#include "acl_flange.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>
#include "bziattr.h"
#include "bzicreate.h"
#include "codekit.h"
#include "figstore.h"
#include "figstore_internal.h"
#include "partengine.h"

namespace {

// Decides which member codes take a pair flange, gives the flange's code and length, and creates
// flange members at the ports of an existing part. A node of 0, which aclChkFlngNode sets for a
// code that does not qualify, makes aclGetFlangCode refuse, and that stops the creation.
// aclBziPairFlangCreateAll collects the open ports and hands them one at a time to
// aclBziPairFlangCreate, which fills a creation record on the stack and passes it to bobjCreate.
constexpr const char* kPairFlange = "ZFLGPLT10S";

bool startsWith(const std::string& s, const char* p) { return s.compare(0, std::strlen(p), p) == 0; }

}  // namespace

int aclChkFlngNode(const char* code, uint8_t* node) {
  if (node) *node = 0;
  if (!code) return 0;
  const std::string c(code);
  // Flange codes themselves are turned away here, so a flange is never given a flange of its own
  // by this test.
  if (c.size() != 10 || c[0] != 'Z' || startsWith(c, "ZFLG")) return 0;
  const bool flanged = c[9] == 'F' || startsWith(c, "ZVLVGF") || startsWith(c, "ZVLVCF") || startsWith(c, "ZVLVBT");
  if (!flanged) return 0;
  if (node) *node = 1;
  return 1;
}

int aclGetFlangCode(B_FigNode*, uint8_t node, char* out) {
  if (!out) return 0;
  out[0] = '\0';
  if (node == 0) return 0;
  // The caller's buffer must hold at least 13 bytes: strncpy pads the short code with zeros up to
  // 12, and the terminator goes into out[12].
  std::strncpy(out, kPairFlange, 12);
  out[12] = '\0';
  return 1;
}

// A fifth of the size, rounded, but never under 16: size 100 gives 20, while size 50 would give 10
// and is raised to 16.
double aclPairFlangLength(uint8_t, double size) { return std::max(16.0, std::round(size * 0.2)); }

B_FigNode* aclBziPairFlangCreate(B_FigNode* part, uint8_t node, uint8_t tap, ZGB_CShoki* shoki) {
  if (!part || !bfigIsAlive(part)) return nullptr;
  FigData* d = hs::fig::data(part);
  if (!d || tap >= d->ports.size()) return nullptr;
  char code[13] = {};
  if (aclGetFlangCode(part, node, code) != 1) return nullptr;
  const FigPort p = d->ports[tap];
  const double len = aclPairFlangLength(node, p.size[0]);
  BGB_CSheet* sheet = bfigGetNodeSheet(part);
  if (!sheet) return nullptr;
  tagACD_BziCreateParm rec{};
  tagACD_BziAttrRec attr{};
  rec.unsetMarker = 255;
  static_assert(sizeof rec.code == sizeof code);
  std::memcpy(rec.code, code, sizeof rec.code);
  rec.segCount = 1;
  rec.start = p.pos;
  // The flange runs from the port outwards along the port's direction, for the length worked out
  // above.
  rec.pts[0] = {p.pos.x + p.dir.x * len, p.pos.y + p.dir.y * len, p.pos.z + p.dir.z * len};
  rec.pts[1] = {p.pos.x, p.pos.y, p.pos.z + 1};
  for (auto& v : attr.pipe) v = static_cast<uint16_t>(std::lround(p.size[0]));
  rec.attr = &attr;
  rec.sheet = sheet;
  rec.zum = sheet->zum;
  rec.shoki = ZGB_sCSys.GetShoki(sheet->zum);
  if (shoki) {
    // Drawn from the given settings in the part's own usage: the entry the caller filled.
    rec.shoki = shoki;
    auto it = d->attrs.find(BZA_ROUTE);
    if (it != d->attrs.end() && it->second.size() >= sizeof(ZBA_Route)) {
      ZBA_Route route;
      std::memcpy(&route, it->second.data(), sizeof route);
      // The class serves as an index into attr.usage, so a class of 6 or more is ignored and attr
      // keeps its zeros.
      if (route.sysClass < 6) {
        attr.sysKind = route.sysClass;
        attr.usage[route.sysClass] = route.usage;
      }
    }
  }
  B_FigNode* flange = bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
  if (flange) zfigSetBziSetugoInfo(flange, 0, 0, nullptr, nullptr);
  return flange;
}

int aclBziPairFlangCreateAll(B_FigNode* part, uint8_t node, ZGB_CShoki* shoki) {
  if (!part || !bfigIsAlive(part)) return 0;
  const FigData* d = hs::fig::data(part);
  if (!d) return 0;
  // The open ports are listed before the first flange is created, so no loop over d->ports is
  // running while figures are made. The bound of 256 keeps the port number within uint8_t.
  std::vector<uint8_t> open;
  for (size_t tap = 0; tap < d->ports.size() && tap < 256; ++tap)
    if (d->ports[tap].partner == 0) open.push_back(static_cast<uint8_t>(tap));
  int made = 0;
  for (uint8_t tap : open)
    if (aclBziPairFlangCreate(part, node, tap, shoki)) ++made;
  return made;
}
