// The run record of the route point-input step, with its four member records: one static record
// shared by every route source. Each owner keeps its fields in its own share.
#pragma once
#include "AcmdRootRunEngine.h"
#include "AcmdRootRunPoint.h"
#include "AcmdRootRunSegEnd.h"

// The run record of the point-input step.
struct tagACD_RootRun : tagACD_RootRunPoint, tagACD_RootRunEngine, tagACD_RootRunSegEnd {};

extern tagACD_RootRun acmdRootRun;

// Initialiser (run once at load; a test may run it again).
void acmdKikiWizWorkInit(tagACD_RootRun* r);
