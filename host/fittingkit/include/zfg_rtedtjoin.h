// The part engine's route reconnection: a duct or pipe route laid again between a place on a
// first member and a place on a second one.
//
//   zfgRtEdtJoinRouteCheck (parm): whether the section between the two members can be
//       reconnected. 0 when it can; otherwise the result code says why: 'A' the members lie on
//       different sheets; 'B' no route joins them (they are not joined through other members,
//       and, with the open-end flag off, open ends are not taken; with it on, a member has no
//       open end to take); 'C' a component (equipment, a fixture, a symbol) stands in the section.
//   zfgRtEdtJoinMain (parm, mode): reconnects. Joined members: the members of the section
//       between them are deleted and the two ends they freed are joined by a new route; open
//       ends (the open-end flag on): the open end of each member nearest its point, or the end
//       the end index names, is joined by a new route. With both end indexes given, those two
//       ends are joined as open ends, whatever else joins the two members. The new route is laid level from end to
//       end: one straight when the ends face each other on one line, a straight, a right-angle
//       elbow and a straight when they meet at right angles ahead of both, and two elbows when
//       they face each other on parallel lines (rectangular ducts only in a straight line); its
//       parts are of the family and sizes of the first member, or of the second when the first
//       is no straight, and every port of the route is joined. A section with a branch off
//       it (a tee's branch) is not laid again. 0 when done (the parts made are listed in
//       `made`); otherwise nothing is changed and the result code is 0x60 (a pattern the engine
//       does not lay) or the route check's code.
#pragma once
#include <cstdint>

#include "geomtypes.h"
#include "mfc/afxcoll.h"

struct B_FigNode;

class ZFG_CRtEdtJoinParm {
 public:
  ZFG_CRtEdtJoinParm() { Init(); }
  void Init();

  B_FigNode* first = nullptr;     // the first member (also the base member)
  B_FigNode* base = nullptr;
  B_FigNode* second = nullptr;
  tagRPT3 firstPt{0, 0, 0};
  tagRPT3 secondPt{0, 0, 0};
  int16_t firstEnd = -1;          // port number of the first member's end to join (-1: by the point)
  int16_t secondEnd = -1;
  uint8_t flag = 0;
  uint8_t openEnd = 0;            // open ends may be reconnected
  uint8_t split = 0;              // the second member was split off the first one
  int16_t splitVertex = -1;       // its vertex at the cut
  char result = 0;                // 'A', 'B', 'C' after the check; 0x60 after a refused join
  CArray<B_FigNode*> made;        // the parts the join made
};

int zfgRtEdtJoinRouteCheck(ZFG_CRtEdtJoinParm* parm);
int zfgRtEdtJoinMain(ZFG_CRtEdtJoinParm* parm, int mode);
