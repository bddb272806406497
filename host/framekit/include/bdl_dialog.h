// framekit's dialog bases: the plain dialog of a module's template, the resizable dialog with
// its anchored controls, the edit control and the paper-size combo box.
#pragma once
#include <map>
#include <string>
#include "mfc/afxwin.h"

// A modal dialog whose template belongs to the named module (the module name is kept; the
// template is found by its id as the platform registers it).
class BDL_CDialog : public CDialog {
 public:
  BDL_CDialog(const char* moduleName, UINT templateId, CWnd* parent);
  const std::string& ModuleName() const { return m_module; }
  // Puts the dialog, at its own size, in the upper-left corner of its frame's client area (the
  // parent window, else the application's main window, else the screen's origin), so that a
  // panel opened beside the drawing leaves the drawing free. Nothing without a window.
  void LeftWindow();

 private:
  std::string m_module;
};

// Anchor kinds of a resizable dialog's controls: 0 moves with the lower-right corner, 3 grows
// with the dialog, 5 moves down with the lower edge; others keep their place.
class BDL_CSimpleResizableDlg : public BDL_CDialog {
 public:
  BDL_CSimpleResizableDlg(const char* moduleName, UINT templateId, CWnd* parent);
  void AddControl(int id, int anchor);
  int Anchor(int id) const;
  // The smallest size of the dialog: the size of its window when it was first shown.
  SIZE GetMinSize() const { return m_minSize; }
  BOOL OnInitDialog() override;

 private:
  std::map<int, int> m_anchors;
  SIZE m_minSize{0, 0};
};

class BDL_CEdit : public CEdit {};
// framekit's combo box. SortList orders its entries: kind 1 by the number each entry's text
// begins with, any other kind by the texts themselves (byte order), or by a compare function when
// one is given (below 0: the first goes first). Equal entries keep their order, item data travel
// with their entries and the selected entry stays selected. 1 done, 0 without a window.
class BDL_CComboBox : public CComboBox {
 public:
  int SortList(int kind, int (*compare)(const char*, const char*) = nullptr);
};

// The paper sizes of the host (codes of bgbGetStdPaper) as a combo box: Init fills it, each
// entry's item data is its code.
class BDL_CPaperSizeComboBox : public CComboBox {
 public:
  void Init();
  // The code of the selected entry, -1 when none is selected.
  int GetPaperSize() const;
  // Selects the entry of the code; false when there is none.
  bool SetPaperSize(int code);
};
