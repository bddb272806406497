// The member search of ZbaSupportBzi: the parts a command offers for a purpose, by condition
// group, in the order of the part tables.
//   group 1: the flexible members that replace or continue a round duct run
//   group 2: the flexible members of pipe runs
// Condition types narrow the group further: type 1 asks for parts with two connection ends
// (members laid along a run), type 83 for members drawn along a polyline; types the search does
// not know narrow nothing.
#include <cstring>
#include <string>

#include "partindex.h"
#include "partindex_internal.h"
#include "zmfmaster.h"

namespace {

bool inGroup(const tagZ_BziSrchData& d, int group) {
  if (d.generator != static_cast<uint8_t>(hs::parts::Gen::Flex)) return false;
  const uint16_t g = d.subId & 0xF000;
  if (group == 1) return g == BZI_SUB_ROUND;
  if (group == 2) return g == BZI_SUB_PIPE;
  return false;
}

bool meetsType(const tagZ_BziSrchData& d, int type) {
  if (type == 1) return d.ends == 2;
  if (type == 83) return d.generator == static_cast<uint8_t>(hs::parts::Gen::Flex);
  return true;
}

}  // namespace

void ZbaSupportBzi::SetCondGrp(int group) {
  m_condGrp = group;
  m_condTypes.clear();
  m_found.clear();
  m_cursor = 0;
}

void ZbaSupportBzi::SetCondType(int type) { m_condTypes.push_back(type); }

int ZbaSupportBzi::AgrreFirst() {
  m_found.clear();
  m_cursor = 0;
  for (const std::string& code : hs::parts::codes()) {
    tagZ_BziSrchData d{};
    if (!hs::parts::lookup(code, &d) || !inGroup(d, m_condGrp)) continue;
    bool ok = true;
    for (int t : m_condTypes) ok = ok && meetsType(d, t);
    if (!ok) continue;
    const int pos = GetAgrreBziCodePos(code.c_str());
    if (pos >= 0) m_found.push_back(pos);
  }
  return m_found.empty() ? -1 : m_found[0];
}

int ZbaSupportBzi::AgrreNext() {
  if (m_cursor + 1 >= m_found.size()) {
    m_cursor = m_found.size();
    return -1;
  }
  return m_found[++m_cursor];
}

int ZbaSupportBzi::GetAgrreCondIndx(int listPos, int) const {
  return listPos >= 0 && static_cast<size_t>(listPos) < m_found.size() ? m_found[static_cast<size_t>(listPos)] : -1;
}

const char* ZbaSupportBzi::GetBziCode(int pos) const {
  return pos >= 0 && pos < static_cast<int>(m_codes.size()) ? m_codes[static_cast<size_t>(pos)].c_str() : nullptr;
}
