// "bsubset" step 502: the member values of a placed member. A straight duct, pipe, flexible
// duct or refrigerant line, or a fitting of a duct or pipe run, is picked; the member values dialog ("部材パラメータ") shows the sizes of its ports, set by
// hand or from a row of its size table; on OK the member is rebuilt in place at those sizes and
// the joints of ports that moved are made again. Equipment is refused with its message.
#include <cstring>
#include <memory>
#include <strings.h>
#include <vector>

#include "ACC_FigNode.h"
#include "ACC_MainDataGuard.h"
#include "ACC_RecInit.h"
#include "ACMDSBST.h"
#include "AcmdSelCond.h"
#include "ACMDSRCH.h"
#include "AcmdAslb.h"
#include "AcmdRouteShared.h"
#include "aif_xbuzai.h"
#include "codekit.h"
#include "figstore.h"
#include "framekit.h"
#include "member_msgs.h"
#include "partengine.h"
#include "stepkit.h"
#include "ventui.h"
#include "zba_xbziparm.h"
#include "zfg_sizechg.h"
#include "zfg_xparm.h"

ACMD_SOURCE_INFO(".\\ACD\\AcmdAslb_XParm");

namespace {

constexpr uint32_t kBack = 0x20000;
// Parametric members whose values are set elsewhere.
constexpr const char* kRejected[] = {"DSNTKXXXXX", "DSNTMXXXXX", "DSNTPXXXXX"};

struct XParmDefs {
  AcmdStepTables<2> tables;
};
XParmDefs s_defs;

B_FigNode* lastPick(const tagBCD_WIZD_Save* rec) {
  if (!rec || !rec->pickList || rec->pickList->GetSize() <= 0) return nullptr;
  const tagBCD_PickRec* pick = rec->pickList->GetAt(rec->pickList->GetSize() - 1);
  return pick ? pick->node : nullptr;
}

// A part of the air-conditioning parts whose member values can be set; equipment is refused with
// message 0x500400CA; anything else is refused.
int acmdBsubsetXPickCheck(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  B_FigNode* node = lastPick(rec);
  if (!node || bfigIsAlive(node) != 1) return BCD_CB_REFUSE;
  if (bfigHandleID(node) == 0x50120) {
    if (bmsgSet(0x500400CA, 4, nullptr, 0)) bmsgDispMsgBox(0);
    return BCD_CB_REFUSE;
  }
  if ((node->kind & 0xFFFF) != FIG_KIND_MEMBER) return BCD_CB_REFUSE;
  char code[16] = {0};
  if (!zfigBziGetBziCode(node, code)) return BCD_CB_REFUSE;
  for (const char* r : kRejected)
    if (strncasecmp(code, r, 10) == 0) return BCD_CB_REFUSE;
  auto table = std::make_unique<ZbaXBziParm>();
  if (table->GetXbziParm(code) != 0) return BCD_CB_REFUSE;
  const int answer = bobjSend(node, ZFG_MSG_HAS_MEMBER_VALUES, nullptr);
  return answer != 0 && answer != FIG_MSG_REFUSED ? BCD_CB_ACCEPT : BCD_CB_REFUSE;
}

tagBCD_WIZD_Save bindStep() {
  tagBCD_WIZD_Save w{};
  // Air-conditioning parts and components may be picked, one at a time; the check keeps the
  // parts whose member values can be set.
  acmdBuildStepRecord(w, acmdSteps_bsubset, sizeof(tagBCD_WIZD_Save), {},
                      {{.kind = 1, .promptWord = 1, .pick = {}},
                       {.kind = 4, .guidance = 1086, .pick = {}, .selMode = 1,
                         .selCond = &acmdSelCondPartAndText, .pickFilter = &acmdBsubsetXPickCheck}},
                      s_defs.tables);
  return w;
}
tagBCD_WIZD_Save s_rec = bindStep();

}  // namespace

int acmdBsubsetGetPortSizes(B_FigNode* node, int16_t sizes[4][2], double gas[4], double liquid[4], int* ports,
                            int* twoSizes, int* pipe, int* refrigerant) {
  const std::vector<ZFG_PortEntry> list = accPortList(node);
  if (list.empty()) return 0;
  const uint16_t family = list[0].family;
  *ports = int(list.size() < 4 ? list.size() : 4);
  *twoSizes = family == 0x0000 ? 1 : 0;
  *pipe = family == 0x2000 ? 1 : 0;
  *refrigerant = family == 0x3000 ? 1 : 0;
  if (*refrigerant) {
    // The gas and the liquid size (reals) of each port of the refrigerant line.
    ZFG_BziTapList taps;
    if (bobjSend(node, ZFG_MSG_TAPS, &taps) != 0) return 0;
    for (int k = 0; k < *ports; ++k) {
      gas[k] = liquid[k] = 0;
      sizes[k][0] = sizes[k][1] = 0;
      if (list[size_t(k)].family != 0x3000 || size_t(k) >= taps.taps.size()) continue;
      gas[k] = taps.taps[size_t(k)].size[0];
      liquid[k] = taps.taps[size_t(k)].size[1];
    }
    return 1;
  }
  for (int k = 0; k < *ports; ++k) {
    sizes[k][0] = list[size_t(k)].size1;
    sizes[k][1] = *twoSizes ? list[size_t(k)].size2 : 0;
  }
  return 1;
}

namespace {

// The dialog over the picked member, then its rebuild: the step's answer.
int32_t setMemberValues(B_FigNode* node) {
  if (!node || bfigIsAlive(node) != 1) return 0x2000022;
  AIF_XBuzai dlg(bwndGetMainFrame());
  int ports = 0, twoSizes = 0, pipe = 0, refrigerant = 0;
  if (!acmdBsubsetGetPortSizes(node, dlg.portSize, dlg.gasSize, dlg.liquidSize, &ports, &twoSizes, &pipe,
                               &refrigerant)) {
    ACMD_ERR(__LINE__);
    return 0x2000022;
  }
  accCopyAgbSettings(&dlg.settings, &AGB_sCSys.block);
  zfigBziGetBziCode(node, dlg.code);
  dlg.ports = ports;
  dlg.twoSizes = twoSizes;
  dlg.refrigerant = refrigerant;
  dlg.flag = 1;
  if (dlg.DoModal() != IDOK) return 0x2000022;
  // The size list of the rebuild: width and height (the diameter twice) per port; a pipe's size
  // per port in the first four slots and again in the four after them; a refrigerant line's gas
  // and liquid size per port behind the slots.
  tagZFG_BziSizeList sizes;
  std::memset(&sizes, 0, sizeof sizes);
  for (int k = 0; k < ports; ++k) {
    if (refrigerant) {
      sizes.first[k] = dlg.gasSize[k];
      sizes.second[k] = dlg.liquidSize[k];
    } else if (pipe) {
      sizes.slot[k] = dlg.portSize[k][0];
      sizes.slot[4 + k] = dlg.portSize[k][0];
    } else {
      sizes.slot[2 * k] = dlg.portSize[k][0];
      sizes.slot[2 * k + 1] = twoSizes ? dlg.portSize[k][1] : dlg.portSize[k][0];
    }
  }
  ACC_CMainDataGuard guard(0, 1);
  tagZFG_BziRegenParm rq;
  rq.kind = ZFG_REGEN_SIZES;
  rq.zum = bfigGetNodeZum(node);
  rq.shoki = ZGB_sCSys.GetShoki(rq.zum);
  rq.sizes = &sizes;
  rq.prepared = 1;
  ZFG_CChkFlngPos check(node);
  if (bobjSend(node, ZFG_MSG_REBUILD, &rq) != 0) {
    ACMD_ERR(__LINE__);
    if (bmsgSet(0x50040025, 4, nullptr, 0)) bmsgDispMsgBox(0);
    return 0x2000022;
  }
  // The joints of the ports that moved are made again; a member whose ports stayed is made again
  // as it stands. The members joined to it keep their sizes and ends.
  std::vector<uint16_t> moved;
  if (check.GetChgCtrlNo(&moved) > 0) zfigSetBziSetugoInfo(node, 0, 0, nullptr, &moved);
  else bobjSend(node, ZFG_MSG_MAKE_AGAIN, nullptr);
  return 0x2000022;
}

int32_t xparmPhase(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec) {
  switch (item->counter) {
    case BCD_PHASE_START: return 0x2000021;
    case BCD_PHASE_INPUT:
      if (BGB_sParmData.eventWord & kBack) return 0x2000001;
      if (rec->curInput == 0) return BCD_TAKE_NEXT;
      return setMemberValues(lastPick(rec));
    case BCD_PHASE_EXEC: return 0x2000022;
    case BCD_PHASE_END:
      BGB_sCSel.SetSelCheckFunc(0, nullptr, 0);
      return 0x2000023;
    case BCD_PHASE_SUSPEND: return 0x2000024;
    case BCD_PHASE_RESUME: return 0x2000025;
    default: return 0;
  }
}

}  // namespace

int acmdBsubsetXParmStep(tagBCD_IF_Item* item) {
  return acmdSbsRunWizardStep(item, &s_rec, xparmPhase);
}

ACMD_STEP(bsubset, 502, acmdBsubsetXParmStep);
