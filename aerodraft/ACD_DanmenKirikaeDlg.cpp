// The view switching panel of the section command.
#include "ACD_DanmenKirikaeDlg.h"

#include <iterator>
#include "ACC_DraftProfile.h"
#include "ACC_FigNode.h"
#include "framekit.h"
#include "mfc/afxresfind.h"

namespace {

using K = ADL_CtlKind;
const ADL_CtlDef kControls[] = {
    {IDC_DANMEN_PICTURE, K::Static, "", 1, 1, 64, 66, false, nullptr, false},
    {IDC_DANMEN_BACK, K::Button, "", 24, 4, 17, 20, false, nullptr, false},
    {IDC_DANMEN_LEFT, K::Button, "", 3, 26, 20, 17, false, nullptr, false},
    {IDC_DANMEN_RIGHT, K::Button, "", 42, 26, 20, 17, false, nullptr, false},
    {IDC_DANMEN_FRONT, K::Button, "", 24, 44, 17, 20, false, nullptr, false},
};
const ADL_DlgTemplate kTemplate = {ACD_DANMEN_KIRIKAE_TEMPLATE, nullptr, 65, 67, "ＭＳ Ｐゴシック", 10,
                                   kControls, int(std::size(kControls))};

// Each arrow: its button, the side it stands for, its green and blue bitmaps and the choice a
// click gives.
struct Arrow {
  int id;
  int dir;
  UINT green, blue;
  uint8_t choice;
};
constexpr Arrow kArrows[4] = {
    {IDC_DANMEN_FRONT, 0, 4444, 4443, ACD_DANMEN_CHOICE_FRONT},
    {IDC_DANMEN_RIGHT, 1, 4442, 5001, ACD_DANMEN_CHOICE_RIGHT},
    {IDC_DANMEN_BACK, 2, 4448, 5002, ACD_DANMEN_CHOICE_BACK},
    {IDC_DANMEN_LEFT, 3, 4445, 5003, ACD_DANMEN_CHOICE_LEFT},
};
constexpr UINT kPictureBitmap = 5004;

// Hands the input back to the host: the main frame works again, the host's view gets the
// focus (the main window when there is none) and the host completes the pending input.
void handBack() {
  ::EnableWindow(bwndGetMainFrame(), TRUE);
  if (BGB_sCSys.viewWnd) ::SetFocus(BGB_sCSys.viewWnd);
  else if (CWnd* main = AfxGetMainWnd()) ::SetFocus(main->m_hWnd);
  if (CWnd* main = AfxGetMainWnd()) ::PostMessageA(main->m_hWnd, WM_COMMAND, ACD_CMD_COMPLETE_INPUT, 0);
}

}  // namespace

ACD_DanmenKirikaeDlg::ACD_DanmenKirikaeDlg() : ADL_CDialog(ADFT_MODULE_NAME, 2, &kTemplate, nullptr) {}

ACD_DanmenKirikaeDlg::~ACD_DanmenKirikaeDlg() {
  if (m_brush) ::DeleteObject(m_brush);
  if (m_picture) ::DeleteObject(m_picture);
  for (HBITMAP b : m_arrows)
    if (b) ::DeleteObject(b);
}

void ACD_DanmenKirikaeDlg::DoDataExchange(CDataExchange* pDX) {
  ADL_CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_DANMEN_RIGHT, m_right);
  DDX_Control(pDX, IDC_DANMEN_BACK, m_back);
  DDX_Control(pDX, IDC_DANMEN_LEFT, m_left);
  DDX_Control(pDX, IDC_DANMEN_PICTURE, m_pictureCtl);
  DDX_Control(pDX, IDC_DANMEN_FRONT, m_front);
}

namespace {

// A bitmap of the module that holds it (the plug-in's own resources).
HBITMAP loadBitmap(UINT id) {
  const LPCSTR name = MAKEINTRESOURCEA(id);
  return ::LoadBitmapA(AfxFindResourceHandle(name, RT_BITMAP), name);
}

}  // namespace

BOOL ACD_DanmenKirikaeDlg::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  m_choice = ACD_DANMEN_CHOICE_NONE;
  m_background = ACD_DANMEN_BACKGROUND;
  if (!m_brush) m_brush = ::CreateSolidBrush(m_background);
  // The module's bitmaps: the picture in place of the one the template names, and each arrow
  // green for the side the section is seen from now, blue for the others.
  if (!m_picture) m_picture = loadBitmap(kPictureBitmap);
  m_pictureId = kPictureBitmap;
  SendDlgItemMessage(IDC_DANMEN_PICTURE, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(m_picture));
  for (size_t i = 0; i < std::size(kArrows); ++i) {
    m_arrowIds[i] = kArrows[i].dir == m_nCurDir ? kArrows[i].green : kArrows[i].blue;
    if (m_arrows[i]) ::DeleteObject(m_arrows[i]);
    m_arrows[i] = loadBitmap(m_arrowIds[i]);
    SendDlgItemMessage(kArrows[i].id, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(m_arrows[i]));
  }
  return TRUE;
}

HBRUSH ACD_DanmenKirikaeDlg::OnCtlColor(HDC dc, HWND control, UINT ctlColor) {
  if (ctlColor == CTLCOLOR_BTN || ctlColor == CTLCOLOR_DLG || ctlColor == CTLCOLOR_STATIC) return m_brush;
  return reinterpret_cast<HBRUSH>(
      ADL_CDialog::WindowProc(WM_CTLCOLORMSGBOX + ctlColor, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(control)));
}

LRESULT ACD_DanmenKirikaeDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC)
    return reinterpret_cast<LRESULT>(OnCtlColor(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam),
                                                message - WM_CTLCOLORMSGBOX));
  return ADL_CDialog::WindowProc(message, wParam, lParam);
}

UINT ACD_DanmenKirikaeDlg::ArrowImage(int id) const {
  for (size_t i = 0; i < std::size(kArrows); ++i)
    if (kArrows[i].id == id) return m_arrowIds[i];
  return 0;
}

void ACD_DanmenKirikaeDlg::Choose(uint8_t choice) {
  m_choice = choice;
  handBack();
}

bool ACD_DanmenKirikaeDlg::OnCtlNotify(int id, int code, intptr_t arg) {
  if (code == BN_CLICKED)
    for (const Arrow& a : kArrows)
      if (a.id == id) {
        Choose(a.choice);
        return true;
      }
  return ADL_CDialog::OnCtlNotify(id, code, arg);
}

BOOL ACD_DanmenKirikaeDlg::PreTranslateMessage(MSG* msg) {
  const bool cancelKey = msg && (msg->wParam == VK_ESCAPE || msg->wParam == VK_BACK);
  if (cancelKey && msg->message == WM_KEYUP) {
    Choose(ACD_DANMEN_CHOICE_NONE);
    return TRUE;
  }
  // The key's own press and character would close the panel as a dialog's cancel: the key
  // counts when it comes up.
  if (cancelKey && (msg->message == WM_KEYDOWN || msg->message == WM_CHAR)) return TRUE;
  return ADL_CDialog::PreTranslateMessage(msg);
}
