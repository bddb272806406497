// Redraw of the annotations linked to a member after the member changed (ventlib's link and
// annotation check). The stand-in host keeps no annotation layout of its own: the call checks
// the member and records that the check ran, with the member's id and the display flag, so a
// session or test sees which member was checked and whether annotations were to be shown.
#pragma once

struct B_FigNode;

// (member, show: 1 when the drawing's automatic annotation is on, data or null, mode) -> 1 when
// the member is a live figure and the check ran, 0 for a null or dead member (nothing recorded).
int aclLinkChknBziBokiDraw(B_FigNode* member, int show, void* data, int mode);
