// Route step 505: parallel runs moved sideways to a chosen spacing from a base run (or all by
// the base run's move, keeping their spacing). Input 1 picks the base run, input 2 the further
// runs (ended by the end of the selection), input 3 the base run's new place; the spacing comes
// from the spacing bar.
#include <cmath>
#include <vector>

#include "ACC_FigNode.h"
#include "ACC_Geom.h"
#include "ACC_RMov.h"
#include "ACD_Rot5.h"
#include "ACMDROOT2.h"
#include "ACMDSRCH.h"
#include "AcmdDriver.h"
#include "AcmdRouteShared.h"
#include "AcmdRoot5.h"
#include "codekit.h"
#include "framekit.h"
#include "geomkit.h"
#include "member_msgs.h"
#include "propkit.h"
#include "zfg_radius.h"

namespace {

struct StatusKeep {
  int32_t kept = ZGB_sCSys.statusWord;
  StatusKeep() { ZGB_sCSys.statusWord = 1; }
  ~StatusKeep() { ZGB_sCSys.statusWord = kept; }
};

constexpr int32_t kToWork = bcdTake(3);
constexpr int32_t kOnWithoutPick = bcdMove(1);
constexpr uint32_t kMsgCannotMove = 0x5004004C;
constexpr uint32_t kMsgRunAdjusted = 0x500400D4;   // a further run was moved otherwise than asked

struct SpaceStepRecord {
  tagBCD_WIZD_Save host;
  uint8_t own[64];
};
constexpr int kInputs = 5;
AcmdStepTables<kInputs> s_tables;

SpaceStepRecord s_rec = [] {
  SpaceStepRecord r{};
  acmdBuildStepRecord(r.host, acmdSteps_route, sizeof(SpaceStepRecord), {},
                      {{.selMode = 1, .selCond = &acmdSelCondMembers, .pickFilter = &acmdRouteSpaceBaseFilter},
                       {.selMode = 1, .selCond = &acmdSelCondMembers, .pickFilter = &acmdRouteSpaceRunFilter},
                       {.inputMode = 0x100, .drag = &acmdRouteSpacePreview},
                       {},
                       {.inputMode = 0x101, .drag = &acmdRubberFromLastPick}}, s_tables);
  return r;
}();

ACD_CDlgRot5* s_panel = nullptr;
tagACD_RouteSpacePanelState s_parm;
tagACD_MemberRef s_baseRef{0, 0, nullptr};
int16_t s_baseSection = 0;
tagRPT s_basePt;
std::vector<B_FigNode*> s_runNodes;
std::vector<int16_t> s_sections;
std::vector<tagRPT> s_points;
uint8_t s_flip = 0;
std::vector<ACC_CRouteMove> s_runs;
tagRPT s_firstSpacingPt;
constexpr int32_t kBackTwo = 0xC2FFFFE;

void deletePanel() {
  if (!s_panel) return;
  if (s_panel->GetSafeHwnd()) s_panel->DestroyWindow();
  delete s_panel;
  s_panel = nullptr;
}

void showPanel() {
  s_parm.pickSpacing = 0;
  if (!s_panel) return;
  // The bar is opened afresh from the step's values, so that a measured spacing shows selected.
  if (s_panel->GetSafeHwnd()) s_panel->DestroyWindow();
  if (!s_panel->ShowBar(ACD_ROT5_TEMPLATE, accMainWnd(), &s_parm)) return;
  ShowWindow(s_panel->GetSafeHwnd(), SW_SHOWNOACTIVATE);
  accFocusMainWnd();
}

void hidePanel() {
  if (s_panel && s_panel->GetSafeHwnd()) ShowWindow(s_panel->GetSafeHwnd(), SW_HIDE);
}

void readPanel() {
  if (s_panel && s_panel->GetSafeHwnd()) s_panel->GetResult(&s_parm);
}

bool alive(B_FigNode* n) { return n && bfigIsAlive(n) == 1; }

bool canStart(B_FigNode* node) {
  if (!alive(node)) return false;
  const uint16_t k = accFigNodeKind(node);
  if (k != FIG_KIND_MEMBER && k != FIG_KIND_MEMBER_600) return false;
  if (bobjSend(node, ZFG_MSG_IS_STRAIGHT, nullptr) != 1 && bobjSend(node, ZFG_MSG_IS_STRAIGHT2, nullptr) != 1)
    return false;
  return bobjSend(node, ZFG_MSG_IS_ISOMETRIC, nullptr) != 1;
}

B_FigNode* lastPick(tagBCD_WIZD_Save* rec) {
  if (!rec || !rec->pickList || rec->pickCount <= 0) return nullptr;
  const tagBCD_PickRec* pr = rec->pickList->GetAt(static_cast<uint32_t>(rec->pickCount - 1));
  return pr && bclbZidExistChk(pr->zid) ? pr->node : nullptr;
}

// The picked point snapped onto the member's centre line.
tagRPT snapped(B_FigNode* node, tagRPT pick) {
  BRV_CEntRev snap;
  const tagRPT3 p{pick.x, pick.y, 0};
  tagRPT3 out;
  if (snap.Set(0, 0, &p, 14, node, 0, nullptr) == 1 && snap.GetPt(&out) == 1) return {out.x, out.y};
  return pick;
}

void refuse(B_FigNode* node, uint8_t check) {
  if (check == 1 && bmsgSet(kMsgCannotMove, 4, nullptr, 0)) bmsgDispMsgBox(0);
  bdspVivid(node, 0x10000, 0);
}

// The spacing list keeps ascending values without two equal ones; the position of the value.
int insertSpacing(double value) {
  std::vector<double>& l = s_parm.spacings;
  for (size_t i = 0; i < l.size(); ++i) {
    const int c = lfigCmpr1D(l[i], value);
    if (c == 0) return static_cast<int>(i);
    if (c > 0) {
      l.insert(l.begin() + static_cast<long>(i), value);
      return static_cast<int>(i);
    }
  }
  l.push_back(value);
  return static_cast<int>(l.size()) - 1;
}

tagRPT3 foot(const tagRPT3& p, const tagRVCT3& line) {
  tagRPT3 f = line.s;
  lpt3dVertToLine(&p, &line, &f);
  return f;
}

// The size across a run that its member reports: rectangular ducts and pipes answer the part
// engine's size query; other members (round ducts, flexible ducts) report none.
bool memberSize(B_FigNode* node, double* h) {
  if (!alive(node)) return false;
  if (bobjSend(node, ZFG_MSG_IS_RECT_MEMBER, nullptr) != 1 && bobjSend(node, ZFG_MSG_IS_REBUILT_PIPE, nullptr) != 1)
    return false;
  int16_t size = 0;
  uint8_t kind = 0;
  if (zfigBziGetKucSize(node, 0, &size, &kind, 0) != 1) return false;
  *h = size;
  return true;
}

// Sizes are real lengths; the spacing is laid in drawing units at the base drawing's scale value,
// so a size counts by that scale value over the base member's view scale.
double sizeRatio(B_FigNode* base) {
  BGB_CZum* zum = accFigNodeGetZum(base);
  const double drawing = zum && zum->scale2 != 0 ? zum->scale2 : 1.0;
  const double view = accViewScale2(accNodeSheet(base));
  return view != 0 ? drawing / view : 1.0;
}

int32_t pickBase(tagBCD_WIZD_Save* rec) {
  B_FigNode* node = rec->inputItems[0].node;
  const tagRPT pick = snapped(node, BGB_sParmData.point);
  int16_t section = 0;
  const uint8_t check = bobjSend(node, ZFG_MSG_IS_STRAIGHT2, nullptr) == 1
                            ? acmdRouteSpaceFindFlexSection(node, &pick, &section)
                            : acmdRouteSpaceCheckMember(node);
  if (check != 0) {
    refuse(node, check);
    return BCD_CB_REFUSE;
  }
  s_baseRef.node = node;
  s_baseSection = section;
  s_basePt = pick;
  s_runNodes.clear();
  s_sections.clear();
  s_points.clear();
  return BCD_TAKE_NEXT;
}

int32_t pickRuns(tagBCD_WIZD_Save* rec) {
  if (BGB_sParmData.eventWord & 0x400) {
    s_runs.clear();
    ACC_CRouteMove work;
    const tagRPT3 p0{s_basePt.x, s_basePt.y, 0};
    accRMoveSetSection(work, s_baseRef.node, s_baseSection, &p0);
    s_runs.push_back(work);
    for (size_t i = 0; i < s_runNodes.size(); ++i) {
      work.Reset();
      const tagRPT3 p{s_points[i].x, s_points[i].y, 0};
      accRMoveSetSection(work, s_runNodes[i], s_sections[i], &p);
      tagRPT3 at;
      tagRVCT3 seg;
      work.GetSectionSeg(&seg);
      if (accRMovePickPtHosei(s_points[i], seg, at)) work.SetPickPt(&at);
      s_runs.push_back(work);
    }
    tagRVCT3 seg;
    s_runs[0].GetSectionSeg(&seg);
    tagRPT3 corrected;
    if (accRMovePickPtHosei(s_basePt, seg, corrected)) s_runs[0].SetPickPt(&corrected);
    s_runs[0].GetPickPt(&corrected);
    BGB_sParmData.hasPoint2 = 1;
    BGB_sParmData.point2 = {corrected.x, corrected.y};
    acmdRouteSpacePrepareEnds();
    s_flip = 0;
    showPanel();
    return kOnWithoutPick;
  }
  B_FigNode* node = rec->inputItems[1].node;
  const tagRPT pick = snapped(node, BGB_sParmData.point);
  int16_t section = 0;
  const uint8_t check = acmdRouteSpaceCheckRun(s_baseRef.node, s_baseSection, node, &pick, &section);
  if (check != 0) {
    refuse(node, check);
    return BCD_CB_REFUSE;
  }
  if (acmdRouteSpaceRunIsFree(rec) == 0) {
    bdspVivid(node, 0x10000, 0);
    return BCD_CB_REFUSE;
  }
  s_runNodes.push_back(node);
  s_sections.push_back(section);
  s_points.push_back(pick);
  return BCD_TAKE_STAY;
}

int32_t pickDestination() {
  readPanel();
  if (BGB_sParmData.eventWord == 0x90001) {
    if (s_parm.keepSpacing == 0) s_flip ^= 1;
    return BCD_CB_REFUSE;
  }
  if (BGB_sParmData.eventWord == 0x50001) return BCD_CB_REFUSE;
  const int n = static_cast<int>(s_parm.spacings.size());
  if (s_parm.selIndex < 0 || s_parm.selIndex >= n) {
    if (s_parm.keepSpacing) {
      s_parm.selIndex = 0;
    } else {
      if (!acdIsDecimalText(s_parm.spacingText.c_str())) return BCD_CB_REFUSE;
      const double v = acdRoundToScale(s_parm.spacingText.c_str(), s_parm.realSize == 1 ? 0 : 2, &s_baseRef);
      s_parm.selIndex = insertSpacing(v);
    }
  }
  hidePanel();
  if (s_parm.pickSpacing == 1) return BCD_TAKE_NEXT;   // the spacing is measured in the drawing first
  tagRPT3 to;
  if (BGB_sParmData.eventWord & 0x400)
    s_runs[0].GetPickPt(&to);
  else
    to = {BGB_sParmData.point.x, BGB_sParmData.point.y, 0.0};
  s_runs[0].SetCursorPt(&to);
  return kToWork;
}

// The second point of a measured spacing: the plan distance, rounded to hundredths, at the base
// drawing's scale value becomes the selected spacing.
int32_t measuredSpacing() {
  const tagRPT p = BGB_sParmData.point;
  const double d = p.Distance(s_firstSpacingPt);
  const double n = std::floor(d * 100 + 0.50001);
  BGB_CZum* zum = accFigNodeGetZum(s_baseRef.node);
  const double scale = zum && zum->scale2 != 0 ? zum->scale2 : 1.0;
  s_parm.selIndex = insertSpacing(n / 100 / scale);
  showPanel();
  return kBackTwo;
}

// The move of the base run: from its picked point, the part of the way to `to` that is square to
// its axis.
tagRVCT3 baseMove(const tagRPT3& to) {
  tagRVCT3 axis;
  s_runs[0].GetSectionSeg(&axis);
  tagRPT3 from;
  s_runs[0].GetPickPt(&from);
  const tagRPT3 F = foot(to, {from, from.Add(axis.Vector())});
  return {from, to.Add(from.Sub(F))};
}

// The stacking direction: from the base axis towards the first further run off its line.
tagRPT3 stackDirection() {
  tagRVCT3 axis;
  s_runs[0].GetSectionSeg(&axis);
  tagRPT3 v{};
  for (size_t l = 1; l < s_runs.size(); ++l) {
    tagRVCT3 other;
    s_runs[l].GetSectionSeg(&other);
    const tagRPT3 G = foot(axis.s, other);
    v = {G.x - axis.s.x, G.y - axis.s.y, 0};
    if (lfigCmpr0D(v.Length()) != 0) break;
  }
  if (s_runs.size() > 1 && lfigCmpr0D(v.Length()) == 0) {
    const tagRPT3 d = axis.Vector();
    v = {-d.y, d.x, 0};
  }
  if (s_flip) v = {-v.x, -v.y, -v.z};
  return v;
}

// The spacing and the stacking direction of the further runs; false when the chosen spacing is
// outside the list.
bool spacingOf(double* s, tagRPT3* v) {
  *s = 0;
  *v = {};
  if (s_parm.keepSpacing) return true;
  const int n = static_cast<int>(s_parm.spacings.size());
  if (s_parm.selIndex < 0 || s_parm.selIndex >= n) return false;
  BGB_CZum* zum = accFigNodeGetZum(s_runs[0].GetBziNode());
  *s = s_parm.spacings[static_cast<size_t>(s_parm.selIndex)] * (zum ? zum->scale2 : 1.0);
  *v = stackDirection();
  return true;
}

// One pass over the runs for the base move B, in list order; each run's move is handed to
// `apply` (commit or preview), which answers the moved members and the move the part engine
// made of it. When the base run's move came out otherwise, B follows it, so that the further
// runs keep their spacing from where the base run went; a further run whose move came out
// otherwise sets `adjusted`. Pass 0 (the trial) starts every run's lists afresh; pass 1 takes
// the alignment of every other run's members that the trial found.
template <class Apply>
void placeRunsPass(int pass, double s, tagRPT3 v, tagRVCT3* B, bool* adjusted, Apply apply) {
  if (pass == 0) {
    for (ACC_CRouteMove& run : s_runs) {
      run.moveNodes.RemoveAll();
      run.alignBIn.RemoveAll();
    }
  } else {
    for (size_t l = 0; l < s_runs.size(); ++l)
      for (size_t n = 0; n < s_runs.size(); ++n) {
        if (n == l) continue;
        const CArray<tagZOB_BziRouteSoroeInfo>& from = s_runs[n].alignA;
        CArray<tagZOB_BziRouteSoroeInfo>& into = s_runs[l].alignAIn;
        for (INT_PTR i = 0; i < from.GetSize(); ++i) {
          bool held = false;
          for (INT_PTR j = 0; j < into.GetSize() && !held; ++j) held = into[j].node == from[i].node;
          if (!held) into.Add(from[i]);
        }
      }
  }
  double a = 0;
  for (size_t k = 0; k < s_runs.size(); ++k) {
    ACC_CRouteMove& run = s_runs[k];
    tagRVCT3 P = *B;
    run.alignA.RemoveAll();
    run.alignB.RemoveAll();
    if (pass == 0) run.alignAIn.RemoveAll();
    if (!s_parm.keepSpacing && k > 0) {
      double size = 0;
      acmdRouteSpaceOffsetMove(static_cast<int>(k), s, a, &P, &v, &P, &size);
      a += size;
    }
    tagRVCT3 axis;
    run.GetSectionSeg(&axis);
    tagRPT3 q = axis.s;
    if (k == 0) run.GetPickPt(&q);
    const tagRVCT3 guide{P.s, P.s.Add(axis.Vector())};
    tagRVCT3 moved;
    accRMoveSectionShift(run, guide, P.e, nullptr, &moved);
    const tagRPT3 d = q.Sub(moved.s);
    P = {moved.s.Add(d), moved.e.Add(d)};
    CArray<B_FigNode*> members;
    // The move answers the section's axis where it came to lie; asked for, it lies moved by P.
    const tagRPT3 step = P.e.Sub(P.s);
    tagRVCT3 R{axis.s.Add(step), axis.e.Add(step)};
    const tagRPT3 asked = R.s;
    apply(pass, run, P, members, &R);
    for (size_t later = k + 1; later < s_runs.size(); ++later) {
      if (members.GetSize()) s_runs[later].moveNodes.Copy(members);
      if (run.alignB.GetSize()) s_runs[later].alignBIn.Append(run.alignB);
    }
    if (lchkpos3dPtPt(&R.s, &asked) == 1) continue;
    if (k == 0) {
      // The base run's move as made; the further runs follow it.
      const tagRPT3 made = P.s.Add(R.s.Sub(axis.s));
      tagRPT3 f;
      if (lpt3dVertToLine(&made, B, &f) != LFIG_POS_FAILED) *B = {P.s, f};
    } else if (pass == 1) {
      *adjusted = true;
    }
  }
}

// Both passes for the destination `to`: the trial (`apply` with pass 0) and the real one (pass
// 1). False when the chosen spacing is outside the list (nothing is moved). `adjusted` tells
// whether the real pass moved a further run otherwise than asked.
template <class Apply>
bool placeRuns(const tagRPT3& to, bool* adjusted, Apply apply) {
  double s = 0;
  tagRPT3 v{};
  if (!spacingOf(&s, &v)) return false;
  tagRVCT3 B = baseMove(to);
  ACC_CRMoveJointScope joints;
  *adjusted = false;
  for (int pass = 0; pass < 2; ++pass) placeRunsPass(pass, s, v, &B, adjusted, apply);
  return true;
}

int32_t respace() {
  if (s_runs.empty()) return ACMD_ANS_EXEC;
  tagRPT3 to;
  s_runs[0].GetCursorPt(&to);
  bool adjusted = false;
  placeRuns(to, &adjusted,
            [](int pass, ACC_CRouteMove& run, const tagRVCT3& P, CArray<B_FigNode*>& members, tagRVCT3* R) {
              if (pass == 0) {
                // The trial: each run's move worked out on the drawing as it stands, nothing made.
                run.keepFlag = 1;
                B_CListForm figs, composed;
                accRMovePreview(run, P, &figs, nullptr, &composed, &members, R);
                return;
              }
              run.keepFlag = 0;
              accRMoveCommit(run, P, &members, R);
              CArray<B_FigNode*, B_FigNode*> refresh;
              for (INT_PTR i = 0; i < members.GetSize(); ++i) refresh.Add(members[i]);
              accRMoveOmit(&refresh);
            });
  // A further run that the part engine moved otherwise than its spacing asked.
  if (adjusted) {
    bmsgSet(kMsgRunAdjusted, 4, nullptr, 0);
    bmsgDispMsgBox(0);
  }
  return ACMD_ANS_EXEC;
}

}  // namespace

tagACD_RouteSpacePanelState& acmdRouteSpaceParm() { return s_parm; }
ACD_CDlgRot5* acmdRouteSpacePanel() { return s_panel; }

int acmdRouteSpaceOffsetMove(int k, double s, double a, tagRVCT3* in, tagRPT3* v, tagRVCT3* out, double* size) {
  const tagRVCT3 src = *in;
  *out = src;
  if (size) *size = 0;
  if (k == 0) return 1;
  if (k < 0 || static_cast<size_t>(k) >= s_runs.size()) return 0;
  tagRVCT3 base, axis;
  s_runs[0].GetSectionSeg(&base);
  s_runs[static_cast<size_t>(k)].GetSectionSeg(&axis);
  const tagRPT3 A = base.s;
  const tagRPT3 F1 = foot(A, axis);
  const tagRPT3 F2 = lfigCmpr0D(F1.Sub(A).Length()) == 0 ? A : foot(src.s, {A, F1});
  const tagRPT3 shift = F2.Sub(A);
  const tagRPT3 S = src.s.Add(shift), E = src.e.Add(shift);
  out->s = {S.x + F1.x - A.x, S.y + F1.y - A.y, S.z};
  const tagRPT3 u = accPt3Unit(*v);
  // Members that report their size are spaced face to face: half the base member's size, the
  // full sizes of the runs placed before this one (a) and half this run's own size come on top
  // of k spacings.
  B_FigNode* baseNode = s_runs[0].GetBziNode();
  const double r = sizeRatio(baseNode);
  double far = s * k;
  double h = 0;
  if (memberSize(baseNode, &h)) far += h * 0.5 * r;
  if (memberSize(s_runs[static_cast<size_t>(k)].GetBziNode(), &h)) {
    far += h * 0.5 * r;
    if (size) *size = h * r;
  }
  if (lfigCmpr0D(a) != 0) far += a;
  out->e = E.Add({u.x * far, u.y * far, u.z * far});
  return 1;
}

int acmdRouteSpacePreview(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  if (s_runs.empty() || !rec || !rec->pickList || rec->pickCount <= 0) return 0;
  const tagBCD_PickRec* pr = rec->pickList->GetAt(static_cast<uint32_t>(rec->pickCount - 1));
  tagRPT3 mouse;
  if (!pr || !bclbGetMousePos(&mouse, pr->zid)) return 0;
  tagRPT3 from;
  s_runs[0].GetPickPt(&from);
  mouse.z = from.z;
  readPanel();
  B_CListForm rubber;
  // Every run stays as it is: the preview works on copies of the run records.
  const std::vector<ACC_CRouteMove> kept = s_runs;
  bool adjusted = false;
  const bool placed =
      placeRuns(mouse, &adjusted, [&](int pass, ACC_CRouteMove& run, const tagRVCT3& P, CArray<B_FigNode*>& members,
                                      tagRVCT3* R) {
        run.keepFlag = 1;
        B_CListForm figs, composed;
        accRMovePreview(run, P, &figs, nullptr, &composed, &members, R);
        // The rubber shows the real pass.
        if (pass == 1) {
          rubber += figs;
          rubber += composed;
        }
      });
  s_runs = kept;
  if (!placed) return 0;
  brubberDraw(pr->zid, &rubber, 0, 0);
  BGB_sCSys.coordSet.SetHoldBase(pr->zid, tagRPT3{from.x, from.y, 0});
  return 0;
}

int acmdRouteSpaceBaseFilter(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) { return canStart(lastPick(rec)) ? 0 : BCD_CB_REFUSE; }

int acmdRouteSpaceRunFilter(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  B_FigNode* node = lastPick(rec);
  if (!canStart(node) || node == s_baseRef.node) return BCD_CB_REFUSE;
  return lfigCmpr1D(accViewScale2(accNodeSheet(node)), accViewScale2(accNodeSheet(s_baseRef.node))) == 0 ? 0 : BCD_CB_REFUSE;
}

int acmdRouteSpaceRunIsFree(tagBCD_WIZD_Save* rec) {
  B_FigNode* candidate = rec ? rec->inputItems[1].node : nullptr;
  if (!candidate) return 1;
  std::vector<ACC_CRouteMove> trial(1 + s_runNodes.size());
  accRMoveSetSection(trial[0], s_baseRef.node, s_baseSection, nullptr);
  for (size_t i = 0; i < s_runNodes.size(); ++i) {
    const tagRPT3 p{s_points[i].x, s_points[i].y, 0};
    accRMoveSetSection(trial[i + 1], s_runNodes[i], s_sections[i], &p);
  }
  ACC_CRMoveJointScope joints;
  for (ACC_CRouteMove& run : trial) {
    // A trial move of 100 drawing units to the right of the run's axis, worked out only.
    tagRVCT3 axis;
    run.GetSectionSeg(&axis);
    const tagRPT3 d = axis.Vector();
    tagRPT3 from;
    run.GetPickPt(&from);
    const tagRVCT3 right = accSeg3UnitLen({from, from.Add({d.y, -d.x, 0})});
    const tagRPT3 u = right.Vector();
    const tagRVCT3 move{from, from.Add({u.x * 100, u.y * 100, u.z * 100})};
    B_CListForm figs;
    CArray<B_FigNode*> nodes;
    accRMovePreview(run, move, &figs, nullptr, nullptr, &nodes, nullptr);
    for (INT_PTR i = 0; i < nodes.GetSize(); ++i)
      if (nodes[i] == candidate) return 0;
  }
  return 1;
}

int acmdRouteSpacePrepareEnds() {
  if (s_runs.empty()) return 0;
  tagRPT3 n;
  s_runs[0].GetNormal(&n);
  std::vector<B_FigNode*> common;
  for (ACC_CRouteMove& run : s_runs) {
    for (int e = 0; e < 2; ++e) {
      B_FigNode* neighbour = e == 0 ? run.GetStartNode() : run.GetEndNode();
      if (!neighbour) continue;
      tagRVCT3 axis;
      run.GetSectionSeg(&axis);
      const tagRPT3 d = axis.Vector();
      tagACC_BziMoveParm r;
      run.GetPickPt(&r.from);
      r.to = r.from.Add({-d.y, d.x, d.z});
      r.pattern = 2;
      r.ctrNo = e == 0 ? run.GetStartCtrNo() : run.GetEndCtrNo();
      r.normal = n;
      r.moveVec = r.to.Sub(r.from);
      bobjSend(neighbour, ZFG_MSG_MOVE_QUERY, &r);
      (e == 0 ? run.startPattern : run.endPattern) = (r.answerFlag & 1) ? 1 : 2;
      for (INT_PTR i = 0; i < r.answerA.GetSize(); ++i) {
        B_FigNode* m = r.answerA[i].node;
        bool seen = false;
        for (B_FigNode* c : common) seen = seen || c == m;
        if (!seen) common.push_back(m);
      }
    }
  }
  for (ACC_CRouteMove& run : s_runs) {
    run.sectionNodes.RemoveAll();
    for (B_FigNode* c : common) run.sectionNodes.Add(c);
  }
  return 1;
}

int acmdRouteSpaceStep(tagBCD_IF_Item* item) {
  StatusKeep keep;
  tagBCD_WIZD_Save* w = &s_rec.host;
  const int v = bclbWizdStart(item, w);
  if (v == -1) return bclbWizdEndFalse(item, w, 0, 0);
  if (v != 0) return bclbWizdEndTrue(item, w, v, 0, 0);
  int32_t answer = 0;
  switch (item->counter) {
    case BCD_PHASE_START:
      if (!s_panel) s_panel = new ACD_CDlgRot5(nullptr);
      if (s_parm.spacings.empty()) {
        s_parm.spacings.push_back(5.0);
        s_parm.selIndex = 0;
      } else if (s_parm.selIndex == -1) {
        s_parm.spacingText.clear();
        s_parm.selIndex = 0;
      }
      answer = ACMD_ANS_START;
      break;
    case BCD_PHASE_INPUT:
      if (BGB_sParmData.eventWord & ACMD_EVENT_CANCELLED) {
        if (w->inputGiven == 2) {
          bdragErase();
          hidePanel();
        }
        if (w->inputGiven == 3) showPanel();
        answer = ACMD_ANS_CANCELLED;
      } else if (w->inputGiven == 0) {
        answer = pickBase(w);
      } else if (w->inputGiven == 1) {
        answer = pickRuns(w);
      } else if (w->inputGiven == 2) {
        bdragErase();
        answer = pickDestination();
      } else if (w->inputGiven == 3) {
        s_firstSpacingPt = BGB_sParmData.point;
        answer = BCD_TAKE_NEXT;
      } else if (w->inputGiven == 4) {
        answer = measuredSpacing();
      } else {
        answer = respace();
      }
      break;
    case BCD_PHASE_EXEC: answer = respace(); break;
    case BCD_PHASE_END:
      bdragErase();
      deletePanel();
      answer = ACMD_ANS_END;
      break;
    case BCD_PHASE_SUSPEND:
      if (w->inputGiven == 2) {
        bdragErase();
        readPanel();
        hidePanel();
      }
      answer = ACMD_ANS_SUSPEND;
      break;
    case BCD_PHASE_RESUME:
      if (w->inputGiven == 2) showPanel();
      answer = ACMD_ANS_RESUME;
      break;
    default: return 0;
  }
  return bclbWizdEndTrue(item, w, answer, 0, 0);
}

ACMD_STEP(route, 505, acmdRouteSpaceStep);
