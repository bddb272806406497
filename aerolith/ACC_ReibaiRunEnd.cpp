// The refrigerant command's running-end record: the sizes a run was drawn with, the branch a
// change of sizes puts at the end of the run laid so far with the two keys that turn it, the
// snapshots that take a pick back, and the size sync of the fittings a run made.
#include "ACC_ReibaiRunEnd.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "ACC_FigNode.h"
#include "ACC_MainDataGuard.h"
#include "ACC_ReibaiBunki.h"
#include "ACC_SourceInfo.h"
#include "AcmdReib.h"
#include "codekit.h"
#include "framekit.h"
#include "member_msgs.h"
#include "partengine.h"
#include "geomkit.h"
#include "ventui.h"
#include "zfg_reibai.h"
#include "zfg_sizechg.h"

ACMD_SOURCE_INFO(".\\ACD\\AcmdReibRunEnd");

namespace {

bool alive(B_FigNode* n) { return n && bfigIsAlive(n); }

// The refrigerant sizes of a member at one of its ports (the size query at the port's point).
bool sizesAt(B_FigNode* member, const tagRPT3& at, double* gas, double* liquid) {
  tagZFG_BziGetSizeParm q;
  q.pt = {at.x, at.y};
  BGB_CSheet* sheet = bfigGetNodeSheet(member);
  q.zid = sheet && sheet->zum ? sheet->zum->zid : 0;
  if (zfigBziGetSize(member, 0, 0, &q, nullptr) <= 0) return false;
  *gas = q.sizeA > 0 ? q.sizeA : 0;
  *liquid = q.sizeB > 0 ? q.sizeB : 0;
  return *gas > 0 || *liquid > 0;
}

B_FigNode* partnerOf(B_FigNode* node, const ZFG_PortEntry& e) {
  BGB_CSheet* sheet = bfigGetNodeSheet(node);
  if (e.joinedId < 0 || !sheet || !sheet->zum) return nullptr;
  B_FigNode* p = bfigNode(sheet->zum, static_cast<uint32_t>(e.joinedId));
  return alive(p) ? p : nullptr;
}

constexpr uint32_t kEquip = 0x50120;

}  // namespace

tagACD_ReibaiSizeBlock tagACD_ReibaiSizeBlock::Take() {
  tagACD_ReibaiSizeBlock b;
  std::copy(std::begin(AGB_sCSys.block.gas), std::end(AGB_sCSys.block.gas), b.gas);
  std::copy(std::begin(AGB_sCSys.block.liquid), std::end(AGB_sCSys.block.liquid), b.liquid);
  b.gasOnly = AGB_sCSys.block.gasOnly;
  b.liquidOnly = AGB_sCSys.block.liquidOnly;
  return b;
}

void tagACD_ReibaiSizeBlock::Put() const {
  std::copy(std::begin(gas), std::end(gas), AGB_sCSys.block.gas);
  std::copy(std::begin(liquid), std::end(liquid), AGB_sCSys.block.liquid);
  AGB_sCSys.block.gasOnly = gasOnly;
  AGB_sCSys.block.liquidOnly = liquidOnly;
}

ACC_CReibaiRunEnd::ACC_CReibaiRunEnd() { Reset(true); }

ACC_CReibaiRunEnd::~ACC_CReibaiRunEnd() {
  ReleaseSnapshots();
  runEndBranch = nullptr;
}

void ACC_CReibaiRunEnd::Reset(bool release) {
  active = 0;
  orientation = 0;
  outletCounter = 0;
  gas = liquid = 0;
  pipeMode = 18;
  armed = 1;
  built = 1;
  sizesRead = 0;
  if (release) {
    runEndBranch = nullptr;
    sheet = nullptr;
  } else if (runEndBranch) {
    runEndBranch->reversed = 0;
  }
}

void ACC_CReibaiRunEnd::ReadBarSizes() {
  if (!bar) return;
  pipeMode = bar->lineComposition >= 16 && bar->lineComposition <= 18 ? bar->lineComposition : 18;
  bar->FieldSizes(&gas, &liquid);
  sizesRead = 1;
}

bool ACC_CReibaiRunEnd::SizesGrewTo(double newGas, double newLiquid, int32_t newMode) const {
  const int g = lfigCmpr1D(newGas, gas), l = lfigCmpr1D(newLiquid, liquid);
  if (newMode == 16) return g > 0;
  if (newMode == 17) return l > 0;
  return g > 0 || (g == 0 && l > 0);
}

uint8_t ACC_CReibaiRunEnd::BarSizesGrew() {
  if (!armed || !bar) return 0;
  armed = 0;
  const int32_t mode = bar->lineComposition >= 16 && bar->lineComposition <= 18 ? bar->lineComposition : 18;
  double barGas = 0, barLiquid = 0;
  bar->FieldSizes(&barGas, &barLiquid);
  return SizesGrewTo(barGas, barLiquid, mode) ? 1 : 0;
}

void ACC_CReibaiRunEnd::ApplySizes() {
  if (!active || !bar) return;
  bar->TakeMemberSizes(static_cast<uint8_t>(pipeMode), gas, liquid);
}

void ACC_CReibaiRunEnd::PushSnapshot(int32_t inputCount, bool extraPoint) {
  auto s = std::make_unique<tagACD_ReibaiUndoStep>();
  s->inputCount = inputCount;
  s->gas = gas;
  s->liquid = liquid;
  s->pipeMode = pipeMode;
  s->orientation = orientation;
  s->outletCounter = outletCounter;
  s->sizes = tagACD_ReibaiSizeBlock::Take();
  if (work) {
    if (work->routePts) s->savedPts.Copy(*work->routePts);
    if (work->ptFlags)
      for (uint32_t i = 0; i < work->ptFlags->GetSize(); ++i) s->savedFlags.Add((*work->ptFlags)[i]);
    s->sizeAnswer = work->sizeAnswer;
    if (extraPoint) {
      const bool head = work->atHead != 0;
      std::vector<tagRPT3> pts = s->savedPts.Points();
      pts.insert(head ? pts.begin() : pts.end(), tagRPT3{});
      s->savedPts.SetNum(0);
      for (const tagRPT3& p : pts) s->savedPts.Add(p);
      if (head) {
        const uint8_t one = 1;
        s->savedFlags.Insert(&one, 0);
      } else {
        s->savedFlags.Add(1);
      }
    }
  }
  undoSteps.push_back(std::move(s));
}

void ACC_CReibaiRunEnd::ReleaseSnapshots() {
  undoSteps.clear();
  syncFigures.clear();
}

void ACC_CReibaiRunEnd::SetSameNameSheet(BGB_CZum* zum) {
  const BGB_CSheet* own = work ? work->sheet : nullptr;
  sheet = nullptr;
  if (!zum || !own) return;
  for (BGB_CSheet* s = zum->firstSheet; s; s = s->next)
    if (s->name == own->name) {
      sheet = s;
      return;
    }
}

void ACC_CReibaiRunEnd::ConvertSnapshots(int mode, const Conversion& toPlan, int flag, const Conversion& fromPlan,
                                          BGB_CSheet* newSheet) {
  for (std::unique_ptr<tagACD_ReibaiUndoStep>& step : undoSteps) {
    B_CFormVctPt& pts = step->savedPts;
    for (uint32_t i = 0; i < pts.GetNum(); ++i) {
      tagRPT3 p = pts.GetPt(i);
      if (mode == 2) {
        if (toPlan) p = toPlan(p);
        if (flag != 1 && fromPlan) p = fromPlan(p);
      } else if (fromPlan) {
        p = fromPlan(p);
      }
      pts.SetPt(i, p);
    }
  }
  if (newSheet) sheet = newSheet;
}

bool ACC_CReibaiRunEnd::PopSnapshot(int32_t inputCount, bool hostUndo) {
  while (!undoSteps.empty() && undoSteps.back()->inputCount > inputCount - 1) undoSteps.pop_back();
  if (undoSteps.empty()) {
    syncFigures.clear();
    return false;
  }
  if (undoSteps.back()->inputCount != inputCount - 1) return false;
  std::unique_ptr<tagACD_ReibaiUndoStep> s = std::move(undoSteps.back());
  undoSteps.pop_back();
  if (work && work->routePts && work->ptFlags) {
    work->routePts->Copy(s->savedPts);
    work->ptFlags->RemoveAll();
    for (uint32_t i = 0; i < s->savedFlags.GetSize(); ++i) work->ptFlags->Add(s->savedFlags[i]);
    work->sizeAnswer = s->sizeAnswer;
  }
  Reset(false);
  gas = s->gas;
  liquid = s->liquid;
  pipeMode = s->pipeMode;
  orientation = s->orientation;
  outletCounter = s->outletCounter;
  sizesRead = 1;
  if (runEndBranch) {
    runEndBranch->reversed = orientation;
    if (!runEndBranch->IsKit()) runEndBranch->spanPortSelector = outletCounter + 1;
  }
  built = 0;
  // The bar and the settings go back to the sizes before the pick.
  if (bar) bar->TakeMemberSizes(static_cast<uint8_t>(pipeMode), gas, liquid);
  s->sizes.Put();
  if (hostUndo) {
    ACC_CMainDataGuard guard(0, 1);
    BGB_CZum* zum = bgbZidToPtr(zid);
    BLI_CNotePilot pilot(zum);
    if (!zum || !pilot.Undo()) MessageBeep(0);
  }
  for (B_FigNode*& f : syncFigures)
    if (f && !bfigIsAlive(f)) f = nullptr;
  return true;
}

void ACC_CReibaiRunEnd::SyncFigures() {
  for (B_FigNode* f : syncFigures) acmdReibSyncSizes(f, zid);
  syncFigures.clear();
}

uint8_t ACC_CReibaiRunEnd::FlipOrientation() {
  if (!runEndBranch) return 0;
  orientation = (orientation + 1) % 2;
  runEndBranch->reversed = orientation;
  return acmdReibRunEndBranch(this, nullptr);
}

uint8_t ACC_CReibaiRunEnd::NextOutlet() {
  if (!runEndBranch) return 0;
  ++outletCounter;
  if (!runEndBranch->IsKit()) {
    // A tee goes between its branch and its run end straight on: the branch on the far side
    // would take the run back across the pipe.
    runEndBranch->spanPortSelector = outletCounter + 1;
    runEndBranch->outletLocked = 1;
    return acmdReibRunEndBranch(this, nullptr);
  }
  // Only the branch outlets take the new sizes: the counter goes from one to the other.
  runEndBranch->outlet = runEndBranch->outlet == 0 ? 1 : 0;
  runEndBranch->outletLocked = 1;
  return acmdReibRunEndBranch(this, nullptr);
}

void acmdReibSyncSizes(B_FigNode* node, int16_t zid) {
  if (!alive(node)) return;
  ZFG_PortListReply r;
  if (bobjSend(node, ZFG_MSG_PORT_LIST, &r) != 0) return;
  const ZGB_CShoki* shoki = acdShokiOfZid(zid);
  if (bfigHandleID(node) == kEquip) {
    // A unit or a branch kit: each tap joined to a member takes the member's sizes and usage.
    for (uint32_t i = 0; i < r.ports.GetSize(); ++i) {
      const ZFG_PortEntry& e = r.ports[i];
      B_FigNode* partner = partnerOf(node, e);
      double g = 0, l = 0;
      if (!partner || bfigHandleID(partner) == kEquip || !sizesAt(partner, e.point, &g, &l)) continue;
      acmdReibSetTapSizes(node, e.tap, partner, shoki, g, l);
    }
    return;
  }
  // A member: its own sizes per end, and at each end joined to another member that member's
  // sizes (an end of the run, the first or the second, hands them to the end after it too).
  tagZFG_BziRegenParm s;
  const uint32_t n = std::min<uint32_t>(r.ports.GetSize(), 4);
  bool any = false;
  for (uint32_t i = 0; i < n; ++i) {
    double g = 0, l = 0;
    if (sizesAt(node, r.ports[i].point, &g, &l)) {
      s.gas[i] = g;
      s.liquid[i] = l;
      any = true;
    }
  }
  if (!any) return;
  const tagZFG_BziRegenParm own = s;
  for (uint32_t i = 0; i < n; ++i) {
    B_FigNode* partner = partnerOf(node, r.ports[i]);
    double g = 0, l = 0;
    if (!partner || bfigHandleID(partner) == kEquip || !sizesAt(partner, r.ports[i].point, &g, &l)) continue;
    for (uint32_t k = i; k < n && k <= (i < 2 ? i + 1 : i); ++k) {
      s.gas[k] = g;
      s.liquid[k] = l;
    }
  }
  // Only sizes that end up other than the member's own re-make it (an end handed a size that the
  // next end's own partner then puts back is no change).
  bool changed = false;
  for (uint32_t k = 0; k < n; ++k)
    if (lfigCmpr1D(own.gas[k], s.gas[k]) != 0 || lfigCmpr1D(own.liquid[k], s.liquid[k]) != 0) changed = true;
  s.shoki = const_cast<ZGB_CShoki*>(shoki);
  if (!changed) return;
  // A fitting re-made in other sizes may stand its ports elsewhere (a tee's run ends follow the
  // size of its branch): the pipes joined there follow the ports and are joined again.
  ZFG_CChkFlngPos before(node);
  if (bobjSend(node, ZFG_MSG_REBUILD, &s) == 0) before.Renew();
}
