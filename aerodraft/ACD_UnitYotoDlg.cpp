// The usage dialog of a unit placement (see ACD_UnitYotoDlg.h).
#include "ACD_UnitYotoDlg.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "ACC_DraftProfile.h"
#include "ACC_FigNode.h"
#include "ACD_UnitPlace.h"
#include "ACD_UnitStd.h"
#include "codekit.h"
#include "figstore.h"
#include "framekit.h"
#include "mfc/afxcmn.h"

namespace {

const char kUnset[] = "未設定";

// Grid columns (row 1 the titles).
enum : int { kColNo = 1, kColUnit = 2, kColTarget = 3, kColKey = 4 };

std::string rowName(const char* name) { return std::string(name, strnlen(name, 21)); }

}  // namespace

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

CString acdUnitUsageText(const char* name, int category) {
  if (!name || !*name) return CString(kUnset);
  char buf[96];
  std::snprintf(buf, sizeof buf, "%s［%d］", name, category);
  return CString(buf);
}

ACD_CUnitYotoDlg::ACD_CUnitYotoDlg(BGB_CZum* zum, ACD_UnitYotoMap* map, std::vector<B_FigNode*>* members,
                                   int replaceKinds, HWND)
    : CDialog(ACD_UNIT_YOTO_TEMPLATE, nullptr), m_nReplaceKinds(replaceKinds), m_zum(zum), m_zid(zum ? zum->zid : 0),
      m_map(map), m_members(members) {}

BOOL ACD_CUnitYotoDlg::Create(UINT templateId, HWND parent) { return CDialog::Create(templateId, CWnd::FromHandle(parent)); }

std::vector<ACD_CUnitYotoDlg::Choice> ACD_CUnitYotoDlg::choices(uint32_t key) const {
  std::vector<Choice> out;
  const ZGB_CShoki* t = acdUnitTargetTable(m_zum, acdUnitYotoKeyEquip(key));
  if (!t) return out;
  const int duct = acdUnitYotoKeyDuct(key);
  for (int r = 0; r < (duct ? 20 : 60); ++r) {
    if (!acdUnitRowInUse(t, duct, r)) continue;
    const std::string name = duct ? rowName(t->ductYoto[r].name) : rowName(t->pipeYoto[r].name);
    const int code = duct ? t->ductYoto[r].code : t->pipeYoto[r].code;
    out.push_back({acdUnitUsageText(name.c_str(), code), r});
  }
  return out;
}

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
  CDialog::OnInitDialog();
  ::CheckDlgButton(GetSafeHwnd(), IDC_UNIT_YOTO_REPLACE, m_nReplaceKinds ? BST_CHECKED : BST_UNCHECKED);
  m_grid.SetMaxCols(4);
  m_grid.SetText(kColNo, 1, "No");
  m_grid.SetText(kColUnit, 1, "ユニット内部材の用途情報 (［］内：用途分類)");
  m_grid.SetText(kColTarget, 1, "配置先図面の用途 (［］内：用途分類)");
  m_grid.SetText(kColKey, 1, "用途番号(非)");
  m_grid.SetColWidth(kColKey, 0);
  if (m_map && !m_map->empty()) {
    fill();
    m_grid.SetActiveCell(kColUnit, 2);
    HighlightRowMembers(1);
  }
  return TRUE;
}

void ACD_CUnitYotoDlg::fill() {
  m_rows.clear();
  // The usages of the product's own equipment first: ducts, then pipes.
  const int own = ADFT_IS_SANITARY ? 6 : 5, other = ADFT_IS_SANITARY ? 5 : 6;
  const uint32_t order[4][2] = {{uint32_t(own), ADFT_IS_SANITARY ? 0u : 1u},
                                {uint32_t(own), ADFT_IS_SANITARY ? 1u : 0u},
                                {uint32_t(other), ADFT_IS_SANITARY ? 0u : 1u},
                                {uint32_t(other), ADFT_IS_SANITARY ? 1u : 0u}};
  for (const auto& kind : order)
    for (const auto& [key, info] : *m_map)
      if (uint32_t(acdUnitYotoKeyEquip(key)) == kind[0] && uint32_t(acdUnitYotoKeyDuct(key)) == kind[1]) m_rows.push_back(key);
  m_grid.SetReDraw(false);
  m_grid.ClearData();
  m_grid.SetMaxRows(int(m_rows.size()) + 1);
  for (size_t i = 0; i < m_rows.size(); ++i) {
    const int row = int(i) + 2;
    ACD_UnitYotoInfo& info = (*m_map)[m_rows[i]];
    char buf[16];
    std::snprintf(buf, sizeof buf, "%d", int(i) + 1);
    m_grid.SetText(kColNo, row, buf);
    m_grid.SetText(kColUnit, row, acdUnitUsageText(info.name, info.category).str());
    m_grid.SetText(kColTarget, row, defaultText(m_rows[i], info).str());
    std::snprintf(buf, sizeof buf, "0x%08x", m_rows[i]);
    m_grid.SetText(kColKey, row, buf);
    for (int c : {kColNo, kColUnit, kColKey}) m_grid.SetLock(c, row, true);
  }
  m_grid.SetReDraw(true);
}

BOOL ACD_CUnitYotoDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const auto* nm = reinterpret_cast<const tagCSS_NOTIFY*>(lParam);
  if (nm && int(nm->hdr.idFrom) == IDC_UNIT_YOTO_GRID && nm->row >= 2 && size_t(nm->row - 2) < m_rows.size()) {
    if (nm->hdr.code == CSS_EVENT_CHANGE && nm->col == kColTarget) {
      // A usage of the drawing chosen for the row: its text (or its name alone) in the choice list.
      const uint32_t key = m_rows[size_t(nm->row - 2)];
      ACD_UnitYotoInfo& info = (*m_map)[key];
      const std::string text = m_grid.GetText(kColTarget, nm->row);
      info.targetRow = -1;
      for (const Choice& c : choices(key)) {
        const std::string ct = c.text.str();
        if (ct == text || ct.substr(0, ct.find("［")) == text) {
          info.targetRow = int16_t(c.row);
          m_grid.SetText(kColTarget, nm->row, ct);
          break;
        }
      }
      if (info.targetRow < 0) m_grid.SetText(kColTarget, nm->row, kUnset);
      m_activeRow = nm->row;
      HighlightRowMembers(1);
    }
  }
  return CDialog::OnNotify(wParam, lParam, result);
}

void ACD_CUnitYotoDlg::HighlightRowMembers(int on) {
  if (!bgbZidToPtr(m_zid) || !m_members || m_members->empty()) return;
  const uint32_t key = m_activeRow >= 2 && size_t(m_activeRow - 2) < m_rows.size() ? m_rows[size_t(m_activeRow - 2)] : 0;
  for (B_FigNode* m : *m_members) {
    if (bfigIsAlive(m) != 1) continue;
    bdspVivid(m, on && acdUnitMemberKey(m) == key ? 0x10001 : 0x10000, 0);
  }
}

int ACD_CUnitYotoDlg::ResetUsageChanged() { return 1; }

int ACD_CUnitYotoDlg::CheckMembersAlive() {
  if (!bgbZidToPtr(m_zid)) return 0;
  if (m_members) std::erase_if(*m_members, [](B_FigNode* m) { return !m || bfigIsAlive(m) != 1; });
  if (!m_members || m_members->empty()) {
    acdUnitMessage(0x50098826);
    return 0;
  }
  return 1;
}

void ACD_CUnitYotoDlg::finish(int result) {
  m_nResult = result;
  static const char kEnter[] = "\r";
  ::PostMessageA(bwndGetMainFrame(), 1724, 2, reinterpret_cast<LPARAM>(kEnter));
  accFocusMainWnd();
}

void ACD_CUnitYotoDlg::OnOK() {
  // Every usage needs a target before the mapping is taken.
  for (size_t i = 0; i < m_rows.size(); ++i) {
    ACD_UnitYotoInfo& info = (*m_map)[m_rows[i]];
    if (defaultText(m_rows[i], info) == kUnset) {
      m_activeRow = int(i) + 2;
      m_grid.SetActiveCell(kColTarget, m_activeRow);
      HighlightRowMembers(1);
      acdUnitMessage(0x50098822);
      return;
    }
  }
  m_nReplaceKinds = ::IsDlgButtonChecked(GetSafeHwnd(), IDC_UNIT_YOTO_REPLACE) == BST_CHECKED ? 1 : 0;
  finish(1);
}

void ACD_CUnitYotoDlg::OnCancel() { finish(2); }
