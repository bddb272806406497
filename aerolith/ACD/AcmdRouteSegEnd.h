// The segment end builder and the handlers of rectangular runs: the joint where a run leaves a
// member (tees in the side of a straight, fittings in place of a bend, size changes at an end),
// the elbows of the vertical turn classes, the turn handlers, the end handler of class 10, the
// rise/drop legs and the run that leaves a vertical stretch.
//
// Creation modes 0 and 3 put members into the drawing (members replaced are deleted and their
// neighbours joined to the new ones); 1 and 4 only add outline figures to the list form.
#pragma once
#include <cstdint>
#include "AcmdRootRec.h"
#include "geomtypes.h"

class B_CListForm;

// Joins the segment's start to the end's member and hands the segment back ending where the
// run goes on; the start size comes back as the run's size there. `extended` becomes 1 when the
// segment comes back as a 100-unit stub past the joint, `joined` when the end meets a member's
// end of the same size. Segment classes 12 and 13 also build the vertical elbow, and in the
// rise/drop mode (route state mode 8) the bend pair is laid instead.
void acmdRouteBuildSegmentEnd(BGB_CSheet* sheet, tagRVCT3* seg, tagRPT3* up, tagACD_RouteSize* startSize,
                              B_CListForm* form, uint8_t turnType, double level, uint8_t segClass, int32_t mode,
                              uint8_t* extended, uint8_t* joined, tagACD_RootMember* end, tagACD_RouteSize* runSize,
                              int32_t relayout, uint8_t side, int32_t compare);

// The rise/drop bend pair at the segment's end (route state mode 8): the next bend of the route
// work record's pattern, the straight up or down to the level, a fire damper where the settings
// ask for one. The segment comes back as the straight the run continues from.
void acmdRouteRiseDropBendPair(BGB_CSheet* sheet, tagACD_RootMember* end, tagRVCT3* seg, tagRPT3* axis,
                               tagACD_RouteSize* endSize, double level, B_CListForm* form, uint8_t* joinedDirectly,
                               int32_t mode, uint8_t runKind, int runFlag, tagACD_RouteSize* runSize, uint8_t side);
