// formprops: the host's link to the static-pressure calculation program: the calculation rows and
// systems, the figure data that the host turns into rows, the single-row dialog and the link that
// starts the program and hands rows to it.
#pragma once
#include <cstdint>
#include <vector>

#include "mfc/afxstr.h"
#include "mfc/afxwin.h"

struct B_FigNode;

// One calculation row. The fields the commands write are named by their place in the host's row.
class ZTPB_CIfFormData {
 public:
  ZTPB_CIfFormData() { Clear(); }
  // Empties every text and sets the numbers to their start (taps -1, lengths 0, shape 0).
  void Clear();
  // 1 when the row is a straight-duct row.
  int IsChkn() const;

  int32_t m_head = 0;
  CString m_name;        // 4: "直管", "角ダクトエルボ", "丸ダクトエルボ" ...
  CString m_code;        // 8: "0001" straight duct, "1006" rectangular elbow, "1001" round elbow
  CString m_name2;       // 12: second name or the handbook reference
  int32_t m_shape = 0;   // 24: 1 rectangular, 2 round
  CString m_text28;      // 28: the single-row dialog's preset
  CString m_length;      // 48: length of a straight duct in metres, "%.1lf"
  CString m_count52;     // 52: "1" in elbow rows
  int32_t m_tap1 = -1;   // 84: first tap of the member
  int32_t m_tap2 = -1;   // 88: second tap
  double m_len1 = 0;     // 96: first length
  double m_len2 = 0;     // 104: second length
};

// One system of rows, in order.
class ZTPB_CIfKeitoData {
 public:
  using Rows = std::vector<ZTPB_CIfFormData>;
  void push_back(const ZTPB_CIfFormData& row) { m_rows.push_back(row); }
  ZTPB_CIfFormData& back() { return m_rows.back(); }
  const ZTPB_CIfFormData& back() const { return m_rows.back(); }
  Rows::iterator begin() { return m_rows.begin(); }
  Rows::iterator end() { return m_rows.end(); }
  Rows::const_iterator begin() const { return m_rows.begin(); }
  Rows::const_iterator end() const { return m_rows.end(); }
  size_t size() const { return m_rows.size(); }
  bool empty() const { return m_rows.empty(); }
  void Clear() { m_rows.clear(); }

 private:
  Rows m_rows;
};

// The figure data of one traced member: the member, its taps (-1 none) and the lengths along it
// (drawing units) measured from the ends the rules name.
struct ZTPB_CIfFigData {
  B_FigNode* fig = nullptr;
  int32_t tap1 = -1;
  int32_t tap2 = -1;
  int32_t reserved = 0;
  double len1 = 0;
  double len2 = 0;
};

// Turns the figure data of a member into rows.
class ZTPF_CFigMain {
 public:
  explicit ZTPF_CFigMain(ZTPB_CIfFigData data) : m_data(data) {}
  // Appends the member's rows: a straight duct gives one "0001" row with the length of its part
  // between the given lengths (or from the given tap to a length, or the whole duct), any other
  // part one row named by its part code. 1, or 0 for a figure that is no member.
  int GetFigData(ZTPB_CIfKeitoData& rows) const;

 private:
  ZTPB_CIfFigData m_data;
};

// The link to the calculation program. Every operation stands alone: a link object is made for
// it and dropped after it.
class ZTPB_CDDE {
 public:
  // Starts the calculation program (the file "SeiatuCalc.exe" in the program folder of the
  // current equipment) with an argument vector; 1 when it runs.
  int CreateProcessA();
  // Hands one system to the program, which appends its rows to its table: 1, or 0 when the
  // program does not run or the system is empty.
  int DispData(ZTPB_CIfKeitoData& rows);
  // Removes the last `count` rows of the program's table; 1.
  int DeleteRowFoward(int count);
};

// The template id of the single-row dialog.
constexpr int ZTPR_IDD_KOBETU = 7110;

// The single-row dialog: the row's code, names, shape, the text at 28 and the length in edits
// (1001 code, 1002 name, 1003 second name, 1004 shape, 1005 text, 1006 length).
class ZTPR_CDlgKobetuBase : public CDialog {
 public:
  explicit ZTPR_CDlgKobetuBase(HWND parent);
  void SetRecData(const ZTPB_CIfFormData& row) { m_row = row; }
  // The row as the dialog left it; 1, or 0 when the shape was not 1 or 2.
  int GetRecData(ZTPB_CIfFormData& row) const;

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;

 private:
  ZTPB_CIfFormData m_row;
  bool m_shapeOk = true;
};
