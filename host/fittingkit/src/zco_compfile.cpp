// The copy of a part between part files (see zco_comp.h).
#include <string>
#include <utility>
#include <vector>

#include "cellkit_rows.h"
#include "dao/jet.h"
#include "win32/win32_internal.h"
#include "zco_comp.h"

namespace {

const char* const kPartTables[] = {"部品", "接続口", "図形", "実体", "部材"};

}  // namespace

int bcompCompAddFileToFile(const char* fromFile, const char* toFile, const char* code) {
  if (!fromFile || !toFile || !code || !*code) return 0;
  try {
    hs::dao::Database from, to;
    from.open(fromFile, true);
    to.open(toFile, false);
    if (!from.hasTable("部品") || !to.hasTable("部品")) return 0;
    std::vector<std::pair<std::string, std::vector<std::pair<std::string, hs::dao::Value>>>> rows;
    bool defined = false;
    for (const char* table : kPartTables) {
      if (!from.hasTable(table)) continue;
      if (!to.hasTable(table)) to.createTable(table, from.fields(table));
      hs::dao::Recordset r(from);
      r.open(dbOpenSnapshot, std::string("[") + table + "]", 0);
      if (!r.isEOF()) r.moveFirst();
      for (; !r.isEOF(); r.moveNext()) {
        if (r.getField("部品コード").asText() != code) continue;
        std::vector<std::pair<std::string, hs::dao::Value>> values;
        for (int i = 0; i < r.fieldCount(); ++i) values.emplace_back(r.fieldName(i), r.getField(i));
        rows.emplace_back(table, values);
        defined = defined || std::string(table) == "部品";
      }
    }
    if (!defined) return 0;
    for (const char* table : kPartTables) hs::cellkit::deleteRows(to, table, "部品コード", code);
    for (const auto& [table, values] : rows) {
      hs::dao::Recordset w(to);
      w.open(dbOpenDynaset, "[" + table + "]", 0);
      w.addNew();
      for (const auto& [name, v] : values)
        if (w.fieldIndex(name) >= 0) w.setField(name, v);
      w.update();
    }
  } catch (const hs::dao::Error& e) {
    hs::logEvent({"diag", e.code(), std::string("part file: ") + e.what(), "", ""});
    return 0;
  }
  return 1;
}
