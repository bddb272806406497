// Taking over straight pieces that are already in the drawing: the straight that ends where a
// segment starts (with the pieces of its line that the segment covers), and the in-line
// pieces around a piece.
#pragma once
#include <cstdint>
#include <vector>
#include "AcmdRootMember.h"
#include "AcmdRootRun.h"

// The straight found at the segment's start, or null; the segment's start moves to the far end
// of the piece (or of the last merged piece). With the representation check on, pieces drawn
// otherwise than due (test 1) or of another usage are refused. The run record's standard length
// bounds the merge while the settings divide straights (it is put back afterwards).
B_FigNode* acmdRouteTakeOverStraight(tagACD_RootRun& run, BGB_CSheet* sheet, tagRVCT3* seg, const tagRPT3* up,
                                     int unused1, uint8_t check, int unused2, uint8_t mode, uint8_t test);
// Gathers the straight pieces that continue `piece` on the stretch in both directions and widens
// the stretch to their outer ends; with `ids` their figure ids are handed out, without it they
// are deleted.
void acmdRouteCollectConnected(BGB_CZum* zum, tagRVCT3* stretch, B_FigNode* piece, std::vector<uint32_t>* ids);
// Places the segment at the picked member where the run starts and gathers the pieces it will
// replace (deleted in modes 0 and 3); the member that the run continues (while the run record
// says the run continues the straight), or null.
B_FigNode* acmdRoutePrepareRunStart(const tagACD_RootRun& run, BGB_CZum* zum, tagACD_RootMember* member, const tagRVCT3* ref, tagRVCT3* seg,
                                    int mode);
// The straight piece joined to the piece `figId` (joint kinds 0 and 2) with an end at `pt`: 1 with
// its figure id in `outId` and its other end in `far`; 0 when none is joined there or the piece is
// gone.
int acmdFindStraightJoinedAt(BGB_CZum* zum, const int32_t* figId, int32_t* outId, const tagRPT3* pt, tagRPT3* far);
