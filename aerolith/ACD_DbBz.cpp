// The member attribute dialog and its block detail (see ACD_DbBz.h).
#include "ACD_DbBz.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <vector>

#include "ACC_FigNode.h"
#include "ACD_DbCp.h"
#include "bbatr.h"
#include "bcm_debugattr.h"
#include "bdsp_point.h"
#include "bwd_wnd.h"
#include "bziattr.h"
#include "codekit.h"
#include "figstore.h"
#include "forms.h"
#include "framekit.h"
#include "member_msgs.h"
#include "partindex.h"
#include "zbzi.h"

namespace {

using K = ADL_CtlKind;
const ADL_CtlDef kBzControls[] = {
    {-1, K::Static, "ノード：", 6, 6, 40, 10, false, nullptr, false},
    {IDC_DBBZ_NODE, K::Static, "", 48, 6, 80, 10, false, nullptr, false},
    {-1, K::Static, "設備区分：", 136, 6, 44, 10, false, nullptr, false},
    {IDC_DBBZ_EQUIP, K::Static, "", 182, 6, 60, 10, false, nullptr, false},
    {-1, K::Static, "図形番号：", 6, 20, 40, 10, false, nullptr, false},
    {IDC_DBBZ_NUMBER, K::Static, "", 48, 20, 80, 10, false, nullptr, false},
    {-1, K::Static, "部材コード：", 6, 34, 44, 10, false, nullptr, false},
    {IDC_DBBZ_CODE, K::Static, "", 52, 34, 80, 10, false, nullptr, false},
    {-1, K::Static, "名称：", 136, 34, 30, 10, false, nullptr, false},
    {IDC_DBBZ_NAME, K::Static, "", 168, 34, 120, 10, false, nullptr, false},
    {IDC_DBBZ_FORMS, K::List, "", 6, 48, 282, 90, false, nullptr, false},
    {-1, K::Static, "属性情報", 6, 142, 60, 10, false, nullptr, false},
    {IDC_DBBZ_ATTRS, K::List, "", 6, 154, 282, 110, false, nullptr, false},
    {IDC_DBBZ_SHOW_AT_ONCE, K::Check, "選択属性を直ちに表示", 6, 268, 110, 12, false, nullptr, false},
    {IDC_DBBZ_SHOW, K::Button, "属性表示", 124, 268, 50, 14, false, nullptr, false},
    {IDC_DBBZ_SEARCH, K::Button, "部材ｻｰﾁ", 180, 268, 50, 14, false, nullptr, false},
    {IDOK, K::Button, "終了", 238, 268, 50, 14, false, nullptr, false},
};
const ADL_DlgTemplate kBzTemplate = {ACD_DBBZ_TEMPLATE, "部材属性", 294, 288, "ＭＳ Ｐゴシック", 9, kBzControls,
                                     static_cast<int>(sizeof(kBzControls) / sizeof(kBzControls[0]))};

const ADL_CtlDef kB2Controls[] = {
    {-1, K::Static, "属性名称：", 6, 6, 44, 10, false, nullptr, false},
    {IDC_DBB2_TITLE, K::Static, "", 52, 6, 160, 10, false, nullptr, false},
    {IDC_DBB2_COUNTER, K::Static, "  0/  0", 216, 6, 40, 10, false, nullptr, false},
    {IDC_DBB2_PREV, K::Button, "前へ", 6, 20, 40, 14, false, nullptr, false},
    {IDC_DBB2_NEXT, K::Button, "次へ", 50, 20, 40, 14, false, nullptr, false},
    {IDC_DBB2_LINES, K::List, "", 6, 38, 250, 180, false, nullptr, false},
    {IDOK, K::Button, "戻る", 206, 222, 50, 14, false, nullptr, false},
};
const ADL_DlgTemplate kB2Template = {ACD_DBB2_TEMPLATE, "部材属性詳細", 262, 242, "ＭＳ Ｐゴシック", 9, kB2Controls,
                                     static_cast<int>(sizeof(kB2Controls) / sizeof(kB2Controls[0]))};

// ---- the attribute rows of the member dialog ----------------------------------------------------

// How a row's block is known to be there: a bit of the presence word, a bit of byte 18, a child
// of a kind, or never.
enum class Has : uint8_t { Bit, Byte18, Child, Never };
// value is read according to has, while kind is what OpenDetail receives, and the two can differ:
// row 14 looks for a child of kind 1288 but opens the detail for 1301.
struct AttrRow {
  const char* text;
  Has has;
  uint32_t value;   // the bit, or the child's kind
  uint16_t kind;    // the kind the detail shows
};
// The order is the order of the list box, and RowKind uses the list row as the index here, so a
// row may not be added to the list conditionally. Each text whose has is not Never must end in ○,
// because OnInitDialog overwrites exactly those last bytes with ×.
const AttrRow kRows[] = {
    {" 0:属性管理情報         ○", Has::Bit, 0x1, 1280},
    {" 1:接続情報             ○", Has::Bit, 0x2, 1281},
    {" 2:本体共通情報         ○", Has::Bit, 0x8, 1283},
    {" 3:ＰＤ共通情報         ○", Has::Bit, 0x10, 1284},
    {" 4:ＰＤ共通２情報       ○", Has::Bit, 0x2000000, 1308},
    {" 5:ダクト情報           ○", Has::Bit, 0x40, 1286},
    {" 6:配管情報             ○", Has::Bit, 0x80, 1287},
    {" 7:ﾌﾗﾝｼﾞ ﾀﾞｸﾄ情報       ○", Has::Bit, 0x400, 1290},
    {" 8:ﾌﾗﾝｼﾞ 配管情報       ○", Has::Bit, 0x800, 1291},
    {" 9:ﾌﾗﾝｼﾞ 冷媒管情報     ○", Has::Bit, 0x100000, 1302},
    {"10:線幅属性情報         ○", Has::Bit, 0x400000, 1304},
    {"11:部材色情報", Has::Never, 0, 1316},
    {"12:中心線共通           ○", Has::Bit, 0x2000, 1293},
    {"13:ハッチ共通           ○", Has::Bit, 0x4000, 1294},
    {"14:ｱｳﾄﾗｲﾝ属性情報       ○", Has::Child, 1288, 1301},
    {"15:ﾊﾟﾗﾒﾄﾘｯｸ部材情報     ○", Has::Bit, 0x40000, 1298},
    {"16:ﾊﾟﾗﾒﾄﾘｯｸ拡張情報     ○", Has::Bit, 0x8000000, 1311},
    {"17:ｽﾘｰﾌﾞ属性情報        ○", Has::Bit, 0x200000, 1303},
    {"18:保温厚属性情報       ○", Has::Child, 1285, 1300},
    {"19:アイソメ属性情報     ○", Has::Bit, 0x800000, 1306},
    {"20:ｱｲｿﾒ元制御点属性情報 ○", Has::Bit, 0x1000000, 1307},
    {"21:単複線前制御点       ○", Has::Bit, 0x20, 1285},
    {"22:省略端属性情報       ○", Has::Child, 1286, 1299},
    {"23:省略端形状属性情報   ○", Has::Child, 1286, 1309},
    {"24:系統名・系統番号情報 ○", Has::Bit, 0x10000000, 1315},
    {"25:隠線情報             ○", Has::Bit, 0x4, 1282},
    {"26:傍記情報             ○", Has::Bit, 0x100, 1288},
    {"27:技術計算情報         ○", Has::Bit, 0x200, 1289},
    {"28:保温厚ＨＥＡＤ       ○", Has::Bit, 0x8000, 1295},
    {"29:保温厚属性           ○", Has::Bit, 0x10000, 1296},
    {"30:保温厚施工場所       ○", Has::Bit, 0x20000, 1297},
    {"31:ﾀﾞｸﾄCAM属性情報      ○", Has::Byte18, 0x1, 1328},
    {"32:ﾌﾗﾝｼﾞ 要素図形       ○", Has::Bit, 0x1000, 1292},
    {"33:消音厚属性情報       ○", Has::Bit, 0x20000000, 1320},
    {"34:配線コード           ○", Has::Bit, 0x40000000, 1026},
};
constexpr int kRowCount = static_cast<int>(sizeof(kRows) / sizeof(kRows[0]));

// The n-th live child of a figure of a 16-bit kind (from 1), or null.
B_FigNode* childOfKind(B_FigNode* fig, uint32_t kind, int n) {
  // The count goes up only on a kind match, as && stops before ++seen otherwise. For children of
  // kinds 1285, 1286, 1285 and n = 2, the third child is returned.
  int seen = 0;
  for (B_FigNode* c : accFigChildren(fig))
    if ((c->kind & 0xFFFF) == kind && ++seen == n) return c;
  return nullptr;
}
int childrenOfKind(B_FigNode* fig, uint32_t kind) {
  int seen = 0;
  for (B_FigNode* c : accFigChildren(fig))
    if ((c->kind & 0xFFFF) == kind) ++seen;
  return seen;
}

template <class T>
T at(const uint8_t* b, size_t off) {
  return acdDbField<T>(b, off);
}
std::string textAt(const uint8_t* b, size_t off, size_t size) { return acdDbText(b, off, size); }

// ---- the field tables of the blocks --------------------------------------------------------------

// A field: its line (a printf format taking the value, or the line number and the value), its
// type (b int8, B uint8, h int16, H uint16, i int32, f float, d double, s text, F bit 0 of an
// int32) and its offset.
struct Field {
  const char* fmt;
  // Two more letters are handled by DumpSingle before fieldLine is reached: u, a use number shown
  // with its name, and S, text put through a %s in fmt. With s the text is simply appended to fmt,
  // which is then no format.
  char type;
  uint16_t off;
};

// Gives an empty string when the field would run past the block, so a shorter block loses its
// later values instead of reading beyond its end: a d at offset 144 needs 152 bytes. A negative
// number means that fmt takes the value alone; otherwise the line number is passed first.
std::string fieldLine(const Field& f, const uint8_t* b, size_t size, int number) {
  if (f.off + (f.type == 'd' ? 8u : f.type == 'h' || f.type == 'H' ? 2u : f.type == 'b' || f.type == 'B' || f.type == 's' ? 1u : 4u) > size)
    return std::string();
  switch (f.type) {
    case 'b': return number < 0 ? acdDbFormat(f.fmt, at<int8_t>(b, f.off)) : acdDbFormat(f.fmt, number, at<int8_t>(b, f.off));
    case 'B': return number < 0 ? acdDbFormat(f.fmt, at<uint8_t>(b, f.off)) : acdDbFormat(f.fmt, number, at<uint8_t>(b, f.off));
    case 'h': return number < 0 ? acdDbFormat(f.fmt, at<int16_t>(b, f.off)) : acdDbFormat(f.fmt, number, at<int16_t>(b, f.off));
    case 'H': return number < 0 ? acdDbFormat(f.fmt, at<uint16_t>(b, f.off)) : acdDbFormat(f.fmt, number, at<uint16_t>(b, f.off));
    case 'i': return number < 0 ? acdDbFormat(f.fmt, at<int32_t>(b, f.off)) : acdDbFormat(f.fmt, number, at<int32_t>(b, f.off));
    case 'F': return acdDbFormat(f.fmt, at<int32_t>(b, f.off) & 1);
    case 'f': return number < 0 ? acdDbFormat(f.fmt, static_cast<double>(at<float>(b, f.off))) : acdDbFormat(f.fmt, number, static_cast<double>(at<float>(b, f.off)));
    case 'd': return number < 0 ? acdDbFormat(f.fmt, at<double>(b, f.off)) : acdDbFormat(f.fmt, number, at<double>(b, f.off));
    case 's': return std::string(f.fmt) + textAt(b, f.off, size);
    default: return std::string();
  }
}

struct Block {
  uint32_t kind;
  const char* title;
  const Field* fields;
  int count;
  // When set, each fmt must hold a %2d ahead of the value's own conversion, because DumpSingle
  // then passes the field's index as an extra first argument.
  bool numbered;         // lines " %2d:..." take their line number first
};

const Field kBody[] = {{" 0:部材コード=", 's', 0}, {" 1:部材名称=", 's', 13}, {" 2:ミラー反転=%d", 'b', 34},
                       {" 3:隠線幅=%f", 'f', 36}};
// The line numbers are written into the texts and skip 25, so the entry at index 25 reads 26;
// numbering by index would give other labels. The fmt of the u entry is not used, since DumpSingle
// has its own format for that line.
const Field kPd[] = {
    {" 0:Ｌ寸[0]=%f", 'd', 0}, {" 1:Ｌ寸[1]=%f", 'd', 8}, {" 2:Ｌ寸[2]=%f", 'd', 16}, {" 3:Ｌ寸[3]=%f", 'd', 24},
    {" 4:単線倍率(配)=%f", 'd', 32}, {" 5:丸めＲ=%f", 'd', 40}, {" 6:単線部材表示ｻｲｽﾞ(配)=%f", 'd', 48},
    {" 7:単線ﾌﾗﾝｼﾞ表示ｻｲｽﾞ(配)=%f", 'd', 56}, {" 8:単複線前のＬ寸[0]=%f", 'd', 64},
    {" 9:単複線前のＬ寸[1]=%f", 'd', 72}, {"10:単複線前のＬ寸[2]=%f", 'd', 80}, {"11:単複線前のＬ寸[3]=%f", 'd', 88},
    {"12:傍記番号=%d", 'i', 96}, {"13:系統番号=%d (使用しません)", 'i', 100}, {"14:用途ｸﾞﾙｰﾌﾟ=%d", 'b', 104},
    {"15:衛生ﾌﾚｷ用ﾁｭｰﾌﾞ区分=%d", 'b', 105}, {"16:", 'u', 106}, {"17:系統名称=%s (使用しません)", 'S', 108},
    {"18:単線記号=", 's', 119}, {"19:片道区分=%d", 'b', 130}, {"20:隠線区分=%d", 'b', 131},
    {"21:拾い区分=%d", 'b', 132}, {"22:ｻｲｽﾞ呼称=%d", 'b', 133}, {"23:集計分類=%d", 'b', 134},
    {"24:隠線種=%d", 'b', 135}, {"26:単複線区分=%d", 'b', 137}, {"27:単線表示方法(角/丸/配)=%d", 'b', 138},
    {"28:直管定尺区分=%d", 'B', 139}, {"29:ダンパハンドル半径=%f", 'd', 144}};
// The line number comes from the position in this table, so inserting or moving an entry renumbers
// the lines after it.
const Field kDuct[] = {{" %2d:Ｒ値[0]=%f", 'f', 0}, {" %2d:Ｒ値[1]=%f", 'f', 4}, {" %2d:Ｒ値[2]=%f", 'f', 8},
                       {" %2d:Ｒ値[3]=%f", 'f', 12}, {" %2d:Ｒ値[4]=%f", 'f', 16}, {" %2d:Ｒ値[5]=%f", 'f', 20},
                       {" %2d:Ｒ値[6]=%f", 'f', 24}, {" %2d:Ｒ値[7]=%f", 'f', 28}, {" %2d:割り込み[0]=%d", 'h', 32},
                       {" %2d:割り込み[1]=%d", 'h', 34}, {" %2d:配置方向区分=%d", 'b', 36}, {" %2d:Ｒ値区分=%d", 'b', 37},
                       {" %2d:仕様=%d", 'b', 38}, {" %2d:用途図柄番号=%d", 'B', 39}};
const Field kPipe[] = {{" %2d:給水負荷単位=%d", 'h', 0}, {" %2d:排水負荷単位=%d", 'h', 2}, {" %2d:配管勾配=%d", 'h', 4},
                       {" %2d:Ｒ値（配管フレキ専用）=%d", 'h', 6}, {" %2d:大便器区分=%d", 'b', 9},
                       {" %2d:勾配計算済み区分=%d", 'b', 10}};
const Field kLining[] = {{"0:消音厚=%f", 'd', 0}};
const Field kPd2[] = {{" 0:単線部材表示ｻｲｽﾞ(角/丸)=%f", 'f', 0}, {" 1:単線ﾌﾗﾝｼﾞ表示ｻｲｽﾞＷ(角/丸)=%f", 'f', 4},
                      {" 2:単線ﾌﾗﾝｼﾞ表示ｻｲｽﾞＨ(角)=%f", 'f', 8}, {" 3:単線配管部材汚水マーク表示フラグ=%d", 'B', 12}};
const Field kCentre[] = {{" 0:中心線はみ出し長=%f", 'f', 0}};
const Field kHatch[] = {{" 0:ハッチ幅=%f", 'f', 0}};
const Field kSleeve[] = {{" 0:通すもののサイズ[0]=%d", 'h', 0}, {" 1:通すもののサイズ[1]=%d", 'h', 2}, {" 2:ふかし=%d", 'H', 4},
                         {" 3:連動区分=%d", 'B', 6}, {" 4:つば有り=%d", 'B', 7}, {" 5:内フランジ=%d", 'B', 8}};
const Field kIso[] = {{" 0:右角度=%d", 'i', 0}, {" 1:左角度=%d", 'i', 4}, {" 2:X方向倍率=%f", 'd', 8},
                      {" 3:Y方向倍率=%f", 'd', 16}, {" 4:Z方向倍率=%f", 'd', 24}, {" 5:継手単線倍率=%f", 'd', 32},
                      {" 6:変換前の部材コード=%s", 'S', 40}, {" 7:(変換前の部材)ひねり=%d", 'B', 53},
                      {" 8:刻み角度=%f", 'd', 56}};
const Field kSystem[] = {{"0:系統名=%s", 'S', 0}, {"1:サブ番号=%d", 'i', 264}, {"2:系統番号=%d", 'i', 268}};
// Dispatch sends a kind found here to DumpSingle. The counts written as plain digits must be
// raised by hand when a field is added to their table, or the new line is not shown.
const Block kSingles[] = {
    {1283, "本体共通情報", kBody, 4, false},
    {1284, "ＰＤ共通", kPd, static_cast<int>(sizeof(kPd) / sizeof(kPd[0])), false},
    {1286, "ﾀﾞｸﾄ情報", kDuct, static_cast<int>(sizeof(kDuct) / sizeof(kDuct[0])), true},
    {1287, "配管情報", kPipe, static_cast<int>(sizeof(kPipe) / sizeof(kPipe[0])), true},
    {1320, "消音厚", kLining, 1, false},
    {1308, "ＰＤ共通２", kPd2, 4, false},
    {1293, "部材中心線共通情報", kCentre, 1, false},
    {1294, "ハッチ共通情報", kHatch, 1, false},
    {1303, "ｽﾘｰﾌﾞ属性情報", kSleeve, 6, false},
    {1306, "ｱｲｿﾒ属性情報", kIso, 9, false},
    {1315, "系統名・系統番号", kSystem, 3, false},
};

// Paged blocks: records of a size, a line when empty, the fields of a record.
struct Paged {
  uint32_t kind;
  const char* title;
  // The stride from one page to the next and also the limit fieldLine checks against, so every
  // field offset has to lie within it.
  size_t recordSize;
  const char* empty;
  const Field* fields;
  int count;
};
const Field kPipeFlange[] = {{"★ 制御点番号=%d ★", 'H', 0}, {"  基準番号=%d", 'H', 2}, {"  形状ＳＴＲ=%d", 'b', 4},
                             {"  形状ＥＮＤ=%d", 'b', 5}, {"  サイズ=%d", 'h', 6}, {"  流量=%f", 'f', 8},
                             {"  ねじ込み長=%f", 'f', 12}, {"  高さ情報=%d", 'b', 16}, {"  付加ﾌﾗﾝｼﾞ圧区分=%d", 'b', 17},
                             {"  接合方法=%d", 'b', 18}, {"  サイズ０フラグ=%d", 'B', 19}};
const Field kDuctFlange[] = {{"★ 制御点番号=%d ★", 'H', 0}, {"  基準番号=%d", 'H', 2}, {"  形状ＳＴＲ=%d", 'b', 4},
                             {"  形状ＥＮＤ=%d", 'b', 5}, {"  サイズ[0]=%d", 'h', 8}, {"  サイズ[1]=%d", 'h', 10},
                             {"  風量=%f", 'f', 12}, {"  ﾌﾗﾝｼﾞ幅=%f", 'f', 16}, {"  天褄区分=%d", 'b', 20},
                             {"  高さ情報=%d", 'b', 21}, {"  フランジ表示/非表示区分=%d", 'b', 22},
                             {"  ﾌﾗﾝｼﾞ区分=%d", 'b', 23}, {"  工法=%d", 'b', 24}, {"  サイズ０フラグ=%d", 'B', 25}};
const Field kReibFlange[] = {{"★ 制御点番号=%d ★", 'H', 0}, {"  基準番号=%d", 'H', 2}, {"  形状ＳＴＲ=%d", 'b', 4},
                             {"  形状ＥＮＤ=%d", 'b', 5}, {"  ガス管サイズ(実際の値)=%.2f", 'f', 8},
                             {"  液管サイズ(実際の値)=%.2f", 'f', 12}, {"  ガス管流量=%f", 'f', 16},
                             {"  液管流量=%f", 'f', 20}, {"  高さ情報=%d", 'b', 24}, {"  サイズ０フラグ=%d", 'B', 25}};
const Field kIsoPoints[] = {{"制御点X=%f", 'd', 0}, {"制御点Y=%f", 'd', 8}, {"制御点Z=%f", 'd', 16}};
// The kind 1281 has no field table because DumpPaged formats its record itself. The other record
// sizes cover the last field of their tables, such as 24 bytes for the three doubles of
// kIsoPoints.
const Paged kPagedBlocks[] = {
    {1281, "接続情報", sizeof(ZBA_ConnEntry), "接続情報なし", nullptr, 0},
    {1291, "ﾌﾗﾝｼﾞ 配管情報", 24, "属性情報なし", kPipeFlange, 11},
    {1290, "ﾌﾗﾝｼﾞ ﾀﾞｸﾄ情報", 32, "属性情報なし", kDuctFlange, 14},
    {1302, "ﾌﾗﾝｼﾞ 冷媒管情報", 32, "属性情報なし", kReibFlange, 10},
    {1307, "ｱｲｿﾒ元制御点属性情報", 24, "接続情報なし", kIsoPoints, 3},
};

// The shape id names of the attribute-management block.
struct ShapeName {
  uint16_t id;
  const char* name;
};
const ShapeName kShapes[] = {
    {0x0000, "ID_DCT_CHKN"}, {0x0010, "ID_DCT_REJ"}, {0x0020, "ID_DCT_DONTUKE"}, {0x0030, "ID_DCT_HARIMAKI"},
    {0x0040, "ID_DCT_ERUBO"}, {0x0050, "ID_DCT_T_BUNKI"}, {0x0060, "ID_DCT_TATE_BUNKI"},
    {0x0070, "ID_DCT_ONEWAY_BUNKI"}, {0x0080, "ID_DCT_BUNKI"}, {0x0090, "ID_DCT_KAKUMARU"}, {0x00A0, "ID_DCT_DUMP"},
    {0x00B0, "ID_DCT_FLNG"}, {0x00C0, "ID_DCT_REGST"}, {0x0FF0, "ID_DCT_RENZOKU_CHKN"}, {0x0FF1, "ID_DCT_ERBO_GAESI"},
    {0x1000, "ID_CDCT_CHKN"}, {0x1010, "ID_CDCT_REJ"}, {0x1020, "ID_CDCT_ERUBO"}, {0x1030, "ID_CDCT_BUNKI"},
    {0x1040, "ID_CDCT_DUMP"}, {0x1050, "ID_CDCT_FLEX"}, {0x1060, "ID_CDCT_BENT"}, {0x1110, "ID_CDCT_FREE_REJ"},
    {0x1120, "ID_CDCT_FREE_ERUBO"}, {0x1130, "ID_CDCT_FREE_BUNKI"}, {0x1140, "ID_CDCT_FREE_DUMP"},
    {0x1150, "ID_CDCT_FREE_FLEX"}, {0x1160, "ID_CDCT_FREE_BENT"}, {0x1FF0, "ID_CDCT_RENZOKU_CHKN"},
    {0x1FF1, "ID_CDCT_ERBO_GAESI"}, {0x2000, "ID_PIPE_CHKN"}, {0x2010, "ID_PIPE_REJ"}, {0x2020, "ID_PIPE_SADORU"},
    {0x2030, "ID_PIPE_ERUBO"}, {0x2040, "ID_PIPE_BUNKI"}, {0x2050, "ID_PIPE_FLEX"}, {0x2060, "ID_PIPE_FLNG"},
    {0x2070, "ID_PIPE_VALV"}, {0x2080, "ID_PIPE_STRN"}, {0x2090, "ID_PIPE_FLEXTUG"}, {0x2110, "ID_PIPE_FREE_REJ"},
    {0x2120, "ID_PIPE_FREE_ERUBO"}, {0x2130, "ID_PIPE_FREE_BUNKI"}, {0x2140, "ID_PIPE_FREE_SADORU"},
    {0x2150, "ID_PIPE_FREE_FLEX"}, {0x2160, "ID_PIPE_FREE_FLNG"}, {0x2170, "ID_PIPE_FREE_VALV"},
    {0x2FF0, "ID_PIPE_RENZOKU_CHKN"}, {0x2FF1, "ID_PIPE_ERBO_GAESI"}, {0x3000, "ID_REIB_CHKN"},
    {0x3010, "ID_REIB_REJ"}, {0x3020, "ID_REIB_ERUBO"}, {0x3030, "ID_REIB_BUNKI"}, {0x3FF0, "ID_REIB_RENZOKU_CHKN"},
    {0x3FF1, "ID_REIB_ERBO_GAESI"}, {0x6000, "ID_GBX_SDCT_GRP"}, {0x6090, "ID_GBX_SDCT_SRC"},
    {0x6100, "ID_GBX_CDCT_GRP"}, {0x6200, "ID_GBX_PIPE_GRP"}, {0x6300, "ID_GBX_OTHER_GRP"}, {0x7030, "ID_REIF_BUNKI"},
    {0x7050, "ID_REIF_FLEX"}};

// An id must match exactly, and 0 is a valid one (ID_DCT_CHKN), so a zeroed block still gets a
// shape name rather than the text for an invalid id.
const char* shapeName(uint16_t id) {
  for (const ShapeName& s : kShapes)
    if (s.id == id) return s.name;
  return "無効な形状ＩＤ値";
}

// The use name of a use number, from the current drawing's initial settings: a pipe use when the
// figure has a pipe block, then a duct use when it has a duct block.
std::string useName(B_FigNode* fig, int16_t use) {
  std::string name;
  const ZGB_CShoki* shoki = ZGB_sCSys.GetShoki(bgbZidToPtr(BGB_sCSys.curZid));
  // Only the numbers 0 to 19 have an entry; any other number, or a drawing without initial
  // settings, gives an empty name, and the line then shows empty brackets.
  if (!shoki || use < 0 || use >= 20) return name;
  const char* base = reinterpret_cast<const char*>(shoki);
  // Reads at most 21 bytes, so a name that fills its field without a closing zero does not run on
  // into the next setting.
  auto entry = [&](size_t off) { return std::string(base + off, strnlen(base + off, 21)); };
  if (bfigAttr(fig, 1287, nullptr)) name = entry(static_cast<size_t>(use) * 216);
  // The duct entries start at byte 14880 and are 152 apart, against 216 for the pipe entries from
  // 0: use 3 is read at 15336 for a duct and at 648 for a pipe. With both blocks present the duct
  // name replaces the pipe name.
  if (bfigAttr(fig, 1286, nullptr)) name = entry(14880 + static_cast<size_t>(use) * 152);
  return name;
}

uint32_t markColor() {
  uint32_t c = 0;
  B_CIfColor(&c).StandardColorNo(5);
  return c;
}

// Drops z, so the mark is placed by x and y alone. Erasing draws the same point again in the
// background colour, which is why callers must remember which point they marked.
void markPoint(B_FigNode* fig, const tagRPT3& p, bool erase) {
  const tagRPT pt{p.x, p.y};
  bdspPoint(acdDbFigWindow(fig), 1, &pt, erase ? BDSP_BACK_COLOR : markColor(), false);
}

// A missing control answers LB_ERR, the same value a list box gives for no selection, so callers
// need only one test for both.
LRESULT listMsg(const ADL_CDialog* dlg, int id, UINT msg, WPARAM w = 0, LPARAM l = 0) {
  HWND h = dlg->CtlHwnd(id);
  return h ? SendMessageA(h, msg, w, l) : LB_ERR;
}

std::string listText(const ADL_CDialog* dlg, int id, int row) {
  char buf[1024] = {};
  if (listMsg(dlg, id, LB_GETTEXT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(buf)) == LB_ERR) return std::string();
  return buf;
}

// The figure's own 3-D point form (its first child's points).
std::vector<tagRPT3> ownPoints(B_FigNode* fig) {
  // Returns in the first pass, so only the first child counts even when it has no points; a figure
  // without children gives an empty list. The row and vertex numbers used for marking are indexes
  // into this result.
  for (B_FigNode* c : accFigChildren(fig)) return accFigPoints(c);
  return {};
}

}  // namespace

// The result is cut at 511 characters. The arguments are untyped, so each must match its
// conversion in f; that is why string arguments are passed as c_str().
std::string acdDbFormat(const char* f, ...) {
  char buf[512];
  va_list ap;
  va_start(ap, f);
  std::vsnprintf(buf, sizeof buf, f, ap);
  va_end(ap);
  return buf;
}

// The text ends at the first zero byte or at the end of the block, whichever comes first. The test
// of off also keeps size - off from wrapping around: offset 13 in a block of 40 bytes reads at
// most 27.
std::string acdDbText(const uint8_t* b, size_t off, size_t size) {
  if (!b || off >= size) return std::string();
  return std::string(reinterpret_cast<const char*>(b + off), strnlen(reinterpret_cast<const char*>(b + off), size - off));
}

// Only the low 32 bits of the address are kept, shown as two halves: 0x12345678 gives 0x1234:5678.
// In a 64-bit process the text therefore does not identify the node by itself.
std::string acdDbHandleText(const B_FigNode* fig) {
  const uint32_t h = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(fig));
  return acdDbFormat("0x%04x:%04x", h >> 16, h & 0xFFFF);
}

BWD_CWnd* acdDbFigWindow(B_FigNode* fig) {
  BGB_CZum* zum = fig ? bfigGetNodeZum(fig) : nullptr;
  return zum ? bgbWidToPtr(zum->zid, 1) : nullptr;
}

// ---- the block detail --------------------------------------------------------------------------

ACD_DbB2::ACD_DbB2(HWND parent) : ADL_CDialog("aerolith.DLL", 0, &kB2Template, parent) {}

// Covers an end of the dialog that did not pass through OnOK or WM_CLOSE, so that the joined
// member does not stay highlighted. A second call does nothing, because m_vividNo is -1 after the
// first.
ACD_DbB2::~ACD_DbB2() { RestoreVivid(); }

void ACD_DbB2::AddLine(const std::string& s) {
  listMsg(this, IDC_DBB2_LINES, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s.c_str()));
}
void ACD_DbB2::ClearLines() { listMsg(this, IDC_DBB2_LINES, LB_RESETCONTENT); }
void ACD_DbB2::SetTitle(const char* title) { SetCtlText(IDC_DBB2_TITLE, title); }
int ACD_DbB2::LineCount() const { return static_cast<int>(listMsg(this, IDC_DBB2_LINES, LB_GETCOUNT)); }
std::string ACD_DbB2::Line(int row) const { return listText(this, IDC_DBB2_LINES, row); }

BOOL ACD_DbB2::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  EnableCtl(IDC_DBB2_PREV, false);
  EnableCtl(IDC_DBB2_NEXT, false);
  // Zero means not counted yet: the paged dumps count their records and go to page 1 when they
  // find it. Without the reset, a count from an earlier run would be applied to this block.
  m_count = m_current = 0;
  RestoreVivid();
  if (!Dispatch()) AddLine("属性情報なし");
  // Selecting a row from code sends no LBN_SELCHANGE, so the control point is marked by the
  // explicit call that follows.
  listMsg(this, IDC_DBB2_LINES, LB_SETCURSEL, static_cast<WPARAM>(m_detailRow));
  MarkControlPoint(false);
  return TRUE;
}

// Picks the dump by m_kind and runs again for each page turn. An answer of 0 means there was
// nothing to show: the counter and the buttons are left alone, and OnInitDialog adds the line
// saying so. Kinds without pages leave both counts at 0, which keeps both buttons disabled.
int ACD_DbB2::Dispatch() {
  int answer = 0;
  if (m_kind == 1280) {
    SetTitle("属性管理情報");
    BFG_AttrInfo info;
    const auto* b = static_cast<const uint8_t*>(bfigAttr(m_fig, 1280, &info));
    if (b && info.length >= 8) {
      const uint16_t id = at<uint16_t>(b, 0);
      AddLine(acdDbFormat(" 0:形状ＩＤ=0x%04x(%s)", id, shapeName(id)));
      AddLine(acdDbFormat(" 1:線種変更フラグ=%d(1:ユーザが変更した)", at<int32_t>(b, 4) & 1));
      answer = 1;
    }
  } else if (m_kind == 1285) {
    SetTitle("単複線前の座標");
    BFG_AttrInfo info;
    const auto* b = static_cast<const uint8_t*>(bfigAttr(m_fig, 1285, &info));
    if (b) {
      // Three doubles make one point, and a remainder too short for a whole point is left out: 60
      // bytes give two points.
      for (uint32_t i = 0; (i + 1) * 24 <= info.length; ++i) {
        AddLine(acdDbFormat(" [V%u] X=%f  Y=%f", i, at<double>(b, i * 24), at<double>(b, i * 24 + 8)));
        AddLine(acdDbFormat("       Z=%f", at<double>(b, i * 24 + 16)));
      }
      answer = 1;
    }
  } else if (m_kind == 1026) {
    SetTitle("配線コード");
    BFG_AttrInfo info;
    const auto* b = static_cast<const uint8_t*>(bfigAttr(m_fig, 1026, &info));
    if (b && info.length >= 4) {
      // The brackets show three bit groups in hex: bits 8 to 14, bits 15 to 24 and the top seven.
      // The value 0x02018300 splits into 03, 003 and 01 and reads [0300301]. The low byte appears
      // only in the decimal value.
      const uint32_t w = at<uint32_t>(b, 0);
      AddLine(acdDbFormat(" 0:配線コード=%ld [%02x%03x%02x]", static_cast<long>(static_cast<int32_t>(w)), (w >> 8) & 0x7F,
                  (w >> 15) & 0x3FF, w >> 25));
      answer = 1;
    }
  } else if (m_kind >= 1336 && m_kind <= 1340) {
    ClearLines();
    // One letter for each kind from 1336 to 1340, so 1338 takes S. The range test of this branch
    // is what keeps the index inside the string.
    const char letters[] = "WMSTF";
    SetTitle(acdDbFormat("線幅(%c)拡張属性情報", letters[m_kind - 1336]).c_str());
    answer = 1;
  } else if (m_kind == 1292) {
    // The flange common block has no format of its own: it is not read.
    SetTitle("フランジ共通情報");
    listMsg(this, IDC_DBB2_LINES, LB_INSERTSTRING, 0, reinterpret_cast<LPARAM>("？？？ フォーマット未定 ？？？"));
    listMsg(this, IDC_DBB2_LINES, LB_INSERTSTRING, 1, reinterpret_cast<LPARAM>("          「未対応」"));
    answer = 1;
  } else if (m_kind == 1298 || m_kind == 1311) {
    SetTitle(m_kind == 1298 ? "ﾊﾟﾗﾒﾄﾘｯｸ部材情報" : "ﾊﾟﾗﾒﾄﾘｯｸ拡張ﾃﾞｰﾀ情報");
    BFG_AttrInfo info;
    const auto* b = static_cast<const uint8_t*>(bfigAttr(m_fig, m_kind, &info));
    if (b) {
      ClearLines();
      m_count = m_current = 1;
      // The upper limit of the lines; the loop also stops at the last whole int32 of the block, so
      // 20 bytes give five lines for either kind.
      const uint32_t n = m_kind == 1298 ? 8 : 16;
      for (uint32_t i = 0; i < n && (i + 1) * 4 <= info.length; ++i)
        AddLine(acdDbFormat("部材データ%u=%4ld", i, static_cast<long>(at<int32_t>(b, 4 * i))));
      answer = 1;
    }
  } else if (m_kind == 1304) {
    answer = DumpWidths();
  } else if (m_kind == 1316) {
    answer = DumpColours();
  } else if (m_kind == 1300 || m_kind == 1299 || m_kind == 1301) {
    answer = DumpChildPaged(m_kind);
  } else if (m_kind == ACD_DBB2_VECTORS) {
    answer = DumpVectors();
  } else if (m_kind == ACD_DBB2_SEARCH) {
    answer = DumpSearch();
  } else {
    // Separates a kind that has a table but no block in this figure, which answers 0, from a kind
    // without any table. The latter answers 1, so that OnInitDialog does not add its own line
    // below the one for unsupported kinds.
    bool known = false;
    for (const Block& blk : kSingles)
      if (blk.kind == m_kind) known = true, answer = DumpSingle(m_kind);
    for (const Paged& p : kPagedBlocks)
      if (p.kind == m_kind) known = true, answer = DumpPaged(m_kind);
    if (!known) {
      AddLine("未対応の属性情報");
      answer = 1;
    }
  }
  if (!answer) return 0;
  SetCtlText(IDC_DBB2_COUNTER, acdDbFormat("%3d/%3d", m_current, m_count));
  // These two states are what keep m_current between 1 and m_count, since the button handler
  // changes it without a test.
  EnableCtl(IDC_DBB2_PREV, m_current >= 2);
  EnableCtl(IDC_DBB2_NEXT, m_current < m_count);
  return 1;
}

// Shows a whole block at once from its table in kSingles. The title is set before the block is
// looked up, so it is there even when the answer is 0. The list is not cleared, which is enough
// because these kinds have no pages to turn.
int ACD_DbB2::DumpSingle(uint32_t kind) {
  const Block* blk = nullptr;
  for (const Block& b : kSingles)
    if (b.kind == kind) blk = &b;
  if (!blk) return 0;
  SetTitle(blk->title);
  BFG_AttrInfo info;
  const auto* b = static_cast<const uint8_t*>(bfigAttr(m_fig, kind, &info));
  if (!b) return 0;
  for (int i = 0; i < blk->count; ++i) {
    const Field& f = blk->fields[i];
    // fieldLine knows neither u nor S and would return an empty line for them, so both are taken
    // out here.
    if (f.type == 'u') {   // the use number and its name
      const int16_t use = at<int16_t>(b, f.off);
      AddLine(acdDbFormat("16:用途番号=%d(%s)", use, useName(m_fig, use).c_str()));
    } else if (f.type == 'S') {
      AddLine(acdDbFormat(f.fmt, textAt(b, f.off, info.length).c_str()));
    } else {
      AddLine(fieldLine(f, b, info.length, blk->numbered ? i : -1));
    }
  }
  return 1;
}

// Clears the list and finds the record of the current page, counting the records on the first
// call. A null return has two meanings that answer tells apart: 0 when the figure has no such
// block, 1 when the block holds no whole record and emptyLine has been added.
const uint8_t* ACD_DbB2::PagedRecord(uint32_t kind, size_t recordSize, const char* emptyLine, int* answer) {
  ClearLines();
  BFG_AttrInfo info;
  const auto* b = static_cast<const uint8_t*>(bfigAttr(m_fig, kind, &info));
  *answer = 0;
  if (!b) return nullptr;
  if (m_count <= 0) {
    // An incomplete record at the end is not counted: 72 bytes of 32-byte records make two pages,
    // and page 2 starts at byte 32.
    m_count = static_cast<int>(info.length / recordSize);
    m_current = 1;
  }
  *answer = 1;
  if (m_count == 0) {
    AddLine(emptyLine);
    return nullptr;
  }
  if (m_current < 1) m_current = 1;
  if (m_current > m_count) m_current = m_count;
  return b + static_cast<size_t>(m_current - 1) * recordSize;
}

int ACD_DbB2::DumpPaged(uint32_t kind) {
  const Paged* p = nullptr;
  for (const Paged& q : kPagedBlocks)
    if (q.kind == kind) p = &q;
  if (!p) return 0;
  SetTitle(p->title);
  int answer = 0;
  const uint8_t* r = PagedRecord(kind, p->recordSize, p->empty, &answer);
  // Passes on the answer of PagedRecord, so that an empty block counts as shown while a missing
  // one does not.
  if (!r) return answer;
  if (kind == 1281) {
    // A connection record as the drawing database keeps it (its own end, the joined member and
    // its end; the database keeps no separate base point of the joined end: its end is shown).
    ZBA_ConnEntry e;
    // Copied into a local entry, since the record is a byte position inside the block and need not
    // be aligned for the struct.
    std::memcpy(&e, r, sizeof e);
    AddLine(acdDbFormat("★制御点番号=[%d]★", e.ownEnd));
    AddLine(acdDbFormat("  接続先ｸﾞﾙｰﾌﾟNO=%ld", static_cast<long>(e.id)));
    AddLine(acdDbFormat("  接続先制御点NO=%d", e.hisEnd));
    AddLine(acdDbFormat("  接続先基準制御点=%d", e.hisEnd));
    AddLine(acdDbFormat("  自接続制御点NO=%d", e.ownEnd));
    AddLine(acdDbFormat("  接合区分=%d", e.kind));
    AddLine(acdDbFormat("  シート間接続フラグ=%d", e.sheetFlag));
    // Highlights the joined member in the drawing. As Vivid first restores the one before it,
    // turning the pages moves the highlight from member to member.
    Vivid(e.id);
    return 1;
  }
  for (int i = 0; i < p->count; ++i) AddLine(fieldLine(p->fields[i], r, p->recordSize, -1));
  return 1;
}

// The blocks here belong to children of the figure, and the pages differ by kind: for 1301 they
// are the 8-byte records in the first child of kind 1288, while for 1300 and 1299 each page is
// another child with a block of its own.
int ACD_DbB2::DumpChildPaged(uint32_t kind) {
  if (kind == 1301) {
    SetTitle("ｱｳﾄﾗｲﾝ属性");
    ClearLines();
    B_FigNode* child = childOfKind(m_fig, 1288, 1);
    if (!child) {
      AddLine("該当ノードなし");
      return 0;
    }
    BFG_AttrInfo info;
    const auto* b = static_cast<const uint8_t*>(bfigAttr(child, 1301, &info));
    if (!b) {
      AddLine("属性情報なし");
      return 1;
    }
    if (m_count <= 0) {
      m_count = static_cast<int>(info.length / 8);
      m_current = 1;
    }
    if (m_count == 0) {
      AddLine("接続情報なし");
      return 1;
    }
    // Relies on m_current lying between 1 and m_count, which the enabled state of the buttons
    // ensures; there is no clamp here as there is in PagedRecord.
    const uint8_t* r = b + static_cast<size_t>(m_current - 1) * 8;
    AddLine(acdDbFormat("★%d個目★", m_current));
    AddLine(acdDbFormat("  子供の番号=%d", at<int32_t>(r, 0)));
    const uint16_t id = at<uint16_t>(r, 4);
    // The tests run upwards, so each one only has to check its upper end: 0x1A fails the first,
    // passes the second and is a flange element, and anything above 0x2F is unknown.
    const char* cls = id <= 0x0F ? "ID_BZI_OUTL_KYOTU:共通" : id <= 0x1F ? "ID_BZI_OUTL_FLANG:フランジ"
                      : id <= 0x2F ? "ID_BZI_OUTL_BODY:本体" : "不明のＩＤ";
    AddLine(acdDbFormat("  部材要素=0x%04x(%s)", id, cls));
    return 1;
  }
  const uint32_t childKind = kind == 1300 ? 1285 : 1286;
  SetTitle(kind == 1300 ? "保温厚属性" : "省略端属性");
  ClearLines();
  if (m_count <= 0) {
    // Counts all children of the kind, including those without the attribute block. Such a child
    // still takes a page, which then shows only the line for no attribute.
    m_count = childrenOfKind(m_fig, childKind);
    if (m_count == 0) {
      AddLine("該当ノードなし");
      return 0;
    }
    m_current = 1;
  }
  B_FigNode* child = childOfKind(m_fig, childKind, m_current);
  if (!child) {
    AddLine("該当ノードなし");
    return 0;
  }
  BFG_AttrInfo info;
  const auto* b = static_cast<const uint8_t*>(bfigAttr(child, kind, &info));
  if (!b || info.length == 0) {
    AddLine("属性情報なし");
    return 1;
  }
  AddLine(acdDbFormat("★%d個目★", m_current));
  if (kind == 1300) {
    static const Field f[] = {{"  保温厚=%dmm", 'h', 0}, {"  表示区分=%d", 'b', 2},
                              {"  図形種区分=%d(0:補助図形または矛盾(過去図面など),1:通常図形)", 'b', 3},
                              {"  制御点No=%d", 'H', 8}};
    for (const Field& x : f) AddLine(fieldLine(x, b, info.length, -1));
    // The last value is the double at offset 80, which ends at byte 88. A shorter block shows just
    // the fields above, which fieldLine checks one by one.
    if (info.length >= 88) {
      const tagRPT3 ctr{at<double>(b, 16), at<double>(b, 24), at<double>(b, 32)};
      const tagRPT3 base{at<double>(b, 48), at<double>(b, 56), at<double>(b, 64)};
      AddLine(acdDbFormat("  制御点(相対) : %f,  %f,  %f", ctr.x, ctr.y, ctr.z));
      AddLine(acdDbFormat("  基準点No=%d", at<uint16_t>(b, 40)));
      AddLine(acdDbFormat("  基準点(相対) : %f,  %f,  %f", base.x, base.y, base.z));
      AddLine(acdDbFormat("  開始位置=%10.3f", at<double>(b, 72)));
      AddLine(acdDbFormat("  保温厚長=%10.3f", at<double>(b, 80)));
      AddLine("  ---- 参考情報 --------------------------");
      const std::vector<tagRPT3> own = ownPoints(m_fig);
      // The stored points are relative to the figure's first own point: with that point at x =
      // 1000, a stored 250 is shown as 1250 in the absolute lines. Without any own point the
      // origin is zero and both sets of lines agree.
      const tagRPT3 o = own.empty() ? tagRPT3{0, 0, 0} : own[0];
      AddLine(acdDbFormat("  基準座標     : %f,  %f,  %f", o.x, o.y, o.z));
      AddLine(acdDbFormat("  制御点(絶対) : %f,  %f,  %f", ctr.x + o.x, ctr.y + o.y, ctr.z + o.z));
      AddLine(acdDbFormat("  基準点(絶対) : %f,  %f,  %f", base.x + o.x, base.y + o.y, base.z + o.z));
    }
  } else {
    static const Field f[] = {{"  省略端ﾊﾟﾀｰﾝ=%d", 'B', 0}, {"  制御点No=%d", 'H', 2}};
    for (const Field& x : f) AddLine(fieldLine(x, b, info.length, -1));
    // The double at offset 72 is the last one read and ends at byte 80.
    if (info.length >= 80) {
      AddLine(acdDbFormat("  制御点  :%f,%f,%f", at<double>(b, 8), at<double>(b, 16), at<double>(b, 24)));
      AddLine(acdDbFormat("  基準点No=%d", at<uint16_t>(b, 32)));
      AddLine(acdDbFormat("  基準点  :%f,%f,%f", at<double>(b, 40), at<double>(b, 48), at<double>(b, 56)));
      AddLine(acdDbFormat("  開始位置=%10.3f", at<double>(b, 64)));
      AddLine(acdDbFormat("  隠線長=%10.3f", at<double>(b, 72)));
    }
  }
  return 1;
}

// Asks the figure itself for the widths by a message instead of reading a block. The query is
// freed on both ways out, and only after the loop, because the widths are read from it.
int ACD_DbB2::DumpWidths() {
  SetTitle("線幅属性情報");
  ZFG_BziAttrQuery q;
  q.code = static_cast<int16_t>(BZA_LINE_WIDTH);
  if (bobjSend(m_fig, ZFG_MSG_ATTR_QUERY, &q) != 0 || q.count == 0) {
    zfigBziAttrQueryFree(&q);
    return 0;
  }
  static const char* labels[5] = {" 0:線幅(太線)=%s", " 1:線幅(中線)=%s", " 2:線幅(細線)=%s", " 3:線幅(単線)=%s",
                                  " 4:線幅(単線フランジ)=%s"};
  for (int i = 0; i < 5; ++i) {
    const BBATR_LineWidth stored = q.lineWidth[i];
    // The info class takes a pointer to an int32, so the stored width is first widened into a
    // variable of that type.
    int32_t w = stored;
    AddLine(acdDbFormat(labels[i], static_cast<const char*>(BCM_CDebugFigAttr::Info(B_CIfLineWidth(&w)))));
  }
  zfigBziAttrQueryFree(&q);
  return 1;
}

// Works like DumpWidths, but the colours lie in the data buffer of the query. b points into that
// buffer, so the query may be freed only after the last line has been made.
int ACD_DbB2::DumpColours() {
  SetTitle("部材色属性情報");
  ZFG_BziAttrQuery q;
  q.code = static_cast<int16_t>(BZA_COLOR);
  if (bobjSend(m_fig, ZFG_MSG_ATTR_QUERY, &q) != 0 || q.count == 0 || !q.data) {
    zfigBziAttrQueryFree(&q);
    return 0;
  }
  static const char* labels[5] = {" 0:部材色(太線)=%s", " 1:部材色(中線)=%s", " 2:部材色(細線)=%s",
                                  " 3:部材色(単線)=%s", " 4:部材色(単線フランジ)=%s"};
  const auto* b = static_cast<const uint8_t*>(q.data);
  for (int i = 0; i < 5; ++i) {
    // The five colours are four bytes each from offset 108, so the last one ends at byte 128. With
    // less data all five lines show the value 0.
    BBATR_Color c = q.dataBytes >= 128 ? at<BBATR_Color>(b, 108 + 4 * static_cast<size_t>(i)) : 0;
    AddLine(acdDbFormat(labels[i], static_cast<const char*>(BCM_CDebugFigAttr::Info(B_CIfColor(&c)))));
  }
  zfigBziAttrQueryFree(&q);
  return 1;
}

// Lists for each flange the offset from its base control point s to its own control point c, with
// the length: an offset of (300, 400, 0) has L=500. The list has no pages, and the answer is 1
// even when no flange gave a line.
int ACD_DbB2::DumpVectors() {
  SetTitle("ベクトルオフセット情報");
  Z_CBzi b(m_fig, 1);
  for (int i = 0; i < b.GetFlngCnt(); ++i) {
    const int c = b.GetCtrNo(i);
    const int s = b.GetSCtrNo(i);
    tagRPT3 from{}, to{}, dir{};
    // dir is fetched only to test that the flange has a direction; a flange lacking its position
    // or direction gets no line.
    if (b.GetCtrPos(i, &to) != 1 || b.GetCtrVct(i, &dir) != 1) continue;
    b.GetVectPoi(s, &from);
    const tagRPT3 d{to.x - from.x, to.y - from.y, to.z - from.z};
    const double l = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    AddLine(acdDbFormat("[V%d-V%d] ： x=%f y=%f y=%f (L=%f)", s, c, d.x, d.y, d.z, l));
  }
  return 1;
}

// Looks up the member's code in the search data and lists part of that record. Answers 0 when the
// figure has no code or the code is not found, and the dialog then shows that there is no
// information.
int ACD_DbB2::DumpSearch() {
  SetTitle("部材ｻｰﾁ情報");
  char code[16] = {};
  Z_CBzi b(m_fig, 1);
  if (!b.GetBuzaiCode(code)) return 0;
  Z_CBziSrch s;
  if (!s.GetBziSrchData(code)) return 0;
  // The record is read by byte offsets, so the offsets below depend on the layout of
  // tagZ_BziSrchData and must be changed together with it.
  const auto* r = reinterpret_cast<const uint8_t*>(&s.Data());
  const size_t size = sizeof(tagZ_BziSrchData);
  AddLine(acdDbFormat("部材詳細分類:%d", at<uint16_t>(r, 16)));
  AddLine("部材名称:" + textAt(r, 32, size));
  AddLine(acdDbFormat("分類ＩＤ:%d", at<int8_t>(r, 80)));
  AddLine(acdDbFormat("損失係数(デフォルト値):%d", static_cast<int>(at<double>(r, 88))));
  AddLine(acdDbFormat("消音フラグ:%d", at<int8_t>(r, 97)));
  AddLine(acdDbFormat("指定点数:%d", at<int8_t>(r, 112)));
  AddLine("部材名称   NULL付(名称取得用):" + textAt(r, 147, size));
  return 1;
}

// Keeps one control point marked in the drawing, the one for the selected row. The row number is
// used as a flange number, GetCtrNo turns it into a point index, and that index is checked against
// the points before use, so a row without a matching point marks nothing.
void ACD_DbB2::MarkControlPoint(bool eraseOnly) {
  const std::vector<tagRPT3> pts = ownPoints(m_fig);
  Z_CBzi b(m_fig, 1);
  auto mark = [&](int row, bool erase) {
    const int c = b.GetCtrNo(row);
    if (c >= 0 && c < static_cast<int>(pts.size())) markPoint(m_fig, pts[static_cast<size_t>(c)], erase);
  };
  // m_detailRow is the row marked last. Its mark has to go before the new one is drawn, because
  // afterwards the row is overwritten and the old point could not be found again.
  if (m_detailRow != -1) mark(m_detailRow, true);
  if (eraseOnly) return;
  const int r = static_cast<int>(listMsg(this, IDC_DBB2_LINES, LB_GETCURSEL));
  if (r < 0) return;
  const int c = b.GetCtrNo(r);
  if (c >= 0 && c < static_cast<int>(pts.size())) {
    mark(r, false);
    m_detailRow = r;
  }
}

void ACD_DbB2::RestoreVivid() {
  BGB_CZum* zum = m_fig ? bfigGetNodeZum(m_fig) : nullptr;
  // The member is looked up again by its number, so one that has left the drawing since it was
  // highlighted is simply passed over.
  if (m_vividNo > 0 && zum) {
    if (B_FigNode* n = bfigNode(zum, static_cast<uint32_t>(m_vividNo))) bdspVivid(n, 0x10000, 0);
  }
  m_vividNo = -1;
}

// Restores the previous member before the test of the new one, so a record with the number 0 or a
// deleted member leaves nothing highlighted.
void ACD_DbB2::Vivid(int figureNo) {
  RestoreVivid();
  BGB_CZum* zum = m_fig ? bfigGetNodeZum(m_fig) : nullptr;
  B_FigNode* n = figureNo != 0 && zum ? bfigNode(zum, static_cast<uint32_t>(figureNo)) : nullptr;
  if (n && bfigIsAlive(n) == 1) {
    bdspVivid(n, 0x10001, 0);
    m_vividNo = figureNo;
  }
}

bool ACD_DbB2::OnCtlNotify(int id, int code, intptr_t) {
  if ((id == IDC_DBB2_PREV || id == IDC_DBB2_NEXT) && code == BN_CLICKED) {
    // Dispatch redraws the list for the new page and then sets the buttons for it, which stops the
    // paging at either end.
    m_current += id == IDC_DBB2_NEXT ? 1 : -1;
    Dispatch();
    return true;
  }
  if (id == IDC_DBB2_LINES && code == LBN_SELCHANGE) {
    MarkControlPoint(false);
    return true;
  }
  return false;
}

void ACD_DbB2::OnOK() {
  // The row is read while the list still exists, because OpenDetail copies it from the object
  // after DoModal returns. Erasing the mark leaves m_detailRow as it is.
  m_detailRow = static_cast<int>(listMsg(this, IDC_DBB2_LINES, LB_GETCURSEL));
  if (m_detailRow != -1) MarkControlPoint(true);
  RestoreVivid();
  ADL_CDialog::OnOK();
}

LRESULT ACD_DbB2::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // Closing by the title bar need not pass through OnOK, so the highlight is taken off here before
  // the base class handles the message.
  if (message == WM_CLOSE) RestoreVivid();
  return ADL_CDialog::WindowProc(message, wParam, lParam);
}

// ---- the member dialog ---------------------------------------------------------------------------

ACD_DbBz::ACD_DbBz(HWND parent) : ADL_CDialog("aerolith.DLL", 0, &kBzTemplate, parent) {}

// Any row outside the table falls back to 1280, the attribute-management block, which is also the
// kind of row 0.
uint16_t ACD_DbBz::RowKind(int row) { return row >= 0 && row < kRowCount ? kRows[row].kind : 1280; }

BOOL ACD_DbBz::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  SetCtlText(IDC_DBBZ_NODE, acdDbHandleText(m_fig));
  const uint32_t kind = m_fig ? (m_fig->kind & 0xFFFF) : 0;
  SetCtlText(IDC_DBBZ_EQUIP, kind == 0x500 ? "空調部材" : kind == 0x600 ? "衛生部材" : kind == 0x480 ? "電気部材"
                                                                                            : acdDbFormat("?=%xh", kind));
  // Only the low 27 bits of the id are shown as the figure number.
  SetCtlText(IDC_DBBZ_NUMBER, acdDbFormat("%lu", static_cast<unsigned long>(m_fig ? (m_fig->id & 0x7FFFFFF) : 0)));
  BFG_AttrInfo info;
  if (const auto* b = static_cast<const uint8_t*>(bfigAttr(m_fig, 1283, &info))) {
    // The code and the name share one block, at the offsets 0 and 13 that kBody also uses.
    SetCtlText(IDC_DBBZ_CODE, textAt(b, 0, info.length));
    SetCtlText(IDC_DBBZ_NAME, textAt(b, 13, info.length));
  }
  if (const auto* b = static_cast<const uint8_t*>(bfigAttr(m_fig, 1280, &info))) {
    // The presence word takes bytes 8 to 11, so a block under 12 bytes counts as having none. A
    // value of 0 makes the Bit rows look up each block directly.
    const uint32_t present = info.length >= 12 ? at<uint32_t>(b, 8) : 0;
    const uint8_t byte18 = info.length >= 19 ? b[18] : 0;
    for (const AttrRow& r : kRows) {
      bool has = false;
      switch (r.has) {
        // A drawing whose management block keeps no presence word: the block itself tells.
        case Has::Bit: has = present ? (present & r.value) != 0 : bfigAttr(m_fig, r.kind, nullptr) != nullptr; break;
        case Has::Byte18: has = (byte18 & r.value) != 0; break;
        case Has::Child: has = childOfKind(m_fig, r.value, 1) != nullptr; break;
        case Has::Never: break;
      }
      std::string text = r.text;
      // Replaces by byte length, since the mark can take several bytes. Only the end of the text
      // changes, so the number and caption of the row stay as they are in kRows.
      if (r.has != Has::Never && !has) text.replace(text.size() - std::strlen("○"), std::strlen("○"), "×");
      listMsg(this, IDC_DBBZ_ATTRS, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    }
  }
  const std::vector<B_FigNode*> children = accFigChildren(m_fig);
  if (children.empty()) return FALSE;
  m_formPoints = 0;
  for (B_FigNode* c : children) {
    const uint32_t k = c->kind & 0xFFFF;
    if (k != 104 && k != 1281) continue;
    B_CFormVctPt form;
    bobjGetForm(c, &form);
    const std::vector<tagRPT3> pts = accFigPoints(c);
    // For the first form with points this is also the row of the line that follows them: four
    // points fill rows 0 to 3 and the vector offset line becomes row 4. A double click on that row
    // opens the vector list.
    if (m_formPoints == 0) m_formPoints = static_cast<int>(pts.size());
    for (size_t i = 0; i < pts.size(); ++i) {
      const std::string line = acdDbFormat("[V%zu] X=%f  Y=%f  Z=%f", i, pts[i].x, pts[i].y, pts[i].z);
      listMsg(this, IDC_DBBZ_FORMS, LB_INSERTSTRING, i, reinterpret_cast<LPARAM>(line.c_str()));
    }
    B_CIfLayer layer(&form.layer);
    const std::string lines[] = {"ベクトルオフセット情報...",
                                 acdDbFormat("[ﾚｲﾔ ]=%s", static_cast<const char*>(layer.GetLayerName())),
                                 acdDbFormat("[色　]=%s", static_cast<const char*>(BCM_CDebugFigAttr::Info(B_CIfColor(&form.color)))),
                                 acdDbFormat("[線幅]=%s", static_cast<const char*>(BCM_CDebugFigAttr::Info(B_CIfLineWidth(&form.lineWidth)))),
                                 acdDbFormat("[線種]=%s", static_cast<const char*>(BCM_CDebugFigAttr::Info(B_CIfLineType(&form.lineType))))};
    for (const std::string& l : lines) listMsg(this, IDC_DBBZ_FORMS, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(l.c_str()));
  }
  if (bobjSend(m_fig, ZFG_MSG_IS_ISOMETRIC, nullptr) == 1) {
    listMsg(this, IDC_DBBZ_FORMS, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("[ひねり]=0"));
    listMsg(this, IDC_DBBZ_FORMS, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("[天褄区分]=0"));
  }
  // Like any selection made from code this sends no LBN_SELCHANGE, so the first vertex is marked
  // by calling MarkVertex directly.
  listMsg(this, IDC_DBBZ_FORMS, LB_SETCURSEL, 0);
  MarkVertex();
  CheckCtl(IDC_DBBZ_SHOW_AT_ONCE, m_showAtOnce);
  // A row of -1 means that none was chosen in an earlier run, and the list then starts without a
  // selection.
  if (m_attrRow != -1) listMsg(this, IDC_DBBZ_ATTRS, LB_SETCURSEL, static_cast<WPARAM>(m_attrRow));
  return TRUE;
}

// Moves the mark in the drawing to the vertex of the selected row, erasing the old one first. The
// first rows of the form list correspond to the points, so the row serves as the index; the rows
// for layer, colour and line lie beyond the points and leave nothing marked.
void ACD_DbBz::MarkVertex() {
  const std::vector<tagRPT3> pts = ownPoints(m_fig);
  if (m_markedVertex >= 0 && m_markedVertex < static_cast<int>(pts.size()))
    markPoint(m_fig, pts[static_cast<size_t>(m_markedVertex)], true);
  m_markedVertex = -1;
  const int r = static_cast<int>(listMsg(this, IDC_DBBZ_FORMS, LB_GETCURSEL));
  if (r >= 0 && r < static_cast<int>(pts.size())) {
    markPoint(m_fig, pts[static_cast<size_t>(r)], false);
    m_markedVertex = r;
  }
}

void ACD_DbBz::OpenDetail(uint16_t kind, bool keepRow) {
  ACD_DbB2 detail(GetSafeHwnd());
  detail.m_fig = m_fig;
  detail.m_kind = kind;
  detail.m_detailRow = keepRow ? m_detailRow : 0;
  detail.DoModal();
  if (keepRow) m_detailRow = detail.m_detailRow;
}

bool ACD_DbBz::OnCtlNotify(int id, int code, intptr_t) {
  if ((id == IDC_DBBZ_SHOW && code == BN_CLICKED) || (id == IDC_DBBZ_ATTRS && code == LBN_DBLCLK)) {
    const int row = static_cast<int>(listMsg(this, IDC_DBBZ_ATTRS, LB_GETCURSEL));
    // With nothing selected the first row is used, so the button always opens a detail.
    OpenDetail(RowKind(row < 0 ? 0 : row), true);
    return true;
  }
  if (id == IDC_DBBZ_SEARCH && code == BN_CLICKED) {
    OpenDetail(ACD_DBB2_SEARCH, false);
    return true;
  }
  if (id == IDC_DBBZ_FORMS && code == LBN_DBLCLK) {
    // Only the line right after the points reacts; a double click on any other row of this list is
    // taken without effect.
    if (listMsg(this, IDC_DBBZ_FORMS, LB_GETCURSEL) == m_formPoints) OpenDetail(ACD_DBB2_VECTORS, false);
    return true;
  }
  if (id == IDC_DBBZ_FORMS && code == LBN_SELCHANGE) {
    MarkVertex();
    return true;
  }
  return false;
}

void ACD_DbBz::OnOK() {
  // The mark is erased and the box and list are read before the base class ends the dialog, as the
  // controls are needed for it. acdDebugFigAttrShow takes the values from the object afterwards.
  const std::vector<tagRPT3> pts = ownPoints(m_fig);
  if (m_markedVertex >= 0 && m_markedVertex < static_cast<int>(pts.size()))
    markPoint(m_fig, pts[static_cast<size_t>(m_markedVertex)], true);
  m_markedVertex = -1;
  m_showAtOnce = IsCtlChecked(IDC_DBBZ_SHOW_AT_ONCE);
  m_attrRow = static_cast<int>(listMsg(this, IDC_DBBZ_ATTRS, LB_GETCURSEL));
  ADL_CDialog::OnOK();
}

LRESULT ACD_DbBz::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // Sent by the dialog to itself to open the detail for the selected attribute, with the same
  // result as pressing the show button.
  if (message == ACD_DBBZ_MSG_SHOW) {
    const int row = static_cast<int>(listMsg(this, IDC_DBBZ_ATTRS, LB_GETCURSEL));
    OpenDetail(RowKind(row < 0 ? 0 : row), true);
    return 0;
  }
  const LRESULT r = ADL_CDialog::WindowProc(message, wParam, lParam);
  // wParam is nonzero when the window is being shown. The message is posted, not sent, so the
  // detail opens only after the showing is finished; opening a modal dialog right here would hold
  // it up.
  if (message == WM_SHOWWINDOW && wParam && m_showAtOnce == 1 && m_attrRow != -1)
    ::PostMessageA(GetSafeHwnd(), ACD_DBBZ_MSG_SHOW, 0, 0);
  return r;
}

// ---- the opener ------------------------------------------------------------------------------------

namespace {

RECT s_dumpRect{};                 // where either dialog was last closed
// Kept for the life of the process and shared by all figures, so the next member opens with the
// same settings. The row starts at -1, which also prevents an immediate detail the first time.
int s_showAtOnce = 0, s_attrRow = -1, s_detailRow = 0;
std::string s_treeText;            // the component tree's remembered item

}  // namespace

// Shows one figure's attributes and returns when the dialog is closed; a null or deleted figure is
// ignored. Components get the tree dialog and everything else the member dialog, and both work on
// s_dumpRect, so they share one place on the screen.
void acdDebugFigAttrShow(B_FigNode* fig) {
  if (!fig || bfigIsAlive(fig) != 1) return;
  HWND main = bwndGetMainFrame(nullptr);
  if ((fig->kind & 0xFFFF) == FIG_KIND_COMPONENT) {
    ACD_DbCp dlg(main);
    dlg.m_fig = fig;
    dlg.m_text = s_treeText;
    dlg.SetRectPtr(&s_dumpRect);
    dlg.DoModal();
    s_treeText = dlg.m_text;
    return;
  }
  ACD_DbBz dlg(main);
  dlg.m_fig = fig;
  dlg.m_showAtOnce = s_showAtOnce;
  dlg.m_attrRow = s_attrRow;
  dlg.m_detailRow = s_detailRow;
  dlg.SetRectPtr(&s_dumpRect);
  dlg.DoModal();
  // Copied back however the dialog ended. If it ended without OnOK, the box and the row still hold
  // what was passed in, while the detail row may have changed, since OpenDetail updates it at
  // once.
  s_showAtOnce = dlg.m_showAtOnce;
  s_attrRow = dlg.m_attrRow;
  s_detailRow = dlg.m_detailRow;
}
