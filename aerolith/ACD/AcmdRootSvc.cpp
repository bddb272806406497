// Services of the straight, cap and support-run creators (AcmdRootSvc.h): the outline of a part
// without creating it, the piece lengths the host cuts a straight stretch into, and the support
// set of the panel source (weak: the panel source's own definition takes its place).
#include "AcmdRootSvc.h"
#include "ACC_RecInit.h"
#include "Acmdrolb.h"
#include "AcmdRouteHost.h"
#include "AcmdSteel.h"
#include "AcmdRolb2.h"
#include <cctype>
#include <cmath>
#include <cstring>
#include "ACC_Geom.h"
#include "codekit.h"
#include "figstore.h"
#include "forms.h"
#include "member_msgs.h"
#include "partengine.h"
#include "partindex.h"
#include "ventui.h"
#include "corekit.h"

namespace {
void upper(char* s) {
  for (; *s; ++s) *s = static_cast<char>(std::toupper(static_cast<unsigned char>(*s)));
}
double dist(const tagRPT3& a, const tagRPT3& b) { return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z)); }

// A copy of an attribute group of a member; false when it has none.
template <class T>
bool queryGroup(B_FigNode* node, uint16_t group, std::vector<T>* out) {
  ZFG_BziAttrQuery q;
  q.code = static_cast<int16_t>(group);
  if (!node || bobjSend(node, ZFG_MSG_ATTR_QUERY, &q) != 0 || q.count <= 0 || !q.data) {
    zfigBziAttrQueryFree(&q);
    return false;
  }
  size_t n = bzaEntrySize(group) ? static_cast<size_t>(q.count) : 1;
  out->resize(n);
  std::memcpy(out->data(), q.data, n * sizeof(T));
  zfigBziAttrQueryFree(&q);
  return true;
}
}  // namespace

int acmdListPieceLengths(tagACD_BziCreateParm rec, B_CAEAR<double>* out, uint32_t figKind) {
  upper(rec.code);
  rec.unsetMarker = 1;   // one piece of the code's standard length per answer
  if (figKind != FIG_KIND_MEMBER_600) figKind = FIG_KIND_MEMBER;
  double remaining = dist(rec.start, rec.pts[0]);
  if (remaining < 0.001) return 1;
  tagRPT3 dir{(rec.pts[0].x - rec.start.x) / remaining, (rec.pts[0].y - rec.start.y) / remaining,
              (rec.pts[0].z - rec.start.z) / remaining};
  for (int guard = 0; guard < 100000; ++guard) {
    ZFG_PreBziQuery q;
    q.parm = &rec;
    if (bobjSendStatic(figKind, rec.sheet, ZFG_MSG_PRE_BZI, &q) != 0 || zfigPrePointCount(&q.points) < 2) {
      zfigPrePointsFree(&q.points);
      break;
    }
    // The host answers the piece as long as it makes it on the sheet (the part's own length at
    // the sheet's view scale), in the units the stretch is measured in, so the piece is compared,
    // listed and stepped over as it stands: the list adds up to the stretch.
    double l = dist(*zfigPrePoint(&q.points, 0), *zfigPrePoint(&q.points, 1));
    zfigPrePointsFree(&q.points);
    if (l < 0.001 || l >= remaining - 0.0002) {
      double v = remaining;
      out->Add(v);
      break;
    }
    out->Add(l);
    rec.start = {rec.start.x + dir.x * l, rec.start.y + dir.y * l, rec.start.z + dir.z * l};
    remaining -= l;
  }
  return 1;
}

int acmdListMemberPieceLengths(B_FigNode* node, tagRVCT3* stretch, B_CAEAR<double>* out) {
  char code[13] = {0};
  if (!zfigBziGetBziCode(node, code)) return 0;
  tagACD_BziCreateParm rec;
  tagACD_BziAttrRec attr;
  accInitSettingsParm(&rec);
  accBziAttrRecInit(&attr);
  lstrCopyField(rec.code, code, 12);
  rec.segCount = 1;
  rec.start = stretch->s;
  rec.pts[0] = stretch->e;
  rec.attr = &attr;
  rec.sheet = bfigGetNodeSheet(node);
  tagACD_RouteSize sz;
  acmdReadConnectSize(bfigGetNodeZum(node), static_cast<int32_t>(node->id), 0, &sz);
  for (auto& p : attr.pipe) p = static_cast<uint16_t>(sz.size1);
  for (auto& p : attr.dia) p = static_cast<uint16_t>(sz.size1);
  for (auto& p : attr.wh) {
    p[0] = static_cast<uint16_t>(sz.size1);
    p[1] = static_cast<uint16_t>(sz.size2);
  }
  return acmdListPieceLengths(rec, out, node->kind & 0xFFFF);
}
