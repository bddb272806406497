// Route step 506: branches drawn from one existing straight duct or pipe run to targets, along a
// pattern chosen on the branch panel. Input 0 picks the source run, input 1 the targets (a click
// with Shift held gives a free point), input 2 the second corner of a target rectangle, input 3
// is the pattern stage on the panel (Enter builds, a Shift+click steps the pattern's variant).
// Also the target picking and the preview of the planned branches.
#include <cstdio>
#include <memory>
#include <vector>

#include "AcmdRootContext.h"
#include "ACC_FigNode.h"
#include "ACC_SourceInfo.h"
#include "ACC_RMov.h"
#include "ACD_Bun2.h"
#include "ACD_Bun3.h"
#include "ACD_Bun4.h"
#include "ACD_BunD.h"
#include "ACMDROOT2.h"
#include "ACMDSRCH.h"
#include "bclb_entarea.h"
#include "AcmdDriver.h"
#include "AcmdRootDrv.h"
#include "AcmdRootPoint.h"
#include "AcmdRouteShared.h"
#include "codekit.h"
#include "figstore.h"
#include "framekit.h"
#include "geomkit.h"
#include "member_msgs.h"
#include "zbzi.h"
#include "bsel.h"
#include "bsel_region.h"
#include "corekit.h"
#include "ventui.h"
#include "stepkit.h"

// Runs an interactive step that collects a source run, a list of targets and a pattern, then
// creates branches from the run to the targets. acmdRouteBranchStep hands each phase and input to
// a small handler, whose answer decides whether the input stays, goes on or goes back. The
// handlers share file-level state (run, targets, panel, free points), which START makes and END
// destroys. Targets are built against the run, so a new source empties them first. Preview and
// build plan the targets the same way; one ends in temporary figures, the other in the create
// call.
ACMD_SOURCE_INFO(".\\ACD\\ACMDROOT4");

namespace {

// Holds the status word at 1 for one scope. The member initializer reads the old value before the
// constructor body overwrites it, and the destructor puts it back on whichever return is taken.
struct StatusKeep {
  int32_t kept = ZGB_sCSys.statusWord;
  StatusKeep() { ZGB_sCSys.statusWord = 1; }
  ~StatusKeep() { ZGB_sCSys.statusWord = kept; }
};

constexpr int32_t kToPattern = bcdTake(2);
constexpr int32_t kBuild = bcdTake(4);
// The low 20 bits of these three constants read as -1, -2 and -3. So the pattern, input 3, is
// reached by kBackOne from input 4, kBackTwo from 5 and kBackThree from 6.
constexpr int32_t kBackOne = 0xC2FFFFF;
constexpr int32_t kBackTwo = 0xC2FFFFE;
constexpr int32_t kBackThree = 0xC2FFFFD;
// Bits of the event word, which can be set together: a Shift+click carries 0x1 and 0x80000, so a
// test for the free point has to come before the one for a plain point.
constexpr uint32_t kEvPoint = 0x1, kEvConfirm = 0x400, kEvCancel = 0x20000, kEvFree = 0x80000;
constexpr uint32_t kMsgNotLevel = 0x5004012A;
constexpr uint32_t kMsgSetupFailed = 0x500A0010;

// The measurement of lengths in the drawing: its points, the distances and whether A and B are
// measured one after the other.
tagRPT s_measure1, s_measure2;
double s_d1 = -1, s_d2 = -1;
bool s_measureAB = false;

// Points given by Shift+click, oldest first, so that cancelling a free target at the end of the
// list can drop the last point with it. Equipment targets add none.
std::vector<tagRPT> s_freePoints;
tagRPT s_lastPoint;
int32_t s_patternStage = 0;
bool s_skipOneDrag = false;

struct BranchStepRecord {
  tagBCD_WIZD_Save host;
  uint8_t own[64];
};
constexpr int kInputs = 7;
// Must be defined ahead of s_rec, because objects in one source file are initialised in order of
// definition and building s_rec uses these tables. The handlers later switch prompt[1] between
// 0x443C for an empty target list and 0x443D once there are targets.
AcmdStepTables<kInputs> s_tables;

int acmdSelCondAirMembers(tagBCD_IF_Item*, tagBCD_WIZD_Save*);
int acmdRouteBranchSourceFilter(tagBCD_IF_Item*, tagBCD_WIZD_Save*);
int acmdRouteBranchMeasureRubberDrag(tagBCD_IF_Item*, tagBCD_WIZD_Save*);
int acmdRouteBranchPointRubberDrag(tagBCD_IF_Item*, tagBCD_WIZD_Save*);
int acmdRouteBranchAreaRubberDrag(tagBCD_IF_Item*, tagBCD_WIZD_Save*);

// The position of each entry is the input number that acmdRouteBranchStep switches on, and the
// take and back constants count in the same numbers. Adding, removing or moving an entry means
// changing kInputs, the cases and those constants together.
BranchStepRecord s_rec = [] {
  BranchStepRecord r{};
  acmdBuildStepRecord(r.host, acmdSteps_route, sizeof(BranchStepRecord), {},
                      {{.guidance = 0x443B, .selMode = 1, .selCond = &acmdSelCondAirMembers,
                        .pickFilter = &acmdRouteBranchSourceFilter},
                       {.guidance = 0x443C, .inputMode = 0x101, .drag = &acmdRouteBranchPointRubberDrag},
                       {.guidance = 0x4456, .inputMode = 0x101, .drag = &acmdRouteBranchAreaRubberDrag},
                       {.guidance = 0x443E},
                       {.guidance = 0x443F},
                       {.guidance = 0x4440, .inputMode = 0x101, .drag = &acmdRubberFromLastPick},
                       {.guidance = 0x4441, .inputMode = 0x101, .drag = &acmdRouteBranchMeasureRubberDrag}},
                      s_tables);
  return r;
}();

std::unique_ptr<ACD_CBunkiSrcRun> s_run;
std::unique_ptr<std::vector<tagACD_BunkiTarget>> s_targets;
std::unique_ptr<ACD_CBunkiDlg> s_panel;
RECT s_panelRect{0, 0, 0, 0};

// The rubber band of the free points: through the free points given so far, on to the cursor.
int acmdRouteBranchPointRubberDrag(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  if (!rec || !rec->pickList || rec->pickCount <= 0 || s_freePoints.empty() || s_patternStage) return 0;
  const tagBCD_PickRec* pr = rec->pickList->GetAt(static_cast<uint32_t>(rec->pickCount - 1));
  tagRPT3 mouse;
  if (!pr || !bclbGetMousePos(&mouse, pr->zid)) return 0;
  B_CFormVctPt line;
  line.SetDefault(16);
  for (const tagRPT& p : s_freePoints) line.Add({p.x, p.y, 0});
  line.Add({mouse.x, mouse.y, 0});
  B_CListForm list;
  list.Entry(line);
  brubberDraw(pr->zid, &list, 0, 0);
  return 0;
}

// The rubber rectangle of a target rectangle: from its first corner to the cursor (nothing on
// the first move after the rectangle started).
int acmdRouteBranchAreaRubberDrag(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  if (s_skipOneDrag) {
    s_skipOneDrag = false;
    return 0;
  }
  if (!rec || !rec->pickList || rec->pickCount <= 0) return 0;
  const tagBCD_PickRec* pr = rec->pickList->GetAt(static_cast<uint32_t>(rec->pickCount - 1));
  tagRPT mouse;
  if (!pr || !bclbGetMousePos(&mouse, pr->zid)) return 0;
  bclbSetRubArea(pr->zid, &s_lastPoint, &mouse, 0, 1, 0);
  return 0;
}

// The rubber band of the third measurement point: from the second point to the cursor.
int acmdRouteBranchMeasureRubberDrag(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  if (!rec || !rec->pickList || rec->pickCount <= 0) return 0;
  const tagBCD_PickRec* pr = rec->pickList->GetAt(static_cast<uint32_t>(rec->pickCount - 1));
  tagRPT3 mouse;
  if (!pr || !bclbGetMousePos(&mouse, pr->zid)) return 0;
  const tagRPT end{mouse.x, mouse.y};
  bclbSetRubSeg(pr->zid, &s_measure2, &end, 0);
  return 0;
}

int acmdSelCondAirMembers(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  BGB_sCSel.InitSelCnd();
  BGB_sCSel.AddSelFigCnd(0x500, 1);
  return 0;
}

// A straight duct or pipe member that is level.
int acmdRouteBranchSourceFilter(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  if (!rec || !rec->pickList || rec->pickCount <= 0) return BCD_CB_REFUSE;
  const tagBCD_PickRec* pr = rec->pickList->GetAt(static_cast<uint32_t>(rec->pickCount - 1));
  if (!pr || !bclbZidExistChk(pr->zid)) return BCD_CB_REFUSE;
  B_FigNode* node = pr->node;
  if (!node || !bfigIsAlive(node) || accFigNodeKind(node) != 0x500) return BCD_CB_REFUSE;
  Z_CBzi part(node, 1);
  const uint32_t f = part.GetFlag();
  // Bit 0x40 has to be set, and 0x80, 0x1000 and 0x20000 clear: a flag of 0x40 passes, 0xC0 is
  // refused because of 0x80.
  if (!(f & 0x40) || (f & 0x80) || (f & 0x1000) || (f & 0x20000)) return BCD_CB_REFUSE;
  if (bobjSend(node, ZFG_MSG_IS_ISOMETRIC, nullptr) == 1) return BCD_CB_REFUSE;
  tagRPT3 a, b;
  if (!part.GetVectPoi(0, &a) || !part.GetVectPoi(1, &b)) return BCD_CB_REFUSE;
  if (lfigCmpr1D(a.z, b.z) != 0) {
    if (bmsgSet(kMsgNotLevel, 4, nullptr, 0)) bmsgDispMsgBox(0);
    return BCD_CB_REFUSE;
  }
  return 0;
}

void showPanel() {
  if (s_panel && s_panel->HasWindow()) ShowWindow(s_panel->GetSafeHwnd(), SW_SHOWNOACTIVATE);
}
void hidePanel() {
  if (s_panel && s_panel->HasWindow()) ShowWindow(s_panel->GetSafeHwnd(), SW_HIDE);
}

// Empties the run and the targets but keeps the objects and the panel, so the step can carry on
// with a new source. The null tests let destroyAll call it even if START never made them.
void clearAll() {
  if (s_run) acdBunkiRunReset(s_run.get());
  if (s_targets) acdBunkiTargetsClear(s_targets.get());
  s_freePoints.clear();
  s_patternStage = 0;
}

// Tells the panel about the targets before its pattern stage is shown, and refreshes the preview
// last: acmdRouteBranchPreview draws nothing until the panel reports that it is in the pattern
// stage.
void toPatternStage() {
  if (!s_panel) return;
  int32_t flag = 0;
  s_panel->SetLevelDiff(acmdRouteBranchNeedsRise(s_run.get(), *s_targets, &flag) ? 1 : 0);
  s_panel->SetPictureFlags(acdBunkiTargetsPatternFlags(*s_targets));
  s_panel->ShowPatternStage(1);
  BGB_sCSys.redraw = 1;
  s_patternStage = 1;
  s_panel->RefreshPreview();
}

// The panel's size groups follow the kinds of the targets listed.
void targetsChanged() {
  if (s_panel) s_panel->EnableSizeGroups(acdBunkiTargetsKindFlags(*s_targets), 1);
}

// Adds the target made at a pick (equipment picked once), or takes it off again (picked twice).
int32_t pickedTarget(int r, const tagACD_BunkiTarget& t) {
  std::vector<tagACD_BunkiTarget>& list = *s_targets;
  if (r == 1) {
    if (!s_freePoints.empty()) s_lastPoint = s_freePoints.back();
    list.push_back(t);
    acdBunkiTargetHighlight(&list.back(), 0x10001);
  } else if (r == 2) {
    // Only t.equipment matters here, to find the listed entry. The loop stops after the erase,
    // which has moved the later entries down by one.
    for (size_t i = 0; i < list.size(); ++i)
      if (acdBunkiTargetHasNode(list[i], t.equipment)) {
        acdBunkiTargetHighlight(&list[i], 0x10000);
        list.erase(list.begin() + static_cast<long>(i));
        break;
      }
  }
  targetsChanged();
  s_tables.prompt[1].guidance = list.empty() ? 0x443C : 0x443D;
  // Refusing the pick keeps the step at input 1 although the list has changed, so targets can be
  // picked one after another.
  return BCD_CB_REFUSE;
}

int32_t inputTargets(tagBCD_WIZD_Save*) {
  const uint32_t ev = BGB_sParmData.eventWord;
  std::vector<tagACD_BunkiTarget>& list = *s_targets;
  if (ev & kEvCancel) {
    if (list.empty()) {
      hidePanel();
      BGB_sCSys.redraw = 1;
      return ACMD_ANS_CANCELLED;
    }
    // Only the last target goes; the input stays with the others (backing out would start the
    // step over at the source and leave them behind).
    const uint8_t origin = list.back().origin;
    acdBunkiTargetHighlight(&list.back(), 0x10000);
    list.pop_back();
    // Only targets made by Shift+click have a point of their own. With equipment listed first and
    // then two free points, one cancel removes the second free target and its point; the first
    // point stays.
    if (origin == 0 && !s_freePoints.empty()) s_freePoints.pop_back();
    targetsChanged();
    if (list.empty()) s_tables.prompt[1].guidance = 0x443C;
    BGB_sCSys.redraw = 1;
    return BCD_CB_REFUSE;
  }
  if (ev & kEvConfirm) {
    if (list.empty()) return BCD_CB_REFUSE;
    toPatternStage();
    return kToPattern;
  }
  if ((ev & kEvPoint) && (ev & kEvFree)) {
    const tagRPT p = BGB_sParmData.point;
    s_freePoints.push_back(p);
    s_lastPoint = p;
    tagACD_BunkiTarget t;
    acdBunkiTargetBuild(&t, s_run.get(), p.x, p.y, nullptr, s_panel.get());
    t.origin = 0;
    list.push_back(t);
    acdBunkiTargetHighlight(&list.back(), 0x10001);
    targetsChanged();
    s_tables.prompt[1].guidance = 0x443D;
    return BCD_TAKE_STAY;
  }
  if (ev & kEvPoint) {
    const tagRPT p = BGB_sParmData.point;
    const int16_t zid = s_run->node && bfigGetNodeZum(s_run->node) ? bfigGetNodeZum(s_run->node)->zid : 0;
    tagACD_BunkiTarget t;
    const int r = acmdRouteBranchPickTarget(zid, p.x, p.y, s_run.get(), &t);
    // With -1 the point cannot be used, for instance because no target could be built from the
    // equipment there. It must not start a rectangle.
    if (r == -1) return BCD_CB_REFUSE;
    if (r == 1 || (r == 2 && !list.empty())) return pickedTarget(r, t);
    // No equipment at the point: a rectangle of equipment starts there.
    s_lastPoint = p;
    s_skipOneDrag = true;
    s_tables.prompt[2].guidance = list.empty() ? 0x4456 : 0x4457;
    return BCD_TAKE_NEXT;
  }
  return BCD_CB_REFUSE;
}

// Enter goes on to the pattern with the targets already listed and is refused while there are
// none. A corner adds the equipment it encloses and returns to input 1 for more, even when nothing
// was found.
int32_t inputCorner() {
  const uint32_t ev = BGB_sParmData.eventWord;
  // Back to the targets (backing out would start the step over at the source).
  if (ev & kEvCancel) return kBackOne;
  if (ev & kEvConfirm) {
    if (s_targets->empty()) return BCD_CB_REFUSE;
    toPatternStage();
    return BCD_TAKE_NEXT;
  }
  // The equipment in the rectangle from the first corner to this one becomes targets.
  const tagRPT p = BGB_sParmData.point;
  std::vector<tagACD_BunkiTarget> found;
  // This call leaves out equipment already in s_targets, so overlapping rectangles do not list it
  // twice.
  acmdRouteBranchAreaTargets(s_lastPoint.x, s_lastPoint.y, p.x, p.y, s_run.get(), &found);
  for (tagACD_BunkiTarget& t : found) {
    s_targets->push_back(t);
    acdBunkiTargetHighlight(&s_targets->back(), 0x10001);
  }
  targetsChanged();
  if (!s_targets->empty()) s_tables.prompt[1].guidance = 0x443D;
  return kBackOne;
}

int32_t inputPattern() {
  const uint32_t ev = BGB_sParmData.eventWord;
  if (ev & kEvCancel) {
    if (s_panel) {
      s_panel->ShowPatternStage(0);
      s_panel->ClearPreview();
    }
    BGB_sCSys.redraw = 1;
    s_patternStage = 0;
    return kBackTwo;   // back to the targets, which are kept
  }
  if ((ev & kEvPoint) && (ev & kEvFree)) {
    s_panel->GetPattern().NextVariant();
    s_panel->RefreshPreview();
    return BCD_CB_REFUSE;
  }
  if (ev & kEvConfirm) {
    s_panel->ClearPreview();
    if (s_panel->measureRequest) {
      // The lengths are measured in the drawing first: A and then B for the crank, else one.
      s_panel->measureRequest = 0;
      s_measureAB = s_panel->GetPattern().GetDirection() == 1 && s_panel->GetPattern().GetPicture() == 1;
      return BCD_TAKE_NEXT;
    }
    hidePanel();
    return kBuild;
  }
  return BCD_CB_REFUSE;
}

// Inputs 4, 5 and 6 take the points of one or two lengths. For A and B, the points (0,0), (300,0)
// and (300,400) give A = 300 and B = 400; a single length is finished at input 5 and passes -1 for
// the second.
int32_t inputMeasure(tagBCD_WIZD_Save* w) {
  const uint32_t ev = BGB_sParmData.eventWord;
  const tagRPT p = BGB_sParmData.point;
  switch (w->inputGiven) {
    case 4:
      if (ev & kEvCancel) {
        showPanel();
        s_panel->RefreshPreview();
        return kBackOne;   // back to the pattern
      }
      s_measure1 = p;
      s_tables.prompt[5].guidance = s_measureAB ? 0x4440 : s_panel->GetPattern().GetDirection() == 1 ? 0x4442 : 0x4443;
      return BCD_TAKE_NEXT;
    case 5:
      if (ev & kEvCancel) return kBackOne;
      if ((ev & kEvConfirm) && s_measureAB) {
        // Enter leaves A unmeasured, marked by -1. The second point is set to the first so that B
        // and its rubber band still have a start.
        s_measure2 = s_measure1;
        s_d1 = -1;
      } else if (ev & kEvPoint) {
        s_measure2 = p;
        s_d1 = lfigLengPtPt(&s_measure1, &s_measure2);
      }
      if (!s_measureAB) {
        s_panel->SetMeasuredLengths(s_d1, -1);
        showPanel();
        return kBackTwo;
      }
      if (ev & kEvConfirm) BGB_sCSys.coordSet.SetHoldBase(BGB_sCSys.curZid, tagRPT3{s_measure2.x, s_measure2.y, 0});
      return BCD_TAKE_NEXT;
    default:
      if (ev & kEvCancel) {
        // Input 6 is reached only when both A and B are measured, so the prompt returns to the one
        // for A.
        s_tables.prompt[5].guidance = 0x4440;
        return kBackOne;
      }
      if (ev & kEvConfirm) s_d2 = -1;
      else if (ev & kEvPoint) s_d2 = lfigLengPtPt(&s_measure2, &p);
      s_panel->SetMeasuredLengths(s_d1, s_d2);
      showPanel();
      return kBackThree;
  }
}

// Plans the targets and creates the branches. Each way out answers ACMD_ANS_EXEC, and those past
// the null test also empty the run and the targets. The panel's inputs are saved only if the setup
// worked.
int32_t build() {
  if (!s_run || !s_targets || !s_panel) return ACMD_ANS_EXEC;
  ACD_CBunkiBuilder b;
  acdBunkiBuilderReset(&b);
  if (!acdBunkiBuilderSetup(&b, acmdRootContext, s_run.get(), s_panel.get())) {
    clearAll();
    if (bmsgSet(kMsgSetupFailed, 4, nullptr, 0)) bmsgDispMsgBox(0);
    return ACMD_ANS_EXEC;
  }
  for (tagACD_BunkiTarget& t : *s_targets) {
    tagACD_BunkiPort element;
    B_CFormVctPt path;
    int32_t index = -1;
    if (acdBunkiTargetPlan(&t, s_panel.get(), &element, &path, &index)) acdBunkiBuilderAdd(&b, element, path, index);
    acdBunkiTargetHighlight(&t, 0x10000);
  }
  // A target that cannot be planned adds no path. With three targets and two paths the build is
  // marked as failed, yet the two planned branches still go on to the create call.
  if (b.paths.size() < s_targets->size()) b.failed = 1;
  acdBunkiBuilderOutputPass(&b);
  acdBunkiBuilderCreate(&b);
  if (b.failed) acmdRouteFittingsNotDrawn();
  s_panel->SaveInputs();
  clearAll();
  return ACMD_ANS_EXEC;
}

// The order matters: clearAll works through the run and the targets, and the preview and window
// are taken down through the panel, before the pointers are reset. With s_run null again, the next
// START makes everything anew.
void destroyAll() {
  clearAll();
  s_run.reset();
  s_targets.reset();
  if (s_panel) {
    s_panel->ClearPreview();
    if (s_panel->HasWindow()) s_panel->DestroyWindow();
    s_panel.reset();
  }
  s_freePoints.clear();
}

}  // namespace

// Answers 1 for equipment not yet listed, 2 for equipment already listed, 0 for no equipment and
// -1 when the point cannot be used. For 2, out is filled as well, because pickedTarget needs its
// equipment to find the entry.
int acmdRouteBranchPickTarget(int16_t zid, double x, double y, ACD_CBunkiSrcRun* run, tagACD_BunkiTarget* out) {
  BGB_CZum* zum = bgbZidToPtr(zid);
  if (!zum || !run || !run->node) return -1;
  BGB_CSheet* runSheet = bfigGetNodeSheet(run->node);
  // The pick area about the point in the run's drawing.
  const BGB_CZum* runZum = runSheet ? runSheet->zum : nullptr;
  tagRAREA area{};
  const tagRPT at{x, y};
  if (!runZum || !bclbExchgEntArea(&area, &at, runZum->zid, zid)) return -1;
  // The current selection conditions are put aside here and loaded back just before the return, so
  // an early return added in between would have to load them too.
  BGB_sCSel.SaveActSelCnd();
  BGB_sCSel.InitSelCnd();
  BGB_sCSel.AddSelFigCnd(288, 1);
  BCLB_CPickOut2 pick(1);
  pick.Set(runZum->zid, static_cast<int32_t>(area.Width() / 2 + 0.5), {(area.x1 + area.x2) / 2, (area.y1 + area.y2) / 2});
  tagACD_BunkiTarget work;
  int result = 0;
  bool listed = false, seen = false;
  tagBCLB_PickFig hit, first;
  for (int k = 0; pick.Get(&hit, 0); ++k) {
    if (k == 0) first = hit;
    else if (hit.fig == first.fig) break;
    B_FigNode* f = hit.fig;
    if (!f || bfigHandleID(f) != 0x50120) continue;
    BGB_CSheet* sheet = bfigGetNodeSheet(f);
    if (sheet != runSheet && !ZGB_sCSys.IsSheetConnect(sheet, runSheet)) continue;
    seen = true;
    // Cleared for each candidate, so that after the break it describes the figure the target was
    // built from, not one passed over.
    listed = false;
    if (s_targets)
      for (const tagACD_BunkiTarget& t : *s_targets) listed = listed || acdBunkiTargetHasNode(t, f);
    work = tagACD_BunkiTarget{};
    const int r = acdBunkiTargetBuild(&work, run, x, y, f, s_panel.get());
    if (r != -1) {
      result = 1;
      break;
    }
  }
  if (result == 1) {
    *out = work;
    out->origin = 1;
    if (listed) result = 2;
  } else if (seen) {
    result = -1;
  } else {
    tagACD_BunkiTarget free;
    if (acdBunkiTargetBuild(&free, run, x, y, nullptr, s_panel.get()) == 1) {
      *out = free;
      out->origin = 0;
    }
  }
  BGB_sCSel.LoadActSelCnd(0);
  return result;
}

// Fills out with targets for the equipment in the rectangle that lies on the run's sheet or a
// connected one, is not yet listed and can be built; 1 if there are any. It works through the
// drawing's selection, so whatever was selected before is freed.
int acmdRouteBranchAreaTargets(double x1, double y1, double x2, double y2, ACD_CBunkiSrcRun* run,
                               std::vector<tagACD_BunkiTarget>* out) {
  acdBunkiTargetsClear(out);
  if (!run || !run->node) return 0;
  BGB_CZum* zum = bfigGetNodeZum(run->node);
  BGB_CSheet* runSheet = bfigGetNodeSheet(run->node);
  if (!zum) return 0;
  tagBSEL_Region region;
  region.area = {x1, y1, x2, y2};
  BGB_sCSel.SaveActSelCnd();
  BGB_sCSel.InitSelCnd();
  BGB_sCSel.AddSelFigCnd(288, 1);
  bgbMsgNotify(74, 0, 0);
  bselExecSelFreeAll(zum->zid);
  if (bselExecSelect(zum->zid, &region) != 1) {
    BGB_sCSel.LoadActSelCnd(0);
    return 0;
  }
  void* h = nullptr;
  if (bselGetSelFigInit(&h, zum->zid, 0, nullptr) < 0) {
    ldbgSetErr(acmdSourceInfo.base() | 0x6CA);
    bselExecSelFreeAll(zum->zid);
    BGB_sCSel.LoadActSelCnd(0);
    return 0;
  }
  B_FigNode* f = nullptr;
  while (bselGetSelFigInf(h, 1, &f, nullptr) == 0) {
    if (!f || bfigHandleID(f) != 0x50120) continue;
    BGB_CSheet* sheet = bfigGetNodeSheet(f);
    if (sheet != runSheet && !ZGB_sCSys.IsSheetConnect(sheet, runSheet)) continue;
    bool listed = false;
    if (s_targets)
      for (const tagACD_BunkiTarget& t : *s_targets) listed = listed || acdBunkiTargetHasNode(t, f);
    if (listed) continue;
    B_CFormVctPt form;
    // No point was clicked on the figure itself, so the first point of its form serves as the
    // target's position; a figure without points is skipped.
    if (!bobjGetForm(f, &form) || form.GetNum() == 0) continue;
    tagACD_BunkiTarget t;
    if (acdBunkiTargetBuild(&t, run, form.GetPt(0).x, form.GetPt(0).y, f, s_panel.get()) == -1) continue;
    t.origin = 2;
    out->push_back(t);
  }
  if (bselGetSelFigEnd(h) != 0) ldbgSetErr(acmdSourceInfo.base() | 0x713);
  bselExecSelFreeAll(zum->zid);
  BGB_sCSel.LoadActSelCnd(0);
  return out->empty() ? 0 : 1;
}

// Tells whether the branches have to bridge a difference in height. The flag comes back 0 in one
// case only: no difference found, zlmGetKobai2 answering 0 for the run's axis, and no free target.
bool acmdRouteBranchNeedsRise(ACD_CBunkiSrcRun* run, const std::vector<tagACD_BunkiTarget>& list, int32_t* flag) {
  *flag = 1;
  if (AGB_sCSys.GetSekkeiMode()) return true;
  const double h = acdBunkiRunHeight(run);
  int frees = 0;
  for (const tagACD_BunkiTarget& t : list) {
    if (t.origin == 0) {
      ++frees;
      continue;
    }
    for (const tagACD_BunkiPort& p : t.ports)
      if (p.form.GetNum() >= 2 && lfigCmpr1D(p.form.GetPt(1).z, h) != 0) return true;
  }
  const tagACD_BunkiAxis a = acdBunkiRunAxis(run);
  const tagRVCT3 seg{a.pt[0], a.pt[1]};
  if (!zlmGetKobai2(&seg)) {
    if (frees == 0) *flag = 0;
    return false;
  }
  // With three targets of which one is free, 1 != 3 gives true; three free targets, or an empty
  // list, give false.
  return frees != static_cast<int>(list.size());
}

// Both handles are zeroed first, so 0 means nothing was drawn. The planning loop repeats the one
// in build(), so a change to one belongs in the other, or the preview no longer matches what is
// built.
void acmdRouteBranchPreview(int16_t zid, BDP_HTEMP* h1, BDP_HTEMP* h2) {
  *h1 = *h2 = 0;
  if (!s_run || !s_targets || !s_panel || !s_panel->IsPatternStage()) return;
  ACD_CBunkiBuilder b;
  acdBunkiBuilderReset(&b);
  if (!acdBunkiBuilderSetup(&b, acmdRootContext, s_run.get(), s_panel.get())) return;
  acdBunkiRunFreeExt(s_run.get());
  for (tagACD_BunkiTarget& t : *s_targets) {
    tagACD_BunkiPort element;
    B_CFormVctPt path;
    int32_t index = -1;
    if (acdBunkiTargetPlan(&t, s_panel.get(), &element, &path, &index)) acdBunkiBuilderAdd(&b, element, path, index);
  }
  acdBunkiBuilderOutputPass(&b);
  B_CListForm list, fallback;
  acdBunkiBuilderPreview(&b, &list, &fallback);
  BDP_CTempInf info;
  if (list.GetEntryNum()) {
    info.SetLockColor(0x7F100011);
    *h1 = bdspTempFig(zid, &info, &list, 0);
  }
  if (fallback.GetEntryNum()) {
    info.SetLockColor(0x7F100012);
    *h2 = bdspTempFig(zid, &info, &fallback, 0);
  }
}

int acmdRouteBranchStep(tagBCD_IF_Item* item) {
  StatusKeep keep;
  tagBCD_WIZD_Save* w = &s_rec.host;
  // A nonzero result ends the call before the phase is looked at: -1 through the false ending,
  // other values handed on as the answer. With 0, the phase is handled below.
  const int v = bclbWizdStart(item, w);
  if (v == -1) return bclbWizdEndFalse(item, w, 0, 0);
  if (v != 0) return bclbWizdEndTrue(item, w, v, 0, 0);
  int32_t answer = 0;
  switch (item->counter) {
    case BCD_PHASE_START:
      acmdRouteBindContext();
      if (!s_run) {
        s_run = std::make_unique<ACD_CBunkiSrcRun>();
        s_targets = std::make_unique<std::vector<tagACD_BunkiTarget>>();
        s_panel = std::make_unique<ACD_CBunkiDlg>();
        s_freePoints.clear();
        s_patternStage = 0;
        // The panel is given a pointer to a static rectangle, which outlives it, so the address
        // stays valid for one panel after another.
        s_panel->SetRectPtr(&s_panelRect);
        s_panel->Create(ACD_BUNKI_TEMPLATE, bwndGetMainFrame());
        BGB_sCSys.redraw = 1;
      }
      s_tables.prompt[1].guidance = 0x443C;
      answer = ACMD_ANS_START;
      break;
    case BCD_PHASE_INPUT:
      switch (w->inputGiven) {
        case 0:
          if (BGB_sParmData.eventWord & kEvCancel) {
            acdBunkiRunReset(s_run.get());
            answer = ACMD_ANS_CANCELLED;
            break;
          }
          // A new source starts a new set of branches.
          acdBunkiTargetsClear(s_targets.get());
          s_freePoints.clear();
          s_patternStage = 0;
          s_panel->ShowPatternStage(0);
          acdBunkiRunReset(s_run.get());
          acdBunkiRunPick(s_run.get(), BGB_sParmData.point.x, BGB_sParmData.point.y, w->inputItems[0].node);
          s_panel->SetSource(s_run.get());
          showPanel();
          BGB_sCSys.redraw = 1;
          s_tables.prompt[1].guidance = 0x443C;
          answer = BCD_TAKE_NEXT;
          break;
        case 1: answer = inputTargets(w); break;
        case 2: answer = inputCorner(); break;
        case 3: answer = inputPattern(); break;
        case 4:
        case 5:
        case 6: answer = inputMeasure(w); break;
        default: answer = build(); break;
      }
      break;
    case BCD_PHASE_EXEC: answer = build(); break;
    case BCD_PHASE_END:
      destroyAll();
      answer = ACMD_ANS_END;
      break;
    case BCD_PHASE_SUSPEND:
      // The highlights and the preview go, but the run and the targets are kept for RESUME.
      if (s_targets)
        for (tagACD_BunkiTarget& t : *s_targets) acdBunkiTargetHighlight(&t, 0x10000);
      if (s_panel) s_panel->ClearPreview();
      hidePanel();
      answer = ACMD_ANS_SUSPEND;
      break;
    case BCD_PHASE_RESUME:
      // Members may have been deleted during the suspension. Without its source the whole set is
      // cleared; otherwise only dead targets are dropped.
      if (s_run && s_run->node && !bfigIsAlive(s_run->node)) clearAll();
      if (s_targets) {
        std::vector<tagACD_BunkiTarget>& l = *s_targets;
        // Runs from the end so that erase does not shift entries still to be visited. Testing
        // before the decrement keeps the unsigned index from wrapping: size 3 gives 2, 1, 0, and
        // size 0 gives nothing.
        for (size_t i = l.size(); i-- > 0;) {
          if (acdBunkiTargetIsAlive(l[i])) acdBunkiTargetHighlight(&l[i], 0x10001);
          else l.erase(l.begin() + static_cast<long>(i));
        }
      }
      if (s_panel) s_panel->RefreshSpinStep();
      if (w->curInput == 1 || w->curInput == 2) showPanel();
      // The run's link is refreshed first, because the preview plans the branches from the run.
      if (w->curInput == 3 && s_run && s_panel) {
        acdBunkiRunRefreshLink(s_run.get());
        s_panel->RefreshPreview();
        showPanel();
      }
      answer = ACMD_ANS_RESUME;
      break;
    default: return 0;
  }
  return bclbWizdEndTrue(item, w, answer, 0, 0);
}

ACMD_STEP(route, 506, acmdRouteBranchStep);
