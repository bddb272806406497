// The screw-in length pages of the master maintenance, for joints and for valves: one joint or
// valve at a time as a grid of nominal diameter and thread engagement length, with rows added
// and removed through the dialog's buttons and the joints or valves that take part chosen in a
// name dialog.
#pragma once
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "ACD_MSMT_Files.h"
#include "adl_spreadsheet.h"
#include "bdl_dialog.h"
#include "mfc/afxwin.h"

constexpr UINT ACD_TMPL_TUGITENEJ = 4296;
constexpr UINT ACD_TMPL_VALVENEJ = 4592;
constexpr UINT ACD_TMPL_TUGITENEJ_ADD = 4503;
constexpr UINT ACD_TMPL_TUGITENEJ_CHANGE = 4590;
constexpr UINT ACD_TMPL_VALVENEJ_CHANGE = 4591;

// Screw-in codes compare without regard to the case of letters.
bool acdSameScrewInCode(const std::string& a, const std::string& b);

// What the two pages share: the rows of every joint or valve, the grid of the shown one.
class ACD_CNejikomiPage : public CDialog {
 public:
  // One record: its code, diameter and length, and the record's bytes as read.
  struct Row {
    std::string code;
    int16_t diameter = 0;
    int16_t length = 0;
    std::array<uint8_t, 64> raw{};
  };

  ACD_CNejikomiPage(UINT templateId, int gridId, size_t codeMax, bool applyBeforeTest);
  ~ACD_CNejikomiPage() override;

  BOOL CreatePage(CWnd* parent);
  void PlaceInFrame(int placeholderId);
  void AddRow();
  void DeleteRow();
  void ShowData();
  ADL_CSpreadSheet& Grid() { return m_grid; }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

  // The code of the joint or valve chosen, empty when none.
  virtual std::string SelectedCode() const = 0;
  void InitGrid();
  void ShowJoint();
  void StoreJoint();
  void EnableApply();
  // The shown code's rows replaced by those of the factory rows.
  void RestoreShown(const std::vector<Row>& factory);
  // Removes every row of a code.
  void RemoveCode(const std::string& code);
  bool HasRows(const std::string& code) const;

  std::vector<Row> m_rows;
  CWnd* m_parent = nullptr;

 private:
  void OnCellChange(int col, int row);
  // The grid's edit mode on the last row's diameter: the "and above" mark is off while it is
  // edited (a whole number 0 to 9999) and comes back when the edit is left unchanged.
  void OnCellEditMode(int col, int row, int mode, int changed);
  void SetDiameterCell(int row, int16_t diameter, bool last);
  Row MakeRow(int16_t diameter, int16_t length) const;

  const int m_gridId;
  const size_t m_codeMax;
  const bool m_applyBeforeTest;
  std::vector<std::pair<int16_t, int16_t>> m_shown;
  std::string m_code;
  ADL_CSpreadSheet m_grid;
};

// What the joint page and the valve page share beyond the grid: the master's names, those in
// use, the list of names shown and the exchange with the master's records. `Read` reads the
// factory master named `factoryName`.
template <class Names, class Record>
class ACD_CNejikomiNamedPage : public ACD_CNejikomiPage {
 public:
  using Reader = int (*)(B_CAEAR<Record>*, const char*);
  void SetData(const Names& names, const B_CAEAR<Record>& records);
  void GetData(B_CAEAR<Record>& records) const;
  // The shown joint's or valve's rows back to the factory master's; 0 when none is shown.
  int ResetToDefault(B_CAEAR<Record>& records);

 protected:
  ACD_CNejikomiNamedPage(UINT templateId, int gridId, size_t codeMax, bool applyBeforeTest, CWnd* parent, Reader read,
                         const char* factoryName);
  std::string SelectedCode() const override;
  // In use: the names that have rows, in the order of the names.
  void MarkInUse();

  Names m_names;
  std::vector<int> m_inUse;   // indices into m_names
  CComboBox m_list;

 private:
  Reader m_read;
  const char* m_factoryName;
};

class ACD_CTugitenejikomiMS
    : public ACD_CNejikomiNamedPage<ZMF_CTugiteNejikomiTextArr, tagZMF_MS_TugiteNejikomi_Data> {
 public:
  explicit ACD_CTugitenejikomiMS(CWnd* parent = nullptr);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  void FillNames(const std::string& keep);
  void ChangeNames();
};

class ACD_CValvenejikomiMS : public ACD_CNejikomiNamedPage<ZMF_CValveNejikomiTextArr, tagZMF_MS_ValveNejikomi_Data> {
 public:
  explicit ACD_CValvenejikomiMS(CWnd* parent = nullptr);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  void FillClass1();
  void FillClass2();
  void FillNames(const std::string& keepCode);
  std::string Text(const CComboBox& list) const;
  void ChangeNames();

  CComboBox m_class1, m_class2;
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

// The name dialog: of the candidates (indices of the name list, in order), those in use on the
// left and the others on the right. The valve dialog also shows the two classes.
class ACD_CTugitenejikomi_Change : public BDL_CDialog {
 public:
  ACD_CTugitenejikomi_Change(CWnd* parent, UINT templateId, std::vector<std::pair<int, std::string>> candidates,
                             std::vector<int> inUse);
  std::vector<int> result;   // the candidates in use after OK, in order
  std::string class1, class2;

 protected:
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnOK() override;

 private:
  void Move(int from, int to);
  std::vector<std::pair<int, std::string>> m_candidates;
  std::vector<int> m_atOpening;
  CListBox m_left, m_right;
};
using ACD_CValvenejikomi_Change = ACD_CTugitenejikomi_Change;
