// "akiki": equipment placed over a rectangular area of a room by load or by air volume.
//   501  ceiling cassette units whose number follows from the area's cooling and heating load;
//   502  air outlets whose number follows from the area's total air volume.
// Each step takes two corners, checks the area's load or air volume against the accepted range
// and hands the area to its placement panel in the command bar, which places on Enter.
#pragma once
#include <cstdint>

struct tagBCD_IF_Item;
struct tagBCD_WIZD_Save;

// Arrangements of the grid.
enum : int { ACD_AKIKI_GRID = 0, ACD_AKIKI_STAGGER1 = 1, ACD_AKIKI_STAGGER2 = 2 };

// A sheet length as a real length: unchanged on a sheet that is not scaled, else scaled by the
// drawing's and the sheet's factors.
double acmdAkikiRealLength(double length);
// The real area (㎟) of a rectangle given by its corners; `dxdy`, when given, receives the
// unconverted differences x2 - x1 and y2 - y1.
double acmdAkikiAreaOf(double x1, double y1, double x2, double y2, double* dxdy = nullptr);
// The number of units a grid of `counts` (across, down) holds in an arrangement.
uint32_t acmdAkikiCapacity(const uint32_t counts[2], int arrangement);
// Grows the counts (across, down) from 1 x 1, keeping the proportions of a width x height area,
// until the grid holds `required` units; the capacity reached.
uint32_t acmdAkikiFitCounts(uint32_t required, double width, double height, uint32_t counts[2], int arrangement);

int acmdAkikiLoadStep(tagBCD_IF_Item* item);
int acmdAkikiAirStep(tagBCD_IF_Item* item);
int acmdAkikiRubberArea(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdAkikiCloseLoadPanel();
int acmdAkikiCloseAirPanel();

// The ceiling level (mm above the floor level) of the current equipment kind's record of the
// current drawing, and its write-back; 0 and nothing written without a record.
double acmdAkikiCeilLevel();
void acmdAkikiSetCeilLevel(double level);
// The area-input word of the host with notification 86.
void acdSetSysNotify86(int32_t value);
