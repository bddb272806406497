// The side a section drawing is seen from, read from the section entry of its view record.
#pragma once
#include <cstdint>

struct BGB_CZum;
struct tagBGB_Danmen;

enum : int {
  ACD_DANMEN_DIR_OTHER = -1,   // an oblique section line
  ACD_DANMEN_DIR_FRONT = 0,
  ACD_DANMEN_DIR_RIGHT = 1,
  ACD_DANMEN_DIR_BACK = 2,
  ACD_DANMEN_DIR_LEFT = 3,
};

// The direction of a section entry: a front section (kind 1) is seen from the front, a right
// side section (kind 2) from the right; a section along a line is seen from the front or the
// back when the line runs parallel to x (back when the point it looks toward lies below the
// line), from the right or the left when it runs parallel to y (right when that point lies left
// of the line); -1 for any other line. The comparisons are exact.
int acmdDanmenViewDirOf(const tagBGB_Danmen& section);
// The same for a drawing's section entry; -1 for no drawing or a drawing without one.
int acmdDanmenViewDir(BGB_CZum* zum);
