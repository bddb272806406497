// The outlet table's collector on outlet parts of the part tables: each part kind named by its
// outline data, the diffuser models, and a box part taken by its outlet in the individual form.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ACD_SLst.h"
#include "part_drawing.h"

namespace {

class CtablePartOutlets : public PartDrawing {
 protected:
  // An outlet part set at c, facing along x.
  B_FigNode* outlet(const char* code, tagRPT3 c, uint16_t w = 0, uint16_t h = 0) {
    tagACD_BziCreateParm rec;
    tagACD_BziAttrRec attr;
    partRecord(&rec, &attr, zum, sheet, code, c, {{c.x - 100, c.y, c.z}, {c.x + 100, c.y, c.z}});
    sizes(&attr, w, h, 2, 0);
    B_FigNode* n = bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
    EXPECT_NE(n, nullptr) << code;
    return n;
  }
  std::vector<tagACD_SeikikoList> collect(std::vector<B_FigNode*> figures, int mode = 0) {
    std::vector<tagACD_SeikikoList> out;
    ACD_CSeikikoListCollector c;
    c.m_figures = &figures;
    c.m_out = &out;
    c.m_room = "会議室";
    c.m_zum = zum;
    c.m_mode = mode;
    c.Collect();
    return out;
  }
};

TEST_F(CtablePartOutlets, EachKindNamedByItsOutlineData) {
  const struct {
    const char* code;
    const char* name;
    const char* type;
    const char* size;
    const char* air;
  } cases[] = {
      {"DFKOANC250", "アネモ", "C-2#25", "", "0.0"},      // a size number of whole tens
      {"DFKOANC125", "アネモ", "C-2#12.5", "", "0.0"},    // and one of a half
      {"DFKOANP200", "アネモ", "P-C#20", "", "0.0"},
      {"DFKOANE250", "アネモ", "E-2#25", "", "0.0"},
      {"DFKOANF300", "アネモ", "P-E#30", "", "0.0"},
      {"DFKOBL1500", "BL", "D", "1500L", "0.0"},          // width 83: slot letter D
      {"DFKOCL1500", "CL", "", "1500L", "0.0"},
      {"DFKOHVS400", "HVS", "", "400×200", "0.0"},
      {"DFKOPNC500", "パンチング", "", "500×500", "0.0"},
      {"DFKOHS0600", "HS", "", "600×150", "0.0"},
      {"DFKOVHS400", "VHS", "", "400×250", "0.0"},
      {"DFKOBOX450", "ボックス", "", "450×450×300", ""},   // boxes carry no air volume
      {"DFKOSCH600", "消音チャンバ", "", "600×400×350", ""},
      {"DFKOSRB300", "消音丸BOX", "", "300×500", ""},
      {"DFKODIF349", "ディフューザ", "3400-9", "", "0.0"},
      {"DFKONZL050", "ノズル", "", "50", "0.0"},
      {"DFKOGAR400", "ガラリ", "", "500×250", "0.0"},     // the duct size it was placed with
      {"DFKOPKL100", "パンカルーバ", "", "", "0.0"},      // no size rows: no type
  };
  double x = 0;
  for (const auto& c : cases) {
    const auto rows = collect({outlet(c.code, {x += 2000, 0, 2600}, 500, 250)});
    ASSERT_EQ(rows.size(), 1u) << c.code;
    EXPECT_EQ(rows[0].room, "会議室") << c.code;
    EXPECT_EQ(rows[0].name, c.name) << c.code;
    EXPECT_EQ(rows[0].type, c.type) << c.code;
    EXPECT_EQ(rows[0].size, c.size) << c.code;
    EXPECT_EQ(rows[0].air, c.air) << c.code;
    EXPECT_EQ(rows[0].usageIndex, 0) << c.code << ": the part's own usage row";
    EXPECT_EQ(rows[0].outlets.size(), 1u) << c.code;
    EXPECT_TRUE(acdSeikikoIsOutlet(rows[0].outlets[0])) << c.code;
  }
  // A part of no outlet kind (a duct) makes no row and is no outlet.
  B_FigNode* d = duct({0, 3000, 2600}, {3000, 3000, 2600});
  EXPECT_TRUE(collect({d}).empty());
  EXPECT_FALSE(acdSeikikoIsOutlet(d));
}

TEST_F(CtablePartOutlets, LikeOutletsCountedInOneRow) {
  const auto rows = collect({outlet("DFKOANC250", {0, 0, 2600}), outlet("DFKOHS0600", {3000, 0, 2600}),
                             outlet("DFKOANC250", {6000, 0, 2600})});
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].name, "HS");   // the key orders the half-width name first
  EXPECT_EQ(rows[1].type, "C-2#25");
  EXPECT_EQ(rows[1].outlets.size(), 2u);
}

TEST(CtableDiffuser, ModelByKeyAndFace) {
  const struct {
    int key, a, b;
    const char* model;
  } cases[] = {
      {31, 150, 75, "3400-9"},   {31, 125, 125, "3400-12"}, {31, 150, 150, "3400-15"},
      {31, 151, 75, "3400-15"},  // past every face of its block: the block's last row
      {30, 100, 50, "3400-9"},   // the first key at least the model key
      {32, 150, 75, "3500-9"},   {37, 176, 176, "3500-15"}, {43, 190, 75, "3600-9"},
      {43, 202, 202, "3600-15"}, {44, 100, 50, "3600-15"},   // no key large enough: the last row
  };
  for (const auto& c : cases) EXPECT_STREQ(acdDiffuserModel(c.key, c.a, c.b), c.model) << c.key << " " << c.a << " " << c.b;
}

// In the individual form a box part the outlet's points stand in is the outlet's box: one row with
// the box's size; another box on its own is a row of its own. Grouped, each box is a row.
TEST_F(CtablePartOutlets, BoxPartTakenByItsOutletInTheIndividualForm) {
  B_FigNode* hs = outlet("DFKOHS0600", {0, 0, 2600});
  B_FigNode* chamber = outlet("DFKOSCH600", {0, 0, 2600});
  B_FigNode* lone = outlet("DFKOBOX450", {5000, 0, 2600});
  const auto individual = collect({hs, chamber, lone}, 2);
  ASSERT_EQ(individual.size(), 2u);
  EXPECT_EQ(individual[0].name, "HS");
  EXPECT_EQ(individual[0].box, "600×400×350");
  EXPECT_EQ(individual[0].outlets.size(), 1u);
  EXPECT_EQ(individual[1].name, "ボックス");
  EXPECT_EQ(individual[1].size, "450×450×300");
  const auto grouped = collect({hs, chamber, lone}, 0);
  ASSERT_EQ(grouped.size(), 3u);
  for (const auto& r : grouped) EXPECT_TRUE(r.box.empty()) << r.name;
  // A box the outlet does not stand in stays a row of its own.
  B_FigNode* far = outlet("DFKOHS0600", {9000, 0, 2600});
  const auto apart = collect({far, outlet("DFKOSCH600", {12000, 0, 2600})}, 2);
  ASSERT_EQ(apart.size(), 2u);
  EXPECT_TRUE(apart[0].box.empty());
}

}  // namespace
