// "bfukaset" steps 502 and 503: the added air volume (ducts) or flow (pipes) at the ports of
// parts. The user selects parts and presses Enter; for one part the dialog shows its values
// port by port (at most four), for several it shows one value that every port of every selected
// part takes.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "ACC_FigNode.h"
#include "ACC_MainDataGuard.h"
#include "ACD_PortLabels.h"
#include "ACD_FKA2.h"
#include "ACD_FKA3.h"
#include "ACD_ImpS.h"
#include "ACMDSRCH.h"
#include "AcmdAttrSel.h"
#include "AcmdDriver.h"
#include "AcmdRouteShared.h"
#include "bsel.h"
#include "codekit.h"
#include "figstore.h"
#include "framekit.h"
#include "zbzi.h"
#include "zfg_portvalue.h"

ACMD_SOURCE_INFO(".\\ACD\\ACMDFUKA");

namespace {

constexpr uint32_t kConfirm = 0x400;
// The unit setting of the added values in a drawing's initial settings (1: "[CMH]"/"[l/min]").
constexpr size_t kUnitsAt = 0x842B;

int unitsOfCurrentDrawing() {
  BGB_CZum* zum = bgbZidToPtr(BGB_sCSys.curZid);
  const ZGB_CShoki* shoki = zum ? ZGB_sCSys.GetShoki(zum) : nullptr;
  return shoki ? reinterpret_cast<const uint8_t*>(shoki)[kUnitsAt] : 1;
}

int32_t kindsOf(B_FigNode* node) {
  int32_t word = 0;
  if (node && bfigIsAlive(node) == 1) bobjSend(node, ZFG_MSG_PORT_VALUE_KINDS, &word);
  return word;
}

bool readValues(B_FigNode* node, uint8_t kind, std::vector<double>* out) {
  ZFG_PortValueRec rec;
  rec.kind = kind;
  if (bobjSend(node, ZFG_MSG_PORT_VALUE_READ, &rec) != 0) return false;
  out->clear();
  for (INT_PTR i = 0; i < rec.values.GetSize(); ++i) out->push_back(rec.values[i]);
  return true;
}

bool writeValues(B_FigNode* node, uint8_t kind, const std::vector<double>& v) {
  ZFG_PortValueRec rec;
  rec.kind = kind;
  for (double x : v) rec.values.Add(x);
  return bobjSend(node, ZFG_MSG_PORT_VALUE_WRITE, &rec) == 0;
}

}  // namespace

int acmdFukaAirPick(B_FigNode* node, void*) { return (kindsOf(node) & 1) ? 1 : 0; }
int acmdFukaFlowPick(B_FigNode* node, void*) { return (kindsOf(node) & 2) ? 1 : 0; }

int acmdFukaAirSelCond(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  if (rec && rec->resetFlag) {
    BGB_sCSel.InitSelCnd();
    BGB_sCSel.AddSelFigCnd(FIG_KIND_MEMBER, 1);
    BGB_sCSel.AddSelFigCnd(FIG_KIND_COMPONENT, 1);
  }
  BGB_sCSel.SetSelCheckFunc(0, &acmdFukaAirPick, 1);
  return 0;
}

int acmdFukaFlowSelCond(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  if (rec && rec->resetFlag) {
    BGB_sCSel.InitSelCnd();
    BGB_sCSel.AddSelFigCnd(FIG_KIND_MEMBER, 1);
    BGB_sCSel.AddSelFigCnd(FIG_KIND_COMPONENT, 1);
  }
  BGB_sCSel.SetSelCheckFunc(0, &acmdFukaFlowPick, 1);
  return 0;
}

namespace {

}  // namespace

// The numbers of the ports of a branch fitting or chamber of three ports or more while its
// dialog is open.
BDP_HTEMP acmdFukaPartPortLabels(B_FigNode* node) {
  if ((node->kind & 0xFFFF) != FIG_KIND_MEMBER) return 0;
  Z_CBzi b(node, 1);
  if (b.GetFlngCnt() <= 2) return 0;
  std::vector<int> ports;
  for (int i = 0; i < b.GetFlngCnt(); ++i) ports.push_back(i);
  return acdShowNumberLabels(BGB_sCSys.curZid, acdPortNumberLabels(node, ports), 0x7F100012);
}

// The numbers of an outlet's ports of one sort while its dialog is open: its air ports (those of
// the duct families) for the air volume, its water ports (every other) for the flow; at most four.
BDP_HTEMP acmdFukaOutletPortLabels(B_FigNode* node, int water) {
  if ((node->kind & 0xFFFF) != FIG_KIND_COMPONENT) return 0;
  std::vector<int> ports;
  const std::vector<ZFG_PortEntry> list = accPortList(node);
  for (size_t i = 0; i < list.size() && ports.size() < 4; ++i) {
    const bool air = list[i].family == 0x0000 || list[i].family == 0x1000;
    if (air != (water == 0)) continue;
    ports.push_back(static_cast<int>(i));
  }
  if (ports.empty()) return 0;
  return acdShowNumberLabels(BGB_sCSys.curZid, acdPortNumberLabels(node, ports), 0x7F100011);
}

int acmdFukaAirSet();
int acmdFukaFlowSet();

namespace {

// The engine of both quantities: 1 when the values were written, 0 when nothing changed.
int fukaSet(bool air) {
  const uint8_t kind = air ? ZFG_PORT_VALUE_AIR : ZFG_PORT_VALUE_FLOW;
  std::vector<B_FigNode*> sel;
  if (acmdAttrSelWalk(&sel, air ? [](B_FigNode* n) { return acmdFukaAirPick(n, nullptr); }
                                : [](B_FigNode* n) { return acmdFukaFlowPick(n, nullptr); }) != 0) {
    ldbgSetErr(acmdSourceInfo.base() | (air ? 0x1D0 : 0x4C3));
    return 0;
  }
  tagACD_FukaValues values;
  values.count = 1;
  std::vector<double> own;
  if (sel.size() == 1) {
    values.count = 0;
    if (readValues(sel[0], kind, &own)) {
      values.count = static_cast<int32_t>(std::min<size_t>(own.size(), 4));
      for (int i = 0; i < values.count; ++i) values.value[i] = std::max(own[i], 0.0);
    } else {
      values.count = 1;
    }
  }
  BDP_HTEMP numbers = 0;
  if (sel.size() == 1)
    numbers = (sel[0]->kind & 0xFFFF) == FIG_KIND_COMPONENT ? acmdFukaOutletPortLabels(sel[0], air ? 0 : 1)
                                                           : acmdFukaPartPortLabels(sel[0]);
  const int units = unitsOfCurrentDrawing();
  INT_PTR r;
  if (air) {
    ACD_CBFukaFuuryo dlg(bwndGetMainFrame(), &values, units);
    r = dlg.DoModal();
  } else {
    ACD_CBFukaRyuryo dlg(bwndGetMainFrame(), &values, units);
    r = dlg.DoModal();
  }
  if (numbers) bdspTempDel(&numbers);
  if (r != IDOK) return 0;
  ACC_CMainDataGuard guard(0, 1);
  if (sel.size() == 1) {
    if (!readValues(sel[0], kind, &own)) return 0;
    for (int i = 0; i < values.count && size_t(i) < own.size(); ++i) own[i] = values.value[i];
    writeValues(sel[0], kind, own);
    return 1;
  }
  for (B_FigNode* n : sel) {
    std::vector<double> v;
    if (!readValues(n, kind, &v)) continue;
    std::fill(v.begin(), v.end(), values.value[0]);
    writeValues(n, kind, v);
  }
  return 1;
}

struct FukaStep {
  AcmdStepTables<1> tables;
  tagBCD_WIZD_Save rec{};

  explicit FukaStep(BCD_WizdFunc selCond) {
    acmdBuildStepRecord(rec, acmdSteps_bfukaset, sizeof(tagBCD_WIZD_Save), {.selMode = 1, .selEnd = &acmdSelCountCheck},
                        {{.kind = 4, .pick = {1, 1, 0, 1}, .inputMode = 0x100, .selMode = 1, .selCond = selCond}},
                        tables);
  }
};

FukaStep s_air(&acmdFukaAirSelCond);
FukaStep s_flow(&acmdFukaFlowSelCond);

int fukaStep(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec, bool air) {
  const int a = bclbWizdStart(item, rec);
  if (a == -1) return bclbWizdEndFalse(item, rec, 0, 0);
  if (a != 0) return bclbWizdEndTrue(item, rec, a == 0x2000012 ? bcdMove(1) : a, 0, 0);
  auto end = [&](int32_t w) { return bclbWizdEndTrue(item, rec, w, 0, 0); };
  switch (item->counter) {
    case BCD_PHASE_START: return end(0x42000021);
    case BCD_PHASE_INPUT:
      if (BGB_sParmData.eventWord & ACMD_EVENT_CANCELLED) return end(ACMD_ANS_CANCELLED);
      // A pick adds a part to the selection; Enter takes the selection.
      return end((BGB_sParmData.eventWord & kConfirm) ? ACMD_ANS_TAKEN : BCD_TAKE_STAY);
    case BCD_PHASE_EXEC:
      air ? acmdFukaAirSet() : acmdFukaFlowSet();
      bselExecSelFreeAll();
      bwndRedrawCmd(BGB_sCSys.curZid);
      return end(ACMD_ANS_EXEC);
    case BCD_PHASE_END:
      BGB_sCSel.SetSelCheckFunc(0, nullptr, 0);
      return end(ACMD_ANS_END);
    case BCD_PHASE_SUSPEND: return end(ACMD_ANS_SUSPEND);
    case BCD_PHASE_RESUME: return end(ACMD_ANS_RESUME);
    default: return 0;
  }
}

}  // namespace

// The air volume of the selected members and outlets, the flow of the selected pipe members and
// fixtures: 1 when the values were written, 0 when nothing changed.
int acmdFukaAirSet() { return fukaSet(true); }
int acmdFukaFlowSet() { return fukaSet(false); }

int acmdFukaAirStep(tagBCD_IF_Item* item) { return fukaStep(item, &s_air.rec, true); }
int acmdFukaFlowStep(tagBCD_IF_Item* item) { return fukaStep(item, &s_flow.rec, false); }

// The member conversion settings step: a one-step table of its own that no command name leads
// to; its dialog's choice is not kept.
tagACMD_CmdSteps acmdSteps_impset = [] {
  tagACMD_CmdSteps t{};
  t.status = 1;
  t.count = 1;
  return t;
}();

namespace {

AcmdStepTables<1> s_impTables;

tagBCD_WIZD_Save s_impRec = [] {
  tagBCD_WIZD_Save w{};
  acmdBuildStepRecord(w, acmdSteps_impset, sizeof(tagBCD_WIZD_Save), {},
                      {{.kind = 4, .guidance = 66, .pick = {1, 1, 0, 1}, .inputHead = {}}}, s_impTables);
  return w;
}();

}  // namespace

int acmdImpSetStep(tagBCD_IF_Item* item) {
  tagBCD_WIZD_Save* rec = &s_impRec;
  const int a = bclbWizdStart(item, rec);
  if (a == -1) return bclbWizdEndFalse(item, rec, 0, 0);
  if (a != 0) return bclbWizdEndTrue(item, rec, a, 0, 0);
  auto end = [&](int32_t w) { return bclbWizdEndTrue(item, rec, w, 0, 0); };
  switch (item->counter) {
    case BCD_PHASE_START: return end(ACMD_ANS_START);
    case BCD_PHASE_INPUT:
      if (BGB_sParmData.eventWord & ACMD_EVENT_CANCELLED) return end(ACMD_ANS_CANCELLED);
      if (rec->inputGiven == 0) return end(ACMD_ANS_TAKEN);
      [[fallthrough]];
    case BCD_PHASE_EXEC: {
      ACD_CImpSet dlg(bwndGetMainFrame());
      dlg.m_nChoice = 0;
      dlg.m_nCheck = 0;
      dlg.DoModal();
      return end(ACMD_ANS_EXEC);
    }
    case BCD_PHASE_END: return end(ACMD_ANS_END);
    case BCD_PHASE_SUSPEND: return end(ACMD_ANS_SUSPEND);
    case BCD_PHASE_RESUME: return end(ACMD_ANS_RESUME);
    default: return 0;
  }
}

[[maybe_unused]] static const bool s_impSetFilled = acmdSetStep(acmdSteps_impset, 501, &acmdImpSetStep);

// The command's driver: step 502 sets the added air volume, step 503 the added flow; 501 is never asked for.
int acmdBfukaset(tagBCD_IF_Item* item) { return acmdRunCommand(item, acmdSteps_bfukaset); }

ACMD_STEP(bfukaset, 502, acmdFukaAirStep);
ACMD_STEP(bfukaset, 503, acmdFukaFlowStep);
ACMD_STEP_SOURCE(bfukaset);
