// The drawing history of a drawing: the versions of the product that wrote it, six entries per
// equipment kind (the first drawing-global record for air conditioning, kind 5; the second for
// sanitary, kind 6). The stand-in keeps no third record, so electrical drawings (kind 4) have
// none. The history lives with the drawing's records while the drawing is open; a drawing that
// no version has written into holds six empty entries.
#pragma once
#include <cstddef>

#include "bfilehead.h"

struct BGB_CZum;

constexpr size_t ZGB_ZUM_HISTORY_COUNT = 6;

struct ZGB_CZumHistory {
  BCM_CVersion entry[ZGB_ZUM_HISTORY_COUNT] = {};
};

// The history of the equipment kind of the drawing; null for a null drawing or a kind without a
// record.
ZGB_CZumHistory* zgbZumHistory(BGB_CZum* zum, int equipKind);
