// Shared helpers of the commands: point and segment arithmetic, the scale rules of a sheet,
// figure-node access, the sheet iterator and the record initialisers.
#include <gtest/gtest.h>
#include "ACC_FigNode.h"
#include "ACC_Geom.h"
#include "ACC_MainDataGuard.h"
#include "ACC_RecInit.h"
#include "codekit.h"
#include "framekit.h"
#include <cstring>
#include <memory>
#include "ACD_SheetIter.h"
#include "datagate.h"
#include "geomkit.h"
#include "drawing_view.h"
#include "figure_maker.h"
#include "drawing_maker.h"
#include "win32/win32_internal.h"

namespace {

// The sheet only borrows the drawing, which must outlive it. All other fields start at zero: flags
// clear, no next sheet, group id zero.
BGB_CSheet sheetOn(BGB_CZum* zum) {
  BGB_CSheet s{};
  s.zum = zum;
  return s;
}

void expectPt(const tagRPT3& p, double x, double y, double z) {
  EXPECT_DOUBLE_EQ(p.x, x);
  EXPECT_DOUBLE_EQ(p.y, y);
  EXPECT_DOUBLE_EQ(p.z, z);
}

// The vector (3, 0, 4) has length 5, which gives 0.6 and 0.8. A zero vector has no length to
// divide by and must come back unchanged, not as NaN.
TEST(Geometry, UnitVectorsLeaveAZeroVectorAlone) {
  expectPt(accPt3Unit({0, 0, 0}), 0, 0, 0);
  expectPt(accPt3Unit({3, 0, 4}), 0.6, 0, 0.8);
  expectPt(accPt3Unit({0, -2, 0}), 0, -1, 0);
}

TEST(Geometry, SegmentOperationsKeepTheStartAndMoveTheEnd) {
  // The vector is (4, 0, 3), and each expected end is the start plus a multiple of it. Factor -1
  // gives (1-4, 2, 3-3) = (-3, 2, 0), and unit length gives (1+0.8, 2, 3+0.6).
  const tagRVCT3 seg = accSeg3FromPts({1, 2, 3}, {5, 2, 6});   // length 5
  struct Case {
    const char* what;
    tagRVCT3 got;
    tagRPT3 end;
  } cases[] = {
      {"half", accSeg3Half(seg), {3, 2, 4.5}},
      {"scale 2", accSeg3Scale(seg, 2.0), {9, 2, 9}},
      {"scaled -1", accSeg3Scaled(seg, -1.0), {-3, 2, 0}},
      {"scale by int 3", accSeg3ScaleByInt(seg, 3), {13, 2, 12}},
      {"unit length", accSeg3UnitLen(seg), {1.8, 2, 3.6}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    expectPt(c.got.s, 1, 2, 3);
    expectPt(c.got.e, c.end.x, c.end.y, c.end.z);
  }
  // A segment without length has no direction, so its end stays on the start.
  const tagRVCT3 point = accSeg3FromPts({1, 1, 1}, {1, 1, 1});
  expectPt(accSeg3UnitLen(point).e, 1, 1, 1);

  EXPECT_DOUBLE_EQ(seg.Length(), 5.0);
  expectPt(seg.Vector(), 4, 0, 3);
  tagRVCT3 cleared = seg;
  accSeg3Clear(cleared);
  expectPt(cleared.s, 0, 0, 0);
  expectPt(cleared.e, 0, 0, 0);
}

TEST(Geometry, PointArithmetic) {
  tagRPT3 p{1, 2, 3};
  accPt3AddTo(p, {1, 1, 1});
  expectPt(p, 2, 3, 4);
  accPt3ScaleBy(p, 0.5);
  expectPt(p, 1, 1.5, 2);
  // Sub and Add return a new point and leave p alone: Add on the next line still starts from (1,
  // 1.5, 2). SubAssign, accPt3AddTo and accPt3ScaleBy change the point itself.
  expectPt(p.Sub({1, 1, 1}), 0, 0.5, 1);
  expectPt(p.Add({1, 1, 1}), 2, 2.5, 3);
  p.SubAssign({1, 1.5, 2});
  expectPt(p, 0, 0, 0);
  EXPECT_DOUBLE_EQ((tagRPT{3, 4}).Length(), 5.0);
  EXPECT_DOUBLE_EQ((tagRPT{1, 1}).Distance({4, 5}), 5.0);
  tagRLINE line;
  line.Set({0, 0}, {6, 8});
  EXPECT_DOUBLE_EQ(accLineLength(line), 10.0);
}

TEST(Geometry, ATurnOperationFollowsTheTransformAlreadySet) {
  LFG_CMtrans scope;
  tagRPT move{10, 0};
  lmtransSetMove(&move, 0);
  // The order decides the result. Turning first would take (-8, 0) to (1, -9), and the move would
  // then end at (11, -9) instead of (1, 1).
  accTurnOpe(90, {1, 0});   // after the move: a turn about (1, 0)
  tagRPT out;
  tagRPT in{-8, 0};         // moved to (2, 0), then turned to (1, 1)
  lmtransPt(&in, &out);
  EXPECT_NEAR(out.x, 1, 1e-9);
  EXPECT_NEAR(out.y, 1, 1e-9);

  tagRSEG seg{{2, 0}, {3, 0}};
  // Turn changes the segment in place and returns a reference to it. It takes the centre before
  // the angle, the reverse of accTurnOpe. Half a turn about (1, 0) takes x = 2 to 0 and x = 3 to
  // -1.
  tagRSEG& same = seg.Turn({1, 0}, 180);
  EXPECT_EQ(&same, &seg);
  EXPECT_NEAR(seg.s.x, 0, 1e-9);
  EXPECT_NEAR(seg.e.x, -1, 1e-9);
}

TEST(Records, PlacementRecordsStartAsTheIdentity) {
  tagACC_BziPlaceRec rec;
  // The filler makes a field that the initialiser skips show up as garbage instead of passing by
  // chance as zero.
  std::memset(static_cast<void*>(&rec), 0x5A, sizeof rec);
  accBziPlaceRecInit(&rec);
  // The matrices are checked by their effect: an identity must map (3, -4) onto itself.
  for (const tagRMATX* m : {&rec.trans.m1, &rec.trans.m2}) {
    tagRPT in{3, -4}, out;
    lfigMatxPt(m, &in, &out);
    EXPECT_DOUBLE_EQ(out.x, 3);
    EXPECT_DOUBLE_EQ(out.y, -4);
  }
  for (uint8_t b : rec.trans.block) EXPECT_EQ(b, 0);
  expectPt(rec.trans.offset, 0, 0, 0);
  expectPt({rec.trans.scale[0], rec.trans.scale[1], rec.trans.scale[2]}, 1, 1, 1);
  for (uint8_t b : rec.block) EXPECT_EQ(b, 0);
  EXPECT_EQ(rec.word, 0);
}

TEST(FigureNode, PointSnapNeedsTheNodesDrawing) {
  hs::resetAll();
  BGB_CZum* zum = hs::test::drawing();
  B_FigNode* node = hs::test::makeFigure(zum->firstSheet, FIG_KIND_TEXT);
  tagRPT p{12.5, 7};
  EXPECT_EQ(accRevsAutoPt(&p, node, 1), 0);   // no snap rule: the point is kept
  EXPECT_DOUBLE_EQ(p.x, 12.5);
  // A missing node gives the same 0 as a missing snap rule, so the return value does not tell the
  // two apart.
  EXPECT_EQ(accRevsAutoPt(&p, nullptr, 1), 0);
}

TEST(SheetScale, RulesByTheSheetsTwoFlags) {
  BGB_CZum zum;
  zum.scale1 = 2.0;
  zum.scale2 = 3.0;
  BGB_CSheet sheet = sheetOn(&zum);
  sheet.own1 = 5.0;
  sheet.own2 = 7.0;
  // With both flags set, accScaleByView keeps the drawing's scale2 and takes own1 for scale1: 10 *
  // 3 * 5 = 150. accScaleByView2 keeps scale1 and takes own2 for scale2: 10 * 2 * 7 = 140. With
  // flag A alone both give 60.
  struct Case {
    bool a, b;
    double view, view2, byView, byView2;
  } cases[] = {
      // flag A clear: no scaling even with flag B; the view scales are the drawing's
      {false, false, 2, 3, 10, 10},
      {false, true, 2, 3, 10, 10},
      // only flag A: the drawing's values
      {true, false, 2, 3, 10 * 3 * 2, 10 * 2 * 3},
      // both: the sheet's own values take the place of s1 (resp. s2)
      {true, true, 5, 7, 10 * 3 * 5, 10 * 2 * 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "A=" << c.a << " B=" << c.b);
    sheet.flagA = c.a;
    sheet.flagB = c.b;
    double v = 10;
    EXPECT_DOUBLE_EQ(accViewScale(&sheet), c.view);
    EXPECT_DOUBLE_EQ(accViewScale2(&sheet), c.view2);
    EXPECT_DOUBLE_EQ(accScaleByView(&v, &sheet), c.byView);
    EXPECT_DOUBLE_EQ(accScaleByView3(v, &sheet), c.byView);
    EXPECT_DOUBLE_EQ(accScaleByView2(v, &sheet), c.byView2);
    // accScaleByView takes its value through a pointer but only reads it; the scaled value is the
    // return value.
    EXPECT_DOUBLE_EQ(v, 10);
  }
  double v = 4;
  // Without a sheet the value comes back unscaled, in line with a view scale of 1.
  EXPECT_DOUBLE_EQ(accScaleByView(&v, nullptr), 4);
  EXPECT_DOUBLE_EQ(accViewScale(nullptr), 1.0);
}

TEST(FigureNode, KindDataAndOwner) {
  BGB_CZum zum;
  BGB_CSheet sheet = sheetOn(&zum);
  // The helpers only pass the data pointer on: any address stands for the figure's data.
  alignas(8) unsigned char dataBytes[8] = {};
  FigData* data = reinterpret_cast<FigData*>(dataBytes);
  // The link holds either a parent node or a sheet, told apart by its lowest bit. Setting that bit
  // marks a sheet, which works because aligned addresses have it clear. The 5 placed at bit 18 of
  // the kind word comes back from accFigNodeKindEx at bit 16: 0x50070.
  B_FigNode top{1, 0, 0x70u | (5u << 18), 0, reinterpret_cast<uintptr_t>(&sheet) | 1u, data};
  // The data pointer is set although the flag says there is none, so the check below proves that
  // the flag wins over the pointer.
  B_FigNode child{2, FIG_NODE_NODATA, 0x500, 0, reinterpret_cast<uintptr_t>(&top), data};

  EXPECT_EQ(accFigNodeKindEx(&top), 0x50070u);
  EXPECT_EQ(accFigNodeKindEx(&child), 0x500u);
  EXPECT_EQ(accFigNodeKindEx(nullptr), 0u);

  EXPECT_EQ(accFigNodeData(&top), data);
  EXPECT_EQ(accFigNodeData(&child), nullptr);   // flagged as without data
  EXPECT_EQ(accFigNodeData(nullptr), nullptr);

  EXPECT_EQ(accNodeParent(&child), &top);
  EXPECT_EQ(accNodeParent(&top), nullptr);        // a tagged link is the sheet, not a parent
  EXPECT_EQ(accNodeSheet(&top), &sheet);
  // The sheet is reached by climbing the links: grandchild, child, top, and then the tagged link
  // of top. A node whose link is 0 ends the climb with null.
  B_FigNode grandchild{4, 0, 0x500, 0, reinterpret_cast<uintptr_t>(&child), nullptr};
  EXPECT_EQ(accNodeSheet(&grandchild), &sheet);   // through the founder node
  B_FigNode loose{3, 0, 0x500, 0, 0, nullptr};
  EXPECT_EQ(accNodeSheet(&loose), nullptr);
}

TEST(SheetIterator, StepsOverTheFirstSheetAndFiltersByGroup) {
  BGB_CZum zum;
  BGB_CSheet s1 = sheetOn(&zum), s2 = sheetOn(&zum), s3 = sheetOn(&zum), s4 = sheetOn(&zum);
  zum.firstSheet = &s1;

  // One sheet: nothing after it.
  {
    ACD_CSheetIter it(&zum);
    EXPECT_EQ(it.Next(), nullptr);
    // A finished iterator keeps answering null and does not start again.
    EXPECT_EQ(it.Next(), nullptr);
  }

  s1.next = &s2;
  s2.next = &s3;
  s3.next = &s4;
  // The other sheets keep group id zero, so a filter on 9 must pass over s2 and stop after s3.
  s3.grpId.w[0] = 9;
  {
    ACD_CSheetIter it(&zum);
    EXPECT_EQ(it.Next(), &s2);
    EXPECT_EQ(it.Next(), &s3);
    EXPECT_EQ(it.Next(), &s4);
    EXPECT_EQ(it.Next(), nullptr);
  }
  {
    ACD_CSheetIter it(&zum);
    // The filter is set after construction but before the first Next. Each walk needs a new
    // iterator, because Next moves its position on.
    it.filterOn = 1;
    it.groupId.w[0] = 9;
    EXPECT_EQ(it.Next(), &s3);
    EXPECT_EQ(it.Next(), nullptr);
  }
  ACD_CSheetIter none(nullptr);
  EXPECT_EQ(none.Next(), nullptr);
}

TEST(Records, FillHeightsFromAnIndexToTheEnd) {
  struct Case {
    int index;
    int firstChanged;   // 20: none
  } cases[] = {{0, 0}, {19, 19}, {20, 20}, {25, 20}, {-1, 20}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    // An index of 19 changes the last height only. Indexes past the end and negative ones write
    // nothing; -1 is not taken as 0, which would fill the whole array.
    double h[ACC_HEIGHT_COUNT];
    for (double& v : h) v = 1.0;
    accFillHeights(h, 7.5, c.index);
    for (int i = 0; i < ACC_HEIGHT_COUNT; ++i) EXPECT_DOUBLE_EQ(h[i], i >= c.firstChanged ? 7.5 : 1.0) << i;
  }
}

}  // namespace

namespace {

TEST(MainDataGuard, NestedGuardsBalanceAndOnlyTheOpenerClosesTheScope) {
  hs::resetAll();
  {
    ACC_CMainDataGuard outer(0, 1);
    EXPECT_EQ(bbthMainDataDepth(), 1);
    EXPECT_TRUE(outer.OpenedConnectScope());
    EXPECT_EQ(bfigIsConnectBegin(), 1);
    {
      // The inner guard still counts in the depth, 1 to 2 and back, but finds the connect scope
      // open and so does not own it. If it closed the scope on leaving, the outer guard would go
      // on working without one.
      ACC_CMainDataGuard inner(0, 1);
      EXPECT_EQ(bbthMainDataDepth(), 2);
      EXPECT_FALSE(inner.OpenedConnectScope());
    }
    EXPECT_EQ(bbthMainDataDepth(), 1);
    EXPECT_EQ(bfigIsConnectBegin(), 1);   // the inner guard left the scope open
  }
  EXPECT_EQ(bbthMainDataDepth(), 0);
  EXPECT_EQ(bfigIsConnectBegin(), 0);

  // Without the begin flag no scope is opened.
  {
    ACC_CMainDataGuard plain(0, 0);
    EXPECT_EQ(bbthMainDataDepth(), 1);
    EXPECT_EQ(bfigIsConnectBegin(), 0);
  }
  for (const auto& e : hs::events()) EXPECT_NE(e.kind, "diag") << e.text;
}

TEST(MainDataGuard, AScopeOpenedElsewhereIsNeitherOpenedNorClosed) {
  hs::resetAll();
  BFG_CConnectMng elsewhere;
  ASSERT_EQ(elsewhere.Begin(), 1);
  {
    // The depth and the scope are kept apart: the guard gives back its depth, while the scope
    // stays open until its opener calls End.
    ACC_CMainDataGuard guard(0, 1);
    EXPECT_FALSE(guard.OpenedConnectScope());
  }
  EXPECT_EQ(bfigIsConnectBegin(), 1);
  EXPECT_EQ(bbthMainDataDepth(), 0);
  elsewhere.End();
  EXPECT_EQ(bfigIsConnectBegin(), 0);
}

}  // namespace

namespace {

TEST(Records, CreationRecordsStartClearedWithTheUnsetMarker) {
  tagACD_BziCreateParm rec;
  std::memset(static_cast<void*>(&rec), 0xAB, sizeof rec);
  EXPECT_EQ(accInitSettingsParm(&rec), &rec);
  const auto* bytes = reinterpret_cast<const uint8_t*>(&rec);
  // Every byte is compared, so padding counts too: the initialiser has to clear the whole record
  // and then set the one marker byte to 255.
  for (size_t i = 0; i < sizeof rec; ++i)
    EXPECT_EQ(bytes[i], i == offsetof(tagACD_BziCreateParm, unsetMarker) ? 255 : 0) << i;

  tagACD_BziAttrRec attr;
  std::memset(static_cast<void*>(&attr), 0xCD, sizeof attr);
  accBziAttrRecInit(&attr);
  const auto* ab = reinterpret_cast<const uint8_t*>(&attr);
  for (size_t i = 0; i < sizeof attr; ++i) ASSERT_EQ(ab[i], 0) << i;
}

TEST(Records, SettingsOfAWindowsDrawing) {
  hs::resetAll();
  BGB_CZum* zum = hs::test::newDrawing();
  ASSERT_NE(zum, nullptr);
  EXPECT_EQ(accGetShoki(zum->zid), ZGB_sCSys.GetShoki(zum));
  // Needed beside the comparison above, which would also hold if both sides were null.
  EXPECT_NE(accGetShoki(zum->zid), nullptr);
  // A number that belongs to no drawing gives null, so callers must check the result. The sum is
  // an int and is cast back to the 16-bit number.
  EXPECT_EQ(accGetShoki(int16_t(zum->zid + 100)), nullptr);
}

}  // namespace

namespace {

TEST(Records, RefrigerantSizesFollowTheSubKind) {
  struct Case {
    uint8_t kind;
    // Kind 16 stores only the gas size and kind 17 only the liquid size, each in its single field,
    // with the other size dropped. The remaining kinds tried here fill all four entries of both
    // arrays and leave the single fields at 0.
    double gasOnly, liquidOnly, gas, liquid;
  } cases[] = {{16, 9.52, 0, 0, 0}, {17, 0, 6.35, 0, 0}, {0, 0, 0, 9.52, 6.35}, {18, 0, 0, 9.52, 6.35}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.kind));
    AGB_CSettingsBlock b{};
    b.tubeKind = c.kind;
    accSetSizeByMode(&b, 9.52, 6.35);
    EXPECT_DOUBLE_EQ(b.gasOnly, c.gasOnly);
    EXPECT_DOUBLE_EQ(b.liquidOnly, c.liquidOnly);
    for (int i = 0; i < 4; ++i) {
      EXPECT_DOUBLE_EQ(b.gas[i], c.gas);
      EXPECT_DOUBLE_EQ(b.liquid[i], c.liquid);
    }
  }
}

TEST(Records, ABandValueOfTheInitialSettings) {
  auto shoki = std::make_unique<ZGB_CShoki>();
  std::memset(static_cast<void*>(shoki.get()), 0, sizeof *shoki);
  double v = 12.5;
  // Places the value 128 bytes into row 2, counted from the start of the rows. The copy goes by
  // bytes, so the offset need not be aligned for a double. Row 1 must still read 0, which shows
  // that the index steps by whole rows.
  std::memcpy(reinterpret_cast<uint8_t*>(shoki.get()) + ZGB_OFS_SCALE_ROWS + 2 * ZGB_SCALE_ROW_SIZE + 128, &v, sizeof v);
  EXPECT_DOUBLE_EQ(accShokiTableValue(shoki.get(), 2), 12.5);
  EXPECT_DOUBLE_EQ(accShokiTableValue(shoki.get(), 1), 0);
  EXPECT_DOUBLE_EQ(accShokiTableValue(shoki.get(), 7), 0);
  EXPECT_DOUBLE_EQ(accShokiTableValue(shoki.get(), -1), 0);
}

}  // namespace
