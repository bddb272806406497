// cellkit: the picture store of a parts library or of a working library (a desk): the pictures
// of its parts by code, kept in the part file beside it (the library's path with ".NCP", table
// "[絵柄]": "[部品コード]" and the picture "[画像]", as cif_compimage.h keeps them).
#pragma once
#include <memory>
#include <string>

#include "mfc/afxstr.h"

namespace hs::dao {
class Database;
}

class CIF_Subset_Im {
 public:
  CIF_Subset_Im();
  ~CIF_Subset_Im();
  CIF_Subset_Im(const CIF_Subset_Im&) = delete;
  CIF_Subset_Im& operator=(const CIF_Subset_Im&) = delete;

  // Opens the store of the library file `libraryPath`. A library without a part file beside it
  // has an empty store (nothing found; the file is made by the first Upd). 1 open, 0 when the
  // path is empty or its part file cannot be read.
  int OpenDB(const char* libraryPath);
  bool IsOpen() const { return m_open; }
  void Close();
  // The picture of the code: 1 with the picture, 0 when the store has none for it.
  int Find(const char* code, CString* picture);
  // Stores the picture of the code, replacing one kept before. 1 done, 0 when the store is not
  // open or its file cannot be written.
  int Upd(const char* code, const CString& picture);
  // The part file of a library file: the path without its extension, with ".NCP".
  static std::string StoreFile(const std::string& libraryPath);

 private:
  bool openFile(bool create);
  std::unique_ptr<hs::dao::Database> m_db;
  std::string m_file;
  bool m_open = false;
};
