// Attribute groups of a part (member) as the drawing database keeps them: the group of a kind
// holds the bytes of one block (single-record groups) or of consecutive entries (list groups).
// The part engine writes them at creation; the attribute query (figure message 0xC0052711)
// answers from them. Every layout is a plain byte record without addresses, so offsets are
// fixed and checked. Where another reader names a field at a different position, the reading
// is noted beside the field; the layout here is the one the database keeps.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

// Group numbers (request codes of the attribute query).
enum : uint16_t {
  BZA_BASIC = 1280,       // 0x500 member management (family / kind word)
  BZA_CONNECT = 1281,     // 0x501 connections (16-byte entries)
  BZA_COMMON = 1283,      // 0x503 part code and name
  BZA_ROUTE = 1284,       // 0x504 route (usage) attributes
  BZA_DUCT = 1286,        // 0x506 duct information
  BZA_PIPE = 1287,        // 0x507 pipe information
  BZA_DUCT_ENDS = 1290,   // 0x50A duct ends (32-byte entries)
  BZA_PIPE_ENDS = 1291,   // 0x50B pipe ends (24-byte entries)
  BZA_CENTRE_LINE = 1293, // 0x50D centre line of a riser: how far it sticks out beyond the
                          // riser's ends (a float, mm), then a zero 32-bit word
  BZA_REIB_ENDS = 1302,   // 0x516 refrigerant ends (32-byte entries)
  BZA_AISOME_PARAM = 1306,  // 0x51A isometric member: the view it was drawn in (zfg_aisome.h)
  BZA_AISOME_MODEL = 1307,  // 0x51B isometric member: its model points, one per vertex (24-byte entries)
  BZA_LINE_WIDTH = 1304,  // 0x518 line widths
  BZA_VERTEX = 1312,      // 0x520 bend radii / vertex values (32-byte entries)
  BZA_COLOR = 1316,       // 0x524 member colours
};

// The centre-line child of a riser (a straight all of whose ends face up or down): its two
// points are the riser's axis, reaching past either end by the overhang of group 1293.
enum : uint16_t { FIG_KIND_CENTRE_LINE = 0x503 };
struct ZBA_CentreLine {
  float overhang;         // 0: mm
  int32_t reserved4;
};
static_assert(sizeof(ZBA_CentreLine) == 8);

// Member families (first word of the basic block).
enum : uint16_t {
  BZA_FAM_RECT = 0x0000,
  BZA_FAM_ROUND = 0x1000,
  BZA_FAM_PIPE = 0x2000,
  BZA_FAM_REIB = 0x3000,
};

#pragma pack(push, 1)

// 1280: 20 bytes. The first word is the member family with the kind in its low bits
// (0x0000 rectangular duct, 0x1000 round duct, 0x2000 pipe, 0x3000 refrigerant; sub kinds such as
// 0x2010, 0x2030 lie inside their family's range).
struct ZBA_Basic {
  uint16_t kind;          // family | kind
  uint16_t shapeId;       // shape id of the part tables
  uint16_t subId;         // member kind code (zfigBziGetSubID), 0xFFFF none
  uint16_t reserved6;
  uint32_t presence;      // presence bits of the further groups
  uint8_t reserved12[8];
};
static_assert(sizeof(ZBA_Basic) == 20);
static_assert(offsetof(ZBA_Basic, presence) == 8);

// 1281: one connection of the member, 16 bytes.
// Other readings of the same entry: the joined point number as the low word of the second
// 32-bit word (= hisEnd), a connection number at byte 8 and a flag byte at 10; the inter-sheet
// flag in the top byte of the third word. The database keeps the layout below.
struct ZBA_ConnEntry {
  int32_t id;             // figure number of the joined member
  int16_t hisEnd;         // the joined member's end (control) number, -1 none
  int16_t ownEnd;         // this member's end number
  uint8_t kind;           // connection kind: 0, 1, 2 usable; others not
  uint8_t reserved9;
  uint8_t sheetFlag;      // 1 = the connection crosses to another sheet
  uint8_t reserved11;
  int32_t tap;            // tap number on equipment, -1 none
};
static_assert(sizeof(ZBA_ConnEntry) == 16);
static_assert(offsetof(ZBA_ConnEntry, hisEnd) == 4 && offsetof(ZBA_ConnEntry, ownEnd) == 6 &&
              offsetof(ZBA_ConnEntry, kind) == 8 && offsetof(ZBA_ConnEntry, sheetFlag) == 10);

// 1283: part code (10 characters and a terminator) and name.
struct ZBA_Common {
  char code[13];          // 10 characters, terminator, padding
  char name[40];          // CP932, terminated
  uint8_t reserved53[3];
};
static_assert(sizeof(ZBA_Common) == 56 && offsetof(ZBA_Common, name) == 13);

// 1284: route attributes, 152 bytes.
struct ZBA_Route {
  double lDim;            // first real: the L dimension
  uint8_t reserved8[32];
  double value40;         // a real kept for the part engine
  uint8_t reserved48[56];
  uint8_t sysClass;       // 104: 0 and 1 piping, 2 rectangular duct, 3 round duct
  uint8_t subKind;        // 105: joint sub-kind
  int16_t usage;          // 106: usage index (row of the usage tables)
  uint8_t lineForm;       // 108: 1 single line, 2 double line
  uint8_t reserved109[21];
  uint8_t jointSet;       // 130: joint setting, 255 none
  uint8_t reserved131[6];
  uint8_t option;         // 137: option byte, 255 none
  uint8_t reserved138[6];
  double damperHandle;    // 144: damper handle value
};
static_assert(sizeof(ZBA_Route) == 152);
static_assert(offsetof(ZBA_Route, value40) == 40 && offsetof(ZBA_Route, sysClass) == 104 &&
              offsetof(ZBA_Route, subKind) == 105 && offsetof(ZBA_Route, usage) == 106 &&
              offsetof(ZBA_Route, lineForm) == 108 && offsetof(ZBA_Route, jointSet) == 130 &&
              offsetof(ZBA_Route, option) == 137 && offsetof(ZBA_Route, damperHandle) == 144);

// 1286: duct information, 40 bytes.
struct ZBA_Duct {
  float radius[8];        // bend radii R1, R2 ... ; -1 none
  uint8_t reserved32[4];
  uint8_t flag36;         // duct attribute byte (read by the route library)
  uint8_t flag37;
  uint8_t reserved38[2];
};
static_assert(sizeof(ZBA_Duct) == 40 && offsetof(ZBA_Duct, flag36) == 36);

// 1287: pipe information, 16 bytes.
struct ZBA_Pipe {
  int16_t w0, w2, w4;
  int16_t radius;         // 6: bend radius
  uint8_t reserved8[8];
};
static_assert(sizeof(ZBA_Pipe) == 16 && offsetof(ZBA_Pipe, radius) == 6);

// End items of the three families. Every item starts with the end number (the index of the
// end's point in the figure's point list) and the inner point number (the axis point the end
// line comes from: the end line runs from the inner point to the end point); the sizes and the
// no-size byte follow at the positions below. One layout serves the writers (the part engine),
// the size readers and the pick adjustment at a member's end.

// 1290: one duct end, 32 bytes.
struct ZBA_DuctEnd {
  int16_t end;            // 0: end number
  int16_t inner;          // 2: inner point number
  uint8_t reserved4[4];
  int16_t size1;          // 8: first size (width; the diameter of a round duct)
  int16_t size2;          // 10: second size (height; 0 for a round duct)
  uint8_t reserved12[4];
  float offset;           // 16: joint offset
  // 20: orientation, 2 = the sizes are held height first. Some readers take this byte of the
  // first item as the joint flag of the member; it is the same byte.
  uint8_t orient;
  uint8_t reserved21[4];
  uint8_t noSize;         // 25: 1 = the end has no size
  uint8_t reserved26[6];
};
static_assert(sizeof(ZBA_DuctEnd) == 32 && offsetof(ZBA_DuctEnd, inner) == 2 &&
              offsetof(ZBA_DuctEnd, size1) == 8 && offsetof(ZBA_DuctEnd, size2) == 10 &&
              offsetof(ZBA_DuctEnd, offset) == 16 && offsetof(ZBA_DuctEnd, orient) == 20 &&
              offsetof(ZBA_DuctEnd, noSize) == 25);

// 1291: one pipe end, 24 bytes.
struct ZBA_PipeEnd {
  int16_t end;            // 0: end number
  int16_t inner;          // 2: inner point number
  uint8_t reserved4[2];
  int16_t size;           // 6: nominal size
  uint8_t reserved8[11];
  uint8_t noSize;         // 19: 1 = the end has no size
  uint8_t reserved20[4];
};
static_assert(sizeof(ZBA_PipeEnd) == 24 && offsetof(ZBA_PipeEnd, inner) == 2 &&
              offsetof(ZBA_PipeEnd, size) == 6 && offsetof(ZBA_PipeEnd, noSize) == 19);

// 1302: one refrigerant end, 32 bytes.
struct ZBA_ReibEnd {
  int16_t end;            // 0: end (connection) number
  int16_t inner;          // 2: inner point number
  uint8_t reserved4[4];
  float sizeA;            // 8: first diameter
  float sizeB;            // 12: second diameter
  uint8_t reserved16[9];
  uint8_t noSize;         // 25: 1 = the end has no size
  uint8_t reserved26[6];
};
static_assert(sizeof(ZBA_ReibEnd) == 32 && offsetof(ZBA_ReibEnd, inner) == 2 &&
              offsetof(ZBA_ReibEnd, sizeA) == 8 && offsetof(ZBA_ReibEnd, sizeB) == 12 &&
              offsetof(ZBA_ReibEnd, noSize) == 25);

// 1304: five line widths (thick, medium, thin, single-line, single-line thin).
struct ZBA_LineWidth {
  int16_t width[5];
};
static_assert(sizeof(ZBA_LineWidth) == 10);

// 1312: one vertex value, 32 bytes: the vertex and its bend radius.
struct ZBA_Vertex {
  double x, y, z;
  double radius;          // 24
};
static_assert(sizeof(ZBA_Vertex) == 32 && offsetof(ZBA_Vertex, radius) == 24);

// 1316: five member colours.
struct ZBA_Color {
  uint32_t color[5];
};
static_assert(sizeof(ZBA_Color) == 20);

#pragma pack(pop)

// Entry size of a list group; 0 for single-record groups.
constexpr size_t bzaEntrySize(uint16_t group) {
  switch (group) {
    case BZA_CONNECT: return sizeof(ZBA_ConnEntry);
    case BZA_DUCT_ENDS: return sizeof(ZBA_DuctEnd);
    case BZA_PIPE_ENDS: return sizeof(ZBA_PipeEnd);
    case BZA_REIB_ENDS: return sizeof(ZBA_ReibEnd);
    case BZA_VERTEX: return sizeof(ZBA_Vertex);
    case BZA_AISOME_MODEL: return 24;
    default: return 0;
  }
}

// Byte helpers for writing and reading the blocks of an attribute group.
// The bytes of a record or of a list of entries where they lie (no copy): for a record
// written at once, while the record lives.
template <class T>
inline std::span<const uint8_t> bzaView(const T& rec) {
  return {reinterpret_cast<const uint8_t*>(&rec), sizeof(T)};
}
template <class T>
inline std::span<const uint8_t> bzaView(const std::vector<T>& entries) {
  return {reinterpret_cast<const uint8_t*>(entries.data()), sizeof(T) * entries.size()};
}
// A copy of those bytes.
template <class T>
inline std::vector<uint8_t> bzaBlock(const T& rec) {
  const std::span<const uint8_t> b = bzaView(rec);
  return std::vector<uint8_t>(b.begin(), b.end());
}
// Reads one record (false when the block is shorter than the record).
template <class T>
inline bool bzaRead(std::span<const uint8_t> b, T* out, size_t index = 0) {
  if (b.size() < sizeof(T) * (index + 1)) return false;
  std::memcpy(out, b.data() + sizeof(T) * index, sizeof(T));
  return true;
}
