// The master maintenance dialog.
#include "ACD_MSMT.h"

#include <cstring>

#include "ACD_MSLs.h"
#include "ACD_MSTk.h"
#include "ACD_MSTn.h"
#include "ACD_MSPt.h"
#include "ACD_MSfds.h"
#include "ACD_MSfs.h"
#include "ACD_MSMT_Builtin.h"
#include "ACD_MSMT_Code.h"
#include "ventui.h"
#include "win32/winsys.h"
#include "framekit.h"
#include "win32/win32.h"

namespace {

HS_DIALOG_TEMPLATE({static_cast<int>(ACD_TMPL_MSMENTE), "空調・衛生マスタメンテ", WS_POPUP | WS_CAPTION, {
    {-1, WC_BUTTONA, "マスタ選択(&T)", BS_GROUPBOX, false, {}, {7, 7, 130, 280}},
    {ACD_MSM_TREE, WC_TREEVIEWA, "", 0, false, {}, {12, 20, 120, 262}},
    {ACD_MSM_FRAME, WC_BUTTONA, "", BS_GROUPBOX, true, {}, {142, 7, 316, 280}},
    {ACD_MSM_PLACE, WC_BUTTONA, "この中に各マスタを表示", BS_GROUPBOX, true, {}, {147, 18, 304, 264}},
    {ACD_MSM_ADD, WC_BUTTONA, "追加(&A)", BS_PUSHBUTTON, false, {}, {142, 292, 50, 14}},
    {ACD_MSM_DELETE, WC_BUTTONA, "削除(&D)", BS_PUSHBUTTON, false, {}, {196, 292, 50, 14}},
    {ACD_MSM_INIT, WC_BUTTONA, "表示項目の初期化(&F)", BS_PUSHBUTTON, false, {}, {250, 292, 90, 14}},
    {IDOK, WC_BUTTONA, "OK", BS_DEFPUSHBUTTON, false, {}, {240, 314, 50, 14}},
    {IDCANCEL, WC_BUTTONA, "ｷｬﾝｾﾙ", BS_PUSHBUTTON, false, {}, {294, 314, 50, 14}},
    {ACD_MSM_APPLY, WC_BUTTONA, "適用", BS_PUSHBUTTON | WS_DISABLED, false, {}, {348, 314, 50, 14}},
    {ACD_MSM_HELP, WC_BUTTONA, "ﾍﾙﾌﾟ(&H)", BS_PUSHBUTTON, false, {}, {402, 314, 50, 14}},
}, {0, 0, 465, 335}});

// The dialog state. It stays here until the opening selection has been made, and LeavePage does
// nothing meanwhile.
constexpr const char* kFirst = "First";
constexpr const char* kOverTwice = "OverTwice";
// Set just before ShowPage selects the refused page's item again; the ShowPage call which that
// selection causes turns it back to OverTwice and leaves the page as it is.
constexpr const char* kCheckOff = "CheckOFF";
constexpr const char* kFileOk = "KmtFileOK";
constexpr const char* kFileErr = "KmtFileErr";

// Runs parallel to m_records: entry 2 is the page of record "111". The records that only group
// others have None. Adding or moving a record means changing both tables and the count of 11 in
// the loops.
const ACD_CMSMenteBase::Page kPageOfRecord[11] = {
    ACD_CMSMenteBase::None,       ACD_CMSMenteBase::None,      ACD_CMSMenteBase::Lsunpou,
    ACD_CMSMenteBase::FlexKan,    ACD_CMSMenteBase::Tyokkan,   ACD_CMSMenteBase::PipeTugite,
    ACD_CMSMenteBase::None,       ACD_CMSMenteBase::TugiteNej, ACD_CMSMenteBase::ValveNej,
    ACD_CMSMenteBase::None,       ACD_CMSMenteBase::FlexDuct,
};

// The masters a page needs.
std::vector<int> neededMasters(ACD_CMSMenteBase::Page p) {
  // The L-dimension page needs two masters, one for the lengths and one for the names in its kind
  // list. None gives an empty list, so the loops in ShowPage and Validate have nothing to test.
  switch (p) {
    case ACD_CMSMenteBase::Lsunpou: return {ACD_MS_TEIJAKMS, ACD_MS_KANSHUMS};
    case ACD_CMSMenteBase::FlexKan: return {ACD_MS_FLEXMAST};
    case ACD_CMSMenteBase::Tyokkan: return {ACD_MS_KANSHUMS};
    case ACD_CMSMenteBase::PipeTugite: return {ACD_MS_APTMS};
    case ACD_CMSMenteBase::TugiteNej: return {ACD_MS_NEJTG};
    case ACD_CMSMenteBase::ValveNej: return {ACD_MS_NEJVL};
    case ACD_CMSMenteBase::FlexDuct: return {ACD_MS_FLEXDMST};
    case ACD_CMSMenteBase::None: break;
  }
  return {};
}

// Gives the number kept in m_helpId, which the help button converts to a topic; without a page it
// is the dialog's own template.
int templateOf(ACD_CMSMenteBase::Page p) {
  switch (p) {
    case ACD_CMSMenteBase::Lsunpou: return 4294;
    case ACD_CMSMenteBase::FlexKan: return 4553;
    case ACD_CMSMenteBase::Tyokkan: return 4295;
    case ACD_CMSMenteBase::PipeTugite: return 4526;
    case ACD_CMSMenteBase::TugiteNej: return 4296;
    case ACD_CMSMenteBase::ValveNej: return 4592;
    case ACD_CMSMenteBase::FlexDuct: return 4670;
    case ACD_CMSMenteBase::None: break;
  }
  return static_cast<int>(ACD_TMPL_MSMENTE);
}

bool fileExists(const std::string& path) {
  DWORD a = GetFileAttributesA(path.c_str());
  return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace

// Returns 0 without showing a box when the message cannot be set.
int acdMsmMessage(uint32_t code, const char* insert) {
  const char* inserts[2] = {insert, nullptr};
  if (!bmsgSet(code, 4, insert ? inserts : nullptr, 0)) return 0;
  return bmsgDispMsgBox(0);
}

// Does nothing when the page, the parent or the placeholder is absent, and the page then is not
// shown.
void acdMsmPlacePage(CWnd* page, CWnd* parent, int placeholderId) {
  CWnd* frame = parent && page ? parent->GetDlgItem(placeholderId) : nullptr;
  if (!frame) return;
  RECT r, own;
  frame->GetWindowRect(&r);
  POINT p{r.left, r.top};
  // MoveWindow places a child in its parent's client coordinates, while GetWindowRect gives screen
  // ones. With the client area starting at (100, 80), a placeholder at (320, 110) gives (220, 30).
  parent->ScreenToClient(&p);
  page->GetClientRect(&own);
  page->MoveWindow(p.x, p.y, own.right - own.left, own.bottom - own.top, TRUE);
  frame->ShowWindow(SW_HIDE);
  page->ShowWindow(SW_SHOW);
}

// The flag changes before the base class sees the message. The button takes the focus while
// handling the press, so a cell change sent by the grid losing it finds pressed at 1. The click is
// reported while the release is handled, so Restore runs with pressed back at 0.
LRESULT ACD_CMSMInitBtn::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_LBUTTONDOWN) pressed = 1;
  if (message == WM_LBUTTONUP) pressed = 0;
  return CButton::WindowProc(message, wParam, lParam);
}

ACD_CMSMenteBase::ACD_CMSMenteBase(CWnd* parent)
    : BDL_CDialog("aerolith.DLL", ACD_TMPL_MSMENTE, parent),
      m_records{{"100", "配管設定", nullptr},
                {"110", "直管サイズマスタ", nullptr},
                {"111", "Ｌ寸法メンテナンス", nullptr},
                {"120", "フレキ管サイズマスタ", nullptr},
                {"130", "直管種マスタ", nullptr},
                {"140", "直管種類・継手種類マスタ", nullptr},
                {"200", "ねじ込み長マスタ", nullptr},
                {"210", "継手", nullptr},
                {"220", "バルブ類", nullptr},
                {"300", "ダクト設定", nullptr},
                {"310", "フレキダクトＲ値マスタ", nullptr}} {}

// Defined here because the header only declares the page classes, and their unique_ptr members
// need the complete types to delete them.
ACD_CMSMenteBase::~ACD_CMSMenteBase() { DestroyPages(); }

// Gives null for an unknown code, and for every code until OnInitDialog has filled the tree.
HTREEITEM ACD_CMSMenteBase::ItemOf(const char* code) const {
  for (const TreeRecord& r : m_records)
    if (std::strcmp(r.code, code) == 0) return r.item;
  return nullptr;
}

void ACD_CMSMenteBase::DoDataExchange(CDataExchange* pDX) {
  BDL_CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, ACD_MSM_TREE, m_tree);
  DDX_Control(pDX, ACD_MSM_FRAME, m_frame);
  DDX_Control(pDX, ACD_MSM_INIT, m_initBtn);
}

// Paths come first, then presence, then the headers of the masters that are present, then the
// load; ShowPage later relies on the exists and valid flags set on the way.
BOOL ACD_CMSMenteBase::OnInitDialog() {
  BDL_CDialog::OnInitDialog();
  SetWindowText("空調設備マスタメンテナンス");
  for (TreeRecord& r : m_records) r.item = nullptr;
  m_state = kFirst;
  m_fileState = kFileOk;

  m_files.BuildPaths();
  m_files.TestPresence();
  for (int m = 0; m < ACD_MS_COUNT; ++m)
    if (m_files.exists[m]) m_files.CheckMasterHeader(m);
  m_files.LoadMasters();

  // The folder and page pictures are ventlib's: its module gives the resources while they load.
  m_images.Create(15, 12, ILC_MASK | ILC_COLOR, 2, 4);
  const HINSTANCE ownResources = AfxGetResourceHandle();
  AfxSetResourceHandle(GetModuleHandleA("ventlib.dll"));
  for (UINT id : {149u, 150u, 231u}) {
    CBitmap bitmap;
    bitmap.LoadBitmap(id);
    m_images.Add(&bitmap, 0xFFFFFF);
  }
  // The resource handle is shared by the whole module state, so it must be put back before
  // anything else loads a dialog or string.
  AfxSetResourceHandle(ownResources);
  m_tree.SetImageList(&m_images, TVSIL_NORMAL);

  // A code whose middle digit is '0' is a top-level item; one whose last digit is '0' goes
  // under the nearest earlier top-level record; any other under the nearest earlier record
  // whose last digit is '0'.
  for (int i = 0; i < 11; ++i) {
    TreeRecord& r = m_records[i];
    HTREEITEM parent = TVI_ROOT;
    // "111" ends in '1', so it goes under "110", the nearest earlier code ending in '0'. "120"
    // ends in '0', so it skips "111" and "110" and goes under "100". Parents must stand before
    // their children in m_records, since a child needs its parent's item handle.
    if (r.code[1] != '0') {
      for (int j = i - 1; j >= 0; --j) {
        bool fits = r.code[2] == '0' ? m_records[j].code[1] == '0' : m_records[j].code[2] == '0';
        if (fits) {
          parent = m_records[j].item;
          break;
        }
      }
    }
    r.item = m_tree.InsertItem(r.label, 0, 0, parent, TVI_LAST);
  }
  // Runs after all insertions, because an item is known to be a folder only once its children
  // exist. Folders use picture 0 closed and 1 selected, pages use picture 2 for both.
  for (TreeRecord& r : m_records) {
    if (m_tree.ItemHasChildren(r.item))
      m_tree.SetItemImage(r.item, 0, 1);
    else
      m_tree.SetItemImage(r.item, 2, 2);
  }
  for (int i = 0; i < 11; ++i) {
    m_tree.Expand(m_records[i].item, TVE_EXPAND);
    // Once the first two records are expanded, the pipe-settings master decides whether an item is
    // selected. If it is missing or bad, nothing is selected and the state stays First.
    if (i != 1) continue;
    if (!m_files.exists[ACD_MS_ATKEISET]) {
      ReportMissing(ACD_MS_ATKEISET);
    } else if (!m_files.valid[ACD_MS_ATKEISET]) {
      ReportBad(ACD_MS_ATKEISET);
    } else {
      // Selecting sends both tree notifications before it returns, so LeavePage still sees First
      // and skips its checks. The state may change only after this call.
      m_tree.SelectItem(ItemOf("110"));
      m_state = kOverTwice;
    }
  }
  return TRUE;
}

// Besides telling the user, this marks the file state as an error, which makes LeavePage skip its
// checks and Collect, and it disables the initialise button. ShowPage may enable the button again
// for a screw-in master it has just created.
void ACD_CMSMenteBase::ReportMissing(int master) {
  const bool screwIn = master == ACD_MS_NEJTG || master == ACD_MS_NEJVL;
  acdMsmMessage(screwIn ? 0x500400EE : 0x500A00B9, acdMasterInfo(master).name);
  m_fileState = kFileErr;
  if (CWnd* b = GetDlgItem(ACD_MSM_INIT)) b->EnableWindow(FALSE);
}

void ACD_CMSMenteBase::ReportBad(int master) {
  acdMsmMessage(0x500A00BA, acdMasterInfo(master).name);
  m_fileState = kFileErr;
  if (CWnd* b = GetDlgItem(ACD_MSM_INIT)) b->EnableWindow(FALSE);
}

// Pages are found by their visible label, so the labels in m_records must stay distinct; of two
// equal ones, the first would win.
ACD_CMSMenteBase::Page ACD_CMSMenteBase::PageOfLabel(const std::string& label) const {
  for (int i = 0; i < 11; ++i)
    if (label == m_records[i].label) return kPageOfRecord[i];
  return None;
}

// Only the L-dimension, flexible-pipe and straight-pipe kind pages have a first check; with
// another page or none it accepts. For the straight-pipe kinds the refused column chooses the
// message.
bool ACD_CMSMenteBase::FirstCheck(bool messages) {
  if (m_page == Lsunpou && m_lsPage && !m_lsPage->CheckInput()) {
    if (messages) acdMsmMessage(0x50040095);
    return false;
  }
  if (m_page == FlexKan && m_fkPage && !m_fkPage->Refresh()) return false;   // the framework told the user
  int column = 0;
  if (m_page == Tyokkan && m_tkPage && !m_tkPage->CheckInput(&column)) {
    if (messages) acdMsmMessage(column == 2 ? 0x5004009B : (column == 3 ? 0x5004009C : 0x5004009A));
    return false;
  }
  return true;
}

bool ACD_CMSMenteBase::SecondCheck(bool messages) {
  if (m_page == FlexKan && m_fkPage) {
    // -1 stands for a failed Refresh and is refused without a message here; a positive code is a
    // range error with its own text; 0 accepts.
    int code = m_fkPage->Refresh() ? m_fkPage->CheckRange() : -1;
    if (code > 0 && messages) acdFlexRangeMessage(code, true);
    if (code != 0) return false;
  }
  if (m_page == Lsunpou && m_lsPage && !m_lsPage->CheckOrder()) {
    if (messages) acdMsmMessage(0x50040089);
    return false;
  }
  return true;
}

// Runs while the tree still has the old item selected and the old page exists. An accepted page is
// collected into the dialog's data. A refused one leaves its label in m_refused, which tells the
// ShowPage that follows to go back.
void ACD_CMSMenteBase::LeavePage() {
  m_refused.clear();
  if (m_fileState == kFileErr) return;
  if (m_state == kFirst) return;
  // When ShowPage returns to a refused page, that selection calls this method again with the state
  // CheckOFF. The same entries are refused once more, but with no second message and m_refused
  // left empty.
  const bool messages = m_state == kOverTwice;
  bool accepted = FirstCheck(messages);
  // The second check runs once the first accepted, so a refusal shows one message.
  if (accepted) accepted = SecondCheck(messages);
  if (!accepted) {
    if (messages) m_refused = m_label;
    return;
  }
  Collect();
}

// Each window is destroyed before its object is released. Resetting m_page to None keeps the
// command, wheel and check code from acting on a page that is gone.
void ACD_CMSMenteBase::DestroyPages() {
  if (m_lsPage) {
    if (m_lsPage->m_hWnd) m_lsPage->DestroyWindow();
    m_lsPage.reset();
  }
  if (m_tkPage) {
    if (m_tkPage->m_hWnd) m_tkPage->DestroyWindow();
    m_tkPage.reset();
  }
  if (m_tnPage) {
    if (m_tnPage->m_hWnd) m_tnPage->DestroyWindow();
    m_tnPage.reset();
  }
  if (m_ptPage) {
    if (m_ptPage->m_hWnd) m_ptPage->DestroyWindow();
    m_ptPage.reset();
  }
  if (m_vnPage) {
    if (m_vnPage->m_hWnd) m_vnPage->DestroyWindow();
    m_vnPage.reset();
  }
  if (m_fdPage) {
    if (m_fdPage->m_hWnd) m_fdPage->DestroyWindow();
    m_fdPage.reset();
  }
  if (m_fkPage) {
    if (m_fkPage->m_hWnd) m_fkPage->DestroyWindow();
    m_fkPage.reset();
  }
  m_page = None;
}

// Follows each change of the tree selection and has three outcomes: swallow the change it caused
// itself, return to a refused page, or replace the old page by the one of the new item.
void ACD_CMSMenteBase::ShowPage(HTREEITEM item) {
  if (m_state == kCheckOff) {
    m_state = kOverTwice;
    m_tree.SetFocus();
    return;
  }
  if (!m_refused.empty()) {
    // Back to the page whose entries were refused; it keeps them.
    m_state = kCheckOff;
    // This calls LeavePage and ShowPage again before it returns. The inner ShowPage finds
    // CheckOFF, sets OverTwice and returns, so the page is not rebuilt and its entries survive.
    m_tree.SelectItem(m_previous);
    m_tree.SetFocus();
    return;
  }
  m_label = m_tree.GetItemText(item).str();
  // The label and item are recorded only for an accepted change; they are what a later refusal
  // goes back to.
  m_previous = item;
  m_helpId = static_cast<int>(ACD_TMPL_MSMENTE);

  const Page page = PageOfLabel(m_label);
  const bool folder = m_tree.ItemHasChildren(item);
  auto show = [this](int id, bool on) {
    if (CWnd* w = GetDlgItem(id)) w->ShowWindow(on ? SW_SHOW : SW_HIDE);
  };
  auto enable = [this](int id, bool on) {
    if (CWnd* w = GetDlgItem(id)) w->EnableWindow(on ? TRUE : FALSE);
  };
  if (folder) {
    for (int id : {ACD_MSM_FRAME, ACD_MSM_INIT, ACD_MSM_APPLY, ACD_MSM_ADD, ACD_MSM_DELETE}) show(id, false);
  } else {
    show(ACD_MSM_PLACE, false);
    m_frame.SetWindowText(m_label.c_str());
    for (int id : {ACD_MSM_FRAME, ACD_MSM_INIT, ACD_MSM_APPLY}) show(id, true);
    const bool rows = page == FlexKan || page == TugiteNej || page == ValveNej;
    for (int id : {ACD_MSM_ADD, ACD_MSM_DELETE}) {
      show(id, rows);
      if (rows) enable(id, true);
    }
  }
  // The old page goes before the masters are tested, so an early return below leaves no page and
  // m_page at None.
  DestroyPages();
  if (folder || page == None) {
    m_tree.SetFocus();
    return;
  }

  // Every master of the page must be present and valid before the page is built. The first failure
  // is reported and ends the method with the tree still on the chosen item.
  for (int m : neededMasters(page)) {
    if (!m_files.exists[m]) {
      ReportMissing(m);
      if (page == TugiteNej || page == ValveNej) {
        // An empty screw-in master is made at once, and counts as present and valid.
        bool made = page == TugiteNej ? zmfWriteTNMaster(&m_files.tnList) != 0 : zmfWriteVNMaster(&m_files.vnList) != 0;
        if (made) {
          m_files.exists[m] = m_files.valid[m] = 1;
          continue;
        }
      }
      m_tree.SetFocus();
      return;
    }
    if (!m_files.valid[m]) {
      ReportBad(m);
      m_tree.SetFocus();
      return;
    }
  }

  // The screw-in pages can be initialised only if their factory file exists; for the other pages
  // the button is on. This comes after the loop because ReportMissing has disabled the button when
  // a master was just created.
  bool initOn = page != TugiteNej && page != ValveNej;
  if (page == TugiteNej) initOn = fileExists(ACD_CMSMenteFiles::FactoryPath("NEJTG_MS"));
  if (page == ValveNej) initOn = fileExists(ACD_CMSMenteFiles::FactoryPath("NEJVL_MS"));
  enable(ACD_MSM_INIT, initOn);
  m_page = page;
  // The pages are built in a fixed order: data first, then the window, whose start-up code shows
  // that data, then the move over the placeholder.
  if (page == Lsunpou) {
    m_lsPage = std::make_unique<ACD_CLsunpouMS>();
    m_lsPage->SetData(m_files.teijak.get(), m_files.tyokuKinds);
    m_lsPage->CreatePage(this);
    m_lsPage->PlaceInFrame(ACD_MSM_PLACE);
  } else if (page == Tyokkan) {
    m_tkPage = std::make_unique<ACD_CTyokkansyuMS>();
    m_tkPage->SetData(m_files.tyokuKinds, m_files.tyokuList, m_files.tyokuCount);
    m_tkPage->CreatePage(this);
    m_tkPage->PlaceInFrame(ACD_MSM_PLACE);
  } else if (page == TugiteNej) {
    m_tnPage = std::make_unique<ACD_CTugitenejikomiMS>();
    m_tnPage->SetData(m_files.tnText, m_files.tnList);
    m_tnPage->CreatePage(this);
    m_tnPage->PlaceInFrame(ACD_MSM_PLACE);
  } else if (page == ValveNej) {
    m_vnPage = std::make_unique<ACD_CValvenejikomiMS>();
    m_vnPage->SetData(m_files.vnText, m_files.vnList);
    m_vnPage->CreatePage(this);
    m_vnPage->PlaceInFrame(ACD_MSM_PLACE);
  } else if (page == FlexKan) {
    m_fkPage = std::make_unique<ACD_CFlexkansizeMS>();
    m_fkPage->SetData(m_files.flex);
    m_fkPage->CreatePage(this);
    m_fkPage->PlaceInFrame(ACD_MSM_PLACE);
  } else if (page == FlexDuct) {
    m_fdPage = std::make_unique<ACD_CFlexductsizeMS>();
    m_fdPage->SetData(m_files.flexD);
    m_fdPage->CreatePage(this);
    m_fdPage->PlaceInFrame(ACD_MSM_PLACE);
  } else if (page == PipeTugite) {
    m_ptPage = std::make_unique<ACD_CPipeTugiteMS>();
    m_ptPage->SetData(m_files.ptList, m_files.ptCount);
    m_ptPage->CreatePage(this);
    m_ptPage->PlaceInFrame(ACD_MSM_PLACE);
  }
  if (page == FlexDuct)
    for (int id : {ACD_MSM_ADD, ACD_MSM_DELETE}) enable(id, false);
  m_helpId = templateOf(page);
  m_tree.SetFocus();
}

// Resets only the page shown. For the L-dimension page that is just the selected pipe kind: its
// block is restored in the dialog's data, shown, and stored again from the grid. The apply button
// is enabled, since writing the masters is left to Apply or OK.
void ACD_CMSMenteBase::Restore() {
  if (m_page == Lsunpou && m_lsPage) {
    // GetSelection leaves block at -1 when no block has the kind's code, and the restore is then
    // skipped.
    int position = 0, rows = 0, block = -1;
    m_lsPage->GetSelection(&position, &rows, &block);
    if (block >= 0) acdRestorePipeBlock(m_files.teijak[block], position);
    m_lsPage->SetData(m_files.teijak.get(), m_files.tyokuKinds);
    m_lsPage->ShowData();
    m_lsPage->StoreGrid();
  } else if (m_page == Tyokkan && m_tkPage) {
    acdRestoreStraightPipeKinds(m_files);
    m_tkPage->SetData(m_files.tyokuKinds, m_files.tyokuList, m_files.tyokuCount);
    m_tkPage->ShowData();
  } else if (m_page == TugiteNej && m_tnPage) {
    if (m_tnPage->ResetToDefault(m_files.tnList)) m_tnPage->ShowData();
  } else if (m_page == ValveNej && m_vnPage) {
    if (m_vnPage->ResetToDefault(m_files.vnList)) m_vnPage->ShowData();
  } else if (m_page == PipeTugite && m_ptPage) {
    m_ptPage->ResetToDefault();
  } else if (m_page == FlexDuct && m_fdPage) {
    if (m_fdPage->ResetToDefault()) m_fdPage->ShowData();
  } else if (m_page == FlexKan && m_fkPage) {
    if (m_fkPage->ResetToDefault()) m_fkPage->ShowData();
  }
  if (CWnd* b = GetDlgItem(ACD_MSM_APPLY)) b->EnableWindow(TRUE);
}

// Stricter than LeavePage for the two flexible pages: the flexible-pipe page also has its entries
// compared, and the flexible-duct page its radii tested. The other pages use the same two checks,
// now always with messages.
bool ACD_CMSMenteBase::Validate() {
  for (int m : neededMasters(m_page))
    if (!m_files.Usable(m)) return true;   // a page without its masters has nothing to check
  if (m_page == FlexKan && m_fkPage) {
    if (!m_fkPage->Refresh()) return false;
    if (int code = m_fkPage->CheckRange()) {
      acdFlexRangeMessage(code, false);
      return false;
    }
    if (m_fkPage->CheckEntries(m_fkPage->Master()) != 0) {
      acdMsmMessage(0x50040089);
      return false;
    }
    return true;
  }
  if (m_page == FlexDuct && m_fdPage) {
    if (!m_fdPage->Refresh()) return false;
    // Only result 5 refuses the page; any other result is accepted.
    if (m_fdPage->CheckRadii() == 5) {
      acdMsmMessage(0x500400E4);
      return false;
    }
    return true;
  }
  return FirstCheck(true) && SecondCheck(true);
}

// At most one line acts, because m_page names the single live page. The L-dimension page edits the
// dialog's own table, so its GetData gets the same pointer and returns at once.
void ACD_CMSMenteBase::Collect() {
  if (m_page == Lsunpou && m_lsPage) m_lsPage->GetData(m_files.teijak.get());
  if (m_page == Tyokkan && m_tkPage) m_tkPage->GetData(m_files.tyokuKinds, m_files.tyokuList);
  if (m_page == TugiteNej && m_tnPage) m_tnPage->GetData(m_files.tnList);
  if (m_page == ValveNej && m_vnPage) m_vnPage->GetData(m_files.vnList);
  if (m_page == FlexDuct && m_fdPage) m_fdPage->GetData(m_files.flexD);
  if (m_page == FlexKan && m_fkPage) m_fkPage->GetData(m_files.flex);
  if (m_page == PipeTugite && m_ptPage) {
    m_ptPage->GetData(m_files.ptList);
    // The count is kept beside the list and must follow it, because rebuilding the page passes
    // both to SetData.
    m_files.ptCount = static_cast<int>(m_files.ptList.count);
  }
}

bool ACD_CMSMenteBase::Write() {
  if (m_files.WriteMasters()) return true;
  // A master that could not be written keeps its old contents; the user is told.
  acdMsmMessage(0xA0007);
  return false;
}

// Check, collect, write, in this order: a refused page never reaches the dialog's data or the
// files. The button goes grey only after a successful write, so a failed one can be tried again.
void ACD_CMSMenteBase::Apply() {
  if (!Validate()) return;
  Collect();
  if (!Write()) return;
  if (CWnd* b = GetDlgItem(ACD_MSM_APPLY)) b->EnableWindow(FALSE);
}

// A refused check or a failed write returns before EndDialog, so the dialog stays open with its
// page and entries.
void ACD_CMSMenteBase::OnOK() {
  if (!Validate()) return;
  Collect();
  if (!Write()) return;
  DestroyPages();
  EndDialog(IDOK);
}

// Neither collects nor writes, so edits since the last apply are dropped with the dialog. What
// Apply has written stays, as does an empty screw-in master made by ShowPage.
void ACD_CMSMenteBase::OnCancel() {
  DestroyPages();
  EndDialog(IDCANCEL);
}

BOOL ACD_CMSMenteBase::OnCommand(WPARAM wParam, LPARAM lParam) {
  // Button clicks have BN_CLICKED in the high word; menu and accelerator commands have no control
  // handle, so lParam is 0. Other control notifications go to the base class even if their id
  // matches.
  if (HIWORD(wParam) == BN_CLICKED || lParam == 0) {
    switch (LOWORD(wParam)) {
      case ACD_MSM_ADD:
        if (m_page == TugiteNej && m_tnPage) m_tnPage->AddRow();
        if (m_page == ValveNej && m_vnPage) m_vnPage->AddRow();
        if (m_page == FlexKan && m_fkPage) m_fkPage->AddRow();
        return TRUE;
      case ACD_MSM_DELETE:
        if (m_page == TugiteNej && m_tnPage) m_tnPage->DeleteRow();
        if (m_page == ValveNej && m_vnPage) m_vnPage->DeleteRow();
        if (m_page == FlexKan && m_fkPage) m_fkPage->DeleteRow();
        return TRUE;
      case ACD_MSM_INIT: Restore(); return TRUE;
      case ACD_MSM_APPLY: Apply(); return TRUE;
      case ACD_MSM_HELP:
        // the topic of the page shown, or of the dialog itself when none is
        WinHelp(static_cast<DWORD_PTR>(ADL_ConvHelpID(m_helpId)), HELP_CONTEXT);
        return TRUE;
      case ACD_MSM_EXPORT_CODES: ExportCodeTableText(); return TRUE;
      case ACD_MSM_IMPORT_CODES: ImportCodeTableText(); return TRUE;
      default: break;
    }
  }
  return BDL_CDialog::OnCommand(wParam, lParam);
}

std::string ACD_CMSMenteBase::GetLogDetail() const { return "tree: " + m_tree.DescribeIcons(); }

LRESULT ACD_CMSMenteBase::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // The wheel over the flexible-duct page moves through its kinds.
  if (message == WM_MOUSEWHEEL && m_page == FlexDuct && m_fdPage && m_fdPage->m_hWnd) {
    // The wheel position is in screen coordinates and signed: on a monitor left of the primary
    // one, 0xFFF6 means -10. Without the cast it would be 65526 and miss the page's rectangle.
    const int x = static_cast<int16_t>(LOWORD(lParam)), y = static_cast<int16_t>(HIWORD(lParam));
    RECT r;
    m_fdPage->GetWindowRect(&r);
    if (x >= r.left && x < r.right && y >= r.top && y < r.bottom)
      return m_fdPage->WheelSelect(LOWORD(wParam), static_cast<int16_t>(HIWORD(wParam)), x, y);
  }
  if (message == WM_CONTEXTMENU) return 0;
  return BDL_CDialog::WindowProc(message, wParam, lParam);
}

// The tree sends the changing notice while the old page is still there, and the changed notice
// afterwards. LeavePage therefore checks and collects before ShowPage destroys the page; a refusal
// is undone by selecting the old item again.
BOOL ACD_CMSMenteBase::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  auto* nm = reinterpret_cast<NMHDR*>(lParam);
  if (nm && static_cast<int>(nm->idFrom) == ACD_MSM_TREE) {
    auto* tv = reinterpret_cast<NMTREEVIEWA*>(lParam);
    if (nm->code == TVN_SELCHANGING) {
      LeavePage();
      if (result) *result = 0;   // the change is never blocked here
      return TRUE;
    }
    if (nm->code == TVN_SELCHANGED) {
      ShowPage(tv->itemNew.hItem);
      if (result) *result = 0;
      return TRUE;
    }
  }
  return BDL_CDialog::OnNotify(wParam, lParam, result);
}
