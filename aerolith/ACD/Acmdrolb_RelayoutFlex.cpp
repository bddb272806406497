// Flexible duct along a polyline: before the member is made, the shorter of the two end legs is
// lengthened so that the duct leaves each joint with the straight length its code asks for. The
// duct is created in the drawing, or for a trial built as a list of figures.
#include <algorithm>
#include <cstring>

#include "ACC_MainDataGuard.h"
#include "ACC_RecInit.h"
#include "Acmdrolb.h"
#include "AcmdRootSub.h"
#include "Acmdrolb_Relayout.h"
#include "AcmdRouteHost.h"
#include "bzicreate.h"
#include "figstore.h"
#include "forms.h"
#include "geomkit.h"
#include "partengine.h"
#include "partindex.h"
#include "AcmdRunKind.h"

namespace {

tagRPT3 along(const tagRPT3& p, const tagRPT3& dir, double d) {
  return {p.x + dir.x * d, p.y + dir.y * d, p.z + dir.z * d};
}

tagRPT3 unitOf(const tagRPT3& from, const tagRPT3& to) { return accPt3Unit(to.Sub(from)); }

double dot(const tagRPT3& a, const tagRPT3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// Signed distance of p from the plane through o at right angles to the unit vector n.
double planeDistance(const tagRPT3& p, const tagRPT3& o, const tagRPT3& n) { return dot(p.Sub(o), n); }

}  // namespace

double acmdRouteFlexEndLength(const char* code, double width, int16_t diameter) {
  char c[11] = {0};
  if (code) std::memcpy(c, code, strnlen(code, 10));
  for (char& ch : c) ch = static_cast<char>(ch >= 'a' && ch <= 'z' ? ch - 32 : ch);
  if (!std::strcmp(c, "DFLXDFL002") || !std::strcmp(c, "DFLXDFL004")) return width / 2 + 75;
  if (!std::strcmp(c, "DFLXDFL001") || !std::strcmp(c, "DFLXDFL003")) return width / 2;
  return (diameter + 6) / 2.0;
}

int acmdRouteMakeFlexDuct(const tagACD_RootContext& ctx, BGB_CSheet* sheet, const char* code,
                          B_CAEAR<tagRPT3>* vertices, int16_t* diameter,
                          double width, uint8_t placement, B_CListForm* list, uint8_t append, uint8_t runKind,
                          int32_t mode, uint8_t drawOverride, uint8_t partKind, int16_t usage, uint8_t* failure,
                          B_FigNode** made, int maxVertices) {
  if (made) *made = nullptr;
  if (!sheet || !code || !vertices || !diameter) return 0;
  const int m = static_cast<int>(vertices->GetSize());
  if (m < 2 || m > std::min(maxVertices, ACD_FLEX_VERTICES_MAX)) return 0;
  BGB_CZum* zum = sheet->zum;

  // 1. The creation parameter.
  tagACD_BziCreateParm parm;
  tagACD_BziAttrRec attr;
  accInitSettingsParm(&parm);
  accBziAttrRecInit(&attr);
  accCopyAgbSettings(&attr);
  const double ratio = acmdSheetScaleRatio(sheet);
  ZGB_CShoki* shoki = acmdShokiOfMutable(zum);
  parm.zum = zum;
  parm.shoki = shoki;
  parm.attr = &attr;
  attr.flag14 = attr.flag15 = 0;
  attr.levelRef = 0;
  attr.flag465 = 1;
  attr.flag466 = 2;
  uint8_t kind = partKind;
  int16_t use = usage;
  acmdSetPartYotoDefault(&kind, &use, &parm);
  std::strncpy(parm.code, code, 10);
  parm.code[10] = 0;
  uint16_t* group = runKind == ACD_RUN_ROUND ? attr.dia : attr.pipe;
  for (int k = 0; k < 4; ++k) group[k] = static_cast<uint16_t>(*diameter);

  // 2. The work table.
  tagRPT3 w[ACD_FLEX_VERTICES_MAX];
  for (int k = 0; k < m; ++k) w[k] = *vertices->GetAt(static_cast<uint32_t>(k));

  bool reversed = false;
  if (m >= 4) {
    // 4. The straight end length.
    const double h = acmdRouteFlexEndLength(parm.code, width, *diameter) * ratio;
    // 5. The work list begins with the leg that is not longer.
    int lastFrom = m - 2;
    while (lastFrom > 0 && lchkpos3dPtPt(&w[lastFrom], &w[m - 1])) --lastFrom;
    const double first = lfig3dLengPtPt(&w[0], &w[1]);
    const double last = lfig3dLengPtPt(&w[lastFrom], &w[m - 1]);
    if (!(last > first)) {
      for (int i = 0, j = m - 1; i < j; ++i, --j) std::swap(w[i], w[j]);
      reversed = true;
    }
    // 6. Lengthen the first leg.
    const double t = lfig3dLengPtPt(&w[0], &w[1]);
    if (!(t > h)) {
      const double d = h - t + 0.1;
      const tagRPT3 dir = unitOf(w[0], w[1]);
      const tagRPT3 oldW1 = w[1];
      w[1] = along(w[1], dir, d);
      if (placement == 3) {
        for (int k = 2; k <= m - 3; ++k) w[k] = along(w[k], dir, d);
      } else {
        int lf = m - 2;
        while (lf > 0 && lchkpos3dPtPt(&w[lf], &w[m - 1])) --lf;
        const tagRPT3 ln = unitOf(w[lf], w[m - 1]);
        const double e = planeDistance(oldW1, w[lf], ln) - planeDistance(w[1], w[lf], ln);
        const tagRPT3 before = w[m - 2];
        for (int k = 2; k <= m - 2; ++k) w[k] = along(w[k], ln, e);
        if (m - 2 >= 2 && !(lfig3dLengPtPt(&w[m - 2], &w[m - 1]) > h)) {
          w[m - 2] = along(w[m - 1], unitOf(w[m - 1], before), h + 0.1);
        }
      }
    }
  }

  // 7. The point table in the caller's order.
  if (reversed)
    for (int i = 0, j = m - 1; i < j; ++i, --j) std::swap(w[i], w[j]);
  parm.segCount = static_cast<uint8_t>(m - 1);
  parm.start = w[0];
  for (int k = 1; k < m; ++k) parm.pts[k - 1] = w[k];
  parm.length = 0;
  parm.sheet = sheet;
  parm.flag552 = 1;
  parm.drawStyle = acmdRouteDrawStyleAtScale(sheet, shoki, drawOverride, runKind, 0);
  sZBZ_Headtbl.ClearAll();

  // 8. List mode.
  if (mode == 1 || mode == 4) {
    B_CListForm temp;
    if (acmdRouteGetPartFigure(ctx, sheet, &parm, &temp, 0, runKind) != 1) {
      temp.DelAll();
      return 0;
    }
    if (append == 1 && list) *list += temp;
    temp.DelAll();
    *diameter = static_cast<int16_t>(group[0]);
    return 1;
  }

  // 9. Drawing mode.
  Z_CBziSrch srch(parm.code);
  if (srch.Found() && zfigIsFlexLBuzai(srch.Data().kindNo)) parm.flexL = 1;
  B_FigNode* node = nullptr;
  {
    ACC_CMainDataGuard guard(0, 1);
    node = bobjCreate(sheet, FIG_KIND_MEMBER, 6, &parm, 1);
  }
  if (!node) {
    if (failure) *failure = parm.failure;
    return 0;
  }
  {
    ACC_CMainDataGuard guard(0, 1);
    zfigSetBziSetugoInfo(node, 0, 0, nullptr, nullptr);
  }
  if (made) *made = node;
  return 1;
}
