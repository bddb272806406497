// The design-data attributes of library parts (see zsa_attrtable.h).
#include "zsa_attrtable.h"

#include <strings.h>

#include "cellkit_rows.h"
#include "cml_maker.h"
#include "dao/jet.h"
#include "zsa_siyoattr.h"

namespace {
// Keeps the attribute rows of parts in one table of a database file, each row tied to its part by
// a code. FileNameSet gives the path, Open holds the database that reading, adding and deleting
// need, and Close lets it go. CreateFile works without Open, through a database object of its own.
// Database errors do not leave these methods as exceptions but turn into FALSE, 0 or -1.
const char kTable[] = "仕様属性";
// This column is optional: a table without it is read and written with the unit left out.
const char kUnit[] = "単位";
}  // namespace

struct ZSA_CAttrTable::Impl {
  std::string path;
  hs::dao::Database db;
};

ZSA_CAttrTable::ZSA_CAttrTable() : m_impl(new Impl) {}
ZSA_CAttrTable::~ZSA_CAttrTable() {
  Close();
  delete m_impl;
}

// Takes effect at the next Open or CreateFile; a database already open stays on its old path.
void ZSA_CAttrTable::FileNameSet(const char* path) { m_impl->path = path ? path : ""; }

BOOL ZSA_CAttrTable::Open(int, void*, int) {
  Close();
  if (m_impl->path.empty()) return FALSE;
  try {
    m_impl->db.open(m_impl->path, false);
    return TRUE;
  } catch (const hs::dao::Error&) {
    return FALSE;
  }
}

void ZSA_CAttrTable::Close() {
  if (m_impl->db.isOpen()) m_impl->db.close();
}

int ZSA_CAttrTable::Delete(const char* code) {
  if (!m_impl->db.isOpen() || !code) return -1;
  try {
    return hs::cellkit::deleteRows(m_impl->db, "仕様属性", "部品コード", code);
  } catch (const hs::dao::Error&) {
    return -1;
  }
}

// Gives -1 on failure, 0 when the table is not there, else the number of records in the set. That
// can be less than the rows read, since Add skips empty item names and lets a later row replace an
// earlier one of the same name.
int ZSA_CAttrTable::GetSiyoAttrData(const char* code, ZSA_CSiyoAttr* set) {
  if (!set) return -1;
  set->RemoveAll();
  if (!m_impl->db.isOpen() || !code) return -1;
  try {
    if (!m_impl->db.hasTable(kTable)) return 0;
    hs::dao::Recordset r(m_impl->db);
    r.open(dbOpenSnapshot, std::string("[") + kTable + "]", 0);
    const bool units = (r.fieldIndex(kUnit) >= 0);
    for (; !r.isEOF(); r.moveNext()) {
      // Part codes match without regard to letter case.
      if (strcasecmp(r.getField("部品コード").asText().c_str(), code) != 0) continue;
      ZSA_CAttrRec rec;
      rec.itemName = r.getField("項目名").asText().c_str();
      rec.value = r.getField("値").asText().c_str();
      if (units) rec.unitName = r.getField(kUnit).asText().c_str();
      // Comes after the three fields are filled, because it copies them.
      rec.MakeText();
      set->Add(rec);
    }
  } catch (const hs::dao::Error&) {
    // Rows read before the error are dropped, so a caller never gets half a set.
    set->RemoveAll();
    return -1;
  }
  return set->GetSize();
}

namespace {
// Leaves an existing table as it is, even one without the unit column, which is why the writers
// look for that column again.
void makeTable(hs::dao::Database& db) {
  if (db.hasTable(kTable)) return;
  std::vector<hs::dao::FieldDef> f;
  for (const char* n : {"部品コード", "項目名", "値", kUnit}) {
    hs::dao::FieldDef d;
    d.name = n;
    d.type = dbText;
    d.size = 255;
    d.allowZeroLength = true;
    f.push_back(d);
  }
  db.createTable(kTable, f);
}
}  // namespace

BOOL ZSA_CAttrTable::CreateFile() {
  if (m_impl->path.empty()) return FALSE;
  try {
    hs::dao::Database db;
    db.open(m_impl->path, false);
    makeTable(db);
    return TRUE;
  } catch (const hs::dao::Error&) {
    return FALSE;
  }
}

// Adds one row and does not look for an earlier one of the same name; AddSiyoAttrData is the call
// that replaces.
int ZSA_CAttrTable::RecordAdd(int, const char* code, const CML_MakerAttrData* rec) {
  if (!m_impl->db.isOpen() || !code || !*code || !rec || m_impl->db.readOnly()) return 0;
  try {
    makeTable(m_impl->db);
    hs::dao::Recordset r(m_impl->db);
    r.open(dbOpenDynaset, std::string("[") + kTable + "]", 0);
    r.addNew();
    r.setField("部品コード", hs::dao::Value(std::string(code)));
    r.setField("項目名", hs::dao::Value(rec->name.str()));
    r.setField("値", hs::dao::Value(rec->value.str()));
    if (r.fieldIndex(kUnit) >= 0) r.setField(kUnit, hs::dao::Value(rec->unit.str()));
    r.update();
    return 1;
  } catch (const hs::dao::Error&) {
    return 0;
  }
}

// Replaces the part's rows: the old ones are deleted first, then the set is written in its order.
// An empty set therefore just clears the part and gives 0.
int ZSA_CAttrTable::AddSiyoAttrData(const char* code, const ZSA_CSiyoAttr* set) {
  if (!m_impl->db.isOpen() || !code || !*code || !set || m_impl->db.readOnly()) return -1;
  try {
    makeTable(m_impl->db);
    hs::cellkit::deleteRows(m_impl->db, kTable, "部品コード", code);
    hs::dao::Recordset r(m_impl->db);
    r.open(dbOpenDynaset, std::string("[") + kTable + "]", 0);
    const bool units = (r.fieldIndex(kUnit) >= 0);
    for (int i = 0; i < set->GetSize(); ++i) {
      // The index stays below GetSize(), so GetRec cannot give null here.
      const ZSA_CAttrRec& rec = *set->GetRec(i);
      r.addNew();
      r.setField("部品コード", hs::dao::Value(std::string(code)));
      r.setField("項目名", hs::dao::Value(std::string(rec.itemName)));
      r.setField("値", hs::dao::Value(std::string(rec.value)));
      if (units) r.setField(kUnit, hs::dao::Value(std::string(rec.unitName)));
      r.update();
    }
  } catch (const hs::dao::Error&) {
    return -1;
  }
  return set->GetSize();
}
