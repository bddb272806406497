// The joint-piece re-composer of the part engine: a joint piece of a run (a straight or an
// eccentric pipe joint) made again in place with another part code, and the shift of the route
// joined at one of its ends.
//
// The points are the piece's first end, its base and its second end as the placement of a joint
// piece hands them: each moved back by half the first leg (base to first end). The composer
// takes them forward again by that half leg, so that the piece is made with its first end, base
// and second end where the placement put them; the sizes, usage and attributes stay the
// piece's own. The request word says what is asked (ZFG_REJU_PREVIEW: the outline only,
// ZFG_REJU_CREATE: the change); the drawing representation is 1 single line, 2 double line.
#pragma once
#include <cstdint>
#include "forms.h"
#include "geomtypes.h"

struct B_FigNode;
struct BGB_CSheet;
struct ZGB_CShoki;

constexpr int32_t ZFG_REJU_CREATE = 4096;
constexpr int32_t ZFG_REJU_PREVIEW = 4097;

class ZFG_CBziRejuCompose {
 public:
  ZFG_CBziRejuCompose(uint32_t kind, BGB_CSheet* sheet, ZGB_CShoki* shoki);
  ~ZFG_CBziRejuCompose();
  ZFG_CBziRejuCompose(const ZFG_CBziRejuCompose&) = delete;
  ZFG_CBziRejuCompose& operator=(const ZFG_CBziRejuCompose&) = delete;

  // Outlines the piece as it would be made; 0 when outlined (GetFig then gives the figures),
  // non-zero when the code is unknown or the engine cannot make the piece there.
  int PreBziCreate(B_FigNode* piece, const char* code, const tagRPT3& first, const tagRPT3& base,
                   const tagRPT3& second, uint8_t tanFuku, int32_t request);
  // Appends the figures of the last outline to the list; non-zero when there were any.
  int GetFig(B_CListForm* list);
  // Makes the piece again (it keeps its figure number); the piece, or null when refused (the
  // piece unchanged). Ends that moved let go of their partners; ends that stayed are joined
  // again where they meet.
  B_FigNode* BziCreate(B_FigNode* piece, const char* code, const tagRPT3& first, const tagRPT3& base,
                       const tagRPT3& second, uint8_t tanFuku, int32_t request);

 private:
  uint32_t m_kind;
  BGB_CSheet* m_sheet;
  ZGB_CShoki* m_shoki;
  B_CListForm m_figs;
};

// Moves a member and the route joined beyond it by (newPt - oldPt): every member reached from
// it through its joints, except through `fixed` (the piece the route hangs on, or null). A
// straight of the route that lies along the move takes it up instead: it is stretched at the end
// the route reaches it by, its far end and what lies beyond staying; one the route reaches at its
// face (through a take-off standing on it) stays, and the take-off slides along it. A joint of a
// moved or stretched member is kept (recorded again on both sides, its connection groups with
// it) where its two ends moved alike or meet face to face after the move, whatever their sizes;
// one whose ends came apart is let go; a take-off that moved with or along its straight (other
// than `fixed`, whose face the caller joins as it needs) stands on the straight's face again
// where it meets it. With `rejoin` set the moved and stretched members are also joined where
// their ends meet (`fixed` among them). 1 when moved; 0, and nothing moved, for a dead member,
// a route that reaches a placed unit or leads back to `fixed` other than through the member's
// own joint to it, a straight that would have to stretch from both ends or would lose its
// length.
int zfigVectShiftWithRoute(B_FigNode* member, const tagRPT3* newPt, const tagRPT3* oldPt, int rejoin,
                           B_FigNode* fixed);
