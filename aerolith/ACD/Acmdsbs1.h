// Step 501 of "subset" ("部品登録"): figures of the drawing registered as a part of a user stock.
// The choices of one registration are kept for the next.
#pragma once
#include <cstdint>
#include <string>

#include "mfc/afxstr.h"
#include "mfc/afxdoc.h"
#include "stepkit.h"

class ZSA_CSiyoAttr;
class ACD_CCompBunrui;

// The registration record (the component document): what the classification and registration
// dialogs chose. A data-only document: no views, no template, no serialisation of its own.
struct ACD_CCompBase : public CDocument {
  CString partCode, partName, callCode;
  int32_t method = 1;                       // 1 actual size, 4 three sizes
  double sizeLarge = 1.25, sizeMiddle = 1.0, sizeSmall = 0.8;
  CString compFile;                         // the stock's component file (.ncp)
  CString codeSuffix;                       // typed after the fixed code prefix
  CString direction;                        // "0" to "4"
  CString stockDb, stockName, stockCode;
  uint8_t newStock = 0;
  uint8_t stockKind = 1;
  int32_t stockCapacity = 0;
  CString largeCode, middleCode, smallCode, largeName, middleName, smallName;
  int32_t areaRadius = 0;                   // millimetres; 0 no area check
  int32_t areaWord[3] = {0, 0, 0};
};

// The record and the design-data attributes the step keeps between registrations.
ACD_CCompBase& acmdSubsetRegistRecord();
ZSA_CSiyoAttr& acmdSubsetRegistAttrs();
int acmdSubsetRegistStep(tagBCD_IF_Item* item);
// The selection-end callback (the selected figures go to the registration object), the outline
// input's selection condition (closed polylines) and pick filter (a selected closed polyline).
int acmdSubsetRegistSelEnd(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdSubsetRegistSelCond(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdSubsetRegistPickFilter(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
// The check of the component picked for its attributes: 0 while the figure and its window live,
// else BCD_CB_REFUSE.
int acmdSubsetRegistPickCheck(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
// Whether a path lies below the common-data folder of the current equipment (no step up).
bool acmdSubsetUnderCommonData(const std::string& path);
// The classification dialog on the record; 1 on OK.
int acmdSubsetChooseClass(ACD_CCompBase* rec);
// The same through a chooser made by the caller (its own dialog, its preselections).
int acmdSubsetChooseClass(ACD_CCompBase* rec, ACD_CCompBunrui* chooser);
// The registration dialog and the library writing: 0 cancelled or failed, 1 registered, 2 the
// code is registered already (the dialog is asked again), 3 design-data items asked for.
int acmdSubsetRegistDialog(ACD_CCompBase* rec, ZSA_CSiyoAttr* attrs);
// The stock database entry: the classification and part records and the design data (a new
// stock is made first, with its part file); false at the first failure.
bool acmdSubsetWriteLibraryEntry(ACD_CCompBase* rec, ZSA_CSiyoAttr* attrs);
