// The stacked layer attribute of figures (bbatr_layerbool.h).
#include "bbatr_layerbool.h"

#include "figstore.h"

int BBATR_CLayerBool::Get(B_FigNode* fig) {
  if (!fig || bfigIsAlive(fig) != 1) return 0;
  int32_t number = 0;
  bobjSend(fig, FIG_MSG_GET_LAYER, &number);
  if (!m_keepAll) m_layers.clear();
  m_layers.push_back(number);
  return 1;
}
