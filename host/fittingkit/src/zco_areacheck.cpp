// The area-check figure of placed parts (see zco_areacheck.h).
#include "zco_areacheck.h"

#include <cstring>
#include <string>
#include <vector>

#include "figstore.h"
#include "figstore_internal.h"

namespace {

// Attaches an area-check circle to a component and lets other code recognise it. Create stores
// four radii on the component, then makes a list figure tagged with a one-byte attribute and a
// circle under that list. IsAreaCheck looks for the tag, and writeJson relies on it to add a field
// to the figure's JSON. The static initializers register writeJson and the message handler
// onRadii.
constexpr uint32_t kCircle = 64;
constexpr uint32_t kFigureList = 368;   // a list of figures kept together under its owner

void writeJson(B_FigNode* node, std::string& o) {
  if (ZCO_CFigAreaCheck::IsAreaCheck(node)) o += ",\"areaCheck\":1";
}

int onRadii(B_FigNode* node, uint32_t, void* data) {
  BFG_AttrInfo info;
  const void* p = node && data && bfigIsAlive(node) == 1 ? bfigAttr(node, ZCO_ALT_AREA_RADII, &info) : nullptr;
  // `data` must have room for 16 bytes, the four 32-bit radii that Create stores; a shorter record
  // is refused.
  if (!p || info.length < 16) return FIG_MSG_REFUSED;
  std::memcpy(data, p, 16);
  return 0;
}

const bool g_json = (hs::fig::registerJsonAlternate(ZCO_ALT_AREA_CHECK, writeJson), true);
const bool g_msg = (hs::fig::registerMsg(ZCO_MSG_AREA_RADII_GET, onRadii), true);

}  // namespace

BOOL ZCO_CFigAreaCheck::IsAreaCheck(B_FigNode* node) {
  BFG_AttrInfo info;
  const void* p = node && bfigIsAlive(node) == 1 ? bfigAttr(node, ZCO_ALT_AREA_CHECK, &info) : nullptr;
  return p && info.length == 1 && *static_cast<const uint8_t*>(p) == 1 ? TRUE : FALSE;
}

B_FigNode* ZCO_CFigAreaCheck::Create(B_FigNode* component, int32_t radius) {
  if (radius <= 0 || !component || bfigIsAlive(component) != 1 || (component->kind & 0xFFFF) != FIG_KIND_COMPONENT)
    return nullptr;
  FigData* d = hs::fig::data(component);
  if (!d || d->points.empty()) return nullptr;
  const tagRPT3 c = d->points.front();
  const int32_t radii[4] = {radius, 0, 0, 0};
  std::vector<uint8_t> rec(sizeof radii);
  std::memcpy(rec.data(), radii, sizeof radii);
  d->altAttrs[ZCO_ALT_AREA_RADII] = rec;
  B_FigNode* group = hs::fig::createFigure(nullptr, kFigureList, component);
  if (!group) return nullptr;
  hs::fig::data(group)->altAttrs[ZCO_ALT_AREA_CHECK] = std::vector<uint8_t>{1};
  hs::fig::data(group)->points = {c};
  B_FigNode* circle = hs::fig::createFigure(nullptr, kCircle, group);
  if (circle) {
    // The circle is given by its centre and a point one radius along x: radius 500 at (100,200,0)
    // gives (100,200,0) and (600,200,0).
    hs::fig::data(circle)->points = {c, tagRPT3{c.x + radius, c.y, c.z}};
    hs::fig::touch(circle);
  }
  hs::fig::touch(group);
  hs::fig::touch(component);
  return group;
}
