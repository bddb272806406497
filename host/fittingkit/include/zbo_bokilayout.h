// The layout and the text format of annotation texts (kind 0x50070). Every annotation text keeps
// a layout record (which annotation group and row it is, whether its group stands outside the
// member or on its centre line, and the spacings of the group, all in millimetres on paper) and
// a text format (character height, width, spacing and slant on paper, font, word-pattern
// number). Both are kept with the drawing and saved with it. A text the host placed has the
// defaults below; the texts of one leader annotation of "batdisp" share a group number (1 to
// 254, the first one free on their member) and stand in rows 1, 2 ... from the top.
//   0xC0059C6E  layout record: {pointer, int32} preset to {null, 0}; the pointer receives the
//               text's record (kept by the host: valid until the text next changes or the next
//               ask, not to be freed); answer 0, FIG_MSG_REFUSED for a figure that is no
//               annotation text. Asking does not change the drawing.
//   0x59C6D     stores layout values: {data pointer, pointer to an int32 mask}; the mask names
//               the fields taken from the data (a ZBO_BokiLayout): ZBO_LAYOUT_* bits
//   0x59C6F     stores the single-byte digits flag: pointer to an int32 (nonzero: single-byte)
//   0xC0059C6B  text format: pointer to a ZBO_TextFormat that receives the text's format
//   0x59C6B     text format change: pointer to a ZBO_TextFormatChange; the fields its mask names
//               are written (a change of the word-pattern number alone is kept as it is); the
//               text's colour is read with its standard attribute (bobjGetFormString)
//   0xC0059C6C  text box: pointer to a ZBO_TextBox that receives where the text stands in the
//               drawing at its format (its insertion point is the bottom-left corner of its box,
//               the text stands level; a byte is half a character wide, the character spacing
//               stands between characters; sizes on paper times the drawing's scale)
// Leaders of annotations (kind 0x60150, hung on their member under 0x5800 .. 0x58FF):
//   0xC005AFC9  leader record: four pointers preset to null; the third receives the leader's
//               record (ZBO_LeaderRec, kept by the host as for the layout record); answer 0,
//               FIG_MSG_REFUSED for a figure that is no leader or one that leads to no group
//   0x5AFCD     re-aims the leader at an attachment segment (two tagRPT, its ends): the leader
//               keeps its start at the member, its bend goes to the end of the segment nearer
//               its old bend and its last leg runs to the other end
// Members (0xC00527FD; 0xC0054E77 for parts of kind 0x120, the same answer):
//   0xC00527FD  attachment segment of an annotation group: a ZBO_GroupSegmentReq with the group
//               number; answer 0 with the segment (the line under the group's first row of
//               texts, from the left end of the first text of that line to the right end of its
//               last), FIG_MSG_REFUSED when the member has no text of that group
#pragma once
#include <cstddef>
#include <cstdint>

struct B_FigNode;
struct ZGB_CShoki;

enum : uint32_t {
  ZBO_MSG_LAYOUT = 0xC0059C6Eu,
  ZBO_MSG_SET_LAYOUT = 0x59C6Du,
  ZBO_MSG_SET_SINGLE_BYTE = 0x59C6Fu,
  ZBO_MSG_TEXT_FORMAT = 0xC0059C6Bu,
  ZBO_MSG_SET_TEXT_FORMAT = 0x59C6Bu,
  ZBO_MSG_TEXT_BOX = 0xC0059C6Cu,
  ZBO_MSG_LEADER_REC = 0xC005AFC9u,
  ZBO_MSG_LEADER_AIM = 0x5AFCDu,
  ZBO_MSG_GROUP_SEGMENT = 0xC00527FDu,
  ZBO_MSG_PART_GROUP_SEGMENT = 0xC0054E77u,
  ZBO_LEADER_GROUP_ATTR = 0x5AFC8u,   // attribute group of a leader: the group it leads to (int32)
  ZBO_LAYOUT_GROUP = 0x59C6Eu,        // attribute group of an annotation text: its layout record
  ZBO_TEXT_FORMAT_GROUP = 0x59C6Bu,   // attribute group of an annotation text: its text format
};
// Mask bits of 0x59C6D.
enum : int32_t {
  ZBO_LAYOUT_GROUP_ROW = 0x01,   // group and row numbers
  ZBO_LAYOUT_COLOR_FOLLOWS = 0x02,
  ZBO_LAYOUT_OUTSIDE = 0x04,
  ZBO_LAYOUT_SINGLE_BYTE = 0x08,
  ZBO_LAYOUT_ITEM_SPC = 0x10,
  ZBO_LAYOUT_ROW_SPC = 0x20,
  ZBO_LAYOUT_MEMBER_SPC = 0x40,
};
// Mask bits of a text format change.
enum : int32_t {
  ZBO_FORMAT_COLOR = 0x04,   // the text's colour number (its standard attribute)
  ZBO_FORMAT_PATTERN = 0x10,
  ZBO_FORMAT_FONT = 0x20,
  ZBO_FORMAT_HEIGHT = 0x80,
  ZBO_FORMAT_WIDTH = 0x100,
  ZBO_FORMAT_SPACING = 0x200,
  ZBO_FORMAT_SLANT = 0x400,
};

// Defaults of a text the host placed.
inline constexpr double ZBO_DEFAULT_TEXT_HEIGHT = 3.0;   // millimetres on paper
inline constexpr double ZBO_DEFAULT_ROW_SPACING = 1.5;
inline constexpr const char* ZBO_DEFAULT_FONT = "ＭＳ ゴシック";

#pragma pack(push, 1)
struct ZBO_BokiLayout {
  uint8_t group = 0;        // 0: annotation group, 0 none
  uint8_t row = 0;          // 1: row in the group (1 the top row), 0 a text of its own
  uint8_t outside = 1;      // 2: 1 the group stands outside the member, 0 on its centre line
  uint8_t singleByte = 1;   // 3: digits written single-byte
  uint8_t colorFollows = 0; // 4: the text was given its member's colour ("図形と同じ")
  uint8_t reserved5[3] = {};
  double itemSpc = 0;       // 8: spacing between the items of a row
  double rowSpc = ZBO_DEFAULT_ROW_SPACING;   // 16: spacing between rows
  double memberSpc = 0;     // 24: distance from the member (negative: the other side)
  uint8_t reserved32[32] = {};
};
struct ZBO_TextFormat {
  double height = ZBO_DEFAULT_TEXT_HEIGHT;   // 0
  double width = ZBO_DEFAULT_TEXT_HEIGHT;    // 8
  double spacing = 0;                        // 16: character spacing
  int8_t slant = 0;                          // 24: degrees
  uint8_t pattern = 0;                       // 25: word-pattern number, 0 none
  uint8_t reserved26[6] = {};
  char font[64] = {};                        // 32: NUL-terminated (CP932), empty the default font
};
struct ZBO_TextFormatChange {
  ZBO_TextFormat format;   // the new values
  int32_t mask = 0;        // ZBO_FORMAT_* bits
  uint32_t color = 0;      // the new colour number
};
// Justification codes of a text box: 1 bottom-left, 2 bottom-centre, 3 bottom-right, 4 middle-
// centre, 5 top-left, 6 top-centre, 7 top-right, 8 middle-left, 9 middle-right.
struct ZBO_TextBox {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;   // the box, x1 <= x2, y1 <= y2 (drawing units)
  double angle = 0;                        // degrees
  int32_t justify = 1;                     // where the insertion point stands on the box
  int32_t reserved = 0;
};
struct ZBO_LeaderRec {
  uint8_t reserved0[4] = {};
  uint8_t group = 0;   // 4: the annotation group the leader leads to
  uint8_t reserved5[11] = {};
};
struct ZBO_GroupSegmentReq {
  uint8_t group = 0;         // 0
  uint8_t reserved1[7] = {};
  int32_t word8 = 0;         // 8
  int32_t word12 = 1;        // 12
  double seg[4] = {};        // 16: start x, y, end x, y (answer)
  uint8_t reserved48[32] = {};
};
#pragma pack(pop)
static_assert(sizeof(ZBO_GroupSegmentReq) == 80 && offsetof(ZBO_GroupSegmentReq, seg) == 16 &&
              offsetof(ZBO_LeaderRec, group) == 4);
static_assert(sizeof(ZBO_BokiLayout) == 64 && offsetof(ZBO_BokiLayout, colorFollows) == 4 &&
              offsetof(ZBO_BokiLayout, itemSpc) == 8 &&
              offsetof(ZBO_BokiLayout, rowSpc) == 16 && offsetof(ZBO_BokiLayout, memberSpc) == 24);
static_assert(offsetof(ZBO_TextFormat, slant) == 24 && offsetof(ZBO_TextFormat, font) == 32);

// The first group number (1 to 254) that no annotation text of the member uses; 0 when all are
// taken or the figure is no live member.
int zboFreeBokiGroup(B_FigNode* member);

// The text format an annotation text takes from its size type (the low byte of the word-pattern
// number): 0 the character values of the drawing's annotation text settings (`shoki`; the host's
// defaults without them), another number those of that word pattern of the system. The change
// names the pattern, font, height, width, spacing and slant.
ZBO_TextFormatChange zboSizeTypeFormat(const ZGB_CShoki* shoki, uint32_t sizeType);
