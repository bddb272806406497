// Omission marks of members: the omission-link attributes a member answers and the call that
// hides a member's omission mark for a link group.
//
//   0xC0052F45  omission-link attributes: data `Z_COmitBziGetLinkAttr*`, filled with the member's
//               omission links (one 80-byte element each); 0 when answered, FIG_MSG_REFUSED for a
//               figure that is not a member. The stand-in's members carry no omission marks, so
//               the list comes back empty.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

struct B_FigNode;

enum : uint32_t { ZFG_MSG_OMIT_LINK_ATTR = 0xC0052F45u };

// One omission link (80 bytes, zeroed when added).
struct tagZOB_COmitLinkOmit {
  uint8_t bytes[80] = {};
};
static_assert(sizeof(tagZOB_COmitLinkOmit) == 80);

// The omission links of a member, as the host answers them.
class __attribute__((visibility("default"))) Z_COmitBziGetLinkAttr {
 public:
  virtual ~Z_COmitBziGetLinkAttr() = default;
  int GetSize() const { return static_cast<int>(m_links.size()); }
  tagZOB_COmitLinkOmit& operator[](int i) { return m_links.at(static_cast<size_t>(i)); }
  int Add(const tagZOB_COmitLinkOmit& l) {
    m_links.push_back(l);
    return GetSize() - 1;
  }
  void RemoveAll() { m_links.clear(); }

 private:
  std::vector<tagZOB_COmitLinkOmit> m_links;
};

// Hides the omission mark of the member for the link group (restore flag and mode as the caller
// gives them). The host's drawing of omission marks is not kept here: the call is recorded in the
// event log ("omission", the member's figure id) and answers 1; 0 for a dead member.
__attribute__((visibility("default"))) int zomtSubOmitHide(B_FigNode* member, Z_COmitBziGetLinkAttr* links,
                                                           int restore, int mode);
