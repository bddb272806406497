// The omission marks of the member at a segment's end, gathered by the segment dispatcher before
// the segment is built and hidden when it is committed.
#pragma once
#include <vector>
#include "zomt.h"

struct B_FigNode;
struct tagACD_RootRunEngine;

struct tagACD_RouteOmitLists {
  std::vector<Z_COmitBziGetLinkAttr> groups;   // a copy of each omission-link group
  std::vector<B_FigNode*> hidden;              // further members whose marks go with the groups
};

// The groups of the member: its linked straights' omission links; for a member with no linked
// straights, those of the straights linked to the runs it meets, which become hidden-member
// candidates too.
void acmdRouteCollectOmitLinks(B_FigNode* member, tagACD_RouteOmitLists* out);
// At commit (inside a main-data guard with a connection session): a run that left a straight by
// its side hides the work record's two hidden members with its omission-link object and clears
// them; otherwise the end member and every live candidate are hidden for every group.
void acmdRouteHideOmitMarks(B_FigNode* endMember, bool sideEntry, B_FigNode* hidden[2], Z_COmitBziGetLinkAttr* link,
                            tagACD_RouteOmitLists* lists);
// Before a straight is split or re-laid: the work record's omission-link object (made on first
// use and kept with the record) takes the member's omission links.
void acmdRouteTakeOmitLinks(tagACD_RootRunEngine* run, B_FigNode* member);
// After it: the new pieces become the members the commit hides with that object.
void acmdRouteHidePiecesAtCommit(tagACD_RootRunEngine* run);
