// Step 502 of "subset", phase 1300: the loaded part drawn into the drawing, one copy in free
// and stamp mode, one per layout entry in area mode; a part that went into a run is grouped
// with its run member.
#include "ACC_MainDataGuard.h"
#include "ACD_SBDR.h"
#include "ACMDSBST.h"
#include "figplace.h"
#include "framekit.h"
#include "geomkit.h"

ACMD_SOURCE_INFO(".\\ACD\\Acmdsbs4");

namespace {

tagACD_SubsetPlaceState& S() { return acdSubsetState; }

B_FigNode* partNode() { return S().compDisp ? S().compDisp->GetPartNode() : nullptr; }

// One copy at a point and angle; null (after notification 63) when it cannot be drawn.
B_FigNode* drawCopy(const tagRPT& at, double angle, bool joinRun) {
  tagACD_SubsetPlaceState& st = S();
  BGB_CSheet* sheet = st.lastSheet;
  if (!sheet) {
    BGB_CZum* zum = bgbZidToPtr(BGB_sCSys.curZid);
    sheet = zum ? zum->firstSheet : nullptr;
  }
  // A part that goes into a run stands between the two pieces of the member it was put into:
  // the member is cut first so that the part drawn there joins both pieces.
  if (joinRun && st.popInHead && bfigIsAlive(st.popInHead) && st.popInEngine) st.popInEngine->CutRun();
  B_FigNode* node = st.compDisp ? st.compDisp->DrawProc(sheet, at, angle) : nullptr;
  if (!node) {
    bgbMsgNotify(63, 0, 0);
    return nullptr;
  }
  BPG_CPlaceGroup::Instance()->Replace();
  return node;
}

void restoreLevel(ACD_CSubsetSizePanel* panel) {
  if (!panel->IsCtlEnabled(IDC_SBS_FL)) {
    panel->EnableCtl(IDC_SBS_FL, true);
    if (B_FigNode* part = partNode()) {
      ZCO_LevelRec r;
      r.level = panel->m_FL;
      bobjSend(part, ZCO_MSG_LEVEL_SET, &r);
    }
  }
}

void keepPanel(ACD_CSubsetSizePanel* panel) {
  panel->ReadSizeEdits();
  panel->GetSizeSet(&S().savedPanel);
  S().popIn = panel->IsCtlChecked(IDC_SBS_POPIN) ? 1 : 0;
}

}  // namespace

int32_t acmdSubsetCommit(tagBCD_IF_Item*) {
  tagACD_SubsetPlaceState& st = S();
  ACC_CMainDataGuard guard(0, 1);
  BPG_CPlaceGroup::Instance()->SetMode(1);
  B_FigNode* node = nullptr;
  switch (st.placeMode) {
    case ACD_SBS_MODE_FREE: {
      ACD_CSubsetSizePanel* panel = st.freePanel;
      if (panel && panel->IsCtlChecked(IDC_SBS_MIRROR)) st.placeAngle = lfigNormlzAng(st.placeAngle - 180.0);
      node = drawCopy(st.placePoint, st.placeAngle, true);
      if (!node) return 0x2000022;
      if (panel) {
        restoreLevel(panel);
        keepPanel(panel);
      }
      if (st.compDisp) st.compDisp->ExplodeComp(node);
      break;
    }
    case ACD_SBS_MODE_STAMP: {
      ACD_CSubsetDrag* panel = st.stampPanel;
      const bool intoRun = panel && !panel->IsCtlEnabled(IDC_SBS_FL);
      node = drawCopy(st.placePoint, intoRun ? st.placeAngle : lfigNormlzAng(st.placeAngle + st.stampRotation), intoRun);
      if (!node) return 0x2000022;
      if (panel && intoRun) {
        restoreLevel(panel);
        if (st.popInEngine && st.popInEngine->HasMember()) {
          st.popInEngine->Reset();
          st.compDisp->TempFigDelete();
          st.compDisp->MoveBasePt();
        }
      }
      if (panel) keepPanel(panel);
      if (st.compDisp) st.compDisp->ExplodeComp(node);
      break;
    }
    case ACD_SBS_MODE_AREA:
      for (const tagACD_CompInfo& e : st.areaLayout) {
        node = drawCopy(tagRPT{e.x, e.y}, e.angle, false);
        if (!node) return 0x2000022;
        st.compDisp->ExplodeComp(node);
      }
      break;
    default: break;
  }
  st.lastSheet = nullptr;
  return 0x2000022;
}
