// The fixed lengths a creation record hands in its length block: an inline part of its own length
// takes the first as its body length when the record's own length is 0 or another one; a block
// that only repeats the record's length, or none, leaves the part its own length, and a part laid
// along its base length reaches its line's end whatever the block holds. The part outlined
// without being made reaches as far as the one made.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>
#include <algorithm>
#include <unistd.h>

#include "bziattr.h"
#include "bzicreate.h"
#include "figstore.h"
#include "member_msgs.h"
#include "partengine.h"
#include "part_drawing.h"
#include "part_view.h"
#include "figstore_internal.h"
#include "win32/win32_internal.h"

namespace {

class FixedLength : public PartDrawing {
 protected:
  // A screwed valve of 25 (its own length 100) laid along x from (1000, 0, 0).
  void valveRecord(tagACD_BziCreateParm* rec, tagACD_BziAttrRec* attr) {
    partRecord(rec, attr, zum, sheet, "ZVLVGB05IS", {1000, 0, 0}, {{1600, 0, 0}, {1000, 0, 1}});
    sizes(attr, 25, 0, 0, 0);
  }
  static double span(B_FigNode* n) {
    const hs::test::PartView v = hs::test::partOf(n);
    if (v.ports.size() < 2) return 0;
    return std::fabs(v.ports[1].pt.x - v.ports[0].pt.x);
  }
  // Saves the drawing, opens it again and moves member `id` by (10, 20): the part is built again
  // from what the drawing kept.
  static B_FigNode* reopenedAndMoved(uint32_t id, const char* file) {
    const std::string path =
        (std::filesystem::temp_directory_path() / (std::string(file) + std::to_string(::getpid()) + ".db")).string();
    std::string error;
    EXPECT_TRUE(hs::fig::saveDrawing(path, &error)) << error;
    hs::resetAll();
    EXPECT_TRUE(hs::fig::openDrawing(path, &error)) << error;
    std::filesystem::remove(path);
    B_FigNode* opened = bfigNode(hs::fig::currentDrawing(), id);
    if (opened == nullptr) return nullptr;
    tagRPT3 by{10, 20, 0};
    EXPECT_EQ(bobjSend(opened, FIT_MSG_MOVE_PART, &by), 0);
    return opened;
  }
};

TEST_F(FixedLength, AnInlinePartTakesTheBlocksFirstLengthWhenTheRecordHandsItThere) {
  struct Case {
    bool block;
    int32_t first;
    double recordLength;
    double span;
  } cases[] = {
      {true, 420, 0, 420},     // the length handed through the block
      {true, 420, 300, 420},   // a fixed length of the part's own beside the sheet's length
      {true, 420, 420, 100},   // the block only repeats the record's length
      {true, 0, 0, 100},       // an empty block
      {false, 0, 0, 100},      // no block
  };
  for (const Case& c : cases) {
    tagACD_BziCreateParm rec;
    tagACD_BziAttrRec attr;
    valveRecord(&rec, &attr);
    int32_t block[8] = {c.first, 192, 261, 0, 0, 0, 0, 0};
    rec.valueSlot = c.block ? block : nullptr;
    rec.length = c.recordLength;
    B_FigNode* n = bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
    ASSERT_NE(n, nullptr) << c.first << " " << c.recordLength;
    EXPECT_NEAR(span(n), c.span, 1e-6) << c.first << " " << c.recordLength;
  }
}

TEST_F(FixedLength, APartOfItsBaseLengthKeepsItsLine) {
  tagACD_BziCreateParm rec;
  tagACD_BziAttrRec attr;
  partRecord(&rec, &attr, zum, sheet, "DDCTDMP0VD", {1000, 0, 0}, {{1600, 0, 0}, {1000, 0, 1}});
  sizes(&attr, 400, 300, 2, 0);
  int32_t block[8] = {7, 9, 0, 0, 0, 0, 0, 0};
  rec.valueSlot = block;
  B_FigNode* n = bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
  ASSERT_NE(n, nullptr);
  EXPECT_NEAR(span(n), 600, 1e-6);
}

// A drawing saved and opened again keeps the part at its fixed length: moved after the opening it
// is built again as long as it was made.
TEST_F(FixedLength, APartKeepsItsFixedLengthAfterTheDrawingIsOpenedAgain) {
  tagACD_BziCreateParm rec;
  tagACD_BziAttrRec attr;
  valveRecord(&rec, &attr);
  int32_t block[8] = {420, 0, 0, 0, 0, 0, 0, 0};
  rec.valueSlot = block;
  B_FigNode* n = bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
  ASSERT_NE(n, nullptr);
  B_FigNode* opened = reopenedAndMoved(n->id, "fixed_length_");
  ASSERT_NE(opened, nullptr);
  EXPECT_NEAR(span(opened), 420, 1e-6);
}

// A part whose record gives it four points (the duct fan "ZFUNLFM") is laid by a block of several
// lengths as that many pieces, at most three: its axis holds the joints between them, its ports
// stand at its two ends, and the part is made again with its pieces after the drawing is opened
// and moved. A part of two points (the valve above) takes the first length alone.
TEST_F(FixedLength, APartOfFourPointsIsLaidAsThePiecesOfItsBlock) {
  struct Case {
    int32_t block[8];
    std::vector<double> joints;   // along x from the part's start
    double span;
  } cases[] = {
      {{95, 192, 261}, {95, 287}, 548},
      {{95, 192, 261, 50}, {95, 287}, 548},   // one fewer than its points
      {{95, 192}, {95}, 287},
      {{95, 0, 261}, {}, 95},                 // the pieces end at a length of 0
      {{350}, {}, 350},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.span);
    tagACD_BziCreateParm rec;
    tagACD_BziAttrRec attr;
    partRecord(&rec, &attr, zum, sheet, "ZFUNLFM", {1000, 0, 0}, {{1600, 0, 0}, {1000, 0, 1}});
    sizes(&attr, 250, 0, 3, 0);
    int32_t block[8];
    std::copy(std::begin(c.block), std::end(c.block), block);
    rec.valueSlot = block;
    rec.length = 0;
    B_FigNode* n = bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
    ASSERT_NE(n, nullptr);
    EXPECT_NEAR(span(n), c.span, 1e-6);
    const hs::test::PartView v = hs::test::partOf(n);
    ASSERT_GE(v.axis.size(), c.joints.size() + 3);
    for (size_t k = 0; k < c.joints.size(); ++k) EXPECT_NEAR(v.axis[k + 1].x, 1000 + c.joints[k], 1e-6);
    EXPECT_NEAR(v.axis[c.joints.size() + 1].x, 1000 + c.span, 1e-6);
    EXPECT_NEAR(v.ports[0].pt.x, 1000, 1e-6);
  }
  // Kept with the drawing: opened again and moved, the three pieces stay.
  tagACD_BziCreateParm rec;
  tagACD_BziAttrRec attr;
  partRecord(&rec, &attr, zum, sheet, "ZFUNLFM", {1000, 0, 0}, {{1600, 0, 0}, {1000, 0, 1}});
  sizes(&attr, 250, 0, 3, 0);
  int32_t block[8] = {95, 192, 261, 0, 0, 0, 0, 0};
  rec.valueSlot = block;
  rec.length = 0;
  B_FigNode* n = bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
  ASSERT_NE(n, nullptr);
  B_FigNode* opened = reopenedAndMoved(n->id, "fixed_pieces_");
  ASSERT_NE(opened, nullptr);
  EXPECT_NEAR(span(opened), 548, 1e-6);
  const hs::test::PartView v = hs::test::partOf(opened);
  ASSERT_GE(v.axis.size(), 5u);
  EXPECT_NEAR(v.axis[1].x, 1105, 1e-6);
  EXPECT_NEAR(v.axis[2].x, 1297, 1e-6);
  EXPECT_NEAR(v.axis[1].y, 20, 1e-6);
}

TEST_F(FixedLength, TheOutlinedPartReachesItsFixedLength) {
  tagACD_BziCreateParm rec;
  tagACD_BziAttrRec attr;
  valveRecord(&rec, &attr);
  int32_t block[8] = {380, 0, 0, 0, 0, 0, 0, 0};
  rec.valueSlot = block;
  ZFG_PreBziQuery q;
  q.parm = &rec;
  ASSERT_EQ(bobjSendStatic(FIG_KIND_MEMBER, sheet, ZFG_MSG_PRE_BZI, &q), 0);
  ASSERT_GE(zfigPrePointCount(&q.points), 2);
  EXPECT_NEAR(zfigPrePoint(&q.points, 1)->x - zfigPrePoint(&q.points, 0)->x, 380, 1e-6);
  zfigPrePointsFree(&q.points);
}

}  // namespace
