// The added flow dialog (see ACD_FKA3.h).
#include "ACD_FKA3.h"

ACD_CBFukaRyuryo::ACD_CBFukaRyuryo(HWND parent, tagACD_FukaValues* values, int units)
    : ACD_CBFukaDlg(acdFukaTemplate(false), parent, values, false, units) {}
