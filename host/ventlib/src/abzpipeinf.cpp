// Pipe tables of the product, read from the part tables' pipe data, and the standard lengths of
// the pipe-settings master.
#include <cctype>
#include <cstring>
#include <string>

#include "bfilehead.h"
#include "figstore.h"
#include "mfc/afxfile.h"
#include "ventlib.h"
#include "zmfmaster.h"
#include "partindex_internal.h"

double AbzPipeInf::GetGaikeiDBL(const char* family, double size) {
  const std::string_view code = family ? std::string_view(family, strnlen(family, 4)) : std::string_view();
  return hs::parts::pipeOutsideDiameter(code, size);
}

AbzPipeInf::AbzPipeInf(const char* code) {
  if (code) std::strncpy(m_code, code, sizeof(m_code) - 1);
}

namespace {

bool sameKind(const char* a, const char* b) {
  for (int i = 0; i < 4; ++i) {
    const int x = std::toupper(static_cast<unsigned char>(a[i])), y = std::toupper(static_cast<unsigned char>(b[i]));
    if (x != y) return false;
    if (x == 0) return true;
  }
  return true;
}

// The whole master file of the current equipment, header checked; empty when unusable.
std::string teijakMaster() {
  const std::string path = std::string(BGB_sCSys.pathData.GetDir_CommonData_CurrentEquip()) + ABZ_TEIJAK_MASTER;
  CFile f;
  if (!f.Open(path.c_str(), CFile::modeRead | CFile::typeBinary | CFile::shareDenyNone)) return std::string();
  std::string bytes;
  try {
    bytes.resize(static_cast<size_t>(f.GetLength()));
    if (!bytes.empty() && f.Read(bytes.data(), static_cast<UINT>(bytes.size())) != bytes.size()) return std::string();
  } catch (CFileException* e) {
    e->Delete();
    return std::string();
  }
  if (bytes.size() < sizeof(BFL_StdHead)) return std::string();
  BFL_StdHead head;
  std::memcpy(&head, bytes.data(), sizeof head);
  int32_t want[4];
  if (!bfileStdVersion(ZMF_TYPE_TEIJAKMS, want)) return std::string();
  BCM_CVersion version;
  version.SetVersion(want[0], want[1], want[2], want[3], nullptr);
  if (!bfileCheckHead(&head, ZMF_TYPE_TEIJAKMS, 4, &version, nullptr, 0)) return std::string();
  return bytes;
}

}  // namespace

int AbzPipeInf::SetLsunTbl(const char* family, int16_t size) {
  std::memset(m_lsun, 0, sizeof(m_lsun));
  if (!family || !family[0]) return 0;
  const std::string bytes = teijakMaster();
  // Each record's count is checked against the bytes left: a record whose items run past the
  // end of the file ends the search.
  size_t at = sizeof(BFL_StdHead);
  while (at + sizeof(AbzStdLenRecord) <= bytes.size()) {
    AbzStdLenRecord rec;
    std::memcpy(&rec, bytes.data() + at, sizeof rec);
    at += sizeof rec;
    if (rec.itemCount < 0 || bytes.size() - at < static_cast<size_t>(rec.itemCount) * sizeof(AbzStdLenItem)) return 0;
    const bool kind = sameKind(rec.family, family);
    for (int i = 0; i < rec.itemCount; ++i, at += sizeof(AbzStdLenItem)) {
      if (!kind) continue;
      AbzStdLenItem item;
      std::memcpy(&item, bytes.data() + at, sizeof item);
      if (item.size != size) continue;
      std::memcpy(m_lsun, item.lengths, sizeof(m_lsun));
      return 1;
    }
    if (kind) return 0;
  }
  return 0;
}
