// Rows of the parts-library files removed by a key column (see cellkit_rows.h).
#include "cellkit_rows.h"

#include <strings.h>

namespace hs::cellkit {

namespace {

// Deletes or counts rows by a key column through one shared walk, so both agree on which rows
// match and differ only in the recordset type and the action on a match. Separately, it forwards
// the unit body copy through one registered function pointer, and returns 0 while none is
// registered.
template <class F>
int walk(hs::dao::Database& db, const std::string& table, const std::string& column, const std::string& text,
         int type, F onRow) {
  if (!db.hasTable(table)) return 0;
  hs::dao::Recordset r(db);
  r.open(type, "[" + table + "]", 0);
  int n = 0;
  // As in DAO, a deleted row stays current until the next move, so the same step serves both uses.
  for (; !r.isEOF(); r.moveNext()) {
    if (strcasecmp(r.getField(column).asText().c_str(), text.c_str()) != 0) continue;
    onRow(r);
    ++n;
  }
  return n;
}

}  // namespace

int deleteRows(hs::dao::Database& db, const std::string& table, const std::string& column, const std::string& text) {
  return walk(db, table, column, text, dbOpenDynaset, [](hs::dao::Recordset& r) { r.deleteCurrent(); });
}

int countRows(hs::dao::Database& db, const std::string& table, const std::string& column, const std::string& text) {
  return walk(db, table, column, text, dbOpenSnapshot, [](hs::dao::Recordset&) {});
}

}  // namespace hs::cellkit

namespace hs::cellkit {
namespace {
// Constant initialisation sets this before any dynamic initialiser runs, so a registration made at
// load is not overwritten.
UnitBodyCopy g_unitBodyCopy = nullptr;
}  // namespace

void registerUnitBodyCopy(UnitBodyCopy copy) { g_unitBodyCopy = copy; }

int copyUnitBody(const char* fromCompFile, const char* toCompFile, const char* code) {
  return g_unitBodyCopy ? g_unitBodyCopy(fromCompFile, toCompFile, code) : 0;
}
}  // namespace hs::cellkit
