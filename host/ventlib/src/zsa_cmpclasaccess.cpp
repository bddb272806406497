// The classification master as a table of class names.
#include "zsa_cmpclasaccess.h"

// Loads the class table and looks up names by a three-character key; a failed read leaves it
// empty.
BOOL ZSA_CCmpClasAccess::ReadMasterFile(const char* path) {
  if (aifReadCmpClasMaster(path, &m_classes)) return TRUE;
  m_classes.clear();
  return FALSE;
}

CString ZSA_CCmpClasAccess::GetBunruiName(char large, char middle, char small) const {
  const char key[3] = {large, middle, small};
  // The key has no terminator, hence the explicit length.
  for (const AIF_CmpClass& c : m_classes)
    if (c.key.size() == 3 && c.key.compare(0, 3, key, 3) == 0) return c.name.c_str();
  return "";
}
