// The row-move panel of the outlet table.
#include "ACD_LstUpDn.h"

#include "blib_version.h"
#include "cdl_dpi.h"
#include "framekit.h"
#include "win32/ctlimage.h"

HS_BITMAP_RESOURCE("aerolith.DLL", ACD_LISTUPDN_BITMAP, 13 * 16, 15);

namespace {

using K = ADL_CtlKind;
const ADL_CtlDef kControls[] = {
    {1100, K::Group, "入替え", 2, 0, 60, 30, false, nullptr, false},
    {57670, K::Button, "ﾍﾙﾌﾟ(&H)", 66, 10, 40, 14, false, nullptr, false},
};
const ADL_DlgTemplate kTemplate = {ACD_LISTUPDN_TEMPLATE, nullptr, 110, 32, "ＭＳ Ｐゴシック", 9, kControls,
                                   int(sizeof(kControls) / sizeof(kControls[0]))};

// The tooltip strings of the library's string table that the buttons show.
struct BarButton {
  int command;
  int image;
  UINT tipId;
  const char* tip;
};
constexpr BarButton kBarButtons[2] = {{IDC_LISTUPDN_UP, 10, 18, "１つ上に移動"}, {IDC_LISTUPDN_DOWN, 11, 19, "１つ下に移動"}};

}  // namespace

ACD_CListUpDnToolbar::~ACD_CListUpDnToolbar() { DropTip(); }

void ACD_CListUpDnToolbar::DropTip() {
  if (!m_tip) return;
  if (m_tip->m_hWnd) m_tip->DestroyWindow();
  delete m_tip;
  m_tip = nullptr;
}

BOOL ACD_CListUpDnToolbar::CreateBar(CWnd* parent) {
  // A panel's window is made again as its inputs restart: the toolbar of the last window went
  // with it, and so goes its tooltip.
  DropTip();
  const RECT none{0, 0, 0, 0};
  DWORD style = WS_CHILD | WS_VISIBLE | CCS_NODIVIDER;
  if (blibCheckFileVersionInfo("Comctl32.dll", 0x40047, 0)) style |= TBSTYLE_FLAT;
  const BOOL made = Create(style, none, parent, ACD_LISTUPDN_BAR_ID);
  if (!made) return made;
  AddBitmap(13, ACD_LISTUPDN_BITMAP);
  TBBUTTON buttons[2];
  for (int i = 0; i < 2; ++i) {
    buttons[i].iBitmap = kBarButtons[i].image;
    buttons[i].idCommand = kBarButtons[i].command;
    buttons[i].fsState = TBSTATE_ENABLED;
    buttons[i].fsStyle = TBSTYLE_BUTTON;
  }
  AddButtons(2, buttons);
  SetButtonSize(CSize(16, 15));
  ModifyStyle(0, CCS_NORESIZE);
  RECT first{};
  GetItemRect(0, &first);
  m_cx = (first.right - first.left) * 2;
  m_cy = first.bottom - first.top;

  m_tip = new CToolTipCtrl;
  if (m_tip->Create(this)) {
    for (int i = 0; i < 2; ++i) {
      RECT r{};
      GetItemRect(i, &r);
      m_tip->AddTool(this, kBarButtons[i].tipId, kBarButtons[i].tip, &r, static_cast<UINT_PTR>(kBarButtons[i].command));
    }
    SetToolTips(m_tip);
    m_tip->Activate(TRUE);
  }
  SetWindowPos(nullptr, 0, 0, m_cx, m_cy, SWP_NOZORDER | SWP_NOACTIVATE);
  return made;
}

ACD_CListUpDnDlg::ACD_CListUpDnDlg() : ADL_CDialog("aerolith.DLL", 1, &kTemplate, nullptr) {}

BOOL ACD_CListUpDnDlg::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  m_toolbar.CreateBar(this);
  const CDL_CDPI dpi;
  m_toolbar.SetWindowPos(nullptr, dpi.ScaleX(14), dpi.ScaleY(16), 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  SetSelection(nullptr);
  return TRUE;
}

void ACD_CListUpDnDlg::SetSelection(const tagACL_ListSel* sel) {
  if (sel) {
    m_sel = *sel;
  } else {
    m_sel.row = m_sel.column = -1;
    m_sel.Reset();
  }
  if (!m_toolbar.m_hWnd) return;
  m_toolbar.EnableButton(IDC_LISTUPDN_UP, m_sel.canUp != 0);
  m_toolbar.EnableButton(IDC_LISTUPDN_DOWN, m_sel.canDown != 0);
}

bool ACD_CListUpDnDlg::OnCtlNotify(int id, int code, intptr_t arg) {
  if (code == BN_CLICKED && (id == IDC_LISTUPDN_UP || id == IDC_LISTUPDN_DOWN) && m_table) {
    const int moved = id == IDC_LISTUPDN_UP ? m_table->MoveUp(m_sel) : m_table->MoveDown(m_sel);
    if (moved) {
      acmdCtableOutletRedraw(1);
      BGB_sCSys.cmdBarWord = 1;
    }
    return true;
  }
  return ADL_CDialog::OnCtlNotify(id, code, arg);
}
