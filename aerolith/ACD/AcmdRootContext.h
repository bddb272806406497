// The creator context handed to every route creator.
#pragma once

class ACD_ROT1;
struct tagACD_RootRun;
struct tagACD_RootData;

// Three pointers handed to every creator: the run record, the route state and the route panel.
struct tagACD_RootContext {
  tagACD_RootRun* run;
  tagACD_RootData* data;
  ACD_ROT1* panel;
};

extern tagACD_RootContext acmdRootContext;
