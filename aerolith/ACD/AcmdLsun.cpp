// "lsun": the L dimension of dampers, the water meter "ZKEIWATER1", a set of pipe joints and
// parts that are neither ducts nor pipes. The user picks a reference member, then selects the
// members to change (of the reference's part code, and of its use when the bar "選択対象用途設定"
// says so) and presses Enter; the dialog "Ｌ寸法変更" takes the new L dimension, which the
// reference and every selected member take.
#include <cstdint>
#include <cstring>
#include <vector>

#include "ACC_MainDataGuard.h"
#include "ACD_BChgYoto.h"
#include "ACD_LSUN_EDT.h"
#include "ACMDSBST.h"
#include "ACMDSRCH.h"
#include "AcmdAttrSel.h"
#include "AcmdDriver.h"
#include "AcmdRouteShared.h"
#include "acd_damper.h"
#include "bsel.h"
#include "figstore.h"
#include "codekit.h"
#include "framekit.h"
#include "geomkit.h"
#include "member_ldim.h"
#include "partengine.h"
#include "partindex.h"
#include "zbzi.h"

ACMD_SOURCE_INFO(".\\ACD\\AcmdLsun");

namespace {

constexpr uint32_t kConfirm = 0x400;
constexpr uint32_t kMsgNotTaken = 0x50040141;

B_FigNode* s_ref = nullptr;             // the reference member
ACD_CBChgYotoDlg* s_bar = nullptr;      // the target-use bar of the run
int s_choice = 0;                       // the bar's choice, kept from run to run
std::vector<B_FigNode*> s_members;      // the reference, then the selected members
double s_lDim = 0;

std::string codeOf(B_FigNode* n) {
  char c[16] = {};
  if (!n || zfigBziGetBziCode(n, c) != 1) return {};
  return c;
}

bool oneOf(const std::string& code, std::initializer_list<const char*> codes) {
  for (const char* c : codes)
    if (code == c) return true;
  return false;
}

void destroyBar() {
  if (!s_bar) return;
  s_choice = s_bar->GetTarget();
  s_bar->DestroyWindow();
  delete s_bar;
  s_bar = nullptr;
}

void showBar(bool show) {
  if (s_bar && s_bar->HasWindow()) ::ShowWindow(s_bar->GetSafeHwnd(), show ? SW_SHOWNOACTIVATE : SW_HIDE);
}

}  // namespace

// Whether a member carries an L dimension this command sets.
int acmdLsunQualifies(B_FigNode* node) {
  B_FigNode* f = node ? bfigNodeFounder(node) : nullptr;
  if (!f) f = node;
  Z_CBziComn b(f);
  if (!b.GetNode()) return 1;   // not a part
  const uint32_t flag = b.GetFlag();
  const std::string code = codeOf(f);
  if ((flag & BZI_FLAG_RECT) && !(flag & 0x9000))
    return (code.compare(0, 4, "DDCT") == 0 && acmdDamperKindOfCode(code.c_str()) != 0) ||
           oneOf(code, {"DDCTDMPVAV", "DDCTDMPCAV"});
  if ((flag & BZI_FLAG_ROUND) && !(flag & 0x9000))
    return (code.compare(0, 4, "DSPI") == 0 && acmdDamperKindOfCode(code.c_str()) != 0) ||
           oneOf(code, {"DSPIDMPVAV", "DSPIDMPCAV"});
  if ((flag & BZI_FLAG_PIPE) && !(flag & 0x29000)) {
    if (code == "ZKEIWATER1") return b.GetPipeSize(0) == 13;
    return oneOf(code, {"QVNSSBMF1L", "QVNSSBMF5L", "QVNSR21F1L", "QVNSRB1F1L", "QVNSRSTF1L", "QVNSRSBF1L",
                        "QVNSRF3U00", "QVNSTJ100L", "QVNSTSBF1L", "QVNSUNSU0L", "QVNSRDTS0L"});
  }
  return 1;
}

int acmdLsunRefCheck(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  const tagBCD_InputItem& it = rec->inputItems[rec->curInput];
  B_FigNode* n = it.node;
  if (!bclbZidExistChk(it.zid) || !n || bfigIsAlive(n) != 1) return BCD_CB_REFUSE;
  const uint32_t k = n->kind & 0xFFFF;
  if ((k != FIG_KIND_MEMBER && k != FIG_KIND_MEMBER_600) || !acmdLsunQualifies(n)) return BCD_CB_REFUSE;
  s_ref = n;
  return BCD_CB_ACCEPT;
}

// The members the selection takes: those of the reference's part code (and use, when the bar
// says so) that carry an L dimension.
int acmdLsunPickFilter(B_FigNode* node, void*) {
  if (!s_ref || bfigIsAlive(s_ref) != 1 || !node || node == s_ref) return 0;
  B_FigNode* a = bfigNodeFounder(s_ref);
  B_FigNode* b = bfigNodeFounder(node);
  if (!a) a = s_ref;
  if (!b) b = node;
  if (codeOf(a) != codeOf(b)) return 0;
  const int choice = s_bar ? s_bar->GetTarget() : s_choice;
  if (choice == 1 && Z_CBziComn(a).GetBziYoto() != Z_CBziComn(b).GetBziYoto()) return 0;
  const int taken = acmdLsunQualifies(node);
  // A member taken joins the selection: the bar's choice is fixed while anything is selected.
  if (taken && s_bar) s_bar->EnableTargets(0);
  return taken;
}

int acmdSelCondAcSanParts(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  BGB_sCSel.InitSelCnd();
  BGB_sCSel.SetSelCheckFunc(0, nullptr, 0);
  BGB_sCSel.AddSelFigCnd(FIG_KIND_MEMBER, 1);
  BGB_sCSel.AddSelFigCnd(FIG_KIND_MEMBER_600, 1);
  (void)rec;
  return 0;
}

int acmdLsunSelCond(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  if (rec && rec->resetFlag) {
    BGB_sCSel.InitSelCnd();
    BGB_sCSel.AddSelFigCnd(FIG_KIND_MEMBER, 1);
    BGB_sCSel.AddSelFigCnd(FIG_KIND_MEMBER_600, 1);
  }
  BGB_sCSel.SetSelCheckFunc(0, &acmdLsunPickFilter, 1);
  return 0;
}

namespace {

AcmdStepTables<2> s_tables;

tagBCD_WIZD_Save s_rec = [] {
  tagBCD_WIZD_Save w{};
  acmdBuildStepRecord(w, acmdSteps_lsun, sizeof(tagBCD_WIZD_Save), {},
                      {{.kind = 2, .guidance = 17561, .inputMode = 0x100, .selMode = 1,
                        .selCond = &acmdSelCondAcSanParts, .pickFilter = &acmdLsunRefCheck},
                       {.kind = 4, .guidance = 17559, .inputMode = 0x100, .selMode = 0x300,
                         .selCond = &acmdLsunSelCond}}, s_tables);
  return w;
}();

// The selected members after the reference; false when the selection cannot be read.
bool gatherMembers() {
  s_members.clear();
  s_members.push_back(s_ref);
  std::vector<B_FigNode*> sel;
  if (acmdAttrSelWalk(&sel) != 0) return false;
  for (B_FigNode* f : sel)
    if (f != s_ref) s_members.push_back(f);
  return true;
}

// Every listed member takes the L dimension; the detail word of the answer.
int32_t apply() {
  ACC_CMainDataGuard guard(0, 1);
  bool notTaken = false;
  for (B_FigNode* m : s_members) {
    tagZFG_LdimParm p;
    p.lDim = s_lDim;
    if (bobjSend(m, ZFG_MSG_SET_LDIM, &p) != 0) {
      ldbgSetErr(acmdSourceInfo.base() | 0x1A4);
      bselExecSelFreeAll();
      return 0x2103000F;
    }
    double v = 0;
    if (!acmdLsunMemberLdim(m, &v) || lfigCmpr1D(v, s_lDim) != 0) notTaken = true;
    zfigSetBziSetugoInfo(m, 0, 0, nullptr, nullptr);
  }
  if (notTaken && bmsgSet(kMsgNotTaken, 4, nullptr, 0)) bmsgDispMsgBox(0);
  bselExecSelFreeAll();
  return 0;
}

}  // namespace

int acmdLsunStep(tagBCD_IF_Item* item) {
  tagBCD_WIZD_Save* rec = &s_rec;
  const int a = bclbWizdStart(item, rec);
  if (a == -1) return bclbWizdEndFalse(item, rec, 0, 0);
  if (a != 0) return bclbWizdEndTrue(item, rec, a, 0, 0);
  acmdSaveModeFlagGuard modeGuard(ZGB_sCSys.statusWord);
  ZGB_sCSys.statusWord = 1;
  auto end = [&](int32_t w, int32_t detail = 0) { return bclbWizdEndTrue(item, rec, w, detail, 0); };
  const bool cancelled = (BGB_sParmData.eventWord & ACMD_EVENT_CANCELLED) != 0;
  switch (item->counter) {
    case BCD_PHASE_START:
      if (!s_bar) {
        s_bar = new ACD_CBChgYotoDlg();
        s_bar->Create(ACD_BCHG_YOTO_TEMPLATE, bwndGetMainFrame());
        showBar(false);
        s_bar->SetTarget(s_choice);
      }
      s_members.clear();
      return end(ACMD_ANS_START);
    case BCD_PHASE_INPUT:
      if (rec->curInput == 0) {
        // The reference is taken: the bar shows while the members are selected.
        if (cancelled) return end(ACMD_ANS_CANCELLED);
        bselExecSelFreeAll();
        if (s_bar) s_bar->EnableTargets(1);
        showBar(true);
        return end(bcdRedraw(BCD_TAKE_NEXT));
      }
      if (cancelled) return end(ACMD_ANS_CANCELLED);
      if (!(BGB_sParmData.eventWord & kConfirm)) {
        // A pick the selection conditions took joins the selection; the bar's choice is fixed
        // while anything is selected.
        const tagBCD_InputItem& it = rec->inputItems[1];
        if (it.node) bselExecSelect(it.zid, it.node, 1);
        if (s_bar) s_bar->EnableTargets(bselGetSelCount() == 0);
        return end(BCD_TAKE_STAY);
      }
      if (!gatherMembers()) return end(ACMD_ANS_POSTED, 0x2103000F);
      {
        ACD_LSUN_EDT dlg;
        for (B_FigNode* m : s_members) dlg.AddMember(m);
        if (dlg.DoModal() == IDOK) {
          s_lDim = dlg.m_dValue;
          return end(ACMD_ANS_TAKEN);
        }
      }
      showBar(true);
      return end(ACMD_ANS_CANCELLED);
    case BCD_PHASE_EXEC: {
      destroyBar();
      const int32_t detail = apply();
      bwndRedrawCmd(BGB_sCSys.curZid);
      return end(ACMD_ANS_EXEC, detail);
    }
    case BCD_PHASE_END:
      destroyBar();
      BGB_sCSel.SetSelCheckFunc(0, nullptr, 0);
      return end(ACMD_ANS_END);
    case BCD_PHASE_SUSPEND:
      showBar(false);
      return end(ACMD_ANS_SUSPEND);
    case BCD_PHASE_RESUME:
      if (rec->curInput == 1) showBar(true);
      return end(ACMD_ANS_RESUME);
    default: return 0;
  }
}

// The command's driver: step 501 changes the L dimension.
int acmdLsun(tagBCD_IF_Item* item) { return acmdRunCommand(item, acmdSteps_lsun); }

ACMD_STEP(lsun, 501, acmdLsunStep);
ACMD_STEP_SOURCE(lsun);
