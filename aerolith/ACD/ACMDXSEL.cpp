// "xselect": a selection tool. It changes nothing in the drawing and leaves its result in the
// host's selection, where the next command takes it.
//   501  a connected run of members from a start member, up to as many as four end members;
//   502  members by usage (用途), after the usage conditions are set in their dialog;
//   503  figures like a reference figure: outlets of its outlet family, parts of its part code,
//        members of its member code (and, when the usage bar asks for it, of its usage).
#include <cstring>
#include <vector>

#include "ACC_FigNode.h"
#include "ACD_BChgYoto.h"
#include "ACC_FigNode.h"
#include "Acd_YoSe.h"
#include "ACMDSBST.h"
#include "ACMDSRCH.h"
#include "ACMDXSEL.h"
#include "AcmdDriver.h"
#include "AcmdEquipShare.h"
#include "AcmdRouteShared.h"
#include "bsel.h"
#include "codekit.h"
#include "figcode.h"
#include "figstore.h"
#include "framekit.h"
#include "member_msgs.h"
#include "zbzi.h"
#include "zchain.h"
#include "zco_tanemo.h"
#include "zfg_sizechg.h"
#include "zfg_support.h"

// Each of the three selection steps is driven by one function that the host calls again and again,
// and item->counter tells it which phase is due. Static step records hold the input definitions,
// and their callbacks set the selectable kinds, check picks and watch the window selection. Picked
// figures reach the step functions through the static step tables, while the reference figure, the
// usage bar and the earlier selection are kept in file statics between calls. Those statics are
// released in the end phases, so a new way out of a step has to release them too.
ACMD_SOURCE_INFO(".\\ACD\\ACMDXSEL");

namespace {

// Bits tested in BGB_sParmData.eventWord during the input phase: the first means the input was
// cancelled, the second that the user ended the inputs early.
constexpr uint32_t kCancel = 0x20000, kFinish = 0x400;

bool alive(B_FigNode* n) { return n && bfigIsAlive(n) == 1; }
// The low 16 bits of the kind are compared, so a kind such as 0x10500 still counts as a member.
// The node is read without a null test; callers check it first.
bool isMember(B_FigNode* n) {
  const uint32_t k = n->kind & 0xFFFFu;
  return k == 0x500u || k == 0x600u;
}
bool isPart(B_FigNode* n) { return (n->kind & 0xFFFFu) == 0x120u; }
// Gives 0 for a null figure and for one without a drawing, so callers need no test of their own.
int16_t zidOf(B_FigNode* n) {
  BGB_CZum* z = n ? bfigGetNodeZum(n) : nullptr;
  return z ? z->zid : 0;
}

// The figures selected in the current window, in selection order; false when the selection
// cannot be read.
bool readSelection(int16_t zid, std::vector<B_FigNode*>* out) {
  // Figures are appended to `out`, which is not cleared. An empty selection returns true with
  // nothing added, so callers can tell "nothing selected" from a failed read. The enumeration is
  // closed before returning, so callers may change the selection while they go through the list.
  void* h = nullptr;
  if (bselGetSelFigInit(&h, zid, 1, nullptr) != 0) return false;
  for (B_FigNode* f = nullptr; bselGetSelFigInf(h, 1, &f, nullptr) == 0;) out->push_back(f);
  return bselGetSelFigEnd(h) == 0;
}

const tagBCD_InputItem& itemOf(tagBCD_WIZD_Save* rec, int input) { return rec->inputItems[input]; }

// The part code of a figure with its second character (the view digit) made '?'.
std::string viewlessCode(B_FigNode* n) {
  char code[64] = {0};
  bfigGetPartCode(n, code, sizeof code);
  std::string s = code;
  if (s.size() >= 2) s[1] = '?';
  return s;
}

}  // namespace

// ---- selection conditions and pick checks -------------------------------------------------------

int acmdXselSelCond(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  BGB_sCSel.InitSelCnd();
  BGB_sCSel.AddSelFigCnd(0x500, 1);
  BGB_sCSel.AddSelFigCnd(0x600, 1);
  BGB_sCSel.AddSelFigCnd(0x120, 1);
  return 0;
}

// Same kinds as acmdXselSelCond, and the pick flag of the current input is raised as well. The
// later chain inputs use acmdXselSelCondNext, which leaves that flag alone.
int acmdXselSelCondFirst(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec) {
  acmdXselSelCond(item, rec);
  if (rec && rec->pickDefs) rec->pickDefs[rec->curInput].flag = 1;
  return 0;
}

int acmdXselSelCondNext(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec) { return acmdXselSelCond(item, rec); }

int acmdXselRefSelCond(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec) { return acmdXselSelCondFirst(item, rec); }

// The chain is added to the existing selection, so a start member from another drawing than the
// first selected figure is refused. With nothing selected, a start member from any drawing will
// do.
int acmdXselStartPick(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec) {
  if (acmdPickMemberOrPart(item, rec) != 0) return BCD_CB_REFUSE;
  const tagBCD_InputItem& it = itemOf(rec, rec->curInput);
  std::vector<B_FigNode*> sel;
  if (!readSelection(0, &sel)) return BCD_CB_REFUSE;
  if (sel.empty()) return 0;
  return zidOf(sel.front()) == it.zid ? 0 : BCD_CB_REFUSE;
}

int acmdXselPickAny(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec) { return acmdPickMemberOrPart(item, rec); }

// Highlights a figure or takes the highlight off again; a dead or null figure is passed over.
// acmdXselYotoPick switches it on, and input 7 of the usage step switches it off.
void acmdXselVivid(B_FigNode* figure, int on) {
  if (alive(figure)) bdspVivid(figure, on ? 0x10001 : 0x10000, 0);
}

// ---- step 501: a connected run ----------------------------------------------------------------

namespace {

// Input 0 is the start member and inputs 1 to 4 are the end members.
constexpr int kChainInputs = 5;

// Must be defined before s_chRec, whose initialiser hands it to acmdBuildStepRecord; statics in
// one source file are initialised in the order they are written. selectChain and repeatsEarlier
// read the picked figures from its items.
AcmdStepTables<kChainInputs> s_chTables;

// The picks of a chain: its start member, then up to four end members.
constexpr tagACMD_StepInput kChainStart{
    .kind = 4, .guidance = 0x4227, .selMode = 1, .selCond = &acmdXselSelCondFirst, .pickFilter = &acmdXselStartPick};
// Differs from kChainNextEnd in its guidance alone, so the prompt can change once one end member
// has been given.
constexpr tagACMD_StepInput kChainFirstEnd{
    .kind = 4, .guidance = 0x420B, .selMode = 1, .selCond = &acmdXselSelCondNext, .pickFilter = &acmdXselPickAny};
constexpr tagACMD_StepInput kChainNextEnd{
    .kind = 4, .guidance = 0x420C, .selMode = 1, .selCond = &acmdXselSelCondNext, .pickFilter = &acmdXselPickAny};

tagBCD_WIZD_Save s_chRec = [] {
  tagBCD_WIZD_Save w{};
  acmdBuildStepRecord(w, acmdSteps_xselect, sizeof(tagBCD_WIZD_Save), {},
                      {kChainStart, kChainFirstEnd, kChainNextEnd, kChainNextEnd, kChainNextEnd},
                      s_chTables);
  return w;
}();

// Selects the chain of the start member (input 0): all of it, or with end members (inputs 1 to
// 4, up to the first input without a figure) what lies between the start and the ends.
void selectChain(tagBCD_WIZD_Save* rec) {
  B_FigNode* start = s_chTables.item[0].node;
  if (rec->inputGiven < 0 || !alive(start)) return;
  Z_CChainInfo chain;
  chain.SetKeyScan(1000);
  if (chain.GetChainInfoData(start, nullptr, 0) != 0) return;
  chain.FlagInitAll();
  int ends = 0;
  // Both limits matter: inputGiven stops at the last input given, and a null node stops at the
  // input where the user finished early. With inputGiven 2 and both nodes set, inputs 1 and 2 are
  // used.
  for (int i = 1; i < kChainInputs && i <= rec->inputGiven; ++i) {
    B_FigNode* e = s_chTables.item[i].node;
    if (!e) break;
    chain.ScanSetFigNo(e, 0);
    ++ends;
  }
  // In pick mode 1 the present selection is freed and the mode reset before the chain is selected;
  // in other modes the chain joins what is already selected.
  if (BGB_sCSel.pickMode == 1) {
    bselExecSelFreeAll();
    BGB_sCSel.OverLapDefSelCnd();
    BGB_sCSel.SetPickMode(0, 0);
  }
  for (int t = 0; t < chain.GetCount(); ++t) {
    // Flag 1 marks entries outside the stretch between start and ends. Without end members the
    // flags are ignored and the whole chain is selected.
    if (ends > 0 && chain.GetScanFlag(t) == 1) continue;
    B_FigNode* n = chain.GetEntry(t)->node;
    bselExecSelect(zidOf(n), n, 1);
  }
}

// Whether the pick of `input` repeats the start member or an earlier end member.
bool repeatsEarlier(int input) {
  B_FigNode* n = s_chTables.item[input].node;
  for (int i = 0; i < input; ++i)
    if (s_chTables.item[i].node == n) return true;
  return false;
}

}  // namespace

// bclbWizdStart decides first: -1 closes the call as failed, any other non-zero value is passed on
// as the answer, and 0 lets the phase be handled here. Breaking out of the switch, as the exec
// phase does, leads to the selection after it.
int acmdXselChainStep(tagBCD_IF_Item* item) {
  tagBCD_WIZD_Save* rec = &s_chRec;
  const int a = bclbWizdStart(item, rec);
  if (a == -1) return bclbWizdEndFalse(item, rec, 0, 0);
  if (a != 0) return bclbWizdEndTrue(item, rec, a, 0, 0);
  auto end = [&](int32_t w) { return bclbWizdEndTrue(item, rec, w, 0, 0); };
  const uint32_t ev = BGB_sParmData.eventWord;
  switch (item->counter) {
    case BCD_PHASE_START: return end(BCD_CB_REFUSE);
    case BCD_PHASE_INPUT: {
      const int in = rec->curInput;
      if (ev & kCancel) {
        // At an end member a cancel is answered as such. At the start member it is answered with a
        // refusal, after the last selected figure has been released.
        if (in != 0) return end(ACMD_ANS_CANCELLED);
        // A cancel at the start member takes back the figure selected last.
        bselExecSelFreeLast(0);
        return end(BCD_CB_REFUSE);
      }
      if (in == 0) {
        // A key without a start member changes nothing.
        if (!s_chTables.item[0].node) return end(BCD_CB_REFUSE);
        // The tables are static, so end members of an earlier run may still be there. They are
        // cleared as soon as a start member is taken, because selectChain reads up to the first
        // null node.
        for (int i = 1; i < kChainInputs; ++i) s_chTables.item[i].node = nullptr;
        return end(ACMD_ANS_TAKEN);
      }
      if (in >= 1 && in < kChainInputs) {
        if (ev & kFinish) {
          // The node is cleared so that selectChain stops before this input. The answer adds the
          // number of inputs left, counting this one: 4 at input 1, 1 at input 4.
          s_chTables.item[in].node = nullptr;
          return end(BCD_CB_REFUSE + (kChainInputs - in));
        }
        // A repeated member is refused, so the user has to pick another one for the same input.
        if (repeatsEarlier(in)) return end(BCD_CB_REFUSE);
        return end(ACMD_ANS_TAKEN);
      }
      break;
    }
    case BCD_PHASE_EXEC: break;
    case BCD_PHASE_END: return end(ACMD_ANS_END);
    case BCD_PHASE_SUSPEND: return end(ACMD_ANS_SUSPEND);
    case BCD_PHASE_RESUME: return end(ACMD_ANS_RESUME);
    default: return 0;
  }
  {
    // The status word is changed just for the selection; the inner block ends the guard's life
    // before the redraw.
    acmdSaveModeFlagGuard keep(ZGB_sCSys.statusWord);
    ZGB_sCSys.statusWord = 1;
    selectChain(rec);
  }
  bwndRedrawCmd(BGB_sCSys.curZid);
  return end(ACMD_ANS_EXEC);
}

// ---- step 502: members by usage ----------------------------------------------------------------

namespace {

// Input 0 is the usage dialog, 1 the window selection, 2 the start of a run, 3 to 6 its end
// members, and 7 a member picked to take its usage from.
constexpr int kYotoInputs = 8;

AcmdStepTables<kYotoInputs> s_ytTables;

// The figures selected before the usage dialog closed, and the select-all flag of OK.
std::vector<B_FigNode*>* s_preselected = nullptr;
bool s_selectAll = false;
bool s_noNewFigures = false;

// May be called repeatedly, since the pointer is null afterwards and deleting null does nothing.
void dropPreselected() {
  delete s_preselected;
  s_preselected = nullptr;
}

bool preselected(B_FigNode* f) {
  if (!s_preselected) return false;
  for (B_FigNode* p : *s_preselected)
    if (p == f) return true;
  return false;
}

// Figures selected before the dialog pass even when their usage does not match; otherwise the
// filter would reject figures the user already has in the selection. Others have to meet the
// conditions set in the dialog.
int acmdXselYotoCheck(B_FigNode* figure, void*) { return preselected(figure) || acdYotoSelMatch(figure) ? 1 : 0; }

int acmdXselYotoSelCond(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  BGB_sCSel.InitSelCnd();
  BGB_sCSel.AddSelFigCnd(0x500, 1);
  BGB_sCSel.AddSelFigCnd(0x600, 1);
  bgbMsgNotify(74, 0, 0);
  // This check function stays with the host's conditions until it is removed, which input 1 and
  // the end phase of the step do.
  BGB_sCSel.SetSelCheckFunc(0, &acmdXselYotoCheck, 1);
  if (rec && rec->pickDefs) rec->pickDefs[rec->curInput].flag = 1;
  return 0;
}

// Brings the kept list and the select-all flag into line with the present selection. With A and B
// kept and A alone still selected, the list shrinks to A and select-all survives; with A and C
// selected, C is new, so select-all is dropped and the user's own choice counts.
int acmdXselYotoSelEnd(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  std::vector<B_FigNode*> sel;
  // When the selection cannot be read it is freed altogether, so that it cannot disagree with the
  // kept list.
  if (!readSelection(0, &sel)) {
    bselExecSelFreeAll();
    return -1;
  }
  if (sel.empty()) {
    if (s_preselected) s_preselected->clear();
    s_noNewFigures = true;
  } else {
    std::vector<B_FigNode*> kept;
    bool allPre = true;
    for (B_FigNode* f : sel) {
      if (preselected(f)) kept.push_back(f);
      else allPre = false;
    }
    if (s_preselected) *s_preselected = kept;
    s_noNewFigures = s_selectAll && allPre;
    if (!s_noNewFigures) s_selectAll = false;
  }
  if (rec && rec->promptDefs) rec->promptDefs[rec->curInput].guidance = int16_t(s_noNewFigures ? 0x445A : 0x4139);
  return 0;
}

// Here the whole handle ID must be 0x500 or 0x600, with no masking, and the member must carry a
// usage the conditions can test. An accepted member is highlighted until input 7 has dealt with
// it.
int acmdXselYotoPick(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  if (!rec || !rec->inputItems) return BCD_CB_REFUSE;
  const tagBCD_InputItem& it = itemOf(rec, rec->curInput);
  if (!bclbZidExistChk(it.zid) || !alive(it.node)) return BCD_CB_REFUSE;
  const uint32_t h = bfigHandleID(it.node);
  if ((h != 0x500u && h != 0x600u) || !acdYotoSelIsTarget(it.node)) return BCD_CB_REFUSE;
  acmdXselVivid(it.node, 1);
  return 0;
}

tagBCD_WIZD_Save s_ytRec = [] {
  tagBCD_WIZD_Save w{};
  acmdBuildStepRecord(w, acmdSteps_xselect, sizeof(tagBCD_WIZD_Save), {},
                      {{.kind = 1, .promptWord = 1},
                       {.kind = 4, .guidance = 0x43, .selMode = 0x300, .selCond = &acmdXselYotoSelCond,
                         .selEnd = &acmdXselYotoSelEnd},
                       kChainStart, kChainFirstEnd, kChainNextEnd, kChainNextEnd, kChainNextEnd,
                       {.kind = 4, .guidance = 0x4202, .selMode = 1, .selCond = &acmdXselSelCond,
                         .pickFilter = &acmdXselYotoPick}},
                      s_ytTables);
  return w;
}();

// The current selection kept as the figures selected before the window selection.
void acmdXselKeepSelection() {
  dropPreselected();
  s_preselected = new std::vector<B_FigNode*>();
  readSelection(0, s_preselected);
}

// The pick state of the window selection started afresh: the first condition item's pick word
// cleared (its follow-up word marked when the host's condition asks for it) and the input's pick
// flag cleared.
void acmdXselResetPick(tagBCD_WIZD_Save* rec) {
  BGB_sCSel.pickMode = 0;
  if (BGB_sCSel.markWord == 1) BGB_sCSel.pickModeMarked = 1;
  // curInput is checked against inputCount because it is used as an index into pickDefs.
  if (rec && rec->pickDefs && rec->curInput >= 0 && rec->curInput < rec->inputCount) rec->pickDefs[rec->curInput].flag = 0;
}

// The figures of the current selection that carry no usage the conditions can test leave it.
void acmdXselDropNonTargets() {
  if (BGB_sCSel.pickMode == 1) {
    bselExecSelFreeAll();
    BGB_sCSel.SetPickMode(0, 0);
    return;
  }
  std::vector<B_FigNode*> sel;
  if (!readSelection(0, &sel)) return;
  for (B_FigNode* f : sel)
    if (!acdYotoSelIsTarget(f)) bselExecSelect(zidOf(f), f, 0);
}

// The selection is cleaned of non-targets before the dialog opens, and the drawing of the first
// figure left is handed to the dialog. With none left, or if that drawing no longer exists, the
// current one is used.
int32_t openDialog() {
  acmdXselDropNonTargets();
  std::vector<B_FigNode*> sel;
  readSelection(0, &sel);
  int16_t zid = sel.empty() ? BGB_sCSys.curZid : zidOf(sel.front());
  if (!bclbZidExistChk(zid)) zid = BGB_sCSys.curZid;
  int32_t result;
  {
    Acd_YotoSel_Dlg dlg(zid);
    dlg.DoModal();
    // The result is copied out because the dialog object is destroyed at the end of this block,
    // before the answer is worked out.
    result = dlg.m_nResult;
  }
  dropPreselected();
  switch (result) {
    case 0:
      // Select-all stays set until acmdXselYotoSelEnd sees a figure that was not selected before.
      // The selection is kept again here, after the old list has gone, for the filter of the
      // window selection.
      s_selectAll = true;
      acmdXselKeepSelection();
      return ACMD_ANS_TAKEN;
    case 1: return bcdTake(2);
    case 2: return bcdTake(7);
    case 3: return bcdTake(8);
    default: return ACMD_ANS_POSTED;
  }
}

// Every figure of the drawing whose usage is chosen.
void acmdXselSelectAllByYoto(int16_t zid) {
  BGB_CZum* zum = bgbZidToPtr(zid);
  if (!zum) return;
  BFG_CWalkTop walk(zum);
  for (B_FigNode* f = walk.Current(); f; f = walk.Next())
    if (alive(f) && acdYotoSelMatch(f)) bselExecSelect(zid, f, 1);
}

// The run by usage from the start member (input 2) up to the end members of inputs 3 to `last`,
// with the current pick when `withPick`.
void acmdXselChainByYoto(int last, bool withPick) {
  B_FigNode* start = s_ytTables.item[2].node;
  if (!alive(start)) return;
  std::vector<B_FigNode*> ends;
  for (int i = 3; i < last; ++i) {
    if (!s_ytTables.item[i].node) break;
    ends.push_back(s_ytTables.item[i].node);
  }
  if (withPick && s_ytTables.item[last].node) ends.push_back(s_ytTables.item[last].node);
  Acd_YotoBziSrch search;
  search.Run(start, ends);
}

}  // namespace

// Input 0 branches by the dialog's answer into window selection, run or usage pick. Runs are
// selected during the input phase itself, so the exec phase has nothing left to do.
int acmdXselYotoStep(tagBCD_IF_Item* item) {
  tagBCD_WIZD_Save* rec = &s_ytRec;
  const int a = bclbWizdStart(item, rec);
  if (a == -1) return bclbWizdEndFalse(item, rec, 0, 0);
  if (a != 0) return bclbWizdEndTrue(item, rec, a, 0, 0);
  auto end = [&](int32_t w) { return bclbWizdEndTrue(item, rec, w, 0, 0); };
  const uint32_t ev = BGB_sParmData.eventWord;
  switch (item->counter) {
    case BCD_PHASE_START:
      acdYotoSelResetFlags();
      return end(0x42000021);
    case BCD_PHASE_INPUT: {
      const int in = rec->curInput;
      // Cancelling at an end member gives the plain answer; at the other inputs the answer goes
      // through bcdRedraw.
      if (ev & kCancel) return end(in >= 3 && in <= 6 ? ACMD_ANS_CANCELLED : bcdRedraw(ACMD_ANS_CANCELLED));
      switch (in) {
        case 0: return end(openDialog());
        case 1: {
          dropPreselected();
          std::vector<B_FigNode*> sel;
          readSelection(0, &sel);
          // An empty window selection, or one holding nothing but figures kept from before, stands
          // for the whole drawing. If the user selected anything new, just that selection remains.
          if (sel.empty() || s_selectAll) acmdXselSelectAllByYoto(sel.empty() ? BGB_sCSys.curZid : zidOf(sel.front()));
          BGB_sCSel.SetSelCheckFunc(0, nullptr, 0);
          bwndRedrawCmd(BGB_sCSys.curZid);
          return end(bcdTake(7));
        }
        case 2: return end(ACMD_ANS_TAKEN);
        case 3:
        case 4:
        case 5:
          if (ev & kFinish) {
            // Finishing means this input gives no end member, so its node is cleared and the run
            // is built from the ends before it.
            s_ytTables.item[in].node = nullptr;
            acmdXselChainByYoto(in, false);
            bwndRedrawCmd(BGB_sCSys.curZid);
            return end(int32_t(uint32_t(BCD_TAKE_STAY - in) | 0x40000000u));
          }
          return end(ACMD_ANS_TAKEN);
        case 6:
          // The last end member needs no further input, so the run is made either way; a finish
          // merely leaves this pick out.
          acmdXselChainByYoto(6, !(ev & kFinish));
          bwndRedrawCmd(BGB_sCSys.curZid);
          return end(int32_t(uint32_t(BCD_TAKE_STAY - 6) | 0x40000000u));
        case 7: {
          B_FigNode* m = s_ytTables.item[7].node;
          const bool taken = acdYotoSelTakeUsage(m);
          // The highlight from acmdXselYotoPick comes off whether or not the usage was taken. A
          // failure shows a message and refuses the pick, so another member can be tried.
          acmdXselVivid(m, 0);
          if (taken) return end(bcdRedraw(ACMD_ANS_CANCELLED));
          const char* const inserts[] = {"\n", nullptr};
          if (bmsgSet(0x500400F5, 0, inserts, 0)) bmsgDispMsgBox(0);
          return end(BCD_CB_REFUSE);
        }
        default: return end(ACMD_ANS_EXEC);
      }
    }
    case BCD_PHASE_EXEC: return end(ACMD_ANS_EXEC);
    case BCD_PHASE_END:
      dropPreselected();
      BGB_sCSel.SetSelCheckFunc(0, nullptr, 0);
      return end(ACMD_ANS_END);
    case BCD_PHASE_SUSPEND: return end(ACMD_ANS_SUSPEND);
    case BCD_PHASE_RESUME:
      // This test has to come before acmdXselResetPick, which sets pickMode to 0 itself. In mode 1
      // the kept figures are forgotten as well.
      if (rec->curInput == 1 && BGB_sCSel.pickMode == 1) {
        BGB_sCSel.SetPickMode(0, 0);
        if (s_preselected) s_preselected->clear();
      }
      if (rec->curInput == 1) acmdXselResetPick(rec);
      return end(ACMD_ANS_RESUME);
    default: return 0;
  }
}

// ---- step 503: figures like a reference -------------------------------------------------------

namespace {

// Not owned. The figure can be deleted while the step runs, so it is tested with alive before use.
B_FigNode* s_ref = nullptr;
// Owned: created in the start phase of step 503 and released by dropBar. It is null between runs.
ACD_CBChgYotoDlg* s_bar = nullptr;
int s_barTarget = 0;   // kept across runs

// A reference member for which the usage bar counts: a duct or pipe that is neither an
// isometric member nor support hardware.
bool barApplies() {
  if (!alive(s_ref) || !isMember(s_ref)) return false;
  if (bobjSend(s_ref, ZFG_MSG_IS_ISOMETRIC, nullptr) != 0 || bobjSend(s_ref, ZFG_MSG_IS_SUPPORT, nullptr) != 0)
    return false;
  return bobjSend(s_ref, ZFG_MSG_IS_PIPE, nullptr) != 0 || bobjSend(s_ref, ZFG_MSG_IS_RECT_DUCT, nullptr) != 0 ||
         bobjSend(s_ref, ZFG_MSG_IS_ROUND_DUCT, nullptr) != 0;
}

void showBar(bool on) {
  if (!s_bar) return;
  // The bar is shown without being activated, so the keyboard focus stays in the drawing window
  // where the picks are made.
  s_bar->ShowWindow(on ? SW_SHOWNOACTIVATE : SW_HIDE);
  if (on) BGB_sCSys.cmdBarWord = 1;
}

void dropBar() {
  if (!s_bar) return;
  // The choice is read while the window still exists and is given to the next bar in the start
  // phase. The window is destroyed before its object is deleted.
  s_barTarget = s_bar->GetTarget();
  s_bar->DestroyWindow();
  delete s_bar;
  s_bar = nullptr;
}

// The '?' is an ordinary character here, not a wildcard: it matches because viewlessCode has put
// the same '?' into the codes being compared.
const char* const kFamilies[] = {"A?W11%DSNTANEM01_", "A?W12%DSNTANEM02_", "A?W13%DSNTANEM03_", "A?W14%DSNTANEM04_",
                                 "A?W15%DSNTBLEZ0_",  "A?W16%DSNTCRML0_",  "A?W10%DSNTPK0000_", "A?W10%DSNTNOZL01_"};

bool startsWith(const std::string& s, const char* head) { return s.compare(0, std::strlen(head), head) == 0; }

}  // namespace

// 0 when the figure is of the reference's outlet family, 1 when it is not, -1 when the reference
// belongs to no outlet family. The codes are given with their view digits made '?'.
int acmdXselOutletFamily(B_FigNode* ref, B_FigNode* figure, const std::string& refCode, const std::string& figCode) {
  ZCO_TanemoQuery a, b;
  const bool ra = bobjSend(ref, ZCO_MSG_TANEMO_GET, &a) == 0;
  const bool rb = bobjSend(figure, ZCO_MSG_TANEMO_GET, &b) == 0;
  if (ra && rb) {
    // The records are compared by byte offset, so a change to the record's layout would also
    // change what is compared here.
    const uint8_t* pa = reinterpret_cast<const uint8_t*>(&a.rec);
    const uint8_t* pb = reinterpret_cast<const uint8_t*>(&b.rec);
    return pa[0] == pb[0] && pa[1] == pb[1] && pa[32] == pb[32] ? 0 : 1;
  }
  if (ra != rb && (ra ? a.rec.box : b.rec.box) == 1) return 1;
  for (const char* f : kFamilies)
    if (startsWith(refCode, f)) return startsWith(figCode, f) ? 0 : 1;
  return -1;
}

// The host calls this for candidates of the window selection; 1 accepts. The reference itself is
// turned away here and is added by the step when the user finishes.
int acmdXselLikeFilter(B_FigNode* figure, void*) {
  if (!alive(s_ref) || !figure || figure == s_ref) return 0;
  if (isPart(s_ref)) {
    if (!isPart(figure)) return 0;
    const std::string rc = viewlessCode(s_ref), fc = viewlessCode(figure);
    const int fam = acmdXselOutletFamily(s_ref, figure, rc, fc);
    if (fam == 0) return 1;
    if (fam == 1) return 0;
    // The reference belongs to no outlet family, so the whole code has to agree apart from the
    // view character.
    return rc == fc ? 1 : 0;
  }
  if (!isMember(figure)) return 0;
  Z_CBziComn r(bfigNodeFounder(s_ref)), f(bfigNodeFounder(figure));
  char rc[16] = {0}, fc[16] = {0};
  if (r.GetBuzaiCode(rc) != 1 || f.GetBuzaiCode(fc) != 1 || std::strcmp(rc, fc) != 0) return 0;
  // The bar's present choice counts while it exists, else the one kept from the last run. Usage is
  // compared only for target 1 and a reference the bar applies to.
  const int target = s_bar ? s_bar->GetTarget() : s_barTarget;
  if (barApplies() && target == 1 && r.GetBziYoto() != f.GetBziYoto()) return 0;
  return 1;
}

int acmdXselRefPick(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  if (!rec || !rec->inputItems) return BCD_CB_REFUSE;
  const tagBCD_InputItem& it = itemOf(rec, rec->curInput);
  B_FigNode* n = it.node;
  if (!bclbZidExistChk(it.zid) || !alive(n)) return BCD_CB_REFUSE;
  if (isPart(n)) {
    const uint32_t h = bfigHandleID(n);
    if (h != 0x50120u && h != 0x60120u) return BCD_CB_REFUSE;
    const std::string c = viewlessCode(n);
    if (c == "A?000$CHGCOMPDUMMY" || c == "S?000$CHGCOMPDUMMY") return BCD_CB_REFUSE;
  } else if (!isMember(n)) {
    return BCD_CB_REFUSE;
  }
  // Stored after all the checks, so a refused pick leaves the earlier reference in place. The
  // filter and the bar depend on it from here on.
  s_ref = n;
  return 0;
}

int acmdXselLikeSelCond(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  BGB_sCSel.InitSelCnd();
  BGB_sCSel.AddSelFigCnd(0x500, 1);
  BGB_sCSel.AddSelFigCnd(0x600, 1);
  BGB_sCSel.AddSelFigCnd(0x120, 1);
  BGB_sCSel.SetSelCheckFunc(0, &acmdXselLikeFilter, 1);
  if (rec && rec->pickDefs) rec->pickDefs[rec->curInput].flag = 1;
  return 0;
}

int acmdXselLikeSelEnd(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  std::vector<B_FigNode*> sel;
  if (!readSelection(0, &sel)) {
    bselExecSelFreeAll();
    return -1;
  }
  if (rec && rec->promptDefs) rec->promptDefs[rec->curInput].guidance = 0x449B;
  // The bar's targets are enabled while nothing is selected and disabled once something is, so the
  // rule stays the same for all figures of one selection.
  if (s_bar) s_bar->EnableTargets(sel.empty() ? 1 : 0);
  return 0;
}

namespace {

AcmdStepTables<2> s_lkTables;

tagBCD_WIZD_Save s_lkRec = [] {
  tagBCD_WIZD_Save w{};
  acmdBuildStepRecord(w, acmdSteps_xselect, sizeof(tagBCD_WIZD_Save), {},
                      {{.kind = 4, .guidance = 0x449A, .selMode = 1, .selCond = &acmdXselRefSelCond,
                        .pickFilter = &acmdXselRefPick},
                       {.kind = 4, .guidance = 0x449B, .selMode = 0x300, .selCond = &acmdXselLikeSelCond,
                         .selEnd = &acmdXselLikeSelEnd}}, s_lkTables);
  return w;
}();

void switchOffCheck() { BGB_sCSel.SetSelCheckFunc(0, nullptr, 0); }

}  // namespace

int acmdXselLikeStep(tagBCD_IF_Item* item) {
  tagBCD_WIZD_Save* rec = &s_lkRec;
  const int a = bclbWizdStart(item, rec);
  if (a == -1) return bclbWizdEndFalse(item, rec, 0, 0);
  if (a != 0) return bclbWizdEndTrue(item, rec, a, 0, 0);
  auto end = [&](int32_t w) { return bclbWizdEndTrue(item, rec, w, 0, 0); };
  const uint32_t ev = BGB_sParmData.eventWord;
  switch (item->counter) {
    case BCD_PHASE_START:
      bselExecSelFreeAll();
      if (!s_bar) {
        s_bar = new ACD_CBChgYotoDlg();
        // The bar starts hidden with the choice of the last run, and is shown once a suitable
        // reference has been picked.
        if (s_bar->Create(ACD_BCHG_YOTO_TEMPLATE, bwndGetMainFrame())) s_bar->ShowWindow(SW_HIDE);
        s_bar->SetTarget(s_barTarget);
        BGB_sCSys.cmdBarWord = 1;
      }
      s_ref = nullptr;
      return end(ACMD_ANS_START);
    case BCD_PHASE_INPUT:
      if (rec->curInput == 0) {
        BGB_sCSel.SetPickMode(0, 1);
        if (ev & kCancel) return end(ACMD_ANS_CANCELLED);
        if (barApplies()) showBar(true);
        return end(ACMD_ANS_TAKEN);
      }
      if (barApplies()) showBar(false);
      if (ev & kCancel) return end(ACMD_ANS_CANCELLED);
      if (ev & kFinish) {
        // The filter refuses the reference, so it has to be added here for the result to include
        // it.
        if (alive(s_ref)) bselExecSelect(zidOf(s_ref), s_ref, 1);
      }
      return end(ACMD_ANS_TAKEN);
    case BCD_PHASE_EXEC:
      // The filter reads s_ref and s_bar, so it is switched off before either is released.
      switchOffCheck();
      dropBar();
      s_ref = nullptr;
      bwndRedrawCmd(BGB_sCSys.curZid);
      return end(ACMD_ANS_EXEC);
    case BCD_PHASE_END:
      switchOffCheck();
      dropBar();
      s_ref = nullptr;
      return end(ACMD_ANS_END);
    case BCD_PHASE_SUSPEND:
      if (barApplies()) showBar(false);
      return end(ACMD_ANS_SUSPEND);
    case BCD_PHASE_RESUME:
      if (rec->curInput == 1) {
        if (BGB_sCSel.pickMode) BGB_sCSel.SetPickMode(0, 1);
        if (barApplies()) showBar(true);
      }
      return end(ACMD_ANS_RESUME);
    default: return 0;
  }
}

// The command's driver: step 501 selects a chain, 502 by usage, 503 by likeness.
int acmdXselDriver(tagBCD_IF_Item* item) { return acmdRunCommand(item, acmdSteps_xselect); }

ACMD_STEP(xselect, 501, acmdXselChainStep);
ACMD_STEP(xselect, 502, acmdXselYotoStep);
ACMD_STEP(xselect, 503, acmdXselLikeStep);
ACMD_STEP_SOURCE(xselect);
