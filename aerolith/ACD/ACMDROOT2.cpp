// Movable section checks of the route section move and spacing change (see ACMDROOT2.h).
#include "ACMDROOT2.h"

#include <cmath>
#include <cstring>

#include "ACC_FigNode.h"
#include "ACC_Geom.h"
#include "ACMDSRCH.h"
#include "Acd_Rot2.h"
#include "AcmdDriver.h"
#include "AcmdRouteShared.h"
#include "Acmdrolb.h"
#include "codekit.h"
#include "framekit.h"
#include "mfc/afxwin.h"
#include "propkit.h"
#include "ACC_RMov.h"
#include "figstore.h"
#include "geomkit.h"
#include "member_msgs.h"
#include "partindex.h"
#include "syskit.h"
#include "zfg_sizechg.h"
#include "zbzi.h"

namespace {

// Reference direction for the slope tests: straight up along z. A segment at 90 degrees to it is
// level; one at 0 or 180 is upright, so an upright segment counts whichever way it is drawn.
const tagRVCT3 kVertical{{0, 0, 0}, {0, 0, 1}};

double angleFromVertical(const tagRVCT3& seg) { return lfig3dGetVctVctAng(&kVertical, &seg); }
bool isHorizontal(double a) { return lfigCmprAng(a, 90) == 0; }
bool isVertical(double a) { return lfigCmprAng(a, 0) == 0 || lfigCmprAng(a, 180) == 0; }

// Both points must exist. On false, out may already hold the new start point, so callers use it
// only after a true result.
bool vectSeg(const Z_CBzi& bzi, int i, int j, tagRVCT3* out) {
  return bzi.GetVectPoi(i, &out->s) == 1 && bzi.GetVectPoi(j, &out->e) == 1;
}

bool alive(B_FigNode* node) { return node && bfigIsAlive(node) == 1; }

// Member check; `sloped` lets a pipe lie at a slope (only an upright one is refused).
uint8_t checkMember(B_FigNode* node, bool sloped) {
  Z_CBzi bzi(node, 1);
  tagRVCT3 seg;
  if (!vectSeg(bzi, 0, 1, &seg)) return 1;
  const double a = angleFromVertical(seg);
  const uint32_t flags = bzi.GetFlag();
  uint8_t result;
  // A pipe at 45 degrees passes here because it is not upright, while with sloped false it is
  // refused because it is not at 90. The mask holds the two bits of the branch test below plus
  // 0x20000, so a pipe with only 0x20000 set loses the slope allowance but still has its branch
  // checked.
  if (sloped && (flags & BZI_FLAG_PIPE) && !(flags & 0x29000))
    result = isVertical(a) ? 1 : 0;
  else
    result = isHorizontal(a) ? 0 : 1;
  // A part with a branch end: the branch must stand level or upright.
  if (bzi.GetFlngCnt() >= 3 && !(flags & 0x9000)) {
    // Index 2 is the third flange. If its vector cannot be read, the branch is not tested and the
    // result from the main section stands.
    tagRPT3 d;
    if (bzi.GetCtrVct(2, &d)) {
      const tagRVCT3 branch{{0, 0, 0}, d};
      const double b = angleFromVertical(branch);
      if (!isVertical(b) && !isHorizontal(b)) return 1;
    }
  }
  return result;
}

// Number of vector points the sections of a member run through: one more than the largest
// centre-point number of its flanges, at least 2.
int sectionPoints(const Z_CBzi& bzi) {
  // Starting at 1 gives the minimum of two points, that is one section. Centre numbers 0, 3 and 1
  // give four points, so sections 0 to 2.
  int largest = 1;
  for (int i = 0; i < bzi.GetFlngCnt(); ++i)
    if (bzi.GetCtrNo(i) > largest) largest = bzi.GetCtrNo(i);
  return largest + 1;
}

// Whether the section chosen by a search is level, or the next one when the pick stood on the
// vertex between them.
uint8_t levelSection(const Z_CBzi& bzi, int n, int16_t section, bool atVertex, int16_t* out) {
  tagRVCT3 seg;
  if (vectSeg(bzi, section, section + 1, &seg) && isHorizontal(angleFromVertical(seg))) {
    *out = section;
    return 0;
  }
  // Section k runs from point k to k + 1, so the next one needs point k + 2 to exist. With n = 4,
  // section 1 can fall through to section 2, but section 2 has no successor and is refused.
  if (!atVertex || section + 2 > n - 1) return 1;
  if (vectSeg(bzi, section + 1, section + 2, &seg) && isHorizontal(angleFromVertical(seg))) {
    *out = static_cast<int16_t>(section + 1);
    return 0;
  }
  return 1;
}

// The nearest point stands on the segment's end vertex.
bool onSegmentEnd(uint32_t code) { return code == LFIG_POS_AT_E || code == LFIG_POS_BEYOND; }

// Searches in plan: the z of each section is dropped and the pick is compared with the flattened
// segments. The slope is not considered until levelSection examines the winner, so a nearer
// sloping section is not passed over for a level one farther away, except across a shared vertex.
uint8_t findPlan(B_FigNode* node, const tagRPT* pick, int16_t* section) {
  Z_CBzi bzi(node, 1);
  const int n = sectionPoints(bzi);
  double best = LFIG_NO_VALUE;
  int16_t found = 0;
  bool atVertex = false;
  for (int i = 0; i < n - 1; ++i) {
    tagRVCT3 s3;
    // Sections that cannot be read are skipped. If none can be measured, found stays 0 and
    // levelSection decides on section 0.
    if (!vectSeg(bzi, i, i + 1, &s3)) continue;
    const tagRLINE seg{{s3.s.x, s3.s.y}, {s3.e.x, s3.e.y}};
    tagRPT near;
    const uint32_t code = lptNearToSeg(pick, &seg, &near);
    if (code == LFIG_POS_FAILED) continue;
    const double d = lfigLengPtPt(pick, &near);
    // Strictly nearer wins, so on a tie the earlier section is kept. A pick on the vertex between
    // sections 0 and 1 therefore finds 0, and atVertex lets levelSection try 1 if 0 is not level.
    if (lfigCmpr1D(best, d) > 0) {
      best = d;
      found = static_cast<int16_t>(i);
      // Set again with each new best, so it describes the winning section. The last section, n -
      // 2, has no next one to offer.
      atVertex = i != n - 2 && onSegmentEnd(code);
    }
  }
  return levelSection(bzi, n, found, atVertex, section);
}

}  // namespace

// Collects the live sleeve members of the member's drawing whose sheets have the same view scale
// as its own. The return value is 1 in every case, so a caller must look at the list: it stays
// empty when the member is not alive or has no sheet or drawing.
int acmdRouteMoveSheetMembers(B_FigNode* member, CArray<B_FigNode*>* list) {
  if (!list) return 1;
  list->RemoveAll();
  BGB_CSheet* own = alive(member) ? accNodeSheet(member) : nullptr;
  BGB_CZum* zum = own ? bfigGetNodeZum(member) : nullptr;
  if (!zum) return 1;
  const double scale = accViewScale(own);
  BFG_CWalkTop walk(zum);
  for (B_FigNode* n = walk.Current(); n; n = walk.Next()) {
    // Only the low 16 bits of kind hold the figure kind, so the upper bits are masked off before
    // comparing.
    const uint32_t kind = n->kind & 0xFFFF;
    if (!alive(n) || (kind != FIG_KIND_MEMBER && kind != FIG_KIND_MEMBER_600)) continue;
    BGB_CSheet* s = accNodeSheet(n);
    if (!s || lfigCmpr1D(accViewScale(s), scale) != 0) continue;
    if (bobjSend(n, ZFG_MSG_IS_RECT_SLEEVE, nullptr) == 1 || bobjSend(n, ZFG_MSG_IS_ROUND_SLEEVE, nullptr) == 1)
      list->Add(n);
  }
  return 1;
}

// Move check: a pipe may slope as long as it is not upright. The spacing check below passes false
// and so requires a level member.
uint8_t acmdRouteMoveCheckMember(B_FigNode* node) { return alive(node) ? checkMember(node, true) : 1; }

uint8_t acmdRouteSpaceCheckMember(B_FigNode* node) { return alive(node) ? checkMember(node, false) : 1; }

uint8_t acmdRouteMoveFindFlexSection(B_FigNode* node, const tagRPT* pick, int16_t* section) {
  return alive(node) ? findPlan(node, pick, section) : 1;
}

uint8_t acmdRouteSpaceFindFlexSection(B_FigNode* node, const tagRPT* pick, int16_t* section) {
  return alive(node) ? findPlan(node, pick, section) : 1;
}

// Same search as findPlan but measured in space, so sections that overlap in plan are told apart
// by height.
uint8_t acmdRouteMoveFindFlexSection3d(B_FigNode* node, const tagRPT3* pick, int16_t* section) {
  if (!alive(node)) return 1;
  Z_CBzi bzi(node, 1);
  const int n = sectionPoints(bzi);
  double best = LFIG_NO_VALUE;
  int16_t found = 0;
  bool atVertex = false;
  for (int i = 0; i < n - 1; ++i) {
    tagRVCT3 seg;
    if (!vectSeg(bzi, i, i + 1, &seg)) continue;
    tagRPT3 foot;
    const uint32_t code = lpt3dVertToSeg(pick, &seg, &foot);
    if (code == LFIG_POS_FAILED) continue;
    // The foot of the perpendicular can lie outside the segment, so it is pulled back to the
    // nearer end. For a section from x = 0 to 100 and a pick at x = 130 on its line, the distance
    // becomes 30 rather than 0.
    if (code == LFIG_POS_BEFORE) foot = seg.s;
    if (code == LFIG_POS_BEYOND) foot = seg.e;
    const double d = lfig3dLengPtPt(pick, &foot);
    if (lfigCmpr1D(best, d) > 0) {
      best = d;
      found = static_cast<int16_t>(i);
      atVertex = i != n - 2 && onSegmentEnd(code);
    }
  }
  return levelSection(bzi, n, found, atVertex, section);
}

// Accepts a member for the spacing run, with 0, when its section is parallel to the base section.
// The member is checked before the base, and section is written only for a member that answers
// ZFG_MSG_IS_STRAIGHT2.
uint8_t acmdRouteSpaceCheckRun(B_FigNode* base, int16_t baseSection, B_FigNode* node, const tagRPT* pick,
                               int16_t* section) {
  // A null node makes flex false and then goes to acmdRouteSpaceCheckMember, which refuses it with
  // 1.
  const bool flex = node && bobjSend(node, ZFG_MSG_IS_STRAIGHT2, nullptr) == 1;
  const uint8_t check = flex ? acmdRouteSpaceFindFlexSection(node, pick, section) : acmdRouteSpaceCheckMember(node);
  if (check != 0) return check;
  if (!alive(base)) return 1;
  auto direction = [](B_FigNode* n, int16_t sec, tagRPT3* out) {
    Z_CBzi bzi(n, 1);
    const bool isFlex = bobjSend(n, ZFG_MSG_IS_STRAIGHT2, nullptr) == 1;
    tagRVCT3 seg;
    // A member that does not answer ZFG_MSG_IS_STRAIGHT2 is measured on points 0 to 1, and the
    // section number passed for it is ignored.
    if (!vectSeg(bzi, isFlex ? sec : 0, isFlex ? sec + 1 : 1, &seg)) return false;
    *out = accPt3Unit(seg.Vector());
    return true;
  };
  tagRPT3 a, b;
  if (!direction(base, baseSection, &a) || !direction(node, flex ? *section : 0, &b)) return 1;
  // Cross product of two unit vectors: its length is zero when they are parallel, in the same or
  // the opposite direction. (1,0,0) with (-1,0,0) gives zero and passes; (1,0,0) with (0,1,0)
  // gives (0,0,1) and is refused.
  const tagRPT3 c{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  return lfigCmpr0D(c.Length()) == 0 ? 0 : 1;
}

// ---- route step 502 ---------------------------------------------------------------------------------

namespace {

// Holds the status word at 1 for the life of the object. The member initializer reads the old
// value before the constructor body overwrites it, and the destructor puts it back on every way
// out of the step.
struct StatusKeep {
  int32_t kept = ZGB_sCSys.statusWord;
  StatusKeep() { ZGB_sCSys.statusWord = 1; }
  ~StatusKeep() { ZGB_sCSys.statusWord = kept; }
};


struct MoveStepRecord {
  tagBCD_WIZD_Save host;
  uint8_t own[64];
};
// Defined ahead of s_rec because the initializer of s_rec fills it, and objects in one source file
// are initialized in order of definition. pickMember later changes its second prompt.
AcmdStepTables<2> s_tables;

// Describes the two inputs: the first picks a member through acmdRouteMovePickFilter, the second
// asks for the destination while acmdRouteMovePreview draws the drag.
MoveStepRecord s_rec = [] {
  MoveStepRecord r{};
  acmdBuildStepRecord(r.host, acmdSteps_route, sizeof(MoveStepRecord), {},
                      {{.selMode = 1, .selCond = &acmdSelCondMembers, .pickFilter = &acmdRouteMovePickFilter},
                       {.inputMode = 0x100, .drag = &acmdRouteMovePreview}},
                      s_tables);
  return r;
}();

// The one move in progress, shared by picking, preview and commit. Its section and pick point must
// be set before acmdRouteMovePrepareEnds, sectionMove or the commit read them.
ACC_CRouteMove s_move;
// Owned here: created at the start of the step or at a pick, and freed only through deletePanel.
ACD_CRot2MovPtnDlg* s_panel = nullptr;
tagACD_MemberRef s_memberRef{};
// End-pattern candidates of each end (up to three codes, 0 after the last) and the current ones.
int16_t s_candidates[2][4] = {};
int s_candidate[2] = {0, 0};

// The window is destroyed before its object is deleted, and the pointer is cleared so that a
// second call does nothing.
void deletePanel() {
  if (!s_panel) return;
  if (s_panel->GetSafeHwnd()) s_panel->DestroyWindow();
  delete s_panel;
  s_panel = nullptr;
}

bool panelInUse() { return s_panel && s_panel->GetUseFlag(); }

// The displacement of the section for the destination `to`, starting at the picked point.
void sectionMove(const tagRPT3& to, tagRVCT3* out) {
  tagRVCT3 axis;
  s_move.GetSectionSeg(&axis);
  tagRPT3 from;
  s_move.GetPickPt(&from);
  const tagRVCT3 guide{from, from.Add(axis.Vector())};
  const tagRPT3* slope = nullptr;
  tagACD_RouteMovePanelState& st = acmdRouteMoveState;
  if (panelInUse() && st.pattern == 0) {
    // With pattern 0 the end chosen by switchEnd supplies the slope to follow. A zero vector means
    // that end offered none, and slope stays null.
    const tagRPT3& v = st.switchEnd == 0 ? st.startVector : st.endVector;
    if (lfigCmpr0D(v.Length()) != 0) slope = &v;
  }
  accRMoveSectionShift(s_move, guide, to, slope, out);
  // Shifts the result so that it starts at the picked point, keeping its direction and length.
  // With from at (10,0,0) and a result from (0,0,0) to (0,50,0), d is (10,0,0) and the vector
  // becomes (10,0,0) to (10,50,0).
  const tagRPT3 d = from.Sub(out->s);
  *out = {out->s.Add(d), out->e.Add(d)};
  // Ends that move along: 0 none, 1 start, 2 end, 3 both. This is rewritten on every call, so an
  // override has to come after sectionMove.
  int ends = 0;
  if (panelInUse() && st.pattern == 0) ends = st.switchEnd == 0 ? 1 : 2;
  if (panelInUse() && st.pattern == 2) ends = 3;
  s_move.SetMoveEnds(ends);
}

// Steps through the end patterns like a counter whose start digit turns fastest. With start codes
// 1, 2, 3 and end codes 2, 1 the pairs run (1,2), (2,2), (3,2), (1,1), (2,1), (3,1) and then
// return to (1,2).
void cycleCandidates() {
  const bool startMore = s_candidates[0][1] != 0, endMore = s_candidates[1][1] != 0;
  auto step = [](int e) {
    ++s_candidate[e];
    // A 0 marks the end of a shorter list. Returning true on the wrap tells the caller to advance
    // the other end.
    if (s_candidate[e] >= 3 || s_candidates[e][s_candidate[e]] == 0) {
      s_candidate[e] = 0;
      return true;
    }
    return false;
  };
  if (startMore && endMore) {
    if (step(0)) step(1);
  } else if (startMore) {
    step(0);
  } else if (endMore) {
    step(1);
  }
  s_move.startPattern = s_candidates[0][s_candidate[0]];
  s_move.endPattern = s_candidates[1][s_candidate[1]];
}

// A move handed over by the host's 3-D view: the view names the member, a point on it, a
// direction and a real distance, and reads the step's result back from the same record.
bool threeDRequest() { return CCD_sCThreeDGbl.mode == 1; }

void threeDFailed(const char* text) {
  CCD_sCThreeDGbl.result = 1;
  CCD_sCThreeDGbl.message = text;
}

// The moved member for the 3-D view: the first of the section, its start and its end neighbour
// still alive, else the member it asked for.
void writeResult(B_FigNode* asked) {
  CCD_sCThreeDGbl.result = 2;
  // The requested member is the fallback, replaced by the first live node in the list.
  CCD_sCThreeDGbl.resultNode = asked;
  for (B_FigNode* n : {s_move.GetBziNode(), s_move.GetStartNode(), s_move.GetEndNode()})
    if (alive(n)) {
      CCD_sCThreeDGbl.resultNode = n;
      break;
    }
}

// With the inter-sheet joints on in the member's drawing, the boxes and sleeves of its sheets go
// to the move, to be kept joined to the runs it moves.
void takeSheetMembers(B_FigNode* node) {
  const ZGB_CShoki* shoki = accGetNodeShoki(&ZGB_sCSys, node);
  if (!shoki || shoki->general.interSheet != 1 || (node->kind & 0xFFFF) == 0x480) return;
  CArray<B_FigNode*> list;
  acmdRouteMoveSheetMembers(node, &list);
  s_move.SetLinkedNodes(list);
}

// The section of the 3-D view's member at its point, and the destination the distance along the
// direction gives; false when the member cannot be moved.
bool threeDSection() {
  B_FigNode* node = CCD_sCThreeDGbl.member;
  const tagRPT3 point = CCD_sCThreeDGbl.point;
  if (!alive(node)) return false;
  int16_t section = 0;
  const uint8_t check = bobjSend(node, ZFG_MSG_IS_STRAIGHT2, nullptr) == 1
                            ? acmdRouteMoveFindFlexSection3d(node, &point, &section)
                            : acmdRouteMoveCheckMember(node);
  if (check != 0) return false;
  // The previous move is dropped only after the member has passed its check; everything below
  // fills the empty record again.
  s_move.Reset();
  if (accRMoveSetSection(s_move, node, section, &point) != 1) return false;
  takeSheetMembers(node);
  tagRVCT3 seg;
  s_move.GetSectionSeg(&seg);
  tagRPT3 corrected;
  if (accRMovePickPtHosei(tagRPT{point.x, point.y}, seg, corrected) == 0) return false;
  s_move.SetPickPt(&corrected);
  const double d = accScaleByView3(CCD_sCThreeDGbl.distance, accNodeSheet(node));
  const tagRPT3& v = CCD_sCThreeDGbl.direction;
  // The direction is used as given, so its length multiplies the distance: (0,1,0) with d = 50
  // moves the destination 50 along y.
  const tagRPT3 to = corrected.Add({v.x * d, v.y * d, v.z * d});
  s_move.SetCursorPt(&to);
  acmdRouteMovePrepareEnds();
  // Must follow acmdRouteMovePrepareEnds, which turns the flag on when an end can slope. Left on,
  // the panel's pattern would steer sectionMove for a request that never shows the bar.
  if (s_panel) s_panel->SetUseFlag(0);
  return true;
}

int32_t pickMember(tagBCD_WIZD_Save* rec) {
  if (threeDRequest()) {
    // Both inputs come from the request.
    if (alive(CCD_sCThreeDGbl.member)) return bcdMove(2);
    threeDFailed("*指示部材が見つかりませんでした。");
    bgbMsgNotify(63, 0, 0);
    return BCD_CB_REFUSE;
  }
  B_FigNode* node = rec->inputItems[0].node;
  tagRPT pick = BGB_sParmData.point;
  // The picked point snapped onto the member's centre line.
  BRV_CEntRev snap;
  const tagRPT3 picked{pick.x, pick.y, 0};
  tagRPT3 snapped;
  // The snapped point replaces the pick only if both calls succeed; otherwise the raw pick is
  // used.
  if (snap.Set(0, 0, &picked, 14, node, 0, nullptr) == 1 && snap.GetPt(&snapped) == 1) pick = {snapped.x, snapped.y};
  int16_t section = 0;
  const uint8_t check = bobjSend(node, ZFG_MSG_IS_STRAIGHT2, nullptr) == 1
                            ? acmdRouteMoveFindFlexSection(node, &pick, &section)
                            : acmdRouteMoveCheckMember(node);
  bool ok = check == 0;
  if (check == 1) AfxMessageBox("移動できないパターンです。");
  tagRPT3 corrected;
  if (ok) {
    s_move.Reset();
    const tagRPT3 p3{pick.x, pick.y, 0};
    ok = accRMoveSetSection(s_move, node, section, &p3) == 1;
    if (ok) takeSheetMembers(node);
    tagRVCT3 seg;
    s_move.GetSectionSeg(&seg);
    if (ok && check == 0 && accRMovePickPtHosei(pick, seg, corrected) == 0) ok = false;
    if (!ok && check == 0 && !s_move.GetBziNode()) AfxMessageBox("移動できないパターンです。");
  }
  if (!ok) {
    bdspVivid(node, 0x10000, 0);
    return BCD_CB_REFUSE;
  }
  // corrected is filled only when every check above has passed, which is why a refusal returns
  // before this line.
  s_move.SetPickPt(&corrected);
  // The bar goes with each move's work; the next move of the same command brings a new one.
  if (!s_panel) s_panel = new ACD_CRot2MovPtnDlg(nullptr);
  acmdRouteMoveState.member = node;
  BGB_sParmData.hasPoint2 = 1;
  BGB_sParmData.point2 = {corrected.x, corrected.y};
  // Needs the section and the pick point already in s_move. It also sets the panel's use flag and
  // the slope and keep values, so it has to run before panelInUse is asked and parm is built.
  acmdRouteMovePrepareEnds();
  // The prompt table outlives a move, so the plain guidance is put back first and replaced only if
  // the bar really opens.
  s_tables.prompt[1].guidance = 4;
  if (panelInUse()) {
    // The bar keeps the member's reference while it is open (its end switch shows the member).
    s_memberRef = {0, 0, node};
    tagACD_MovePtnParm parm{acmdRouteMoveState.pattern, acmdRouteMoveState.switchEnd, &s_memberRef,
                            acmdRouteMoveState.startSlope, acmdRouteMoveState.endSlope,
                            acmdRouteMoveState.startKeepFl, acmdRouteMoveState.endKeepFl, {}, {}};
    if (s_panel->Open(ACD_ROT2_TEMPLATE, accMainWnd(), &parm, 1)) {
      accFocusMainWnd();
      s_tables.prompt[1].guidance = 17554;
    }
  }
  return BCD_TAKE_NEXT;
}

// Takes the panel's current choice first, then either switches the end patterns on event 0x90001,
// ignores event 0x50001, or stores the point as the destination.
int32_t pickDestination() {
  if (s_panel && s_panel->GetSafeHwnd()) s_panel->GetMoveValues(&acmdRouteMoveState.pattern, &acmdRouteMoveState.switchEnd);
  if (BGB_sParmData.eventWord == 0x90001) {
    cycleCandidates();
    return BCD_CB_REFUSE;
  }
  if (BGB_sParmData.eventWord == 0x50001) return BCD_CB_REFUSE;
  const tagRPT3 to{BGB_sParmData.point.x, BGB_sParmData.point.y, 0.0};
  s_move.SetCursorPt(&to);
  // Hidden rather than deleted, because doMove still asks panelInUse through sectionMove.
  if (s_panel && s_panel->GetSafeHwnd()) ShowWindow(s_panel->GetSafeHwnd(), SW_HIDE);
  return BCD_TAKE_NEXT;
}

// Carries out the move and deletes the panel on every path. A 3-D request has made no pick, so its
// section, pick point and destination are set up here by threeDSection first.
int32_t doMove() {
  const bool threeD = threeDRequest();
  if (threeD && !threeDSection()) {
    threeDFailed("*移動できないパターンです。");
    deletePanel();
    return ACMD_ANS_EXEC;
  }
  tagRPT3 to;
  s_move.GetCursorPt(&to);
  tagRVCT3 m;
  // Comes before the 3-D adjustment below, since sectionMove sets the moving ends anew and would
  // undo it.
  sectionMove(to, &m);
  // The 3-D view moves both ends along when an end member is a round duct that a conversion can
  // make.
  if (threeD)
    for (B_FigNode* n : {s_move.GetStartNode(), s_move.GetEndNode()})
      if (n && bobjSend(n, ZFG_MSG_IS_ROUND_TO_RECT, nullptr) == 1) s_move.SetMoveEnds(3);
  CArray<B_FigNode*> moved;
  tagRVCT3 before, after;
  s_move.GetSectionSeg(&before);
  // Starting equal to before means that a commit which leaves after untouched counts as a section
  // that did not move.
  after = before;
  {
    // The braces end this object's life right after the commit, before the result is examined.
    ACC_CRMoveJointScope joints;
    accRMoveCommit(s_move, m, &moved, &after);
  }
  // A move asked for that left the section where it was: an end member could not follow.
  const bool asked = !lchkpos3dPtPt(&m.s, &before.s) || !lchkpos3dPtPt(&m.e, &before.e);
  if (asked && lchkpos3dPtPt(&after.s, &before.s) && lchkpos3dPtPt(&after.e, &before.e)) {
    if (threeD) threeDFailed("*移動できないパターンです。");
    else AfxMessageBox("移動できないパターンです。");
    deletePanel();
    return ACMD_ANS_EXEC;
  }
  CArray<B_FigNode*, B_FigNode*> refresh;
  for (INT_PTR i = 0; i < moved.GetSize(); ++i) refresh.Add(moved[i]);
  accRMoveOmit(&refresh);
  writeResult(threeD ? CCD_sCThreeDGbl.member : acmdRouteMoveState.member);
  // A move that touched a joint to another sheet queues the inter-sheet check (one entry).
  if (s_move.answerFlag != 0) acmdRegisterShConnMessage(0, 3);
  deletePanel();
  return ACMD_ANS_EXEC;
}

}  // namespace

// Lives across moves. acmdRouteMovePrepareEnds clears the slopes, keep flags and vectors, while
// pattern and switchEnd keep the last values read from the panel.
tagACD_RouteMovePanelState acmdRouteMoveState;
ACC_CRouteMove& acmdRouteMoveRecord() { return s_move; }

int acmdSelCondMembers(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  BGB_sCSel.InitSelCnd();
  BGB_sCSel.AddSelFigCnd(FIG_KIND_MEMBER, 1);
  BGB_sCSel.AddSelFigCnd(FIG_KIND_MEMBER_600, 1);
  return 0;
}

// Draws a rubber line from the last picked point to the mouse. It returns 0 even when there is no
// pick or no mouse position, so a missing line does not stop the input.
int acmdRubberFromLastPick(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  if (!rec || !rec->pickList || rec->pickCount <= 0) return 0;
  const tagBCD_PickRec* pr = rec->pickList->GetAt(static_cast<uint32_t>(rec->pickCount - 1));
  tagRPT mouse;
  if (!pr || !bclbGetMousePos(&mouse, pr->zid)) return 0;
  const tagRPT from{pr->point.x, pr->point.y};
  bclbSetRubSeg(pr->zid, &from, &mouse, 0);
  return 0;
}

// Accepts the latest pick, with 0, only for a live member that answers one of the two straight
// messages and is not isometric. The view id is checked before the node is sent anything.
int acmdRouteMovePickFilter(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  if (!rec || !rec->pickList || rec->pickCount <= 0) return BCD_CB_REFUSE;
  const tagBCD_PickRec* pr = rec->pickList->GetAt(static_cast<uint32_t>(rec->pickCount - 1));
  B_FigNode* node = pr ? pr->node : nullptr;
  if (!pr || !bclbZidExistChk(pr->zid) || !alive(node)) return BCD_CB_REFUSE;
  if (!accIsMemberKind(accFigNodeKind(node))) return BCD_CB_REFUSE;
  if (bobjSend(node, ZFG_MSG_IS_STRAIGHT, nullptr) != 1 && bobjSend(node, ZFG_MSG_IS_STRAIGHT2, nullptr) != 1)
    return BCD_CB_REFUSE;
  return bobjSend(node, ZFG_MSG_IS_ISOMETRIC, nullptr) == 1 ? BCD_CB_REFUSE : 0;
}

int acmdRouteMovePreview(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  if (!rec || !rec->pickList || rec->pickCount <= 0 || !s_move.GetBziNode()) return 0;
  const tagBCD_PickRec* pr = rec->pickList->GetAt(static_cast<uint32_t>(rec->pickCount - 1));
  tagRPT3 mouse;
  if (!pr || !bclbGetMousePos(&mouse, pr->zid)) return 0;
  tagRPT3 from;
  s_move.GetPickPt(&from);
  // The mouse gets the height of the picked point, so both ends of the drag lie at one level.
  mouse.z = from.z;
  // The bar is read afresh, so that the preview follows a choice made since the last move.
  if (s_panel && s_panel->GetSafeHwnd()) {
    // Pending changes in the bar are flushed before its values are read, otherwise the preview
    // could show the previous choice.
    s_panel->FlushChange();
    s_panel->GetMoveValues(&acmdRouteMoveState.pattern, &acmdRouteMoveState.switchEnd);
  }
  tagRVCT3 m;
  sectionMove(mouse, &m);
  B_CListForm figs, ends;
  {
    ACC_CRMoveJointScope joints;
    accRMovePreview(s_move, m, &figs, &ends, nullptr, nullptr, nullptr);
  }
  figs += ends;
  brubberDraw(pr->zid, &figs, 0, 0);
  BGB_sCSys.coordSet.SetHoldBase(pr->zid, tagRPT3{from.x, from.y, 0});
  return 0;
}

// Asks the neighbour at each end how it could follow, then fills the pattern lists and the panel
// state. An end without a neighbour keeps an all-zero list and no slope.
int acmdRouteMovePrepareEnds() {
  std::memset(s_candidates, 0, sizeof s_candidates);
  s_candidate[0] = s_candidate[1] = 0;
  tagRPT3 n;
  s_move.GetNormal(&n);
  tagACD_RouteMovePanelState& st = acmdRouteMoveState;
  for (int e = 0; e < 2; ++e) {
    uint8_t& slope = e == 0 ? st.startSlope : st.endSlope;
    uint8_t& keep = e == 0 ? st.startKeepFl : st.endKeepFl;
    tagRPT3& vec = e == 0 ? st.startVector : st.endVector;
    slope = keep = 0;
    vec = {};
    B_FigNode* neighbour = e == 0 ? s_move.GetStartNode() : s_move.GetEndNode();
    if (!neighbour) continue;
    tagRVCT3 axis;
    s_move.GetSectionSeg(&axis);
    const tagRPT3 d = axis.Vector();
    tagACC_BziMoveParm r;
    s_move.GetPickPt(&r.from);
    // Trial move for the query: the section vector turned 90 degrees in plan. For d = (100,0,0)
    // the target lies at from plus (0,100,0).
    r.to = r.from.Add({-d.y, d.x, 0});
    r.pattern = 2;
    r.endCode = 0;
    r.ctrNo = e == 0 ? s_move.GetStartCtrNo() : s_move.GetEndCtrNo();
    r.normal = n;
    r.moveVec = r.to.Sub(r.from);
    bobjSend(neighbour, ZFG_MSG_MOVE_QUERY, &r);
    int16_t* list = s_candidates[e];
    // Bit 1 of the answer decides which of codes 1 and 2 comes first, and bit 2 adds code 3. A
    // flag of 3 gives 1, 2, 3; a flag of 0 gives 2, 1. The memset above leaves the closing 0.
    list[0] = (r.answerFlag & 1) ? 1 : 2;
    list[1] = (r.answerFlag & 1) ? 2 : 1;
    if (r.answerFlag & 2) list[2] = 3;
    (e == 0 ? s_move.startPattern : s_move.endPattern) = list[0];
    // Answers 1 and 2 both make the slope available; only 2 also sets the keep flag.
    if (r.answer == 1 || r.answer == 2) {
      slope = 1;
      // The way the end goes along the neighbour's slope when it follows.
      vec = r.answerPt;
      keep = r.answer == 2 ? 1 : 0;
      if (r.answer == 1 && e == 1) st.startKeepFl = 0;
    }
  }
  // The bar is offered only when at least one end has a slope to follow.
  if (s_panel) s_panel->SetUseFlag(st.startSlope == 1 || st.endSlope == 1 ? 1 : 0);
  return 1;
}

// Entry point of the step: item->counter selects the phase, and the phase's answer is handed back
// through bclbWizdEndTrue.
int acmdRouteMoveStep(tagBCD_IF_Item* item) {
  StatusKeep keep;
  tagBCD_WIZD_Save* w = &s_rec.host;
  const int v = bclbWizdStart(item, w);
  // A start value of -1 ends the call as failed, and any other nonzero value is passed on as the
  // answer without running a phase.
  if (v == -1) return bclbWizdEndFalse(item, w, 0, 0);
  if (v != 0) return bclbWizdEndTrue(item, w, v, 0, 0);
  int32_t answer = 0;
  switch (item->counter) {
    case BCD_PHASE_INPUT:
      if (BGB_sParmData.eventWord & ACMD_EVENT_CANCELLED) {
        if (w->inputGiven == 1 && s_panel && s_panel->GetSafeHwnd()) s_panel->DestroyWindow();
        answer = ACMD_ANS_CANCELLED;
      } else {
        // inputGiven counts the inputs already taken: 0 picks the member, 1 takes the destination,
        // and beyond that the move is carried out.
        answer = w->inputGiven == 0 ? pickMember(w) : w->inputGiven == 1 ? pickDestination() : doMove();
      }
      break;
    case BCD_PHASE_START:
      if (!s_panel) s_panel = new ACD_CRot2MovPtnDlg(nullptr);
      answer = ACMD_ANS_START;
      if (threeDRequest()) {
        // Cleared at the start so that a result left by an earlier request is not read as this
        // one's; later 1 means failed and 2 means done.
        CCD_sCThreeDGbl.result = 0;
        answer = 0x42000021;
      }
      break;
    case BCD_PHASE_EXEC: answer = doMove(); break;
    case BCD_PHASE_END:
      // Covers the ways out that never reached doMove, such as a cancelled input.
      deletePanel();
      answer = ACMD_ANS_END;
      break;
    case BCD_PHASE_SUSPEND:
      if (w->inputGiven == 1 && s_panel && s_panel->GetSafeHwnd()) {
        // The choice is read before the bar is hidden, so it survives the suspension.
        s_panel->GetMoveValues(&acmdRouteMoveState.pattern, &acmdRouteMoveState.switchEnd);
        ShowWindow(s_panel->GetSafeHwnd(), SW_HIDE);
      }
      answer = ACMD_ANS_SUSPEND;
      break;
    case BCD_PHASE_RESUME:
      if (w->inputGiven == 1 && panelInUse() && s_panel->GetSafeHwnd()) {
        // Shown without activation and followed by returning the focus, so that input goes on in
        // the main window.
        ShowWindow(s_panel->GetSafeHwnd(), SW_SHOWNOACTIVATE);
        accFocusMainWnd();
      }
      answer = ACMD_ANS_RESUME;
      break;
    default: return 0;
  }
  return bclbWizdEndTrue(item, w, answer, 0, 0);
}

ACMD_STEP(route, 502, acmdRouteMoveStep);
