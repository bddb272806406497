// Records of the steel command: the steel setting (the values the placement works with), the
// placed-member record of a chain and the end-snap record of a member end.
#pragma once
#include <cstdint>
#include "geomtypes.h"

struct B_FigNode;

constexpr int ACD_STEEL_VALUES = 50;

struct tagACD_SteelSetting {
  int32_t kind;                       // 0..5
  int32_t sizeIndex;                  // entry of the bar's size list
  double level;                       // level FL in mm
  int32_t swap;                       // 1: the unequal dimensions are swapped
  int32_t basePoint;                  // 1..9
  int32_t rotation;                   // 0..3
  char code[16];                      // part code of the kind
  int32_t values[ACD_STEEL_VALUES];   // size values of the chosen entry
};

struct tagRSEG3 {
  tagRPT3 p1, p2;
};

struct tagACD_SteelPlaceRec {
  B_FigNode* node;
  char code[13];
  int32_t swap;                       // the side flag of the geometry
  int32_t basePoint;
  int32_t rotation;
  double level;                       // start level the member was placed with
  tagRPT3 start, end;                 // axis as the chain sees it (far end first)
  tagRSEG3 edge1, edge2;              // outer edges parallel to the axis
  int32_t values[ACD_STEEL_VALUES];
  tagRPT3 vect[3];                    // start, end, orientation point
  uint8_t join;                       // 0 none, 1 angled, 2 straight continuation, 3 right-angle corner
};

struct tagACD_SteelEndPick {
  B_FigNode* node;
  int32_t end;                        // 0 first vector point, 1 second
  tagRPT3 pt;
};

// Zeroes the record and sets its base point to 1.
void acmdSteelInitPlacedRecord(tagACD_SteelPlaceRec* rec);
