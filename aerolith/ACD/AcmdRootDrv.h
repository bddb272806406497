// The route command "route": its step sources and the small shared helpers of its driver
// source that the route steps, the segment builder and the re-layout call.
#pragma once
#include <cstdint>
#include "AcmdRootData.h"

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
