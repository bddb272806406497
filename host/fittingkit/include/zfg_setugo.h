// fittingkit: the name the joint readers of a part give an entry of its joints (attribute group
// 1281, bziattr.h): the joined member, its end, this part's end (the tap) and the flag bytes; and
// the reader of those entries.
#pragma once
#include <vector>

#include "bziattr.h"

struct B_FigNode;

using tagZ_FigAttrBzi_Setugo = ZBA_ConnEntry;

// The joints of a member or part as its joint attribute holds them, read at once with the part
// query (figure message 0xC0052711, group 1281): the entries that name a joined figure, in their
// order (an entry without one, figure number 0 or below, is no joint and is left out).
class ZOB_CBziSetugoList {
 public:
  // Reads the joints of the figure; their number (0 for a missing or dead figure, one the part
  // engine did not make, or one without joints).
  int Read(B_FigNode* node);
  int GetRealNum() const { return static_cast<int>(m_entries.size()); }
  // Joint i, or null past the last.
  const tagZ_FigAttrBzi_Setugo* GetRealData(int i) const {
    return i >= 0 && i < GetRealNum() ? &m_entries[static_cast<size_t>(i)] : nullptr;
  }
  // All the joints, in order.
  const std::vector<tagZ_FigAttrBzi_Setugo>& GetShCnDataArr() const { return m_entries; }

 private:
  std::vector<tagZ_FigAttrBzi_Setugo> m_entries;
};
