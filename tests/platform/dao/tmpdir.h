// A scratch folder per test and a way to read a file with SQLite itself, apart from the DAO layer
// under test.
#pragma once
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "temp_folder.h"

// The rows (UTF-8) of one statement on a file as the sqlite3 shell lists them: columns joined by
// "|", a line a row, NULL as nothing; "failed: REASON" when the statement cannot run.
inline std::string sqliteTool(const std::string& file, const std::string& sql) {
  sqlite3* db = nullptr;
  std::string out;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    out = "failed: " + std::string(db ? sqlite3_errmsg(db) : "cannot open");
    sqlite3_close(db);
    return out;
  }
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
    out = "failed: " + std::string(sqlite3_errmsg(db));
  } else {
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
      for (int i = 0; i < sqlite3_column_count(st); ++i) {
        if (i) out += '|';
        if (const unsigned char* t = sqlite3_column_text(st, i)) out += reinterpret_cast<const char*>(t);
      }
      out += '\n';
    }
    if (rc != SQLITE_DONE) out = "failed: " + std::string(sqlite3_errmsg(db));
  }
  sqlite3_finalize(st);
  sqlite3_close(db);
  return out;
}

// A UTF-8 literal as a plain string (narrow literals of the tests are CP932).
inline std::string utf8(const char8_t* s) { return reinterpret_cast<const char*>(s); }
