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

int acmdRouteOutlinePart(BGB_CSheet* sheet, tagACD_BziCreateParm* rec, B_CListForm* list, int type, int runKind) {
  upper(rec->code);
  // The host answers the sizes it used into an attribute record of the request; the caller's
  // record takes those of its run kind only.
  tagACD_BziCreateParm ask = *rec;
  tagACD_BziAttrRec used;
  if (rec->attr) used = *rec->attr;
  else accBziAttrRecInit(&used);
  ask.attr = &used;
  B_CListForm answer;
  ZFG_PreBziQuery q;
  q.parm = &ask;
  q.figTable = &answer;
  if (bobjSendStatic(FIG_KIND_MEMBER, sheet, ZFG_MSG_PRE_BZI, &q) != 0 || answer.GetEntryNum() == 0) {
    zfigPrePointsFree(&q.points);
    return 0;
  }
  if (tagACD_BziAttrRec* a = rec->attr) {
    switch (runKind) {
      case ACD_RUN_RECT: std::memcpy(a->wh, used.wh, sizeof(a->wh)); break;
      case ACD_RUN_ROUND: std::memcpy(a->dia, used.dia, sizeof(a->dia)); break;
      case ACD_RUN_PIPE:
      case ACD_RUN_DRAIN: std::memcpy(a->pipe, used.pipe, 4 * sizeof(a->pipe[0])); break;
      default: break;
    }
  }
  std::vector<tagRPT3> pts;
  for (int32_t k = 0, n = zfigPrePointCount(&q.points); k < n && k <= 19; ++k) pts.push_back(*zfigPrePoint(&q.points, k));
  zfigPrePointsFree(&q.points);
  // Rectangular 45-degree elbows of type 0 are answered about their own origin: the figures and
  // points move so that the part's connection point lies on the axis start. The host answers a
  // rectangular part on its run line, where the creator's point may stand lifted or lowered by
  // the level reference: the part keeps its level.
  if (type == 0 && !pts.empty() && (std::strcmp(rec->code, "DDCTD41L00") == 0 || std::strcmp(rec->code, "DDCTD41L06") == 0)) {
    tagRPT3 off = rec->start.Sub(pts[0]);
    off.z = 0;
    for (tagRPT3& p : pts) p = p.Add(off);
    for (auto* node = answer.GetFirstNode(); node; node = answer.GetNextNode(node))
      for (uint32_t i = 0; i < node->form->GetNum(); ++i) node->form->SetPt(i, node->form->GetPt(i).Add(off));
  }
  const size_t n = pts.size();
  if (n >= 1) rec->start = pts[0];
  for (size_t k = 1; k < n; ++k) rec->pts[k - 1] = pts[k];
  Z_CBziSrch srch(rec->code);
  if (n >= 2 && (srch.Data().flags & BZI_FLAG_BASE_LENGTH))
    rec->length = dist(rec->start, rec->pts[0]);
  else if (n >= 3)
    rec->length = dist(rec->pts[0], rec->pts[1]);
  if (list) *list += answer;
  return 1;
}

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
  hs::parts::copyText(rec.code, code, 12);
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
