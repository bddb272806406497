// The bridging piece creation (creation code 0x527CE): a straight of the family the record
// names, between the record's points, in the sizes of its first port block, made after the model
// member's usage; refused for a family without a straight, coinciding points or no live model.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "codekit.h"
#include "figstore.h"
#include "forms.h"
#include "part_drawing.h"
#include "part_view.h"
#include "partengine.h"
#include "zbzi.h"
#include "zfg_bridgepiece.h"

namespace {

class BridgePiece : public PartDrawing {
 protected:
  B_FigNode* bridge(int32_t family, B_FigNode* model, const tagRPT3& s, const tagRPT3& e, int16_t a, int16_t b = 0,
                    double r1 = 0, double r2 = 0) {
    B_CFormVctPt form;
    form.Add(s);
    form.Add(e);
    tagZFG_PieceCreateRec rec;
    std::memset(&rec, 0, sizeof(rec));
    rec.family = family;
    rec.model = model;
    rec.form = &form;
    for (int k = 0; k < 2; ++k) rec.ports[k] = {a, b, r1, r2};
    return bobjCreate(sheet, FIG_KIND_MEMBER, ZFG_CREATE_BRIDGE_PIECE, &rec, 1);
  }
  static std::string code(B_FigNode* n) {
    char c[13] = {};
    return zfigBziGetBziCode(n, c) == 1 ? std::string(c) : std::string();
  }
};

TEST_F(BridgePiece, AStraightOfTheFamilyBetweenThePoints) {
  // A round elbow of 250 as the model (the fitting whose joint is bridged), usage 3 of the ducts.
  B_FigNode* elbow = part("DSPID91S00", {0, 0, 0}, {500, 0, 0}, 250, 0, 2, 3);
  ASSERT_TRUE(elbow);
  B_FigNode* piece = bridge(ZFG_BRIDGE_ROUND, elbow, {1000, 0, 100}, {1000, 0, 400}, 250);
  ASSERT_TRUE(piece);
  EXPECT_EQ(code(piece), "DSPID01STT");
  const hs::test::PartView v = hs::test::partOf(piece);
  ASSERT_TRUE(v.built);
  EXPECT_TRUE(v.straight);
  ASSERT_GE(v.ports.size(), 2u);
  EXPECT_NEAR(v.ports[0].pt.z, 100, 1e-6);
  EXPECT_NEAR(v.ports[1].pt.z, 400, 1e-6);
  EXPECT_NEAR(v.ports[1].pt.x, 1000, 1e-6);
  EXPECT_EQ(v.in.dia[0], 250);
  EXPECT_EQ(Z_CBzi(piece, 1).GetBziYoto(), 3);

  // A pipe takes the pipe family of its model's usage.
  B_FigNode* pipe = part("PIPEPSGP", {0, 2000, 0}, {1000, 2000, 0}, 50, 0, 0, 0);
  ASSERT_TRUE(pipe);
  const ZGB_CShoki* shoki = Z_CBzi(pipe, 1).GetShoki();
  ASSERT_TRUE(shoki);
  const std::string family(shoki->pipeYoto[0].pipeFamily, strnlen(shoki->pipeYoto[0].pipeFamily, 4));
  B_FigNode* p = bridge(ZFG_BRIDGE_PIPE, pipe, {1000, 2000, 0}, {1500, 2000, 0}, 50);
  ASSERT_FALSE(family.empty());
  ASSERT_TRUE(p);
  EXPECT_EQ(code(p), "PIPE" + family);
  EXPECT_EQ(hs::test::partOf(p).in.pipe[0], 50);

  // A rectangular duct in the block's width and height; a twin tube in its two diameters.
  B_FigNode* duct = this->duct({0, 4000, 0}, {1000, 4000, 0}, 400, 300);
  ASSERT_TRUE(duct);
  B_FigNode* r = bridge(ZFG_BRIDGE_RECT, duct, {1000, 4000, 0}, {1800, 4000, 0}, 600, 200);
  ASSERT_TRUE(r);
  EXPECT_EQ(code(r), "DDCTD01STT");
  EXPECT_EQ(hs::test::partOf(r).in.wh[0][0], 600);
  EXPECT_EQ(hs::test::partOf(r).in.wh[0][1], 200);
}

TEST_F(BridgePiece, NothingIsMadeWithoutAFamilyPointsOrModel) {
  B_FigNode* elbow = part("DSPID91S00", {0, 0, 0}, {500, 0, 0}, 250, 0, 2, 0);
  ASSERT_TRUE(elbow);
  const size_t before = hs::test::figures().size();
  EXPECT_EQ(bridge(0x4000, elbow, {1000, 0, 0}, {1000, 0, 300}, 250), nullptr);
  EXPECT_EQ(bridge(ZFG_BRIDGE_ROUND, elbow, {1000, 0, 0}, {1000, 0, 0}, 250), nullptr);
  EXPECT_EQ(bridge(ZFG_BRIDGE_ROUND, nullptr, {1000, 0, 0}, {1000, 0, 300}, 250), nullptr);
  EXPECT_EQ(hs::test::figures().size(), before);
}

}  // namespace
