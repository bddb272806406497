// "batdisp" step 507: a name (名称) for the selected members. The user selects members (Enter
// ends the selection) and chooses in the dialog the name and whether it goes to the straight
// members or to the others (fittings, valves), or whether the names go back to those of the
// members' parts. Quantity take-off counts members by this name.
#include <cstring>
#include <string>
#include <vector>

#include "ACD_BAT4.h"
#include "ACMDBATD.h"
#include "ACMDSRCH.h"
#include "Acmdrolb.h"
#include "bsel.h"
#include "bziattr.h"
#include "framekit.h"
#include "member_msgs.h"
#include "partindex.h"
#include "stepkit.h"

ACMD_SOURCE_INFO(".\\ACD\\ACMDBATD_Name");
ACMD_STEP(batdisp, 507, acmdBatdNameStep);

bool acmdBatdWriteName(B_FigNode* member, const std::string& name) {
  ZBA_Common c{};
  if (!acmdQueryAttr(member, BZA_COMMON, &c)) return false;
  std::memset(c.name, 0, sizeof c.name);
  std::memcpy(c.name, name.data(), std::min(name.size(), sizeof c.name - 1));
  ZFG_BziAttrQuery q;
  q.code = BZA_COMMON;
  q.count = 1;
  int32_t flag = 7;
  q.flags = &flag;
  q.data = &c;
  const bool ok = bobjSend(member, ZFG_MSG_ATTR_WRITE, &q) == 0;
  q.data = nullptr;
  return ok;
}

namespace {

constexpr int32_t kErrDrawingGone = 0x2103000F;

struct NameWork {
  int16_t zid = 0;
  int count = 0;
  std::string name;    // the last name given (CP932, at most 20 bytes)
  int mode = 0;        // 0 straight members, 1 the other members, 2 reset; kept between runs
  bool go = false;
  std::vector<B_FigNode*> straight, other;
} W;

// Area or single picks join the selection until Enter.
AcmdStepRecord<1> s_rec;
[[maybe_unused]] const bool s_init = acmdBuildStepRecord(
    s_rec, acmdBatdSteps(), {}, {{.guidance = 16712, .pick = {}, .selMode = 0x300, .selCond = acmdBatdNameSelCond}});

bool isStraight(B_FigNode* f) {
  return bobjSend(f, ZFG_MSG_IS_STRAIGHT, reinterpret_cast<void*>(1)) == 1 || bobjSend(f, ZFG_MSG_IS_STRAIGHT2, nullptr) == 1;
}

// The kind word and the name of the last member read.
int16_t s_kind = 0;
std::string s_readName;

}  // namespace

int acmdBatdNameRead(B_FigNode* member) {
  ZBA_Basic b{};
  ZBA_Common c{};
  if (!member || !acmdQueryAttr(member, BZA_BASIC, &b) || !acmdQueryAttr(member, BZA_COMMON, &c)) return 0;
  s_kind = static_cast<int16_t>(b.kind);
  s_readName.assign(c.name, strnlen(c.name, 20));
  return 1;
}

int acmdBatdNameCollect(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  W.straight.clear();
  W.other.clear();
  W.count = 0;
  W.zid = BGB_sCSys.curZid;
  void* h = nullptr;
  if (bselGetSelFigInit(&h, 0, 0, nullptr) != 0) {
    ACMD_ERR(0x1B0);
    bselExecSelFreeAll();
    return -1;
  }
  B_FigNode* fig = nullptr;
  while (bselGetSelFigInf(h, 1, &fig, nullptr) == 0) {
    if (!fig || !acmdBatdNameRead(fig)) continue;
    // the name shown is the one of a single member read
    if (++W.count == 1) W.name = s_readName;
    (isStraight(fig) ? W.straight : W.other).push_back(fig);
    if (BGB_CZum* z = bfigGetNodeZum(fig)) W.zid = z->zid;
  }
  if (bselGetSelFigEnd(h) != 0) {
    ACMD_ERR(0x1C0);
    bselExecSelFreeAll();
    return -1;
  }
  return 0;
}

bool acmdBatdNameDialog() {
  ACD_BAT4 dlg(bwndGetMainFrame(nullptr), W.name, W.count, W.mode, W.straight, W.other);
  if (dlg.DoModal() != IDOK) return false;
  W.name = dlg.result.substr(0, 20);
  W.mode = dlg.mode;
  return true;
}

int acmdBatdNameWrite(int16_t zid, B_FigNode* member) {
  (void)zid;
  return acmdBatdWriteName(member, W.name) ? 0 : -1;
}

// The name the member's part gets when it is made anew: its part's name in the part tables.
int acmdBatdNameReset(B_FigNode* member) {
  ZBA_Common c{};
  if (!acmdQueryAttr(member, BZA_COMMON, &c)) return -1;
  Z_CBziSrch part;
  if (!part.GetBziSrchData(std::string(c.code, strnlen(c.code, sizeof c.code)).c_str())) return -1;
  return acmdBatdWriteName(member, std::string(part.Data().name, strnlen(part.Data().name, sizeof part.Data().name))) ? 0
                                                                                                                     : -1;
}

namespace {

int32_t work(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec, int16_t phase, int stage) {
  switch (phase) {
    case BCD_PHASE_START:
      W.count = 0;
      W.go = true;
      return ACMD_ANS_START;
    case BCD_PHASE_INPUT:
      if (acmdBatdFlags(ACMD_EVENT_CANCELLED)) return ACMD_ANS_CANCELLED;
      if (stage == 0) {
        if (acmdBatdHideSelEnd(item, rec) != 0) return BCD_ASK_AGAIN;   // nothing selected: ask again
        if (acmdBatdNameCollect(item, rec) != 0 || W.count == 0) {
          bselExecSelFreeAll();
          W.count = 0;
          return BCD_ASK_AGAIN;
        }
        if (!acmdBatdNameDialog()) {
          bselExecSelFreeAll();
          W.count = 0;
          W.go = false;
        }
        return ACMD_ANS_TAKEN;
      }
      [[fallthrough]];
    case BCD_PHASE_EXEC:
      if (W.go) {
        if (!bgbZidToPtr(W.zid)) {
          rec->optionWord = kErrDrawingGone;
          return ACMD_ANS_EXEC;
        }
        bselExecSelFreeAll();
        if (W.mode == 2) {
          for (B_FigNode* f : W.straight) acmdBatdNameReset(f);
          for (B_FigNode* f : W.other) acmdBatdNameReset(f);
        } else {
          for (B_FigNode* f : W.mode == 0 ? W.straight : W.other) acmdBatdNameWrite(W.zid, f);
        }
        bwndRedrawCmd(W.zid);
      }
      return ACMD_ANS_EXEC;
    case BCD_PHASE_END:
      W.count = 0;
      return ACMD_ANS_END;
    default: return acmdPhaseAnswer(phase);
  }
}

}  // namespace

int acmdBatdNameSelCond(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  BGB_sCSel.InitSelCnd();
  BGB_sCSel.SetActSelCndLock(1);
  BGB_sCSel.AddSelFigCnd(0x500, 1);
  return 0;
}

int acmdBatdNameStep(tagBCD_IF_Item* item) { return acmdBatdWizard(item, &s_rec.host, work); }
