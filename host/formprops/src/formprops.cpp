// formprops: rows, figure data, the single-row dialog and the link to the calculation program.
#include "formprops.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "figstore.h"
#include "formprops_internal.h"
#include "framekit.h"
#include "member_msgs.h"
#include "win32/win32_internal.h"
#include "win32/winsys.h"
#include "zbzi.h"

namespace {

// The state lives outside ZTPB_CDDE because link objects are dropped after each operation, while
// the rows must last from one to the next.
struct Program {
  bool running = false;
  std::vector<ZTPB_CIfFormData> rows;
};
Program& program() {
  static Program p;
  return p;
}
// The comma expression runs the registration during static initialisation; a reset then drops the
// rows and the running flag together.
[[maybe_unused]] const bool s_reset = (hs::registerReset([] { program() = Program{}; }), true);

std::string text(const CString& s) { return std::string(s.GetString(), static_cast<size_t>(s.GetLength())); }

}  // namespace

namespace hs::formprops {
// The reference is to the live table, so a later DispData or DeleteRowFoward shows through it and
// can invalidate iterators.
const std::vector<ZTPB_CIfFormData>& programRows() { return program().rows; }
bool programRunning() { return program().running; }
}  // namespace hs::formprops

void ZTPB_CIfFormData::Clear() {
  m_head = 0;
  m_name.Empty();
  m_code.Empty();
  m_name2.Empty();
  m_shape = 0;
  m_text28.Empty();
  m_length.Empty();
  m_count52.Empty();
  // Tap 0 is a real port index, so "none" has to be -1.
  m_tap1 = m_tap2 = -1;
  m_len1 = m_len2 = 0;
}

int ZTPB_CIfFormData::IsChkn() const { return text(m_code) == "0001" ? 1 : 0; }

int ZTPF_CFigMain::GetFigData(ZTPB_CIfKeitoData& rows) const {
  B_FigNode* fig = m_data.fig;
  if (!fig || !bfigIsAlive(fig)) return 0;
  Z_CBziComn part(fig);
  ZTPB_CIfFormData row;
  row.m_shape = part.IsRoundDuct() ? 2 : 1;
  row.m_tap1 = m_data.tap1;
  row.m_tap2 = m_data.tap2;
  row.m_len1 = m_data.len1;
  row.m_len2 = m_data.len2;
  if (bobjSend(fig, 0xC005277C, reinterpret_cast<void*>(intptr_t(1)))) {
    // The straight duct's part between the lengths, or from the end to the one length given, or
    // all of it.
    double length = 0;
    // A length of 0 counts as not given. Lengths 1500 and 4000 give 2500 in either order; 0 and
    // 3000 give 3000.
    if (m_data.len1 > 0 && m_data.len2 > 0) {
      length = std::fabs(m_data.len2 - m_data.len1);
    } else if (m_data.len1 > 0 || m_data.len2 > 0) {
      length = m_data.len1 > 0 ? m_data.len1 : m_data.len2;
    } else {
      tagRPT3 a{}, b{};
      // If either point cannot be read, length stays 0 and the row says "0.0".
      if (part.GetVectPoi(0, &a) && part.GetVectPoi(1, &b)) length = std::hypot(b.x - a.x, b.y - a.y);
    }
    char buf[32];
    // Rounds to tenths of a metre before printing, so halves go up: 1250 becomes 12.5, 13, then
    // "1.3", where printing 1.25 directly would give "1.2".
    std::snprintf(buf, sizeof buf, "%.1lf", std::round(length / 100.0) / 10.0);
    row.m_code = "0001";
    row.m_name = "直管";
    row.m_name2 = "直管";
    row.m_length = buf;
  } else {
    char code[16] = {};
    part.GetBuzaiCode(code);
    // Any code but "0001" makes IsChkn answer 0; m_length stays empty for these parts.
    row.m_code = "0000";
    row.m_name = code;
    row.m_name2 = code;
  }
  rows.push_back(row);
  return 1;
}

int ZTPB_CDDE::CreateProcessA() {
  const std::string file = std::string(BGB_sCSys.pathData.GetDir_ProgramFile_CurrentEquip()) + "SeiatuCalc.exe";
  SHELLEXECUTEINFOA info{};
  info.cbSize = sizeof info;
  // Keeps the system's own error box away, so a failed start shows just the message below.
  info.fMask = SEE_MASK_FLAG_NO_UI;
  info.lpFile = file.c_str();
  info.lpParameters = "";
  info.nShow = SW_SHOWNORMAL;
  const bool ok = ShellExecuteExA(&info) != FALSE;
  // A failed start leaves the flag as it was, so a program started earlier still takes rows.
  if (ok) program().running = true;
  hs::logEvent({"formprops", 0, "CreateProcess", ok ? "ok" : "failed", file});
  // The user is told that the calculation program is not there: every row handed over later
  // would go nowhere.
  if (!ok)
    ::MessageBoxA(bwndGetMainFrame(), ("静圧計算プログラム「" + file + "」を起動できません。").c_str(), "静圧計算",
                  MB_OK | MB_ICONEXCLAMATION);
  return ok ? 1 : 0;
}

// Appends copies, leaving the caller's system unchanged. Both refusals answer 0, but an empty
// system is refused without a message when the program runs.
int ZTPB_CDDE::DispData(ZTPB_CIfKeitoData& rows) {
  if (!program().running || rows.empty()) {
    hs::logEvent({"formprops", 0, "DispData", "refused", std::to_string(rows.size())});
    if (!program().running)
      ::MessageBoxA(bwndGetMainFrame(), "静圧計算プログラムが起動していないため、行を渡せません。", "静圧計算",
                    MB_OK | MB_ICONEXCLAMATION);
    return 0;
  }
  for (const ZTPB_CIfFormData& r : rows) program().rows.push_back(r);
  hs::logEvent({"formprops", static_cast<int64_t>(rows.size()), "DispData", "ok", std::to_string(rows.size())});
  return 1;
}

int ZTPB_CDDE::DeleteRowFoward(int count) {
  auto& table = program().rows;
  // Limits the count to what the table holds: 5 on a table of 3 removes 3, and zero or a negative
  // count removes nothing.
  const size_t n = count > 0 ? std::min(static_cast<size_t>(count), table.size()) : 0;
  table.resize(table.size() - n);
  hs::logEvent({"formprops", count, "DeleteRowFoward", "", std::to_string(count)});
  return 1;
}

namespace {
// Registered during static initialisation, before a dialog can ask for the template. The edit ids
// must match those that OnInitDialog and OnOK use.
const bool s_template = hs::registerDialogTemplate(
    hs::DialogTemplate{ZTPR_IDD_KOBETU,
                       "個別入力",
                       WS_POPUP | WS_CAPTION,
                       {{1001, WC_EDITA, ""}, {1002, WC_EDITA, ""}, {1003, WC_EDITA, ""}, {1004, WC_EDITA, ""},
                        {1005, WC_EDITA, ""}, {1006, WC_EDITA, ""}, {IDOK, WC_BUTTONA, "OK"},
                        {IDCANCEL, WC_BUTTONA, "キャンセル"}}},
    &s_template);
}  // namespace

ZTPR_CDlgKobetuBase::ZTPR_CDlgKobetuBase(HWND parent) : CDialog(ZTPR_IDD_KOBETU, CWnd::FromHandle(parent)) {}

// Fills the edits from m_row once, so SetRecData has to be called before the dialog is shown.
BOOL ZTPR_CDlgKobetuBase::OnInitDialog() {
  CDialog::OnInitDialog();
  SetDlgItemText(1001, m_row.m_code);
  SetDlgItemText(1002, m_row.m_name);
  SetDlgItemText(1003, m_row.m_name2);
  SetDlgItemInt(1004, static_cast<UINT>(m_row.m_shape));
  SetDlgItemText(1005, m_row.m_text28);
  SetDlgItemText(1006, m_row.m_length);
  return TRUE;
}

void ZTPR_CDlgKobetuBase::OnOK() {
  GetDlgItemText(1001, m_row.m_code);
  GetDlgItemText(1002, m_row.m_name);
  GetDlgItemText(1003, m_row.m_name2);
  CString shape;
  GetDlgItemText(1004, shape);
  // Text that is no number reads as 0 and is refused like any other shape. The dialog still
  // closes, m_shape keeps its former value, and GetRecData reports the refusal.
  const int s = std::atoi(shape.GetString());
  m_shapeOk = s == 1 || s == 2;
  if (m_shapeOk) m_row.m_shape = s;
  GetDlgItemText(1005, m_row.m_text28);
  GetDlgItemText(1006, m_row.m_length);
  // Comes last because it ends the dialog; the edits must be read before that.
  CDialog::OnOK();
}

// On refusal the caller's row is left untouched. After a cancel this still answers 1 with the row
// from SetRecData, so the caller tells the two apart by the dialog's own result.
int ZTPR_CDlgKobetuBase::GetRecData(ZTPB_CIfFormData& row) const {
  if (!m_shapeOk) return 0;
  row = m_row;
  return 1;
}
