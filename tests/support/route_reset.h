// Puts the route command's static records back as they are at load, for the plug-in tests that
// drive the route steps, the dispatcher, the end builders or the re-layout directly: the route
// state and the run record are static storage that every test of a program shares, so a test
// starts from (and leaves) the records a freshly loaded plug-in has.
#pragma once
#include "AcmdRootContext.h"
#include "AcmdRootData.h"
#include "AcmdRootRun.h"

class ACD_ROT1;

// The route state as at load.
inline void routeResetState() { acmdRootDataInit(&acmdRootData); }

// The run record of the point-input step as at load.
inline void routeResetRun() { acmdKikiWizWorkInit(&acmdRootRun); }

// The route state and the run record as at load.
inline void routeResetRecords() {
  routeResetState();
  routeResetRun();
}

// The creator context as at load: bound to the route state, no run record and no panel.
inline void routeContextAtLoad() { acmdRootContext = {nullptr, &acmdRootData, nullptr}; }

// The creator context bound as the route driver binds it when a run starts (by default to the
// static records; a test may hand its own run record, state or panel).
inline void routeContextBound(tagACD_RootRun* run = &acmdRootRun, tagACD_RootData* data = &acmdRootData,
                              ACD_ROT1* panel = nullptr) {
  acmdRootContext = {run, data, panel};
}

// The creator context the route steps bind for the dispatcher and the end builders they call: the
// route command's own once a run has bound it, else one on the static records with the panel.
inline tagACD_RootContext& routeBuilderContext() {
  static tagACD_RootContext local;
  if (acmdRootContext.run) return acmdRootContext;
  local = {&acmdRootRun, &acmdRootData, acmdRootContext.panel};
  return local;
}
