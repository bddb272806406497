// The layer number of an application (see bgbl_aplnum.h).
#include "bgbl_aplnum.h"

int16_t bgblsysAplNumToLayNum(int16_t aplNum) { return aplNum >= 4 && aplNum <= 6 ? aplNum : 0; }
