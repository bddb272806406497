// The joint piece of a pipe run (see zfg_jointpiece.h).
#include "zfg_jointpiece.h"

#include <cmath>
#include <cstring>

#include "bziattr.h"
#include "bzicreate.h"
#include "codekit.h"
#include "figstore.h"
#include "figstore_internal.h"
#include "partengine.h"
#include "partindex.h"
#include "partindex_internal.h"

namespace {

// Fills the gap between one end of a member and a port of its neighbour with a new straight piece.
// The record's first node is the member and its joinedId leads to the neighbour; the geometry and
// the part code are checked before anything is created. Afterwards a direct joint between the two
// is released and the connections are settled from the new piece.
constexpr double kTol = 0.01;

double dist(const tagRPT3& a, const tagRPT3& b) { return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z); }

B_FigNode* createJointPiece(BGB_CSheet* sheet, uint32_t kind, uint32_t, void* data, int) {
  auto* rec = static_cast<ZFG_JointPieceParm*>(data);
  if (!rec || !sheet || rec->nodes.empty()) return nullptr;
  B_FigNode* member = rec->nodes.front();
  if (!member || bfigIsAlive(member) != 1) return nullptr;
  B_FigNode* nb = bfigNode(bfigGetNodeZum(member), static_cast<uint32_t>(rec->chg.joinedId));
  const FigData* md = hs::fig::data(member);
  const FigData* nd = nb && bfigIsAlive(nb) == 1 ? hs::fig::data(nb) : nullptr;
  // The port number in the block counts from 1, so 0 becomes -1 and is refused below.
  const int port = rec->chg.endBlock[6] - 1;
  if (!md || !nd || port < 0 || size_t(port) >= md->ports.size() || rec->chg.index < 0 ||
      size_t(rec->chg.index) >= nd->ports.size())
    return nullptr;
  // Both ports are taken as copies, so the partner test after the creation still sees the joint as
  // it was before.
  const FigPort a = md->ports[size_t(port)];
  const FigPort b = nd->ports[size_t(rec->chg.index)];
  // The neighbour's end must stand out along the member's end line.
  const tagRPT3 d{b.pos.x - a.pos.x, b.pos.y - a.pos.y, b.pos.z - a.pos.z};
  const double len = dist(a.pos, b.pos);
  if (len < kTol) return nullptr;
  const double along = d.x * a.dir.x + d.y * a.dir.y + d.z * a.dir.z;
  // The projection equals the distance only when the neighbour lies straight ahead. A gap of 100
  // with a sideways offset of 2 measures about 100.02 against 100 and is refused; a neighbour
  // behind the end projects negative.
  if (std::fabs(along - len) > kTol) return nullptr;
  char code[14] = {};
  // One byte fewer than the buffer is copied, so the code stays zero-terminated.
  std::memcpy(code, rec->code, sizeof code - 1);
  Z_CBziSrch srch;
  if (!srch.GetBziSrchData(code) || srch.Data().generator != uint8_t(hs::parts::Gen::Straight)) return nullptr;
  tagACD_BziCreateParm cp{};
  tagACD_BziAttrRec attr{};
  cp.unsetMarker = 255;
  std::memcpy(cp.code, code, sizeof cp.code - 1);
  cp.segCount = 1;
  cp.start = a.pos;
  cp.pts[0] = b.pos;
  cp.pts[1] = {a.pos.x, a.pos.y, a.pos.z + 1};
  for (auto& v : attr.pipe) v = static_cast<uint16_t>(std::lround(a.size[0]));
  auto it = md->attrs.find(BZA_ROUTE);
  if (it != md->attrs.end() && it->second.size() >= sizeof(ZBA_Route)) {
    ZBA_Route route;
    std::memcpy(&route, it->second.data(), sizeof route);
    // The class indexes the usage array, so a value of 6 or more leaves the system and usage at
    // zero.
    if (route.sysClass < 6) {
      attr.sysKind = route.sysClass;
      attr.usage[route.sysClass] = route.usage;
    }
  }
  cp.attr = &attr;
  cp.sheet = sheet;
  cp.zum = sheet->zum;
  cp.shoki = ZGB_sCSys.GetShoki(sheet->zum);
  B_FigNode* piece = bobjCreate(sheet, kind, 6, &cp, 1);
  if (!piece) return nullptr;
  // The member and the neighbour joined to each other across the gap let go: the piece takes
  // both ends.
  if (a.partner == nb->id && a.partnerPort == rec->chg.index) {
    hs::fig::noteChange(member);
    hs::fig::noteChange(nb);
    hs::fig::disconnect(member, port);
  }
  // This comes after the release above, when the two ends are free to join the piece.
  zfigSetBziSetugoInfo(piece, 0, 0, nullptr, nullptr);
  rec->nodes.push_back(piece);
  return piece;
}

struct Registrar {
  Registrar() { hs::fig::registerCreate(ZFG_CREATE_JOINT_PIECE, createJointPiece); }
} g_registrar;

}  // namespace
