// The part file of a parts library (see zco_comp.h).
#include "zco_comp.h"

#include "cellkit_rows.h"
#include "dao/jet.h"
#include "win32/win32_internal.h"

struct BCO_CComp::Impl {
  hs::dao::Database db;
};

BCO_CComp::BCO_CComp() : m_impl(new Impl) {}
BCO_CComp::~BCO_CComp() {
  CloseFile();
  delete m_impl;
}

int BCO_CComp::OpenFile(const char* path) {
  CloseFile();
  if (!path || !*path) return 0;
  try {
    m_impl->db.open(path, false);
    if (m_impl->db.hasTable("部品")) return 1;
  } catch (const hs::dao::Error& e) {
    hs::logEvent({"diag", e.code(), std::string("part file: ") + e.what(), "", ""});
  }
  CloseFile();
  return 0;
}

void BCO_CComp::CloseFile() {
  if (m_impl->db.isOpen()) m_impl->db.close();
}

bool BCO_CComp::IsOpen() const { return m_impl->db.isOpen(); }

int BCO_CComp::GetBase(const char* code) {
  if (!IsOpen() || !code || !*code) return 0;
  try {
    return hs::cellkit::countRows(m_impl->db, "部品", "部品コード", code) > 0 ? 1 : 0;
  } catch (const hs::dao::Error&) {
    return 0;
  }
}

int BCO_CComp::DelBase(const char* code) {
  if (!IsOpen() || !code || !*code) return 0;
  try {
    const int n = hs::cellkit::deleteRows(m_impl->db, "部品", "部品コード", code);
    hs::cellkit::deleteRows(m_impl->db, "接続口", "部品コード", code);
    return n > 0 ? 1 : 0;
  } catch (const hs::dao::Error& e) {
    hs::logEvent({"diag", e.code(), std::string("part file: ") + e.what(), "", ""});
    return 0;
  }
}
