// "slchang" step 501: the rise or drop position choice (see acmdslch_rise.h).
#include "acmdslch_rise.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "ACC_FigNode.h"
#include "ACC_RecInit.h"
#include "bzicreate.h"
#include "acd_slch.h"
#include "acmdslch_cut.h"
#include "codekit.h"
#include "figstore.h"
#include "forms.h"
#include "geomkit.h"
#include "member_msgs.h"
#include "zbzi.h"
#include "zchain.h"
#include "zfg_fitcode.h"
#include "zfg_reibai.h"
#include "partindex.h"
#include "win32/win32.h"
#include "ventui.h"

namespace {

constexpr double kTurn = 45.0 * 3.14159265358979323846 / 180.0;
intptr_t s_preview = 0;

bool alive(B_FigNode* n) { return n && bfigIsAlive(n) == 1; }

tagRPT3 mul(const tagRPT3& a, double k) { return {a.x * k, a.y * k, a.z * k}; }
double dot(const tagRPT3& a, const tagRPT3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
tagRPT3 cross(const tagRPT3& a, const tagRPT3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// A point turned about the line through `o` along the unit `axis` by the angle.
tagRPT3 turned(const tagRPT3& p, const tagRPT3& o, const tagRPT3& axis, double angle) {
  const tagRPT3 v = p.Sub(o);
  const double c = std::cos(angle), s = std::sin(angle);
  return o.Add(mul(v, c)).Add(mul(cross(axis, v), s)).Add(mul(axis, dot(axis, v) * (1 - c)));
}

// The end of `member` joined to `other` (-1 when none).
int16_t endToward(B_FigNode* member, B_FigNode* other) {
  Z_CBzi bzi(member, 1);
  for (int c = 0; c < bzi.GetConnectNum(); ++c)
    if (bzi.GetConnectNode(c) == other) return bzi.GetConnectOwnNo(c);
  return -1;
}

// The two legs of the right-angle elbow the part engine worked out, from the points it answered:
// its origin (the corner) and its two ends; a rectangular elbow answers its first end, a point of
// the run leading into it and its second end (then a point of the run leading out), its corner
// being the foot of the second end on the run into it. False when the answer holds neither.
bool elbowLegs(const ZFG_PrePoints& points, double* legs) {
  const tagRPT3* a = zfigPrePoint(&points, 0);
  const tagRPT3* b = zfigPrePoint(&points, 1);
  const tagRPT3* c = zfigPrePoint(&points, 2);
  if (!a || !b || !c) return false;
  if (zfigPrePointCount(&points) < 4) {
    *legs = lfig3dLengPtPt(a, b) + lfig3dLengPtPt(a, c);
    return true;
  }
  const tagRPT3 u = b->Sub(*a);
  const double uu = dot(u, u);
  if (lfigCmpr0D(uu) == 0) return false;
  const tagRPT3 corner = a->Add(mul(u, dot(c->Sub(*a), u) / uu));
  *legs = lfig3dLengPtPt(a, &corner) + lfig3dLengPtPt(c, &corner);
  return true;
}

}  // namespace

void acmdSlchRiserPreviewForm(B_FigNode* elbow, double d, int16_t fittingKind, int16_t e, B_CListForm* list) {
  // The turn is 45 degrees whatever the fitting: the preview shows where the rise goes.
  (void)fittingKind;
  if (!alive(elbow) || !list) return;
  Z_CBzi bzi(elbow, 1);
  tagRPT3 at{}, dir{};
  if (e < 0 || bzi.GetCtrPos(e, &at) != 1 || bzi.GetCtrVct(e, &dir) != 1 || dir.Length() <= 0) return;
  dir = mul(dir, 1 / dir.Length());
  const int n = bzi.GetVectPoiNum();
  std::vector<tagRPT3> pts;
  for (int i = 0; i < n; ++i) {
    tagRPT3 p{};
    bzi.GetVectPoi(i, &p);
    pts.push_back(p);
  }
  // The points off the line of the leg at `e` belong to the other leg: they turn.
  auto offLine = [&](const tagRPT3& p) {
    const tagRPT3 v = p.Sub(at);
    return v.Sub(mul(dir, dot(v, dir))).Length() > 0.01;
  };
  const int16_t pair = static_cast<int16_t>(bzi.GetPairCtrNo(e));
  tagRPT3 far{};
  if (pair < 0 || bzi.GetCtrPos(pair, &far) != 1) return;
  double angle = kTurn;
  if ((turned(far, at, dir, angle).z - far.z) * d < 0) angle = -angle;
  B_CFormVctPt form;
  for (const tagRPT3& p : pts) form.Add(offLine(p) ? turned(p, at, dir, angle) : p);
  BGB_CSheet* sheet = accNodeSheet(elbow);
  ZFG_CBziCreateNormal creator(elbow->kind & 0xFFFF, sheet, &AGB_sCSys.block, ZGB_sCSys.GetShoki(sheet ? sheet->zum : nullptr));
  if (!creator.SetCreateParmFromNode(elbow, &form, sheet, 255) || creator.PreBziCreate() != 0) return;
  creator.GetFig(list);
}

int acmdSlchIsLevelStraight(B_FigNode* node) {
  if (!alive(node) || !acdSlchIsMember(node) || bobjSend(node, ZFG_MSG_HAS_R_EXPRESSION, nullptr) != 1) return 0;
  Z_CBzi bzi(node, 1);
  if (bzi.GetConnectNum() < 2) return 0;
  for (int port = 0; port < 2; ++port) {
    tagRPT3 v{};
    if (bzi.GetCtrVct(port, &v) != 1 || std::fabs(v.z) > 1e-6) return 0;
  }
  return 1;
}

int acmdSlchRiseChoices(const Z_CChainInfo& chain, B_FigNode* first, B_FigNode* last, tagACD_SlchRiseChoice* rc) {
  rc->end1Straight = rc->end2Straight = rc->choiceMade = 0;
  rc->endNo1 = rc->endNo2 = -1;
  const std::vector<B_FigNode*> path = acmdSlchPathOf(chain, first, last);
  // One member picked twice has no end members of its own.
  if (path.size() < 2 || path.back() != last) return 0;
  rc->end1Straight = acmdSlchIsLevelStraight(first);
  rc->end2Straight = acmdSlchIsLevelStraight(last);
  if (!rc->end1Straight && !rc->end2Straight) return 0;
  rc->choiceCount = rc->end1Straight && rc->end2Straight ? 4 : 2;
  rc->choice = 0;
  if (rc->end1Straight) rc->endNo1 = endToward(first, path[1]);
  if (rc->end2Straight) rc->endNo2 = endToward(last, path[path.size() - 2]);
  return 1;
}

int acmdSlchGetFittingCode(B_FigNode* node, char* code) {
  if (!code) return 0;
  code[0] = '\0';
  Z_CBziComn part;
  if (!alive(node) || !part.SetNodeData(node)) return 0;
  ZFG_FittingCodeQuery query;
  query.usageGroup = part.GetBziYotoGrp();
  query.usage = part.GetBziYoto();
  query.settings = ZGB_sCSys.GetShokiFigEqup(accFigNodeKindEx(node), bfigGetNodeZum(node));
  if (!query.settings) return 0;
  ZFG_FittingCodeRequest request;
  request.query = &query;
  if (bobjSendStatic(FIG_KIND_MEMBER, bfigGetNodeSheet(node), ZFG_MSG_FITTING_CODE, &request) != 0) return 0;
  std::memcpy(code, query.code, sizeof query.code);
  code[sizeof query.code - 1] = '\0';
  return 1;
}

int acmdSlchFittingFits(B_FigNode* node, double levelDifference) {
  if (!alive(node)) return 1;
  // The member's standard rise elbow, worked out as a copy of the member in that code: its two
  // legs are what the rise or drop needs of the level difference at least.
  char code[13] = {};
  acmdSlchGetFittingCode(node, code);
  CharUpperA(code);
  Z_CBzi bzi(node, 1);
  BGB_CZum* zum = bfigGetNodeZum(node);
  BGB_CSheet* sheet = bfigGetNodeSheet(node);
  tagACD_BziCreateParm rec;
  tagACD_BziAttrRec attr;
  accInitSettingsParm(&rec);
  accBziAttrRecInit(&attr);
  accCopyAgbSettings(&attr);
  std::memcpy(rec.code, code, sizeof code);
  rec.zum = zum;
  rec.shoki = zum ? ZGB_sCSys.GetShoki(zum) : nullptr;
  rec.productBlock = ZGB_sCSys.GetShokiFigEqup(accFigNodeKindEx(node), zum);
  rec.attr = &attr;
  rec.sheet = sheet;
  // The record holds the start and 19 points more.
  constexpr int kRoom = 20;
  const int n = std::min(bzi.GetVectPoiNum(), kRoom);
  if (n < 2) return 1;
  bzi.GetVectPoi(0, &rec.start);
  for (int i = 1; i < n; ++i) bzi.GetVectPoi(i, &rec.pts[i - 1]);
  rec.segCount = static_cast<uint8_t>(n - 1);
  rec.flag552 = 0;
  rec.flag553 = 0;
  rec.drawStyle = 2;
  rec.unsetMarker = 0;
  attr.sysKind = bzi.GetBziYotoGrp();
  if (attr.sysKind < 6) attr.usage[attr.sysKind] = bzi.GetBziYoto();
  std::memset(attr.wh, 0, sizeof attr.wh);
  std::memset(attr.dia, 0, sizeof attr.dia);
  std::memset(attr.pipe, 0, sizeof attr.pipe);
  const uint32_t flags = bzi.GetFlag();
  for (int i = 0; i < 4 && i < bzi.GetFlngDuctCnt(); ++i) {
    if (flags & BZI_FLAG_RECT) {
      attr.wh[i][0] = static_cast<uint16_t>(bzi.GetDdctSizeW(i));
      attr.wh[i][1] = static_cast<uint16_t>(bzi.GetDdctSizeH(i));
    } else {
      attr.dia[i] = static_cast<uint16_t>(bzi.GetDspiSize(i));
    }
  }
  for (int i = 0; i < 8 && i < bzi.GetFlngPipeCnt(); ++i) attr.pipe[i] = static_cast<uint16_t>(bzi.GetPipeSize(i));
  BZI_IF figure;
  ZFG_PreBziQuery query;
  query.parm = &rec;
  query.figTable = &figure;
  const int answer = bobjSendStatic(FIG_KIND_MEMBER, sheet, ZFG_MSG_PRE_BZI, &query);
  double length = 0;
  const int fits = answer == 0 && elbowLegs(query.points, &length) && lfigCmpr1D(length, std::fabs(levelDifference)) > 0 ? 0 : 1;
  zfigPrePointsFree(&query.points);
  return fits;
}

void acmdSlchShowRisePreview(int16_t zid, B_FigNode* member1, B_FigNode* member2, const tagACD_SlchRiseChoice& rc,
                             double d, int16_t fittingKind) {
  acmdSlchPreviewDelete();
  if (!rc.end1Straight && !rc.end2Straight) return;
  int16_t cA = rc.endNo1, cB = rc.endNo2;
  double dA = d, dB = d;
  switch (rc.choice) {
    case 0: dA = -d; dB = -d; break;
    case 1:
      if (rc.end1Straight) cA = static_cast<int16_t>(Z_CBzi(member1, 1).GetPairCtrNo(rc.endNo1));
      if (rc.end2Straight) cB = static_cast<int16_t>(Z_CBzi(member2, 1).GetPairCtrNo(rc.endNo2));
      break;
    case 2: cB = static_cast<int16_t>(Z_CBzi(member2, 1).GetPairCtrNo(rc.endNo2)); dA = -d; break;
    case 3: cA = static_cast<int16_t>(Z_CBzi(member1, 1).GetPairCtrNo(rc.endNo1)); dB = -d; break;
    default: break;
  }
  B_CListForm list;
  if (rc.end1Straight) acmdSlchRiserPreviewForm(member1, dA, fittingKind, cA, &list);
  if (rc.end2Straight) acmdSlchRiserPreviewForm(member2, dB, fittingKind, cB, &list);
  if (list.GetEntryNum() == 0) return;
  // The turned copies are drawn thin and solid in the preview colour, whatever their own look.
  BDP_CTempInf info;
  info.SetLockColor(0x7F100017);
  int32_t width = 0;
  B_CIfLineWidth(&width).Designate(0.2);
  info.SetLockWidth(width);
  info.SetLockStyle(B_CIfLineType::Solid());
  const BDP_HTEMP h = bdspTempFig(zid, &info, &list, 0);
  s_preview = h == 1 ? 0 : static_cast<intptr_t>(h);
}

void acmdSlchPreviewDelete() { acdSlchTempDel(&s_preview); }
