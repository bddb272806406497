// The player of figure forms into a device context (see bdp_formtodc.h).
#include "bdp_formtodc.h"

#include <algorithm>
#include <cmath>

BDP_CFormToDC::BDP_CFormToDC(CDC* dc, int fitMode, int smallestExtent, int, const RECT& rect, int, int, int)
    : m_dc(dc), m_fit(fitMode), m_smallest(smallestExtent > 0 ? smallestExtent : 1), m_rect(rect) {}

int BDP_CFormToDC::Draw(const B_CListForm& list) const {
  if (!m_dc || m_rect.right <= m_rect.left || m_rect.bottom <= m_rect.top) return 0;
  double lo[2] = {0, 0}, hi[2] = {0, 0};
  bool any = false;
  for (const B_CListForm::Node* n = list.GetFirstNode(); n; n = list.GetNextNode(n))
    for (uint32_t i = 0; n->form && i < n->form->GetNum(); ++i) {
      const tagRPT3 p = n->form->GetPt(i);
      if (!any) lo[0] = hi[0] = p.x, lo[1] = hi[1] = p.y, any = true;
      lo[0] = std::min(lo[0], p.x), hi[0] = std::max(hi[0], p.x);
      lo[1] = std::min(lo[1], p.y), hi[1] = std::max(hi[1], p.y);
    }
  if (!any) return 0;
  const double w = m_rect.right - m_rect.left, h = m_rect.bottom - m_rect.top;
  const double ex = std::max(hi[0] - lo[0], m_smallest), ey = std::max(hi[1] - lo[1], m_smallest);
  const double scale = m_fit == 1 ? std::min(w / ex, h / ey) : 1.0;
  const double cx = (lo[0] + hi[0]) / 2, cy = (lo[1] + hi[1]) / 2;
  const double mx = m_rect.left + w / 2, my = m_rect.top + h / 2;
  auto at = [&](const tagRPT3& p) {
    return POINT{LONG(std::lround(mx + (p.x - cx) * scale)), LONG(std::lround(my - (p.y - cy) * scale))};
  };
  CPen pen(PS_SOLID, 1, m_color);
  CPen* old = m_dc->SelectObject(&pen);
  int drawn = 0;
  for (const B_CListForm::Node* n = list.GetFirstNode(); n; n = list.GetNextNode(n)) {
    const B_CFormVctPt* f = n->form;
    if (!f || f->GetNum() < 2) continue;
    m_dc->MoveTo(at(f->GetPt(0)));
    for (uint32_t i = 1; i < f->GetNum(); ++i) m_dc->LineTo(at(f->GetPt(i)));
    if (f->closed && f->GetNum() > 2) m_dc->LineTo(at(f->GetPt(0)));
    ++drawn;
  }
  m_dc->SelectObject(old);
  return drawn;
}
