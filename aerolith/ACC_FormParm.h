// Form records the commands fill for the host: the holder with which a text figure's string is
// read and written back, a standard attribute taken over from a figure's form, a temporary form's
// point buffer given back, and a figure of a component display.
#pragma once
#include <cstdint>

#include "bfig_attrstring.h"
#include "bform.h"
#include "forms.h"
#include "geomtypes.h"

class ZCO_CCompDisp;
struct B_FigNode;

// The text of an existing text figure as the host hands it out (figure message 0xC0000050) and
// takes it back (message 81): its extent (not initialised), its text form, its string attribute
// (cleared), two words (0) and the scale it was measured at (1).
struct tagACD_FormStringParm {
  tagRAREA area;
  B_CFormString str;
  B_CFigAttrString attr;
  int32_t word0 = 0;
  int32_t word1 = 0;
  double scale = 1.0;

  tagACD_FormStringParm() { attr.Clear(); }
  ~tagACD_FormStringParm() = default;
  tagACD_FormStringParm(const tagACD_FormStringParm&) = delete;
  tagACD_FormStringParm& operator=(const tagACD_FormStringParm&) = delete;
};

// The attribute's kind word cleared, then the standard attribute of the figure's form copied
// into it; the attribute.
B_CStdAttr* acdStdAttrAssign(B_CStdAttr* attr, const B_CStdAttr& form);
// Gives back the point buffer a temporary form holds (the form has no points afterwards and
// keeps its attribute); nothing for a null form or one without a buffer.
void acdFormBufferFree(B_CFormVctPt* form);
// Figure i (0 to 5) of a component display's list of loaded figures; for a negative index its
// current figure (the part it holds when it keeps no list); null above 5 or past its list.
B_FigNode* accCompDispFigAt(const ZCO_CCompDisp* disp, int i);
