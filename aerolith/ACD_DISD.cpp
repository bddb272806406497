// The member information dialogs of "bdisplay" (see ACD_DISD.h).
#include "ACD_DISD.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <cstddef>

#include "ACC_FigNode.h"
#include "ACC_Geom.h"
#include "Acmdrolb.h"
#include "bgbside.h"
#include "codekit.h"
#include "framekit.h"
#include "bob_figinfo.h"
#include "bziattr.h"
#include "member_endattr.h"
#include "member_msgs.h"
#include "partengine.h"
#include "partindex.h"
#include "zbzi.h"
#include "zco_compattr.h"
#include "member_symbol.h"
#include "zfg_radius.h"
#include "zfg_sleeve.h"
#include "zfg_support.h"
#include "zco_compdisp.h"
#include "zfg_portlevel.h"
#include "zfg_portvalue.h"

namespace {

using K = ADL_CtlKind;
// The sleeve rows, over the member's category, length, port, level, size and flow rows (shown in
// their place for a sleeve only).
#define ACD_BDISP_SLEEVE_CONTROLS                                                                   \
  {IDC_BDISP_SLEEVE_BOX, K::Group, "ｽﾘｰﾌﾞ情報", 4, 48, 233, 30, true, nullptr, false},                \
      {IDC_BDISP_COLLAR_LABEL, K::Static, "つば：", 10, 58, 50, 10, true, nullptr, false},          \
      {IDC_BDISP_COLLAR, K::Static, "", 64, 58, 50, 10, true, nullptr, false},                     \
      {IDC_BDISP_FLANGE_LABEL, K::Static, "フランジ：", 120, 58, 50, 10, true, nullptr, false},     \
      {IDC_BDISP_FLANGE, K::Static, "", 174, 58, 60, 10, true, nullptr, false},                    \
      {IDC_BDISP_SLEEVE_KIND_LABEL, K::Static, "種別：", 10, 58, 50, 10, true, nullptr, false},     \
      {IDC_BDISP_SLEEVE_KIND, K::Static, "", 64, 58, 60, 10, true, nullptr, false},                \
      {IDC_BDISP_LINK_LABEL, K::Static, "連動：", 130, 58, 40, 10, true, nullptr, false},          \
      {IDC_BDISP_LINK, K::Static, "", 174, 58, 40, 10, true, nullptr, false},                      \
      {IDC_BDISP_SLEEVE_CATEGORY_LABEL, K::Static, "設備区分：", 6, 50, 50, 10, true, nullptr, false}, \
      {IDC_BDISP_SLEEVE_CATEGORY, K::Static, "", 60, 50, 100, 10, true, nullptr, false},           \
      {IDC_BDISP_SLEEVE_LENGTH_LABEL, K::Static, "Ｌ寸：", 6, 64, 50, 10, true, nullptr, false},    \
      {IDC_BDISP_SLEEVE_LENGTH, K::Static, "", 60, 64, 60, 10, true, nullptr, false},              \
      {IDC_BDISP_SLEEVE_PORT_BOX, K::Group, "", 4, 76, 233, 50, true, nullptr, false},             \
      {IDC_BDISP_SLEEVE_PORT_LABEL, K::Static, "口番号(&B)：", 10, 86, 50, 10, true, nullptr, false}, \
      {IDC_BDISP_SLEEVE_PORT, K::ComboList, "", 64, 84, 110, 80, true, nullptr, false},            \
      {IDC_BDISP_SLEEVE_LEVEL_LABEL, K::Static, "レベル：", 10, 100, 50, 10, true, nullptr, false}, \
      {IDC_BDISP_SLEEVE_LEVEL_LOW, K::Static, "", 64, 100, 70, 10, true, nullptr, false},          \
      {IDC_BDISP_SLEEVE_LEVEL, K::Static, "", 136, 100, 70, 10, true, nullptr, false},             \
      {IDC_BDISP_SLEEVE_HEIGHT_REF, K::Static, "", 206, 100, 28, 10, true, nullptr, false},        \
      {IDC_BDISP_SLEEVE_SIZE_LABEL, K::Static, "", 10, 114, 50, 10, true, nullptr, false},         \
      {IDC_BDISP_SLEEVE_LETTER1, K::Static, "", 64, 114, 12, 10, true, nullptr, false},            \
      {IDC_BDISP_SLEEVE_SIZE1, K::Static, "", 78, 114, 40, 10, true, nullptr, false},              \
      {IDC_BDISP_SLEEVE_UNIT1, K::Static, "", 120, 114, 16, 10, true, nullptr, false},             \
      {IDC_BDISP_SLEEVE_LETTER2, K::Static, "", 140, 114, 12, 10, true, nullptr, false},           \
      {IDC_BDISP_SLEEVE_SIZE2, K::Static, "", 154, 114, 40, 10, true, nullptr, false},             \
      {IDC_BDISP_SLEEVE_UNIT2, K::Static, "", 196, 114, 20, 10, true, nullptr, false},
// Several rows share one position on purpose: the single-line and double-line widths, the flange
// size labels, the R value labels, the sleeve rows and the height rows. SetMemberTexts,
// SetDisplayTexts, ArrangeControls and ShowHeights decide which of them is visible, so a row added
// at a shared position must also be shown and hidden there.
#define ACD_BDISP_CONTROLS                                                                          \
  {-1, K::Static, "名称：", 6, 8, 50, 10, false, nullptr, false},                                   \
      {IDC_BDISP_NAME1, K::Static, "", 60, 8, 170, 10, false, nullptr, false},                      \
      {-1, K::Static, "用途記号：", 6, 22, 50, 10, false, nullptr, false},                          \
      {IDC_BDISP_USE_SYMBOL, K::Static, "", 60, 22, 60, 10, false, nullptr, false},                 \
      {-1, K::Static, "用途名称：", 6, 36, 50, 10, false, nullptr, false},                          \
      {IDC_BDISP_USE_NAME, K::Static, "", 60, 36, 170, 10, false, nullptr, false},                  \
      {-1, K::Static, "設備区分：", 6, 50, 50, 10, false, nullptr, false},                          \
      {IDC_BDISP_CATEGORY, K::Static, "", 60, 50, 100, 10, false, nullptr, false},                  \
      {IDC_BDISP_LENGTH_LABEL, K::Static, "Ｌ寸：", 6, 64, 50, 10, false, nullptr, false},                              \
      {IDC_BDISP_LENGTH, K::Static, "", 60, 64, 60, 10, false, nullptr, false},                     \
      {IDC_BDISP_PORT_LABEL, K::Static, "口番号(&B)：", 6, 82, 50, 10, false, nullptr, false},      \
      {IDC_BDISP_PORT, K::ComboList, "", 60, 80, 120, 80, false, nullptr, false},                   \
      {IDC_BDISP_LEVEL_LABEL, K::Static, "レベル：", 6, 98, 50, 10, false, nullptr, false},                            \
      {IDC_BDISP_LEVEL_LOW, K::Static, "", 60, 98, 70, 10, false, nullptr, false},                  \
      {IDC_BDISP_LEVEL, K::Static, "", 134, 98, 70, 10, false, nullptr, false},                     \
      {IDC_BDISP_HEIGHT_REF, K::Static, "", 206, 98, 30, 10, false, nullptr, false},                \
      {IDC_BDISP_SIZE_LABEL, K::Static, "サイズ：", 6, 112, 50, 10, false, nullptr, false},         \
      {IDC_BDISP_LETTER1, K::Static, "", 60, 112, 12, 10, false, nullptr, false},                   \
      {IDC_BDISP_SIZE1, K::Static, "", 74, 112, 40, 10, false, nullptr, false},                     \
      {IDC_BDISP_UNIT1, K::Static, "", 116, 112, 20, 10, false, nullptr, false},                    \
      {IDC_BDISP_LETTER2, K::Static, "", 140, 112, 12, 10, false, nullptr, false},                  \
      {IDC_BDISP_SIZE2, K::Static, "", 154, 112, 40, 10, false, nullptr, false},                    \
      {IDC_BDISP_UNIT2, K::Static, "", 196, 112, 20, 10, false, nullptr, false},                    \
      {IDC_BDISP_FLOW_LABEL, K::Static, "風量：", 6, 126, 50, 10, false, nullptr, false},           \
      {IDC_BDISP_FLOW, K::Static, "", 60, 126, 60, 10, false, nullptr, false},                      \
      {IDC_BDISP_FLOW_UNIT, K::Static, "", 124, 126, 40, 10, false, nullptr, false},                \
      {IDC_BDISP_R_LABEL, K::Static, "R値：", 6, 140, 50, 10, false, nullptr, false},              \
      {IDC_BDISP_R_LABEL1, K::Static, "", 6, 140, 50, 10, false, nullptr, false},                 \
      {IDC_BDISP_R, K::Static, "", 60, 140, 170, 10, false, nullptr, false},                      \
      {IDC_BDISP_R_LABEL2, K::Static, "", 6, 154, 50, 10, false, nullptr, false},                 \
      {IDC_BDISP_R_MAX_LABEL, K::Static, "最大Ｒ値：", 6, 154, 50, 10, false, nullptr, false},     \
      {IDC_BDISP_R2, K::Static, "", 60, 154, 170, 10, false, nullptr, false},                     \
      {IDC_BDISP_LINE_BOX, K::Group, "", 4, 168, 233, 134, false, nullptr, false},                \
      {-1, K::Static, "色種：", 10, 180, 50, 10, false, nullptr, false},                          \
      {IDC_BDISP_COLOR, K::Static, "", 64, 180, 166, 10, false, nullptr, false},                  \
      {-1, K::Static, "線種：", 10, 194, 50, 10, false, nullptr, false},                          \
      {IDC_BDISP_LINE_TYPE, K::Static, "", 64, 194, 166, 10, false, nullptr, false},              \
      {IDC_BDISP_WIDTH1_LABEL, K::Static, "線幅①：", 10, 208, 50, 10, false, nullptr, false},     \
      {IDC_BDISP_SINGLE_WIDTH_LABEL, K::Static, "線幅：", 10, 208, 50, 10, false, nullptr, false}, \
      {IDC_BDISP_WIDTH1, K::Static, "", 64, 208, 80, 10, false, nullptr, false},                  \
      {IDC_BDISP_SINGLE_WIDTH, K::Static, "", 64, 208, 80, 10, false, nullptr, false},            \
      {IDC_BDISP_WIDTH2_LABEL, K::Static, "線幅②：", 10, 222, 50, 10, false, nullptr, false},     \
      {IDC_BDISP_FLANGE_WIDTH_LABEL, K::Static, "線幅(ﾌﾗﾝｼﾞ)：", 10, 222, 50, 10, false, nullptr, false}, \
      {IDC_BDISP_WIDTH2, K::Static, "", 64, 222, 80, 10, false, nullptr, false},                  \
      {IDC_BDISP_FLANGE_WIDTH, K::Static, "", 64, 222, 80, 10, false, nullptr, false},            \
      {IDC_BDISP_WIDTH3_LABEL, K::Static, "線幅③：", 10, 236, 50, 10, false, nullptr, false},     \
      {IDC_BDISP_WIDTH3, K::Static, "", 64, 236, 80, 10, false, nullptr, false},                  \
      {IDC_BDISP_DISPLAY_LABEL, K::Static, "表示：", 10, 250, 50, 10, false, nullptr, false},     \
      {IDC_BDISP_DISPLAY, K::Static, "", 64, 250, 100, 10, false, nullptr, false},                \
      {IDC_BDISP_DISPLAY_UNIT, K::Static, "[mm]", 166, 250, 30, 10, false, nullptr, false},       \
      {IDC_BDISP_DSIZE_LABEL, K::Static, "部材表示ｻｲｽﾞ：", 10, 262, 80, 10, false, nullptr, false}, \
      {IDC_BDISP_DSIZE, K::Static, "", 94, 262, 60, 10, false, nullptr, false},                  \
      {IDC_BDISP_DSIZE_UNIT, K::Static, "[mm]", 156, 262, 30, 10, false, nullptr, false},        \
      {IDC_BDISP_FSIZE_LABEL, K::Static, "ﾌﾗﾝｼﾞ表示ｻｲｽﾞ：", 10, 272, 80, 10, false, nullptr, false}, \
      {IDC_BDISP_FSIZE_W_LABEL, K::Static, "ﾌﾗﾝｼﾞ表示ｻｲｽﾞW：", 10, 272, 80, 10, false, nullptr, false}, \
      {IDC_BDISP_FSIZE, K::Static, "", 94, 272, 60, 10, false, nullptr, false},                  \
      {IDC_BDISP_FSIZE_UNIT, K::Static, "[mm]", 156, 272, 30, 10, false, nullptr, false},        \
      {IDC_BDISP_FSIZE_H_LABEL, K::Static, "ﾌﾗﾝｼﾞ表示ｻｲｽﾞH：", 10, 282, 80, 10, false, nullptr, false}, \
      {IDC_BDISP_FSIZE_H, K::Static, "", 94, 282, 60, 10, false, nullptr, false},                \
      {IDC_BDISP_FSIZE_H_UNIT, K::Static, "[mm]", 156, 282, 30, 10, false, nullptr, false},      \
      {IDC_BDISP_SINGLE_R_LABEL, K::Static, "ﾀﾞｸﾄ単線R値：", 10, 292, 80, 10, false, nullptr, false}, \
      {IDC_BDISP_SINGLE_R, K::Static, "", 94, 292, 60, 10, false, nullptr, false},               \
      {IDC_BDISP_SINGLE_R_UNIT, K::Static, "[mm]", 156, 292, 30, 10, false, nullptr, false},     \
      ACD_BDISP_SLEEVE_CONTROLS                                                                     \
      {IDOK, K::Button, "閉じる", 60, 308, 50, 14, false, nullptr, false},                         \
      {57670, K::Button, "ﾍﾙﾌﾟ(&H)", 130, 308, 50, 14, false, nullptr, false},                      \
      {IDC_BDISP_PORT_BOX, K::Group, "", 2, 76, 237, 62, false, nullptr, false},                 \
      {IDC_BDISP_HEIGHT1_LABEL, K::Static, "高さ１：", 6, 82, 50, 10, true, nullptr, false},      \
      {IDC_BDISP_HEIGHT1, K::Static, "", 60, 82, 120, 10, true, nullptr, false},                   \
      {IDC_BDISP_HEIGHT1_LABEL + 1, K::Static, "高さ２：", 6, 92, 50, 10, true, nullptr, false},  \
      {IDC_BDISP_HEIGHT1 + 1, K::Static, "", 60, 92, 120, 10, true, nullptr, false},               \
      {IDC_BDISP_HEIGHT1_LABEL + 2, K::Static, "高さ３：", 6, 102, 50, 10, true, nullptr, false}, \
      {IDC_BDISP_HEIGHT1 + 2, K::Static, "", 60, 102, 120, 10, true, nullptr, false},              \
      {IDC_BDISP_HEIGHT1_LABEL + 3, K::Static, "高さ４：", 6, 112, 50, 10, true, nullptr, false}, \
      {IDC_BDISP_HEIGHT1 + 3, K::Static, "", 60, 112, 120, 10, true, nullptr, false},              \
      {IDC_BDISP_HEIGHT1_LABEL + 4, K::Static, "高さ５：", 6, 122, 50, 10, true, nullptr, false}, \
      {IDC_BDISP_HEIGHT1 + 4, K::Static, "", 60, 122, 120, 10, true, nullptr, false},             \
      {IDC_BDISP_SLOPE_LABEL, K::Static, "勾配：", 6, 140, 50, 10, true, nullptr, false},          \
      {IDC_BDISP_SLOPE, K::Static, "", 60, 140, 170, 10, true, nullptr, false}

// One control list serves both the duct and the pipe template, which differ in number and title
// only. A row added or moved here changes both dialogs.
const ADL_CtlDef kControls[] = {ACD_BDISP_CONTROLS};
constexpr int kControlCount = static_cast<int>(sizeof(kControls) / sizeof(kControls[0]));
const ADL_DlgTemplate kDuctTemplate = {ACD_BDISP_DUCT_TEMPLATE, "部材表示（ダクト）", 241, 330, "ＭＳ Ｐゴシック", 10,
                                       kControls, kControlCount};
const ADL_DlgTemplate kPipeTemplate = {ACD_BDISP_PIPE_TEMPLATE, "部材表示（配管）", 241, 330, "ＭＳ Ｐゴシック", 10,
                                       kControls, kControlCount};

// The format must take exactly one double. Text beyond 63 bytes is cut off by snprintf rather than
// written past the buffer.
std::string fmt(const char* f, double v) {
  char b[64];
  std::snprintf(b, sizeof b, f, v);
  return b;
}
// The cast drops the fraction instead of rounding: 99.9 gives "99". The value must fit an int.
std::string whole(double v) {
  char b[32];
  std::snprintf(b, sizeof b, "%d", static_cast<int>(v));
  return b;
}

// The case of a branch fitting's bend radii by its part kind code: 0 none, 1 radius 1 of size 2,
// 2 radius 1 of size 1, 3 both radii of sizes 1 and 2, 4 both radii of sizes 2 and 3.
int branchRadiusCase(int kindCode) {
  // The ranges are inclusive and do not overlap, so their order has no effect. Code 1131 lies in
  // 1130 to 1132 and gives case 3; code 1128 lies in none and gives 0, for which ReadBendRadii
  // leaves both radii at 0.
  static const struct {
    int from, to, kase;
  } kCases[] = {{1123, 1125, 1}, {1126, 1127, 2}, {1130, 1132, 3}, {1133, 1134, 4}, {1154, 1154, 1},
                {1155, 1155, 3}, {1234, 1234, 1}, {1236, 1237, 1}, {1238, 1240, 3}, {1241, 1241, 2},
                {1244, 1245, 4}, {1247, 1247, 1}, {1248, 1248, 3}};
  for (const auto& c : kCases)
    if (kindCode >= c.from && kindCode <= c.to) return c.kase;
  return 0;
}

// The block of an attribute group of the member, empty when it has none.
std::vector<uint8_t> attrBlock(B_FigNode* node, int16_t group) {
  ZFG_BziAttrQuery q;
  q.code = group;
  std::vector<uint8_t> out;
  // The data belongs to the query and is released below, so the bytes are copied out first. A
  // failed send, a zero count and a null pointer all end in the same empty vector, and callers
  // compare its size with their record before they copy from it.
  if (bobjSend(node, ZFG_MSG_ATTR_QUERY, &q) == 0 && q.count > 0 && q.data)
    out.assign(static_cast<const uint8_t*>(q.data), static_cast<const uint8_t*>(q.data) + q.dataBytes);
  zfigBziAttrQueryFree(&q);
  return out;
}

// A block of the member's attribute query copied whole into `dest` (zero-filled past what the
// member keeps); 0 when the member has none.
int copyBlock(B_FigNode* node, int16_t code, void* dest, size_t bytes) {
  if (!node || !dest) return 0;
  ZFG_BziAttrQuery q;
  q.code = code;
  int done = 0;
  // When the query fails, `dest` is left untouched, so callers that ignore the result clear their
  // buffer beforehand. The clearing below happens only once there is data: a block shorter than
  // `bytes` gets a zero tail, and a longer one is cut to `bytes`.
  if (bobjSend(node, ZFG_MSG_ATTR_QUERY, &q) == 0 && q.data) {
    std::memset(dest, 0, bytes);
    std::memcpy(dest, q.data, std::min<size_t>(bytes, q.dataBytes));
    done = 1;
  }
  zfigBziAttrQueryFree(&q);
  return done;
}

// A size that cannot be read comes back as -1, which keeps it apart from a stored size of 0.
// ReadBendRadii relies on the sign to give up on the port.
double kucSize(B_FigNode* node, int port) {
  int16_t size = 0;
  uint8_t kind = 0;
  return zfigBziGetKucSize(node, port, &size, &kind, 0) ? size : -1;
}

}  // namespace

// Takes exactly six bytes from the table entry, which therefore needs no terminator of its own,
// and adds one in the seventh byte. A shorter symbol keeps its own terminator among the copied
// bytes and ends there.
void acdCopyUseSymbol(const char* entrySymbol, char symbol[7]) {
  std::memcpy(symbol, entrySymbol, 4);
  std::memcpy(symbol + 4, entrySymbol + 4, 2);
  symbol[6] = 0;
}

// Turns a centre line number into the member's port number, or -1 when the node is missing, not
// alive or, for a duct sleeve, when the end record cannot be read. BuildPortTable takes a negative
// answer as the sign to leave the port out.
int acdGetFlangeNo(B_FigNode* node, int ctr) {
  if (!node || bfigIsAlive(node) != 1) return -1;
  const int port = Z_CBzi(node, 1).GetFlngNo(ctr);
  // A duct sleeve's port is the end its duct-end record names.
  if ((zfigBziGetSubID(node) & 0xF000) == 0x4000) {
    ZBA_DuctEnd e{};
    return port >= 0 && zfigBziGetFlngAtr(node, port, &e) ? e.end : -1;
  }
  return port;
}

void acdInitDispSizeRec(tagACD_LeadAnchor* rec) {
  if (rec) *rec = tagACD_LeadAnchor{};
}

// An end marked as having no size counts as 0 whatever its size field holds; acdBdispSizeTexts
// then shows "指定なし" for it.
int16_t acdGetShortUnlessFlag(const ZBA_PipeEnd& rec) { return rec.noSize == 1 ? 0 : rec.size; }

void acdDispRecClear(tagACD_DispRec* r) {
  if (r) *r = tagACD_DispRec{};
}

// copyBlock clears and fills the full block length, so `dest` must have room for
// ACD_BZI_CODE_BLOCK bytes here, and for the matching constant in the two functions below.
int acmdBziGetCodeBlock(B_FigNode* node, void* dest) { return copyBlock(node, BZA_COMMON, dest, ACD_BZI_CODE_BLOCK); }
int acmdBziGetAttrBlock(B_FigNode* node, void* dest) { return copyBlock(node, BZA_ROUTE, dest, ACD_BZI_ATTR_BLOCK); }
int acmdBziGetDispBlock(B_FigNode* node, void* dest) { return copyBlock(node, BZA_SYMBOL, dest, ACD_BZI_DISP_BLOCK); }

// Widths are held in hundredths: 25 becomes " 0.25". Zero is the member's normal width and gets a
// word instead of a number. The leading colon or space is part of the text.
std::string acdFormatLineWidth(int16_t width) {
  if (width == 0) return ": 通常";
  return " " + fmt("%4.2f", width / 100.0);
}

// A radius of 0 or less means there is nothing to show. Otherwise the radius is rounded to a whole
// number and its factor follows: 750 and 1.5 give "750（曲率：1.50）".
std::string acdBdispRadiusText(double radius, double factor) {
  if (radius <= 0) return "情報なし";
  char b[96];
  std::snprintf(b, sizeof b, "%.0f（曲率：%.2f）", radius, factor);
  return b;
}

// Sorts the sleeve types into two groups: 1, 3 and 8 are through sleeves, 2 and 4 to 7 are
// real-pipe sleeves. Another type, such as the 0 that GatherMember passes when the part is not
// found, leaves the kind and caption as constructed, yet still gets its link text.
tagACD_SleeveTexts acdBdispSleeveTexts(int sleeveType, uint8_t link, uint8_t collar, uint8_t innerFlange) {
  tagACD_SleeveTexts t;
  if (sleeveType == 1 || sleeveType == 3 || sleeveType == 8) {
    t.kind = "貫通スリーブ";
    t.portCaption = "スリーブ開口情報";
  } else if (sleeveType == 2 || (sleeveType >= 4 && sleeveType <= 7)) {
    t.kind = "実管スリーブ";
    t.portCaption = "実管スリーブ口情報";
    t.real = true;
  }
  // Collar and flange are worded for a real-pipe sleeve only. ArrangeControls uses the same `real`
  // mark to enable their rows.
  if (t.real) {
    t.collar = collar ? "あり" : "なし";
    t.flange = innerFlange ? "内フランジ" : "外フランジ";
  }
  t.link = link ? "あり" : "なし";
  return t;
}

// Reduces a part's kind code to the family that the rest of the dialog switches on. Only the low
// 16 bits count, and of these mainly the top four: 0x2050 gives 0x2000. The 0x7000 codes join
// 0x3000, and -1 marks a family the dialog cannot show, which makes ClassifyMember fail.
int32_t acdBdispMemberKind(uint32_t kindCode) {
  const uint32_t k = kindCode & 0xFFFF;
  switch (k & 0xF000) {
    case 0x0000: return 0;
    case 0x1000: return 0x1000;
    case 0x2000: return 0x2000;
    case 0x3000:
    case 0x7000: return 0x3000;
    case 0x4000: return 0x4000;
    case 0x5000: return 0x5000;
    // The 0x6000 codes are spread over the families by their second hex digit: 0x6100 counts as
    // 0x1000, 0x6200 as 0x2000, and the others as 0.
    case 0x6000:
      if ((k & 0xFF00) == 0x6000) return 0;
      if ((k & 0xFF00) == 0x6100) return 0x1000;
      if ((k & 0xFF00) == 0x6200) return 0x2000;
      return 0;
    case 0x8000: return 0x8000;
    default: return -1;
  }
}

// Builds label, letters, values and units together, so that SetSizeTexts can overwrite a whole row
// without leaving parts of the previous port. Kinds 0, 0x4000 and 0x8000 need both sizes: 500 and
// 300 of kind 0 give W 500 and H 300, while 500 and 0 give "指定なし". The other named kinds use the
// first size only.
tagACD_SizeTexts acdBdispSizeTexts(int32_t kind, double s1, double s2) {
  tagACD_SizeTexts t;
  const bool one = s1 != 0, both = s1 != 0 && s2 != 0;
  // Starts again from an empty record, so the "指定なし" case has no letters or units.
  auto none = [&](const char* label) {
    t = {};
    t.label = label;
    t.value1 = "指定なし";
    return t;
  };
  switch (kind) {
    case 0:
      if (!both) return none("サイズ：");
      return {"サイズ：", "W", "H", whole(s1), whole(s2), "", ""};
    case 0x1000:
      if (!one) return none("サイズ：");
      return {"サイズ：", "D", "", whole(s1), "", "[φ]", ""};
    case 0x2000:
      if (!one) return none("サイズ：");
      return {"口径：", "A", "", whole(s1), "", "[A]", ""};
    case 0x8000:
      if (!both) return none("サイズ：");
      return {"口径：", "内", "さや", whole(s1), whole(s2), "", ""};
    case 0x4000:
      if (!both) return none("サイズ");
      return {"サイズ", "W", "H", whole(s1), whole(s2), "", ""};
    case 0x5000:
      if (!one) return none("口径");
      return {"口径", "", "", whole(s1), "", "", ""};
    // This branch also takes kind 0x3000. Either size may be missing here, and the one that exists
    // keeps its own place and letter; the values show one decimal because they need not be whole.
    default:
      if (s1 != 0 && s2 != 0) return {"口径：", "G", "L", fmt("%.1f", s1), fmt("%.1f", s2), "", ""};
      if (s1 != 0) return {"口径：", "G", "", fmt("%.1f", s1), "", "", ""};
      if (s2 != 0) return {"口径：", "", "L", "", fmt("%.1f", s2), "", ""};
      return none("サイズ：");
  }
}

// Negative stands for a flow that was not set, the value BuildPortRecord stores when it finds
// none, and so differs from a real 0. Positive flows lose their fraction: 120.8 gives "120".
std::string acdBdispFlowText(double flow) {
  if (flow < 0) return "未設定";
  if (flow == 0) return "0";
  return whole(flow);
}

// `r` is the horizontal run for one unit of rise, so a small value is steep. Below 0.0005 it is
// plainly vertical, below 1 vertical with the computed value, and from 1000 on level, the value
// acdBdispSlopeRun returns when there is no rise.
std::string acdBdispSlopeText(double r) {
  char buf[96];
  if (r < 0.0005) return "垂直";
  if (r < 1) {
    std::snprintf(buf, sizeof buf, "垂直（計算値：1/%.3f）", r);
  } else if (r < 10) {
    // The small addition tips values just under a half upwards before the format rounds them: 3.2
    // is named 1/3.
    std::snprintf(buf, sizeof buf, "1/%.0f(計算値：1/%.3f)", r + 0.001, r);
  } else if (r < 1000) {
    // Gentle slopes are named by the next lower multiple of 5 of the run rounded up by 2.
    const int n = static_cast<int>(r + 0.001 + 2) / 5 * 5;
    std::snprintf(buf, sizeof buf, "1/%d(計算値：1/%.3f)", n, r);
  } else {
    return "水平";
  }
  return buf;
}

double acdBdispSlopeRun(const tagRPT3& a, const tagRPT3& b) {
  const double rise = std::fabs(b.z - a.z);
  // Without this test a level pipe would divide by zero. The 1000 returned falls in the level
  // branch of acdBdispSlopeText. Otherwise a run of 3000 with a rise of 30 gives 100, direction up
  // or down making no difference.
  if (lfigCmpr0D(rise) == 0) return 1000;
  return std::hypot(b.x - a.x, b.y - a.y) / rise;
}

// The sign is written apart from the digits, so the number is padded without it: -150 at width 5
// gives "－" followed by "  150". The level is cut to an integer first, so -0.4 counts as 0 and
// gets "±".
std::string acdBdispLevelText(const std::string& ref, double level, int width) {
  const int v = static_cast<int>(level);
  char b[64];
  std::snprintf(b, sizeof b, "%s%s%*d", ref.c_str(), v > 0 ? "＋" : v < 0 ? "－" : "±", width, v < 0 ? -v : v);
  return b;
}

ACD_CDialog::ACD_CDialog(const ADL_DlgTemplate* tmpl, HWND parent) : ADL_CDialog("aerolith.DLL", 1, tmpl, parent) {}

ACD_CBdispDuct::ACD_CBdispDuct(HWND parent) : ACD_CDialog(&kDuctTemplate, parent) {}

BOOL ACD_CDialog::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  return TRUE;
}

// Sets m_kind, on which the later steps depend. It answers 0 for a missing or dead node and for a
// kind code without a family.
int ACD_CDialog::ClassifyMember() {
  if (!m_node || !bfigIsAlive(m_node)) return 0;
  m_kind = acdBdispMemberKind(Z_CBzi(m_node, 1).GetKindCode(1));
  return m_kind < 0 ? 0 : 1;
}

// Reads what the dialog shows from the node into members before any control is written;
// SetupDialog and the Set methods work from these. The order matters: the kind comes first, then
// the plan kind and sub-id that PipeSlopeText reads, and the part code and sub-id must be known
// before BuildPortTable works out the bend radii. On false, some members may already have been
// set.
bool ACD_CDialog::GatherMember() {
  if (!ClassifyMember()) return false;
  Z_CBzi b(m_node, 1);
  if (b.GetFlag() == 0) return false;
  BGB_CSheet* sheet = bfigGetNodeSheet(m_node);
  if (!sheet) return false;
  char code[16] = {};
  if (b.GetBuzaiCode(code)) m_code = code;
  const ZGB_CShoki* shoki = b.GetShoki();
  const int16_t use = b.GetBziYoto();
  m_fluidIndex = -1;
  if (shoki) {
    // The use number has a separate table for pipes and for ducts, so the group must be settled
    // first; the same number names different uses in each. The limits 60 and 20 keep the index
    // within the chosen table.
    const bool pipe = b.GetBziYotoGrp() == 0;
    char symbol[7] = {};
    // A usage the table does not define (or a number past the table) has no symbol or fluid.
    if (pipe && use >= 0 && use < 60) {
      acdCopyUseSymbol(shoki->pipeYoto[use].symbol, symbol);
      m_useName = shoki->pipeYoto[use].name;
      // The comma joins both assignments under the one condition. The use name is taken above even
      // for an entry that is not in use, but its symbol and fluid are not.
      if (shoki->pipeYoto[use].inUse) m_useSymbol = symbol, m_fluidIndex = shoki->pipeYoto[use].fluid;
    }
    if (!pipe && use >= 0 && use < 20) {
      acdCopyUseSymbol(shoki->ductYoto[use].symbol, symbol);
      m_useName = shoki->ductYoto[use].name;
      if (shoki->ductYoto[use].inUse) m_useSymbol = symbol, m_fluidIndex = shoki->ductYoto[use].fluid;
    }
    if (m_fluidIndex < 0) m_useSymbol = "????";
    m_levelRef = std::string(shoki->levelRefName, strnlen(shoki->levelRefName, sizeof shoki->levelRefName));
    m_flowUnitStyle = shoki->general.flowUnitStyle;
    m_heightRef = shoki->heightRef;
  }
  // The fluid of the member's usage by the fluid master; a drawing without the master shows
  // "????" as for a usage without fluid (the dialog only reads, and shows the member anyway).
  zmfReadRyutaiMaster(&m_fluids);
  m_fluidName = acdBdispFluidName(m_fluids, m_fluidIndex);
  // 2 marks a section and 1 anything else. In a section the view's y axis is the height, so
  // LevelText gives no level and PipeSlopeText measures differently.
  if (BGB_CZum* zum = bgbZidToPtr(m_zid)) m_planKind = zum->GetSide()->GetKindOfPlan() == BGB_PLAN_SECTION ? 2 : 1;
  // The length is the first real of the member's route block (a sleeve's answers its length).
  double len = 0;
  if (ZBA_Route route{}; acmdBziGetAttrBlock(m_node, &route)) len = route.lDim;
  // A length that is zero, negative, infinite or not a number becomes -1, which the text methods
  // show as "情報なし".
  m_length = std::isfinite(len) && len > 0 ? len : -1;
  // Must come before the slope text and the port table, both of which test m_subId.
  m_subId = zfigBziGetSubID(m_node);
  m_slopeText = m_kind == 0x2000 ? PipeSlopeText() : std::string();
  // How the member is drawn: its colours and line types, its line widths.
  BOB_CFigInfoParm info;
  m_colorText.clear();
  m_lineTypeText.clear();
  if (bobjSend(m_node, BOB_MSG_FIG_INFO, &info) == 0) {
    for (int i = 0; i < info.colorNames.GetSize(); ++i)
      m_colorText += (i ? " , " : "") + std::string(static_cast<const char*>(info.colorNames[i]));
    for (int i = 0; i < info.lineTypeNames.GetSize(); ++i)
      m_lineTypeText += (i ? " , " : "") + std::string(static_cast<const char*>(info.lineTypeNames[i]));
  }
  ZFG_BziAttrQuery widths;
  widths.code = BZA_LINE_WIDTH;
  bobjSend(m_node, ZFG_MSG_ATTR_QUERY, &widths);
  // The order of the five widths is fixed by SetMemberTexts: 0 to 2 are the double-line widths, 3
  // is the single-line width and 4 the flange width.
  for (int i = 0; i < 5; ++i) m_widths[i] = acdFormatLineWidth(widths.lineWidth[i]);
  zfigBziAttrQueryFree(&widths);
  // A sleeve's kind, collar, flange and link: its part's sleeve type and its group 1303.
  m_sleeve = {};
  if (IsSleeve()) {
    Z_CBziSrch srch;
    // An empty code or a part missing from the index gives type 0, so the sleeve gets no kind text
    // but its link is still shown.
    const int type = !m_code.empty() && srch.GetBziSrchData(m_code.c_str()) ? srch.Data().category : 0;
    ZBA_SleeveAttr attr;
    const std::vector<uint8_t> block = attrBlock(m_node, BZA_SLEEVE);
    // Copies only when the block holds a whole record; a shorter one leaves `attr` as constructed.
    if (block.size() >= sizeof attr) std::memcpy(&attr, block.data(), sizeof attr);
    m_sleeve = acdBdispSleeveTexts(type, attr.link, attr.collar, attr.innerFlange);
  }
  // The port nearest the picked point is shown first: the one the member's leader ends name,
  // else (a member whose leader does not tell, or that lists no ends: sleeves) the part's own
  // nearest port.
  m_curPort = 0;
  BuildPortTable();
  if (b.GetFlngCnt() > 0) {
    tagACD_LeadAnchor lead;
    acdInitDispSizeRec(&lead);
    int nearest = acmdBuildMemberLeadParm(m_node, m_point.x, m_point.y, &lead);
    if (nearest <= 0) nearest = b.GetNearBziTap(&m_point);
    for (size_t i = 0; i < m_ports.size(); ++i)
      if (m_ports[i].portNo == nearest) {
        m_curPort = int(i);
        break;
      }
  }
  return true;
}

// Works out a slope only for sub-id 0x2000; the other pipe parts read "未設定". A plan uses the two
// first points in space, a section the two first points as seen. Fewer than two points count as
// level, by passing 1000 on.
std::string ACD_CDialog::PipeSlopeText() const {
  if (m_subId != 0x2000) return "未設定";
  const std::vector<tagRPT3> pts = accFigPoints(m_node);
  if (m_planKind != 2) {
    // Tested before the points are used: a pipe reported as vertical gets the plain word, without
    // a computed value after it.
    if (Z_CBzi(m_node, 1).ChkTate(0, 1) == 1) return "垂直";
    return acdBdispSlopeText(pts.size() >= 2 ? acdBdispSlopeRun(pts[0], pts[1]) : 1000);
  }
  // A section holds what it shows in its own frame (x along its line, y the height), so the
  // slope is read there as it is seen.
  BGB_CZum* owner = bfigGetNodeZum(m_node);
  if (!owner) return "未設定";
  const tagBGB_Danmen* d = owner->GetSide()->GetDanmenInf();
  if (!d) return acdBdispSlopeText(1000);
  if (d->kind < 1 || d->kind > 3) return "未設定";
  if (pts.size() < 2) return acdBdispSlopeText(1000);
  // The rise is the difference in y and the run the difference in x. A rise of 20 over 1000 gives
  // 50, while no rise gives 1000 instead of a division by zero.
  const double rise = std::fabs(pts[1].y - pts[0].y);
  return acdBdispSlopeText(lfigCmpr0D(rise) == 0 ? 1000 : std::fabs(pts[1].x - pts[0].x) / rise);
}

// Rebuilds m_ports from nothing, so it can be called again for another member. The result only
// says whether the member has ports; it is 1 even when every one of them was left out, so callers
// must still test m_ports.
int ACD_CDialog::BuildPortTable() {
  Z_CBzi b(m_node, 1);
  m_ports.clear();
  for (int i = 0; i < b.GetFlngCnt(); ++i) {
    // A port that no end of the member's outline stands at, or whose attributes cannot be read,
    // is left out.
    const int ctr = b.GetCtrNo(i);
    if (ctr == -1 || acdGetFlangeNo(m_node, ctr) < 0) continue;
    tagACD_DispRec r;
    // A record whose bend radii could not be read is dropped as well. From here on a position in
    // m_ports is not a port number; portNo keeps that.
    if (BuildPortRecord(static_cast<int16_t>(i), &r)) m_ports.push_back(r);
  }
  return b.GetFlngCnt() > 0 ? 1 : 0;
}

// Fills one port's record and answers 0 if the port is out of range, the node has no sheet or
// ReadBendRadii fails. The sizes must be set before ReadBendRadii, which looks at size1, and the
// line kind before ReadRepresentation, which tests it.
int ACD_CDialog::BuildPortRecord(int16_t port, tagACD_DispRec* r) {
  Z_CBzi b(m_node, 1);
  BGB_CSheet* sheet = bfigGetNodeSheet(m_node);
  if (!r || !sheet || port < 0 || port >= b.GetFlngCnt()) return 0;
  acdDispRecClear(r);
  const int i = port;
  // Kept because the record's place in m_ports may differ; GatherMember searches by this number.
  r->portNo = port;
  b.GetCtrPos(i, &r->pos);
  switch (m_kind) {
    case 0:
    case 0x4000: r->size1 = b.GetDdctSizeW(i), r->size2 = b.GetDdctSizeH(i); break;
    case 0x1000: r->size1 = b.GetDspiSize(i); break;
    case 0x2000:
    case 0x5000: {
      // A pipe end's nominal size as its end record keeps it (0 when the end has no size).
      ZBA_PipeEnd e{};
      // The end record comes first because it can say that the end has no size. The member's own
      // pipe size is the fallback when there is no such record.
      r->size1 = zfigBziGetFlngAtr(m_node, i, &e) ? acdGetShortUnlessFlag(e) : b.GetPipeSize(i);
      r->size2 = r->size1;
      break;
    }
    default: r->size1 = b.GetPipeSize(i); break;
  }
  ZFG_PortValueRec flows;
  const bool haveFlows = bobjSend(m_node, ZFG_MSG_PORT_VALUE_READ, &flows) == 0;
  // -1 covers a failed query, a list shorter than the port number and a negative stored value, so
  // acdBdispFlowText has a single sign for "not set".
  r->flow = haveFlows && i < flows.values.GetSize() && flows.values[i] >= 0 ? flows.values[i] : -1;
  r->level = accScaleByView2(r->pos.z, sheet);
  const uint32_t fig = m_node->kind & 0xFFFF;
  // ShowPort turns 1 into "衛生部材", 2 into "空調部材" and 0 into "情報なし".
  r->memberSide = fig == FIG_KIND_MEMBER_600 ? 1 : fig == FIG_KIND_MEMBER ? 2 : 0;
  // The wording doubles as a flag: ReadRepresentation, SetMemberTexts and SetDisplayTexts compare
  // it with "単線図", so its spelling must be changed in all of these places together.
  r->lineKindText = b.GetTanFuku() == 1 ? "単線図" : "複線図";
  ReadRepresentation(r);
  return ReadBendRadii(r) ? 1 : 0;
}

// How a member is represented: "複線図" for a double-line member; a single-line one "固定" with
// its fixed display sizes (a duct's from its symbol block, a pipe's the two fixed sizes of its
// route block) when its route block marks the sizes fixed, else "実寸". The single-line radius of
// ducts, flexible, refrigerant and sheath pipes from the route block.
void ACD_CDialog::ReadRepresentation(tagACD_DispRec* r) const {
  r->reprText = "複線図";
  // The route block is read in two ways: as a ZBA_Route for its named fields, and as raw bytes for
  // the symbol mode and sizes at fixed offsets. memcpy is used for the doubles because an offset
  // into a byte array need not be aligned for them.
  uint8_t route[ACD_BZI_ATTR_BLOCK] = {};
  acmdBziGetAttrBlock(m_node, route);
  ZBA_Route rb{};
  std::memcpy(&rb, route, sizeof rb);
  double a = 0, b = 0;
  std::memcpy(&a, route + ZBA_ROUTE_SYMBOL_A, sizeof a);
  std::memcpy(&b, route + ZBA_ROUTE_SYMBOL_B, sizeof b);
  const uint8_t mode = route[ZBA_ROUTE_SYMBOL_MODE];
  r->pipeType = rb.subKind;
  const bool duct = m_kind == 0 || m_kind == 0x1000 || m_kind == 0x4000;
  // Set before the return below, so the radius is filled in for double-line members too, although
  // SetDisplayTexts shows it for single-line ones only.
  if (duct || m_kind == 0x3000 || m_kind == 0x8000) r->singleRadius = rb.value40;
  if (r->lineKindText != "単線図") return;
  r->reprText = mode != 0 ? "固定" : "実寸";
  // At real size there are no fixed display sizes to read, and dispSizes stays as cleared.
  if (mode == 0) return;
  if (duct) {
    ZBA_Symbol block{};
    acmdBziGetDispBlock(m_node, &block);
    // SetDisplayTexts gives these places their meaning: 0 is the member's display size, 1 the
    // flange size or its width, 2 the flange height of a rectangular duct. The pipe branch fills
    // only the first two.
    r->dispSizes[0] = block.a, r->dispSizes[1] = block.b, r->dispSizes[2] = block.c;
  } else {
    r->dispSizes[0] = a, r->dispSizes[1] = b;
  }
}

// The bend radii of a port by the member's sub-id: a bend's radius from its radius factor and its
// larger size, a branch fitting's one or two radii by its part kind, a flexible member's maximum
// radius. False when the data they need cannot be read.
bool ACD_CDialog::ReadBendRadii(tagACD_DispRec* r) const {
  const uint16_t sub = m_subId;
  if (m_kind == 0 || m_kind == 0x1000) {
    const bool bend = sub == 0x1020 || sub == 0x0040;
    const bool branch = sub == 0x0080 || sub == 0x0050 || sub == 0x0060;
    // A part without bend radii is not a failure: true keeps its port in the table. The same holds
    // for a port without a size just below.
    if (!bend && !branch) return true;
    if (r->size1 <= 0) return true;
    const std::vector<uint8_t> block = attrBlock(m_node, BZA_DUCT);
    // The size is checked before the copy, since a short block would otherwise be read past its
    // end.
    if (block.size() < sizeof(ZBA_Duct)) return false;
    ZBA_Duct duct;
    std::memcpy(&duct, block.data(), sizeof duct);
    r->factor1 = duct.radius[0];
    if (bend) {
      // Both ends of the bend are read whichever port the record is for, so its ports show the
      // same radius. With factor 1.5 and ends of 300 and 500 it is 1.5 times 500, or 750.
      const double s0 = kucSize(m_node, 0), s1 = kucSize(m_node, 1);
      if (s0 < 0 || s1 < 0) return false;
      r->radius1 = r->factor1 * std::max(s0, s1);
      r->radius2 = 0;
      return true;
    }
    r->factor2 = duct.radius[1];
    Z_CBziSrch srch;
    // The case depends on the part's kind number from the index, so without a code or an index
    // entry the radii cannot be worked out and the port is dropped.
    if (m_code.empty() || !srch.GetBziSrchData(m_code.c_str())) return false;
    const int kase = branchRadiusCase(srch.Data().kindNo);
    // Port 3 is read only in case 4, the one case that uses it. A fitting without a fourth port
    // would otherwise yield -1 and fail the test below.
    const double s1 = kucSize(m_node, 1), s2 = kucSize(m_node, 2), s3 = kase == 4 ? kucSize(m_node, 3) : 0;
    if (kase != 0 && (s1 < 0 || s2 < 0 || s3 < 0)) return false;
    r->radius1 = r->radius2 = 0;
    switch (kase) {
      case 1: r->radius1 = s2 * r->factor1; break;
      case 2: r->radius1 = s1 * r->factor1; break;
      // The shown port numbers are one higher than the indexes: s1 is the size at index 1 and is
      // labelled 口2. With sizes 400 and 300 and factors 1.0 and 0.5, the radii are 400 and 150.
      case 3:
        r->radius1 = s1 * r->factor1, r->radius2 = s2 * r->factor2;
        r->radiusLabel1 = "R値（口2）：", r->radiusLabel2 = "R値（口3）：";
        break;
      case 4:
        r->radius1 = s2 * r->factor1, r->radius2 = s3 * r->factor2;
        r->radiusLabel1 = "R値（口3）：", r->radiusLabel2 = "R値（口4）：";
        break;
      default: break;
    }
    return true;
  }
  // Sub-ids 0x2050 and 0x7060 pair with kinds 0x2000 and 0x8000 here, and SetMemberTexts repeats
  // the same test to show the row. The two conditions must stay alike.
  if ((m_kind == 0x2000 && sub == 0x2050) || (m_kind == 0x8000 && sub == 0x7060)) {
    const std::vector<uint8_t> block = attrBlock(m_node, BZA_PIPE);
    if (block.size() < sizeof(ZBA_Pipe)) return false;
    ZBA_Pipe pipe;
    std::memcpy(&pipe, block.data(), sizeof pipe);
    r->maxRadius = pipe.radius;
  }
  return true;
}

// The rows of how the member is drawn and of its bend radius.
void ACD_CDialog::SetMemberTexts(const tagACD_DispRec& r) {
  const bool single = r.lineKindText == "単線図";
  const bool sleeve = m_kind == 0x4000 || m_kind == 0x5000;
  for (int id : {IDC_BDISP_SINGLE_WIDTH_LABEL, IDC_BDISP_SINGLE_WIDTH, IDC_BDISP_FLANGE_WIDTH_LABEL, IDC_BDISP_FLANGE_WIDTH})
    ShowCtl(id, single);
  for (int id : {IDC_BDISP_WIDTH1_LABEL, IDC_BDISP_WIDTH1, IDC_BDISP_WIDTH2_LABEL, IDC_BDISP_WIDTH2}) ShowCtl(id, !single);
  for (int id : {IDC_BDISP_WIDTH3_LABEL, IDC_BDISP_WIDTH3}) ShowCtl(id, !single && !sleeve);
  SetCtlText(IDC_BDISP_WIDTH1, m_widths[0]);
  SetCtlText(IDC_BDISP_WIDTH2, m_widths[1]);
  SetCtlText(IDC_BDISP_WIDTH3, sleeve ? "" : m_widths[2]);
  SetCtlText(IDC_BDISP_SINGLE_WIDTH, m_widths[3]);
  SetCtlText(IDC_BDISP_FLANGE_WIDTH, m_widths[4]);
  SetCtlText(IDC_BDISP_COLOR, m_colorText.empty() ? "情報なし" : m_colorText);
  SetCtlText(IDC_BDISP_LINE_TYPE, m_lineTypeText.empty() ? "情報なし" : m_lineTypeText);
  SetCtlText(IDC_BDISP_LINE_BOX, r.lineKindText);
  SetDisplayTexts(r);
  // Bend radius: ducts show it, pipes and sheath pipes a flexible member's maximum radius.
  for (int id : {IDC_BDISP_R_LABEL1, IDC_BDISP_R_LABEL2, IDC_BDISP_R2, IDC_BDISP_R_MAX_LABEL}) ShowCtl(id, false);
  const bool duct = m_kind == 0 || m_kind == 0x1000;
  ShowCtl(IDC_BDISP_R_LABEL, duct);
  ShowCtl(IDC_BDISP_R, duct);
  SetCtlText(IDC_BDISP_R, "");
  ShowCtl(IDC_BDISP_SLOPE_LABEL, m_kind == 0x2000);
  ShowCtl(IDC_BDISP_SLOPE, m_kind == 0x2000);
  SetCtlText(IDC_BDISP_SLOPE, m_slopeText);
  if (duct) {
    const uint16_t sub = m_subId;
    // With two radii the plain "R値：" label gives way to the two labels that name the ports; they
    // were set together with the radii in ReadBendRadii.
    if ((sub == 0x50 || sub == 0x60 || sub == 0x80) && r.radius1 > 0 && r.radius2 > 0) {
      ShowCtl(IDC_BDISP_R_LABEL, false);
      for (int id : {IDC_BDISP_R_LABEL1, IDC_BDISP_R_LABEL2, IDC_BDISP_R2}) ShowCtl(id, true);
      SetCtlText(IDC_BDISP_R_LABEL1, r.radiusLabel1);
      SetCtlText(IDC_BDISP_R_LABEL2, r.radiusLabel2);
      SetCtlText(IDC_BDISP_R, acdBdispRadiusText(r.radius1, r.factor1));
      SetCtlText(IDC_BDISP_R2, acdBdispRadiusText(r.radius2, r.factor2));
    } else if ((sub == 0x50 || sub == 0x60 || sub == 0x80) && r.radius1 > 0 && r.radius2 < 0) {
      SetCtlText(IDC_BDISP_R, "情報なし");
    } else {
      SetCtlText(IDC_BDISP_R, acdBdispRadiusText(r.radius1, r.factor1));
    }
  } else if ((m_kind == 0x2000 && m_subId == 0x2050) || (m_kind == 0x8000 && m_subId == 0x7060)) {
    // The maximum radius uses the second R row and its own label; the first row was already hidden
    // above because these kinds are not ducts.
    ShowCtl(IDC_BDISP_R2, true);
    ShowCtl(IDC_BDISP_R_MAX_LABEL, true);
    SetCtlText(IDC_BDISP_R2, r.maxRadius > 0 ? fmt("%.0f", r.maxRadius) : "情報なし");
  }
}

// The representation rows: a single-line duct or pipe shows its display sizes (filled and
// enabled when fixed) and a duct its single-line radius; a flexible, refrigerant or sheath pipe
// drawn single-line shows its R value in place of the representation; a double-line member
// shows none of these rows.
void ACD_CDialog::SetDisplayTexts(const tagACD_DispRec& r) {
  const int sizeRows[] = {IDC_BDISP_DSIZE_LABEL, IDC_BDISP_DSIZE, IDC_BDISP_DSIZE_UNIT, IDC_BDISP_FSIZE_LABEL,
                          IDC_BDISP_FSIZE_W_LABEL, IDC_BDISP_FSIZE, IDC_BDISP_FSIZE_UNIT, IDC_BDISP_FSIZE_H_LABEL,
                          IDC_BDISP_FSIZE_H, IDC_BDISP_FSIZE_H_UNIT, IDC_BDISP_SINGLE_R_LABEL, IDC_BDISP_SINGLE_R,
                          IDC_BDISP_SINGLE_R_UNIT};
  // Everything optional is hidden and blanked first, so each branch only has to turn on what it
  // needs and can return early.
  for (int id : sizeRows) ShowCtl(id, false);
  ShowCtl(IDC_BDISP_DISPLAY_UNIT, false);
  SetCtlText(IDC_BDISP_DISPLAY_LABEL, "表示：");
  SetCtlText(IDC_BDISP_DISPLAY, r.reprText);
  for (int id : {IDC_BDISP_DSIZE, IDC_BDISP_FSIZE, IDC_BDISP_FSIZE_H}) SetCtlText(id, "");
  SetCtlText(IDC_BDISP_SINGLE_R, "");
  const bool single = r.lineKindText == "単線図";
  if (!single) {
    // Kind 0x3000 is the exception: its representation row stays visible in double line.
    if (m_kind != 0x3000) {
      ShowCtl(IDC_BDISP_DISPLAY_LABEL, false);
      ShowCtl(IDC_BDISP_DISPLAY, false);
    }
    return;
  }
  ShowCtl(IDC_BDISP_DISPLAY_LABEL, true);
  ShowCtl(IDC_BDISP_DISPLAY, true);
  if (m_kind == 0x3000 || m_kind == 0x8000) {
    ShowCtl(IDC_BDISP_DISPLAY_UNIT, true);
    SetCtlText(IDC_BDISP_DISPLAY, fmt("%.2f", r.singleRadius));
    const uint32_t fig = m_node ? m_node->kind & 0xFFFF : 0;
    // Pipe types 16 to 18 are refrigerant pipes. They keep that label even when the figure is
    // FIG_KIND_MEMBER_600, whose other types are called flexible pipes; SetTitleText draws the
    // same line.
    const bool reib = r.pipeType >= 16 && r.pipeType <= 18;
    const char* label = m_kind == 0x8000 ? "さや管R値："
                        : fig == FIG_KIND_MEMBER_600 && !reib ? "フレキ管R値："
                                                               : "冷媒管R値：";
    SetCtlText(IDC_BDISP_DISPLAY_LABEL, label);
    if (m_kind == 0x3000)
      for (int id : {IDC_BDISP_FLOW_LABEL, IDC_BDISP_FLOW, IDC_BDISP_FLOW_UNIT, IDC_BDISP_LENGTH_LABEL, IDC_BDISP_LENGTH})
        ShowCtl(id, false);
    return;
  }
  // The sleeve kinds stop here with just the representation row; they have no display size rows.
  if (m_kind != 0 && m_kind != 0x1000 && m_kind != 0x2000) return;
  const bool fixed = r.reprText == "固定";
  const bool rect = m_kind == 0, pipe = m_kind == 0x2000;
  // The rectangular duct needs width and height for its flange, the others a single size. The W
  // label and the plain label stand at the same place, so only one of them is listed.
  std::vector<int> rows = {IDC_BDISP_DSIZE_LABEL, IDC_BDISP_DSIZE, IDC_BDISP_DSIZE_UNIT, IDC_BDISP_FSIZE,
                           IDC_BDISP_FSIZE_UNIT, rect ? IDC_BDISP_FSIZE_W_LABEL : IDC_BDISP_FSIZE_LABEL};
  if (rect) rows.insert(rows.end(), {IDC_BDISP_FSIZE_H_LABEL, IDC_BDISP_FSIZE_H, IDC_BDISP_FSIZE_H_UNIT});
  if (!pipe) rows.insert(rows.end(), {IDC_BDISP_SINGLE_R_LABEL, IDC_BDISP_SINGLE_R, IDC_BDISP_SINGLE_R_UNIT});
  for (int id : rows) ShowCtl(id, true);
  if (!pipe) SetCtlText(IDC_BDISP_SINGLE_R, fmt("%.2f", r.singleRadius));
  // At real size the rows are visible but blank and disabled; the values are written only for a
  // fixed representation.
  if (fixed) {
    SetCtlText(IDC_BDISP_DSIZE, fmt("%.2f", r.dispSizes[0]));
    SetCtlText(IDC_BDISP_FSIZE, fmt("%.2f", r.dispSizes[1]));
    if (rect) SetCtlText(IDC_BDISP_FSIZE_H, fmt("%.2f", r.dispSizes[2]));
  }
  for (int id : {IDC_BDISP_DSIZE_LABEL, IDC_BDISP_DSIZE, IDC_BDISP_DSIZE_UNIT, IDC_BDISP_FSIZE_LABEL,
                 IDC_BDISP_FSIZE_W_LABEL, IDC_BDISP_FSIZE, IDC_BDISP_FSIZE_UNIT, IDC_BDISP_FSIZE_H_LABEL,
                 IDC_BDISP_FSIZE_H, IDC_BDISP_FSIZE_H_UNIT})
    EnableCtl(id, fixed);
}

// Must name the same combo that ArrangeControls makes visible, otherwise the port list would be
// filled into a hidden control.
int ACD_CDialog::PortCombo() const { return IsSleeve() ? IDC_BDISP_SLEEVE_PORT : IDC_BDISP_PORT; }

// Needs the results of GatherMember. SetupTexts comes first because it decides which port combo
// and rows are in use; only then is the combo filled and a port shown. Row i stands for m_ports[i]
// and is labelled i + 1, so the label counts the listed ports and may differ from the member's own
// port number.
void ACD_CDialog::SetupDialog() {
  SetupTexts();
  const int combo = PortCombo();
  ComboReset(combo);
  for (size_t i = 0; i < m_ports.size(); ++i) ComboAdd(combo, whole(static_cast<double>(i + 1)));
  // A single level is shown here, so the row for the lower one is hidden.
  // ACD_CBdispPipe::SetHeightTexts shows it again for its pair of levels.
  ShowCtl(IDC_BDISP_LEVEL_LOW, false);
  ShowCtl(IDC_BDISP_SLEEVE_LEVEL_LOW, false);
  if (!m_ports.empty()) {
    // A current port outside the list falls back to the first entry.
    const unsigned cur = m_curPort >= 0 && size_t(m_curPort) < m_ports.size() ? unsigned(m_curPort) : 0;
    ComboSetCurSel(combo, int(cur));
    // The rows are filled by a direct call, because setting a combo's selection from code does not
    // send CBN_SELCHANGE.
    SelectPort(cur);
  }
  // With one port or none there is nothing to choose.
  EnableCtl(combo, m_ports.size() > 1);
}

// A sleeve shows its own rows in place of the member's: the sleeve box with its kind and link
// (its collar and flange rows kept hidden, enabled for a real sleeve only), its category and
// length, and the sleeve port box; the member's category, length, port, level, size and flow
// rows are hidden. Any other member the reverse.
void ACD_CDialog::ArrangeControls() {
  const bool sleeve = IsSleeve();
  // This loop depends on the numbering: the ids from the port box to the second unit must stay
  // consecutive, and an id placed among them is shown and hidden along with them. The collar and
  // flange loop further down relies on the same kind of run.
  for (int id = IDC_BDISP_SLEEVE_PORT_BOX; id <= IDC_BDISP_SLEEVE_UNIT2; ++id) ShowCtl(id, sleeve);
  for (int id : {IDC_BDISP_SLEEVE_BOX, IDC_BDISP_SLEEVE_KIND_LABEL, IDC_BDISP_SLEEVE_KIND, IDC_BDISP_LINK_LABEL,
                 IDC_BDISP_LINK, IDC_BDISP_SLEEVE_CATEGORY_LABEL, IDC_BDISP_SLEEVE_CATEGORY,
                 IDC_BDISP_SLEEVE_LENGTH_LABEL, IDC_BDISP_SLEEVE_LENGTH})
    ShowCtl(id, sleeve);
  ShowCtl(IDC_BDISP_SLEEVE_LEVEL_LOW, false);
  for (int id = IDC_BDISP_COLLAR_LABEL; id <= IDC_BDISP_FLANGE; ++id) {
    ShowCtl(id, false);
    EnableCtl(id, sleeve && m_sleeve.real);
  }
  for (int id : {IDC_BDISP_CATEGORY, IDC_BDISP_LENGTH_LABEL, IDC_BDISP_LENGTH, IDC_BDISP_PORT_LABEL, IDC_BDISP_PORT,
                 IDC_BDISP_LEVEL_LABEL, IDC_BDISP_LEVEL, IDC_BDISP_HEIGHT_REF, IDC_BDISP_SIZE_LABEL, IDC_BDISP_LETTER1,
                 IDC_BDISP_LETTER2, IDC_BDISP_SIZE1, IDC_BDISP_SIZE2, IDC_BDISP_UNIT1, IDC_BDISP_UNIT2,
                 IDC_BDISP_FLOW_LABEL, IDC_BDISP_FLOW, IDC_BDISP_FLOW_UNIT})
    ShowCtl(id, !sleeve);
  // The sleeve texts below are written only for a sleeve; for another member these rows are hidden
  // and their old contents do not matter.
  if (!sleeve) return;
  ShowCtl(IDC_BDISP_LEVEL_LOW, false);
  SetCtlText(IDC_BDISP_SLEEVE_KIND, m_sleeve.kind);
  SetCtlText(IDC_BDISP_LINK, m_sleeve.link);
  SetCtlText(IDC_BDISP_COLLAR, m_sleeve.collar);
  SetCtlText(IDC_BDISP_FLANGE, m_sleeve.flange);
  SetCtlText(IDC_BDISP_SLEEVE_PORT_BOX, m_sleeve.portCaption);
  SetCtlText(IDC_BDISP_SLEEVE_LENGTH, m_length > 0 ? fmt("%.0f", m_length) : "情報なし");
}

void ACD_CDialog::SetupTexts() {
  SetTitleText();
  SetNameTexts();
  SetUseText();
  SetFluidText();
  SetCtlText(IDC_BDISP_LENGTH, m_length > 0 ? fmt("%.0f", m_length) : "情報なし");
  // Comes before ShowHeights on purpose: it shows the port, level, size and flow rows of an
  // ordinary member, which ShowHeights then hides to make room.
  ArrangeControls();
  // A member without ports shows its points' heights instead.
  m_heights = Z_CBzi(m_node, 1).GetFlngCnt() < 1;
  if (m_heights) ShowHeights();
}

// Puts the heights of the member's first points where the port rows were. Rows are addressed as a
// base id plus i, so those ids must stay consecutive and the template must hold as many rows as
// ACD_BDISP_HEIGHT_ROWS.
void ACD_CDialog::ShowHeights() {
  SetCtlText(IDC_BDISP_PORT_BOX, "高さ情報");
  for (int id : {IDC_BDISP_PORT_LABEL, IDC_BDISP_PORT, IDC_BDISP_LEVEL_LABEL, IDC_BDISP_LEVEL_LOW, IDC_BDISP_LEVEL,
                 IDC_BDISP_HEIGHT_REF, IDC_BDISP_SIZE_LABEL, IDC_BDISP_LETTER1, IDC_BDISP_LETTER2, IDC_BDISP_SIZE1,
                 IDC_BDISP_SIZE2, IDC_BDISP_UNIT1, IDC_BDISP_UNIT2, IDC_BDISP_FLOW_LABEL, IDC_BDISP_FLOW,
                 IDC_BDISP_FLOW_UNIT})
    ShowCtl(id, false);
  Z_CBziComn c(m_node);
  BGB_CSheet* sheet = m_node ? bfigGetNodeSheet(m_node) : nullptr;
  const int n = std::min(c.GetVectPoiNum(), ACD_BDISP_HEIGHT_ROWS);
  for (int i = 0; i < ACD_BDISP_HEIGHT_ROWS; ++i) {
    tagRPT3 p{};
    // The conditions run from left to right, so a point is asked for only below the count, and the
    // height is converted only when there is a sheet. A row that fails any of them is hidden and
    // blanked.
    const bool shown = i < n && c.GetVectPoi(i, &p) && sheet;
    ShowCtl(IDC_BDISP_HEIGHT1_LABEL + i, shown);
    ShowCtl(IDC_BDISP_HEIGHT1 + i, shown);
    if (!shown) {
      SetCtlText(IDC_BDISP_HEIGHT1 + i, "");
      continue;
    }
    SetCtlText(IDC_BDISP_HEIGHT1 + i, LevelText(accScaleByView2(p.z, sheet)));
  }
}

// A section gives no level. The integer cast makes anything between -1 and 1 read "±    0". Above
// that a full-width plus is added, 1250.4 giving "＋1250", while a negative level keeps the minus
// sign of the format, -300 giving "-300".
std::string ACD_CDialog::LevelText(double lv) const {
  if (m_planKind == 2) return "情報なし";
  if (static_cast<int>(lv) == 0) return m_levelRef + "±    0";
  return m_levelRef + (lv > 0 ? fmt("＋%.0f", lv) : fmt("%.0f", lv));
}

void ACD_CDialog::SetTitleText() {
  const uint32_t fig = m_node ? m_node->kind & 0xFFFF : 0;
  std::string title;
  // Tested before the kind, so a support gets its own title whatever family its kind code belongs
  // to.
  if (m_node && bobjSend(m_node, ZFG_MSG_IS_SUPPORT, nullptr) == 1) {
    SetWindowText("部材情報（支持金物）");
    return;
  }
  switch (m_kind) {
    case 0: title = "部材情報（角ダクト）"; break;
    // A round duct is named by its figure kind; a figure of neither kind leaves the title empty.
    case 0x1000:
      title = fig == FIG_KIND_MEMBER_600 ? "部材情報（ダクト）" : fig == FIG_KIND_MEMBER ? "部材情報（丸ダクト）" : "";
      break;
    case 0x2000: title = "部材情報（配管）"; break;
    case 0x4000:
    case 0x5000: title = "部材情報（スリーブ）"; break;
    case 0x8000: title = "部材情報（さや管）"; break;
    default:
      if (fig == FIG_KIND_MEMBER_600) {
        // A flexible pipe by its pipe type; the refrigerant types are refrigerant pipes.
        ZBA_Route route{};
        acmdBziGetAttrBlock(m_node, &route);
        const uint8_t type = route.subKind;
        // A known type is added after a colon: type 2 gives "部材情報（フレキ管：被覆銅管）". A type other than
        // 0, 1, 2 and 16 to 18 gives the plain flexible pipe title.
        title = type >= 16 && type <= 18 ? "部材情報（冷媒管）"
                : std::string("部材情報（フレキ管") + (type == 1 ? "：単管" : type == 0 ? "：ペアチューブ" : type == 2 ? "：被覆銅管" : "") + "）";
      } else if (fig == FIG_KIND_MEMBER) {
        title = "部材情報（冷媒管）";
      }
      break;
  }
  SetWindowText(title.c_str());
}

std::string acdBdispFluidName(const B_CAEAR<tagZMF_RyutaiMaster>& fluids, int index) {
  if (index < 0 || static_cast<uint32_t>(index) >= fluids.count || !fluids.data) return "????";
  const char* name = fluids.data[index].name;
  return std::string(name, strnlen(name, sizeof fluids.data[index].name));
}

void ACD_CDialog::SetFluidText() {
  // Only pipes, kind 0x3000 and sheath pipes carry a fluid. The others get an empty label as well
  // as an empty text.
  const bool fluid = m_kind == 0x2000 || m_kind == 0x3000 || m_kind == 0x8000;
  m_fluidLabel = fluid ? "流体：" : "";
  m_fluidText = fluid ? m_fluidName : "";
}

void ACD_CDialog::SetNameTexts() { SetCtlText(IDC_BDISP_NAME1, m_code); }

int ACD_CDialog::SetUseText() {
  const uint32_t fig = m_node ? m_node->kind & 0xFFFF : 0;
  // The symbol is shown for FIG_KIND_MEMBER figures only; another figure reads "未設定" even when its
  // use has one. The return value tells whether a symbol was shown, not whether the use has a
  // name.
  const bool symbol = fig == FIG_KIND_MEMBER && !m_useSymbol.empty();
  SetCtlText(IDC_BDISP_USE_SYMBOL, symbol ? m_useSymbol : "未設定");
  SetCtlText(IDC_BDISP_USE_NAME, m_useName.empty() ? "未設定" : m_useName);
  return symbol ? 1 : 0;
}

void ACD_CDialog::SetHeightTexts(const tagACD_DispRec& r) {
  const std::string level = LevelText(r.level);
  const bool sleeve = IsSleeve();
  SetCtlText(sleeve ? IDC_BDISP_SLEEVE_LEVEL : IDC_BDISP_LEVEL, level);
  static const char* const kRefs[] = {"下端", "上端", "中心"};
  // The height reference tells which edge of a rectangular section the level belongs to, so round
  // members and sections leave it blank. The order of kRefs is the meaning of the setting: 0 is
  // the lower edge, 1 the upper, 2 the centre.
  const bool rect = m_kind == 0 || m_kind == 0x4000;
  SetCtlText(sleeve ? IDC_BDISP_SLEEVE_HEIGHT_REF : IDC_BDISP_HEIGHT_REF,
             rect && m_planKind != 2 && m_heightRef <= 2 ? kRefs[m_heightRef] : "");
}

ACD_CBdispPipe::ACD_CBdispPipe(HWND parent) : ACD_CDialog(&kPipeTemplate, parent) {}

// A pipe's ports are offered by height instead of by number. Only the first two ports count, and
// with fewer the numbered list of the base dialog is used.
void ACD_CBdispPipe::SetupDialog() {
  SetupTexts();
  const int combo = PortCombo();
  ComboReset(combo);
  if (m_ports.size() < 2) return ACD_CDialog::SetupDialog();
  const double l0 = m_ports[0].level, l1 = m_ports[1].level;
  m_low = std::min(l0, l1);
  m_high = std::max(l0, l1);
  // The lower level is added first, so row order is height order and the item data carries the
  // place in m_ports. With port levels 2800 and 2500, row 0 is 2500 with data 1 and row 1 is 2800
  // with data 0.
  for (double lv : {m_low, m_high})
    ComboAdd(combo, acdBdispLevelText(m_levelRef, lv, 7) + "の口の情報", lv == l0 ? 0 : 1);
  // The upper end first.
  const unsigned upper = m_high == l0 ? 0 : 1;
  SelectPort(upper);
  // Row 1 holds the upper level by the order of adding above, so it matches the port just shown.
  ComboSetCurSel(combo, 1);
}

// The record is ignored: both levels stay on view whichever end is chosen, taken from the m_low
// and m_high that SetupDialog worked out. A section shows dashes in both places, and the height
// reference is cleared.
void ACD_CBdispPipe::SetHeightTexts(const tagACD_DispRec&) {
  const bool sleeve = IsSleeve();
  const int low = sleeve ? IDC_BDISP_SLEEVE_LEVEL_LOW : IDC_BDISP_LEVEL_LOW;
  ShowCtl(low, true);
  const bool section = m_planKind == 2;
  SetCtlText(low, section ? "-----" : acdBdispLevelText(m_levelRef, m_low, 5));
  SetCtlText(sleeve ? IDC_BDISP_SLEEVE_LEVEL : IDC_BDISP_LEVEL,
             section ? "-----" : acdBdispLevelText(m_levelRef, m_high, 5));
  SetCtlText(sleeve ? IDC_BDISP_SLEEVE_HEIGHT_REF : IDC_BDISP_HEIGHT_REF, "");
}

bool ACD_CBdispPipe::OnCtlNotify(int id, int code, intptr_t) {
  if ((id != IDC_BDISP_PORT && id != IDC_BDISP_SLEEVE_PORT) || code != CBN_SELCHANGE) return false;
  const int sel = ComboGetCurSel(id);
  // The row is in height order, so the port comes from the item data and not from the row number
  // as in the base dialog.
  if (sel >= 0) SelectPort(static_cast<unsigned>(ComboItemData(id, sel)));
  return true;
}

// An index past the list is ignored and the dialog keeps showing the port it had.
void ACD_CDialog::SelectPort(unsigned index) {
  if (index < m_ports.size()) ShowPort(m_ports[index]);
}

// Rewrites everything that can differ between ports. What belongs to the member as a whole, such
// as name, use, length and title, was set once by SetupTexts and is not touched. A value that is
// missing for this port must therefore still be written as blank, or the last port's text would
// stay.
void ACD_CDialog::ShowPort(const tagACD_DispRec& r) {
  const bool sleeve = IsSleeve();
  SetCtlText(sleeve ? IDC_BDISP_SLEEVE_CATEGORY : IDC_BDISP_CATEGORY,
             r.memberSide == 1 ? "衛生部材" : r.memberSide == 2 ? "空調部材" : "情報なし");
  SetMemberTexts(r);
  SetHeightTexts(r);
  SetSizeTexts(r);
  SetFlowTexts(r);
}

void ACD_CDialog::SetSizeTexts(const tagACD_DispRec& r) {
  const bool sleeve = IsSleeve();
  // Kinds that use one size ignore the second, and empty parts of the result clear their controls,
  // so nothing of the previous port is left.
  const tagACD_SizeTexts t = acdBdispSizeTexts(m_kind, r.size1, r.size2);
  SetCtlText(sleeve ? IDC_BDISP_SLEEVE_SIZE_LABEL : IDC_BDISP_SIZE_LABEL, t.label);
  SetCtlText(sleeve ? IDC_BDISP_SLEEVE_LETTER1 : IDC_BDISP_LETTER1, t.letter1);
  SetCtlText(sleeve ? IDC_BDISP_SLEEVE_LETTER2 : IDC_BDISP_LETTER2, t.letter2);
  SetCtlText(sleeve ? IDC_BDISP_SLEEVE_SIZE1 : IDC_BDISP_SIZE1, t.value1);
  SetCtlText(sleeve ? IDC_BDISP_SLEEVE_SIZE2 : IDC_BDISP_SIZE2, t.value2);
  SetCtlText(sleeve ? IDC_BDISP_SLEEVE_UNIT1 : IDC_BDISP_UNIT1, t.unit1);
  SetCtlText(sleeve ? IDC_BDISP_SLEEVE_UNIT2 : IDC_BDISP_UNIT2, t.unit2);
}

void ACD_CDialog::SetFlowTexts(const tagACD_DispRec& r) {
  // Pipes and sheath pipes carry water, so label and unit change with them; kind 0x3000 and the
  // sleeves have no flow and get three empty texts. The unit style changes only the way the unit
  // is written: "[L/min]" or "[l/min]", "[m3/h]" or "[CMH]". The number is not converted.
  const bool water = m_kind == 0x2000 || m_kind == 0x8000;
  const bool none = m_kind == 0x3000 || m_kind == 0x4000 || m_kind == 0x5000;
  SetCtlText(IDC_BDISP_FLOW_LABEL, none ? "" : water ? "流量：" : "風量：");
  SetCtlText(IDC_BDISP_FLOW, none ? "" : acdBdispFlowText(r.flow));
  SetCtlText(IDC_BDISP_FLOW_UNIT, none ? "" : water ? (m_flowUnitStyle ? "[l/min]" : "[L/min]")
                                                    : (m_flowUnitStyle ? "[CMH]" : "[m3/h]"));
}

// Both port combos are accepted, because only one is in use for a given member. Here the row
// number is the index into m_ports. A negative selection is swallowed without a change, and false
// passes other notifications on.
bool ACD_CDialog::OnCtlNotify(int id, int code, intptr_t) {
  if ((id != IDC_BDISP_PORT && id != IDC_BDISP_SLEEVE_PORT) || code != CBN_SELCHANGE) return false;
  const int sel = ComboGetCurSel(id);
  if (sel >= 0) SelectPort(static_cast<unsigned>(sel));
  return true;
}

// "閉じる" of the information dialogs ends the command.
void acdBdispEndCommand() {
  // The message is posted, not sent, so it waits in the queue and the caller can go on closing its
  // dialog first. Without a main window nothing happens.
  if (CWnd* main = AfxGetMainWnd()) ::PostMessageA(main->m_hWnd, 1500, 13, 0);
}

void ACD_CDialog::OnOK() {
  acdBdispEndCommand();
  ADL_CDialog::OnOK();
}

// ---- equipment ----------------------------------------------------------------------------------

namespace {

// The values sit in edit fields and the labels in statics. Labels with their own id instead of -1
// change with the equipment or port and are written by SetupDialog and SelectPort.
const ADL_CtlDef kKControls[] = {
    {-1, K::Static, "大分類：", 6, 8, 50, 10, false, nullptr, false},
    {IDC_KDISP_LARGE, K::Edit, "", 60, 6, 170, 12, false, nullptr, false},
    {-1, K::Static, "中分類：", 6, 22, 50, 10, false, nullptr, false},
    {IDC_KDISP_MIDDLE, K::Edit, "", 60, 20, 170, 12, false, nullptr, false},
    {-1, K::Static, "小分類：", 6, 36, 50, 10, false, nullptr, false},
    {IDC_KDISP_SMALL, K::Edit, "", 60, 34, 170, 12, false, nullptr, false},
    {-1, K::Static, "部品名称：", 6, 50, 50, 10, false, nullptr, false},
    {IDC_KDISP_NAME, K::Edit, "", 60, 48, 170, 12, false, nullptr, false},
    {-1, K::Static, "部品コード：", 6, 64, 50, 10, false, nullptr, false},
    {IDC_KDISP_CODE, K::Edit, "", 60, 62, 100, 12, false, nullptr, false},
    {-1, K::Static, "ｽﾄｯｸ分類：", 6, 78, 50, 10, false, nullptr, false},
    {IDC_KDISP_STOCK, K::Edit, "", 60, 76, 100, 12, false, nullptr, false},
    {-1, K::Static, "登録方法：", 6, 92, 50, 10, false, nullptr, false},
    {IDC_KDISP_METHOD, K::Edit, "", 60, 90, 60, 12, false, nullptr, false},
    {-1, K::Static, "配置方向：", 6, 106, 50, 10, false, nullptr, false},
    {IDC_KDISP_DIRECTION, K::Edit, "", 60, 104, 60, 12, false, nullptr, false},
    {-1, K::Static, "ＦＬ高さ：", 6, 120, 50, 10, false, nullptr, false},
    {IDC_KDISP_FL, K::Edit, "", 60, 118, 60, 12, false, nullptr, false},
    {IDC_KDISP_EQUIP_FLOW_LABEL, K::Static, "", 130, 120, 40, 10, false, nullptr, false},
    {IDC_KDISP_EQUIP_FLOW, K::Edit, "", 172, 118, 58, 12, false, nullptr, false},
    {-1, K::Static, "口番号(&B)：", 6, 140, 50, 10, false, nullptr, false},
    {IDC_KDISP_PORT, K::ComboList, "", 60, 138, 50, 80, false, nullptr, false},
    {-1, K::Static, "接続部材：", 6, 156, 50, 10, false, nullptr, false},
    {IDC_KDISP_MEMBER, K::Edit, "", 60, 154, 80, 12, false, nullptr, false},
    {-1, K::Static, "用途：", 6, 170, 50, 10, false, nullptr, false},
    {IDC_KDISP_USE, K::Edit, "", 60, 168, 100, 12, false, nullptr, false},
    {-1, K::Static, "ＦＬ：", 6, 184, 50, 10, false, nullptr, false},
    {IDC_KDISP_PORT_FL, K::Edit, "", 60, 182, 60, 12, false, nullptr, false},
    {-1, K::Static, "サイズ：", 6, 198, 50, 10, false, nullptr, false},
    {IDC_KDISP_LETTER1, K::Static, "", 60, 198, 14, 10, false, nullptr, false},
    {IDC_KDISP_SIZE1, K::Edit, "", 76, 196, 40, 12, false, nullptr, false},
    {IDC_KDISP_LETTER2, K::Static, "", 120, 198, 14, 10, false, nullptr, false},
    {IDC_KDISP_SIZE2, K::Edit, "", 136, 196, 40, 12, false, nullptr, false},
    {IDC_KDISP_FLOW_LABEL, K::Static, "", 6, 212, 50, 10, false, nullptr, false},
    {IDC_KDISP_FLOW, K::Edit, "", 60, 210, 60, 12, false, nullptr, false},
    {IDC_KDISP_DESIGN_LIST, K::List, "", 6, 226, 229, 78, false, nullptr, false},
    {IDOK, K::Button, "閉じる", 60, 308, 50, 14, false, nullptr, false},
    {57670, K::Button, "ﾍﾙﾌﾟ(&H)", 130, 308, 50, 14, false, nullptr, false},
};
const ADL_DlgTemplate kKTemplate = {ACD_KDISP_TEMPLATE, "機器情報", 241, 330, "ＭＳ Ｐゴシック", 10, kKControls,
                                    static_cast<int>(sizeof(kKControls) / sizeof(kKControls[0]))};

// A use number with its shown name. The same number has different names by port kind: 0 is supply
// air in the air table and soil water in the drain table, so the table must be chosen before the
// number is looked up.
struct UseName {
  int16_t code;
  const char* name;
};
const UseName kAirUses[] = {{0, "給気"}, {1, "還気"}, {2, "外気"}, {3, "換気"}, {5, "排気"}, {6, "排煙"}, {254, "用途なし"}, {255, "その他"}};
const UseName kWaterUses[] = {
    {2, "通気"},           {3, "給水(上水)"},     {5, "給水(中水)"},     {6, "給湯(送り)"},     {7, "給湯(返り)"},
    {8, "膨張"},           {9, "消火"},           {10, "連結送水"},      {11, "スプリンクラー"}, {12, "ガス"},
    {13, "蒸気"},          {14, "還水"},          {15, "温水(送り)"},    {16, "温水(返り)"},    {17, "冷水(送り)"},
    {18, "冷水(返り)"},    {19, "冷却水(送り)"},  {20, "冷却水(返り)"},  {22, "冷温水(送り)"},  {23, "冷温水(返り)"},
    {25, "油"},            {26, "空気抜き"},      {27, "高温水"},        {29, "その他"},        {30, "追焚き(送り)"},
    {31, "追焚き(返り)"},  {254, "用途なし"}};
const UseName kDrainUses[] = {{0, "汚水"}, {1, "雑排水"}, {24, "ドレン"}, {28, "雨水"}};

// The numbers have gaps, so the table is searched instead of indexed. N is taken from the array,
// which lets entries be added without a count to maintain. A number that is not listed reads the
// same as 254, "用途なし".
template <size_t N>
std::string lookUp(const UseName (&table)[N], int16_t code) {
  for (const UseName& u : table)
    if (u.code == code) return u.name;
  return "用途なし";
}

}  // namespace

// Sorts a port into the kinds SelectPort works with: 0 rectangular duct, 1 round duct, 2 pipe, 3
// drain, 4 refrigerant or flexible pipe. It may also change the record, so the caller has to pass
// the one it goes on to use.
int acdKDispPortKind(ZOB_CConnectAttrParm* rec, int equipClass) {
  const int16_t u = rec->usage;
  switch (rec->kind) {
    case 0:
      // Equipment class 6 treats the four numbers of the drain table as drains; the other classes
      // only 24. Usage 1 is thus a drain for class 6 and a plain pipe elsewhere. The list here and
      // kDrainUses must be kept in step.
      if (equipClass == 6) return (u == 0 || u == 1 || u == 24 || u == 28) ? 3 : 2;
      return u == 24 ? 3 : 2;
    case 2:
      if (equipClass != 6) return 0;
      break;
    case 3: return 1;
    case 4: return 4;
    default: break;
  }
  // Reached by unlisted kinds and by kind 2 in class 6. The record becomes a pipe port with usage
  // 254, so its name reads "用途なし". A second call on it takes the first branch and again answers 2,
  // so repeated selection is stable.
  rec->kind = 0;
  rec->usage = 254;
  return 2;
}

std::string acdKDispUseName(int portKind, const ZOB_CConnectAttrParm& rec) {
  const int16_t u = rec.usage;
  const uint8_t t = rec.refrSubtype;
  switch (portKind) {
    case 0:
    case 1: return lookUp(kAirUses, u);
    case 2: return lookUp(kWaterUses, u);
    case 3: return lookUp(kDrainUses, u);
    default:
      // For this kind the usage alone is not enough: 6 with subtype 1 is a single tube and with
      // subtype 2 a covered copper tube. Only 21 ignores the subtype, and a pair that is not
      // listed reads "用途なし".
      if (u == 3 && t == 2) return "被覆銅管 給水";
      if (u == 6 && t == 1) return "単管 給湯";
      if (u == 6 && t == 2) return "被覆銅管 給湯";
      if (u == 15 && t == 0) return "ﾍﾟｱﾁｭｰﾌﾞ 温水";
      if (u == 21) return "冷媒";
      if (u == 30 && t == 0) return "ﾍﾟｱﾁｭｰﾌﾞ 追焚";
      if (u == 30 && t == 1) return "単管 追焚";
      return "用途なし";
  }
}

ACD_CKDisp::ACD_CKDisp(HWND parent) : ADL_CDialog("aerolith.DLL", 1, &kKTemplate, parent) {}

// Answers true in every case, even for a missing or dead node, where nothing is read and the
// members stay as they were. A single query that fails does not stop the others.
bool ACD_CKDisp::GatherMember() {
  if (!m_node || !bfigIsAlive(m_node)) return true;
  char name[ZCO_NAME_BYTES] = {};
  if (bobjSend(m_node, ZCO_MSG_NAME_GET, name) == 0) m_name = name;
  char code[32] = {};
  if (zcompGetCode(m_node, code, sizeof code)) m_code = code;
  ZCO_CompClass cls{};
  if (bobjSend(m_node, ZCO_MSG_CLASS_GET, &cls) == 0) {
    m_large = cls.large, m_middle = cls.middle, m_small = cls.small;
    m_stock = cls.mark == 1 ? "分類①" : cls.mark == 2 ? "分類②" : "";
  }
  // The FL height is the part's level where it is drawn in a plan.
  m_noFlHeight = true;
  BGB_CZum* zum = bfigGetNodeZum(m_node);
  double level = 0;
  if (zum && zum->side.GetKindOfPlan() == 1 && bobjSend(m_node, ZCO_MSG_LEVEL_GET, &level) == 0) {
    m_flHeight = static_cast<int32_t>(level);
    m_noFlHeight = false;
  }
  m_siyo.RemoveAll();
  bobjSend(m_node, ZCO_MSG_SIYO_GET, &m_siyo);
  m_flows.clear();
  int32_t kinds = 0;
  // Bit 0 of the answer decides which values are read: air when it is set, the other flow when any
  // other bit is. An answer of 0 leaves m_flows empty, which hides the equipment's flow row.
  if (bobjSend(m_node, ZFG_MSG_PORT_VALUE_KINDS, &kinds) == 0 && kinds != 0) {
    m_air = (kinds & 1) != 0;
    ZFG_PortValueRec rec;
    rec.kind = m_air ? ZFG_PORT_VALUE_AIR : ZFG_PORT_VALUE_FLOW;
    if (bobjSend(m_node, ZFG_MSG_PORT_VALUE_READ, &rec) == 0)
      for (int i = 0; i < rec.values.GetSize(); ++i) m_flows.push_back(rec.values[i]);
  }
  m_ports.clear();
  m_levels.clear();
  m_marks.clear();
  B_CAEAR<B_FigNode*> kids(4, 4);
  bfigGetChildren(m_node, &kids);
  for (uint32_t i = 0; i < kids.count; ++i) {
    B_FigNode* k = kids.data[i];
    // The low 16 bits tell the kind of figure, so children that are not ports are passed over.
    if (!k || (k->kind & 0xFFFF) != FIG_KIND_PORT) continue;
    ZOB_CConnectAttrParm rec;
    // Clears the record before the query, so a port that does not answer is listed with zeros
    // instead of leftover bytes.
    std::memset(static_cast<void*>(&rec), 0, sizeof rec);
    bobjSend(k, ZFG_MSG_PORT_RECORD_GET, &rec);
    double level = 0;
    bobjSend(k, ZFG_MSG_PORT_LEVEL_GET, &level);
    // Record and level are added together, so one index serves both lists, as SelectPort expects.
    // A mark is added only when the form has a second point, so m_marks can be shorter and must
    // not be indexed by port.
    m_ports.push_back(rec);
    m_levels.push_back(level);
    B_CFormVctPt form;
    if (bobjGetForm(k, &form) && form.GetNum() >= 2) m_marks.push_back(form.GetPt(1));
  }
  return true;
}

void ACD_CKDisp::SetupDialog() {
  SetWindowText("機器情報");
  SetCtlText(IDC_KDISP_LARGE, m_large);
  SetCtlText(IDC_KDISP_MIDDLE, m_middle);
  SetCtlText(IDC_KDISP_SMALL, m_small);
  SetCtlText(IDC_KDISP_NAME, m_name);
  SetCtlText(IDC_KDISP_STOCK, m_stock);
  SetCtlText(IDC_KDISP_CODE, m_code);
  // Registration and placement as a part placed by its real size in plan, the FL height not known.
  SetCtlText(IDC_KDISP_METHOD, "実寸");
  SetCtlText(IDC_KDISP_DIRECTION, "平面");
  SetCtlText(IDC_KDISP_FL, m_noFlHeight ? "------" : fmt("%.0f", m_flHeight));
  // The equipment's own flow, shown when it takes one.
  ShowCtl(IDC_KDISP_EQUIP_FLOW_LABEL, !m_flows.empty());
  ShowCtl(IDC_KDISP_EQUIP_FLOW, !m_flows.empty());
  if (!m_flows.empty()) {
    SetCtlText(IDC_KDISP_EQUIP_FLOW_LABEL, m_air ? "風量：" : "流量：");
    // The first value stands for the equipment as a whole. trunc comes before the format, which
    // would otherwise round: 99.7 shows as 99, not 100. A negative value means not set.
    SetCtlText(IDC_KDISP_EQUIP_FLOW, m_flows[0] < 0 ? "未設定" : fmt("%.0f", std::trunc(m_flows[0])));
  }
  // The design data, one row each: item, value and unit.
  if (!m_list.m_hWnd) {
    m_list.SubclassDlgItem(IDC_KDISP_DESIGN_LIST, this);
    m_list.InitNewCtrl();
    RECT client{};
    m_list.GetClientRect(&client);
    const int width = client.right - client.left;
    // The widths are shares of the client area, multiplied before the division to keep integer
    // precision: a width of 300 gives 120, 120 and 60.
    m_list.AddColumn("項目", width * 4 / 10, 0);
    m_list.AddColumn("値", width * 4 / 10, 0);
    m_list.AddColumn("単位", width * 2 / 10, 0);
  }
  m_list.DeleteAllItems();
  for (int i = 0; i < m_siyo.GetSize(); ++i) {
    // Works on a copy, so building the texts leaves the stored record as it was read.
    ZSA_CAttrRec rec = *m_siyo.GetRec(i);
    rec.MakeText();
    const int row = m_list.InsertItem(i, rec.itemText);
    // Uses the row number that InsertItem returned, so value and unit land beside their item even
    // if the list placed it elsewhere.
    m_list.SetItemText(row, 1, rec.valueText);
    m_list.SetItemText(row, 2, rec.unitText);
  }
  ComboReset(IDC_KDISP_PORT);
  EnableCtl(IDC_KDISP_PORT, !m_ports.empty());
  // Set before the return below, so equipment without ports still shows a use.
  SetCtlText(IDC_KDISP_USE, "用途なし");
  if (m_ports.empty()) return;
  for (size_t i = 0; i < m_ports.size(); ++i) ComboAdd(IDC_KDISP_PORT, whole(static_cast<double>(i + 1)));
  ComboSetCurSel(IDC_KDISP_PORT, 0);
  SelectPort(0);
}

void ACD_CKDisp::SelectPort(int index) {
  if (index < 0 || static_cast<size_t>(index) >= m_ports.size()) return;
  // A reference, because acdKDispPortKind may rewrite the record, and the use name at the end must
  // see the rewritten usage.
  ZOB_CConnectAttrParm& r = m_ports[static_cast<size_t>(index)];
  // The equipment class is held in bits 18 to 21 of the node's kind: a kind of 0x180000 shifted
  // right by 18 gives 6. Class 6 changes the member names below and how the port kind is found.
  const int c = static_cast<int>((m_node->kind >> 18) & 0xF);
  const int kind = acdKDispPortKind(&r, c);
  const bool san = c == 6;
  const char* member = "";
  // The defaults suit a port with one whole-number size under the letter Ａ. The cases below
  // replace only what differs.
  std::string l1 = "Ａ:", l2, v1 = whole(r.size1), v2;
  switch (kind) {
    case 0: l1 = "Ｗ:", l2 = "Ｈ:", v2 = whole(r.size2), member = san ? "" : "角ダクト"; break;
    case 1: l1 = "Ｄ:", member = san ? "ダクト" : "丸ダクト"; break;
    case 2: member = san ? "一般配管" : "配管"; break;
    case 3: member = san ? "排水管" : "ドレネジ"; break;
    default:
      member = san ? "フレキ管" : "冷媒管";
      v1 = fmt("%.1f", r.GetReibSize1());
      // Subtype 2 is a covered copper tube, which keeps the letter Ａ and a single size. The others
      // show Ｇ and Ｌ, with one decimal each.
      if (r.refrSubtype != 2) l1 = "Ｇ:", l2 = "Ｌ:", v2 = fmt("%.1f", r.GetReibSize2());
      break;
  }
  SetCtlText(IDC_KDISP_LETTER1, l1);
  SetCtlText(IDC_KDISP_LETTER2, l2);
  SetCtlText(IDC_KDISP_SIZE1, v1);
  SetCtlText(IDC_KDISP_SIZE2, v2);
  // An empty second letter also means that there is no second size, so its field is hidden.
  ShowCtl(IDC_KDISP_SIZE2, !l2.empty());
  SetCtlText(IDC_KDISP_MEMBER, member);
  // Kinds 0 and 1 are the ducts, hence air; the others are labelled as liquid flow.
  SetCtlText(IDC_KDISP_FLOW_LABEL, kind <= 1 ? "風量：" : "流量：");
  SetCtlText(IDC_KDISP_PORT_FL, fmt("%.0f", m_levels[static_cast<size_t>(index)]));
  SetCtlText(IDC_KDISP_FLOW, fmt("%.0f", r.flow));
  SetCtlText(IDC_KDISP_USE, acdKDispUseName(kind, r));
}

bool ACD_CKDisp::OnCtlNotify(int id, int code, intptr_t) {
  if (id != IDC_KDISP_PORT || code != CBN_SELCHANGE) return false;
  // With nothing selected the combo gives a negative row, which SelectPort turns away without
  // touching the fields.
  SelectPort(ComboGetCurSel(IDC_KDISP_PORT));
  return true;
}

void ACD_CKDisp::OnOK() {
  // The request to end the command is queued first, then the base class closes the dialog, in the
  // same order as the member dialogs.
  acdBdispEndCommand();
  ADL_CDialog::OnOK();
}
