// Annotation designation words (see zgb_boki.h).
#include "zgb_boki.h"

void ZGB_CBokiKosyo::GetKosyoList(CStringArray& out) { out.RemoveAll(); }

int ZGB_CBokiKosyo::NeedConvert(const CString&) { return 0; }
