// "bchange" of the drawing plug-in, step 502: the user picks a duct or pipe member as the
// reference, may add members of the same part code, chooses the new part in the dialog, and
// every chosen member is replaced by a member of the new part where it stands, keeping its
// joints. When the new part's ports do not line up by themselves and the user asked for it, the
// members are oriented one by one (the choice key turns the new member, Enter confirms it,
// escape winds back what was replaced since the orientation began).
#include <cmath>
#include <cstring>
#include <vector>

#include "ACC_DraftProfile.h"
#include "ACC_MainDataGuard.h"
#include "ACC_ZumView.h"
#include "ACD_BChgCodes.h"
#include "ACD_BChgYoto.h"
#include "ACMDSRCMR.h"
#include "AcmdRouteShared.h"
#include "acd_bchg.h"
#include "acd_bchg_engine.h"
#include "bsel.h"
#include "bwd_wnd.h"
#include "codekit.h"
#include "figregion.h"
#include "figstore.h"
#include "framekit.h"
#include "partengine.h"
#include "stepkit.h"
// The part engine's comparison record is carried (and exported) by this command's source.
#include "zcm_compare.h"

ACMD_SOURCE_INFO(".\\ACD\\acmdbchg");

namespace {

constexpr uint32_t kCancel = 0x20000, kConfirm = 0x400, kTurnWord = 0x90001;
constexpr int kUsageTemplate = 4428;

std::vector<tagACD_BChgItem>* s_list = nullptr;
int s_cur = -1;
ACD_CBChgYotoDlg* s_panel = nullptr;
int s_usage = 0, s_usageWork = 0;
int s_noFilter = 0;
B_FigNode* s_ref = nullptr;
int s_orientPrompt = 1;
BFGUR_CMark s_mark;
BDP_HTEMP s_preview = 0;

const bool s_reset = [] {
  lsysRegisterExitProc([] {
    delete s_list;
    s_list = nullptr;
    s_cur = -1;
    s_panel = nullptr;
    s_usage = s_usageWork = s_noFilter = 0;
    s_ref = nullptr;
    s_orientPrompt = 1;
    s_mark = BFGUR_CMark{};
    s_preview = 0;
  });
  return true;
}();

bool alive(B_FigNode* n) { return n && bfigIsAlive(n) == 1; }

struct ModeGuard {
  int32_t kept = ZGB_sCSys.statusWord;
  ModeGuard() { ZGB_sCSys.statusWord = 1; }
  ~ModeGuard() { ZGB_sCSys.statusWord = kept; }
};

int panelChoice() { return s_panel ? s_panel->GetTarget() : s_usageWork; }

void showPanel(bool on) {
  if (!s_panel) return;
  s_panel->ShowWindow(on ? SW_SHOWNOACTIVATE : SW_HIDE);
  if (on) BGB_sCSys.cmdBarWord = 1;
}

void dropPreview() {
  if (s_preview != 0 && s_preview != 1) bdspTempDel(&s_preview);
  s_preview = 0;
}

}  // namespace

// The temporary display of the member being oriented: the new part as its current orientation
// lays it. 0 shown (or no member being oriented), -1 when it could not be built.
int acmdBChg502Preview(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  dropPreview();
  if (!s_list || s_cur < 0 || s_cur >= int(s_list->size())) return 0;
  tagACD_BChgItem& it = (*s_list)[size_t(s_cur)];
  if (!alive(it.node)) return 0;
  B_CListForm list;
  if (!acmdBChgBuildShape(&it, 1, &list)) return -1;
  BGB_CZum* zum = bfigGetNodeZum(it.node);
  BDP_CTempInf info;
  s_preview = bdspTempFig(zum ? zum->zid : BGB_sCSys.curZid, &info, &list, 0);
  return 0;
}

int acmdBChgSelCondParts(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  BGB_sCSel.InitSelCnd();
  BGB_sCSel.AddSelFigCnd(0x500, 1);
  BGB_sCSel.AddSelFigCnd(0x600, 1);
  // The further members' check of an earlier run does not apply to the reference pick.
  BGB_sCSel.SetSelCheckFunc(0, nullptr, 0);
  if (rec && rec->inputItems) rec->inputItems[rec->curInput].words[0] = 1;
  return 0;
}

int acmdBChg502PickRef(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  const tagBCD_InputItem& it = rec->inputItems[rec->curInput];
  B_FigNode* n = it.node;
  if (!bclbZidExistChk(it.zid) || !alive(n)) return BCD_CB_REFUSE;
  const uint32_t k = n->kind & 0xFFFF;
  if (k != 0x500 && k != 0x600) return BCD_CB_REFUSE;
  if (!acmdBChgIsTarget(n)) return BCD_CB_REFUSE;
  s_ref = n;
  const uint32_t kc = Z_CBziComn(n).GetKindCode(1) & 0xFFFF;
  s_noFilter = kc == 0x4000 || kc == 0x5000 ? 1 : 0;
  return BCD_CB_ACCEPT;
}

int acmdBChg502FilterSame(B_FigNode* cand, void*) {
  if (!alive(s_ref) || cand == s_ref || !alive(cand)) return 0;
  char a[13] = {}, b[13] = {};
  zfigBziGetBziCode(s_ref, a);
  zfigBziGetBziCode(cand, b);
  if (std::memcmp(a, b, sizeof a) != 0) return 0;
  if (!s_noFilter && panelChoice() == 1 && Z_CBziComn(s_ref).GetBziYoto() != Z_CBziComn(cand).GetBziYoto()) return 0;
  return acmdBChgIsTarget(cand);
}

int acmdBChg502PickFilter(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  BGB_sCSel.InitSelCnd();
  BGB_sCSel.AddSelFigCnd(0x500, 1);
  BGB_sCSel.AddSelFigCnd(0x600, 1);
  BGB_sCSel.SetSelCheckFunc(0, &acmdBChg502FilterSame, 1);
  return 0;
}

// After each pick of the further members: the usage choices stay open only while nothing is
// selected.
int acmdBChg502SelEnd(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  if (s_panel) s_panel->EnableTargets(bselGetSelCount(0) == 0 && !s_noFilter ? 1 : 0);
  return 0;
}

void acmdBChgCollectSelection(std::vector<B_FigNode*>* out) {
  void* h = nullptr;
  if (bselGetSelFigInit(&h, 0, 1, nullptr) != 0) {
    ldbgSetErr(acmdSourceInfo.base() | 0x198A);
    bselExecSelFreeAll();
    return;
  }
  for (B_FigNode* f = nullptr; bselGetSelFigInf(h, 1, &f, nullptr) == 0;)
    if (f != s_ref) out->push_back(f);
  if (bselGetSelFigEnd(h) != 0) {
    ldbgSetErr(acmdSourceInfo.base() | 0x19A4);
    bselExecSelFreeAll();
  }
}

int acmdBChgCheckChoice(tagACD_BChgItem* ref, const char* newCode, double length) {
  if (std::strncmp(ref->oldCode, newCode, 10) == 0) {
    Z_CBziSrch s;
    if (!alive(ref->node) || !s.GetBziSrchData(ref->oldCode) || !zfigIsFlexLBuzai(s.Data().kindNo)) return 0;
    return length != ACD_BCHG_LENGTH_UNSET && std::fabs(length - Z_CBziComn(ref->node).GetLength_OfDbl(0)) > 1e-6;
  }
  Z_CBziSrch a, b;
  if (!a.GetBziSrchData(ref->oldCode) || !b.GetBziSrchData(newCode)) return 0;
  if (std::strncmp(newCode, "DFLX", 4) == 0) return 1;
  const int k = acdBChgSearchKind(b.Data());
  return k != 0 && k != 26 && k != -1;
}

int acmdBChgNextPending(int from) {
  if (from < 0 || !s_list) return -1;
  for (int i = from; i < int(s_list->size()); ++i) {
    const tagACD_BChgItem& it = (*s_list)[size_t(i)];
    if (alive(it.node) && !it.done && !it.portsMatch) return i;
  }
  return -1;
}

// Shows the member being oriented: its drawing becomes the current one and its window is zoomed
// to the member with room around it.
void acmdBChgZoomTo(B_FigNode* node) {
  if (!alive(node)) return;
  BGB_CZum* zum = bfigGetNodeZum(node);
  if (!zum) return;
  if (zum->zid != BGB_sCSys.curZid) bwndSetFocusCmd(zum->zid, 0);
  BWD_CWnd* view = bgbWidToPtr(zum->zid, bgbZumCurWid(zum));
  tagRAREA a{};
  if (!view || !bfigDietArea(node, &a)) return;
  // The member with room around it: at least twice as wide as it is high, then its height twice
  // over above and below and its width twice over on either side.
  double x0 = std::trunc(a.x1), y0 = std::trunc(a.y1), x1 = std::trunc(a.x2), y1 = std::trunc(a.y2);
  const double h = std::fabs(y1 - y0);
  if (std::fabs(x1 - x0) < 2 * h) {
    const double mid = std::trunc((x0 + x1) / 2);
    x0 = mid - h;
    x1 = mid + h;
  }
  y0 -= 2 * h;
  y1 += 2 * h;
  const double w = x1 - x0;
  x0 -= 2 * w;
  x1 += 2 * w;
  acdZoomToArea(tagRAREA{x0, y0, x1, y1}, view, nullptr);
}

void acmdBChgHighlight() {
  if (!s_list) return;
  for (size_t i = 0; i < s_list->size(); ++i)
    if (alive((*s_list)[i].node)) bdspVivid((*s_list)[i].node, i == 0 ? 0x10001 : 0x20002, 0);
}

void acmdBChgUnhighlight() {
  if (!s_list) return;
  for (size_t i = 0; i < s_list->size(); ++i)
    if (alive((*s_list)[i].node)) bdspVivid((*s_list)[i].node, i == 0 ? 0x10000 : 0x20000, 0);
}

void acmdBChgEnd() {
  dropPreview();
  acmdBChgUnhighlight();
  delete s_list;
  s_list = nullptr;
  s_cur = -1;
  if (s_panel) {
    if (!s_noFilter) s_usage = s_panel->GetTarget();
    s_panel->DestroyWindow();
    delete s_panel;
    s_panel = nullptr;
  }
  bselExecSelFreeAll();
}

// 0 list built, orientation follows; 1 list built, replace at once; 2 stop; 3 cancelled.
int acmdBChgRunDialog() {
  if (!s_list) return 2;
  s_list->clear();
  for (;;) {
    tagACD_BChgItem ref{};
    if (!acmdBChgReadItem(s_ref, &ref)) return 2;
    ACD_BCHG dlg(bwndGetMainFrame());
    dlg.orientPrompt = s_orientPrompt;
    dlg.refNode = s_ref;
    lstrCopyField(dlg.code, ref.oldCode, sizeof dlg.code - 1);
    std::vector<B_FigNode*> members{s_ref};
    acmdBChgCollectSelection(&members);
    dlg.members = &members;
    const std::vector<B_FigNode*> listed = members;   // the order of the dialog's host ducts
    if (dlg.DoModal() != IDOK) return 3;
    s_orientPrompt = dlg.orientPrompt;
    if (members.empty()) return 2;
    std::vector<tagACD_BChgItem> kept;
    for (B_FigNode* n : members) {
      tagACD_BChgItem it{};
      if (acmdBChgReadItem(n, &it)) kept.push_back(it);
    }
    if (kept.empty() || !acmdBChgCheckChoice(&kept[0], dlg.code, dlg.length)) return 2;
    const bool flex = std::strncmp(dlg.code, "DFLX", 4) == 0;
    for (tagACD_BChgItem& it : kept) {
      // A box over a duct: the duct it sits on and the offset given for all (-1: its own).
      it.offset = dlg.offsetApplies ? dlg.offset : -1;
      it.hostDuct = nullptr;
      for (size_t k = 0; k < listed.size() && k < dlg.hostDucts.size(); ++k)
        if (listed[k] == it.node) it.hostDuct = dlg.hostDucts[k];
      const int ok = flex ? acmdBChgSetNewFlexCode(&it, dlg.code, dlg.length) : acmdBChgSetNewCode(&it, dlg.code);
      if (ok) s_list->push_back(it);
    }
    if (!s_list->empty()) {
      if (s_list->size() != kept.size() && bmsgSet(adftMsg(0x5004013B), 4, nullptr, 0)) bmsgDispMsgBox(0);
      return flex || !s_orientPrompt ? 1 : 0;
    }
    if (bmsgSet(adftMsg(0x50040076), 4, nullptr, 0)) bmsgDispMsgBox(0);
  }
}

namespace {

AcmdStepTables<5> s_tables;

tagBCD_WIZD_Save s_rec = [] {
  tagBCD_WIZD_Save w{};
  // The orientation's temporary display follows the cursor.
  acmdBuildStepRecord(w, adftSteps_bchange, sizeof(tagBCD_WIZD_Save), {},
                      {{.guidance = int16_t(adftPrompt(0x4496)), .inputMode = 0x100, .selMode = 1,
                        .selCond = &acmdBChgSelCondParts,
                        .pickFilter = &acmdBChg502PickRef},
                       {.guidance = int16_t(adftPrompt(0x4497)), .inputMode = 0x100, .selMode = 0x300,
                        .selCond = &acmdBChg502PickFilter,
                         .selEnd = &acmdBChg502SelEnd},
                       {.inputMode = 0x100},
                       {.guidance = int16_t(adftPrompt(0x4201)), .inputMode = 0x100},
                       {.guidance = int16_t(adftPrompt(0x4201)), .inputMode = 0x100, .drag = &acmdBChg502Preview}}, s_tables);
  return w;
}();

// Replaces every member not yet done, each re-checked once a neighbour was replaced.
void replaceAll() {
  if (!s_list) return;
  ACC_CMainDataGuard guard(0, 1);
  for (size_t i = 0; i < s_list->size(); ++i) {
    tagACD_BChgItem& it = (*s_list)[i];
    if (it.done || !alive(it.node)) continue;
    acmdBChgReplace(&it);
    for (size_t j = i + 1; j < s_list->size(); ++j) {
      tagACD_BChgItem& o = (*s_list)[j];
      if (o.done || !o.node) continue;
      tagACD_BChgItem fresh = o;
      if (!acmdBChgReadItem(o.node, &fresh) || !acmdBChgPrepare(&fresh)) o.node = nullptr;
      else o = fresh;
    }
  }
}

// The members picked and the dialog run: the answer of the members' input.
int32_t afterSelection() {
  const int r = acmdBChgRunDialog();
  if (r == 0) {
    s_cur = acmdBChgNextPending(0);
    if (s_cur < 0) return bcdMove(4);
    s_mark.Now(0);
    acmdBChgZoomTo((*s_list)[size_t(s_cur)].node);
    acmdBChgHighlight();
    acmdBChg502Preview(nullptr, nullptr);
    return bcdRedraw(bcdTake(3));
  }
  if (r == 3) {
    showPanel(true);
    bselExecSelFreeAll();
    return 0x2000001;
  }
  return bcdMove(4);
}

int32_t orientInput(uint32_t ev) {
  if (!s_list || s_cur < 0 || s_cur >= int(s_list->size())) return bcdMove(1);
  if (ev & kConfirm) {
    dropPreview();
    {
      ACC_CMainDataGuard guard(0, 1);
      acmdBChgReplace(&(*s_list)[size_t(s_cur)]);
    }
    for (size_t i = 0; i < s_list->size(); ++i) {
      tagACD_BChgItem& it = (*s_list)[i];
      if (it.done) continue;
      tagACD_BChgItem fresh = it;
      if (!it.node || !acmdBChgReadItem(it.node, &fresh) || !acmdBChgPrepare(&fresh)) {
        if (it.node) bselExecSelect(BGB_sCSys.curZid, it.node, 0);
        it.node = nullptr;
        if (i == 0) {
          bselExecSelFreeAll();
          return 0x10000000;
        }
      } else {
        fresh.orient = it.orient;
        it = fresh;
      }
    }
    acmdBChgHighlight();
    const int next = acmdBChgNextPending(s_cur + 1);
    if (next < 0) return bcdMove(1);
    s_cur = next;
    acmdBChgZoomTo((*s_list)[size_t(s_cur)].node);
    acmdBChg502Preview(nullptr, nullptr);
    return bcdRedraw(BCD_ASK_AGAIN);
  }
  if (ev == kTurnWord) {
    tagACD_BChgItem& it = (*s_list)[size_t(s_cur)];
    it.orient = it.orient >= 2 ? 0 : it.orient + 1;
    acmdBChgPlace(&it, 1);
    acmdBChg502Preview(nullptr, nullptr);
    return bcdRedraw(BCD_ASK_AGAIN);
  }
  if (ev == kCancel) {
    dropPreview();
    {
      ACC_CMainDataGuard guard(0, 1);
      s_mark.Wind();
    }
    acmdBChgUnhighlight();
    bwndRedrawCmd(BGB_sCSys.curZid);
    return 0x482FFFFD;
  }
  return BCD_CB_REFUSE;
}

// After an interruption during the orientation: the members that are gone, or no longer carry
// their code (and usage) or no longer take the new part, are dropped; 0 to go on, or the answer
// that ends the orientation (the reference member lost, or nothing left to orient).
int32_t revalidate() {
  if (!s_list) return 0x482FFFFF;
  for (size_t i = 0; i < s_list->size(); ++i) {
    tagACD_BChgItem& it = (*s_list)[i];
    if (it.node && !alive(it.node)) it.node = nullptr;
    bool keep = it.node != nullptr;
    if (keep && !it.done) {
      char code[13] = {};
      zfigBziGetBziCode(it.node, code);
      tagACD_BChgItem fresh = it;
      keep = std::strcmp(acdBChgCodeRead(code).c_str(), it.oldCode) == 0 &&
             (s_noFilter || s_usageWork != 1 || Z_CBziComn(it.node).GetBziYoto() == it.usage) &&
             acmdBChgReadItem(it.node, &fresh) && acmdBChgPrepare(&fresh);
      if (keep) {
        fresh.orient = it.orient;
        it = fresh;
      } else {
        bselExecSelect(BGB_sCSys.curZid, it.node, 0);
        it.node = nullptr;
      }
    }
    if (!keep && i == 0) {
      bselExecSelFreeAll();
      return 0x10000000;
    }
  }
  s_cur = acmdBChgNextPending(s_cur < 0 ? 0 : s_cur);
  return s_cur < 0 ? 0x482FFFFF : 0;
}

// The replacement list and the hidden usage panel of one pass of the step.
void beginRun() {
  if (!s_list) s_list = new std::vector<tagACD_BChgItem>();
  if (!s_panel) {
    s_usageWork = s_usage;
    s_panel = new ACD_CBChgYotoDlg(ADFT_MODULE_NAME, kUsageTemplate);
    if (s_panel->Create(kUsageTemplate, bwndGetMainFrame())) s_panel->ShowWindow(SW_HIDE);
    s_panel->SetTarget(s_usage);
    BGB_sCSys.cmdBarWord = 1;
  }
}

}  // namespace

int acmdBChg502(tagBCD_IF_Item* item) {
  ModeGuard mode;
  tagBCD_WIZD_Save* rec = &s_rec;
  const int a = bclbWizdStart(item, rec);
  if (a == -1) return bclbWizdEndFalse(item, rec, 0, 0);
  if (a != 0) return bclbWizdEndTrue(item, rec, a, 0, 0);
  auto end = [&](int32_t w) { return bclbWizdEndTrue(item, rec, w, 0, 0); };
  const uint32_t ev = BGB_sParmData.eventWord;
  switch (item->counter) {
    case BCD_PHASE_START:
      delete s_list;
      s_list = nullptr;
      s_usageWork = s_usage;
      s_noFilter = 0;
      beginRun();
      return end(ACMD_ANS_START);
    case BCD_PHASE_INPUT:
      switch (rec->curInput) {
        case 0:
          if (ev & kCancel) return end(0x2000001);
          // After a replacement the step takes the next reference member with a list and a
          // panel of its own.
          beginRun();
          if (s_panel) s_panel->SetTarget(s_noFilter ? 0 : s_usageWork);
          showPanel(true);
          acmdBChg502SelEnd(item, rec);
          return end(BCD_TAKE_NEXT);
        case 1:
          if (ev & kCancel) {
            if (!s_noFilter) s_usageWork = panelChoice();
            showPanel(false);
            bselExecSelFreeAll();
            return end(0x2000001);
          }
          if (ev & kConfirm) {
            showPanel(false);
            return end(afterSelection());
          }
          // A further member: it joins the selection when the filter takes it.
          if (B_FigNode* n = rec->inputItems[1].node; n && acmdBChg502FilterSame(n, nullptr))
            bselExecSelect(rec->inputItems[1].zid, n, 1);
          acmdBChg502SelEnd(item, rec);
          return end(BCD_TAKE_STAY);
        case 4: return end(orientInput(ev));
        default: break;
      }
      [[fallthrough]];
    case BCD_PHASE_EXEC:
      replaceAll();
      acmdBChgEnd();
      bwndRedrawCmd(BGB_sCSys.curZid);
      return end(ACMD_ANS_EXEC);
    case BCD_PHASE_END:
      acmdBChgEnd();
      return end(ACMD_ANS_END);
    case BCD_PHASE_SUSPEND:
      showPanel(false);
      return end(ACMD_ANS_SUSPEND);
    case BCD_PHASE_RESUME:
      if (rec->curInput == 1) showPanel(true);
      if (rec->curInput == 4) {
        const int32_t w = revalidate();
        if (w) return end(w);
      }
      return end(ACMD_ANS_RESUME);
    default: return 0;
  }
}

ADFT_STEP(bchange, 502, acmdBChg502);
// Step 501 has no handler: the command starts at its step 502.
[[maybe_unused]] static const bool s_emptySteps = (adftSteps_bchange.emptyMask |= 0x1u, true);
ADFT_STEP_SOURCE(bchange);
