// stepkit: the wizard's own callbacks that a step record may name for its inputs: the default
// selection end, the rubber-band rectangle of an area input and the temporary segments of a
// point input.
#pragma once
#include "stepkit.h"

// The default selection end: 0 (the selection stands) while the selection of the current window
// holds a figure, BCD_CB_REFUSE when it is empty (the selection is asked again).
int bclbWizdCallBackSelEndFig(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
// The rubber-band rectangle of an area input: from the point of the last pick of the step record
// to the cursor in that pick's window, drawn as a closed four-point outline. Mode 1 lays the
// rectangle along the drawing's coordinate angle, mode 0 along the axes. Nothing is drawn when
// the cursor cannot be read there or the event names another window; returns 0.
int bclbWizdCallBackRubFigArea(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec, int mode);
// The temporary segments of a point input: the line through the points given so far (the
// record's picks, in the window of the last one) stays shown as the wizard's temporary figure,
// locked to the preview colour, and a rubber segment runs from the last point to the cursor.
// The figure follows the picks (shown again when they changed) and lasts until
// bclbWizdTempFigKillAll or the end of the command. Nothing is drawn without a given point or
// when the cursor cannot be read in that window; returns 0.
int bclbWizdCallBackTempFigSeg(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
// Removes the wizard's temporary figures (those of bclbWizdCallBackTempFigSeg); 1 when one was
// shown, 0 when none was.
int bclbWizdTempFigKillAll();

class B_CListForm;
// The fixed form of a point input: `form` is called when the input begins and after each point
// it takes (a refused point too), and hands the host the form it keeps shown for the points given
// so far with bclbWizdSetFixForm. Null takes the callback off. Registered once per step record.
void bclbWizdSetFixFormFunc(tagBCD_WIZD_Save* rec, int input, BCD_WizdFunc form);
// The form a fixed-form callback hands over: shown as the wizard's temporary figure in the window
// of the record's last pick (the current drawing without one), locked to the preview colour,
// until the callback hands another, the input ends or the command ends. A null or empty list
// shows nothing.
void bclbWizdSetFixForm(tagBCD_WIZD_Save* rec, const B_CListForm* list);
