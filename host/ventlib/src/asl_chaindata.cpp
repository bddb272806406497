// The run model of the run library (see asl_chaindata.h).
#include "asl_chaindata.h"

#include <algorithm>
#include <cstring>

#include "bziattr.h"
#include "figstore.h"
#include "member_msgs.h"
#include "zbzi.h"

namespace {

// Finds the way between two figures over their joints and stores it as ordered entries, then
// derives port and flow data from them. aslMakeChain fills the entries and runs aslMakeKuchi
// itself; aslMakeObject and aslMakeHoko1 work on entries already made. They answer 2 for a null
// model.
bool alive(const B_FigNode* n) { return n && bfigIsAlive(const_cast<B_FigNode*>(n)) == 1; }

bool memberKind(B_FigNode* n) {
  const uint32_t k = bfigHandleID(n) & 0xFFFF;
  return k == FIG_KIND_MEMBER || k == FIG_KIND_MEMBER_600 || k == FIG_KIND_MEMBER_480;
}

}  // namespace

// Relies on first and ends being set beforehand, since the end mark is found by comparing the node
// with them. A dead node still gets an entry, without kind or code.
void ASL_CChainData::AddEntry(B_FigNode* node) {
  tagASL_ChainEntry e;
  e.node = node;
  e.port.index = static_cast<int16_t>(entries.size());
  if (alive(node)) {
    e.figKind = static_cast<int16_t>(bfigHandleID(node) & 0xFFFF);
    if (memberKind(node)) {
      Z_CBziComn part(node);
      char code[16] = {};
      if (part.GetBuzaiCode(code)) std::memcpy(e.code, code, std::min(sizeof code, sizeof e.code - 1));
      ZFG_BziAttrQuery q;
      q.code = BZA_BASIC;
      if (bobjSend(node, ZFG_MSG_ATTR_QUERY, &q) == 0 && q.data && q.dataBytes >= sizeof(uint16_t))
        std::memcpy(&e.classWord, q.data, sizeof e.classWord);
      // The query is freed whether or not it was answered.
      zfigBziAttrQueryFree(&q);
      e.connected = part.GetConnectNum() > 0 ? 1 : 0;
    }
  }
  // The first figure wins over the end list: a chain of one figure is marked 1, not 2.
  e.endMark = node == first ? 1 : std::find(ends.begin(), ends.end(), node) != ends.end() ? 2 : 0;
  entries.push_back(e);
}

int ASL_CChainData::EntryOf(const B_FigNode* node) const {
  for (size_t i = 0; i < entries.size(); ++i)
    if (entries[i].node == node) return static_cast<int>(i);
  return -1;
}

int aslMakeChain(B_FigNode* first, BGB_CZum* zum, B_FigNode* last, ASL_CChainData* model) {
  if (!model) return 2;
  model->entries.clear();
  model->objects.clear();
  model->ends.clear();
  model->first = first;
  if (last) model->ends.push_back(last);
  // On this exit the model keeps its new first and ends but has no entries.
  if (!alive(first) || !alive(last) || bfigGetNodeZum(first) != zum || bfigGetNodeZum(last) != zum) return 1;
  // Breadth first from the first figure over the joints of its ports: the way to the last one.
  std::vector<B_FigNode*> order{first};
  // Holds, for each figure in order, the index it was reached from, -1 for the start. With order
  // A, B, C, D and from -1, 0, 0, 1, D leads back over 3, 1, 0; reversed, the way is A, B, D.
  std::vector<int> from{-1};
  // The list grows while it is walked, so it is read by index and its size is tested anew each
  // round.
  for (size_t i = 0; i < order.size(); ++i) {
    if (order[i] == last) {
      std::vector<B_FigNode*> way;
      for (int k = static_cast<int>(i); k >= 0; k = from[static_cast<size_t>(k)]) way.push_back(order[static_cast<size_t>(k)]);
      for (auto it = way.rbegin(); it != way.rend(); ++it) model->AddEntry(*it);
      return aslMakeKuchi(model);
    }
    ZFG_PortListReply ports;
    if (bobjSend(order[i], ZFG_MSG_PORT_LIST, &ports) != 0) continue;
    for (uint32_t p = 0; p < ports.ports.GetSize(); ++p) {
      const ZFG_PortEntry& e = ports.ports[p];
      if (e.joinedId < 0 || e.conn == 0xFF) continue;
      B_FigNode* j = bfigNode(zum, static_cast<uint32_t>(e.joinedId));
      // Passing over figures already listed ends the search on closed loops and keeps the shortest
      // way, counted in joints.
      if (!alive(j) || std::find(order.begin(), order.end(), j) != order.end()) continue;
      order.push_back(j);
      from.push_back(static_cast<int>(i));
    }
  }
  return 1;
}

int aslMakeKuchi(ASL_CChainData* model) {
  if (!model) return 2;
  for (tagASL_ChainEntry& e : model->entries) {
    e.port.connection = 255;
    e.port.many = 0;
    if (!alive(e.node) || !memberKind(e.node)) continue;
    Z_CBzi bzi(e.node, 1);
    int toEntries = 0;
    for (int c = 0; c < bzi.GetConnectNum(); ++c)
      if (B_FigNode* o = bzi.GetConnectNode(c); o && o != e.node && model->EntryOf(o) >= 0) ++toEntries;
    // A member between two entries counts 2 and gets 0, one at the end of the way counts 1 and
    // gets 1, and one joined to no entry keeps 255.
    e.port.connection = toEntries == 0 ? 255 : toEntries == 1 ? 1 : 0;
    e.port.many = bzi.GetConnectNum() >= 3 ? 1 : 0;
  }
  return 0;
}

// Lists each node once, in the order of its first entry.
int aslMakeObject(ASL_CChainData* model) {
  if (!model) return 2;
  model->objects.clear();
  for (const tagASL_ChainEntry& e : model->entries)
    if (e.node && std::find(model->objects.begin(), model->objects.end(), e.node) == model->objects.end())
      model->objects.push_back(e.node);
  return 0;
}

int aslMakeHoko1(ASL_CChainData* model) {
  if (!model) return 2;
  // Stays 0 on every failure below, though ports set before the failing step remain.
  model->flowMade = 0;
  for (tagASL_ChainEntry& e : model->entries) e.port.in = e.port.out = -1;
  if (model->entries.empty() || !alive(model->first)) return 2;
  // Without an end the first figure is also the last, so the walk takes no step and succeeds.
  B_FigNode* last = model->ends.empty() ? model->first : model->ends.back();
  // From the first member along the joints to entries not yet walked: each step must find
  // exactly the entry that follows in the model's order.
  std::vector<bool> walked(model->entries.size(), false);
  int at = model->EntryOf(model->first);
  if (at < 0) return 1;
  walked[size_t(at)] = true;
  for (size_t steps = 1; model->entries[size_t(at)].node != last; ++steps) {
    if (steps > model->entries.size()) return 1;
    tagASL_ChainEntry& cur = model->entries[size_t(at)];
    if (!alive(cur.node) || !memberKind(cur.node)) return 1;
    Z_CBzi bzi(cur.node, 1);
    int next = -1;
    int16_t outPort = -1, inPort = -1;
    // Takes the first connection to an unwalked entry and never backtracks, so a wrong branch ends
    // in answer 1.
    for (int c = 0; c < bzi.GetConnectNum() && next < 0; ++c) {
      B_FigNode* o = bzi.GetConnectNode(c);
      const int k = o ? model->EntryOf(o) : -1;
      if (k < 0 || walked[size_t(k)]) continue;
      next = k;
      outPort = bzi.GetConnectOwnNo(c);
      inPort = bzi.GetConnectCtrNo(c);
    }
    if (next < 0) return 1;
    // One joint gives both ports: the own number leaves this entry, the counterpart number enters
    // the next.
    cur.port.out = outPort;
    model->entries[size_t(next)].port.in = inPort;
    walked[size_t(next)] = true;
    at = next;
  }
  model->flowMade = 1;
  return 0;
}
