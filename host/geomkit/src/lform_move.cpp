// Moving a figure in plan by its kind: the defining points of the form move, heights stay.
#include "lform_move.h"
#include "lline_helpers.h"

namespace {

// Returns 0 with the form untouched when its kind is not the one asked for, and 1 otherwise, even
// without points.
int movePlan(B_CFormVctPt* form, uint32_t kind, const tagRPT* v) {
  if (!form || !v || form->kind != kind) return 0;
  for (uint32_t i = 0; i < form->GetNum(); ++i) {
    tagRPT3 p = form->GetPt(i);
    // ltransMovePt takes a plan point, so x and y pass through a copy while p keeps its z.
    tagRPT plan{p.x, p.y};
    ltransMovePt(&plan, v);
    p.x = plan.x;
    p.y = plan.y;
    form->SetPt(i, p);
  }
  return 1;
}

}  // namespace

// Each wrapper accepts one kind: ltransMoveSeg on a form of kind 56 returns 0.
int ltransMoveSeg(B_CFormVctPt* form, const tagRPT* v) { return movePlan(form, 16, v); }
int ltransMovePoly(B_CFormVctPt* form, const tagRPT* v) { return movePlan(form, 56, v); }
int ltransMoveCir(B_CFormVctPt* form, const tagRPT* v) { return movePlan(form, 64, v); }
int ltransMoveArc(B_CFormVctPt* form, const tagRPT* v) { return movePlan(form, 72, v); }
int ltransMoveEll(B_CFormVctPt* form, const tagRPT* v) { return movePlan(form, 80, v); }
int ltransMoveEar(B_CFormVctPt* form, const tagRPT* v) { return movePlan(form, 88, v); }
