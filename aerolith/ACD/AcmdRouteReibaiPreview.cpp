// The callbacks of the member connection step's three inputs: the previews that follow the
// cursor. In ordinary mode they draw the lists the re-layout left in the work record; in
// refrigerant mode the preview engine first makes the route follow the cursor and outlines its
// pipe lines.
#include "ACC_FigNode.h"
#include "AcmdReib.h"
#include "AcmdRootPoint.h"
#include "AcmdRouteConnect.h"
#include "figstore.h"
#include "forms.h"
#include "framekit.h"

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
      acmdReibaiCopyVariant(rw.route, rw.flags, rw.varEquip, rw.flagsEquip);
    else
      acmdReibaiCopyVariant(rw.route, rw.flags, rw.varBranch, rw.flagsBranch);
  }
  acmdRouteConnectDraw(picksZid(rec), shows ? w.list1 : nullptr, &w.tempDisp1, kMainColour);
  freeList(w.list1);
  return 0;
}

int acmdRouteConnectTrackEnd(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec) { return track(item, rec, 2); }
int acmdRouteConnectTrackRoute(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec) { return track(item, rec, 3); }

int acmdRouteReibaiPreview(tagBCD_WIZD_Save*, int) { return 0; }
