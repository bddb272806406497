// ventlib's take-off helpers of air outlets: a figure's own sizes, the default sound-lining area
// of an outlet box, and the outlet that stands in a box.
#pragma once
#include <cstdint>

#include "mfc/afxstr.h"

struct B_FigNode;

// The figure's own width, height and length (mm, rounded) into sizes[0..2]: a component's plan
// box across, its height and its plan box along; nonzero on success (0 for another figure).
int acmdhGetSizeInfo(B_FigNode* figure, uint32_t sizes[3]);
// The default sound-lining area (m²) of an air outlet in a sound-lined box: the inner faces of
// its box, 2 (LW + LH + WH); 0 for any other figure. Nonzero when the figure is an outlet.
int acmdHGetDefSyoonMenseki(B_FigNode* figure, double* area);
// True when the figure is the box of an air outlet (its outlet record has a box and the outlet
// stands inside it).
bool acmdHAnemoWithBox(B_FigNode* figure);
// The outlet inside an outlet box, null for any other figure.
B_FigNode* acmdHGetAnemoNode(B_FigNode* figure);

// ---- take-off words of members and components (acmd_hiroikind.cpp) --------------------------
// A component's take-off key is the three characters of its code from the third ("Q01" of
// "A0Q01%..."), its take-off name the code from the third character; the take-off entry tables
// are ventui's (agb_hiroi.h).

// Makes a kind text the form the take-off lists: half-width katakana become full-width (a
// voiced or semi-voiced mark joins the kana before it), then the text is cut to at most `bytes`
// bytes without splitting a character. The new length; 0 for a null text.
int acmdHConvertSyurui(char* text, int bytes);
// The take-off member class of a figure: the class stored on it (user attribute 800 of its
// product), else for a component 0 when its take-off name is in the table of components left
// out, 14 when its key is in one of the component lists, 23 (no class) otherwise; for a member
// (kind 0x500) 1. 0 for any other figure. `unitCode` (may be null) takes 3 for a component and 1
// for a member.
int acmdIsHiroiBuzai(B_FigNode* figure, uint16_t* unitCode);
// The take-off kind of a component: the value of its key in the component lists (the stock
// pair first when the component is a stock part), into `kind`; non-zero when a list holds it.
int acmdHGetKiguHiroi(B_FigNode* figure, CString* kind);
// The stock classification of a placed component (1 "分類①", 2 "分類②"; 1 for a part whose
// library keeps none) into `stockClass`; non-zero when the figure is a component that answers.
int acmdHCompGetStockBunruiKey(B_FigNode* figure, int* stockClass);
// True when the component is a drainage box (its code's large class, the third character, is
// "M"); `check` names what the caller asks it for (1 the hand of its inlet, 4 its take-off key)
// and is kept for the callers.
bool acmdHIsMasu(B_FigNode* figure, int check);
// 1 when the member is a short duct of 1.6 mm sheet (the piece that stands in a run where it
// passes a wall: part code "....D01T16", rectangular or spiral); `mode` names what the caller asks
// it for and is kept for the callers; 0 for any other figure.
int acmdHIs16t(B_FigNode* member, int mode);
