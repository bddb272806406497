// Connection gaps of rebuilt members (see ACD_BsdLib.h): the test of a member's joints, the
// dialog that asks how to treat a gap, the move that closes it and the warning circle that
// marks one left open.
#include <cmath>
#include <cstdint>

#include "ACC_FigNode.h"
#include "ACD/AcmdWarnMark.h"
#include "ACD_BsdLib.h"
#include "ACD_CDlgInqConnect.h"
#include "figstore.h"
#include "forms.h"
#include "framekit.h"
#include "geomkit.h"
#include "member_msgs.h"
#include "zbzi.h"
#include "zfg_rejucompose.h"

namespace {

bool alive(B_FigNode* n) { return n && bfigIsAlive(n) == 1; }

// 1 when the member's port `own` stands apart from port `his` of the connected member.
bool hasGap(B_FigNode* member, int16_t own, B_FigNode* connected, int16_t his) {
  ZFG_BziGapCheck r;
  r.ownNo = own;
  r.other = connected;
  r.hisNo = his;
  return bobjSend(member, ZFG_MSG_GAP_CHECK, &r) == 0 && r.gap != 0;
}

}  // namespace

int32_t& acdConnectGapAnswer() {
  static int32_t answer = 0;
  return answer;
}

int32_t acdAskConnectGap(int32_t answer, B_FigNode* member, B_FigNode* connected) {
  bdspVivid(member, 0x10001, 0);
  bdspVivid(connected, 0x10001, 0);
  ACD_CDlgInqConnect dlg(bwndGetMainFrame());
  dlg.m_answer = answer;
  const int32_t result = static_cast<int32_t>(dlg.DoModal());
  bdspVivid(member, 0x10000, 0);
  bdspVivid(connected, 0x10000, 0);
  return result;
}

int acdCheckSheetLinkGaps(B_FigNode* member) {
  if (!alive(member)) return 1;
  ZOB_CBziShCnList list;
  if (list.Read(member) == 0) return 1;
  BGB_CZum* zum = bfigGetNodeZum(member);
  int32_t& answer = acdConnectGapAnswer();
  for (int i = 0; i < list.GetShCnNum(); ++i) {
    const int32_t* e = list.GetShCnData(i);
    if ((e[2] >> 16) & 0xFF) continue;
    B_FigNode* connected = bfigNode(zum, static_cast<uint32_t>(e[0]));
    if (!alive(connected)) continue;
    if (!hasGap(member, static_cast<int16_t>(e[2] & 0xFFFF), connected, static_cast<int16_t>(e[1]))) continue;
    if (!(answer & ACD_GAP_APPLY_ALL)) answer = acdAskConnectGap(answer, member, connected);
    return 0;
  }
  return 1;
}

int acdReseatConnections(B_FigNode* m, int doNotAsk, int moveAll) {
  if (!alive(m)) return 1;
  int result = 1;
  int32_t& answer = acdConnectGapAnswer();
  Z_CBzi bzi(m, 0);
  for (int port = 0; port < bzi.GetFlngCnt(); ++port) {
    int c = -1;
    for (int k = 0; k < bzi.GetConnectNum() && c < 0; ++k)
      if (bzi.GetConnectOwnNo(k) == port) c = k;
    // An open port, or a joint to a part or equipment (left to the part engine).
    if (c < 0 || bzi.GetConnectSetugo(c) != 0) continue;
    B_FigNode* k = bzi.GetConnectNode(c);
    if (!alive(k)) continue;
    const int16_t his = bzi.GetConnectCtrNo(c);
    if (!hasGap(m, static_cast<int16_t>(port), k, his)) continue;
    if (!(answer & ACD_GAP_APPLY_ALL) && doNotAsk != 1) {
      answer = acdAskConnectGap(answer, m, k);
      if (answer & ACD_GAP_KEEP_POSITION) return 0;
    }
    tagRPT3 own{}, far{};
    if (bzi.GetCtrPos(port, &own) != 1 || Z_CBzi(k, 0).GetCtrPos(his, &far) != 1) {
      result = 0;
      continue;
    }
    if (port == 0 && moveAll == 0) {
      // The member itself moves onto the joint, the member it meets stays.
      if (zfigVectShiftWithRoute(m, &far, &own, 1, k) != 1) result = 0;
      if (!alive(m)) return result;
      bzi.SetNodeData(m);
    } else if (zfigVectShiftWithRoute(k, &own, &far, 1, m) != 1) {
      result = 0;
    }
  }
  return result;
}

void acdDrawConnectWarning(B_FigNode* m) {
  if (!alive(m)) return;
  BGB_CSheet* sheet = bfigGetNodeSheet(m);
  if (!sheet || bobjSend(m, ZFG_MSG_IS_STRAIGHT, nullptr) != 0) return;
  tagRAREA area{};
  if (acdGetFigNodeArea(m, &area) != 1) return;
  const tagRPT3 c{(area.x1 + area.x2) / 2, (area.y1 + area.y2) / 2, 0};
  double r = std::hypot(area.x2 - area.x1, area.y2 - area.y1) / 2;
  if (lfigCmpr1D(r, 0) == 0) r = 200.0;
  int16_t app = acdFigKindToAppKind(static_cast<uint16_t>(accFigNodeKindEx(m) & 0xFFFF));
  if (app == 0) app = 5;
  B_CFormVctPt circle;
  circle.SetCurrent(64, bfigGetNodeZum(m), 1);
  circle.ColorIF().StandardColorNo(5);
  circle.lineType = 0;
  circle.LayerIF().SetEntity(1, "警告表示", app - 1);
  circle.Add(c);
  circle.Add(tagRPT3{c.x + r, c.y, c.z});
  bobjCreate(sheet, 64, 5, &circle, 1);
}
