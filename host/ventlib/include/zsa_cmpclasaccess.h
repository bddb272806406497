// ventlib: the classification master of library parts read as a table of class names (the
// master's layout is that of the classification tree, aif_cmpclastree.h).
#pragma once
#include <vector>

#include "aif_cmpclastree.h"
#include "mfc/afxstr.h"

class ZSA_CCmpClasAccess {
 public:
  // Reads the master at `path`; FALSE (and no classes) when it cannot be read.
  BOOL ReadMasterFile(const char* path);
  // The name of the class with the three codes ('0' where a level is not used: a large class is
  // (L, '0', '0'), a middle class (L, M, '0')); the first line of the master with that key
  // wins. Empty when the master holds no such class or was not read.
  CString GetBunruiName(char large, char middle, char small) const;

 private:
  std::vector<AIF_CmpClass> m_classes;
};
