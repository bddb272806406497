// The drawing's annotation designation words (the words a size annotation may carry before or
// after a round duct or pipe size) and whether the refrigerant notation must convert a word.
// This host keeps no designation table of its own: the list is empty and no word needs a
// conversion, so the designation dialog offers "なし" and the texts the drawing already uses.
#pragma once
#include "mfc/afxcoll.h"
#include "mfc/afxstr.h"

class ZGB_CBokiKosyo {
 public:
  static void GetKosyoList(CStringArray& out);
  static int NeedConvert(const CString& word);
};
