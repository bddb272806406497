// The annotations of a member insertion of `bedit`: which annotations of the cut member stay,
// which are released and hung on the side pieces, and the annotations the new part gets.
#pragma once
#include <cstdint>
#include <vector>

#include "geomtypes.h"
#include "member_msgs.h"
#include "zbo_bokigroup.h"

struct B_FigNode;
struct ZGB_CShoki;
class B_CEntRegion;

// What the sorting before the cut found and decided; the re-attachment after it reads it.
struct tagACD_BziSounyuBoki {
  ZBO_CBokiGroupArray groups;        // the cut member's groups still to be handed on
  ZBO_CBokiLeadReConnect reconnect;  // the released annotations and the member they left
  std::vector<B_FigNode*> released;  // the annotations released from the cut member
  uint8_t keep[6] = {1, 1, 1, 1, 1, 1};   // per kind 1 to 6: 0 = not drawn again by the link redraw
  int anyLost = 0;       // an annotation the host placed itself (it answers 0xC0059C71 with 0)
  int levelLost = 0;     // ... such an annotation in a levelled group
  int allListed = 1;     // every kind the member carries is one of the drawing's six kinds
  int levelListed = 1;   // ... every kind its levelled groups carry
  int hasLeads = 0;      // the member has leader groups
  int keptListed = 0;    // a levelled group was left to be drawn again in its own place
  int levelled = 0;      // groups with a level above 0
  int fullPass = 0;      // the full pass ran (else the partial one)
  int modeHeld = 0;      // the annotation mode byte is held at 0 until the run is rebuilt
  uint8_t savedMode = 0;
};

// Sorts the annotations of the member before it is cut: reads its groups (zboBokiGetGroup) and
// leader groups and then runs acmdBziSounyuBokiSortGroups.
void acmdBziSounyuBokiSort(tagACD_BziSounyuBoki* s, B_FigNode* member, ZGB_CShoki* shoki);
// The sorting on the groups already in `s`: counts the levelled groups, the kinds carried and
// lost; picks the full pass (an annotation lost and the drawing keeping annotation positions,
// a kind the drawing does not list, two or more levelled groups, the annotation mode off, or
// leader groups) or the partial pass; releases (0x59C70) the annotations that go with the
// pieces (on this host the re-attachment takes them off the member), leaving in `s->groups`
// only those. With two or more levelled groups after a full pass
// the drawing's annotation mode byte is 0 until acmdBziSounyuBokiRestore.
void acmdBziSounyuBokiSortGroups(tagACD_BziSounyuBoki* s, B_FigNode* member, ZGB_CShoki* shoki);
// Hangs the released annotations that belong on a side piece (side 0 the first, 1 the second,
// which takes the rest) on it and redraws its linked annotations by the keep table.
void acmdBziSounyuBokiReattach(tagACD_BziSounyuBoki* s, ZGB_CShoki* shoki, B_FigNode* piece, const tagRPT& start,
                               int side);
// Deletes the released annotations that no side piece took and puts the annotation mode byte
// back.
void acmdBziSounyuBokiRestore(tagACD_BziSounyuBoki* s, ZGB_CShoki* shoki);

// The annotation right after a part is placed, for sleeves (sub-id families 0x4000 and 0x5000)
// and the parts of type 1218 and 1524, when the sheet's "傍記付加" is on: beside the middle of the
// part's first side (the first point for the two types), out by half its flange size plus a
// margin on paper, square to the side towards its upper or left side.
void acmdBziSounyuAnnotate(B_FigNode* part);
// The annotation of the newly inserted part at the end of the insertion (not for types 1218,
// 1524 and 22001), when the sheet's "傍記付加" is on.
void acmdBziSounyuLabelNewPart(B_FigNode* part);

// Where the annotation of a part inserted into a member of the family (0 rectangular duct,
// 0x1000 round duct, 0x2000 pipe, 0x3000 and 0x7000 refrigerant) goes: out by `d` from the
// first point of the part's form, square to its reference segment read from its lower left end
// (rectangular: points 1 and 3, round and pipe: 1 and 2 when the form has 4 points or more,
// else 0 and 1; refrigerant: 1 and 2). A label on the other side of the run than the form's side
// point (the sixth of a rectangular duct's form, the fourth of a round duct's) is turned over to
// that side; a label inside the part's outline (when given) is pushed out to it along the line
// from the first point (`crossed`, when given, says whether it was). Answers the position kind: 2,
// 6 when turned over; 0 without a segment.
int acmdBziSounyuLabelPoint(const std::vector<tagRPT3>& form, int32_t memberKind, double d,
                            const B_CEntRegion* outline, tagRPT* out, int* crossed = nullptr);
