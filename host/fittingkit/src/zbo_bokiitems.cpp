// The flow and name item records of annotation texts (see zbo_bokiitems.h).
#include "zbo_bokiitems.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "figstore.h"
#include "member_msgs.h"
#include "zfg_portvalue.h"
#include "fittingkit_internal.h"
#include "figstore_internal.h"

namespace {

// The live member of an annotation text of an item kind; null for other figures.
B_FigNode* memberOf(B_FigNode* text, uint8_t kind) {
  ZBO_BokiRec r{};
  if (!text || bfigIsAlive(text) != 1 || !zboBokiRecord(text, &r) || r.kind != kind) return nullptr;
  B_FigNode* m = bfigGetConnect(text, ZBO_LINK_FIRST);
  return m && bfigIsAlive(m) == 1 ? m : nullptr;
}

template <class T>
int reply(void* block, const T& item) {
  auto** out = static_cast<void**>(block);
  if (!out) return FIG_MSG_REFUSED;
  auto* copy = static_cast<T*>(std::malloc(sizeof item));
  if (!copy) return FIG_MSG_REFUSED;
  std::memcpy(copy, &item, sizeof item);
  *out = copy;
  return 0;
}

int onFlowItem(B_FigNode* node, uint32_t, void* block) {
  B_FigNode* member = memberOf(node, ZBO_ITEM_FLOW);
  if (!member) return FIG_MSG_REFUSED;
  int32_t kinds = 0;
  bobjSend(member, ZFG_MSG_PORT_VALUE_KINDS, &kinds);
  if (!(kinds & 3)) return FIG_MSG_REFUSED;
  ZFG_PortValueRec values;
  values.kind = (kinds & 2) ? ZFG_PORT_VALUE_FLOW : ZFG_PORT_VALUE_AIR;
  ZBO_FlowItem item{};
  item.kind = (kinds & 2) ? ZBO_FLOW_KIND_FLOW : ZBO_FLOW_KIND_AIR;
  item.value = -1.0;
  if (bobjSend(member, ZFG_MSG_PORT_VALUE_READ, &values) == 0 && values.values.GetSize() > 0 &&
      values.values[0] >= 0)
    item.value = values.values[0];
  return reply(block, item);
}

int onNameItem(B_FigNode* node, uint32_t, void* block) {
  if (!memberOf(node, ZBO_ITEM_NAME)) return FIG_MSG_REFUSED;
  ZBO_NameItem item{};
  const std::string t = hs::fig::data(node)->text.str();
  std::snprintf(item.text, sizeof item.text, "%s", t.c_str());
  item.parenthesised = t.size() >= 2 && t.front() == '(' && t.back() == ')' ? 1 : 0;
  return reply(block, item);
}

struct Registrar {
  Registrar() {
    hs::fig::registerMsg(ZBO_MSG_FLOW_ITEM, onFlowItem);
    hs::fig::registerMsg(ZBO_MSG_NAME_ITEM, onNameItem);
  }
} s_registrar;

}  // namespace
