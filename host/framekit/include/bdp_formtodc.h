// framekit's player of figure forms into a device context: a list of outline forms (as the part
// engine and the view requests hand them) drawn into a rectangle of a window, seen from above,
// fitted into it with their proportions kept and centred (x to the right, y up), each form a
// line through its points (closed forms back to their first point).
#pragma once
#include <cstdint>

#include "forms.h"
#include "mfc/afxgdi.h"

class BDP_CFormToDC {
 public:
  // (device context, fit mode, smallest extent, flag word, rectangle, and three words kept for
  // the callers' sake.) Fit mode 1 scales the forms' extent to fill the rectangle; any other
  // mode draws one unit a pixel about the rectangle's centre. The smallest extent (drawing
  // units) keeps a tiny outline from being blown up past it; a value of 0 or less is taken as 1.
  BDP_CFormToDC(CDC* dc, int fitMode, int smallestExtent, int flags, const RECT& rect, int a, int b, int c);
  // The colour the lines are drawn in (0 black to start with).
  void SetColor(COLORREF color) { m_color = color; }
  // Draws the forms of the list: the number of forms drawn (those with two points or more).
  int Draw(const B_CListForm& list) const;

 private:
  CDC* m_dc;
  int m_fit;
  double m_smallest;
  RECT m_rect;
  COLORREF m_color = 0;
};
