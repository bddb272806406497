// The form of a port figure given anew (see zfg_portform.h).
#include "zfg_portform.h"

#include "figstore.h"
#include "figstore_internal.h"
#include "forms.h"

namespace {

int onFormSet(B_FigNode* node, uint32_t, void* data) {
  auto* form = static_cast<B_CFormVctPt*>(data);
  if (!node || !bfigIsAlive(node) || !node->data || (node->kind & 0xFFFF) != FIG_KIND_PORT || !form ||
      form->GetNum() < 2)
    return FIG_MSG_REFUSED;
  std::vector<tagRPT3> pts = {form->GetPt(0), form->GetPt(1)};
  if (!hs::fig::pointsOk(pts)) return FIG_MSG_REFUSED;
  hs::fig::noteChange(node);
  node->data->points = pts;
  hs::fig::touch(node);
  return 0;
}

struct Registrar {
  Registrar() {
    hs::fig::registerKindMsg(FIG_KIND_PORT, ZFG_MSG_PORT_FORM_SET, onFormSet);
    // Figures of other kinds keep their form.
    hs::fig::registerMsg(ZFG_MSG_PORT_FORM_SET, [](B_FigNode*, uint32_t, void*) { return FIG_MSG_REFUSED; });
  }
} registrar;

}  // namespace
