// The tree view and the image list of the class library.
#include <algorithm>
#include <cstring>

#include "mfc/afxcmn.h"
#include "win32/win32_internal.h"

// Keeps a tree of items and a list of images in memory. m_items owns the items, while the parent
// and children pointers only link them. Callers hold handles, which are item addresses, and item()
// looks a handle up before anything behind it is read. Changes of the selection go through Select,
// which asks the parent window first and tells it afterwards; the two delete calls use it as well.
// AllItems walks the tree from the top for FindItem and DescribeIcons.
struct CTreeCtrl::Item {
  std::string text;
  int image = 0, selectedImage = 0;
  // Null for a top-level item.
  Item* parent = nullptr;
  // Links in sibling order, not owners; an item must be taken out of here before m_items frees it.
  std::vector<Item*> children;
  bool expanded = false;
  DWORD_PTR data = 0;
};

namespace {
HTREEITEM handle(const void* item) { return reinterpret_cast<HTREEITEM>(const_cast<void*>(item)); }
}  // namespace

// The old images go even when the new size is refused. A width or height of zero or less leaves
// the list not created, and Add then answers -1.
BOOL CImageList::Create(int cx, int cy, UINT, int, int) {
  m_images.clear();
  m_created = cx > 0 && cy > 0;
  m_size = m_created ? SIZE{cx, cy} : SIZE{0, 0};
  return m_created ? TRUE : FALSE;
}
// Cuts a strip into parts of the list's width and returns the index of the first: a bitmap 70 wide
// with images 16 wide gives 4 parts, and the 6 columns left over are ignored. Only the source and
// part number are recorded, not pixels.
int CImageList::Add(CBitmap* bitmap, COLORREF mask) {
  // The m_created test also keeps the division below from a width of zero.
  if (!m_created || !bitmap || !bitmap->IsLoaded()) return -1;
  const int parts = static_cast<int>(bitmap->Size().cx / m_size.cx);
  if (parts <= 0) return -1;
  const int first = GetImageCount();
  const std::string module = hs::resourceModuleName(bitmap->Module());
  for (int i = 0; i < parts; ++i) m_images.push_back({module, bitmap->Id(), i, mask});
  return first;
}
BOOL CImageList::DeleteImageList() {
  if (!m_created) return FALSE;
  m_images.clear();
  m_created = false;
  m_size = {0, 0};
  return TRUE;
}
const CImageList::Image* CImageList::GetImage(int index) const {
  return index >= 0 && index < GetImageCount() ? &m_images[static_cast<size_t>(index)] : nullptr;
}

CTreeCtrl::CTreeCtrl() = default;
CTreeCtrl::~CTreeCtrl() = default;

// Compares addresses and never follows the handle, so null or TVI_ROOT simply finds nothing.
CTreeCtrl::Item* CTreeCtrl::item(HTREEITEM h) const {
  for (const auto& i : m_items)
    if (handle(i.get()) == h) return i.get();
  return nullptr;
}

HTREEITEM CTreeCtrl::InsertItem(LPCTSTR text, int image, int selectedImage, HTREEITEM parent, HTREEITEM after) {
  // A null parent means the top level, just as TVI_ROOT does.
  Item* p = parent == TVI_ROOT || !parent ? nullptr : item(parent);
  if (parent != TVI_ROOT && parent && !p) return nullptr;
  auto it = std::make_unique<Item>();
  it->text = text ? text : "";
  it->image = image;
  it->selectedImage = selectedImage;
  it->parent = p;
  // Taken now because the move into m_items empties the smart pointer.
  Item* raw = it.get();
  std::vector<Item*>* siblings = p ? &p->children : nullptr;
  if (!siblings) {
    // The top-level items are those without a parent, kept in m_items order.
    m_items.push_back(std::move(it));
    return handle(raw);
  }
  if (after == TVI_FIRST) {
    siblings->insert(siblings->begin(), raw);
  } else {
    // TVI_LAST, or an item that is not among these siblings, is not found and so appends. With
    // children A and B, inserting after A puts the new item between them.
    auto pos = std::find(siblings->begin(), siblings->end(), item(after));
    siblings->insert(pos == siblings->end() ? siblings->end() : pos + 1, raw);
  }
  m_items.push_back(std::move(it));
  return handle(raw);
}

BOOL CTreeCtrl::DeleteAllItems() {
  // Done while the items still exist, so that the parent's handler can read the old one.
  if (m_selected) Select(nullptr, TVC_UNKNOWN);
  m_items.clear();
  // The handler may have refused the change, and the pointer must not outlive the items.
  m_selected = nullptr;
  return TRUE;
}

CString CTreeCtrl::GetItemText(HTREEITEM h) const {
  Item* i = item(h);
  return CString(i ? i->text.c_str() : "");
}

BOOL CTreeCtrl::SetItemData(HTREEITEM h, DWORD_PTR data) {
  Item* i = item(h);
  if (!i) return FALSE;
  i->data = data;
  return TRUE;
}

DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM h) const {
  Item* i = item(h);
  return i ? i->data : 0;
}

// Removes the item with everything below it.
BOOL CTreeCtrl::DeleteItem(HTREEITEM h) {
  Item* doomed = item(h);
  if (!doomed) return FALSE;
  // True for the doomed item and its descendants. It reads doomed by reference, so it follows the
  // second lookup below.
  auto below = [&](const Item* i) {
    for (; i; i = i->parent)
      if (i == doomed) return true;
    return false;
  };
  if (m_selected && below(item(m_selected))) Select(nullptr, TVC_UNKNOWN);
  // The handler of the selection change may itself have changed the tree.
  doomed = item(h);
  // The handler has already deleted the item, which counts as success.
  if (!doomed) return TRUE;
  if (doomed->parent) {
    auto& s = doomed->parent->children;
    s.erase(std::remove(s.begin(), s.end(), doomed), s.end());
  }
  // Needed when the parent refused to give up the selection or moved it within the doomed branch.
  if (m_selected && below(item(m_selected))) m_selected = nullptr;
  // Which items go is settled before any is freed: the test walks the parents.
  std::vector<bool> gone;
  gone.reserve(m_items.size());
  for (const auto& i : m_items) gone.push_back(below(i.get()));
  size_t k = 0;
  // The counter k keeps gone in step with the items. For R, its child A and another root S,
  // deleting R gives true, true, false, and S stays.
  m_items.erase(std::remove_if(m_items.begin(), m_items.end(), [&](const std::unique_ptr<Item>&) { return gone[k++]; }),
                m_items.end());
  return TRUE;
}

BOOL CTreeCtrl::SetItemImage(HTREEITEM h, int image, int selectedImage) {
  Item* i = item(h);
  if (!i) return FALSE;
  i->image = image;
  i->selectedImage = selectedImage;
  return TRUE;
}

BOOL CTreeCtrl::GetItemImage(HTREEITEM h, int& image, int& selectedImage) const {
  Item* i = item(h);
  if (!i) return FALSE;
  image = i->image;
  selectedImage = i->selectedImage;
  return TRUE;
}

BOOL CTreeCtrl::ItemHasChildren(HTREEITEM h) const {
  Item* i = item(h);
  return i && !i->children.empty();
}

HTREEITEM CTreeCtrl::GetParentItem(HTREEITEM h) const {
  Item* i = item(h);
  return i && i->parent ? handle(i->parent) : nullptr;
}

HTREEITEM CTreeCtrl::GetChildItem(HTREEITEM h) const {
  if (h == TVI_ROOT || !h) return GetRootItem();
  Item* i = item(h);
  return i && !i->children.empty() ? handle(i->children.front()) : nullptr;
}

HTREEITEM CTreeCtrl::GetNextSiblingItem(HTREEITEM h) const {
  Item* i = item(h);
  if (!i) return nullptr;
  if (i->parent) {
    auto& s = i->parent->children;
    auto pos = std::find(s.begin(), s.end(), i);
    return pos != s.end() && pos + 1 != s.end() ? handle(*(pos + 1)) : nullptr;
  }
  // Top-level siblings are found by scanning m_items and skipping children: with A, A1 below A,
  // and B, the one after A is B.
  bool found = false;
  for (const auto& r : m_items) {
    if (r->parent) continue;
    if (found) return handle(r.get());
    found = r.get() == i;
  }
  return nullptr;
}

HTREEITEM CTreeCtrl::GetRootItem() const {
  for (const auto& r : m_items)
    if (!r->parent) return handle(r.get());
  return nullptr;
}

// Lists parents before their children: the loop goes along the siblings and the recursion goes
// down.
std::vector<HTREEITEM> CTreeCtrl::AllItems() const {
  std::vector<HTREEITEM> out;
  auto walk = [&](auto&& self, HTREEITEM h) -> void {
    for (; h; h = GetNextSiblingItem(h)) {
      out.push_back(h);
      self(self, GetChildItem(h));
    }
  };
  walk(walk, GetRootItem());
  return out;
}

BOOL CTreeCtrl::Expand(HTREEITEM h, UINT code) {
  Item* i = item(h);
  if (!i || i->children.empty()) return FALSE;
  switch (code) {
    case TVE_EXPAND: i->expanded = true; break;
    case TVE_COLLAPSE: i->expanded = false; break;
    case TVE_TOGGLE: i->expanded = !i->expanded; break;
    default: return FALSE;
  }
  return TRUE;
}

BOOL CTreeCtrl::EnsureVisible(HTREEITEM h) {
  Item* i = item(h);
  if (!i) return FALSE;
  // The item's own expanded state is left alone.
  for (Item* p = i->parent; p; p = p->parent) p->expanded = true;
  return TRUE;
}

BOOL CTreeCtrl::IsExpanded(HTREEITEM h) const {
  Item* i = item(h);
  return i && i->expanded;
}

BOOL CTreeCtrl::SelectItem(HTREEITEM h) { return Select(h, TVC_UNKNOWN); }

// A null handle clears the selection. Choosing the selected item again succeeds without notifying
// anyone.
BOOL CTreeCtrl::Select(HTREEITEM h, UINT action) {
  if (h && !item(h)) return FALSE;
  if (h == m_selected) return TRUE;
  NMTREEVIEWA nm{};
  nm.hdr.hwndFrom = m_hWnd;
  nm.hdr.idFrom = static_cast<UINT_PTR>(m_hWnd ? GetDlgCtrlID() : 0);
  nm.action = action;
  nm.itemOld.hItem = m_selected;
  nm.itemNew.hItem = h;
  HWND parent = m_hWnd ? ::GetParent(m_hWnd) : nullptr;
  nm.hdr.code = TVN_SELCHANGING;
  // A nonzero answer from the parent forbids the change.
  if (parent && ::SendMessageA(parent, WM_NOTIFY, nm.hdr.idFrom, reinterpret_cast<LPARAM>(&nm))) return FALSE;
  // The handler may have selected another item meanwhile: the newest choice stands.
  if (m_selected != nm.itemOld.hItem) return TRUE;
  // Set before TVN_SELCHANGED is sent, so the handler already sees the new selection.
  m_selected = h;
  nm.hdr.code = TVN_SELCHANGED;
  if (parent) ::SendMessageA(parent, WM_NOTIFY, nm.hdr.idFrom, reinterpret_cast<LPARAM>(&nm));
  return TRUE;
}

// The list is only pointed to, so it has to outlive its use here.
CImageList* CTreeCtrl::SetImageList(CImageList* list, int) {
  CImageList* old = m_images;
  m_images = list;
  return old;
}

CImageList* CTreeCtrl::GetImageList(int) const { return m_images; }

// A plain text match anywhere wins over a path; among equals the first in tree order is taken.
HTREEITEM CTreeCtrl::FindItem(const std::string& textOrPath) const {
  for (HTREEITEM h : AllItems())
    if (item(h)->text == textOrPath) return h;
  // A path: the texts of the item and its parents from the top.
  for (HTREEITEM h : AllItems()) {
    std::string path;
    // Grows from the item upwards: c, then b/c, then a/b/c.
    for (Item* i = item(h); i; i = i->parent) path = i->text + (path.empty() ? "" : "/" + path);
    if (path == textOrPath) return h;
  }
  return nullptr;
}

std::string CTreeCtrl::DescribeIcons() const {
  auto image = [&](int index) -> std::string {
    const CImageList::Image* i = m_images ? m_images->GetImage(index) : nullptr;
    if (!i) return "-";
    std::string t = i->module + "#" + std::to_string(i->bitmap);
    // Part 0 is written without a suffix, so the first image reads module#12 and the next
    // module#12.1.
    if (i->part) t += "." + std::to_string(i->part);
    return t;
  };
  std::string out;
  for (HTREEITEM h : AllItems()) {
    const Item* i = item(h);
    if (!out.empty()) out += "; ";
    out += i->text + " [" + image(i->image) + "|" + image(i->selectedImage) + "]";
  }
  return out;
}

LRESULT CTreeCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == hs::WM_HS_SESSION_VALUE) {
    HTREEITEM h = FindItem(reinterpret_cast<const char*>(lParam));
    if (!h) return 0;
    ::SetFocus(m_hWnd);
    Select(h, TVC_BYMOUSE);
    return 1;
  }
  if (message == TVM_EXPAND) return Expand(reinterpret_cast<HTREEITEM>(lParam), static_cast<UINT>(wParam));
  if (message == TVM_SELECTITEM)
    return wParam == TVGN_CARET ? Select(reinterpret_cast<HTREEITEM>(lParam), TVC_UNKNOWN) : FALSE;
  return CWnd::WindowProc(message, wParam, lParam);
}
