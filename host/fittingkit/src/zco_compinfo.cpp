// A placed component's registration, placement and joint data as Z_CComp answers them
// (zfg_reibai.h), read from the component's figure: its points (base point, unit x and y axis
// ends, box corners), its ports and children, its name attribute and its 3-D box.
#include <cmath>
#include <cstring>

#include "figstore.h"
#include "figstore_internal.h"
#include "fittingkit_internal.h"
#include "zco_compattr.h"
#include "zco_compdisp.h"
#include "zfg_reibai.h"

namespace {

bool live(B_FigNode* n) { return n && bfigIsAlive(n) == 1 && n->data; }

const FigPort* portOf(B_FigNode* n, int tap) {
  if (!live(n) || tap < 0 || static_cast<size_t>(tap) >= n->data->ports.size()) return nullptr;
  return &n->data->ports[static_cast<size_t>(tap)];
}

// The placed unit axes (x then y) from the base point; false without them.
bool axes(B_FigNode* n, tagRPT3* x, tagRPT3* y) {
  if (!live(n) || n->data->points.size() < 3) return false;
  const tagRPT3& o = n->data->points[0];
  *x = {n->data->points[1].x - o.x, n->data->points[1].y - o.y, 0};
  *y = {n->data->points[2].x - o.x, n->data->points[2].y - o.y, 0};
  return true;
}

}  // namespace

std::string Z_CComp::GetCompCode() const { return live(m_comp) ? m_comp->data->code.str() : std::string(); }

std::string Z_CComp::GetCompName() const {
  char buf[ZCO_NAME_BYTES] = {};
  if (!live(m_comp) || bobjSend(m_comp, ZCO_MSG_NAME_GET, buf) != 0) return std::string();
  buf[ZCO_NAME_BYTES - 1] = 0;
  return buf;
}

int Z_CComp::GetCompRegType() const { return live(m_comp) ? 1 : 0; }
std::string Z_CComp::GetCompRegDate() const { return std::string(); }

void Z_CComp::GetCompScale(int* numerator, int* denominator) const {
  if (numerator) *numerator = 1;
  if (denominator) *denominator = 1;
}

uint8_t Z_CComp::GetCompBasePtNo() const { return 0; }
uint8_t Z_CComp::GetCompBasePtCnt() const { return live(m_comp) ? 1 : 0; }
tagRPT Z_CComp::GetCompRptBase(int) const { return tagRPT{0, 0}; }

double Z_CComp::GetCompZHigh() const {
  tagRPT3 box[4] = {};
  if (!live(m_comp) || bobjSend(m_comp, ZCO_MSG_BOX, box) != 0) return 0;
  return box[3].z - box[0].z;
}

double Z_CComp::GetCompRat(int) const { return 1.0; }
uint8_t Z_CComp::GetCompDisPosPtCnt() const { return live(m_comp) && !m_comp->data->points.empty() ? 1 : 0; }

tagRPT Z_CComp::GetCompRptDisPos(int) const {
  if (!live(m_comp) || m_comp->data->points.empty()) return tagRPT{0, 0};
  return tagRPT{m_comp->data->points[0].x, m_comp->data->points[0].y};
}

int Z_CComp::GetCompDisPosMirror() const {
  tagRPT3 x{}, y{};
  if (!axes(m_comp, &x, &y)) return 1;
  return x.x * y.y - x.y * y.x >= 0 ? 1 : 0;   // y turned left of x: as registered
}

double Z_CComp::GetCompDisPosAngle() const {
  tagRPT3 x{}, y{};
  if (!axes(m_comp, &x, &y)) return 0;
  double a = std::atan2(x.y, x.x) * 180.0 / M_PI;
  if (a < 0) a += 360;
  return a;
}

double Z_CComp::GetCompDisPosXMagnifi() const {
  tagRPT3 x{}, y{};
  return axes(m_comp, &x, &y) ? std::hypot(x.x, x.y) : 1.0;
}

double Z_CComp::GetCompDisPosYMagnifi() const {
  tagRPT3 x{}, y{};
  return axes(m_comp, &x, &y) ? std::hypot(y.x, y.y) : 1.0;
}

tagRPT Z_CComp::GetCompRptDisPosBase(int i) const { return GetCompRptDisPos(i); }

int Z_CComp::GetTapYotoBun(int tap) const {
  ZFG_PortListReply r;
  if (!live(m_comp) || bobjSend(m_comp, ZFG_MSG_PORT_LIST, &r) != 0 || tap < 0 || static_cast<uint32_t>(tap) >= r.ports.count)
    return 254;
  return r.ports.data[tap].usage;
}

int Z_CComp::GetTapSize(int tap, int which) const {
  const FigPort* p = portOf(m_comp, tap);
  return p && which >= 0 && which < 4 ? static_cast<int>(std::lround(p->size[which])) : 0;
}

int32_t Z_CComp::GetConnectGrpNo(int tap) const {
  const FigPort* p = portOf(m_comp, tap);
  return p ? static_cast<int32_t>(p->partner) : 0;
}

int Z_CComp::GetConnectCtrNo(int tap) const {
  const FigPort* p = portOf(m_comp, tap);
  return p && p->partner ? p->partnerPort : -1;
}

int Z_CComp::GetConnectSCtrNo(int tap) const { return GetConnectCtrNo(tap); }
int Z_CComp::GetConnectOwnNo(int tap) const { return portOf(m_comp, tap) ? tap : -1; }

int Z_CComp::GetConnectSetugo(int tap) const {
  const FigPort* p = portOf(m_comp, tap);
  return p ? p->joint : 0;
}

int Z_CComp::GetConnectSheetFlg(int) const { return 0; }

B_FigNode* Z_CComp::GetChildCompNode(int j) const {
  if (!live(m_comp) || j < 0) return nullptr;
  int seen = 0;
  for (int i = 0;; ++i) {
    B_FigNode* c = bfigNodeChild(m_comp, i);
    if (!c) return nullptr;
    if ((c->kind & 0xFFFF) == FIG_KIND_COMPONENT && seen++ == j) return c;
  }
}

B_FigNode* Z_CComp::GetChildNode(int k) const {
  if (!live(m_comp) || k < 0) return nullptr;
  return bfigNodeChild(m_comp, k);
}
