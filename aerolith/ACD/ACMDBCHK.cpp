// The member check steps for developers and the hand-back of a member's hide information (see
// ACMDBCHK.h).
#include "ACMDBCHK.h"

#include <cinttypes>
#include <cstdio>
#include <vector>

#include "ACC_FigNode.h"
#include "ACC_RecInit.h"
#include "ACC_SourceInfo.h"
#include "ACMDBTR1.h"
#include "AcmdStepRecord.h"
#include "bclb_entarea.h"
#include "bform.h"
#include "bgbsys.h"
#include "bsel.h"
#include "bziattr.h"
#include "figstore.h"
#include "forms.h"
#include "framekit.h"
#include "member_msgs.h"
#include "mfc/afxwin.h"
#include "partengine.h"
#include "zfg_portlevel.h"
#include "zgb_zumhistory.h"
#include "zhid_autohide.h"

// Gives developers two check steps and offers other code a way to return hide information to its
// member. Step 501 takes a point, finds the figure there and shows its identity, connections and
// related data in a message box. Step 502 gathers a selection and, on confirmation, draws the hide
// regions of each suitable figure as polygons on its sheet. Both steps enter themselves in one
// step table during static initialisation and answer the remaining phases through the same helper.
ACMD_SOURCE_INFO(".\\ACD\\ACMDBCHK");

// Being constinit, the table is ready before the dynamic initialisers below, which write the
// source information and the steps into it.
constinit tagACMD_CmdSteps acmdBChkStepTable = {1, 0, {}, {}, 2, 0x40, 0, nullptr};
[[maybe_unused]] static const bool s_sourceSet = acmdSetStepSource(acmdBChkStepTable, &acmdSourceInfo);

namespace {

constexpr uint32_t kAirMember = 0x500, kSanitaryMember = 0x600, kComponent = 0x120;
constexpr int32_t kAnsCancelledPick = 0x2000001;
constexpr int32_t kAnsStart502 = 0x42000021;
constexpr uint32_t kEvCancelFlag = 0x20000, kEvConfirm = 0x400;
constexpr uint32_t kSelectionFailed = 0x2103000F;
constexpr int16_t kPrompt = 66;

bool alive(B_FigNode* n) { return n && bfigIsAlive(n) == 1; }
uint32_t kindOf(const B_FigNode* n) { return n->kind & 0xFFFFu; }

// The format must contain exactly one conversion for a long long; results beyond 63 characters are
// cut.
std::string fmt(const char* f, long long v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, f, v);
  return buf;
}

// The phase answers both steps share; 0 for a phase without one.
int32_t phaseAnswer(int16_t phase) {
  switch (phase) {
    case BCD_PHASE_START: return ACMD_ANS_START;
    case BCD_PHASE_EXEC: return ACMD_ANS_EXEC;
    case BCD_PHASE_END: return ACMD_ANS_END;
    case BCD_PHASE_SUSPEND: return ACMD_ANS_SUSPEND;
    case BCD_PHASE_RESUME: return ACMD_ANS_RESUME;
    default: return 0;
  }
}

// The drawing history lines of the member's drawing for the host's equipment kind; none for a
// kind without a history record.
std::string historyLines(B_FigNode* member) {
  std::string text;
  const ZGB_CZumHistory* h = zgbZumHistory(bfigGetNodeZum(member), BGB_sCSys.curEquip);
  // Without a record the result is empty and the caller's heading stands alone.
  if (!h) return text;
  for (size_t i = 0; i < ZGB_ZUM_HISTORY_COUNT; ++i) {
    const BCM_CVersion& v = h->entry[i];
    char buf[96];
    std::snprintf(buf, sizeof buf, "\n [%zu] ： %d.%d.%d.%d", i, v.number[0], v.number[1], v.number[2], v.number[3]);
    text += buf;
  }
  return text;
}

// The figure under the event's point in the event's window: the first the pick meets.
B_FigNode* figureUnderPoint(tagBCD_IF_Item* item) {
  // The second window word, when not zero, names the window to pick in; otherwise the event's own
  // window is used.
  const int16_t zid = item->word1, pickZid = item->word2 ? item->word2 : item->word1;
  tagRAREA area{};
  if (!bclbExchgEntArea(&area, &BGB_sParmData.point, zid, pickZid)) return nullptr;
  BCLB_CPickOut2 pick(2);
  const tagRPT centre{(area.x1 + area.x2) / 2, (area.y1 + area.y2) / 2};
  // The pick takes a centre and half the width, rounded to the nearest whole number: 9 gives 5.
  if (!pick.Set(zid, static_cast<int32_t>(area.Width() / 2 + 0.5), centre)) return nullptr;
  tagBCLB_PickFig hit;
  return pick.Get(&hit, 0) && alive(hit.fig) ? hit.fig : nullptr;
}

AcmdStepRecord<1> s_rec501, s_rec502;
[[maybe_unused]] const bool s_built501 =
    acmdBuildStepRecord(s_rec501, acmdBChkStepTable, {}, {{.guidance = kPrompt}});
[[maybe_unused]] const bool s_built502 = acmdBuildStepRecord(
    s_rec502, acmdBChkStepTable, {.selMode = 7, .selStart = &acmdBChkSelCond, .selEnd = &acmdSelEndAtLeastOne},
    {{.guidance = kPrompt}});

// The selection of the current window, read into a list and freed; false (the site logged) when
// it cannot be read.
bool collectSelection(std::vector<B_FigNode*>* out) {
  void* h = nullptr;
  if (bselGetSelFigInit(&h, bclbGetZid(), 1, nullptr) != 0) {
    ACMD_ERR(0x2AD);
    bselExecSelFreeAll();
    return false;
  }
  out->reserve(50);
  B_FigNode* f = nullptr;
  int r = 0;
  // 1 marks the end of the list and -1 a read error; any other answer delivers a figure.
  while ((r = bselGetSelFigInf(h, 1, &f, nullptr)) != 1) {
    if (r == -1) {
      ACMD_ERR(0x2B9);
      // The handle is closed after a read error as well, and the selection is freed on each way
      // out.
      if (bselGetSelFigEnd(h) != 0) ACMD_ERR(0x2BC);
      bselExecSelFreeAll();
      return false;
    }
    out->push_back(f);
  }
  const bool ended = bselGetSelFigEnd(h) == 0;
  if (!ended) ACMD_ERR(0x2C5);
  bselExecSelFreeAll();
  return ended;
}

bool hidesLines(B_FigNode* f) {
  // Members qualify by the low 16 bits of their kind, components only by the extended kind, so a
  // selected component of another sort is passed over.
  const uint32_t k = kindOf(f), ex = accFigNodeKindEx(f);
  return k == kAirMember || k == kSanitaryMember || ex == 0x50120u || ex == 0x60120u;
}

// The hide regions of one member drawn as polygons on its sheet, in the drawing's current layer,
// standard colour 5, normal width, solid.
void drawHideRegions(B_FigNode* member) {
  tagZOB_BziHideInfoPrm info;
  if (zhidAutoHideSetInfo(member, &info) != 1) return;
  // The member receives its regions before they are drawn, whether or not there is a sheet to draw
  // on.
  acmdHideInfoSendBack(&info);
  BGB_CSheet* sheet = bfigGetNodeSheet(member);
  BGB_CZum* zum = bfigGetNodeZum(member);
  for (int i = 0; sheet && i < info.regions.GetSize(); ++i) {
    // A copy, so that Optimize does not change the regions held in info.
    B_CEntRegion region = info.regions[i];
    region.Optimize();
    B_CFormVctPt form;
    // Defaults first, then the drawing's current settings, then the fixed colour, width and line
    // type, as later calls override earlier ones.
    form.SetDefault(56);
    form.SetCurrent(zum, 0);
    form.ColorIF().StandardColorNo(5);
    form.LineWidthIF().SetNormal();
    form.LineTypeIF().Set(B_CIfLineType::Solid());
    for (int k = 0; k < region.GetNum(); ++k) form.Add({region[k].x, region[k].y, 0});
    if (form.GetNum() > 0) bobjCreate(sheet, 56, 5, &form, 1);
  }
}

}  // namespace

std::string acmdBChkMemberText(B_FigNode* member) {
  if (!alive(member) || kindOf(member) != kAirMember) return {};
  std::string text = fmt("図形番号＝%lld", member->id & 0x7FFFFFFu);
  const std::vector<ZFG_PortEntry> ports = accPortList(member);
  // The first port's z stands for the height, and 0 when there are no ports. The cast below drops
  // the fraction: 2750.9 is shown as 2750.
  const double height = ports.empty() ? 0.0 : ports.front().point.z;
  text += fmt("、高さ＝%lld", static_cast<long long>(height));
  const uint16_t subId = zfigBziGetSubID(member);
  text += fmt("\n形ID＝%lld", subId);
  // The # flag prints no 0x for zero, so that case is written out; 0x12 appears as 0x0012.
  text += subId ? fmt(" (%#06llx)", subId) : std::string(" (0x0000)");
  char handle[40];
  std::snprintf(handle, sizeof handle, "%#010" PRIxPTR, reinterpret_cast<uintptr_t>(member));
  text += std::string("\nﾎﾟｲﾝﾀ＝") + handle;

  tagACC_BziAttrQuery q;
  q.code = int16_t(BZA_CONNECT);
  bobjSend(member, ZFG_MSG_ATTR_QUERY, q.AsHost());
  if (q.data && q.count > 0) {
    static const char* const kLabels[] = {"\n\n接続１＝", "\n接続２＝", "\n接続３＝", "\n接続４＝"};
    const auto* entries = static_cast<const ZBA_ConnEntry*>(q.data);
    // The count is limited to the entries the data can hold: a count of 6 with bytes for 3 gives
    // 3. The loop also stops at the four labels.
    const int32_t n = std::min<int32_t>(q.count, int32_t(q.dataBytes / sizeof(ZBA_ConnEntry)));
    for (int32_t i = 0; i < n && i < 4; ++i) text += kLabels[i] + fmt("%lld", entries[i].id);
  } else {
    text += "\n\n接続なし";
  }
  text += "\n\n図面履歴" + historyLines(member);
  return text;
}

std::string acmdBChkComponentText(B_FigNode* component) {
  if (!alive(component) || kindOf(component) != kComponent) return {};
  std::string text = fmt("図形番号＝%lld", component->id & 0x7FFFFFFu);
  tagACC_BziPtListReply reply;
  accBziPtListReplyInit(&reply, 10, 5);
  bobjSend(component, ZFG_MSG_PORT_LIST, &reply);
  const uint32_t n = reply.ports.GetSize();
  for (uint32_t i = 0; i < n; ++i) {
    const ZFG_PortEntry& e = reply.ports[i];
    text += fmt("\n\n接続%lld＝", i + 1);
    // Only a positive id counts as joined; others are shown as not connected.
    text += e.joinedId > 0 ? fmt("%lld", e.joinedId) : std::string("接続なし");
    double level = 0;
    B_FigNode* child = bfigNodeChild(component, e.tap);
    // The number after the tab is the child's answer to the message, or 0 when the tap has no
    // child.
    text += "\t" + fmt("%lld", child ? bobjSend(child, ZFG_MSG_PORT_LEVEL_GET, &level) : 0);
  }
  if (n == 0) text += "\n\n接続なし";
  // Pairs with the init above and has to follow the last use of the ports.
  accBziPtListReplyFree(&reply);
  return text;
}

void acmdHideInfoSendBack(tagZOB_BziHideInfoPrm* info) {
  // Nothing is sent without a member or when the first area flag is 1.
  if (info && info->member && info->areaFlags[0] != 1) bobjSend(info->member, ZHID_MSG_HIDE_REGIONS, info);
}

int acmdBChkSelCond(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  // The selection condition is rebuilt only on a reset, so a running selection keeps the one it
  // has.
  if (rec && rec->resetFlag) {
    BGB_sCSel.InitSelCnd();
    for (uint32_t k : {kAirMember, kSanitaryMember, kComponent}) BGB_sCSel.AddSelFigCnd(k, 1);
  }
  return 0;
}

int acmdBChkStep501(tagBCD_IF_Item* item) {
  tagBCD_WIZD_Save* rec = &s_rec501.host;
  const int v = bclbWizdStart(item, rec);
  if (v == -1) return bclbWizdEndFalse(item, rec, 0, 0);
  if (v != 0) return bclbWizdEndTrue(item, rec, v, 0, 0);
  int16_t phase = item->counter;
  if (phase == BCD_PHASE_INPUT && (BGB_sParmData.eventWord & kEvCancelFlag))
    return bclbWizdEndTrue(item, rec, kAnsCancelledPick, 0, 0);
  // An input that has already been given is handled as execution, so no figure is looked up for
  // it.
  if (phase == BCD_PHASE_INPUT && rec->inputGiven != 0) phase = BCD_PHASE_EXEC;
  if (phase == BCD_PHASE_INPUT) {
    if (B_FigNode* f = figureUnderPoint(item)) {
      // Figures that are neither an air member nor a component come back with an empty text, and
      // no box appears.
      const std::string text = kindOf(f) == kAirMember ? acmdBChkMemberText(f) : acmdBChkComponentText(f);
      if (!text.empty()) AfxMessageBox(text.c_str(), MB_OK);
    }
    return bclbWizdEndTrue(item, rec, BCD_TAKE_NEXT, 0, 0);
  }
  const int32_t answer = phaseAnswer(phase);
  // A phase without a shared answer returns 0 and leaves the wizard call unended.
  return answer ? bclbWizdEndTrue(item, rec, answer, 0, 0) : 0;
}

int acmdBChkStep502(tagBCD_IF_Item* item) {
  tagBCD_WIZD_Save* rec = &s_rec502.host;
  int v = bclbWizdStart(item, rec);
  if (v == -1) return bclbWizdEndFalse(item, rec, 0, 0);
  // This one start answer is replaced by a move of one; other non-zero answers are passed on
  // unchanged.
  if (v == 0x2000012) v = bcdMove(1);
  if (v != 0) return bclbWizdEndTrue(item, rec, v, 0, 0);
  int16_t phase = item->counter;
  if (phase == BCD_PHASE_INPUT && (BGB_sParmData.eventWord & kEvCancelFlag))
    return bclbWizdEndTrue(item, rec, kAnsCancelledPick, 0, 0);
  // Handled ahead of the shared answers because this step starts with its own value.
  if (phase == BCD_PHASE_START) return bclbWizdEndTrue(item, rec, kAnsStart502, 0, 0);
  // The picks gather members into the selection; Enter ends the selection and draws.
  if (phase == BCD_PHASE_INPUT && rec->inputGiven == 0 && !(BGB_sParmData.eventWord & kEvConfirm))
    return bclbWizdEndTrue(item, rec, BCD_TAKE_STAY, 0, 0);
  if (phase == BCD_PHASE_INPUT) phase = BCD_PHASE_EXEC;
  if (phase == BCD_PHASE_EXEC) {
    std::vector<B_FigNode*> figures;
    // The whole selection is read and freed before the first polygon is created. If reading fails
    // nothing is drawn, and the answer carries the error code.
    if (!collectSelection(&figures)) return bclbWizdEndTrue(item, rec, ACMD_ANS_EXEC, kSelectionFailed, 0);
    for (B_FigNode* f : figures)
      if (alive(f) && hidesLines(f)) drawHideRegions(f);
    return bclbWizdEndTrue(item, rec, ACMD_ANS_EXEC, 0, 0);
  }
  const int32_t answer = phaseAnswer(phase);
  return answer ? bclbWizdEndTrue(item, rec, answer, 0, 0) : 0;
}

// Registers the step under its number, which is how the table leads to the function.
[[maybe_unused]] static const bool s_filled501 = acmdSetStep(acmdBChkStepTable, 501, &acmdBChkStep501);
[[maybe_unused]] static const bool s_filled502 = acmdSetStep(acmdBChkStepTable, 502, &acmdBChkStep502);
