// The DAO workspace's compaction (see afxdao.h): the source copied by the engine into a new file.
#include <sqlite3.h>

#include <string>

#include "afxdao.h"
#include "win32/win32.h"
#include "win32/win32_internal.h"

void CDaoWorkspace::CompactDatabase(LPCTSTR src, LPCTSTR dst, LPCTSTR, int) {
  daoCall([&] {
    const std::string from = src ? src : "", to = dst ? dst : "";
    hs::dao::Database db;
    db.open(from, true);
    if (to.empty() || GetFileAttributesA(to.c_str()) != INVALID_FILE_ATTRIBUTES)
      throw hs::dao::Error(JET_ERR_ALREADY_EXISTS, "database already exists");
    // The destination's name goes to the engine as a bound value, never as part of the query.
    sqlite3_stmt* st = nullptr;
    const std::string file = hs::mapPath(to);
    int rc = sqlite3_prepare_v2(db.handle(), "VACUUM INTO ?1", -1, &st, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_bind_text(st, 1, file.c_str(), -1, SQLITE_TRANSIENT);
    if (rc == SQLITE_OK) rc = sqlite3_step(st);
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) throw hs::dao::Error(JET_ERR_FILE_NOT_FOUND, "the database could not be compacted");
  });
}
