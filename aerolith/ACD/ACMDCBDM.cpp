// "chbdimen": member lengths changed through a dimension. Step 502 takes the value text of one
// segment of a dimension; a bar in the command bar shows the segment's value, the user types
// the new value there (or into the command box), chooses how the joined members follow and
// confirms; the mouse, nearer one end of the segment than the other, chooses the end that moves.
// The dimension's point at that end moves along the segment so that the segment measures the
// new value, and with it what the dimension links there: a straight along the dimension line is
// stretched, and what is joined beyond its end goes along (the host's move by regions); the
// points the dimension's link records chain to that end move by the same step. While the mouse
// moves the dimension as it would be is previewed, with a mark: an arrow at the moving end
// pointing the way it moves and two circles at the end that stays. Where a member at an end runs
// across the dimension line and is joined to members that rise or fall, the bar offers to move
// it along their slope ("勾配に沿って移動"), the joined member followed being highlighted and
// switched with "切替(&C)"; where the far end of such a member meets a bend or tee that turns
// level, also to move level keeping the end levels of the joined members
// ("水平移動（接続部材の端末部FLを保持する）").
#include "ACMDCBDM.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <set>

#include "ACD/ACMDSBST.h"
#include "ACD_CBDm.h"
#include "ACMDBATD.h"
#include "ACMDSRCH.h"
#include "AcmdSelCheck.h"
#include "AcmdDriver.h"
#include "bob_dimension.h"
#include "codekit.h"
#include "figstore.h"
#include "forms.h"
#include "framekit.h"
#include "geomkit.h"
#include "member_msgs.h"
#include "partengine.h"
#include "stepkit.h"
#include "zfg_sizechg.h"
#include "zob_records.h"
#include "zbzi.h"
#include "zfg_zfigure.h"

ACMD_SOURCE_INFO(".\\ACD\\ACMDCBDM");

int acmdChbdimenStep(tagBCD_IF_Item* item);
int acmdChbdimenPickCond(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdChbdimenCheckPick(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdChbdimenDrag(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
// The move mark of a segment from the moving end S (where it is now) to the end E that stays, in
// units u (the drawing's second scale value): an arrow polygon at S pointing away from E (towards
// E when `shorten`), and circles of radius 2u and 1.4u about E.
void acdChbdimenMoveMark(B_CListForm* list, const tagRSEG& seg, int shorten, double u);

ACMD_STEP(chbdimen, 502, acmdChbdimenStep);
ACMD_STEP_SOURCE(chbdimen);

// ---- the preview parameter ---------------------------------------------------------------------

AOB_CChDimParametParm::AOB_CChDimParametParm(B_CListForm* out) : BOB_CParametrParm(nullptr, out) { m_pairs.reserve(4); }
AOB_CChDimParametParm::~AOB_CChDimParametParm() = default;

int AOB_CChDimParametParm::CheckPt(const tagRPT& p) const {
  for (const auto& [from, to] : m_pairs)
    if (lchkposPtPt(&p, &from)) return 1;
  return 0;
}

int AOB_CChDimParametParm::TransPt(const tagRPT& p, tagRPT* out) const {
  *out = p;
  for (const auto& [from, to] : m_pairs)
    if (lchkposPtPt(&p, &from)) {
      *out = to;
      return lchkposPtPt(&to, &p) ? 0 : 1;
    }
  return 0;
}

void AOB_CChDimParametParm::AddPair(const tagRPT& from, const tagRPT& to) { m_pairs.emplace_back(from, to); }
void AOB_CChDimParametParm::Clear() { m_pairs.clear(); }

// ---- the walk of the link records --------------------------------------------------------------

bool acdChbdimenWalkLinks(const ZDM_CUnionDimAttrList& links, int i, tagACD_ChbdimenChain* out) {
  const int n = static_cast<int>(links.GetSize());
  auto rec = [&](int r) -> const ZDM_CUnionDimAttr* { return r >= 0 && r < n ? &links[r] : nullptr; };
  auto count = [](const ZDM_CUnionDimAttr& r) { return r.kind == 2 ? r.chainCount : r.kind == 1 ? r.count : 0; };
  for (int walk = 0; walk < 2; ++walk) {
    const bool firstEnd = walk == 0;
    const int r0 = firstEnd ? i - 1 : i;
    const ZDM_CUnionDimAttr* R = rec(r0);
    if (!R) continue;
    if (R->kind == 1 && R->linked && R->count) {
      const int k = R->link;
      if (firstEnd ? i == k : i == k + 1) {
        out->multiplier = true;
        return true;
      }
      if (firstEnd && i == k + 2) out->first.push_back(i - 2);
      if (!firstEnd && k == i + 1) out->second.push_back(i + 1);
    } else if (R->kind == 2 && R->chainLinked && R->chainCount) {
      const bool inChain = firstEnd ? (i == R->first || i == R->second) : (i == R->first + 1 || i == R->second + 1);
      if (R->chainCount == 2 || inChain) return false;
      const int linked[2] = {R->first, R->second};
      for (int s = 0; s < std::min<int>(R->chainCount, 2); ++s) {
        int r = r0, j = i, L = linked[s];
        // Each step of a chain is taken once: a chain that leads back ends there.
        std::set<std::pair<int, int>> seen;
        while (seen.insert({r, L}).second) {
          if (!firstEnd && L == j + 1) out->second.push_back(++j);
          if (firstEnd && j == L + 2) out->first.push_back(--j - 1);
          const ZDM_CUnionDimAttr* T = rec(L);
          if (!T || T->kind == 0 || count(*T) < 2) break;
          if (r != T->first) {
            r = T->next;
            if (!rec(r)) break;
            L = rec(r)->first;
          } else if (r != T->second) {
            r = T->next;
            if (!rec(r)) break;
            L = rec(r)->second;
          } else {
            break;
          }
        }
      }
    }
  }
  return true;
}

namespace {

constexpr uint32_t kFlagPoint = 0x1;
constexpr uint32_t kFlagNoMore = 0x400;
constexpr uint32_t kSwitchKey = 0x50001;
constexpr double kTol = 1e-6;

// The picked segment: the dimension, its number, its ends E1 and E2, the value when picked, the
// points that move with each end (lists A and B: the end's own point first, then those chained
// to it), the members linked at the ends and the moving end (0 E1, 1 E2).
struct State {
  B_FigNode* dim = nullptr;
  int segment = 0;
  tagRPT e1{}, e2{};
  double oldValue = 0;
  int16_t zid = 0;
  int movingEnd = 0;
  double value = 0;
  std::vector<tagRPT> a, b;
  bool chainA = false, chainB = false;
  B_FigNode* endMember[2] = {nullptr, nullptr};
  ACD_CChBDim* bar = nullptr;
} S;
// The exchange record keeps the last value, mode and format between opens.
tagACD_ChBDimData s_data;
RECT s_barRect{0, 0, 0, 0};

void closeBar() {
  if (S.bar && S.bar->HasWindow()) S.bar->DestroyWindow();
}
void readBar() {
  if (S.bar) S.bar->GetData(&s_data);
}
// The value text of the picked segment lit up (or not).
void highlightSegment(bool on) {
  if (S.dim && bfigIsAlive(S.dim) && bclbZidExistChk(S.zid))
    if (B_FigNode* text = bfigNodeChild(S.dim, S.segment - 1)) bdspVivid(text, on ? 0x10001 : 0x10000, 0);
}

AcmdStepRecord<2> s_rec;
[[maybe_unused]] const bool s_recInit = acmdBuildStepRecord(
    s_rec, acmdSteps_chbdimen, {},
    {{.guidance = 16929, .pick = {}, .selMode = 1, .selCond = acmdChbdimenPickCond,
      .pickFilter = acmdChbdimenCheckPick},
     {.guidance = 16933, .pick = {}, .inputMode = 0x100, .drag = acmdChbdimenDrag, .selMode = 1}});

uint32_t flags() { return BGB_sParmData.eventWord; }

// The moving end: E2 when the mouse on the pick's sheet is strictly nearer E2 than E1.
int movingEndByMouse() {
  tagRPT m{};
  if (!bclbGetMousePos(&m, S.zid)) return 0;
  return m.Distance(S.e2) < m.Distance(S.e1) ? 1 : 0;
}

// Where the end goes for a change d of the segment's value: along the segment from the other.
tagRPT movedEnd(int end, double d) {
  const double f = (S.oldValue + d) / S.oldValue;
  const tagRPT& fixed = end ? S.e1 : S.e2;
  const tagRPT& moving = end ? S.e2 : S.e1;
  return {fixed.x + f * (moving.x - fixed.x), fixed.y + f * (moving.y - fixed.y)};
}

// The moves of an end's points: its own point by the end's step, each chained point by the
// same step (the previous moved point plus the step between the list's points).
std::vector<tagRSEG> movesOf(int end, double d) {
  const std::vector<tagRPT>& list = end ? S.b : S.a;
  const bool chain = end ? S.chainB : S.chainA;
  std::vector<tagRSEG> out;
  if (list.empty()) return out;
  const tagRPT& e = end ? S.e2 : S.e1;
  const tagRPT to = movedEnd(end, d);
  out.push_back({list[0], {list[0].x + to.x - e.x, list[0].y + to.y - e.y}});
  for (size_t k = 1; chain && k < list.size(); ++k) {
    const tagRPT& prev = out.back().e;
    out.push_back({list[k], {prev.x + list[k].x - list[k - 1].x, prev.y + list[k].y - list[k - 1].y}});
  }
  return out;
}

// ---- the candidates of the bar -----------------------------------------------------------------

bool isMemberKind(B_FigNode* n) {
  const uint32_t k = n ? (n->kind & 0xFFFF) : 0;
  return k == 0x500 || k == 0x600;
}
bool isUnit(B_FigNode* n) {
  const uint32_t k = n ? bfigHandleID(n) : 0;
  return k == 0x50120 || k == 0x60120;
}
bool parallelInPlan(const tagRPT3& u, const tagRPT3& v) {
  const double lu = std::hypot(u.x, u.y), lv = std::hypot(v.x, v.y);
  return lu < kTol || lv < kTol || std::fabs(u.x * v.y - u.y * v.x) / (lu * lv) < 1e-6;
}
bool perpendicularInPlan(const tagRPT3& u, const tagRPT3& v) {
  const double lu = std::hypot(u.x, u.y), lv = std::hypot(v.x, v.y);
  return lu > kTol && lv > kTol && std::fabs(u.x * v.x + u.y * v.y) / (lu * lv) < 1e-6;
}
// The figure joined at a part's port, with the partner's port; null when the port is open.
B_FigNode* joinedAt(const Z_CBzi& b, int port, int* partnerPort) {
  for (int i = 0; i < b.GetConnectNum(); ++i)
    if (b.GetConnectOwnNo(i) == port && b.GetConnectNode(i)) {
      if (partnerPort) *partnerPort = b.GetConnectCtrNo(i);
      return b.GetConnectNode(i);
    }
  return nullptr;
}
// A part's centre line at a port: from the port's point outwards.
tagRVCT3 centreLineAt(const Z_CBzi& b, int port) {
  tagRPT3 p{}, u{};
  b.GetCtrPos(port, &p);
  b.GetCtrVct(port, &u);
  return tagRVCT3{p, {p.x + u.x, p.y + u.y, p.z + u.z}};
}

void putCandidate(ACD_CChBDim* bar, int slot, B_FigNode* m, const tagRVCT3& v) {
  bar->m_member[slot] = m;
  bar->m_id[slot] = m->id & 0x7FFFFFFu;
  bar->m_vect[slot] = v;
}

// The number of taps a figure answers (0 for one that answers none).
size_t tapCount(B_FigNode* n) {
  ZFG_BziTapList taps;
  return n && bobjSend(n, ZFG_MSG_TAPS, &taps) == 0 ? taps.taps.size() : 0;
}
// Whether the part code has the kind "TX1" (its characters 5 to 7).
bool kindTX1(B_FigNode* n) {
  char code[16] = {};
  return n && Z_CBziComn(n).GetBuzaiCode(code) && std::strncmp(code + 4, "TX1", 3) == 0;
}
// The outward direction of a part at a connection number (port number + 1).
bool directionAt(B_FigNode* n, int connection, tagRPT3* out) {
  return connection >= 1 && Z_CBzi(n, 1).GetCtrVct(connection - 1, out) == 1;
}

// The end connection of the far node F (reached at its connection `fc`) through which the end
// level of the member joined there can be kept: for a bend its other end, for a tee reached at
// its branch the main run, for a tee reached on its main run its branch (0 none). False when the
// tee's other main-run end goes on to a further member: the tap is then no candidate.
bool endConnectionOf(B_FigNode* f, int fc, int* endConn) {
  *endConn = 0;
  if (!isMemberKind(f)) return true;
  if (bobjSend(f, ZFG_MSG_HAS_R_EXPRESSION, nullptr) != 0) {
    *endConn = fc == 1 ? 2 : fc == 2 ? 1 : 0;
    return true;
  }
  if (bobjSend(f, ZFG_MSG_IS_BRANCH, nullptr) == 0) return true;
  if (fc == 3) {
    *endConn = 1;
    return true;
  }
  if (fc != 1 && fc != 2) return true;
  ZOB_CBziChgParm q;
  q.endMask = ZOB_CHG_END_JOINT;
  q.endBlock[6] = fc == 1 ? 2 : 1;
  q.result = 0;
  bobjSend(f, ZFG_MSG_CHANGE_QUERY, &q);
  if (q.endRec && q.joint && q.joint->partner && tapCount(q.joint->partner) >= 2) return false;
  *endConn = 3;
  return true;
}

// Whether the end level of the member joined between c and F can be kept at flange k of the end
// member g: F's centre line at its end connection and g's direction both level, and either
// parallel in plan (unless a "TX1" part of c or F changes its height there) or, not parallel,
// F's end connection in line in plan with its connection to the candidate.
bool endLevelKept(B_FigNode* g, const tagRPT3& gv, B_FigNode* c, B_FigNode* f, int fc, int endConn) {
  tagRPT3 fv{};
  if (!directionAt(f, endConn, &fv) || !zlmchkpos3dKobaiHzVct(&fv) || !zlmchkpos3dKobaiHzVct(&gv)) return false;
  if (!parallelInPlan(fv, gv)) {
    tagRPT3 own{};
    return directionAt(f, fc, &own) && parallelInPlan(fv, own);
  }
  const Z_CBzi bg(g, 1);
  tagRPT3 gs{}, ge{};
  if (kindTX1(c) && bg.GetCtrPos(0, &gs) && bg.GetCtrPos(1, &ge) && lfigCmpr1D(gs.z, ge.z) != 0) return false;
  if (kindTX1(f)) {
    ZFG_BziTapList taps;
    if (bobjSend(f, ZFG_MSG_TAPS, &taps) == 0 && size_t(endConn - 1) < taps.taps.size()) {
      const tagZOB_BziTappInfo& t = taps.taps[size_t(endConn - 1)];
      if (lfigCmpr1D(t.seg[0].z, t.seg[1].z) != 0) return false;
    }
  }
  return true;
}

// The members that can follow the slope at each end: for an end member across the dimension
// line, the members joined through its fittings (or a fitting of four taps or more itself) whose
// centre line at the joint rises or falls; and per end whether the end levels of the members
// joined there can be kept (the far end of such a member meets a bend or tee that turns level).
void acdChbdimenFindCandidates(B_FigNode* dim) {
  ACD_CChBDim* bar = S.bar;
  bar->ClearCandidates();
  S.endMember[0] = S.endMember[1] = nullptr;
  BGB_CZum* zum = bfigGetNodeZum(dim);
  ZDM_CUnionDimAttrList links;
  if (!zum || bobjSend(dim, BOB_MSG_DIM_UNION, &links) != 0) return;
  for (int e = 0; e < 2; ++e) {
    const int r = S.segment - 1 + e;
    if (r >= 0 && r < links.GetSize() && links[r].kind == 1) S.endMember[e] = bfigNode(zum, uint32_t(links[r].figure));
  }
  auto member = [](B_FigNode* n) { return n && bobjSend(n, ZFG_MSG_IS_STRAIGHT, nullptr) == 1; };
  if (!member(S.endMember[0]) && !member(S.endMember[1])) return;
  const tagRPT3 line{S.e2.x - S.e1.x, S.e2.y - S.e1.y, 0};
  for (int e = 0; e < 2; ++e) {
    B_FigNode* g = S.endMember[e];
    if (!g) continue;
    const Z_CBzi bg(g, 1);
    tagRPT3 gv{};
    if (bg.GetConnectNum() < 1 || !bg.GetCtrVct(0, &gv) || parallelInPlan(gv, line)) continue;
    bool level[2] = {false, false};
    for (int k = 0; k < bg.GetFlngCnt() && k < 2; ++k) {
      int back = -1;
      B_FigNode* c = joinedAt(bg, k, &back);
      if (!c || (c->flags & 0x40000000u) || !(isMemberKind(c) || isUnit(c))) continue;
      const Z_CBzi bc(c, 1);
      const Z_CZFigure fig(c);
      const int taps = fig.GetTapNum();
      if (bobjSend(c, ZFG_MSG_IS_FIXED_LEG, nullptr) != 0) {
        const int v = back + 1;   // c's connection number at g
        if (taps >= 4) {
          putCandidate(bar, 2 * e, c, centreLineAt(bc, v == 1 || v == 2 ? 2 : 0));
          continue;
        }
        B_FigNode* n1 = joinedAt(bc, 0, nullptr);
        B_FigNode* n2 = joinedAt(bc, 1, nullptr);
        if (v == 3 && n1 && n2 && tapCount(n1) >= 2 && tapCount(n2) >= 2) {
          putCandidate(bar, 2 * e, c, centreLineAt(bc, 0));
          continue;
        }
      }
      for (int q = 0; q < taps; ++q) {
        if (q == back || (isUnit(c) && joinedAt(bc, q, nullptr))) continue;
        const tagRVCT3 v = centreLineAt(bc, q);
        const tagRPT3 dir{v.e.x - v.s.x, v.e.y - v.s.y, v.e.z - v.s.z};
        if (parallelInPlan(gv, dir) || (isUnit(c) && !perpendicularInPlan(gv, dir))) continue;
        // The far node F: beyond the straight joined at the tap, or what is joined there.
        int mPort = -1;
        B_FigNode* m = joinedAt(bc, q, &mPort);
        B_FigNode* f = nullptr;
        int fc = 0;
        if (member(m)) {
          if (isMemberKind(m)) {
            const Z_CBzi bm(m, 1);
            int fPort = -1;
            f = joinedAt(bm, bm.GetPairCtrNo(mPort), &fPort);
            fc = fPort + 1;
          }
        } else if (m) {
          f = m;
          fc = mPort + 1;
        }
        int endConn = 0;
        if (f && !endConnectionOf(f, fc, &endConn)) continue;
        double slope = 0;
        acdSlopeOfVector(v, &slope);
        if (slope == 0) continue;
        B_FigNode* cand = member(m) ? m : c;
        ++bar->m_count;
        putCandidate(bar, k + 2 * e, cand, v);
        if (!bar->m_member[(1 - k) + 2 * e]) putCandidate(bar, (1 - k) + 2 * e, cand, v);
        if (fig.IsBuzai() && endConn) level[k] = endLevelKept(g, gv, c, f, fc, endConn);
        break;
      }
    }
    bar->m_level[e] = level[0] || level[1] ? 1 : 0;
  }
}

// Along the slope: the end member at the moving end rises or falls with the highlighted
// candidate, by the difference of the candidate's heights where the member's centre line meets
// the candidate's vertical plane before and after the move.
void acdChbdimenFollowSlope(B_FigNode* dim, B_FigNode* c) {
  B_FigNode* g = S.endMember[S.movingEnd];
  if (!g || !c || !bfigIsAlive(g) || !bfigIsAlive(c) || !bfigIsAlive(dim)) return;
  const Z_CBzi bg(g, 1), bc(c, 1);
  tagRPT3 a{}, b{}, p{}, q{};
  if (!bg.GetCtrPos(0, &a) || !bg.GetCtrPos(1, &b) || !bc.GetVectPoi(0, &p) || !bc.GetVectPoi(1, &q)) return;
  if (lchkpos3dPtPt(&p, &q)) return;
  const double f = S.value / S.oldValue;
  const tagRPT& fixed = S.movingEnd ? S.e1 : S.e2;
  const tagRPT& moving = S.movingEnd ? S.e2 : S.e1;
  const tagRPT3 d{fixed.x + f * (moving.x - fixed.x) - moving.x, fixed.y + f * (moving.y - fixed.y) - moving.y, 0};
  // The candidate's vertical plane: normal across its plan direction.
  const double px = q.x - p.x, py = q.y - p.y, pl = px * px + py * py;
  if (pl < kTol) return;
  const tagRPT3 n{py, -px, 0};
  auto meet = [&](const tagRPT3& s, const tagRPT3& e, tagRPT3* at, double* h) {
    const double den = n.x * (e.x - s.x) + n.y * (e.y - s.y);
    if (std::fabs(den) < 1e-12) return false;
    const double t = (n.x * (p.x - s.x) + n.y * (p.y - s.y)) / den;
    *at = {s.x + t * (e.x - s.x), s.y + t * (e.y - s.y), s.z + t * (e.z - s.z)};
    const double k = ((at->x - p.x) * px + (at->y - p.y) * py) / pl;
    *h = p.z + k * (q.z - p.z);
    return true;
  };
  tagRPT3 i1{}, i2{};
  double h1 = 0, h2 = 0;
  const tagRPT3 a2{a.x + d.x, a.y + d.y, a.z}, b2{b.x + d.x, b.y + d.y, b.z};
  if (!meet(a, b, &i1, &h1) || !meet(a2, b2, &i2, &h2)) return;
  const double dz = (h2 - i2.z) - (h1 - i1.z);
  if (std::fabs(dz) < kTol) return;
  B_CFormVctPt form;
  if (bobjGetForm(g, &form) != 1 || form.GetNum() < 2) return;
  for (uint32_t k = 0; k < 2; ++k) {
    tagRPT3 v = form.GetPt(k);
    v.z += dz;
    form.SetPt(k, v);
  }
  tagZFG_BziChgRec shape{};
  shape.fig = g;
  shape.mode = 3;
  shape.form = &form;
  bobjSend(g, FIT_MSG_NEW_FORM, &shape);
  bobjSend(g, ZFG_MSG_MAKE_AGAIN, nullptr);
}

// The host moves the dimension's points in small regions about each move's start, and what
// they link, by the first move's vector; keeping the joined members' end levels with mode 2.
int acdChbdimenApplyMove(B_FigNode* dim, const std::vector<tagRSEG>& moves, int all) {
  if (moves.empty()) return 1;
  const tagRPT v{moves[0].e.x - moves[0].s.x, moves[0].e.y - moves[0].s.y};
  if (lfigCmpr0D(std::hypot(v.x, v.y)) == 0) return 1;
  lmtransPush();
  lmtransSetMove(&v, 0);
  CArray<B_CEntRegion> regions;
  acdEntRegionArrayInit(&regions);
  for (size_t k = 0; k < (all ? moves.size() : 1); ++k) {
    const tagRPT& p = moves[k].s;
    B_CEntRegion r;
    acdEntRegionArrayAdd(&regions, *acdAreaMsgInit(&r, tagRAREA{p.x - 1, p.y - 1, p.x + 1, p.y + 1}));
  }
  BOB_CParametrParm parm(&regions, nullptr);
  const int answer = bobjSend(dim, s_data.mode == 2 ? BOB_MSG_PARAMETRIC_MOVE_LEVEL : BOB_MSG_PARAMETRIC_MOVE, &parm);
  acdEntRegionArrayFree(&regions);
  lmtransPop();
  if (answer == FIG_MSG_REFUSED) {
    ACMD_ERR(1);
    return 0;
  }
  return 1;
}

// The change: each end's points moved (only the moving end's by a step), the end along the slope
// first when the bar asks for it.
void applyChange() {
  if (!S.dim || !bfigIsAlive(S.dim) || S.oldValue <= 0) return;
  const double d = S.value - S.oldValue;
  const double d1 = S.movingEnd ? 0 : d, d2 = S.movingEnd ? d : 0;
  const std::vector<tagRSEG> a = movesOf(0, d1), b = movesOf(1, d2);
  auto nonZero = [](const std::vector<tagRSEG>& m) { return !m.empty() && m[0].s.Distance(m[0].e) > kTol; };
  if (s_data.mode == 0 && (nonZero(b) || nonZero(a))) acdChbdimenFollowSlope(S.dim, S.bar->m_highlighted);
  if (d1 < 0 && -d1 > S.oldValue) {
    acdChbdimenApplyMove(S.dim, b, S.chainB);
    acdChbdimenApplyMove(S.dim, a, S.chainA);
  } else {
    acdChbdimenApplyMove(S.dim, a, S.chainA);
    acdChbdimenApplyMove(S.dim, b, S.chainB);
  }
}

int32_t work(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec, int16_t phase, int stage) {
  (void)item;
  (void)rec;
  switch (phase) {
    case BCD_PHASE_START:
      if (!S.bar) {
        S.bar = new ACD_CChBDim();
        S.bar->SetRectPtr(&s_barRect);
      }
      return ACMD_ANS_START;
    case BCD_PHASE_INPUT:
      if (flags() & ACMD_EVENT_CANCELLED) {
        if (stage == 1) {
          highlightSegment(false);
          closeBar();
        }
        return 0x2000001;
      }
      if (stage == 0) {
        highlightSegment(true);
        acdChbdimenFindCandidates(S.dim);
        S.bar->m_zid = S.zid;
        s_data.value = S.oldValue;
        s_data.multiplier = 0;
        S.movingEnd = 0;
        S.bar->m_end = 0;
        S.bar->Open(ACD_CHBDIM_TEMPLATE, bwndGetMainFrame(), s_data, 1);
        acdChbdimenBarSetModes(S.bar);
        return ACMD_ANS_TAKEN;
      }
      if (flags() == kSwitchKey) {
        if (S.bar->CanSwitch()) S.bar->SwitchSide();
        return BCD_ASK_AGAIN;
      }
      // A value typed into the command box goes into the bar as if typed there.
      if (!(flags() & (kFlagPoint | kFlagNoMore)) && S.bar->HasWindow()) {
        char text[64];
        std::snprintf(text, sizeof text, "%.10g", BGB_sParmData.value);
        S.bar->SetCtlText(IDC_CHBDIM_VALUE, text);
      }
      readBar();
      // An unusable value keeps the input, without a message.
      if (!(s_data.value > 0) || !std::isfinite(s_data.value) || (s_data.multiplier > 0 && s_data.value > 5000))
        return BCD_ASK_AGAIN;
      S.value = s_data.value;
      S.movingEnd = movingEndByMouse();
      highlightSegment(false);
      closeBar();
      return ACMD_ANS_TAKEN;
    case BCD_PHASE_EXEC:
      applyChange();
      S.dim = nullptr;
      return ACMD_ANS_EXEC;
    case BCD_PHASE_END:
      if (stage == 1) highlightSegment(false);
      readBar();
      closeBar();
      delete S.bar;
      S = State{};
      return ACMD_ANS_END;
    case BCD_PHASE_SUSPEND:
      if (stage == 1) {
        readBar();
        closeBar();
      }
      return acmdPhaseAnswer(phase);
    case BCD_PHASE_RESUME:
      if (stage == 1 && S.bar) S.bar->Open(ACD_CHBDIM_TEMPLATE, bwndGetMainFrame(), s_data, 0);
      return acmdPhaseAnswer(phase);
    default: return acmdPhaseAnswer(phase);
  }
}

}  // namespace

int acmdChbdimenPickCond(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  BGB_sCSel.InitSelCnd();
  BGB_sCSel.AddSelFigCnd(273, 1);
  BGB_sCSel.AddSelFigCnd(289, 1);
  if (rec && rec->inputItems && rec->curInput >= 0 && rec->curInput < rec->inputCount)
    rec->inputItems[rec->curInput].words[4] = 0;
  return 0;
}

// The pick of a segment's value text: the segment's ends, its value and the points that move
// with each end.
int acdChbdimenAnalyse(B_FigNode* fig, int16_t zid, const tagRPT& point) {
  tagBOB_DimSegment seg;
  const int n = bobjDimSegmentAtText(fig, point, &seg);
  if (n < 1 || seg.start.Distance(seg.end) < kTol) return 0;
  tagRPT p1{}, p2{};
  if (!bobjDimPoint(fig, n - 1, &p1) || !bobjDimPoint(fig, n, &p2)) return 0;
  tagACD_ChbdimenChain chain;
  ZDM_CUnionDimAttrList links;
  if (bobjSend(fig, BOB_MSG_DIM_UNION, &links) == 0 && !acdChbdimenWalkLinks(links, n, &chain)) return 0;
  S.a = {p1};
  S.b = {p2};
  for (auto [indices, list] : {std::pair{&chain.first, &S.a}, std::pair{&chain.second, &S.b}})
    for (int k : *indices) {
      tagRPT p{};
      if (bobjDimPoint(fig, k, &p)) list->push_back(p);
    }
  S.chainA = S.a.size() > 1;
  S.chainB = S.b.size() > 1;
  S.dim = fig;
  S.segment = n;
  S.e1 = seg.start;
  S.e2 = seg.end;
  S.zid = zid;
  const BGB_CZum* zum = bfigGetNodeZum(fig);
  S.oldValue = seg.start.Distance(seg.end) * (zum ? zum->scale1 : 1.0);
  return 1;
}

int acmdChbdimenCheckPick(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  B_FigNode* fig = nullptr;
  int16_t zid = 0;
  tagRPT point{};
  if (!acmdBatdCurrentPick(rec, &fig, &zid, &point)) return BCD_CB_REFUSE;
  if (!bclbZidExistChk(zid) || !fig || !bfigIsAlive(fig)) return BCD_CB_REFUSE;
  const uint32_t id = bfigHandleID(fig);
  if (id != 0x50111 && id != 0x50121 && id != BOB_DIM_KIND) return BCD_CB_REFUSE;
  return acdChbdimenAnalyse(fig, zid, point) == 1 ? BCD_CB_ACCEPT : BCD_CB_REFUSE;
}

void acdChbdimenMoveMark(B_CListForm* list, const tagRSEG& seg, int shorten, double u) {
  const tagRPT s = seg.s, e = seg.e;
  const double a = shorten ? std::atan2(e.y - s.y, e.x - s.x) : std::atan2(s.y - e.y, s.x - e.x);
  const double c = std::cos(a), n = std::sin(a);
  const double arrow[7][2] = {{-u, 2 * u}, {-u, -2 * u}, {2 * u, -2 * u}, {2 * u, -4 * u},
                              {7 * u, 0}, {2 * u, 4 * u}, {2 * u, 2 * u}};
  B_CFormVctPt poly;
  poly.SetDefault(56);
  for (const auto& p : arrow) poly.Add({s.x + p[0] * c - p[1] * n, s.y + p[0] * n + p[1] * c, 0});
  poly.Add(poly.GetPt(0));
  list->Entry(poly);
  for (double r : {2 * u, 1.4 * u}) {
    B_CFormVctPt circle;
    circle.SetDefault(64);
    circle.Add({e.x, e.y, 0});
    circle.Add({e.x + r, e.y, 0});
    list->Entry(circle);
  }
}

int acdChbdimenPreview(int16_t zid, B_FigNode* dim) {
  if (!dim || !bfigIsAlive(dim) || S.oldValue <= 0) return 0;
  readBar();
  const double n = s_data.value;
  if (!(n > 0) || !std::isfinite(n) || std::fabs(n - S.oldValue) < kTol || (s_data.multiplier > 0 && n > 5000)) return 0;
  const int end = S.movingEnd;
  const double d = n - S.oldValue;
  B_CListForm list;
  AOB_CChDimParametParm parm(&list);
  for (const tagRSEG& m : movesOf(end, d)) parm.AddPair(m.s, m.e);
  bobjSend(dim, BOB_MSG_PARAMETRIC_PREVIEW, &parm);
  const tagRPT& fixed = end ? S.e1 : S.e2;
  const tagRPT& moving = end ? S.e2 : S.e1;
  const BGB_CZum* zum = bfigGetNodeZum(dim);
  acdChbdimenMoveMark(&list, tagRSEG{moving, fixed}, d < 0 ? 1 : 0, zum ? zum->scale2 : 1.0);
  if (list.GetEntryNum() == 0) return 0;
  brubberDraw(zid, &list, 0, 0);
  return 1;
}

// The preview while the value waits: the moving end follows the mouse (the end it is nearer to),
// its candidate highlighted, then the dimension as the host would make it with the moving end's
// points moved, and the move mark; nothing for an unusable value.
int acmdChbdimenDrag(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  if (!S.dim || !bfigIsAlive(S.dim) || S.oldValue <= 0) return 0;
  readBar();
  const double n = s_data.value;
  if (!(n > 0) || !std::isfinite(n) || std::fabs(n - S.oldValue) < kTol || (s_data.multiplier > 0 && n > 5000)) return 0;
  const int end = movingEndByMouse();
  if (end != S.movingEnd || !S.bar->m_highlighted) {
    S.movingEnd = end;
    S.bar->m_end = static_cast<uint8_t>(end);
    S.bar->HighlightCandidate();
  }
  acdChbdimenPreview(S.zid, S.dim);
  return 0;
}

int acmdChbdimenStep(tagBCD_IF_Item* item) {
  acmdSaveModeFlagGuard mode(ZGB_sCSys.statusWord);
  ZGB_sCSys.statusWord = 1;
  return acmdBatdWizard(item, &s_rec.host, work);
}
