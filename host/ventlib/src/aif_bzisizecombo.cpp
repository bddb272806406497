// The size combo of the size panels (see aif_bzisizecombo.h).
#include "aif_bzisizecombo.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "codekit.h"
#include "geomkit.h"
#include "lschk.h"
#include "ventui.h"
#include "zba_xbziparm.h"
#include "zmfmaster.h"

namespace {

// The standard lists of the host, by size type; refrigerant sizes are the system record's lists.
const double kPipeSizes[] = {15, 20, 25, 32, 40, 50, 65, 80, 100, 125, 150};
// These sizes have fractions, so the combo shows them to one decimal: 9.52 appears as 9.5 and
// 15.88 as 15.9.
const double kPairSizes[] = {6.35, 9.52, 12.7, 15.88, 19.05, 22.22, 25.4, 28.58};
const double kCopperSizes[] = {8, 10, 15, 20, 25, 32};
const double kSheathInner[] = {10, 13, 16, 20, 25};
const double kSheathOuter[] = {22, 28, 30, 36, 42};

// The array is taken by reference so that its length comes from its type, and a size added to a
// table needs no count changed.
template <size_t N>
std::vector<double> listOf(const double (&a)[N]) {
  return std::vector<double>(a, a + N);
}

std::vector<double> caear(const B_CAEAR<double>& a) {
  std::vector<double> v;
  for (uint32_t i = 0; i < a.GetSize(); ++i) v.push_back(a[i]);
  return v;
}

// The standard list of a size type and side.
std::vector<double> standardList(int type, int which) {
  // The side matters only for refrigerant and sheath sizes. Flexible sizes have no standard list
  // and fall to the empty default.
  switch (type) {
    case AIF_SIZE_PIPE: return listOf(kPipeSizes);
    case AIF_SIZE_REIB: return caear(which == 1 ? AGB_sCSys.liquidList : AGB_sCSys.gasList);
    case AIF_SIZE_PAIR: return listOf(kPairSizes);
    case AIF_SIZE_COPPER: return listOf(kCopperSizes);
    case AIF_SIZE_SHEATH: return which == 1 ? listOf(kSheathOuter) : listOf(kSheathInner);
    default: return {};
  }
}

// Adds the sizes not yet held (lfigCmpr1D), keeping the list ascending.
void merge(std::vector<double>* into, const std::vector<double>& add) {
  // The list must already be ascending for upper_bound; starting from an empty one keeps it so.
  // Adding 20, 15, 20 gives 15, 20.
  for (double s : add) {
    bool held = false;
    for (double h : *into)
      if (lfigCmpr1D(h, s) == 0) held = true;
    if (!held) into->insert(std::upper_bound(into->begin(), into->end(), s), s);
  }
}

bool wholeSizes(int type) { return type == AIF_SIZE_PIPE || type == AIF_SIZE_FLEX; }

std::string text(double v, bool whole) {
  char b[32];
  if (whole) std::snprintf(b, sizeof b, "%d", static_cast<int>(v));
  else std::snprintf(b, sizeof b, "%.1f", v);
  return b;
}

// The 'K' sizes of a part code's size table (the sizes a straight pipe is made in).
std::vector<double> partSizes(const char* code) {
  std::vector<double> v;
  auto owned = std::make_unique<ZbaXBziParm>();
  ZbaXBziParm& table = *owned;
  if (!code || table.GetXbziParm(code) != 0) return v;
  int col = -1;
  // Takes the first 'K' column. The fixed limits here and in the row loop cap the reading whatever
  // counts the head gives.
  for (int c = 0; c < table.head.cols && c < 50 && col < 0; ++c)
    if (table.cols[c].type == 'K') col = c;
  if (col < 0) return v;
  for (int r = 0; r < table.head.rows && r < 512; ++r) {
    // Only the low 16 bits hold the size, read as signed: 0x00010032 gives 50, while 0xFFFF gives
    // -1 and is dropped below.
    const double s = static_cast<int16_t>(table.rows[r].values[col] & 0xFFFF);
    if (s > 0) merge(&v, {s});
  }
  return v;
}

}  // namespace

// A type outside the range from AIF_SIZE_PIPE to AIF_SIZE_FLEX becomes none, which hides the
// combo. The caller's own list is dropped, so the type must be set before any of the list setters.
void AIF_CBziSizeComboBox::SetSizeType(int type, int which) {
  m_type = type >= AIF_SIZE_PIPE && type <= AIF_SIZE_FLEX ? type : AIF_SIZE_NONE;
  m_which = which == 1 ? 1 : 0;
  m_own.clear();
  m_hasOwn = false;
  if (m_dlg) m_dlg->ShowCtl(m_id, m_type != AIF_SIZE_NONE);
  Fill();
}

void AIF_CBziSizeComboBox::SetEquipSizeListFlg(int on) {
  m_equip = on ? 1 : 0;
  Fill();
}

// Returns 1 when the part table gave sizes and 0 when the standard pipe sizes were used instead;
// either way they count as the combo's own list.
int AIF_CBziSizeComboBox::SetPipeSizeList(const char* name) {
  m_own.clear();
  m_hasOwn = true;
  int found = 0;
  if (name && *name) {
    const std::string code = std::string("PIPE") + name;
    m_own = partSizes(code.c_str());
    found = m_own.empty() ? 0 : 1;
  }
  if (!found) m_own = listOf(kPipeSizes);
  Fill();
  return found;
}

int AIF_CBziSizeComboBox::SetPipeSizeList(int16_t usage) {
  const ZGB_CShoki* s = m_shoki;
  // A usage outside the array goes on as a null name and so ends in the standard sizes. The cast
  // picks the overload that takes text.
  if (!s || usage < 0 || usage >= static_cast<int16_t>(sizeof s->pipeYoto / sizeof s->pipeYoto[0]))
    return SetPipeSizeList(static_cast<const char*>(nullptr));
  // The fifth byte stays zero and ends the family, which may fill all four bytes of its field.
  char family[5] = {};
  std::memcpy(family, s->pipeYoto[usage].pipeFamily, 4);
  return SetPipeSizeList(family);
}

// When no entry matches, the own list stays empty and so does the combo, because Fill has no
// standard list for flexible sizes. Only the first entry that agrees in ten characters is used.
int AIF_CBziSizeComboBox::SetPipeFlexSizeList(const char* code) {
  m_own.clear();
  m_hasOwn = true;
  int found = 0;
  ZMF_CMsFlex master;
  if (code && *code && zmfReadFSMaster(&master, nullptr, 0)) {
    for (int i = 0; i < master.GetCount() && !found; ++i) {
      const tagZMF_CMsFlexData* e = master.GetAt(i);
      if (!e || std::strncmp(e->block.partCode, code, 10) != 0) continue;
      found = 1;
      for (uint32_t r = 0; e->rows && r < e->rows->GetSize(); ++r) merge(&m_own, {double((*e->rows)[r].size)});
    }
  }
  Fill();
  return found;
}

// Null goes back to the host's list, while an empty list still counts as the caller's own and
// offers nothing by itself. The caller's sizes need not be sorted.
int AIF_CBziSizeComboBox::SetReibSizeList(const std::vector<double>* list) {
  m_own.clear();
  m_hasOwn = list != nullptr;
  if (list) merge(&m_own, *list);
  Fill();
  return m_hasOwn ? 1 : 0;
}

// Rebuilds m_sizes and then the combo from it in the same order. The entry at index i must stand
// for m_sizes[i], since SetReibSize_OfDbl and GetReibSize_OfDbl turn one into the other.
void AIF_CBziSizeComboBox::Fill() {
  m_sizes.clear();
  if (m_type == AIF_SIZE_NONE) {
    if (m_dlg) m_dlg->ComboReset(m_id);
    return;
  }
  if (m_hasOwn) merge(&m_sizes, m_own);
  // The flexible sizes are the part's own; the other kinds fall back to the host's list, and a
  // refrigerant combo with the equipment flag offers it beside the caller's.
  if (m_type != AIF_SIZE_FLEX && (!m_hasOwn || (m_equip && m_type == AIF_SIZE_REIB)))
    merge(&m_sizes, standardList(m_type, m_which));
  // The sizes are built even without a dialog; only the display is skipped.
  if (!m_dlg) return;
  // The field's text is read before the reset and put back afterwards, so a refill does not lose
  // what the user typed.
  const std::string typed = m_dlg->CtlText(m_id);
  m_dlg->ComboReset(m_id);
  for (double s : m_sizes) m_dlg->ComboAdd(m_id, text(s, wholeSizes(m_type)));
  if (!typed.empty()) m_dlg->SetCtlText(m_id, typed);
}

void AIF_CBziSizeComboBox::SetPipeSize(int16_t size) {
  if (!m_dlg) return;
  const std::string t = text(size, true);
  // A size that is not in the list is put into the field as text instead.
  const int at = m_dlg->ComboFindExact(m_id, t);
  if (at >= 0) m_dlg->ComboSetCurSel(m_id, at);
  else m_dlg->SetCtlText(m_id, t);
}

// Returns -1 for an empty, non-numeric or out-of-range field. A fraction is cut off, not rounded:
// 25.7 gives 25.
int16_t AIF_CBziSizeComboBox::GetPipeSize() const {
  if (!m_dlg) return -1;
  const std::string t = m_dlg->CtlText(m_id);
  if (t.empty() || lschkGdigit(t.c_str()) == 0) return -1;
  const double v = std::atof(t.c_str());
  return v < 0 || v > 32767 ? -1 : static_cast<int16_t>(v);
}

// Compares with the full sizes, not the shown text. For a size not listed, show decides between
// returning 0 with the combo unchanged and showing the size as text, rounded to a tenth.
int AIF_CBziSizeComboBox::SetReibSize_OfDbl(double size, int show) {
  if (!m_dlg) return 0;
  for (size_t i = 0; i < m_sizes.size(); ++i)
    if (lfigCmpr1D(m_sizes[i], size) == 0) {
      m_dlg->ComboSetCurSel(m_id, static_cast<int>(i));
      return 1;
    }
  if (!show) return 0;
  m_dlg->ComboSetCurSel(m_id, -1);
  m_dlg->SetCtlText(m_id, text(size, false));
  return 1;
}

double AIF_CBziSizeComboBox::GetReibSize_OfDbl() const {
  if (!m_dlg) return -1;
  const int sel = m_dlg->ComboGetCurSel(m_id);
  // The text is compared as well because the field may have been edited after a choice. Choosing
  // the entry 9.5 returns 9.52, while typing 9.5 with nothing chosen returns 9.5.
  const std::string t = m_dlg->CtlText(m_id);
  // A chosen entry gives its size exactly (the field shows it rounded to a tenth).
  if (sel >= 0 && static_cast<size_t>(sel) < m_sizes.size() && t == m_dlg->ComboItemText(m_id, sel))
    return m_sizes[static_cast<size_t>(sel)];
  if (t.empty() || lschkGdigit(t.c_str()) == 0) return -1;
  return std::atof(t.c_str());
}
