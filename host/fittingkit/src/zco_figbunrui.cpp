// The figure classification of a component (see zco_figbunrui.h).
#include "zco_figbunrui.h"

#include "compattr_internal.h"
#include "figstore.h"
#include "figstore_internal.h"
#include "zco_compattr.h"

namespace {

// Gets and sets the mark of a component's class through a small record whose byte 3 holds it. Both
// handlers go through the class message, so no second copy of the mark is kept here. They are
// registered at load without a kind, so each tests the kind itself.
constexpr uint32_t kComponentKind = 0x50120;

bool isComponent(B_FigNode* node) {
  return node && bfigIsAlive(node) == 1 && node->data && bfigHandleID(node) == kComponentKind;
}

int onGet(B_FigNode* node, uint32_t, void* data) {
  if (!isComponent(node) || !data) return FIG_MSG_REFUSED;
  auto* rec = static_cast<ZCO_FigBunruiAttr*>(data);
  ZCO_CompClass cls{};
  bobjSend(node, ZCO_MSG_CLASS_GET, &cls);
  rec->b[0] = rec->b[1] = rec->b[2] = 0;
  rec->b[3] = uint8_t(cls.mark);
  rec->text.Empty();
  return 0;
}

int onSet(B_FigNode* node, uint32_t, void* data) {
  if (!isComponent(node) || !data) return FIG_MSG_REFUSED;
  const auto* rec = static_cast<const ZCO_FigBunruiAttr*>(data);
  if (rec->b[3] != 1 && rec->b[3] != 2) return FIG_MSG_REFUSED;
  // The setter takes all four class values together, so the present large, middle and small are
  // fetched first and handed back beside the new mark.
  ZCO_CompClass cls{};
  bobjSend(node, ZCO_MSG_CLASS_GET, &cls);
  if (!hs::fit::setComponentClass(node, cls.large, cls.middle, cls.small, rec->b[3])) return FIG_MSG_REFUSED;
  hs::fig::touch(node);
  return 0;
}

const bool g_registered = [] {
  hs::fig::registerMsg(ZCO_MSG_BUNRUI_GET, onGet);
  hs::fig::registerMsg(ZCO_MSG_BUNRUI_SET, onSet);
  return true;
}();

}  // namespace
