// The duct-run editing block of the initial settings.
#include "zgb_kanroedit.h"

#include "codekit.h"

// Gives typed access to the duct-run editing block at its fixed offset in the settings record, so
// changes through the pointer alter the record itself; a null record gives nullptr.
static_assert(ZGB_OFS_KANRO_EDIT >= 18704 && ZGB_OFS_KANRO_EDIT + sizeof(ZGB_CKanroEdit) <= ZGB_OFS_DRAW_SLB,
              "the run editing block lies inside the reserved block, before the sleeve settings");

ZGB_CKanroEdit* zgbKanroEdit(ZGB_CShoki* shoki) {
  return shoki ? reinterpret_cast<ZGB_CKanroEdit*>(reinterpret_cast<uint8_t*>(shoki) + ZGB_OFS_KANRO_EDIT) : nullptr;
}

const ZGB_CKanroEdit* zgbKanroEdit(const ZGB_CShoki* shoki) {
  return shoki ? reinterpret_cast<const ZGB_CKanroEdit*>(reinterpret_cast<const uint8_t*>(shoki) + ZGB_OFS_KANRO_EDIT)
               : nullptr;
}
