// The route change engine (see Acd_ChgRoot.h).
#include "Acd_ChgRoot.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

#include "ACD_FigAltAttr.h"
#include "bgb_zumsync.h"
#include "bpg_placegroup.h"
#include "bzicreate.h"
#include "codekit.h"
#include "figstore.h"
#include "forms.h"
#include "framekit.h"
#include "geomkit.h"
#include "member_msgs.h"
#include "partengine.h"
#include "partindex.h"
#include "stepkit.h"
#include "ventui.h"
#include "zbzi.h"
#include "zfg_hgroupconn.h"
#include "zfg_reibai.h"
#include "zomt.h"

namespace {

constexpr uint32_t kMarkColor = 0x7F100012;
constexpr uint32_t kEndColor = 0x7F100011;
constexpr double kEq = 0.01;   // points closer than this are one point

bool alive(B_FigNode* n) { return n && bfigIsAlive(n) == 1; }

// A member's omission links (empty when it has none).
Z_COmitBziGetLinkAttr omissionsOf(B_FigNode* n) {
  Z_COmitBziGetLinkAttr links;
  if (alive(n) && bobjSend(n, ZFG_MSG_OMIT_LINK_ATTR, &links) != 0) links.RemoveAll();
  return links;
}

// The placement group a member carries (no elements when it has none).
B_FigAttrPlaceGroup placeGroupOf(B_FigNode* n) {
  B_FigAttrPlaceGroup group;
  if (!acdFigAltAttrLoad(n, &group)) group.elems.clear();
  return group;
}

void givePlaceGroup(B_FigNode* n, const B_FigAttrPlaceGroup& group) {
  if (!group.elems.empty()) acdFigAltAttrSave(n, group, 0);
}

tagRPT3 sub(const tagRPT3& a, const tagRPT3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
tagRPT3 add(const tagRPT3& a, const tagRPT3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
tagRPT3 mul(const tagRPT3& a, double k) { return {a.x * k, a.y * k, a.z * k}; }
double dot(const tagRPT3& a, const tagRPT3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
double len(const tagRPT3& a) { return std::sqrt(dot(a, a)); }
double dist(const tagRPT3& a, const tagRPT3& b) { return len(sub(a, b)); }
tagRPT3 unit(const tagRPT3& a) {
  const double l = len(a);
  return l > 0 ? mul(a, 1 / l) : a;
}
bool same(const tagRPT3& a, const tagRPT3& b) { return dist(a, b) < kEq; }

// The inner angle at v between the segments to p and to n, in degrees (180 on a straight line).
double angleAt(const tagRPT3& p, const tagRPT3& v, const tagRPT3& n) {
  const tagRPT3 a = unit(sub(p, v)), b = unit(sub(n, v));
  return std::acos(std::clamp(dot(a, b), -1.0, 1.0)) * 180.0 / 3.14159265358979323846;
}
bool is90(double a) { return lfigCmprAng(a, 90) == 0; }
bool is135(double a) { return lfigCmprAng(a, 135) == 0; }
bool level(const tagRPT3& a, const tagRPT3& b, const tagRPT3& c) {
  return lfigCmpr1D(a.z, b.z) == 0 && lfigCmpr1D(b.z, c.z) == 0;
}

bool isPolyline(B_FigNode* n) { return bobjSend(n, ZFG_MSG_IS_STRAIGHT2, nullptr) == 1; }
bool isStraight(B_FigNode* n) {
  Z_CBzi bzi(n, 1);
  return (bzi.GetFlag() & BZI_FLAG_STRAIGHT) != 0 && !isPolyline(n);
}
int16_t kindOf(B_FigNode* n) { return isPolyline(n) ? 2 : isStraight(n) ? 0 : 1; }

// The member's polyline: its axis points up to the point of its last port (an orientation
// point after them is no vertex).
std::vector<tagRPT3> vertices(B_FigNode* n) {
  Z_CBzi bzi(n, 1);
  std::vector<tagRPT3> v;
  int count = bzi.GetVectPoiNum();
  if (bzi.GetFlngCnt() >= 2 && bzi.GetCtrNo(1) > 0) count = std::min(count, bzi.GetCtrNo(1) + 1);
  for (int i = 0; i < count; ++i) {
    tagRPT3 p;
    if (bzi.GetVectPoi(i, &p)) v.push_back(p);
  }
  return v;
}

// The member joined at a port of n, and the port it is joined by.
B_FigNode* partnerAt(B_FigNode* n, int port, int16_t* entry) {
  Z_CBzi bzi(n, 1);
  for (int i = 0; i < bzi.GetConnectNum(); ++i)
    if (bzi.GetConnectOwnNo(i) == port) {
      if (entry) *entry = bzi.GetConnectCtrNo(i);
      return bzi.GetConnectNode(i);
    }
  return nullptr;
}

// The foot of a plan point on the polyline: the segment (its first vertex) and the 3-D point.
int footOnPolyline(const std::vector<tagRPT3>& v, const tagRPT& pick, tagRPT3* foot) {
  int best = 0;
  double bestD = -1;
  for (size_t i = 0; i + 1 < v.size(); ++i) {
    const tagRPT3 a = v[i], b = v[i + 1];
    const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
    double t = l2 > 0 ? ((pick.x - a.x) * dx + (pick.y - a.y) * dy) / l2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    const tagRPT3 f = add(a, mul(sub(b, a), t));
    const double d = std::hypot(pick.x - f.x, pick.y - f.y);
    if (bestD < 0 || d < bestD - 1e-9) {
      bestD = d;
      best = static_cast<int>(i);
      *foot = f;
    }
  }
  return best;
}

// Where the route meets a picked member: the foot of the pick on its polyline, drawn to an end
// vertex when the pick lies within the drawing's pick aperture of it (so that a pick close to a
// member's end leaves no sliver of the member behind). The segment (its first vertex).
int pickOnMember(B_FigNode* member, const std::vector<tagRPT3>& v, const tagRPT& pick, tagRPT3* point) {
  const int seg = footOnPolyline(v, pick, point);
  if (v.size() < 2) return seg;
  const BGB_CZum* zum = bfigGetNodeZum(member);
  const double snap = zum && zum->pickAperture > 0 ? zum->pickAperture : 0;
  const tagRPT3 ends[2] = {v.front(), v.back()};
  for (int k = 0; k < 2; ++k)
    if (std::hypot(pick.x - ends[k].x, pick.y - ends[k].y) <= snap) {
      *point = ends[k];
      return k == 0 ? 0 : static_cast<int>(v.size()) - 2;
    }
  return seg;
}

// The drawing's attribute record and the creation record of one piece of the route's member.
struct Piece {
  tagACD_BziCreateParm parm{};
  tagACD_BziAttrRec attr{};
  Piece(const char* code, BGB_CSheet* sheet, B_FigNode* like, int16_t size) {
    std::strncpy(parm.code, code, 12);
    for (auto& d : attr.dia) d = static_cast<uint16_t>(size);
    Z_CBzi bzi(like, 1);
    attr.sysKind = bzi.GetBziYotoGrp();
    if (attr.sysKind < 6) attr.usage[attr.sysKind] = bzi.GetBziYoto();
    parm.attr = &attr;
    parm.sheet = sheet;
    parm.zum = bfigGetNodeZum(like);
    parm.shoki = parm.zum ? ZGB_sCSys.GetShoki(parm.zum) : nullptr;
    parm.drawStyle = bzi.GetTanFuku();
    parm.unsetMarker = 255;
    parm.segCount = 1;
  }
};

}  // namespace

bool acdChgRootMemberOk(B_FigNode* member, const int16_t* requiredSize) {
  if (!alive(member) || bfigHandleID(member) != FIG_KIND_MEMBER) return false;
  if (bobjSend(member, ZFG_MSG_IS_ISOMETRIC, nullptr) == 1) return false;
  Z_CBzi bzi(member, 1);
  if (!bzi.IsRoundDuct() || bzi.GetFlngCnt() != 2) return false;
  int16_t size = bzi.GetDspiSize(0);
  if (kindOf(member) == 1 && bzi.GetDspiSize(0) != bzi.GetDspiSize(1)) return false;
  return !requiredSize || size == *requiredSize;
}

bool acdChgRootMergeStraights(B_FigNode* keep, B_FigNode** otherRef, int) {
  B_FigNode* other = otherRef ? *otherRef : nullptr;
  if (!alive(keep) || !alive(other) || keep == other || !isStraight(keep) || !isStraight(other)) return false;
  Z_CBzi a(keep, 1), b(other, 1);
  if (a.GetBziYoto() != b.GetBziYoto() || a.GetTanFuku() != b.GetTanFuku() || a.GetDspiSize(0) != b.GetDspiSize(0))
    return false;
  const std::vector<tagRPT3> k = vertices(keep), o = vertices(other);
  if (k.size() != 2 || o.size() != 2) return false;
  tagRPT3 from{}, far{};
  bool met = false;
  for (int i = 0; i < 2 && !met; ++i)
    for (int j = 0; j < 2 && !met; ++j)
      if (same(k[i], o[j])) {
        from = k[1 - i];
        far = o[1 - j];
        met = true;
      }
  if (!met) return false;
  // Both must lie on one line.
  const double along = dot(unit(sub(far, from)), unit(sub(k[1], k[0])));
  if (std::fabs(along) < 0.99999999) return false;
  const bool keepForward = along > 0;
  const tagRPT3 s = keepForward ? from : far, e = keepForward ? far : from;
  // The omission marks of both go on the lengthened member, measured again over its new axis.
  Z_COmitBziGetLinkAttr merged = omissionsOf(keep);
  const Z_COmitBziGetLinkAttr taken = omissionsOf(other);
  for (int i = 0; i < taken.GetSize(); ++i) {
    bool known = false;
    for (int j = 0; j < merged.GetSize() && !known; ++j) known = merged[j].partner == taken[i].partner;
    if (!known) merged.Add(taken[i]);
  }
  if (bobjDelete(other, 0) != 0) return false;
  *otherRef = nullptr;
  B_CFormVctPt form;
  form.Add(s);
  form.Add(e);
  form.Add({s.x, s.y, s.z + 1});
  tagZFG_BziChgRec chg{};
  chg.fig = keep;
  chg.mode = 3;
  chg.form = &form;
  bobjSend(keep, FIT_MSG_NEW_FORM, &chg);
  if (merged.GetSize() > 0) {
    bobjSend(keep, ZFG_MSG_OMIT_LINK_WRITE, &merged);
    zomtSubOmitHide(keep, &merged, 1, 0);
  }
  zfigSetBziSetugoInfo(keep, 0, 0, nullptr, nullptr);
  return true;
}

Acd_CChgRoot::Acd_CChgRoot() { Reset(); }

Acd_CChgRoot::~Acd_CChgRoot() { DeleteTemp(true); }

void Acd_CChgRoot::Reset() {
  startPicked = endPicked = 0;
  startPickPoint = endPickPoint = {};
  startMember = endMember = nullptr;
  startKind = endKind = 0;
  startSize = endSize = 0;
  startPoint = endPoint = {};
  startVertex = endVertex = 0;
  startMarkValid = endMarkValid = 0;
  chain.clear();
  routeRecords.clear();
  startNeighbour = endNeighbour = nullptr;
  mixedCorners = 1;
  bendLeg90 = bendLeg45 = 0;
  previewDisplay = endHighlight = 0;
  errorCode = 0;
  bendStyle = 0;
}

void Acd_CChgRoot::DeleteTemp(bool withEnd) {
  if (withEnd && endHighlight) {
    bclbDspTempDel(&endHighlight);
    endHighlight = 0;
  }
  if (previewDisplay) {
    bclbDspTempDel(&previewDisplay);
    previewDisplay = 0;
  }
}

B_CListForm* Acd_CChgRoot::marks(B_CListForm* list) const {
  // A short line across the member at each end of the route, the member's size long.
  auto mark = [&](B_FigNode* m, const tagRPT3& at, int16_t vertex, int16_t size) {
    const std::vector<tagRPT3> v = vertices(m);
    if (v.size() < 2) return;
    const size_t i = std::min<size_t>(static_cast<size_t>(std::max<int16_t>(vertex, 0)), v.size() - 2);
    const tagRPT3 d = unit(sub(v[i + 1], v[i]));
    const tagRPT3 across{-d.y * size / 2.0, d.x * size / 2.0, 0};
    B_CFormVctPt f;
    f.SetDefault(16);
    f.Add(add(at, across));
    f.Add(sub(at, across));
    list->Entry(f);
  };
  if (startMarkValid) mark(startMember, startPoint, startVertex, startSize);
  if (endMarkValid) mark(endMember, endPoint, endVertex, endSize);
  return list;
}

void Acd_CChgRoot::ShowTemp(int phase) {
  DeleteTemp(false);
  BDP_CTempInf info;
  if (phase == 1) {
    if (!startMarkValid || !startMember) return;
    B_CListForm list;
    marks(&list);
    info.SetLockColor(kMarkColor);
    previewDisplay = bdspTempFig(bfigGetNodeZum(startMember)->zid, &info, &list, 0);
    return;
  }
  if (!endMember) return;
  const int16_t zid = bfigGetNodeZum(endMember)->zid;
  if (!endHighlight && endMember != startMember) {
    B_CListForm own;
    B_CFormVctPt f;
    for (const tagRPT3& p : vertices(endMember)) f.Add(p);
    own.Entry(f);
    info.SetLockColor(kEndColor);
    endHighlight = bdspTempFig(zid, &info, &own, 0);
  }
  B_CListForm list;
  int cls = 0;
  if (BuildPreviewForm(&list, false, &cls)) {
    info.SetLockColor(kMarkColor);
    previewDisplay = bdspTempFig(zid, &info, &list, 0);
  }
}

void Acd_CChgRoot::StepBack(int input) {
  DeleteTemp(true);
  if (input == 0 || input == 1) {
    Reset();
  } else if (input == 2) {
    endPicked = 0;
    bendStyle = 0;
    ShowTemp(1);
  }
}

void Acd_CChgRoot::Redisplay(int input) {
  if (input == 1) ShowTemp(1);
  if (input == 2) ShowTemp(2);
}

void Acd_CChgRoot::NextBendStyle() {
  bendStyle = (bendStyle + 1) % 3;
  if (mixedCorners == 0 && bendStyle == 0) bendStyle = 1;
  ShowTemp(2);
}

void Acd_CChgRoot::ShowError() const {
  static const uint32_t kCodes[7] = {0, 0x5004006E, 0x5004012D, 0x5004012E, 0x5004012E, 0x50040056, 0x5004012F};
  if (errorCode < 1 || errorCode > 6) return;
  const char* breaks[] = {"\n", "\n", "\n", "\n", nullptr};
  bmsgSet(kCodes[errorCode], 4, errorCode == ACD_CHGROOT_NOT_REACHED ? breaks : nullptr, 0);
  bmsgDispMsgBox(0);
}

// ---- picks and chain ---------------------------------------------------------------------------

namespace {
B_FigNode* pickedMember(tagBCD_WIZD_Save* rec, tagRPT* at) {
  if (!rec || !rec->inputItems) return nullptr;
  const tagBCD_InputItem& it = rec->inputItems[rec->curInput];
  if (!bclbZidExistChk(it.zid) && it.zid != 0) return nullptr;
  *at = {it.point.x, it.point.y};
  return it.node;
}
}  // namespace

bool Acd_CChgRoot::PickStart(tagBCD_WIZD_Save* rec) {
  tagRPT at{};
  B_FigNode* m = pickedMember(rec, &at);
  if (!acdChgRootMemberOk(m, nullptr)) return false;
  startPicked = 1;
  startPickPoint = at;
  startMember = m;
  startKind = kindOf(m);
  startSize = Z_CBzi(m, 1).GetDspiSize(0);
  startMarkValid = 0;
  if (startKind != 1) {
    const std::vector<tagRPT3> v = vertices(m);
    startVertex = static_cast<int16_t>(pickOnMember(m, v, at, &startPoint));
    startMarkValid = 1;
  }
  return true;
}

bool Acd_CChgRoot::PickEnd(tagBCD_WIZD_Save* rec) {
  tagRPT at{};
  B_FigNode* m = pickedMember(rec, &at);
  if (!acdChgRootMemberOk(m, &startSize)) return false;
  const int16_t kind = kindOf(m);
  // Only a polyline member can carry both picks.
  if (m == startMember && kind != 2) return false;
  endPicked = 1;
  endPickPoint = at;
  endMember = m;
  endKind = kind;
  endSize = startSize;
  endMarkValid = 0;
  if (endKind != 1) {
    endVertex = static_cast<int16_t>(pickOnMember(m, vertices(m), at, &endPoint));
    endMarkValid = 1;
  }
  return true;
}

bool Acd_CChgRoot::CollectChain() {
  errorCode = ACD_CHGROOT_NOT_REACHED;
  chain.clear();
  if (!startMember || !endMember) return false;
  bool found = false;
  std::vector<tagChgRootChainItem> walk;
  for (int16_t out = 0; out < 2; ++out) {
    walk.clear();
    walk.push_back({startMember, startKind, static_cast<int16_t>(1 - out), out});
    if (startMember == endMember) {
      chain = walk;
      errorCode = 0;
      return true;
    }
    B_FigNode* cur = startMember;
    int16_t exit = out;
    for (;;) {
      int16_t entry = -1;
      B_FigNode* next = partnerAt(cur, exit, &entry);
      if (!next || entry < 0 || !acdChgRootMemberOk(next, &startSize)) break;
      // A walk that comes back to a member it holds has met a loop without the end member.
      if (std::any_of(walk.begin(), walk.end(), [&](const tagChgRootChainItem& i) { return i.member == next; })) break;
      walk.push_back({next, kindOf(next), entry, static_cast<int16_t>(1 - entry)});
      if (next == endMember) {
        if (found) {
          errorCode = ACD_CHGROOT_RING;
          chain.clear();
          return false;
        }
        found = true;
        chain = walk;
        break;
      }
      cur = next;
      exit = static_cast<int16_t>(1 - entry);
    }
  }
  if (!found) return false;
  // A start member that stands on a riser (an upright straight, not a rectangular duct) at its
  // far side: the riser is put in front of the route, which then begins at its far end, so the
  // start member is rebuilt whole and stays joined to the riser.
  if (startKind != 1) {
    int16_t entry = -1;
    B_FigNode* riser = partnerAt(chain.front().member, chain.front().inNo, &entry);
    if (alive(riser) && entry >= 0 && entry < 2 && bfigHandleID(riser) == FIG_KIND_MEMBER && isStraight(riser) &&
        std::none_of(chain.begin(), chain.end(), [&](const tagChgRootChainItem& i) { return i.member == riser; })) {
      Z_CBzi bzi(riser, 1);
      const std::vector<tagRPT3> v = vertices(riser);
      if (bzi.ChkTate() == 1 && !bzi.IsRectDuct() && v.size() == 2) {
        chain.insert(chain.begin(), {riser, 0, static_cast<int16_t>(1 - entry), entry});
        startPoint = v[static_cast<size_t>(1 - entry)];
      }
    }
  }
  errorCode = 0;
  return true;
}

bool Acd_CChgRoot::TrimAtPick(const std::vector<tagRPT3>& poly, B_FigNode* member, const tagRPT3& point, int segment,
                              B_FigNode* neighbour) {
  tagChgRootRouteRec rec;
  rec.member = member;
  int16_t atPort = -1;
  for (int16_t p = 0; p < 2; ++p)
    if (partnerAt(member, p, nullptr) == neighbour) atPort = p;
  if (atPort < 0) {
    rec.polyline = poly;
    routeRecords.push_back(rec);
    return false;
  }
  const size_t n = poly.size();
  if (atPort == 1) {
    // From the pick to the last vertex.
    if (same(point, poly.front())) {
      rec.polyline = poly;
    } else {
      rec.mode = 1;
      rec.keepsFirst = 0;
      rec.polyline.push_back(point);
      for (size_t k = static_cast<size_t>(segment) + 1; k < n; ++k)
        if (!same(poly[k], point)) rec.polyline.push_back(poly[k]);
    }
  } else {
    // From the pick back to the first vertex.
    if (same(point, poly.back())) {
      rec.polyline = poly;
    } else {
      rec.mode = 1;
      rec.keepsFirst = 1;
      rec.polyline.push_back(point);
      for (int k = segment; k >= 0; --k)
        if (!same(poly[static_cast<size_t>(k)], point)) rec.polyline.push_back(poly[static_cast<size_t>(k)]);
    }
  }
  if (rec.polyline.size() < 2) return false;
  routeRecords.push_back(rec);
  return true;
}

bool Acd_CChgRoot::BuildRoute() {
  if (!CollectChain()) {
    endPicked = 0;
    return false;
  }
  routeRecords.clear();
  const size_t n = chain.size();
  for (size_t i = 0; i < n; ++i) {
    const tagChgRootChainItem& item = chain[i];
    if (item.kind != 2) continue;
    const std::vector<tagRPT3> poly = vertices(item.member);
    if (poly.size() < 2) continue;
    if (i == 0 && startMember == endMember) {
      // Both picks on one member: the stretch between them; a pick on an end vertex leaves
      // nothing of the member on its side.
      const bool startAtEnd = same(startPoint, poly.front()) || same(startPoint, poly.back());
      const bool endAtEnd = same(endPoint, poly.front()) || same(endPoint, poly.back());
      if (startAtEnd && endAtEnd) {
        routeRecords.push_back({item.member, poly, 0, 1, 0});
        continue;
      }
      // Along the polyline: the segment and the distance into it of each pick.
      auto along = [&](int seg, const tagRPT3& p) { return seg + dist(poly[static_cast<size_t>(seg)], p) / 1e9; };
      const bool forward = along(startVertex, startPoint) <= along(endVertex, endPoint);
      const tagRPT3 a = forward ? startPoint : endPoint, b = forward ? endPoint : startPoint;
      const int sa = forward ? startVertex : endVertex, sb = forward ? endVertex : startVertex;
      tagChgRootRouteRec rec;
      rec.member = item.member;
      rec.mode = 2;
      rec.polyline.push_back(a);
      for (int k = sa + 1; k <= sb; ++k)
        if (!same(poly[static_cast<size_t>(k)], a) && !same(poly[static_cast<size_t>(k)], b))
          rec.polyline.push_back(poly[static_cast<size_t>(k)]);
      rec.polyline.push_back(b);
      if (!forward) {
        std::reverse(rec.polyline.begin(), rec.polyline.end());
        rec.reversed = 1;
      }
      if (rec.polyline.size() >= 2 && !same(a, b)) routeRecords.push_back(rec);
      continue;
    }
    if (i == 0) {
      TrimAtPick(poly, item.member, startPoint, startVertex, n > 1 ? chain[1].member : nullptr);
      if (!routeRecords.empty() && routeRecords.back().member == item.member && routeRecords.back().mode == 0 &&
          item.outNo == 0) {
        std::reverse(routeRecords.back().polyline.begin(), routeRecords.back().polyline.end());
        routeRecords.back().reversed = 1;
      }
    } else if (i + 1 < n) {
      tagChgRootRouteRec rec{item.member, poly, 0, 1, 0};
      if (item.inNo == 1) {
        std::reverse(rec.polyline.begin(), rec.polyline.end());
        rec.reversed = 1;
      }
      routeRecords.push_back(rec);
    } else {
      const size_t before = routeRecords.size();
      TrimAtPick(poly, item.member, endPoint, endVertex, chain[n - 2].member);
      if (routeRecords.size() > before && (routeRecords.back().mode == 1 || item.inNo == 1)) {
        std::reverse(routeRecords.back().polyline.begin(), routeRecords.back().polyline.end());
        routeRecords.back().reversed = 1;
      }
    }
  }
  if (routeRecords.empty()) {
    errorCode = ACD_CHGROOT_NO_RECORD;
    endPicked = 0;
    return false;
  }
  errorCode = 0;
  B_CListForm scratch;
  int cls = 0;
  if (!BuildPreviewForm(&scratch, true, &cls)) {
    if (errorCode == 0) errorCode = ACD_CHGROOT_NO_PREVIEW;
    endPicked = 0;
    return false;
  }
  bendStyle = cls;
  mixedCorners = cls == 0 ? 1 : 0;
  return true;
}

// ---- corners ---------------------------------------------------------------------------------

// The corner's reshaping works on the vectors of its two segments, so it holds in whatever plane
// the corner lies: level, upright or tilted.
bool Acd_CChgRoot::ReshapeCornerFlat(std::vector<tagRPT3>& pts, size_t j, int style) {
  const tagRPT3 p = pts[j - 1], n = pts[j + 1];
  tagRPT3 v = pts[j];
  const tagRPT3 din = unit(sub(v, p));
  // A right angle: the corner moves along the incoming line to the foot of the next point on it.
  auto square = [&](tagRPT3* w) {
    *w = add(p, mul(din, dot(sub(n, p), din)));
    return dot(sub(*w, p), din) > kEq && !same(*w, n) && is90(angleAt(p, *w, n));
  };
  if (style == 1) {
    tagRPT3 w;
    if (!square(&w)) return false;
    pts[j] = w;
    return true;
  }
  // 45-degree pair: a right-angled corner is cut by a chamfer whose two corners are 135 degrees;
  // a corner of another angle is first squared as above. The chamfer holds its two bends and a
  // straight as long as the duct is wide; where the legs are too short for that, it holds the
  // two bends alone.
  if (!is90(angleAt(p, v, n)) && !square(&v)) return false;
  const tagRPT3 dout = unit(sub(n, v));
  const double least = (2 * bendLeg45 + 1) / std::sqrt(2.0);
  double cut = (2 * bendLeg45 + startSize) / std::sqrt(2.0);
  if (dist(p, v) <= cut + bendLeg45 || dist(v, n) <= cut + bendLeg45) cut = least;
  if (dist(p, v) <= cut || dist(v, n) <= cut) return false;
  const tagRPT3 a = sub(v, mul(din, cut)), b = add(v, mul(dout, cut));
  pts[j] = a;
  pts.insert(pts.begin() + static_cast<std::ptrdiff_t>(j) + 1, b);
  return true;
}

namespace {
tagRPT3 cross(const tagRPT3& a, const tagRPT3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
}  // namespace

// True when the corner at j and the next one lie in one plane (or there is no next corner).
bool Acd_CChgRoot::planeWithNext(const std::vector<tagRPT3>& pts, size_t j) {
  if (j + 2 >= pts.size()) return true;
  const tagRPT3 n1 = cross(sub(pts[j], pts[j - 1]), sub(pts[j + 1], pts[j]));
  const tagRPT3 n2 = cross(sub(pts[j + 1], pts[j]), sub(pts[j + 2], pts[j + 1]));
  if (len(n2) < kEq) return true;   // the next point goes straight on
  return len(cross(unit(n1), unit(n2))) < 1e-6;
}

bool Acd_CChgRoot::ConvertCorner(std::vector<tagRPT3>& pts, size_t j) {
  const double a = angleAt(pts[j - 1], pts[j], pts[j + 1]);
  if (!level(pts[j - 1], pts[j], pts[j + 1]) && !planeWithNext(pts, j)) {
    // A corner out of plan whose next corner turns out of its plane is kept as it stands when
    // it is a bend corner: reshaping it would tilt the next one.
    if (is90(a) || is135(a)) return true;
    errorCode = ACD_CHGROOT_CORNER;
    return false;
  }
  if (is90(a) && (bendStyle == 0 || bendStyle == 1)) return true;
  if (is135(a) && (bendStyle == 0 || bendStyle == 2)) return true;
  int style = bendStyle;
  if (style == 0) style = a > 112.5 ? 2 : 1;
  if (style == 2 && is135(a)) return true;
  if (ReshapeCornerFlat(pts, j, style)) return true;
  if (ReshapeCornerFlat(pts, j, style == 1 ? 2 : 1)) return true;
  errorCode = ACD_CHGROOT_CORNER;
  return false;
}

bool Acd_CChgRoot::ConvertCorners(const std::vector<tagRPT3>& polyline, std::vector<tagRPT3>* result) {
  *result = polyline;
  if (polyline.size() < 2) return false;
  if (polyline.size() == 2) return true;
  for (int attempt = 0; attempt < 2; ++attempt) {
    bool ok = true;
    for (size_t j = 1; j + 1 < result->size() && ok; ++j) {
      // A corner reshaped before may have brought its leg in line with the next one: that
      // vertex is no corner any more.
      if (lfigCmprAng(angleAt((*result)[j - 1], (*result)[j], (*result)[j + 1]), 180) == 0) {
        result->erase(result->begin() + static_cast<std::ptrdiff_t>(j));
        --j;
        continue;
      }
      const size_t before = result->size();
      if (!ConvertCorner(*result, j)) ok = false;
      // A chamfer added a corner of its own, already at 135 degrees.
      if (result->size() > before) ++j;
    }
    if (ok && CheckBendRoom(*result)) return true;
    if (bendStyle == 0 || attempt == 1) {
      errorCode = ACD_CHGROOT_CORNER;
      return false;
    }
    bendStyle = bendStyle == 1 ? 2 : 1;
    *result = polyline;
  }
  return false;
}

bool Acd_CChgRoot::CheckBendRoom(const std::vector<tagRPT3>& pts) const {
  // Each leg must hold the bends at both its ends.
  std::vector<double> need(pts.size() > 0 ? pts.size() - 1 : 0, 0);
  for (size_t j = 1; j + 1 < pts.size(); ++j) {
    const double a = angleAt(pts[j - 1], pts[j], pts[j + 1]);
    double leg;
    if (is90(a))
      leg = bendLeg90;
    else if (is135(a))
      leg = bendLeg45;
    else
      return false;
    need[j - 1] += leg;
    need[j] += leg;
  }
  for (size_t k = 0; k + 1 < pts.size(); ++k)
    if (dist(pts[k], pts[k + 1]) + 1e-6 < need[k] || dist(pts[k], pts[k + 1]) < kEq) return false;
  return true;
}

int Acd_CChgRoot::CornerClass(const std::vector<tagRPT3>& pts) {
  if (pts.size() < 3) return 0;
  const double first = angleAt(pts[0], pts[1], pts[2]);
  for (size_t j = 2; j + 1 < pts.size(); ++j)
    if (lfigCmprAng(angleAt(pts[j - 1], pts[j], pts[j + 1]), first) != 0) return 0;
  return is90(first) ? 1 : 2;
}

// ---- composition -----------------------------------------------------------------------------

namespace {
// The piece a creation record describes, worked out by the part engine without making it: its
// outline into the list (when given) and its two ends. False when the engine cannot make it.
bool outline(BGB_CSheet* sheet, tagACD_BziCreateParm* parm, B_CListForm* list, tagRPT3* end1, tagRPT3* end2,
             bool end2Needed = true) {
  B_CListForm scratch;
  ZFG_PreBziQuery q;
  q.parm = parm;
  q.figTable = list ? list : &scratch;
  const int r = bobjSendStatic(FIG_KIND_MEMBER, sheet, ZFG_MSG_PRE_BZI, &q);
  const tagRPT3* a = zfigPrePoint(&q.points, 1);
  const tagRPT3* b = zfigPrePoint(&q.points, 2);
  // A fitting answers its origin and its two ends; a straight may answer fewer points.
  if (a) *end1 = *a;
  if (b) *end2 = *b;
  zfigPrePointsFree(&q.points);
  return r == 0 && (!end2Needed || (a && b));
}
}  // namespace

bool Acd_CChgRoot::MeasureBendLegs() {
  if (!startMember) return false;
  BGB_CSheet* sheet = bfigGetNodeSheet(startMember);
  auto leg = [&](const char* code, tagRPT3 c, tagRPT3 prev, tagRPT3 next, double* out) {
    Piece pc(code, sheet, startMember, startSize);
    pc.parm.start = c;
    pc.parm.pts[0] = prev;
    pc.parm.pts[1] = next;
    tagRPT3 e1{}, e2{};
    if (!outline(sheet, &pc.parm, nullptr, &e1, &e2)) return false;
    *out = dist(c, e1);
    return true;
  };
  return leg("DSPID91S00", {0, 1000, 0}, {1000, 1000, 0}, {0, 0, 0}, &bendLeg90) &&
         leg("DSPID41S00", {707.11, 707.11, 0}, {1707.11, 707.11, 0}, {0, 0, 0}, &bendLeg45);
}

bool Acd_CChgRoot::Compose(const std::vector<tagRPT3>& pts, B_CListForm* list, std::vector<B_FigNode*>* created) {
  if (!startMember || pts.size() < 2) return false;
  BGB_CSheet* sheet = bfigGetNodeSheet(startMember);
  ZFG_CBziCreateNormal creator(FIG_KIND_MEMBER, sheet, &AGB_sCSys.block, ZGB_sCSys.GetShoki(bfigGetNodeZum(startMember)));
  // The preview and the members made come from the same worked-out piece.
  tagRPT3 e1{}, e2{};
  auto lay = [&](Piece& pc, bool fitting) {
    tagACD_BziCreateParm made = pc.parm;
    if (!outline(sheet, &pc.parm, list, &e1, &e2, fitting)) return false;
    if (list) return true;
    B_FigNode* m = creator.BziCreate(&made);
    if (!alive(m)) return false;
    if (created) created->push_back(m);
    return true;
  };
  auto straight = [&](const tagRPT3& s, const tagRPT3& e) {
    if (same(s, e)) return true;
    Piece pc("DSPID01STT", sheet, startMember, startSize);
    pc.parm.start = s;
    pc.parm.pts[0] = e;
    pc.parm.pts[1] = {s.x, s.y, s.z + 1};
    return lay(pc, false);
  };
  tagRPT3 last = pts[0];
  for (size_t i = 1; i + 1 < pts.size(); ++i) {
    const double a = angleAt(pts[i - 1], pts[i], pts[i + 1]);
    Piece pc(is90(a) ? "DSPID91S00" : is135(a) ? "DSPID41S00" : "DSPIDX1S00", sheet, startMember, startSize);
    pc.parm.start = pts[i];
    pc.parm.pts[0] = pts[i - 1];
    pc.parm.pts[1] = pts[i + 1];
    if (!lay(pc, true)) return false;
    // The elbow's ends as the engine lays them: end 1 towards the previous point.
    const tagRPT3 in = e1, out = e2;
    if (dot(sub(in, last), sub(pts[i], pts[i - 1])) < -kEq) return false;   // the bend reaches back past the last piece
    if (!straight(last, in)) return false;
    last = out;
  }
  if (dot(sub(pts.back(), last), sub(pts.back(), pts[pts.size() - 2])) < -kEq) return false;
  return straight(last, pts.back());
}

bool Acd_CChgRoot::BuildPreviewForm(B_CListForm* list, bool collectClass, int* classOut) {
  *classOut = 0;
  if (routeRecords.empty() || !MeasureBendLegs()) return false;
  marks(list);
  bool first = true;
  for (const tagChgRootRouteRec& rec : routeRecords) {
    std::vector<tagRPT3> scratch;
    if (!ConvertCorners(rec.polyline, &scratch) || !Compose(scratch, list, nullptr)) return false;
    if (collectClass && scratch.size() > 2) {
      const int cls = CornerClass(scratch);
      if (first) *classOut = cls;
      else if (cls != *classOut) *classOut = 0;
      first = false;
    }
  }
  return true;
}

// ---- applying --------------------------------------------------------------------------------

bool Acd_CChgRoot::ReplaceMember(const tagChgRootRouteRec& rec) {
  if (!alive(rec.member)) return false;
  if (rec.mode == 0) return bobjDelete(rec.member, 0) == 0;
  if (rec.mode == 2) return CutBetween(rec);
  // Cut back: the member keeps the part of its polyline that is not on the route.
  const std::vector<tagRPT3> old = vertices(rec.member);
  const tagRPT3 cut = rec.reversed ? rec.polyline.back() : rec.polyline.front();
  const tagRPT3 through = rec.reversed ? rec.polyline[rec.polyline.size() - 2] : rec.polyline[1];
  std::vector<tagRPT3> kept;
  if (rec.keepsFirst) {
    // The route part runs back towards the first vertex: the member keeps from the cut on.
    kept.push_back(cut);
    bool past = false;
    for (const tagRPT3& p : old) {
      if (past) kept.push_back(p);
      if (same(p, through)) past = true;
    }
  } else {
    for (const tagRPT3& p : old) {
      if (same(p, through)) break;
      kept.push_back(p);
    }
    kept.push_back(cut);
  }
  if (kept.size() < 2 || kept.size() == old.size()) {
    bool unchanged = kept.size() == old.size();
    for (size_t i = 0; unchanged && i < old.size(); ++i) unchanged = same(old[i], kept[i]);
    if (unchanged || kept.size() < 2) return false;
  }
  // A polyline member's form is its vertices (the engine puts its orientation point above the
  // last one).
  B_CFormVctPt form;
  for (const tagRPT3& p : kept) form.Add(p);
  tagZFG_BziChgRec chg{};
  chg.fig = rec.member;
  chg.mode = 3;
  chg.form = &form;
  return bobjSend(rec.member, FIT_MSG_NEW_FORM, &chg) != FIG_MSG_REFUSED;
}

bool Acd_CChgRoot::CutBetween(const tagChgRootRouteRec& rec) {
  // The member keeps what lies before the first cut; a copy of it takes what lies after the
  // second one.
  const std::vector<tagRPT3> old = vertices(rec.member);
  const tagRPT3 a = rec.reversed ? rec.polyline.back() : rec.polyline.front();
  const tagRPT3 b = rec.reversed ? rec.polyline.front() : rec.polyline.back();
  tagRPT3 foot{};
  const int sa = footOnPolyline(old, {a.x, a.y}, &foot), sb = footOnPolyline(old, {b.x, b.y}, &foot);
  std::vector<tagRPT3> first, second;
  for (int k = 0; k <= sa; ++k) first.push_back(old[static_cast<size_t>(k)]);
  if (!same(first.back(), a)) first.push_back(a);
  second.push_back(b);
  for (size_t k = static_cast<size_t>(sb) + 1; k < old.size(); ++k)
    if (!same(old[k], b)) second.push_back(old[k]);
  auto reshaped = [&](const std::vector<tagRPT3>& pts, bool asCopy) -> B_FigNode* {
    B_CFormVctPt f;
    for (const tagRPT3& p : pts) f.Add(p);
    tagZFG_BziChgRec chg{};
    chg.fig = rec.member;
    chg.mode = 3;
    chg.form = &f;
    if (asCopy) return bobjCreate(bfigGetNodeSheet(rec.member), FIG_KIND_MEMBER, FIT_MSG_NEW_FORM, &chg, 1);
    return bobjSend(rec.member, FIT_MSG_NEW_FORM, &chg) != FIG_MSG_REFUSED ? rec.member : nullptr;
  };
  // The copy is joined once the member let go of its far end, so that it joins what met it
  // there.
  if (first.size() >= 2 && !reshaped(first, false)) return false;
  B_FigNode* copy = second.size() >= 2 ? reshaped(second, true) : nullptr;
  if (second.size() >= 2 && !alive(copy)) return false;
  if (first.size() < 2 && bobjDelete(rec.member, 0) != 0) return false;
  if (copy) zfigSetBziSetugoInfo(copy, 0, 0, nullptr, nullptr);
  farCopy = copy;
  return true;
}

void Acd_CChgRoot::Apply() {
  DeleteTemp(true);
  if (routeRecords.empty()) return;
  bool failed = false;
  // The new pieces take the placement group of the first rebuilt member, and join the hidden
  // group of that member when part of it stays.
  const B_FigAttrPlaceGroup placeGroup = placeGroupOf(routeRecords.front().member);
  // The placement groups the first member's linked figures have in their own drawings.
  BGB_CZum* own = bfigGetNodeZum(routeRecords.front().member);
  const std::map<int16_t, B_FigAttrPlaceGroup> groupMap = acdFigLinkedViewGroups(routeRecords.front().member);
  auto* hiddenGroup = new ZFG_CSetHGroupConnect;
  bool anchored = false;
  for (size_t r = 0; r < routeRecords.size(); ++r) {
    const tagChgRootRouteRec& rec = routeRecords[r];
    // The omission marks of the rebuilt member go to the pieces they lie on.
    Z_COmitBziGetLinkAttr omissions = omissionsOf(rec.member);
    BFGUR_CMark mark;
    mark.Now(0);
    std::vector<tagRPT3> scratch;
    if (!MeasureBendLegs() || !ConvertCorners(rec.polyline, &scratch)) {
      failed = true;
      continue;
    }
    // The straight members met at the ends of the stretch rebuilt.
    startNeighbour = endNeighbour = nullptr;
    for (const tagRPT3* end : {&scratch.front(), &scratch.back()}) {
      B_FigNode* found = nullptr;
      for (const tagChgRootChainItem& item : chain)
        if (item.member != rec.member && alive(item.member) && isStraight(item.member))
          for (const tagRPT3& v : vertices(item.member))
            if (same(v, *end)) found = item.member;
      (end == &scratch.front() ? startNeighbour : endNeighbour) = found;
    }
    farCopy = nullptr;
    if (!ReplaceMember(rec)) {
      mark.Wind();
      failed = true;
      continue;
    }
    // What stays of a cut member keeps only the marks that still lie on it.
    if (alive(rec.member) && omissions.GetSize() > 0) zomtSubOmitHide(rec.member, &omissions, 1, 0);
    if (r == 0 && alive(rec.member)) {
      anchored = true;
      hiddenGroup->Set(rec.member, 0);
    }
    // The copy made for the far part of a member cut between two picks carries the same: the
    // placement group, the hidden group, and the marks that lie on it.
    if (alive(farCopy)) {
      if (omissions.GetSize() > 0) zomtSubOmitHide(farCopy, &omissions, 1, 0);
      givePlaceGroup(farCopy, placeGroup);
      if (anchored) hiddenGroup->Add(farCopy);
    }
    std::vector<B_FigNode*> created;
    if (!Compose(scratch, nullptr, &created)) {
      mark.Wind();
      failed = true;
      continue;
    }
    // Outside a hidden group the new pieces' copies in the linked views are made now, so that
    // they take the group the rebuilt member's copy had there, or join the new piece's group.
    if (!anchored && own) bgbZumSyncCarry(own);
    for (B_FigNode* m : created) {
      zfigSetBziSetugoInfo(m, 0, 0, nullptr, nullptr);
      givePlaceGroup(m, placeGroup);
      if (anchored) hiddenGroup->Add(m);
      else acdFigGiveLinkedViewGroups(m, groupMap, true);
      if (omissions.GetSize() > 0) zomtSubOmitHide(m, &omissions, 1, 0);
    }
    for (B_FigNode* nb : {startNeighbour, endNeighbour}) {
      if (!nb) continue;
      for (B_FigNode*& m : created)
        if (acdChgRootMergeStraights(nb, &m, 1)) {
          // The neighbour that took a new straight in shares the new pieces' hidden group.
          m = nb;
          if (anchored) hiddenGroup->Add(nb);
          break;
        }
    }
    for (B_FigNode* m : created)
      if (alive(m)) zfigSetBziSetugoInfo(m, 0, 0, nullptr, nullptr);
  }
  // The connection table takes the hidden-group connector over and gives the group to the new
  // pieces still alive.
  if (anchored)
    bfigConnectTblEntry(hiddenGroup, 1);
  else
    delete hiddenGroup;
  if (failed) {
    errorCode = ACD_CHGROOT_APPLY;
    ShowError();
  }
}
