// The stretch preview and stretch of a straight's end (member_stretch.h), from the member's form
// as the part engine keeps it.
#include "member_stretch.h"

#include <cmath>
#include <vector>

#include "figstore.h"
#include "forms.h"
#include "partengine.h"
#include "partengine_internal.h"
#include "partindex.h"
#include "zbzi.h"

namespace {

tagRPT3 sub(const tagRPT3& a, const tagRPT3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
tagRPT3 add(const tagRPT3& a, const tagRPT3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
tagRPT3 mul(const tagRPT3& a, double k) { return {a.x * k, a.y * k, a.z * k}; }
double dot(const tagRPT3& a, const tagRPT3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
double len(const tagRPT3& a) { return std::sqrt(dot(a, a)); }

constexpr double kTolerance = 0.01;

// The member's end at `at` (0 or 1) and its new axis points with that end at the foot of the
// target; false when the request cannot be met.
bool plan(B_FigNode* n, const tagZFG_BziStretchReq& r, std::vector<tagRPT3>* pts, tagRPT3* reached) {
  if (!n || bfigIsAlive(n) != 1 || !hs::fit::partOf(n)) return false;
  Z_CBzi b(n, 1);
  if (!(b.GetFlag() & BZI_FLAG_STRAIGHT) || b.GetFlngCnt() != 2) return false;
  if (!zfigGetBziVectNode(n, pts) || pts->size() < 2) return false;
  int end = -1;
  // Either port may be named as the end to move, found by position and not by index. If both ends
  // lie within the tolerance of endPt, port 1 wins because the loop goes on after a match.
  for (int i = 0; i < 2; ++i)
    if (len(sub((*pts)[static_cast<size_t>(i)], r.endPt)) <= kTolerance) end = i;
  if (end < 0) return false;
  const tagRPT3 fixed = (*pts)[static_cast<size_t>(1 - end)], moving = (*pts)[static_cast<size_t>(end)];
  const tagRPT3 axis = sub(moving, fixed);
  const double l = len(axis);
  if (l <= 0) return false;
  const tagRPT3 dir = mul(axis, 1 / l);
  // The target is projected onto the axis, so the end slides along it and the direction never
  // changes. With fixed (0,0,0), moving (1000,0,0) and target (1500,300,0), dir is (1,0,0), t is
  // 1500, reached is (1500,0,0) and shift is (500,0,0); the sideways 300 is dropped.
  const double t = dot(sub(r.target, fixed), dir);
  if (t <= kTolerance) return false;   // no length left, or turned round
  *reached = add(fixed, mul(dir, t));
  const tagRPT3 shift = sub(*reached, moving);
  (*pts)[static_cast<size_t>(end)] = *reached;
  // The orientation point goes with port 0.
  if (end == 0 && pts->size() > 2) (*pts)[2] = add((*pts)[2], shift);
  return true;
}

// Adds the member's plan rectangle as a closed five-point line, the first corner repeated at the
// end. A member along x with width 400 gets off (0,200,0). A vertical member has no plan length
// and adds nothing.
void outline(B_FigNode* n, const tagRPT3& a, const tagRPT3& b, B_CListForm* list) {
  const double dx = b.x - a.x, dy = b.y - a.y, l = std::hypot(dx, dy);
  if (l <= 0) return;
  const double half = Z_CBziComn(n).GetDdctSizeW(0) / 2.0;
  const tagRPT3 off{-dy / l * half, dx / l * half, 0};
  B_CFormVctPt form;
  form.SetDefault(56);
  for (const tagRPT3& p : {add(a, off), add(b, off), sub(b, off), sub(a, off), add(a, off)}) form.Add(p);
  list->Entry(form);
}

// Leaves the member as it is and reports the end position in reached, with or without a preview
// list. A refused plan does not write reached.
int onPreview(B_FigNode* n, uint32_t, void* data) {
  auto* r = static_cast<tagZFG_BziStretchReq*>(data);
  std::vector<tagRPT3> pts;
  if (!r || !plan(n, *r, &pts, &r->reached)) return static_cast<int>(ZFG_STRETCH_REFUSED);
  if (r->preview) outline(n, pts[0], pts[1], r->preview);
  return 0;
}

// Uses the same plan as the preview, so equal requests give equal end points.
int onStretch(B_FigNode* n, uint32_t, void* data) {
  auto* r = static_cast<tagZFG_BziStretchReq*>(data);
  std::vector<tagRPT3> pts;
  if (!r || !plan(n, *r, &pts, &r->reached)) return static_cast<int>(ZFG_STRETCH_REFUSED);
  B_CFormVctPt form;
  for (const tagRPT3& p : pts) form.Add(p);
  tagZFG_BziChgRec rec{};
  rec.fig = n;
  rec.mode = 3;
  // The record points at a local form, which is gone once this handler returns.
  rec.form = &form;
  return bobjSend(n, FIT_MSG_NEW_FORM, &rec) == FIG_MSG_REFUSED ? static_cast<int>(ZFG_STRETCH_REFUSED) : 0;
}

struct Registrar {
  Registrar() {
    hs::fig::registerMsg(ZFG_MSG_STRETCH_PREVIEW, onPreview);
    hs::fig::registerMsg(ZFG_MSG_STRETCH, onStretch);
  }
} g_registrar;

}  // namespace

// The straight distance in space between the first two points, and 0 when the member is dead or
// has no usable points.
double zfigGetVectLength(B_FigNode* member) {
  std::vector<tagRPT3> pts;
  if (!member || bfigIsAlive(member) != 1 || !zfigGetBziVectNode(member, &pts) || pts.size() < 2) return 0;
  return len(sub(pts[1], pts[0]));
}
