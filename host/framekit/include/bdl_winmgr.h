// framekit's layout of sizeable dialogs: a dialog describes its controls as a map of nested rows
// and columns (WINRECT rows, read by CWinMgr), each entry sized to fit, by a fixed amount or by
// a share of the rest, and the manager lays the controls into the dialog's client area. Before
// it sizes a control to fit it asks the dialog (message WM_WINMGR), so that a dialog can give a
// control no room at all.
#pragma once
#include <cstdint>
#include <vector>

#include "bdl_dialog.h"

// One row of a layout map. A rows group stacks its entries, a columns group lays them side by
// side; an entry's size rule (the low four bits of its flags) is fixed (its parameter), the rest
// of the space (shared equally by the entries of the rule) or what the control needs (its own
// window's size, a group's entries). A space is an entry without a control (id -1); a group's
// margins are packed as (vertical << 16) | horizontal; an end of group closes the last open
// group; the map ends with a row of flags 0. Fixed sizes and spaces are pixels, dialog units
// when negative (-4: four dialog units).
struct WINRECT {
  uint32_t flags;
  int32_t id;
  intptr_t param;
};

enum : uint32_t {
  WRCF_FIXED = 1,
  WRCF_REST = 3,
  WRCF_TOFIT = 4,
  WRCT_ROWS = 0x10,
  WRCT_COLS = 0x20,
  WRCT_END = 0xF0,
};

// The layout message a CWinMgr sends to its dialog: wParam the control's id, lParam a NMWINMGR.
constexpr UINT WM_WINMGR = WM_APP + 0x3E7;

// The request of WM_WINMGR. Code GET_SIZEINFO: `desired` holds the size the control would be
// given (its own window's size when the manager first measured it) and the dialog may change
// it; it answers 1 when it did.
struct NMWINMGR {
  enum : UINT { GET_SIZEINFO = 1 };
  UINT code = GET_SIZEINFO;
  UINT idFrom = 0;
  SIZE desired{0, 0};
};

class CWinMgr {
 public:
  CWinMgr() = default;
  // The rows of the map up to its end row.
  explicit CWinMgr(const WINRECT* map);
  // A map of one outermost group, every group ended.
  bool IsValid() const;
  // Lays the map into the client area of the window; nothing for an invalid map or no window.
  void CalcLayout(CWnd* wnd);
  // Moves each control of the map that the window has to where the layout put it.
  void SetWindowPositions(CWnd* wnd) const;
  // Where the last layout put the control, null for a control the map has not.
  const RECT* GetRect(int id) const;

 private:
  bool group(size_t i) const;
  size_t groupEnd(size_t i) const;
  std::vector<size_t> entries(size_t i) const;
  SIZE naturalSize(CWnd* wnd, size_t i) const;
  int along(CWnd* wnd, size_t i, bool vertical) const;
  void layGroup(CWnd* wnd, size_t i, const RECT& rc);
  std::vector<WINRECT> m_map;
  std::vector<RECT> m_rc;
  mutable std::vector<SIZE> m_own;   // each control's own size, -1 until measured
};

// A dialog of a module's template laid out by a CWinMgr; WM_WINMGR reaches OnWinMgr, which
// leaves every size as it is.
class BDLSizeableDlg : public BDL_CDialog {
 public:
  BDLSizeableDlg(const char* moduleName, UINT templateId, CWnd* parent, const WINRECT* map = nullptr);
  CWinMgr& WinMgr() { return m_winMgr; }
  const CWinMgr& WinMgr() const { return m_winMgr; }
  // Lays the controls again into the current client area.
  void Relayout();

 protected:
  virtual LRESULT OnWinMgr(WPARAM wp, LPARAM lp);
  CWinMgr m_winMgr;
  DECLARE_MESSAGE_MAP()
};

// The sizeable dialog as the library browsers build it (parent, template, module, map); its
// smallest size is the size it first showed at.
class BDL_CSizeableDlg : public BDLSizeableDlg {
 public:
  BDL_CSizeableDlg(CWnd* parent, UINT templateId, const char* moduleName, const WINRECT* map);
  SIZE GetMinSize() const { return m_minSize; }
  BOOL OnInitDialog() override;

 private:
  SIZE m_minSize{0, 0};
};
