// The classification tree of library parts and the reader of its master.
#include "aif_cmpclastree.h"

#include <algorithm>
#include <map>

#include "mfc/afxfile.h"

namespace {

// Reads a fixed-column master, one class a line, into a vector and builds a three-level tree from
// it. The first 3 bytes of a line are its key, the bytes after them its name. Each tree item
// carries as item data the index of its class in m_classes, so that vector must stay as it is
// while the tree stands. ItemKey turns the index back into the joined codes, whose length is the
// level of the item.
constexpr size_t kLineBytes = 48;
constexpr size_t kNameBytes = 36;

bool isLead(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

// At most `limit` bytes, not cutting a double-byte character; trailing blanks dropped.
std::string clip(const std::string& s, size_t limit) {
  size_t i = 0;
  while (i < s.size()) {
    // A lead byte takes its trail byte along: with limit 36 and a double-byte character starting
    // at byte 35, the cut falls at 35.
    const size_t step = isLead(static_cast<unsigned char>(s[i])) ? 2 : 1;
    if (i + step > limit) break;
    i += step;
  }
  std::string o = s.substr(0, i);
  while (!o.empty() && (o.back() == ' ' || o.back() == '\t')) o.pop_back();
  return o;
}

// "L", "LM" or "LMS" for a key "L00", "LM0" or "LMS"; empty for a key of no such shape.
std::string joined(const std::string& key) {
  if (key.size() != 3 || key[0] == '0') return "";
  // A zero in the middle is valid only with a zero after it: "A00" gives "A", while "A0B" names a
  // small class without a middle one and gives "".
  if (key[1] == '0') return key[2] == '0' ? key.substr(0, 1) : "";
  return key[2] == '0' ? key.substr(0, 2) : key;
}

}  // namespace

bool aifReadCmpClasMaster(const char* path, std::vector<AIF_CmpClass>* out) {
  if (out) out->clear();
  if (!path || !*path) return false;
  CStdioFile f;
  if (!f.Open(path, CFile::modeRead | CFile::typeBinary)) return false;
  // One class a line; a line longer than the reader's buffer counts only its first bytes.
  CString text;
  for (;;) {
    try {
      if (!f.ReadString(text)) break;
    } catch (CFileException* e) {
      delete e;
      return false;
    }
    std::string l(static_cast<const char*>(text));
    if (!l.empty() && l.back() == '\r') l.pop_back();
    // Key and name need 3 + 36 = 39 bytes, so a character split by the cut at 48 lies beyond the
    // name that is kept.
    l = l.substr(0, std::min(l.size(), kLineBytes));
    if (l.size() < 3 || l[0] == '\0') continue;
    if (out) out->push_back({l.substr(0, 3), clip(l.substr(3), kNameBytes)});
  }
  f.Close();
  return true;
}

BOOL AIF_CCmpClasTree::InitCtrl(const char* path, const char* select, int expand) {
  DeleteAllItems();
  // A read that fails midway leaves the classes read so far in the vector, hence the clear.
  if (!aifReadCmpClasMaster(path, &m_classes) || m_classes.empty()) {
    m_classes.clear();
    return FALSE;
  }
  std::map<std::string, HTREEITEM> items;   // joined codes -> item
  HTREEITEM chosen = nullptr;
  const std::string want = select ? select : "";
  for (size_t i = 0; i < m_classes.size(); ++i) {
    const std::string codes = joined(m_classes[i].key);
    // Of two lines with the same codes the first one wins.
    if (codes.empty() || items.count(codes)) continue;
    HTREEITEM parent = TVI_ROOT;
    if (codes.size() > 1) {
      auto p = items.find(codes.substr(0, codes.size() - 1));
      // A class is found only under a parent already inserted: "AB1" needs "AB" earlier in the
      // master, or it is left out.
      if (p == items.end()) continue;
      parent = p->second;
    }
    HTREEITEM h = InsertItem(m_classes[i].name.c_str(), 0, 1, parent, TVI_LAST);
    if (!h) continue;
    SetItemData(h, i);
    items[codes] = h;
    // `select` is compared with the joined form, so "AB" finds the class keyed "AB0".
    if (!want.empty() && codes == want) chosen = h;
  }
  if (!GetCount()) return FALSE;
  if (chosen) {
    if (expand) EnsureVisible(chosen);
    SelectItem(chosen);
  }
  return TRUE;
}

std::string AIF_CCmpClasTree::ItemKey(HTREEITEM item) const {
  if (!item) return "";
  const DWORD_PTR i = GetItemData(item);
  return i < m_classes.size() ? joined(m_classes[i].key) : "";
}

BOOL AIF_CCmpClasTree::GetSelectedItemData(CString* largeCode, CString* largeName, CString* middleCode,
                                           CString* middleName, CString* smallCode, CString* smallName) const {
  HTREEITEM h = GetSelectedItem();
  // Without a selection the caller's strings stay untouched; past this point the levels below the
  // selected item come back empty.
  if (!h) return FALSE;
  CString* codes[3] = {largeCode, middleCode, smallCode};
  CString* names[3] = {largeName, middleName, smallName};
  for (int level = 0; level < 3; ++level) {
    if (codes[level]) *codes[level] = "";
    if (names[level]) *names[level] = "";
  }
  for (HTREEITEM at = h; at; at = GetParentItem(at)) {
    const std::string key = ItemKey(at);
    if (key.empty()) continue;
    const size_t level = key.size() - 1;
    // Going up from "AB1" the last character of each key is the code of that level: "1", then "B",
    // then "A".
    if (codes[level]) *codes[level] = key.substr(level, 1).c_str();
    if (names[level]) *names[level] = GetItemText(at);
  }
  return TRUE;
}
