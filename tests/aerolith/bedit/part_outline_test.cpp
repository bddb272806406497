// The outline points of a part as the part engine works it out before anything is made: duct
// and pipe parts, an unknown code, and the length array of the outlined part.
#include "part_drawing.h"

#include <cstdint>

#include "ACD/AcmdBEdit01.h"

namespace {

class PartOutline : public PartDrawing {
 protected:
  void SetUp() override {
    PartDrawing::SetUp();
    acmdBziSounyuWork.code.bLsun = 1;
    acmdBziSounyuWork.memberKind = 0;
    acmdBziSounyuWork.insKind = 0;
    acmdBziSounyuWork.sleevePage = 0;
    acmdBziSounyuParm.kakuSel = 0;
    acmdBziSounyuParm.kakuLen = 750;
  }
  void TearDown() override {
    acmdBziSounyuWork.code.bLsun = 0;
    PartDrawing::TearDown();
  }
};

TEST_F(PartOutline, ADuctPartIsOutlinedFromTheOriginForTheInsertedLength) {
  const int16_t sizes[4][2] = {{400, 300}, {400, 300}, {400, 300}, {400, 300}};
  B_CFormVctPt f;
  ASSERT_EQ(acmdBziDuctOutline(sheet, "DDCTD01STT", 1, sizes, 0, 1, &f), 1);
  ASSERT_GE(f.GetNum(), 2);
  // Its base point at the origin, its far end the sheet's 750 along x.
  EXPECT_NEAR(f.GetPt(0).x, 0, 1e-9);
  EXPECT_NEAR(f.GetPt(1).x, 750, 1e-9);
  EXPECT_NEAR(f.GetPt(1).y, 0, 1e-9);
}

TEST_F(PartOutline, APipePartAndAnUnknownCode) {
  const int16_t sizes[8] = {50, 50, 50, 50, 50, 50, 50, 50};
  acmdBziSounyuWork.memberKind = 0x2000;
  acmdBziSounyuWork.insKind = 0x2000;
  acmdBziSounyuParm.pipeVal4 = 400;
  B_CFormVctPt f;
  ASSERT_EQ(acmdBziPipeOutline(sheet, "PIPEPSGP", 1, sizes, 0, &f), 1);
  EXPECT_NEAR(f.GetPt(1).x, 400, 1e-9);
  // A code the part engine does not know leaves the form as it was.
  B_CFormVctPt kept;
  kept.Add(tagRPT3{1, 2, 3});
  const int16_t duct[4][2] = {};
  EXPECT_EQ(acmdBziDuctOutline(sheet, "JZZZT91L00", 1, duct, 0, 1, &kept), 0);
  EXPECT_EQ(acmdBziPipeOutline(sheet, "JZZZT91L00", 1, sizes, 0, &kept), 0);
  ASSERT_EQ(kept.GetNum(), 1);
  EXPECT_EQ(kept.GetPt(0).y, 2);
}

TEST_F(PartOutline, TheLengthArrayTakesTheInsertedLengthOrTheFixedLengthsOfOnePart) {
  struct Case {
    const char* code;
    int duct;
    double length;
    int32_t want[3];
  } cases[] = {
      {"DDCTD01STT", 1, 812.7, {812, 0, 0}},
      {"ZFUNLFM", 1, 1500, {95, 192, 261}},
      {"ZFUNLFM", 1, 0, {95, 192, 261}},
      {"ZFUNLFM1", 1, 1500, {1500, 0, 0}},   // only the code itself
      {"ZFUNLF", 1, 1500, {1500, 0, 0}},
      {"ZFUNLFM", 0, 300, {300, 0, 0}},      // a pipe outline keeps its length
  };
  for (const Case& c : cases) {
    int32_t out[8];
    for (int32_t& v : out) v = -1;
    acmdBziOutlineLengths(c.code, c.duct, c.length, out);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(out[k], c.want[k]) << c.code << " " << k;
    for (int k = 3; k < 8; ++k) EXPECT_EQ(out[k], 0) << c.code << " " << k;
  }
}

// The creation record of the inserted part: the sheet's length as the record's length, or as a
// fixed length in the length block for a part of its own duct family with the sheet's class; on
// the round page's third class the first length at least the diameter and 100 (row 0) or 150
// (row 1), the second the sheet's length.
TEST_F(PartOutline, TheInsertedPartsLengthsGoIntoTheRecordOrItsLengthBlock) {
  struct Case {
    int16_t member, ins;
    int kakuSel, maruSel, maruRow;
    bool handed;
    double length;
    int32_t first, second;
  } cases[] = {
      {0, 0, 0, 0, 0, false, 750, 0, 0},           // the damper class: the record's length
      {0, 0, 1, 0, 0, true, 0, 750, 0},            // the VAV class: through the block
      {0x1000, 0x1000, 0, 0, 0, false, 500, 0, 0},
      {0x1000, 0x1000, 0, 1, 0, true, 0, 500, 0},
      {0x1000, 0x1000, 0, 2, 0, true, 0, 300, 500},  // diameter 200 + 100
      {0x1000, 0x1000, 0, 2, 1, true, 0, 350, 500},  // diameter 200 + 150
      {0x1000, 0x1000, 0, 2, 2, false, 500, 0, 0},   // other rows keep the parameter's lengths
      {0, 0, 0, 2, 0, false, 750, 0, 0},             // the round page's class on a rectangular duct
  };
  acmdBziSounyuParm.maruLen = 500;
  for (const Case& c : cases) {
    acmdBziSounyuWork.memberKind = c.member;
    acmdBziSounyuWork.insKind = c.ins;
    acmdBziSounyuWork.sizeW = 200;
    lstrCopyField(acmdBziSounyuWork.partCode, "DSPIDMP0VD", sizeof(acmdBziSounyuWork.partCode) - 1);
    acmdBziSounyuParm.kakuSel = c.kakuSel;
    acmdBziSounyuParm.maruSel = c.maruSel;
    acmdBziSounyuParm.maruRow = c.maruRow;
    tagACD_BziPreviewCreateParm p(acmdBziSounyuWork.partCode, {0, 0, 0}, {1000, 0, 0});
    const auto* block = static_cast<const int32_t*>(p.rec.valueSlot);
    EXPECT_EQ(block != nullptr, c.handed) << c.member << " " << c.maruSel << " " << c.maruRow;
    EXPECT_NEAR(p.rec.length, c.length, 1e-9) << c.member << " " << c.maruSel << " " << c.maruRow;
    if (block) {
      EXPECT_EQ(block[0], c.first) << c.maruSel << " " << c.maruRow;
      EXPECT_EQ(block[1], c.second) << c.maruSel << " " << c.maruRow;
    }
  }
  acmdBziSounyuParm.maruSel = acmdBziSounyuParm.maruRow = 0;
  acmdBziSounyuWork.partCode[0] = 0;
}

}  // namespace
