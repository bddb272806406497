// The level of connection-port figures (figure messages 0xC0054E44 and 0x54E45), and the JSON
// of a port figure.
#include "zfg_portlevel.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include <string>

#include "figstore.h"
#include "figstore_internal.h"
#include "zfg_reibai.h"

namespace {

// Reads and sets the level of port figures, kept as a raw double in an attribute group. Until a
// level has been stored, reading falls back to the height of the port's connection point. Setting
// a level reads the previous one first, because a free port's points are shifted by the
// difference. The JSON writer goes through the same read, so it reports what the message would
// answer.
bool port(B_FigNode* n) { return n && (n->kind & 0xFFFF) == FIG_KIND_PORT && bfigIsAlive(n) && n->data; }

// The height of the port's connection point: its end point, or the owner's port it stands for.
bool ownHeight(B_FigNode* n, double* z) {
  if (n->link & 1) {
    if (n->data->points.empty()) return false;
    *z = n->data->points.back().z;
    return true;
  }
  B_FigNode* owner = reinterpret_cast<B_FigNode*>(n->link);
  if (!owner || !owner->data) return false;
  // The index counts port children only, since it selects an entry in the owner's ports: among the
  // children port, component, port, the last has index 1.
  size_t index = 0;
  for (B_FigNode* k : hs::fig::children(owner)) {
    if ((k->kind & 0xFFFF) != FIG_KIND_PORT) continue;
    if (k == n) {
      if (index >= owner->data->ports.size()) return false;
      *z = owner->data->ports[index].pos.z;
      return true;
    }
    ++index;
  }
  return false;
}

int onGet(B_FigNode* node, uint32_t, void* data) {
  if (!data || !port(node)) return FIG_MSG_REFUSED;
  double z = 0;
  auto it = node->data->attrs.find(ZFG_PORT_LEVEL_GROUP);
  // A block of another length isn't taken as a level; the port's own height answers instead.
  if (it != node->data->attrs.end() && it->second.size() == sizeof z) std::memcpy(&z, it->second.data(), sizeof z);
  else if (!ownHeight(node, &z)) return FIG_MSG_REFUSED;
  *static_cast<double*>(data) = z;
  return 0;
}

int onSet(B_FigNode* node, uint32_t, void* data) {
  if (!data || !port(node)) return FIG_MSG_REFUSED;
  const double level = *static_cast<const double*>(data);
  if (!std::isfinite(level)) return FIG_MSG_REFUSED;
  hs::fig::noteChange(node);
  double was = 0;
  // The shift is relative, so a sloping port keeps its slope: going from 2400 to 2700 raises both
  // points by 300. This has to run before the new level is stored, or the difference would be 0. A
  // port that belongs to an owner gets only the attribute.
  if ((node->link & 1) && onGet(node, 0, &was) == 0)
    for (tagRPT3& p : node->data->points) p.z += level - was;
  const auto* b = reinterpret_cast<const uint8_t*>(&level);
  node->data->attrs[ZFG_PORT_LEVEL_GROUP] = std::vector<uint8_t>(b, b + sizeof level);
  return 0;
}

std::string num(double v) {
  char b[40];
  // Seventeen significant digits let a double be read back exactly.
  std::snprintf(b, sizeof b, "%.17g", v);
  return b;
}

// The JSON of a port figure: its record ("portRecord": kind, use, sizes, tube class, flow)
// and its level.
void writeJson(B_FigNode* node, std::string& o) {
  if (!port(node)) return;
  ZOB_CConnectAttrParm rec;
  if (bobjSend(node, ZFG_MSG_PORT_RECORD_GET, &rec) == 0)
    o += ",\"portRecord\":{\"kind\":" + std::to_string(rec.kind) + ",\"usage\":" + std::to_string(rec.usage) +
         ",\"size1\":" + std::to_string(rec.size1) + ",\"size2\":" + std::to_string(rec.size2) +
         ",\"tube\":" + std::to_string(rec.refrSubtype) + ",\"flow\":" + num(rec.flow) + "}";
  double level = 0;
  if (onGet(node, 0, &level) == 0) o += ",\"portLevel\":" + num(level);
}

// The answer is negative in sense: 0 when at least one live port hangs on the figure, 1 when there
// is none.
int onNoPortEdit(B_FigNode* node, uint32_t, void*) {
  if (!node || !bfigIsAlive(node)) return FIG_MSG_REFUSED;
  for (B_FigNode* k : hs::fig::children(node))
    if (port(k)) return 0;
  return 1;
}

struct Registrar {
  Registrar() {
    hs::fig::registerMsg(ZFG_MSG_NO_PORT_EDIT, onNoPortEdit);
    hs::fig::registerJsonExtra(&writeJson);
    hs::fig::registerKindMsg(FIG_KIND_PORT, ZFG_MSG_PORT_LEVEL_GET, onGet);
    hs::fig::registerKindMsg(FIG_KIND_PORT, ZFG_MSG_PORT_LEVEL_SET, onSet);
  }
} s_registrar;

}  // namespace
