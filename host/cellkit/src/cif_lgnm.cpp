// The long-name table of a parts library (see cif_lgnm.h).
#include "cif_lgnm.h"

#include "dao/jet.h"

namespace {
const char kLongNameTable[] = "型式名称";
}

CIF_LgNm::CIF_LgNm(hs::dao::Database* db) : m_given(db) {}

CIF_LgNm::~CIF_LgNm() { Close(); }

void CIF_LgNm::Open(int mode, const char*, int) {
  Close();
  hs::dao::Database* db = m_given;
  if (!db || !db->isOpen()) {
    m_own = std::make_unique<hs::dao::Database>();
    m_own->open(m_path, mode == 2);   // throws for a file that cannot be opened
    db = m_own.get();
  }
  m_open = db->hasTable(kLongNameTable);
}

void CIF_LgNm::Close() {
  m_open = false;
  if (m_own && m_own->isOpen()) m_own->close();
  m_own.reset();
}

BOOL cifLgNmGetLongName(const CIF_SDB& library, const char* dispCode, CString& name) {
  return library.GetLongName(dispCode, name);
}

BOOL cifLgNmRegLongName(CIF_SDB& library, const char* dispCode, const char* name) {
  return library.SetLongName(dispCode, name);
}
