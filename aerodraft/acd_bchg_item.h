// The member replacement's work record: what "bchange" knows about one member to be replaced
// (the old member as read from the drawing, the new part, the state of its orientation), the part
// access of one member, the tests of the part flag word, and the analysis of a member: whether it
// may be replaced, its reading into the record, the comparison of its old and new ports and the
// set-up of a flexible duct as the new part.
#pragma once
#include <cstdint>

#include "geomtypes.h"
#include "partindex.h"
#include "zbzi.h"

struct B_FigNode;

// The part flag word (Z_CBziComn::GetPartFlag) and its tests.
constexpr uint32_t ACD_BZI_PART = 0x1;
constexpr bool acdBziIsPart(uint32_t f) { return (f & ACD_BZI_PART) != 0; }
constexpr bool acdBziIsRectDuct(uint32_t f) { return (f & 0x2) && !(f & 0x9000); }
constexpr bool acdBziIsRoundDuct(uint32_t f) { return (f & 0x4) && !(f & 0x9000); }
constexpr bool acdBziIsPipe(uint32_t f) { return (f & 0x8) && !(f & 0x29000); }
constexpr bool acdBziIsDuct(uint32_t f) { return acdBziIsRectDuct(f) || acdBziIsRoundDuct(f); }
// The sleeve and box family, and the further family the replacement accepts.
constexpr bool acdBziIsSleeve(uint32_t f) { return (f & 0x2000) != 0; }
constexpr bool acdBziIsFamily4000(uint32_t f) { return (f & 0x4000) != 0; }

// The part access of one member: the host part object with the part's search data, built on a
// figure (its founder) or on a code, always as a local of one operation.
class ACD_CBziSet : public Z_CBzi {
 public:
  ACD_CBziSet() = default;
  explicit ACD_CBziSet(B_FigNode* node);
  // An empty part access given a code (its search data only).
  int SetBuzaiCode(const char* code);
  uint32_t Flags() const { return m_flags; }
  const char* Code() const { return m_code; }
  const Z_CBziSrch& Srch() const { return m_srch; }
  // The member's pipe-kind code: the member kind of the part (zfigBziGetSubID), 0xFFFF none.
  uint16_t PipeKind() const { return m_pipeKind; }

 private:
  uint32_t m_flags = 0;
  char m_code[14] = {};
  Z_CBziSrch m_srch;
  uint16_t m_pipeKind = 0xFFFF;
};

// Shapes that lie along their run line (the axis of such a part runs through its middle).
bool acdBChgInlineShape(int shape);

struct tagACD_BChgOldPort {
  int16_t portNo;          // the part's port number
  tagRVCT3 vector;         // the port: its position and a point along its direction
  int16_t width, height;
  uint8_t jointKind;       // joint of the connection, 255 none
  int16_t connPortNo;      // the connected member's port number
  B_FigNode* connNode;     // the connected member, null none
  double slope;            // slope of the port's direction (pipes with a turning axis)
};

struct tagACD_BChgNewPort {
  int16_t oldPortNo;
  tagRVCT3 vector;
  int16_t width, height;
  uint8_t mappedOld;       // index of the old port it takes the place of, 255 none
};

// One member of the replacement list. The step zeroes a record before its first reading.
struct tagACD_BChgItem {
  B_FigNode* node;         // the old member; null once it is dropped
  tagRVCT3 axis;           // turning axis of the old member (its start at the member's centre)
  tagRPT3 direction;       // direction of the old member
  double stepAngle;        // orientation step in degrees
  double curAngle;         // current orientation angle
  int32_t reversed;
  int32_t axisMode;        // mode of Z_CBzi::GetRotAxis (1 for pipes with an axis)
  int32_t done;            // 1 once replaced
  char oldCode[14];
  int16_t oldSearchKind;   // 21: the second port starts at the first port's start
  int32_t candidate;       // the old port the current new port is lined up with
  int32_t oldPortCount;
  int32_t workPortCount;
  uint8_t oldShape;
  int16_t oldKindNo;
  int32_t connectCount;
  double oldAngle;
  int16_t usage;
  float sleeveValue;
  int32_t firstReversed;
  int32_t plain;
  tagACD_BChgOldPort oldPorts[5];   // four ports and the one an outline may add
  char newCode[14];
  int16_t newSearchKind;
  int32_t newPortIndex;
  int32_t newPortCount;
  int32_t newWork;
  uint8_t newShape;
  int16_t newKindNo;
  tagRPT3 newPortDirs[5];
  int16_t newSizes[4][2];
  int32_t outlineCount;
  tagRPT3 outline[20];
  double newLength;
  int32_t orient;          // orientation counter 0, 1, 2
  float sleeveNewValue;
  tagACD_BChgNewPort newPorts[5];
  int32_t portsMatch;      // 1 when the new ports line up with the old ones by themselves
  int16_t portMarks[5];    // per old port: 0 free, 1 must be matched, 2 counts towards two
  int32_t portMarksWord;
  B_FigNode* hostDuct;     // the rectangular duct a sleeve sits on
  int32_t offset;          // sleeve offset, -1 not yet known
};

// The length of a long flexible duct that is not given: the smallest positive double.
constexpr double ACD_BCHG_LENGTH_UNSET = 2.2250738585072014e-308;

// The search kind the replacement reads for a part: the sleeves and boxes carry none of their own
// in the part tables, but their two ends lie opposite on the run they stand on, as an in-line
// part's do.
int16_t acdBChgSearchKind(const tagZ_BziSrchData& d);

int acmdBChgIsTarget(B_FigNode* node);
int acmdBChgReadItem(B_FigNode* node, tagACD_BChgItem* item);
int acmdBChgComparePorts(tagACD_BChgItem* item);
int acmdBChgPortPairIs(const tagACD_BChgItem* item, int a, int b);
int acmdBChgIsDxPair(const tagACD_BChgItem* item);
int acmdBChgIsFlangePipeCode(const char* code, char* letter);
int acmdBChgSetNewFlexCode(tagACD_BChgItem* item, const char* code, double length);
// The port order of a mode: 0 gives 0, 1, 2, 3; 1 gives 1, 2, 0; 2 gives 2, 0, 1. 1.
int acmdBChgPortOrder(int type, int32_t out[4]);
