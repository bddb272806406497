// The window tree behind the HWND handles: shared by the window functions, the built-in
// control classes and the message boxes. Private to the platform library.
#pragma once

#include <string>
#include <vector>
#include "win32/win32.h"
#include "win32/win32_internal.h"

namespace hs::detail {

enum class WndKind { Generic, Dialog, Edit, Button, ComboBox, ListBox, Static, Spin };

struct ListItem {
  std::string text;
  LPARAM data = 0;
  bool selected = false;   // the string's selection in a multiple-selection list box
};

// The state a control class keeps in its window.
struct ControlState {
  int defId = IDOK;   // dialog: the default button
  // edit
  size_t limit = 30000;
  int selStart = 0, selEnd = 0;
  // button
  int check = BST_UNCHECKED;
  bool pushed = false;
  // button and static: the bitmap shown (BM_SETIMAGE, STM_SETIMAGE)
  LPARAM image = 0;
  // static: the icon shown (STM_SETICON)
  WPARAM icon = 0;
  // combo box and list box
  std::vector<ListItem> items;
  int cur = -1;
  HWND edit = nullptr;   // the edit part of a drop-down combo box
  // spin
  int lower = 100, upper = 0, pos = 0;
  HWND buddy = nullptr;
  // spin: the change of one click (the acceleration's increment) and the buddy's number base
  int increment = 1, base = 10;
};

struct Wnd {
  HWND handle = nullptr;
  std::string cls;
  std::string text;
  DWORD style = 0;
  DWORD exStyle = 0;
  int id = 0;
  HWND parent = nullptr;   // the desktop for top-level windows
  HWND owner = nullptr;
  std::vector<HWND> children;
  WNDPROC proc = nullptr;
  void* user = nullptr;
  RECT rect{0, 0, 0, 0};   // in the parent's client coordinates
  WndKind kind = WndKind::Generic;
  bool destroying = false;
  bool imeOpen = false;
  ControlState ctl;
};

Wnd* find(HWND);
WndKind kindOfClass(const std::string& cls);
// Creates the class's own parts (the edit part of a drop-down combo box, a spin's buddy).
void initControl(Wnd& w);
// The answer of WM_NCHITTEST for a window of that style at the screen point in lp.
LRESULT ncHitTest(HWND h, DWORD style, LPARAM lp);
// WM_COMMAND with a notification code from a control to its parent.
void notifyParent(HWND control, WORD code);

}  // namespace hs::detail
