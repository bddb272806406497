// "bcnv": moves selected members between the two part-figure kinds. Step 501 turns sanitary
// members (0x600) into air-conditioning members (0x500), step 502 the other way round. Each
// member keeps its part and its joints; the joints of its ports that face members outside the
// converted set (or no member) are worked out again.
#include <algorithm>
#include <vector>

#include "ACC_MainDataGuard.h"
#include "ACMDSRCH.h"
#include "AcmdDriver.h"
#include "AcmdRouteShared.h"
#include "bsel.h"
#include "codekit.h"
#include "figstore.h"
#include "framekit.h"
#include "member_kind.h"
#include "member_msgs.h"
#include "partengine.h"
#include "stepkit.h"
#include "zbzi.h"

ACMD_SOURCE_INFO(".\\ACD\\Acmdbcnv");

namespace {

constexpr uint32_t kBackFlag = 0x20000;
constexpr uint32_t kConfirm = 0x400;
constexpr int32_t kConvertFailed = 0x2103000F;

bool isKindFig(B_FigNode* n, uint32_t kind) {
  return n && bfigHandleID(n) == kind && bobjSend(n, ZFG_MSG_IS_ISOMETRIC, nullptr) != 1;
}

}  // namespace

int acmdBCnvIsSanitaryFig(B_FigNode* n, void*) { return isKindFig(n, FIG_KIND_MEMBER_600) ? 1 : 0; }
int acmdBCnvIsAirconFig(B_FigNode* n, void*) { return isKindFig(n, FIG_KIND_MEMBER) ? 1 : 0; }

namespace {

int selCond(tagBCD_WIZD_Save* rec, uint32_t kind, BGB_SelCheckFunc check) {
  if (rec && rec->resetFlag) {
    BGB_sCSel.InitSelCnd();
    BGB_sCSel.AddSelFigCnd(kind, 1);
    BGB_sCSel.SetSelCheckFunc(0, check, 1);
  }
  return 0;
}

}  // namespace

int acmdBCnvSelCondSanitary(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  return selCond(rec, FIG_KIND_MEMBER_600, &acmdBCnvIsSanitaryFig);
}
int acmdBCnvSelCondAircon(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  return selCond(rec, FIG_KIND_MEMBER, &acmdBCnvIsAirconFig);
}

// The selection holds at least one figure: 0; none: ask again; a selection that cannot be read
// is freed (-1).
int acmdSelEndNeedOne(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  void* h = nullptr;
  if (bselGetSelFigInit(&h, 0, 1, nullptr) != 0) {
    bselExecSelFreeAll();
    return -1;
  }
  B_FigNode* f = nullptr;
  const bool any = bselGetSelFigInf(h, 1, &f, nullptr) == 0;
  if (bselGetSelFigEnd(h) != 0) {
    bselExecSelFreeAll();
    return -1;
  }
  return any ? 0 : BCD_ASK_AGAIN;
}

// Converts the selected figures of kind `from` to kind `to`. 1 done, 0 when the selection could
// not be read (nothing changed).
int acmdBCnvConvert(uint32_t from, uint32_t to) {
  std::vector<B_FigNode*> set;
  void* h = nullptr;
  if (bselGetSelFigInit(&h, bclbGetZid(), 1, nullptr) != 0) {
    ACMD_ERR(139);
    bselExecSelFreeAll();
    return 0;
  }
  for (B_FigNode* f = nullptr; bselGetSelFigInf(h, 1, &f, nullptr) == 0;)
    if (std::find(set.begin(), set.end(), f) == set.end()) set.push_back(f);
  if (bselGetSelFigEnd(h) != 0) {
    ACMD_ERR(161);
    bselExecSelFreeAll();
    return 0;
  }
  bselExecSelFreeAll();
  ACC_CMainDataGuard guard(0, 1);
  for (B_FigNode* f : set) {
    if (bfigIsAlive(f) != 1 || (f->kind & 0xFFFF) != from) continue;
    uint32_t kind = to;
    bobjSend(f, ZFG_MSG_SET_KIND, &kind);
    // The ports that are open or face a member left as it was.
    Z_CBziComn bzi(f);
    std::vector<uint16_t> ports;
    for (int i = 0; i < bzi.GetVectPoiNum(); ++i) {
      B_FigNode* o = nullptr;
      for (int c = 0; c < bzi.GetConnectNum(); ++c)
        if (bzi.GetConnectOwnNo(c) == i) o = bzi.GetConnectNode(c);
      if (!o || std::find(set.begin(), set.end(), o) == set.end()) ports.push_back(static_cast<uint16_t>(i));
    }
    if (!ports.empty()) zfigSetBziSetugoInfo(f, 0, 0, nullptr, &ports);
  }
  return 1;
}

namespace {

struct StepDefs {
  AcmdStepTables<1> tables;
};
StepDefs s_d501, s_d502;

tagBCD_WIZD_Save bind(StepDefs& d, BCD_WizdFunc cond) {
  tagBCD_WIZD_Save w{};
  acmdBuildStepRecord(w, acmdSteps_bcnv, sizeof(tagBCD_WIZD_Save), {.selMode = 1, .selEnd = &acmdSelEndNeedOne},
                      {{.kind = 4, .guidance = 66, .inputMode = 0x100, .selMode = 1, .selCond = cond}}, d.tables);
  return w;
}

tagBCD_WIZD_Save s_rec501 = bind(s_d501, &acmdBCnvSelCondSanitary);
tagBCD_WIZD_Save s_rec502 = bind(s_d502, &acmdBCnvSelCondAircon);

// One step: a pick adds to the selection and the input goes on; Enter converts the selection.
int step(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec, uint32_t from, uint32_t to) {
  rec->optionWord = 0x4138;
  rec->optionWord2 = 0x4139;
  const int a = bclbWizdStart(item, rec);
  if (a == -1) return bclbWizdEndFalse(item, rec, 0, 0);
  if (a != 0) return bclbWizdEndTrue(item, rec, a, 0, 0);
  auto convert = [&] {
    const int ok = acmdBCnvConvert(from, to);
    bwndRedrawCmd(BGB_sCSys.curZid);
    return bclbWizdEndTrue(item, rec, ACMD_ANS_EXEC, ok ? 0 : kConvertFailed, 0);
  };
  switch (item->counter) {
    case BCD_PHASE_START: return bclbWizdEndTrue(item, rec, ACMD_ANS_START, 0, 0);
    case BCD_PHASE_INPUT:
      if (BGB_sParmData.eventWord & kBackFlag) {
        bselExecSelFreeAll();
        return bclbWizdEndTrue(item, rec, 0x2000001, 0, 0);
      }
      if (BGB_sParmData.eventWord & kConfirm) return convert();
      return bclbWizdEndTrue(item, rec, BCD_TAKE_STAY, 0, 0);
    case BCD_PHASE_EXEC: return convert();
    case BCD_PHASE_END:
      BGB_sCSel.SetSelCheckFunc(0, nullptr, 0);
      bselExecSelFreeAll();
      return bclbWizdEndTrue(item, rec, ACMD_ANS_END, 0, 0);
    case BCD_PHASE_SUSPEND: return bclbWizdEndTrue(item, rec, ACMD_ANS_SUSPEND, 0, 0);
    case BCD_PHASE_RESUME: return bclbWizdEndTrue(item, rec, ACMD_ANS_RESUME, 0, 0);
    default: return 0;
  }
}

}  // namespace

int acmdBCnvStep501(tagBCD_IF_Item* item) { return step(item, &s_rec501, FIG_KIND_MEMBER_600, FIG_KIND_MEMBER); }
int acmdBCnvStep502(tagBCD_IF_Item* item) { return step(item, &s_rec502, FIG_KIND_MEMBER, FIG_KIND_MEMBER_600); }

ACMD_STEP(bcnv, 501, acmdBCnvStep501);
ACMD_STEP(bcnv, 502, acmdBCnvStep502);
ACMD_STEP_SOURCE(bcnv);
