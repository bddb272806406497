// Forms of the route engine's entries that the point step calls, for a library in which the
// engine sources that define them are not linked yet. Each answers what its caller takes as
// "nothing met, nothing made": a linked definition of the same name takes the place of its form.
#include "AcmdRootPoint.h"
#include "Acmdrolb_Relayout.h"
#include "ACD_ROT1.h"
#include "AcmdRootSub.h"
#include "Acmdrolb.h"
#include "figstore.h"
#include "ventui.h"
#include "framekit.h"

// The start and end classification: every point is free. A free start is set up from the panel:
// the start-member record holds the point at the host's current level on the drawing's first
// sheet, with the panel's run kind and sizes and no member.
__attribute__((weak)) int acmdRouteClassifyStart(int16_t zid, int16_t, double x, double y, tagBCD_WIZD_Save*, uint8_t,
                                                 int, B_FigNode*, BGB_CSheet* sheet, uint8_t) {
  tagACD_RootMember& m = acmdRootRun.member[0];
  const uint8_t continuation = m.continuation;
  acmdRouteEndInit(&m);
  acmdRouteEndInit(&acmdRootRun.member[2]);
  m.continuation = continuation;
  acmdRootRun.member[2].runKind = 255;
  acmdRootRun.member[2].usage = -1;
  BGB_CZum* zum = bgbZidToPtr(zid);
  m.sheet = sheet ? sheet : (zum ? zum->firstSheet : nullptr);
  const double z = AGB_sCSys.GetLevel() * acmdSheetScaleRatio(m.sheet);
  m.seg = m.seg2 = tagRVCT3{{x, y, z}, {x, y, z}};
  m.orient = tagRPT3{0, 0, 1};
  m.usage = -1;
  const ACD_ROT1* p = acmdRoutePanel();
  const int kind = p ? p->runKind : 0;
  m.runKind = static_cast<uint8_t>(kind);
  switch (kind) {
    case ACD_RUN_RECT:
      m.size.size1 = static_cast<int16_t>(p->width);
      m.size.size2 = static_cast<int16_t>(p->height);
      m.sysKind = AGB_KIND_RECT_DUCT;
      break;
    case ACD_RUN_ROUND:
      m.size.size1 = static_cast<int16_t>(p->diameter);
      m.sysKind = AGB_KIND_ROUND_DUCT;
      break;
    case ACD_RUN_REFR:
      m.size.gas = p->gasSize;
      m.size.liquid = p->liquidSize;
      m.sysKind = AGB_KIND_PIPE;
      break;
    default:
      m.size.size1 = static_cast<int16_t>(p ? p->pipeSize : 0);
      m.sysKind = AGB_KIND_PIPE;
      break;
  }
  m.usage = AGB_sCSys.GetYoto(m.sysKind);
  m.runSize = m.size;
  m.continuation = acmdRootData.buildFromStart;
  acmdRootData.startMember = nullptr;
  return 0;
}
__attribute__((weak)) int acmdRouteClassifyEnd(tagBCD_IF_Item*, tagBCD_WIZD_Save*, tagRPT3*, int, double*, int) {
  return 0;
}

// The step back of the second input: nothing is undone.
__attribute__((weak)) int acmdRouteBackCallback(tagBCD_IF_Item*, tagBCD_WIZD_Save*) { return 0; }

// The segment dispatcher: the segment is refused (no preview, no members).
__attribute__((weak)) void acmdRouteDispatchSegment(BGB_CSheet*, uint8_t, int32_t, tagACD_RouteSize*, double, tagRPT,
                                                    tagACD_RootMember*, B_CListForm*, int32_t, int32_t, tagRVCT3*,
                                                    tagRPT*, uint8_t, B_CListForm*) {
  acmdRootData.segValid = 0;
}

// The panel from a picked member: the level is left as it is and nothing is shown.
__attribute__((weak)) void acmdRoutePanelFromMember(int, int, tagACD_RootMember*, ACD_ROT1*, double*, int) {}
// The support level of a member: none.
__attribute__((weak)) double acmdSupportHangLength(tagACD_RootMember*) { return 0; }
