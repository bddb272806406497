// The route command "route": its step sources and the small shared helpers of its driver
// source that the route steps, the segment builder and the re-layout call.
#pragma once
#include <cstdint>
#include "geomtypes.h"
#include "figstore.h"

struct ZGB_CShoki;

// True while a run is being drawn (the route state's mode byte is neither 0 nor 8).
bool acmdRouteIsDrawing();
// Fills the creator context with the run record, the route state and the current route panel.
void acmdRouteBindContext();
// A copy of a whose end is moved back by the vector of b.
tagRVCT3 acmdRouteSegShiftEnd(const tagRVCT3& a, const tagRVCT3& b);
// The two drawing-assist modes of the host's system record.
bool acmdSysSetAssistMode(int value);
void acmdSysSetAssistMode2(int value);
// The tee code of the "JTMR" joint family for a tee style of the settings; 1 when written.
int acmdRouteTeeCode(char* out, int kind, const ZGB_CShoki* shoki);
// The rise/drop bend pair towards a target level: builds the second leg into `out` and gives
// the bend code (1 a pair of 90-degree bends, 4 of 45-degree bends, 0 none).
void acmdRouteBendPattern(const tagRVCT3* seg, const tagRPT3* up, double level, tagRVCT3* out, uint8_t* code);

// The dispatcher's argument block for its support case: the point that the support run
// starts from and the segment it lies on.
struct tagACD_SupportRunBlock {
  tagRPT3 point;
  tagRVCT3 seg;
};
// What the dispatcher passes through to the support builder: the support kind, the six
// attribute words (the run's size record) and the offset.
struct tagACD_SupportPass {
  int32_t kind = 0;
  int32_t attr[6] = {0, 0, 0, 0, 0, 0};
  tagRPT3 offset;
};
// Supports from a flange of the run's rebuilt-joint piece: the first of the `count` segments
// (in order) that has a flange facing it with its point's foot on it gets a support at that
// flange and at the segment's end. The builder's result; 0 when there is no piece or no flange fits.
int acmdRouteFlangeTeeRun(BGB_CSheet* sheet, const tagACD_SupportRunBlock* block, int count, const tagRVCT3* segs,
                          const tagACD_SupportPass& pass);
// Supports mirrored about the foot of the block's point on its segment: at the foot and at the
// segment's end mirrored through it, at the segment's mid level. 0 when the foot is refused.
int acmdRouteMirrorTeeRun(BGB_CSheet* sheet, const tagACD_SupportRunBlock* block, const tagACD_SupportPass& pass);
