// The creator context handed to every route creator.
//
// Owner: the route command's driver (acmdRouteBindContext, AcmdRootDrv.cpp) binds the run record
// and the route state when a run starts; the panel source (AcmdRootSub.cpp) sets and clears the
// panel. Every other function takes the context it is handed and never reaches for the static one.
// Invariants: data is never null (the static context starts bound to acmdRootData, and whoever
// swaps in another state record, as a test does, puts one there); run and panel may be null
// before a run starts and outside the route command.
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

// The context another command makes once at its entry and hands its builders: the route state the
// static context is bound to, no run record (the creators note what they make in the route
// command's, or in one the command binds itself) and no route panel (the route panel sizes the
// route command's members only).
tagACD_RootContext acmdRouteOtherCommandContext(tagACD_RootRun* run = nullptr);

// The run record a creator notes what it made in: the context's, or the route command's own when
// the context has none (another command's context, or one before a run starts). Every creator
// takes its context by reference.
tagACD_RootRun& acmdRouteRunOr(const tagACD_RootContext* ctxOrNull);

// The caller's context with a run record: its own, or the route command's while it has none (the
// segment-end builders note what they make in the run record and never work without one).
tagACD_RootContext acmdRouteWithRun(const tagACD_RootContext& ctx);
