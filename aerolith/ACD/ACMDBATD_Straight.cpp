// "batdisp" step 504: the annotation of one straight duct or pipe at a point given with the
// mouse or typed. The text is computed once after the pick and follows the mouse at the angle
// the annotation maker chose; the given point becomes the base point. No leader, no line-up.
#include <cstring>

#include "ACMDBATD.h"
#include "ACC_MainDataGuard.h"
#include "AcmdSelCond.h"
#include "member_msgs.h"
#include "stepkit.h"
#include "ventlib.h"

namespace {

// Places one straight member's annotation in two input stages that share s_work. The pick callback
// stores the member, its kind and its sheet id; stage 0 then has the text and angle computed,
// stage 1 previews them at the mouse until a point arrives, and execution draws from the stored
// member and point. The order matters: the preview and the final draw both rely on the member
// accepted in stage 0.
struct StraightWork {
  uint16_t kind = 0;
  int16_t zid = 0;
  B_FigNode* member = nullptr;
  tagRPT point{};
  char text[128] = {};
  double angle = 0;
} s_work;

AcmdBatdStepRec<2> s_rec;
// The initialiser runs for its side effect of filling s_rec before the step is used. Input 0 takes
// the member, input 1 the point with its preview.
[[maybe_unused]] const bool s_init = acmdBatdInitRec(
    s_rec, {AcmdBatdInput{16708, acmdSelCondMember, acmdBatdStraightPick, nullptr},
            AcmdBatdInput{16709, nullptr, nullptr, acmdBatdStraightDrag}});

constexpr const char* kPickStraight = "直管部材を選択してください";
constexpr const char* kGivePoint = "座標値を入力";

bool straightKind(uint16_t k) { return k == 0 || k == 0x1000 || k == 0x2000; }

// The draw record of the step: the member's settings, placement 1, the fixed line-up block.
void fillRecord(tagZBO_BuzaiBokiDraw& rec, B_FigNode* member) {
  acmdBatdDrawRecInit(rec, member, false);
  rec.narabiValid = 1;
  rec.memberTexts = 0;
  const uint8_t block[6] = {8, 0, 0, 0, 0, 0};
  std::memcpy(rec.narabi, block, sizeof block);
}

int32_t work(tagBCD_IF_Item*, tagBCD_WIZD_Save*, int16_t phase, int stage) {
  switch (phase) {
    case BCD_PHASE_START: return ACMD_ANS_START;
    case BCD_PHASE_INPUT:
      if (acmdBatdFlags(ACMD_EVENT_CANCELLED)) return ACMD_ANS_CANCELLED;
      if (stage == 0) {
        if (!straightKind(s_work.kind) || !s_work.member) {
          acmdBatdStatusText(kPickStraight);
          return BCD_ASK_AGAIN;
        }
        acmdBatdStraightText(s_work.member);
        return ACMD_ANS_TAKEN;
      }
      if (stage == 1) {
        // These events only refresh the preview and leave the stage waiting for its point; the
        // drag callback ignores its first argument, so null will do.
        if (acmdBatdFlags(0x8000200)) {
          acmdBatdStraightDrag(nullptr, &s_rec.host);
          return 0x2000011;
        }
        if (acmdBatdFlags(1)) {
          s_work.point = BGB_sParmData.point;
          return ACMD_ANS_TAKEN;
        }
        acmdBatdStatusText(kGivePoint);
        return BCD_ASK_AGAIN;
      }
      [[fallthrough]];
    case BCD_PHASE_EXEC: {
      tagZBO_BuzaiBokiDraw rec;
      fillRecord(rec, s_work.member);
      rec.x = s_work.point.x;
      rec.y = s_work.point.y;
      // Emptied before the draw so that a later preview cannot show this member's text.
      s_work.text[0] = 0;
      aclBuzaiBokiDraw(&rec, 1);
      return ACMD_ANS_EXEC;
    }
    default: return acmdPhaseAnswer(phase);
  }
}

}  // namespace

// Stores the kind only on acceptance; a refusal leaves s_work.kind as the caller set it.
int acmdBatdStraightFilter(B_FigNode* fig) {
  uint16_t kind = 0;
  if (!acmdBatdMemberKind(fig, &kind)) return 0;
  if (!straightKind(kind) || bobjSend(fig, ZFG_MSG_IS_ISOMETRIC, nullptr) == 1) return 0;
  s_work.kind = kind;
  return 1;
}

int acmdBatdStraightPick(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  B_FigNode* fig = nullptr;
  int16_t zid = 0;
  if (!acmdBatdCurrentPick(rec, &fig, &zid, nullptr)) return BCD_CB_REFUSE;
  s_work.zid = zid;
  // 0xFFFF is no straight kind, so after a refusal below stage 0 asks again even though
  // s_work.member may still hold an earlier pick.
  s_work.kind = 0xFFFF;
  if (!bclbZidExistChk(zid) || !fig || !bfigIsAlive(fig)) return BCD_CB_REFUSE;
  const uint32_t k = acmdBatdFullKind(fig) & 0xFFFF;
  if ((k != 0x500 && k != 0x600) || !acmdBatdStraightFilter(fig)) return BCD_CB_REFUSE;
  s_work.member = fig;
  return BCD_CB_ACCEPT;
}

// Runs the annotation maker with 0 where execution passes 1, and keeps only the first line, cut to
// 127 characters. If the maker returns 0, the text stays empty and the angle keeps its former
// value.
int acmdBatdStraightText(B_FigNode* member) {
  tagZBO_BuzaiBokiDraw rec;
  fillRecord(rec, member);
  s_work.text[0] = 0;
  ACC_CMainDataGuard guard(0, 1);
  if (!aclBuzaiBokiDraw(&rec, 0)) return 1;
  if (rec.lines.GetSize() > 0) std::snprintf(s_work.text, sizeof s_work.text, "%s", static_cast<const char*>(rec.lines[0]));
  s_work.angle = rec.param;
  return 1;
}

int acmdBatdStraightDrag(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  // The member pointer outlives the pick event, so it is tested again on each mouse move.
  if (!rec || rec->pickCount < 1 || !s_work.member || !bfigIsAlive(s_work.member)) return 0;
  tagRPT mouse{};
  if (!bclbGetMousePos(&mouse, s_work.zid)) return 0;
  BGB_CSheet* sheet = bfigGetNodeSheet(s_work.member);
  if (!sheet) return 0;
  B_CListForm rubber;
  acmdBatdPreviewText(&rubber, sheet, s_work.text, mouse, s_work.angle);
  return brubberDraw(s_work.zid, &rubber, 0, 0) ? 0 : -1;
}

int acmdBatdStraightStep(tagBCD_IF_Item* item) { return acmdBatdWizard(item, &s_rec.host, work); }
