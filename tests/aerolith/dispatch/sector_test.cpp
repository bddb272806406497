// The handler a segment goes to by its snapped turn, tried on both sides of every edge of the
// table, for rectangular runs and for round ducts and pipes.
#include <gtest/gtest.h>
#include "AcmdRouteDispatch.h"
#include "AcmdRunKind.h"

namespace {

struct Case {
  double d;
  ACD_RouteHandler rect;
  int rectType;
  ACD_RouteHandler other;   // run kinds 1 to 4
  int otherType;
};

constexpr ACD_RouteHandler S = ACD_HANDLER_STRAIGHT, T90 = ACD_HANDLER_TURN90, T45 = ACD_HANDLER_TURN45,
                           ANY = ACD_HANDLER_TURNANY, NO = ACD_HANDLER_NONE, U = ACD_HANDLER_UTURN;

const Case kCases[] = {
    // straight window: below 2, above 358 (358.5 for round ducts and pipes)
    {0, S, 4, S, 4},         {1.999, S, 4, S, 4},     {2, ANY, 6, ANY, 3},     {-1.999, S, 4, S, 4},
    {-2, ANY, 6, ANY, 3},    {358, ANY, 6, ANY, 3},   {358.001, S, 4, ANY, 3}, {358.5, S, 4, ANY, 3},
    {358.501, S, 4, S, 4},   {-358, ANY, 6, ANY, 3},  {-358.2, S, 4, ANY, 3},  {-358.6, S, 4, S, 4},
    // 45 degrees, type 1: [44, 46) and [-316, -314)
    {43.999, ANY, 6, ANY, 3}, {44, T45, 1, T45, 1},   {45.999, T45, 1, T45, 1}, {46, ANY, 6, ANY, 3},
    {-316.001, ANY, 6, ANY, 3}, {-316, T45, 1, T45, 1}, {-314.001, T45, 1, T45, 1}, {-314, ANY, 6, ANY, 3},
    // 45 degrees, type 3: (314, 316] and (-46, -44]
    {314, ANY, 6, ANY, 3},   {314.001, T45, 3, T45, 3}, {316, T45, 3, T45, 3}, {316.001, ANY, 6, ANY, 3},
    {-46, ANY, 6, ANY, 3},   {-45.999, T45, 3, T45, 3}, {-44, T45, 3, T45, 3}, {-43.999, ANY, 6, ANY, 3},
    // right angle, type 0: [89, 135] and [-271, -225]
    {88.999, ANY, 6, ANY, 3}, {89, T90, 0, T90, 0},   {135, T90, 0, T90, 0},   {135.001, NO, 0, NO, 0},
    {-271.001, ANY, 6, ANY, 3}, {-271, T90, 0, T90, 0}, {-225, T90, 0, T90, 0}, {-224.999, NO, 0, NO, 0},
    // right angle, type 2: [225, 271] and [-135, -89]
    {224.999, NO, 0, NO, 0}, {225, T90, 2, T90, 2},   {271, T90, 2, T90, 2},   {271.001, ANY, 6, ANY, 3},
    {-135.001, NO, 0, NO, 0}, {-135, T90, 2, T90, 2}, {-89, T90, 2, T90, 2},   {-88.999, ANY, 6, ANY, 3},
    // nothing: (135, 179], (-225, -181], [181, 225), [-179, -135)
    {179, NO, 0, NO, 0},     {-181, NO, 0, NO, 0},    {181, NO, 0, NO, 0},     {-179, NO, 0, NO, 0},
    // back on itself: (179, 181) and (-181, -179)
    {179.001, U, 4, U, 4},   {179.5, U, 4, U, 4},     {180, U, 4, U, 4},       {180.999, U, 4, U, 4},
    {-179.001, U, 4, U, 4},  {-180.999, U, 4, U, 4},
    // any other angle
    {30, ANY, 6, ANY, 3},    {-60, ANY, 6, ANY, 3},   {300, ANY, 6, ANY, 3},   {-290, ANY, 6, ANY, 3},
};

TEST(DispatchSector, EveryEdgeOnBothSides) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << "D = " << c.d);
    tagACD_RouteHandlerPick r = acmdRouteDispatchPickHandler(ACD_RUN_RECT, c.d);
    EXPECT_EQ(r.handler, c.rect);
    if (c.rect != NO) {
      EXPECT_EQ(r.type, c.rectType);
    }
    for (uint8_t kind : {ACD_RUN_ROUND, ACD_RUN_PIPE, ACD_RUN_DRAIN, ACD_RUN_REFR}) {
      SCOPED_TRACE(testing::Message() << "run kind " << int(kind));
      r = acmdRouteDispatchPickHandler(kind, c.d);
      EXPECT_EQ(r.handler, c.other);
      if (c.other != NO) {
        EXPECT_EQ(r.type, c.otherType);
      }
    }
  }
}

}  // namespace
