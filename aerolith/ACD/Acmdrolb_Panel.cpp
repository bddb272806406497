// Route library: the route panel's kind and usage taken from a run end, and the checks of its
// size edits before a segment is drawn.
#include "ACD_ROT1.h"
#include "Acmdrolb.h"
#include "AcmdRouteHost.h"
#include "corekit.h"
#include "framekit.h"
#include "win32/win32.h"
#include "codekit.h"
#include "AcmdRootMember.h"
#include "AcmdRouteSizeRec.h"
#include "AcmdRunKind.h"

static LDE_CSourceInfo s_srcInfo(".\\ACD\\Acmdrolb_Panel");

namespace {

constexpr uint32_t kMsgOneSizeZero = 0x500400D3;
constexpr uint32_t kMsgBBelowA = 0x5004000A;
constexpr uint32_t kMsgNoSize = 0x5004001E;

void showMessage(uint32_t code) {
  bmsgSet(code, 4, nullptr, 0);
  bmsgDispMsgBox(0);
}

bool liquidShown(ACD_ROT1* panel) { return panel->GetSafeHwnd() && panel->IsCtlVisible(IDC_ROT1_LIQUID); }

}  // namespace

void acmdRouteSyncPanelKindYoto(const tagACD_RootMember* end, ACD_ROT1* panel, uint8_t force) {
  if (!end || !panel) return;
  const ZGB_CShoki* shoki = acmdShokiOf(nullptr);
  if (!force && shoki && shoki->general.usageFromMember != 0) return;
  if (end->endState == ACD_END_NONE) return;
  bool crossed = (panel->runKind == ACD_RUN_RECT && end->runKind == ACD_RUN_ROUND) ||
                 (panel->runKind == ACD_RUN_ROUND && end->runKind == ACD_RUN_RECT);
  if (force || !crossed) panel->SelectChoice(IDC_ROT1_KIND, end->runKind);
  panel->SelectChoice(IDC_ROT1_YOTO, static_cast<unsigned>(end->usageRow));
}

int acmdRouteCheckDesignSizes(tagACD_RouteSize* out, ACD_ROT1* panel) {
  if (!panel || !acmdDesignMode() || panel->runKind != ACD_RUN_RECT) return 1;
  if ((panel->width == 0) != (panel->height == 0)) {
    showMessage(kMsgOneSizeZero);
    panel->SetFieldValue(IDC_ROT1_W, panel->designW, 0, nullptr);
    panel->SetFieldValue(IDC_ROT1_H, panel->designH, 0, nullptr);
    out->size1 = static_cast<int16_t>(panel->designW);
    out->size2 = static_cast<int16_t>(panel->designH);
    return 0;
  }
  panel->designW = panel->width;
  panel->designH = panel->height;
  return 1;
}

void acmdRouteCheckPanelSizes(tagACD_RouteSize* out, ACD_ROT1* panel) {
  if (!panel) return;
  bool bShown = liquidShown(panel);
  bool refused = false;
  if (bShown && panel->gasSize < panel->liquidSize) {
    showMessage(kMsgBBelowA);
    refused = true;
  }
  if (bShown) {
    if (panel->gasSize <= 0 || panel->liquidSize <= 0) {
      showMessage(kMsgNoSize);
      refused = true;
    }
  } else if (panel->gasSize <= 0) {
    showMessage(kMsgNoSize);
    refused = true;
  }
  if (!refused) {
    panel->keptGas = panel->gasSize;
    if (bShown) panel->keptLiquid = panel->liquidSize;
    return;
  }
  panel->SetValueByCtrl(IDC_ROT1_GAS, panel->keptGas, 0);
  out->sizeA = panel->keptGas;
  if (bShown) {
    panel->SetValueByCtrl(IDC_ROT1_LIQUID, panel->keptLiquid, 0);
    out->sizeB = panel->keptLiquid;
  }
}
