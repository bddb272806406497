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

AcmdBatdStepRec<1> s_rec;
[[maybe_unused]] const bool s_init = [] {
  acmdBatdInitRec(s_rec, {AcmdBatdInput{16712, acmdBatdNameSelCond, nullptr, nullptr}});
  s_rec.sel[0].mode = 0x300;   // area or single picks join the selection until Enter
  return true;
}();

bool isStraight(B_FigNode* f) {
  return bobjSend(f, ZFG_MSG_IS_STRAIGHT, reinterpret_cast<void*>(1)) == 1 || bobjSend(f, ZFG_MSG_IS_STRAIGHT2, nullptr) == 1;
}

// The members of the selection with a readable name, into the two lists; false when the
// selection cannot be read.
bool collect() {
  W.straight.clear();
  W.other.clear();
  W.count = 0;
  W.zid = BGB_sCSys.curZid;
  void* h = nullptr;
  if (bselGetSelFigInit(&h, 0, 0, nullptr) != 0) {
    ACMD_ERR(0x1B0);
    bselExecSelFreeAll();
    return false;
  }
  B_FigNode* fig = nullptr;
  while (bselGetSelFigInf(h, 1, &fig, nullptr) == 0) {
    ZBA_Basic b{};
    ZBA_Common c{};
    if (!fig || !acmdQueryAttr(fig, BZA_BASIC, &b) || !acmdQueryAttr(fig, BZA_COMMON, &c)) continue;
    if (++W.count == 1) W.name.assign(c.name, strnlen(c.name, 20));
    (isStraight(fig) ? W.straight : W.other).push_back(fig);
    if (BGB_CZum* z = bfigGetNodeZum(fig)) W.zid = z->zid;
  }
  if (bselGetSelFigEnd(h) != 0) {
    ACMD_ERR(0x1C0);
    bselExecSelFreeAll();
    return false;
  }
  return true;
}

// The name the member's part gets when it is made anew: its part's name in the part tables.
bool resetName(B_FigNode* member) {
  ZBA_Common c{};
  if (!acmdQueryAttr(member, BZA_COMMON, &c)) return false;
  Z_CBziSrch part;
  if (!part.GetBziSrchData(std::string(c.code, strnlen(c.code, sizeof c.code)).c_str())) return false;
  return acmdBatdWriteName(member, std::string(part.Data().name, strnlen(part.Data().name, sizeof part.Data().name)));
}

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
        if (!collect() || W.count == 0) {
          bselExecSelFreeAll();
          W.count = 0;
          return BCD_ASK_AGAIN;
        }
        ACD_BAT4 dlg(bwndGetMainFrame(nullptr), W.name, W.count, W.mode, W.straight, W.other);
        if (dlg.DoModal() == IDOK) {
          W.name = dlg.result;
          W.mode = dlg.mode;
        } else {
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
          for (B_FigNode* f : W.straight) resetName(f);
          for (B_FigNode* f : W.other) resetName(f);
        } else {
          for (B_FigNode* f : W.mode == 0 ? W.straight : W.other) acmdBatdWriteName(f, W.name);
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
  BGB_sCSel.AddSelFigCnd(0x500, 1);
  return 0;
}

int acmdBatdNameStep(tagBCD_IF_Item* item) { return acmdBatdWizard(item, &s_rec.host, work); }
