// The rubber band gathered from segments (see bclb_rubseg.h).
#include "bclb_rubseg.h"

#include <vector>

#include "figstore.h"
#include "forms.h"

namespace {
std::vector<tagRSEG>& gathered() {
  static std::vector<tagRSEG> segs;
  return segs;
}
}  // namespace

int bclbAddRubSeg(const tagRPT* start, const tagRPT* end) {
  if (!start || !end) return 0;
  gathered().push_back({*start, *end});
  return 1;
}

int bclbRubExecute(int16_t zid) {
  std::vector<tagRSEG> segs;
  segs.swap(gathered());
  if (segs.empty()) return 0;
  B_CListForm list;
  for (const tagRSEG& s : segs) {
    B_CFormVctPt line;
    line.SetDefault(56);
    line.Add({s.s.x, s.s.y, 0});
    line.Add({s.e.x, s.e.y, 0});
    list.Entry(line);
  }
  return brubberDraw(zid, &list, 0, 0) ? 1 : 0;
}
