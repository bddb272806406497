// The grid settings of a drawing as the section commands carry them between drawings: copied
// whole, with the drawing's system layers of grid lines and tags (4 and 5) set to the layers the
// settings name, and the system layer of level lines (3).
#pragma once
#include <cstdint>
#include "bgbwick.h"
#include "figstore.h"
#include "mfc/afxstr.h"

// A drawing's system layer: its number, name and colour.
struct tagACD_SysLayer {
  int32_t number = 0;
  CString name;
  uint32_t color = 0;
};

// Member-wise copy of the settings `from` into `to` (layers, width, tag values, flags, font and
// draw area); returns `to`.
BGB_ZumWick& acdCopyWick(BGB_ZumWick& to, const BGB_ZumWick& from);
// The drawing's system layer 3, the layer of level lines (made when the drawing has none).
tagACD_SysLayer* acdGetSysLayer3(BGB_CZum* zum, tagACD_SysLayer* out);
// The name of the drawing's system layer 4, the layer of grid lines.
CString* acdGetSysLayer4Name(BGB_CZum* zum, CString* out);
// Makes the layer the drawing's system layer 4 (grid lines) or 5 (grid-line tags): on success the
// settings name it, the drawing is marked changed and the answer is true.
bool acdSetWickLayer4(BGB_CZum* zum, BGB_ZumWick& settings, const CString& layer);
bool acdSetWickLayer5(BGB_CZum* zum, BGB_ZumWick& settings, const CString& layer);
