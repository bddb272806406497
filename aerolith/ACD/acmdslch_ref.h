// "slchang" step 501: a stretch that is not level (it rises or falls between the picks, or holds
// a sloped member) changes level by the change the user makes to a reference level: the level of
// the stretch at the first pick, or at a point picked on a member ("基準点指定").
#pragma once
#include <cstdint>

#include "geomtypes.h"

struct B_FigNode;
class Z_CChainInfo;
struct tagBCD_WIZD_Save;

// 1 when the stretch along the chain's marked path from `first` to `last` is not level: a joint
// along the path whose direction rises or falls, or a straight member of the stretch whose ends
// lie at two levels; 0 for a level stretch (also one member laid level).
int acmdSlchStretchNotLevel(const Z_CChainInfo& chain, B_FigNode* first, B_FigNode* last);

// The reference point picked at the step's current input: a live member of a drawn run, in the
// window of the drawing of `member1`. The centre level point of the member under the (snapped)
// spot into *point and its level in display units into *level; false when the pick is refused.
bool acmdSlchTakeRefPoint(tagBCD_WIZD_Save* rec, B_FigNode* member1, tagRPT3* point, double* level);

// A temporary point mark at the reference point, in the window of the drawing; its handle (0 when
// none was shown). acdSlchTempDel takes it away.
intptr_t acmdSlchShowRefMark(int16_t zid, const tagRPT3& point);
