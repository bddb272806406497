// Step 502 of "subset": a library part chosen in the library dialog and placed, copy after
// copy, in free mode (point, then direction), stamp mode (point with the panel's turn) or area
// mode (two corners). The step's wizard record, its inputs and phases.
#include <cmath>
#include <cstring>

#include "ACD/AcmdRouteShared.h"
#include "ACC_FigNode.h"
#include "ACC_MainDataGuard.h"
#include "ACD_Bun1.h"
#include "ACD_SBAR.h"
#include "ACD_SBDR.h"
#include "ACMDSBST.h"
#include "ACMDSRCH.h"
#include "codekit.h"
#include "figplace.h"
#include "framekit.h"
#include "geomkit.h"
#include "propkit.h"
#include "stepkit.h"
#include "ventui.h"

// Runs one command step as a small state machine. acmdSubsetPlaceStep lets the wizard host open
// the call, phaseWork picks the phase from the item's counter, and phaseInput picks the handler
// from the record's current input. Input 0 gets the part loaded and branches by mode: inputs 1 and
// 2 serve free mode, 3 to 5 stamp mode, 6 to 8 area mode. The handlers leave points, angles,
// corners and the fitted run member in the shared acdSubsetState, and the execute phase hands over
// to acmdSubsetCommit. Input 0 must have loaded a part before the later inputs run, since they
// work on its node and panels.
ACMD_SOURCE_INFO(".\\ACD\\ACMDSBS2");

namespace {

// Must match the number of entries listed in s_init and the cases 0 to 8 of phaseInput. The counts
// given to bcdTake rely on it too, because the last input of a branch jumps to exactly 9.
constexpr int kInputs = 9;

// The step record: the host part and the step's own area.
struct SubsetPlaceRecord {
  tagBCD_WIZD_Save host;
  uint8_t own[16];
};

// Record and tables share one static object because the record is built onto these tables and the
// code goes on changing them at run time: input1 rewrites the guidance of prompt 2.
struct SubsetPlaceStep {
  SubsetPlaceRecord rec;
  AcmdStepTables<kInputs> tables;
};
SubsetPlaceStep s_step;

int freePointStartCond(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec) { return acmdSubsetFreePointStart(item, rec); }

// Input 5: the selection conditions reset, the pick item's two mode words 0 and 4.
int anglePickCond(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  BGB_sCSel.OverLapDefSelCnd();
  BGB_sCSel.InitSelCnd();
  if (rec && rec->inputItems) {
    // The index 5 is this input's own position in the s_init list, so moving that entry means
    // changing it here as well.
    rec->inputItems[5].words[0] = 0;
    rec->inputItems[5].words[1] = 4;
  }
  return 0;
}

// Built once during static initialisation, so the record is ready before the step is first called.
// The order of the entries is the input number: entry k belongs to handler input k, and a new
// entry in the middle shifts every handler, bcdTake count and fixed index after it.
const bool s_init = [] {
  std::memset(static_cast<void*>(&s_step), 0, sizeof s_step);
  return acmdBuildStepRecord(
      s_step.rec.host, acmdSteps_subset, sizeof(SubsetPlaceRecord), {},
      {{.kind = 1, .promptWord = 1, .pick = {}},
       {.kind = 1, .promptWord = 0x09000201, .guidance = 0x442F, .pick = {}, .inputMode = 0x100,
        .drag = acmdSubsetDragFreePoint, .selCond = freePointStartCond},
       {.kind = 1, .promptWord = 0x09000605, .guidance = 20, .pick = {}, .inputMode = 0x100,
        .drag = acmdSubsetDragFreeDirection},
       {.kind = 1, .promptWord = 0x09000601, .guidance = 0x442F, .pick = {}, .inputMode = 0x100,
        .drag = acmdSubsetDragStampPoint},
       {.promptWord = 0x01000601, .guidance = 0x4430, .pick = {}, .inputMode = 0x100,
        .drag = acmdSubsetDragStampDirection},
       {.promptWord = 1, .guidance = 0x4431, .pick = {}, .selMode = 1, .selCond = anglePickCond,
        .pickFilter = acmdSubsetAnglePickFilter},
       {.kind = 1, .promptWord = 1, .guidance = 0x4203, .pick = {}},
       {.kind = 1, .promptWord = 0x09000201, .guidance = 0x4204, .pick = {}, .inputMode = 0x100,
        .drag = acmdSubsetAreaRubberBand},
       {.kind = 1, .promptWord = 0x10000421, .guidance = 0x4432, .pick = {}}},
      s_step.tables);
}();

tagACD_SubsetPlaceState& S() { return acdSubsetState; }

// Null when the current window id resolves to no window, so callers have to accept a null sheet.
BGB_CSheet* currentSheet() {
  BGB_CZum* zum = bgbZidToPtr(BGB_sCSys.curZid);
  return zum ? zum->firstSheet : nullptr;
}

// Null as long as there is no component display, which is the case before the placing objects are
// created. Fetch it anew rather than keeping it, since loading another part can change the node.
B_FigNode* partNode() { return S().compDisp ? S().compDisp->GetPartNode() : nullptr; }

void setPartLevel(double level) {
  if (B_FigNode* part = partNode()) {
    ZCO_LevelRec r;
    r.level = level;
    r.flag = 1;
    bobjSend(part, ZCO_MSG_LEVEL_SET, &r);
  }
}

// Outside a plan view the part lies at level 0 and its FL field is disabled.
void levelOutsidePlan(ACD_CSubsetSizePanel* panel) {
  // The level is set even without a panel; the panel only decides whether there is a field to
  // disable. Without a current window nothing changes.
  BGB_CZum* zum = bgbZidToPtr(BGB_sCSys.curZid);
  if (zum && zum->GetSide()->GetKindOfPlan() != 1) {
    setPartLevel(0.0);
    if (panel) panel->EnableCtl(IDC_SBS_FL, false);
  }
}

// Serves the free and the stamp panel alike. The window is created only if the panel has none yet,
// so a second call refreshes an open panel instead of opening another.
void openPanel(ACD_CSubsetSizePanel* panel, int templateId) {
  tagACD_SubsetPlaceState& st = S();
  panel->SetRectPtr(&st.panelRect);
  if (!panel->HasWindow()) panel->Create(templateId, bwndGetMainFrame());
  panel->m_part = partNode();
  panel->m_mirror = st.mirror;
  // A newly chosen part supplies its own sizes, which are also stored in savedPanel. An unchanged
  // part has just been reloaded from its file, so the sizes in savedPanel are put back onto it;
  // without that the user's edits would be lost on each reload.
  if (st.partChanged) {
    panel->ReadPartSize(partNode(), st.compDisp.get());
    panel->GetSizeSet(&st.savedPanel);
  } else {
    panel->RestorePartSize(partNode(), st.compDisp.get(), &st.savedPanel);
  }
  panel->EnableSizeEdits(partNode());
  panel->m_popIn = st.popIn;
  panel->ShowCtl(IDC_SBS_BASE, true);
  panel->ShowCtl(IDC_SBS_BASE_LABEL, true);
  panel->EnableCtl(IDC_SBS_BASE, true);
  panel->ShowValues();
  panel->ShowWindow(SW_SHOWNOACTIVATE);
  BGB_sCSys.cmdBarWord = 1;
  // The indexes point into the port and outline lists of the loaded part, so they start again at 0
  // whenever a panel is opened for it.
  st.popInCount = st.portIndex = st.outlineIndex = 0;
}

// Loads the chosen part into the component display; false with message 0x50040037 when it
// cannot be read from its component file.
bool loadPart() {
  tagACD_SubsetPlaceState& st = S();
  if (!st.compDisp->SeqFileToNodeLink(st.partCode, st.componentFile)) {
    bmsgSet(0x50040037, 4, nullptr, 0);
    bmsgDispMsgBox(0);
    return false;
  }
  st.compDisp->AddSiyoAttr(&st.specAttr);
  acmdSubsetBuildSnapLists(partNode(), &st.portPoints, &st.outlinePoints, currentSheet());
  // Set only after the load and the snap lists have succeeded. Input 0 reads it to decide between
  // reloading this part and showing the dialog.
  st.partLoaded = 1;
  return true;
}

// Answers with the first input of the mode's branch: from input 0, a take of 3 leads to input 3
// (stamp), a take of 6 to input 6 (area), and the plain next to input 1 (free).
int32_t input0(tagBCD_IF_Item*) {
  tagACD_SubsetPlaceState& st = S();
  // The work goes to another command, posted to the main window rather than called, so this step
  // can return first. handedOver tells phaseEnd about it.
  if (st.placeMode == ACD_SBS_MODE_HANDED) {
    if (CWnd* main = accGetMainWnd()) PostMessageA(main->m_hWnd, WM_COMMAND, 41028, 0);
    st.placeMode = ACD_SBS_MODE_UNSET;
    st.handedOver = 1;
    return BCD_ASK_AGAIN;
  }
  // A part is still loaded from the previous copy, so the dialog and the panel set-up are skipped
  // and the next copy starts at once.
  if (!st.loadedCode.IsEmpty()) {
    if (st.placeMode == ACD_SBS_MODE_STAMP) return bcdTake(3);
    if (st.placeMode == ACD_SBS_MODE_AREA) return bcdTake(6);
    return BCD_TAKE_NEXT;
  }
  if (!acmdSubsetPlaceObjectsReady()) acmdSubsetPlaceObjectsCreate();
  ACC_CMainDataGuard guard(0, 1);
  // Both values are copied before the dialog can overwrite them; the comparison for partChanged
  // further down needs the old ones.
  const std::string prevCode = st.partCode;
  const CString prevKey = st.keyCode;
  if (st.placeMode < -1 || !st.partLoaded) {
    acmdSetRepeatCommandName("subset");
    acmdSetRepeatCommandStep(502);
    // A part that cannot be read shows its message and brings the dialog back. The loop ends with
    // a readable part or when the user leaves the dialog.
    for (;;) {
      if (!acmdSubsetChoosePart()) {
        bgbMsgNotify(63, 0, 0);
        return BCD_ASK_AGAIN;
      }
      if (loadPart()) break;
    }
  } else if (!loadPart()) {
    // The part chosen before cannot be read any more: the dialog is offered again.
    st.partLoaded = 0;
    return BCD_ASK_AGAIN;
  }
  // Either difference counts: the same part code with another key code is still a changed part,
  // and openPanel then reads its sizes afresh.
  st.partChanged = (prevCode != st.partCode || prevKey != st.keyCode) ? 1 : 0;
  st.lastSheet = nullptr;
  st.loadedCode = st.partCode;
  // The present state is tested first, because reflecting a part that is already mirrored would
  // turn it back.
  if (st.mirror == 1 && acdSubsetIsMirrored(partNode()) == 0) acdSubsetReflect(partNode());
  if (st.placeMode == ACD_SBS_MODE_STAMP) {
    // Owned through the raw pointer in the state. It is deleted when input 3 is cancelled or in
    // phaseEnd, and both set the pointer to null so that this test creates a new one next time.
    if (!st.stampPanel) st.stampPanel = new ACD_CSubsetDrag(nullptr);
    st.stampPanel->m_mode = 0;
    st.stampPanel->m_defAngle = st.defaultAngle;
    st.stampPanel->m_stepSel = st.angleStepSel;
    openPanel(st.stampPanel, ACD_SBDR_TEMPLATE);
    st.stampPanel->SetAngle(st.defaultAngle, st.angleStepSel);
    st.stampPanel->EnableAngleControls(TRUE);
    return bcdTake(3);
  }
  if (st.placeMode == ACD_SBS_MODE_AREA) return bcdTake(6);
  openPanel(st.freePanel, ACD_COMPDRAWBODY_TEMPLATE);
  return BCD_TAKE_NEXT;
}

// Both fields have to go. With only loadedCode emptied, input 0 could reload the same part without
// offering the dialog; with only partLoaded cleared, it would skip loading altogether.
void forgetPart() {
  tagACD_SubsetPlaceState& st = S();
  st.loadedCode.Empty();
  st.partLoaded = 0;
}

// The panel's fields into the part (sizes and level).
void applyPanel(ACD_CSubsetSizePanel* panel) {
  if (!panel || !partNode()) return;
  // The edits are read before m_changed is tested, so that a value typed just before the click
  // still reaches the part. Unchanged fields leave the part alone.
  panel->ReadSizeEdits();
  if (panel->m_changed) {
    panel->m_changed = 0;
    S().partChanged = 0;
    ACC_CMainDataGuard guard(0, 1);
    panel->ApplyPartSize(partNode(), S().compDisp.get());
  }
}

// The part fitted into the run member the pop-in engine holds: placed and turned as the fit
// gives it, the drag image given up, and shown there on the member's sheet.
void showFitted() {
  tagACD_SubsetPlaceState& st = S();
  st.placePoint = st.popInEngine->fittedOrigin;
  st.placeAngle = st.popInEngine->fittedAngle;
  bdragStartEntry(nullptr, nullptr, 0, 0, 0, 0);
  if (BGB_CSheet* sheet = acdNodeOwnerSheet(st.popInHead)) st.compDisp->TempFigSetUp(sheet, st.placePoint, st.placeAngle);
}

// The next pair of the part's ports that fits the run member (back to the first after the last),
// fitted and shown; the member stays the engine's.
void nextFittedCandidate() {
  tagACD_SubsetPlaceState& st = S();
  B_FigNode* member = st.popInHead;
  const int count = st.popInEngine->pairCount;
  if (!member || count <= 1) return;
  // With three pairs the index runs 0, 1, 2 and back to 0. A single pair has returned above, as
  // there is nothing to step to.
  st.popInCount = st.popInCount + 1 >= count ? 0 : st.popInCount + 1;
  st.compDisp->TempFigDelete();
  // A pair that does not fit sends the index back to 0, and the first pair is fitted again so that
  // the engine holds a result for showFitted.
  if (!st.popInEngine->FitOn(member, st.placePoint, st.basePointOffset, partNode(), st.popInCount)) {
    st.popInCount = 0;
    st.popInEngine->FitOn(member, st.placePoint, st.basePointOffset, partNode(), 0);
  }
  showFitted();
}

// Takes the insertion point in free mode. The member of the previous copy is dropped first;
// otherwise input2 could treat a free placement as one in a run.
int32_t input1(uint32_t ev) {
  tagACD_SubsetPlaceState& st = S();
  ACD_CSubsetSizePanel* panel = st.freePanel;
  st.popInHead = nullptr;
  if (ev & 0x20000) {
    forgetPart();
    // The mirror switch is read before the placing objects are destroyed, so the next panel opens
    // with the same setting.
    if (panel) st.mirror = panel->IsCtlChecked(IDC_SBS_MIRROR) ? 1 : 0;
    acmdSubsetPlaceObjectsDestroy();
    bdragErase();
    return bcdRedraw(ACMD_ANS_CANCELLED);
  }
  panel->EnableCtl(IDC_SBS_BASE, false);
  bdragErase();
  applyPanel(panel);
  ACC_CMainDataGuard guard(0, 1);
  // This event changes the base point and takes no insertion point. The base switch, disabled just
  // above, is therefore enabled again, and the same input is asked once more.
  if (ev & 0x40000) {
    panel->EnableCtl(IDC_SBS_BASE, true);
    acmdSubsetReevaluateBasePoint(currentSheet(), true);
    st.lastSheet = nullptr;
    return BCD_ASK_AGAIN;
  }
  levelOutsidePlan(panel);
  st.placePoint = BGB_sParmData.point;
  // The search for a run member is skipped when the 0x80000 key is held or the pop-in box is off,
  // so the user can place a part freely even on top of a run.
  if (!(ev & 0x80000) && panel->IsCtlChecked(IDC_SBS_POPIN) &&
      st.popInEngine->Find(BGB_sCSys.curZid, st.placePoint, st.basePointOffset, partNode())) {
    st.popInHead = st.popInEngine->member;
    st.popInCount = 0;
    showFitted();
    panel->EnableCtl(IDC_SBS_FL, false);
    // The prompt of input 2 depends on the outcome here: a fitted part only needs confirming, a
    // free one needs a direction. Both paths set it, so no text is left over from the copy before.
    s_step.tables.prompt[2].guidance = 0x4430;
    return BCD_TAKE_NEXT;
  }
  st.redrawPending = 1;
  s_step.tables.prompt[2].guidance = 20;
  return BCD_TAKE_NEXT;
}

// Settles the angle in free mode. A part fitted into a run takes the angle of the fit; otherwise
// it comes from a second point, from a value or from the coordinate system, tested in that order.
int32_t input2(uint32_t ev) {
  tagACD_SubsetPlaceState& st = S();
  ACD_CSubsetSizePanel* panel = st.freePanel;
  if (ev & 0x20000) {
    // Back to the point: the part shown in the run goes with it.
    if (st.compDisp) st.compDisp->TempFigDelete();
    panel->EnableCtl(IDC_SBS_BASE, true);
    return 0x02000001;
  }
  bdragErase();
  applyPanel(panel);
  const bool mirrored = panel->IsCtlChecked(IDC_SBS_MIRROR) != 0;
  if (st.popInHead && st.popInEngine->HasMember()) {
    // A part that goes into a run lies along the run whatever direction is given; the key of
    // 0x80000 steps to the next pair of its ports that fits the run.
    ACC_CMainDataGuard guard(0, 1);
    if (ev & 0x80000) {
      nextFittedCandidate();
      return BCD_ASK_AGAIN;
    }
    // For a fitted part only a click or a confirmation ends the input; other events leave it shown
    // and ask again.
    if (!(ev & 0x400) && !(ev & 0x1)) return BCD_ASK_AGAIN;
    st.compDisp->TempFigDelete();
    st.placeAngle = st.popInEngine->fittedAngle;
    // A mirrored part is turned half round, so a fitted angle of 30 becomes 210.
    if (mirrored) st.placeAngle = lfigNormlzAng(st.placeAngle + 180.0);
  } else if (ev & 0x1) {
    st.placeAngle = lfigGetPtPtAng(&st.placePoint, &BGB_sParmData.point);
  } else if (ev & 0x400) {
    st.placeAngle = BGB_sCSys.GetCoordAngle();
    if (mirrored && st.placeMode == ACD_SBS_MODE_FREE) st.placeAngle = lfigNormlzAng(st.placeAngle + 180.0);
  } else if (ev & 0x4) {
    // For this event the x of the point carries the angle itself and not a coordinate: an x of 45
    // gives an angle of 45.
    st.placeAngle = BGB_sParmData.point.x;
  } else {
    st.placeAngle = BGB_sCSys.GetCoordAngle();
  }
  panel->EnableCtl(IDC_SBS_BASE, true);
  // The count is relative to the current input: 2 + 7 = 9 equals kInputs, so the remaining inputs,
  // which belong to the other modes, are passed over.
  return bcdTake(7);
}

// Takes the point in stamp mode, where the turn comes from the panel. Keys for turning, base point
// and angle pick are answered first and ask again or branch off, so only a real point reaches the
// placing code.
int32_t input3(uint32_t ev) {
  tagACD_SubsetPlaceState& st = S();
  ACD_CSubsetDrag* panel = st.stampPanel;
  st.popInHead = nullptr;
  if (ev & 0x20000) {
    if (panel) {
      // The checkbox must be read while the window still exists, so this comes before
      // DestroyWindow and delete.
      st.mirror = panel->IsCtlChecked(IDC_SBS_MIRROR) ? 1 : 0;
      panel->DestroyWindow();
      delete panel;
      st.stampPanel = nullptr;
    }
    acmdSubsetPlaceObjectsDestroy();
    bdragErase();
    acmdSubsetHighlightOff(true);
    forgetPart();
    return 0x482FFFFD;
  }
  if (ev & 0x400) {
    // Confirming has a meaning here only while an angle pick is requested. It then hides the panel
    // and goes on to input 5 (3 + 2), which shows the panel again.
    if (!panel->m_anglePick) return BCD_ASK_AGAIN;
    panel->ShowWindow(SW_HIDE);
    bdragErase();
    acmdSubsetHighlightOff(true);
    panel->m_anglePick = 0;
    return bcdTake(2);
  }
  // The combination has to be tested before the single bits. An event word of 0xC0000 turns right,
  // 0x80000 alone turns left, and 0x40000 alone falls through to the base point change below.
  if ((ev & 0x40000) && (ev & 0x80000)) {
    panel->RotateRight();
    return BCD_ASK_AGAIN;
  }
  if (ev & 0x80000) {
    panel->RotateLeft();
    return BCD_ASK_AGAIN;
  }
  bdragErase();
  applyPanel(panel);
  ACC_CMainDataGuard guard(0, 1);
  if (ev & 0x40000) {
    acmdSubsetReevaluateBasePoint(currentSheet(), true);
    st.lastSheet = nullptr;
    return BCD_ASK_AGAIN;
  }
  levelOutsidePlan(panel);
  acmdSubsetHighlightOff(true);
  st.placePoint = BGB_sParmData.point;
  st.placeAngle = BGB_sCSys.GetCoordAngle();
  // The panel's turn is kept apart from placeAngle, which holds the angle of the coordinate system
  // or, after a fit, that of the run.
  st.stampRotation = panel->m_curAngle;
  if (panel->IsCtlChecked(IDC_SBS_POPIN) &&
      st.popInEngine->Find(BGB_sCSys.curZid, st.placePoint, st.basePointOffset, partNode())) {
    st.popInHead = st.popInEngine->member;
    st.placePoint = st.popInEngine->fittedOrigin;
    st.placeAngle = st.popInEngine->fittedAngle;
    panel->EnableCtl(IDC_SBS_FL, false);
    panel->EnableCtl(IDC_SBS_BASE, false);
    // A fitted part takes its angle from the run, so the angle controls are locked until input 4
    // confirms or goes back.
    panel->EnableAngleControls(FALSE);
    return BCD_TAKE_NEXT;
  }
  // Without a fit there is nothing to confirm: 3 + 6 = 9 passes over input 4 as well.
  return bcdTake(6);
}

// Reached only after input 3 has fitted the part into a run. Going back must undo what was done
// there: the locked controls, the engine's member, the temporary figure and the moved base point.
int32_t input4(uint32_t ev) {
  tagACD_SubsetPlaceState& st = S();
  ACD_CSubsetDrag* panel = st.stampPanel;
  if (ev & 0x20000) {
    panel->EnableCtl(IDC_SBS_BASE, true);
    panel->EnableAngleControls(TRUE);
    ACC_CMainDataGuard guard(0, 1);
    st.lastSheet = nullptr;
    // The disabled field is the sign that the point input took the level out of the user's hands,
    // so the panel's value is sent to the part again together with enabling it.
    if (!panel->IsCtlEnabled(IDC_SBS_FL)) {
      panel->EnableCtl(IDC_SBS_FL, true);
      setPartLevel(panel->m_FL);
    }
    st.popInEngine->Reset();
    st.compDisp->TempFigDelete();
    st.compDisp->MoveBasePt();
    return 0x02000001;
  }
  applyPanel(panel);
  if ((ev & 0x400) || (ev & 0x1)) {
    // A pending angle pick uses up this event: the request is cleared and the part is not placed
    // until the next confirmation.
    if (panel->m_anglePick) {
      panel->m_anglePick = 0;
      return BCD_ASK_AGAIN;
    }
    st.compDisp->TempFigDelete();
    panel->EnableCtl(IDC_SBS_BASE, true);
    panel->EnableAngleControls(TRUE);
    // 4 + 5 = 9, past the last input, as in the other branches.
    return bcdTake(5);
  }
  return BCD_ASK_AGAIN;
}

int32_t input5() {
  tagACD_SubsetPlaceState& st = S();
  if (st.stampPanel) {
    st.stampPanel->ShowWindow(SW_SHOWNOACTIVATE);
    st.stampPanel->SetAngle(st.defaultAngle, st.angleStepSel);
  }
  return 0x0C2FFFFE;
}

int32_t input6(uint32_t ev) {
  tagACD_SubsetPlaceState& st = S();
  if (ev & 0x20000) {
    forgetPart();
    acmdSubsetPlaceObjectsDestroy();
    return 0x482FFFFA;
  }
  st.corner1 = BGB_sParmData.point;
  return BCD_TAKE_NEXT;
}

// The second corner: the area panel opens on the rectangle and lays the copies out.
int32_t input7(tagBCD_IF_Item* item, uint32_t ev) {
  tagACD_SubsetPlaceState& st = S();
  if (ev & 0x20000) return 0x02000001;
  st.corner2 = BGB_sParmData.point;
  st.cornerZid = uint16_t(item->word1);
  st.areaNode = partNode();
  // Emptied before CreateArea fills it, so that no copies from an earlier rectangle remain in the
  // layout.
  st.areaLayout.clear();
  // An area panel that is still open is kept as it is; the set-up below runs only for a new one.
  if (!st.areaPanel) {
    auto* panel = new ACD_CSubsetArea(nullptr);
    panel->SetRectPtr(&st.panelRect);
    panel->SetAreaSet(&st.areaSettings);
    panel->m_mode = 0;
    st.areaPanel = panel;
    ACC_CMainDataGuard guard(0, 1);
    panel->CreateArea(st.areaNode, st.corner1, st.corner2, int16_t(st.cornerZid), &st.areaLayout);
    panel->m_display = st.compDisp.get();
    panel->m_portIndex = st.portIndex;
    panel->m_outlineIndex = st.outlineIndex;
    panel->m_mirror = st.mirror;
    panel->m_part = partNode();
    if (st.partChanged) {
      panel->ReadPartSize(partNode(), st.compDisp.get());
      panel->GetSizeSet(&st.savedPanel);
      st.partChanged = 0;
    } else {
      panel->RestorePartSize(partNode(), st.compDisp.get(), &st.savedPanel);
    }
    panel->EnableSizeEdits(partNode());
    panel->ShowCtl(IDC_SBS_BASE, true);
    panel->ShowCtl(IDC_SBS_BASE_LABEL, true);
    panel->ShowWindow(SW_SHOWNOACTIVATE);
    panel->UpdateDataCheck(false);
    // Comes last because the layout depends on the part, its sizes, the mirror state and the base
    // point indexes handed to the panel above.
    panel->ApplyChange();
    BGB_sCSys.cmdBarWord = 1;
  }
  return BCD_TAKE_NEXT;
}

int32_t input8(tagBCD_IF_Item* item, uint32_t ev) {
  tagACD_SubsetPlaceState& st = S();
  if (ev & 0x20000) {
    acmdSubsetAreaPanelClose();
    st.areaLayout.clear();
    return 0x02000001;
  }
  if (ev & 0x40000) {
    // The next base point of the switch's list.
    if (ACD_CSubsetArea* panel = st.areaPanel) {
      const int sel = panel->GetBaseSel();
      const std::vector<tagRPT>& list = sel == 1 ? st.portPoints : st.outlinePoints;
      // Selection 1 steps through the ports and 2 through the outline points; other selections
      // have no index and change nothing. In a list of four points, index 3 goes to 4 and so back
      // to 0.
      int32_t* index = sel == 1 ? &st.portIndex : (sel == 2 ? &st.outlineIndex : nullptr);
      if (index && !list.empty()) {
        *index += 1;
        if (*index >= int32_t(list.size())) *index = 0;
        panel->m_portIndex = st.portIndex;
        panel->m_outlineIndex = st.outlineIndex;
        panel->ApplyChange();
      }
    }
    return BCD_ASK_AGAIN;
  }
  if (ev & 0x400) {
    if (st.areaPanel) {
      // The sizes are saved before the panel is closed, since the next area panel restores them
      // for an unchanged part. The layout stays filled here, whereas cancelling empties it.
      st.areaPanel->ReadSizeEdits();
      st.areaPanel->GetSizeSet(&st.savedPanel);
    }
    acmdSubsetAreaPanelClose();
    BGB_CZum* zum = bgbZidToPtr(item->word1);
    st.lastSheet = zum ? zum->firstSheet : nullptr;
    return BCD_TAKE_NEXT;
  }
  return BCD_ASK_AGAIN;
}

int32_t phaseInput(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec) {
  const uint32_t ev = BGB_sParmData.eventWord;
  switch (rec->curInput) {
    case 0:
      if (ev & 0x20000) return 0x02000001;
      return input0(item);
    case 1: return input1(ev);
    case 2: return input2(ev);
    case 3: return input3(ev);
    case 4: return input4(ev);
    case 5: return input5();
    case 6: return input6(ev);
    case 7: return input7(item, ev);
    case 8: return input8(item, ev);
    default: return BCD_ASK_AGAIN;
  }
}

int32_t phaseEnd() {
  tagACD_SubsetPlaceState& st = S();
  acmdSubsetPlaceObjectsDestroy();
  // With the placing objects gone, a remaining code would make input 0 of the next run skip the
  // loading.
  st.loadedCode.Empty();
  st.placeMode = ACD_SBS_MODE_UNSET;
  if (st.stampPanel) {
    st.mirror = st.stampPanel->IsCtlChecked(IDC_SBS_MIRROR) ? 1 : 0;
    st.stampPanel->DestroyWindow();
    delete st.stampPanel;
    st.stampPanel = nullptr;
  }
  acmdSubsetAreaPanelClose();
  bdragRotateBaseAngle(0.0);
  bdragErase();
  acmdSubsetHighlightOff(true);
  const bool noWindow = bgbZidToPtr(BGB_sCSys.curZid) == nullptr;
  // The flag is cleared when no current window is left, or when the starting window still exists
  // and the work was not handed over. After a hand-over with a window open it stays as it is for
  // the command that follows.
  if (noWindow || (bclbZidExistChk(int16_t(st.startZid)) && st.handedOver == 0)) AGB_sCSys.athreedFlag = 0;
  st.handedOver = 0;
  return 0x2000023;
}

// Hides the panels without destroying them and takes the temporary drawing off the screen. The
// state keeps the part, points and layout, from which phaseResume builds the display again.
int32_t phaseSuspend() {
  tagACD_SubsetPlaceState& st = S();
  if (st.freePanel && st.freePanel->HasWindow()) st.freePanel->ShowWindow(SW_HIDE);
  if (st.stampPanel && st.stampPanel->HasWindow()) st.stampPanel->ShowWindow(SW_HIDE);
  if (st.areaPanel && st.areaPanel->HasWindow()) st.areaPanel->ShowWindow(SW_HIDE);
  acdSubsetPlacePreview(nullptr, &st.areaLayout, 0, 1);
  if (st.compDisp) st.compDisp->TempFigDelete();
  bdragRotateBaseAngle(0.0);
  bdragErase();
  acmdSubsetHighlightOff(false);
  return 0x2000024;
}

// Restores only what the current input needs: the panel of its mode, then the drag image,
// highlight or area layout that phaseSuspend removed. Inputs without a panel of their own need
// nothing.
int32_t phaseResume(tagBCD_WIZD_Save* rec) {
  tagACD_SubsetPlaceState& st = S();
  switch (rec->curInput) {
    case 1:
    case 2:
      if (st.freePanel && st.freePanel->HasWindow()) st.freePanel->ShowWindow(SW_SHOWNOACTIVATE);
      if (rec->curInput == 1) {
        {
          ACC_CMainDataGuard guard(0, 1);
          acmdSubsetReevaluateBasePoint(currentSheet(), false);
        }
        // The drag routine is called directly with an empty item marked as the input phase, so the
        // part hangs on the cursor again without waiting for the host to call it. The base point
        // is re-evaluated first because the image is built on it.
        tagBCD_IF_Item cb{};
        cb.counter = BCD_PHASE_INPUT;
        if (acmdSubsetDragFreePoint(&cb, rec) < 0) bgbMsgNotify(63, 0, 0);
      }
      break;
    case 3:
    case 4:
      if (st.stampPanel && st.stampPanel->HasWindow()) st.stampPanel->ShowWindow(SW_SHOWNOACTIVATE);
      // The figure picked for the default angle is highlighted again.
      if (rec->curInput == 3) acmdSubsetHighlightSet(nullptr, 0);
      break;
    case 8:
      if (st.areaPanel && st.areaPanel->HasWindow()) {
        st.areaPanel->ShowWindow(SW_SHOWNOACTIVATE);
        st.areaPanel->UpdateLayout();
      }
      break;
    default: break;
  }
  return 0x2000025;
}

int32_t phaseWork(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec) {
  tagACD_SubsetPlaceState& st = S();
  switch (item->counter) {
    case BCD_PHASE_START:
      if (st.firstRun) {
        // A mode step that started the very first run has set its mode already; it stays.
        if (st.placeMode == ACD_SBS_MODE_UNSET) {
          st.placeMode = ACD_SBS_MODE_FREE;
          st.defaultMode = ACD_SBS_MODE_FREE;
        }
        st.popIn = 1;
        st.mirror = 0;
        st.firstRun = 0;
      }
      // Remembered for phaseEnd, which checks whether the window the step started in still exists.
      st.startZid = uint16_t(item->word1);
      st.handedOver = 0;
      return 0x42000021;
    case BCD_PHASE_INPUT: return phaseInput(item, rec);
    case BCD_PHASE_EXEC: return acmdSubsetCommit(item);
    case BCD_PHASE_END: return phaseEnd();
    case BCD_PHASE_SUSPEND: return phaseSuspend();
    case BCD_PHASE_RESUME: return phaseResume(rec);
    default: return 0;
  }
}

}  // namespace

int acmdSubsetPlaceStep(tagBCD_IF_Item* item) {
  acmdSaveModeFlagGuard keep(ZGB_sCSys.statusWord);
  ZGB_sCSys.statusWord = 1;
  tagACD_SubsetPlaceState& st = S();
  if (!st.initialised) {
    st.initialised = true;
    st.loadedCode.Empty();
  }
  tagBCD_WIZD_Save* rec = &s_step.rec.host;
  const int a = bclbWizdStart(item, rec);
  // An answer of -1 ends the call as failed, and another non-zero answer is passed on as the
  // result. Only 0 lets this step do its own phase work.
  if (a == -1) return bclbWizdEndFalse(item, rec, 0, 0);
  if (a != 0) return bclbWizdEndTrue(item, rec, a, 0, 0);
  const int32_t answer = phaseWork(item, rec);
  if (answer == 0) return 0;
  return bclbWizdEndTrue(item, rec, answer, 0, 0);
}
