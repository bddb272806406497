// The family views of a part object: pipe sizes, duct port faces and refrigerant diameters of
// members the part engine made.
#include <gtest/gtest.h>

#include "part_drawing.h"
#include "zbzi_kinds.h"

namespace {

class BziKinds : public PartDrawing {
 protected:
  // The diameters go in after partRecord has tied attr to rec and before bobjCreate, which gets
  // them only through rec; both records are locals, so they need to last just for that call.
  B_FigNode* refrigerant(double gas, double liquid) {
    tagACD_BziCreateParm rec;
    tagACD_BziAttrRec attr;
    partRecord(&rec, &attr, zum, sheet, "ZCU1HFK001", {0, 0, 0}, {{2000, 0, 0}, {0, 0, 1}});
    attr.refr1[0] = gas;
    attr.refr2[0] = liquid;
    return bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
  }
};

TEST_F(BziKinds, EachFamilyAnswersOnlyForItsOwnParts) {
  B_FigNode* pipe = part("PIPEPSGP", {0, 0, 0}, {2000, 0, 0}, 50, 0, 0);
  B_FigNode* duct = part("DDCTD01STT", {0, 1000, 0}, {2000, 1000, 0}, 400, 300);
  B_FigNode* round = part("DSPID01STT", {0, 2000, 0}, {2000, 2000, 0}, 250, 0, 3);
  B_FigNode* refr = refrigerant(15.88, 9.52);
  ASSERT_TRUE(pipe && duct && round && refr);
  // A zero or false is the expected answer of a view asked about another family's part. The round
  // duct, size 250, still answers as a duct with a face but gives no nominal pipe size.
  struct Case {
    B_FigNode* node;
    int16_t nominal;
    bool ductFace;
    double gas;
  } cases[] = {{pipe, 50, false, 0}, {duct, 0, true, 0}, {round, 0, true, 0}, {refr, 0, false, 15.88}};
  for (const Case& c : cases) {
    Z_CBzi bzi(c.node, 1);
    EXPECT_EQ(Z_CBziPipe(bzi).GetYobikei(0), c.nominal);
    tagZOB_BziTapInf face;
    EXPECT_EQ(Z_CBziDuct(bzi).GetDdctTapInf(0, &face), c.ductFace ? 1 : 0);
    EXPECT_DOUBLE_EQ(Z_CBziReib(bzi).GetReibSize(0, 0), c.gas);
  }
}

TEST_F(BziKinds, ASteelPipeIsDrawnAtTheTableDiameterOfItsNominalSize) {
  B_FigNode* pipe = part("PIPEPSGP", {0, 0, 0}, {2000, 0, 0}, 50, 0, 0);
  Z_CBzi bzi(pipe, 1);
  // 50A steel pipe: 60.5 outside; an end the part has not answers nothing.
  EXPECT_DOUBLE_EQ(Z_CBziPipe(bzi).GetGaikei(0), 60.5);
  EXPECT_EQ(Z_CBziPipe(bzi).GetYobikei(8), 0);
  EXPECT_EQ(Z_CBziPipe(bzi).GetGaikei(-1), 0);
}

TEST_F(BziKinds, TheDuctFaceIsThePortsFaceAtItsSize) {
  B_FigNode* duct = part("DDCTD01STT", {0, 0, 0}, {2000, 0, 0}, 400, 300);
  Z_CBzi bzi(duct, 1);
  tagZOB_BziTapInf face;
  ASSERT_EQ(Z_CBziDuct(bzi).GetDdctTapInf(1, &face), 1);
  // The far end at x 2000: corners 200 to either side and 150 up and down.
  EXPECT_NEAR(face.pt[0].x, 2000, 1e-9);
  // The width is taken without sign, so either corner may be on the positive y side; the height
  // below is signed, so point 9 has to be above point 3: 150 - (-150) = 300.
  EXPECT_NEAR(std::fabs(face.pt[1].y - face.pt[3].y), 400, 1e-9);
  EXPECT_NEAR(face.pt[9].z - face.pt[3].z, 300, 1e-9);
  EXPECT_EQ(Z_CBziDuct(bzi).GetDdctTapInf(2, &face), 0);
}

TEST_F(BziKinds, RefrigerantDiametersOfBothLinesAndADeadMember) {
  B_FigNode* refr = refrigerant(15.88, 9.52);
  Z_CBzi bzi(refr, 1);
  // The second argument picks the line: 0 gives the gas diameter, 1 the liquid, and 2 names no
  // line and gives 0. The first is the port.
  EXPECT_DOUBLE_EQ(Z_CBziReib(bzi).GetReibSize(0, 1), 9.52);
  EXPECT_EQ(Z_CBziReib(bzi).GetReibSize(0, 2), 0);
  EXPECT_EQ(Z_CBziReib(bzi).GetReibSize(4, 0), 0);
  // bzi outlives its member here, so the same call that would have given 15.88 must now give 0.
  bobjDelete(refr, 0);
  EXPECT_EQ(Z_CBziReib(bzi).GetReibSize(0, 0), 0);
  Z_CBziComn none(nullptr);
  EXPECT_EQ(Z_CBziPipe(none).GetGaikei(0), 0);
}

}  // namespace
