// "slattr" step 502: the size change of selected members, kind by kind on the tab panel. The
// selection is sorted into the panel's pages; on confirmation every group of selected members
// joined end to end is changed together with the sizes of its pages, port by port, and the
// joints around the group are put in order.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>

#include "ACC_FigNode.h"
#include "ACC_RMov.h"
#include "ACD_SzChSel.h"
#include "ACMDSLAT.h"
#include "ACMDSRCH.h"
#include "acmdslch.h"
#include "AcmdDriver.h"
#include "AcmdRouteShared.h"
#include "bsel.h"
#include "codekit.h"
#include "figstore.h"
#include "framekit.h"
#include "geomkit.h"
#include "member_msgs.h"
#include "partengine.h"
#include "partindex.h"
#include "ventui.h"
#include "zbzi.h"
#include "zfg_sizechg.h"
#include "zfg_sleeve.h"


namespace {

constexpr int32_t kBack = 0x2000001;
constexpr int32_t kBackTwo = 0x082FFFFE;
constexpr int32_t kFirstInput = 0x10000000;
constexpr uint32_t kBackFlag = 0x20000;
constexpr uint32_t kPanelEnded = 0x400;

// The host's save record comes first and own pads it to 464 bytes, so &s_rec.host can go to the
// driver along with sizeof(Step502Record). The static_assert stops the build if the padding no
// longer adds up.
struct Step502Record {
  tagBCD_WIZD_Save host;
  uint8_t own[464 - sizeof(tagBCD_WIZD_Save)];
};
static_assert(sizeof(Step502Record) == 464);
AcmdStepTables<2> s_tables;

// Built once at program start. s_tables is filled here as well, so it has to stay defined above
// s_rec: statics of one source file are initialised in the order they are defined.
Step502Record s_rec = [] {
  Step502Record r{};
  acmdBuildStepRecord(r.host, acmdSteps_slattr, sizeof(Step502Record),
                      {.selMode = 5, .selStart = &acmdSlat2InitSelection, .selEnd = &acmdSlat2SelectionCheck},
                      {{.kind = 4, .promptWord = 1, .guidance = 16939, .inputMode = 0x100, .selMode = 1},
                       {.kind = 4, .guidance = 16898, .pickHost1 = 0x00FF0500, .inputMode = 0x100, .selMode = 1,
                         .selCond = &acmdAddSelDuctsPipes, .pickFilter = &acmdSlat2PickSizeMember}},
                      s_tables);
  return r;
}();

// Owned here: makePanel creates it and deletePanel frees it. It outlives its window, so the values
// typed in are still there for change() after panelEnded has closed the window.
ACD_SzChSel* s_panel = nullptr;
// The panel keeps working with this address, so the rectangle has to live at least as long as the
// panel.
RECT s_rect{0, 0, 0, 0};
// These three settings outlast the panel. takeBackRemembered copies them out of the rectangular
// page before the panel goes, and acmdSlatPrepareSizePanel writes them into the next one.
uint8_t s_heightBase = 2;
int32_t s_keepFlange = 0, s_keepCurvature = 1;
// Set on suspend when the window was open, so that resume knows whether to show it again.
uint8_t s_reopen = 0;
// Recomputed by each acmdSlatSplitSelection call, which therefore has to run before
// acmdSlatPrepareSizePanel reads it.
int32_t s_bendInSel = 0;
// Bare node pointers, good only while the figures exist. change() drops the dead ones before it
// reads their numbers into s_differKept.
std::vector<B_FigNode*> s_differ;
// The members of the last change whose size came out otherwise than asked, kept by drawing and
// figure number past the end of the step: the step's next start offers to select them again
// (the host starts the step over at its first input after a change without a new start, so the
// offer comes when the designer next starts it).
struct KeptMember {
  int16_t zid;
  uint32_t id;
};
std::vector<KeptMember> s_differKept;

// Puts the status word at 1 for the length of one step call. The destructor restores the old value
// on whichever return the step takes.
struct ModeGuard {
  int32_t kept = ZGB_sCSys.statusWord;
  ModeGuard() { ZGB_sCSys.statusWord = 1; }
  ~ModeGuard() { ZGB_sCSys.statusWord = kept; }
};

bool alive(B_FigNode* n) { return n && bfigIsAlive(n) == 1; }
// Only an answer of exactly 1 counts as yes. Attribute queries go the other way: there 0 means the
// member replied.
bool says(B_FigNode* n, uint32_t msg) { return bobjSend(n, msg, nullptr) == 1; }

void closeWindow() {
  if (s_panel && s_panel->HasWindow()) s_panel->DestroyWindow();
}
void makePanel() {
  if (s_panel) return;
  s_panel = new ACD_SzChSel();
  s_panel->SetRectPtr(&s_rect);
}
void showPanel() {
  if (!s_panel) return;
  s_panel->pages[ACD_SZCH_RECT]->heightBase = s_heightBase;
  s_panel->pages[ACD_SZCH_RECT_SLEEVE]->heightBase = s_heightBase;
  s_panel->Open(bwndGetMainFrame());
}
// Has to run before deletePanel, because the pages are freed with the panel.
void takeBackRemembered() {
  if (!s_panel) return;
  s_heightBase = s_panel->pages[ACD_SZCH_RECT]->heightBase;
  s_keepFlange = s_panel->pages[ACD_SZCH_RECT]->keepFlange;
  s_keepCurvature = s_panel->pages[ACD_SZCH_RECT]->keepCurvature;
}
// The window is destroyed before the object behind it is deleted. Calling this again is harmless,
// since s_panel is null after the first time.
void deletePanel() {
  if (!s_panel) return;
  closeWindow();
  delete s_panel;
  s_panel = nullptr;
}

int endCount(B_FigNode* m) {
  Z_CBzi bzi(m, 1);
  return bzi.GetFlngCnt();
}

}  // namespace

// The largest end count in the list, not the sum: a two-ended and a three-ended member together
// give 3. A null or empty list gives 0.
int acmdSlatListEndCount(const std::vector<B_FigNode*>* list) {
  if (!list) return 0;
  int n = 0;
  for (B_FigNode* m : *list) n = std::max(n, endCount(m));
  return n;
}

// A straight member or a reib pipe counts as one sized row however many ends it has. A straight
// member with two ends alone gives 1 here but 2 from acmdSlatListEndCount.
int acmdSlatListSizeRows(const std::vector<B_FigNode*>* list) {
  if (!list) return 0;
  int n = 0;
  for (B_FigNode* m : *list) n = std::max(n, bobjSend(m, ZFG_MSG_IS_STRAIGHT, nullptr) == 1 || says(m, ZFG_MSG_IS_REIB_PIPE) ? 1 : endCount(m));
  return n;
}

// Returns 0 without making a panel when nothing selected belongs to a page. keepValues is 1 on
// resume, so the values saved from the closed window are not overwritten by the member's own
// sizes.
int acmdSlatPrepareSizePanel(int keepValues) {
  std::vector<B_FigNode*> lists[ACD_SZCH_PAGES];
  if (!acmdSlatSplitSelection(lists)) return 0;
  makePanel();
  for (int p = 0; p < ACD_SZCH_PAGES; ++p) {
    s_panel->present[p] = lists[p].empty() ? 0 : 1;
    ACD_SzChPage& page = *s_panel->pages[p];
    page.single = lists[p].size() == 1 ? lists[p][0] : nullptr;
    // The read functions do nothing without s_panel, so makePanel has to come first. Sizes are
    // read only for a page with a single member; with several there is no one size to show.
    if (lists[p].size() == 1 && !keepValues) acmdSlatReadMember(lists[p][0], p);
    if (!lists[p].empty()) {
      page.rows = acmdSlatListEndCount(&lists[p]);
      page.sizedRows = acmdSlatListSizeRows(&lists[p]);
    }
  }
  ACD_SzChPage& rect = *s_panel->pages[ACD_SZCH_RECT];
  rect.bendFlag = s_bendInSel;
  rect.heightBase = s_heightBase;
  rect.keepFlange = s_keepFlange;
  rect.keepCurvature = s_keepCurvature;
  for (int p : {ACD_SZCH_RECT, ACD_SZCH_ROUND}) {
    // One member is enough to switch conversion off for the whole page: either it is of kind
    // FIG_KIND_MEMBER_600 or acmdSlatCanConvertDuct refuses it.
    uint8_t disabled = 0;
    for (B_FigNode* m : lists[p])
      if ((accFigNodeKindEx(m) & 0xFFFF) == FIG_KIND_MEMBER_600 || !acmdSlatCanConvertDuct(m)) disabled = 1;
    s_panel->pages[p]->convertDisabled = disabled;
  }
  s_panel->pages[ACD_SZCH_ROUND]->heightBase = s_heightBase;
  s_panel->pages[ACD_SZCH_RECT_SLEEVE]->heightBase = s_heightBase;
  s_panel->pages[ACD_SZCH_ROUND_SLEEVE]->heightBase = s_heightBase;
  // Pipes of several members: the page's size list is the size class most of them have (air
  // conditioning figures counted first, a class taken only on a count strictly higher).
  if (lists[ACD_SZCH_PIPE].size() > 1) {
    // First index: 0 for FIG_KIND_MEMBER, 1 for other figures. Second index: the usage number,
    // counted only within 0 to 59 so a stray value cannot write outside the table.
    int counts[2][60] = {};
    for (B_FigNode* m : lists[ACD_SZCH_PIPE]) {
      ZFG_BziAttrQuery q;
      q.code = BZA_ROUTE;
      if (bobjSend(m, ZFG_MSG_ATTR_QUERY, &q) == 0 && q.data && q.dataBytes >= sizeof(ZBA_Route)) {
        ZBA_Route r;
        std::memcpy(&r, q.data, sizeof r);
        const int other = (accFigNodeKindEx(m) & 0xFFFF) == FIG_KIND_MEMBER ? 0 : 1;
        if (r.usage >= 0 && r.usage < 60) ++counts[other][r.usage];
      }
      // Called whether or not the member replied. The route record has been copied out by then, so
      // nothing points into the freed data.
      zfigBziAttrQueryFree(&q);
    }
    ACD_SzChSelPip& pipe = s_panel->pipePage;
    // Class 0 of the first row is the starting best, so the scan of that row begins at 1. With
    // counts[0][0] = 2, counts[0][5] = 3 and counts[1][7] = 3, class 5 wins: the later 3 is a tie
    // and does not replace it.
    int best = counts[0][0];
    for (int other = 0; other < 2; ++other)
      for (int c = other == 0 ? 1 : 0; c < 60; ++c)
        if (counts[other][c] > best) {
          best = counts[other][c];
          pipe.sizeClass = static_cast<int16_t>(c);
          pipe.otherFigures = static_cast<uint8_t>(other);
        }
  }
  // Flexible tubes of several members: the size list of the first one's part code.
  if (lists[ACD_SZCH_FLEX].size() > 1) {
    char code[16] = {};
    if (Z_CBziComn(lists[ACD_SZCH_FLEX][0]).GetBuzaiCode(code))
      std::memcpy(s_panel->flexPage.key, code, sizeof s_panel->flexPage.key - 1);
  }
  return 1;
}

namespace {

bool inList(const std::vector<B_FigNode*>& list, B_FigNode* n) { return std::find(list.begin(), list.end(), n) != list.end(); }

// The members joined at each end of a member (null for an open end), end by end.
std::vector<B_FigNode*> joinedEnds(B_FigNode* m) {
  Z_CBzi bzi(m, 1);
  // A negative end count is clamped to 0 first, as the cast to size_t would turn it into a huge
  // size. Connections whose own end number falls outside the list are ignored.
  std::vector<B_FigNode*> out(static_cast<size_t>(std::max(0, bzi.GetFlngCnt())), nullptr);
  for (int c = 0; c < bzi.GetConnectNum(); ++c) {
    const int own = bzi.GetConnectOwnNo(c);
    if (own >= 0 && size_t(own) < out.size()) out[size_t(own)] = bzi.GetConnectNode(c);
  }
  return out;
}

// Whether the rectangular end of `o` joined to end `end` of m holds m's W and H the other way round.
bool heldTurned(B_FigNode* m, int end, B_FigNode* o) {
  // Only two rectangular ducts can be turned against each other. An end of 400 x 200 joined to one
  // of 200 x 400 gives true; a square 400 x 400 end gives false, since turning it changes nothing.
  if (bobjSend(m, ZFG_MSG_IS_RECT_DUCT, nullptr) != 1 || bobjSend(o, ZFG_MSG_IS_RECT_DUCT, nullptr) != 1) return false;
  Z_CBzi zm(m, 1), zo(o, 1);
  for (int c = 0; c < zm.GetConnectNum(); ++c) {
    // Two members may be joined at more than one end, so both the neighbour and the end number
    // have to match.
    if (zm.GetConnectNode(c) != o || zm.GetConnectOwnNo(c) != end) continue;
    const int his = zm.GetConnectCtrNo(c);
    const int w = zm.GetDdctSizeW(end), h = zm.GetDdctSizeH(end);
    const int w2 = zo.GetDdctSizeW(his), h2 = zo.GetDdctSizeH(his);
    return w != h && w == h2 && h == w2;
  }
  return false;
}

}  // namespace

// Walks the joints depth first and adds each selected member it reaches. For a run A-B-C started
// at A the batch becomes A, B, C; joined members that are not selected are recorded as outside and
// the walk stops there.
void acmdSlatAddConnected(B_FigNode* m, const std::vector<B_FigNode*>& selection, std::vector<tagACD_SizeRemakeFlgPrm2>* batch) {
  tagACD_SizeRemakeFlgPrm2 item;
  item.member = m;
  Z_CBzi bzi(m, 1);
  // 1 marks a member with at most one joint, which is the end of a run.
  item.end = bzi.GetConnectNum() <= 1 ? 1 : 0;
  // The member's place is taken before the walk goes on, so a ring A-B-C-A finds A already in the
  // batch and stops. The finished item is stored by index at the end, because the nested calls
  // push into the vector and could move its elements, leaving a reference dangling.
  const size_t at = batch->size();
  batch->push_back(item);
  const std::vector<B_FigNode*> ends = joinedEnds(m);
  for (size_t i = 0; i < ends.size() && i < 4; ++i) {
    B_FigNode* o = ends[i];
    if (!o) continue;
    if (inList(selection, o)) {
      // Set even when the neighbour is already in the batch, so both sides of a joint know that
      // the other one is selected.
      item.neighbourSel[i] = 1;
      bool before = false;
      for (size_t k = 0; k < at; ++k)
        if ((*batch)[k].member == o) before = true;
      bool anywhere = false;
      for (const tagACD_SizeRemakeFlgPrm2& b : *batch)
        if (b.member == o) anywhere = true;
      if (!before && !anywhere) acmdSlatAddConnected(o, selection, batch);
    } else {
      item.outside[i] = o;
      item.outsideTurned[i] = heldTurned(m, static_cast<int>(i), o) ? 1 : 0;
    }
  }
  (*batch)[at] = item;
}

namespace {

// The engine's page values for one member: its own page's values are put into the pages the
// engine reads for the length of the call.
struct PageSwap {
  // Copied as ACD_SzChPage, so only the fields of that base type are saved and put back. Code
  // running under a PageSwap must not change fields that belong to a derived page alone.
  ACD_SzChPage saved[ACD_SZCH_PAGES];
  PageSwap() {
    for (int p = 0; p < ACD_SZCH_PAGES; ++p) saved[p] = *s_panel->pages[p];
  }
  ~PageSwap() {
    for (int p = 0; p < ACD_SZCH_PAGES; ++p) *s_panel->pages[p] = saved[p];
  }
};

}  // namespace

// Lends the member's page values to the pages the engine reads, then makes the change. The swap is
// undone when the call returns, so the next member of the batch starts from what the designer
// typed. prev is the index of the member before it in the batch, or -1 for the first.
int acmdSlatChangeBatchMember(const tagACD_SizeRemakeFlgPrm2& item, int prev, const std::vector<tagACD_SizeRemakeFlgPrm2>& batch,
                              std::vector<B_FigNode*>* changed, std::vector<B_FigNode*>* differing, int) {
  PageSwap swap;
  ACD_SzChPage* const* pg = s_panel->pages;
  B_FigNode* m = item.member;
  const int page = acmdSlatPageOfBzi(m);
  // A one-tube page fills just its own side of the REIB_BOTH page. A gas size of 15 goes in as
  // first 15 and second 0, a liquid size of 9 as first 0 and second 9.
  for (int r = 0; r < 4; ++r) {
    if (page == ACD_SZCH_RECT_SLEEVE) pg[ACD_SZCH_RECT]->first[r] = pg[page]->first[r], pg[ACD_SZCH_RECT]->second[r] = pg[page]->second[r];
    if (page == ACD_SZCH_ROUND_SLEEVE) pg[ACD_SZCH_PIPE]->first[r] = pg[page]->first[r];
    if (page == ACD_SZCH_REIB_GAS) pg[ACD_SZCH_REIB_BOTH]->first[r] = pg[page]->first[r], pg[ACD_SZCH_REIB_BOTH]->second[r] = 0;
    if (page == ACD_SZCH_REIB_LIQ) pg[ACD_SZCH_REIB_BOTH]->first[r] = 0, pg[ACD_SZCH_REIB_BOTH]->second[r] = pg[page]->first[r];
    if (page == ACD_SZCH_PAIR || page == ACD_SZCH_SINGLE)
      pg[ACD_SZCH_REIB_BOTH]->first[r] = pg[page]->first[r], pg[ACD_SZCH_REIB_BOTH]->second[r] = pg[page]->second[r];
    if (page == ACD_SZCH_COPPER) pg[ACD_SZCH_REIB_BOTH]->first[r] = pg[page]->first[r], pg[ACD_SZCH_REIB_BOTH]->second[r] = 0;
  }
  if (page == ACD_SZCH_RECT_SLEEVE) pg[ACD_SZCH_RECT]->heightBase = pg[page]->heightBase;
  // Outside design mode a size of 0 is made as 1.
  if (AGB_sCSys.GetSekkeiMode() == 0)
    for (int p : {ACD_SZCH_RECT, ACD_SZCH_ROUND, ACD_SZCH_PIPE, ACD_SZCH_FLEX})
      for (int r = 0; r < 4; ++r) {
        if (pg[p]->first[r] == 0) pg[p]->first[r] = 1;
        // Limited to the rectangular page, since a round duct marks its missing second size with
        // -1. The REIB_BOTH page is not in the list at all, so the 0 written above for an absent
        // tube stays 0.
        if (pg[p]->second[r] == 0 && p == ACD_SZCH_RECT) pg[p]->second[r] = 1;
      }
  return acmdSlatChangeBziSizePort(item, prev, &batch, changed, differing, 1);
}

namespace {

// Phase 1300 (and the inputs after the last): the change.
int32_t change() {
  // Splits the selection again, changes it batch by batch, then removes the panel. The panel must
  // still exist on entry because its pages hold the new sizes; without it, or without a usable
  // selection, nothing is changed.
  s_differ.clear();
  std::vector<B_FigNode*> lists[ACD_SZCH_PAGES];
  if (!s_panel || !acmdSlatSplitSelection(lists)) return ACMD_ANS_EXEC;
  std::vector<B_FigNode*> selection;
  for (auto& l : lists)
    for (B_FigNode* m : l)
      if (alive(m)) selection.push_back(m);
  std::vector<tagACD_SizeRemakeFlgPrm2> batch;
  int lostJoints = 0;
  // Each call takes the members of its batch out of selection, which is what brings the loop to an
  // end.
  while (acmdSlatNextBatch(&selection, &batch) > 0) {
    std::vector<B_FigNode*> changed;
    // Taken for the batch and its outside neighbours before the first member changes.
    // acmdSlatUpdateConnectionsPort then has the state from before the change to work with.
    std::vector<ZFG_CChkFlngPos> flanges;
    for (const tagACD_SizeRemakeFlgPrm2& b : batch) {
      flanges.emplace_back(b.member);
      for (B_FigNode* o : b.outside)
        if (alive(o)) flanges.emplace_back(o);
    }
    for (size_t j = 0; j < batch.size(); ++j)
      if (!acmdSlatChangeBatchMember(batch[j], static_cast<int>(j) - 1, batch, &changed, &s_differ, 1)) return ACMD_ANS_EXEC;
    // Added up over all batches, so the designer gets one message at the end and not one for each
    // group.
    lostJoints += acmdSlatUpdateConnectionsPort(changed, batch, flanges);
  }
  if (lostJoints > 0) {
    bmsgSet(ACD_SLAT_MSG_WARNINGS, 4, nullptr, 0);
    bmsgDispMsgBox(0);
  }
  takeBackRemembered();
  deletePanel();
  bselExecSelFreeAll();
  // Has to come before the loop below, which reads m->id from every pointer that is left.
  s_differ.erase(std::remove_if(s_differ.begin(), s_differ.end(), [](B_FigNode* n) { return !alive(n); }), s_differ.end());
  s_differKept.clear();
  for (B_FigNode* m : s_differ)
    if (BGB_CZum* zum = accFigNodeGetZum(m)) s_differKept.push_back({zum->zid, m->id});
  s_reopen = 0;
  BGB_sCSel.SetSelCheckFunc(0, nullptr, 0);
  s_tables.prompt[1].guidance = 16898;
  return ACMD_ANS_EXEC;
}

// The panel closed with a result: the answer for input 0 or input 1.
int32_t panelEnded(int input) {
  int32_t answer = 0;
  const int32_t r = s_panel ? s_panel->result : ACD_SZCH_CANCELLED;
  switch (r) {
    case ACD_SZCH_SIZE_GET:
      if (input == 1) s_tables.prompt[1].guidance = 16898;
      answer = input == 0 ? BCD_TAKE_NEXT : BCD_ASK_AGAIN;
      break;
    case ACD_SZCH_BACK: answer = input == 0 ? kBack : kBackTwo; break;
    case ACD_SZCH_CANCELLED:
      bselExecSelFreeAll();
      answer = kFirstInput;
      break;
    case ACD_SZCH_OK: answer = input == 0 ? bcdTake(2) : BCD_TAKE_NEXT; break;
    default: break;
  }
  takeBackRemembered();
  closeWindow();
  return answer;
}

}  // namespace

// Null until a panel is made. The pointer must not be kept across a change or the end of the step,
// as both delete the panel.
ACD_SzChSel* acmdSlatTabPanel() { return s_panel; }

// Puts everything back to its starting value, including s_differKept, which the normal end of the
// step leaves alone.
void acmdSlat2Reset() {
  deletePanel();
  s_heightBase = 2;
  s_keepFlange = 0;
  s_keepCurvature = 1;
  s_reopen = 0;
  s_bendInSel = 0;
  s_differ.clear();
  s_differKept.clear();
}
std::vector<B_FigNode*>& acmdSlatDifferList() { return s_differ; }

// Selection filter: refuses dead nodes, isometric members and members without an end, which would
// have no size row to change.
int acmdSlatSizeSelCheck(B_FigNode* member, void*) {
  if (!alive(member) || says(member, ZFG_MSG_IS_ISOMETRIC)) return 0;
  return endCount(member) >= 1 ? 1 : 0;
}

// The figure kinds are narrowed only when the record asks for a reset, but the check function is
// set on every call, because suspend, the end of the step and a finished change all take it away.
int acmdSlat2InitSelection(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  if (rec && rec->resetFlag) {
    BGB_sCSel.InitSelCnd();
    BGB_sCSel.SetActSelCndLock(1);
    BGB_sCSel.AddSelFigCnd(FIG_KIND_MEMBER, 1);
    BGB_sCSel.AddSelFigCnd(FIG_KIND_MEMBER_600, 1);
  }
  BGB_sCSel.SetSelCheckFunc(0, &acmdSlatSizeSelCheck, 1);
  return 0;
}

int acmdSlat2SelectionCheck(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec) { return acmdSelectionNotEmpty(item, rec); }

// A picked member fits only if it belongs to the page whose "size get" was used. Without a panel
// nothing fits.
bool acmdSlat2IsSizeGetKind(B_FigNode* member) {
  const int page = acmdSlatPageOfBzi(member);
  return page != -1 && s_panel && page == s_panel->sizeGetKind;
}

int acmdSlat2PickSizeMember(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  tagBCD_InputItem& it = rec->inputItems[rec->curInput];
  B_FigNode* m = it.node;
  // The drawing number is checked before the node is looked at.
  if (!m || !bclbZidExistChk(it.zid) || !alive(m)) return BCD_ASK_AGAIN;
  const uint32_t k = accFigNodeKindEx(m) & 0xFFFF;
  if (k != FIG_KIND_MEMBER && k != FIG_KIND_MEMBER_600) return BCD_ASK_AGAIN;
  if (says(m, ZFG_MSG_IS_ISOMETRIC) || !acmdSlat2IsSizeGetKind(m)) return BCD_ASK_AGAIN;
  return 0;
}

// The first matching test decides. -1 means the member has no page: acmdSlatSplitSelection passes
// over it and acmdSlatReadMember ignores it.
int acmdSlatPageOfBzi(B_FigNode* m) {
  if (!alive(m)) return -1;
  if (says(m, ZFG_MSG_IS_RECT_DUCT)) return ACD_SZCH_RECT;
  if (says(m, ZFG_MSG_IS_ROUND_DUCT)) return ACD_SZCH_ROUND;
  if (says(m, ZFG_MSG_IS_PIPE)) return acmdSlatIsFlexTube(m) ? ACD_SZCH_FLEX : ACD_SZCH_PIPE;
  if (says(m, ZFG_MSG_IS_REIB_PIPE)) {
    switch (Z_CBziComn(m).GetBziTubeKbn()) {
      case 16: return ACD_SZCH_REIB_GAS;
      case 17: return ACD_SZCH_REIB_LIQ;
      case 18: return ACD_SZCH_REIB_BOTH;
      default: return -1;
    }
  }
  if (says(m, ZFG_MSG_IS_TWIN_TUBE)) {
    // Twin tubes of other figure kinds always take the REIB_BOTH page; the part's tube number
    // splits only those of FIG_KIND_MEMBER_600 into pair, single and copper.
    if ((accFigNodeKindEx(m) & 0xFFFF) != FIG_KIND_MEMBER_600) return ACD_SZCH_REIB_BOTH;
    switch (Z_CBziComn(m).GetBziTubeKbn()) {
      case 0: return ACD_SZCH_PAIR;
      case 1: return ACD_SZCH_SINGLE;
      case 2: return ACD_SZCH_COPPER;
      default: return -1;
    }
  }
  if (says(m, ZFG_MSG_IS_RECT_SLEEVE)) return ACD_SZCH_RECT_SLEEVE;
  if (says(m, ZFG_MSG_IS_ROUND_SLEEVE)) return ACD_SZCH_ROUND_SLEEVE;
  return -1;
}

// Appends to the lists without clearing them, so callers pass empty ones. Returns 1 only if at
// least one selected member has a page.
int acmdSlatSplitSelection(std::vector<B_FigNode*> lists[12]) {
  s_bendInSel = 0;
  void* h = nullptr;
  if (bselGetSelFigInit(&h, 0, 0, nullptr) != 0) {
    bselExecSelFreeAll();
    return 0;
  }
  int n = 0;
  B_FigNode* f = nullptr;
  while (bselGetSelFigInf(h, 1, &f, nullptr) == 0) {
    const int page = acmdSlatPageOfBzi(f);
    if (page < 0) continue;
    lists[page].push_back(f);
    ++n;
    if (page == ACD_SZCH_RECT && acdSlatIsBendDuct(f)) s_bendInSel = 1;
  }
  bselGetSelFigEnd(h);
  return n > 0 ? 1 : 0;
}

// Takes the next group joined to the front of selection and returns its size. 0 means that
// selection is empty or its front member is no longer alive.
int acmdSlatNextBatch(std::vector<B_FigNode*>* selection, std::vector<tagACD_SizeRemakeFlgPrm2>* batch) {
  batch->clear();
  if (selection->empty() || !alive(selection->front())) return 0;
  B_FigNode* first = selection->front();
  Z_CBzi bzi(first, 1);
  if (bzi.GetConnectNum() == 0) {
    tagACD_SizeRemakeFlgPrm2 item;
    item.member = first;
    item.end = 1;
    // A member without joints has no outside neighbour, so every end is marked as if its neighbour
    // were selected too.
    for (uint8_t& b : item.neighbourSel) b = 1;
    batch->push_back(item);
    selection->erase(selection->begin());
    return 1;
  }
  // The whole selection is passed in, since the walk looks neighbours up in it. The members found
  // are therefore removed only afterwards.
  acmdSlatAddConnected(first, *selection, batch);
  for (const tagACD_SizeRemakeFlgPrm2& b : *batch) {
    auto it = std::find(selection->begin(), selection->end(), b.member);
    if (it != selection->end()) selection->erase(it);
  }
  return static_cast<int>(batch->size());
}

namespace {

// The end records of a member for a query code (1290 duct ends, 1291 pipe ends, 1302 tube ends),
// at most four; empty without a reply.
template <typename End>
std::vector<End> endRecords(B_FigNode* m, uint16_t code) {
  std::vector<End> out;
  ZFG_BziAttrQuery q;
  q.code = code;
  if (bobjSend(m, ZFG_MSG_ATTR_QUERY, &q) == 0 && q.data) {
    const auto* b = static_cast<const uint8_t*>(q.data);
    // A record is read only if it lies wholly within the reply. With records of 24 bytes, a count
    // of 3 and 48 bytes of data, two are returned. The cap of four matches the rows the change
    // loops over.
    for (int i = 0; i < q.count && i < 4 && size_t(i + 1) * sizeof(End) <= q.dataBytes; ++i) {
      End e;
      std::memcpy(&e, b + size_t(i) * sizeof e, sizeof e);
      out.push_back(e);
    }
  }
  zfigBziAttrQueryFree(&q);
  return out;
}

bool readable(B_FigNode* m) { return s_panel && alive(m); }

}  // namespace

void acmdSlatReadRectDuct(B_FigNode* m) {
  if (!readable(m)) return;
  // A round page converted to rectangular takes a rectangular duct's sizes as its own.
  ACD_SzChSelKak& page = s_panel->sizeGetKind == 0 && s_panel->roundPage.convert ? s_panel->roundPage : s_panel->rectPage;
  const std::vector<ZBA_DuctEnd> ends = endRecords<ZBA_DuctEnd>(m, BZA_DUCT_ENDS);
  // A riser is shown as it holds its W and H (the size it was drawn at); a turned end of a level
  // member is read the other way round.
  const bool riser = Z_CBzi(m, 1).ChkTate() != 0;
  for (size_t i = 0; i < ends.size(); ++i) {
    const ZBA_DuctEnd& e = ends[i];
    // An end without a size shows as 0. For a turned end with size1 400 and size2 200, a level
    // member shows 200 x 400 and a riser 400 x 200.
    double w = e.noSize == 1 ? 0 : e.size1, h = e.noSize == 1 ? 0 : e.size2;
    if (e.orient == 2 && !riser) std::swap(w, h);
    page.first[i] = w;
    page.second[i] = h;
  }
}

void acmdSlatReadRoundDuct(B_FigNode* m) {
  if (!readable(m)) return;
  // A rectangular page converted to round takes a round duct's diameter as its own.
  ACD_SzChSelKak& page = s_panel->sizeGetKind == 1 && s_panel->rectPage.convert ? s_panel->rectPage : s_panel->roundPage;
  const std::vector<ZBA_DuctEnd> ends = endRecords<ZBA_DuctEnd>(m, BZA_DUCT_ENDS);
  for (size_t i = 0; i < ends.size(); ++i) {
    const ZBA_DuctEnd& e = ends[i];
    page.first[i] = e.noSize == 1 ? 0 : e.size1;
    const double second = e.noSize == 1 ? 0 : e.size2;
    // A second size of 0 becomes -1: a plain 250 end is stored as 250 and -1, and an end without a
    // size as 0 and -1.
    page.second[i] = second == 0 ? -1 : second;
  }
}

void acmdSlatReadPipe(B_FigNode* m, ACD_SzChSelPip* page) {
  if (!readable(m) || !page) return;
  const std::vector<ZBA_PipeEnd> ends = endRecords<ZBA_PipeEnd>(m, BZA_PIPE_ENDS);
  for (size_t i = 0; i < ends.size(); ++i) page->first[i] = ends[i].noSize == 1 ? 0 : ends[i].size;
  // The size class of the page's size list: the member's usage row.
  ZFG_BziAttrQuery q;
  q.code = BZA_ROUTE;
  if (bobjSend(m, ZFG_MSG_ATTR_QUERY, &q) == 0 && q.data && q.dataBytes >= sizeof(ZBA_Route)) {
    ZBA_Route r;
    std::memcpy(&r, q.data, sizeof r);
    // Without a usable reply the page keeps the size class it had.
    page->sizeClass = r.usage;
  }
  zfigBziAttrQueryFree(&q);
}

void acmdSlatReadFlexPipe(B_FigNode* m, ACD_SzChSelFlx* page) {
  if (!readable(m) || !page) return;
  const std::vector<ZBA_PipeEnd> ends = endRecords<ZBA_PipeEnd>(m, BZA_PIPE_ENDS);
  for (size_t i = 0; i < ends.size(); ++i) page->first[i] = ends[i].noSize == 1 ? 0 : ends[i].size;
  Z_CBziComn part(m);
  char code[16] = {};
  if (part.GetBuzaiCode(code)) std::memcpy(page->key, code, sizeof page->key - 1);
}

void acmdSlatReadReibPipe(B_FigNode* m, ACD_SzChSelRei* page) {
  if (!readable(m) || !page) return;
  const std::vector<ZBA_ReibEnd> ends = endRecords<ZBA_ReibEnd>(m, BZA_REIB_ENDS);
  for (size_t i = 0; i < ends.size(); ++i) {
    const ZBA_ReibEnd& e = ends[i];
    const double g = e.noSize == 1 ? 0 : e.sizeA, l = e.noSize == 1 ? 0 : e.sizeB;
    // A liquid pipe alone shows its one size (the liquid size) in the page's one column.
    page->first[i] = page->Kind() == 17 ? l : g;
    page->second[i] = l;
  }
}

namespace {
// A sleeve's two rows are the section of its sleeve record (the section it lets through).
void readSleeve(B_FigNode* m, ACD_SzChSelKak& page) {
  ZBA_SleeveAttr rec;
  if (!readable(m) || !acmdSlatSleeveRecord(m, &rec)) return;
  // Both rows get the same section, with the clearance taken off on both sides: a size of 300 with
  // a clearance of 25 shows as 250. A round page leaves its second value alone.
  for (int i = 0; i < 2; ++i) {
    page.first[i] = rec.size[0] - 2 * rec.clearance;
    if (page.IsRect()) page.second[i] = rec.size[1] - 2 * rec.clearance;
  }
}
}  // namespace

void acmdSlatReadRectSleeve(B_FigNode* m) {
  // The panel is tested here because the page reference is formed from s_panel before readSleeve
  // can check anything.
  if (s_panel) readSleeve(m, s_panel->rectSleevePage);
}
void acmdSlatReadRoundSleeve(B_FigNode* m) {
  if (s_panel) readSleeve(m, s_panel->roundSleevePage);
}

// Out-of-range pages, including the -1 from acmdSlatPageOfBzi, are ignored, so callers can pass
// that result straight in. The default branch casts to ACD_SzChSelRei, so a page of another class
// needs a case of its own.
void acmdSlatReadMember(B_FigNode* m, int page) {
  if (!s_panel || page < 0 || page >= ACD_SZCH_PAGES || !alive(m)) return;
  switch (page) {
    case ACD_SZCH_RECT: acmdSlatReadRectDuct(m); break;
    case ACD_SZCH_ROUND: acmdSlatReadRoundDuct(m); break;
    case ACD_SZCH_PIPE: acmdSlatReadPipe(m, &s_panel->pipePage); break;
    case ACD_SZCH_FLEX: acmdSlatReadFlexPipe(m, &s_panel->flexPage); break;
    case ACD_SZCH_RECT_SLEEVE: acmdSlatReadRectSleeve(m); break;
    case ACD_SZCH_ROUND_SLEEVE: acmdSlatReadRoundSleeve(m); break;
    default: acmdSlatReadReibPipe(m, static_cast<ACD_SzChSelRei*>(s_panel->pages[page])); break;
  }
}

int acmdSlattrStep502(tagBCD_IF_Item* item) {
  ModeGuard mode;
  tagBCD_WIZD_Save* rec = &s_rec.host;
  const int a = bclbWizdStart(item, rec);
  if (a == -1) return bclbWizdEndFalse(item, rec, 0, 0);
  if (a != 0) {
    // When bclbWizdStart has already settled the answer, the back branch further down is not
    // reached, so the window is closed here on stepping back from the first input.
    if (item->counter == BCD_PHASE_INPUT && (BGB_sParmData.eventWord & kBackFlag) && rec->curInput == 0) closeWindow();
    return bclbWizdEndTrue(item, rec, a == 0x2000012 ? 0x42000012 : a, 0, 0);
  }
  auto end = [&](int32_t w) { return bclbWizdEndTrue(item, rec, w, 0, 0); };
  const uint32_t ev = BGB_sParmData.eventWord;
  const bool back = (ev & kBackFlag) && ev != 0x10001;
  switch (item->counter) {
    case BCD_PHASE_START: {
      std::vector<std::pair<int16_t, B_FigNode*>> differing;
      // Drawing and figure numbers are looked up afresh, so members whose drawing or figure is
      // gone drop out. The question is asked only if some remain.
      for (const KeptMember& k : s_differKept)
        if (BGB_CZum* zum = bgbZidToPtr(k.zid))
          if (B_FigNode* m = bfigNode(zum, k.id); alive(m)) differing.push_back({k.zid, m});
      if (!differing.empty()) {
        bmsgSet(0x500400E8, 4, nullptr, 0);
        if (bmsgDispMsgBox(0) == IDYES)
          for (const auto& [zid, m] : differing) bselExecSelect(zid, m, 1);
      }
      // Counted after the members have been selected again, so they too let the step go on with an
      // existing selection.
      return end(bselGetSelCount() > 0 ? 0x42000021 : ACMD_ANS_START);
    }
    case BCD_PHASE_INPUT:
      if (back) {
        if (rec->curInput == 0) {
          closeWindow();
          return end(kBack);
        }
        if (rec->curInput == 1) {
          makePanel();
          // With the window open, stepping back closes it and goes back two inputs. With it
          // closed, the designer was picking a member, so the panel is shown again and the step
          // goes back one.
          if (s_panel->HasWindow()) {
            closeWindow();
            return end(kBackTwo);
          }
          s_tables.prompt[1].guidance = 0;
          showPanel();
          return end(kBack);
        }
        return end(kBack);
      }
      if (rec->curInput == 0) {
        // The panel's result is handled before anything is prepared. Otherwise the pages would be
        // filled afresh and the values just entered would be lost.
        if (ev & kPanelEnded) return end(panelEnded(0));
        if (!acmdSlatPrepareSizePanel(0)) return end(kBack);
        closeWindow();
        showPanel();
        return end(BCD_ASK_AGAIN);
      }
      if (rec->curInput == 1) {
        if (ev & kPanelEnded) return end(panelEnded(1));
        B_FigNode* m = rec->inputItems[1].node;
        acmdSlatReadMember(m, acmdSlatPageOfBzi(m));
        makePanel();
        if (!s_panel->HasWindow()) {
          s_tables.prompt[1].guidance = 16939;
          showPanel();
          // A negative rememberedTab means there is no tab to return to.
          if (s_panel->rememberedTab >= 0) s_panel->SelectPage(s_panel->rememberedTab);
        }
        return end(BCD_ASK_AGAIN);
      }
      return end(change());
    case BCD_PHASE_EXEC:
      return end(change());
    case BCD_PHASE_END:
      deletePanel();
      s_differ.clear();   // the members kept by number stay for the next start
      s_reopen = 0;
      BGB_sCSel.SetSelCheckFunc(0, nullptr, 0);
      s_tables.prompt[1].guidance = 16898;
      return end(ACMD_ANS_END);
    case BCD_PHASE_SUSPEND:
      if (s_panel && s_panel->HasWindow()) {
        takeBackRemembered();
        s_reopen = 1;
        // The values have to be fetched while the window still exists. They stay in the panel
        // object, and resume passes keepValues as 1 so they are not read over.
        s_panel->GetValues();
        closeWindow();
      }
      BGB_sCSel.SetSelCheckFunc(0, nullptr, 0);
      return end(ACMD_ANS_SUSPEND);
    case BCD_PHASE_RESUME:
      // The pages are prepared again even if no window was open, since the selection may have
      // changed in the meantime; the window comes back only if suspend closed it.
      if (acmdSlatPrepareSizePanel(1) && s_reopen && s_panel && !s_panel->HasWindow()) showPanel();
      return end(ACMD_ANS_RESUME);
    default:
      return 0;
  }
}

ACMD_STEP(slattr, 502, acmdSlattrStep502);
