// "sleb": the sleeve's outline as the part engine gives it and the two turns that lay it on the
// run. The outline builders ask the sleeve part's class for its base outline and then for the
// outline of a sleeve made from it at the run's sizes and the sleeve's length; the placement
// moves the outline onto the crossing's entry, turns its own axis onto the sleeve's axis and
// rolls it about that axis onto the run's width direction.
#include <cmath>
#include <cstring>

#include "AcdPartRecord.h"
#include "ACC_FigNode.h"
#include "ACC_RecInit.h"
#include "ACMDSLEB.h"
#include "AcmdRootSvc.h"
#include "AcdFormMove.h"
#include "bzicreate.h"
#include "codekit.h"
#include "figstore.h"
#include "forms.h"
#include "geomkit.h"
#include "lvec3.h"
#include "member_msgs.h"
#include "zfg_bziview.h"

void acdBziCodeParmInit(tagZFG_BziViewReq* rec) {
  if (rec) std::memset(static_cast<void*>(rec), 0, sizeof *rec);
}

void acdFormMovePointTo(const tagRPT3& to, uint32_t k, B_CFormVctPt* form) {
  if (!form || k >= form->GetNum()) return;
  const tagRPT3 at = form->GetPt(k);
  const tagRPT3 by{to.x - at.x, to.y - at.y, to.z - at.z};
  for (uint32_t i = 0; i < form->GetNum(); ++i) {
    const tagRPT3 p = form->GetPt(i);
    form->SetPt(i, {p.x + by.x, p.y + by.y, p.z + by.z});
  }
}

namespace {

bool alive(B_FigNode* n) { return n && bfigIsAlive(n) == 1; }

// Both builders: the base outline of the part, then the outline of the part made from it with
// the sizes the caller wrote into the attribute record. `duct` chooses the shape byte and the
// usage word the duct builder sets (3 and word 8) over the pipe builder's (0 and word 2).
int buildOutline(B_FigNode* run, const char* code, uint8_t mode, bool duct, const uint16_t* sizes, uint8_t runAttr,
                 B_CFormVctPt* outline, double length) {
  if (!alive(run) || !code || !outline) return 0;
  BGB_CSheet* sheet = bfigGetNodeSheet(run);
  if (!sheet || !sheet->zum) return 0;
  const uint32_t figKind = run->kind & 0xFFFF;
  // The base outline: the part class's own outline, seen from above.
  tagZFG_BziViewReq req;
  acdBziCodeParmInit(&req);
  lstrCopyField(req.code, code, sizeof req.code);
  req.view = mode;
  B_CListForm figures, first;
  req.figTable = &figures;
  req.lists[0] = &first;
  if (bobjSendStatic(figKind, sheet, ZFG_MSG_BZI_VIEWS, &req) != 0 || !first.GetFirstNode()) return 0;
  const B_CFormVctPt& base = *first.GetFirstNode()->form;
  if (base.GetNum() < 2) return 0;
  // The creation record of a sleeve made from the base outline. This part engine takes a
  // straight part's span from its points: the base outline's second point goes at the length
  // along its direction.
  BGB_CZum* owner = bgbZidToPtr(sheet->zum->zid);
  if (!owner) owner = sheet->zum;
  tagACD_BziCreateParm rec;
  tagACD_BziAttrRec attr;
  acdPartRecordInit(&rec, &attr, code);
  const double l = lfigCmpr0D(length) == 0 ? 1.0 : length;
  const tagRPT3 b0 = base.GetPt(0), b1 = base.GetPt(1);
  const tagRPT3 dir = lvec::unit(lvec::sub(b1, b0));
  rec.start = b0;
  rec.pts[0] = lvec::add(b0, lvec::mul(dir, l));
  for (uint32_t i = 2; i < base.GetNum() && i <= 19; ++i) rec.pts[i - 1] = base.GetPt(i);
  rec.segCount = 1;
  rec.length = length;
  int32_t lengthBlock[8] = {static_cast<int32_t>(length)};   // the record's eight lengths
  uint8_t zeros[64] = {};
  rec.valueSlot = lengthBlock;
  rec.valueBlock = zeros;
  rec.zum = owner;
  rec.shoki = ZGB_sCSys.GetShoki(owner);
  rec.productBlock = ZGB_sCSys.GetShokiFigEqup(accFigNodeKindEx(run), bfigGetNodeZum(run));
  rec.attr = &attr;
  rec.sheet = sheet;
  rec.flag552 = 0;
  rec.drawStyle = runAttr;
  rec.unsetMarker = 0;
  attr.sysKind = duct ? 3 : 0;
  attr.usage[duct ? 3 : 0] = 0;
  attr.flag465 = mode;
  attr.flag14 = 0;
  attr.flag466 = 1;
  if (duct) {
    for (auto& p : attr.wh) p[0] = sizes[0], p[1] = sizes[1];
  } else {
    for (int k = 0; k < 8; ++k) attr.pipe[k] = sizes[k];
  }
  // The outline of that sleeve.
  figures.DelAll();
  ZFG_PreBziQuery q;
  q.parm = &rec;
  q.figTable = &figures;
  const int answer = bobjSendStatic(figKind, sheet, ZFG_MSG_PRE_BZI, &q);
  if (answer == 0) {
    outline->SetNum(0);
    for (int32_t k = 0, n = zfigPrePointCount(&q.points); k < n; ++k) outline->Add(*zfigPrePoint(&q.points, k));
  }
  zfigPrePointsFree(&q.points);
  return answer == 0 ? 1 : 0;
}

// Every point of the outline turned by `deg` about the axis line.
void turnAll(const tagRVCT3& axis, double deg, B_CFormVctPt* outline) {
  B_CFormVctPt work(*outline);
  lmtrans3dPush();
  lmtrans3dSetTurn(&axis, deg);
  for (uint32_t i = 0; i < work.GetNum(); ++i) {
    const tagRPT3 p = work.GetPt(i);
    tagRPT3 q{};
    lmtrans3dPt(&p, &q);
    work.SetPt(i, q);
  }
  lmtrans3dPop();
  outline->Copy(work);
}

// The plane through p with the normal n (a unit vector).
tagRMEN3 planeAt(const tagRPT3& p, const tagRPT3& n) { return {n.x, n.y, n.z, -lvec::dot(n, p)}; }

}  // namespace

int acmdSlebDuctOutline(B_FigNode* run, const char* code, uint8_t mode, const uint16_t sizes[4], uint8_t runAttr,
                        uint8_t, B_CFormVctPt* outline, double length) {
  return buildOutline(run, code, mode, true, sizes, runAttr, outline, length);
}

int acmdSlebPipeOutline(B_FigNode* run, const char* code, uint8_t mode, const uint16_t sizes[8], uint8_t runAttr,
                        B_CFormVctPt* outline, double length) {
  return buildOutline(run, code, mode, false, sizes, runAttr, outline, length);
}

int acmdSlebTurnOutline(const tagRPT3& p0, const tagRPT3& p1, const tagRPT3& p2, const tagRPT3* p3,
                        B_CFormVctPt* outline) {
  const double a = lfig3dGetPtPtPtAng(&p0, &p1, &p2);
  if (lfigCmprAng(a, 0) == 0) return 1;
  tagRVCT3 axis{};
  if (lfigCmprAng(a, 180) != 0) {
    // Square to both directions: the turn carries the direction to p2 onto that to p1.
    const tagRPT3 n = lvec::cross(lvec::sub(p1, p0), lvec::sub(p2, p0));
    axis = {lvec::add(p0, n), p0};
  } else if (p3) {
    axis = {p0, *p3};
  } else {
    // Opposite directions: any line square to the sleeve's axis through p0 serves; the one that
    // the axis shifted by 10 in x, y and z meets on the plane square to it at p0.
    const tagRPT3 u = lvec::unit(lvec::sub(p1, p0));
    const tagRPT3 off{10, 10, 10};
    const tagRVCT3 shifted{lvec::add(p0, off), lvec::add(p1, off)};
    const tagRMEN3 plane = planeAt(p0, u);
    tagRPT3 x{};
    const int r = zlmGeom3dXLineMenInfLineMen(&shifted, &plane, &x);
    if ((r != 0 && r != 2) || lchkpos3dPtPt(&x, &p0)) return 0;
    axis = {p0, x};
  }
  turnAll(axis, a, outline);
  return 1;
}

int acmdSlebRollOutline(const tagRPT3& refA, const tagRPT3& refB, const tagRPT3& p0, const tagRPT3& p1,
                        const tagRPT3& q, B_CFormVctPt* outline) {
  const tagRPT3 n = lvec::unit(lvec::sub(p1, p0));
  if (lfigCmpr0D(lvec::len(n)) == 0) return 0;
  const tagRMEN3 plane = planeAt(p0, n);
  const tagRVCT3 line{p0, p1};
  tagRPT3 v{};
  const int r = zlmGeom3dXLineMenInfLineMen(&line, &plane, &v);
  if (r != 0 && r != 2) return 0;
  const tagRPT3 ref = lvec::unit(lvec::sub(refB, refA));
  const tagRPT3 rp = lvec::add(p0, ref);
  tagRPT3 qf{}, rf{};
  if (lpt3dVertToMen(&q, &plane, &qf) != 0 || lpt3dVertToMen(&rp, &plane, &rf) != 0) return 0;
  const double a = lfig3dGetPtPtPtAng(&v, &qf, &rf);
  if (lfigCmprAng(a, 0) == 0) return 1;
  tagRVCT3 axis{p0, p1};
  if (lfigCmprAng(a, 180) != 0) axis = {p0, lvec::add(p0, lvec::cross(lvec::sub(qf, v), lvec::sub(rf, v)))};
  turnAll(axis, a, outline);
  return 1;
}
