// The component dump dialog and its attribute tree (see ACD_DbCp.h).
#include "ACD_DbCp.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "bform.h"
#include "ACC_FigNode.h"
#include "ACD_DbBz.h"
#include "figstore.h"
#include "forms.h"
#include "zco_compattr.h"
#include "zco_complayer.h"
#include "zco_areacheck.h"
#include "zco_figoutline.h"
#include "zco_tanemo.h"
#include "zfg_reibai.h"
#include "zsa_siyoattr.h"

namespace {

using K = ADL_CtlKind;
// Rows give id, kind, text, then x, y, width and height. The labels carry id -1 because no code
// here addresses them; the other ids must match those OnInitDialog fills or subclasses. The tree
// and the button share a right edge: 6 + 270 and 226 + 50 are both 276.
const ADL_CtlDef kControls[] = {
    {-1, K::Static, "派生ID：", 6, 6, 36, 10, false, nullptr, false},
    {IDC_DBCP_KIND, K::Static, "", 44, 6, 70, 10, false, nullptr, false},
    {-1, K::Static, "部品コード：", 120, 6, 46, 10, false, nullptr, false},
    {IDC_DBCP_CODE, K::Static, "", 168, 6, 100, 10, false, nullptr, false},
    {-1, K::Static, "部品名称：", 6, 20, 40, 10, false, nullptr, false},
    {IDC_DBCP_NAME, K::Static, "", 48, 20, 220, 10, false, nullptr, false},
    {-1, K::Static, "図形番号：", 6, 34, 40, 10, false, nullptr, false},
    {IDC_DBCP_NUMBER, K::Static, "", 48, 34, 70, 10, false, nullptr, false},
    {-1, K::Static, "ノード：", 120, 34, 36, 10, false, nullptr, false},
    {IDC_DBCP_NODE, K::Static, "", 158, 34, 100, 10, false, nullptr, false},
    {IDC_DBCP_TREE, K::Tree, "", 6, 48, 270, 200, false, nullptr, false},
    {IDOK, K::Button, "終了", 226, 252, 50, 14, false, nullptr, false},
};
// The row count is computed from the array, so a control can be added to kControls without
// touching this line.
const ADL_DlgTemplate kTemplate = {ACD_DBCP_TEMPLATE, "部品属性", 282, 272, "ＭＳ Ｐゴシック", 9, kControls,
                                   static_cast<int>(sizeof(kControls) / sizeof(kControls[0]))};

// Serves as both label and key: BuildPlacement writes the group number straight after it, and
// OnCtlNotify recognises the line by it and parses what follows. Both must keep using this one
// constant.
constexpr const char* kTargetPrefix = "接続先ｸﾞﾙｰﾌﾟNO=";

// Makes no bounds check. The caller's test of info.length has to cover off + sizeof(T) before a
// field is read.
template <class T>
T at(const uint8_t* b, size_t off) {
  return acdDbField<T>(b, off);
}
std::string textAt(const uint8_t* b, size_t off, size_t size) { return acdDbText(b, off, size); }

// The component kind of a figure: bits 18 to 21 of its kind word.
int compKind(const B_FigNode* fig) { return fig ? static_cast<int>((fig->kind >> 18) & 0xF) : 0; }

}  // namespace

tagACD_StockBunrui::~tagACD_StockBunrui() {
  large.clear();
  middle.clear();
  small.clear();
}

// Returns 0 on success and 0x10000 when there is no figure, the message fails or the mark is
// neither 1 nor 2. In the failing cases *out is left untouched.
int acdStockBunruiRead(B_FigNode* comp, tagACD_StockBunrui* out) {
  ZCO_CompClass c{};
  if (!comp || bobjSend(comp, ZCO_MSG_CLASS_GET, &c) != 0 || (c.mark != 1 && c.mark != 2)) return 0x10000;
  out->key = static_cast<uint8_t>(c.mark);
  // strnlen stops at the array's end, so a name that fills its whole field without a terminator is
  // still read correctly.
  out->large = std::string(c.large, strnlen(c.large, sizeof c.large));
  out->middle = std::string(c.middle, strnlen(c.middle, sizeof c.middle));
  out->small = std::string(c.small, strnlen(c.small, sizeof c.small));
  return 0;
}

ACD_DbCp::ACD_DbCp(HWND parent) : ADL_CDialog("aerolith.DLL", 0, &kTemplate, parent) {}

// Without this a connection target chosen last would stay highlighted in the drawing after the
// dialog is gone.
ACD_DbCp::~ACD_DbCp() { Unvivid(); }

// The figure may have been deleted since it was highlighted, so it is touched only while still
// alive. The pointer is dropped either way, which makes a second call do nothing.
void ACD_DbCp::Unvivid() {
  if (m_vivid && bfigIsAlive(m_vivid) == 1) bdspVivid(m_vivid, 0x10000, 0);
  m_vivid = nullptr;
}

HTREEITEM ACD_DbCp::Item(const std::string& text, HTREEITEM parent) { return m_tree.InsertItem(text.c_str(), parent); }

// True when the item's label begins with the whole remembered text. An empty text is refused
// first, since it would be a prefix of every label. A remembered leaf such as "エリアチェック図形なし" does
// not match its group "エリアチェック図形", because the label is shorter than the text.
int ACD_DbCp::Match(HTREEITEM item) const {
  if (m_text.empty() || !item) return 0;
  const std::string t = static_cast<const char*>(m_tree.GetItemText(item));
  return t.compare(0, m_text.size(), m_text) == 0 ? 1 : 0;
}

// Keeps the first match in building order; later groups that also match do not replace it.
void ACD_DbCp::Offer(HTREEITEM group, HTREEITEM* found) const {
  if (found && !*found && Match(group)) *found = group;
}

// Fills one level of the tree for a figure and calls itself, through BuildPlacement, for each
// component inside. Each call has its own `found`, and only the outermost one uses it, so a match
// inside a nested component is dropped and the view opens on a group of the top figure.
void ACD_DbCp::Build(HTREEITEM parent, B_FigNode* fig) {
  HTREEITEM found = nullptr;
  BuildPlacement(parent, fig, &found);
  BuildAttributes(parent, fig, &found);
  // The outermost call opens the match (none: both messages for no item, which leaves the tree
  // closed with nothing selected).
  if (parent == TVI_ROOT) {
    m_tree.SendMessage(TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(found));
    m_tree.SendMessage(TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(found));
  }
}

// Only the placement-point, outline and area-check groups are passed to Offer here. The basic,
// joint and inner-component groups are not, so a text remembered from one of those does not reopen
// it.
void ACD_DbCp::BuildPlacement(HTREEITEM parent, B_FigNode* fig, HTREEITEM* found) {
  Z_CComp comp(fig, 0);
  // 1. Registration and placement.
  HTREEITEM basic = Item("基本属性", parent);
  // The registration type is compared as a whole value with 1, 2, 4 and 8; another value leaves
  // the text after the label empty.
  const int reg = comp.GetCompRegType();
  Item(std::string("登録タイプ      ") + (reg == 1 ? "実寸" : reg == 2 ? "倍率" : reg == 4 ? "３サイズ" : reg == 8 ? "複合" : ""), basic);
  const std::string date = comp.GetCompRegDate();
  // substr throws when its start lies beyond the end of the string, so a missing part becomes
  // empty instead. "20240131" gives 2024/01/31, while a bare "2024" gives "2024//".
  auto part = [&](size_t from, size_t n) { return from < date.size() ? date.substr(from, n) : std::string(); };
  Item(acdDbFormat("登録日付        %s/%s/%s", part(0, 4).c_str(), part(4, 2).c_str(), part(6, 2).c_str()), basic);
  int num = 0, den = 0;
  comp.GetCompScale(&num, &den);
  Item(acdDbFormat("登録時縮尺      %d/%d", num, den), basic);
  Item(acdDbFormat("基準点番号      %d", comp.GetCompBasePtNo()), basic);
  Item(acdDbFormat("配置基準点の数  %d", comp.GetCompBasePtCnt()), basic);
  HTREEITEM bases = Item("配置基準点", basic);
  for (int i = 0; i < comp.GetCompBasePtCnt(); ++i) {
    const tagRPT p = comp.GetCompRptBase(i);
    Item(acdDbFormat("[%d]%lf,%lf", i, p.x, p.y), bases);
  }
  Item(acdDbFormat("高さ            %lf", comp.GetCompZHigh()), basic);
  HTREEITEM rats = Item("倍率", basic);
  for (int i = 0; i < 3; ++i) Item(acdDbFormat("[%d]%lf", i, comp.GetCompRat(i)), rats);
  Item(acdDbFormat("配置点の数      %d", comp.GetCompDisPosPtCnt()), basic);
  HTREEITEM places = Item("配置点", basic);
  for (int i = 0; i < comp.GetCompDisPosPtCnt(); ++i) {
    const tagRPT p = comp.GetCompRptDisPos(i);
    Item(acdDbFormat("[%d]%lf,%lf", i, p.x, p.y), places);
  }
  Item(std::string("ミラー区分      ") + (comp.GetCompDisPosMirror() ? "反転していない" : "反転している"), basic);
  Item(acdDbFormat("配置角度        %f°", comp.GetCompDisPosAngle()), basic);
  Item(acdDbFormat("ＸＹ倍率        X:%f,Y:%f", comp.GetCompDisPosXMagnifi(), comp.GetCompDisPosYMagnifi()), basic);
  HTREEITEM placed = Item("配置後基準点", basic);
  for (int i = 0; i < comp.GetCompBasePtCnt(); ++i) {
    const tagRPT p = comp.GetCompRptDisPosBase(i);
    Item(acdDbFormat("[%d]%lf,%lf", i, p.x, p.y), placed);
  }
  // 2. Joints of air-conditioning and sanitary parts.
  const int n = comp.GetTapNum();
  // The kind comes from bits 18 to 21, so a kind word of 0x140000 gives 5. Kinds 5 and 6 are the
  // ones OnInitDialog titles "空調部品" and "衛生部品"; other components get no joint group even if they
  // report joints.
  if ((compKind(fig) == 5 || compKind(fig) == 6) && n > 0) {
    HTREEITEM taps = Item(acdDbFormat("接合口:%d個", n), parent);
    for (int i = 0; i < n; ++i) {
      HTREEITEM tap = Item(acdDbFormat("接合口No.:%d", i), taps);
      HTREEITEM pts = Item("配置点情報:2個", tap);
      const tagRPT3 s = comp.GetTapPtS(i), e = comp.GetTapPtE(i);
      Item(acdDbFormat("[%d]%lf,%lf,%lf", 0, s.x, s.y, s.z), pts);
      Item(acdDbFormat("[%d]%lf,%lf,%lf", 1, e.x, e.y, e.z), pts);
      HTREEITEM attr = Item("接合口属性", tap);
      const uint16_t kan = comp.GetTapKanKbn(i);
      Item(std::string("用途グループ") + (kan == 0x2000 ? "    0:配管" : kan == 0 ? "    2:角ダクト" : kan == 0x1000 ? "    3:丸ダクト"
                                          : kan == 0x3000 ? "    4:冷媒管" : "     :未対応の部材"), attr);
      Item("流れ方向        情報なし", attr);
      Item(acdDbFormat("用途分類        %d", comp.GetTapYotoBun(i)), attr);
      Item(acdDbFormat("口径            [0]%d,[1]%d", comp.GetTapSize(i, 0), comp.GetTapSize(i, 1)), attr);
      HTREEITEM joint = Item("接合情報", tap);
      // Group number 0 means the joint is not connected, so the other connection fields are not
      // read.
      if (comp.GetConnectGrpNo(i) != 0) {
        Item(acdDbFormat("%s%ld", kTargetPrefix, static_cast<long>(comp.GetConnectGrpNo(i))), joint);
        Item(acdDbFormat("接続先制御点NO=%d", comp.GetConnectCtrNo(i)), joint);
        Item(acdDbFormat("接続先基準制御点=%d", comp.GetConnectSCtrNo(i)), joint);
        Item(acdDbFormat("自接続制御点NO=%d", comp.GetConnectOwnNo(i)), joint);
        Item(acdDbFormat("接合区分=%d", comp.GetConnectSetugo(i)), joint);
        Item(acdDbFormat("シート間接続フラグ=%d", comp.GetConnectSheetFlg(i)), joint);
      } else {
        Item("接合情報なし", joint);
      }
    }
  }
  // 3. Components inside.
  if (comp.GetChildCompNode(0)) {
    HTREEITEM inside = Item("部品内部品", parent);
    for (int j = 0; B_FigNode* c = comp.GetChildCompNode(j); ++j) {
      Z_CComp inner(c, 0);
      HTREEITEM it = Item(acdDbFormat("%s(%s)", inner.GetCompCode().c_str(), inner.GetCompName().c_str()), inside);
      // The inner component's own item becomes the parent, so nested components appear with their
      // full set of groups at any depth.
      Build(it, c);
    }
  }
  // 4. Placement points: a 2-D point form, then the 3-D one (which ends the walk).
  for (int k = 0; B_FigNode* c = comp.GetChildNode(k); ++k) {
    // The low 16 bits hold the form kind. 57 is listed with x and y, 104 also with z, and other
    // children are passed over.
    const uint32_t kind = c->kind & 0xFFFF;
    if (kind != 57 && kind != 104) continue;
    const std::vector<tagRPT3> pts = accFigPoints(c);
    HTREEITEM g = Item(kind == 57 ? "２次元配置点" : "３次元配置点", parent);
    for (size_t i = 0; i < pts.size(); ++i)
      Item(kind == 57 ? acdDbFormat("[%zu]%lf,%lf", i, pts[i].x, pts[i].y) : acdDbFormat("[%zu]%lf,%lf,%lf", i, pts[i].x, pts[i].y, pts[i].z), g);
    Offer(g, found);
    if (kind == 104) break;
  }
  // 5. Outline figures.
  HTREEITEM outline = Item("外周図形", parent);
  int outlines = 0;
  // A child counts as an outline only when its answer is neither 0 nor FIG_MSG_REFUSED. The
  // refusal code is non-zero, so testing for 0 alone would also list children that do not know the
  // message.
  for (B_FigNode* c : accFigChildren(fig))
    if (bobjSend(c, ZCO_MSG_IS_OUTLINE, nullptr) != 0 && bobjSend(c, ZCO_MSG_IS_OUTLINE, nullptr) != FIG_MSG_REFUSED)
      Item(acdDbFormat("[%d]節点数：%d", ++outlines, static_cast<int>(accFigPoints(c).size())), outline);
  if (!outlines) Item("外周図形なし", outline);
  Offer(outline, found);
  // 6. Area-check figures: the radius of each circle an area-check figure holds.
  HTREEITEM area = Item("エリアチェック図形", parent);
  // Set by the area-check figure itself, not by its circles. If such a figure holds no usable
  // circle, the group stays empty and the "なし" line is not shown.
  bool areaFound = false;
  for (B_FigNode* c : accFigChildren(fig)) {
    if (!ZCO_CFigAreaCheck::IsAreaCheck(c)) continue;
    areaFound = true;
    for (B_FigNode* g : accFigChildren(c)) {
      B_CFormVctPt form;
      // The form must be fetched before its points are counted, so the order of these tests
      // matters. A circle needs two points here: its centre and one on its rim.
      if ((g->kind & 0xFFFF) != 64 || !bobjGetForm(g, &form) || form.GetNum() < 2) continue;
      tagACD_CircleForm circle;
      acdCopyCircleForm(&circle, form);
      Item(acdDbFormat("半径：%f", circle.radius), area);
    }
  }
  if (!areaFound) Item("エリアチェック図形なし", area);
  Offer(area, found);
}

// Takes the radius as the distance from the first point to the second: centre (100, 50) and rim
// point (130, 90) give hypot(30, 40) = 50. With one point the radius stays 0, and with none the
// centre stays at the origin too. A null record is handed back unchanged.
tagACD_CircleForm* acdCopyCircleForm(tagACD_CircleForm* record, const B_CFormVctPt& form) {
  if (!record) return record;
  record->attr.SetDefault(0);
  record->attr = static_cast<const B_CStdAttr&>(form);
  record->centre = {0, 0};
  record->radius = 0;
  if (form.GetNum() >= 1) record->centre = {form.GetPt(0).x, form.GetPt(0).y};
  if (form.GetNum() >= 2) record->radius = std::hypot(form.GetPt(1).x - record->centre.x, form.GetPt(1).y - record->centre.y);
  // Set after the attributes are copied from the form, so that the copy cannot overwrite it.
  record->attr.kind = 64;
  return record;
}

// Each section adds its heading even when the figure lacks the attribute and then puts a line
// saying so beneath it. The exception is the variable design data, whose heading appears only when
// the header attribute exists. `info` is shared by the sections, so its length is valid only for
// the latest bfigAttr call that was given it.
void ACD_DbCp::BuildAttributes(HTREEITEM parent, B_FigNode* fig, HTREEITEM* found) {
  // 7. Stock classification.
  HTREEITEM stock = Item("ストック分類属性", parent);
  {
    tagACD_StockBunrui sb;
    if (acdStockBunruiRead(fig, &sb) == 0x10000) {
      Item("ストック分類属性なし", stock);
    } else {
      Item(acdDbFormat("ストック分類識別キー：0x%02x", sb.key), stock);
      Item("大分類名称：" + sb.large, stock);
      Item("中分類名称：" + sb.middle, stock);
      Item("小分類名称：" + sb.small, stock);
    }
  }
  Offer(stock, found);
  // 8. The box-type outlet.
  BFG_AttrInfo info;
  HTREEITEM box = Item("BOX付制気口固有属性", parent);
  // The length test covers the whole structure, so the memcpy below stays inside the block. The
  // copy gives the getters a properly aligned object, while the plain flags are read from the raw
  // bytes.
  if (const auto* b = static_cast<const uint8_t*>(bfigAttr(fig, 1283, &info)); b && info.length >= sizeof(tagZ_FigAttrComp_Tanemo)) {
    tagZ_FigAttrComp_Tanemo t;
    std::memcpy(&t, b, sizeof t);
    Item(acdDbFormat("BOX付フラグ：%d(0:なし,1:あり)", b[0]), box);
    Item(acdDbFormat("消音BOX付フラグ：%d(0:なし,1:あり)", b[32]), box);
    Item(acdDbFormat("制気口種類：%d", b[1]), box);
    Item(acdDbFormat("ミラー反転区分：%d(0:してない,1:してる)", b[2]), box);
    Item(acdDbFormat("新BLCLフラグ：%d(0:旧,1:新)", b[3]), box);
    Item(acdDbFormat("機器型番　　： %d", t.GetKataban()), box);
    Item(acdDbFormat("　(型番Di)　： %d", t._GetKataban_Direct()), box);
    Item(acdDbFormat("　(型番V1)　： %d", t._GetKataban_v1_Direct()), box);
    Item(acdDbFormat("Ｌサイズ　　： %u", t.GetSizeL()), box);
    Item(acdDbFormat("Ｗサイズ　　： %u", t.GetSizeW()), box);
    Item(acdDbFormat("BOXＬサイズ ： %d", at<int32_t>(b, 12)), box);
    Item(acdDbFormat("BOXＷサイズ ： %d", at<int32_t>(b, 16)), box);
    Item(acdDbFormat("BOXＨサイズ ： %d", at<int32_t>(b, 20)), box);
  } else {
    Item("BOX付制気口固有属性なし", box);
  }
  Offer(box, found);
  // 9. The registration frame.
  HTREEITEM frame = Item("部品登録作業枠固有属性", parent);
  // The fixed layout is read by offset, so the minimum length has to reach past the last field at
  // 289. The type byte at 177 lies between the texts starting at 171 and 178.
  if (const auto* b = static_cast<const uint8_t*>(bfigAttr(fig, 1284, &info)); b && info.length >= 300) {
    const uint8_t t = b[177];
    const char* type = t == 1 ? "実寸登録(B_COMP_REGST_JISSUN)" : t == 2 ? "倍率登録(B_COMP_REGST_BAIRITU)"
                       : t == 4 ? "３サイズ登録(B_COMP_REGST_3SIZE)" : t == 8 ? "複合登録(B_COMP_REGST_HUKUGO)" : "";
    Item("システムコード     ： " + textAt(b, 171, info.length), frame);
    Item("ユーザコード       ： " + textAt(b, 0, info.length), frame);
    Item("部品名称           ： " + textAt(b, 48, info.length), frame);
    Item("呼出しコード       ： " + textAt(b, 89, info.length), frame);
    Item(std::string("登録タイプ         ： ") + type, frame);
    // The three doubles occupy bytes 24 to 47, directly before the name text at 48.
    Item(acdDbFormat("3ｻｲｽﾞの倍率L(配列0)： %.2f", at<double>(b, 24)), frame);
    Item(acdDbFormat("3ｻｲｽﾞの倍率M(配列1)： %.2f", at<double>(b, 32)), frame);
    Item(acdDbFormat("3ｻｲｽﾞの倍率S(配列2)： %.2f", at<double>(b, 40)), frame);
    Item("ストックキー       ： " + textAt(b, 289, info.length), frame);
    Item("ライブラリー名称   ： " + textAt(b, 130, info.length), frame);
    Item("大分類名称         ： " + textAt(b, 178, info.length), frame);
    Item("中分類名称         ： " + textAt(b, 215, info.length), frame);
    Item("小分類名称         ： " + textAt(b, 252, info.length), frame);
  } else {
    Item("部品登録作業枠固有属性なし", frame);
  }
  Offer(frame, found);
  // 10. Area check radii.
  HTREEITEM area = Item("エリアチェック属性", parent);
  if (const auto* b = static_cast<const uint8_t*>(bfigAttr(fig, ZCO_ALT_AREA_RADII, &info)); b && info.length >= 8) {
    Item(acdDbFormat("最大エリアの半径[mm]：%d", at<int32_t>(b, 0)), area);
    Item(acdDbFormat("最小エリアの半径[mm]：%d", at<int32_t>(b, 4)), area);
  } else {
    Item("エリアチェック属性なし", area);
  }
  Offer(area, found);
  // 11. Default size.
  HTREEITEM size = Item("デフォルトサイズ属性", parent);
  // Six doubles take bytes 0 to 47 and the correction mark is byte 48, hence at least 49 bytes.
  if (const auto* b = static_cast<const uint8_t*>(bfigAttr(fig, 1286, &info)); b && info.length >= 49) {
    static const char* labels[6] = {"Ｌサイズ：%f", "Ｗサイズ：%f", "Ｈサイズ：%f", "オフセットＸ：%f", "オフセットＹ：%f", "オフセットＺ：%f"};
    // The label itself is the format string, so each entry must contain exactly one %f for the
    // double passed here.
    for (int i = 0; i < 6; ++i) Item(acdDbFormat(labels[i], at<double>(b, 8 * static_cast<size_t>(i))), size);
    Item(acdDbFormat("修正済み区分： %d(0:未,1-:Ver)", b[48]), size);
  } else {
    Item("デフォルトサイズ属性なし", size);
  }
  Offer(size, found);
  // 12. Missing-direction part.
  HTREEITEM missing = Item("未存在方向部品判定属性", parent);
  if (const auto* b = static_cast<const uint8_t*>(bfigAttr(fig, 1287, &info)); b && info.length >= 1)
    Item(acdDbFormat("代用品区分：0x%02x", b[0]), missing);
  else
    Item("この部品は未存在方向部品ではありません。", missing);
  Offer(missing, found);
  // 13, 14. Design-data attributes.
  HTREEITEM head = Item("仕様属性ヘッダ情報属性", parent);
  // A 4-byte size and a 2-byte key make up the 6 bytes required. Offer is called inside both
  // branches because the second group exists only in this one.
  if (const auto* b = static_cast<const uint8_t*>(bfigAttr(fig, 1408, &info)); b && info.length >= 6) {
    Item(acdDbFormat("データサイズ：%d", at<int32_t>(b, 0)), head);
    Item(acdDbFormat("データキー：0x%04x", at<uint16_t>(b, 4)), head);
    Offer(head, found);
    HTREEITEM data = Item("仕様属性可変データ属性", parent);
    ZSA_CSiyoAttr siyo;
    bobjSend(fig, ZCO_MSG_SIYO_GET, &siyo);
    // Numbers shown start at 1 while GetRec counts from 0. A null record is skipped but keeps its
    // number, so the list may show gaps.
    for (int i = 1; i <= siyo.GetSize(); ++i) {
      const ZSA_CAttrRec* r = siyo.GetRec(i - 1);
      if (!r) continue;
      // The record is only reachable as const, so MakeText works on a copy, whose text fields are
      // then printed.
      ZSA_CAttrRec rec = *r;
      rec.MakeText();
      Item(acdDbFormat("[%d]%s:%s[%s]", i, static_cast<const char*>(rec.itemText), static_cast<const char*>(rec.valueText),
               static_cast<const char*>(rec.unitText)), data);
    }
    if (siyo.GetSize() == 0) Item("仕様属性可変データ属性なし", data);
    Offer(data, found);
  } else {
    Item("仕様属性ヘッダ情報属性なし", head);
    Offer(head, found);
  }
  // 15. Colours and line widths of the layer slots.
  HTREEITEM colours = Item("色・線幅属性", parent);
  // Only the presence of the attribute is tested, so no info is asked for; the values come through
  // the message below.
  if (bfigAttr(fig, 1288, nullptr)) {
    ACD_CCompLayerAttr layers;
    bobjSend(fig, ZCO_MSG_LAYER_ATTR_GET, &layers);
    static const char* slots[12] = {"シンボル図形        ", "機器簡略図形        ", "機器詳細図形        ",
                                    "機器基準線          ", "機器寸法線          ", "機器注記            ",
                                    "機器配置点          ", "機器固定点          ", "機器メンテスペース  ",
                                    "機器その他          ", "機器シンボル図形    ", "エリアチェック用図形"};
    // Bounded by both the twelve labels and the number of slots, so neither array is read past its
    // end if one of them changes.
    for (int i = 0; i < 12 && i < ZCO_LAYER_ROWS; ++i) {
      const ACD_CCompLayerSlot& s = layers.slot[i];
      // A local copy is needed because B_CIfColor is given the address of the value. Red is the
      // lowest byte of the RGB value: 0x00FF8040 prints as 64,128,255.
      uint32_t colour = s.color;
      const B_CIfColor c(&colour);
      const uint32_t rgb = c.GetRGB();
      Item(acdDbFormat("%s：色設定(%d),線幅設定(%d),色(%2d),拡張色(RGB:%2u,%2u,%2u),線幅(%2d)", slots[i], s.colorGiven, s.widthGiven,
               c.GetStandardColorNo(), rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF, s.width), colours);
    }
    layers.further.Destroy();
  } else {
    Item("色・線幅属性なし", colours);
  }
  Offer(colours, found);
  // 16 to 18. Names and the import mark.
  HTREEITEM rill = Item("部品名称(RillC)属性", parent);
  // No minimum length is needed, because textAt stops at the block's end.
  if (const auto* b = static_cast<const uint8_t*>(bfigAttr(fig, 384, &info)); b) Item("部品名称：" + textAt(b, 0, info.length), rill);
  else Item("部品名称(RillC)属性なし", rill);
  Offer(rill, found);
  HTREEITEM longName = Item("ロング部品名称属性", parent);
  if (const auto* b = static_cast<const uint8_t*>(bfigAttr(fig, 1301, &info)); b) Item("部品名称：" + textAt(b, 0, info.length), longName);
  else Item("ロング部品名称属性なし", longName);
  Offer(longName, found);
  HTREEITEM import = Item("取込み識別属性", parent);
  const auto* imp = static_cast<const uint8_t*>(bfigAttr(fig, 1302, &info));
  // The import line needs a block of at least one byte whose first byte is 1; an absent, empty or
  // different value gives the "なし" line.
  Item(imp && info.length >= 1 && imp[0] == 1 ? "「2D外形図（その他）」から取込み" : "取込み識別属性なし", import);
  Offer(import, found);
}

BOOL ACD_DbCp::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  // The tree control must be attached to m_tree before the items are cleared and built below.
  m_tree.SubclassDlgItem(IDC_DBCP_TREE, this);
  // Code and name are taken from the figure's founder when there is one, otherwise from the figure
  // itself. The kind, number, node and tree describe m_fig.
  B_FigNode* founder = m_fig ? bfigNodeFounder(m_fig) : nullptr;
  Z_CComp comp(founder ? founder : m_fig, 0);
  const int k = compKind(m_fig);
  SetCtlText(IDC_DBCP_KIND, k == 0 ? "通常部品" : k == 5 ? "空調部品" : k == 6 ? "衛生部品" : "その他部品");
  SetCtlText(IDC_DBCP_CODE, comp.GetCompCode());
  SetCtlText(IDC_DBCP_NAME, comp.GetCompName());
  // Only the low 27 bits of the id are shown as the number: 0x08000005 prints as 5.
  SetCtlText(IDC_DBCP_NUMBER, acdDbFormat("%lu", static_cast<unsigned long>(m_fig ? (m_fig->id & 0x7FFFFFF) : 0)));
  SetCtlText(IDC_DBCP_NODE, acdDbHandleText(m_fig));
  m_tree.DeleteAllItems();
  if (m_fig) Build(TVI_ROOT, m_fig);
  return TRUE;
}

bool ACD_DbCp::OnCtlNotify(int id, int code, intptr_t arg) {
  if (id != IDC_DBCP_TREE || code != static_cast<int>(TVN_SELCHANGED)) return false;
  HTREEITEM item = reinterpret_cast<HTREEITEM>(arg);
  // When the notification carries no item, the tree's current selection is used; if there is none
  // either, the text is empty.
  if (!item) item = m_tree.GetSelectedItem();
  const std::string text = item ? static_cast<const char*>(m_tree.GetItemText(item)) : "";
  // The previous target is released before a new one is marked, so at most one figure is
  // highlighted by this dialog.
  Unvivid();
  if (text.compare(0, std::strlen(kTargetPrefix), kTargetPrefix) == 0) {
    // For a label ending in "NO=1234" this yields 1234. Text without digits yields 0, which the
    // test below rejects along with negative numbers.
    const long no = std::strtol(text.c_str() + std::strlen(kTargetPrefix), nullptr, 10);
    BGB_CZum* zum = m_fig ? bfigGetNodeZum(m_fig) : nullptr;
    B_FigNode* n = zum && no > 0 ? bfigNode(zum, static_cast<uint32_t>(no)) : nullptr;
    if (n && bfigIsAlive(n) == 1) {
      bdspVivid(n, 0x10001, 0);
      // Remembered only once highlighted, so that Unvivid knows which figure to restore.
      m_vivid = n;
    }
  }
  // The label is kept rather than the item handle, which is no longer valid once the tree is
  // emptied. Match compares this text with the groups when the tree is built again.
  m_text = text;
  return true;
}
