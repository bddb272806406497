// Outline moves and turns of the member insertion: the part's outline (its reference points in
// the part engine's order) is moved onto the insertion start and turned onto the member's axis
// and toward the side the part faces. Every operation changes the form in place and keeps its
// point count; a component that is not a number counts as 0.
#include "AcmdBEdit01_Form.h"

#include <cmath>

#include "corekit_nan.h"
#include "geomkit.h"
#include "zlfig3d.h"
#include "zlm_trans3d.h"

namespace {

double num(double v) { return lsysIsDoubleNaN(v) ? 0.0 : v; }
tagRPT3 sub(const tagRPT3& a, const tagRPT3& b) { return {num(a.x) - num(b.x), num(a.y) - num(b.y), num(a.z) - num(b.z)}; }
tagRPT3 add(const tagRPT3& a, const tagRPT3& b) { return {num(a.x) + num(b.x), num(a.y) + num(b.y), num(a.z) + num(b.z)}; }
tagRPT3 cross(const tagRPT3& a, const tagRPT3& b) {
  return {num(a.y * b.z - a.z * b.y), num(a.z * b.x - a.x * b.z), num(a.x * b.y - a.y * b.x)};
}
double dot(const tagRPT3& a, const tagRPT3& b) { return num(a.x * b.x) + num(a.y * b.y) + num(a.z * b.z); }

// Every point of the form turned by `deg` about the line s -> e: the points are turned on a copy
// and copied back, so a failed turn leaves the form whole.
void turnForm(double deg, const tagRPT3& s, const tagRPT3& e, B_CFormVctPt* form) {
  // The host transform turns right-handed about the line's own direction, upright lines too,
  // so a line whose start lies above its end needs no change of sign here.
  ZLM_Trans3d t;
  if (t.SetTurn(deg, &s, &e) < 0) return;
  B_CFormVctPt copy(*form);
  for (uint32_t k = 0; k < copy.GetNum(); ++k) {
    tagRPT3 p = copy.GetPt(k), q;
    if (t.TransPt(&p, &q) < 0) return;
    copy.SetPt(k, q);
  }
  form->Copy(copy);
}

// The plane through `at` square to the direction a -> b, and the foot of a's line on it (the
// cut of the line a-b with the plane). False when the cut fails.
bool squarePlane(const tagRPT3& a, const tagRPT3& b, const tagRPT3& at, tagRMEN3* men, tagRPT3* foot) {
  const tagRPT3 u = Z_Unit(sub(b, a));
  *men = {u.x, u.y, u.z, -dot(u, at)};
  const tagRVCT3 line{a, b};
  const int r = zlmGeom3dXLineMenInfLineMen(&line, men, foot);
  return r == 0 || r == 2;
}

// The turn about a -> b that carries q' toward w' (both on the plane square to the axis through
// foot), the axis taken so that the turn is right-handed about q' x w'.
void rollAbout(const tagRPT3& a, const tagRPT3& b, const tagRPT3& qs, const tagRPT3& ws, const tagRPT3& foot,
               B_CFormVctPt* form) {
  const double ang = zlfig3dGetPtPtPtAng(&qs, &foot, &ws);
  tagRPT3 s = a, e = b;
  if (lfigCmpr1D(ang, 180) != 0) {
    const tagRPT3 n = cross(sub(qs, foot), sub(ws, foot));
    if (dot(sub(b, a), n) < 0) {
      s = b;
      e = a;
    }
  }
  turnForm(ang, s, e, form);
}

}  // namespace

void acdRvct3Offset(const tagRVCT3& in, tagRVCT3* out, double x) {
  if (!out) return;
  *out = {{in.s.x + x, in.s.y + x, in.s.z + x}, {in.e.x + x, in.e.y + x, in.e.z + x}};
}

void acmdFormMoveTo(const tagRPT3& t, int i, B_CFormVctPt* form) {
  if (!form || i < 0 || static_cast<uint32_t>(i) >= form->GetNum()) return;
  const B_CFormVctPt copy(*form);
  const tagRPT3 d = sub(t, copy.GetPt(static_cast<uint32_t>(i)));
  for (uint32_t k = 0; k < copy.GetNum(); ++k) form->SetPt(k, add(copy.GetPt(k), d));
}

int acmdFormAlign(const tagRPT3& p0, const tagRPT3& p1, const tagRPT3& q, const tagRPT3* r, B_CFormVctPt* form) {
  if (!form) return 0;
  const double ang = zlfig3dGetPtPtPtAng(&p1, &p0, &q);
  if (lfigCmpr0D(ang) == 0) return 1;
  tagRPT3 s = p0, e = p0;
  if (lfigCmpr1D(ang, 180) != 0) {
    // Turned about (q - p0) x (p1 - p0): q goes toward p1.
    s = add(p0, cross(sub(p1, p0), sub(q, p0)));
    e = p0;
  } else if (r) {
    e = *r;
  } else {
    // Half a turn about a line square to p0 -> p1: the line through the axis moved by
    // (10, 10, 10) cut with the plane square to it through p0.
    tagRMEN3 men;
    const tagRPT3 u = Z_Unit(sub(p1, p0));
    men = {u.x, u.y, u.z, -dot(u, p0)};
    tagRVCT3 off;
    acdRvct3Offset({p0, p1}, &off, 10);
    tagRPT3 cut;
    const int res = zlmGeom3dXLineMenInfLineMen(&off, &men, &cut);
    if (res != 0 && res != 2) return 0;
    e = cut;
  }
  turnForm(ang, s, e, form);
  return 1;
}

int acmdFormRollUp(int up, const tagRPT3& a, const tagRPT3& b, const tagRPT3& q, B_CFormVctPt* form) {
  if (!form) return 0;
  const tagRPT a2{a.x, a.y}, b2{b.x, b.y};
  if (lchkposPtPt(&a2, &b2) == 1) {
    // An upright axis: q is turned toward +x in plan.
    const tagRPT d{a.x + 1, a.y}, q2{q.x, q.y};
    double ang = lfigGetPtPtPtAng(&a2, &q2, &d);
    if (ang > 180) ang = 360 - ang;
    tagRPT3 s = a, e = b;
    if (lfigCmpr1D(ang, 180) != 0) {
      const tagRPT3 n = cross(sub(q, a), sub({a.x + 1, a.y, a.z}, a));
      if (dot(sub(b, a), n) < 0) {
        s = b;
        e = a;
      }
    }
    turnForm(ang, s, e, form);
    return 1;
  }
  tagRMEN3 men;
  tagRPT3 foot;
  if (!squarePlane(a, b, a, &men, &foot)) return 0;
  const tagRPT3 u = up ? tagRPT3{a.x, a.y, a.z + 1} : tagRPT3{a.x, a.y, a.z - 1};
  tagRPT3 qs, us;
  lpt3dVertToMen(&q, &men, &qs);
  lpt3dVertToMen(&u, &men, &us);
  rollAbout(a, b, qs, us, foot, form);
  return 1;
}

int acmdFormRollToward(const tagRVCT3& v, const tagRPT3& a, const tagRPT3& b, const tagRPT3& q, B_CFormVctPt* form) {
  if (!form) return 0;
  tagRMEN3 men;
  tagRPT3 foot;
  if (!squarePlane(a, b, a, &men, &foot)) return 0;
  const tagRPT3 w = add(a, Z_Unit(sub(v.e, v.s)));
  tagRPT3 qs, ws;
  lpt3dVertToMen(&q, &men, &qs);
  lpt3dVertToMen(&w, &men, &ws);
  rollAbout(a, b, qs, ws, foot, form);
  return 1;
}
