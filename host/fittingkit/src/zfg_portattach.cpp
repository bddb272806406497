// A connection port attached to equipment (figure message 0x54E35).
#include "zfg_portattach.h"

#include <cmath>
#include <cstring>

#include "figstore.h"
#include "figstore_internal.h"
#include "zfg_reibai.h"

namespace {

// Hangs a figure on equipment. A component is only attached as a child, while a port figure also
// adds an entry to the equipment's port list, built from the port's two points and its record. The
// checks and the record query come before the change is noted and the figure attached, so a port
// that doesn't qualify leaves the equipment as it was.
bool equipment(B_FigNode* n) {
  return n && bfigIsAlive(n) && n->data && (bfigHandleID(n) == 0x50120 || bfigHandleID(n) == 0x60120);
}

int attach(B_FigNode* part, uint32_t, void* data) {
  auto* port = static_cast<B_FigNode*>(data);
  // A component put into another (an outlet into its box) becomes its member.
  if (equipment(part) && equipment(port) && port != part && bfigGetNodeZum(port) == bfigGetNodeZum(part)) {
    hs::fig::noteChange(part);
    return baltAttach(part, port, 0) == 1 ? 0 : FIG_MSG_REFUSED;
  }
  // Bit 0 of link marks a port that stands free; without it, link holds a pointer to the owner.
  if (!equipment(part) || !port || !bfigIsAlive(port) || !port->data || (port->kind & 0xFFFF) != FIG_KIND_PORT ||
      !(port->link & 1) || bfigGetNodeZum(port) != bfigGetNodeZum(part) || port->data->points.size() < 2)
    return FIG_MSG_REFUSED;
  ZOB_CConnectAttrParm rec;
  if (bobjSend(port, ZFG_MSG_PORT_RECORD_GET, &rec) != 0) return FIG_MSG_REFUSED;
  const tagRPT3 s = port->data->points[0], e = port->data->points[1];
  const double dx = e.x - s.x, dy = e.y - s.y, dz = e.z - s.z, len = std::sqrt(dx * dx + dy * dy + dz * dz);
  // The direction is divided by this length. A port from (0,0,0) to (0,0,50) gets position
  // (0,0,50) and direction (0,0,1).
  if (len < 1e-9) return FIG_MSG_REFUSED;
  hs::fig::noteChange(part);
  if (baltAttach(part, port, 0) != 1) return FIG_MSG_REFUSED;
  FigPort p;
  p.pos = e;
  p.dir = {dx / len, dy / len, dz / len};
  // The family is four bytes copied without a terminator, so it can't be read as a C string of its
  // own.
  const char* family = rec.kind == 2 ? "DDCT" : rec.kind == 3 ? "DSPI" : rec.kind == 4 ? "JREI" : "PIPE";
  std::memcpy(p.family, family, 4);
  if (rec.kind == 4) {
    p.size[0] = rec.GetReibSize1();
    p.size[1] = rec.GetReibSize2();
  } else {
    p.size[0] = rec.size1;
    p.size[1] = rec.kind == 2 ? rec.size2 : 0;
  }
  part->data->ports.push_back(p);
  return 0;
}

struct Registrar {
  Registrar() {
    hs::fig::registerKindMsg(0x50120, ZFG_MSG_PORT_ATTACH, attach);
    hs::fig::registerKindMsg(0x60120, ZFG_MSG_PORT_ATTACH, attach);
    hs::fig::registerMsg(ZFG_MSG_PORT_ATTACH, [](B_FigNode*, uint32_t, void*) { return FIG_MSG_REFUSED; });
  }
} s_registrar;

}  // namespace
