// The member data of the part-access object (zbaaccess.h).
#include "zbaaccess.h"

#include <cctype>
#include <cstring>

#include "zfg_bziview.h"

// Loads a part's search record by its upper-cased code, and lets StsDenpyo report views only once
// a record was found.
int ZbaBziAccess::SetAllData(const char* code) {
  m_dataFound = 0;
  std::memset(&m_data, 0, sizeof m_data);
  curIndex = 0;
  curValue = 0;
  char up[sizeof m_code] = {0};
  for (size_t i = 0; code && code[i] && i + 1 < sizeof up; ++i)
    up[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(code[i])));
  SetBziCode(up);
  // The order keeps strlen off a null code, and a truncated code is never looked up.
  if (!up[0] || std::strlen(code) >= sizeof up) return 0;
  Z_CBziSrch srch;
  if (!srch.GetBziSrchData(up)) return 0;
  m_data = srch.Data();
  m_dataFound = 1;
  return 1;
}

int ZbaBziAccess::StsDenpyo() const { return m_dataFound && zfigBziHasViews(m_code) ? 1 : 0; }
