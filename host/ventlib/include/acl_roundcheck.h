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
