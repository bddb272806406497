// Modal dialogs built from a registered template and driven by the session: data exchange,
// validation that keeps the dialog open, buttons through the message map, and the default
// cancel when nothing is queued.
#include <gtest/gtest.h>
#include "mfc/afx.h"
#include "session.h"
#include "win32/win32_internal.h"
#include "mfc/afxwin_internal.h"
#include "host_test.h"

namespace {

constexpr int kDlg = 4500;
enum { kName = 1101, kCount = 1102, kRatio = 1103, kCheck = 1104, kRadio1 = 1105, kRadio2, kRadio3, kKind = 1108,
       kCalc = 1109, kResult = 1110 };

HS_DIALOG_TEMPLATE({kDlg, "寸法設定", WS_POPUP | WS_CAPTION, {
    {kName, WC_EDITA, "", ES_AUTOHSCROLL},
    {kCount, WC_EDITA, "", ES_NUMBER},
    {kRatio, WC_EDITA, ""},
    {kCheck, WC_BUTTONA, "保温", BS_AUTOCHECKBOX},
    {kRadio1, WC_BUTTONA, "中心", BS_AUTORADIOBUTTON | WS_GROUP},
    {kRadio2, WC_BUTTONA, "上端", BS_AUTORADIOBUTTON},
    {kRadio3, WC_BUTTONA, "下端", BS_AUTORADIOBUTTON},
    {kKind, WC_COMBOBOXA, "", CBS_DROPDOWNLIST | WS_GROUP, false, {"なし", "上り", "下り"}},
    {kCalc, WC_BUTTONA, "計算", BS_PUSHBUTTON},
    {kResult, WC_STATICA, ""},
    {IDOK, WC_BUTTONA, "OK", BS_DEFPUSHBUTTON},
    {IDCANCEL, WC_BUTTONA, "キャンセル", BS_PUSHBUTTON},
}});

class SizeDialog : public CDialog {
 public:
  SizeDialog() : CDialog(kDlg) {}
  CString name = "初期";
  int count = 5;
  double ratio = 0.25;
  int check = 0;
  int radio = 0;
  int kind = 1;
  int initCalls = 0;
  int nameChanges = 0;
  CString preset;   // a text the program puts into the name field, past its limit

 protected:
  void DoDataExchange(CDataExchange* pDX) override {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, kName, name);
    DDV_MaxChars(pDX, name, 8);
    DDX_Text(pDX, kCount, count);
    DDV_MinMaxInt(pDX, count, 1, 99);
    DDX_Text(pDX, kRatio, ratio);
    DDV_MinMaxDouble(pDX, ratio, 0.0, 1.0);
    DDX_Check(pDX, kCheck, check);
    DDX_Radio(pDX, kRadio1, radio);
    DDX_CBIndex(pDX, kKind, kind);
  }
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    ++initCalls;
    if (!preset.IsEmpty()) SetDlgItemText(kName, preset);
    return TRUE;
  }
  afx_msg void OnCalc() {
    CString t;
    t.Format("%d", GetDlgItemInt(kCount) * 2);
    SetDlgItemText(kResult, t);
  }
  afx_msg void OnNameChange() { ++nameChanges; }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(SizeDialog, CDialog)
  ON_BN_CLICKED(kCalc, OnCalc)
  ON_EN_CHANGE(kName, OnNameChange)
END_MESSAGE_MAP()

// OK starts disabled; the calculation button enables it.
class LockedOkDialog : public SizeDialog {
 public:
  int oks = 0;

 protected:
  BOOL OnInitDialog() override {
    SizeDialog::OnInitDialog();
    ::EnableWindow(::GetDlgItem(m_hWnd, IDOK), FALSE);
    return TRUE;
  }
  afx_msg void OnUnlock() { ::EnableWindow(::GetDlgItem(m_hWnd, IDOK), TRUE); }
  void OnOK() override {
    ++oks;
    SizeDialog::OnOK();
  }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(LockedOkDialog, SizeDialog)
  ON_BN_CLICKED(kCalc, OnUnlock)
END_MESSAGE_MAP()

class ModalDialog : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    main = hs::createWindow("HostFrame", "host", WS_VISIBLE, nullptr, 0);
    hs::setMainWindow(main);
    hs::setUiSession(&session);
  }
  void TearDown() override { hs::setUiSession(nullptr); HostTest::TearDown(); }
  HWND main = nullptr;
  FakeSession session;
};

TEST_F(ModalDialog, NothingQueuedCancelsAndLogsTheDefault) {
  SizeDialog dlg;
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_EQ(dlg.initCalls, 1);
  EXPECT_EQ(dlg.name, "初期");   // a cancelled dialog reads nothing back
  EXPECT_EQ(dlg.m_hWnd, nullptr);
  EXPECT_EQ(hs::openDialog(kDlg), nullptr);
  EXPECT_TRUE(IsWindowEnabled(main));   // the owner takes input again
  auto d = eventsOf("dialog");
  ASSERT_EQ(d.size(), 1u);
  EXPECT_EQ(d[0].code, kDlg);
  EXPECT_EQ(d[0].text, "寸法設定");
  EXPECT_EQ(d[0].answer, "cancel");
  EXPECT_TRUE(d[0].byDefault);

  hs::setUiSession(nullptr);   // no session at all: the same default
  SizeDialog again;
  EXPECT_EQ(again.DoModal(), IDCANCEL);
}

TEST_F(ModalDialog, QueuedValuesAreReadBackOnOk) {
  session.set(kDlg, kName, "ｽﾄｯｸ分類");
  session.set(kDlg, kCount, "42");
  session.set(kDlg, kRatio, " 0.5 ");
  session.set(kDlg, kCheck, "1");
  session.press(kDlg, kRadio3);
  session.set(kDlg, kKind, "下り");
  session.press(kDlg, kCalc);
  session.ok(kDlg);
  SizeDialog dlg;
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.name, "ｽﾄｯｸ分類");
  EXPECT_EQ(dlg.count, 42);
  EXPECT_DOUBLE_EQ(dlg.ratio, 0.5);
  EXPECT_EQ(dlg.check, 1);
  EXPECT_EQ(dlg.radio, 2);
  EXPECT_EQ(dlg.kind, 2);
  EXPECT_GE(dlg.nameChanges, 2);   // the initial fill and the typed name
  auto d = eventsOf("dialog");
  ASSERT_EQ(d.size(), 1u);
  EXPECT_EQ(d[0].answer, "ok");
  EXPECT_FALSE(d[0].byDefault);
  EXPECT_TRUE(eventsOf("msgbox").empty());
}

TEST_F(ModalDialog, TextLimitCountsBytes) {
  // DDV_MaxChars limits the edit to 8 bytes: a typed ninth byte is not taken, and a
  // double-byte character is not split.
  session.set(kDlg, kName, "ｽﾄｯｸ分類X");
  session.ok(kDlg);
  SizeDialog dlg;
  ASSERT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.name, "ｽﾄｯｸ分類");
  session.set(kDlg, kName, "ｱ分類分類");
  session.ok(kDlg);
  SizeDialog two;
  ASSERT_EQ(two.DoModal(), IDOK);
  EXPECT_EQ(two.name, "ｱ分類分");
}

TEST_F(ModalDialog, RefusedValuesKeepTheDialogOpenUntilCorrected) {
  SizeDialog dlg;
  dlg.preset = "とても長い名前";   // 14 bytes, put there by the program past the limit
  session.ok(kDlg);                  // refused: name too long
  session.set(kDlg, kName, "短い");
  session.set(kDlg, kCount, "100");
  session.ok(kDlg);                  // refused: count out of range
  session.set(kDlg, kCount, "");
  session.ok(kDlg);                  // refused: no number
  session.set(kDlg, kCount, "7");
  session.set(kDlg, kRatio, "1.5");
  session.ok(kDlg);                  // refused: ratio out of range
  session.set(kDlg, kRatio, "1");
  session.ok(kDlg);
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.name, "短い");
  EXPECT_EQ(dlg.count, 7);
  EXPECT_DOUBLE_EQ(dlg.ratio, 1.0);
  auto boxes = eventsOf("msgbox");
  ASSERT_EQ(boxes.size(), 4u);
  EXPECT_EQ(boxes[0].text, "8 文字以内で入力してください。");
  EXPECT_EQ(boxes[1].text, "1 から 99 までの整数を入力してください。");
  EXPECT_EQ(boxes[2].text, "整数を入力してください。");
  EXPECT_EQ(boxes[3].text, "0 から 1 までの数値を入力してください。");
  EXPECT_EQ(boxes[0].code, MB_ICONEXCLAMATION);
}

TEST_F(ModalDialog, ButtonsGoThroughTheMessageMapAndRefusedActionsAreNoted) {
  struct Peek : SizeDialog {
    CString result;
    void OnOK() override {
      GetDlgItemText(kResult, result);
      SizeDialog::OnOK();
    }
  } dlg;
  session.set(kDlg, kCount, "21");
  session.press(kDlg, kCalc);
  session.set(kDlg, 9999, "x");   // no such control
  session.set(kDlg, kCount, "x");   // digits only
  session.ok(kDlg);
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.result, "42");
  auto notes = eventsOf("note");
  ASSERT_EQ(notes.size(), 2u);
  EXPECT_EQ(notes[0].code, 9999);
  EXPECT_EQ(notes[1].code, kCount);
}

TEST_F(ModalDialog, OkDoesNothingWhileTheOkButtonIsDisabled) {
  session.set(kDlg, kCount, "0");   // out of range: an OK that ran would be refused with a message
  session.ok(kDlg);                 // OK disabled: nothing happens
  session.press(kDlg, kCalc);       // enables OK
  session.set(kDlg, kCount, "7");
  session.ok(kDlg);
  LockedOkDialog dlg;
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.oks, 1);
  EXPECT_EQ(dlg.count, 7);
  auto notes = eventsOf("note");
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_EQ(notes[0].code, IDOK);
}

TEST_F(ModalDialog, CancelQueuedIsNotTheDefault) {
  session.set(kDlg, kCount, "50");
  session.cancel(kDlg);
  SizeDialog dlg;
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_EQ(dlg.count, 5);
  auto d = eventsOf("dialog");
  ASSERT_EQ(d.size(), 1u);
  EXPECT_FALSE(d[0].byDefault);
}

TEST_F(ModalDialog, UnknownTemplateFails) {
  CDialog dlg(4711);
  EXPECT_EQ(dlg.DoModal(), -1);
  EXPECT_TRUE(IsWindowEnabled(main));
  EXPECT_EQ(eventsOf("diag").size(), 1u);
}

}  // namespace
