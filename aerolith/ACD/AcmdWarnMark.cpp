// The warning mark of an open joint (see AcmdWarnMark.h).
#include "AcmdWarnMark.h"

#include "ACC_FigNode.h"
#include "bform.h"
#include "figstore.h"
#include "forms.h"
#include "geomkit.h"
#include "zfg_sizechg.h"

int16_t acdFigKindToAppKind(uint16_t kind) {
  switch (kind) {
    case FIG_KIND_MEMBER: return 5;
    case FIG_KIND_MEMBER_600: return 6;
    case FIG_KIND_MEMBER_480: return 4;
    default: return 0;
  }
}

int acmdWarnMarkPort(B_FigNode* m, int port) {
  if (!m || bfigIsAlive(m) != 1) return 0;
  const uint16_t fk = static_cast<uint16_t>(accFigNodeKindEx(m) & 0xFFFF);
  const int16_t app = acdFigKindToAppKind(fk);
  if (app == 0) return 0;
  BGB_CSheet* sheet = bfigGetNodeSheet(m);
  if (!sheet) return 0;
  ZFG_BziTapList taps;
  // The negative test comes before the cast, since -1 as size_t would be a huge index.
  if (bobjSend(m, ZFG_MSG_TAPS, &taps) != 0 || port < 0 || size_t(port) >= taps.taps.size()) return 0;
  const tagZOB_BziTappInfo& t = taps.taps[size_t(port)];
  // A port size of 300 gives a radius of 400.
  double r = t.size[0] / 0.75;
  if (lfigCmpr1D(r, 0) == 0) r = 150.0;
  B_CFormVctPt circle;
  circle.SetCurrent(64, bfigGetNodeZum(m), 1);
  circle.ColorIF().StandardColorNo(5);
  circle.lineType = 0;
  // A kind without a number has returned already, so the value passed here is 3, 4 or 5 and never
  // -1.
  circle.LayerIF().SetEntity(1, "警告表示", app - 1);
  const tagRPT3 c{t.seg[1].x, t.seg[1].y, t.seg[1].z};
  circle.Add(c);
  // The circle is held as two points, its centre and a point `r` away along x, both at the port's
  // height.
  circle.Add(tagRPT3{c.x + r, c.y, c.z});
  return bobjCreate(sheet, 64, 5, &circle, 1) ? 1 : 0;
}
