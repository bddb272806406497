// The usage dialog of a unit placement (see ACD_UnitYotoDlg.h).
#include "ACD_UnitYotoDlg.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "ACC_DraftProfile.h"
#include "ACC_FigNode.h"
#include "ACD_UnitPlace.h"
#include "ACD_UnitReg.h"
#include "ACD_UnitStd.h"
#include "aclb_aifyotodlg.h"
#include "bgb_layername.h"
#include "codekit.h"
#include "figstore.h"
#include "framekit.h"
#include "mfc/afxcmn.h"

namespace {

// The layer group of an equipment number: the number less one (5 air conditioning, 6 sanitary;
// any other the product's own).
int32_t layerGroup(int equip) { return (equip == 5 || equip == 6 ? equip : ADFT_EQUIP_DIR_INDEX) - 1; }

// This constant is also a test value: OnOK and addUsage compare a usage text with it to find out
// that nothing is set.
const char kUnset[] = "未設定";

// Grid columns (row 1 the titles).
enum : int { kColNo = 1, kColUnit = 2, kColTarget = 3, kColKey = 4 };

// At most 21 bytes are read, so a name with no terminating zero among them still ends there.
std::string rowName(const char* name) { return std::string(name, strnlen(name, 21)); }

}  // namespace

// The check box toggles itself (BS_AUTOCHECKBOX), so no click handler exists for it; OnOK reads
// its state.
HS_DIALOG_TEMPLATE({ACD_UNIT_YOTO_TEMPLATE,
                    "ユニット配置先図面の用途指定",
                    WS_POPUP | WS_CAPTION,
                    {{IDC_UNIT_YOTO_TAB, WC_TABCONTROLA, "", 0},
                     {IDC_UNIT_YOTO_GRID, WC_CELLSHEETA, "", 0},
                     {IDC_UNIT_YOTO_REPLACE, WC_BUTTONA, "配置先図面の用途設定の直管種類・継手種類に入替える(&C)", BS_AUTOCHECKBOX},
                     {IDC_UNIT_YOTO_SETTINGS, WC_BUTTONA, "用途設定...(&Y)", BS_PUSHBUTTON},
                     {IDC_UNIT_YOTO_ADD, WC_BUTTONA, "用途追加(&A)", BS_PUSHBUTTON},
                     {IDOK, WC_BUTTONA, "OK", BS_DEFPUSHBUTTON},
                     {IDCANCEL, WC_BUTTONA, "キャンセル", BS_PUSHBUTTON},
                     {57670, WC_BUTTONA, "ヘルプ(&H)", BS_PUSHBUTTON}}});

// A name "給水" with category 3 gives "給水［3］". A null or empty name gives the unset text whatever
// the category, and a result longer than 95 bytes is cut by the buffer.
CString acdUnitUsageText(const char* name, int category) {
  if (!name || !*name) return CString(kUnset);
  char buf[96];
  std::snprintf(buf, sizeof buf, "%s［%d］", name, category);
  return CString(buf);
}

// The map and the member list are kept as pointers and changed in place, so the caller must keep
// both alive as long as the dialog. The drawing's zid is stored beside its pointer so that later
// calls can ask bgbZidToPtr whether the drawing still exists before they use m_zum.
ACD_CUnitYotoDlg::ACD_CUnitYotoDlg(BGB_CZum* zum, ACD_UnitYotoMap* map, std::vector<B_FigNode*>* members,
                                   int replaceKinds, HWND)
    : CDialog(ACD_UNIT_YOTO_TEMPLATE, nullptr), m_nReplaceKinds(replaceKinds), m_zum(zum), m_zid(zum ? zum->zid : 0),
      m_map(map), m_members(members) {}

BOOL ACD_CUnitYotoDlg::Create(UINT templateId, HWND parent) { return CDialog::Create(templateId, CWnd::FromHandle(parent)); }

// Rows not in use are skipped, so a position in this list is not a table row, and each choice
// carries its own. With rows 0 and 3 in use the list has two choices, with row 0 and row 3. No
// settings table gives an empty list.
std::vector<ACD_CUnitYotoDlg::Choice> ACD_CUnitYotoDlg::choices(uint32_t key) const {
  std::vector<Choice> out;
  const ZGB_CShoki* t = acdUnitTargetTable(m_zum, acdUnitYotoKeyEquip(key));
  if (!t) return out;
  const int duct = acdUnitYotoKeyDuct(key);
  // The bounds are the table sizes relied on here and in addUsage: 20 duct rows, 60 pipe rows.
  for (int r = 0; r < (duct ? 20 : 60); ++r) {
    if (!acdUnitRowInUse(t, duct, r)) continue;
    const std::string name = duct ? rowName(t->ductYoto[r].name) : rowName(t->pipeYoto[r].name);
    const int code = duct ? t->ductYoto[r].code : t->pipeYoto[r].code;
    out.push_back({acdUnitUsageText(name.c_str(), code), r});
  }
  return out;
}

// Besides returning the text this writes the row found into info.targetRow, so fill and OnOK
// settle the targets simply by calling it. When no row is found, targetRow is left as it was.
CString ACD_CUnitYotoDlg::defaultText(uint32_t key, ACD_UnitYotoInfo& info) const {
  const ZGB_CShoki* t = acdUnitTargetTable(m_zum, acdUnitYotoKeyEquip(key));
  const int row = acdUnitDefaultTarget(t, key, info);
  if (row < 0) return CString(kUnset);
  info.targetRow = int16_t(row);
  const int duct = acdUnitYotoKeyDuct(key);
  const std::string name = duct ? rowName(t->ductYoto[row].name) : rowName(t->pipeYoto[row].name);
  return acdUnitUsageText(name.c_str(), duct ? t->ductYoto[row].code : t->pipeYoto[row].code);
}

void ACD_CUnitYotoDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_UNIT_YOTO_GRID, m_grid);
}

BOOL ACD_CUnitYotoDlg::OnInitDialog() {
  // The base call runs the data exchange that attaches m_grid to its control, so every grid call
  // has to follow it.
  CDialog::OnInitDialog();
  ::CheckDlgButton(GetSafeHwnd(), IDC_UNIT_YOTO_REPLACE, m_nReplaceKinds ? BST_CHECKED : BST_UNCHECKED);
  m_grid.SetMaxCols(4);
  m_grid.SetText(kColNo, 1, "No");
  m_grid.SetText(kColUnit, 1, "ユニット内部材の用途情報 (［］内：用途分類)");
  m_grid.SetText(kColTarget, 1, "配置先図面の用途 (［］内：用途分類)");
  m_grid.SetText(kColKey, 1, "用途番号(非)");
  // Zero width hides the key column. The code itself goes from a grid row to its key through
  // m_rows, not through this text.
  m_grid.SetColWidth(kColKey, 0);
  // buildTabs and fill use m_map without testing it; this test keeps them from running on a null
  // map.
  if (m_map && !m_map->empty()) {
    buildTabs();
    if (!m_tabs.empty()) fill(m_tabs.front());
    m_grid.SetActiveCell(kColUnit, 2);
    HighlightRowMembers(1);
  }
  return TRUE;
}

// One tab is made for each kind that has at least one entry. m_tabs and the tab control keep the
// same order, so an index from the control can be used in m_tabs directly. A map with air
// conditioning ducts and sanitary pipes gives ducts, pipes in the first order below and pipes,
// ducts in the sanitary one.
void ACD_CUnitYotoDlg::buildTabs() {
  m_tabs.clear();
  // The product's own usages first: ducts then pipes of air conditioning, pipes then ducts of
  // the sanitary product.
  const uint32_t air[4][2] = {{5, 1}, {5, 0}, {6, 1}, {6, 0}}, san[4][2] = {{6, 0}, {6, 1}, {5, 0}, {5, 1}};
  for (const auto& kind : ADFT_IS_SANITARY ? san : air) {
    // The usage number is left 0, so equipment 5 with duct 1 gives 0x05010000, the form
    // acdUnitYotoKeyPrefix returns.
    const uint32_t prefix = acdUnitYotoKey(int(kind[0]), int(kind[1]), 0);
    for (const auto& [key, info] : *m_map)
      if (acdUnitYotoKeyPrefix(key) == prefix) {
        m_tabs.push_back(prefix);
        break;
      }
  }
  HWND tab = nullptr;
  GetDlgItem(IDC_UNIT_YOTO_TAB, &tab);
  for (size_t i = 0; tab && i < m_tabs.size(); ++i) {
    char title[32];
    std::snprintf(title, sizeof title, "%s%s", acdUnitYotoKeyDuct(m_tabs[i]) ? "ダクト" : "配管",
                  acdUnitYotoKeyEquip(m_tabs[i]) == 5 ? "(空調)" : "(衛生)");
    TCITEMA item{};
    item.mask = TCIF_TEXT | TCIF_PARAM;
    // The control copies the text while it handles the insert message, so the local buffer may be
    // reused for the next tab.
    item.pszText = title;
    item.lParam = LPARAM(m_tabs[i]);
    ::SendMessageA(tab, TCM_INSERTITEMA, WPARAM(i), reinterpret_cast<LPARAM>(&item));
  }
  if (tab) ::SendMessageA(tab, TCM_SETCURSEL, 0, 0);
}

// Shows one kind of usage and settles the default targets of its entries on the way. The map is
// sorted by key, so the rows come in ascending usage number.
void ACD_CUnitYotoDlg::fill(uint32_t prefix) {
  m_prefix = prefix;
  m_rows.clear();
  // The replace-kinds choice concerns pipes only.
  if (CWnd* check = GetDlgItem(IDC_UNIT_YOTO_REPLACE)) ::ShowWindow(check->GetSafeHwnd(), acdUnitYotoKeyDuct(prefix) ? SW_HIDE : SW_SHOW);
  for (const auto& [key, info] : *m_map)
    if (acdUnitYotoKeyPrefix(key) == prefix) m_rows.push_back(key);
  // Drawing stays off until all rows are written, so the cleared and half-filled grid is not
  // shown.
  m_grid.SetReDraw(false);
  m_grid.ClearData();
  m_grid.SetMaxRows(int(m_rows.size()) + 1);
  for (size_t i = 0; i < m_rows.size(); ++i) {
    // Row 1 holds the titles, so index i of m_rows stands in grid row i + 2: the third key (index
    // 2) is in row 4 and numbered 3. The other methods undo this by subtracting 2.
    const int row = int(i) + 2;
    ACD_UnitYotoInfo& info = (*m_map)[m_rows[i]];
    char buf[16];
    std::snprintf(buf, sizeof buf, "%d", int(i) + 1);
    m_grid.SetText(kColNo, row, buf);
    m_grid.SetText(kColUnit, row, acdUnitUsageText(info.name, info.category).str());
    m_grid.SetText(kColTarget, row, defaultText(m_rows[i], info).str());
    std::snprintf(buf, sizeof buf, "0x%08x", m_rows[i]);
    m_grid.SetText(kColKey, row, buf);
    // The target column is left out of the lock because it is the one the user edits.
    for (int c : {kColNo, kColUnit, kColKey}) m_grid.SetLock(c, row, true);
  }
  // The active row survives a refill only while it exists: with three keys the last row is 4, so
  // an active row of 5 goes back to 2.
  if (m_activeRow > int(m_rows.size()) + 1) m_activeRow = 2;
  m_grid.SetReDraw(true);
}

void ACD_CUnitYotoDlg::selectTab(size_t index) {
  if (index >= m_tabs.size()) return;
  HWND tab = nullptr;
  GetDlgItem(IDC_UNIT_YOTO_TAB, &tab);
  // TCM_SETCURSEL sends no TCN_SELCHANGE, so the grid has to be filled here explicitly.
  if (tab) ::SendMessageA(tab, TCM_SETCURSEL, WPARAM(index), 0);
  fill(m_tabs[index]);
}

// 0 means no active row. It cannot be mistaken for a key, since tabs are made only for equipment 5
// and 6 and a listed key therefore has a non-zero top byte.
uint32_t ACD_CUnitYotoDlg::activeKey() const {
  return m_activeRow >= 2 && size_t(m_activeRow - 2) < m_rows.size() ? m_rows[size_t(m_activeRow - 2)] : 0;
}

BOOL ACD_CUnitYotoDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const auto* hdr = reinterpret_cast<const NMHDR*>(lParam);
  if (hdr && int(hdr->idFrom) == IDC_UNIT_YOTO_TAB && hdr->code == UINT(TCN_SELCHANGE)) {
    const LRESULT sel = ::SendMessageA(hdr->hwndFrom, TCM_GETCURSEL, 0, 0);
    if (sel >= 0 && size_t(sel) < m_tabs.size()) {
      // The row is reset before the refill; otherwise the row number of the old tab would pick an
      // unrelated usage in the new one.
      m_activeRow = 2;
      fill(m_tabs[size_t(sel)]);
      HighlightRowMembers(1);
    }
    return TRUE;
  }
  // The row and column fields exist only in the grid's own notification, so the control id is
  // tested first and they are read only after it matches.
  const auto* nm = reinterpret_cast<const tagCSS_NOTIFY*>(lParam);
  if (nm && int(nm->hdr.idFrom) == IDC_UNIT_YOTO_GRID && nm->row >= 2 && size_t(nm->row - 2) < m_rows.size()) {
    // Any grid notification with a valid row moves the active row, not only a change of text.
    m_activeRow = nm->row;
    if (nm->hdr.code == CSS_EVENT_CHANGE && nm->col == kColTarget) {
      // A usage of the drawing chosen for the row: its text (or its name alone) in the choice list.
      const uint32_t key = m_rows[size_t(nm->row - 2)];
      ACD_UnitYotoInfo& info = (*m_map)[key];
      const std::string text = m_grid.GetText(kColTarget, nm->row);
      // Cleared before the search, so a text that matches no choice leaves the entry without a
      // target and the cell is set to the unset text.
      info.targetRow = -1;
      for (const Choice& c : choices(key)) {
        const std::string ct = c.text.str();
        // For a choice "給水［3］" both the full text and "給水" alone match. The first match wins, so a
        // bare name shared by several rows takes the lowest one; the cell is then rewritten with
        // the full text.
        if (ct == text || ct.substr(0, ct.find("［")) == text) {
          info.targetRow = int16_t(c.row);
          m_grid.SetText(kColTarget, nm->row, ct);
          break;
        }
      }
      if (info.targetRow < 0) m_grid.SetText(kColTarget, nm->row, kUnset);
    }
    HighlightRowMembers(1);
  }
  return CDialog::OnNotify(wParam, lParam, result);
}

BOOL ACD_CUnitYotoDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == IDC_UNIT_YOTO_SETTINGS) {
    editSettings();
    return TRUE;
  }
  if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == IDC_UNIT_YOTO_ADD) {
    addUsage();
    return TRUE;
  }
  // OK and Cancel arrive here as well and reach OnOK and OnCancel through the base class.
  return CDialog::OnCommand(wParam, lParam);
}

// The whole settings block is overwritten, not a single row, so the copy must have been taken from
// the same equipment's table.
void ACD_CUnitYotoDlg::storeSettings(uint32_t key, const ZGB_CShoki& copy) {
  if (ZGB_CShoki* t = acdUnitTargetTable(m_zum, acdUnitYotoKeyEquip(key))) *t = copy;
}

void ACD_CUnitYotoDlg::editSettings() {
  const uint32_t key = activeKey();
  // The dialog is modeless and can outlive its drawing, so the zid is checked before the settings
  // are looked up.
  const ZGB_CShoki* t = key && bgbZidToPtr(m_zid) ? acdUnitTargetTable(m_zum, acdUnitYotoKeyEquip(key)) : nullptr;
  if (!t) return;
  auto copy = std::make_unique<ZGB_CShoki>(*t);
  int row = -1;
  const std::string text = m_grid.GetText(kColTarget, m_activeRow);
  for (const Choice& c : choices(key))
    if (c.text.str() == text) row = c.row;
  // The dialog edits the copy. A zero result returns before storeSettings, which leaves the
  // drawing's settings as they were.
  if (!aclbAifYotoDlg(copy.get(), this, 0, nullptr, acdUnitYotoKeyEquip(key), acdUnitYotoKeyDuct(key), row, 1)) return;
  storeSettings(key, *copy);
  // The edited table may have renamed or dropped rows, so the targets of the shown tab are worked
  // out again.
  fill(m_prefix);
}

void ACD_CUnitYotoDlg::addUsage() {
  const uint32_t key = activeKey();
  const ZGB_CShoki* t = key && bgbZidToPtr(m_zid) ? acdUnitTargetTable(m_zum, acdUnitYotoKeyEquip(key)) : nullptr;
  if (!t) return;
  auto copy = std::make_unique<ZGB_CShoki>(*t);
  ACD_UnitYotoInfo& info = (*m_map)[key];
  const int duct = acdUnitYotoKeyDuct(key), rows = duct ? 20 : 60;
  auto name = [&](const ZGB_CShoki& s, int r) { return duct ? rowName(s.ductYoto[r].name) : rowName(s.pipeYoto[r].name); };
  auto code = [&](const ZGB_CShoki& s, int r) { return duct ? int(s.ductYoto[r].code) : int(s.pipeYoto[r].code); };
  bool same = false;
  // A usage counts as present only when name and category both agree with a row in use.
  for (int r = 0; r < rows; ++r)
    same = same || (acdUnitRowInUse(copy.get(), duct, r) && name(*copy, r) == info.name.str() && code(*copy, r) == info.category);
  const CString usage = acdUnitUsageText(info.name, info.category);
  // Three cases: a usage already present needs a confirmation, one without a name is refused, and
  // a new one is confirmed with its text. Only the answer 6 continues.
  if (same) {
    if (acdUnitMessage(0x5004881D) != 6) return;
  } else if (usage == kUnset) {
    acdUnitMessage(0x50098824);
    return;
  } else if (acdUnitMessage(0x5004881E, usage) != 6) {
    return;
  }
  // The lowest free row is taken: with rows 0, 1 and 3 in use it is row 2.
  int free = -1;
  for (int r = 0; r < rows && free < 0; ++r)
    if (!acdUnitRowInUse(copy.get(), duct, r)) free = r;
  if (free < 0) {
    acdUnitMessage(0x5009881F);
    return;
  }
  // The template row: a row of the unit usage's category in use in the drawing, else in the
  // standard data of a new drawing.
  auto standard = std::make_unique<ZGB_CShoki>();
  standard->SetDefaults();
  const ZGB_CShoki* from = nullptr;
  int tmpl = -1;
  // The drawing's own table is searched completely before the standard one. The row number alone
  // would not tell which of the two it belongs to, so from is kept with it.
  for (const ZGB_CShoki* s : {static_cast<const ZGB_CShoki*>(copy.get()), static_cast<const ZGB_CShoki*>(standard.get())}) {
    for (int r = 0; r < rows && tmpl < 0; ++r)
      if (acdUnitRowInUse(s, duct, r) && code(*s, r) == info.category) tmpl = r, from = s;
    if (tmpl >= 0) break;
  }
  if (tmpl < 0) {
    acdUnitMessage(0x500A8821);
    return;
  }
  // The length of this text is the only bound on the copies into the name field below, so the clip
  // must not be raised beyond what that field holds.
  const std::string newName = acdUnitClip(info.name.str(), 20);
  if (duct) {
    copy->ductYoto[free] = from->ductYoto[tmpl];
    // Cleared first, or the tail of a longer template name would remain behind a shorter new one.
    std::memset(copy->ductYoto[free].name, 0, sizeof copy->ductYoto[free].name);
    std::memcpy(copy->ductYoto[free].name, newName.data(), newName.size());
  } else {
    copy->pipeYoto[free] = from->pipeYoto[tmpl];
    ZGB_CPipeYoto& r = copy->pipeYoto[free];
    std::memset(r.name, 0, sizeof r.name);
    std::memcpy(r.name, newName.data(), newName.size());
    // The kinds come from the unit, not from the template row, four bytes at most. An empty kind
    // therefore leaves the field zeroed.
    const std::string pipe = info.pipeKind.str().substr(0, 4), joint = info.jointKind.str().substr(0, 4);
    std::memset(r.pipeFamily, 0, sizeof r.pipeFamily);
    std::memcpy(r.pipeFamily, pipe.data(), pipe.size());
    std::memset(r.jointFamily, 0, sizeof r.jointFamily);
    std::memcpy(r.jointFamily, joint.data(), joint.size());
  }
  // The new usage's layer: "通常" of the equipment's layer group, or none while the drawing draws
  // members on layers named after their usages.
  int32_t& layer = duct ? copy->ductYoto[free].layer : copy->pipeYoto[free].layer;
  layer = 0;
  if (copy->general.layerByUsage != 1) {
    const int32_t n = bgbLayerAdd(m_zum, layerGroup(acdUnitYotoKeyEquip(key)), "通常");
    // Only a positive number is taken; otherwise the layer stays 0 and does not keep the template
    // row's layer.
    if (n > 0) layer = n;
  }
  if (!aclbAifYotoDlg(copy.get(), this, 0, nullptr, acdUnitYotoKeyEquip(key), duct, free, 1)) return;
  info.targetRow = int16_t(free);
  storeSettings(key, *copy);
  fill(m_prefix);
}

// One pass over all members both lights those of the active row and resets the rest, so the
// previous row needs no separate clearing. With on = 0 every living member is reset.
void ACD_CUnitYotoDlg::HighlightRowMembers(int on) {
  if (!bgbZidToPtr(m_zid) || !m_members || m_members->empty()) return;
  const uint32_t key = m_activeRow >= 2 && size_t(m_activeRow - 2) < m_rows.size() ? m_rows[size_t(m_activeRow - 2)] : 0;
  for (B_FigNode* m : *m_members) {
    if (bfigIsAlive(m) != 1) continue;
    bdspVivid(m, on && acdUnitMemberKey(m) == key ? 0x10001 : 0x10000, 0);
  }
}

// A key that is not in the map is ignored. The tab has to be switched before the row is looked up,
// because fill replaces m_rows.
void ACD_CUnitYotoDlg::SelectEntry(uint32_t key) {
  if (!m_map || !m_map->count(key)) return;
  if (acdUnitYotoKeyPrefix(key) != m_prefix)
    for (size_t t = 0; t < m_tabs.size(); ++t)
      if (m_tabs[t] == acdUnitYotoKeyPrefix(key)) selectTab(t);
  for (size_t i = 0; i < m_rows.size(); ++i)
    if (m_rows[i] == key) m_activeRow = int(i) + 2;
  m_grid.SetActiveCell(kColUnit, m_activeRow);
  HighlightRowMembers(1);
}

int ACD_CUnitYotoDlg::ResetUsageChanged() { return 1; }

int ACD_CUnitYotoDlg::CheckMembersAlive() {
  if (!bgbZidToPtr(m_zid)) return 0;
  // The dead nodes are removed from the caller's own list, since m_members points to it.
  if (m_members) std::erase_if(*m_members, [](B_FigNode* m) { return !m || bfigIsAlive(m) != 1; });
  if (!m_members || m_members->empty()) {
    acdUnitMessage(0x50098826);
    return 0;
  }
  return 1;
}

// The result is stored before the key is posted, because the host reads it on receiving Enter. The
// dialog is not closed here.
void ACD_CUnitYotoDlg::finish(int result) {
  m_nResult = result;
  // The message is handled after this function has returned, so the text it points to must be
  // static.
  static const char kEnter[] = "\r";
  ::PostMessageA(bwndGetMainFrame(), 1724, 2, reinterpret_cast<LPARAM>(kEnter));
  accFocusMainWnd();
}

void ACD_CUnitYotoDlg::OnOK() {
  // Every usage needs a target before the mapping is taken: the tab shown first, then each tab.
  std::vector<uint32_t> order{m_prefix};
  for (uint32_t p : m_tabs)
    if (p != m_prefix) order.push_back(p);
  for (uint32_t prefix : order)
    for (auto& [key, info] : *m_map) {
      // defaultText runs only for entries of the current kind, and for those it also fills in the
      // target row. A pass that finds no gap thus leaves each checked entry with a target.
      if (acdUnitYotoKeyPrefix(key) != prefix || defaultText(key, info) != kUnset) continue;
      // selectTab refills m_rows, so it must come before the row search below.
      for (size_t t = 0; t < m_tabs.size(); ++t)
        if (m_tabs[t] == prefix && prefix != m_prefix) selectTab(t);
      for (size_t i = 0; i < m_rows.size(); ++i)
        if (m_rows[i] == key) m_activeRow = int(i) + 2;
      m_grid.SetActiveCell(kColTarget, m_activeRow);
      HighlightRowMembers(1);
      acdUnitMessage(0x50098822);
      // Returning without finish keeps the result at 0, so the dialog counts as still open.
      return;
    }
  m_nReplaceKinds = ::IsDlgButtonChecked(GetSafeHwnd(), IDC_UNIT_YOTO_REPLACE) == BST_CHECKED ? 1 : 0;
  finish(1);
}

// Targets already written stay in the caller's map; only the result 2 tells the host that they
// were not accepted.
void ACD_CUnitYotoDlg::OnCancel() { finish(2); }
