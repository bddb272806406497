// A figure's form read as a plain segment (see AcdFormSegment.h).
#include "AcdFormSegment.h"

void acdFormToSegment(B_CFormVctPt* out, const B_CFormVctPt* form) {
  if (!out || !form) return;
  B_CFormVctPt seg;
  static_cast<B_CStdAttr&>(seg) = static_cast<const B_CStdAttr&>(*form);
  seg.kind = 16;
  tagRPT3 a{0, 0, 0}, b{0, 0, 0};
  const uint32_t k = form->kind & 0xFFFF;
  if ((k == 16 || k == 24 || k == 32) && form->GetNum() >= 2) {
    a = form->GetPt(0), b = form->GetPt(1);
    a.z = b.z = 0;
    // a horizontal line keeps its height at both ends, a vertical one its x
    if (k == 24) b.y = a.y;
    if (k == 32) b.x = a.x;
  }
  seg.Add(a);
  seg.Add(b);
  *out = seg;
}
