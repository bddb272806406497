// "tanemo": air outlets placed as components composed from the outlet parts of the
// air-conditioning part file, each scaled to its size, given its outlet record and, with a box,
// put into a box figure named after it; placed by point and direction, by dragging with the
// rotation panel, or over an area through the area panel.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "AcmdDriver.h"
#include "zco_compdisp.h"
#include "zco_tanemo.h"

struct B_FigNode;
struct BGB_CSheet;
struct BGB_CZum;

enum : int32_t {
  ACD_TANE_METHOD_POINT = 0,
  ACD_TANE_METHOD_DRAG = 1,
  ACD_TANE_METHOD_AREA = 2,
  ACD_TANE_METHOD_NONE = -2,
};

// The base part name of an outlet kind (0 to 20), empty for another kind.
const char* acmdTanemoPartName(int kind);
// The part name of an outlet record: the base name with its model number or line-diffuser
// suffix, the box letter for an anemostat or pan type in a box; empty for a kind above 20.
std::string acmdTanemoComposedName(const tagZ_FigAttrComp_Tanemo& rec);

// The outlet (and its box) composed into the display from the record and the heights; 1 done.
int acmdTanemoCompose(tagZ_FigAttrComp_Tanemo rec, double boxBottom, uint8_t ceilingFlag, double ceiling,
                      ZCO_CCompDisp* display);
// The outlet dialog over the settings (from the picked outlet's values when one is given): true
// after OK with the values written back.
bool acmdTanemoPlaceDialog(B_FigNode* picked, tagZ_FigAttrComp_Tanemo* rec, double* boxBottom, uint8_t* ceilingFlag,
                           double* ceiling);
int acmdTanemoLayerCheck(BGB_CZum* target);
// The heights an outlet stands at, as the dialog takes them from the outlet's height record:
// the box bottom when its box has one of its own, and the ceiling it hangs under.
void acmdTanemoOutletHeights(B_FigNode* outlet, const ZCO_TanemoQuery& q, double* boxBottom, uint8_t* ceilingFlag,
                             double* ceiling);
// The height record cleared before it is read.
ZCO_TanemoHeightRec* acmdTanemoHeightRecInit(ZCO_TanemoHeightRec* rec);
// The outlet record stored on a figure (replacing the one it had).
bool acmdTanemoStoreRecord(B_FigNode* node, const tagZ_FigAttrComp_Tanemo& rec);
void acmdTanemoCompDispCreate();
int acmdTanemoCompDispReady();
void acmdTanemoCompDispFree();

int acmdTanemoPlaceStep(tagBCD_IF_Item* item);
int acmdTanemoChangeStep(tagBCD_IF_Item* item);
int acmdTanemoPointStep(tagBCD_IF_Item* item);
int acmdTanemoDragStep(tagBCD_IF_Item* item);
int acmdTanemoAreaStep(tagBCD_IF_Item* item);
