// The re-layout's legs through the segment dispatcher: each leg is measured by the dispatcher in
// its re-layout mode (preview pass, forms dropped), so the attempt learns where the run leaves
// an end without anything being built; the attempt builds the members once its checks passed.
#include <cmath>

#include <cstring>

#include "ACD_ROT1.h"
#include "AcmdRootData.h"
#include "AcmdRootRun.h"
#include "AcmdRootContext.h"
#include "AcmdRootMember.h"
#include "AcmdRouteSizeRec.h"
#include "AcmdRunKind.h"
#include "AcmdRouteDispatch.h"
#include "AcmdRouteHost.h"
#include "Acmdrolb.h"
#include "Acmdrolb_Relayout.h"
#include "forms.h"
#include "geomkit.h"
#include "ventui.h"

namespace {

// What one dispatch may change outside its own records: the route state, the run record (its
// temporary objects put aside, the dispatcher frees its own), the panel's level override and
// start flags and kept alignment, and the host's alignment byte. Put back as they were on leaving.
class DispatchState {
 public:
  DispatchState() : data_(acmdRootData), run_(acmdRootRun), levelRef_(AGB_sCSys.levelRef) {
    for (auto& g : acmdRootRun.groups) g = nullptr;
    if (ACD_ROT1* p = acmdRootContext.panel) {
      override_ = p->levelOverride;
      height_ = p->overrideHeight;
      level_ = p->overrideLevel;
      start_ = p->startFlag;
      reread_ = p->rereadFlag;
      panelRef_ = p->levelRef;
    }
  }
  ~DispatchState() {
    for (auto*& g : acmdRootRun.groups) {
      delete g;
      g = nullptr;
    }
    acmdRootData = data_;
    acmdRootRun = run_;
    AGB_sCSys.levelRef = levelRef_;
    if (ACD_ROT1* p = acmdRootContext.panel) {
      p->levelOverride = override_;
      p->overrideHeight = height_;
      p->overrideLevel = level_;
      p->startFlag = start_;
      p->rereadFlag = reread_;
      p->levelRef = panelRef_;
    }
  }
  DispatchState(const DispatchState&) = delete;
  DispatchState& operator=(const DispatchState&) = delete;

 private:
  tagACD_RootData data_;
  tagACD_RootRun run_;
  uint8_t levelRef_;
  int32_t override_ = 0;
  uint32_t height_ = 0;
  double level_ = 0;
  int32_t start_ = 0, reread_ = 0, panelRef_ = 0;
};

}  // namespace

int acmdRouteRelayoutMeasureLeg(BGB_CSheet* sheet, uint8_t runKind, tagACD_RouteSize* size, const tagRVCT3* probe,
                                double level, const tagACD_RootMember* end, int32_t pass, tagRVCT3* leg) {
  if (!sheet || !size || !probe || !end || !leg) return 0;
  const int32_t mode = acmdRouteNormalizeShapeKind(pass);
  if (mode != ACD_BUILD_PREVIEW && mode != ACD_BUILD_RELAY_PREVIEW) return 0;
  // The kinds of connection the builder found possible at the junction outlive the dispatch;
  // everything else it changed is put back.
  uint8_t marks[4] = {};
  struct KeepMarks {
    uint8_t* marks;
    ~KeepMarks() { std::memcpy(acmdRootData.kindAllowed, marks, sizeof(acmdRootData.kindAllowed)); }
  } keepMarks{marks};
  DispatchState keep;
  tagACD_RootMember e = *end;
  e.sheet = sheet;
  tagACD_RouteSize s = *size;
  // The leg belongs to a run under way: the dispatcher measures it from the end record.
  if (acmdRootData.startMarker == 0) acmdRootData.startMarker = 3;
  // The dispatcher takes the panel's level: for rectangular duct the level of the tops or
  // bottoms under the alignment, the centre otherwise. The run that leaves a riser's open end
  // turns level in the run's own size, so there the run's height converts the level; at a level
  // end the member's own height does.
  const double ratio = acmdSheetScaleRatio(sheet);
  const double turn = lfig3dGetVctVctAng(&acmdRootData.upAxis, &e.seg);
  const bool fromRiser = lfigCmprAng(turn, 0) == 0 || lfigCmprAng(turn, 180) == 0;
  double z = level;
  if (runKind == ACD_RUN_RECT) {
    const uint8_t align = acmdCurAlignment();
    const bool memberHeight = !fromRiser && e.runKind == ACD_RUN_RECT &&
                              (e.endState == ACD_END_OPEN || e.endState == ACD_END_POINT) && e.size.size2 != 0;
    const double h = memberHeight ? e.size.size2 : s.size2;
    if (align == 1) z += h * ratio * 0.5;
    else if (align == 2) z -= h * ratio * 0.5;
  }
  const tagRPT picked{probe->e.x, probe->e.y};
  B_CListForm form, form2;
  tagRVCT3 out{};
  tagRPT used{};
  acmdRouteDispatchSegment(acmdRootContext, sheet, runKind, 0, &s, ratio != 0 ? z / ratio : z, picked, &e, &form, 1,
                           mode, &out, &used, 0, &form2);
  std::memcpy(marks, acmdRootData.kindAllowed, sizeof(marks));
  form.DelAll();
  form2.DelAll();
  if (acmdRootData.builtFlag != 1 || out.Length() < 0.001) return 0;
  *leg = out;
  return 1;
}
