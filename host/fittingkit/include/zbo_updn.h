// Rise/drop texts of members: the annotation-draw record, the host's arrangement of an
// annotation next to its member, the rise/drop text maker, the text box test and the figure
// messages that set an annotation's text and tie it to its members.
//
// Annotation messages (to a text of kind 0x50070 made by creation kind 0x59C44):
//   81          set text: data `const char*` (CP932); 0 when set, FIG_MSG_REFUSED for an empty
//               text or a figure that is no annotation
//   82          set text and string style: data `B_CFormString*`; 0 when set (an empty text is
//               allowed: it clears the annotation)
//   0xC0000050  text box test: data `ZBO_TextBoxTest*`; 0x30000 when the box meets no other
//               text of the sheet, 0 when it meets one (or the figure is no annotation)
//   0x59C49     leader data: with a link record of kind 127 (`ZBO_UpDnLinkRec`) the record is
//               kept with the annotation; other kinds are not looked at (answer 0)
//   0x59C74     tie: hangs the annotation on the member of its kept link record (through the
//               leader target message 0x59C48); 0 when tied
// Member message:
//   0x527F5     linked-annotation notice: data `ZBO_LinkNotice*`; request 3 hangs the
//               annotation on the member as a further member of it; 0 when done
//
// Rise/drop words (CP932), kept here in one place: a member whose axis climbs in z is a rise,
// one that falls a drop.
#pragma once
#include "bform.h"
#include <cstdint>
#include <string>
#include "figstore.h"
#include "geomtypes.h"
#include "bliCAEAR.h"
#include "framekit.h"
#include "mfc/afxcoll.h"

struct B_FigNode;
struct BGB_CSheet;
struct ZGB_CShoki;

inline constexpr const char* ZBO_UPDN_RISE_TEXT = "↑立上り";
inline constexpr const char* ZBO_UPDN_DROP_TEXT = "↓立下り";

enum : uint32_t {
  ZBO_MSG_SET_TEXT = 81u,
  ZBO_MSG_SET_FORM_TEXT = 82u,
  ZBO_MSG_TEXT_BOX_TEST = 0xC0000050u,
  ZBO_MSG_LINK_DATA = 0x59C49u,
  ZBO_MSG_LINK_TIE = 0x59C74u,
  ZBO_MSG_LINK_NOTICE = 0x527F5u,
  ZBO_UPDN_LINK_GROUP = 0x59C74u,    // attribute group of an annotation: its kept link record
  ZBO_STRING_STYLE_GROUP = 0x59C52u, // attribute group of an annotation: style word and flags
  ZBO_TEXT_BOX_CLEAR = 0x30000u,
  ZBO_LINK_KIND_UPDN = 127u,
  ZBO_NOTICE_LINK = 3u,
  ZBO_LINK_SECOND = 0x5501u,         // the annotation's key that names its second member
};


// Request of the text box test: the box corners in plan, counter-clockwise.
struct ZBO_TextBoxTest {
  tagRPT box[4];
};

// Link record of messages 0x59C49 and 0x59C74.
struct ZBO_UpDnLinkRec {
  int32_t kind = ZBO_LINK_KIND_UPDN;
  int32_t align = 2;                // alignment code of the text
  int32_t hasSecond = 0;            // 1 when a second member is told of the link
  B_FigNode* member = nullptr;      // the member the annotation is tied to
};

// What an annotation keeps of its link (attribute group ZBO_UPDN_LINK_GROUP).
#pragma pack(push, 1)
struct ZBO_UpDnLinkKept {
  int32_t kind;
  int32_t align;
  int32_t hasSecond;
  int32_t memberId;
};
#pragma pack(pop)
static_assert(sizeof(ZBO_UpDnLinkKept) == 16);
// The kept link record of an annotation; false when it has none.
bool zboUpDnLink(B_FigNode* text, ZBO_UpDnLinkKept* out);

// Request of 0x527F5.
struct ZBO_LinkNotice {
  int32_t request = ZBO_NOTICE_LINK;
  B_FigNode* text = nullptr;
};

// The annotation-draw record of a member annotation (ventlib's aclBuzaiBokiDraw). The first
// words keep their byte places; after the first address the fields are named, in their order.
struct tagZBO_BuzaiBokiDraw {
  tagZBO_BuzaiBokiDraw();
  ~tagZBO_BuzaiBokiDraw();
  tagZBO_BuzaiBokiDraw(const tagZBO_BuzaiBokiDraw&) = delete;
  tagZBO_BuzaiBokiDraw& operator=(const tagZBO_BuzaiBokiDraw&) = delete;

  double x, y;                  // 0: base point of the texts (in: wished; after a rise/drop line-up: placed)
  double leadX, leadY;          // 16: leader start on the member
  B_FigNode* member;            // 32: the annotated member (or part)
  const ZGB_CShoki* shoki;      // the drawing's initial settings
  const void* block;            // the annotation settings block of the member's product
  uint32_t sizeType;            // text size type of the drawing's annotation strings
  uint8_t placement;            // 1; 3 when the texts stand on the far side of the base point
  uint8_t flag49;               // always 0
  uint8_t narabiValid;          // 1 once the line-up block is filled
  uint8_t angleGiven;           // 1: `param` is the angle to use
  uint8_t memberTexts;          // 1 when the leader step computes the texts of a member
  uint8_t narabi[6];            // line-up block: a 32-bit and a 16-bit word
  uint8_t hide;                 // the member line is hidden under the texts
  uint8_t flag60;
  B_CAEAR<B_FigNode*> figures;  // out of a drawing call: the figures made (texts, then the leader)
  CStringArray lines;           // out of a computing call: the text lines (CP932)
  CArray<tagRPT, const tagRPT&> offsets;   // out: each line's offset from the base point, unturned
  double rowSpacing;            // row spacing of the text lines
  int32_t leaderOn;             // 1: a leader from the leader start to the texts
  double leaderLength;          // out of a computing call: length of the leader's last leg
  int32_t farSide;              // 1: the texts stand on the far side of the base point
  B_CIfTip tip;                 // arrow tip of the leader

  B_FigNode* second;            // a second member the text is tied to, or null
  double value1, value2;        // the caller's two values (kept)
  double param;                 // the text angle in degrees (in when `angleGiven`, else out)
  int32_t mode;                 // 1 create
  int32_t riseDrop;             // 1 when the drawing shows rise/drop texts
  int32_t kind;                 // item kind of a single named text (4 rise/drop); 0: the member's lines
  int32_t condition;            // arrangement condition of the line-up
  B_FigNode* text;              // the (first) annotation text made
};
// (The record holds arrays, so its places are not asserted; the two points come first, the
// member third, as the declaration shows.)

// The host's arrangement of an annotation next to its member.
class ZBO_CBokiNarabi {
 public:
  // Takes the arrangement condition (a negative value: the gap, in sheet units, between the
  // member's outline and the text).
  void MakeCondition(tagZBO_BuzaiBokiDraw* rec, int condition);
  // Lines the texts up with the member: a rise/drop text (item kind 4) is placed beside the
  // member, its wished point moved in x past the member's outline (half its first port's size)
  // by the condition's gap; other texts keep their point. The line-up words (`word`, `word2`)
  // take the condition and 0. 1 when lined up, 0 with no live member.
  int LineUp(tagZBO_BuzaiBokiDraw* rec);
  int32_t word = 0;       // the line-up block's 32-bit word
  int16_t word2 = 0;      // and its 16-bit word
  int32_t condWord = 0;   // condition bits of the line-up (bits 1 and 2: the texts overlap others)
 private:
  int m_condition = 0;
};

// The host's rise/drop text parameter.
struct ZBO_CUpDnMakeTextParm {
  B_FigNode* member = nullptr;
  int32_t align = 2;           // alignment code
  int32_t hasSecond = 0;       // 1 when a second member shares the text
  int32_t form = 1;            // text form (kept as given)
  int32_t digits = 3;          // level digits (kept as given)
  int32_t rise = 0;            // answer: 1 rise, -1 drop
  char text[64] = {};          // answer: CP932 text
  // The UP/DN form of an annotation of a vertical run (zbo_updnrun.h), used when `startTap` is
  // given: the run's first member is `member`.
  int16_t startTap = -1;       // the tap where the run leaves the plan
  int16_t endTap = -1;         // the tap where it ends (on the run's last member)
  uint8_t reference = 0;       // level by: 1 the top, 2 the centre, 0 the bottom of the tap
  uint8_t append = 0;          // 1: "UP" / "DN" after the level, else before it
  uint8_t topCentreBottom = 0; // 1: the reference as "天", "芯", "地" (else "上端", "中心", "下端")
  uint8_t several = 0;         // 1 when the run holds more than one member
  double value = 0;            // answer: the level shown
};
// Writes the rise/drop text of the member from the direction of its axis in z: 1 when made,
// 0 for a missing or level member. With `startTap` given it writes the UP/DN form instead
// (zbo_updnrun.h).
int zboUpDnMakeText(ZBO_CUpDnMakeTextParm* parm);

// The plan box of a text at a point by the alignment code (1 text below the point, 0 above it,
// others centred on it), left-aligned at x, turned by the angle (degrees). 1 when there is a
// text to box.
int bwoExistString(BGB_CSheet* sheet, const char* text, double x, double y, int align, double angle,
                   tagRPT box[4]);
// 1 when the polygon of n points encloses an area.
int lfigExistPoly(const tagRPT* poly, int n);
// Height of annotation text on a sheet (3 mm on paper).
double zboTextHeight(BGB_CSheet* sheet);
