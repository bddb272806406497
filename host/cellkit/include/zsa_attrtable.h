// The design-data (仕様) attributes of library parts: table "[仕様属性]" of a library's
// database, one row per attribute of a part ("[部品コード]", "[項目名]", "[値]").
#pragma once
#include <string>

#include "mfc/afxstr.h"
#include "win32/win32.h"

class ZSA_CAttrTable {
 public:
  ZSA_CAttrTable();
  ~ZSA_CAttrTable();
  ZSA_CAttrTable(const ZSA_CAttrTable&) = delete;
  ZSA_CAttrTable& operator=(const ZSA_CAttrTable&) = delete;

  void FileNameSet(const char* path);
  // Opens the database for change (the arguments are not used); FALSE when it cannot be opened.
  // A database without the attribute table opens with no attributes.
  BOOL Open(int mode, void* reserved, int flag);
  void Close();
  // Removes the attributes of the part; the number removed, -1 when the table is not open.
  int Delete(const char* code);

 private:
  struct Impl;
  Impl* m_impl;
};
