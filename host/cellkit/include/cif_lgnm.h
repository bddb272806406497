// cellkit's long-name table of a parts library: the table "[型式名称]" of a library file, which
// gives a display code a long part name beside the short name of its record. A search asks once
// whether a library has the table (CIF_LgNm) before it reads long names record by record; the
// reading and the registration of one long name go through the library's recordset.
#pragma once
#include <memory>
#include <string>

#include "cif_subset_sel.h"
#include "mfc/afxstr.h"

namespace hs::dao {
class Database;
}

class CIF_LgNm {
 public:
  // Over a database already open (kept as given), or none: FileNameSet then names the file.
  explicit CIF_LgNm(hs::dao::Database* db = nullptr);
  ~CIF_LgNm();
  CIF_LgNm(const CIF_LgNm&) = delete;
  CIF_LgNm& operator=(const CIF_LgNm&) = delete;
  void FileNameSet(const char* path) { m_path = path ? path : ""; }
  // Opens the table of the named file (mode 2 reads; the selection and the option word are
  // kept for the callers' sake). A file that cannot be opened throws the database's error; a
  // file without the table leaves the object closed.
  void Open(int mode, const char* selection, int options);
  BOOL IsOpen() const { return m_open; }
  void Close();

 private:
  hs::dao::Database* m_given;
  std::unique_ptr<hs::dao::Database> m_own;
  std::string m_path;
  bool m_open = false;
};

// The long name of a display code in the library of the recordset: TRUE with the name, FALSE
// when the library has no long name for it.
BOOL cifLgNmGetLongName(const CIF_SDB& library, const char* dispCode, CString& name);
// Registers a long name for a display code in the library of the recordset (the table made when
// the library has none yet): TRUE when written.
BOOL cifLgNmRegLongName(CIF_SDB& library, const char* dispCode, const char* name);
