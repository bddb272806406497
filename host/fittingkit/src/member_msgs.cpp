// Member queries answered from the drawing database: attribute groups, straight-member tests.
#include "member_msgs.h"

#include <cctype>
#include <cmath>
#include <cstring>
#include <string>

#include "figstore.h"
#include "partengine.h"

namespace {

FigData* liveData(B_FigNode* node) {
  if (!node || !bfigIsAlive(node)) return nullptr;
  return node->data;
}

std::string upper(const std::string& s) {
  std::string r = s;
  for (char& c : r) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return r;
}

// The stored block of a group; group 1283 falls back on the figure's part code.
bool groupBlock(const FigData& d, uint16_t group, std::vector<uint8_t>* out) {
  auto it = d.attrs.find(group);
  if (it != d.attrs.end()) {
    *out = it->second;
    return true;
  }
  if (group == BZA_COMMON && !d.code.empty()) {
    ZBA_Common c{};
    std::strncpy(c.code, d.code.c_str(), 10);
    *out = bzaBlock(c);
    return true;
  }
  return false;
}

int onAttrQuery(B_FigNode* node, uint32_t, void* rec) {
  auto* q = static_cast<ZFG_BziAttrQuery*>(rec);
  if (!q) return FIG_MSG_REFUSED;
  q->count = 0;
  q->data = nullptr;
  q->dataBytes = 0;
  FigData* d = liveData(node);
  if (!d) return FIG_MSG_REFUSED;
  std::vector<uint8_t> block;
  uint16_t group = static_cast<uint16_t>(q->code);
  if (!groupBlock(*d, group, &block) || block.empty()) return 0;
  size_t entry = bzaEntrySize(group);
  int32_t n = entry ? static_cast<int32_t>(block.size() / entry) : 1;
  if (n == 0) return 0;
  q->data = std::malloc(block.size());
  if (!q->data) return FIG_MSG_REFUSED;
  std::memcpy(q->data, block.data(), block.size());
  q->count = n;
  q->dataBytes = static_cast<uint32_t>(block.size());
  if (group == BZA_LINE_WIDTH && block.size() >= sizeof(ZBA_LineWidth))
    std::memcpy(q->lineWidth, block.data(), sizeof(ZBA_LineWidth));
  if (group == BZA_COLOR && block.size() >= sizeof(ZBA_Color))
    std::memcpy(q->color, block.data(), sizeof(ZBA_Color));
  return 0;
}

// A straight piece: its part code's kind is a straight one ("D01STT", "R01STT") or it is a
// pipe piece of a pipe code ("PIPE" family).
bool isStraightCode(const std::string& code) {
  std::string c = upper(code);
  if (c.size() >= 4 && c.compare(0, 4, "PIPE") == 0) return true;
  if (c.size() < 10) return false;
  std::string kind = c.substr(4, 6);
  return kind == "D01STT" || kind == "R01STT";
}

bool isFlexCode(const std::string& code) {
  std::string c = upper(code);
  return c.size() >= 4 && c.compare(0, 4, "DFLX") == 0;
}

bool isPart(B_FigNode* node) {
  uint32_t k = node->kind & 0xFFFF;
  return k == FIG_KIND_MEMBER || k == FIG_KIND_MEMBER_600 || k == FIG_KIND_MEMBER_480;
}

// Straight by the part tables for a part the engine made, else by its code.
bool isStraight(B_FigNode* node, const FigData& d) {
  if (const hs::fit::PartState* st = hs::fit::partOf(node)) return st->straight();
  return isStraightCode(d.code);
}

int onIsStraight(B_FigNode* node, uint32_t, void*) {
  FigData* d = liveData(node);
  return d && isPart(node) && isStraight(node, *d) ? 1 : 0;
}

int onIsStraight2(B_FigNode* node, uint32_t, void*) {
  FigData* d = liveData(node);
  return d && isPart(node) && isFlexCode(d->code) ? 1 : 0;
}

// A rebuilt piece that is a pipe: a straight piece whose basic family is the pipe family.
int onIsRebuiltPipe(B_FigNode* node, uint32_t, void*) {
  FigData* d = liveData(node);
  if (!d || !isPart(node) || !isStraight(node, *d)) return 0;
  ZBA_Basic b{};
  auto it = d->attrs.find(BZA_BASIC);
  if (it == d->attrs.end() || !bzaRead(it->second, &b)) return 0;
  return (b.kind & 0xF000) == BZA_FAM_PIPE ? 1 : 0;
}

// Direction of a straight's axis (first two points), unit; false without one.
bool axisDir(const FigData& d, tagRPT3* u) {
  if (d.points.size() < 2) return false;
  double x = d.points[1].x - d.points[0].x, y = d.points[1].y - d.points[0].y, z = d.points[1].z - d.points[0].z;
  double l = std::sqrt(x * x + y * y + z * z);
  if (l == 0) return false;
  *u = {x / l, y / l, z / l};
  return true;
}

bool inLine(const tagRPT3& a, const tagRPT3& b) {
  double dot = a.x * b.x + a.y * b.y + a.z * b.z;
  return std::fabs(std::fabs(dot) - 1.0) < 1e-9;
}

std::string family(const std::string& code) { return upper(code.substr(0, 4)); }

int onLinkInfo(B_FigNode* node, uint32_t, void* rec) {
  auto* r = static_cast<ZFG_BziLinkInfo*>(rec);
  FigData* d = liveData(node);
  tagRPT3 u;
  if (!r || !d || !isPart(node) || !isStraight(node, *d) || !axisDir(*d, &u)) return FIG_MSG_REFUSED;
  BGB_CZum* zum = bfigGetNodeZum(node);
  std::vector<B_FigNode*> side[2];
  for (int end = 0; end < 2; ++end) {
    r->pt[end] = d->points[end];
    B_FigNode* cur = node;
    int port = end;
    for (size_t guard = 0; guard < 100000; ++guard) {
      const FigData* cd = cur->data;
      if (port < 0 || static_cast<size_t>(port) >= cd->ports.size()) break;
      const FigPort& p = cd->ports[port];
      B_FigNode* next = p.partner ? bfigNode(zum, p.partner) : nullptr;
      FigData* nd = liveData(next);
      tagRPT3 nu;
      if (!nd || next == node || !isPart(next) || !isStraight(next, *nd) || family(nd->code) != family(d->code) ||
          !axisDir(*nd, &nu) || !inLine(u, nu) || p.partnerPort < 0 || p.partnerPort > 1)
        break;
      bool seen = false;
      for (auto& v : side)
        for (B_FigNode* n : v) seen = seen || n == next;
      if (seen) break;
      side[end].push_back(next);
      int far = 1 - p.partnerPort;   // the joined straight's other end
      r->pt[end] = nd->points[far];
      cur = next;
      port = far;
    }
    r->tapLinked[end] = side[end].empty() ? nullptr : side[end][0];
  }
  zfigBziLinkInfoFree(r);
  size_t n = side[0].size() + side[1].size();
  if (n) {
    r->linked = static_cast<B_FigNode**>(std::malloc(sizeof(B_FigNode*) * n));
    if (!r->linked) return FIG_MSG_REFUSED;
    size_t k = 0;
    for (auto it = side[0].rbegin(); it != side[0].rend(); ++it) r->linked[k++] = *it;
    for (B_FigNode* m : side[1]) r->linked[k++] = m;
    r->linkedCount = static_cast<int32_t>(n);
  }
  return 0;
}

struct Registrar {
  Registrar() { hs::fig::registerMemberMsgs(); }
} g_registrar;

}  // namespace

namespace hs::fig {
void registerMemberMsgs() {
  registerMsg(ZFG_MSG_ATTR_QUERY, onAttrQuery);
  registerMsg(ZFG_MSG_IS_STRAIGHT, onIsStraight);
  registerMsg(ZFG_MSG_IS_STRAIGHT2, onIsStraight2);
  registerMsg(ZFG_MSG_IS_REBUILT_PIPE, onIsRebuiltPipe);
  registerMsg(ZFG_MSG_LINK_INFO, onLinkInfo);
}
}  // namespace hs::fig
