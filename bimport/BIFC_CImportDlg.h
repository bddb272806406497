// The import dialogs: the import dialog (storeys, paper, scale and options), the element-kind
// dialog (which kinds are read for the current, upper and lower storeys and outside storeys),
// the figure-attribute dialog (layer, colour, line type and line width per kind) and the
// in-place editor of layer names. They edit the host's import settings.
//
// On this headless host the storey list and the check lists are list boxes of the window tree:
// choosing a row (a session's "dialog 357 set 6004 2") toggles that row's selection or check, as
// a click with the control key held does, so a session selects several storeys one after the
// other.
#pragma once
#include <memory>
#include <string>
#include <vector>
#include "BIFC_Export.h"
#include "bdl_dialog.h"
#include "mfc/afxstr.h"

class BGB_CIFCImportSet;
class IFC_ListCtrlEdit;

// The product-kind rows of the dialogs: host product id, row text and default layer name.
struct BIFC_CKindRow {
  int32_t pid;
  const char* text;
  const char* layer;
};
constexpr int BIFC_KIND_ROWS = 11;
extern const BIFC_CKindRow BIFC_aKindRow[BIFC_KIND_ROWS];

// What the sub-dialogs leave for the import dialog, for the life of the process.
struct BIFC_CDlgChoices {
  static std::vector<int> m_vCheckCurrent, m_vCheckUpper, m_vCheckLower, m_vCheckOther;
  static std::vector<CString> m_vLayer;
  static std::vector<uint32_t> m_vColor;
  static std::vector<int16_t> m_vLineType;
  static std::vector<int16_t> m_vLineWidth;
  static CString m_strLastEdit;
  static void Clear();
};

class BIFC_CImportDlg : public BDL_CSimpleResizableDlg {
 public:
  enum { IDD = 357 };
  BIFC_CImportDlg(BGB_CIFCImportSet& settings, CWnd* parent);
  BOOL OnInitDialog() override;
  void OnOK() override;
  BOOL PreTranslateMessage(MSG* msg) override;

  // The rows as shown: one per storey, its columns and whether it is selected.
  struct Row {
    CString site, building, storey, fl, baseZ;
    CString guid;
    bool selected = false;
  };
  const std::vector<Row>& Rows() const { return m_vRows; }
  const int* ColumnWidths() const { return m_nColumn; }

 protected:
  void OnAutoScale();
  void OnElements();
  void OnAttributes();
  void OnRowChosen();
  void OnDestroy();
  DECLARE_MESSAGE_MAP()

 public:
  // Ctrl+A in the list: every row selected.
  void SelectAll();

 private:
  BGB_CIFCImportSet& m_Settings;
  BDL_CPaperSizeComboBox m_Paper;
  CListBox m_List;
  CComboBox m_Scale;
  std::vector<Row> m_vRows;
  int m_nColumn[5] = {50, 50, 50, 50, 50};
};

class BIFC_CSelElementDlg : public BDL_CDialog {
 public:
  enum { IDD = 377 };
  BIFC_CSelElementDlg(BGB_CIFCImportSet& settings, CWnd* parent);
  BOOL OnInitDialog() override;
  void OnOK() override;
  // The check states of a list (6024 current, 6020 upper, 6021 lower, 6022 outside storeys).
  const std::vector<int>& Checks(int listId) const;

 protected:
  void OnChosen(int listId);
  void OnCurrent() { OnChosen(6024); }
  void OnUpper() { OnChosen(6020); }
  void OnLower() { OnChosen(6021); }
  void OnOther() { OnChosen(6022); }
  DECLARE_MESSAGE_MAP()

 private:
  BGB_CIFCImportSet& m_Settings;
  CListBox m_Lists[4];
  std::vector<int> m_vChecks[4];
};

class BIFC_CStdAttrDlg : public BDL_CDialog {
 public:
  enum { IDD = 378 };
  BIFC_CStdAttrDlg(BGB_CIFCImportSet& settings, CWnd* parent);
  BOOL OnInitDialog() override;
  void OnOK() override;

  // One row's values: the initial ones, the working ones (once its column was changed in this
  // dialog) and a value just chosen.
  struct Row {
    CString layer;
    uint32_t color = 0;
    int16_t lineType = 0;
    int16_t lineWidth = 0;
  };
  // A left click on a row's cell (column 1 layer, 2 colour, 3 line type, 4 line width).
  void OnCellClick(int row, int column);
  // The in-place editor ended with this text (for the row it was opened on).
  void OnEditEnd(const CString& text);
  // Draws a row as the list shows it: the values shown become the working values.
  std::vector<std::string> DrawRow(int row);
  const Row& Working(int row) const { return m_vWorking[size_t(row)]; }

 protected:
  void OnListClick(NMHDR* hdr, LRESULT* result);
  void OnLayerEditEnd();
  DECLARE_MESSAGE_MAP()

 private:
  Row Shown(int row) const;
  std::unique_ptr<IFC_ListCtrlEdit> m_pEdit;
  bool m_bEnding = false;
  BGB_CIFCImportSet& m_Settings;
  CListBox m_List;
  std::vector<Row> m_vInitial, m_vWorking, m_vJust;
  std::vector<bool> m_vHasJust;
  bool m_bChanged[5] = {};
  int m_nEditRow = -1;
};

// The in-place editor of a layer name over a list row. The key that starts the edit decides the
// selection; Esc gives the old text back; Tab, Enter and the Ctrl page and arrow keys end it.
class IFC_LayerEdit : public BDL_CEdit {
 public:
  enum { ID = 2222 };
  IFC_LayerEdit(const CString& text, UINT startKey);
  // The text as edited (the headless editor keeps it itself; a shown editor mirrors its window).
  const CString& Text() const { return m_strText; }
  // A key typed into the editor: true when it ended the edit.
  bool Key(UINT key, bool ctrl);
  bool Ended() const { return m_bEnded; }
  // Ends the edit (losing the focus, message 0xBD2); the text becomes the last edit text.
  void End();

 private:
  CString m_strText;
  CString m_strOriginal;
  bool m_bAllSelected = false;
  bool m_bEnded = false;
};

// Opens the layer editor over a row of a list: an edit window (id 2222) of the dialog with the
// row's current layer name, all of it selected and the focus in it. The dialog ends the edit when
// the editor loses the focus (a session types into it with "dialog 378 set 2222 TEXT").
class IFC_ListCtrlEdit {
 public:
  IFC_ListCtrlEdit(CWnd* dialog, int row, const CString& layer);
  ~IFC_ListCtrlEdit();
  IFC_ListCtrlEdit(const IFC_ListCtrlEdit&) = delete;
  IFC_ListCtrlEdit& operator=(const IFC_ListCtrlEdit&) = delete;
  int Row() const { return m_nRow; }
  // The text now in the editor.
  CString Text() const;

 private:
  int m_nRow;
  CEdit m_Wnd;
};
