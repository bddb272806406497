// The six steel kinds of the steel command: names, part codes, kind numbers, whether the
// kind is offered, the display text of a size and the section measures that the placement
// derives from a size (extents, level offset, half-width of the edge lines).
#pragma once
#include <cstdint>
#include "mfc/afxstr.h"

constexpr int ACD_STEEL_KINDS = 6;
constexpr int ACD_STEEL_PLATE = 5;
constexpr int ACD_STEEL_PIPE = 3;
constexpr int ACD_STEEL_TUBE = 4;

extern const char acdSteelKindNames[ACD_STEEL_KINDS][20];
extern const char acdSteelKindCodes[ACD_STEEL_KINDS][13];

// Kind number of a kind (1445 ...), and the kind of a kind number (-1 none).
int acmdSteelKindNo(int kind);
int acmdSteelKindOf(int kindNo);
// 1 when a steel figure may be picked: kinds 1445-1447, 1459-1461.
bool acmdSteelIsKindNo(int kindNo);
// Number of kinds offered: 6 with the machine-room option, else 3.
int acmdSteelOfferedKinds();
// Display text of a size of a kind in a form (1 line-up entry, 0 input history).
CString acmdSteelDispStr(int kind, const int32_t* values, int form);
// True when two sizes are the same in their first n values.
bool acmdSteelSameSize(const int32_t* a, const int32_t* b, int n);

// Section extents e1 (across) and e2 (vertical) of a size at scale factor s; other kinds leave
// them unchanged.
void acmdSteelExtents(int kind, int32_t A, int32_t B, int swap, int rotation, double s, double* e1, double* e2);
// The dimension that the level offset and the edge lines use (before the scale factor).
double acmdSteelLevelDim(int kind, int32_t A, int32_t B, int swap, int rotation);
// Level offset added to an axis level to give the level FL shown (subtracted to place).
double acmdSteelLevelOffset(int kind, int32_t A, int32_t B, int swap, int rotation, int basePoint, double s);
// Offset and line type of the edge lines of a member (type 0, 1 or 2; see the geometry).
void acmdSteelEdgeParams(int kind, int32_t A, int32_t B, int swap, int rotation, double s, double* offset, int* type);
// Next base point within its row (1-2-3, 4-5-6, 7-8-9; other values 5) and next rotation.
int acmdSteelNextBasePoint(int b);
int acmdSteelNextRotation(int r);
