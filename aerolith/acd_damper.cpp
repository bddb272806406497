// Dampers and their operating handles (see acd_damper.h).
#include "acd_damper.h"

#include <cstring>

#include "ACC_Geom.h"
#include "framekit.h"
#include "geomkit.h"

namespace {

// Looks a damper part code up in one fixed table and derives the length of its handle from the row
// found. The code gives the handle row, the shape and a kind number, the kind gives a ratio, and
// the scale gives one of three classes. acmdDamperHandleLength brings these together to pick and
// divide an entry of the settings table. No state is kept between calls.
struct DamperRow {
  const char* code;
  int16_t kind;
  int8_t row;
  int8_t shape;   // 1 rectangular, 2 round
};

// In the order the codes are tested.
constexpr DamperRow kDampers[] = {
    {"DDCTDMP0VD", 1140, 0, 1},  {"DDCTDMP0FD", 1136, 1, 1},  {"DDCTDMPHFD", 1143, 2, 1},
    {"DDCTDMPFVD", 1142, 3, 1},  {"DDCTDMP0MD", 1137, 4, 1},  {"DDCTDMP0PD", 1138, 5, 1},
    {"DDCTDMPSFD", 1144, 7, 1},  {"DDCTDMP0SD", 1139, 8, 1},  {"DDCTDMPPFD", 1149, 6, 1},
    {"DDCTDMP0CD", 1135, 9, 1},  {"DDCTDMPSED", 1150, 10, 1}, {"DDCTDMPSEM", 1151, 11, 1},
    {"DDCTDMP0RD", 1156, 12, 1}, {"DSPIDMP0VD", 1516, 0, 2},  {"DSPIDMP0FD", 1512, 1, 2},
    {"DSPIDMPHFD", 1518, 2, 2},  {"DSPIDMPFVD", 1517, 3, 2},  {"DSPIDMP0MD", 1513, 4, 2},
    {"DSPIDMP0PD", 1514, 5, 2},  {"DSPIDMPSFD", 1519, 7, 2},  {"DSPIDMP0SD", 1515, 8, 2},
    {"DSPIDMPPFD", 1523, 6, 2},  {"DSPIDMP0CD", 1511, 9, 2},
};

// Null and unlisted codes both end as a null row, which the callers turn into kind 0 and handle
// row 0.
const DamperRow* rowOf(const char* code) {
  if (!code) return nullptr;
  for (const DamperRow& r : kDampers)
    if (std::strcmp(code, r.code) == 0) return &r;
  return nullptr;
}

}  // namespace

int16_t acmdDamperKindOfCode(const char* code) {
  const DamperRow* r = rowOf(code);
  return r ? r->kind : 0;
}

double acmdDamperHandleRatio(const char* code, double scale) {
  switch (acmdDamperKindOfCode(code)) {
    case 1137: case 1138: case 1139: case 1513: case 1514: case 1515: case 1519: case 1523: return 150 / scale;
    case 1144: case 1149: case 1156: return 175 / scale;
    case 1135: return 112.5 / scale;
    case 1511: return 120 / scale;
    case 1150: return 154 / scale;
    case 1151: return 220.00000000000003 / scale;
    default: return 1.0;
  }
}

// The shape is written just when the code is found, so a caller presets it to what an unknown code
// should count as.
int acmdDamperHandleIndex(const char* code, int* shape) {
  const DamperRow* r = rowOf(code);
  if (shape && r) *shape = r->shape;
  return r ? r->row : 0;
}

double acmdDamperSheetScale(const BGB_CSheet* sheet) {
  if (sheet && sheet->flagA && sheet->flagB) return accViewScale2(sheet);
  return sheet && sheet->zum && sheet->zum->scaleDen > 0 ? sheet->zum->scaleDen : 1.0;
}

int acmdDamperScaleClass(double scale) {
  if (lfigCmpr1D(scale, 70) < 0) return 0;
  if (lfigCmpr1D(scale, 150) < 0) return 1;
  return 2;
}

// Round rows start at 39, after 13 rectangular rows of 3 classes. DSPIDMP0CD at scale 100 is row
// 9, shape 2, class 1: entry 39 + 27 + 1 = 67, divided by 120 / 100 = 1.2. An unknown code keeps
// shape 1 and row 0, so it gets half of a first-row entry.
double acmdDamperHandleLength(const double (&table)[ACD_DAMPER_HANDLE_VALUES], const char* code, double scale) {
  int shape = 1;
  const int row = acmdDamperHandleIndex(code, &shape);
  const int cls = acmdDamperScaleClass(scale);
  double v = shape == 2 ? table[39 + row * 3 + cls] : table[row * 3 + cls];
  // The four kinds whose ratio is 1 are drawn with half the table's length.
  if (row <= 3) v /= 2;
  return v / acmdDamperHandleRatio(code, scale);
}
