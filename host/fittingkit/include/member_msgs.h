// Member queries of the part engine: the figure messages that a member answers from what the
// drawing database keeps of it (code, attribute groups of bziattr.h, ports, points).
//
//   0xC0052711  attribute query: the request word names the group; the reply is a copy of the
//               group's block (count = number of entries of a list group, 1 for a block)
//   0xC005277C  straight member test (data 0 or 1): 1 for a straight piece
//   0xC00527A5  second straight kind (flexible member) test: 1 for a flexible duct
//   0xC00527B6  member-kind test of a rebuilt piece: 1 for a straight piece that is a pipe
//   0xC005274A  link information of a straight: the straights joined to it in line, in both
//               directions, and the far points of the run they make
//   0xC005277F  rectangular duct member test: 1 for a part of the rectangular family
//   0xC005277E  round duct member test: 1 for a part of the round-duct family
//   0xC005277D  pipe member test: 1 for a part of the pipe family
//   0xC00527B9  single-line test: 1 for a member drawn single-line (its centre line), 0 for one
//               drawn double-line; refused by figures the part engine did not make
//   0xC00527E5  isometric member test: 1 for a member drawn in an isometric drawing; parts of
//               a plan or section answer 0 (the isometric drawing keeps no members here)
//   0xC00527A2  fixed-leg test of a member at the end of a moved section: 0 when the member's
//               legs may stretch so that the section slides along them, 1 when they may not (a
//               part with a single connection end)
//   0xC00527FF  corner list: the eight corners (8 x tagRPT3, 192 bytes) of the box that holds the
//               part: its outline and ports in plan, its height across its ends in z
// Group 1281 (connections) is answered from the figure's ports as they stand, so it follows
// every join and every deletion of a partner at once.
//
// The static part-figure request 0xE0052711 (a piece worked out without creating it) belongs to
// the part engine; its request block is declared here because the route library relies on it.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>
#include "bliCAEAR.h"
#include "bziattr.h"
#include "figstore.h"
#include "geomtypes.h"
#include "ventui.h"

struct B_FigNode;

enum : uint32_t {
  ZFG_MSG_ATTR_QUERY = 0xC0052711u,
  ZFG_MSG_IS_STRAIGHT = 0xC005277Cu,
  ZFG_MSG_IS_STRAIGHT2 = 0xC00527A5u,
  ZFG_MSG_IS_REBUILT_PIPE = 0xC00527B6u,
  ZFG_MSG_LINK_INFO = 0xC005274Au,
  ZFG_MSG_PRE_BZI = 0xE0052711u,   // static: piece of a code without creating it
  ZFG_MSG_IS_RECT_MEMBER = 0xC005277Fu,
  ZFG_MSG_IS_ROUND_MEMBER = 0xC005277Eu,
  ZFG_MSG_IS_PIPE_MEMBER = 0xC005277Du,
  ZFG_MSG_IS_SINGLE_LINE = 0xC00527B9u,
  ZFG_MSG_IS_ISOMETRIC = 0xC00527E5u,
  ZFG_MSG_CORNERS = 0xC00527FFu,
  ZFG_MSG_IS_FIXED_LEG = 0xC00527A2u,
  ZFG_MSG_ATTR_WRITE = 0x52712u,   // attribute write: member_msgs_attrwrite.cpp
  ZFG_MSG_IS_DESIGN_JOINED = 0xC00527A1u,   // design-mode connection query: member_msgs_design.cpp
  // The member made again as it stands (after its form or attributes were changed), its open
  // ends joined to the members they meet; no data. 0 done, FIG_MSG_REFUSED for a figure the part
  // engine did not make or cannot make again. member_msgs_remake.cpp
  ZFG_MSG_MAKE_AGAIN = 0x52780u,
};
// The reply of ZFG_MSG_CORNERS: the lower four corners, then the upper four.
struct ZFG_BziCorners {
  tagRPT3 pt[8];
};
static_assert(sizeof(ZFG_BziCorners) == 192);

// The host's view of the attribute-query record (the plug-ins' 736-byte request record starts
// with these fields in this order; fields after the first address are named, not positioned).
struct ZFG_BziAttrQuery {
  int16_t code = 0;          // request: the group number
  int16_t reserved2 = 0;
  int32_t count = 0;         // reply: entries (0 = the member has no such data)
  void* flags = nullptr;     // pointer to flag words or to a count (writes)
  void* data = nullptr;      // reply: copy of the block, allocated with malloc; the reader frees it
  int16_t lineWidth[5] = {0, 0, 0, 0, 0};   // small reply of group 1304
  uint32_t color[5] = {0, 0, 0, 0, 0};      // small reply of group 1316
  uint32_t dataBytes = 0;    // reply: size of the data block in bytes
  uint8_t reserved[684] = {};
};
static_assert(sizeof(ZFG_BziAttrQuery) >= 736);

// Frees the reply data of a query and clears count and pointer.
inline void zfigBziAttrQueryFree(ZFG_BziAttrQuery* q) {
  std::free(q->data);
  q->data = nullptr;
  q->count = 0;
  q->dataBytes = 0;
}

// The answer of the static request 0xE0052711: a vector-point list whose block holds the number
// of points as a 32-bit word at byte 16 and the points (three doubles each) from byte 24.
// Point 0 is the part's origin and point k its end k. The block is allocated with malloc by the
// part engine and freed by the caller (zfigPrePointsFree).
struct ZFG_PrePoints {
  int32_t w0 = 0, w1 = 1, w2 = 10;   // the form's three words (0, 1, 10)
  uint8_t* block = nullptr;
};

inline int32_t zfigPrePointCount(const ZFG_PrePoints* p) {
  if (!p->block) return 0;
  return *reinterpret_cast<const int32_t*>(p->block + 16);
}
// Point k, or null when the list has no such point.
inline const tagRPT3* zfigPrePoint(const ZFG_PrePoints* p, int32_t k) {
  if (k < 0 || k >= zfigPrePointCount(p)) return nullptr;
  return reinterpret_cast<const tagRPT3*>(p->block + 24) + k;
}
inline void zfigPrePointsFree(ZFG_PrePoints* p) {
  std::free(p->block);
  p->block = nullptr;
}

// Request block of 0xE0052711 (bobjSendStatic(kind, sheet, 0xE0052711, &request)): the part
// engine works out the part that the creation parameter describes (its code, points and
// attribute record; byte 555 = 1 asks for one piece of standard length along the span) and
// fills the figure table (when given) and the point list. Answer 0 when worked out.
struct ZFG_PreBziQuery {
  const void* parm = nullptr;   // the 584-byte part-creation parameter (read only)
  void* figTable = nullptr;     // the part's figure table, or null
  ZFG_PrePoints points;         // answer
  // Answer: the sizes the part is made in. Rectangular parts: width and height of ends 1 to 4
  // (height first when `orient` is 2); other parts: the sizes of ends 1 to 4 in the first four.
  int16_t sizes[8] = {0, 0, 0, 0, 0, 0, 0, 0};
  uint8_t orient = 0;
  uint8_t spare = 0;
  int32_t spareWord = 0;
};

// Reply of 0xC005274A. The member's own run is followed through its ends 0 and 1 across joined
// straights of its family that lie on its line. With ZFG_LINK_THROUGH_SLEEVES in the request
// byte it is followed on through a sleeve that stands in the run in its place (a real sleeve:
// two ends, in line, a straight of the run joined beyond it); the sleeve is then one of the
// linked members. Answer 0 for a straight, FIG_MSG_REFUSED else.
enum : uint8_t { ZFG_LINK_THROUGH_SLEEVES = 0x10 };
struct ZFG_BziLinkInfo {
  uint8_t request = 0;               // request byte (kept as given; ZFG_LINK_THROUGH_SLEEVES read)
  int32_t runIndex[2] = {0, 0};      // the caller's two run indexes (kept as given)
  tagRPT3 pt[2];                     // far points of the linked run: beyond end 0, beyond end 1
  B_FigNode* tapLinked[2] = {nullptr, nullptr};   // the straight linked at end 0 and at end 1
  int32_t linkedCount = 0;           // linked straights, the member itself not counted
  B_FigNode** linked = nullptr;      // from end 0's far side to end 1's (malloc; freed below)
};

inline void zfigBziLinkInfoFree(ZFG_BziLinkInfo* r) {
  std::free(r->linked);
  r->linked = nullptr;
  r->linkedCount = 0;
}

// The size query of a pick (zfigBziGetSize). In: the plan point, the drawing id and sheet word.
// Out: the member met, its kind word, the lines of the pick and the sizes at the pick.
//  - side pick (answer 1, straight members): p[0] the foot of the point on the member's axis,
//    p[1] the same foot, p[2] the pick at the axis height (a point off the axis toward the pick),
//    p[3] the pick mirrored to the other side, p[4] the member's far axis end (p[0]->p[4] runs
//    along the member); endNo -1.
//  - end pick (answer 2 at the member's end 0, 3 at another end): p[0] and p[1] the end's inner
//    point, p[2] and p[3] the end point, p[4] the inner point moved to the end's side; endNo the
//    end. The end line p[0]->p[2] points out of the member.
//  - connection port of equipment (answer 0x7FFF, a component with ports): as an end pick at
//    the port nearest to the point; its sizes are read by the port's own family.
// Sizes are those of the end met (the first end for a side pick): rectangular width and height,
// a round duct's diameter in width, a pipe's nominal size in pipeSize, refrigerant sizes in
// sizeA and sizeB. Answer 0 when nothing is met at the point.
struct tagZFG_BziGetSizeParm {
  tagRPT pt;                  // 0: pick point (plan)
  int16_t zid = 0;            // 16: drawing id (in; the member's drawing out)
  int16_t sheetWord = 0;      // 18: second pick word
  B_FigNode* node = nullptr;  // 20: member met (address: pointer-sized, positions after it are names)
  uint16_t kind = 0;          // 24: member kind word (family | kind)
  uint8_t reserved26[3] = {0, 0, 0};
  uint8_t startFlag = 0;      // 29: copied into the caller's end record
  uint8_t request = 0;        // request byte
  tagRPT3 p[5];               // 32, 56, 80, 104, 128
  int32_t endNo = -1;         // 156: end number at the pick, -1 on the side
  int16_t width = 0;          // 160 (a round member's diameter)
  int16_t height = 0;         // 162
  int16_t pipeSize = 0;       // 164
  int16_t third = 0;          // 166: third size
  double sizeA = 0, sizeB = 0;   // 168, 176: refrigerant sizes
  uint8_t sideCode = 0;       // 184: 2 = width and height change places
  uint8_t shape = 0;          // shape byte: 2 rectangular
  int32_t portMode = 0;       // 188
  int16_t portUsage = 0;      // 192
  uint8_t portByte = 0;       // 194
  uint8_t reserved195[5] = {0, 0, 0, 0, 0};
};
static_assert(offsetof(tagZFG_BziGetSizeParm, zid) == 16 && offsetof(tagZFG_BziGetSizeParm, sheetWord) == 18);

// Answer codes of the size query.
enum : int16_t {
  ZFG_SIZE_NONE = 0,
  ZFG_SIZE_SIDE = 1,
  ZFG_SIZE_END0 = 2,
  ZFG_SIZE_END = 3,
  ZFG_SIZE_TEE_CENTRE = 5,    // the centre of a tee: a branch there makes it a cross (93)
  ZFG_SIZE_BEND_CORNER = 6,   // the corner of a bend: a branch there makes it a branch fitting
  ZFG_SIZE_PORT = 0x7FFF,
};

// ---- ends of a member at a pick ---------------------------------------------------------------
//   0xC0052735  single-ended member test: 1 for a part with one connection end (caps, plugs)
//   0xC005272C  change query (ZOB_CBziChgParm of zob_records.h), by the record's request:
//               mode 0x88000010: where a run may attach at the member's joint with the member
//               named in the record;
//               end mask 0x80000080 (mode 0): the joint at the end whose connection number
//               (port number + 1) byte 22 names: the end record (joint kind 1 joined, 0 open,
//               and the end's point) for an end the member has, and, where the end is joined,
//               the joint record naming the partner and word 144 set to 1. No end of that
//               number: no records, word 144 0. Answer 0 (FIG_MSG_REFUSED without a record).
//   0xC005279E  branch test: 1 for a tee or a branch fitting (a part whose branch leaves its
//               main run: connections 1 and 2 the main run, 3 the branch), else 0
//   0x50002     replaced member ({int32 mode, uint32 code}): mode 2 with code 0x50001 says
//               that new pieces were laid in the member's place; the member is deleted (its
//               partners' ports open). Answer 0, FIG_MSG_REFUSED for another request.
enum : uint32_t {
  ZFG_MSG_IS_SINGLE_END = 0xC0052735u,
  ZFG_MSG_CHANGE_QUERY = 0xC005272Cu,
  ZFG_MSG_IS_BRANCH = 0xC005279Eu,
  FIT_MSG_REPLACED = 0x50002u,
};
struct ZFG_ReplacedReq {
  int32_t mode = 2;
  uint32_t code = 0x50001;
};
// The connection number of a member's end (end number as the end items number it: the index
// of the end's point in the member's point list): the position of its entry in the member's
// connection group, -1 when the end is free or the member has no such end.
int32_t zfigBziGetSetuNo(B_FigNode* node, int32_t end);

// (member or null, mode, ends flag, query, sheet or null). With a member only that member is
// tested; without one the members and equipment of the query's drawing (the current one when
// its id names none) are searched at the point, the nearest first. The mode, the ends flag and
// the sheet are accepted for the callers' sake.
int16_t zfigBziGetSize(B_FigNode* node, int mode, int ends, tagZFG_BziGetSizeParm* query, void* sheet);

// ---- equipment ports ------------------------------------------------------------------------
// 0xC0055208 to a figure with ports (equipment, components): the port list, one 80-byte entry per
// port in port order. 0xC0054E40 to a port's child figure (kind 0x540; the n-th such child of a
// figure is its port n): the port's class data.
enum : uint32_t {
  ZFG_MSG_PORT_LIST = 0xC0055208u,
  ZFG_MSG_PORT_CLASS = 0xC0054E40u,
  ZFG_SHCONN_MESSAGE = 0x5000FACu,   // message id of the inter-sheet connection handler
};
#pragma pack(push, 1)
struct ZFG_PortEntry {
  int16_t tap;            // 0: port (tap) number
  int16_t reserved2;
  uint16_t family;        // 4: family group (0x0000, 0x1000, 0x2000, 0x3000)
  uint8_t usage;          // 6: usage classification, 254 unset
  uint8_t reserved7;
  uint8_t round;          // 8: 1 for a round port
  uint8_t reserved9;
  int16_t size1, size2;   // 10, 12
  uint8_t reserved14[2];
  tagRPT3 body;           // 16: body-side point of the port line
  tagRPT3 point;          // 40: connection point
  int32_t joinedId;       // 64: joined figure, -1 none
  int16_t joinedCtr;      // 68: the joined figure's connection number
  int16_t joinedEnd;      // 70: the joined figure's end
  uint8_t reserved72[2];
  uint8_t conn;           // 74: connection byte, 0xFF = free
  uint8_t joined;         // 75: 1 joined
  uint8_t reserved76[4];
};
#pragma pack(pop)
static_assert(sizeof(ZFG_PortEntry) == 80 && offsetof(ZFG_PortEntry, body) == 16 &&
              offsetof(ZFG_PortEntry, point) == 40 && offsetof(ZFG_PortEntry, joinedId) == 64 &&
              offsetof(ZFG_PortEntry, conn) == 74 && offsetof(ZFG_PortEntry, joined) == 75);

// The reply record of 0xC0055208 (the caller's list is emptied and filled). A record of port mode
// 1 or 2 asks for the ports of its family only (mode 1: also of its usage classification, or
// with none set); mode 0 (and any other) lists every port.
struct ZFG_PortListReply {
  uint8_t request = 0;        // 0
  uint8_t reserved1[7] = {};
  tagRPT at;                  // 8: plan point at which ports are sought (kept)
  int32_t portMode = 0;       // 24
  uint16_t family = 0;        // 28
  int16_t usage = 0;          // 30
  uint8_t reibIndex = 0;      // 32
  uint8_t reserved33[3] = {};
  B_CAEAR<ZFG_PortEntry> ports{10, 5};   // 36 (holds addresses: positions after it are names)
};
static_assert(offsetof(ZFG_PortListReply, portMode) == 24 && offsetof(ZFG_PortListReply, family) == 28);

// 347698 to equipment: sets the level of the figure, or the size of a port a run meets.
//  - mode 1: the figure, its ports and its child figures move up or down together so that the
//    connection point of the port that `region` names (its tap number) comes to `height`.
//    Refused for a figure with a joined port (the members joined there would be left apart).
//  - mode 2: a run is laid from or to the free port that `region` names. With `sizePriority` 1
//    (the run's size has priority) the port takes the run's size from `sys`: a rectangular duct
//    port the width and height of its first slot, a round duct port the first diameter, a pipe
//    port the first pipe size (a size of 0 leaves it); with 0 the port keeps its size. The
//    figure stays where it is (`shokiByte`, the level-priority byte, is kept for the caller).
//    Refused for a joined port.
// Refused for a figure without that port, a height out of range (mode 1) or another mode.
constexpr uint32_t ZFG_MSG_SET_LEVEL = 347698u;
constexpr int32_t ZFG_SET_LEVEL_HEIGHT = 1;
constexpr int32_t ZFG_SET_LEVEL_RUN_PORT = 2;
struct ZFG_SetLevelRec {
  ZFG_PortEntry region;        // the port entry (the lead entry) whose level is set
  int32_t mode = ZFG_SET_LEVEL_HEIGHT;
  uint8_t shokiByte = 0;       // an initial-settings byte of the caller (machine-room or level priority)
  uint8_t sizePriority = 0;    // mode 2: the initial settings' size priority
  uint8_t reserved[2] = {};
  AGB_CSettingsBlock sys{};    // a copy of the host system settings block
  double height = 0;           // the new height of the entry's connection point
};

// The reply of 0xC0054E40.
struct ZFG_PortClass {
  uint8_t cls = 0;            // 0: class (0 pipe, 2 rectangular duct, 3 round duct, 4 refrigerant)
  uint8_t subKind = 0;        // 1
  int16_t usage = 254;        // 2: usage classification, 254 unset
  int16_t size1 = 0, size2 = 0;   // 4, 6
};
static_assert(sizeof(ZFG_PortClass) == 8);
// The class data a port figure keeps (attribute group of that number on the port figure);
// without one the class follows the port's family and the usage is unset.
constexpr uint32_t ZFG_PORT_CLASS_GROUP = 0x54E40;

// The inter-sheet connection handler of the connection table: the drawing it was made for and
// its parameter word.
class ZFG_CShConnMessageConnect : public BFG_CConnect {
 public:
  explicit ZFG_CShConnMessageConnect(int32_t parameter) : m_parameter(parameter) {}
  int Apply() override { return 1; }
  uint32_t MessageId() const override { return ZFG_SHCONN_MESSAGE; }
  int16_t zid = 0;
  int32_t Parameter() const { return m_parameter; }
  void SetParameter(int32_t p) { m_parameter = p; }
 private:
  int32_t m_parameter;
};

// ---- annotations ------------------------------------------------------------------------------
// Annotation texts (figure kind 0x50070) made by creation kind 0x59C41 (automatic size
// annotation of a member) or 0x59C44 (annotation text) from a text-placing record. An annotation
// keeps its record (group ZBO_BOKI_GROUP) and is linked both ways with its member under a key
// from 0x5500: the member's key names the annotation, the annotation's key 0x5500 the member.
//   0xC0059C4A  leader data: {pointer, 0}: the pointer receives a malloc'd copy of the
//               annotation record (freed by the caller); answer 0, FIG_MSG_REFUSED for others.
//               The record's byte 0 is the item kind: 1 name, 2 usage symbol, 3 size, 4 level
//               (rise/drop), 5 air volume or flow, 6 L dimension, 7 R value
// Creation 0x59C41 writes the member's size (item 3), or its usage symbol (item 2) when the
// record's byte `b224` is 1; 0x59C44 writes the record's text under the record's kind.
//   0xC0059C71  1 for an annotation placed by hand, 0 for one the host placed
//   0x59C48     leader target {member, word, 1, 0, -1}: the annotation hangs on that member
//   0x59C70     deletes the annotation (and its links)
enum : uint32_t {
  ZBO_CREATE_SIZE = 0x59C41u,
  ZBO_CREATE_TEXT = 0x59C44u,
  ZBO_MSG_LEAD_DATA = 0xC0059C4Au,
  ZBO_MSG_IS_MANUAL = 0xC0059C71u,
  ZBO_MSG_LEAD_TARGET = 0x59C48u,
  ZBO_MSG_DELETE = 0x59C70u,
  ZBO_BOKI_GROUP = 0x59C4A,
  ZBO_LINK_FIRST = 0x5500,
  ZBO_LINK_LAST = 0x55FF,
  ZBO_LEAD_FIRST = 0x5800,   // a member's annotation leaders
  ZBO_LEAD_LAST = 0x58FF,
};
enum : uint8_t {
  ZBO_ITEM_NAME = 1,
  ZBO_ITEM_USAGE = 2,
  ZBO_ITEM_SIZE = 3,
  ZBO_ITEM_LEVEL = 4,
  ZBO_ITEM_FLOW = 5,   // the member's flow: its text follows the member's first port flow
};
#pragma pack(push, 1)
struct ZBO_BokiRec {
  uint8_t kind;           // 0: annotation kind (1 size)
  uint8_t group;          // 1: annotation group
  uint16_t reserved2;
  uint8_t conn;           // 4: connection byte
  uint8_t manual;         // 5: placed by hand
  uint8_t cone;           // 6: drawn with a leader cone
  uint8_t reserved7;
  int32_t memberId;       // 8
  uint8_t reserved12[4];
};
#pragma pack(pop)
static_assert(sizeof(ZBO_BokiRec) == 16 && offsetof(ZBO_BokiRec, conn) == 4);

// The text-placing record of an annotation (the plug-ins' record of that name).
struct tagACD_TextPlaceParm {
  int16_t kind = 0;               // 0: 2 size annotation of a straight member
  int16_t word2 = 0;
  int32_t reserved4 = 0;
  double x = 0, y = 0;            // 8, 16: placing point
  double x2 = 0, y2 = 0;          // 24, 32: second point
  B_FigNode* member = nullptr;    // 40 (first address: positions after it are names)
  B_FigNode* element = nullptr;   // picked element
  int32_t elementIndex = static_cast<int32_t>(0x80000000u);
  const void* shoki = nullptr;    // the drawing's initial settings
  const void* block = nullptr;    // the settings block
  int32_t sizeType = 0;
  uint8_t mode4 = 0;              // the byte 4 of a size annotation
  uint8_t coneFlag = 0;           // draw a leader cone
  uint8_t flags[3] = {0, 0, 0};
  uint8_t group = 0;              // annotation group
  uint8_t reserved70 = 0;
  char text[128] = {};            // the text (CP932); empty: the member's size
  double angle = 0;               // text angle (degrees)
  uint8_t b208 = 1;
  uint8_t b209[3] = {0, 0, 0};
  uint8_t b212 = 2;
  double d216 = 0;
  uint8_t b224 = 0;
  tagRLINE planLine;              // plan line of a member of the second straight kind
  uint8_t lineFlags[2] = {0, 0};
};
static_assert(offsetof(tagACD_TextPlaceParm, x) == 8 && offsetof(tagACD_TextPlaceParm, member) == 40);

// Item records of an annotation text, each asked with a {pointer, int32} reply block preset to
// {null, 0}; the pointer receives a malloc'd record (freed by the caller), answer 0, or
// FIG_MSG_REFUSED for a text without that item:
//   0xC0059C4F  size of form 0 (16 bytes): uint16 member kind at 8 (1 rectangular duct, 2 round
//               duct, 3 pipe), int16 first size at 10, int16 second size at 12, from the first
//               port of the text's member
// A size text follows its member: when the member is rebuilt at new sizes the host writes the
// member's size into each of its size texts.
//   0xC0052799  bend test (a bend is given by its R expression): 1 for an elbow of the part
//               tables, else 0
//   0xC0052756  L-dimension or R-value check of a member (ZFG_LRValueCheck): 0 when the part can
//               take the value (any value above 0), FIG_MSG_REFUSED otherwise
enum : uint32_t {
  ZBO_MSG_SIZE_ITEM = 0xC0059C4Fu,
  ZFG_MSG_HAS_R_EXPRESSION = 0xC0052799u,
  ZFG_MSG_LR_CHECK = 0xC0052756u,
};
struct ZFG_LRValueCheck {
  double value = 0;
  double zero = 0;
  int32_t word0 = 0, word1 = 0;
};
#pragma pack(push, 1)
struct ZBO_SizeItem {
  uint8_t reserved0[8];
  uint16_t memberKind;    // 8
  int16_t size1;          // 10
  int16_t size2;          // 12
  uint8_t reserved14[2];
};
#pragma pack(pop)
static_assert(sizeof(ZBO_SizeItem) == 16 && offsetof(ZBO_SizeItem, memberKind) == 8);

// The keys under which an annotation names its members: the host keeps one list of member links
// for every item group, key 0x5500 + i for the i-th member (i from 0 to 15).
class Z_CBokiKey {
 public:
  void MakeKey(int group, int i) {
    (void)group;
    m_key = i >= 0 && i < 16 ? ZBO_LINK_FIRST + static_cast<uint32_t>(i) : 0;
  }
  uint32_t GetKey() const { return m_key; }
 private:
  uint32_t m_key = 0;
};

// One annotation of a member's cones: the figure first, then its annotation record.
struct ZBO_BokiCone {
  B_FigNode* figure = nullptr;
  ZBO_BokiRec rec{};
};

// The annotations of a member (linked under 0x5500..0x55FF), in key order.
class Z_CBokiBziCone {
 public:
  explicit Z_CBokiBziCone(B_FigNode* member);
  // Annotations of an item kind (-1 or 1: every annotation text of the member) and connection
  // byte (-1 every connection).
  int GetConeCnt(int kind, int conn) const;
  B_FigNode* GetCone(int i) const;   // the i-th annotation of the member, null past the end
  int GetCnt() const { return static_cast<int>(m_nodes.size()); }
  // The i-th of the live annotations that GetConeCnt counts for the same kind and connection
  // (`reserved` is kept for the callers): its figure first, then its record as it is now; null
  // past the end. The answer is valid until the next call on this object.
  const ZBO_BokiCone* GetConeAt(int i, int kind, int reserved, int conn) const;
 private:
  std::vector<B_FigNode*> m_nodes;
  mutable ZBO_BokiCone m_at{};
};
// The record of an annotation; false for other figures.
bool zboBokiRecord(B_FigNode* text, ZBO_BokiRec* out);

// Collects annotations taken off members and hung onto others while a member is rebuilt: the
// entries are hung on the member given to SetConnect and let go of by DelConnect.
class ZBO_CBokiLeadReConnect {
 public:
  void EntrySetBokiNode(B_FigNode* text) { m_set.push_back(text); }
  void EntryDelBokiNode(B_FigNode* text) { m_del.push_back(text); }
  // Hangs every entered live annotation on the member, with the leaders of its old member that
  // lead to it (their bend at its insertion point); the number hung.
  int SetConnect(B_FigNode* member);
  // Forgets the annotations taken off the member; the number forgotten.
  int DelConnect(B_FigNode* member);
  const std::vector<B_FigNode*>& Entered() const { return m_set; }
 private:
  std::vector<B_FigNode*> m_set, m_del;
};

// Redraw of the annotations linked to a flexible member (the member, a value for the engine, the
// linked-mode flag, a byte buffer, a segment number or null): recorded in the event log, as every
// redraw of this headless host; 1.
int zboLinkFlexBziBokiDraw(B_FigNode* member, int32_t value, int linked, void* buffer, const int* segment);
// 0x527F1: a member's linked annotations are refreshed (recorded); 0.
enum : uint32_t { ZBO_MSG_MEMBER_UPDATE = 0x527F1u };

// 0xC0052794: the gap test of one connection of a member. The record names the member's own
// port (`ownNo`), the connected member and its port (`hisNo`); the reply byte `gap` is 1 when the
// two ports stand apart (further than the join tolerance), 0 when they meet. Answer 0 when
// tested; FIG_MSG_REFUSED for a figure the part engine did not make, a dead or missing
// connected member, or a port either member has not (the reply is then left 0).
enum : uint32_t { ZFG_MSG_GAP_CHECK = 0xC0052794u };
struct ZFG_BziGapCheck {
  int16_t ownNo = 0;            // 0: port number on the member
  int16_t reserved2 = 0;
  B_FigNode* other = nullptr;   // the connected member
  int16_t hisNo = 0;            // its port number
  uint8_t reserved[3] = {0, 0, 0};
  uint8_t gap = 0;              // reply
  double reserved16 = 0.0;
};
static_assert(offsetof(ZFG_BziGapCheck, other) >= 4);

// The joints of a member to members of other sheets, read from its connections (group 1281)
// as they stand: one entry of four words per joint whose partner lies on another sheet of the
// drawing. Word 0 the partner's figure number, word 1 its port number, word 2 the member's own
// port number in its low 16 bits (bits 16 to 23 mark an entry to be passed over: none here),
// word 3 the tap of equipment (-1 none).
class ZOB_CBziShCnList {
 public:
  ZOB_CBziShCnList() = default;
  // Reads the joints of the member; the number of entries (0 for a dead figure or one without
  // joints to another sheet).
  int Read(B_FigNode* member);
  int GetShCnNum() const { return static_cast<int>(m_entries.size() / 4); }
  // Entry i (four words), or null when there is none.
  const int32_t* GetShCnData(int i) const {
    return i >= 0 && i < GetShCnNum() ? m_entries.data() + static_cast<size_t>(i) * 4 : nullptr;
  }

 private:
  std::vector<int32_t> m_entries;
};
