// The route change engine (see Acd_ChgRoot.h).
#include "Acd_ChgRoot.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

#include "ACD_FigAltAttr.h"
#include "AcdPlanVector.h"
#include "AcdSpaceVector.h"
#include "Acd_ChgRootGeom.h"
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
#include "bdp_ifcolor.h"
#include "zlm_nearxyseg.h"
#include "primkit.h"
#include "zbzi.h"
#include "zfg_hgroupconn.h"
#include "zfg_reibai.h"
#include "zomt.h"

using namespace chgroot;

namespace {

constexpr uint32_t kMarkColor = 0x7F100012;
constexpr uint32_t kEndColor = 0x7F100011;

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

double dist(const tagRPT3& a, const tagRPT3& b) { return acdPt3Dist(a, b); }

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

// The snap distance of picks on a member: the pick aperture of its drawing.
double snapDistance(B_FigNode* member) {
  const BGB_CZum* zum = bfigGetNodeZum(member);
  return zum && zum->pickAperture > 0 ? zum->pickAperture : 0;
}

tagRPT plan(const tagRPT3& p) { return {p.x, p.y}; }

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
  startPickCopy = endPickCopy = {};
  startTap = 0;
  startMark = endMark = {};
  startMarkValid = endMarkValid = 0;
  startVertical = endVertical = 0;
  builder.Clear();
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
  // The short line across the member at each end of the route.
  auto enter = [&](const tagRSEG& m, double z) {
    B_CFormVctPt f;
    f.SetDefault(16);
    f.Add({m.s.x, m.s.y, z});
    f.Add({m.e.x, m.e.y, z});
    list->Entry(f);
  };
  if (startMarkValid) enter(startMark, startPoint.z);
  if (endMarkValid) enter(endMark, endPoint.z);
  return list;
}

void Acd_CChgRoot::ShowTemp(int phase) {
  DeleteTemp(false);
  BDP_CTempInf info;
  if (phase == 1) {
    if (!startMarkValid || !startMember) return;
    B_CListForm list;
    marks(&list);
    info.SetLockColor(BDP_CIfColor(B_CIfColor::DataType(kMarkColor)));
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
    info.SetLockColor(BDP_CIfColor(B_CIfColor::DataType(kEndColor)));
    endHighlight = bdspTempFig(zid, &info, &own, 0);
  }
  B_CListForm list;
  int cls = 0;
  if (BuildPreviewForm(&list, false, &cls)) {
    info.SetLockColor(BDP_CIfColor(B_CIfColor::DataType(kMarkColor)));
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
  if (!rec || !rec->inputItems || rec->curInput < 0 || rec->curInput >= rec->inputCount) return nullptr;
  const tagBCD_InputItem& it = rec->inputItems[rec->curInput];
  if (!bclbZidExistChk(it.zid) && it.zid != 0) return nullptr;
  if (at) *at = {it.point.x, it.point.y};
  return it.node;
}

// A two-point polyline member standing upright.
int32_t uprightPolyline(B_FigNode* m, int16_t kind) {
  return kind == 2 && vertices(m).size() == 2 && Z_CBzi(m, 1).ChkTate(0, 1) == 1 ? 1 : 0;
}
}  // namespace

bool acdChgRootPickedMemberOk(tagBCD_WIZD_Save* rec, const int16_t* requiredSize) {
  B_FigNode* m = pickedMember(rec, nullptr);
  return m && bfigIsAlive(m) == 1 && acdChgRootMemberOk(m, requiredSize);
}

bool Acd_CChgRoot::EndPointOnMember(tagRSEG* mark, B_FigNode* member, tagRPT3* point, int16_t tap,
                                    const tagRPT& pick, int16_t* vertexOut) {
  *vertexOut = tap;
  const std::vector<tagRPT3> v = vertices(member);
  if (isPolyline(member) && v.size() > 2) return EndPointOnPolyMember(mark, member, point, pick, vertexOut);
  if (v.size() < 2) return false;
  Z_CBzi bzi(member, 1);
  tagRPT3 tapPoint = tap == 0 ? v.front() : v.back();
  bzi.GetCtrPos(tap, &tapPoint);
  // The pick projected onto the centre line, kept unless it lies within the snap distance of
  // the port (a pick close to a member's end leaves no sliver of the member behind).
  const tagRVCT3 axis{v.front(), v.back()};
  tagRPT3 foot{};
  const bool onAxis = zlmGeom3dNearXYSeg3dPt(&axis, &pick, &foot) == 0;
  *point = onAxis && plan(foot).Distance(plan(tapPoint)) > snapDistance(member) ? foot : tapPoint;
  // The mark: the member's width across its axis at the point.
  const double w = bzi.GetBziFlnDSiz_OfDbl(tap);
  const double angle = std::atan2(v.back().y - v.front().y, v.back().x - v.front().x) * 180.0 / 3.14159265358979323846;
  const tagRPT at = plan(*point);
  *mark = {{at.x + w / 2, at.y}, {at.x - w / 2, at.y}};
  mark->Turn(at, angle + 90);
  // A single-line member shows a mark of five units of its drawing.
  const double l = mark->s.Distance(mark->e);
  const BGB_CZum* zum = bfigGetNodeZum(member);
  if (bzi.GetTanFuku() == 1 && l > 0 && zum) {
    const tagRLINE line{mark->s, mark->e};
    acdSegScale(mark, acdLineMidPt(line), 5 * zum->scaleDen / l);
  }
  return true;
}

bool Acd_CChgRoot::EndPointOnPolyMember(tagRSEG* mark, B_FigNode* member, tagRPT3* point, const tagRPT& pick,
                                        int16_t* vertexOut) {
  const std::vector<tagRPT3> v = vertices(member);
  const int n = static_cast<int>(v.size());
  if (n < 2) return false;
  Z_CBzi bzi(member, 1);
  const double snap = snapDistance(member);
  const int k = std::clamp(bzi.GetNearBziVct(&pick), 0, n - 1);
  // The candidate segments (by their first vertex): the one ending at the nearest vertex and the
  // one starting there; a segment without plan length gives way to its neighbour.
  auto planLength = [&](int s) { return plan(v[static_cast<size_t>(s)]).Distance(plan(v[static_cast<size_t>(s) + 1])); };
  std::vector<int> candidates;
  auto addCandidate = [&](int s, int step) {
    while (s >= 0 && s + 1 < n && lfigCmpr0D(planLength(s)) == 0) s += step;
    if (s >= 0 && s + 1 < n && std::find(candidates.begin(), candidates.end(), s) == candidates.end())
      candidates.push_back(s);
  };
  if (k > 0) addCandidate(k - 1, -1);
  if (k < n - 1) addCandidate(k, 1);
  if (candidates.empty()) return false;
  // The segment whose foot lies nearest the pick (a foot on a segment's start does not count;
  // ties go to the segment that starts at the nearest vertex).
  int seg = -1;
  double best = 0;
  for (int s : candidates) {
    B_CForm segment(BFORM_SEG, 0);
    segment.Seg() = {plan(v[static_cast<size_t>(s)]), plan(v[static_cast<size_t>(s) + 1])};
    tagRPT foot{};
    if (segment.NearPt(pick, &foot) != 1) continue;
    if (foot.Distance(segment.Seg().s) < kEq) continue;
    const double d = foot.Distance(pick);
    if (seg < 0 || d < best - kEq || (std::fabs(d - best) <= kEq && s == k)) {
      seg = s;
      best = d;
    }
  }
  if (seg < 0) seg = candidates.back();
  *vertexOut = static_cast<int16_t>(seg);
  const tagRVCT3 axis{v[static_cast<size_t>(seg)], v[static_cast<size_t>(seg) + 1]};
  if (zlmGeom3dNearXYSeg3dPt(&axis, &pick, point) != 0) {
    const tagRSEG s2{plan(axis.s), plan(axis.e)};
    tagRPT near{};
    const uint32_t where = lptNearToSeg(&pick, &s2, &near);
    *point = (where & 0x10000000u) ? axis.s : axis.e;
  }
  // At either end of the polyline a pick within the snap distance meets its end vertex.
  if ((seg == 0 && plan(v.front()).Distance(pick) <= snap) || (seg == 0 && plan(*point).Distance(plan(v.front())) <= snap))
    *point = v.front();
  if ((seg == n - 2 && plan(v.back()).Distance(pick) <= snap) || (seg == n - 2 && plan(*point).Distance(plan(v.back())) <= snap))
    *point = v.back();
  // The mark: square to the segment through the point, the member's width long (the square is
  // taken from the segment's direction, so that a point on its start vertex has one too).
  const tagRPT at = plan(*point);
  const tagRPT side = B_CSeg(plan(axis.s), plan(axis.e)).CrossVct();
  const B_CSeg across = B_CSeg(at, {at.x + side.x, at.y + side.y}).Fat(bzi.GetBziFlnDSiz_OfDbl(0) / 2);
  *mark = {across.s, across.e};
  return true;
}

bool Acd_CChgRoot::PickStart(tagBCD_WIZD_Save* rec) {
  if (!acdChgRootPickedMemberOk(rec, nullptr)) return false;
  tagRPT at{};
  B_FigNode* m = pickedMember(rec, &at);
  // A start picked again takes the new pick: its marks are made again below.
  if (startPicked) startMarkValid = endMarkValid = 0;
  startPicked = 1;
  startPickPoint = at;
  startMember = m;
  startPickCopy = startPickPoint;
  startKind = kindOf(m);
  startVertical = uprightPolyline(m, startKind);
  Z_CBzi bzi(m, 1);
  startTap = bzi.GetNearBziTap(&startPickCopy);
  startSize = bzi.GetDspiSize(0);
  startMarkValid = 0;
  if (startKind != 1 && !startVertical)
    startMarkValid = EndPointOnMember(&startMark, m, &startPoint, startTap, startPickCopy, &startVertex) ? 1 : 0;
  builder.Setup(m, startSize);
  return true;
}

bool Acd_CChgRoot::PickEnd(tagBCD_WIZD_Save* rec) {
  if (!acdChgRootPickedMemberOk(rec, &startSize)) return false;
  tagRPT at{};
  B_FigNode* m = pickedMember(rec, &at);
  endMarkValid = 0;
  endPicked = 1;
  endPickPoint = at;
  endMember = m;
  endPickCopy = endPickPoint;
  Z_CBzi bzi(m, 1);
  // The route keeps to one kind of member (round ducts of one family kind) and one size.
  if (!startMember || bzi.GetKindCode(1) != Z_CBzi(startMember, 1).GetKindCode(1)) return false;
  endKind = kindOf(m);
  endSize = bzi.GetDspiSize(0);
  if (endSize != startSize) return false;
  endVertical = uprightPolyline(m, endKind);
  // Only a polyline member can carry both picks.
  if (m == startMember && (startVertical == 1 || startKind != 2)) return false;
  if (endKind != 1 && !endVertical)
    endMarkValid =
        EndPointOnMember(&endMark, m, &endPoint, bzi.GetNearBziTap(&endPickCopy), endPickCopy, &endVertex) ? 1 : 0;
  return true;
}

namespace {
// One member of the chain, entered by port `inNo` and left by `outNo`.
tagChgRootChainItem chainItem(B_FigNode* m, int16_t kind, int16_t inNo, int16_t outNo) {
  tagChgRootChainItem item;
  item.member = m;
  item.kind = kind;
  item.inNo = inNo;
  item.outNo = outNo;
  Z_CBzi bzi(m, 1);
  item.vertical = kind == 0 ? bzi.ChkTate(0, 1) : 0;
  item.centreNo = static_cast<int16_t>(bzi.GetSCtrNo(inNo));
  bzi.GetVectPoi(item.centreNo, &item.centrePoint);
  bzi.GetCtrPos(inNo, &item.inPoint);
  bzi.GetCtrPos(outNo, &item.outPoint);
  return item;
}
}  // namespace

B_FigNode* acdChgRootNodeById(int32_t id, B_FigNode* member) {
  BGB_CZum* zum = member ? bfigGetNodeZum(member) : nullptr;
  return zum ? bfigNode(zum, id) : nullptr;
}

void acdAddRiserSegment(int flag, const tagRPT3& a, const tagRPT3& b, const tagRPT3& c, std::vector<tagRVCT3>* list) {
  if (!flag || !list) return;
  auto upright = [](const tagRPT3& p, const tagRPT3& q) {
    return lfigCmpr1D(p.x, q.x) == 0 && lfigCmpr1D(p.y, q.y) == 0 && lfigCmpr1D(p.z, q.z) != 0;
  };
  if (upright(a, b)) list->push_back({a, b});
  else if (upright(c, a)) list->push_back({c, a});
}

bool Acd_CChgRoot::CollectChain() {
  errorCode = ACD_CHGROOT_NOT_REACHED;
  chain.clear();
  if (!startMember || !endMember) return false;
  bool found = false;
  std::vector<tagChgRootChainItem> walk;
  for (int16_t out = 0; out < 2; ++out) {
    walk.clear();
    walk.push_back(chainItem(startMember, startKind, static_cast<int16_t>(1 - out), out));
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
      walk.push_back(chainItem(next, kindOf(next), entry, static_cast<int16_t>(1 - entry)));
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
  // A route that begins or ends on a fitting or an upright straight begins or ends at its port.
  const tagChgRootChainItem& first = chain.front();
  const tagChgRootChainItem& lastItem = chain.back();
  if (first.kind == 1 || first.vertical) startPoint = first.inPoint;
  if (lastItem.kind == 1 || lastItem.vertical) endPoint = lastItem.outPoint;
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
        chain.insert(chain.begin(), chainItem(riser, 0, static_cast<int16_t>(1 - entry), entry));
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
  // The port of the member that the neighbour is joined to, found by the neighbour's figure id.
  int16_t atPort = -1;
  Z_CBzi bzi(member, 1);
  for (int i = 0; i < bzi.GetConnectNum() && neighbour; ++i)
    if (acdChgRootNodeById(bzi.GetConnectGrpNo(i), member) == neighbour) atPort = bzi.GetConnectOwnNo(i);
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

void Acd_CChgRoot::CutBetweenPicks(const std::vector<tagRPT3>& poly, B_FigNode* member, tagRPT3 a, int sa,
                                   tagRPT3 b, int sb) {
  // A pick on an end vertex leaves nothing of the member on its side.
  const bool startAtEnd = same(a, poly.front()) || same(a, poly.back());
  const bool endAtEnd = same(b, poly.front()) || same(b, poly.back());
  if (startAtEnd && endAtEnd) {
    routeRecords.push_back({member, poly, 0, 1, 0});
    return;
  }
  // Along the polyline: the segment and the distance into it of each pick; the record runs
  // along the polyline's order and is reversed when the start pick lies after the end pick.
  auto along = [&](int seg, const tagRPT3& p) { return seg + dist(poly[static_cast<size_t>(seg)], p) / 1e9; };
  const bool forward = along(sa, a) <= along(sb, b);
  if (!forward) {
    acdPt3Swap(&a, &b);
    std::swap(sa, sb);
  }
  tagChgRootRouteRec rec;
  rec.member = member;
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
    const int last = static_cast<int>(poly.size()) - 2;
    if (i == 0 && startMember == endMember) {
      CutBetweenPicks(poly, item.member, startPoint, std::min<int>(startVertex, last), endPoint,
                      std::min<int>(endVertex, last));
      continue;
    }
    if (i == 0 && startVertical) {
      // An upright start member is rebuilt whole, in route order.
      tagChgRootRouteRec rec{item.member, poly, 0, 1, 0};
      if (item.outNo == 0) {
        std::reverse(rec.polyline.begin(), rec.polyline.end());
        rec.reversed = 1;
      }
      routeRecords.push_back(rec);
    } else if (i == 0) {
      TrimAtPick(poly, item.member, startPoint, std::min<int>(startVertex, last), n > 1 ? chain[1].member : nullptr);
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
    } else if (endVertical) {
      tagChgRootRouteRec rec{item.member, poly, 0, 1, 0};
      if (item.inNo == 1) {
        std::reverse(rec.polyline.begin(), rec.polyline.end());
        rec.reversed = 1;
      }
      routeRecords.push_back(rec);
    } else {
      const size_t before = routeRecords.size();
      TrimAtPick(poly, item.member, endPoint, std::min<int>(endVertex, last), chain[n - 2].member);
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

bool Acd_CChgRoot::BuildPreviewForm(B_CListForm* list, bool collectClass, int* classOut) {
  *classOut = 0;
  if (routeRecords.empty() || !builder.MeasureBendLegs(&bendLeg45, &bendLeg90)) return false;
  marks(list);
  bool first = true;
  for (const tagChgRootRouteRec& rec : routeRecords) {
    std::vector<tagRPT3> scratch;
    if (!ConvertCorners(rec.polyline, &scratch) || !builder.ComposeInto(scratch, list)) return false;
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
    if (!builder.MeasureBendLegs(&bendLeg45, &bendLeg90) || !ConvertCorners(rec.polyline, &scratch)) {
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
    if (!builder.ComposeFrom(scratch, &created)) {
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
