// The members of the parallel routes one at a time: a part of a route described in the host's
// part creation record (its code, its end sizes and its creation points), previewed as an
// outline or created in the drawing; the elbow legs and rises the run builder plans with, and
// the helpers that turn a fitting round.
#pragma once
#include <cstdint>

#include "AcmdFRut.h"
#include "bzicreate.h"
#include "geomtypes.h"

struct B_FigNode;
class B_CListForm;
struct BGB_CSheet;
struct tagACD_RootContext;
struct ZBA_DuctEnd;

// ---- the part master, as the route library asks it
// Which point of the master's shape is put where: 0 the part's origin onto the record's reference
// point (the parallel routes' previews), 1 the part's first end onto the record's first creation
// point (the route library's own alignment).
extern uint8_t acmdRouteBend41AlignEnd;
// Asks the part master for the part of the record's code (upper-cased): the record's creation
// points, end sizes and length are completed from the master's shape, moved as the flag above
// says; with a form list the part's outline is added, moved likewise. 1 when the master knows the
// code; anything else leaves the record as it was.
int acmdRouteMakeBend41(const tagACD_RootContext& ctx, BGB_CSheet* sheet, tagACD_BziCreateParm* rec,
                        B_CListForm* list, int mode, int32_t sizeFamily);

// Size value i (0 the first, 1 the second) of a duct end of a part attribute reply; 0 when the
// end carries no size.
int16_t acdWordAtUnlessFlag(const ZBA_DuctEnd& end, int i);

// ---- one part of a route
// The creation record with its own copy of the air-conditioning settings (the record points at
// it; a copy points at its own).
struct tagACD_FRutPart {
  tagACD_BziCreateParm rec;
  tagACD_BziAttrRec attr;
  tagACD_FRutPart();
  tagACD_FRutPart(const tagACD_FRutPart& o);
  tagACD_FRutPart& operator=(const tagACD_FRutPart& o);
};

// Fills the record for an elbow of the route (angle 90, 45, any other value the any-angle
// elbow): code, sizes of every end, flags, the sheet; with `takeFlange` and a live last member the
// first end takes that member's real size. 0 when the route's kind or usage gives no code.
int accFRutElbowCode(tagACD_FRutPart* part, int32_t* sizeFamily, int32_t* sysKind, int angle,
                     const tagACD_FRutRoute& route, bool takeFlange, BGB_CSheet* sheet);
// How far the route's elbow of the angle reaches from its corner along a run; 0 for a
// 45-degree rectangular elbow and when the master does not answer. `swap` plans a rectangular
// elbow with W and H exchanged.
double accFRutElbowLeg(const tagACD_FRutRoute& route, int angle, bool swap, BGB_CSheet* sheet);

// A straight piece of route i along the 3-D segment (oriented by `offset`, (0, 0, 1) when null;
// a piece made with an offset stays out of the route's member list). 1 made or outlined, 0 not.
int accFRutMakeStraight(tagACD_FRutBuild& b, const tagRVCT3& seg, size_t i, B_CListForm* list,
                        const tagRPT3* offset = nullptr);
// The same with both ends at the route's height (its last leg point's; 0 in previews).
int accFRutMakeStraightTo(tagACD_FRutBuild& b, tagRPT from, tagRPT to, size_t i, B_CListForm* list);
// The rise elbow of route i at `from`: it turns the route between the vertical (from the base
// height) and the horizontal (at base + rise, toward `to`), with the vertical piece from `*out`
// up to the elbow and the horizontal piece on to `to`; `reversed` turns it the other way round
// (the horizontal run comes in). `*out` becomes the elbow's outlet (previews: the vertical
// reach). 0 made, -1 failed.
int accFRutMakeRise(tagACD_FRutBuild& b, tagACD_FRutPart* part, int32_t kind, int32_t sizeFamily, size_t i,
                    tagRPT from, tagRPT to, double base, double rise, tagRPT3* out, bool reversed,
                    B_CListForm* list);
// A socket of route i at the segment's start, joining it toward the segment's end; the segment
// comes back as the socket's two connection points. 1 made, 0 not.
int accFRutMakeSocket(tagACD_FRutBuild& b, tagRVCT3* seg, size_t i, B_CListForm* list);
// The sizes a created member was made in, into the route.
void accFRutReadBackSize(B_FigNode* member, int centre, tagACD_FRutRoute& route);

// ---- turning a fitting round (mode: the route kind; nothing happens without the flag)
void accFRutFlipEnds(tagACD_FRutPart* part, int32_t mode, bool flag);
void accFRutFlipEndsFull(tagACD_FRutPart* part, int32_t mode, bool flag);
void accFRutRotatePoints(tagACD_FRutPart* part, int32_t mode, bool flag);
void accFRutMirrorPoints(tagACD_FRutPart* part, int32_t mode, bool flag);
// Stores the mode and the flag and turns the part by them.
void accFRutSetFlip(tagACD_FRutPart* part, int32_t* storedMode, bool* storedFlag, int32_t mode, bool flag);
// W and H exchanged in the part's four rectangular size pairs, and in the route when given.
void accFRutSwapWH(tagACD_FRutPart* part, tagACD_FRutRoute* route);

// ---- rises
// The drawing's level pitch at the sheet's scale.
double accFRutDefaultRise(BGB_CSheet* sheet);
// (additional rise + height) x the level step of route i; the default rise for the height when
// none is given.
double accFRutRiseWith(const tagACD_FRutBuild& b, size_t i, const double* height);
// The additional rise of route i x the level step; 1000 x the step when it has none.
double accFRutRiseOrThousand(const tagACD_FRutBuild& b, size_t i);
