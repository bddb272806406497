// ventui: the old-symbol table of the parts library. The system symbol library of the current
// equipment ("ASS00002.MDB" in its common-data folder) lists, in its table "[旧ｼﾝﾎﾞﾙ]", each
// symbol code that the current symbols replaced ("[旧コード]") with the code that replaced it
// ("[新コード]").
#pragma once
#include <map>

#include "mfc/afxstr.h"

// The table, old code to new code, read again on each call; null when the system symbol library
// or its table is missing or cannot be read. The map stays valid until the next call.
const std::map<CString, CString>* aifSubsetOldSymbolTable();
