// The picture store of a parts library (see cif_subset_im.h).
#include "cif_subset_im.h"

#include "cellkit_rows.h"
#include "dao/jet.h"
#include "win32/win32.h"

using hs::dao::columnOf;

namespace {
// The store is one table with a text column for the code and a memo column for the picture; Upd
// creates it on first use.
constexpr const char* kTable = "絵柄";
constexpr const char* kCode = "部品コード";
constexpr const char* kPicture = "画像";
}  // namespace

CIF_Subset_Im::CIF_Subset_Im() = default;
CIF_Subset_Im::~CIF_Subset_Im() { Close(); }

// "D:\EQ\MUD00001.MDB" gives "D:\EQ\MUD00001.NCP". The dot must follow the last separator, or a
// dot in a folder name would cut the path short.
std::string CIF_Subset_Im::StoreFile(const std::string& libraryPath) {
  const size_t slash = libraryPath.find_last_of("\\/");
  const size_t dot = libraryPath.rfind('.');
  const std::string stem = dot != std::string::npos && (slash == std::string::npos || dot > slash)
                               ? libraryPath.substr(0, dot)
                               : libraryPath;
  return stem + ".NCP";
}

// The database is held in a local until it is open, so m_db is either null or usable. With create
// set, a file that cannot be opened is created; without it, the failure is returned.
bool CIF_Subset_Im::openFile(bool create) {
  if (m_db) return true;
  auto db = std::make_unique<hs::dao::Database>();
  try {
    // Opened for writing even for a mere search, as Upd later works on this same connection.
    db->open(m_file, false);
  } catch (const hs::dao::Error&) {
    if (!create) return false;
    try {
      db->create(m_file);
    } catch (const hs::dao::Error&) {
      return false;
    }
  }
  m_db = std::move(db);
  return true;
}

// A result of 1 does not mean that a file is open: for a library without a store m_db stays null.
// Find then finds nothing, and the first Upd creates the file.
int CIF_Subset_Im::OpenDB(const char* libraryPath) {
  Close();
  if (!libraryPath || !*libraryPath) return 0;
  m_file = StoreFile(libraryPath);
  // A store whose file is not there yet is empty; a file there that is no database is an error.
  if (GetFileAttributesA(m_file.c_str()) != INVALID_FILE_ATTRIBUTES && !openFile(false)) return 0;
  m_open = true;
  return 1;
}

// May be called any number of times; OpenDB and the destructor both rely on that.
void CIF_Subset_Im::Close() {
  if (m_db) m_db->close();
  m_db.reset();
  m_open = false;
}

// Walks the table to the first row with exactly this code, case included. A null picture makes it
// a mere test for presence, and a database error counts as not found.
int CIF_Subset_Im::Find(const char* code, CString* picture) {
  if (!m_open || !m_db || !code || !*code) return 0;
  try {
    if (!m_db->hasTable(kTable)) return 0;
    hs::dao::Recordset r(*m_db);
    r.open(dbOpenSnapshot, std::string("[") + kTable + "]", 0);
    // Moving to the first row fails on an empty recordset, hence the test.
    if (!r.isEOF()) r.moveFirst();
    for (; !r.isEOF(); r.moveNext()) {
      if (r.getField(kCode).asText() != code) continue;
      if (picture) *picture = r.getField(kPicture).asText().c_str();
      return 1;
    }
  } catch (const hs::dao::Error&) {
  }
  return 0;
}

// Creates the file and the table when they are missing, then writes the picture. Returns 1 on
// success and 0 for a store not opened, an empty code or a database error.
int CIF_Subset_Im::Upd(const char* code, const CString& picture) {
  if (!m_open || !code || !*code || !openFile(true)) return 0;
  try {
    if (!m_db->hasTable(kTable)) m_db->createTable(kTable, {columnOf(kCode, dbText), columnOf(kPicture, dbMemo)});
    // The old row goes first, so an update leaves one row for the code and Find does not come upon
    // an older picture.
    hs::cellkit::deleteRows(*m_db, kTable, kCode, code);
    hs::dao::Recordset w(*m_db);
    w.open(dbOpenDynaset, std::string("[") + kTable + "]", 0);
    w.addNew();
    w.setField(kCode, std::string(code));
    w.setField(kPicture, std::string(static_cast<const char*>(picture)));
    w.update();
    return 1;
  } catch (const hs::dao::Error&) {
    return 0;
  }
}
