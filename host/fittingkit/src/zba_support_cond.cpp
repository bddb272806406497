// The member search of ZbaSupportBzi: the parts a command offers for a purpose, by condition
// group, in the order of the part tables.
//   group 1: the flexible members that replace or continue a round duct run
//   group 2: the flexible members of pipe runs
// Condition types narrow the group further: type 1 asks for parts with two connection ends
// (members laid along a run), type 83 for members drawn along a polyline; types the search does
// not know narrow nothing.
// Key 8 is the part exchange search: the parts that can stand where a member stands, narrowed by
// what they share with reference codes (see zmfmaster.h).
#include <cstring>
#include <string>

#include "partindex.h"
#include "partindex_internal.h"
#include "zmfmaster.h"

static_assert(ZBA_TYPE_FLEX == static_cast<int>(hs::parts::Gen::Flex));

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

void ZbaSupportBzi::SetCondType(int type) {
  if (type == 255) m_anyType = true;
  else m_condTypes.push_back(type);
}

void ZbaSupportBzi::SetCondKey(int key) {
  m_condKey = key;
  m_found.clear();
  m_cursor = 0;
}

void ZbaSupportBzi::SetCondGrpFromBziCode(const char* code) { m_grpCode = code ? code : ""; }
void ZbaSupportBzi::SetCondBziCodeTypeFromBziCode(const char* code) { m_codeTypeCode = code ? code : ""; }
void ZbaSupportBzi::SetCondSpecialBziCode(const char* code) { m_firstCode = code ? code : ""; }
void ZbaSupportBzi::SetCondTypeFromBziCode(const char* code) { m_typeCode = code ? code : ""; }
void ZbaSupportBzi::SetCondTypeNameFromBziCode(const char* code) { m_typeNameCode = code ? code : ""; }

namespace {

bool recordOf(const std::string& code, tagZ_BziSrchData* d) { return !code.empty() && hs::parts::lookup(code, d); }

std::string typeNameOf(const tagZ_BziSrchData& d) { return std::string(d.family, strnlen(d.family, sizeof d.family)); }

}  // namespace

// The exchange search: the code asked for first, then every part of the tables that meets each
// condition set; a condition whose reference code is not in the tables finds nothing.
int ZbaSupportBzi::agrreExchange() {
  tagZ_BziSrchData grp{}, codeType{}, type{}, typeName{};
  const bool hasGrp = !m_grpCode.empty(), hasCodeType = !m_codeTypeCode.empty();
  const bool hasType = !m_typeCode.empty(), hasTypeName = !m_typeNameCode.empty();
  if ((hasGrp && !recordOf(m_grpCode, &grp)) || (hasCodeType && !recordOf(m_codeTypeCode, &codeType)) ||
      (hasType && !recordOf(m_typeCode, &type)) || (hasTypeName && !recordOf(m_typeNameCode, &typeName)))
    return -1;
  auto meets = [&](const tagZ_BziSrchData& d) {
    if (hasGrp && ((d.subId & 0xF000) != (grp.subId & 0xF000) || d.ends != grp.ends)) return false;
    if (hasCodeType && ((d.flags & BZI_FLAG_STRAIGHT) != 0) != ((codeType.flags & BZI_FLAG_STRAIGHT) != 0))
      return false;
    if (hasTypeName && typeNameOf(d) != typeNameOf(typeName)) return false;
    if (!m_anyType && (hasType || !m_condTypes.empty())) {
      bool ok = hasType && d.generator == type.generator;
      for (int t : m_condTypes) ok = ok || d.generator == t;
      if (!ok) return false;
    }
    return true;
  };
  tagZ_BziSrchData own{};
  if (recordOf(m_firstCode, &own) && meets(own)) {
    const int pos = GetAgrreBziCodePos(own.code);
    if (pos >= 0) m_found.push_back(pos);
  }
  for (const std::string& code : hs::parts::codes()) {
    tagZ_BziSrchData d{};
    if (code == m_firstCode || !hs::parts::lookup(code, &d) || !meets(d)) continue;
    const int pos = GetAgrreBziCodePos(code.c_str());
    if (pos >= 0) m_found.push_back(pos);
  }
  return m_found.empty() ? -1 : m_found[0];
}

const char* ZbaSupportBzi::GetTypeName(int pos) const {
  if (pos < 0 || pos >= static_cast<int>(m_typeNames.size())) return nullptr;
  return m_typeNames[static_cast<size_t>(pos)].c_str();
}

int ZbaSupportBzi::GetAgrreCondIndx(int row, const std::vector<int>& skipped) const {
  if (row < 0) return -1;
  for (int pos : m_found) {
    bool skip = false;
    for (int s : skipped) skip = skip || s == pos;
    if (!skip && row-- == 0) return pos;
  }
  return -1;
}

int ZbaSupportBzi::AgrreFirst() {
  m_found.clear();
  m_cursor = 0;
  if (m_condKey == 8) return agrreExchange();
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
