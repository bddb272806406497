// The design-data (仕様) attributes of library parts: table "[仕様属性]" of a library's
// database, one row per attribute of a part ("[部品コード]", "[項目名]", "[値]" and, in tables made
// here, "[単位]"), in the order the part's attributes were stored.
#pragma once
#include <string>

#include "mfc/afxstr.h"
#include "win32/win32.h"

class ZSA_CSiyoAttr;
struct CML_MakerAttrData;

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
  // The attributes of the part (its code compared without regard to case) into the set, which
  // is emptied first; the number read, -1 when the database is not open.
  int GetSiyoAttrData(const char* code, ZSA_CSiyoAttr* set);
  // The part's attributes replaced by those of the set (the table is made when missing); the
  // number stored, -1 when the database is not open or cannot be changed.
  int AddSiyoAttrData(const char* code, const ZSA_CSiyoAttr* set);
  // Makes the attribute table in the database named by FileNameSet when it has none; FALSE when
  // the database cannot be opened or changed.
  BOOL CreateFile();
  // Appends one maker attribute of the part as the row after the part's others (the row number
  // gives the order the caller counts); non-zero when stored, 0 when the table is not open or
  // cannot be changed.
  int RecordAdd(int row, const char* code, const CML_MakerAttrData* rec);

 private:
  struct Impl;
  Impl* m_impl;
};
