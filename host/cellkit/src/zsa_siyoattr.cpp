// The design-data attributes of a part (see zsa_siyoattr.h).
#include "zsa_siyoattr.h"

#include <string>

// Keeps an ordered list of attribute records whose item names are not empty and differ from each
// other. Add and SetAt hold to that through IsReady and ExistCheck. MakeText copies name, value
// and unit into the text fields, so it has to run again after one of them changes.
void ZSA_CAttrRec::MakeText() {
  itemText = itemName;
  valueText = value;
  unitText = unitName;
}

BOOL ZSA_CAttrRec::IsReady() const { return itemName.IsEmpty() ? FALSE : TRUE; }

BOOL ZSA_CAttrRec::ExistCheckUnit() const { return IsReady() && unitNo != 0 ? TRUE : FALSE; }

// The pointer leads into the list itself, so do not keep it across Add or RemoveAt.
const ZSA_CAttrRec* ZSA_CSiyoAttr::GetRec(int index) const {
  return index >= 0 && index < GetSize() ? &m_recs[static_cast<size_t>(index)] : nullptr;
}

int ZSA_CSiyoAttr::ExistCheck(const ZSA_CAttrRec& rec) const {
  for (int i = 0; i < GetSize(); ++i)
    if (std::string(m_recs[static_cast<size_t>(i)].itemName) == std::string(rec.itemName)) return i;
  return -1;
}

// Adding A, B and A again leaves two records: the second A takes the place of the first and gives
// 0.
int ZSA_CSiyoAttr::Add(const ZSA_CAttrRec& rec) {
  if (!rec.IsReady()) return -1;
  const int at = ExistCheck(rec);
  if (at >= 0) {
    m_recs[static_cast<size_t>(at)] = rec;
    return at;
  }
  m_recs.push_back(rec);
  return GetSize() - 1;
}

BOOL ZSA_CSiyoAttr::SetAt(int index, const ZSA_CAttrRec& rec) {
  if (index < 0 || index >= GetSize() || !rec.IsReady()) return FALSE;
  const int other = ExistCheck(rec);
  // Finding the name at the same index is fine, so a record can be updated under its own name.
  if (other >= 0 && other != index) return FALSE;
  m_recs[static_cast<size_t>(index)] = rec;
  return TRUE;
}

void ZSA_CSiyoAttr::RemoveAt(int index) {
  if (index >= 0 && index < GetSize()) m_recs.erase(m_recs.begin() + index);
}

// Order counts, but unitNo and the text copies are not compared.
bool ZSA_CSiyoAttr::operator==(const ZSA_CSiyoAttr& o) const {
  if (GetSize() != o.GetSize()) return false;
  for (int i = 0; i < GetSize(); ++i) {
    const ZSA_CAttrRec &a = m_recs[size_t(i)], &b = o.m_recs[size_t(i)];
    if (std::string(a.itemName) != std::string(b.itemName) || std::string(a.value) != std::string(b.value) ||
        std::string(a.unitName) != std::string(b.unitName))
      return false;
  }
  return true;
}
