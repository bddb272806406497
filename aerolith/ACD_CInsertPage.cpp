// The insert page of the drawing-settings sheet (see ACD_CInsertPage.h).
#include "ACD_CInsertPage.h"

#include <cstring>
#include <iterator>
#include <string>

#include "ACD_CDrawSheet.h"
#include "ACD_CInsPipeDlg.h"
#include "codekit.h"
#include "framekit.h"
#include "zfl_hyojun.h"

namespace {
using K = ADL_CtlKind;

const ADL_CtlDef kControls[] = {
    {IDC_INSERT_TREE, K::Tree, "", 7, 7, 110, 195, false, nullptr, false},
    {IDC_INSERT_ANCHOR, K::Button, "ダミー", 120, 7, 1, 1, true, nullptr, false},
    {IDC_INSERT_PIPE_CLASS, K::Button, "配管分類(&P)...", 125, 185, 60, 14, true, nullptr, false},
    {IDC_INSERT_RESET, K::Button, "初期化(&S)", 190, 185, 60, 14, true, nullptr, false},
};
const ADL_DlgTemplate kTemplate{ACD_INSERTPAGE_TEMPLATE, "インサート", 260, 210, "ＭＳ Ｐゴシック", 9, kControls,
                                static_cast<int>(std::size(kControls))};

struct Item {
  const char* text;
  int value;
};
// A value holds the editor kind in its upper bits and the entry number, counted from 1, in its low
// four bits. 35 is 32 + 3: the pipe editor with sizes[2]. Folder items have low bits of 0, as in
// 48 and 192, which means no entry.
constexpr Item kSpacingItems[] = {{"角ダクト", 17}, {"丸ダクト", 18}, {"鋼管、その他", 35}, {"銅管", 36}, {"ビニル管", 37},
                                  {"冷媒管", 86}};
// The low bits minus 1 give the placement index that placementBytes() takes: 65 gives 0, 134 (128
// + 6) gives 5 and 139 gives 10. 108 is 96 + 12, so it gives 11, the refrigerant entry.
constexpr Item kPlacementItems[] = {
    {"角ダクト（複線）", 65}, {"丸ダクト（単線）", 66}, {"丸ダクト（複線）", 67}, {"配管（単線）", 68},
    {"配管（複線）", 69},     {"冷媒管", 108},          {"ハゴイタ", 134},        {"制気口BOX（アネモ・グリル）", 135},
    {"制気口BOX（ライン）", 136}, {"ダンパ", 137},       {"VAV・CAV", 138},       {"機器", 139}};

int editorKind(int v) { return v & ~0xF; }
// A folder value gives -1, so callers must test the low four bits before they use the result as an
// index.
int entryIndex(int v) { return (v & 0xF) - 1; }

// The 24-byte entry behind each placement index; the values are its first eight 16-bit words.
const void* placementBytes(const ZGB_CInsertBlock& b, int i) {
  // Indices 5 to 10 map to hanging[0] to hanging[5]. An index outside 0 to 11 gives null, which
  // the two callers test before they copy.
  if (i == 0) return &b.rectDist;
  if (i == 1 || i == 2) return &b.roundDist[i - 1];
  if (i == 3 || i == 4) return &b.pipeDist[i - 3];
  if (i >= 5 && i <= 10) return &b.hanging[i - 5];
  if (i == ACD_INS_REIBAI_PLACEMENT) return &b.reibaiDist;
  return nullptr;
}
}  // namespace

// An unknown index gives eight zeros.
ACD_InsPlacement acdInsPlacementOf(const ZGB_CInsertBlock& block, int index) {
  ACD_InsPlacement p{};
  if (const void* at = placementBytes(block, index)) std::memcpy(p.v, at, sizeof p.v);
  return p;
}

// Only the first 16 bytes of the entry are overwritten; whatever follows them keeps its value. An
// unknown index changes nothing.
void acdInsSetPlacement(ZGB_CInsertBlock* block, int index, const ACD_InsPlacement& values) {
  if (!block) return;
  if (void* at = const_cast<void*>(placementBytes(*block, index))) std::memcpy(at, values.v, sizeof values.v);
}

ACD_CInsertPage::ACD_CInsertPage()
    : ACD_CDrawPropertyPage(&kTemplate),
      m_duct(std::make_unique<ACD_CInsPage_Parts1>(this)),
      m_pipe(std::make_unique<ACD_CInsPage_Parts2>(this)),
      m_place(std::make_unique<ACD_CInsPage_Parts3>(this)),
      m_hang(std::make_unique<ACD_CInsPage_Parts4>(this)),
      m_reibai(std::make_unique<ACD_CInsPage_Reibai>(this)) {}

ACD_CInsertPage::~ACD_CInsertPage() = default;

BOOL ACD_CInsertPage::OnInitDialog() {
  ACD_CDrawPropertyPage::OnInitDialog();
  // The editors work on this copy. The caller's block changes only in StoreSettings() and
  // LoadSettings(), so edits that are not stored leave it alone.
  if (m_block) copy = *m_block;
  m_tree.SubclassDlgItem(IDC_INSERT_TREE, this);
  HTREEITEM spacing = m_tree.InsertItem("インサート間隔", 1, 2);
  m_tree.SetItemData(spacing, 48);
  for (const Item& it : kSpacingItems) m_tree.SetItemData(m_tree.InsertItem(it.text, 0, 0, spacing), it.value);
  HTREEITEM placement = m_tree.InsertItem("インサート配置位置", 1, 2);
  m_tree.SetItemData(placement, 192);
  for (const Item& it : kPlacementItems) m_tree.SetItemData(m_tree.InsertItem(it.text, 0, 0, placement), it.value);
  m_tree.Expand(spacing, TVE_EXPAND);
  m_tree.Expand(placement, TVE_EXPAND);
  shownItem = 48;
  // 48 is a folder value, so this opens no child dialog and just hides the two buttons.
  showEditor(shownItem, copy);
  m_tree.SelectItem(m_tree.GetRootItem());
  return TRUE;
}

std::string ACD_CInsertPage::itemText() const {
  HTREEITEM h = m_tree.GetSelectedItem();
  return h ? m_tree.GetItemText(h).str() : std::string();
}

// Kinds 64 and 96 share one dialog, so moving between their items keeps its window. The folder
// values 48 and 192 fall through to null.
ADL_CDialog* ACD_CInsertPage::editorOf(int value) {
  switch (editorKind(value)) {
    case 16: return m_duct.get();
    case 32: return m_pipe.get();
    case 64:
    case 96: return m_place.get();
    case 80: return m_reibai.get();
    case 128: return m_hang.get();
    default: return nullptr;
  }
}

// One child dialog has a window at a time, the one of the item shown; it sits at the anchor.
void ACD_CInsertPage::showEditor(int value, const ZGB_CInsertBlock& from) {
  ShowCtl(IDC_INSERT_RESET, false);
  ShowCtl(IDC_INSERT_PIPE_CLASS, false);
  ADL_CDialog* editor = (value & 0xF) ? editorOf(value) : nullptr;
  // Destroying the window drops what was typed in it, so the entry must have been read back
  // before. OnNotify() does that while the tree selection is still changing.
  if (m_open && m_open != editor) {
    m_open->DestroyWindow();
    m_open = nullptr;
  }
  if (!editor) return;
  if (!m_open) {
    // If creation fails, m_open stays null, both buttons stay hidden and readBack() has nothing to
    // read.
    if (!editor->Create(editor->TemplateId(), m_hWnd)) return;
    m_open = editor;
    const RECT at = CtlScreenRect(IDC_INSERT_ANCHOR), now = editor->WindowRect();
    // The dialog keeps its own size and moves to 3 pixels right of and below the anchor's corner.
    editor->MoveDialog(RECT{at.left + 3, at.top + 3, at.left + 3 + (now.right - now.left), at.top + 3 + (now.bottom - now.top)});
    editor->ShowWindow(SW_SHOW);
  }
  ShowCtl(IDC_INSERT_RESET, true);
  const std::string caption = itemText();
  const int i = entryIndex(value);
  switch (editorKind(value)) {
    case 16: m_duct->ShowEntry(caption.c_str(), i, from.sizes[i]); break;
    case 32:
      m_pipe->ShowEntry(caption.c_str(), i, from.sizes[i]);
      ShowCtl(IDC_INSERT_PIPE_CLASS, true);
      break;
    case 64: m_place->ShowEntry(caption.c_str(), i, acdInsPlacementOf(from, i)); break;
    case 96:
      m_place->ShowEntry(caption.c_str(), ACD_INS_REIBAI_PLACEMENT, acdInsPlacementOf(from, ACD_INS_REIBAI_PLACEMENT));
      break;
    case 80: m_reibai->ShowEntry(caption.c_str(), from.reibai); break;
    case 128: m_hang->ShowEntry(caption.c_str(), i, acdInsPlacementOf(from, i)); break;
    default: break;
  }
}

// 1 nothing to read (a folder), 0 read into the page's copy, -1 refused.
int ACD_CInsertPage::readBack(int value) {
  // Callers test only for a negative result, so 1 lets them go on just as 0 does.
  if ((value & 0xF) == 0 || !m_open) return 1;
  const int i = entryIndex(value);
  switch (editorKind(value)) {
    case 16:
    case 32: {
      // The entry is read into a local first, so a refused value leaves the page's copy unchanged.
      ZGB_CInsertSizeTable e{};
      ACD_CInsPage_Parts1* d = editorKind(value) == 16 ? m_duct.get() : m_pipe.get();
      if (!d->ReadEntry(&e)) return -1;
      copy.sizes[i] = e;
      return 0;
    }
    case 64:
    case 96: {
      ACD_InsPlacement e{};
      if (!m_place->ReadEntry(&e)) return -1;
      acdInsSetPlacement(&copy, editorKind(value) == 96 ? ACD_INS_REIBAI_PLACEMENT : i, e);
      return 0;
    }
    case 128: {
      ACD_InsPlacement e{};
      if (!m_hang->ReadEntry(&e)) return -1;
      acdInsSetPlacement(&copy, i, e);
      return 0;
    }
    case 80: {
      ZGB_CInsertReibaiTable e{};
      if (!m_reibai->ReadEntry(&e)) return -1;
      copy.reibai = e;
      return 0;
    }
    default: return 1;
  }
}

void ACD_CInsertPage::onReset() {
  // The standard data is loaded into a separate record that starts as the sheet's working one. If
  // the user declines or the load fails, neither the working record nor the page's copy has
  // changed.
  auto standard = std::make_unique<ZGB_CShoki>(sheet ? sheet->working : ZGB_CShoki{});
  const std::string text = itemText();
  // The array holds a pointer into text, so text must live until the message has been set.
  const char* inserts[] = {text.c_str(), nullptr};
  if (!bmsgSet(ACD_MSG_INSERT_RESET, 4, inserts, 0) || bmsgDispMsgBox(0) != IDYES) return;
  const ZFL_CHyojunSource* src = zflHyojunSource(5);
  char path[ZFL_HYOJUN_PATH] = {};
  if (src) std::snprintf(path, sizeof path, "%s", src->path.c_str());
  if (!zflGetDirectHyojunData(5, nullptr, path, src ? src->mode : 0, standard.get(), 0)) return;
  HTREEITEM h = m_tree.GetSelectedItem();
  if (h) shownItem = static_cast<int32_t>(m_tree.GetItemData(h));
  // The standard entry is shown; it reaches the page's copy when the child dialog is read.
  showEditor(shownItem, *zgbInsertBlock(standard.get()));
  SetModified(TRUE);
}

BOOL ACD_CInsertPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  auto* hdr = reinterpret_cast<NMHDR*>(lParam);
  if (hdr && hdr->code == TVN_SELCHANGING && static_cast<int>(hdr->idFrom) == IDC_INSERT_TREE) {
    // A nonzero result to TVN_SELCHANGING makes the tree keep its selection. shownItem still names
    // the old item here, so its entry is the one read, and a refused value keeps the user on it.
    if (result) *result = readBack(shownItem) < 0 ? 1 : 0;
    return TRUE;
  }
  return ACD_CDrawPropertyPage::OnNotify(wParam, lParam, result);
}

bool ACD_CInsertPage::OnCtlNotify(int id, int code, intptr_t arg) {
  if (id == IDC_INSERT_TREE && code == static_cast<int>(TVN_SELCHANGED)) {
    auto h = reinterpret_cast<HTREEITEM>(arg);
    shownItem = h ? static_cast<int32_t>(m_tree.GetItemData(h)) : 48;
    // The old entry is already in copy at this point, so the new one can be shown from there.
    showEditor(shownItem, copy);
    UpdateData(FALSE);
    return true;
  }
  if (id == IDC_INSERT_RESET && code == BN_CLICKED) {
    onReset();
    return true;
  }
  if (id == IDC_INSERT_PIPE_CLASS && code == BN_CLICKED) {
    ACD_CInsPipeDlg dlg;
    // The class bytes go straight into the page's copy and are not part of any child dialog's
    // entry, so no editor has to be shown again after OK.
    dlg.Fill(copy);
    if (dlg.DoModal() == IDOK) {
      dlg.WriteBack(&copy);
      SetModified(TRUE);
    }
    return true;
  }
  return ACD_CDrawPropertyPage::OnCtlNotify(id, code, arg);
}

BOOL ACD_CInsertPage::OnKillActive() {
  // Returning FALSE keeps the user on this page until the refused value is corrected.
  if (!UpdateData(TRUE) || readBack(shownItem) < 0) return FALSE;
  return ADL_CPropertyPage::OnKillActive();
}

int ACD_CInsertPage::StoreSettings() {
  // A page without a window has no edits to read, and that counts as success.
  if (!m_block || !HasWindow()) return 1;
  if (HTREEITEM h = m_tree.GetSelectedItem()) shownItem = static_cast<int32_t>(m_tree.GetItemData(h));
  // Returning 0 here comes before the block is assigned, so a refused value stores nothing.
  if (readBack(shownItem) < 0) return 0;
  *m_block = copy;
  return 1;
}

void ACD_CInsertPage::LoadSettings(ZGB_CShoki* record) {
  if (!record || !m_block) return;
  // The copy and the block are replaced even without a window. With one, the open child dialog is
  // filled again and its unread input is dropped.
  copy = *zgbInsertBlock(record);
  *m_block = copy;
  if (!HasWindow()) return;
  showEditor(shownItem, copy);
  UpdateData(FALSE);
}
