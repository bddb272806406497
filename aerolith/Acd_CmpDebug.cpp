// The command choice and part image placement dialogs and the circle and arc count file (see
// Acd_CmpDebug.h).
#include "Acd_CmpDebug.h"

#include <cstdio>

#include "bcmncancel.h"
#include "cif_subset_sel.h"
#include "figstore.h"
#include "mfc/afxwin.h"
#include "zco_comp.h"
#include "zco_compdisp.h"
#include "mfc/afxfile.h"

namespace {

using K = ADL_CtlKind;
// The group box takes id -1 because no code looks it up. The template below derives its control
// count from this array, so a row can be added without touching a number.
const ADL_CtlDef kChoiceControls[] = {
    {-1, K::Group, "コマンド名", 6, 4, 130, 44, false, nullptr, false},
    {IDC_CHOICE_CHECK_LIST, K::Radio, "部材正誤一覧表", 14, 16, 110, 12, false, nullptr, false},
    {IDC_CHOICE_HAVE_LIST, K::Radio, "部材有無一覧表", 14, 30, 110, 12, false, nullptr, false},
    {IDOK, K::Button, "OK", 144, 6, 50, 14, false, nullptr, false},
    {IDCANCEL, K::Button, "ｷｬﾝｾﾙ", 144, 24, 50, 14, false, nullptr, false},
};
const ADL_DlgTemplate kChoiceTemplate = {ACD_CHOICE_CMD_TEMPLATE, "コマンド選択", 200, 54, "ＭＳ Ｐゴシック", 9,
                                         kChoiceControls,
                                         static_cast<int>(sizeof(kChoiceControls) / sizeof(kChoiceControls[0]))};

// Both group boxes share id -1, which is never queried. The other ids must stay in step with
// OnInitDialog, OnCtlNotify and OnOK, which reach the controls by id alone.
const ADL_CtlDef kDebugControls[] = {
    {-1, K::Group, "配置種別", 6, 4, 120, 84, false, nullptr, false},
    {IDC_CMPDBG_PLAN, K::Check, "平面図", 14, 16, 90, 12, false, nullptr, false},
    {IDC_CMPDBG_FRONT, K::Check, "正面図", 14, 30, 90, 12, false, nullptr, false},
    {IDC_CMPDBG_BACK, K::Check, "背面図", 14, 44, 90, 12, false, nullptr, false},
    {IDC_CMPDBG_RIGHT, K::Check, "右側面図", 14, 58, 90, 12, false, nullptr, false},
    {IDC_CMPDBG_LEFT, K::Check, "左側面図", 14, 72, 90, 12, false, nullptr, false},
    {-1, K::Group, "イメージ", 132, 4, 100, 44, false, nullptr, false},
    {IDC_CMPDBG_IN_FRAME, K::Radio, "枠内", 140, 16, 60, 12, false, nullptr, false},
    {IDC_CMPDBG_REAL_SIZE, K::Radio, "実寸", 140, 30, 60, 12, false, nullptr, false},
    {IDC_CMPDBG_THREE_SIZE, K::Check, "3サイズ表示", 140, 52, 80, 12, false, nullptr, false},
    {IDC_CMPDBG_COUNT_FILE, K::Check, "部品内の円、円弧の個数をファイルに出力する", 6, 94, 220, 12, false, nullptr, false},
    {IDC_CMPDBG_DATE_RANGE, K::Check, "登録日の範囲を絞って検索する", 6, 110, 220, 12, false, nullptr, false},
    {IDC_CMPDBG_DATE_FROM, K::Edit, "", 14, 126, 70, 12, false, nullptr, false},
    {IDC_CMPDBG_DATE_TILDE, K::Static, "～", 88, 128, 10, 10, false, nullptr, false},
    {IDC_CMPDBG_DATE_TO, K::Edit, "", 100, 126, 70, 12, false, nullptr, false},
    {IDOK, K::Button, "OK", 238, 6, 50, 14, false, nullptr, false},
    {IDCANCEL, K::Button, "ｷｬﾝｾﾙ", 238, 24, 50, 14, false, nullptr, false},
};
const ADL_DlgTemplate kDebugTemplate = {ACD_CMP_DEBUG_TEMPLATE, "部品イメージ配置", 294, 146, "ＭＳ Ｐゴシック", 9,
                                        kDebugControls,
                                        static_cast<int>(sizeof(kDebugControls) / sizeof(kDebugControls[0]))};

// The position in this array is the view number: m_views uses the same index and GetViewList turns
// it into a digit, so the back view at index 2 becomes '2'. Reordering the entries would change
// which pictures are chosen.
constexpr int kViewChecks[5] = {IDC_CMPDBG_PLAN, IDC_CMPDBG_FRONT, IDC_CMPDBG_BACK, IDC_CMPDBG_RIGHT, IDC_CMPDBG_LEFT};

// Drops the slashes and nothing else: "1/2/3" becomes "123". Neither the digits nor their number
// is checked, and no zeros are filled in.
std::string withoutSlashes(const std::string& s) {
  std::string out;
  for (char c : s)
    if (c != '/') out += c;
  return out;
}

}  // namespace

ACD_ChoiceCmd::ACD_ChoiceCmd(HWND parent) : ADL_CDialog("aerolith.DLL", 0, &kChoiceTemplate, parent) {}

// The radios are read before EndDialog, while the controls still exist, so that GetChoice can
// answer from m_choice afterwards.
void ACD_ChoiceCmd::OnOK() {
  m_choice = IsCtlChecked(IDC_CHOICE_CHECK_LIST) ? 0 : IsCtlChecked(IDC_CHOICE_HAVE_LIST) ? 1 : -1;
  EndDialog(IDOK);
}

Acd_CmpDebug::Acd_CmpDebug(HWND parent) : ADL_CDialog("aerolith.DLL", 0, &kDebugTemplate, parent) {}

// The opening state follows the members' initial values: m_placement 0 selects the frame, the date
// controls stay disabled while m_dateRange is 0, and the three-size check is hidden because it
// belongs to real size only.
BOOL Acd_CmpDebug::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  CheckRadio(IDC_CMPDBG_IN_FRAME, IDC_CMPDBG_REAL_SIZE, m_placement ? IDC_CMPDBG_REAL_SIZE : IDC_CMPDBG_IN_FRAME);
  for (int id : {IDC_CMPDBG_DATE_FROM, IDC_CMPDBG_DATE_TILDE, IDC_CMPDBG_DATE_TO}) EnableCtl(id, false);
  ShowCtl(IDC_CMPDBG_THREE_SIZE, false);
  return TRUE;
}

// Handles the clicks that change other controls or a flag and returns true for them; other ids and
// notification codes return false. The remaining checks are read once, in OnOK.
bool Acd_CmpDebug::OnCtlNotify(int id, int code, intptr_t) {
  if (code != BN_CLICKED) return false;
  switch (id) {
    case IDC_CMPDBG_DATE_RANGE:
      // The flag is flipped on each click, not read from the control, so it relies on the check
      // starting unset and on every click arriving here.
      m_dateRange = m_dateRange ? 0 : 1;
      for (int c : {IDC_CMPDBG_DATE_FROM, IDC_CMPDBG_DATE_TILDE, IDC_CMPDBG_DATE_TO}) EnableCtl(c, m_dateRange != 0);
      return true;
    case IDC_CMPDBG_IN_FRAME:
      m_threeSize = 0;
      ShowCtl(IDC_CMPDBG_THREE_SIZE, false);
      return true;
    case IDC_CMPDBG_REAL_SIZE:
      ShowCtl(IDC_CMPDBG_THREE_SIZE, true);
      return true;
    case IDC_CMPDBG_THREE_SIZE:
      m_threeSize = m_threeSize ? 0 : 1;
      return true;
    default: return false;
  }
}

// Copies the controls into members so that the getters work once the dialog is closed. m_dateRange
// and m_threeSize are missing here because OnCtlNotify has already kept them. The date texts are
// stored as typed, and their slashes are removed only in the getters.
void Acd_CmpDebug::OnOK() {
  for (int i = 0; i < 5; ++i) m_views[i] = IsCtlChecked(kViewChecks[i]) ? 1 : 0;
  m_placement = IsCtlChecked(IDC_CMPDBG_REAL_SIZE) ? 1 : 0;
  m_countFile = IsCtlChecked(IDC_CMPDBG_COUNT_FILE) ? 1 : 0;
  m_from = CtlText(IDC_CMPDBG_DATE_FROM);
  m_to = CtlText(IDC_CMPDBG_DATE_TO);
  EndDialog(IDOK);
}

std::string Acd_CmpDebug::GetDateFrom() const { return withoutSlashes(m_from); }
std::string Acd_CmpDebug::GetDateTo() const { return withoutSlashes(m_to); }

// Either pointer may be null when the caller wants only the other answer. With plan and back
// checked the list is '0', '2'; with the count file asked for it is '0' to '4' whatever is
// checked. An empty list is possible.
void Acd_CmpDebug::GetViewList(std::vector<char>* views, int* inFrame) const {
  if (views) {
    views->clear();
    for (int i = 0; i < 5; ++i)
      if (m_countFile || m_views[i]) views->push_back(static_cast<char>('0' + i));
  }
  if (inFrame) *inFrame = m_placement == 0 ? 1 : 0;
}

// A null code leaves the first column empty. The buffer limits a row to 127 characters; snprintf
// cuts a longer one at its end, where the counts stand.
void acdAddCircleArcRow(std::vector<std::string>* rows, const char* code, int circles, int arcs) {
  if (!rows) return;
  char b[128];
  std::snprintf(b, sizeof b, "%s,%d,%d", code ? code : "", circles, arcs);
  rows->push_back(b);
}

void acdCountCirclesArcs(std::vector<std::string>* rows, const char* code, B_FigNode* part) {
  if (!part || !bfigIsAlive(part)) return;
  int circles = 0, arcs = 0;
  BFG_CWalkNode walk(part, 2, 32);
  for (B_FigNode* f = walk.Next(); f; f = walk.Next()) {
    // The walk can return the part figure itself, which is not one of its own contents.
    if (f == part || (f->flags & FIG_NODE_NODATA)) continue;
    // Only the low 16 bits hold the basic kind, so 0x10040 still counts as a circle (0x40 is 64).
    const uint32_t k = f->kind & 0xFFFF;
    circles += k == 64 ? 1 : 0;
    arcs += k == 72 ? 1 : 0;
  }
  if (circles || arcs) acdAddCircleArcRow(rows, code, circles, arcs);
}

// False means a failure after the file was opened; what had been written by then is left on disk.
bool acdWriteCircleArcCsv(const std::vector<std::string>& rows, const char* path) {
  if (rows.empty()) return true;
  CStdioFile file;
  if (!path || !file.Open(path, CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive | CFile::typeText))
    return true;
  try {
    file.WriteString("部品コード,円の個数,円弧の個数\n");
    for (const std::string& r : rows) file.WriteString((r + "\n").c_str());
    // Close belongs inside the try because buffered text may reach the disk only here, and that
    // can fail as well.
    file.Close();
  } catch (CException* e) {
    // MFC exceptions are caught by pointer and must be released with Delete. The file may already
    // be closed when Close itself threw, hence the IsOpen test.
    e->Delete();
    if (file.IsOpen()) file.Close();
    return false;
  }
  return true;
}

// Each early return closes whatever was opened before it, so a new exit must do the same. The
// component file is opened here only to test whether a picture exists; the picture itself is
// loaded through its path.
int acmdDebugCountCircleArc(const char* compFile, const char* dbPath, const std::vector<char>& views) {
  if (!compFile || !dbPath) return 0;
  CIF_SDB db;
  if (!db.Open(dbPath, 0, 0, nullptr)) {
    AfxMessageBox("データベースファイルの読込みに失敗しました", MB_OK);
    return 0;
  }
  BCO_CComp comp;
  if (!comp.OpenFile(compFile)) {
    db.Close();
    AfxMessageBox("指定ファイルの読込みに失敗しました", MB_OK);
    return 0;
  }
  db.MoveFirst();
  if (db.IsEOF()) {
    db.Close();
    comp.CloseFile();
    AfxMessageBox("データベースが不正です", MB_OK);
    return 0;
  }
  std::vector<std::string> rows;
  {
    CWaitCursor wait;
    // Cancel is polled before the first record and again after each one, so a record that has been
    // started is finished for all its views.
    bool stop = bcmnCancel(1) != 0;
    for (; !stop && !db.IsEOF(); db.MoveNext()) {
      std::string name(db.m_PartCode.GetString(), static_cast<size_t>(db.m_PartCode.GetLength()));
      // The view digit replaces the second character, so a shorter code cannot name a picture.
      if (name.size() >= 2) {
        for (char d : views) {
          // Only this character changes between views: a code starting "A0" is looked up as "A2"
          // for view '2'. The changed name is also the code written to the row.
          name[1] = d;
          if (!comp.GetBase(name.c_str())) continue;   // no picture of that view: nothing counted
          ZCO_CCompDisp picture;
          if (picture.SeqFileToNodeLink(name.c_str(), compFile)) acdCountCirclesArcs(&rows, name.c_str(), picture.GetPartNode());
        }
      }
      stop = bcmnCancel(1) != 0;
    }
    // Stopping does not discard the rows gathered so far; they are still written below.
    if (stop) AfxMessageBox("処理を中断します", MB_OK);
  }
  db.Close();
  comp.CloseFile();
  std::string out(compFile);
  // Cuts four characters, a dot and a three-letter extension: "lib.NCP" gives "lib円_円弧データ.csv". A
  // path shorter than that leaves the bare file name, which is relative to the current directory.
  out = out.size() >= 4 ? out.substr(0, out.size() - 4) : std::string();
  out += "円_円弧データ.csv";
  return acdWriteCircleArcCsv(rows, out.c_str()) ? 1 : 0;
}
