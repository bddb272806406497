// datagate: the main-data guard. Every change of the drawing runs between enter and leave;
// calls nest and must balance.
#pragma once
// Enters the main data; returns the new depth (1 for the outermost enter).
int bbthEnterMainData();
// Leaves the main data; returns the new depth, or -1 when nothing was entered (the unbalanced
// leave is logged as a diagnostic and changes nothing).
int bbthLeaveMainData();
int bbthMainDataDepth();
