// The part engine's requests as figstore serves them: the reshape and copy record, the static
// part message, joint information and the part queries. The engine itself (one pure function
// that builds a part's state from its code, sizes and placement, so that creation, copies,
// reshapes, the static part message and every read-back agree) is internal to the host.
#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include "bzicreate.h"
#include "forms.h"
#include "geomtypes.h"
#include "partindex.h"

struct B_FigNode;
struct BGB_CSheet;


// ---- figstore requests served by the part engine ---------------------------------------------

// Change record of the reshape and copy requests (8032 bytes, cleared before use):
// bobjSend(piece, 0x50001, rec) reshapes the piece in place, bobjCreate(sheet, kind, 0x50001,
// rec, 1) creates a copy of the template with the new axis.
struct tagZFG_BziChgRec {
  B_FigNode* fig;                    // template piece
  uint32_t mode;                     // low two bits set; bit 31 kept
  uint32_t pad;
  B_CFormVctPt* form;                // the new points
  uint8_t rest[8032 - 24];
};
static_assert(sizeof(tagZFG_BziChgRec) == 8032);
constexpr uint32_t FIT_MSG_NEW_FORM = 0x50001;

// The static part message 0xE0052711 (request block ZFG_PreBziQuery of member_msgs.h) is
// answered from the same builder: the point list holds the part's origin (point 0) and its ends;
// when the request gives a figure table, it is a B_CListForm (forms.h) that receives the part's
// outline figures (kind 16 segments, 56 polylines). An outline covers the whole span; byte
// 555 = 1 in the creation parameter asks instead for one piece of the code's standard length
// along the span, as long as the engine makes it on the request's sheet (longestPiece).
constexpr uint32_t FIT_MSG_PART_FIGURE = 0xE0052711;

// Joint information: joins a new or changed part to the members that touch its ends.
// words: the list of port numbers to join, as the callers hand it (the flange check's changed
// ports, GetChgCtrlNo of zfg_sizechg.h, fill one); the list carries its own count, and the mode
// and flag words are the engine's own, not a count. Only the listed ports are joined, an empty
// list joins none, no list (null) joins every open port.
// With a node array given (null-terminated), the part is re-attached: its open ports join only
// members of that array (a neighbour handed from a deleted member to its replacements). The
// callers raise the system type word to ZGB_SYS_TYPE_REJOIN for such calls.
// A placed unit (equipment, 0x50120 or 0x60120) joins its open ports to the member ends that meet
// them, as its placement does. Result 1 when the node is a part or a unit (joins made or not), 0
// otherwise.
int zfigSetBziSetugoInfo(B_FigNode* node, int mode, int flag, B_FigNode** nodes, const std::vector<uint16_t>* words);
// The value of ZGB_sCSys's type word while members are re-attached to their replacements.
constexpr int32_t ZGB_SYS_TYPE_REJOIN = 3;
// Joins the open ports of a fitting that stand on a face of a straight member (a collar on a
// duct's side): each such port of the fitting, inside the straight's length, at its half width
// or half height from its axis (at its radius when round) and facing its axis square on, is
// joined to a face port that the straight takes for it, after its two ends. The straight keeps
// its face ports while the fittings stand on it (a reshape keeps those still on its face; a
// cut hands those on the far piece to the copy). The number of ports joined; 0 when the two
// are not parts of one drawing or no open port stands on the face.
int zfigSetBziFaceSetugo(B_FigNode* fitting, B_FigNode* straight);
// Cuts a straight member at a point of its axis into two pieces joined at that point: the
// member keeps the part from its axis start to the point, a copy of it (same code, sizes and
// attributes) takes the rest; the neighbours at the far end are joined to the copy. 1 when cut
// (first and second, when given, receive the two pieces); 0 and nothing changed when the member
// is no straight of the part engine, the point is off its axis or leaves a piece of no length,
// or the engine refuses a piece.
int zfigBziCutStraight(B_FigNode* straight, const tagRPT3* at, B_FigNode** first, B_FigNode** second);
// Marks a new member for the isometric drawing of the members it joins: the mark is the
// member's alternate attribute ZFG_ALT_AISOME (one byte 1), kept with the drawing. 1 when marked,
// 0 for a null or dead node.
enum : uint32_t { ZFG_ALT_AISOME = 1351 };
int zfigSetPramAisomeCreate(B_FigNode* node);
// The member's part code into buf (13 bytes); 1 when it has one.
int zfigBziGetBziCode(B_FigNode* node, char* buf);
// The member's sub id (group in the high four bits); 0xFFFF when it is no part.
uint16_t zfigBziGetSubID(B_FigNode* node);
// 1 when a part's kind number (tagZ_BziSrchData::kindNo) is a flexible duct of the L form
// (kinds "DFL003" and "DFL004" of the family "DFLX"), else 0.
int zfigIsFlexLBuzai(int16_t kindNo);

// Figure messages of new fittings.
constexpr uint32_t FIT_MSG_MOVE_PART = 337745;       // data: tagRPT3 displacement
constexpr uint32_t FIT_MSG_UPDOWN_TEXT = 0xC00527B5;  // 0 when the socket's rise/drop text sits beside it
