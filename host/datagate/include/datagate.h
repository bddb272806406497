// datagate: the main-data guard. Every change of the drawing runs between enter and leave;
// calls nest and must balance.
#pragma once
int bbthEnterMainData();
int bbthLeaveMainData();
int bbthMainDataDepth();
