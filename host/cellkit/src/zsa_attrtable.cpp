// The design-data attributes of library parts (see zsa_attrtable.h).
#include "zsa_attrtable.h"

#include "cellkit_rows.h"
#include "dao/jet.h"

struct ZSA_CAttrTable::Impl {
  std::string path;
  hs::dao::Database db;
};

ZSA_CAttrTable::ZSA_CAttrTable() : m_impl(new Impl) {}
ZSA_CAttrTable::~ZSA_CAttrTable() {
  Close();
  delete m_impl;
}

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
