// Services that the straight, cap and support-run creators call from their neighbours: the
// outline of a part (AcmdRootSub.h), the piece-length lists (route library) and the support
// builder of the panel source (defined in AcmdRootSub.cpp).
#pragma once
#include <cstdint>
#include "AcmdRouteSizeRec.h"
#include "ACC_RecInit.h"
#include "AcmdRootSub.h"
#include "Acmdrolb.h"
#include "ventui.h"
#include "bliCAEAR.h"
#include "bzicreate.h"

class B_CListForm;


int acmdListPieceLengths(tagACD_BziCreateParm rec, B_CAEAR<double>* out, uint32_t figKind);
int acmdListMemberPieceLengths(B_FigNode* node, tagRVCT3* stretch, B_CAEAR<double>* out);

// The route panel source's support builder: one support set at the ends of two segments, each
// turned by the unit vector from its end toward its start; 1 when it was made.
int acmdRouteMakeSupportsAlong(BGB_CSheet* sheet, int32_t ignored, tagRVCT3 seg1, tagRVCT3 seg2, int32_t kind,
                               int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5, int32_t a6,
                               tagRPT3 offset);
// The same builder under the name the route editing steps call it by.
int acmdRouteMakeSupportOnLegs(BGB_CSheet* sheet, int32_t ignored, tagRVCT3 seg1, tagRVCT3 seg2, int32_t kind,
                               int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5, int32_t a6,
                               tagRPT3 offset);

// The size at a connection end of a member into a route size record (acmdReadMemberConnectInfo
// over the route library's end size record, which has the same fields).
inline void acmdReadConnectSize(BGB_CZum* zum, int32_t id, int16_t end, tagACD_RouteSize* out) {
  tagACD_RouteSize e;
  e.size1 = out->size1;
  e.size2 = out->size2;
  e.sizeA = out->sizeA;
  e.sizeB = out->sizeB;
  acmdReadMemberConnectInfo(zum, id, end, &e);
  out->size1 = e.size1;
  out->size2 = e.size2;
  out->sizeA = e.sizeA;
  out->sizeB = e.sizeB;
}

// The current air-conditioning settings copied into a part drawing-attribute record.
inline void acmdCopySettingsInto(tagACD_BziAttrRec* attr) {
  static_assert(sizeof(AGB_CSettingsBlock) == sizeof(tagACD_BziAttrRec));
  accCopyAgbSettings(reinterpret_cast<AGB_CSettingsBlock*>(attr), &AGB_sCSys.block);
}
