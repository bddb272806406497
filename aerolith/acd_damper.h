// Dampers and their operating handles: the kind number of a damper part code, the row of its
// handle in the handle table of the air-conditioning settings, the scale class of a sheet and the
// handle length that follows from the three.
#pragma once
#include <cstdint>

struct BGB_CSheet;

// The handle table: 13 rectangular rows, then 10 round rows, of one length per scale class.
constexpr int ACD_DAMPER_HANDLE_VALUES = 69;

// The kind number of a damper code (the whole code must match), 0 for any other code.
int16_t acmdDamperKindOfCode(const char* code);
// The ratio the handle length is divided by on a sheet of that scale.
double acmdDamperHandleRatio(const char* code, double scale);
// The handle row of a damper code (0 for any other code); the shape (1 rectangular, 2 round)
// when asked for.
int acmdDamperHandleIndex(const char* code, int* shape);
// The scale class of a scale value: 0 below 70, 1 below 150, 2 from 150 on.
int acmdDamperScaleClass(double scale);
// The scale a damper's handle is judged at on a sheet: the sheet's own scale when it has one,
// else the scale of the sheet's drawing (1 without a sheet).
double acmdDamperSheetScale(const BGB_CSheet* sheet);
// The handle length of a damper of that code on a sheet of that scale.
double acmdDamperHandleLength(const double (&table)[ACD_DAMPER_HANDLE_VALUES], const char* code, double scale);
