// Part figures and connection points by code: the preview of every creator. The part engine is
// asked (static request 0xE0052711) for the figures and the connection points of the part the
// creation parameter describes; the figures go into the caller's list, moved into place when
// asked, and the part's points, end sizes and length go back into the parameter.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>
#include "ACC_RecInit.h"
#include "AcmdRootSub.h"
#include "AcmdRolb2.h"
#include "bzicreate.h"
#include "figstore.h"
#include "forms.h"
#include "lform_move.h"
#include "lline_helpers.h"
#include "member_msgs.h"
#include "partindex.h"
#include "win32/win32.h"
#include "AcmdRootContext.h"

namespace {

// The figures of the answer are moved in plan (their heights are the part's own), each by the
// mover of its kind: point, segment, polyline, circle, arc, ellipse, elliptic arc; figures of
// other kinds are copied unmoved.
void moveFigure(B_CFormVctPt* form, const tagRPT3& d) {
  const tagRPT v{d.x, d.y};
  switch (form->kind) {
    case 8:
      for (uint32_t i = 0; i < form->GetNum(); ++i) {
        tagRPT3 p = form->GetPt(i);
        tagRPT plan{p.x, p.y};
        ltransMovePt(&plan, &v);
        form->SetPt(i, {plan.x, plan.y, p.z});
      }
      break;
    case 16: ltransMoveSeg(form, &v); break;
    case 56: ltransMovePoly(form, &v); break;
    case 64: ltransMoveCir(form, &v); break;
    case 72: ltransMoveArc(form, &v); break;
    case 80: ltransMoveEll(form, &v); break;
    case 88: ltransMoveEar(form, &v); break;
    default: break;
  }
}

// The pipe variant moves the figures of those kinds in all three coordinates.
bool movable(uint32_t kind) {
  switch (kind) {
    case 8: case 16: case 56: case 64: case 72: case 80: case 88: return true;
    default: return false;
  }
}

bool originMoved(const char* code) {
  return std::strcmp(code, "DDCTD41L00") == 0 || std::strcmp(code, "DDCTD41L06") == 0;
}

double distance(const tagRPT3& a, const tagRPT3& b) { return a.Sub(b).Length(); }

// The answer of the part engine for the parameter: figures into `figures`, the points into
// `pts`; the attribute record is not touched (the engine answers into a copy).
struct Answer {
  ZFG_PreBziQuery q;
  B_CListForm figures;
  std::vector<tagRPT3> pts;
  ~Answer() { zfigPrePointsFree(&q.points); }
};

bool ask(BGB_CSheet* sheet, tagACD_BziCreateParm* parm, Answer* a) {
  CharUpperA(parm->code);
  tagACD_BziCreateParm request = *parm;
  tagACD_BziAttrRec used;
  if (parm->attr) used = *parm->attr;
  else accBziAttrRecInit(&used);
  request.attr = &used;
  a->q.parm = &request;
  a->q.figTable = &a->figures;
  if (bobjSendStatic(FIG_KIND_MEMBER, sheet ? sheet : parm->sheet, ZFG_MSG_PRE_BZI, &a->q) != 0) return false;
  for (int32_t k = 0, n = zfigPrePointCount(&a->q.points); k < n; ++k) a->pts.push_back(*zfigPrePoint(&a->q.points, k));
  return !a->pts.empty();
}

// Whether the route is built forward: the context's route state says so.
uint8_t directionFlag(const tagACD_RootContext& ctx) { return acmdRouteFitState(ctx).runForward; }

// The parameter's point slot k: 0 the base point, k the part's end k.
tagRPT3* slot(tagACD_BziCreateParm* parm, size_t k) { return k == 0 ? &parm->start : &parm->pts[k - 1]; }

void writePoints(tagACD_BziCreateParm* parm, const std::vector<tagRPT3>& pts) {
  for (size_t k = 0; k < pts.size() && k < 20; ++k) *slot(parm, k) = pts[k];
}

void moveAllPoints(tagACD_BziCreateParm* parm, const tagRPT3& d, bool height) {
  for (size_t k = 0; k < 20; ++k) {
    tagRPT3* p = slot(parm, k);
    p->x += d.x;
    p->y += d.y;
    if (height) p->z += d.z;
  }
}

void writeLength(tagACD_BziCreateParm* parm) {
  Z_CBziSrch srch(parm->code);
  parm->length = (srch.Data().flags & BZI_FLAG_BASE_LENGTH) ? distance(parm->start, parm->pts[0])
                                                            : distance(parm->pts[0], parm->pts[1]);
}

void copySizes(const ZFG_PreBziQuery& q, tagACD_BziAttrRec* attr, int runKind) {
  if (!attr) return;
  switch (runKind) {
    case 0:
      for (int k = 0; k < 4; ++k) {
        const int16_t w = q.sizes[2 * k], h = q.sizes[2 * k + 1];
        attr->wh[k][0] = static_cast<uint16_t>(q.orient == 2 ? h : w);
        attr->wh[k][1] = static_cast<uint16_t>(q.orient == 2 ? w : h);
      }
      break;
    case 1:
      for (int k = 0; k < 4; ++k) attr->dia[k] = static_cast<uint16_t>(q.sizes[k]);
      break;
    case 2:
    case 3:
      for (int k = 0; k < 4; ++k) attr->pipe[k] = static_cast<uint16_t>(q.sizes[k]);
      break;
    default: break;
  }
}

}  // namespace

int acmdRouteGetPartFigure(const tagACD_RootContext& ctx, BGB_CSheet* sheet, tagACD_BziCreateParm* parm,
                           B_CListForm* list, uint8_t alignment,
                           uint8_t runKind) {
  if (!parm || !list) return 0;
  Answer a;
  if (!ask(sheet, parm, &a)) return 0;
  const size_t n = a.pts.size();
  const uint8_t forward = directionFlag(ctx);
  copySizes(a.q, parm->attr, runKind);
  // The part's point that is aligned, and where it goes.
  const tagRPT3 partPt = forward ? a.pts[std::min<size_t>(1, n - 1)] : a.pts[n - 1];
  const tagRPT3 target = forward ? parm->pts[0] : parm->pts[1];
  tagRPT3 d = target.Sub(partPt);
  const bool byOrigin = alignment == 0 && originMoved(parm->code);
  if (byOrigin) d = parm->start.Sub(a.pts[0]);
  const bool moved = alignment == 1 || byOrigin;
  for (auto* node = a.figures.GetFirstNode(); node; node = a.figures.GetNextNode(node)) {
    if (moved) moveFigure(node->form, d);
    list->Entry(*node->form);
  }
  writePoints(parm, a.pts);
  if (moved) moveAllPoints(parm, d, runKind == 2 || runKind == 3);
  writeLength(parm);
  return 1;
}

int acmdRouteGetPipePartFigure(const tagACD_RootContext& ctx, tagACD_BziCreateParm* parm, B_CListForm* list,
                               uint8_t move, uint8_t runKind,
                               uint8_t end) {
  if (!parm || runKind != 3) return 0;
  Answer a;
  if (!ask(parm->sheet, parm, &a)) return 0;
  const size_t n = a.pts.size();
  const uint8_t forward = directionFlag(ctx);
  size_t k;
  switch (end) {
    case 0: k = 1; break;
    case 1: k = 2; break;
    case 2: k = 3; break;
    case 3: k = forward ? 1 : 2; break;
    default: return 0;
  }
  if (k >= n) return 0;
  copySizes(a.q, parm->attr, 2);
  const tagRPT3 d = slot(parm, k)->Sub(a.pts[k]);
  for (auto* node = a.figures.GetFirstNode(); node; node = a.figures.GetNextNode(node)) {
    if (move == 1 && movable(node->form->kind)) {
      for (uint32_t i = 0; i < node->form->GetNum(); ++i) node->form->SetPt(i, node->form->GetPt(i).Add(d));
    }
    if (list) list->Entry(*node->form);
  }
  writePoints(parm, a.pts);
  if (move == 1) moveAllPoints(parm, d, true);
  writeLength(parm);
  return 1;
}
