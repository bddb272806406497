// The flow and name item records of annotation texts (see zbo_bokiitems.h).
#include "zbo_bokiitems.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bziattr.h"
#include "figstore.h"
#include "member_msgs.h"
#include "zbo_updn.h"
#include "zfg_portvalue.h"
#include "zfg_radius.h"
#include "partengine_internal.h"
#include "fittingkit_internal.h"
#include "figstore_internal.h"

namespace {

// The live member of an annotation text of an item kind; null for other figures.
B_FigNode* memberOf(B_FigNode* text, uint8_t kind) {
  ZBO_BokiRec r{};
  if (!text || bfigIsAlive(text) != 1 || !zboBokiRecord(text, &r) || r.kind != kind) return nullptr;
  // Seen from the text, the member hangs on ZBO_LINK_FIRST; seen from the member, its texts lie on
  // ZBO_LINK_FIRST to ZBO_LINK_LAST, as setItemTexts walks them.
  B_FigNode* m = bfigGetConnect(text, ZBO_LINK_FIRST);
  return m && bfigIsAlive(m) == 1 ? m : nullptr;
}

// Hands an item to the asker as a malloc'd copy through the pointer that block points to. Nothing
// here keeps the copy, so the asker has to release it with free. T must be trivially copyable, and
// on failure the asker's pointer is not written.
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
  // Starts at 0, so a member that does not answer the message is refused below.
  int32_t kinds = 0;
  bobjSend(member, ZFG_MSG_PORT_VALUE_KINDS, &kinds);
  if (!(kinds & 3)) return FIG_MSG_REFUSED;
  ZFG_PortValueRec values;
  // Bit 2 stands for flow and bit 1 for air, and flow wins: kinds 3 asks for the flow values.
  values.kind = (kinds & 2) ? ZFG_PORT_VALUE_FLOW : ZFG_PORT_VALUE_AIR;
  ZBO_FlowItem item{};
  item.kind = (kinds & 2) ? ZBO_FLOW_KIND_FLOW : ZBO_FLOW_KIND_AIR;
  // Stays -1 when the read fails, the list is empty or the first port's value is negative.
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
  // The host writes a name as it stands (never in added parentheses): a name that itself begins
  // with "(" and ends with ")" is offered whole.
  item.parenthesised = 0;
  return reply(block, item);
}

// The L dimension of a member from its route attributes; 0 without one.
double ldimOf(B_FigNode* m) {
  const FigData* d = m ? hs::fig::data(m) : nullptr;
  if (!d) return 0;
  auto it = d->attrs.find(BZA_ROUTE);
  ZBA_Route r{};
  // An absent, unreadable, non-finite or non-positive length comes out as 0, so callers need only
  // one test.
  if (it == d->attrs.end() || !bzaRead(it->second, &r) || !std::isfinite(r.lDim) || r.lDim <= 0) return 0;
  return r.lDim;
}

int onLdimItem(B_FigNode* node, uint32_t, void* block) {
  B_FigNode* member = memberOf(node, ZBO_ITEM_LDIM);
  if (!member) return FIG_MSG_REFUSED;
  ZBO_LDimItem item{};
  const double l = ldimOf(member);
  // A member without an L dimension is still answered, with -1, whereas onRValueItem refuses a
  // member without a bend radius.
  item.lDim = l > 0 ? l : -1.0;
  return reply(block, item);
}

// The radius of a bend: its curvature ratio (its first radius) times the size of its wider end,
// and that end; false for a member without a bend radius.
bool rValueOf(B_FigNode* m, double* r, int* port) {
  const uint32_t kind = m ? m->kind & 0xFFFF : 0;
  if (kind != FIG_KIND_MEMBER && kind != FIG_KIND_MEMBER_600) return false;
  const hs::fit::PartState* st = hs::fit::partOf(m);
  // The form !(x > 0) also rejects a NaN ratio, which x <= 0 would let through.
  if (!st || !(st->bendRatio > 0) || !std::isfinite(st->bendRatio)) return false;
  int best = -1;
  int16_t widest = 0;
  // Only ports 0 and 1 are compared, and port 0 wins a tie. Ends of 200 and 150 with a ratio of
  // 1.5 give a radius of 300 at port 0.
  for (int i = 0; i < 2; ++i) {
    int16_t size = 0;
    uint8_t joint = 0;
    if (zfigBziGetKucSize(m, i, &size, &joint, 0) == 1 && size > widest) {
      widest = size;
      best = i;
    }
  }
  if (best < 0) return false;
  *r = st->bendRatio * widest;
  *port = best;
  return true;
}

int onRValueItem(B_FigNode* node, uint32_t, void* block) {
  B_FigNode* member = memberOf(node, ZBO_ITEM_RVALUE);
  if (!member) return FIG_MSG_REFUSED;
  ZBO_RValueItem item{};
  double r = 0;
  int port = 0;
  if (!rValueOf(member, &r, &port)) return FIG_MSG_REFUSED;
  item.which = 0;
  item.sizePort = static_cast<int8_t>(port);
  item.r = r;
  return reply(block, item);
}

// The constructor of s_registrar registers the handlers during static initialisation, so
// registerMsg must not rely on statics of other files that may be set up later.
struct Registrar {
  Registrar() {
    hs::fig::registerMsg(ZBO_MSG_FLOW_ITEM, onFlowItem);
    hs::fig::registerMsg(ZBO_MSG_NAME_ITEM, onNameItem);
    hs::fig::registerMsg(ZBO_MSG_LDIM_ITEM, onLdimItem);
    hs::fig::registerMsg(ZBO_MSG_RVALUE_ITEM, onRValueItem);
  }
} s_registrar;

}  // namespace

namespace hs::fig {
std::string memberLdimText(B_FigNode* member) {
  const uint32_t kind = member ? member->kind & 0xFFFF : 0;
  if (kind != FIG_KIND_MEMBER && kind != FIG_KIND_MEMBER_600) return std::string();
  const double l = ldimOf(member);
  if (l <= 0) return std::string();
  char buf[48];
  // Rounds to whole units: 1250.4 gives "L=1250".
  std::snprintf(buf, sizeof buf, "L=%.0f", l);
  return buf;
}

// Sends a new wording to the member's live texts of one kind. An empty text changes nothing, so
// the texts of a member that has lost its L or R value keep their last wording.
void setItemTexts(B_FigNode* member, uint8_t kind, const std::string& text) {
  if (!member || bfigIsAlive(member) != 1 || text.empty()) return;
  std::vector<B_FigNode*> texts;
  for (uint32_t k = ZBO_LINK_FIRST; k <= ZBO_LINK_LAST; ++k) {
    ZBO_BokiRec r{};
    B_FigNode* t = bfigGetConnect(member, k);
    if (t && zboBokiRecord(t, &r) && r.kind == kind && bfigIsAlive(t) == 1) texts.push_back(t);
  }
  // Sent after the link walk has ended, so no handler runs while the links are being read.
  for (B_FigNode* t : texts) bobjSend(t, ZBO_MSG_SET_TEXT, const_cast<char*>(text.c_str()));
}

void refreshLdimTexts(B_FigNode* member) { setItemTexts(member, ZBO_ITEM_LDIM, memberLdimText(member)); }

std::string memberRValueText(B_FigNode* member) {
  double r = 0;
  int port = 0;
  if (!rValueOf(member, &r, &port)) return std::string();
  char buf[48];
  std::snprintf(buf, sizeof buf, "R=%.0f", r);
  return buf;
}

void refreshRValueTexts(B_FigNode* member) { setItemTexts(member, ZBO_ITEM_RVALUE, memberRValueText(member)); }
}  // namespace hs::fig
