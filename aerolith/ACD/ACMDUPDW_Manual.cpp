// Step 504 of the rise/drop command: rise/drop symbols on the members the user picks, the kind
// chosen by how many were picked. One member: a marker through the marker panel, laid out as one
// arrow; several: automatic arrows through the arrow panel; none: manual arrows, one per row of
// the manual panel's list (each row its own usage symbol, rise or drop, colours and widths),
// laid out along the lead points the user gives. The manual rows outlive the run.
#include <cstring>
#include <string>
#include <vector>

#include "ACC_MainDataGuard.h"
#include "ACC_Updw.h"
#include "ACD_Upd1.h"
#include "ACD_Upd3.h"
#include "ACD_Yoto.h"
#include "ACMDSRCH.h"
#include "ACMDUPDW.h"
#include "AcmdRouteShared.h"
#include "acd_updw.h"
#include "corekit.h"
#include "forms.h"
#include "framekit.h"
#include "geomkit.h"
#include "stepkit.h"
#include "ventui.h"

// acmdUpdnStep504 runs a wizard whose state sits in s_rec and in a function-level static: it lets
// bclbWizdStart look at each event first, then branches on the phase and on the input in hand.
// Input 0 gathers rows; ending it leads to input 1 (marker), 2 and 3 (automatic arrows) or 4 and 5
// (manual arrows). Marker points stay in the wizard's pick list, while the other two ways fill the
// lead list. complete() tells the three ways apart by which panel window is open, so a panel must
// stay open until its arrows are laid out. Suspending hides panels and highlights, and resuming
// drops rows whose member has died before it goes on.
ACMD_SOURCE_INFO(".\\ACD\\ACMDUPDW_Manual");

namespace {

constexpr uint32_t kFlagBack = 0x20000;
constexpr uint32_t kFlagEnd = 0x400;
constexpr uint32_t kFlagCycle = 0x100000;
// Compared with the whole event word, not tested as a bit. It shares no bit with the three flags
// above, so it falls through their tests.
constexpr uint32_t kWordCircle = 0x90001;
constexpr int32_t kNoArrow = 0x2103000F;

using Shared = tagACMD_UpdnManualState;
// Built on the first call, so static initialisers can use it in whatever order they run. The END
// phase deletes the panel but leaves its rectangle, values, saved rows and line settings here for
// the next run.
Shared& shared() {
  static Shared s;
  return s;
}

// Must stand above s_rec, whose initialiser fills it: statics of one source file are built from
// top to bottom. It is not const because setGuidance writes to it.
AcmdStepTables<6> s_tables;

int autoPreview(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec) { return acmdUpdnAutoPreviewHook(item, rec); }

// Six inputs, counted from 0 in curInput, whereas the section headings below count from 1. Inputs
// 2 and 4 take the first lead point; 1, 3 and 5 take the further points and carry the hooks that
// draw the preview.
tagBCD_WIZD_Save s_rec = [] {
  tagBCD_WIZD_Save w{};
  acmdBuildStepRecord(w, acmdSteps_updownsy, 0x1C0, {.optionWord = 0xB2},
                      {{.kind = 4, .guidance = 17555, .pick = {0xFF, 0xFF, 0, 1}, .inputHead = {},
                        .inputMode = 0x100},
                       {.kind = 6, .promptHost2 = 1, .promptWord = 1, .guidance = 16921, .pick = {0xFF, 0xFF, 1, 1},
                         .pickHost1 = 0xFF0500, .inputHead = {}, .inputMode = 0x201, .drag = &acmdUpdnNoOp,
                          .inputFunc2 = &acmdUpdnMarkerRubberFwd},
                       {.promptWord = 1, .guidance = 17452, .pickHost1 = 0xFF0500, .inputHead = {},
                         .inputMode = 0x100},
                       {.kind = 6, .promptHost2 = 1, .promptWord = 1, .guidance = 16921, .pick = {0xFF, 0xFF, 1, 1},
                         .pickHost1 = 0xFF0500, .inputHead = {}, .inputMode = 0x100, .drag = &autoPreview},
                       {.promptWord = 1, .guidance = 17452, .pickHost1 = 0xFF0500, .inputHead = {},
                         .inputMode = 0x100},
                       {.kind = 6, .promptHost2 = 1, .promptWord = 1, .guidance = 16921, .pick = {0xFF, 0xFF, 1, 1},
                         .pickHost1 = 0xFF0500, .inputHead = {}, .inputMode = 0x100,
                          .drag = &acmdUpdnManualPreviewHook}},
                      s_tables);
  return w;
}();


// The bool exists so that the exit procedure is registered during static initialisation. The
// procedure deletes a manual panel that is still there and clears what is kept between runs; after
// a normal END the pointer is already null and the delete does nothing.
const bool s_reset = [] {
  lsysRegisterExitProc([] {
    Shared& s = shared();
    delete s.ManualPanel;
    s.ManualPanel = nullptr;
    s.ManualPanelRect = RECT{};
    s.ManualPanelData = tagACD_UpDownArrowSetting{};
    s.SavedManualRows.RemoveAll();
    s.line = tagACC_UpdnLineData{};
  });
  return true;
}();

bool alive(B_FigNode* n) { return n && bfigIsAlive(n) == 1; }
// Keeps the low 16 bits of the kind, so 0x10500 and 0x500 compare equal.
uint16_t kind16(B_FigNode* n) { return static_cast<uint16_t>(n->kind & 0xFFFF); }
ACD_UpDownArrowRows* rows() { return acmdUpdnMemberRows(); }
// The row list may not exist, before START or after END for instance; it then counts as empty, and
// loops over the rows do nothing.
uint32_t rowCount() { return rows() ? rows()->GetSize() : 0; }
B_CAEAR<tagRPT>* lead() { return acmdUpdnLeadPoints(); }
uint32_t leadCount() { return lead() ? lead()->GetSize() : 0; }
ACD_CUp_Down* marker() { return acmdUpdnMarkerPanelRef(); }
ACD_UpDown* arrows() { return acmdUpdnArrowPanel(); }
bool markerOpen() { return marker() && marker()->HasWindow(); }
bool arrowsOpen() { return arrows() && arrows()->HasWindow(); }
bool manualOpen() { return shared().ManualPanel && shared().ManualPanel->HasWindow(); }
tagACMD_UpdnMarkerRec& mrec() { return acmdUpdnMarkerRecord(); }

// The reply can change s_rec.curInput. Callers that step back read curInput after this call to
// learn where they landed, so anything that depends on the old input has to be fetched before it.
int32_t answer(tagBCD_IF_Item* item, int32_t status, int32_t msg = 0) {
  return bclbWizdEndTrue(item, &s_rec, status, msg, 0);
}

// Returns 0 without showing anything if the message cannot be set. Kind 8 goes to the status bar,
// other kinds to a message box.
int showKeyed(uint32_t code, int kind = 4) {
  if (!bmsgSet(code, kind, nullptr, 0)) return 0;
  return kind == 8 ? bmsgDispStsBar(0) : bmsgDispMsgBox(0);
}

// Writes the number both to the table entry of the input in hand and to the record's current
// prompt, so the two agree. A curInput outside 0 to 5 falls back to entry 0.
void setGuidance(int16_t n) {
  const int i = s_rec.curInput >= 0 && s_rec.curInput < 6 ? s_rec.curInput : 0;
  s_tables.prompt[i].guidance = n;
  s_rec.promptNo = n;
}

// The host's refresh request: a panel was shown or changed.
void refreshRequest() { BGB_sCSys.cmdBarWord = 1; }

// Null for a missing list or an index out of range. Callers rely on this when they pass pickCount
// - 1, which is -1 when there are no picks.
tagBCD_PickRec* pickAt(int i) {
  if (!s_rec.pickList || i < 0 || i >= s_rec.pickCount) return nullptr;
  return s_rec.pickList->GetAt(static_cast<uint32_t>(i));
}
int16_t firstZid() {
  tagBCD_PickRec* p = pickAt(0);
  return p ? p->zid : BGB_sCSys.curZid;
}

// The through kind of the panel that takes the points of the input in hand.
bool throughKind() {
  switch (s_rec.curInput) {
    case 1: return marker() && marker()->IsThroughKind();
    case 2: case 3: return arrows() && arrows()->IsThroughKind();
    case 4: case 5: return shared().ManualPanel && shared().ManualPanel->IsThroughKind();
    default: return false;
  }
}

// The through kind gets an empty base on zid 0, the other kinds the point itself on the first
// pick's zid. Which one applies depends on curInput through throughKind, so the call belongs after
// the reply that moves to the new input.
void setHoldBase(const tagRPT& p) {
  if (throughKind()) BGB_sCSys.coordSet.SetHoldBase(0, tagRPT3{});
  else BGB_sCSys.coordSet.SetHoldBase(firstZid(), tagRPT3{p.x, p.y, 0});
}
void holdAtLastLead() {
  if (leadCount()) setHoldBase((*lead())[leadCount() - 1]);
}

void unhighlightCandidate() {
  // For the candidate and the rows alike, 0x10000 takes the highlight off and 0x10001 puts it on.
  if (alive(mrec().CandidateFig)) bdspVivid(mrec().CandidateFig, 0x10000, 0);
}
void restoreRows() {
  for (uint32_t i = 0; i < rowCount(); ++i) acmdUpdnHighlightRow(i, 0x10000);
}

// Loads nothing when both lists have entries. If just one is filled, say 5 duct symbols and no
// pipe symbols, both are emptied first so that the reload does not double the 5. The defaults go
// in before the saved usages.
void fillSymbolLists(int16_t zid) {
  if (acmdUpdnDuctSymbols().GetSize() && acmdUpdnPipeSymbols().GetSize()) return;
  acmdUpdnDuctSymbols().RemoveAll();
  acmdUpdnPipeSymbols().RemoveAll();
  acmdUpdnLoadUsageDefaults(bgbZidToPtr(zid));
  acmdUpdnLoadSavedUsages();
}

// ---- saving the panels' values -----------------------------------------------------------------

void closeMarker() {
  ACD_CUp_Down* p = marker();
  if (!p) return;
  if (p->HasWindow()) {
    p->GetPanelData(&acmdUpdnMarkerPanelData());
    accUpdnStoreMarkerSetting(&shared().line, &acmdUpdnMarkerPanelData());
    p->DestroyWindow();
  }
}
void closeArrows() {
  ACD_UpDown* p = arrows();
  if (!p) return;
  if (p->HasWindow()) {
    p->GetValues(&acmdUpdnArrowPanelData());
    accUpdnStoreArrowSetting(&shared().line, &acmdUpdnArrowPanelData());
    p->DestroyWindow();
  }
}
void saveManualRows() {
  if (rows()) shared().SavedManualRows = *rows();
}
void closeManual() {
  ACD_UpDownManual* p = shared().ManualPanel;
  if (!p) return;
  if (p->HasWindow()) {
    p->GetValues(&shared().ManualPanelData);
    accUpdnStoreArrowSetting(&shared().line, &shared().ManualPanelData);
    p->DestroyWindow();
  }
}

// An open panel is just shown, which leaves the user's edits alone; a closed one is refilled from
// the shared line settings before it opens. With no rows there is no first member, and null goes
// in for its zum.
void openArrows() {
  if (arrowsOpen()) {
    ShowWindow(arrows()->GetSafeHwnd(), SW_SHOW);
  } else if (arrows()) {
    accUpdnLineToArrow(&shared().line, &acmdUpdnArrowPanelData());
    B_FigNode* first = rowCount() ? (*rows())[0].member : nullptr;
    arrows()->Open(bwndGetMainFrame(nullptr), &acmdUpdnArrowPanelData(), first ? bfigGetNodeZum(first) : nullptr,
                   acmdUpdnRowsCommonLayer());
  }
  refreshRequest();
}
void openManual() {
  Shared& sh = shared();
  // The panel works with pointers to the row list and the symbol lists, so they are handed over
  // before it opens, and the rows to be edited must already be in the list by then.
  sh.ManualPanel->SetLists(rows(), &acmdUpdnDuctSymbols(), &acmdUpdnPipeSymbols());
  if (manualOpen()) {
    ShowWindow(sh.ManualPanel->GetSafeHwnd(), SW_SHOW);
  } else {
    accUpdnLineToArrow(&sh.line, &sh.ManualPanelData);
    sh.ManualPanel->Open(bwndGetMainFrame(nullptr), &sh.ManualPanelData);
  }
  refreshRequest();
}

// The marker panel opened for the one picked member, as step 501's first pick does.
void openMarker(int16_t zid) {
  ACD_CUp_Down* p = marker();
  if (!p) return;
  tagACD_CUp_DownSetting& data = acmdUpdnMarkerPanelData();
  // These four values come from the panel object; the rest of the data is what endOfMembers loaded
  // from the stored settings.
  data.bodyColor = p->m_clrArrow;
  data.bodyWidth = p->m_wArrow;
  data.arrowOff = static_cast<uint32_t>(p->m_nArrowOff);
  data.direction = static_cast<uint32_t>(p->m_nDirection);
  int32_t layer = 0;
  if (alive(mrec().CandidateFig)) bobjSend(mrec().CandidateFig, FIG_MSG_GET_LAYER, &layer);
  (void)zid;
  p->ShowPanel(bwndGetMainFrame(nullptr), &data, layer);
  refreshRequest();
}

// ---- input 1: the members ----------------------------------------------------------------------

int32_t endOfMembers(tagBCD_IF_Item* item) {
  Shared& sh = shared();
  // The stored line settings go to the three panels.
  tagZGB_UpDownPrm stored;
  AGB_sCSys.GetUpdnLineData(&stored);
  acmdUpdnMarkerPanelData() = stored.marker;
  acmdUpdnArrowPanelData() = stored.arrow;
  accUpdnStoreMarkerSetting(&sh.line, &stored.marker);
  accUpdnLineToMarker(&sh.line, &acmdUpdnMarkerPanelData());
  if (marker()) marker()->SetPanelData(&acmdUpdnMarkerPanelData());
  accUpdnStoreArrowSetting(&sh.line, &stored.arrow);
  accUpdnLineToArrow(&sh.line, &acmdUpdnArrowPanelData());
  if (arrows()) arrows()->SetValues(&acmdUpdnArrowPanelData());
  sh.ManualPanelData = acmdUpdnArrowPanelData();
  sh.ManualPanel->SetValues(&sh.ManualPanelData);
  const uint32_t n = rowCount();
  // Both lists are emptied before input 4, where firstLeadPoint brings back saved manual rows if
  // it finds the row list empty.
  if (n == 0) {
    rows()->RemoveAll();
    lead()->RemoveAll();
    return answer(item, bcdMove(4));
  }
  // The rows stay, since they are the members to be labelled; old lead points would add to the new
  // line and are dropped.
  if (n >= 2) {
    lead()->RemoveAll();
    return answer(item, bcdTake(2));
  }
  // One member: its marker.
  acmdUpdnHighlightRow(0, 0x10000);
  tagACMD_UpdnMarkerRec& m = mrec();
  tagBCD_PickRec* p0 = pickAt(0);
  m.PickPoint = p0 ? tagRPT{p0->point.x, p0->point.y} : BGB_sParmData.point;
  BGB_CZum* zum = bgbZidToPtr(firstZid());
  // Without a zum for the first pick, the search uses a half size of 10.
  m.PickHalfSize = zum ? zum->pickAperture : 10.0;
  if (acmdUpdnPickCandidate(item, &m) != 0) {
    acmdUpdnHighlightRow(0, 0x10001);
    return answer(item, BCD_CB_REFUSE);
  }
  // The first pick takes over the point found by the candidate search, so the preview, the hold
  // base and the final lead points all start there.
  if (p0) {
    p0->point.x = m.host.inputValue.pt.x;
    p0->point.y = m.host.inputValue.pt.y;
  }
  const tagACD_UpDownArrowRow row = (*rows())[0];
  if (ACD_CUp_Down* p = marker()) {
    acdUpdnCopySymbols(acmdUpdnDuctSymbols(), p->m_aDuctSymbols);
    acdUpdnCopySymbols(acmdUpdnPipeSymbols(), p->m_aPipeSymbols);
    // At most 8 characters are read, so a symbol that fills the field without a closing zero is
    // not read past its end.
    p->m_strPreset = std::string(row.symbol, strnlen(row.symbol, 8)).c_str();
    p->m_bPresetDuct = acmdUpdnUsageKind(row.symbol);
  }
  openMarker(firstZid());
  // The row is no longer needed: acmdUpdnMarkerSetting builds it afresh from the panel and the
  // candidate at completion. Until then the row count is 0.
  rows()->RemoveAll();
  const int32_t r = answer(item, bcdMove(1));
  // Placed after the reply because curInput must already be 1 for throughKind to ask the marker
  // panel.
  if (p0) setHoldBase(tagRPT{p0->point.x, p0->point.y});
  return r;
}

// Handles one event of input 0. Back takes off the last row, with its highlight removed while the
// row still exists; the index 0xFFFFFFFF means the last entry. A pick must find a member on the
// same sheet as the first row, or it is refused.
int32_t pickMember(tagBCD_IF_Item* item) {
  const uint32_t flags = BGB_sParmData.eventWord;
  if (flags & kFlagBack) {
    const uint32_t before = rowCount();
    if (before) {
      acmdUpdnHighlightRow(before - 1, 0x10000);
      rows()->RemoveAt(0xFFFFFFFFu);
      if (before >= 2) setGuidance(17451);
    }
    return answer(item, 0x2000001);
  }
  if (flags & kFlagEnd) return endOfMembers(item);
  const tagRPT pt = BGB_sParmData.point;
  B_FigNode* found = nullptr;
  if (!acmdUpdnFindPickMember(item->word1, pt, &found)) {
    setGuidance(rowCount() ? 17451 : 17555);
    return answer(item, BCD_CB_REFUSE);
  }
  // Must come before acmdUpdnAskRowUsage, whose dialog copies these lists.
  fillSymbolLists(item->word1);
  if (rowCount() && bfigGetNodeSheet((*rows())[0].member) != bfigGetNodeSheet(found)) {
    showKeyed(0x840415, 8);
    setGuidance(17451);
    return answer(item, BCD_CB_REFUSE);
  }
  // When the user cancels the usage dialog, acmdUpdnAskRowUsage has already removed the new row,
  // so refusing here leaves the list as it was before the pick.
  if (!acmdUpdnAddPickedMember(found, &pt) || !acmdUpdnAskRowUsage()) return answer(item, BCD_CB_REFUSE);
  setGuidance(rowCount() ? 17451 : 17555);
  return answer(item, BCD_TAKE_STAY);
}

// ---- input 2: the marker's points ------------------------------------------------------------------

int32_t markerPoints(tagBCD_IF_Item* item) {
  const uint32_t flags = BGB_sParmData.eventWord;
  ACD_CUp_Down* p = marker();
  tagACMD_UpdnMarkerRec& m = mrec();
  // Moves to the next candidate at the same pick point. The event is refused so that it does not
  // count as a marker point.
  if (flags & kFlagCycle) {
    m.CandidateIndex += 1;
    acmdUpdnPickCandidate(item, &m);
    return answer(item, BCD_CB_REFUSE);
  }
  if (flags & kFlagBack) {
    const int32_t r = answer(item, 0x2000001);
    // Back undoes one point at a time. The panel and the candidate are given up just when the
    // reply has led back to the members.
    if (s_rec.curInput == 0) {
      closeMarker();
      unhighlightCandidate();
      m.CandidateFig = nullptr;
      m.PickPoint = {};
      m.CandidateIndex = 0;
      m.PickHalfSize = 0;
    }
    return r;
  }
  // The panel asked to start the points again. The flag is cleared so that it acts once, and the
  // reply's last digit names the input to go to: 1 here, 5 or 3 in furtherLeadPoints.
  if ((flags & kFlagEnd) && p && p->m_bRestart) {
    p->m_bRestart = 0;
    const int32_t r = answer(item, 0x10000001);
    if (tagBCD_PickRec* p0 = pickAt(0)) setHoldBase(tagRPT{p0->point.x, p0->point.y});
    return r;
  }
  // Checked after cycling, Back and restart, so those still work while the length is invalid.
  if (p && !p->CheckLength()) {
    showKeyed(0x50040078);
    return answer(item, BCD_CB_REFUSE);
  }
  if (flags == kWordCircle) {
    // Each mark flips on its own: if one is on and the other off, they swap.
    acmdUpdnPointMarkOn() = acmdUpdnPointMarkOn() ? 0 : 1;
    acmdUpdnCircleMarkOn() = acmdUpdnCircleMarkOn() ? 0 : 1;
    return answer(item, BCD_CB_REFUSE);
  }
  const bool through = p && p->IsThroughKind();
  // The picks of this input, the one in hand among them.
  const int taken = s_rec.pickCount - 1;
  if (!(flags & kFlagEnd)) {
    if (!through) return answer(item, BCD_TAKE_STAY);
    // The move is relative: 1 + 5 = 6 lies past the last input, 5, which ends the input. For the
    // through kind this happens once pickCount is 2 or more.
    if (taken >= 1) return answer(item, bcdTake(5));
    setGuidance(17504);
    return answer(item, BCD_TAKE_STAY);
  }
  if (!through) return answer(item, bcdTake(5));
  // End in the through kind stands for the last point given once more, so that point becomes the
  // input value.
  if (tagBCD_PickRec* last = pickAt(s_rec.pickCount - 1)) s_rec.inputValue.pt = {last->point.x, last->point.y};
  if (taken >= 1) return answer(item, bcdTake(5));
  setGuidance(taken >= 1 ? 17504 : 17503);
  return answer(item, BCD_TAKE_STAY);
}

// ---- inputs 3 to 6: the lead points -------------------------------------------------------------

int32_t firstLeadPoint(tagBCD_IF_Item* item, bool manual) {
  if (BGB_sParmData.eventWord & kFlagBack) {
    // Manual rows have no member and would count as picked members at input 0, so they are put
    // aside and the list is emptied. Automatic rows stay, as they are the user's picks.
    if (manual) {
      saveManualRows();
      rows()->RemoveAll();
    } else {
      setGuidance(17451);
    }
    return answer(item, 0x2000001);
  }
  tagRPT p = BGB_sCSys.curPoint;
  tagRPT snapped;
  // A point that snaps to a member wins; otherwise the input value is used. The result is written
  // back so that the record and the lead list hold the same point.
  if (acmdUpdnSnapToMember(item->word1, p, &snapped)) p = snapped;
  else p = s_rec.inputValue.pt;
  s_rec.inputValue.pt = p;
  lead()->Add(p);
  if (manual) {
    fillSymbolLists(item->word1);
    // Saved rows fill just an empty list, so rows already edited in this run are not overwritten.
    // This comes before openManual, which gives the list to the panel.
    if (rowCount() == 0 && shared().SavedManualRows.GetSize()) *rows() = shared().SavedManualRows;
    openManual();
  } else {
    openArrows();
  }
  const int32_t r = answer(item, BCD_TAKE_NEXT);
  setHoldBase(p);
  return r;
}

// Serves inputs 3 and 5, which differ in their panel and in how far the final move goes: 3 + 3 and
// 5 + 1 both give 6, past the last input. The through kind is read at the start, before a reply
// can change curInput.
int32_t furtherLeadPoints(tagBCD_IF_Item* item, bool manual) {
  const uint32_t flags = BGB_sParmData.eventWord;
  Shared& sh = shared();
  const bool through = throughKind();
  const int32_t done = manual ? BCD_TAKE_NEXT : bcdTake(3);
  if (flags & kFlagBack) {
    // Removes the last lead point in step with the wizard's own undo. The panel closes, storing
    // its values, once the reply has led to an earlier input.
    if (leadCount()) lead()->RemoveAt(0xFFFFFFFFu);
    if (through && leadCount() == 1) setGuidance(17503);
    const int32_t r = answer(item, 0x2000001);
    if (s_rec.curInput < (manual ? 5 : 3)) manual ? closeManual() : closeArrows();
    return r;
  }
  int* restart = manual ? &sh.ManualPanel->m_bRestart : (arrows() ? &arrows()->m_bRestart : nullptr);
  // Restart keeps the first lead point, which was taken at the previous input, and drops the rest.
  if ((flags & kFlagEnd) && restart && *restart) {
    while (leadCount() > 1) lead()->RemoveAt(0xFFFFFFFFu);
    *restart = 0;
    const int32_t r = answer(item, manual ? 0x10000005 : 0x10000003);
    holdAtLastLead();
    return r;
  }
  const int bad = manual ? sh.ManualPanel->Validate() : arrows() ? arrows()->Validate() : 0;
  if (bad) {
    showKeyed(bad == 1 ? 0x50040078 : 0x500400C3);
    return answer(item, BCD_CB_REFUSE);
  }
  auto stay = [&]() {
    if (through) setGuidance(leadCount() == 1 ? 17503 : 17504);
    const int32_t r = answer(item, BCD_TAKE_STAY);
    holdAtLastLead();
    return r;
  };
  if (!(flags & kFlagEnd)) {
    if (flags == kWordCircle) {
      acmdUpdnPointMarkOn() = acmdUpdnPointMarkOn() ? 0 : 1;
      acmdUpdnCircleMarkOn() = acmdUpdnCircleMarkOn() ? 0 : 1;
      return answer(item, BCD_CB_REFUSE);
    }
    lead()->Add(s_rec.inputValue.pt);
    // A through arrow is complete at three lead points: one from the previous input and two from
    // here.
    if (through && leadCount() == 3) return answer(item, done);
    return stay();
  }
  if (!through) return answer(item, done);
  // End repeats the last point in the through kind. From one lead point, the first End gives 2 and
  // stays, the second gives 3 and finishes. Other kinds finish on End with the points they have.
  if (leadCount()) {
    const tagRPT last = (*lead())[leadCount() - 1];
    lead()->Add(last);
  }
  if (leadCount() == 3) return answer(item, done);
  return stay();
}

// ---- completion --------------------------------------------------------------------------------

int32_t complete(tagBCD_IF_Item* item) {
  Shared& sh = shared();
  int ok = 1;
  {
    // Held for the layout alone: the inner block ends it before burPartition and the redraw.
    ACC_CMainDataGuard guard(0, 1);
    if (markerOpen()) {
      tagACD_UpDownArrowSetting v;
      // Besides filling v, this rebuilds the row list and the lead points that the layout uses, so
      // it has to come first. If it fails, the panel stays open and is closed at END.
      if (!acmdUpdnMarkerSetting(&mrec(), &v)) {
        ok = 0;
      } else {
        ok = v.throughKind ? acmdUpdnLayOutThroughArrows(&v) : acmdUpdnLayOutArrows(lead(), mrec().MarkerSide, &v);
        // The panel's symbol lists are copied back so that changes made there reach the step's own
        // lists.
        acdUpdnCopySymbols(marker()->m_aDuctSymbols, acmdUpdnDuctSymbols());
        acdUpdnCopySymbols(marker()->m_aPipeSymbols, acmdUpdnPipeSymbols());
        unhighlightCandidate();
        closeMarker();
      }
    } else if (arrowsOpen()) {
      tagACD_UpDownArrowSetting v;
      arrows()->GetValues(&v);
      ok = v.throughKind ? acmdUpdnLayOutThroughArrows(&v) : acmdUpdnLayOutArrows(lead(), acmdUpdnArrowSide(), &v);
      closeArrows();
    } else if (manualOpen()) {
      tagACD_UpDownArrowSetting v;
      sh.ManualPanel->GetValues(&v);
      // Forced to the same values as in acmdUpdnManualPreviewHook, so the preview and the final
      // arrows agree.
      v.tipColorSame = 1;
      v.tipWidthSame = 1;
      ok = v.throughKind ? acmdUpdnLayOutThroughArrows(&v) : acmdUpdnLayOutArrows(lead(), acmdUpdnArrowSide(), &v);
      // Saved here because the row list is emptied further down.
      saveManualRows();
      closeManual();
    }
  }
  if (ok) burPartition();
  // Highlights are found through the rows, so they come off before the list is emptied.
  restoreRows();
  if (rows()) rows()->RemoveAll();
  bwndRedrawCmd(BGB_sCSys.curZid);
  return ok ? answer(item, 0x2000022) : answer(item, 0x2000022, kNoArrow);
}

// ---- resumption --------------------------------------------------------------------------------

// Rows whose member died go; the others are highlighted again. Manual rows have no member.
void reviveRows() {
  for (uint32_t i = 0; i < rowCount();) {
    B_FigNode* m = (*rows())[i].member;
    if (m && !alive(m)) {
      // The next row slides into this place, so i stays. With rows A, B, C and B dead, C moves to
      // index 1 and is looked at next.
      rows()->RemoveAt(i);
      continue;
    }
    acmdUpdnHighlightRow(i, 0x10001);
    ++i;
  }
}

int32_t resume(tagBCD_IF_Item* item) {
  tagACMD_UpdnMarkerRec& m = mrec();
  switch (s_rec.curInput) {
    case 0:
      if (!rows()) return answer(item, 0x2000025);
      reviveRows();
      setGuidance(rowCount() ? 17451 : 17555);
      return answer(item, 0x2000025);
    case 1: {
      if (markerOpen()) ShowWindow(marker()->GetSafeHwnd(), SW_SHOWNOACTIVATE);
      else openMarker(firstZid());
      refreshRequest();
      const bool through = marker() && marker()->IsThroughKind();
      setGuidance(through ? (s_rec.pickCount > 1 ? 17504 : 17503) : 16921);
      if (!alive(m.CandidateFig)) {
        // With the dead candidate gone, the index goes back by one, but not below 0: from 2 to 1,
        // from 0 to 0. If the new search fails, the marker is given up and the user returns to the
        // members.
        m.CandidateIndex = m.CandidateIndex > 0 ? m.CandidateIndex - 1 : 0;
        if (acmdUpdnPickCandidate(item, &m) != 0) {
          closeMarker();
          m.CandidateFig = nullptr;
          m.PickPoint = {};
          m.CandidateIndex = 0;
          m.PickHalfSize = 0;
          return answer(item, 0x10000000);
        }
      }
      const int32_t r = answer(item, 0x2000025);
      if (alive(m.CandidateFig)) bdspVivid(m.CandidateFig, 0x10001, 0);
      if (tagBCD_PickRec* last = pickAt(s_rec.pickCount - 1)) setHoldBase(tagRPT{last->point.x, last->point.y});
      return r;
    }
    case 2: case 3: {
      reviveRows();
      // Without a living member there is nothing to label, so the lead points go too and the step
      // returns to input 0.
      if (rowCount() == 0) {
        closeArrows();
        if (rows()) rows()->RemoveAll();
        if (lead()) lead()->RemoveAll();
        return answer(item, 0x10000000);
      }
      // The panel belongs to the first lead point; before that there is nothing to show again.
      if (leadCount()) openArrows();
      const bool through = throughKind();
      setGuidance(through ? (leadCount() == 1 ? 17503 : 17504) : (leadCount() ? 16921 : 17452));
      const int32_t r = answer(item, 0x2000025);
      holdAtLastLead();
      return r;
    }
    // Inputs 4 and 5. Manual rows have no member that could have died, so no rows are checked.
    default: {
      openManual();
      const bool through = throughKind();
      setGuidance(through ? (leadCount() == 1 ? 17503 : 17504) : (leadCount() ? 16921 : 17452));
      const int32_t r = answer(item, 0x2000025);
      holdAtLastLead();
      return r;
    }
  }
}

}  // namespace

// ---- helpers of the step -------------------------------------------------------------------------

int acmdUpdnAskRowUsage() {
  if (rowCount() == 0) return 0;
  const uint32_t last = rowCount() - 1;
  acmdUpdnHighlightRow(last, 0x10001);
  B_FigNode* m = (*rows())[last].member;
  if (m && (kind16(m) == 0x500 || kind16(m) == 0x600)) return 1;
  ACD_YotoSet dlg(nullptr);
  acdUpdnCopySymbols(acmdUpdnDuctSymbols(), dlg.m_DuctSymbols);
  acdUpdnCopySymbols(acmdUpdnPipeSymbols(), dlg.m_PipeSymbols);
  if (dlg.DoModal() != IDOK) {
    acmdUpdnHighlightRow(last, 0x10000);
    rows()->RemoveAt(last);
    return 0;
  }
  char* symbol = (*rows())[last].symbol;
  // Clearing 9 bytes and copying at most 8 leaves a closing zero, so a symbol of ten characters is
  // cut to its first eight.
  std::memset(symbol, 0, 9);
  std::memcpy(symbol, dlg.m_szSymbol, strnlen(dlg.m_szSymbol, 8));
  acmdUpdnRememberUsage(dlg.m_szSymbol, dlg.m_nKind);
  return 1;
}

// Turns the marker panel into an arrow setting plus one row, so the marker goes through the same
// layout as the arrows. It replaces the shared row and lead lists, even when it then fails to add
// the row.
int acmdUpdnMarkerSetting(tagACMD_UpdnMarkerRec* rec, tagACD_UpDownArrowSetting* out) {
  ACD_CUp_Down* p = marker();
  if (!rec || !out || !p) return 0;
  tagACD_CUp_DownSetting d;
  p->GetPanelData(&d);
  out->length = d.length;
  out->spacing = 0;
  // The lowest bit is cleared: 5 becomes 4, and 4 stays 4.
  out->angle = d.direction & ~1u;
  out->leftToRight = 1;
  out->tipColor = d.bodyColor;
  out->tipWidth = d.bodyWidth;
  out->leadColor = d.leadColor;
  out->leadWidth = d.leadWidth;
  // The two same-flags have the opposite sense in the panel data: 0 there becomes 1 here, and
  // other values become 0.
  out->tipColorSame = d.tipColorSame == 0 ? 1 : 0;
  out->tipWidthSame = d.tipWidthSame == 0 ? 1 : 0;
  out->horizontalLine = 0;
  out->throughKind = static_cast<uint32_t>(p->IsThroughKind());
  // Makes sure the lists exist before rows() is dereferenced.
  acmdUpdnMakeRowLists();
  rows()->RemoveAll();
  if (!acmdUpdnAddPickedMember(rec->CandidateFig, &rec->PickPoint) || rowCount() == 0) return 0;
  tagACD_UpDownArrowRow& row = (*rows())[0];
  row.rise = static_cast<int32_t>(d.evenFlag);
  row.arrowShown = d.arrowOff == 0 ? 1 : 0;
  row.lineColor = d.bodyColor;
  row.lineWidth = d.bodyWidth;
  row.tipColor = d.tipColor;
  row.tipWidth = d.tipWidth;
  CString symbol;
  p->GetUsageSymbol(&symbol);
  std::memset(row.symbol, 0, sizeof row.symbol);
  std::memcpy(row.symbol, symbol.GetString(), strnlen(symbol.GetString(), 8));
  // Marker points were collected in the wizard's pick list, so they are copied to the lead list
  // here, in pick order.
  lead()->RemoveAll();
  for (int i = 0; i < s_rec.pickCount; ++i)
    if (tagBCD_PickRec* pk = pickAt(i)) lead()->Add(tagRPT{pk->point.x, pk->point.y});
  acmdUpdnRowMemberClass() = static_cast<int16_t>(rec->MemberClass);
  acmdUpdnArrowThroughSide() = rec->ThroughSide;
  acmdUpdnRowUsageIndex() = p->m_nUsage;
  return 1;
}

// Gives 5 for layers 5 and 5, but 0 for 5 and 7. No rows also gives 0, so 0 means no common layer.
int32_t acmdUpdnRowsCommonLayer() {
  int32_t layer = 0;
  for (uint32_t i = 0; i < rowCount(); ++i) {
    const int32_t l = (*rows())[i].layer;
    if (layer == 0) {
      layer = l;
    } else if (l != layer) {
      return 0;
    }
  }
  return layer;
}

// Draws the marker preview while the mouse moves, and draws nothing while the panel's length is
// invalid. It also has a lasting effect: the through side it sets is passed on by
// acmdUpdnMarkerSetting to the final arrows.
int acmdUpdnMarkerRubberFwd(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  ACD_CUp_Down* p = marker();
  if (!p || !p->HasWindow() || !p->CheckLength() || !rec || rec->pickCount < 1) return 0;
  tagBCD_PickRec* p0 = rec->pickList->GetAt(0);
  tagRPT mouse;
  if (!p0 || !bclbGetMousePos(&mouse, p0->zid)) return 0;
  auto pt = [&](int i) {
    tagBCD_PickRec* k = rec->pickList->GetAt(static_cast<uint32_t>(i));
    return tagRPT{k->point.x, k->point.y};
  };
  const int n = rec->pickCount;
  B_CListForm list;
  tagACMD_UpdnMarkerRec& m = mrec();
  if (!p->IsThroughKind()) {
    std::vector<tagRPT> leadPts;
    for (int i = 0; i < n; ++i) leadPts.push_back(pt(i));
    leadPts.push_back(mouse);
    acmdUpdnPreviewMarker(leadPts, mouse.y >= pt(n - 1).y ? 1 : 0, &list);
  } else {
    const tagRPT r = pt(0);
    tagRPT q;
    if (n == 1) {
      // With one pick the side follows the mouse: 1 at or above the pick's y, otherwise 0. From
      // the second pick on it is no longer changed.
      m.ThroughSide = r.y <= mouse.y ? 1 : 0;
      if (acmdUpdnPtOnSlant(p->m_nDirection, &r, &mouse, &q)) acmdUpdnPreviewMarker({r, q}, m.ThroughSide, &list);
    } else {
      const tagRPT first = pt(1);
      tagRPT q1;
      if (acmdUpdnPtOnSlant(p->m_nDirection, &r, &first, &q1)) acmdUpdnPreviewMarker({r, q1}, m.ThroughSide, &list);
      // The second arm lies on the side opposite the first. With r.y = 10 and side 1, a mouse at y
      // 4 stretches it, while a mouse at y 25 leaves it at r with no length.
      const bool otherSide = m.ThroughSide == 1 ? mouse.y <= r.y : mouse.y >= r.y;
      const tagRPT h = otherSide ? mouse : r;
      if (acmdUpdnPtOnSlant(p->m_nDirection, &r, &h, &q)) acmdUpdnPreviewMarker({r, q}, 1 - m.ThroughSide, &list);
    }
  }
  brubberDraw(p0->zid, &list, 0, 0);
  return 0;
}

int acmdUpdnManualPreviewHook(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  ACD_UpDownManual* p = shared().ManualPanel;
  if (!p || !p->HasWindow() || p->Validate() != 0) return 0;
  tagACD_UpDownArrowSetting v;
  p->GetValues(&v);
  v.tipColorSame = 1;
  v.tipWidthSame = 1;
  return acmdUpdnPreviewArrows(rec, &v);
}

ACD_UpDownArrowRows& acmdUpdnSavedManualRows() { return shared().SavedManualRows; }

int acmdUpdnStep504(tagBCD_IF_Item* item) {
  Shared& sh = shared();
  tagBCD_WIZD_Save* w = &s_rec;
  // A reply of -1 ends the call as failed, and another nonzero reply is passed on as it is. Just 0
  // reaches the phases below.
  const int a = bclbWizdStart(item, w);
  if (a == -1) return bclbWizdEndFalse(item, w, 0, 0);
  if (a != 0) {
    if (w->curInput == 0) setGuidance(rowCount() ? 17451 : 17555);
    // The library's own reply would swallow the cycle event here, so it is routed to markerPoints
    // by hand.
    if (w->curInput == 1 && item->counter == BCD_PHASE_INPUT && (BGB_sParmData.eventWord & kFlagCycle))
      return markerPoints(item);
    return answer(item, a);
  }
  switch (item->counter) {
    case BCD_PHASE_START: {
      tagACMD_UpdnMarkerRec& m = mrec();
      m.CandidateFig = nullptr;
      m.PickPoint = {};
      m.CandidateIndex = 0;
      m.PickHalfSize = 0;
      m.MemberClass = acmdUpdnKeptMemberClass();
      // Panels are created just when absent. Each gets a pointer to a rectangle kept outside the
      // panel, which must outlive it and carries over to the next one.
      if (!marker()) {
        acmdUpdnMarkerPanelRef() = new ACD_CUp_Down();
        marker()->SetRectPtr(&acmdUpdnMarkerPanelRect());
      }
      if (!arrows()) {
        acmdUpdnArrowPanel() = new ACD_UpDown(nullptr);
        arrows()->SetRectPtr(&acmdUpdnArrowPanelRect());
      }
      if (!sh.ManualPanel) {
        sh.ManualPanel = new ACD_UpDownManual(nullptr);
        sh.ManualPanel->SetRectPtr(&sh.ManualPanelRect);
      }
      acmdUpdnMakeRowLists();
      setGuidance(17555);
      return answer(item, 0x2000021);
    }
    case BCD_PHASE_INPUT:
      switch (w->curInput) {
        case 0: return pickMember(item);
        case 1: return markerPoints(item);
        case 2: return firstLeadPoint(item, false);
        case 3: return furtherLeadPoints(item, false);
        case 4: return firstLeadPoint(item, true);
        case 5: return furtherLeadPoints(item, true);
        default: return complete(item);
      }
    case BCD_PHASE_EXEC: return complete(item);
    case BCD_PHASE_END: {
      tagBCD_PickRec* p0 = pickAt(0);
      // The highlight is taken off unless the first pick's zid has gone.
      if ((!p0 || bclbZidExistChk(p0->zid)) && alive(mrec().CandidateFig)) unhighlightCandidate();
      closeMarker();
      closeArrows();
      // complete() closes the manual panel and then empties the rows, so after a finished run the
      // window test keeps the empty list from replacing the saved rows.
      if (manualOpen()) saveManualRows();
      closeManual();
      delete marker();
      acmdUpdnMarkerPanelRef() = nullptr;
      delete arrows();
      acmdUpdnArrowPanel() = nullptr;
      delete sh.ManualPanel;
      sh.ManualPanel = nullptr;
      // Needs the rows to find the highlighted members, so it runs before the lists are freed.
      restoreRows();
      acmdUpdnFreeRowLists();
      return answer(item, 0x2000023);
    }
    case BCD_PHASE_SUSPEND:
      // Windows are hidden, not closed, so values being edited survive until resume shows them
      // again. The member class is kept for the next START.
      if (markerOpen()) ShowWindow(marker()->GetSafeHwnd(), SW_HIDE);
      acmdUpdnKeptMemberClass() = mrec().MemberClass;
      unhighlightCandidate();
      if (arrowsOpen()) ShowWindow(arrows()->GetSafeHwnd(), SW_HIDE);
      restoreRows();
      if (manualOpen()) ShowWindow(sh.ManualPanel->GetSafeHwnd(), SW_HIDE);
      return answer(item, 0x2000024);
    case BCD_PHASE_RESUME: return resume(item);
    default: return 0;
  }
}

ACMD_STEP(updownsy, 504, acmdUpdnStep504);
