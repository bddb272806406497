// Annotation texts of members: creation from a text-placing record, the annotation record, the
// leader target, deletion, and the annotations of a member.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "bziattr.h"
#include "codekit.h"
#include "figstore.h"
#include "win32/win32.h"
#include "member_msgs.h"
#include "zbo_bokilayout.h"
#include "zhid_bokihide.h"
#include "fittingkit_internal.h"
#include "figstore_internal.h"
#include "win32/win32_internal.h"
#include "zbo_sizeitem.h"

namespace {

bool isAnnotation(B_FigNode* n) {
  return n && bfigIsAlive(n) && bfigHandleID(n) == 0x50070 &&
         hs::fig::data(n)->attrs.count(ZBO_BOKI_GROUP) != 0;
}

ZBO_BokiRec recordOf(B_FigNode* n) {
  ZBO_BokiRec r{};
  const auto& b = hs::fig::data(n)->attrs.at(ZBO_BOKI_GROUP);
  if (b.size() >= sizeof r) std::memcpy(&r, b.data(), sizeof r);
  return r;
}

void writeRecord(B_FigNode* n, const ZBO_BokiRec& r) {
  hs::fig::noteChange(n);
  auto b = hs::fig::data(n)->attrs[ZBO_BOKI_GROUP];
  b.resize(sizeof r);
  std::memcpy(b.data(), &r, sizeof r);
}

// The usage symbol of a member: the short name of its usage row, from the duct usage table for
// ducts and the pipe usage table for the rest; empty when the member names no listed usage.
std::string usageText(B_FigNode* member) {
  const FigData* d = member ? hs::fig::data(member) : nullptr;
  if (!d) return std::string();
  auto it = d->attrs.find(BZA_ROUTE);
  ZBA_Route route{};
  if (it == d->attrs.end() || !bzaRead(it->second, &route)) return std::string();
  const ZGB_CShoki* shoki = ZGB_sCSys.GetShoki(bfigGetNodeZum(member));
  if (!shoki || route.usage < 0) return std::string();
  const char* sym = nullptr;
  size_t cap = 0;
  if (route.sysClass == 2 || route.sysClass == 3) {
    if (route.usage >= 20) return std::string();
    sym = shoki->ductYoto[route.usage].symbol;
    cap = sizeof shoki->ductYoto[0].symbol;
  } else {
    if (route.usage >= 60) return std::string();
    sym = shoki->pipeYoto[route.usage].symbol;
    cap = sizeof shoki->pipeYoto[0].symbol;
  }
  return std::string(sym, strnlen(sym, cap));
}

// The leaders of a member that lead to an annotation: those whose bend (second point) is the
// annotation's insertion point.
std::vector<std::pair<uint32_t, B_FigNode*>> leadersTo(B_FigNode* member, B_FigNode* text) {
  std::vector<std::pair<uint32_t, B_FigNode*>> out;
  const FigData* td = hs::fig::data(text);
  if (!member || !bfigIsAlive(member) || !td || td->points.empty()) return out;
  for (uint32_t k = ZBO_LEAD_FIRST; k <= ZBO_LEAD_LAST; ++k) {
    B_FigNode* lead = bfigGetConnect(member, k);
    const FigData* ld = lead && bfigIsAlive(lead) ? hs::fig::data(lead) : nullptr;
    if (ld && ld->points.size() >= 2 && std::fabs(ld->points[1].x - td->points[0].x) < 1e-6 &&
        std::fabs(ld->points[1].y - td->points[0].y) < 1e-6)
      out.push_back({k, lead});
  }
  return out;
}

// Moves a leader from one member to another: the member's first free leader key and the
// leader's own link.
void moveLeader(B_FigNode* from, uint32_t key, B_FigNode* lead, B_FigNode* to) {
  for (uint32_t k = ZBO_LEAD_FIRST; k <= ZBO_LEAD_LAST; ++k)
    if (!bfigGetConnect(to, k)) {
      bfigSetConnect(from, key, nullptr);
      bfigSetConnect(to, k, lead);
      bfigSetConnect(lead, ZBO_LEAD_FIRST, to);
      return;
    }
}

// Hangs the annotation on a member: the member's first free key from 0x5500 names it, its own
// key 0x5500 the member. An earlier member lets it go, and its leaders that lead to the
// annotation go with it.
void hangOn(B_FigNode* text, B_FigNode* member) {
  if (B_FigNode* old = bfigGetConnect(text, ZBO_LINK_FIRST); old && old != member) {
    for (uint32_t k = ZBO_LINK_FIRST; k <= ZBO_LINK_LAST; ++k)
      if (bfigGetConnect(old, k) == text) bfigSetConnect(old, k, nullptr);
    for (const auto& [key, lead] : leadersTo(old, text)) moveLeader(old, key, lead, member);
  }
  for (uint32_t k = ZBO_LINK_FIRST; k <= ZBO_LINK_LAST; ++k)
    if (bfigGetConnect(member, k) == text) {
      bfigSetConnect(text, ZBO_LINK_FIRST, member);
      return;
    }
  for (uint32_t k = ZBO_LINK_FIRST; k <= ZBO_LINK_LAST; ++k)
    if (!bfigGetConnect(member, k)) {
      bfigSetConnect(member, k, text);
      bfigSetConnect(text, ZBO_LINK_FIRST, member);
      return;
    }
}

B_FigNode* createAnnotation(BGB_CSheet* sheet, uint32_t kind, uint32_t mode, void* rec, int) {
  auto* p = static_cast<tagACD_TextPlaceParm*>(rec);
  if (!sheet || !p || kind != 0x50070) return nullptr;
  B_FigNode* member = p->member && bfigIsAlive(p->member) ? p->member : nullptr;
  if (mode == ZBO_CREATE_SIZE && !member) return nullptr;
  // Creation 0x59C41 makes the member's size text (item kind 3) or, with byte 224 set, its usage
  // symbol (item kind 2); 0x59C44 the record's text under the record's kind.
  const bool usage = mode == ZBO_CREATE_SIZE && p->b224 == 1;
  std::string text(p->text, strnlen(p->text, sizeof p->text));
  if (text.empty()) text = usage ? usageText(member) : hs::fig::memberSizeText(member);
  if (text.empty()) return nullptr;
  B_FigNode* n = hs::fig::createFigure(sheet, 0x50070);
  if (!n) return nullptr;
  FigData* d = hs::fig::data(n);
  d->text = text;
  double z = member && !member->data->points.empty() ? member->data->points[0].z : 0.0;
  d->points = {tagRPT3{p->x, p->y, z}};
  ZBO_BokiRec r{};
  r.kind = mode == ZBO_CREATE_SIZE ? static_cast<uint8_t>(usage ? ZBO_ITEM_USAGE : ZBO_ITEM_SIZE) : static_cast<uint8_t>(p->kind);
  r.group = p->group;
  r.cone = p->coneFlag ? 1 : 0;
  r.memberId = member ? static_cast<int32_t>(member->id) : 0;
  // The size text of a refrigerant pipe shows its gas and liquid pair: a form of its own.
  if (r.kind == ZBO_ITEM_SIZE && member && member->data && !member->data->ports.empty() &&
      hs::fig::portFamilyGroup(member->data->ports[0]) == 0x3000)
    r.reserved2 = ZBO_SIZE_FORM_REFRIGERANT;
  d->attrs[ZBO_BOKI_GROUP].assign(reinterpret_cast<const uint8_t*>(&r), reinterpret_cast<const uint8_t*>(&r) + sizeof r);
  hs::fig::touch(n);
  if (member) hangOn(n, member);
  // A usage symbol, and a size text made with the drawing's settings, takes the text format of
  // the record's size type from the settings the record names; a usage symbol placed with its
  // hide flag then hides its member under it.
  if (usage || (mode == ZBO_CREATE_SIZE && p->shoki)) {
    ZBO_TextFormatChange format = zboSizeTypeFormat(static_cast<const ZGB_CShoki*>(p->shoki), static_cast<uint32_t>(p->sizeType));
    bobjSend(n, ZBO_MSG_SET_TEXT_FORMAT, &format);
  }
  if (member && r.kind == ZBO_ITEM_USAGE && r.group == 1) zhidBokiHideOne(n, 0);
  return n;
}

int onLeadData(B_FigNode* node, uint32_t, void* rec) {
  auto** out = static_cast<void**>(rec);
  if (!out || !isAnnotation(node)) return FIG_MSG_REFUSED;
  auto* copy = static_cast<ZBO_BokiRec*>(std::malloc(sizeof(ZBO_BokiRec)));
  if (!copy) return FIG_MSG_REFUSED;
  *copy = recordOf(node);
  *out = copy;
  return 0;
}

int onIsManual(B_FigNode* node, uint32_t, void*) { return isAnnotation(node) && recordOf(node).manual ? 1 : 0; }

// The leader target record: the member first.
int onLeadTarget(B_FigNode* node, uint32_t, void* rec) {
  auto** target = static_cast<B_FigNode**>(rec);
  if (!target || !isAnnotation(node) || !*target || !bfigIsAlive(*target)) return FIG_MSG_REFUSED;
  ZBO_BokiRec r = recordOf(node);
  r.memberId = static_cast<int32_t>((*target)->id);
  writeRecord(node, r);
  hangOn(node, *target);
  return 0;
}

int onDelete(B_FigNode* node, uint32_t, void*) {
  if (!isAnnotation(node)) return FIG_MSG_REFUSED;
  zhidBokiHideOne(node, 1);   // a usage symbol gives back the stretch it hid
  if (B_FigNode* member = bfigGetConnect(node, ZBO_LINK_FIRST))
    for (uint32_t k = ZBO_LINK_FIRST; k <= ZBO_LINK_LAST; ++k)
      if (bfigGetConnect(member, k) == node) bfigSetConnect(member, k, nullptr);
  return bobjDelete(node, 0) == 0 ? 0 : FIG_MSG_REFUSED;
}

// 0xC0059C4F: the size item of a size text, from its member's first port.
int onSizeItem(B_FigNode* node, uint32_t, void* rec) {
  auto** out = static_cast<void**>(rec);
  if (!out || !isAnnotation(node) || recordOf(node).kind != ZBO_ITEM_SIZE) return FIG_MSG_REFUSED;
  B_FigNode* member = bfigGetConnect(node, ZBO_LINK_FIRST);
  const FigData* d = member && bfigIsAlive(member) ? hs::fig::data(member) : nullptr;
  if (!d || d->ports.empty()) return FIG_MSG_REFUSED;
  const FigPort& p = d->ports[0];
  ZBO_SizeItem item{};
  switch (hs::fig::portFamilyGroup(p)) {
    case 0x0000: item.memberKind = 1; break;
    case 0x1000: item.memberKind = 2; break;
    case 0x2000: item.memberKind = 3; break;
    default: return FIG_MSG_REFUSED;   // refrigerant sizes are items of another form
  }
  item.size1 = static_cast<int16_t>(std::lround(p.size[0]));
  item.size2 = static_cast<int16_t>(item.memberKind == 1 ? std::lround(p.size[1]) : 0);
  auto* copy = static_cast<ZBO_SizeItem*>(std::malloc(sizeof item));
  if (!copy) return FIG_MSG_REFUSED;
  *copy = item;
  *out = copy;
  return 0;
}

// 0xC0059C5D: the size item of a size text of forms 1 to 8 (zbo_sizeitem.h).
int onSizeItemReal(B_FigNode* node, uint32_t, void* rec) {
  auto** out = static_cast<void**>(rec);
  if (!out || !isAnnotation(node)) return FIG_MSG_REFUSED;
  const ZBO_BokiRec r = recordOf(node);
  if (r.kind != ZBO_ITEM_SIZE || r.reserved2 < 1 || r.reserved2 > 8) return FIG_MSG_REFUSED;
  B_FigNode* member = bfigGetConnect(node, ZBO_LINK_FIRST);
  const FigData* d = member && bfigIsAlive(member) ? hs::fig::data(member) : nullptr;
  if (!d || d->ports.empty() || hs::fig::portFamilyGroup(d->ports[0]) != 0x3000) return FIG_MSG_REFUSED;
  ZBO_SizeItemReal item{};
  item.memberKind = 4;
  item.size1 = d->ports[0].size[0];
  item.size2 = d->ports[0].size[1];
  auto* copy = static_cast<ZBO_SizeItemReal*>(std::malloc(sizeof item));
  if (!copy) return FIG_MSG_REFUSED;
  *copy = item;
  *out = copy;
  return 0;
}

int onMemberUpdate(B_FigNode* node, uint32_t, void*) {
  if (!node || !bfigIsAlive(node)) return FIG_MSG_REFUSED;
  hs::logEvent({"display", int64_t(node->id), "annotations refreshed", "", ""});
  return 0;
}

}  // namespace

int ZBO_CBokiLeadReConnect::SetConnect(B_FigNode* member) {
  if (!member || !bfigIsAlive(member)) return 0;
  int n = 0;
  for (B_FigNode* t : m_set)
    if (isAnnotation(t)) {
      hangOn(t, member);
      ++n;
    }
  m_set.clear();
  return n;
}

int ZBO_CBokiLeadReConnect::DelConnect(B_FigNode* member) {
  int n = static_cast<int>(m_del.size());
  (void)member;
  m_del.clear();
  return n;
}

int zboLinkFlexBziBokiDraw(B_FigNode* member, int32_t, int, void*, const int* segment) {
  if (!member || !bfigIsAlive(member)) return 0;
  hs::logEvent({"display", int64_t(member->id), "annotations redrawn", "",
                segment ? "segment " + std::to_string(*segment) : std::string("all segments")});
  return 1;
}

Z_CBokiBziCone::Z_CBokiBziCone(B_FigNode* member) {
  if (!member || !bfigIsAlive(member)) return;
  for (BFG_CEnumConnect e(member, 0); e.GetKey(); e.Next())
    if (e.GetKey() >= ZBO_LINK_FIRST && e.GetKey() <= ZBO_LINK_LAST && isAnnotation(e.GetNode()))
      m_nodes.push_back(e.GetNode());
}

int Z_CBokiBziCone::GetConeCnt(int kind, int conn) const {
  int n = 0;
  for (B_FigNode* t : m_nodes) {
    if (!bfigIsAlive(t)) continue;
    ZBO_BokiRec r = recordOf(t);
    if ((kind < 0 || kind == 1 || r.kind == kind) && (conn < 0 || r.conn == conn)) ++n;
  }
  return n;
}

const ZBO_BokiCone* Z_CBokiBziCone::GetConeAt(int i, int kind, int, int conn) const {
  if (i < 0) return nullptr;
  int n = 0;
  for (B_FigNode* t : m_nodes) {
    if (!bfigIsAlive(t)) continue;
    const ZBO_BokiRec r = recordOf(t);
    if (!((kind < 0 || kind == 1 || r.kind == kind) && (conn < 0 || r.conn == conn))) continue;
    if (n++ == i) {
      m_at.figure = t;
      m_at.rec = r;
      return &m_at;
    }
  }
  return nullptr;
}

B_FigNode* Z_CBokiBziCone::GetCone(int i) const {
  return i >= 0 && static_cast<size_t>(i) < m_nodes.size() ? m_nodes[static_cast<size_t>(i)] : nullptr;
}

bool zboBokiRecord(B_FigNode* text, ZBO_BokiRec* out) {
  if (!isAnnotation(text)) return false;
  if (out) *out = recordOf(text);
  return true;
}

namespace hs::fig {
std::string memberSizeText(B_FigNode* member) {
  const FigData* d = member ? hs::fig::data(member) : nullptr;
  if (!d || d->ports.empty()) return std::string();
  const FigPort& p = d->ports[0];
  char buf[64];
  // A sleeve's ends carry a box's width and height, or a round sleeve's diameter alone.
  if (strncmp(p.family, "SLEB", 4) == 0) {
    if (p.size[1] > 0) std::snprintf(buf, sizeof buf, "%.0fx%.0f", p.size[0], p.size[1]);
    else std::snprintf(buf, sizeof buf, "φ%.0f", p.size[0]);
    return buf;
  }
  switch (hs::fig::portFamilyGroup(p)) {
    case 0x0000: std::snprintf(buf, sizeof buf, "%.0fx%.0f", p.size[0], p.size[1]); break;
    case 0x1000: std::snprintf(buf, sizeof buf, "φ%.0f", p.size[0]); break;
    case 0x3000: std::snprintf(buf, sizeof buf, "φ%g/φ%g", p.size[0], p.size[1]); break;
    default: std::snprintf(buf, sizeof buf, "%.0fA", p.size[0]); break;
  }
  return buf;
}

void refreshSizeTexts(B_FigNode* member) {
  if (!member || !bfigIsAlive(member)) return;
  const std::string text = memberSizeText(member);
  if (text.empty()) return;
  for (uint32_t k = ZBO_LINK_FIRST; k <= ZBO_LINK_LAST; ++k) {
    B_FigNode* t = bfigGetConnect(member, k);
    if (!isAnnotation(t) || recordOf(t).kind != ZBO_ITEM_SIZE || data(t)->text == text) continue;
    noteChange(t);
    data(t)->text = text;
    touch(t);
  }
}

void registerBokiMsgs() {
  registerCreate(ZBO_CREATE_SIZE, createAnnotation);
  registerCreate(ZBO_CREATE_TEXT, createAnnotation);
  registerMsg(ZBO_MSG_LEAD_DATA, onLeadData);
  registerMsg(ZBO_MSG_IS_MANUAL, onIsManual);
  registerMsg(ZBO_MSG_LEAD_TARGET, onLeadTarget);
  registerMsg(ZBO_MSG_DELETE, onDelete);
  registerMsg(ZBO_MSG_MEMBER_UPDATE, onMemberUpdate);
  registerMsg(ZBO_MSG_SIZE_ITEM, onSizeItem);
  registerMsg(ZBO_MSG_SIZE_ITEM_REAL, onSizeItemReal);
  registerMsg(ZFG_MSG_LR_CHECK, [](B_FigNode* node, uint32_t, void* data) {
    const auto* c = static_cast<const ZFG_LRValueCheck*>(data);
    return node && bfigIsAlive(node) && c && c->value > 0 ? 0 : FIG_MSG_REFUSED;
  });
}
}  // namespace hs::fig
