// The outline regions of a part member as the part engine gives them (figure message 0x52722
// with the request byte set): whether it gave any, its outline in plan, and whether another
// region runs into it.
#pragma once
#include "figstore.h"
#include "zfg_bziregionset.h"

class ACD_CBziRegionSet {
 public:
  ACD_CBziRegionSet() { m_set.request = 1; }
  // Asks the member for its regions; true when it gave them.
  bool Fill(B_FigNode* member) {
    m_set.answer = 0;
    m_set.request = 1;
    if (member) bobjSend(member, ZFG_MSG_BZI_REGION_SET, &m_set);
    return Given();
  }
  bool Given() const { return m_set.answer != 0; }
  const B_CEntRegion& Outline() const { return m_set.outline; }
  // The region crosses, touches or lies inside (or around) the member's outline.
  bool Touches(const B_CEntRegion& region) const { return Given() && m_set.outline.IsTouch(region) != 0; }

 private:
  tagZFG_BziRegionSet m_set;
};
