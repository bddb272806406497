// The File page of the drawing-settings sheet (see ACD_CFilePage.h).
#include "ACD_CFilePage.h"

#include <cstdio>
#include <iterator>
#include <memory>

#include "ACD_CDrawSheet.h"
#include "aif_yotoswap.h"
#include "bfiledlg.h"
#include "codekit.h"
#include "framekit.h"
#include "zfl_hyojun.h"

namespace {
using K = ADL_CtlKind;
// Lets the user choose the rule for new drawings and moves settings between rule files and the
// sheet. The sheet fills `mode` and `path` before opening, the button handlers change them,
// refresh() shows them, and OnOK stores them in the shared rule source. Applying a rule loads it
// into the sheet's working record, and saving writes that record to a file, so both need `sheet`.
// Check() stands before leaving the page, before OK and before applying a rule.
const ADL_CtlDef kControls[] = {
    {1770, K::Group, "作図規則の選択", 7, 4, 245, 90, false, nullptr, false},
    {1772, K::Static, "※新規図面に適用される作図規則を", 14, 16, 200, 8, false, nullptr, false},
    {1773, K::Static, "選択します。", 14, 26, 200, 8, false, nullptr, false},
    {IDC_FILE_RULE_FILE, K::Radio, "作図規則ﾌｧｲﾙ", 14, 40, 80, 10, false, nullptr, false},
    {IDC_FILE_INITIAL, K::Radio, "初期値", 120, 40, 80, 10, false, nullptr, false},
    {IDC_FILE_NAME_LABEL, K::Static, "ﾌｧｲﾙ名：", 14, 56, 40, 8, false, nullptr, false},
    {IDC_FILE_PATH, K::Static, "", 56, 56, 190, 8, false, nullptr, false},
    {IDC_FILE_CHOOSE, K::Button, "ﾌｧｲﾙの選択(&B)...", 14, 70, 100, 14, false, nullptr, false},
    {IDC_FILE_APPLY, K::Button, "作図規則を現在の図面に適用する(&A)", 7, 100, 245, 14, false, nullptr, false},
    {1774, K::Group, "作図規則の保存", 7, 120, 245, 50, false, nullptr, false},
    {1775, K::Static, "※現在の設定内容を作図規則ﾌｧｲﾙ", 14, 132, 200, 8, false, nullptr, false},
    {1776, K::Static, "として保存します。", 14, 142, 200, 8, false, nullptr, false},
    {IDC_FILE_SAVE, K::Button, "作図規則ﾌｧｲﾙ保存(&S)...", 14, 152, 100, 14, false, nullptr, false},
};
const ADL_DlgTemplate kTemplate{ACD_FILEPAGE_TEMPLATE, "ﾌｧｲﾙ", 260, 210, "ＭＳ Ｐゴシック", 9, kControls,
                                static_cast<int>(std::size(kControls))};

constexpr const char* kExt = "drl";
// Lives as long as the module, so each successful save raises the proposed number. The first
// proposal is "作図規則1.drl"; if that dialog is cancelled the counter returns to 0 and 1 is proposed
// again.
int s_saveCounter = 0;

// Returns the button pressed, or 0 when the message could not be set up. The confirmation in
// onApplyRule treats that 0 as not confirmed.
int message(uint32_t code, const char* insert = nullptr) {
  const char* inserts[] = {insert, nullptr};
  if (!bmsgSet(code, 4, insert ? inserts : nullptr, 0)) return 0;
  return bmsgDispMsgBox(0);
}

// The folder part of a path, up to and including its last backslash; the host's user data
// folder when the path is empty.
std::string folderOf(const std::string& path) {
  if (path.empty()) return BGB_sCSys.pathData.GetDir_UserData();
  const size_t cut = path.find_last_of('\\');
  // "C:\rules\a.drl" gives "C:\rules\"; a bare file name gives an empty string. The backslash is
  // kept because onChoose appends the file pattern directly.
  return cut == std::string::npos ? std::string() : path.substr(0, cut + 1);
}

// The save dialog of a drawing-rule file.
class ACD_CShokFileDialog : public B_CFileDialog {
 public:
  using B_CFileDialog::B_CFileDialog;
};
}  // namespace

int acdDrawRuleSaveCounter() { return s_saveCounter; }

ACD_CFilePage::ACD_CFilePage() : ACD_CDrawPropertyPage(&kTemplate) {}

BOOL ACD_CFilePage::OnInitDialog() {
  ACD_CDrawPropertyPage::OnInitDialog();
  refresh();
  return TRUE;
}

// Brings the controls in line with `mode` and `path`; any mode but 1 is shown, and then kept, as
// 0. As it goes through setMode, it also marks the page as modified.
void ACD_CFilePage::refresh() {
  CheckRadio(IDC_FILE_RULE_FILE, IDC_FILE_INITIAL, mode == 1 ? IDC_FILE_RULE_FILE : IDC_FILE_INITIAL);
  setMode(mode == 1 ? 1 : 0);
  CWnd text;
  if (text.Attach(CtlHwnd(IDC_FILE_PATH))) {
    acdSetPathTextEllipsis(path.c_str(), &text);
    // Gives the handle back before `text` ends, because the control belongs to the dialog and not
    // to this temporary wrapper.
    text.Detach();
  }
}

void ACD_CFilePage::setMode(int m) {
  mode = m;
  for (int id : {IDC_FILE_NAME_LABEL, IDC_FILE_PATH, IDC_FILE_CHOOSE}) EnableCtl(id, m == 1);
  SetModified(TRUE);
}

// Mode 1 with an empty path is refused, with the focus moved to the button that cures it. Mode 0
// needs no path and passes.
bool ACD_CFilePage::Check() {
  if (!UpdateData(TRUE)) return false;
  if (mode == 1 && path.empty()) {
    message(ACD_MSG_FILE_NO_PATH);
    SetFocusCtl(IDC_FILE_CHOOSE);
    return false;
  }
  return true;
}

BOOL ACD_CFilePage::OnKillActive() { return Check() ? TRUE : FALSE; }

void ACD_CFilePage::OnOK() {
  if (!Check()) return;
  ZFL_CHyojunSource& rule = *zflHyojunSource(5);
  rule.mode = mode;
  // An empty path is not stored, so choosing the initial values without a file keeps the file
  // named earlier in the rule source.
  if (!path.empty()) rule.path = path;
}

void ACD_CFilePage::onChoose() {
  // The buffer works both ways: it goes in as a search pattern such as "C:\rules\*.drl" and comes
  // back as the chosen path. A cancelled choice returns before `path` is touched.
  char buf[ZFL_HYOJUN_PATH] = {};
  std::snprintf(buf, sizeof buf, "%s*.%s", folderOf(path).c_str(), kExt);
  if (!zflSelUserShokFile(5, buf, 1, this)) return;
  auto scratch = std::make_unique<ZGB_CShoki>();
  // The record read here is dropped; only the path left in `buf` after the call is kept. The
  // sheet's settings change only through onApplyRule.
  zflGetDirectHyojunData(5, bgbZidToPtr(BGB_sCSys.curZid), buf, 1, scratch.get(), 0);
  path = buf;
  refresh();
  SetModified(TRUE);
}

void ACD_CFilePage::onApplyRule() {
  if (!Check()) return;
  const std::string what = mode == 1 ? "作図規則ﾌｧｲﾙ\n" + path + "\n" : std::string("Kovo初期値");
  if (message(ACD_MSG_FILE_CONFIRM, what.c_str()) != IDYES) return;
  if (!sheet) return;
  // The rule's usage rows replace the sheet's: re-orderings collected so far no longer apply.
  if (sheet->swap) sheet->swap->Init();
  // Starts as a copy of the sheet's record and reaches the sheet only after a successful read, so
  // a failed read leaves `working` as it was.
  auto scratch = std::make_unique<ZGB_CShoki>(sheet->working);
  char buf[ZFL_HYOJUN_PATH] = {};
  std::snprintf(buf, sizeof buf, "%s", path.c_str());
  if (!zflGetDirectHyojunData(5, bgbZidToPtr(BGB_sCSys.curZid), buf, mode, scratch.get(), 0)) return;
  // The read may alter the path in the buffer, so the page takes over what came back.
  if (path != buf) path = buf;
  refresh();
  // The rule is now in the working copy only; the drawing gets it with OK or Apply, which
  // SetModified makes available.
  sheet->LoadShoki(*scratch);
  SetModified(TRUE);
  message(ACD_MSG_FILE_APPLIED);
}

// An enabled Apply button means changes are pending, and saving is refused until they are applied.
// StoreAllPages then brings `working` up to date, as the file is written from it.
void ACD_CFilePage::onSave() {
  if (!sheet) return;
  if (CWnd* apply = sheet->GetSheetButton(BDL_SHEET_APPLY_ID); apply && apply->IsWindowEnabled()) {
    message(ACD_MSG_FILE_UNAPPLIED);
    return;
  }
  if (!sheet->StoreAllPages()) return;
  ++s_saveCounter;
  char name[64];
  std::snprintf(name, sizeof name, "作図規則%d.%s", s_saveCounter, kExt);
  const std::string folder = folderOf(path);
  char filter[128];
  std::snprintf(filter, sizeof filter, "%s (*.%s)|*.%s||", "作図規則ﾌｧｲﾙ", kExt, kExt);
  // An empty name or a failed save opens the dialog again with the same proposed name. Only a
  // successful save returns from inside the loop; cancelling breaks out and gives the number back.
  for (;;) {
    ACD_CShokFileDialog dlg(FALSE, kExt, name, OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | 0x28000, filter, this);
    dlg.SetInitialDir(folder.c_str());
    dlg.SetTitle("作図規則ﾌｧｲﾙの保存");
    if (dlg.DoModal() != IDOK) break;
    const std::string chosen = dlg.GetPathName().str();
    if (chosen.empty()) {
      message(ACD_MSG_FILE_EMPTY_NAME);
      continue;
    }
    if (acdSaveDrawRuleFile(chosen.c_str(), &sheet->working, 0)) {
      // The file just saved becomes the chosen rule, and the page switches to rule-file mode.
      path = chosen;
      mode = 1;
      refresh();
      return;
    }
  }
  --s_saveCounter;
}

bool ACD_CFilePage::OnCtlNotify(int id, int code, intptr_t arg) {
  if (code == BN_CLICKED) {
    switch (id) {
      case IDC_FILE_RULE_FILE: setMode(1); return true;
      case IDC_FILE_INITIAL: setMode(0); return true;
      case IDC_FILE_CHOOSE: onChoose(); return true;
      case IDC_FILE_APPLY: onApplyRule(); return true;
      case IDC_FILE_SAVE: onSave(); return true;
      default: break;
    }
  }
  return ACD_CDrawPropertyPage::OnCtlNotify(id, code, arg);
}
