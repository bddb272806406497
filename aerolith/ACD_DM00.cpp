// The sizing calculator's sheet and frame, and the open and layout-switch operations.
#include "ACD_DM00.h"

#include <algorithm>
#include <cstdlib>

#include "ACC_FigNode.h"
#include "ACC_SourceInfo.h"
#include "ACD_DM20.h"
#include "ACD_DM40.h"
#include "ACD_DM50.h"
#include "acd_dm90.h"
#include "codekit.h"
#include "corekit.h"
#include "framekit.h"
#include "ventui.h"
#include "win32/hittest.h"

ACMD_SOURCE_INFO(".\\ACD_DM00.cpp");

namespace {
constexpr const char* kModule = "aerolith.DLL";

bool s_processEnding = false;

ACD_CDMeasure* openSheet() { return static_cast<ACD_CDMeasure*>(AGB_sCSys.dmeasSheet); }
ACD_CMiniDMeasure* openFrame() { return static_cast<ACD_CMiniDMeasure*>(AGB_sCSys.dmeasFrame); }
}  // namespace

// ---- pages -----------------------------------------------------------------------------------

ACD_CDMasPage::ACD_CDMasPage(const ADL_DlgTemplate* tmpl) : ADL_CPropertyPage(kModule, tmpl, 0) {}

LRESULT ACD_CDMasPage::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) OnPageDestroy();
  if (message == WM_PAINT) {
    CPaintDC dc(this);
    PaintScale(dc);
    return 0;
  }
  return ADL_CPropertyPage::WindowProc(message, wParam, lParam);
}

void ACD_CDMasPage::OnPageDestroy() {
  m_ready = 0;
  AGB_sCSys.dmeasOpen = 0;
}

// ---- the sheet -----------------------------------------------------------------------------------

ACD_CDMeasure::ACD_CDMeasure(const char* path, int layout, const char* caption, CWnd* parent, UINT selectPage)
    : BDL_CPropertySheet(caption, parent, selectPage, kModule, 0, 1), m_path(path ? path : ""), m_layout(layout) {
  BuildPages();
}

ACD_CDMeasure::~ACD_CDMeasure() {
  for (ACD_CDMasPage*& p : m_pages) {
    delete p;
    p = nullptr;
  }
}

void ACD_CDMeasure::BuildPages() {
  m_airList.Create(10, 10);
  m_airList.RemoveAll();
  m_airList.Add(1000.0);
  m_air = 1000.0;
  const char* path = m_path.c_str();
  ACD_CDMasKakuDuct* kaku = m_layout == 1 ? new ACD_CDMasKakuDuct(path) : new ACD_CDMasKakuDuctS(path);
  kaku->SetShared(&m_airList, &m_air);
  ACD_CDMasMaruDuct* maru = m_layout == 1 ? new ACD_CDMasMaruDuct(path) : new ACD_CDMasMaruDuctS(path);
  maru->SetShared(&m_airList, &m_air);
  m_pages[0] = kaku;
  m_pages[1] = maru;
  m_pages[2] = m_layout == 1 ? new ACD_CDMasMizuPipe(path) : new ACD_CDMasMizuPipeS(path);
  m_pages[3] = m_layout == 1 ? new ACD_CDMasJyokiPipe(path) : new ACD_CDMasJyokiPipeS(path);
  m_pages[4] = m_layout == 1 ? new ACD_CDMasKansuiHyou() : new ACD_CDMasKansuiHyouS();
  for (int i = 0; i < 4; ++i)
    if (m_pages[i]->ConstructionFailed()) m_failed = 1;
  for (ACD_CDMasPage* p : m_pages) AddPage(p);
}

void ACD_CDMeasure::ApplyDrawSetting(int unit) {
  m_unit = unit;
  for (ACD_CDMasPage* p : m_pages)
    if (p) p->SetUnitMode(unit);
}

BOOL ACD_CDMeasure::OnInitDialog() {
  BDL_CPropertySheet::OnInitDialog();
  // One row of fixed-width tabs.
  if (CWnd* tab = GetTabControl(); tab && GetActivePage()) tab->ModifyStyle(TCS_MULTILINE, TCS_FIXEDWIDTH);
  return TRUE;
}

BOOL ACD_CDMeasure::PreTranslateMessage(MSG* msg) {
  // F1 anywhere on the sheet (its tabs included) is the help of the page shown.
  BDL_CSheetPage* page = GetActivePage();
  if (msg && msg->message == WM_KEYDOWN && msg->wParam == VK_F1 && page && page->PageWnd() &&
      ::GetKeyState(VK_SHIFT) >= 0 && ::GetKeyState(VK_CONTROL) >= 0 && ::GetKeyState(VK_MENU) >= 0) {
    ::SendMessageA(page->PageWnd(), WM_COMMAND, MAKEWPARAM(ID_HELP, 0), 0);
    return TRUE;
  }
  return BDL_CPropertySheet::PreTranslateMessage(msg);
}

BOOL ACD_CDMeasure::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  switch (message) {
    case WM_SETFOCUS: {
      int unit = 0;
      if (AGB_sCSys.dmeasOpen && acdDMeasDrawUnit(&unit)) ApplyDrawSetting(unit);
      break;
    }
    case WM_DESTROY:
      OnSheetDestroy();
      break;
    case WM_NCHITTEST: {
      // The sheet's own caption counts as its client area: the sheet is not dragged inside the
      // frame, whose caption moves the window.
      const LRESULT hit = DefWindowProc(message, wParam, lParam);
      if (result) *result = hit == HTCAPTION ? HTCLIENT : hit;
      return TRUE;
    }
    default:
      break;
  }
  return BDL_CPropertySheet::OnWndMsg(message, wParam, lParam, result);
}

void ACD_CDMeasure::OnSheetDestroy() {
  AGB_sCSys.dmeasOpen = 0;
  ACD_DMeaSureDataManeger m;
  if (!s_processEnding) m.SetFileName(m_path.c_str());
  m.SetWindowSize(m_layout);
  for (int i = 0; i < 4; ++i) {
    if (!m_pages[i]) continue;
    if (!s_processEnding) m_pages[i]->SaveSettings();
    RemovePage(m_pages[i]);
    delete m_pages[i];
    m_pages[i] = nullptr;
  }
  // The condensate table has nothing to save.
  if (m_pages[4]) {
    RemovePage(m_pages[4]);
    delete m_pages[4];
    m_pages[4] = nullptr;
  }
}

void ACD_CDMeasure::PostNcDestroy() {
  if (AGB_sCSys.dmeasSheet == this) AGB_sCSys.dmeasSheet = nullptr;
  AGB_sCSys.dmeasOpen = 0;
  delete this;
}

// ---- the frame -----------------------------------------------------------------------------------

ACD_CMiniDMeasure::ACD_CMiniDMeasure(ACD_CDMeasure* sheet) : BDL_CMiniFrameWnd(sheet, 0) {}

void ACD_CMiniDMeasure::Remember() {
  RECT r{};
  GetWindowRect(&r);
  m_x = r.left;
  m_y = r.top;
}

BOOL ACD_CMiniDMeasure::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  if (message == WM_DESTROY) {
    // The place is written while the window still has it.
    Remember();
    ACD_DMeaSureDataManeger m;
    if (!s_processEnding) m.SetFileName(m_path.c_str());
    m.SetWindowPos(m_x, m_y);
  }
  return BDL_CMiniFrameWnd::OnWndMsg(message, wParam, lParam, result);
}

void ACD_CMiniDMeasure::PostNcDestroy() {
  if (AGB_sCSys.dmeasFrame == this) AGB_sCSys.dmeasFrame = nullptr;
  AGB_sCSys.dmeasOpen = 0;
  delete this;
}

// ---- open and switch ------------------------------------------------------------------------------

bool acdDMeasDrawUnit(int* unit) {
  BGB_CZum* zum = bgbZidToPtr(BGB_sCSys.curZid);
  if (!zum) return false;
  ZGB_CSys sys;
  ZGB_CShoki* shoki = sys.GetShoki(zum);
  if (!shoki) return false;
  *unit = shoki->general.flowUnitStyle;
  return true;
}

namespace {

// Builds and opens the window from the sheet on: the steps shared by opening and switching.
// `carry` (may be null) refills the shared air volumes once the sheet stands.
void registerClose();

void buildWindow(const std::string& path, int layout, int x, int y, const B_CAEAR<double>* carryList, const double* carry) {
  CWnd* main = CWnd::FromHandle(bwndGetMainFrame());
  const CString caption = acdLoadModuleString(3);
  auto* sheet = new ACD_CDMeasure(path.c_str(), layout, caption.GetString(), main, 0);
  AGB_sCSys.dmeasSheet = sheet;
  if (sheet->m_failed) {
    delete sheet;
    AGB_sCSys.dmeasSheet = nullptr;
    AGB_sCSys.dmeasOpen = 0;
    return;
  }
  if (carryList && carry) {
    sheet->m_airList.RemoveAll();
    for (uint32_t i = 0; i < carryList->GetSize(); ++i) sheet->m_airList.Add(*carryList->GetAt(i));
    sheet->m_air = *carry;
  }
  auto* frame = new ACD_CMiniDMeasure(sheet);
  AGB_sCSys.dmeasFrame = frame;
  frame->m_path = path;
  frame->m_x = x;
  frame->m_y = y;
  int unit = 0;
  if (acdDMeasDrawUnit(&unit)) sheet->ApplyDrawSetting(unit);
  // The pages' handlers work only while the window is usable, so the flag is up while it is built.
  AGB_sCSys.dmeasOpen = 1;
  if (!frame->Create(nullptr, caption.GetString(), WS_POPUP | WS_CAPTION | WS_SYSMENU, RECT{0, 0, 0, 0}, main, 0)) {
    AGB_sCSys.dmeasOpen = 0;
    // A frame without a window is the frame's to delete, and its sheet with it.
    if (!sheet->m_hWnd) delete sheet;
    delete frame;
    AGB_sCSys.dmeasSheet = nullptr;
    AGB_sCSys.dmeasFrame = nullptr;
    return;
  }
  for (UINT cmd : {SC_RESTORE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE}) frame->DeleteSystemCommand(cmd);
  // Registered once the window layer stands, so that it runs before that layer goes.
  registerClose();
  AGB_sCSys.dmeasOpen = 1;
  frame->ShowWindow(SW_SHOWNORMAL);
  frame->Remember();
  if (x < 0 && y < 0) return;
  RECT p{}, own{};
  ::GetWindowRect(bwndGetMainFrame(), &p);
  frame->GetWindowRect(&own);
  const int w = own.right - own.left, h = own.bottom - own.top;
  if (p.right < x + w / 2 || p.bottom < y + h / 2) {
    frame->SetWindowPos(nullptr, p.left + ((p.right - p.left) - w) / 2, p.top + ((p.bottom - p.top) - h) / 2, 0, 0,
                        SWP_NOSIZE | SWP_NOZORDER);
  } else if (x >= 0 && y >= 0) {
    frame->SetWindowPos(nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  }
  frame->Remember();
}

// A fresh host closes the calculator as its frame's Close does. When the process ends, the
// windows that are left go without writing anything: the file layer is already gone by then.
void registerClose() {
  static bool done = false;
  if (done) return;
  done = true;
  std::atexit([] { s_processEnding = true; });
  lsysRegisterExitProc(acdDMeasClose);
}

std::string settingsPath() {
  return std::string(BGB_sCSys.pathData.GetDir_CommonData_CurrentEquip()) + ACD_DMEASURE_INI;
}

}  // namespace

void acdDMeasClose() {
  ACD_CMiniDMeasure* frame = openFrame();
  ACD_CDMeasure* sheet = openSheet();
  if (frame && frame->m_hWnd && ::IsWindow(frame->m_hWnd)) {
    // The windows' ends delete both objects.
    frame->DestroyWindow();
  } else {
    delete frame;
    if (sheet && !(sheet->m_hWnd && ::IsWindow(sheet->m_hWnd))) delete sheet;
  }
  AGB_sCSys.dmeasFrame = nullptr;
  AGB_sCSys.dmeasSheet = nullptr;
  AGB_sCSys.dmeasOpen = 0;
}

void acmdDMeasOpen() {
  if (AGB_sCSys.dmeasOpen == 1 && openFrame()) {
    openFrame()->ShowWindow(SW_SHOWNORMAL);
    return;
  }
  AGB_sCSys.dmeasOpen = 0;
  const std::string path = settingsPath();
  ACD_DMeaSureDataManeger m;
  m.SetFileName(path.c_str());
  int layout = 1, x = 0, y = 0;
  if (!m.GetWindowSize(&layout) || !m.GetWindowPos(&x, &y)) return;
  buildWindow(path, layout, x, y, nullptr, nullptr);
}

void acmdDMeasToggleSize() {
  ACD_CMiniDMeasure* frame = openFrame();
  ACD_CDMeasure* sheet = openSheet();
  if (!AGB_sCSys.dmeasOpen || !frame || !sheet || !frame->IsWindowVisible()) return;
  B_CAEAR<double> list(sheet->m_airList);
  const double air = sheet->m_air;
  const int oldLayout = sheet->m_layout;
  const std::string path = frame->m_path;
  // Every move of the frame is where it is now.
  frame->Remember();
  const int x = frame->m_x, y = frame->m_y;
  frame->DestroyWindow();
  AGB_sCSys.dmeasOpen = 0;
  const int layout = oldLayout == 1 ? 0 : 1;
  ACD_DMeaSureDataManeger m;
  m.SetFileName(path.c_str());
  m.SetWindowSize(layout);
  buildWindow(path, layout, x, y, &list, &air);
}
