// The joint screw-in length page of the master maintenance: one joint at a time as a grid of
// nominal diameter and thread engagement length, with rows added and removed through the
// dialog's buttons and the joints that take part chosen in a name dialog.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "ACD_MSMT_Files.h"
#include "adl_spreadsheet.h"
#include "bdl_dialog.h"
#include "mfc/afxwin.h"

constexpr UINT ACD_TMPL_TUGITENEJ = 4296;
constexpr UINT ACD_TMPL_TUGITENEJ_ADD = 4503;
constexpr UINT ACD_TMPL_TUGITENEJ_CHANGE = 4590;

class ACD_CTugitenejikomiMS : public CDialog {
 public:
  explicit ACD_CTugitenejikomiMS(CWnd* parent = nullptr);
  ~ACD_CTugitenejikomiMS() override;

  void SetData(const ZMF_CTugiteNejikomiTextArr& names, const B_CAEAR<tagZMF_MS_TugiteNejikomi_Data>& records);
  BOOL CreatePage(CWnd* parent);
  void PlaceInFrame(int placeholderId);
  void GetData(B_CAEAR<tagZMF_MS_TugiteNejikomi_Data>& records) const { records = m_records; }
  void AddRow();
  void DeleteRow();
  // The shown joint's rows from the factory copy into the dialog's table; 0 when no joint is
  // shown.
  int ResetToDefault(B_CAEAR<tagZMF_MS_TugiteNejikomi_Data>& records);
  void ShowData();

  ADL_CSpreadSheet& Grid() { return m_grid; }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

 private:
  void FillNames(const std::string& keep);
  std::string SelectedCode() const;
  void ShowJoint();
  void StoreJoint();
  void OnCellChange(int col, int row);
  void ChangeNames();
  void SetDiameterCell(int row, int16_t diameter, bool last);
  void EnableApply();

  ZMF_CTugiteNejikomiTextArr m_names;
  std::vector<int> m_inUse;   // indices into m_names
  B_CAEAR<tagZMF_MS_TugiteNejikomi_Data> m_records{100, 100};
  std::vector<std::pair<int16_t, int16_t>> m_shown;
  std::string m_code;
  CWnd* m_parent = nullptr;
  CComboBox m_list;
  ADL_CSpreadSheet m_grid;
};

// The add dialog: a nominal diameter not yet shown and its engagement length.
class ACD_CTugitenejikomi_ADD : public BDL_CDialog {
 public:
  ACD_CTugitenejikomi_ADD(CWnd* parent, std::vector<int16_t> diameters);
  int diameter = 0;
  int length = 0;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;

 private:
  std::vector<int16_t> m_diameters;
};

// The name dialog: the joints in use on the left, the others on the right.
class ACD_CTugitenejikomi_Change : public BDL_CDialog {
 public:
  ACD_CTugitenejikomi_Change(CWnd* parent, const ZMF_CTugiteNejikomiTextArr& names, std::vector<int> inUse);
  std::vector<int> result;   // the joints in use after OK, in name order

 protected:
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnOK() override;

 private:
  void Move(int from, int to);
  const ZMF_CTugiteNejikomiTextArr& m_names;
  std::vector<int> m_atOpening;
  CListBox m_left, m_right;
};

// Joint codes compare without regard to the case of letters.
bool acdSameJointCode(const char* a, const std::string& b);
