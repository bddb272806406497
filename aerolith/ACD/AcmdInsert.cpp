// "insert", step 501: slab inserts for one picked member. The user picks a straight duct or pipe,
// then gives a point on it; the inserts for that point are placed as part figures of the built-in
// insert part: one on the axis of a round duct or pipe, two beside a rectangular duct at the
// drawing's clearance from its sides, each turned to the member's reading angle. The point is
// asked again until the user ends the step, so a member can take several inserts. A pick of a
// figure the command does not serve, and a point off the member, are refused and asked again.
#include <memory>
#include <string>
#include <vector>

#include "ACC_FigNode.h"
#include "ACC_Geom.h"
#include "ACC_MainDataGuard.h"
#include "ACMDSRCH.h"
#include "Acd_Insert.h"
#include "AcmdDriver.h"
#include "AcmdRootPoint.h"
#include "AcmdRouteShared.h"
#include "figstore.h"
#include "framekit.h"
#include "stepkit.h"
#include "zco_compdisp.h"

ACMD_SOURCE_INFO(".\\ACD\\AcmdInsert");

namespace {

constexpr uint32_t kEvMoved = 0x200;
constexpr uint32_t kEvCancelled = 0x20000;
constexpr int16_t kGuidanceTarget = 17533;
constexpr int16_t kGuidancePoint = 17534;

int acmdSelCndParts(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  BGB_sCSel.InitSelCnd();
  BGB_sCSel.AddSelFigCnd(1280, 1);
  BGB_sCSel.AddSelFigCnd(1536, 1);
  BGB_sCSel.AddSelFigCnd(288, 1);
  return 0;
}

tagBCD_PromptDef s_prompts[2] = {{1, 0, 0, 0, 0, kGuidanceTarget, 0}, {1, 0, 0, 0, 0, kGuidancePoint, 0}};
tagBCD_PickDef s_picks[2] = {{1, 0, 0, 0, nullptr, 0, 0}, {1, 0, 0, 0, nullptr, 0, 0}};
tagBCD_InputDef s_inputs[2] = {};
tagBCD_InputWork s_work[2] = {};
tagBCD_SelDef s_sel[2] = {{1, &acmdSelCndParts, nullptr, nullptr, nullptr, 0}, {}};
tagBCD_InputItem s_items[2] = {};

tagBCD_WIZD_Save s_rec = [] {
  tagBCD_WIZD_Save r{};
  acmdBindStepRecord(r, acmdSteps_insert, sizeof(tagBCD_WIZD_Save), s_prompts, s_picks, s_inputs, s_work, s_sel,
                     s_items);
  return r;
}();

bool alive(B_FigNode* n) { return n && bfigIsAlive(n); }

// The worker of the step: the picked member and the insert part loaded for drawing.
struct InsertCtrl {
  B_FigNode* target = nullptr;
  int16_t zid = 0;
  tagRPT point{};
  std::unique_ptr<ZCO_CCompDisp> part;
  std::string partKey;

  int Product() const { return acdInsertProductOf(target ? accFigNodeKindEx(target) : 0); }
  // Loads the built-in insert part of the target's product; false when its component file does
  // not hold it.
  bool LoadPart() {
    const std::string key = acdInsertPartKey(Product(), 0);
    if (part && key == partKey && part->GetPartNode()) return true;
    ACC_CMainDataGuard guard(0, 1);
    part = std::make_unique<ZCO_CCompDisp>();
    partKey = key;
    return part->SeqFileToNodeLink(key.c_str(), acdInsertBuiltinFile(Product(), false).c_str()) != 0;
  }
  // The inserts for the stored point, drawn into the target's sheet at FL 0.
  int Place() {
    std::vector<Acd_InsertPos> pos;
    if (!alive(target) || !acdInsertPositions(target, point, pos) || !LoadPart()) return 0;
    BGB_CSheet* sheet = accNodeSheet(target);
    if (!sheet) return 0;
    int placed = 0;
    ACC_CMainDataGuard guard(0, 1);
    for (const Acd_InsertPos& p : pos) {
      B_FigNode* fig = part->DrawProc(sheet, tagRPT{p.x, p.y}, p.angle);
      if (!fig) continue;
      ZCO_LevelRec level;
      level.level = 0.0;
      level.flag = 1;
      bobjSend(fig, ZCO_MSG_LEVEL_SET, &level);
      ++placed;
    }
    return placed;
  }
};

std::unique_ptr<InsertCtrl> s_ctrl;

const tagBCD_PickRec* lastPick(const tagBCD_WIZD_Save* rec) {
  if (!rec->pickList || rec->pickCount <= 0) return nullptr;
  return rec->pickList->GetAt(static_cast<uint32_t>(rec->pickCount - 1));
}

int32_t phaseInput(tagBCD_WIZD_Save* rec) {
  const uint32_t ev = BGB_sParmData.eventWord;
  if (ev & kEvCancelled) return ACMD_ANS_CANCELLED;
  if (ev & kEvMoved) return ACD_PT_REFUSED;
  const tagBCD_PickRec* pick = lastPick(rec);
  if (rec->inputGiven == 0) {
    // The target: a live figure in an existing window that the command serves.
    if (!pick || !bclbZidExistChk(pick->zid) || !alive(pick->node) || acdInsertBziKind(pick->node) < 0)
      return ACD_PT_REFUSED;
    s_ctrl->target = pick->node;
    s_ctrl->zid = pick->zid;
    return ACD_PT_FIRST;
  }
  if (!(ev & 1) || !pick) return ACD_PT_REFUSED;
  std::vector<Acd_InsertPos> pos;
  if (!alive(s_ctrl->target) || !acdInsertPositions(s_ctrl->target, tagRPT{pick->point.x, pick->point.y}, pos))
    return ACD_PT_REFUSED;
  s_ctrl->point = {pick->point.x, pick->point.y};
  s_ctrl->Place();
  // The same member takes the next point.
  return ACD_PT_REFUSED;
}

int acmdInsertStepPoint(tagBCD_IF_Item* item) {
  const int v = bclbWizdStart(item, &s_rec);
  if (v == -1) return bclbWizdEndFalse(item, &s_rec, 0, 0);
  if (v != 0) return bclbWizdEndTrue(item, &s_rec, v, 0, 0);
  int32_t answer = 0;
  switch (item->counter) {
    case BCD_PHASE_START:
      if (!s_ctrl) s_ctrl = std::make_unique<InsertCtrl>();
      answer = ACMD_ANS_START;
      break;
    case BCD_PHASE_INPUT:
      if (!s_ctrl) s_ctrl = std::make_unique<InsertCtrl>();
      answer = phaseInput(&s_rec);
      break;
    case BCD_PHASE_EXEC: answer = ACMD_ANS_EXEC; break;
    case BCD_PHASE_END:
      if (s_ctrl) {
        ACC_CMainDataGuard guard(0, 1);
        s_ctrl.reset();
      }
      answer = ACMD_ANS_END;
      break;
    case BCD_PHASE_SUSPEND: answer = ACMD_ANS_SUSPEND; break;
    case BCD_PHASE_RESUME: answer = ACMD_ANS_RESUME; break;
    default: return 0;
  }
  if (answer == 0) return 0;
  return bclbWizdEndTrue(item, &s_rec, answer, 0, 0);
}

}  // namespace

ACMD_STEP(insert, 501, acmdInsertStepPoint);
ACMD_STEP_SOURCE(insert);
