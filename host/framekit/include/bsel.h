// The host selection: the figures the user has selected in a drawing's window, in the order they
// were selected. Steps read it through a handle (init, one figure at a time, end) and select or
// free figures themselves.
#pragma once
#include <cstdint>
#include "bfigelem.h"
#include "bliCAEAR.h"

struct B_FigNode;

// Selects (on 1) or deselects (on 0) a figure in the window of drawing zid; 1 when done, 0 for a
// dead figure or a drawing that does not exist.
int bselExecSelect(int16_t zid, B_FigNode* node, int on);
// Element pick mode: selects the element's figure (when it is not yet) and keeps the element
// with it, after the elements picked on it before (an element picked twice is kept twice); on 0
// the last such element is taken off again, and the figure too when it keeps no other element
// and was selected by that element alone. 1 when done, 0 for a dead figure or a drawing that
// does not exist.
int bselExecSelectElem(int16_t zid, const B_FigElem* elem, int on);
// Frees every selection of the window of drawing zid (0: of every window); 1.
int bselExecSelFreeAll(int16_t zid = 0);
// Frees the figure selected last in the window of drawing zid (0: the current window); 1 when one
// was freed, 0 when nothing is selected there.
int bselExecSelFreeLast(int16_t zid = 0);
// Reading the selection of the current window (zid 0) or of drawing zid: the handle walks a copy
// taken at the init call. Init answers 0 when the selection can be read; Inf answers 0 with the
// next live figure (picking order) and non-zero at the end, and adds to `elements` (when given)
// the elements picked on it in element pick mode, in picking order; End releases the handle (0).
int bselGetSelFigInit(void** handle, int16_t zid, int mode, void* reserved);
int bselGetSelFigInf(void* handle, int count, B_FigNode** figure, B_CAEAR<B_FigElem>* elements);
int bselGetSelFigEnd(void* handle);
// The number of live figures selected in the window of drawing zid (0: every window).
int bselGetSelCount(int16_t zid = 0);
// Keeps a copy of the selection of every window (bselSaveSelFigData; 1), and puts it back in
// place of the selection then standing (bselLoadSelFigData: the figures still alive, in their
// order, with their picked elements; 1, or 0 when no copy was kept). A step that switches the
// host's selection state keeps the designer's selection through the switch this way.
int bselSaveSelFigData();
int bselLoadSelFigData();
