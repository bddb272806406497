// fittingkit: the edits of a changed member vector (zob_records.h).
#include <vector>

#include "zob_records.h"

namespace {

// The three arrays run in step: entry k of each describes the k-th edit. Kind 1 is a changed
// point, 2 a deleted one and 3 an inserted one.
void note(ZOB_CVectChangeInfo* c, uint8_t kind, int i, const tagRPT3& p) {
  c->bytes.Add(kind);
  c->ints.Add(i);
  c->points.Add(p);
}

void setPoints(B_CFormVctPt* form, const std::vector<tagRPT3>& pts) {
  form->SetNum(0);
  for (const tagRPT3& p : pts) form->Add(p);
}

}  // namespace

int ZOB_CVectChangeInfo::ChgPt(int i, const tagRPT3& p) {
  if (i < 0 || static_cast<uint32_t>(i) >= form.GetNum()) return 0;
  form.SetPt(static_cast<uint32_t>(i), p);
  note(this, 1, i, p);
  return 1;
}

int ZOB_CVectChangeInfo::DelPtShift(int i) {
  if (i < 0 || static_cast<uint32_t>(i) >= form.GetNum()) return 0;
  std::vector<tagRPT3> pts = form.Points();
  pts.erase(pts.begin() + i);
  setPoints(&form, pts);
  // A deletion has no new point, so zeros are noted to keep the arrays equally long.
  note(this, 2, i, tagRPT3{0, 0, 0});
  return 1;
}

int ZOB_CVectChangeInfo::InsPtShift(int i, const tagRPT3& p) {
  // An index equal to the number of points is allowed and appends.
  if (i < 0 || static_cast<uint32_t>(i) > form.GetNum()) return 0;
  std::vector<tagRPT3> pts = form.Points();
  pts.insert(pts.begin() + i, p);
  setPoints(&form, pts);
  note(this, 3, i, p);
  return 1;
}
