// The route engine's door to the route panel.
#include "AcmdRootSub.h"

#include <cmath>
#include <cstring>

#include "ACC_Geom.h"
#include "ACD_ROT1.h"
#include "AcmdRolb2.h"
#include "AcmdRootSvc.h"
#include "AcmdRouteHost.h"
#include "codekit.h"
#include "framekit.h"
#include "ventui.h"
#include "corekit.h"
#include "AcmdRootData.h"
#include "AcmdRootContext.h"
#include "AcmdRouteSizeRec.h"
#include "AcmdRunKind.h"

// These two values outlive the panel: creation copies them in and destruction copies them back, so
// a reopened panel starts with the connection kind and usages it was closed with.
uint8_t acmdRoutePanelConnKind = 1;
int32_t acmdRoutePanelUsageMemory[5] = {0, 0, 0, 0, 0};

namespace {

// Colours the run's temporary display is locked to: the run, then the second outline.
constexpr uint32_t kTempColorRun = 2131755026u;
constexpr uint32_t kTempColorSecond = 2131755025u;

// Exit handler. Unlike acmdRouteDestroyPanel it saves nothing from the panel, since the memory
// goes back to its initial 1 and zeros anyway.
void resetPanelMemory() {
  if (acmdRootContext.panel) {
    delete acmdRootContext.panel;
    acmdRootContext.panel = nullptr;
  }
  acmdRoutePanelConnKind = 1;
  std::memset(acmdRoutePanelUsageMemory, 0, sizeof(acmdRoutePanelUsageMemory));
}

// The constant exists for its initialiser, which registers the exit handler during static
// initialisation, so no caller has to do it.
const bool kRegistered = [] {
  lsysRegisterExitProc(&resetPanelMemory);
  return true;
}();

// A zero handle from the display is turned into 1, because acmdRouteShowTempRun reads zero as "not
// shown yet" and would otherwise take a failed attempt for one still to be made.
BDP_HTEMP showForm(int16_t zid, const B_CListForm* form, uint32_t color) {
  BDP_CTempInf info;
  info.SetLockColor(color);
  BDP_HTEMP h = bdspTempFig(zid, &info, form, 0);
  return h ? h : 1;
}

}  // namespace

ACD_ROT1* acmdRoutePanel() { return acmdRootContext.panel; }

void acmdRouteCreatePanel() {
  if (acmdRootContext.panel) return;
  auto* p = new ACD_ROT1();
  p->connKind = acmdRoutePanelConnKind;
  std::memcpy(p->usageMemory, acmdRoutePanelUsageMemory, sizeof(p->usageMemory));
  acmdRootContext.panel = p;
}

void acmdRouteDestroyPanel() {
  ACD_ROT1* p = acmdRootContext.panel;
  if (!p) return;
  // The values must be copied out before the delete, as they live in the panel object.
  acmdRoutePanelConnKind = p->connKind;
  std::memcpy(acmdRoutePanelUsageMemory, p->usageMemory, sizeof(acmdRoutePanelUsageMemory));
  delete p;
  acmdRootContext.panel = nullptr;
}

// Only fields that differ are written, and the shown record is updated with each write, so a
// repeated call with the same size leaves the panel alone. The record must therefore be kept by
// the caller between calls.
void acmdRouteSetPanelValue(tagACD_RouteSize* shown, tagACD_RouteSize size, uint8_t runKind) {
  ACD_ROT1* p = acmdRootContext.panel;
  if (!p || !shown) return;
  switch (runKind) {
    case ACD_RUN_RECT:
      if (size.size1 != shown->size1) {
        p->SetFieldValue(IDC_ROT1_W, size.size1, 0, nullptr);
        shown->size1 = size.size1;
      }
      if (size.size2 != shown->size2) {
        p->SetFieldValue(IDC_ROT1_H, size.size2, 0, nullptr);
        shown->size2 = size.size2;
      }
      break;
    case ACD_RUN_ROUND:
      if (size.size1 != shown->size1) {
        p->SetFieldValue(IDC_ROT1_D, size.size1, 0, nullptr);
        shown->size1 = size.size1;
      }
      break;
    case ACD_RUN_PIPE:
    case ACD_RUN_DRAIN:
      if (size.size1 != shown->size1) {
        p->SetPipeSize(size.size1);
        shown->size1 = size.size1;
      }
      break;
    default:
      if (size.sizeA != shown->sizeA) {
        p->SetValueByCtrl(IDC_ROT1_GAS, size.sizeA, 0);
        shown->sizeA = size.sizeA;
      }
      if (size.sizeB != shown->sizeB) {
        p->SetValueByCtrl(IDC_ROT1_LIQUID, size.sizeB, 0);
        shown->sizeB = size.sizeB;
      }
      break;
  }
}

void acmdRouteShowLevel(double level, uint8_t runKind, uint8_t snap, const double* reference) {
  ACD_ROT1* p = acmdRootContext.panel;
  if (!p) return;
  // The incoming centre level is converted to the edge chosen by levelRef: with a height of 300, a
  // centre of 2500 shows as 2650 for 1 and 2350 for 2. Other values leave the centre.
  if (runKind == 0 && AGB_sCSys.block.kind == AGB_KIND_RECT_DUCT) {
    double half = AGB_sCSys.block.wh[0][1] / 2.0;
    if (AGB_sCSys.levelRef == 1) {
      level += half;
    } else if (AGB_sCSys.levelRef == 2) {
      level -= half;
    }
  }
  bool design = AGB_sCSys.GetSekkeiMode() != 0;
  int32_t snapNow = (snap && !design) ? 1 : 0;
  if (reference) {
    // Here the distance to the reference decides, not the change since the last call: beyond 0.1
    // the field is written every time, within 0.1 only if the level changed, and then without snap
    // or reference.
    if (std::fabs(level - *reference) > 0.1) {
      p->level = level;
      p->SetFieldValue(IDC_ROT1_FL, level, snapNow, reference);
    } else if (level != p->level) {
      p->level = level;
      p->SetFieldValue(IDC_ROT1_FL, level, 0, nullptr);
    }
    return;
  }
  // Small changes are dropped without storing them, so they add up: from 2500.0, a call with
  // 2500.08 is ignored, but 2500.16 is still compared with 2500.0 and is written.
  if (std::fabs(level - p->level) <= 0.1) return;
  p->level = level;
  p->SetFieldValue(IDC_ROT1_FL, level, snapNow, nullptr);
}

int acmdRouteApplyUsageLevel() {
  ACD_ROT1* p = acmdRootContext.panel;
  if (!p) return 0;
  ZGB_CShoki* s = ZGB_sCSys.GetShoki(acdZumFromId(0));
  int sel = p->ComboGetCurSel(IDC_ROT1_YOTO);
  if (!s || sel < 0 || sel >= ARot_CComboBox::kMaxItems) return 0;
  // The combo position is not the table row; keys translates it. A row outside the table gives
  // level 0.
  int row = p->yotoCombo.keys[sel];
  double level;
  if (p->runKind == 0 || p->runKind == 1) {
    level = row >= 0 && row < ZGB_DUCT_YOTO_COUNT ? s->ductYoto[row].level : 0;
  } else {
    level = row >= 0 && row < ZGB_PIPE_YOTO_COUNT ? s->pipeYoto[row].level : 0;
  }
  // The usage level is taken as levelRef 2. Half the height is added here because
  // acmdRouteShowLevel expects a centre and subtracts the same half again for a rectangular duct
  // block, so the field shows the table's level.
  if (p->runKind == 0) {
    p->ComboSetCurSel(IDC_ROT1_LEVELREF, 2);
    p->levelRef = 2;
    AGB_sCSys.levelRef = 2;
    level += AGB_sCSys.block.wh[0][1] / 2.0;
  }
  acmdRouteShowLevel(level, static_cast<uint8_t>(p->runKind), 0, nullptr);
  return 0;
}

int acmdRouteShowTempRun(int16_t zid, B_CListForm** formA, B_CListForm** formB, BDP_HTEMP* handleA,
                         BDP_HTEMP* handleB) {
  // A form is consumed only while its handle is still zero: it is shown, deleted and the caller's
  // pointer cleared. With a handle already set, the form stays with the caller.
  if (handleA && *handleA == 0 && formA && *formA) {
    *handleA = showForm(zid, *formA, kTempColorRun);
    delete *formA;
    *formA = nullptr;
  }
  if (!handleB || *handleB != 0) return 0;
  if (formB && *formB) {
    // An empty second outline is deleted without being shown; its handle stays zero, so a later
    // call can still show one.
    if ((*formB)->GetEntryNum() > 0) *handleB = showForm(zid, *formB, kTempColorSecond);
    delete *formB;
    *formB = nullptr;
  }
  return 0;
}

int acmdRouteRefrigerantSizeMode() {
  ACD_ROT1* p = acmdRootContext.panel;
  return p && p->runKind == ACD_RUN_REFR ? 0 : -1;
}

// Without settings passed in, those of id 0 are used.
int acmdRouteIsEquipRoomMode(ZGB_CShoki* shoki) {
  ZGB_CShoki* s = shoki ? shoki : ZGB_sCSys.GetShoki(acdZumFromId(0));
  if (!s || !acmdMachineRoomOption()) return 0;
  return s->general.machineRoomBranch == 1 && s->general.machineRoomTee == 4 ? 1 : 0;
}

uint8_t acmdRouteGetBuildFlag() { return acmdRootData.buildFromStart; }
void acmdRouteSetBuildFlag(uint8_t flag) { acmdRootData.buildFromStart = flag; }

// Supports at the ends of two segments: each pair is the end point moved one unit back toward the
// segment's start, then the end point itself. The six attribute words are the run's size record
// as the support creator takes it.
int acmdRouteMakeSupportsAlong(BGB_CSheet* sheet, int32_t, tagRVCT3 seg1, tagRVCT3 seg2, int32_t kind,
                               int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5, int32_t a6,
                               tagRPT3 offset) {
  tagACD_SupportArgs args;
  args.sheet = sheet;
  const tagRVCT3* segs[2] = {&seg1, &seg2};
  for (int k = 0; k < 2; ++k) {
    // The unit vector points from the end to the start: for a segment from (0,0,0) to (1000,0,0)
    // the pair is (999,0,0), (1000,0,0), which gives the support creator a direction as well as a
    // place.
    const tagRPT3 u = accPt3Unit(segs[k]->s.Sub(segs[k]->e));
    args.pts[2 * k] = segs[k]->e.Add(u);
    args.pts[2 * k + 1] = segs[k]->e;
  }
  const int32_t words[6] = {a1, a2, a3, a4, a5, a6};
  // The words are copied bytewise, so they must come in the record's field order; the assertion
  // catches only a change of its size.
  static_assert(sizeof words == sizeof args.size);
  std::memcpy(&args.size, words, sizeof words);
  args.offset = offset;
  args.kind = static_cast<uint8_t>(kind);
  args.sysKind = -1;
  args.usage = -1;
  return acmdRouteMakeSupportSet(args) ? 1 : 0;
}

int acmdRouteMakeSupportOnLegs(BGB_CSheet* sheet, int32_t ignored, tagRVCT3 seg1, tagRVCT3 seg2, int32_t kind,
                               int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5, int32_t a6,
                               tagRPT3 offset) {
  return acmdRouteMakeSupportsAlong(sheet, ignored, seg1, seg2, kind, a1, a2, a3, a4, a5, a6, offset);
}
