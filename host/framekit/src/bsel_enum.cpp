// framekit: the selection enumerator (bsel_enum.h).
#include "bsel_enum.h"

#include "bsel.h"
#include "figstore.h"

int BSL_CSelEnum::Begin(int16_t zid, int mode, void* reserved) {
  m_figs.clear();
  m_pos = 0;
  void* h = nullptr;
  if (bselGetSelFigInit(&h, zid, mode ? mode : 1, reserved) != 0) return 1;
  for (B_FigNode* f = nullptr; bselGetSelFigInf(h, 1, &f, nullptr) == 0;) m_figs.push_back(f);
  bselGetSelFigEnd(h);
  Next(0);
  return 0;
}

int BSL_CSelEnum::Next(int count) {
  for (int i = 0; i < count && m_pos < m_figs.size(); ++i) ++m_pos;
  while (m_pos < m_figs.size() && bfigIsAlive(m_figs[m_pos]) != 1) ++m_pos;
  return m_pos < m_figs.size() ? 0 : 1;
}

B_FigNode* BSL_CSelEnum::Top() const {
  if (m_pos >= m_figs.size() || bfigIsAlive(m_figs[m_pos]) != 1) return nullptr;
  return m_figs[m_pos];
}

std::unique_ptr<BSL_CSelEnum> bselCreateEnum() { return std::make_unique<BSL_CSelEnum>(); }
