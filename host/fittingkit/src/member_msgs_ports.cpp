// Port queries of figures with ports (equipment and components): the port list and the class data
// of one port, answered from the ports the drawing database keeps.
#include <cstring>
#include <string>

#include "figstore.h"
#include "member_msgs.h"
#include "fittingkit_internal.h"
#include "figstore_internal.h"

namespace {

uint16_t familyGroup(const FigPort& p) { return hs::fig::portFamilyGroup(p); }

}  // namespace

uint16_t hs::fig::portFamilyGroup(const FigPort& p) {
  std::string f(p.family, strnlen(p.family, sizeof p.family));
  for (char& c : f) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
  if (f == "DDCT") return 0x0000;
  if (f == "DSPI" || f == "DFLX") return 0x1000;
  if (f == "JREI" || f == "ZCU1" || f == "ZFLX") return 0x3000;
  return 0x2000;
}

namespace {

uint8_t classOf(uint16_t family) {
  switch (family) {
    case 0x0000: return 2;
    case 0x1000: return 3;
    case 0x3000: return 4;
    default: return 0;
  }
}

// The port's child figures (kind 0x540) of a figure, in order.
std::vector<B_FigNode*> portFigures(B_FigNode* owner) {
  std::vector<B_FigNode*> out;
  for (B_FigNode* k : hs::fig::children(owner))
    if ((k->kind & 0xFFFF) == FIG_KIND_PORT) out.push_back(k);
  return out;
}

// The class data of port i of a figure: the port figure's own group when it keeps one.
ZFG_PortClass classData(B_FigNode* owner, size_t i) {
  const FigPort& p = owner->data->ports[i];
  ZFG_PortClass c;
  c.cls = classOf(familyGroup(p));
  c.size1 = static_cast<int16_t>(p.size[0]);
  c.size2 = static_cast<int16_t>(p.size[1]);
  std::vector<B_FigNode*> figs = portFigures(owner);
  if (i < figs.size()) {
    const FigData* d = hs::fig::data(figs[i]);
    auto it = d->attrs.find(ZFG_PORT_CLASS_GROUP);
    if (it != d->attrs.end() && it->second.size() >= sizeof(ZFG_PortClass)) {
      ZFG_PortClass kept;
      std::memcpy(&kept, it->second.data(), sizeof kept);
      c.cls = kept.cls;
      c.subKind = kept.subKind;
      c.usage = kept.usage;
    }
  }
  return c;
}

int onPortList(B_FigNode* node, uint32_t, void* rec) {
  auto* r = static_cast<ZFG_PortListReply*>(rec);
  if (!r || !node || !bfigIsAlive(node) || !node->data || node->data->ports.empty()) return FIG_MSG_REFUSED;
  r->ports.RemoveAll();
  BGB_CZum* zum = bfigGetNodeZum(node);
  const std::vector<FigPort>& ports = node->data->ports;
  for (size_t i = 0; i < ports.size(); ++i) {
    const FigPort& p = ports[i];
    ZFG_PortEntry e{};
    e.tap = static_cast<int16_t>(i);
    e.family = familyGroup(p);
    ZFG_PortClass c = classData(node, i);
    e.usage = static_cast<uint8_t>(c.usage);
    // A search by port mode lists the ports of the asked family: mode 2 of any usage, mode 1
    // only those of the asked classification (or with none set); mode 0 lists every port.
    if ((r->portMode == 1 || r->portMode == 2) && e.family != r->family) continue;
    if (r->portMode == 1 && e.usage != 254 && e.usage != static_cast<uint8_t>(r->usage)) continue;
    e.round = e.family == 0x1000 ? 1 : 0;
    e.size1 = c.size1;
    e.size2 = c.size2;
    double reach = p.size[0] > 0 ? p.size[0] : 100.0;
    e.body = p.pos.Sub(tagRPT3{p.dir.x * reach, p.dir.y * reach, p.dir.z * reach});
    e.point = p.pos;
    B_FigNode* other = p.partner ? bfigNode(zum, p.partner) : nullptr;
    bool joined = other && bfigIsAlive(other);
    e.joinedId = joined ? static_cast<int32_t>(p.partner) : -1;
    e.joinedCtr = joined ? p.partnerPort : -1;
    e.joinedEnd = joined ? p.partnerPort : -1;
    e.conn = joined ? p.joint : 0xFF;
    e.joined = joined ? 1 : 0;
    r->ports.Add(e);
  }
  return 0;
}

int onPortClass(B_FigNode* node, uint32_t, void* rec) {
  auto* out = static_cast<ZFG_PortClass*>(rec);
  if (!out || !node || !bfigIsAlive(node) || (node->kind & 0xFFFF) != FIG_KIND_PORT) return FIG_MSG_REFUSED;
  if (node->link & 1) return FIG_MSG_REFUSED;   // a port figure hangs below its owner
  B_FigNode* owner = reinterpret_cast<B_FigNode*>(node->link);
  if (!owner->data) return FIG_MSG_REFUSED;
  std::vector<B_FigNode*> figs = portFigures(owner);
  for (size_t i = 0; i < figs.size() && i < owner->data->ports.size(); ++i)
    if (figs[i] == node) {
      *out = classData(owner, i);
      return 0;
    }
  return FIG_MSG_REFUSED;
}

// Moves a figure and everything below it up or down by dz.
void shiftDown(B_FigNode* node, double dz, int depth) {
  if (depth > hs::fig::kMaxFigureDepth) return;
  hs::fig::noteChange(node);
  FigData* d = hs::fig::data(node);
  for (tagRPT3& p : d->points) p.z += dz;
  for (FigPort& p : d->ports) p.pos.z += dz;
  for (B_FigNode* k : hs::fig::children(node)) shiftDown(k, dz, depth + 1);
}

// Mode 2 of 347698: the free port a run meets takes the run's size when the size priority asks.
int portTakesRunSize(B_FigNode* node, FigPort& p, const ZFG_SetLevelRec& r) {
  BGB_CZum* zum = bfigGetNodeZum(node);
  B_FigNode* other = p.partner ? bfigNode(zum, p.partner) : nullptr;
  if (other && bfigIsAlive(other)) return FIG_MSG_REFUSED;
  if (r.sizePriority != 1) return 0;
  double w = 0, h = 0;
  switch (familyGroup(p)) {
    case 0x0000:
      w = r.sys.wh[0][0];
      h = r.sys.wh[0][1];
      if (w <= 0 || h <= 0) return 0;
      break;
    case 0x1000: w = r.sys.diameter[0]; break;
    case 0x2000: w = r.sys.pipe[0]; break;
    default: return 0;
  }
  if (w <= 0) return 0;
  hs::fig::noteChange(node);
  p.size[0] = w;
  if (h > 0) p.size[1] = h;
  hs::fig::touch(node);
  return 0;
}

int onSetLevel(B_FigNode* node, uint32_t, void* rec) {
  auto* r = static_cast<const ZFG_SetLevelRec*>(rec);
  if (!r || !node || !bfigIsAlive(node) || !node->data) return FIG_MSG_REFUSED;
  if (r->mode != ZFG_SET_LEVEL_HEIGHT && r->mode != ZFG_SET_LEVEL_RUN_PORT) return FIG_MSG_REFUSED;
  if (bfigHandleID(node) != 0x50120 && bfigHandleID(node) != 0x60120) return FIG_MSG_REFUSED;
  std::vector<FigPort>& ports = node->data->ports;
  if (r->region.tap < 0 || static_cast<size_t>(r->region.tap) >= ports.size()) return FIG_MSG_REFUSED;
  if (r->mode == ZFG_SET_LEVEL_RUN_PORT) return portTakesRunSize(node, ports[static_cast<size_t>(r->region.tap)], *r);
  if (!hs::fig::coordinateOk(r->height)) return FIG_MSG_REFUSED;
  BGB_CZum* zum = bfigGetNodeZum(node);
  for (const FigPort& p : ports) {
    B_FigNode* other = p.partner ? bfigNode(zum, p.partner) : nullptr;
    if (other && bfigIsAlive(other)) return FIG_MSG_REFUSED;
  }
  const double dz = r->height - ports[static_cast<size_t>(r->region.tap)].pos.z;
  if (dz == 0) return 0;
  shiftDown(node, dz, 0);
  hs::fig::touch(node);
  return 0;
}

}  // namespace

namespace hs::fig {
void registerPortMsgs() {
  registerMsg(ZFG_MSG_PORT_LIST, onPortList);
  registerMsg(ZFG_MSG_PORT_CLASS, onPortClass);
  registerMsg(ZFG_MSG_SET_LEVEL, onSetLevel);
}
}  // namespace hs::fig
