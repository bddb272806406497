// The step dialogs of the outlet table and the naming of the picked outlets.
#include "ACD_SLst.h"

#include <cstring>

#include "ACC_FigNode.h"
#include "figcode.h"
#include "figstore.h"
#include "framekit.h"
#include "zco_tanemo.h"

namespace {

using K = ADL_CtlKind;

const ADL_CtlDef kHeyaControls[] = {
    {3482, K::Static, "部屋名称", 7, 5, 40, 10, false, nullptr, false},
    {3483, K::Static, "制気口選択", 55, 5, 44, 10, false, nullptr, false},
    {3484, K::Static, "確認", 107, 5, 24, 10, false, nullptr, false},
    {3485, K::Static, "表形式選択", 139, 5, 44, 10, false, nullptr, false},
    {IDC_SLS_GUIDE, K::Static, "部屋名称を入力します。", 7, 22, 180, 10, false, nullptr, false},
    {IDC_SLS_ROOM, K::Edit, "", 7, 38, 150, 12, false, nullptr, false},
    {IDC_SLS_TAKE, K::Button, "取得(&G)", 162, 37, 40, 14, false, nullptr, false},
    {IDC_SLS_BACK, K::Button, "< 戻る", 52, 60, 48, 14, false, nullptr, false},
    {IDOK, K::Button, "次へ >", 102, 60, 48, 14, false, nullptr, false},
    {IDCANCEL, K::Button, "ｷｬﾝｾﾙ", 152, 60, 48, 14, false, nullptr, false},
    {57670, K::Button, "ﾍﾙﾌﾟ(&H)", 202, 60, 48, 14, false, nullptr, false},
};
const ADL_DlgTemplate kHeyaTemplate = {ACD_SEILIST_HEYA_TEMPLATE, "制気口表", 256, 80, "ＭＳ Ｐゴシック", 9,
                                       kHeyaControls, int(sizeof(kHeyaControls) / sizeof(kHeyaControls[0]))};

const ADL_CtlDef kListControls[] = {
    {IDC_SLS_GUIDE, K::Static, "選択されている制気口を確認します。", 7, 22, 180, 10, false, nullptr, false},
    {1043, K::Static, "制気口一覧(&L):", 7, 36, 60, 10, false, nullptr, false},
    {IDC_SLS_CURRENT_ROOM, K::Radio, "現在の部屋のみ表示(&C)", 80, 36, 90, 10, false, nullptr, false},
    {IDC_SLS_ALL_ROOMS, K::Radio, "全部屋表示(&A)", 175, 36, 70, 10, false, nullptr, false},
    {IDC_SLS_LIST, K::List, "", 7, 50, 300, 100, false, nullptr, false},
    {IDC_SLS_ADD, K::Button, "制気口追加(&A)", 7, 155, 60, 14, false, nullptr, false},
    {IDC_SLS_DELETE, K::Button, "制気口削除(&D)", 70, 155, 60, 14, false, nullptr, false},
    {IDC_SLS_OTHER_ROOM, K::Button, "他の部屋(&N)", 133, 155, 60, 14, false, nullptr, false},
    {IDOK, K::Button, "次へ >", 150, 175, 48, 14, false, nullptr, false},
    {IDCANCEL, K::Button, "ｷｬﾝｾﾙ", 200, 175, 48, 14, false, nullptr, false},
    {57670, K::Button, "ﾍﾙﾌﾟ(&H)", 250, 175, 48, 14, false, nullptr, false},
};
const ADL_DlgTemplate kListTemplate = {ACD_SEILIST_TEMPLATE, "制気口表", 314, 195, "ＭＳ Ｐゴシック", 9, kListControls,
                                       int(sizeof(kListControls) / sizeof(kListControls[0]))};

const ADL_CtlDef kShuControls[] = {
    {IDC_SLS_GUIDE, K::Static, "作成する表形式を選択します。", 7, 22, 180, 10, false, nullptr, false},
    {IDC_SLS_HORIZONTAL, K::Radio, "横(&Y)", 20, 40, 40, 10, false, nullptr, false},
    {IDC_SLS_VERTICAL, K::Radio, "縦(&T)", 70, 40, 40, 10, false, nullptr, false},
    {IDC_SLS_INDIVIDUAL, K::Radio, "個別表示(&K)", 120, 40, 60, 10, false, nullptr, false},
    {IDC_SLS_SETTINGS, K::Button, "表設定(&S)...", 190, 38, 56, 14, false, nullptr, false},
    {IDC_SLS_BACK, K::Button, "< 戻る", 52, 60, 48, 14, false, nullptr, false},
    {IDOK, K::Button, "表作成", 102, 60, 48, 14, false, nullptr, false},
    {IDCANCEL, K::Button, "ｷｬﾝｾﾙ", 152, 60, 48, 14, false, nullptr, false},
    {57670, K::Button, "ﾍﾙﾌﾟ(&H)", 202, 60, 48, 14, false, nullptr, false},
};
const ADL_DlgTemplate kShuTemplate = {ACD_SEILIST_SHU_TEMPLATE, "制気口表", 256, 80, "ＭＳ Ｐゴシック", 9, kShuControls,
                                      int(sizeof(kShuControls) / sizeof(kShuControls[0]))};

constexpr uint32_t kMsgDeleteAsk = 0x500400F4, kMsgAllDeleted = 0x500400F3, kMsgNameTooLong = 0x1403F4;

const char* const kNeckSizes[] = {"#12.5", "#15", "#20", "#25", "#30", "#35", "#37.5", "#40"};

// The outlet groups of the part codes (characters 3 to 5), with the name and type a row shows.
struct Group {
  const char* code;
  const char* name;
  const char* type;
};
const Group kGroups[] = {
    {"W11", "アネモ", "C-2"}, {"W12", "アネモ", "P-C"}, {"W13", "アネモ", "E-2"}, {"W14", "アネモ", "P-E"},
    {"W15", "BL", ""},       {"W16", "CL", ""},       {"W1G", "スリット", ""},   {"W10", "", ""},
    {"W00", "", ""},         {"W17", "", ""},         {"W18", "", ""},         {"W19", "", ""},
    {"W1A", "", ""},         {"W1B", "", ""},         {"W1C", "", ""},         {"W1D", "", ""},
    {"W1E", "", ""},         {"W1F", "", ""},         {"W1H", "", ""},         {"W1I", "", ""},
    {"W20", "", ""},         {"W21", "", ""},         {"W22", "", ""},         {"W30", "", ""},
    {"W31", "", ""},         {"W40", "", ""},         {"W41", "", ""},         {"W42", "", ""},
    {"W43", "", ""},
};

const Group* groupOf(const std::string& code) {
  if (code.size() < 5) return nullptr;
  const std::string g = code.substr(2, 3);
  for (const Group& k : kGroups)
    if (g == k.code) return &k;
  return nullptr;
}

}  // namespace

bool acdSeikikoRowOf(B_FigNode* figure, const std::string& room, tagACD_SeikikoList* row) {
  if (!figure || bfigHandleID(figure) != 0x50120u) return false;
  char buf[64] = {0};
  bfigGetPartCode(figure, buf, sizeof buf);
  const std::string code = buf;
  ZCO_TanemoQuery q;
  const bool hasRecord = bobjSend(figure, ZCO_MSG_TANEMO_GET, &q) == 0;
  const Group* g = groupOf(code);
  if (!hasRecord && !g) return false;
  *row = tagACD_SeikikoList{};
  row->room = room;
  if (hasRecord && q.rec.kind <= 3) {
    const char* types[4] = {"C-2", "E-2", "P-C", "P-E"};
    row->name = "アネモ";
    row->type = types[q.rec.kind];
    row->size = q.rec.kataban < 8 ? kNeckSizes[q.rec.kataban] : "";
  } else if (g && *g->name) {
    row->name = g->name;
    row->type = g->type;
    if (code.size() > 16 && (std::strcmp(g->code, "W15") == 0 || std::strcmp(g->code, "W16") == 0))
      row->size = code.substr(16);
  } else if (code.find("BOX") != std::string::npos) {
    row->name = "ボックス";
  } else {
    row->name = code.size() > 6 ? code.substr(6) : code;
  }
  if (hasRecord && q.rec.kind > 5 && q.rec.sizeL && q.rec.sizeW)
    row->size = std::to_string(q.rec.sizeL) + "×" + std::to_string(q.rec.sizeW);
  row->key = room + '\x1f' + row->name + '\x1f' + row->type + '\x1f' + row->size;
  row->outlets.push_back(figure);
  return true;
}

// ---- the room name ----------------------------------------------------------------------------

ACD_SeiListHeyaDlg::ACD_SeiListHeyaDlg(CWnd* parent)
    : ADL_CDialog("aerolith.DLL", 0, &kHeyaTemplate, parent ? parent->m_hWnd : nullptr) {}

BOOL ACD_SeiListHeyaDlg::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  for (int id : {3483, 3484, 3485}) EnableCtl(id, false);
  SetCtlText(IDC_SLS_ROOM, m_room);
  EnableCtl(IDC_SLS_BACK, m_backAllowed != 0);
  return TRUE;
}

bool ACD_SeiListHeyaDlg::OnCtlNotify(int id, int code, intptr_t arg) {
  if (code == BN_CLICKED && id == IDC_SLS_TAKE) {
    EndDialog(ACD_SLS_TAKE);
    return true;
  }
  if (code == BN_CLICKED && id == IDC_SLS_BACK) {
    EndDialog(ACD_SLS_BACK);
    return true;
  }
  return ADL_CDialog::OnCtlNotify(id, code, arg);
}

void ACD_SeiListHeyaDlg::OnOK() {
  const std::string name = CtlText(IDC_SLS_ROOM);
  if (name.size() > 128) {
    if (bmsgSet(kMsgNameTooLong, 4, nullptr, 0)) bmsgDispMsgBox(0);
    return;
  }
  m_room = name;
  EndDialog(IDOK);
}

// ---- the confirmation --------------------------------------------------------------------------

ACD_SeiListDlg::ACD_SeiListDlg(ACL_CSeikikoTable* table, std::vector<B_FigNode*>* collected, const std::string& room)
    : ADL_CDialog("aerolith.DLL", 0, &kListTemplate, nullptr), m_table(table), m_collected(collected), m_room(room) {}

BOOL ACD_SeiListDlg::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  CheckRadio(IDC_SLS_CURRENT_ROOM, IDC_SLS_ALL_ROOMS, m_showMode == 1 ? IDC_SLS_ALL_ROOMS : IDC_SLS_CURRENT_ROOM);
  FillList();
  EnableCtl(IDOK, !m_table->rows.empty());
  return TRUE;
}

void ACD_SeiListDlg::FillList() {
  HWND list = CtlHwnd(IDC_SLS_LIST);
  ::SendMessageA(list, LB_RESETCONTENT, 0, 0);
  m_shown.clear();
  for (size_t i = 0; i < m_table->rows.size(); ++i) {
    const tagACD_SeikikoList& r = m_table->rows[i];
    if (m_showMode == 0 && r.room != m_room) continue;
    const std::string line = r.room + "\t" + r.usage + "\t" + (r.type.empty() ? r.name : r.name + " " + r.type) + "\t" +
                             r.size + "\t" + r.air + "\t" + std::to_string(r.Count());
    ::SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line.c_str()));
    m_shown.push_back(int(i));
  }
  EnableCtl(IDC_SLS_DELETE, !m_shown.empty());
}

void ACD_SeiListDlg::DeleteOutlet() {
  const int line = int(::SendMessageA(CtlHwnd(IDC_SLS_LIST), LB_GETCURSEL, 0, 0));
  if (line < 0 || line >= int(m_shown.size())) return;
  tagACD_SeikikoList& r = m_table->rows[size_t(m_shown[size_t(line)])];
  if (r.outlets.empty() && r.boxes.empty()) return;
  if (!bmsgSet(kMsgDeleteAsk, 4, nullptr, 0) || bmsgDispMsgBox(0) != 1) return;
  for (B_FigNode* f : r.outlets) {
    for (auto it = m_collected->begin(); it != m_collected->end(); ++it) {
      if (*it == f) {
        m_collected->erase(it);
        break;
      }
    }
    bdspVivid(f, 0x10000, 0);
  }
  for (B_FigNode* f : r.boxes) {
    for (auto it = m_collected->begin(); it != m_collected->end(); ++it) {
      if (*it == f) {
        m_collected->erase(it);
        break;
      }
    }
  }
  m_table->rows.erase(m_table->rows.begin() + m_shown[size_t(line)]);
  m_table->laidOut = false;
  FillList();
  if (m_table->rows.empty()) {
    EnableCtl(IDOK, false);
    if (bmsgSet(kMsgAllDeleted, 4, nullptr, 0)) bmsgDispMsgBox(0);
    EndDialog(ACD_SLS_EMPTIED);
  }
}

bool ACD_SeiListDlg::OnCtlNotify(int id, int code, intptr_t arg) {
  if (code == BN_CLICKED) {
    switch (id) {
      case IDC_SLS_CURRENT_ROOM:
      case IDC_SLS_ALL_ROOMS:
        m_showMode = IsCtlChecked(IDC_SLS_ALL_ROOMS) ? 1 : 0;
        FillList();
        return true;
      case IDC_SLS_ADD: EndDialog(ACD_SLS_ADD); return true;
      case IDC_SLS_OTHER_ROOM: EndDialog(ACD_SLS_OTHER_ROOM); return true;
      case IDC_SLS_DELETE: DeleteOutlet(); return true;
      default: break;
    }
  }
  return ADL_CDialog::OnCtlNotify(id, code, arg);
}

// ---- the table form ----------------------------------------------------------------------------

ACD_SeiListShuDlg::ACD_SeiListShuDlg() : ADL_CDialog("aerolith.DLL", 0, &kShuTemplate, nullptr) {}

BOOL ACD_SeiListShuDlg::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  // The individual form and the table sizes are not offered.
  EnableCtl(IDC_SLS_INDIVIDUAL, false);
  EnableCtl(IDC_SLS_SETTINGS, false);
  const int kind = m_kind == 1 ? 1 : 0;
  CheckRadio(IDC_SLS_HORIZONTAL, IDC_SLS_INDIVIDUAL, IDC_SLS_HORIZONTAL + kind);
  return TRUE;
}

bool ACD_SeiListShuDlg::OnCtlNotify(int id, int code, intptr_t arg) {
  if (code == BN_CLICKED && id == IDC_SLS_BACK) {
    EndDialog(ACD_SLS_BACK);
    return true;
  }
  return ADL_CDialog::OnCtlNotify(id, code, arg);
}

void ACD_SeiListShuDlg::OnOK() {
  m_kind = IsCtlChecked(IDC_SLS_VERTICAL) ? 1 : 0;
  EndDialog(IDOK);
}
