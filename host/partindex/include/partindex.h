// partindex: the host's part search tables. A part code is a 4-letter family and a 6-letter kind
// ("DDCTD01STT"); straight pipes are "PIPE" followed by the 4-character pipe code of the usage
// row. The tables are a seed catalogue of the codes the commands name; each entry says which
// geometry generator of the part engine builds the part.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

// Part flag word bits (search record and part data).
enum : uint32_t {
  BZI_FLAG_STRAIGHT = 0x0001,    // a straight piece
  BZI_FLAG_RECT = 0x0002,        // rectangular duct
  BZI_FLAG_ROUND = 0x0004,       // round duct
  BZI_FLAG_PIPE = 0x0008,        // pipe or pipe fitting
  BZI_FLAG_REFR = 0x0010,        // refrigerant pipe pair
  BZI_FLAG_BASE_LENGTH = 0x0040, // the length runs from the base point to end 1 (straights, caps)
  BZI_FLAG_ONE_END = 0x0100,     // one connection end
  BZI_FLAG_FITTING = 0x0080,     // a fitting, not a run piece
  BZI_FLAG_AREA = 0x0200,        // drawn as an area of points (bases and spaces), no ends
};

// Sub id groups (high four bits of the sub id).
enum : uint16_t {
  BZI_SUB_RECT = 0x0000,
  BZI_SUB_ROUND = 0x1000,
  BZI_SUB_PIPE = 0x2000,
  BZI_SUB_REFR = 0x3000,
};

// Search record of one part code. The commands read the kind number at byte 16, the category
// byte at 144, the shape id at 194 and the flag word.
struct tagZ_BziSrchData {
  char code[16];              // 0
  int16_t kindNo;             // 16: kind number
  uint16_t subId;             // 18: sub id (group in the high four bits)
  char family[5];             // 20
  char kind[7];               // 25
  char name[112];             // 32: name (CP932)
  uint8_t category;           // 144: category byte
  uint8_t generator;          // 145: geometry generator of the part engine
  uint8_t ends;               // 146: number of connection ends
  uint8_t pad147;             // 147
  int16_t sizeLo, sizeHi;     // 148: sizes the family makes the fitting in (0, 0: no limits)
  // The search data of the part exchange (catalogue_search.cpp): the search kind (the layout of
  // the part's ports), its shape code, sub-kind byte, port count byte and marker byte.
  int16_t searchKind;         // 152
  uint8_t shapeCode;          // 154
  uint8_t subKind;            // 155
  uint8_t portCountByte;      // 156
  char marker;                // 157
  // The data versions of the part's member code: for air conditioning, sanitary and any other
  // product (0 a member no version supports).
  uint16_t dataVersion[3];    // 158
  uint8_t pad164[30];         // 164
  int16_t shapeId;            // 194: shape id
  uint32_t flags;             // 196: flag word (BZI_FLAG_...)
  double maxLength;           // 200: longest piece the engine makes (straights), 0 none
  uint8_t pad208[48];         // 208
};
static_assert(sizeof(tagZ_BziSrchData) == 256);
static_assert(offsetof(tagZ_BziSrchData, kindNo) == 16 && offsetof(tagZ_BziSrchData, category) == 144);
static_assert(offsetof(tagZ_BziSrchData, shapeId) == 194);
static_assert(offsetof(tagZ_BziSrchData, searchKind) == 152 && offsetof(tagZ_BziSrchData, marker) == 157);

// Search kinds of the part exchange: how the ports of a part lie about its centre.
enum : int16_t {
  BZI_SRCH_NONE = 0,        // not exchanged (refrigerant lines)
  BZI_SRCH_END = 10,        // one port (caps and plugs)
  BZI_SRCH_INLINE = 20,     // two opposite ports (straights, valves, dampers, flanges)
  BZI_SRCH_REDUCER = 21,    // two opposite ports of two sizes (sockets, transitions)
  BZI_SRCH_ELBOW45 = 22,
  BZI_SRCH_ELBOW90 = 23,
  BZI_SRCH_ELBOWANY = 24,
  BZI_SRCH_NOPORT = 26,     // no ports (supports, bases and spaces)
  BZI_SRCH_TEE90 = 27,
  BZI_SRCH_TEE45 = 30,
  BZI_SRCH_CROSS = 41,
};
// Shape codes of the part exchange: 1 a straight pipe, 2 a round duct straight, 3 a socket or
// reducer of a pipe or round duct, 4 a valve or damper on a pipe or round duct (the parts that lie
// along their run line); 0 every other part.

// Shape ids (byte 194 of the search record) of the refrigerant members drawn as boxes of their
// own: the refrigerant branch kit, picked as one whole box, and the refrigerant flexible pipe,
// whose outline is the polyline of its vector points (each stretch an edge that a pick may name).
enum : int16_t {
  BZI_SHAPE_REFR_BRANCH_KIT = 0x7030,
  BZI_SHAPE_REFR_FLEX = 0x7050,
};

class Z_CBziSrch {
 public:
  Z_CBziSrch() = default;
  explicit Z_CBziSrch(const char* code);
  // Non-zero when the part tables hold the code (compared upper-case); fills the record.
  int GetBziSrchData(const char* code);
  const tagZ_BziSrchData& Data() const { return m_data; }
  bool Found() const { return m_found; }
 private:
  tagZ_BziSrchData m_data{};
  bool m_found = false;
};

// The head table of the part searches: the codes found through Z_CBziSrch since it was last
// cleared (the search keeps the records of a drawing session at hand). ClearAll empties it.
class ZBZ_CHeadtbl {
 public:
  void ClearAll();
  void Note(const char* code);
  size_t Count() const;
  bool Holds(const char* code) const;
};
extern ZBZ_CHeadtbl sZBZ_Headtbl;
