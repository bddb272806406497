// The checks that a picked member is a movable section (a horizontal piece of a run), and for a
// flexible duct which of its sections was meant. Every check answers 0 when the member can be
// moved, 1 when it cannot.
#pragma once
#include <cstdint>
#include "geomtypes.h"

struct B_FigNode;

uint8_t acmdRouteMoveCheckMember(B_FigNode* node);
uint8_t acmdRouteMoveFindFlexSection(B_FigNode* node, const tagRPT* pick, int16_t* section);
uint8_t acmdRouteMoveFindFlexSection3d(B_FigNode* node, const tagRPT3* pick, int16_t* section);
uint8_t acmdRouteSpaceCheckMember(B_FigNode* node);
uint8_t acmdRouteSpaceFindFlexSection(B_FigNode* node, const tagRPT* pick, int16_t* section);
// A further run of the spacing change against the base run: 0 when it is movable and parallel.
uint8_t acmdRouteSpaceCheckRun(B_FigNode* base, int16_t baseSection, B_FigNode* node, const tagRPT* pick,
                               int16_t* section);
