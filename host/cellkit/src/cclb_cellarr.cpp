// The cell grid's cell side lines, outline and text, and the paper-to-drawing size conversion of
// the cell library.
#include "cclb_cellarr.h"

#include "figstore.h"

// Converts paper sizes to drawing sizes and turns a grid cell's outline, text and figure into
// forms. A cell hangs from its top left corner (x, y): it extends to x + w and down to y - h.
// CreateData has to run before CreateBasePt, because it records in m_entered the index of the text
// it appended, and CreateBasePt then moves that entry of the list.
double clbConvSize(double value, int mode, const BGB_CSheet* sheet) {
  if (mode != 1 || !sheet) return value;
  double a = 1, b = 1;
  bgbSheetScalePair(sheet, &a, &b);
  // With a scale pair of 1 and 50, a value of 3 becomes 150; a zero divisor returns the value
  // unchanged.
  return a != 0 ? value * b / a : value;
}

void CCLB_CCell::SetLine(int l, int t, int r, int b) {
  // 1 turns a side on, -1 turns it off and other values leave it: SetLine(1, 0, -1, 0) draws the
  // left side, drops the right and keeps top and bottom.
  auto apply = [](int* side, int v) {
    if (v == 1) *side = 1;
    else if (v == -1) *side = 0;
  };
  apply(&left, l);
  apply(&top, t);
  apply(&right, r);
  apply(&bottom, b);
}

int CCLB_CCell::CreateFormPoly(BGB_CZum* zum, B_CFormVctPt* form, double w, double h) const {
  if (!form) return 0;
  if (w <= 0) w = width;
  if (h <= 0) h = height;
  form->SetNum(0);
  if (zum) form->SetCurrent(56, zum, 0);
  form->closed = 1;
  for (const tagRPT3& p : {tagRPT3{x, y, 0}, tagRPT3{x + w, y, 0}, tagRPT3{x + w, y - h, 0}, tagRPT3{x, y - h, 0},
                           tagRPT3{x, y, 0}})
    form->Add(p);
  return 1;
}

int CCLB_CCell::CreateData(BGB_CZum*, std::vector<B_CFormString>* texts, double, double) {
  // Reset before the checks, so that after a refused call CreateBasePt returns 0 instead of moving
  // a text entered earlier.
  m_entered = -1;
  if (!texts || (dataKind != 1 && dataKind != 2) || text.empty()) return 0;
  B_CFormString s = data;
  s.SetBuffData(text.c_str());
  s.str.x = x;
  s.str.y = y;
  m_entered = int(texts->size());
  texts->push_back(s);
  return 1;
}

int CCLB_CCell::CreateDataNode(BGB_CZum*, B_CListForm* form, double w, double h) const {
  if (!form || dataKind != 3 || !node || bfigIsAlive(node) != 1) return 0;
  B_CFormVctPt f;
  if (!bobjGetForm(node, &f) || f.GetNum() == 0) return 0;
  if (w <= 0) w = width;
  if (h <= 0) h = height;
  double x0 = f.GetPt(0).x, x1 = x0, y0 = f.GetPt(0).y, y1 = y0;
  for (uint32_t i = 1; i < f.GetNum(); ++i) {
    const tagRPT3 p = f.GetPt(i);
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  // The shift brings the centre of the figure's bounding box to the centre of the cell. A box from
  // 0 to 10 in a cell at x = 100, 30 wide, gives dx = 115 - 5 = 110. The size stays as it is.
  const double dx = x + w / 2 - (x0 + x1) / 2, dy = y - h / 2 - (y0 + y1) / 2;
  B_CFormVctPt placed = f;
  placed.SetNum(0);
  for (uint32_t i = 0; i < f.GetNum(); ++i) {
    const tagRPT3 p = f.GetPt(i);
    placed.Add(tagRPT3{p.x + dx, p.y + dy, p.z});
  }
  form->Entry(placed);
  return 1;
}

int CCLB_CCell::CreateBasePt(BGB_CZum*, std::vector<B_CFormString>* texts, double w, double h) const {
  if (!texts || m_entered < 0 || size_t(m_entered) >= texts->size()) return 0;
  if (w <= 0) w = width;
  if (h <= 0) h = height;
  B_CFormString& s = (*texts)[size_t(m_entered)];
  s.str.y = y - h / 2;
  uint32_t align = BSTR_ALIGN_MIDDLE;
  if (basePos == 2) {
    s.str.x = x + w / 2;
    align |= BSTR_ALIGN_CENTRE;
  } else if (basePos == 3 || basePos == 9) {
    s.str.x = x + w - margin;
    align |= BSTR_ALIGN_RIGHT;
  } else {
    s.str.x = x + margin;
  }
  // The old alignment bits are cleared first so that two alignments cannot mix; other flags
  // survive. Left alignment is the absence of the centre and right bits.
  s.str.flags = (s.str.flags & ~(BSTR_ALIGN_CENTRE | BSTR_ALIGN_RIGHT | BSTR_ALIGN_TOP | BSTR_ALIGN_MIDDLE)) | align;
  return 1;
}
