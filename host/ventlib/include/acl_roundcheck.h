// The outline figures ("外周図形") of part registration: the closed regions that the figures of a
// register box's view form in plan, the region around a clicked point, and the outline figures
// of a view made again (closed polylines carrying the outline mark of zco_figoutline.h).
#pragma once
#include <cstdint>
#include <vector>

#include "bform.h"
#include "forms.h"
#include "geomtypes.h"

// The regions of a view's figures: each figure's outline in plan (a closed polygon), and the
// figures they come from.
struct ACL_CRoundCandidates {
  std::vector<std::vector<tagRPT>> regions;
  void RemoveAll() { regions.clear(); }
  bool IsEmpty() const { return regions.empty(); }
};

// The regions of the figures lying wholly inside the view's area of the drawing (the register
// box and outline figures left out). With search 1 the candidates are looked for and checked,
// with 0 they are only filled again. 0 when the view has material for outlines, 1 when it has
// none (also for a drawing that does not exist or an empty area).
int aclCreateRoundCheck(int16_t zid, int view, ACL_CRoundCandidates* candidates, const B_CEntRegion& area, int search,
                        int reserved);
class BCM_CRegion;
// The answers of the check of a region found around a click.
enum : int { ACL_ROUNDELEM_ACCEPT = 0, ACL_ROUNDELEM_NEXT_VIEW = 1, ACL_ROUNDELEM_STOP = 2 };
// Checks a region found around a click in a view before it becomes one of the view's outlines.
// With `check` 0 every region is accepted. Otherwise: a view that is none of the register box's
// six stops the outlines (ACL_ROUNDELEM_STOP: what was taken is made); a region that encloses no
// area (fewer than three corners, or corners on one line) can give no outline, so the view is
// passed (ACL_ROUNDELEM_NEXT_VIEW); any other region is accepted (ACL_ROUNDELEM_ACCEPT).
int aclCreateRoundCheckElem(const BCM_CRegion& region, int view, int check);
// The outline polyline of a region's border: a closed polyline of the outline figures'
// attribute through its corners.
int aclGetHokanPoly(const std::vector<tagRPT>& border, B_CFormVctPt* out);
// The standard attribute of outline figures (a polyline).
void aclGetRoundAttr(B_CStdAttr* out);
// Deletes the outline figures lying wholly inside the area, so that the view's new ones can be
// made; with the confirmation on, the user is asked first (host message 0x50040107, yes to
// delete). True when the new ones may be made.
bool aclCreateRoundDelOld(int16_t zid, int view, const B_CEntRegion& area, int confirm);
// Makes the outline figures of a view in the drawing; the number made.
int aclCreateRoundExec(int16_t zid, const std::vector<B_CFormVctPt>& outlines, void* reserved);
