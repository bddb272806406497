// The straight end-connection handler of round ducts and pipes: the run is joined to the member
// at the segment's start (the end-connection run builder) and laid on towards the pick.
#include "ACC_SourceInfo.h"
#include "AcmdRouteDispatch.h"
#include "AcmdRouteEndConn.h"
#include "Acmdrolb.h"
#include "figstore.h"
#include "AcmdRootContext.h"
#include "AcmdRootData.h"
#include "AcmdRootRun.h"
#include "AcmdRootMember.h"
#include "AcmdRouteSizeRec.h"

ACMD_SOURCE_INFO(".\\ACD\\AcmdRouteDispatch_Straight.cpp");

void acmdRouteEndStraight(tagACD_RootContext& ctx, BGB_CSheet* sheet, tagRVCT3* seg, tagRPT3* up, const tagRPT* picked,
                          double value, uint8_t segClass, B_CListForm* form, uint8_t kind, int pass, int32_t mode,
                          tagACD_RootMember* end, tagACD_RouteSize* size, uint8_t relayout, uint8_t side,
                          B_CListForm* secondForm, int) {
  if (!sheet || !seg || !up || !picked || !end || !size) return;
  tagACD_RootData& st = *ctx.data;
  const bool commit = mode == ACD_BUILD_COMMIT || mode == ACD_BUILD_RELAY_COMMIT;
  if (end->node && bfigIsAlive(end->node)) {
    uint8_t continues = 0, joined = 0;
    // The member's own size at the joint: the run builder compares it with the run's and makes
    // the size change where they differ.
    tagACD_RouteSize endSize = end->size;
    acmdRouteBuildRunSub(ctx, sheet, seg, up, picked, &endSize, kind, pass, form, 4, value, segClass, mode, &continues,
                         &joined, relayout, end, size, side, secondForm, 1);
    *size = endSize;
  }
  tagRPT pk = *picked;
  acmdRouteSegmentGeometry(ctx, sheet, seg, up, &pk, size, form, mode, kind, 0, 0, 0,
                           end->groupAttr);
  if (commit) {
    st.lastSeg = *seg;
    st.createdSize[0] = size->size1;
    st.createdSize[1] = 0;
  } else {
    st.rememberedSize[0] = size->size1;
    st.rememberedSize[1] = 0;
  }
}
