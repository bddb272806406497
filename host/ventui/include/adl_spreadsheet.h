// ventui's spreadsheet grid control of the dialogs, operated through cellkit's grid.
#pragma once
#include "cspreadsheet.h"

class ADL_CSpreadSheet : public C_CSpreadSheet {};
