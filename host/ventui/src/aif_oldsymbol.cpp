// The old-symbol table of the parts library (see aif_oldsymbol.h).
#include "aif_oldsymbol.h"

#include <string>

#include "dao/jet.h"
#include "framekit.h"

const std::map<CString, CString>* aifSubsetOldSymbolTable() {
  static std::map<CString, CString> table;
  // One static map serves every call: it is emptied and refilled here, so a pointer from an
  // earlier call sees the new contents.
  table.clear();
  const std::string path = std::string(BGB_sCSys.pathData.GetDir_CommonData_CurrentEquip()) + "ASS00002.MDB";
  try {
    hs::dao::Database db;
    db.open(path, true);
    if (!db.hasTable("旧ｼﾝﾎﾞﾙ")) return nullptr;
    hs::dao::Recordset r(db);
    r.open(dbOpenSnapshot, "[旧ｼﾝﾎﾞﾙ]", 0);
    for (; !r.isEOF(); r.moveNext()) {
      const std::string from = r.getField("旧コード").asText(), to = r.getField("新コード").asText();
      // Rows lacking either code are passed over; when an old code occurs twice, the later row
      // wins.
      if (!from.empty() && !to.empty()) table[CString(from.c_str())] = CString(to.c_str());
    }
  } catch (const hs::dao::Error&) {
    return nullptr;
  }
  return &table;
}
