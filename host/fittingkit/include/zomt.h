// Omission marks of members. Where a member passes under another in plan, the host draws the
// lower one omitted (broken) across the upper one: that is an omission link of the lower member,
// kept with the member in the drawing (and its file) as alternate attribute ZOMT_ALT_LINKS. A
// member's axis here is the line between its first two ports (a tee's main line), and the width
// of the member above is its first port's size 1.
//
//   0xC0052F45  omission-link attributes: data `Z_COmitBziGetLinkAttr*`, filled with a copy of
//               the member's omission links in the order they were made; 0 when answered (an
//               empty list for a member with none), FIG_MSG_REFUSED for a figure that is not a
//               live member or for no list.
//   0x80052F44  write the omission links: data `Z_COmitBziGetLinkAttr*`; the member's links
//               become the list as given (an empty list removes them); 0 done, FIG_MSG_REFUSED
//               as above. Recorded for undo.
//
// `zomtSubOmitHide` (member, group, restore, mode) applies a group of omission links (read from
// this or another member, such as the pieces of one run) to the member: for each link of the
// group whose partner covers some of the member's axis in plan (the partner's width across it),
// the member keeps a link to that partner with the stretch of its axis that the partner covers
// hidden; a member that has a link to the partner already has it measured again. Links whose
// partner does not cover the member are
// left out (and dropped from the member when it had them, as a piece laid from a copy of another
// does), so a run's pieces each keep the omissions that lie on them. Restore and mode are
// recorded in the event log ("omission") beside the member's figure id; both apply the group the
// same way here. 1 done, 0 for a dead member or no group.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "geomtypes.h"

struct B_FigNode;

enum : uint32_t {
  ZFG_MSG_OMIT_LINK_ATTR = 0xC0052F45u,
  ZFG_MSG_OMIT_LINK_WRITE = 0x80052F44u,
  ZOMT_ALT_LINKS = 1352,   // the member's omission links, consecutive 80-byte records
};

// One omission link (80 bytes, zeroed when added).
struct tagZOB_COmitLinkOmit {
  int32_t partner = 0;     // figure number of the member the omission passes under
  int32_t hidden = 0;      // 1: the stretch below is drawn omitted
  tagRPT3 from{};          // the omitted stretch of the member's axis, from ...
  tagRPT3 to{};            // ... to
  uint8_t reserved[24] = {};
};
static_assert(sizeof(tagZOB_COmitLinkOmit) == 80);
static_assert(offsetof(tagZOB_COmitLinkOmit, from) == 8 && offsetof(tagZOB_COmitLinkOmit, to) == 32);

// The omission links of a member, as the host answers them.
class __attribute__((visibility("default"))) Z_COmitBziGetLinkAttr {
 public:
  virtual ~Z_COmitBziGetLinkAttr() = default;
  int GetSize() const { return static_cast<int>(m_links.size()); }
  tagZOB_COmitLinkOmit& operator[](int i) { return m_links.at(static_cast<size_t>(i)); }
  const tagZOB_COmitLinkOmit& operator[](int i) const { return m_links.at(static_cast<size_t>(i)); }
  int Add(const tagZOB_COmitLinkOmit& l) {
    m_links.push_back(l);
    return GetSize() - 1;
  }
  void RemoveAll() { m_links.clear(); }

 private:
  std::vector<tagZOB_COmitLinkOmit> m_links;
};

__attribute__((visibility("default"))) int zomtSubOmitHide(B_FigNode* member, Z_COmitBziGetLinkAttr* links,
                                                           int restore, int mode);
