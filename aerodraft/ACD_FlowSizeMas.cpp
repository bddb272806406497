// The result sheets of the flow command.
#include "ACD_FlowSizeMas.h"
#include <cstring>
#include "ACC_SourceInfo.h"
#include "binitsheet.h"
#include "framekit.h"

ACMD_SOURCE_INFO(".\\ACD_FlowSizeMas.cpp");

BGB_CSheet* acmdFlowGetSheet(BGB_CZum* zum, const char* name) {
  if (!zum || !name) return nullptr;
  for (BGB_CSheet* s = zum->firstSheet; s; s = s->next)
    if (std::strcmp(s->GetSheetName(), name) == 0) return s;
  return nullptr;
}

BGB_CSheet* acmdFlowCreateSheet(BGB_CZum* zum, const char* name, int recreate) {
  if (!zum || !name) return nullptr;
  if (BGB_CSheet* found = acmdFlowGetSheet(zum, name)) {
    // A sheet that cannot be deleted (the drawing's only one) is kept as it is.
    if (!recreate || !binitSheetDelete(found)) {
      found->DispEnable(1);
      return found;
    }
  }
  BGB_CSheet* sheet = binitSheetCreate(zum, true, nullptr);
  if (!sheet) return nullptr;
  sheet->SetSheetName(name, 1, 0);
  sheet->DispEnable(1);
  return sheet;
}
