// fittingkit: the chain query (zcn_chain.h), on the chain object of zchain.h.
#include "zcn_chain.h"

#include <deque>

#include "zbzi.h"
#include "zchain.h"

namespace {

// The joints from the start to every member of the run and the member each was reached from
// (breadth first); -1 for none.
void distances(const Z_CChainInfo& chain, std::vector<int>* dist, std::vector<int>* from) {
  const int n = chain.GetCount();
  dist->assign(size_t(n), -1);
  from->assign(size_t(n), -1);
  if (n == 0) return;
  std::deque<int> queue{0};
  (*dist)[0] = 0;
  while (!queue.empty()) {
    const int t = queue.front();
    queue.pop_front();
    for (const Z_CChainInfo::Cnct& c : chain.GetEntry(t)->cncts) {
      if (c.next < 0 || c.next >= n || (*dist)[size_t(c.next)] >= 0) continue;
      (*dist)[size_t(c.next)] = (*dist)[size_t(t)] + 1;
      (*from)[size_t(c.next)] = t;
      queue.push_back(c.next);
    }
  }
}

}  // namespace

int zcnChainGetInfo(B_FigNode* start, tagZ_ChainReq* req, void*, int, int32_t limit) {
  if (!req) return -1;
  req->result.clear();
  const int32_t mode = req->mode & 0xFFFF;
  Z_CChainInfo chain;
  chain.SetKeyScan(1000);
  if (mode == ZCN_CHAIN_PORT || mode == ZCN_CHAIN_BEYOND) {
    // The run taken through one port of the start: the asked one, or the one joined to the target.
    tagZFG_CnctChainInfo side;
    side.mode = 1;
    if (mode == ZCN_CHAIN_PORT) {
      // A port the start has not; a free one lists the start alone.
      const Z_CBzi part(start, 0);
      if (req->target.number < 0 || req->target.number >= part.GetFlngCnt()) return -1;
      side.startFlange = static_cast<int16_t>(req->target.number);
    } else {
      Z_CChainInfo whole;
      whole.SetKeyScan(1000);
      if (whole.GetChainInfoData(start, nullptr, 0) != 0) return -1;
      for (const Z_CChainInfo::Cnct& c : whole.GetEntry(0)->cncts)
        if (whole.GetEntry(c.next)->node == req->target.node) side.startFlange = c.ownEnd;
      if (side.startFlange < 0) return -1;
    }
    chain.SetChainInfoAdr(&side);
  } else if (mode < ZCN_CHAIN_ALL || mode > ZCN_CHAIN_BEYOND) {
    return -1;
  }
  if (chain.GetChainInfoData(start, nullptr, 0) != 0) return -1;
  std::vector<int> dist, from;
  distances(chain, &dist, &from);
  std::vector<char> take(size_t(chain.GetCount()), 1);
  if (mode == ZCN_CHAIN_NEAR) {
    for (size_t t = 0; t < take.size(); ++t) take[t] = dist[t] >= 0 && dist[t] <= req->target.number;
  } else if (mode == ZCN_CHAIN_PATH) {
    const int target = chain.GetChainTblNo(req->target.node);
    if (target < 0) return -1;
    take.assign(take.size(), 0);
    for (int t = target; t >= 0; t = from[size_t(t)]) take[size_t(t)] = 1;
  }
  // Nearest the start first, in run order among equals.
  std::vector<int> order;
  for (int d = 0; d <= chain.GetCount(); ++d)
    for (int t = 0; t < chain.GetCount(); ++t)
      if (take[size_t(t)] && dist[size_t(t)] == d) order.push_back(t);
  for (int t : order) {
    if (static_cast<int32_t>(req->result.size()) >= limit) break;
    const Z_CChainInfo::Entry* e = chain.GetEntry(t);
    tagZ_ChainTbl row;
    row.table = t;
    row.joints = dist[size_t(t)];
    row.node = e->node;
    row.figKind = e->figKind;
    row.connects = static_cast<uint16_t>(e->cncts.size());
    req->result.push_back(row);
  }
  return 0;
}
