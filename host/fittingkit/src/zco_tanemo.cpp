// The air-outlet record of a component (see zco_tanemo.h).
#include "zco_tanemo.h"

#include <cstring>
#include <string>

#include "figstore.h"
#include "figstore_internal.h"
#include "zco_compdisp.h"

namespace {

bool isComponent(B_FigNode* n) {
  const uint32_t k = n->kind & 0xFFFFu;
  return k == 0x120u;
}

bool readRecord(B_FigNode* node, tagZ_FigAttrComp_Tanemo* out) {
  auto it = node->data->altAttrs.find(ZCO_ALT_TANEMO);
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
    hs::fig::registerJsonAlternate(ZCO_ALT_TANEMO, writeJson);
  }
} registrar;

}  // namespace
