// Per-port values of members (see zfg_portvalue.h): the port flows kept as an alternate
// attribute, their read and write messages and their JSON form.
#include "zfg_portvalue.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "figstore.h"
#include "figstore_internal.h"
#include "member_msgs.h"
#include "partindex.h"
#include "zbzi.h"
#include "zbo_updn.h"

namespace {

// Keeps one double per port, for flows and for air volumes, in a separate alternate attribute
// each, with -1 for a port without a value. Readers get a list as long as the current port count,
// whatever length was stored. A write must bring a value for each port, and a successful flow
// write also renews the flow annotations hung on the member. The JSON writers use the same lookup
// as the read message.
bool isMember(B_FigNode* node) {
  const uint32_t k = node->kind & 0xFFFF;
  return k == FIG_KIND_MEMBER || k == FIG_KIND_MEMBER_600 || k == FIG_KIND_MEMBER_480;
}

// The member's ports, 0 for a figure that is no live member.
size_t portsOf(B_FigNode* node) {
  if (!node || bfigIsAlive(node) != 1 || !node->data || !isMember(node)) return 0;
  return node->data->ports.size();
}

// The alternate attribute that keeps the values of a kind, 0 for a kind not kept.
uint32_t altOf(uint8_t kind) {
  if (kind == ZFG_PORT_VALUE_FLOW) return ZFG_ALT_PORT_FLOW;
  return kind == ZFG_PORT_VALUE_AIR ? uint32_t(ZFG_ALT_PORT_AIR) : 0;
}

// The stored values of a kind, one per port: -1 where none was stored.
std::vector<double> valuesOf(B_FigNode* node, uint32_t alt) {
  std::vector<double> v(portsOf(node), -1.0);
  BFG_AttrInfo info;
  const void* p = bfigAttr(node, alt, &info);
  if (!p) return v;
  // The stored length is in bytes and may date from another port count. A block of 16 bytes on a
  // member with three ports fills two values and leaves the third at -1; a longer block is cut.
  const size_t n = std::min(v.size(), size_t(info.length / sizeof(double)));
  if (n) std::memcpy(v.data(), p, n * sizeof(double));
  return v;
}

std::vector<double> flowsOf(B_FigNode* node) { return valuesOf(node, ZFG_ALT_PORT_FLOW); }

int onRead(B_FigNode* node, uint32_t, void* data) {
  auto* rec = static_cast<ZFG_PortValueRec*>(data);
  // Refusing before RemoveAll leaves the caller's list as it was.
  if (!rec || !altOf(rec->kind) || portsOf(node) == 0) return FIG_MSG_REFUSED;
  rec->values.RemoveAll();
  for (double f : valuesOf(node, altOf(rec->kind))) rec->values.Add(f);
  return 0;
}

// Ducts take added air volumes, pipes (not refrigerant) added flows.
int onKinds(B_FigNode* node, uint32_t, void* data) {
  auto* word = static_cast<int32_t*>(data);
  if (!word) return 0;
  *word = 0;
  if (portsOf(node) == 0) return 0;
  Z_CBziComn b(node);
  // The answer is a bit mask: 1 for air volumes, 2 for flows, 0 for neither.
  if (b.IsRectDuct() || b.IsRoundDuct()) *word |= 1;
  if ((b.GetFlag() & BZI_FLAG_PIPE) && !(b.GetFlag() & BZI_FLAG_REFR) && b.GetBziYotoGrp() < 2) *word |= 2;
  return 0;
}

// Rewrites the flow annotations hung on the member from its first port flow.
void refreshFlowTexts(B_FigNode* node) {
  const std::vector<double> v = flowsOf(node);
  // After the flows were deleted the first value is -1, which the text shows as 0.00L/min.
  const std::string text = zfgFlowText(v.empty() ? -1.0 : v[0]);
  // The annotations are collected first and written afterwards, so changing a text can't disturb
  // the running enumeration.
  std::vector<B_FigNode*> texts;
  for (BFG_CEnumConnect e(node, 0); e.GetKey(); e.Next()) {
    ZBO_BokiRec r{};
    if (e.GetKey() >= ZBO_LINK_FIRST && e.GetKey() <= ZBO_LINK_LAST && zboBokiRecord(e.GetNode(), &r) &&
        r.kind == ZBO_ITEM_FLOW && bfigIsAlive(e.GetNode()) == 1)
      texts.push_back(e.GetNode());
  }
  for (B_FigNode* t : texts) bobjSend(t, ZBO_MSG_SET_TEXT, const_cast<char*>(text.c_str()));
}

int store(B_FigNode* node, void* data);

int onWrite(B_FigNode* node, uint32_t, void* data) {
  const int r = store(node, data);
  // The record may be read here because store returns 0 only for a non-null one.
  if (r == 0 && static_cast<ZFG_PortValueRec*>(data)->kind == ZFG_PORT_VALUE_FLOW) refreshFlowTexts(node);
  return r;
}

int store(B_FigNode* node, void* data) {
  auto* rec = static_cast<ZFG_PortValueRec*>(data);
  const size_t ports = portsOf(node);
  if (!rec || !altOf(rec->kind) || ports == 0 || size_t(rec->values.GetSize()) != ports) return FIG_MSG_REFUSED;
  const uint32_t alt = altOf(rec->kind);
  std::vector<double> v(ports);
  bool any = false;
  // The whole list is checked before anything is stored, so one infinite or NaN value leaves the
  // old block in place. Zero counts as a value, a negative number as none.
  for (size_t i = 0; i < ports; ++i) {
    v[i] = rec->values[INT_PTR(i)];
    if (!std::isfinite(v[i])) return FIG_MSG_REFUSED;
    any = any || v[i] >= 0;
  }
  // With no value left the attribute goes away, and reading then gives -1 for each port. {-1, -1}
  // deletes the block, {-1, 0} is stored as 16 bytes.
  if (!any) {
    bfigAltAttrDel(node, alt);
    return 0;
  }
  BFG_AttrInfo info;
  info.kind = alt;
  info.length = static_cast<uint32_t>(v.size() * sizeof(double));
  return bfigAltAttrAdd(node, &info, v.data()) == 1 ? 0 : FIG_MSG_REFUSED;
}

}  // namespace

std::string zfgFlowText(double flow) {
  // Negative and NaN flows both fail this comparison and become 0.
  const double f = flow > 0 ? flow : 0.0;
  char buf[48];
  // Decimals shrink as the flow grows: 0.5 gives 0.50L/min, 12.34 gives 12.3L/min and 150 gives
  // 150L/min. The format is chosen before rounding, so 99.96 reads 100.0L/min.
  std::snprintf(buf, sizeof buf, f < 1 ? "%.2fL/min" : f < 100 ? "%.1fL/min" : "%.0fL/min", f);
  return buf;
}

namespace {

void writeValues(const char* key, const std::vector<double>& v, std::string& o) {
  // The leading comma continues an object already begun: flows {12.5, -1} append
  // ,"flows":[12.5,-1], and a member without ports gives an empty array.
  o += std::string(",\"") + key + "\":[";
  for (size_t i = 0; i < v.size(); ++i) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%s%.15g", i ? "," : "", v[i]);
    o += buf;
  }
  o += ']';
}

void writeJson(B_FigNode* node, std::string& o) { writeValues("flows", flowsOf(node), o); }
void writeAirJson(B_FigNode* node, std::string& o) { writeValues("airVolumes", valuesOf(node, ZFG_ALT_PORT_AIR), o); }

struct Registrar {
  Registrar() {
    hs::fig::registerMsg(ZFG_MSG_PORT_VALUE_READ, onRead);
    hs::fig::registerMsg(ZFG_MSG_PORT_VALUE_WRITE, onWrite);
    hs::fig::registerMsg(ZFG_MSG_PORT_VALUE_KINDS, onKinds);
    hs::fig::registerJsonAlternate(ZFG_ALT_PORT_FLOW, writeJson);
    hs::fig::registerJsonAlternate(ZFG_ALT_PORT_AIR, writeAirJson);
  }
} g_registrar;

}  // namespace
