// Common controls of the class library: the tree view, the tab control and the image list. The
// tree keeps its
// items in its object (the window is a plain control window of class "SysTreeView32"); a
// selection change notifies the parent with TVN_SELCHANGING and TVN_SELCHANGED, as the
// control does, also when the program selects an item. A session selects an item by its text
// (the first item with that text, in tree order) or by its path of texts separated by "/".
// The tab control is a window class of its own ("SysTabControl32"): its items live with the
// window and answer the TCM_ messages, so CTabCtrl, a temporary wrapper of GetDlgItem and a plain
// SendMessage all see the same tabs. The program's TCM_SETCURSEL changes the selection quietly;
// a user's choice (a session's value: "#n" for tab n counted from 0, or a tab's text) asks the
// parent first with TCN_SELCHANGING (a non-zero answer keeps the current tab) and then tells it
// TCN_SELCHANGE, as the control does.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "mfc/afxwin.h"

#define WC_TREEVIEWA "SysTreeView32"

struct _IMAGELIST;
typedef _IMAGELIST* HIMAGELIST;
struct _TREEITEM;
typedef _TREEITEM* HTREEITEM;
#define TVI_ROOT (reinterpret_cast<HTREEITEM>(static_cast<intptr_t>(-0x10000)))
#define TVI_FIRST (reinterpret_cast<HTREEITEM>(static_cast<intptr_t>(-0x0FFFF)))
#define TVI_LAST (reinterpret_cast<HTREEITEM>(static_cast<intptr_t>(-0x0FFFE)))

#define TVN_SELCHANGINGA (0U - 401U)
#define TVN_SELCHANGEDA (0U - 402U)
#define TVN_SELCHANGING TVN_SELCHANGINGA
#define TVN_SELCHANGED TVN_SELCHANGEDA
#define TVC_UNKNOWN 0x0000
#define TVC_BYMOUSE 0x0001
#define TVE_COLLAPSE 0x0001
#define TVE_EXPAND 0x0002
#define TVE_TOGGLE 0x0003
#define TVSIL_NORMAL 0
// Messages of the tree window: TVM_EXPAND (wParam a TVE_ code, lParam the item) and
// TVM_SELECTITEM (wParam TVGN_CARET, lParam the item, null to clear the selection) do what
// Expand and SelectItem do.
#define TV_FIRST 0x1100
#define TVM_EXPAND (TV_FIRST + 2)
#define TVM_SELECTITEM (TV_FIRST + 11)
#define TVGN_CARET 0x0009

struct TVITEMA {
  UINT mask = 0;
  HTREEITEM hItem = nullptr;
  UINT state = 0;
  UINT stateMask = 0;
  LPSTR pszText = nullptr;
  int cchTextMax = 0;
  int iImage = 0;
  int iSelectedImage = 0;
  int cChildren = 0;
  LPARAM lParam = 0;
};
struct NMTREEVIEWA {
  NMHDR hdr;
  UINT action;
  TVITEMA itemOld;
  TVITEMA itemNew;
  POINT ptDrag;
};
typedef NMTREEVIEWA NMTREEVIEW;
typedef NMTREEVIEWA* LPNMTREEVIEW;

// An image list: images of one size, cut from bitmaps. The images are not drawn here: each keeps
// what it shows (the bitmap's module and id, its place in the bitmap's strip, the mask colour).
class HS_MFC_API CImageList {
 public:
  struct Image {
    std::string module;   // the bitmap's module file, lower case
    UINT bitmap = 0;
    int part = 0;         // the image's place in the bitmap, counted from its left
    COLORREF mask = 0;
  };
  // FALSE for an image size that is not positive.
  BOOL Create(int cx, int cy, UINT flags, int initial, int grow);
  // Cuts the bitmap into images as wide as the list's (a bitmap narrower than one image gives
  // none); the index of the first image added, -1 when none was (no list, no bitmap).
  int Add(CBitmap* bitmap, COLORREF mask);
  int GetImageCount() const { return static_cast<int>(m_images.size()); }
  BOOL DeleteImageList();
  SIZE ImageSize() const { return m_size; }
  // The image at an index; null outside the list.
  const Image* GetImage(int index) const;
  HIMAGELIST GetSafeHandle() const { return m_created ? reinterpret_cast<HIMAGELIST>(const_cast<CImageList*>(this)) : nullptr; }

 private:
  bool m_created = false;
  SIZE m_size{0, 0};
  std::vector<Image> m_images;
};
#define ILC_MASK 0x0001
#define ILC_COLOR 0x0000

class HS_MFC_API CTreeCtrl : public CWnd {
 public:
  CTreeCtrl();
  ~CTreeCtrl() override;

  HTREEITEM InsertItem(LPCTSTR text, int image, int selectedImage, HTREEITEM parent = TVI_ROOT,
                       HTREEITEM after = TVI_LAST);
  HTREEITEM InsertItem(LPCTSTR text, HTREEITEM parent = TVI_ROOT, HTREEITEM after = TVI_LAST) {
    return InsertItem(text, 0, 0, parent, after);
  }
  BOOL DeleteAllItems();
  CString GetItemText(HTREEITEM item) const;
  // The program's value kept with an item (0 for a new item); FALSE for an unknown item.
  BOOL SetItemData(HTREEITEM item, DWORD_PTR data);
  DWORD_PTR GetItemData(HTREEITEM item) const;
  // Removes an item and the items below it (the selection is cleared, with its notifications,
  // when it lies among them); FALSE for an unknown item.
  BOOL DeleteItem(HTREEITEM item);
  // The number of items in the tree.
  UINT GetCount() const { return static_cast<UINT>(m_items.size()); }
  BOOL SetItemImage(HTREEITEM item, int image, int selectedImage);
  BOOL GetItemImage(HTREEITEM item, int& image, int& selectedImage) const;
  BOOL ItemHasChildren(HTREEITEM item) const;
  HTREEITEM GetParentItem(HTREEITEM item) const;
  HTREEITEM GetChildItem(HTREEITEM item) const;
  HTREEITEM GetNextSiblingItem(HTREEITEM item) const;
  HTREEITEM GetRootItem() const;
  // Every item in tree order (depth first).
  std::vector<HTREEITEM> AllItems() const;
  // TVE_EXPAND, TVE_COLLAPSE or TVE_TOGGLE; FALSE for an unknown item or one without children.
  BOOL Expand(HTREEITEM item, UINT code);
  // Expands the parents of an item so that it can be seen; FALSE for an unknown item.
  BOOL EnsureVisible(HTREEITEM item);
  BOOL IsExpanded(HTREEITEM item) const;
  HTREEITEM GetSelectedItem() const { return m_selected; }
  // Selects an item (null clears the selection), with the notifications of the control.
  BOOL SelectItem(HTREEITEM item);
  CImageList* SetImageList(CImageList* list, int which);
  CImageList* GetImageList(int which) const;
  // The item with this text, or with this path of texts separated by "/"; null when none.
  HTREEITEM FindItem(const std::string& textOrPath) const;
  // What the items show, in tree order: "text [image|selected image]" for each, separated by
  // "; ", where an image is "module#bitmap" ("module#bitmap.part" past a bitmap's first image)
  // and "-" when the normal image list has no image at the item's index (or there is no list).
  std::string DescribeIcons() const;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  struct Item;
  Item* item(HTREEITEM h) const;
  BOOL Select(HTREEITEM item, UINT action);
  std::vector<std::unique_ptr<Item>> m_items;
  HTREEITEM m_selected = nullptr;
  CImageList* m_images = nullptr;
};

// ---- the tab control ------------------------------------------------------------------------------

#define WC_TABCONTROLA "SysTabControl32"
#define TCS_MULTILINE 0x0200
#define TCS_FIXEDWIDTH 0x0400

#define TCIF_TEXT 0x0001
#define TCIF_IMAGE 0x0002
#define TCIF_PARAM 0x0008

#define TCM_FIRST 0x1300
#define TCM_GETIMAGELIST (TCM_FIRST + 2)
#define TCM_SETIMAGELIST (TCM_FIRST + 3)
#define TCM_GETITEMCOUNT (TCM_FIRST + 4)
#define TCM_GETITEMA (TCM_FIRST + 5)
#define TCM_SETITEMA (TCM_FIRST + 6)
#define TCM_INSERTITEMA (TCM_FIRST + 7)
#define TCM_DELETEITEM (TCM_FIRST + 8)
#define TCM_DELETEALLITEMS (TCM_FIRST + 9)
#define TCM_GETITEMRECT (TCM_FIRST + 10)
#define TCM_GETCURSEL (TCM_FIRST + 11)
#define TCM_SETCURSEL (TCM_FIRST + 12)
#define TCM_GETITEM TCM_GETITEMA
#define TCM_SETITEM TCM_SETITEMA
#define TCM_INSERTITEM TCM_INSERTITEMA

#define TCN_FIRST (0U - 550U)
#define TCN_SELCHANGE (TCN_FIRST - 1)
#define TCN_SELCHANGING (TCN_FIRST - 2)

struct TCITEMA {
  UINT mask = 0;
  DWORD dwState = 0;
  DWORD dwStateMask = 0;
  LPSTR pszText = nullptr;
  int cchTextMax = 0;
  int iImage = -1;
  LPARAM lParam = 0;
};
typedef TCITEMA TCITEM;
typedef TCITEMA* LPTCITEM;

// The tabs lie in one row from the control's top left corner: each is as wide as its text
// (6 pixels a byte) and 12 pixels more, and 18 pixels high below a margin of 2.
class HS_MFC_API CTabCtrl : public CWnd {
 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  // The index the tab took (an index past the end appends), -1 when it was not inserted.
  LONG InsertItem(int item, LPCTSTR text);
  LONG InsertItem(int item, TCITEMA* tabItem);
  LONG InsertItem(UINT mask, int item, LPCTSTR text, int image, LPARAM lParam);
  BOOL DeleteItem(int item);
  BOOL DeleteAllItems();
  int GetItemCount() const;
  // The fields of `mask`; the text is copied into pszText up to cchTextMax bytes.
  BOOL GetItem(int item, TCITEMA* tabItem) const;
  BOOL SetItem(int item, TCITEMA* tabItem);
  BOOL GetItemRect(int item, LPRECT rect) const;
  int GetCurSel() const;
  // Selects a tab without notifying the parent; the tab selected before, -1 when the index is
  // out of range.
  int SetCurSel(int item);
  CImageList* SetImageList(CImageList* list);
  CImageList* GetImageList() const;
};
