// The result sheets of the flow command: a drawing's sheets found or made by name.
#pragma once
#include "ACD_FlowSizeTable.h"
#include "figstore.h"

// The names of the flow command's sheets and annotation layer (the same in both products).
inline constexpr const char* FLOW_SHEET_ERROR = "流量エラー";
inline constexpr const char* FLOW_SHEET_SIZE_CHANGE = "管サイズ変更";
inline constexpr const char* FLOW_LAYER_NAME = "簡易流量";

// The first sheet of the drawing whose name equals `name` (exactly), or null; null for a null
// name or drawing.
ADFT_EXPORT BGB_CSheet* acmdFlowGetSheet(BGB_CZum* zum, const char* name);
// The sheet of that name, shown: the first one found (deleted first and made anew when
// `recreate` is non-zero), else a new sheet at the end of the drawing with that name. Null for a
// null name or drawing.
ADFT_EXPORT BGB_CSheet* acmdFlowCreateSheet(BGB_CZum* zum, const char* name, int recreate);
