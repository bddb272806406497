// Port numbers shown beside a part (ACD_PortLabels.h).
#include "ACD_PortLabels.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "bdsptemptext.h"
#include "geomkit.h"
#include "lmtrans3d_form.h"
#include "zbzi.h"

namespace {

// The text of the labels: the system's text attribute 3, upright, aligned at its middle.
B_CFormString labelText(size_t number) {
  B_CFormString t(std::to_string(number));
  t.str = BGB_sCSys.word.GetStringAttr(3);
  t.str.angle = 0;
  t.str.spacing = 0;
  t.str.flags = (t.str.flags & ~0xF0000u) | (4u << 16);
  return t;
}

}  // namespace

// The alignment by the direction's plan angle, by eighths of a turn from +x; the middle for a
// direction straight up or down.
uint32_t acdLabelAlign(const tagRPT3& v) {
  if (std::fabs(v.x) < 1e-9 && std::fabs(v.y) < 1e-9) return 4;
  double a = std::atan2(v.y, v.x) * 180.0 / std::numbers::pi;
  if (a < 0) a += 360.0;
  static const uint32_t kByEighth[8] = {8, 1, 2, 7, 9, 7, 6, 5};
  return kByEighth[std::min(7, int(a / 45.0))];
}

std::vector<B_CFormString> acdPortNumberLabels(B_FigNode* member, const std::vector<int>& ports) {
  std::vector<B_CFormString> labels;
  Z_CBzi b(member, 1);
  for (size_t i = 0; i < ports.size(); ++i) {
    tagRPT3 at{}, v{};
    if (!b.GetCtrPos(ports[i], &at)) continue;
    if (!b.GetCtrVct(ports[i], &v)) v = {0, 0, 0};
    B_CFormString t = labelText(i + 1);
    // The port's line, from inside the part out to the port, moved one text height on along
    // the way the port faces: the label stands at its end.
    tagRVCT3 line{at.Sub(v), at};
    const tagRPT3 by{v.x * t.str.height, v.y * t.str.height, v.z * t.str.height};
    lmtrans3dPush();
    lmtrans3dSetMove(&by, 1);
    lmtrans3dLine(&line, &line);
    lmtrans3dPop();
    t.str.x = line.e.x;
    t.str.y = line.e.y;
    t.str.flags = (t.str.flags & ~0xF0000u) | (acdLabelAlign(v) << 16);
    labels.push_back(t);
  }
  return labels;
}

std::vector<B_CFormString> acdPointNumberLabels(const std::vector<tagRPT3>& points) {
  std::vector<B_CFormString> labels;
  for (size_t i = 0; i < points.size(); ++i) {
    B_CFormString t = labelText(i + 1);
    t.str.x = points[i].x;
    t.str.y = points[i].y;
    labels.push_back(t);
  }
  return labels;
}

BDP_HTEMP acdShowNumberLabels(int16_t zid, const std::vector<B_CFormString>& labels, uint32_t colour) {
  if (labels.empty()) return 0;
  BDP_CTempInf info;
  info.SetLockColor(colour);
  const BDP_HTEMP h = bdspTempText(zid, &info, labels.data(), int(labels.size()));
  return h == 1 ? 0 : h;
}
