// "bchange" step 501: a picked member replaced by another part. The member is picked, the part
// exchange dialog offers the parts that can take its place, and the member is made again with the
// chosen part where it stands, joined to its neighbours. Choosing the member's own part changes
// nothing.
#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "ACC_MainDataGuard.h"
#include "ACMDSRCH.h"
#include "AcmdDriver.h"
#include "AcmdRouteShared.h"
#include "acd_bchg.h"
#include "codekit.h"
#include "figstore.h"
#include "framekit.h"
#include "member_msgs.h"
#include "member_replace.h"
#include "partengine.h"
#include "zbzi.h"
#include "zfg_reibai.h"
#include "zfg_sizechg.h"

ACMD_SOURCE_INFO(".\\ACD\\acmdbchg");

namespace {

constexpr int32_t kRefuse = 0x8300000;
constexpr uint32_t kBackFlag = 0x20000;
constexpr int32_t kFailed = 0x2103000F;
// The new part cannot be made where the member stands (its ends would leave the neighbours).
constexpr uint32_t ACD_BCHG_MSG_NOT_MADE = 0x50040076;

struct ModeGuard {
  int32_t kept = ZGB_sCSys.statusWord;
  ModeGuard() { ZGB_sCSys.statusWord = 1; }
  ~ModeGuard() { ZGB_sCSys.statusWord = kept; }
};

bool alive(B_FigNode* n) { return n && bfigIsAlive(n) == 1; }

// The work of the step between host calls.
struct BChgWork {
  B_FigNode* member = nullptr;
  char oldCode[13] = {};   // as offered in the dialog (acdBChgCodeRead)
  char newCode[13] = {};
  int16_t firstSize = 0;   // the size of the member's first end
};
BChgWork s_w;

const bool s_reset = [] {
  lsysRegisterExitProc([] { s_w = BChgWork{}; });
  return true;
}();

}  // namespace

int acmdBChgSelCond(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  BGB_sCSel.InitSelCnd();
  BGB_sCSel.AddSelFigCnd(FIG_KIND_MEMBER, 1);
  BGB_sCSel.AddSelFigCnd(FIG_KIND_MEMBER_600, 1);
  if (rec && rec->inputItems) rec->inputItems[rec->curInput].words[0] = 1;
  return 0;
}

// A live part of the air-conditioning or sanitary kind with a part code.
int acmdBChgPickMember(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  const tagBCD_InputItem& it = rec->inputItems[rec->curInput];
  B_FigNode* n = it.node;
  if (!bclbZidExistChk(it.zid) || !alive(n)) return kRefuse;
  const uint32_t k = n->kind & 0xFFFF;
  if (k != FIG_KIND_MEMBER && k != FIG_KIND_MEMBER_600) return kRefuse;
  char code[13] = {};
  if (zfigBziGetBziCode(n, code) != 1 || !code[0]) return kRefuse;
  s_w.member = n;
  const std::string read = acdBChgCodeRead(code);
  std::memset(s_w.oldCode, 0, sizeof s_w.oldCode);
  std::memcpy(s_w.oldCode, read.data(), std::min(read.size(), sizeof s_w.oldCode - 1));
  s_w.firstSize = Z_CBziComn(n).GetPipeSize(0);
  return 0;
}

namespace {

tagBCD_PromptDef s_prompts[3];
tagBCD_PickDef s_picks[3];
tagBCD_InputDef s_inputs[3];
tagBCD_InputWork s_work[3];
tagBCD_SelDef s_sel[3];
tagBCD_InputItem s_items[3];

tagBCD_WIZD_Save s_rec = [] {
  tagBCD_WIZD_Save w{};
  acmdBindStepRecord(w, acmdSteps_bchange, 1992, s_prompts, s_picks, s_inputs, s_work, s_sel, s_items);
  const int16_t prompts[3] = {0x4202, 0x4201, 0x4201};
  for (int i = 0; i < 3; ++i) {
    s_prompts[i] = {1, 0, 0, 0, 0, prompts[i], 0};
    s_picks[i] = {1, 0, 0, 1, nullptr, i == 0 ? 0 : (i == 1 ? 0x00FF0500 : 0x00FF0700), 0};
    s_inputs[i].head[1] = 1;
    s_inputs[i].mode = 0x100;
  }
  s_sel[0] = {1, &acmdBChgSelCond, &acmdBChgPickMember, nullptr, nullptr, 0};
  return w;
}();

// The partners of a member's joints: its port and the member joined there.
std::vector<std::pair<int, B_FigNode*>> jointsOf(B_FigNode* m) {
  std::vector<std::pair<int, B_FigNode*>> out;
  Z_CBziComn b(m);
  for (int c = 0; c < b.GetConnectNum(); ++c)
    if (B_FigNode* o = b.GetConnectNode(c)) out.emplace_back(b.GetConnectOwnNo(c), o);
  return out;
}

// The member made again with the code, joined where its ends meet its neighbours. 0 done.
int remake(B_FigNode* m, const char* code) {
  tagACD_SlatConvertParm conv{};
  std::memcpy(conv.code, code, sizeof conv.code - 1);
  tagZFG_BziRegenParm rq{};
  rq.kind = ZFG_REGEN_REPLACE;
  rq.convert = &conv;
  rq.zum = bfigGetNodeZum(m);
  ACC_CMainDataGuard guard(0, 1);
  const int r = bobjSend(m, ZFG_MSG_REBUILD, &rq);
  if (r == 0) zfigSetBziSetugoInfo(m, 0, 0, nullptr, nullptr);
  return r;
}

// Whether the member made with the code keeps every joint it has: tried, then wound back, so the
// drawing is as it was.
bool keepsJoints(B_FigNode* m, const char* code) {
  const std::vector<std::pair<int, B_FigNode*>> before = jointsOf(m);
  BFGUR_CMark mark;
  mark.Now(0);
  bool ok = remake(m, code) == 0;
  if (ok) {
    const std::vector<std::pair<int, B_FigNode*>> after = jointsOf(m);
    for (const auto& j : before)
      if (std::find(after.begin(), after.end(), j) == after.end()) ok = false;
  }
  mark.Wind();
  return ok;
}

void unmark() {
  if (alive(s_w.member)) bdspVivid(s_w.member, 0x10000, 0);
}

// The dialog for the picked member; the status word that moves the step on.
int32_t chooseCode() {
  if (!alive(s_w.member)) return kRefuse;
  bdspVivid(s_w.member, 0x10001, 0);
  for (;;) {
    ACD_BCHG dlg(bwndGetMainFrame());
    dlg.m_pMember = s_w.member;
    dlg.m_bRowBySize = true;
    std::memcpy(dlg.m_szCode, s_w.oldCode, sizeof dlg.m_szCode);
    if (dlg.DoModal() != IDOK || std::strncmp(dlg.m_szCode, s_w.oldCode, sizeof s_w.oldCode) == 0) {
      unmark();
      return kRefuse;
    }
    const std::string code = acdBChgCodeBySize(dlg.m_szCode, s_w.firstSize);
    // A part whose ends would not meet the member's neighbours is refused and the choice is
    // asked again.
    if (code.size() < sizeof s_w.newCode && keepsJoints(s_w.member, code.c_str())) {
      std::memset(s_w.newCode, 0, sizeof s_w.newCode);
      std::memcpy(s_w.newCode, code.data(), code.size());
      break;
    }
    if (bmsgSet(ACD_BCHG_MSG_NOT_MADE, 4, nullptr, 0)) bmsgDispMsgBox(0);
  }
  // No placement to indicate: the member is made again at once.
  return 0xC300003;
}

// The member made again with the new code. 0 done, else the extra status of a failed change.
int32_t commit() {
  unmark();
  if (!alive(s_w.member) || !s_w.newCode[0]) return kFailed;
  const int r = remake(s_w.member, s_w.newCode);
  s_w.newCode[0] = 0;
  bwndRedrawCmd(BGB_sCSys.curZid);
  return r == 0 ? 0 : kFailed;
}

}  // namespace

int acmdBChgStep501(tagBCD_IF_Item* item) {
  ModeGuard mode;
  tagBCD_WIZD_Save* rec = &s_rec;
  const int a = bclbWizdStart(item, rec);
  if (a == -1) return bclbWizdEndFalse(item, rec, 0, 0);
  if (a != 0) return bclbWizdEndTrue(item, rec, a, 0, 0);
  auto end = [&](int32_t w, int32_t extra = 0) { return bclbWizdEndTrue(item, rec, w, extra, 0); };
  switch (item->counter) {
    case BCD_PHASE_START:
      s_w.newCode[0] = 0;
      return end(ACMD_ANS_START);
    case BCD_PHASE_INPUT:
      if (BGB_sParmData.eventWord & kBackFlag) {
        unmark();
        return end(0x2000001);
      }
      if (rec->curInput == 0) return end(chooseCode());
      [[fallthrough]];
    case BCD_PHASE_EXEC: {
      const int32_t failed = commit();
      return end(ACMD_ANS_EXEC, failed);
    }
    case BCD_PHASE_END: unmark(); return end(ACMD_ANS_END);
    case BCD_PHASE_SUSPEND: return end(ACMD_ANS_SUSPEND);
    case BCD_PHASE_RESUME: return end(ACMD_ANS_RESUME);
    default: return 0;
  }
}

ACMD_STEP(bchange, 501, acmdBChgStep501);
ACMD_STEP_SOURCE(bchange);
