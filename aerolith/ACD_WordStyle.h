// The text-style lists shared by the equipment-number dialog and page: the font list with its
// font choice, and the number lists of character height, width, spacing and slant.
#pragma once
#include <string>
#include <vector>

#include "ACD_SetBokiStr.h"
#include "adl_dialog.h"
#include "bclb_wordcheck.h"

// The font a text falls back to when its own is not in the list: the comparisons count the
// first entry as this name.
inline constexpr const char* ACD_ORIGINAL_FONT = "ｵﾘｼﾞﾅﾙ ﾌｫﾝﾄ";

// Fills the font list with the host's fonts of the machine. A word pattern's font that the
// machine lacks (the host's default text font on a machine without it) is put before them, so
// that choosing the pattern keeps its font.
void acdFillFontList(ADL_CDialog* dlg, int id, const std::vector<BCD_WordPattern>& patterns);
// Shows a font in the list: the name without a leading "@" (vertical writing, as the flag says)
// is selected exactly; a name the list lacks selects the first entry. Returns the name the
// selection stands for: the name, or ACD_ORIGINAL_FONT when it was not listed.
std::string acdSelectFont(ADL_CDialog* dlg, int id, const std::string& name, bool vertical);
// The font list losing the focus: the first entry that begins with the typed text is selected,
// the first entry when none does.
void acdSettleFontText(ADL_CDialog* dlg, int id);

// A length of a number list as the lists show it (4 decimals, at least one: 3 -> "3.0").
std::string acdWordLengthText(double v);
// Sorts a number list by value, smallest first (framekit BDL_CComboBox::SortList, kind 1); the
// current entry stays current.
void acdSortWordCombo(ADL_CDialog* dlg, int id);
