// "rtedt", step 501: a duct, pipe or refrigerant route reconnected between two picked places.
// The first pick takes a member or a component's port (a repeated pick at the same place steps
// to the next figure under it); the second pick is checked against the first, the section
// between them tested by the part engine's route check, and the join is the engine's. A bent
// member picked twice is split at the second pick first. The settings panel says whether open
// ends may be reconnected.
#include <cfloat>
#include <cmath>
#include <vector>
#include "ACC_DraftFigNode.h"
#include "ACC_FigNode.h"
#include "ACC_MainDataGuard.h"
#include "ACD_RtEdt.h"
#include "ACD_RtEdtJoinSetting.h"
#include "ACMDSRCMR.h"
#include "AcmdStepRecord.h"
#include "codekit.h"
#include "framekit.h"
#include "geomkit.h"
#include "zbzi.h"
#include "zfg_rtedtjoin.h"

// Drives a two-pick command through the phases of acmdRtEdt501. The input phase stores the first
// figure, its point and its class in s_st, then tests the figures under the second pick one after
// another until the engine's route check accepts one. The exec phase hands the stored pair to the
// engine's join and clears s_st. s_join, s_splitMark and s_splitKept carry the result of the
// second pick over to the join, so join() relies on acmdRtEdtPickSecond having succeeded first.
// The settings panel lives beside this and is read both at the second pick and at the join.
ACMD_SOURCE_INFO(".\\ACD\\acmdRtEdt.cpp");

namespace {

constexpr uint32_t kRepeatPick = 0x100000u;
constexpr int16_t kGuide1 = 0x4E8A, kGuide2 = 0x4E8B;
constexpr uint32_t kVividOn = 0x10001, kVividOff = 0x10000;

int rtedtSelCond(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  BGB_sCSel.InitSelCnd();
  BGB_sCSel.AddSelFigCnd(FIG_KIND_MEMBER, 1);
  BGB_sCSel.AddSelFigCnd(FIG_KIND_MEMBER_600, 1);
  BGB_sCSel.AddSelFigCnd(FIG_KIND_COMPONENT, 1);
  return 0;
}
int acmdRtEdtResetFirst(tagBCD_IF_Item*, tagBCD_WIZD_Save*);
int noOp(tagBCD_IF_Item*, tagBCD_WIZD_Save*) { return 0; }

struct RtEdtRec {
  tagBCD_WIZD_Save rec{};
  tagBCD_PromptDef prompts[2]{};
  tagBCD_PickDef picks[2]{};
  tagBCD_InputDef inputs[2]{};
  tagBCD_InputWork work[2]{};
  tagBCD_SelDef sel[2]{};
  tagBCD_InputItem items[2]{};
};

// Built in place: the record's arrays are its own.
RtEdtRec s_step;
// The bool's value is not read; its initialiser is what fills the step record during static
// initialisation, so it must stay below s_step.
[[maybe_unused]] const bool s_stepInit = acmdBuildStepRecord(
    s_step.rec, adftSteps_rtedt, sizeof(RtEdtRec), {},
    {{.kind = 4, .guidance = int16_t(adftPrompt(kGuide1)), .pickCallback = &acmdRtEdtResetFirst, .selMode = 1,
      .selCond = &rtedtSelCond},
     {.kind = 4, .guidance = int16_t(adftPrompt(kGuide2)), .pickCallback = &noOp, .selMode = 1,
      .selCond = &rtedtSelCond}},
    s_step.prompts, s_step.picks, s_step.inputs, s_step.work, s_step.sel, s_step.items);

ACD_RtEdtJoinSetting* s_panel = nullptr;
// The undo mark set before a split that the route check accepted: a join that then cannot be
// made winds the split back, so the member is never left cut.
BFGUR_CMark s_splitMark;
// True from an accepted split until the join has run or another second pick begins; s_splitMark
// has a meaning only while this is set.
bool s_splitKept = false;
tagACD_RtEdtState s_st;
ZFG_CRtEdtJoinParm s_join;
// Kept between calls so that a repeated pick can go on with the same iterator; a fresh pick
// deletes and rebuilds it, and the end phase frees it.
BCLB_CPickOut2* s_iter = nullptr;

bool alive(B_FigNode* n) { return n && bfigIsAlive(n) == 1; }

// The host part-system word held at 1 (or 0) while a pick or the join works, and given back.
struct PartSystemWord {
  explicit PartSystemWord(int32_t v) : kept(ZGB_sCSys.statusWord) { ZGB_sCSys.statusWord = v; }
  ~PartSystemWord() { ZGB_sCSys.statusWord = kept; }
  int32_t kept;
};

// The drawing id is tested before the figure itself, so s_st.firstZid has to be set before the
// highlight is switched on.
void highlightFirst(bool on) {
  if (s_st.first && bclbZidExistChk(s_st.firstZid) && alive(s_st.first)) bdspVivid(s_st.first, on ? kVividOn : kVividOff, 0);
}

// The highlight goes off first, since highlightFirst finds the figure through the very fields
// cleared below.
int acmdRtEdtResetFirst(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  highlightFirst(false);
  s_st.first = nullptr;
  s_st.secondDone = 0;
  s_st.firstZid = 0;
  return 0;
}

// May be called repeatedly: join() closes the panel and the end phase calls this again, when the
// null pointer makes it return at once.
void closePanel() {
  if (!s_panel) return;
  s_panel->DestroyWindow();
  delete s_panel;
  s_panel = nullptr;
}

// ---- candidates ---------------------------------------------------------------------------

bool takenKind(B_FigNode* n) {
  const uint32_t k = acdFigNodeKind(n);
  return k == 0x500 || k == 0x600 || k == 0x50120 || k == 0x60120;
}

// A figure without ports keeps -DBL_MAX and so ranks below those that have one.
double candidateHeight(B_FigNode* n) {
  double h = -DBL_MAX;
  for (const ZFG_PortEntry& p : accPortList(n)) h = std::max(h, p.point.z);
  return h;
}

// The figures under the saved pick, highest first (equal heights: the larger handle first).
void acmdRtEdtCandidates(ACD_RtEdt1_PickInfoList* out, bool fresh) {
  out->clear();
  if (fresh || !s_iter) {
    delete s_iter;
    s_iter = new BCLB_CPickOut2(1);
    BGB_CZum* zum = bgbZidToPtr(BGB_sCSys.curZid);
    if (!zum || !s_iter->Set(zum->zid, zum->pickAperture, s_st.pick)) return;
  }
  tagBCLB_PickFig hit;
  B_FigNode* firstSeen = nullptr;
  while (s_iter->Get(&hit, 0)) {
    // Coming back to the figure returned first means the iterator has gone round, and ends the
    // loop before figures are listed twice.
    if (hit.fig == firstSeen) break;
    if (!firstSeen) firstSeen = hit.fig;
    if (takenKind(hit.fig)) out->push_back({hit.fig, candidateHeight(hit.fig)});
  }
  acmdRtEdtOrderCandidates(out);
}

// The first pick's figure: the top candidate, or on a repeated pick the one after the last chosen.
B_FigNode* acmdRtEdtCandidates(bool repeat) {
  ACD_RtEdt1_PickInfoList list;
  acmdRtEdtCandidates(&list, !repeat);
  if (list.empty()) return nullptr;
  size_t at = 0;
  // The modulo wraps the step: with three candidates and the last chosen at index 2, (2 + 1) % 3
  // gives 0, the top one again. If the last chosen is no longer listed, the top one is taken too.
  if (repeat)
    for (size_t i = 0; i < list.size(); ++i)
      if (list[i].node == s_st.lastChosen) at = (i + 1) % list.size();
  s_st.lastChosen = list[at].node;
  return list[at].node;
}

// ---- picks ----------------------------------------------------------------------------------

int32_t acmdRtEdtPickFirst() {
  PartSystemWord word(1);
  const bool repeat = (BGB_sParmData.eventWord & kRepeatPick) != 0;
  // A repeated pick keeps the saved point, so the same spot is searched again.
  if (!repeat) s_st.pick = BGB_sParmData.point;
  B_FigNode* n = acmdRtEdtCandidates(repeat);
  if (!alive(n)) return BCD_CB_REFUSE;
  const uint32_t k = acdFigNodeKind(n);
  if (k == 0x500 || k == 0x600) {
    Z_CBzi b(n, 1);
    if (b.GetFlngCnt() == 0 || !acmdRtEdtIsJoinable(n)) return BCD_CB_REFUSE;
  } else if (accPortList(n).empty()) {
    return BCD_CB_REFUSE;
  }
  tagRPT3 p;
  const int16_t cls = acmdRtEdtPickPoint(n, s_st.pick, -1, &p);
  if (cls == -1) return BCD_CB_REFUSE;
  // The first pick is stored only after the last refusal, so a refused pick leaves the former one
  // whole. lastChosen has moved on by then, which lets a further repeat step past the refused
  // figure.
  s_st.firstPt = p;
  s_st.firstClass = cls;
  s_st.first = n;
  return 0;
}

// The message of a route check's refusal; the one for no route names the panel's option while
// it is off.
const char* refusalText(char code, bool optionOff) {
  switch (code) {
    case 'A': return "異なるシートの管路のつなぎ直しができません。同一シートの管路を指示して下さい。";
    case 'B':
      return optionOff ? "つながっていないルートのつなぎ直しを行う場合は\r\n「開放端をつなぎ直しの対象にする」をONにしてやり直してください。"
                     : "つなぎ直すルートが見つかりませんでした。";
    case 'C': return "対象区間内に機器・器具・シンボルがあるため、つなぎ直しができません。終了点を再度指示して下さい。";
    default: return nullptr;
  }
}

// The panel's live state counts while it exists; without it, as when its creation failed,
// acmdRtEdtOpenEnd stands in.
int openEndOption() { return s_panel ? s_panel->Checked() : acmdRtEdtOpenEnd; }

int32_t acmdRtEdtPickSecond() {
  PartSystemWord word(1);
  s_st.pick = BGB_sParmData.point;
  s_st.second = nullptr;
  s_splitKept = false;
  ACD_RtEdt1_PickInfoList list;
  acmdRtEdtCandidates(&list, true);
  if (list.empty()) return BCD_CB_REFUSE;
  CString message;
  // A candidate must share at least one class bit with the first pick; masks 1 and 2, for example,
  // give 0 and the candidate is passed over.
  const int firstClasses = acmdRtEdtClassMask(s_st.first, s_st.firstClass);
  const bool firstIsComp = acmdRtEdtIsComponent(s_st.first);
  for (const tagACD_RtEdt1_PickInfo& c : list) {
    B_FigNode* n = c.node;
    if (!bclbZidExistChk(BGB_sCSys.curZid) || !alive(n) || !takenKind(n)) continue;
    const bool member = !acmdRtEdtIsComponent(n);
    if (member && !acmdRtEdtIsJoinable(n)) continue;
    // The first figure may be picked again only when it is multi-vertex, as it then has to be
    // split into the two sides of the join.
    if (n == s_st.first && !acmdRtEdtIsMultiVertex(n)) continue;
    if (member && Z_CBzi(n, 1).GetFlngCnt() == 0) continue;
    // A component needs a port to join at, and two components cannot be paired: one of the picks
    // has to be a member.
    if (!member && (accPortList(n).empty() || firstIsComp)) continue;
    if (!(acmdRtEdtClassMask(n, -1) & firstClasses)) continue;
    tagRPT3 p;
    acmdRtEdtPickPoint(n, s_st.pick, s_st.firstClass, &p);
    B_FigNode* second = n;
    tagRPT3 secondPt = p;
    int16_t vertex = -1;
    bool split = false;
    BFGUR_CMark mark;
    if (n == s_st.first) {
      // The mark must precede the split, so that winding back to it undoes a split that failed or
      // whose route was refused.
      mark.Now(0);
      if (!acmdRtEdtSplitMember(&second, s_st.firstPt, &secondPt, &vertex)) {
        ACC_CMainDataGuard guard(0, 1);
        mark.Wind();
        highlightFirst(true);
        continue;
      }
      split = true;
    }
    s_join.Init();
    s_join.first = s_join.base = s_st.first;
    s_join.second = second;
    s_join.firstPt = s_st.firstPt;
    s_join.secondPt = secondPt;
    s_join.flag = 1;
    s_join.openEnd = uint8_t(openEndOption());
    s_join.split = split ? 1 : 0;
    s_join.splitVertex = vertex;
    if (zfgRtEdtJoinRouteCheck(&s_join) == 0) {
      if (split) {
        s_splitMark = mark;
        s_splitKept = true;
      }
      s_st.second = second;
      s_st.secondPt = secondPt;
      // An accepted candidate discards the message left by those refused before it, so the user is
      // told of a refusal only when no candidate passes.
      message.Empty();
      break;
    }
    if (split) {
      ACC_CMainDataGuard guard(0, 1);
      mark.Wind();
      highlightFirst(true);
    }
    // A refusal without a text leaves an earlier candidate's message standing; one with a text
    // replaces it.
    if (const char* text = refusalText(s_join.result, s_join.openEnd == 0)) message = text;
  }
  if (message.IsEmpty()) return s_st.second ? 0 : BCD_CB_REFUSE;
  AfxMessageBox(message, MB_OK);
  return BCD_CB_REFUSE;
}

int32_t join() {
  // Read before closePanel, which deletes the panel.
  const int openEnd = s_panel ? s_panel->Checked() : 1;
  closePanel();
  // The picks are written in again, but split and splitVertex are not: they stay as the second
  // pick's route check left them.
  s_join.first = s_join.base = s_st.first;
  s_join.second = s_st.second;
  s_join.firstPt = s_st.firstPt;
  s_join.secondPt = s_st.secondPt;
  s_join.flag = 1;
  s_join.openEnd = uint8_t(openEnd);
  int r = 0;
  {
    PartSystemWord word(1);
    ACC_CMainDataGuard guard(0, 1);
    r = zfgRtEdtJoinMain(&s_join, 1);
  }
  // Runs after the block above has closed, so the join's guard and status word are already
  // released when the split is wound back.
  if (r != 0 && s_splitKept) {
    ACC_CMainDataGuard guard(0, 1);
    s_splitMark.Wind();
  }
  s_splitKept = false;
  if (r != 0 && s_join.result == 0x60) AfxMessageBox("対応していないパターンです。", MB_OK);
  bwndRedrawCmd(BGB_sCSys.curZid);
  s_st = tagACD_RtEdtState{};
  return 0x2000022;
}

// Null when the window cannot be created; the callers here ignore that and the command runs on
// without a panel.
ACD_RtEdtJoinSetting* acmdRtEdtShowSetting() {
  if (!s_panel) {
    s_panel = new ACD_RtEdtJoinSetting();
    if (!s_panel->Create(ACD_RTEDT_SETTING_TEMPLATE, bwndGetMainFrame())) {
      delete s_panel;
      s_panel = nullptr;
      return nullptr;
    }
  }
  s_panel->ShowWindow(SW_SHOW);
  return s_panel;
}

}  // namespace

int acmdRtEdt501(tagBCD_IF_Item* item) {
  tagBCD_WIZD_Save* rec = &s_step.rec;
  const int a = bclbWizdStart(item, rec);
  if (a == -1) return bclbWizdEndFalse(item, rec, 0, 0);
  auto end = [&](int32_t w) { return bclbWizdEndTrue(item, rec, w, 0, 0); };
  if (a != 0) return end(a);
  switch (item->counter) {
    case BCD_PHASE_START:
      acmdRtEdtShowSetting();
      return end(0x2000021);
    case BCD_PHASE_INPUT: {
      if (BGB_sParmData.eventWord & 0x20000u) {
        acmdRtEdtResetFirst(nullptr, nullptr);
        return end(0x2000001);
      }
      const bool repeat = (BGB_sParmData.eventWord & kRepeatPick) != 0;
      if (rec->inputGiven == 0) {
        if (acmdRtEdtPickFirst() != 0) return end(BCD_CB_REFUSE);
        if (!s_st.first) {
          s_st.firstZid = 0;
          return end(BCD_CB_REFUSE);
        }
        BGB_CZum* z = acdFigNodeOwnerZum(s_st.first);
        // Set before the highlight, which checks this id.
        s_st.firstZid = z ? z->zid : 0;
        highlightFirst(true);
        return end(BCD_TAKE_NEXT);
      }
      if (!repeat) {
        if (acmdRtEdtPickSecond() != 0) return end(BCD_CB_REFUSE);
        s_st.secondDone = 1;
        highlightFirst(false);
        return end(BCD_TAKE_NEXT);
      }
      // A repeat after the second pick was accepted must not change the first figure any more; a
      // is 0 at this point.
      if (s_st.secondDone) return end(a);
      // The old figure is unlit before another is chosen. If the repeat is refused, s_st.first is
      // unchanged and is simply lit again.
      highlightFirst(false);
      acmdRtEdtPickFirst();
      highlightFirst(true);
      return end(BCD_CB_REFUSE);
    }
    case BCD_PHASE_EXEC: return end(join());
    case BCD_PHASE_END:
      closePanel();
      highlightFirst(false);
      // With the iterator gone, the next run has to build its own, even if its first pick comes as
      // a repeat.
      delete s_iter;
      s_iter = nullptr;
      s_st = tagACD_RtEdtState{};
      return end(0x2000023);
    case BCD_PHASE_SUSPEND:
      if (s_panel) s_panel->ShowWindow(SW_HIDE);
      highlightFirst(false);
      return end(0x2000024);
    case BCD_PHASE_RESUME:
      acmdRtEdtShowSetting();
      BGB_sCSys.cmdBarWord = 1;
      // Only the state between the two picks has a figure to light again; if it died during the
      // interruption, the step answers 0x10000000 instead of resuming.
      if (rec->inputGiven == 1 && bclbZidExistChk(s_st.firstZid)) {
        if (!alive(s_st.first)) return end(0x10000000);
        highlightFirst(true);
      }
      return end(0x2000025);
    default: return 0;
  }
}

ADFT_STEP(rtedt, 501, acmdRtEdt501);
ADFT_STEP_SOURCE(rtedt);
