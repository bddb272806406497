// "hgroup", steps 502 and 503: the selected figures (whole groups while select-by-group is on)
// are moved by two points, or turned about a base point by a direction picked or an angle typed;
// the routes that join them to the rest of the drawing are cut at the block's boundary and joined
// again for the kinds the target panel has ticked.
#include <algorithm>
#include <cmath>
#include "ACC_FigNode.h"
#include "ACD_HGroupMove.h"
#include "ACD_HGroupSelBuzai.h"
#include "ACD_HGroupStep.h"
#include "ACMDSRCMR.h"
#include "bsel.h"
#include "codekit.h"
#include "framekit.h"
#include "forms.h"
#include "geomkit.h"
#include "propkit.h"
#include "stepkit.h"
#include "zco_compdisp.h"

ACMD_SOURCE_INFO(".\\ACD\\ACMDVRXGROUP2.cpp");

namespace {

constexpr int16_t kGuide1 = 20100, kGuide2 = 20101;

struct MoveStep {
  ACD_HGroupStepRec r;
  ACD_HGroupNodeSet* otherSheets = nullptr;
  ACD_HGroupSelBuzai* panel = nullptr;
  tagRPT base{0, 0};
  double angle = 0;   // the turn (step 503), kept between calls
  bool turn = false;
  BDP_HTEMP mark = 0;   // the temporary mark at the base point, 0 none
};

void showMark(MoveStep* s) {
  if (s->mark) return;
  s->mark = acmdHGroupTempMark(s->base.x, s->base.y, BGB_sCSys.curZid);
  if (s->mark == 1) s->mark = 0;
}

void dropMark(MoveStep* s) {
  if (s->mark) bdspTempDel(&s->mark);
  s->mark = 0;
}


MoveStep makeStep(bool turn) {
  MoveStep s;
  acmdHGroupBindRecord(&s.r, 3, &acmdHGroupCheckMove, true, kGuide1, kGuide2);
  s.r.inputs[2].func1 = turn ? &acmdHGroupDragRotate : &acmdHGroupDragMove;
  s.turn = turn;
  return s;
}
MoveStep s_move = makeStep(false);
MoveStep s_turn = makeStep(true);

void closePanel(MoveStep* s) {
  if (!s->panel) return;
  s->panel->DestroyWindow();
  delete s->panel;
  s->panel = nullptr;
}

// The turn of a direction picked from the base point, or of a typed angle; the kept one otherwise.
double turnOf(const MoveStep& s) {
  const uint32_t w = BGB_sParmData.eventWord;
  if (w & 1u) {
    tagRPT p = BGB_sParmData.point;
    return lfigNormlzAng(lfigGetPtPtAng(&s.base, &p) - BGB_sCSys.GetCoordAngle());
  }
  if (w & 0x14u) {
    // A typed angle counts the user's way round: under the clockwise convention it turns the
    // other way.
    const double a = lfigNormlzAng(BGB_sParmData.value);
    const int32_t c = BGB_sCSys.angleConvention;
    return c >= 0x10000 && c <= 0x1FFFF ? lfigNormlzAng(-a) : a;
  }
  return s.angle;
}

int32_t inputPhase(MoveStep* s, tagBCD_WIZD_Save* rec) {
  if (acmdHGroupCancelled()) {
    bdragErase();
    dropMark(s);
    if (rec->inputGiven == 0) bselExecSelFreeAll();
    return 0x2000001;
  }
  switch (rec->inputGiven) {
    case 0:
      // Picks gather the block; Enter takes it when something is selected.
      if (acmdHGroupAfterPickMove(s->otherSheets) != 0) return BCD_ASK_AGAIN;
      s->panel = acmdHGroupShowTargets(s->panel, true);
      return acmdHGroupConfirmed() ? BCD_TAKE_NEXT : BCD_TAKE_STAY;
    case 1:
      if (!(BGB_sParmData.eventWord & 1u)) return BCD_ASK_AGAIN;
      s->base = BGB_sParmData.point;
      showMark(s);
      return BCD_TAKE_NEXT;
    default:
      if (!s->turn) return (BGB_sParmData.eventWord & 1u) ? BCD_TAKE_NEXT : BCD_ASK_AGAIN;
      s->angle = turnOf(*s);
      return lfigCmpr0D(s->angle) != 0 ? BCD_TAKE_NEXT : BCD_ASK_AGAIN;
  }
}

void work(MoveStep* s, tagBCD_WIZD_Save* rec) {
  bdragErase();
  dropMark(s);
  const int32_t kept = ZGB_sCSys.statusWord;
  ZGB_sCSys.statusWord = 1;
  if (s->otherSheets) s->otherSheets->clear();
  int flags[2];
  acmdHGroupReadTargets(s->panel, flags);
  closePanel(s);
  ACD_HGroupSelMap sel;
  acmdHGroupCollectSel(&sel, 1, false);
  if (!sel.empty()) {
    if (s->turn) {
      acmdHGroupMoveBlock(&sel, flags, nullptr, &s->base, s->angle);
    } else {
      const tagRPT3& to = rec->inputItems[2].point;
      const tagRPT v{to.x - s->base.x, to.y - s->base.y};
      acmdHGroupMoveBlock(&sel, flags, &v, nullptr, 0);
    }
  }
  bselExecSelFreeAll();
  bwndRedrawCmd(BGB_sCSys.curZid);
  ZGB_sCSys.statusWord = kept;
}

int runStep(tagBCD_IF_Item* item, MoveStep* s) {
  tagBCD_WIZD_Save* rec = &s->r.rec;
  const int a = bclbWizdStart(item, rec);
  if (a == -1) return bclbWizdEndFalse(item, rec, 0, 0);
  acmdHGroupWriteGuidance(&s->r, kGuide1, kGuide2);
  auto end = [&](int32_t w) { return bclbWizdEndTrue(item, rec, w, 0, 0); };
  if (a != 0) {
    if (a == 0x2000012 && !s->panel) s->panel = acmdHGroupShowTargets(nullptr, true);
    if (a == BCD_ASK_AGAIN && rec->inputGiven == 0) closePanel(s);
    return end(a);
  }
  switch (item->counter) {
    case BCD_PHASE_START:
      if (!s->otherSheets) s->otherSheets = new ACD_HGroupNodeSet;
      rec->resetFlag = 1;
      acmdHGroupInstallFilter(&s->r, true);
      if (acmdHGroupPreselect(2, s->otherSheets) != 0) return -1;
      s->panel = acmdHGroupShowTargets(s->panel, true);
      return end(0x2000021);
    case BCD_PHASE_INPUT: return end(inputPhase(s, rec));
    case BCD_PHASE_EXEC:
      work(s, rec);
      return end(0x2000022);
    case BCD_PHASE_END:
      bdragErase();
      dropMark(s);
      closePanel(s);
      acmdHGroupInstallFilter(&s->r, false);
      bselExecSelFreeAll();
      delete s->otherSheets;
      s->otherSheets = nullptr;
      return end(0x2000023);
    case BCD_PHASE_SUSPEND:
      if (s->panel) s->panel->ShowWindow(SW_HIDE);
      dropMark(s);
      acmdHGroupInstallFilter(&s->r, false);
      return end(0x2000024);
    case BCD_PHASE_RESUME:
      acmdHGroupInstallFilter(&s->r, true);
      s->panel = acmdHGroupShowTargets(s->panel, false);
      if (rec->curInput >= 2) showMark(s);
      return end(0x2000025);
    default: return 0;
  }
}

// The drag image of the block for the second input: every selected figure adds its outline to
// the list (taken about the last given input's point, which the current transform puts back, so
// the outlines lie where the figures do); the image is held by that point (move) or turns about
// the first input's point (turn). The host calls the
// input's tracking callback on every cursor move, so the image is entered again and drawn at the
// cursor each time. 0 when the host refuses the image, 0x8300000 when nothing is selected, -1
// otherwise (the image was entered, or the selection could not be read and was freed).
int dragBlock(tagBCD_WIZD_Save* rec, bool turn) {
  void* h = nullptr;
  if (bselGetSelFigInit(&h, 0, 1, nullptr) != 0) {
    bselExecSelFreeAll();
    return -1;
  }
  const int given = rec && rec->inputItems ? std::clamp(rec->inputGiven, 0, 2) : -1;
  const tagBCD_InputItem last = given >= 0 ? rec->inputItems[given] : tagBCD_InputItem{};
  B_CListForm outlines;
  ZCO_DrawFormsRec drag;
  BGB_CZum* zum = bgbZidToPtr(BGB_sCSys.curZid);
  drag.sheet = zum ? zum->firstSheet : nullptr;   // this host keeps no current sheet
  drag.position = tagRPT{last.point.x, last.point.y};
  drag.forms = &outlines;
  int count = 0;
  {
    LFG_CMtrans hold;
    lmtransSetMove(&drag.position, 0);
    for (B_FigNode* f = nullptr; bselGetSelFigInf(h, 1, &f, nullptr) == 0; ++count) {
      drag.sheet = bfigGetNodeSheet(f);
      bobjSend(f, ZCO_MSG_DRAW_FORMS, &drag);
    }
  }
  if (bselGetSelFigEnd(h) != 0) {
    bselExecSelFreeAll();
    return -1;
  }
  if (count == 0) return BCD_ASK_AGAIN;
  const tagBCD_InputItem& first = rec->inputItems[1];
  const tagRPT base{first.point.x, first.point.y};
  const int started = turn ? bdragStartEntry(&outlines, &base, 1, first.zid, 0, 0)
                           : bdragStartEntry(&outlines, &drag.position, 0, 0xFFFF, 0, 0);
  if (started == 0) return 0;
  tagRPT mouse;
  if (bclbGetMousePos(&mouse, BGB_sCSys.curZid)) bdragDraw(&mouse, BGB_sCSys.curZid);
  return -1;
}

}  // namespace

int acmdHGroupDragMove(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) { return dragBlock(rec, false); }
int acmdHGroupDragRotate(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) { return dragBlock(rec, true); }

int acmdHGroupMove(tagBCD_IF_Item* item) { return runStep(item, &s_move); }
int acmdHGroupRotate(tagBCD_IF_Item* item) { return runStep(item, &s_turn); }

ADFT_STEP(hgroup, 502, acmdHGroupMove);
ADFT_STEP(hgroup, 503, acmdHGroupRotate);
