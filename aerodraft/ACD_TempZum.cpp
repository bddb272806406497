// The temporary sheet holder (see ACD_TempZum.h).
#include "ACD_TempZum.h"

#include "binitsheet.h"

ACD_CTempZum::~ACD_CTempZum() {
  if (ownsSheet == 1 && sheet) {
    binitSheetDelete(sheet);
    sheet = nullptr;
  }
  if (drawingId != 0) {
    binitZumExit(static_cast<int16_t>(drawingId));
    drawingId = 0;
  }
}
