// The run and flange fix-ups of a member that took another part's place on a pipe run, shared by
// the replacement commands of the plug-ins. The run fix-up applies where the old part was a
// flanged pipe part: the run is walked from each end through the part engine's chain and tap
// queries, the flange piece that stood next to the old part goes and the neighbour behind it is
// stretched to the member, re-joined, or joined through a new pipe joint piece. The flange fix-up
// applies where the new part is a flanged pipe part: at each joint the neighbour's flange is
// checked or converted, chain pieces within the flange's thickness go, and the pair flanges are
// made for the joints left pending (or at every open end), in the member's own looks.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "mfc/afxcoll.h"
#include "zfg_jointpiece.h"

struct B_FigNode;
struct BGB_CSheet;
struct ZGB_CShoki;
class B_CFormVctPt;

// One member whose joints are set again once a flange pass is through: the member and the
// numbers of its connections that changed. Copying copies the member and appends every number.
struct tagACD_ChngCtrInfo {
  B_FigNode* member = nullptr;
  CWordArray ctrNo;
  tagACD_ChngCtrInfo() = default;
  tagACD_ChngCtrInfo(const tagACD_ChngCtrInfo& other) { *this = other; }
  tagACD_ChngCtrInfo& operator=(const tagACD_ChngCtrInfo& other) {
    if (this == &other) return *this;
    member = other.member;
    ctrNo.RemoveAll();
    for (INT_PTR i = 0; i < other.ctrNo.GetSize(); ++i) ctrNo.Add(other.ctrNo.GetAt(i));
    return *this;
  }
};
// The noted members' joints set again, each at its noted connections (every joint of a member
// noted without numbers); dead members are skipped.
void acdBChgSetNotedJoints(const CArray<tagACD_ChngCtrInfo>& noted);

// A piece made beside a member joins the member's placement group and its group connection.
void acdBChgJoinGroups(B_FigNode* anchor, B_FigNode* piece);

// The creation record of a pipe joint piece (creation kind 337797): the part engine's record.
using tagACD_BChgPieceParm = ZFG_JointPieceParm;

// 1 when the code is a flanged pipe part (part and pipe flag bits, no duct or special pipe bits,
// and a flange kind); `flangeCode` (may be null) gets its flange kind letter ("a" for kind 1).
int acmdBChgFlangedPipe(const char* code, char* flangeCode);

// The sub-IDs the walk tells apart: a straight pipe and a flange piece of a pipe run.
constexpr uint16_t ACD_BCHG_SUB_STRAIGHT = 8192;   // 0x2000
constexpr uint16_t ACD_BCHG_SUB_FLANGE = 8288;     // 0x2060

// The run walked from end `port` (0 or 1) of the member: each next member reached through the
// chain query, going on once through the first flange piece. Stops at a second flange piece, at
// a piece of another sub-ID, at a straight, or where the next member's first two taps do not
// hold the joining connection.
std::vector<B_FigNode*> acdBChgWalkRun(B_FigNode* member, int port);

// The run fix-up. `oldFlanged` and `inLine`: whether the old code was a flanged pipe part and its
// first two ends in line; otherwise nothing is done (1). -1 at the first refusal (stretch, connect,
// creation); what was done stays. 0 done.
int acdBChgFixRuns(B_FigNode* member, bool oldFlanged, bool inLine);

// The flange fix-up. `newLetter`: the new code's flange kind letter (0: not a flanged pipe part;
// "c" is read as kind 2); `oldFlanged` skips the connection check; `inLine` as above; `looks`:
// the settings copy the pair flanges are drawn from (null: the drawing's). In design mode nothing
// is done. 1 not applicable, -1
// when the connection check refused, 0 done.
int acdBChgFixFlanges(B_FigNode* member, char newLetter, bool oldFlanged, bool inLine, ZGB_CShoki* looks);

// A flange of `code` laid out on the sheet without creating it (the views request 0xE0052712 with
// the code and flag byte, then the part figure request 0xE0052711 in the eight sizes with the
// attribute byte): its outline points into `out`. 1 when the part engine gave them, else 0.
int acmdBChgMeasureFlange(BGB_CSheet* sheet, const char* code, uint8_t flag, const int16_t sizes[8], uint8_t attr,
                          B_CFormVctPt* out);
// The thickness of a flange outline: the distance between its first two points (0 for fewer).
double acdBChgFlangeThickness(const B_CFormVctPt& outline);
