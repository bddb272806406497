// The step dialogs of the outlet table and the naming of the picked outlets.
#include "ACD_SLst.h"

#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "ACC_FigNode.h"
#include "ACC_MainDataGuard.h"
#include "bsel.h"
#include "codekit.h"
#include "figcode.h"
#include "figstore.h"
#include "framekit.h"
#include "ventui.h"
#include "zco_compattr.h"
#include "zco_comp3d.h"
#include "zco_compdisp.h"
#include "zco_tanemo.h"
#include "zfig_boxsetsu.h"
#include "member_msgs.h"
#include "zbzi.h"
#include "zba_xbziparm.h"
#include "zfg_portvalue.h"
#include "zfg_reibai.h"
#include "lscvt.h"
#include "ACD_Tane.h"

namespace {

using K = ADL_CtlKind;

// The four statics 3482 to 3485 are the titles of the steps. ACD_SeiListHeyaDlg::OnInitDialog
// disables the last three for the room step and moves the enabled one to 3483 when outlets are
// being picked, so their ids must stay as that code names them.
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
    {IDC_SLS_LIST, K::Static, "", 7, 50, 300, 100, false, nullptr, false},
    {IDC_SLS_ADD, K::Button, "制気口追加(&A)", 7, 155, 60, 14, false, nullptr, false},
    {IDC_SLS_DELETE, K::Button, "制気口削除(&D)", 70, 155, 60, 14, false, nullptr, false},
    {IDC_SLS_OTHER_ROOM, K::Button, "他の部屋(&N)", 133, 155, 60, 14, false, nullptr, false},
    {IDOK, K::Button, "次へ >", 150, 175, 48, 14, false, nullptr, false},
    {IDCANCEL, K::Button, "ｷｬﾝｾﾙ", 200, 175, 48, 14, false, nullptr, false},
    {57670, K::Button, "ﾍﾙﾌﾟ(&H)", 250, 175, 48, 14, false, nullptr, false},
};
const ADL_DlgTemplate kListTemplate = {ACD_SEILIST_TEMPLATE, "制気口表", 314, 195, "ＭＳ Ｐゴシック", 9, kListControls,
                                       int(sizeof(kListControls) / sizeof(kListControls[0]))};

// OnInitDialog checks a radio by adding the form number to IDC_SLS_HORIZONTAL, so the three radio
// ids must be consecutive in the order horizontal, vertical, individual (0, 1, 2).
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

// Labels 1039 and 1038 belong to the box size, which ShowTab shows for the individual form only.
// The other six pairs serve all three tabs; the tab control carries no pages, and the same edits
// are reloaded at each change of tab.
const ADL_CtlDef kSetteiControls[] = {
    {1040, K::Static, "全角文字数を入力します。", 7, 5, 150, 10, false, nullptr, false},
    {1009, K::Tab, "", 7, 18, 200, 130, false, nullptr, false},
    {1041, K::Static, "部屋名称(&R):", 15, 38, 60, 10, false, nullptr, false},
    {1036, K::Edit, "", 80, 36, 30, 12, false, nullptr, true},
    {1042, K::Static, "用途名称(&Y):", 15, 54, 60, 10, false, nullptr, false},
    {1002, K::Edit, "", 80, 52, 30, 12, false, nullptr, true},
    {1043, K::Static, "名称・形式(&A):", 15, 70, 60, 10, false, nullptr, false},
    {1003, K::Edit, "", 80, 68, 30, 12, false, nullptr, true},
    {1044, K::Static, "サイズ(&S):", 15, 86, 60, 10, false, nullptr, false},
    {1004, K::Edit, "", 80, 84, 30, 12, false, nullptr, true},
    {1045, K::Static, "風量(&Q):", 15, 102, 60, 10, false, nullptr, false},
    {1005, K::Edit, "", 80, 100, 30, 12, false, nullptr, true},
    {1046, K::Static, "個数(&N):", 15, 118, 60, 10, false, nullptr, false},
    {1037, K::Edit, "", 80, 116, 30, 12, false, nullptr, true},
    {1039, K::Static, "BOX寸法(&B):", 120, 38, 50, 10, true, nullptr, false},
    {1038, K::Edit, "", 170, 36, 30, 12, true, nullptr, true},
    {IDOK, K::Button, "OK", 60, 155, 48, 14, false, nullptr, false},
    {IDCANCEL, K::Button, "ｷｬﾝｾﾙ", 110, 155, 48, 14, false, nullptr, false},
    {57670, K::Button, "ﾍﾙﾌﾟ(&H)", 160, 155, 48, 14, false, nullptr, false},
};
const ADL_DlgTemplate kSetteiTemplate = {ACD_SEILIST_SETTEI_TEMPLATE, "表サイズ設定", 214, 175, "ＭＳ Ｐゴシック", 9,
                                         kSetteiControls, int(sizeof(kSetteiControls) / sizeof(kSetteiControls[0]))};
// The seven edits in the order of a form's seven positions: room, usage, name and type, size,
// air volume, count, box size.
const int kSetteiEdits[7] = {1036, 1002, 1003, 1004, 1005, 1037, 1038};

constexpr uint32_t kMsgDeleteAsk = 0x500400F4, kMsgAllDeleted = 0x500400F3, kMsgNameTooLong = 0x1403F4;
constexpr uint32_t kMsgDeleteWithBoxes = 0x50040136, kMsgOnlyBoxes = 0x50040137;

// The outlet groups of part codes (characters 3 to 5).
const char* const kGroups[] = {"W00", "W10", "W11", "W12", "W13", "W14", "W15", "W16", "W17", "W18",
                               "W19", "W1A", "W1B", "W1C", "W1D", "W1E", "W1F", "W1G", "W1H", "W1I",
                               "W20", "W21", "W22", "W30", "W31", "W40", "W41", "W42", "W43"};
// A BL or CL model number packs two indexes: the remainder picks the width or slot count, the
// quotient picks the length here. The order of these three tables is therefore part of the meaning
// of stored records and must not change.
const int kLineLengths[] = {1000, 1250, 1500, 1750, 2000, 2500, 3000, 3500, 4000};
const int kBlWidths[] = {46, 83, 120, 157};
const int kClSlots[] = {1, 2, 3, 4, 5, 6, 8, 10, 12, 14, 16, 18, 20};

// Returns the group only if it is in kGroups, otherwise an empty string, so callers can use
// empty() as the test for "not an outlet code". Codes shorter than five characters never reach
// substr.
std::string groupOf(const std::string& code) {
  if (code.size() < 5) return {};
  const std::string g = code.substr(2, 3);
  for (const char* k : kGroups)
    if (g == k) return g;
  return {};
}

std::string fmt(const char* f, double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, f, v);
  return buf;
}

// Formats that use fewer than three numbers leave the extra arguments unread, which snprintf
// allows. The argument type picks between the two overloads, so a %d format needs an int and a %f
// format a double. Text beyond 63 bytes is cut.
std::string fmt(const char* f, int a, int b = 0, int c = 0) {
  char buf[64];
  std::snprintf(buf, sizeof buf, f, a, b, c);
  return buf;
}

bool startsWith(const std::string& s, const char* head) { return s.compare(0, std::strlen(head), head) == 0; }

std::string partCode(B_FigNode* figure) {
  char buf[64] = {0};
  bfigGetPartCode(figure, buf, sizeof buf);
  return buf;
}

bool isComponent(B_FigNode* f) { return f && bfigIsAlive(f) == 1 && bfigHandleID(f) == 0x50120u; }

// A reply of 0 to the message is what marks a component as having an outlet record. Passing null
// for rec makes this a plain test, and on failure *rec is left as the caller set it.
bool tanemoOf(B_FigNode* f, tagZ_FigAttrComp_Tanemo* rec) {
  ZCO_TanemoQuery q;
  if (bobjSend(f, ZCO_MSG_TANEMO_GET, &q) != 0) return false;
  if (rec) *rec = q.rec;
  return true;
}

// A box component of its own (the box part placed under an outlet): a component without the
// outlet record whose part code names a box.
bool isBoxComponent(B_FigNode* f) {
  // Components with an outlet record are excluded first, because such a figure describes its box
  // inside its own record and must be listed as an outlet.
  if (!isComponent(f) || tanemoOf(f, nullptr)) return false;
  const std::string code = partCode(f);
  if (groupOf(code) != "W10") return false;
  // The kind starts at the seventh character; the sixth is skipped. A code such as
  // "xxW10xBOX_BASE" has group "W10" and kind "BOX_BASE". AddCodedOutlet splits the code the same
  // way.
  const std::string kind = code.size() > 6 ? code.substr(6) : std::string();
  return startsWith(kind, "BOX_BASE") || startsWith(kind, "BLCL_BOX");
}

// The entry of a kind's size list, empty past its end.
std::string sizeText(int kind, int index) {
  const std::vector<std::string> texts = acdTanemoSizeTexts(kind);
  return index >= 0 && index < int(texts.size()) ? texts[size_t(index)] : std::string();
}

// The symbol field may fill its bytes without a terminator, so the length is bounded at 7. The
// caller must have checked that u lies in 0 to 19.
std::string shortName(const ZGB_CShoki* sh, int u) {
  return std::string(sh->ductYoto[u].symbol, strnlen(sh->ductYoto[u].symbol, 7));
}

}  // namespace

const char* acdBLSlotLetter(int width) {
  // Integer division sorts the width into bands of 40: 46 gives 56/40 = 1 (S), 83 gives 2 (D), 120
  // gives 3 (T) and 157 gives 4, which falls to the default K. A width under 30 gives 0 and also
  // ends at K.
  switch ((width + 10) / 40) {
    case 1: return "S";
    case 2: return "D";
    case 3: return "T";
    default: return "K";
  }
}

// The double remainder keeps the index in 0 to 12 for negative numbers too: 14 gives index 1, "2",
// and -1 gives index 12, "20".
std::string acdCLSlotCount(int kataban) { return fmt("%d", kClSlots[(kataban % 13 + 13) % 13]); }

// Each kind accepted here needs a case or a kFaces entry in AddPartOutlet. Without one that method
// returns before Insert, and the figure is left out of the table without a message.
bool acdSeikikoIsOutletPartKind(int kind) {
  return (kind >= 1400 && kind <= 1404) || kind == 1406 || kind == 1408 || kind == 1409 || kind == 1415 ||
         kind == 1418 || kind == 1422 || kind == 1425 || (kind >= 1428 && kind <= 1434) ||
         (kind >= 1437 && kind <= 1441);
}

// These three kinds are outlet kinds as well, so a box part passes outletPartKind and can be
// listed on its own row. In the individual form Collect holds them back until the outlets have
// been matched.
bool acdSeikikoIsBoxPartKind(int kind) { return kind == 1406 || kind == 1438 || kind == 1439; }

// Takes the first key that is not below the requested one, then the first row of that key whose a
// and b are both large enough. Key 35 with a 150 and b 100 moves up to key 37, passes over 3500-9
// (b is 75) and returns "3500-12". If no row of the key is large enough, its last one is returned.
// The rows must therefore stay sorted by key and, within a key, by size.
const char* acdDiffuserModel(int key, int a, int b) {
  struct Row {
    const char* model;
    int key, a, b;
  };
  static constexpr Row kRows[] = {{"3400-9", 31, 150, 75},  {"3400-12", 31, 125, 125}, {"3400-15", 31, 150, 150},
                                  {"3500-9", 37, 150, 75},  {"3500-12", 37, 150, 150}, {"3500-15", 37, 176, 176},
                                  {"3600-9", 43, 190, 75},  {"3600-12", 43, 176, 176}, {"3600-15", 43, 201, 201}};
  constexpr size_t n = sizeof kRows / sizeof kRows[0];
  size_t first = 0;
  while (first < n && kRows[first].key < key) ++first;
  if (first == n) return kRows[n - 1].model;   // no key large enough
  size_t last = first;
  for (size_t i = first; i < n && kRows[i].key == kRows[first].key; ++i) {
    last = i;
    if (kRows[i].a >= a && kRows[i].b >= b) return kRows[i].model;
  }
  return kRows[last].model;
}

namespace {
// The part kind of a live outlet part of the part tables, 0 for any other figure.
int outletPartKind(B_FigNode* f) {
  // Components are turned away before the part tables are asked, which keeps the two families of
  // outlets apart: Collect sends a figure with a kind to AddPartOutlet and treats the rest as
  // components.
  if (!f || bfigIsAlive(f) != 1 || isComponent(f)) return 0;
  Z_CBzi bzi(f, 1);
  if (!bzi.GetNode()) return 0;
  const int kind = bzi.GetBziKind();
  return acdSeikikoIsOutletPartKind(kind) ? kind : 0;
}
}  // namespace

bool acdSeikikoIsOutlet(B_FigNode* figure) {
  if (outletPartKind(figure)) return true;
  if (!isComponent(figure)) return false;
  // Either an outlet record or a listed part code is enough. Collect does not repeat the code
  // test: a component without a record goes to AddCodedOutlet, where an unlisted group still makes
  // a row named after the figure's text.
  return tanemoOf(figure, nullptr) || !groupOf(partCode(figure)).empty();
}

// ---- the collector ------------------------------------------------------------------------------

ACD_CSeikikoListCollector::ACD_CSeikikoListCollector() = default;

bool ACD_CSeikikoListCollector::OwnsBox(B_FigNode* outlet, B_FigNode* box) {
  // The same figure can come in on both sides, since a box listed on its own is stored among the
  // outlets of its row, and a box does not own itself.
  if (!outlet || outlet == box || bfigIsAlive(outlet) != 1) return false;
  tagZ_FigAttrComp_Tanemo rec{};
  if (!tanemoOf(outlet, &rec) || rec.box != 1) return false;
  // The outlet's reference points (its base point and the ends of its two axes, first, third,
  // second) must lie in the box as it lies.
  B_CFormVctPt form;
  if (!bobjGetForm(outlet, &form) || form.count < 3) return false;
  B_CFormVctPt pts;
  pts.SetDefault(56);
  for (uint32_t i : {0u, 2u, 1u}) pts.Add(form.GetPt(i));
  return zfigCheckBoxSetsu(box, &pts) == 0;
}

// Files the picked figures in an order that matters: boxes are set aside first, outlets then claim
// theirs, and only unclaimed boxes get rows of their own. Listing boxes in pick order would count
// a box twice when it was picked before its outlet. The method needs m_figures and m_out, and does
// nothing when either is null.
int ACD_CSeikikoListCollector::Collect() {
  m_spareBoxes.clear();
  if (!m_figures || !m_out) return 0;
  // Box parts set aside: an outlet placed with its box takes it (its row carries the box), the
  // others are listed on their own at the end.
  for (size_t i = m_figures->size(); i-- > 0;) {
    // Walking from the back keeps the remaining indexes valid after each erase, and inserting at
    // the front restores the pick order among the boxes set aside.
    B_FigNode* f = (*m_figures)[i];
    if (!isBoxComponent(f)) continue;
    m_spareBoxes.insert(m_spareBoxes.begin(), f);
    m_figures->erase(m_figures->begin() + std::ptrdiff_t(i));
  }
  // In the individual form the box parts wait for their outlet parts too.
  if (m_mode == 2)
    for (size_t i = m_figures->size(); i-- > 0;) {
      B_FigNode* f = (*m_figures)[i];
      if (!acdSeikikoIsBoxPartKind(outletPartKind(f))) continue;
      m_spareBoxes.insert(m_spareBoxes.begin(), f);
      m_figures->erase(m_figures->begin() + std::ptrdiff_t(i));
    }
  for (B_FigNode* f : *m_figures) {
    // In the grouped form box parts were not held back, so they pass through here and get their
    // rows at once. Figures that are neither an outlet part nor a component are skipped.
    if (outletPartKind(f)) {
      AddPartOutlet(f);
      continue;
    }
    if (!isComponent(f)) continue;
    tagZ_FigAttrComp_Tanemo rec{};
    if (tanemoOf(f, &rec))
      AddTanemoOutlet(f, rec);
    else
      AddCodedOutlet(f);
  }
  // A box whose outlet was filed before (an earlier pick) is counted through that outlet.
  for (const tagACD_SeikikoList& r : *m_out)
    for (const std::vector<B_FigNode*>* list : {&r.outlets, &r.boxes})
      for (B_FigNode* o : *list)
        m_spareBoxes.erase(std::remove_if(m_spareBoxes.begin(), m_spareBoxes.end(),
                                          [o](B_FigNode* b) { return OwnsBox(o, b); }),
                           m_spareBoxes.end());
  // The loop runs over a copy because AddPartOutlet may erase from m_spareBoxes, which would
  // invalidate the iterators of a loop over the member itself.
  const std::vector<B_FigNode*> left = m_spareBoxes;
  for (B_FigNode* box : left) {
    if (outletPartKind(box))
      AddPartOutlet(box);
    else
      AddCodedOutlet(box);
  }
  // The caller's list is emptied once its figures are filed, so calling Collect again without a
  // new pick adds nothing. Regroup relies on this to start each room with an empty list.
  m_figures->clear();
  m_spareBoxes.clear();
  return 0;
}

// Removes the outlet's box from the boxes set aside so that Collect does not list it again at the
// end. The box figure is not needed further, as its sizes are read from the outlet's record.
void ACD_CSeikikoListCollector::TakeOwnBox(B_FigNode* outlet) {
  for (size_t i = 0; i < m_spareBoxes.size(); ++i)
    if (OwnsBox(outlet, m_spareBoxes[i])) {
      m_spareBoxes.erase(m_spareBoxes.begin() + std::ptrdiff_t(i));
      return;   // one box to an outlet
    }
}

// Turns an outlet record into the name, type and size texts of a row. These texts must be complete
// before Insert, which builds the row's key from the row as it stands.
void ACD_CSeikikoListCollector::AddTanemoOutlet(B_FigNode* figure, const tagZ_FigAttrComp_Tanemo& rec) {
  tagACD_SeikikoList row;
  row.room = m_room;
  const int k = rec.kind, kb = rec.kataban;
  const char* kindName = acdTanemoKindName(k);
  switch (k) {
    case 0: case 1: case 2: case 3: {
      const char* types[4] = {"C-2", "E-2", "P-C", "P-E"};
      // the anemostats C2 and PC keep their model numbers apart from their size indexes
      const int index = k == 0 || k == 2 ? ACD_CBoxSizeMaster::IndexFromKataban(uint8_t(k), uint8_t(kb)) : kb;
      row.name = "アネモ";
      row.type = std::string(types[k]) + sizeText(k, index);
      break;
    }
    case 4:
      row.name = "BL";
      // Model number 6 gives 6 % 4 = 2, width 120 and letter T, while 6 / 4 = 1 gives the length
      // 1250, so the row reads T and "1250L".
      row.type = acdBLSlotLetter(kBlWidths[kb % 4]);
      row.size = fmt("%dL", kLineLengths[(kb / 4) % 9]);
      break;
    case 5:
      row.name = "CL";
      // Works as for BL but with 13 slot counts: model number 28 gives index 2, "3" slots, and 28
      // / 13 = 2, "1500L".
      row.type = acdCLSlotCount(kb);
      row.size = fmt("%dL", kLineLengths[(kb / 13) % 9]);
      break;
    case 6: case 7: case 12: case 13: case 14: case 15: case 16: case 17: case 18:
      row.name = lscvtZenToHanNormal(kindName ? kindName : "");
      row.size = fmt("%d×%d", int(rec.sizeL), int(rec.sizeW));
      break;
    case 8: case 9: case 19:
      row.name = kindName ? kindName : "";
      row.size = fmt("%d×%d", int(rec.sizeL), int(rec.sizeW));
      break;
    case 10: case 20:
      row.name = kindName ? kindName : "";
      row.type = sizeText(k, kb);
      break;
    case 11: {
      row.name = kindName ? kindName : "";
      std::string t = sizeText(k, kb);
      // This kind shows its size text as the size and not as the type, so every '#' is taken out
      // of it.
      t.erase(std::remove(t.begin(), t.end(), '#'), t.end());
      row.size = t;
      break;
    }
    default: break;   // a kind past the table is listed without a name
  }
  // Usage and air are read before the box is handled because the box row is copied from this row
  // and keeps its usage.
  GetUsageAndAir(figure, &row);
  if (rec.box != 1) {
    Insert(row, figure, 0);
    return;
  }
  const std::string boxSize = fmt("%d×%d×%d", int(rec.boxL), int(rec.boxW), int(rec.boxH));
  TakeOwnBox(figure);
  // In the individual form outlet and box share one row, the box as text in row.box. Otherwise
  // they become two rows, and both hold the outlet figure in their boxes list, not the box figure.
  if (m_mode == 2) {
    row.box = rec.soundLined ? "消音ボックス " + boxSize : boxSize;
    Insert(row, figure, 0);
    return;
  }
  // Grouped: the outlet counted through its box, and a row of the box itself.
  tagACD_SeikikoList box = row;
  // The copy above has to be taken before this call, since Insert writes the key and adds the
  // figure to the row it is given. The clears that follow keep only room and usage from the
  // outlet.
  Insert(row, figure, 1);
  box.name = rec.soundLined ? "消音ボックス" : "ボックス";
  box.size = boxSize;
  box.type.clear();
  box.air.clear();
  box.key.clear();
  box.outlets.clear();
  box.boxes.clear();
  Insert(box, figure, 1);
}

// Builds the row of a component that has no outlet record, from its part code, its name text and
// its measured sizes. The group is cut from the code without checking it against kGroups, so an
// unknown group reaches the last branch and is listed with its text and three sizes.
void ACD_CSeikikoListCollector::AddCodedOutlet(B_FigNode* figure) {
  tagACD_SeikikoList row;
  row.room = m_room;
  const std::string code = partCode(figure);
  const std::string group = code.size() >= 5 ? code.substr(2, 3) : std::string();
  const std::string kind = code.size() > 6 ? code.substr(6) : std::string();
  char nameText[ZCO_NAME_BYTES] = {0};
  bobjSend(figure, ZCO_MSG_NAME_GET, nameText);
  const std::string text = nameText;
  int x = 0, y = 0, z = 0;
  {
    // The part's sizes as it lies now, read in the main data with a connection scope open.
    ACC_CMainDataGuard guard(0, 1);
    // The braces end the guard as soon as the three sizes are copied, so the port messages sent
    // later by GetUsageAndAir run outside it.
    const ZCO_CComp3dArea area(figure);
    x = int(area.x), y = int(area.y), z = int(area.z);
  }
  const size_t hash = text.find('#');
  bool box = false;
  if (group == "W10") {
    if (startsWith(kind, "DSNTNOZL")) {
      row.name = "ノズル";
      // Reads the digits after '#', or from the start of the text if there is none; text that does
      // not start with a number gives 0. The result is padded to three places, so "#50" becomes "
      // 50".
      row.size = fmt("%3d", std::atoi(text.c_str() + (hash == std::string::npos ? 0 : hash + 1)));
    } else if (startsWith(kind, "DSNTPK")) {
      row.name = "パンカルーバ";
      const size_t at = text.find("ﾊﾟﾝｶﾙｰﾊﾞ");
      if (at != std::string::npos) row.type = text.substr(at + std::strlen("ﾊﾟﾝｶﾙｰﾊﾞ"));
    } else if (startsWith(kind, "BOX_BASE_SYOON") || startsWith(kind, "BLCL_BOX_SYOON")) {
      // The SYOON kinds must be tested before the plain ones, because "BOX_BASE_SYOON" also starts
      // with "BOX_BASE" and would be named an ordinary box.
      row.name = "消音ボックス";
      row.size = fmt("%d×%d×%d", x, y, z);
      box = true;
    } else if (startsWith(kind, "BOX_BASE") || startsWith(kind, "BLCL_BOX")) {
      row.name = "ボックス";
      row.size = fmt("%d×%d×%d", x, y, z);
      box = true;
    } else {
      row.name = "天井吹出口";
      row.size = fmt("%d×%d×%d", x, y, z);
    }
  } else if (group == "W11" || group == "W12" || group == "W13" || group == "W14") {
    // The group order differs from the record kinds in AddTanemoOutlet: W12 is P-C and W13 is E-2,
    // while record kind 1 is E-2 and kind 2 is P-C. The two lists cannot share one index.
    const char* anemo = group == "W11" ? "C-2" : group == "W12" ? "P-C" : group == "W13" ? "E-2" : "P-E";
    row.name = "アネモ";
    // The type keeps the '#' and all that follows it, so a W11 text ending in "#20" gives
    // "C-2#20". Without a '#' the type is the model alone.
    row.type = std::string(anemo) + (hash == std::string::npos ? std::string() : text.substr(hash));
  } else if (group == "W15") {
    row.name = "BL";
    row.type = acdBLSlotLetter(y);
    row.size = fmt("%dL", x);
  } else if (group == "W16") {
    row.name = "CL";
    row.size = fmt("%dL", x);
  } else if (group == "W1G") {
    row.name = "スリット";
    row.size = fmt("%d×%d", x, y);
  } else if ((group >= "W17" && group <= "W1F") || group == "W1H" || group == "W1I" || group == "W40") {
    // The range is a text comparison that works because digits sort before capital letters: it
    // covers W17 to W19 and W1A to W1F. W1G has its own branch above.
    row.name = text;
    row.size = fmt("%d×%d", x, y);
  } else {
    row.name = text;
    row.size = fmt("%d×%d×%d", x, y, z);
  }
  GetUsageAndAir(figure, &row);
  // The air has to be cleared after GetUsageAndAir, which leaves a number there even if no air is
  // found ("0.0"). The box rows made by the other two methods have no air either.
  if (box) row.air.clear();
  Insert(row, figure, 0);
}

// Builds the row of an outlet from the part tables. The switch fills the texts and, for the kinds
// that can have a box, the points in pts; an empty pts means that no box is looked for.
void ACD_CSeikikoListCollector::AddPartOutlet(B_FigNode* figure) {
  Z_CBzi bzi(figure, 1);
  const int kind = bzi.GetBziKind();
  tagZOB_BziGbxData g;
  bzi.GetGbxData(&g);
  tagACD_SeikikoList row;
  row.room = m_room;
  // The points the box test takes: the port's connection vector, the reference points of the
  // placement (first, third, second) or the vector points 1 and 0.
  std::vector<tagRPT3> pts;
  auto connectionVector = [&] {
    tagRPT3 p{}, v{};
    // If the port has no number, position or vector, pts stays empty and the outlet is listed
    // without a box.
    if (bzi.GetCtrNo(0) < 0 || bzi.GetCtrPos(0, &p) != 1 || bzi.GetCtrVct(0, &v) != 1) return;
    pts = {p, {p.x + v.x, p.y + v.y, p.z + v.z}};
  };
  auto vectorPoints = [&](std::initializer_list<int> order) {
    for (int i : order) {
      tagRPT3 p{};
      if (bzi.GetVectPoi(i, &p) != 1) {
        // A partial set of points is dropped, because a test with fewer points could match a box
        // that the outlet does not stand in.
        pts.clear();
        return;
      }
      pts.push_back(p);
    }
  };
  // The three points the part was placed on (its form's first three), first, third, second.
  auto referencePoints = [&] {
    std::vector<tagRPT3> form;
    if (zfigGetBziVectNode(figure, &form) == 1 && form.size() >= 3) pts = {form[0], form[2], form[1]};
  };
  auto anemoType = [&](const char* model) {
    // g1 holds the size in tenths: 125 gives "#12.5" and 200 gives "#20", the decimal being
    // written only when it is not zero.
    return std::string(model) + (g.g1 % 10 != 0 ? fmt("#%.1f", g.g1 / 10.0) : fmt("#%.f", g.g1 / 10.0));
  };
  auto boxName = [](int k) { return k == 1406 ? "ボックス" : k == 1438 ? "消音チャンバ" : "消音丸BOX"; };
  auto boxSize = [](int k, const tagZOB_BziGbxData& d) {
    return k == 1439 ? fmt("%d×%d", d.g0, d.g1) : fmt("%d×%d×%d", d.g0, d.g1, d.g2);
  };
  static const struct {
    int kind;
    const char* name;
  } kFaces[] = {{1418, "HVS"}, {1428, "パンチング"}, {1429, "H"},    {1430, "HS"},  {1431, "HV"},     {1432, "V"},
                {1433, "VH"},  {1434, "VS"},         {1437, "スリット"}, {1440, "VHS"}, {1441, "VHS消音"}};
  switch (kind) {
    case 1400: case 1401: case 1402: case 1403: {
      // The order follows the part kinds 1400 to 1403 and is that of the groups W11 to W14, not
      // that of the record kinds.
      const char* models[4] = {"C-2", "P-C", "E-2", "P-E"};
      row.name = "アネモ";
      row.type = anemoType(models[kind - 1400]);
      connectionVector();
      break;
    }
    case 1404:
      row.name = "BL";
      row.type = acdBLSlotLetter(g.g1);
      row.size = fmt("%dL", g.g0);
      referencePoints();
      break;
    case 1408:
      row.name = "CL";
      row.size = fmt("%dL", g.g0);
      referencePoints();
      break;
    case 1406: case 1438: case 1439:
      row.name = boxName(kind);
      row.size = boxSize(kind, g);
      break;
    case 1409:
      row.name = "ディフューザ";
      // The fields go in as key g5, a g4 and b g3, in falling order; swapping the last two would
      // pick a wrong model, as several rows have different a and b.
      row.type = acdDiffuserModel(g.g5, g.g4, g.g3);
      connectionVector();
      break;
    case 1415:
      row.name = "ガラリ";
      row.size = fmt("%d×%d", int(bzi.GetDdctSizeW()), int(bzi.GetDdctSizeH()));
      vectorPoints({1, 0});
      break;
    case 1422:
      row.name = "ノズル";
      row.size = fmt("%d", g.g1);
      break;
    case 1425: {
      row.name = "パンカルーバ";
      // The size row of the part's search parameters that first reaches the neck size g3.
      char code[16] = {0};
      ZbaXBziParm parm(1);
      if (bzi.GetBuzaiCode(code) == 1 && parm.GetXbziParm(code) == 0 && parm.head.rows > 0) {
        const int rows = std::min<int>(parm.head.rows, 512);
        // Starting at the last row makes it the answer when the neck size is larger than every
        // row. The search needs the rows in rising order to find the smallest that fits.
        int at = rows - 1;
        // Only the low 16 bits of the stored value count, read as a signed number: 0xFFFF is taken
        // as -1 and does not reach a positive neck size.
        for (int i = 0; i < rows; ++i)
          if (int16_t(parm.rows[i].values[0] & 0xFFFF) >= g.g3) {
            at = i;
            break;
          }
        row.type = lscvtZenToHanNormal(std::string(parm.rows[at].name, strnlen(parm.rows[at].name, 52)).c_str());
      }
      break;
    }
    default: {
      const auto* face = std::find_if(std::begin(kFaces), std::end(kFaces), [kind](const auto& f) { return f.kind == kind; });
      if (face == std::end(kFaces)) return;   // a kind the table does not name makes no row
      row.name = face->name;
      row.size = fmt("%d×%d", g.g0, g.g1);
      referencePoints();
      break;
    }
  }
  // The part's own usage (its row's short name, in use or not) and its own air volume.
  const ZGB_CShoki* sh = Shoki(figure);
  const int u = bzi.GetBziYoto();
  // -1 means the part has no usage. Any other index is kept in the row, but the name is read only
  // for 0 to 19, the range of the usage table.
  if (u != -1) {
    row.usageIndex = u;
    if (sh && u >= 0 && u < 20) row.usage = shortName(sh, u);
  }
  GetOwnAirVolume(figure, &row);
  if (acdSeikikoIsBoxPartKind(kind)) row.air.clear();
  // Individual form: the first spare box the outlet's points stand in is the outlet's box.
  if (!pts.empty() && !m_spareBoxes.empty()) {
    B_CFormVctPt poly;
    poly.SetDefault(56);
    for (const tagRPT3& p : pts) poly.Add(p);
    for (size_t i = 0; i < m_spareBoxes.size(); ++i) {
      if (zfigCheckBoxSetsu(m_spareBoxes[i], &poly) != 0) continue;
      Z_CBzi box(m_spareBoxes[i], 1);
      tagZOB_BziGbxData bg;
      box.GetGbxData(&bg);
      const int bk = box.GetBziKind();
      row.box = acdSeikikoIsBoxPartKind(bk) ? boxSize(bk, bg) : std::string();
      // The box is erased once taken, so a second outlet cannot claim it and Collect does not list
      // it among those left over.
      m_spareBoxes.erase(m_spareBoxes.begin() + std::ptrdiff_t(i));
      break;
    }
  }
  Insert(row, figure, 0);
}

// A drawing set in m_zum takes precedence over the figure's own. The result is null when there is
// no drawing, so each caller tests it before reading the usage table.
const ZGB_CShoki* ACD_CSeikikoListCollector::Shoki(B_FigNode* figure) const {
  BGB_CZum* zum = m_zum ? m_zum : bfigGetNodeZum(figure);
  return zum ? ZGB_sCSys.GetShoki(zum) : nullptr;
}

void ACD_CSeikikoListCollector::GetUsageAndAir(B_FigNode* figure, tagACD_SeikikoList* row) {
  // A joined duct settles the matter even if its usage is not in use: the row then has an air
  // volume and an empty usage, and the port's use code is not consulted.
  if (GetDuctUsageAndAir(figure, row) == 1) return;
  // Joined to no duct: the first port kept as a duct's (rectangular or round) gives its use code.
  for (int i = 0; B_FigNode* child = bfigNodeChild(figure, i); ++i) {
    if (bfigHandleID(child) != 0x540u) continue;
    ZOB_CConnectAttrParm port{};
    // A child port that does not answer or is of another kind is passed over. The first one that
    // qualifies ends the search, whether or not UsageFromCode finds its code.
    if (bobjSend(child, ZFG_MSG_PORT_RECORD_GET, &port) != 0 || (port.kind != 2 && port.kind != 3)) continue;
    UsageFromCode(figure, port.usage, row);
    break;
  }
  if (row->air.empty()) GetOwnAirVolume(figure, row);
}

// Takes the first port joined to a living duct and returns 1; ports after it are not looked at. It
// returns 0 with the row untouched when there is no such duct, which sends GetUsageAndAir on to
// the outlet's own ports.
int ACD_CSeikikoListCollector::GetDuctUsageAndAir(B_FigNode* outlet, tagACD_SeikikoList* row) {
  ZFG_PortListReply reply;
  if (bobjSend(outlet, ZFG_MSG_PORT_LIST, &reply) != 0) return 0;
  BGB_CZum* zum = bfigGetNodeZum(outlet);
  const ZGB_CShoki* sh = Shoki(outlet);
  for (uint32_t i = 0; i < reply.ports.count && reply.ports.data; ++i) {
    const ZFG_PortEntry& e = reply.ports.data[i];
    if (e.joinedId <= 0 || !zum) continue;
    B_FigNode* duct = bfigNode(zum, uint32_t(e.joinedId));
    if (!duct || bfigIsAlive(duct) != 1) continue;
    Z_CBzi bzi(duct, 1);
    const uint32_t flags = bzi.GetPartFlag();
    // The joined part must have at least one of the bits 0x2 and 0x4 and neither 0x8000 nor
    // 0x1000: flags 0x0004 pass, 0x1004 do not.
    if (!(flags & 0x6) || (flags & 0x9000)) continue;
    const int u = bzi.GetBziYoto();
    if (sh && u >= 0 && u < 20 && sh->ductYoto[u].inUse == 1) {
      row->usageIndex = u;
      row->usage = shortName(sh, u);
    }
    // the air the duct takes at the joint, else the outlet's own share at its port
    double air = bzi.GetDuctFuryo(e.joinedCtr);
    // Written as a negated test so that a value that is not a number also falls through to the
    // flow at the outlet's port.
    if (!(air > 0)) {
      ZOB_CConnectAttrParm port{};
      if (B_FigNode* child = bfigNodeChild(outlet, e.tap))
        if (bobjSend(child, ZFG_MSG_PORT_RECORD_GET, &port) == 0) air = port.flow;
    }
    row->air = fmt("%.1f", air);
    return 1;
  }
  return 0;
}

void ACD_CSeikikoListCollector::UsageFromCode(B_FigNode* figure, int code, tagACD_SeikikoList* row) const {
  const ZGB_CShoki* sh = Shoki(figure);
  for (int u = 0; sh && u < 20; ++u)
    if (sh->ductYoto[u].code == uint8_t(code & 0xFF) && sh->ductYoto[u].inUse == 1) {
      row->usageIndex = u;
      row->usage = shortName(sh, u);
      return;
    }
}

void ACD_CSeikikoListCollector::GetOwnAirVolume(B_FigNode* figure, tagACD_SeikikoList* row) {
  double air = 0;
  int32_t kinds = 0;
  bobjSend(figure, ZFG_MSG_PORT_VALUE_KINDS, &kinds);
  // Bit 0 of the kinds tells whether the figure has air values. If the message leaves kinds
  // untouched it stays 0, no read is made and the row gets "0.0". A negative value is also written
  // as zero.
  if (kinds & 1) {
    ZFG_PortValueRec values;
    values.kind = ZFG_PORT_VALUE_AIR;
    if (bobjSend(figure, ZFG_MSG_PORT_VALUE_READ, &values) == 0 && values.values.GetSize() > 0)
      air = values.values[0] > 0 ? values.values[0] : 0;
  }
  row->air = fmt("%.1f", air);
}

int ACD_CSeikikoListCollector::Insert(tagACD_SeikikoList& row, B_FigNode* figure, int boxList) {
  // The key must be made here, after all texts are set. The list chosen decides more than the
  // count: ACD_SeiListDlg refuses to delete a row that has figures in boxes only.
  row.key = acdSeikikoKey(row);
  (boxList == 1 ? row.boxes : row.outlets).push_back(figure);
  const size_t before = m_out->size();
  ACL_CSeikikoListCellArr::Insert(row, m_out);
  // The table grows only when the row did not join one already there, so m_boxRows counts distinct
  // rows with a box text, not outlets.
  if (m_out->size() > before && !row.box.empty()) ++m_boxRows;
  return 0;
}

// Rebuilds the table in the individual form by collecting the figures of its rows again, room by
// room. The rows are copied first because Collect writes into the table that was just cleared.
// Afterwards m_figures is put back, while m_mode stays 2 and m_room holds the last room.
int ACD_CSeikikoListCollector::Regroup() {
  if (!m_out || m_out->empty()) return 0;
  const std::vector<tagACD_SeikikoList> copy = *m_out;
  m_out->clear();
  std::vector<B_FigNode*>* kept = m_figures;
  std::vector<B_FigNode*> fresh;
  m_figures = &fresh;
  m_mode = 2;
  m_room = copy.front().room;
  for (const tagACD_SeikikoList& r : copy) {
    // A change of room files what has been gathered under the old room. m_room must change only
    // after Collect, which stamps it on every row, and the last room is filed by the call after
    // the loop.
    if (r.room != m_room) {
      Collect();
      m_room = r.room;
    }
    fresh.insert(fresh.end(), r.outlets.begin(), r.outlets.end());
    // A grouped outlet with a box stands in the boxes list of two rows, its own and that of the
    // box. The search keeps it from being collected twice.
    for (B_FigNode* b : r.boxes)
      if (std::find(fresh.begin(), fresh.end(), b) == fresh.end()) fresh.push_back(b);
  }
  Collect();
  m_figures = kept;
  return 0;
}

// ---- the room name ----------------------------------------------------------------------------

ACD_SeiListHeyaDlg::ACD_SeiListHeyaDlg(CWnd* parent, int mode)
    : ADL_CDialog("aerolith.DLL", 0, &kHeyaTemplate, parent ? parent->m_hWnd : nullptr), m_mode(mode) {}

// Mode 1 reuses the dialog for picking outlets: the room becomes read-only, the second step title
// is enabled, and the next button waits for a valid pick. In the other mode only the back button
// depends on the caller.
BOOL ACD_SeiListHeyaDlg::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  m_guide.SubclassDlgItem(IDC_SLS_GUIDE, this);
  for (int id : {3483, 3484, 3485}) EnableCtl(id, false);
  SetCtlText(IDC_SLS_ROOM, m_room);
  if (m_mode == 1) {
    ShowCtl(IDC_SLS_TAKE, false);
    ::SendMessageA(CtlHwnd(IDC_SLS_ROOM), EM_SETREADONLY, TRUE, 0);
    SetCtlText(IDC_SLS_GUIDE, "制気口を選択します。");
    EnableCtl(3482, false);
    EnableCtl(3483, true);
    SetHelpId(4597);
    UpdateNextButton();
  } else {
    EnableCtl(IDC_SLS_BACK, m_backAllowed != 0);
  }
  // The result marks are cleared at each opening, so a dialog object shown again does not report
  // how it ended before.
  m_backRequested = m_cancelled = m_endedWithoutPick = 0;
  return TRUE;
}

void ACD_SeiListHeyaDlg::UpdateNextButton() { EnableCtl(IDOK, m_pickValid != 0 || m_collected != 0); }

// The code is posted, not sent, so this returns before the main window handles it. OnOK posts 13
// when outlets are selected and 8 when none are; going back and cancelling post 8 too.
void ACD_SeiListHeyaDlg::EndPick(int code) {
  if (CWnd* main = AfxGetMainWnd()) ::PostMessageA(main->m_hWnd, 1500, WPARAM(code), 0);
  accFocusMainWnd();
}

bool ACD_SeiListHeyaDlg::OnCtlNotify(int id, int code, intptr_t arg) {
  if (code == BN_CLICKED && id == IDC_SLS_TAKE) {
    EndDialog(ACD_SLS_TAKE);
    return true;
  }
  if (code == BN_CLICKED && id == IDC_SLS_BACK) {
    if (m_mode == 1) {
      // While picking, going back does not close the dialog here: it sets the mark, ends the pick
      // and frees the selection. In the other mode EndDialog carries the answer.
      m_backRequested = 1;
      EndPick(8);
      bselExecSelFreeAll();
      return true;
    }
    EndDialog(ACD_SLS_BACK);
    return true;
  }
  return ADL_CDialog::OnCtlNotify(id, code, arg);
}

void ACD_SeiListHeyaDlg::OnOK() {
  const std::string name = CtlText(IDC_SLS_ROOM);
  // The limit is in bytes, so in a double-byte code page a name of full-width characters may have
  // 64 of them. A longer name leaves the dialog open and m_room unchanged.
  if (name.size() > 128) {
    if (bmsgSet(kMsgNameTooLong, 4, nullptr, 0)) bmsgDispMsgBox(0);
    return;
  }
  m_room = name;
  if (m_mode == 1) {
    // With outlets selected the picking ends as with Enter; without, the mark tells the step.
    void* h = nullptr;
    bool pending = false;
    // Only the first selected figure is asked for, as it is enough to know that there is one. Each
    // selection query that was opened must be closed with bselGetSelFigEnd.
    if (bselGetSelFigInit(&h, 0, 1, nullptr) == 0) {
      B_FigNode* f = nullptr;
      pending = bselGetSelFigInf(h, 1, &f, nullptr) == 0;
      bselGetSelFigEnd(h);
    }
    if (!pending) m_endedWithoutPick = 1;
    EndPick(pending ? 13 : 8);
  }
  EndDialog(IDOK);
}

void ACD_SeiListHeyaDlg::OnCancel() {
  if (m_mode == 1) {
    m_cancelled = 1;
    EndPick(8);
    bselExecSelFreeAll();
  }
  EndDialog(IDCANCEL);
}

// ---- the confirmation --------------------------------------------------------------------------

ACD_SeiListDlg::ACD_SeiListDlg(ACL_CSeikikoListCellArr* table, std::vector<B_FigNode*>* collected, const std::string& room)
    : ADL_CDialog("aerolith.DLL", 0, &kListTemplate, nullptr), m_table(table), m_collected(collected), m_room(room) {
  // The collector writes straight into the caller's table, so the table must outlive the dialog.
  // m_figures is not set here; OnInitDialog collects only if it is set and not empty.
  m_collector.m_out = &table->rows;
  m_collector.m_room = room;
}

BOOL ACD_SeiListDlg::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  m_guide.SubclassDlgItem(IDC_SLS_GUIDE, this);
  CheckRadio(IDC_SLS_CURRENT_ROOM, IDC_SLS_ALL_ROOMS, m_showMode == 1 ? IDC_SLS_ALL_ROOMS : IDC_SLS_CURRENT_ROOM);
  if (HWND g = CtlHwnd(IDC_SLS_LIST)) m_grid.Attach(g);
  // the six columns of the list with their titles
  static const char* const kTitles[6] = {"室名", "用途", "名称・形式", "寸法", "風量", "個数"};
  m_grid.SetMaxCols(6);
  for (int c = 0; c < 6; ++c) m_grid.SetText(c + 1, 1, kTitles[c]);
  if (m_collector.m_figures && !m_collector.m_figures->empty()) {
    m_collector.Collect();
    // ready is cleared whenever the rows change, here and after a deletion.
    m_table->ready = false;
  }
  FillGrid();
  EnableCtl(IDOK, !m_table->rows.empty());
  return TRUE;
}

void ACD_SeiListDlg::FillGrid() {
  const std::vector<tagACD_SeikikoList>& rows = m_table->rows;
  m_grid.ClearData();
  // Room is made for all rows before filling, and the number is cut back to the rows shown at the
  // end, since the room filter may leave some out.
  m_grid.SetMaxRows(int(rows.size()) + 1);
  int shown = 0;
  for (size_t i = 0; i < rows.size(); ++i) {
    const tagACD_SeikikoList& r = rows[i];
    if (m_showMode == 0 && r.room != m_room) continue;
    const int row = ++shown + 1;   // below the title row
    m_grid.SetRow(row);
    m_grid.SetCol(1);
    m_grid.SetText(r.room.c_str());
    // With the filter on, grid rows and table rows do not match in position, so each grid row
    // carries its index in the table. OnDeleteOutlet depends on it.
    m_grid.SetRowItemData(row, intptr_t(i));
    const std::string texts[5] = {r.usage, r.name + " " + r.type, r.size, lscvtZenToHanNormal(r.air),
                                  std::to_string(r.Count())};
    for (int c = 0; c < 5; ++c) {
      m_grid.SetCol(c + 2);
      m_grid.SetText(texts[c].c_str());
    }
  }
  m_grid.SetMaxRows(shown + 1);
  EnableCtl(IDC_SLS_DELETE, shown > 0);
}

// Removes the outlets of the active row from the table and from the collected figures. Row 1 holds
// the titles, so an active row below 2 is ignored.
void ACD_SeiListDlg::OnDeleteOutlet() {
  const int active = m_grid.GetActiveRow();
  if (active < 2 || active > m_grid.GetMaxRows()) return;
  const int index = int(m_grid.GetRowItemData(active));
  std::vector<tagACD_SeikikoList>& rows = m_table->rows;
  if (index < 0 || index >= int(rows.size())) return;
  tagACD_SeikikoList& r = rows[size_t(index)];
  const bool outlets = !r.outlets.empty(), boxes = !r.boxes.empty();
  if (!outlets && boxes) {
    // A row counted only through boxes keeps them.
    if (bmsgSet(kMsgOnlyBoxes, 4, nullptr, 0)) bmsgDispMsgBox(0);
    return;
  }
  if (!outlets) return;
  const char* const inserts[] = {"\n", nullptr};
  if (!bmsgSet(boxes ? kMsgDeleteWithBoxes : kMsgDeleteAsk, 4, boxes ? inserts : nullptr, 0) || bmsgDispMsgBox(0) != 1)
    return;
  for (B_FigNode* f : r.outlets) {
    // The figure has to leave m_collected as well, or the caller's list would still hold an outlet
    // that the table no longer shows.
    const auto it = std::find(m_collected->begin(), m_collected->end(), f);
    if (it != m_collected->end()) m_collected->erase(it);
    if (f && bfigIsAlive(f) == 1) bdspVivid(f, 0x10000, 0);
  }
  r.outlets.clear();
  m_table->ready = false;
  if (boxes) {
    // the row stays with the count of its boxes
    m_grid.SetRow(active);
    m_grid.SetCol(6);
    m_grid.SetText(std::to_string(r.Count()).c_str());
  } else {
    // From here on r refers to an erased element and must not be used; boxes was read earlier for
    // this reason.
    rows.erase(rows.begin() + index);
    // The rows below refer to later table entries, which have just moved up by one. With indexes
    // 0, 2 and 5 in grid rows 2 to 4, deleting grid row 3 erases entry 2 and turns the 5 into 4.
    // This must come before the grid row goes, while the row numbers still hold.
    for (int g = active + 1; g <= m_grid.GetMaxRows(); ++g) m_grid.SetRowItemData(g, m_grid.GetRowItemData(g) - 1);
    m_grid.SetRow(active);
    m_grid.SetAction(SS_ACTION_DELETE_ROW);
    m_grid.SetMaxRows(m_grid.GetMaxRows() - 1);
    // With the filter on, the grid can run empty while other rooms still have rows. Then only the
    // delete button is disabled; the dialog closes below when the whole table is empty.
    if (m_grid.GetMaxRows() < 2) EnableCtl(IDC_SLS_DELETE, false);
  }
  if (rows.empty()) {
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
        // The choice is read from the radio itself, so one branch serves both buttons, and the
        // grid is refilled because the filter changes both its rows and their stored indexes.
        m_showMode = IsCtlChecked(IDC_SLS_ALL_ROOMS) ? 1 : 0;
        FillGrid();
        return true;
      case IDC_SLS_ADD: EndDialog(ACD_SLS_ADD); return true;
      case IDC_SLS_OTHER_ROOM: EndDialog(ACD_SLS_OTHER_ROOM); return true;
      case IDC_SLS_DELETE: OnDeleteOutlet(); return true;
      default: break;
    }
  }
  return ADL_CDialog::OnCtlNotify(id, code, arg);
}

// ---- the table form ----------------------------------------------------------------------------

ACD_SeiListShuDlg::ACD_SeiListShuDlg() : ADL_CDialog("aerolith.DLL", 0, &kShuTemplate, nullptr) {}

BOOL ACD_SeiListShuDlg::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  m_guide.SubclassDlgItem(IDC_SLS_GUIDE, this);
  // Any value other than 1 or 2 falls back to the horizontal form, so the sum below stays within
  // the three radios.
  const int kind = m_kind == 1 || m_kind == 2 ? m_kind : 0;
  CheckRadio(IDC_SLS_HORIZONTAL, IDC_SLS_INDIVIDUAL, IDC_SLS_HORIZONTAL + kind);
  return TRUE;
}

bool ACD_SeiListShuDlg::OnCtlNotify(int id, int code, intptr_t arg) {
  if (code == BN_CLICKED && id == IDC_SLS_BACK) {
    EndDialog(ACD_SLS_BACK);
    return true;
  }
  if (code == BN_CLICKED && id == IDC_SLS_SETTINGS) {
    // The tab follows the radio checked at this moment, not m_kind, which is set only by OnOK.
    const int kind = IsCtlChecked(IDC_SLS_INDIVIDUAL) ? 2 : IsCtlChecked(IDC_SLS_VERTICAL) ? 1 : 0;
    ACD_SeikikoListSetteiDlg sizes(kind);
    sizes.DoModal();
    return true;
  }
  return ADL_CDialog::OnCtlNotify(id, code, arg);
}

void ACD_SeiListShuDlg::OnOK() {
  m_kind = IsCtlChecked(IDC_SLS_INDIVIDUAL) ? 2 : IsCtlChecked(IDC_SLS_VERTICAL) ? 1 : 0;
  EndDialog(IDOK);
}

// ---- the table sizes ------------------------------------------------------------------------------

ACD_SeikikoListSetteiDlg::ACD_SeikikoListSetteiDlg(int tab)
    : ADL_CDialog("aerolith.DLL", 0, &kSetteiTemplate, nullptr), m_current(tab >= 0 && tab <= 2 ? tab : 0) {}

void ACD_SeikikoListSetteiDlg::DoDataExchange(CDataExchange* pDX) { DDX_Control(pDX, 1009, m_tab); }

BOOL ACD_SeikikoListSetteiDlg::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  // This runs DoDataExchange, which attaches m_tab to its control; the tab calls below need it.
  UpdateData(FALSE);
  m_tab.DeleteAllItems();
  m_tab.InsertItem(0, "横");
  m_tab.InsertItem(1, "縦");
  m_tab.InsertItem(2, "個別表示");
  // m_list is a working copy of the stored sizes. Tab changes write to it, and only OnOK hands it
  // back, so cancelling drops the edits of all three tabs.
  AGB_sCSys.GetListData(&m_list);
  m_tab.SetCurSel(m_current);
  ShowTab();
  return TRUE;
}

void ACD_SeikikoListSetteiDlg::ShowTab() {
  // counts holds three blocks of seven, one for each form: the size column (k = 3) of the vertical
  // tab is counts[1 * 7 + 3], entry 10.
  for (int k = 0; k < 7; ++k) SetCtlText(kSetteiEdits[k], std::to_string(m_list.counts[m_current * 7 + k]));
  ShowCtl(1038, m_current == 2);
  ShowCtl(1039, m_current == 2);
  SetHelpId(4600 + m_current);
}

// Checks all seven edits before writing any, so a failure leaves m_list as it was and puts the
// focus on the edit at fault. The box size is checked on every tab, including those that hide it.
bool ACD_SeikikoListSetteiDlg::SaveTab() {
  int values[7];
  for (int k = 0; k < 7; ++k) {
    const std::string t = CtlText(kSetteiEdits[k]);
    char* end = nullptr;
    const long v = std::strtol(t.c_str(), &end, 10);
    // An empty text, trailing characters as in "12a", and values outside 1 to 99 are refused. A
    // number too large for long is returned as the largest long and fails the range test.
    if (t.empty() || *end || v < 1 || v > 99) {
      const char* const inserts[] = {"1", "99", nullptr};
      if (bmsgSet(0x404B2, 0, inserts, 0)) bmsgDispMsgBox(0);
      SetFocusCtl(kSetteiEdits[k]);
      return false;
    }
    values[k] = int(v);
  }
  for (int k = 0; k < 7; ++k) m_list.counts[m_current * 7 + k] = values[k];
  return true;
}

BOOL ACD_SeikikoListSetteiDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  auto* hdr = reinterpret_cast<NMHDR*>(lParam);
  if (hdr && hdr->idFrom == 1009) {
    if (hdr->code == UINT(TCN_SELCHANGING)) {
      // A tab with a value out of range is not left.
      if (result) *result = SaveTab() ? 0 : 1;
      return TRUE;
    }
    if (hdr->code == UINT(TCN_SELCHANGE)) {
      const int t = m_tab.GetCurSel();
      // m_current moves on only now, after the old tab was saved, and ShowTab then loads the edits
      // of the new one.
      if (t >= 0 && t <= 2) m_current = t;
      ShowTab();
      if (result) *result = 0;
      return TRUE;
    }
  }
  return ADL_CDialog::OnNotify(wParam, lParam, result);
}

void ACD_SeikikoListSetteiDlg::OnOK() {
  // Only the visible tab is still unsaved, as each other tab was stored when it was left. If its
  // check fails, the dialog stays open and nothing is handed back.
  if (!SaveTab()) return;
  AGB_sCSys.SetListData(m_list);
  EndDialog(IDOK);
}
