// Taking over existing straight pieces (see AcmdRootTake.h).
#include "AcmdRootTake.h"
#include "AcmdRootLib.h"
#include <algorithm>
#include <cmath>
#include "ACC_MainDataGuard.h"
#include "AcmdRootSvc.h"
#include "AcmdRouteHost.h"
#include "AcmdSteel.h"
#include "Acmdrolb.h"
#include "bziattr.h"
#include "codekit.h"
#include "figstore.h"
#include "framekit.h"
#include "member_msgs.h"
#include "partengine.h"
#include "stepkit.h"
#include "ventui.h"
#include "ACC_FigNode.h"
#include "AcmdRootRun.h"
#include "AcmdRootMember.h"
#include "AcmdRouteSizeRec.h"

namespace {

constexpr double kFindTol = 0.01;
constexpr double kAngleTol = 0.0002;   // degrees

double dist(const tagRPT3& a, const tagRPT3& b) {
  return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z));
}
double segLen(const tagRVCT3& s) { return dist(s.s, s.e); }
tagRPT3 unitOf(const tagRPT3& a, const tagRPT3& b) {
  double l = dist(a, b);
  return l > 0 ? tagRPT3{(b.x - a.x) / l, (b.y - a.y) / l, (b.z - a.z) / l} : tagRPT3{0, 0, 0};
}
bool sameDir(const tagRPT3& a, const tagRPT3& b) {
  return std::fabs(a.x - b.x) < 1e-6 && std::fabs(a.y - b.y) < 1e-6 && std::fabs(a.z - b.z) < 1e-6;
}

bool axisOf(B_FigNode* n, tagRVCT3* axis) {
  const std::vector<tagRPT3> pts = accFigPoints(n);
  if (pts.size() < 2) return false;
  *axis = {pts[0], pts[1]};
  return true;
}

bool isStraight(B_FigNode* n) { return bfigIsAlive(n) && bobjSend(n, ZFG_MSG_IS_STRAIGHT, nullptr) == 1; }

// Joint entries of kinds 0 and 2: two pieces of one run.
std::vector<ZBA_ConnEntry> runJoints(B_FigNode* n) {
  std::vector<ZBA_ConnEntry> out;
  for (const ZBA_ConnEntry& e : acmdQueryAttrList<ZBA_ConnEntry>(n, BZA_CONNECT))
    if (e.kind == 0 || e.kind == 2) out.push_back(e);
  return out;
}

// The representation due for a piece at the sheet's display scale: 0x80 beyond the table, the
// group's representation byte, or by the group's size threshold (2 double, 1 single line).
uint8_t representationDue(BGB_CSheet* sheet, B_FigNode* piece) {
  const ZGB_CShoki* s = ZGB_sCSys.GetShoki(bgbZidToPtr(BGB_sCSys.curZid) ? bgbZidToPtr(BGB_sCSys.curZid) : sheet->zum);
  if (!s) return 0;
  int i = s->GetShowScaleFract(acmdSheetScaleDen(sheet));
  if (i > 6) return 0x80;
  uint16_t group = zfigBziGetSubID(piece) & 0xF000;
  if (group == 0x3000) return 1;
  tagACD_RouteSize sz;
  acmdReadConnectSize(bfigGetNodeZum(piece), static_cast<int32_t>(piece->id), 0, &sz);
  const ZGB_CScaleRow& row = s->scaleRows[i];
  uint8_t rep;
  int threshold, size;
  if (group == 0x0000) {
    rep = s->general.formRect[i];
    threshold = row.rectBoundary;
    size = std::max(sz.size1, sz.size2);
  } else if (group == 0x1000) {
    rep = s->general.formRound[i];
    threshold = row.roundBoundary;
    size = sz.size1;
  } else {
    rep = s->general.formPipe[i];
    threshold = row.pipeBoundary;
    size = sz.size1;
  }
  if (rep) return rep;
  return size > threshold ? 2 : 1;
}

// The piece is of the system's current kind and usage.
bool currentUsage(B_FigNode* piece, const tagRPT3& at) {
  uint8_t sys = 0, cat = 0, sub = 0;
  int16_t usage = -1;
  if (!acmdGetMemberRouteAttr(piece, tagRPT{at.x, at.y}, &sys, &cat, &usage, &sub)) return false;
  return sys == AGB_sCSys.block.kind && usage == AGB_sCSys.GetYoto(sys);
}

// A straight piece joined to `piece` (run joints) with an end at `pt`; its far end.
B_FigNode* straightJoinedAt(BGB_CZum* zum, B_FigNode* piece, const tagRPT3& pt, tagRPT3* far) {
  if (!zum || !piece) return nullptr;
  int32_t id = static_cast<int32_t>(piece->id), found = 0;
  tagRPT3 at = pt;
  if (!acmdFindStraightJoinedAt(zum, &id, &found, &at, far)) return nullptr;
  return bfigNode(zum, static_cast<uint32_t>(found));
}

}  // namespace

int acmdFindStraightJoinedAt(BGB_CZum* zum, const int32_t* figId, int32_t* outId, const tagRPT3* pt, tagRPT3* far) {
  if (!zum || !figId || !pt) return 0;
  B_FigNode* piece = bfigNode(zum, static_cast<uint32_t>(*figId));
  if (!piece || !bfigIsAlive(piece)) return 0;
  for (const ZBA_ConnEntry& e : runJoints(piece)) {
    B_FigNode* o = bfigNode(zum, static_cast<uint32_t>(e.id));
    tagRVCT3 ax;
    if (!o || !isStraight(o) || !axisOf(o, &ax)) continue;
    const bool atStart = lchkpos3dPtPt(&ax.s, pt) != 0;
    if (!atStart && lchkpos3dPtPt(&ax.e, pt) == 0) continue;
    if (outId) *outId = static_cast<int32_t>(o->id);
    if (far) *far = atStart ? ax.e : ax.s;
    return 1;
  }
  return 0;
}

B_FigNode* acmdRouteTakeOverStraight(tagACD_RootRun& run, BGB_CSheet* sheet, tagRVCT3* seg, const tagRPT3* up, int, uint8_t check, int,
                                     uint8_t mode, uint8_t test) {
  if (!sheet || !seg || !up) return nullptr;
  BGB_CZum* zum = sheet->zum;
  // 1. Search around the segment's start, with the host's selection conditions set aside: only
  // members are taken, whatever the user's conditions are, and those come back afterwards.
  const tagRPT3 at = seg->s;
  const tagRPT3 upU = unitOf({0, 0, 0}, *up);
  B_FigNode* piece = nullptr;
  tagRVCT3 axis{};
  BGB_sCSel.SaveActSelCnd();
  BGB_sCSel.InitSelCnd();
  BGB_sCSel.SetSelCheckFunc(0, nullptr, 0);
  BGB_sCSel.AddSelFigCnd(FIG_KIND_MEMBER, 1);
  // The figures under the point, once round (an aperture of one drawing unit; the ends are
  // then compared within the search tolerance).
  std::vector<B_FigNode*> found;
  BCLB_CPickOut2 pick(2);
  pick.Set(zum->zid, 1, tagRPT{at.x, at.y});
  tagBCLB_PickFig hit;
  while (pick.Get(&hit, 0) && (found.empty() || hit.fig != found.front())) found.push_back(hit.fig);
  for (B_FigNode* f : found) {
    if (!BGB_sCSel.Accepts(f, nullptr) || !bclbZidExistChk(bfigGetNodeZum(f)->zid)) continue;
    if ((f->kind & 0xFFFF) != FIG_KIND_MEMBER || !bfigIsAlive(f) || !isStraight(f) || !axisOf(f, &axis)) continue;
    if (dist(axis.s, at) >= kFindTol && dist(axis.e, at) >= kFindTol) continue;
    tagRPT3 d = unitOf(axis.s, axis.e);
    double c = std::clamp(d.x * upU.x + d.y * upU.y + d.z * upU.z, -1.0, 1.0);
    double ang = std::acos(c) * 180.0 / M_PI;
    if (std::fabs(ang - 90.0) > kAngleTol) continue;
    piece = f;
    break;
  }
  BGB_sCSel.LoadActSelCnd();
  // 2. None.
  if (!piece) return nullptr;
  // 3. Orientation: outward from the end at the segment's start.
  const bool atEnd = dist(axis.e, at) < dist(axis.s, at);
  const int16_t portAtStart = atEnd ? 1 : 0;
  tagRVCT3 out = atEnd ? tagRVCT3{axis.e, axis.s} : axis;
  // 4. Representation.
  if (check == 1 && test == 1 && representationDue(sheet, piece) != acmdReadMemberAttr(zum, piece)) return nullptr;
  // 5. Usage.
  if (check == 1) {
    if (mode == 3) return nullptr;
    if (!currentUsage(piece, at)) return nullptr;
  }
  // 6. Joints.
  std::vector<ZBA_ConnEntry> joints = runJoints(piece);
  bool joinedAtStart = std::any_of(joints.begin(), joints.end(),
                                   [&](const ZBA_ConnEntry& e) { return e.ownEnd == portAtStart; });
  if (!joinedAtStart) {
    if (!joints.empty() && std::fabs(axis.s.z - axis.e.z) > 0.0002) return nullptr;
    seg->s = out.e;
    return piece;
  }
  // 7. Merging the pieces of the line.
  const ZGB_CShoki* shoki = ZGB_sCSys.GetShoki(zum);
  const bool divide = shoki && shoki->general.divideStraight == 1;
  double keptStd = run.stdLength;
  if (divide) {
    if (!sameDir(unitOf(seg->s, seg->e), unitOf(out.s, out.e))) {
      seg->s = out.e;
      return piece;
    }
    run.stdLength = segLen(*seg);
  }
  std::vector<B_FigNode*> line{piece};
  tagRPT3 farEnd = out.e;
  double sum = segLen(out);
  // The walk steps from piece to piece through their joints, away from the piece joined behind
  // the segment's start; the port at which the next piece is joined tells which of its ends
  // comes first.
  int32_t prevId = 0, curId = static_cast<int32_t>(piece->id);
  for (const ZBA_ConnEntry& e : joints)
    if (e.ownEnd == portAtStart) prevId = e.id;
  for (;;) {
    if (sum > run.stdLength) break;
    int16_t port = 255;
    const int32_t nextId = acmdRouteStepToNextPiece(sheet, &curId, &prevId, nullptr, &port, nullptr, nullptr);
    B_FigNode* n = nextId ? bfigNode(zum, static_cast<uint32_t>(nextId)) : nullptr;
    tagRVCT3 ax;
    if (!n || !isStraight(n) || !axisOf(n, &ax) || std::find(line.begin(), line.end(), n) != line.end()) break;
    if (check == 1 && !currentUsage(n, farEnd)) break;
    bool startFirst = port == 0;
    if (port != 0 && port != 1) startFirst = dist(ax.s, farEnd) <= dist(ax.e, farEnd);
    const tagRPT3 next = startFirst ? ax.e : ax.s;
    sum += dist(farEnd, next);
    farEnd = next;
    line.push_back(n);
    prevId = curId;
    curId = nextId;
  }
  // 8. All but the first are removed in the modes that change the drawing.
  if (mode == 0 || mode == 3) {
    BFG_CConnectMng bracket;
    bracket.Begin();
    for (size_t i = 1; i < line.size(); ++i) bobjDelete(line[i], 0);
    bracket.End();
  }
  seg->s = farEnd;
  if (divide) run.stdLength = keptStd;
  return piece;
}

void acmdRouteCollectConnected(BGB_CZum* zum, tagRVCT3* stretch, B_FigNode* piece, std::vector<uint32_t>* ids) {
  // 1. A dead piece: nothing.
  tagRVCT3 axis;
  if (!bfigIsAlive(piece) || !axisOf(piece, &axis)) return;
  // 2. The stretch runs the piece's way.
  const tagRPT3 dir = unitOf(axis.s, axis.e);
  if (!sameDir(unitOf(stretch->s, stretch->e), dir)) std::swap(stretch->s, stretch->e);
  std::vector<B_FigNode*> got;
  auto beyond = [&](const tagRPT3& from, const tagRPT3& to) {   // `to` lies past `from` along dir
    return (to.x - from.x) * dir.x + (to.y - from.y) * dir.y + (to.z - from.z) * dir.z > 0;
  };
  // 3. Backward from the piece's start until the stretch's start is covered.
  tagRPT3 lo = axis.s;
  B_FigNode* cur = piece;
  while (beyond(stretch->s, lo)) {
    tagRPT3 far;
    B_FigNode* n = straightJoinedAt(zum, cur, lo, &far);
    if (!n || std::find(got.begin(), got.end(), n) != got.end()) break;
    got.push_back(n);
    lo = far;
    cur = n;
  }
  // 4. Forward from the piece's end.
  tagRPT3 hi = axis.e;
  cur = piece;
  while (beyond(hi, stretch->e)) {
    tagRPT3 far;
    B_FigNode* n = straightJoinedAt(zum, cur, hi, &far);
    if (!n || n == piece || std::find(got.begin(), got.end(), n) != got.end()) break;
    got.push_back(n);
    hi = far;
    cur = n;
  }
  // 5. Hand out or remove what was gathered.
  if (ids) {
    for (B_FigNode* n : got) ids->push_back(n->id);
  } else if (!got.empty()) {
    ACC_CMainDataGuard guard(0, 1);
    for (B_FigNode* n : got) bobjDelete(n, 0);
  }
  *stretch = {lo, hi};
}

B_FigNode* acmdRoutePrepareRunStart(const tagACD_RootRun& run, BGB_CZum* zum, tagACD_RootMember* member, const tagRVCT3* ref, tagRVCT3* seg,
                                    int mode) {
  if (!member || !ref || !seg) return nullptr;
  const tagRVCT3& rs = member->seg;
  const double L = segLen(*seg);
  // 1. A segment that is not the reference: moved parallel onto the reference's start.
  if (dist(rs.s, ref->s) > 1e-9 || dist(rs.e, ref->e) > 1e-9) {
    tagRPT3 d{ref->s.x - seg->s.x, ref->s.y - seg->s.y, ref->s.z - seg->s.z};
    seg->s = ref->s;
    seg->e = {seg->e.x + d.x, seg->e.y + d.y, seg->e.z + d.z};
    return member->node;
  }
  auto from = [&](const tagRPT3& p) {
    tagRPT3 at = p, end;
    tagRVCT3 along = rs;
    return tagRVCT3{p, *acmdRoutePointAlong(&at, &along, L, &end)};
  };
  // 2. The run does not continue the straight: the segment is laid on from the member's end.
  if (run.straightCont == 0) {
    *seg = from(rs.e);
    return nullptr;
  }
  // 3. The run continues it: the member and the straights joined on beyond it are gathered.
  if (!zum && member->sheet) zum = member->sheet->zum;
  std::vector<B_FigNode*> gathered;
  B_FigNode* result = member->node;
  if (bfigIsAlive(member->node)) gathered.push_back(member->node);
  tagRPT3 far;
  B_FigNode* cur = bfigIsAlive(member->node) ? straightJoinedAt(zum, member->node, rs.e, &far) : nullptr;
  if (cur) {
    bool any = false;
    tagRPT3 q{};
    while (cur && dist(far, seg->e) < L && std::find(gathered.begin(), gathered.end(), cur) == gathered.end()) {
      gathered.push_back(cur);
      q = far;
      any = true;
      tagRPT3 next;
      B_FigNode* n = straightJoinedAt(zum, cur, far, &next);
      cur = n;
      far = next;
    }
    if (any && dist(seg->e, q) >= L) {
      seg->s = q;
      result = gathered.back();
    } else {
      *seg = from(any ? q : rs.e);
    }
  } else {
    *seg = from(rs.s);
  }
  // 4. The gathered pieces make way for the run in the modes that change the drawing.
  const uint32_t id = result ? result->id : 0;
  if (mode == 0 || mode == 3) {
    BFG_CConnectMng bracket;
    bracket.Begin();
    for (B_FigNode* n : gathered) bobjDelete(n, 0);
    bracket.End();
  }
  // 5. The result by its figure id; none when it was removed.
  B_FigNode* r = id ? bfigNode(zum, id) : nullptr;
  return r && bfigIsAlive(r) ? r : nullptr;
}
