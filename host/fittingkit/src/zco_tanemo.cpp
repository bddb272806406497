// The air-outlet record of a component (see zco_tanemo.h).
#include "zco_tanemo.h"

#include <cstring>
#include <string>

#include "figstore.h"
#include "figstore_internal.h"
#include "zco_compdisp.h"
#include "zco_tanemotbl.h"

namespace {

// Reads the air-outlet record kept in a component's alternate attributes and answers from it the
// record, the outlet's heights and a JSON part. The record is the starting point of each answer,
// and a component without one is refused or writes no JSON. Levels come from the level message and
// the outlet's own height from the dimension tables. The kind test uses the low 16 bits, so
// 0x50120 and 0x60120 both pass.
bool isComponent(B_FigNode* n) {
  const uint32_t k = n->kind & 0xFFFFu;
  return k == 0x120u;
}

bool readRecord(B_FigNode* node, tagZ_FigAttrComp_Tanemo* out) {
  auto it = node->data->altAttrs.find(ZCO_ALT_TANEMO);
  // A shorter attribute counts as no record; of a longer one the leading bytes are used.
  if (it == node->data->altAttrs.end() || it->second.size() < sizeof(tagZ_FigAttrComp_Tanemo)) return false;
  std::memcpy(out, it->second.data(), sizeof *out);
  return true;
}

int onTanemoGet(B_FigNode* node, uint32_t, void* data) {
  auto* q = static_cast<ZCO_TanemoQuery*>(data);
  if (!q || !node || bfigIsAlive(node) != 1 || !isComponent(node) || !node->data) return FIG_MSG_REFUSED;
  if (!readRecord(node, &q->rec)) return FIG_MSG_REFUSED;
  // A box stands at its bottom: its level is the box bottom height.
  q->boxBottom = 0;
  double level = 0;
  if (q->rec.box == 1 && bobjSend(node, ZCO_MSG_LEVEL_GET, &level) == 0) q->boxBottom = level;
  return 0;
}

// The outlet's own height from the dimension table; 0 for a kind without one.
int32_t outletHeight(const tagZ_FigAttrComp_Tanemo& r) {
  ZCO_CTanemoSunpo sunpo;
  const tagZCO_TaneSunElem* e = nullptr;
  // Kinds 0 to 5 are looked up by model number, the free sizes by length and width. A free-size
  // row lies inside sunpo itself, so its height must be read before sunpo goes out of scope.
  if (r.kind <= 5) e = sunpo.GetIndexGrp(r.kind, ZCO_CTanemoKataban().GetAnemoIndexFromCode(r.kind, r.kataban));
  else if ((r.kind >= 6 && r.kind <= 9) || (r.kind >= 12 && r.kind <= 19)) e = sunpo.GetSizeGrp(r.kind, r.sizeL, r.sizeW);
  return e ? e->height : 0;
}

int onHeightGet(B_FigNode* node, uint32_t, void* data) {
  auto* h = static_cast<ZCO_TanemoHeightRec*>(data);
  tagZ_FigAttrComp_Tanemo r;
  if (!h || !node || bfigIsAlive(node) != 1 || !isComponent(node) || !node->data || !readRecord(node, &r))
    return FIG_MSG_REFUSED;
  double level = 0, hanging = 0;
  bobjSend(node, ZCO_MSG_LEVEL_GET, &level);
  hanging = level;
  bool hasInner = false;
  // With a box, the outlet is the first component child that answers its level; without such a
  // child the component's own level stands.
  if (r.box == 1)
    for (B_FigNode* k : hs::fig::children(node))
      if (isComponent(k) && bobjSend(k, ZCO_MSG_LEVEL_GET, &hanging) == 0) {
        hasInner = true;
        break;
      }
  h->hasHeight = 1;
  // For example, a box at 2700 with an outlet of kind 0, model 2 (210 high) at 2600 gives
  // bottomGiven 1, ceilingMark 1 and ceiling 2600 - 210 = 2390.
  h->bottomGiven = hasInner && hanging != level ? 1 : 0;
  h->ceilingMark = h->bottomGiven || level != 0 ? 1.0 : 0.0;
  h->ceiling = hanging - outletHeight(r);
  return 0;
}

void writeJson(B_FigNode* node, std::string& o) {
  tagZ_FigAttrComp_Tanemo r;
  if (!readRecord(node, &r)) return;
  auto n = [](uint64_t v) { return std::to_string(v); };
  o += ",\"tanemo\":{\"box\":" + n(r.box) + ",\"kind\":" + n(r.kind) + ",\"mirrored\":" + n(r.mirrored) +
       ",\"lineBL\":" + n(r.lineBL) + ",\"kataban\":" + n(r.kataban) + ",\"sizeL\":" + n(r.sizeL) +
       ",\"sizeW\":" + n(r.sizeW) + ",\"boxL\":" + n(r.boxL) + ",\"boxW\":" + n(r.boxW) + ",\"boxH\":" + n(r.boxH) +
       ",\"soundLined\":" + n(r.soundLined) + "}";
}

struct Registrar {
  Registrar() {
    hs::fig::registerMsg(ZCO_MSG_TANEMO_GET, onTanemoGet);
    hs::fig::registerMsg(ZCO_MSG_TANEMO_HEIGHT, onHeightGet);
    hs::fig::registerJsonAlternate(ZCO_ALT_TANEMO, writeJson);
  }
} registrar;

}  // namespace
