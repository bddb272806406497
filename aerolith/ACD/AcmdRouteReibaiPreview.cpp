// The callbacks of the member connection step's three inputs: the previews that follow the
// cursor. In ordinary mode they draw the lists the re-layout left in the work record; in
// refrigerant mode the preview engine first makes the route follow the cursor and outlines its
// pipe lines.
#include <algorithm>
#include <cstdio>

#include "ACC_FigNode.h"
#include "ACC_Geom.h"
#include "ACC_MainDataGuard.h"
#include "ACC_RecInit.h"
#include "codekit.h"
#include "ventui.h"
#include "zfg_reibai.h"
#include "AcmdReib.h"
#include "ACC_ReibaiBunki.h"
#include "AcmdRootPoint.h"
#include "AcmdRouteConnect.h"
#include "figstore.h"
#include "forms.h"
#include "framekit.h"
#include "AcmdRouteWork.h"

namespace {

constexpr uint32_t kMainColour = 0x7F100012u;
constexpr uint32_t kSecondColour = 0x7F100011u;

void freeList(B_CListForm*& l) {
  if (!l) return;
  l->DelAll();
  delete l;
  l = nullptr;
}

int16_t picksZid(const tagBCD_WIZD_Save* rec) {
  if (rec && rec->pickList && rec->pickCount > 0) return rec->pickList->GetAt(0)->zid;
  return BGB_sCSys.curZid;
}

// Draws the two lists of the work record and frees them (the second only when it has entries
// with `secondOnlyFilled`).
void drawLists(const tagBCD_WIZD_Save* rec) {
  tagACD_RouteWork& w = acmdRouteWork;
  const int16_t zid = picksZid(rec);
  acmdRouteConnectDraw(zid, w.list1, &w.tempDisp1, kMainColour);
  freeList(w.list1);
  acmdRouteConnectDraw(zid, w.list2, &w.tempDisp2, kSecondColour);
  freeList(w.list2);
}

int track(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec, int mode) {
  tagACD_RouteWork& w = acmdRouteWork;
  if (BGB_sParmData.eventWord & ACD_EV_CANCELLED) return 0;
  if (item->counter == BCD_PHASE_END || (mode == 2 && item->counter == BCD_PHASE_RESUME)) return 0;
  if (!rec->pickList || rec->pickCount <= 0) return 0;
  if (!bclbZidExistChk(picksZid(rec))) {
    freeList(w.list1);
    freeList(w.list2);
    return bclbWizdEndTrue(item, rec, ACD_PT_DONE, 0x2103000F, 0);
  }
  if (acmdRouteConnectState.refrigerant) {
    if (mode == 3 && item->counter != BCD_PHASE_RESUME) {
      tagRPT at{};
      if (!bclbGetMousePos(&at, picksZid(rec))) {
        freeList(w.list1);
        freeList(w.list2);
        return 0;
      }
    }
    if (acmdRouteReibaiPreview(rec, mode) == -1) {
      freeList(w.list1);
      return 0;
    }
  }
  drawLists(rec);
  return 0;
}

}  // namespace

int acmdRouteConnectShowStart(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  tagACD_RouteWork& w = acmdRouteWork;
  tagACD_ReibaiWork& rw = acmdRouteConnectWork();
  if (!acmdRouteConnectState.refrigerant) return 0;
  const bool shows = rw.startOnEquip || rw.startVariants >= 2;
  if (!shows && rw.startVariants == 0) return 0;
  if (shows) {
    if (acmdRouteReibaiPreview(rec, 1) == -1) {
      freeList(w.list1);
      return 0;
    }
    if (rw.startOnEquip)
      acmdReibaiCopyVariant(rw.routePts, rw.ptFlags, rw.varEquip, rw.flagsEquip);
    else
      acmdReibaiCopyVariant(rw.routePts, rw.ptFlags, rw.varBranch, rw.flagsBranch);
  }
  acmdRouteConnectDraw(picksZid(rec), shows ? w.list1 : nullptr, &w.tempDisp1, kMainColour);
  freeList(w.list1);
  return 0;
}

int acmdRouteConnectTrackEnd(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec) { return track(item, rec, 2); }
int acmdRouteConnectTrackRoute(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec) { return track(item, rec, 3); }


void acmdRouteReibaiFillParm(tagACD_BziCreateParm* parm, tagACD_BziAttrRec* attr, const B_CFormVctPt& line,
                             BGB_CSheet* sheet, BGB_CZum* zum, double gas, double liquid) {
  accInitSettingsParm(parm);
  accCopyAgbSettings(attr);
  attr->sysKind = 0;
  for (int k = 0; k < 4; ++k) {
    attr->refr1[k] = gas;
    attr->refr2[k] = liquid;
  }
  std::snprintf(parm->code, sizeof parm->code, "%s", ACD_REIBAI_PIPE_CODE);
  parm->zum = zum;
  parm->sheet = sheet;
  parm->shoki = zum ? ZGB_sCSys.GetShoki(zum) : nullptr;
  parm->attr = attr;
  const uint32_t n = std::min<uint32_t>(line.GetNum(), 19);
  if (n < 2) return;
  parm->start = line.GetPt(0);
  for (uint32_t k = 1; k < n; ++k) parm->pts[k - 1] = line.GetPt(k);
  const tagRPT3 last = line.GetPt(n - 1);
  parm->pts[n - 1] = {last.x, last.y, last.z + 1};
  parm->segCount = static_cast<uint8_t>(n - 1);
}

int acmdRouteReibaiPreview(tagBCD_WIZD_Save* rec, int mode) {
  tagACD_ReibaiWork& w = acmdRouteConnectWork();
  tagACD_RouteWork& rw = acmdRouteWork;
  if (mode == 1 && !w.startOnEquip && w.startVariants <= 1) return 0;
  if (!w.routePts || !w.ptFlags || w.routePts->GetNum() == 0) return 0;
  if (mode == 3) acmdRouteReibaiFollowSteps();
  // Sizes typed in the bar since the branches were built: their outlets follow, and the route.
  acmdRouteReibaiTakeSizes();
  const int16_t zid = picksZid(rec);
  BGB_CZum* zum = bgbZidToPtr(zid);
  BGB_CSheet* sheet = w.sheet ? w.sheet : (zum ? zum->firstSheet : nullptr);
  B_CFormVctPt local;
  local.Copy(*w.routePts);
  B_CAEAR<uint8_t> flags(20, 10);
  acmdReibaiCopyVariant(nullptr, w.ptFlags, nullptr, &flags);

  // The cursor at the height the bar chooses.
  ACD_BziSizeReibai* bar = acmdRouteConnectBar();
  const int16_t hi = bar ? bar->heightIndex : 0;
  const double h = accScaleByView3(hi >= 0 && hi < 20 ? AGB_sCSys.block.fl[hi] : AGB_sCSys.GetLevel(), sheet);
  tagRPT followed{0, 0};
  int follow = 1;
  if (w.keepHit <= 0) {
    // The bar's return bend; a route of its start alone turns with the 90-degree one unless the
    // choice is "任意".
    const int choice = bar ? bar->returnBend : w.returnBend;
    const int bend = local.GetNum() == 1 && choice != 2 ? 0 : choice;
    follow = acmdReibaiFollowCursor(&local, &flags, BGB_sCSys.curPoint.x, BGB_sCSys.curPoint.y, h, w.atHead, 0,
                                    bend, 1, &followed, &w.startDir);
  }
  acmdRoutePtsDropBacktrack(&local, nullptr);
  B_CListForm preview;
  if (w.lines) zfigReibaiCreatePramPt(&local, w.lines, w.atHead);
  const bool parts = mode != 1 && w.lines && !w.lines->empty();
  if (parts) {
    double gas = 0, liquid = 0;
    acmdRouteReibaiSizes(&gas, &liquid);
    ZGB_CShoki* shoki = zum ? ZGB_sCSys.GetShoki(zum) : nullptr;
    ZFG_CBziCreateNormal creator(FIG_KIND_MEMBER, sheet, &AGB_sCSys.block, shoki);
    for (size_t i = 0; i < w.lines->size(); ++i) {
      tagACD_BziCreateParm parm;
      tagACD_BziAttrRec attr;
      acmdRouteReibaiFillParm(&parm, &attr, (*w.lines)[i], sheet, zum, gas, liquid);
      parm.flag552 = 1;
      parm.flag553 = 1;
      if (creator.PreBziCreate(&parm) != 0) {
        if (i > 0) continue;
        if (mode == 2) {
          acmdRouteConnectState.previewFailed = 1;
          bmsgSet(ACD_MSG_CONN_PARTS, 4, nullptr, 0);
          bmsgDispMsgBox(0);
          if (w.undoPending && zum) {
            ACC_CMainDataGuard guard(1, 1);
            BLI_CNotePilot pilot(zum);
            if (!pilot.Undo()) MessageBeep(0);
            BGB_sCSys.redraw = 1;
            w.undoPending = 0;
          }
        }
        preview.DelAll();
        return -1;
      }
      creator.GetFig(&preview);
    }
  }
  // The branches the route starts or ends at on pipes' bodies are shown with it.
  if (parts)
    for (ACC_CReibaiBunki* takeOut : {acmdReibaiStartBranchUsed(&w) ? w.startTakeOut : nullptr,
                                      acmdReibaiEndBranchUsed(&w) ? w.endTakeOut : nullptr})
      if (takeOut) preview += takeOut->form;
  if (!rw.list1) rw.list1 = new B_CListForm;
  *rw.list1 += preview;
  preview.DelAll();
  // The next pick is held at the vertex next to the free end.
  const uint32_t n = local.GetNum();
  if (n >= 2) {
    tagRPT3 base = w.atHead ? local.GetPt(1) : local.GetPt(n - 2);
    if (follow == 0 && mode != 1) base = {followed.x, followed.y, base.z};
    BGB_sCSys.coordSet.SetHoldBase(zid, base);
  }
  return 0;
}
