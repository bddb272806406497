// Reading the code tables of the current equipment.
#include "zflcode.h"

#include <cstring>
#include <fstream>
#include <iterator>

#include "bfilehead.h"
#include "framekit.h"
#include "win32/win32_internal.h"

// Equipment 4 and 6 have their own table files; every other value reads the "ACODETBL.KMT" one.
std::string zflCodeTablePath() {
  const char* name = BGB_sCSys.curEquip == 4 ? "ECODETBL.KMT" : (BGB_sCSys.curEquip == 6 ? "SCODETBL.KMT" : "ACODETBL.KMT");
  return std::string(BGB_sCSys.pathData.GetDir_CommonData_CurrentEquip()) + "Bzi_kmt\\" + name;
}

namespace {

// The rows of table `index` (0 usage, 1 straight pipe, 2 joint) as bytes; empty when the file
// does not hold that table.
std::string tableBytes(int index, size_t rowSize) {
  std::ifstream in(hs::mapPath(zflCodeTablePath()), std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A file that cannot be opened gives no bytes and ends here too, so callers see an empty table
  // and not an error.
  if (bytes.size() < sizeof(BFL_StdHead)) return {};
  BFL_StdHead head;
  std::memcpy(&head, bytes.data(), sizeof head);
  if (std::memcmp(head.magic, "KOVO", 4) != 0 || head.type != 24334) return {};
  const size_t sizes[3] = {sizeof(tagZFL_CodeMS_Yoto), sizeof(tagZFL_CodeMS_Pipe), sizeof(tagZFL_CodeMS_Tugite)};
  size_t at = sizeof head;
  // The tables lie one after another, each behind its section head, so reaching a later one means
  // stepping over the earlier ones by their own row sizes.
  for (int t = 0; t < 3; ++t) {
    if (at + sizeof(tagZFL_CodeMS_Section) > bytes.size()) return {};
    tagZFL_CodeMS_Section sec;
    std::memcpy(&sec, bytes.data() + at, sizeof sec);
    at += sizeof sec;
    size_t n = sec.count > 0 ? static_cast<size_t>(sec.count) : 0;
    // The count from the file is limited to the whole rows that are really there: with 250 bytes
    // left and rows of 100, a count of 10 becomes 2. This also keeps the position within the
    // bytes, so the subtraction cannot wrap.
    n = std::min(n, (bytes.size() - at) / sizes[t]);
    // The caller's row size must equal the size listed for this index, since the limit above was
    // worked out with the latter.
    if (t == index) return bytes.substr(at, n * rowSize);
    at += n * sizes[t];
  }
  return {};
}

// Matches whole texts only: a text of N or more characters fails even if its first N agree with
// the field, and a null text matches nothing.
template <size_t N>
bool sameText(const char (&field)[N], const char* text) {
  return text && strncmp(field, text, N) == 0 && std::strlen(text) < N;
}

}  // namespace

template <class Row, int Index>
ZFL_CCodeTable<Row, Index>::ZFL_CCodeTable(int16_t) {
  std::string bytes = tableBytes(Index, sizeof(Row));
  m_rows.resize(bytes.size() / sizeof(Row));
  if (!m_rows.empty()) std::memcpy(static_cast<void*>(m_rows.data()), bytes.data(), m_rows.size() * sizeof(Row));
  for (Row& r : m_rows) {   // every text of a row ends inside its field
    r.code[sizeof r.code - 1] = 0;
    r.name[sizeof r.name - 1] = 0;
  }
}

// The first matching row wins. The result points into the table's own rows, so it must not be used
// after the table is gone.
template <class Row, int Index>
const char* ZFL_CCodeTable<Row, Index>::GetName(const char* code) const {
  for (const Row& r : m_rows)
    if (sameText(r.code, code)) return r.name;
  return nullptr;
}

template <class Row, int Index>
const char* ZFL_CCodeTable<Row, Index>::GetCode(const char* name) const {
  for (const Row& r : m_rows)
    if (sameText(r.name, name)) return r.code;
  return nullptr;
}

char ZFL_CYotoCode::GetFig(const char* code) const {
  for (const tagZFL_CodeMS_Yoto& r : m_rows)
    if (sameText(r.code, code)) return r.fig;
  return 0;
}

// The member templates are defined only in this source file, so each row type needs its
// instantiation here, with the index that tableBytes uses for that type.
template class ZFL_CCodeTable<tagZFL_CodeMS_Yoto, 0>;
template class ZFL_CCodeTable<tagZFL_CodeMS_Pipe, 1>;
template class ZFL_CCodeTable<tagZFL_CodeMS_Tugite, 2>;
