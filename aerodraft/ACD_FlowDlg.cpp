// The flow input, the tolerance panel and the size and flow input of the flow command.
#include "ACD_FlowDlg.h"
#include <cstdio>
#include <cstdlib>
#include <string>
#include "ACC_FigNode.h"
#include "ACD_FlowSizeTable.h"
#include "framekit.h"
#include "geomkit.h"
#include "lschk.h"

// Builds the small dialogs of the flow command from the control tables below and turns the typed
// text into checked numbers. The two input dialogs leave their result in public members before
// they end with IDOK; a value out of range brings a message and keeps the dialog open. The
// tolerance panel has no OK button, so it works from the notifications of its edit: an accepted
// change goes to m_dTolerance, and leaving the edit copies that to this variable. A new panel
// starts from the variable.
double acmdFlowTolerance = 10.0;

namespace {

using K = ADL_CtlKind;

// A row gives id, kind and text, then left, top, width and height. The template takes its count
// from std::size, so a new row needs no other edit.
const ADL_CtlDef kInputControls[] = {
    {-1, K::Static, "流量(&R)：", 8, 10, 36, 10, false, nullptr, false},
    {IDC_FLOW_VALUE, K::Edit, "", 46, 8, 60, 12, false, nullptr, false},
    {-1, K::Static, "[L/min]", 110, 10, 30, 10, false, nullptr, false},
    {IDOK, K::Button, "OK", 148, 6, 50, 14, false, nullptr, false},
    {IDCANCEL, K::Button, "キャンセル", 148, 24, 50, 14, false, nullptr, false},
    {IDC_FLOW_HELP, K::Button, "ヘルプ(&H)", 148, 42, 50, 14, false, nullptr, false},
};
const ADL_DlgTemplate kInputTemplate = {ACD_FLOW_INPUT_TEMPLATE, "流量チェック", 204, 62, "ＭＳ Ｐゴシック", 9,
                                        kInputControls, int(std::size(kInputControls))};

const ADL_CtlDef kCheckControls[] = {
    {-1, K::Static, "分岐流量の誤差許容値(&G)：", 4, 6, 96, 10, false, nullptr, false},
    {IDC_FLOW_TOLERANCE, K::Edit, "", 102, 4, 36, 12, false, nullptr, false},
    {-1, K::Static, "%", 140, 6, 10, 10, false, nullptr, false},
};
const ADL_DlgTemplate kCheckTemplate = {ACD_FLOW_CHECK_TEMPLATE, "分岐流量チェック", 156, 20, "ＭＳ Ｐゴシック", 9,
                                        kCheckControls, int(std::size(kCheckControls))};

const ADL_CtlDef kYokeiControls[] = {
    {-1, K::Static, "呼径(&Y)：", 8, 10, 36, 10, false, nullptr, false},
    {IDC_FLOW_YOKEI_SIZE, K::Edit, "", 46, 8, 50, 12, false, nullptr, false},
    {-1, K::Static, "流量(&R)：", 8, 28, 36, 10, false, nullptr, false},
    {IDC_FLOW_YOKEI_FLOW, K::Edit, "", 46, 26, 50, 12, false, nullptr, false},
    {IDOK, K::Button, "OK", 110, 6, 50, 14, false, nullptr, false},
    {IDCANCEL, K::Button, "キャンセル", 110, 24, 50, 14, false, nullptr, false},
    {IDC_FLOW_HELP, K::Button, "ヘルプ(&H)", 110, 42, 50, 14, false, nullptr, false},
};
const ADL_DlgTemplate kYokeiTemplate = {ACD_FLOW_YOKEI_TEMPLATE, "呼径／流量追加", 166, 62, "ＭＳ Ｐゴシック", 9,
                                        kYokeiControls, int(std::size(kYokeiControls))};

const ADL_CtlDef kGetAttControls[] = {
    {IDC_FLOW_GETATT_ALL, K::Button, "全呼径取得(&A)", 8, 8, 90, 14, false, nullptr, false},
    {IDC_FLOW_GETATT_ONE, K::Button, "指定管の呼径取得(&S)", 8, 26, 90, 14, false, nullptr, false},
    {IDCANCEL, K::Button, "キャンセル", 8, 44, 90, 14, false, nullptr, false},
};
const ADL_DlgTemplate kGetAttTemplate = {ACD_FLOW_GETATT_TEMPLATE, "配管直管の呼径取得", 106, 64, "ＭＳ Ｐゴシック", 9,
                                         kGetAttControls, int(std::size(kGetAttControls))};

CString oneDecimal(double v) {
  CString s;
  s.Format("%.1f", v);
  return s;
}

}  // namespace

CString acmdFlowFormatFlow(double flow) {
  // The number of decimals is chosen from the flow before rounding, so 99.96 still gets one
  // decimal and reads 100.0, while 0.456 gets two and reads 0.46.
  const int decimals = acmdFlowFlowDecimals(flow);
  CString s;
  s.Format("%.*f", decimals, lcalcRoundDouble(flow, decimals));
  return s;
}

// ---- flow input -----------------------------------------------------------------------------------

ACD_FlowInputDlg::ACD_FlowInputDlg(HWND parent, double flow)
    : ADL_CDialog(ADFT_MODULE_NAME, 0, &kInputTemplate, parent), m_dFlow(flow) {}

void ACD_FlowInputDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  // The edit is only read here. OnInitDialog and OnOK write it through acmdFlowFormatFlow, because
  // the number of decimals depends on the value.
  if (pDX->m_bSaveAndValidate) DDX_Text(pDX, IDC_FLOW_VALUE, m_dFlow);
}

BOOL ACD_FlowInputDlg::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  m_dFlow = acmdFlowRoundFlow(m_dFlow);
  SetCtlText(IDC_FLOW_VALUE, acmdFlowFormatFlow(m_dFlow).str());
  return TRUE;
}

void ACD_FlowInputDlg::OnOK() {
  if (!UpdateData(TRUE)) return;
  // Both limits are allowed, and the test is made before the rounding. Returning without EndDialog
  // keeps the dialog open for another try.
  if (m_dFlow < 0.0 || m_dFlow > 999999.0) {
    acmdFlowShowMessage(adftMsg(0x5004007B), " 0.00", "999999");
    SetFocusCtl(IDC_FLOW_VALUE);
    return;
  }
  m_dFlow = acmdFlowRoundFlow(m_dFlow);
  SetCtlText(IDC_FLOW_VALUE, acmdFlowFormatFlow(m_dFlow).str());
  EndDialog(IDOK);
}

// ---- tolerance panel ----------------------------------------------------------------------------------

ACD_FlowCheckDlg::ACD_FlowCheckDlg()
    : ADL_CDialog(ADFT_MODULE_NAME, 1, &kCheckTemplate, nullptr), m_dTolerance(acmdFlowTolerance) {}

void ACD_FlowCheckDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Text(pDX, IDC_FLOW_TOLERANCE, m_dTolerance);
}

BOOL ACD_FlowCheckDlg::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  // Setting the text of an edit raises EN_CHANGE. Without the guard OnCtlNotify would read the
  // shortened text back, and a tolerance of 12.34 would become 12.3 just by opening the panel.
  m_guard = true;
  SetCtlText(IDC_FLOW_TOLERANCE, oneDecimal(m_dTolerance).str());
  m_guard = false;
  return TRUE;
}

bool ACD_FlowCheckDlg::OnCtlNotify(int id, int code, intptr_t) {
  if (id != IDC_FLOW_TOLERANCE || m_guard) return false;
  if (code == EN_CHANGE) {
    std::string text = CtlText(id).substr(0, 9);
    // atof gives 0 for text that is no number, which would pass the range test, so lschkFdigit has
    // to judge the text as well.
    const double v = std::atof(text.c_str());
    if (!lschkFdigit(text.c_str()) || v < 0.0 || v > 100.0) {
      CString message;
      message.Format("%.1f から %.1fの数値を入力してください。", 0.0, 100.0);
      acmdFlowShowMessage(adftMsg(0x500400AF), message, nullptr);
      // m_dTolerance still holds the last accepted value, so the rejected text is replaced by it.
      // The guard keeps this write from coming back here as another change.
      m_guard = true;
      SetCtlText(id, oneDecimal(m_dTolerance).str());
      m_guard = false;
    } else {
      m_dTolerance = v;
    }
    return true;
  }
  if (code == EN_KILLFOCUS) {
    // The shared tolerance follows only when the edit loses the focus, so half-typed values such
    // as the 1 of 15 do not reach it.
    acmdFlowTolerance = m_dTolerance;
    return true;
  }
  return false;
}

// ---- size and flow input ----------------------------------------------------------------------------

ACD_FlowYokeiFlowInputDlg::ACD_FlowYokeiFlowInputDlg(HWND parent)
    : ADL_CDialog(ADFT_MODULE_NAME, 0, &kYokeiTemplate, parent) {}

BOOL ACD_FlowYokeiFlowInputDlg::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  // The size shown is whatever m_nSize holds when the dialog opens; its default of 0 is shown too,
  // but OK does not accept it.
  SetCtlText(IDC_FLOW_YOKEI_SIZE, std::to_string(m_nSize));
  SetCtlText(IDC_FLOW_YOKEI_FLOW, "");
  return TRUE;
}

void ACD_FlowYokeiFlowInputDlg::OnOK() {
  const std::string sizeText = CtlText(IDC_FLOW_YOKEI_SIZE);
  const std::string flowText = CtlText(IDC_FLOW_YOKEI_FLOW);
  // An empty flow reads 0 and is accepted, while an empty size reads 0 and fails the lower limit
  // of 1. Text after the digits is ignored, so 50A reads 50.
  const double flow = std::atof(flowText.c_str());
  const long size = std::strtol(sizeText.c_str(), nullptr, 10);
  if (lfigCmpr1D(flow, 0.0) < 0 || lfigCmpr1D(flow, 999999.0) > 0) {
    acmdFlowShowMessage(FLOW_MSG_FLOW, nullptr, nullptr);
    SetFocusCtl(IDC_FLOW_YOKEI_FLOW);
    return;
  }
  if (size < 1 || size > 9999) {
    acmdFlowShowMessage(FLOW_MSG_SIZE, nullptr, nullptr);
    SetFocusCtl(IDC_FLOW_YOKEI_SIZE);
    return;
  }
  // The members are written only after both tests, so a refused OK or a cancel leaves them as they
  // were. The range test also makes the narrowing to int lossless.
  m_nSize = int(size);
  m_dFlow = acmdFlowRoundFlow(flow);
  SetCtlText(IDC_FLOW_YOKEI_FLOW, acmdFlowFormatFlow(m_dFlow).str());
  EndDialog(IDOK);
}

// ---- sizes taken from a picked pipe -------------------------------------------------------------

ACD_FlowGetAttDlg::ACD_FlowGetAttDlg(HWND parent) : ADL_CDialog(ADFT_MODULE_NAME, 0, &kGetAttTemplate, parent) {}

bool ACD_FlowGetAttDlg::PreTranslateMessage(ADL_Msg* msg) {
  // The key is caught before it reaches a button. The back command is posted, not sent, so that it
  // waits in the queue until this handler has asked the dialog to end.
  if (msg && msg->message == WM_KEYDOWN && msg->wParam == VK_BACK) {
    accFocusMainWnd();
    if (HWND main = accMainWnd()) ::PostMessageA(main, WM_COMMAND, ACD_FLOW_HOST_BACK_COMMAND, 0);
    EndDialog(-1);
    return true;
  }
  return ADL_CDialog::PreTranslateMessage(msg);
}

bool ACD_FlowGetAttDlg::OnCtlNotify(int id, int code, intptr_t) {
  if (code != BN_CLICKED || (id != IDC_FLOW_GETATT_ALL && id != IDC_FLOW_GETATT_ONE)) return false;
  // The result 2 has the same value as IDCANCEL, which is why OnCancel ends the dialog with -1 and
  // not with its button id.
  EndDialog(id == IDC_FLOW_GETATT_ALL ? 1 : 2);
  return true;
}
