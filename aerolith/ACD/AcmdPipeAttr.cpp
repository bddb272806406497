// "piattr": a double-line pipe joint of a run switched between the straight and the eccentric
// joints. The user picks the joint, then points near the end to refit (the other end stays where
// it is); the new joint follows the cursor and the choice key cycles the variant (the straight
// joint, the eccentric joint set off to either side). On the point the joint is made again with
// the switched code and the run at the refitted end is moved along so that it stays joined.
#include <cstdint>

#include "ACMDSRCH.h"
#include "Acd_PipeWickChg.h"
#include "AcmdDriver.h"
#include "AcmdRouteShared.h"
#include "figstore.h"
#include "framekit.h"
#include "stepkit.h"

ACMD_SOURCE_INFO(".\\ACD\\AcmdPipeAttr");

namespace {

constexpr uint32_t kCycle = 0x90001;
constexpr uint32_t kNoPoint = 0x400;

Acd_CPipeWickChg* s_work = nullptr;

void release() {
  delete s_work;
  s_work = nullptr;
}

bool alive(B_FigNode* n) { return n && bfigIsAlive(n) == 1; }

}  // namespace

// Selection conditions of the pick: the members of the air-conditioning and the sanitary
// application.
int acmdSelCondAcSanOnly(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  BGB_sCSel.InitSelCnd();
  BGB_sCSel.AddSelFigCnd(FIG_KIND_MEMBER, 1);
  BGB_sCSel.AddSelFigCnd(0x600, 1);
  return 0;
}

// The pick of the joint: a live joint of a drawing that exists and that the switch works on.
int acmdPiAttrPickCheck(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  const tagBCD_InputItem& it = rec->inputItems[rec->curInput];
  // The step goes on with the next joint after a change: its work record is made again.
  if (!s_work) s_work = new Acd_CPipeWickChg();
  if (!bclbZidExistChk(it.zid) || !alive(it.node) || !Acd_CPipeWickChg::IsTarget(it.node)) return BCD_CB_REFUSE;
  s_work->Pick(it.node);
  return BCD_CB_ACCEPT;
}

// The mouse callback of the end to refit: the new joint as the cursor would make it.
int acmdPiAttrRubber(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  if (!s_work || !rec || rec->pickCount < 1 || !alive(s_work->piece)) return 0;
  const int16_t zid = rec->inputItems[0].zid;
  tagRPT mouse{};
  if (!bclbGetMousePos(&mouse, zid)) return 0;
  B_CListForm list;
  if (s_work->Preview(mouse, &list)) {
    s_work->picked = mouse;
    brubberDraw(zid, &list, 0, 0);
  }
  list.DelAll();
  return 0;
}

namespace {

AcmdStepTables<2> s_tables;

tagBCD_WIZD_Save s_rec = [] {
  tagBCD_WIZD_Save w{};
  acmdBuildStepRecord(w, acmdSteps_piattr, sizeof(tagBCD_WIZD_Save), {},
                      {{.kind = 2, .guidance = 17564, .inputMode = 0x100, .selMode = 1,
                        .selCond = &acmdSelCondAcSanOnly, .pickFilter = &acmdPiAttrPickCheck},
                       {.guidance = 17424, .inputMode = 0x100, .drag = &acmdPiAttrRubber}}, s_tables);
  return w;
}();

}  // namespace

int acmdPiAttrStep(tagBCD_IF_Item* item) {
  tagBCD_WIZD_Save* rec = &s_rec;
  const int a = bclbWizdStart(item, rec);
  if (a == -1) return bclbWizdEndFalse(item, rec, 0, 0);
  if (a != 0) return bclbWizdEndTrue(item, rec, a, 0, 0);
  auto end = [&](int32_t w) { return bclbWizdEndTrue(item, rec, w, 0, 0); };
  const uint32_t word = BGB_sParmData.eventWord;
  switch (item->counter) {
    case BCD_PHASE_START:
      if (!s_work) s_work = new Acd_CPipeWickChg();
      return end(ACMD_ANS_START);
    case BCD_PHASE_INPUT:
      if (word & ACMD_EVENT_CANCELLED) return end(ACMD_ANS_CANCELLED);
      if (rec->curInput == 0 || !s_work) return end(ACMD_ANS_TAKEN);
      if (word & kNoPoint) return end(ACMD_ANS_TAKEN);
      if (word == kCycle) {
        s_work->Cycle();
        return end(BCD_CB_REFUSE);
      }
      s_work->picked = tagRPT{rec->inputItems[1].point.x, rec->inputItems[1].point.y};
      return end(ACMD_ANS_TAKEN);
    case BCD_PHASE_EXEC:
      if (s_work) s_work->Apply(s_work->picked);
      release();
      bwndRedrawCmd(BGB_sCSys.curZid);
      return end(ACMD_ANS_EXEC);
    case BCD_PHASE_END:
      release();
      return end(ACMD_ANS_END);
    case BCD_PHASE_SUSPEND:
      release();
      return end(ACMD_ANS_SUSPEND);
    case BCD_PHASE_RESUME: return end(ACMD_ANS_RESUME);
    default: return 0;
  }
}

// The command's driver: step 501 switches the pipe piece kind.
int acmdPiAttr(tagBCD_IF_Item* item) { return acmdRunCommand(item, acmdSteps_piattr); }

ACMD_STEP(piattr, 501, acmdPiAttrStep);
ACMD_STEP_SOURCE(piattr);
