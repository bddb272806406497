// A group of omission-link lists gathered from several members (the straights linked in one run),
// each applied to a member with zomtSubOmitHide (zomt.h) so that the run's pieces keep the
// omissions that lie on them after the run changed.
#pragma once
#include <vector>

#include "figstore.h"
#include "zomt.h"

class Z_COmitBziLinkGrp {
 public:
  // Reads a member's omission links (figure message 0xC0052F45) into a new entry of the group;
  // 1 added, 0 for a member that answers none.
  int Add(B_FigNode* member) {
    Z_COmitBziGetLinkAttr links;
    if (!member || bobjSend(member, ZFG_MSG_OMIT_LINK_ATTR, &links) != 0) return 0;
    m_entries.push_back(links);
    return 1;
  }
  int GetSize() const { return static_cast<int>(m_entries.size()); }
  Z_COmitBziGetLinkAttr* GetAt(int i) { return &m_entries.at(static_cast<size_t>(i)); }
  void RemoveAll() { m_entries.clear(); }

 private:
  std::vector<Z_COmitBziGetLinkAttr> m_entries;
};
