// "chgroot": the route change. Input 0 takes the start member of a round duct route (its start
// mark shown), input 1 the end member (the route between them previewed with the end member
// highlighted; a route that cannot be built shows its message and asks for the end again),
// input 2 confirms: the pattern key steps the bend style (on a route whose corners are all of
// one kind it alternates between 90-degree corners and 45-degree pairs; a mixed route also
// offers its corners as drawn), Enter rebuilds the route's flexible ducts as straights and
// bends. The work is the route change engine's (Acd_ChgRoot.h).
#include <memory>

#include "ACMDSRCH.h"
#include "Acd_ChgRoot.h"
#include "AcmdDriver.h"
#include "AcmdRouteShared.h"
#include "codekit.h"
#include "framekit.h"

ACMD_SOURCE_INFO(".\\ACD\\acmdchgroot.cpp");

namespace {

constexpr uint32_t kStepBack = 0x20000;
constexpr uint32_t kPatternKey = 0x50001;
constexpr uint32_t kConfirmed = 0x400;

std::unique_ptr<Acd_CChgRoot> s_engine;

int acmdSelCondAirMembers(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  BGB_sCSel.InitSelCnd();
  BGB_sCSel.AddSelFigCnd(FIG_KIND_MEMBER, 1);
  return 0;
}

int acmdDdcAttriSelCond(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  BGB_sCSel.InitSelCnd();
  BGB_sCSel.AddSelFigCnd(1280, 1);
  if (rec && rec->inputItems && rec->curInput >= 0 && rec->curInput < rec->inputCount)
    rec->inputItems[rec->curInput].words[4] = 0;
  return 0;
}

int acmdChgRootStartFilter(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  return s_engine && s_engine->PickStart(rec) ? 0 : BCD_ASK_AGAIN;
}
int acmdChgRootEndFilter(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  return s_engine && s_engine->PickEnd(rec) ? 0 : BCD_ASK_AGAIN;
}

AcmdStepTables<3> s_tables;
tagBCD_WIZD_Save s_rec = [] {
  tagBCD_WIZD_Save r{};
  acmdBuildStepRecord(r, acmdSteps_chgroot, 0x1C0, {},
                      {{.kind = 4, .guidance = 16931, .selMode = 1, .selCond = &acmdSelCondAirMembers,
                        .pickFilter = &acmdChgRootStartFilter},
                       {.kind = 4, .guidance = 16932, .selMode = 1, .selCond = &acmdDdcAttriSelCond,
                         .pickFilter = &acmdChgRootEndFilter},
                       {.kind = 4, .guidance = 17557, .pick = {}, .pickHost1 = 0x401, .pickHost2 = 1}}, s_tables);
  return r;
}();

struct ModeGuard {
  int32_t kept = ZGB_sCSys.statusWord;
  ModeGuard() { ZGB_sCSys.statusWord = 1; }
  ~ModeGuard() { ZGB_sCSys.statusWord = kept; }
};

int32_t work(int16_t phase) {
  const int input = s_rec.curInput;
  const uint32_t word = BGB_sParmData.eventWord;
  switch (phase) {
    case BCD_PHASE_START:
      if (!s_engine) s_engine = std::make_unique<Acd_CChgRoot>();
      s_engine->Reset();
      return ACMD_ANS_START;
    case BCD_PHASE_INPUT:
      if (!s_engine) return BCD_ASK_AGAIN;
      if (word & kStepBack) {
        s_engine->StepBack(input);
        return ACMD_ANS_CANCELLED;
      }
      if (input == 0) {
        s_engine->ShowTemp(1);
        return ACMD_ANS_TAKEN;
      }
      if (input == 1) {
        if (s_engine->BuildRoute()) {
          s_engine->ShowTemp(2);
          return ACMD_ANS_TAKEN;
        }
        s_engine->ShowError();
        return BCD_ASK_AGAIN;
      }
      if (input == 2) {
        if (word == kPatternKey) {
          s_engine->NextBendStyle();
          return BCD_ASK_AGAIN;
        }
        return (word & kConfirmed) ? ACMD_ANS_TAKEN : BCD_ASK_AGAIN;
      }
      [[fallthrough]];
    case BCD_PHASE_EXEC:
      if (s_engine) {
        s_engine->Apply();
        s_engine->Reset();
      }
      return ACMD_ANS_EXEC;
    case BCD_PHASE_END:
      s_engine.reset();
      return ACMD_ANS_END;
    case BCD_PHASE_SUSPEND:
      // The previews go while another command runs; the picks stay for the resume.
      if (s_engine) s_engine->DeleteAllTemp();
      return ACMD_ANS_SUSPEND;
    case BCD_PHASE_RESUME:
      if (s_engine) s_engine->Redisplay(input);
      return ACMD_ANS_RESUME;
    default: return 0;
  }
}

}  // namespace

// The step's engine while the step runs (null between runs).
Acd_CChgRoot* acmdChgRootEngine() { return s_engine.get(); }

int acmdChgRootStep(tagBCD_IF_Item* item) {
  ModeGuard guard;
  const int v = bclbWizdStart(item, &s_rec);
  if (v == -1) return bclbWizdEndFalse(item, &s_rec, 0, 0);
  if (v != 0) return bclbWizdEndTrue(item, &s_rec, v, 0, 0);
  const int32_t answer = work(item->counter);
  if (answer == 0) return 0;
  return bclbWizdEndTrue(item, &s_rec, answer, 0, 0);
}

ACMD_STEP(chgroot, 501, acmdChgRootStep);
ACMD_STEP_SOURCE(chgroot);
