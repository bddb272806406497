// The pipe and joint kinds page of the master maintenance.
#include "ACD_MSPt.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "ACD_MSMT.h"
#include "ACD_MSMT_Code.h"
#include "bfiledlg.h"
#include "framekit.h"

namespace {
// Edits a table of rows, each made of a usage, a pipe kind and a joint kind code, through pairs of
// lists: on the left what the table holds, on the right what can still be added. The boxes hold
// names only, so an edit turns the selected name back into its code, changes m_rows and m_count
// together and refills the boxes from them. Showing a usage refills the pipe half, which in turn
// refills the joint half. Reset and import replace the whole table. SetData does not refresh the
// boxes, so it belongs before CreatePage, whose first fill reads the rows.
constexpr int kUsage = 1290, kPipeIn = 3128, kPipeOut = 3129, kPipeAdd = 3132, kPipeRemove = 3133;
constexpr int kPipeOfJoints = 1291, kJointIn = 3131, kJointOut = 3130, kJointAdd = 3134, kJointRemove = 3135;
constexpr int kImport = 3137, kExport = 3138;

HS_DIALOG_TEMPLATE({static_cast<int>(ACD_TMPL_PIPETUGITE), "", WS_CHILD, {
    {-1, WC_STATICA, "用途分類(&Y)：", 0, false, {}, {7, 7, 50, 10}},
    {kUsage, WC_COMBOBOXA, "", CBS_DROPDOWNLIST, false, {}, {60, 5, 120, 120}},
    {-1, WC_BUTTONA, "直管種類", BS_GROUPBOX, false, {}, {7, 22, 286, 110}},
    {kPipeIn, WC_LISTBOXA, "", 0, false, {}, {14, 34, 110, 92}},
    {kPipeAdd, WC_BUTTONA, "←追加", BS_PUSHBUTTON, false, {}, {130, 60, 36, 14}},
    {kPipeRemove, WC_BUTTONA, "削除→", BS_PUSHBUTTON, false, {}, {130, 80, 36, 14}},
    {kPipeOut, WC_LISTBOXA, "", 0, false, {}, {172, 34, 110, 92}},
    {-1, WC_BUTTONA, "継手種類", BS_GROUPBOX, false, {}, {7, 136, 286, 104}},
    {-1, WC_STATICA, "直管種類(&K)：", 0, false, {}, {14, 148, 50, 10}},
    {kPipeOfJoints, WC_COMBOBOXA, "", CBS_DROPDOWNLIST, false, {}, {66, 146, 120, 120}},
    {kJointIn, WC_LISTBOXA, "", 0, false, {}, {14, 162, 110, 72}},
    {kJointAdd, WC_BUTTONA, "←追加", BS_PUSHBUTTON, false, {}, {130, 180, 36, 14}},
    {kJointRemove, WC_BUTTONA, "削除→", BS_PUSHBUTTON, false, {}, {130, 200, 36, 14}},
    {kJointOut, WC_LISTBOXA, "", 0, false, {}, {172, 162, 110, 72}},
    {kImport, WC_BUTTONA, "ｲﾝﾎﾟｰﾄ(&I)...", BS_PUSHBUTTON, false, {}, {172, 245, 58, 14}},
    {kExport, WC_BUTTONA, "ｴｸｽﾎﾟｰﾄ(&E)...", BS_PUSHBUTTON, false, {}, {235, 245, 58, 14}},
}, {0, 0, 300, 264}});

// Reads at most N characters, so a field filled to its last byte without a closing zero is still
// read within its bounds.
template <size_t N>
std::string field(const char (&f)[N]) {
  return std::string(f, strnlen(f, N));
}
// Clears the field first so that nothing of a longer earlier text remains, and copies at most N -
// 1 characters to keep a closing zero. Longer text is cut without notice.
template <size_t N>
void put(char (&f)[N], const std::string& text) {
  std::memset(f, 0, N);
  std::memcpy(f, text.data(), std::min(N - 1, text.size()));
}
// Starts from a zeroed record, so the members other than the three codes, such as fig, are 0 in
// rows built here.
tagZMF_PTMaster row(const std::string& u, const std::string& p, const std::string& j) {
  tagZMF_PTMaster r{};
  put(r.yoto, u);
  put(r.pipe, p);
  put(r.joint, j);
  return r;
}
}  // namespace

std::string acdPipeTugiteTextPath() { return zmfMasterPath("APTMS.txt"); }

ACD_CPipeTugiteMS::ACD_CPipeTugiteMS(CWnd* parent) : CDialog(ACD_TMPL_PIPETUGITE, nullptr), m_parent(parent) {}

ACD_CPipeTugiteMS::~ACD_CPipeTugiteMS() {
  if (m_hWnd) DestroyWindow();
}

void ACD_CPipeTugiteMS::SetData(const B_CAEAR<tagZMF_PTMaster>& rows, int count) {
  m_rows = rows;
  // m_count bounds the loops over m_rows, so it must not exceed the rows held: a count of 12 with
  // 10 rows becomes 10.
  m_count = std::min<int>(count, static_cast<int>(m_rows.count));
}

BOOL ACD_CPipeTugiteMS::CreatePage(CWnd* parent) {
  m_parent = parent;
  return Create(ACD_TMPL_PIPETUGITE, parent);
}

void ACD_CPipeTugiteMS::PlaceInFrame(int placeholderId) { acdMsmPlacePage(this, m_parent, placeholderId); }

int ACD_CPipeTugiteMS::GetData(B_CAEAR<tagZMF_PTMaster>& target) const {
  target = m_rows;
  return 1;
}

void ACD_CPipeTugiteMS::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kUsage, m_usage);
  DDX_Control(pDX, kPipeIn, m_pipeIn);
  DDX_Control(pDX, kPipeOut, m_pipeOut);
  DDX_Control(pDX, kPipeOfJoints, m_pipeOfJoints);
  DDX_Control(pDX, kJointIn, m_jointIn);
  DDX_Control(pDX, kJointOut, m_jointOut);
}

BOOL ACD_CPipeTugiteMS::OnInitDialog() {
  CDialog::OnInitDialog();
  zmfReadPTMasterAddData(&m_candidates);
  for (int i = 0; i < m_yoto.GetNum(); ++i) m_usage.AddString(field(m_yoto.GetData(i)->name).c_str());
  m_usage.SetCurSel(0);
  // Setting a selection from code sends no CBN_SELCHANGE, so the first usage has to be shown by a
  // direct call.
  ShowUsage(m_yoto.GetNum() > 0 ? field(m_yoto.GetData(0)->code) : std::string());
  return TRUE;
}

// The combo box keeps only the name, which is looked up for its code. The result is empty when
// nothing is selected or the name has no code.
std::string ACD_CPipeTugiteMS::CurrentUsage() const {
  int sel = m_usage.GetCurSel();
  if (sel < 0) return {};
  CString name;
  m_usage.GetLBText(sel, name);
  const char* code = m_yoto.GetCode(name.str().c_str());
  return code ? code : "";
}

std::string ACD_CPipeTugiteMS::Selected(const CListBox& list, bool joint) const {
  int sel = list.GetCurSel();
  if (sel < 0) return {};
  CString name;
  list.GetText(sel, name);
  const char* code = joint ? m_joints.GetCode(name.str().c_str()) : m_pipes.GetCode(name.str().c_str());
  return code ? code : "";
}

// Lists each pipe kind of the usage once, in the order of its first row: rows (u, A, x), (u, A,
// y), (u, B, x) give A, B. The list and the combo box get the same names in the same order. The
// remaining kinds go to the right-hand list, so no kind stands on both sides.
void ACD_CPipeTugiteMS::ShowUsage(const std::string& usage) {
  m_pipeIn.ResetContent();
  m_pipeOfJoints.ResetContent();
  std::vector<std::string> listed;
  for (int r = 0; r < m_count; ++r) {
    const tagZMF_PTMaster& row = m_rows[static_cast<uint32_t>(r)];
    const std::string pipe = field(row.pipe);
    const char* name = m_pipes.GetName(pipe.c_str());
    // A code without a name in the pipe table is left out of the boxes, but its row stays in
    // m_rows.
    if (field(row.yoto) != usage || !name || std::find(listed.begin(), listed.end(), pipe) != listed.end()) continue;
    listed.push_back(pipe);
    m_pipeIn.AddString(name);
    m_pipeOfJoints.AddString(name);
  }
  m_pipeIn.SetCurSel(0);
  m_pipeOfJoints.SetCurSel(0);
  // Remove works only from two listed kinds on, so the page does not let the user take the last
  // one from a usage.
  if (CWnd* b = GetDlgItem(kPipeRemove)) b->EnableWindow(listed.size() > 1);
  m_pipeOut.ResetContent();
  for (int i = 0; i < m_pipes.GetNum(); ++i) {
    const std::string code = field(m_pipes.GetData(i)->code);
    if (std::find(listed.begin(), listed.end(), code) == listed.end()) m_pipeOut.AddString(field(m_pipes.GetData(i)->name).c_str());
  }
  m_pipeOut.SetCurSel(0);
  if (CWnd* b = GetDlgItem(kPipeAdd)) b->EnableWindow(m_pipeOut.GetCount() > 0);
  ShowJoints(usage, listed.empty() ? std::string() : listed.front());
}

// Does for joint kinds what ShowUsage does for pipe kinds, counting only rows that match both
// usage and pipe kind. It leaves the pipe boxes alone, so adding or removing a joint kind keeps
// the pipe kind chosen in the combo box.
void ACD_CPipeTugiteMS::ShowJoints(const std::string& usage, const std::string& pipe) {
  m_jointIn.ResetContent();
  std::vector<std::string> listed;
  for (int r = 0; r < m_count; ++r) {
    const tagZMF_PTMaster& row = m_rows[static_cast<uint32_t>(r)];
    const std::string joint = field(row.joint);
    const char* name = m_joints.GetName(joint.c_str());
    if (field(row.yoto) != usage || field(row.pipe) != pipe || !name ||
        std::find(listed.begin(), listed.end(), joint) != listed.end())
      continue;
    listed.push_back(joint);
    m_jointIn.AddString(name);
  }
  m_jointIn.SetCurSel(0);
  if (CWnd* b = GetDlgItem(kJointRemove)) b->EnableWindow(listed.size() > 1);
  m_jointOut.ResetContent();
  for (int i = 0; i < m_joints.GetNum(); ++i) {
    const std::string code = field(m_joints.GetData(i)->code);
    if (std::find(listed.begin(), listed.end(), code) == listed.end()) m_jointOut.AddString(field(m_joints.GetData(i)->name).c_str());
  }
  m_jointOut.SetCurSel(0);
  if (CWnd* b = GetDlgItem(kJointAdd)) b->EnableWindow(m_jointOut.GetCount() > 0);
}

void ACD_CPipeTugiteMS::EnableApply() {
  if (CWnd* b = m_parent ? m_parent->GetDlgItem(ACD_MSM_APPLY) : nullptr) b->EnableWindow(TRUE);
}

// A pipe kind exists in the table only through its rows, so adding one means adding a row for each
// fitting joint kind among the candidates. Without a fitting candidate no row is added and the
// kind stays on the right.
void ACD_CPipeTugiteMS::AddPipe() {
  const std::string u = CurrentUsage();
  const char fig = m_yoto.GetFig(u.c_str());
  const std::string psel = Selected(m_pipeIn, false), pnew = Selected(m_pipeOut, false);
  const int remembered = m_pipeIn.GetCurSel();
  // Right after the first row of the usage and the selected pipe kind; past the end when none.
  int k = m_count;
  // With rows of the selected kind at 3, 4 and 5, k becomes 4; two new rows take 4 and 5, and the
  // old ones move to 6 and 7. The new kind is still listed right after the selected one, because
  // the order shown goes by first rows.
  for (int r = 0; r < m_count; ++r)
    if (field(m_rows[static_cast<uint32_t>(r)].yoto) == u && field(m_rows[static_cast<uint32_t>(r)].pipe) == psel) {
      k = r + 1;
      break;
    }
  if (!pnew.empty())
    for (uint32_t c = 0; c < m_candidates.count; ++c) {
      const tagZMF_PTMaster& cand = m_candidates[c];
      // A candidate with fig 0 fits every usage; another value must equal the fig of the current
      // usage.
      if (field(cand.pipe) != pnew || (cand.fig != 0 && cand.fig != fig)) continue;
      tagZMF_PTMaster r = row(u, pnew, field(cand.joint));
      bool ok = k >= static_cast<int>(m_rows.count) ? m_rows.Add(&r) : m_rows.Insert(&r, static_cast<uint32_t>(k));
      if (ok) {
        ++m_count;
        ++k;
      }
    }
  ShowUsage(u);
  // ShowUsage has set the selection back to index 0, while the new kind stands one below the
  // earlier selection. The limit keeps the index within the list, and a remembered -1 (nothing
  // selected) gives 0.
  if (m_pipeIn.GetCount() > 0) m_pipeIn.SetCurSel(std::min(remembered + 1, m_pipeIn.GetCount() - 1));
  EnableApply();
}

void ACD_CPipeTugiteMS::RemovePipe() {
  const std::string u = CurrentUsage(), psel = Selected(m_pipeIn, false);
  // Takes out the rows of all joint kinds of this usage and pipe kind. The index stays put only
  // after a successful removal; a failed one moves on, so the loop still ends.
  for (int r = 0; r < m_count;) {
    const tagZMF_PTMaster& row = m_rows[static_cast<uint32_t>(r)];
    if (field(row.yoto) == u && field(row.pipe) == psel && m_rows.RemoveAt(static_cast<uint32_t>(r))) {
      --m_count;
      continue;   // the next row now stands at this index
    }
    ++r;
  }
  ShowUsage(u);
  EnableApply();
}

// The pipe kind comes from the combo box of the joint half, not from the pipe list above, whose
// selection can differ.
void ACD_CPipeTugiteMS::AddJoint() {
  const std::string u = CurrentUsage();
  int psel = m_pipeOfJoints.GetCurSel();
  CString pname;
  if (psel >= 0) m_pipeOfJoints.GetLBText(psel, pname);
  const char* pc = m_pipes.GetCode(pname.str().c_str());
  const std::string p = pc ? pc : "";
  const std::string jsel = Selected(m_jointIn, true), jnew = Selected(m_jointOut, true);
  const int remembered = m_jointIn.GetCurSel();
  if (jnew.empty()) return;
  int k = m_count;
  for (int r = 0; r < m_count; ++r) {
    const tagZMF_PTMaster& row = m_rows[static_cast<uint32_t>(r)];
    if (field(row.yoto) == u && field(row.pipe) == p && field(row.joint) == jsel) {
      k = r + 1;
      break;
    }
  }
  tagZMF_PTMaster r = row(u, p, jnew);
  bool ok = k >= static_cast<int>(m_rows.count) ? m_rows.Add(&r) : m_rows.Insert(&r, static_cast<uint32_t>(k));
  if (ok) ++m_count;
  ShowJoints(u, p);
  if (m_jointIn.GetCount() > 0) m_jointIn.SetCurSel(std::min(remembered + 1, m_jointIn.GetCount() - 1));
  EnableApply();
}

// Unlike RemovePipe this takes out a single row, the first with all three codes, and ends the
// search there.
void ACD_CPipeTugiteMS::RemoveJoint() {
  const std::string u = CurrentUsage();
  int psel = m_pipeOfJoints.GetCurSel();
  CString pname;
  if (psel >= 0) m_pipeOfJoints.GetLBText(psel, pname);
  const char* pc = m_pipes.GetCode(pname.str().c_str());
  const std::string p = pc ? pc : "";
  const std::string jsel = Selected(m_jointIn, true);
  for (int r = 0; r < m_count; ++r) {
    const tagZMF_PTMaster& row = m_rows[static_cast<uint32_t>(r)];
    if (field(row.yoto) == u && field(row.pipe) == p && field(row.joint) == jsel) {
      if (m_rows.RemoveAt(static_cast<uint32_t>(r))) --m_count;
      break;
    }
  }
  ShowJoints(u, p);
  EnableApply();
}

void ACD_CPipeTugiteMS::SelectFirstUsageOf(const tagZMF_PTMaster* first) {
  m_usage.SetCurSel(0);
  ShowUsage(first ? field(first->yoto) : std::string());
}

int ACD_CPipeTugiteMS::ResetToDefault() {
  B_CAEAR<tagZMF_PTMaster> factory(50, 10);
  zmfReadPTMaster(&factory, ACD_CMSMenteFiles::FactoryPath("APTMS").c_str());
  m_rows = factory;
  m_count = static_cast<int>(m_rows.count);
  if (m_count <= 0) return 0;
  SelectFirstUsageOf(m_rows.GetAt(0));
  return 1;
}

uint32_t ACD_CPipeTugiteMS::ExportText() {
  const std::string path = acdPipeTugiteTextPath();
  std::string text = "//\n// [FileName: " + path + "]\n// 行はコメントです。\n";
  text += "// 用途(0-4) 直管(5-9) 継手(10-14) Fig(15)\n//--+----+----+ \n";
  for (int r = 0; r < m_count; ++r) {
    const tagZMF_PTMaster& row = m_rows[static_cast<uint32_t>(r)];
    char line[64];
    // Padding the usage to four characters puts the pipe code at column 5. A four-character pipe
    // code and a blank then bring the joint code to column 10, where ImportText cuts. With
    // four-character codes the line is 16 characters long, well within the buffer.
    std::snprintf(line, sizeof line, "%-4s %s %s \n", field(row.yoto).c_str(), field(row.pipe).c_str(), field(row.joint).c_str());
    text += line;
  }
  text += "//--+----+----+ \n";
  if (!zmfReplaceMasterFile(path.c_str(), text.data(), text.size())) {
    acdMsmMessage(ACD_MSG_CODETEXT_OPEN);
    return ACD_MSG_CODETEXT_OPEN;
  }
  acdMsmMessage(ACD_MSG_CODETEXT_DONE);
  return ACD_MSG_CODETEXT_DONE;
}

uint32_t ACD_CPipeTugiteMS::ImportText() {
  std::string text;
  if (!acdReadWholeFile(acdPipeTugiteTextPath(), text)) {
    acdMsmMessage(ACD_MSG_CODETEXT_OPEN);
    return ACD_MSG_CODETEXT_OPEN;
  }
  // Filled apart from the page, so a failure part way through leaves m_rows and the boxes as they
  // were.
  B_CAEAR<tagZMF_PTMaster> rows(50, 10);
  auto code = [](const std::string& line, size_t from) {
    // A line that ends before the column gives an empty code. The line "AB   CDEF GHIJ " gives
    // "AB", "CDEF" and "GHIJ".
    std::string s = from < line.size() ? line.substr(from, 5) : std::string();
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.pop_back();
    return s.substr(0, 4);   // a code field holds four characters
  };
  for (const std::string& line : acdTextLines(text)) {
    if (line.size() >= 2 && line.compare(0, 2, "//") == 0) continue;
    tagZMF_PTMaster r = row(code(line, 0), code(line, 5), code(line, 10));
    if (!rows.Add(&r)) {
      acdMsmMessage(ACD_MSG_CODETEXT_READ);
      return ACD_MSG_CODETEXT_READ;
    }
  }
  acdMsmMessage(ACD_MSG_CODETEXT_DONE);
  m_rows = rows;
  m_count = static_cast<int>(m_rows.count);
  SelectFirstUsageOf(m_count > 0 ? m_rows.GetAt(0) : nullptr);
  return ACD_MSG_CODETEXT_DONE;
}

// The path the user chose in the host's file dialog for a master file; empty when cancelled.
// `*chosen` tells an OK apart from a cancel.
static std::string askMasterFile(CWnd* parent, bool open, const char* title, bool* chosen) {
  B_CFileDialog dlg(open, "kmt", nullptr, OFN_HIDEREADONLY, "KMTﾌｧｲﾙ (*.kmt)|*.kmt||", parent, 0);
  dlg.SetTitle(title);
  dlg.SetInitialDir(zmfMasterPath("").c_str());
  *chosen = dlg.DoModal() == IDOK;
  return *chosen ? dlg.GetPathName().str() : std::string();
}

// Writes the rows as they stand on the page, applied or not. A result of 0 means either a cancel
// or a written file, as neither shows a message.
uint32_t ACD_CPipeTugiteMS::ExportMaster() {
  bool chosen = false;
  const std::string path = askMasterFile(this, false, "エクスポート処理", &chosen);
  if (!chosen) return 0;
  if (path.empty() || !zmfWritePTMaster(&m_rows, path.c_str())) {
    acdMsmMessage(ACD_MSG_CODETEXT_WRITE);
    return ACD_MSG_CODETEXT_WRITE;
  }
  return 0;
}

uint32_t ACD_CPipeTugiteMS::ImportMaster() {
  bool chosen = false;
  const std::string path = askMasterFile(this, true, "インポート処理", &chosen);
  if (!chosen) return 0;
  B_CAEAR<tagZMF_PTMaster> rows(50, 10);
  if (path.empty() || !zmfReadPTMaster(&rows, path.c_str())) {
    acdMsmMessage(ACD_MSG_CODETEXT_READ);
    return ACD_MSG_CODETEXT_READ;
  }
  m_rows = rows;
  m_count = static_cast<int>(m_rows.count);
  if (m_count > 0) {
    SelectFirstUsageOf(m_rows.GetAt(0));
    EnableApply();
  }
  return 0;
}

BOOL ACD_CPipeTugiteMS::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam), code = HIWORD(wParam);
  if (id == kUsage && code == CBN_SELCHANGE) {
    ShowUsage(CurrentUsage());
    return TRUE;
  }
  if (id == kPipeOfJoints && code == CBN_SELCHANGE) {
    int sel = m_pipeOfJoints.GetCurSel();
    CString name;
    if (sel >= 0) m_pipeOfJoints.GetLBText(sel, name);
    const char* pc = m_pipes.GetCode(name.str().c_str());
    ShowJoints(CurrentUsage(), pc ? pc : "");
    return TRUE;
  }
  // Clicks and menu commands carry code 0. An accelerator carries 1 but has no control handle, so
  // the lParam test lets it through too.
  if (code == BN_CLICKED || lParam == 0) {
    switch (id) {
      case kPipeAdd: AddPipe(); return TRUE;
      case kPipeRemove: RemovePipe(); return TRUE;
      case kJointAdd: AddJoint(); return TRUE;
      case kJointRemove: RemoveJoint(); return TRUE;
      // The results of the imports and exports can be dropped here, because the methods have
      // already shown their messages.
      case kImport: ImportMaster(); return TRUE;
      case kExport: ExportMaster(); return TRUE;
      case ACD_MSM_EXPORT_CODES: ExportText(); return TRUE;
      case ACD_MSM_IMPORT_CODES: ImportText(); return TRUE;
      default: break;
    }
  }
  return CDialog::OnCommand(wParam, lParam);
}
