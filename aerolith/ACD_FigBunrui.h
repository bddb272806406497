// The figure-classification attribute record of a component, as the maker data import and the
// part-library tools write and read it.
#pragma once
#include "zco_figbunrui.h"

// The record with its four bytes 0 and an empty text; the record.
ZCO_FigBunruiAttr* acdBunruiAttrInit(ZCO_FigBunruiAttr* rec);
