// The arrow sizes of the rise/drop command: step 507, which sets the host's rise/drop arrow
// setting through the arrow size dialog, and the arrow pick it shares with the size change: the
// pick check and the reading of a picked arrow's sizes.
#include <cmath>
#include <cstring>

#include "ACMDSRCH.h"
#include "ACMDUPDW.h"
#include "AcmdRouteShared.h"
#include "acd_upd6.h"
#include "corekit.h"
#include "framekit.h"
#include "geomkit.h"
#include "ventui.h"

ACMD_SOURCE_INFO(".\\ACD\\ACMDUPDW_Size");

namespace {

AcmdStepTables<2> s_tables;

tagBCD_WIZD_Save s_rec = [] {
  tagBCD_WIZD_Save w{};
  acmdBuildStepRecord(w, acmdSteps_updownsy, 0x1C0, {.optionWord = 0xB2, .optionWord2 = 2},
                      {{.guidance = 66, .inputHead = {}, .inputMode = 0x100},
                       {.guidance = 17556, .pickHost1 = 0xFF0500, .inputHead = {}, .inputMode = 0x100,
                         .selMode = 1, .selCond = &acmdUpdnArrowSizeSelSetup,
                          .pickFilter = &acmdUpdnArrowSizePickCheck}},
                      s_tables);
  return w;
}();

UpdnArrowSetting ArrowSizeSetting;

const bool s_reset = [] {
  lsysRegisterExitProc([] { ArrowSizeSetting = UpdnArrowSetting{}; });
  return true;
}();

int32_t answer(tagBCD_IF_Item* item, int32_t status) { return bclbWizdEndTrue(item, &s_rec, status, 0, 0); }

const double kCos30 = 0.86602540378443865;

}  // namespace

UpdnArrowSetting& acmdUpdnArrowSizeSetting() { return ArrowSizeSetting; }

int acmdUpdnArrowSizeSelSetup(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  BGB_sCSel.InitSelCnd();
  if (rec && rec->inputItems) {
    tagBCD_InputItem& it = rec->inputItems[rec->curInput];
    it.words[4] = 0;
    it.words[5] = 2;
  }
  return 0;
}

int acmdUpdnIsSizableArrow(B_FigNode* top, B_FigNode*) {
  BFG_AttrInfo info;
  const auto* a = static_cast<const tagZ_UpdnArrowAttr*>(bfigAttr(top, Z_ATTRKEY_GRP_UPDOWN_ARROW, &info));
  // A figure without the attribute would have to be analysed as a drawn rise/drop line; the
  // analysis of such lines is not part of this command yet, so only attributed arrows count.
  return a && info.length >= sizeof(tagZ_UpdnArrowAttr) && a->invalid == 0 ? 1 : 0;
}

int acmdUpdnArrowSizePickCheck(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  if (!rec || !rec->inputItems) return BCD_CB_REFUSE;
  const tagBCD_InputItem& it = rec->inputItems[rec->curInput];
  if (!bclbZidExistChk(it.zid) || !it.node || !bfigIsAlive(it.node)) return BCD_CB_REFUSE;
  return acmdUpdnIsSizableArrow(it.node, it.node) ? 0 : BCD_CB_REFUSE;
}

int acmdUpdnReadArrowSizes(B_FigNode* top, B_FigNode* element, UpdnArrowSetting* out) {
  if (!top || !out) return 0;
  int32_t arrowStyle = 0;
  double up = 2.4 * kCos30, down = 3.0 * kCos30, apex = 20.0, angle = 60.0;
  BFG_AttrInfo info;
  const void* a = bfigAttr(top, Z_ATTRKEY_GRP_UPDOWN_ARROW, &info);
  if (a && info.length >= sizeof(tagZ_UpdnArrowAttr)) {
    tagZ_UpdnArrowAttr attr;
    std::memcpy(&attr, a, sizeof attr);
    if (attr.invalid) return 0;
    arrowStyle = attr.arrowStyle;
    up = attr.upLength;
    down = attr.downLength;
    apex = attr.apex;
  }
  const void* b = bfigAttr(top, Z_ATTRKEY_GRP_UPDOWN_ARROW2, &info);
  if (b && info.length >= sizeof(double)) std::memcpy(&angle, b, sizeof angle);
  // Different up and down lengths need the direction of the drawn line, which only the line
  // analysis gives: such an arrow is refused.
  if (lfigCmpr1D(up, down) != 0 || !element) return 0;
  out->arrowStyle = arrowStyle;
  out->yLength = up;
  out->apex = apex;
  out->lineAngle = angle;
  return 1;
}

int acmdUpdnStep507(tagBCD_IF_Item* item) {
  const int a = bclbWizdStart(item, &s_rec);
  if (a == -1) return bclbWizdEndFalse(item, &s_rec, 0, 0);
  if (a != 0) return answer(item, a);
  if (item->counter == BCD_PHASE_INPUT && (BGB_sParmData.eventWord & ACMD_EVENT_CANCELLED))
    return answer(item, s_rec.curInput == 1 ? bcdRedraw(ACMD_ANS_CANCELLED) : 0x2000001);
  switch (item->counter) {
    case BCD_PHASE_START:
      AGB_sCSys.GetUpdnArrowSetting(&ArrowSizeSetting);
      return answer(item, 0x42000021);
    case BCD_PHASE_INPUT:
      if (s_rec.inputGiven == 0) {
        ACD_UpdnArrowSize dlg(bwndGetMainFrame(nullptr));
        dlg.SetValues(1, &ArrowSizeSetting);
        dlg.DoModal();
        switch (dlg.GetResult()) {
          case 2: return answer(item, BCD_TAKE_NEXT);
          case 1:
            dlg.GetValues(&ArrowSizeSetting);
            return answer(item, bcdTake(2));
          default:
            bgbMsgNotify(63, 0, 0);
            return answer(item, BCD_CB_REFUSE);
        }
      }
      if (s_rec.inputGiven == 1) {
        const tagBCD_InputItem& it = s_tables.item[1];
        UpdnArrowSetting read = ArrowSizeSetting;
        if (!acmdUpdnReadArrowSizes(it.node, it.node, &read)) return answer(item, BCD_CB_REFUSE);
        ArrowSizeSetting = read;
        return answer(item, 0x4C2FFFFF);
      }
      [[fallthrough]];
    case BCD_PHASE_EXEC:
      AGB_sCSys.SetUpdnArrowSetting(&ArrowSizeSetting);
      BGB_sCSel.ClearSelCheckFunc();
      return answer(item, 0x2000022);
    case BCD_PHASE_END:
      BGB_sCSel.ClearSelCheckFunc();
      return answer(item, 0x2000023);
    case BCD_PHASE_SUSPEND:
      BGB_sCSel.ClearSelCheckFunc();
      return answer(item, 0x2000024);
    case BCD_PHASE_RESUME:
      BGB_sCSel.InitSelCnd();
      return answer(item, 0x2000025);
    default: return 0;
  }
}

ACMD_STEP(updownsy, 507, acmdUpdnStep507);
