// The part engine's air-outlet services: the dimension and model-number tables, an outlet put
// into its box and drawn with it, the outlet's name and line messages.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "figcopy.h"
#include "figstore.h"
#include "parts_library.h"
#include "figstore_internal.h"
#include "part_drawing.h"
#include "temp_folder.h"
#include "zco_compattr.h"
#include "zco_compdisp.h"
#include "zco_tanemo.h"
#include "zco_tanemotbl.h"
#include "zfg_portattach.h"
#include "buser.h"
#include "bgb_danmen.h"
#include "zco_compswap.h"

namespace {

TEST(OutletTables, HeightsBySizeIndexAndFace) {
  ZCO_CTanemoSunpo s;
  struct Case {
    int kind, index, height;
  };
  // Anemostats "#12.5" to "#40"; the line diffusers 300 for every size; past a list: none.
  const Case byIndex[] = {{0, 0, 180}, {0, 3, 230}, {0, 7, 300}, {3, 6, 280}, {4, 35, 300}, {5, 116, 300},
                          {0, 8, -1},  {1, 7, -1},  {4, 36, -1}, {5, 117, -1}, {6, 0, -1},   {10, 0, -1}};
  for (const Case& c : byIndex) {
    const tagZCO_TaneSunElem* e = s.GetIndexGrp(c.kind, c.index);
    if (c.height < 0) {
      EXPECT_EQ(e, nullptr) << c.kind << "/" << c.index;
    } else {
      ASSERT_NE(e, nullptr) << c.kind << "/" << c.index;
      EXPECT_EQ(e->height, c.height) << c.kind << "/" << c.index;
    }
  }
  struct Face {
    int kind;
    uint32_t l, w;
    int height;
  };
  // The face limit of 250000 mm² is still the small height; one more is the large one.
  const Face byFace[] = {{12, 500, 500, 100}, {12, 500, 501, 150}, {9, 100, 100, 100}, {19, 2000, 200, 150},
                         {6, 0, 300, -1},     {0, 300, 300, -1},   {10, 300, 300, -1}, {21, 300, 300, -1}};
  for (const Face& f : byFace) {
    const tagZCO_TaneSunElem* e = s.GetSizeGrp(f.kind, f.l, f.w);
    if (f.height < 0) {
      EXPECT_EQ(e, nullptr) << f.kind;
    } else {
      ASSERT_NE(e, nullptr) << f.kind;
      EXPECT_EQ(e->height, f.height) << f.kind << " " << f.l << "x" << f.w;
    }
  }
}

TEST(OutletTables, ModelNumbersOfEveryListKind) {
  ZCO_CTanemoKataban k;
  const std::pair<int, int> counts[] = {{0, 8}, {1, 7}, {2, 7}, {3, 7}, {4, 36}, {5, 117}, {10, 11}, {11, 18}, {20, 3}};
  for (const auto& [kind, n] : counts) {
    EXPECT_EQ(ZCO_CTanemoKataban::SizeCount(kind), n) << kind;
    EXPECT_EQ(k.GetAnemoIndexFromCode(kind, k.GetAnemoCodeFromIndex(kind, n - 1)), n - 1) << kind;
    EXPECT_EQ(k.GetAnemoCodeFromIndex(kind, n), -1) << kind;
    EXPECT_EQ(k.GetAnemoIndexFromCode(kind, -1), -1) << kind;
  }
  for (int kind : {6, 7, 8, 9, 12, 19, 21}) EXPECT_EQ(k.GetAnemoCodeFromIndex(kind, 0), -1) << kind;
}

class OutletParts : public PartDrawing {
 protected:
  void SetUp() override {
    PartDrawing::SetUp();
    ncp = dir.file("OUT.NCP");
    parts_library::writeComponents(ncp, {{"GRILLE", -50, -50, 50, 50, 100}, {"BOX", -50, -50, 50, 50, 100}}, {});
    parts_library::writeLibrary(dir.file("OUT.MDB"), {{{"Q", "1", "1"}, "GRILLE", "グリル", ""}});
  }
  TempFolder dir;
  std::string ncp;
};

// The composition of a grille in its box in the display: the grille copied, the box loaded
// beside it (the grille stays), the copy put into the box; the drawn box carries it, turned
// and moved with it.
TEST_F(OutletParts, BoxWithItsOutletDrawnTogether) {
  ZCO_CCompDisp disp;
  ASSERT_EQ(disp.SeqFileToNodeLink("GRILLE", ncp.c_str(), 0), 1);
  B_FigNode* grille = disp.GetPartNode();
  ASSERT_NE(grille, nullptr);
  B_FigNode* const figs[1] = {grille};
  BOB_CCopyParm parm;
  parm.figures = figs;
  parm.count = 1;
  B_FigNode* copy = bobjCopy(bfigGetNodeSheet(grille), 0x50120, &parm, 0);
  ASSERT_NE(copy, nullptr);
  ASSERT_EQ(disp.SeqFileToNodeLink("BOX", ncp.c_str(), 0), 1);
  B_FigNode* box = disp.GetPartNode();
  EXPECT_TRUE(bfigIsAlive(grille));   // the earlier part stays in the display
  EXPECT_EQ(disp.nodes.size(), 2u);
  EXPECT_EQ(disp.GetCurNode(), box);
  EXPECT_EQ(bobjSend(box, ZFG_MSG_PORT_ATTACH, copy), 0);
  EXPECT_EQ(bobjSend(box, ZFG_MSG_PORT_ATTACH, box), FIG_MSG_REFUSED);
  ZCO_LevelRec lv;
  lv.level = 2800;
  ASSERT_EQ(bobjSend(box, ZCO_MSG_LEVEL_SET, &lv), 0);
  B_FigNode* placed = disp.DrawProc(sheet, {1000, 2000}, 90);
  ASSERT_NE(placed, nullptr);
  const auto kids = hs::fig::children(placed);
  ASSERT_EQ(kids.size(), 1u);
  EXPECT_EQ(hs::fig::data(kids[0])->code, "GRILLE");
  const tagRPT3 base = hs::fig::data(kids[0])->points[0];
  EXPECT_DOUBLE_EQ(base.x, 1000);
  EXPECT_DOUBLE_EQ(base.y, 2000);
  EXPECT_DOUBLE_EQ(base.z, 2800);   // moved up with its box
  const tagRPT3 corner = hs::fig::data(kids[0])->points[3];   // (-50, -50) turned by 90
  EXPECT_NEAR(corner.x, 1050, 1e-9);
  EXPECT_NEAR(corner.y, 1950, 1e-9);
  // The two-argument load starts the display over.
  ASSERT_EQ(disp.SeqFileToNodeLink("GRILLE", ncp.c_str()), 1);
  EXPECT_TRUE(disp.nodes.empty());
}

TEST_F(OutletParts, NameAndLineMessages) {
  ZCO_CCompDisp disp;
  ASSERT_EQ(disp.SeqFileToNodeLink("GRILLE", ncp.c_str()), 1);
  B_FigNode* placed = disp.DrawProc(sheet, {0, 0}, 0);
  ASSERT_NE(placed, nullptr);
  char name[ZCO_OUTLET_NAME_BYTES];
  ASSERT_EQ(bobjSend(placed, ZCO_MSG_OUTLET_NAME_GET, name), 0);
  EXPECT_STREQ(name, "グリル");
  char longName[ZCO_OUTLET_NAME_BYTES + 8];
  std::memset(longName, 'A', sizeof longName);
  ASSERT_EQ(bobjSend(placed, ZCO_MSG_OUTLET_NAME_SET, longName), 0);
  ASSERT_EQ(bobjSend(placed, ZCO_MSG_OUTLET_NAME_GET, name), 0);
  EXPECT_EQ(std::strlen(name), size_t(ZCO_OUTLET_NAME_BYTES - 1));   // cut to the buffer
  EXPECT_EQ(bobjSend(figure(), ZCO_MSG_OUTLET_NAME_GET, name), FIG_MSG_REFUSED);

  hs::fig::data(placed)->color = 5;
  hs::fig::data(placed)->lineWidth = 3;
  hs::fig::data(placed)->lineType = 2;
  ZCO_LineAttrSel sel;
  sel.typeSel = 0;   // left as it is
  ASSERT_EQ(bobjSend(placed, ZCO_MSG_LINE_ATTR, &sel), 0);
  EXPECT_EQ(hs::fig::data(placed)->color, 0u);
  EXPECT_EQ(hs::fig::data(placed)->lineWidth, 0);
  EXPECT_EQ(hs::fig::data(placed)->lineType, 2);
  sel.colorSel = 1;
  sel.color = 7;
  ASSERT_EQ(bobjSend(placed, ZCO_MSG_LINE_ATTR, &sel), 0);
  EXPECT_EQ(hs::fig::data(placed)->color, 7u);
}

// The box bottom read back with the outlet record is the level of an outlet with a box.
TEST_F(OutletParts, BoxBottomReadWithTheRecord) {
  ZCO_CCompDisp disp;
  ASSERT_EQ(disp.SeqFileToNodeLink("BOX", ncp.c_str()), 1);
  B_FigNode* placed = disp.DrawProc(sheet, {0, 0}, 0);
  ZCO_LevelRec lv;
  lv.level = 2900;
  ASSERT_EQ(bobjSend(placed, ZCO_MSG_LEVEL_SET, &lv), 0);
  tagZ_FigAttrComp_Tanemo rec{};
  rec.box = 1;
  BFG_AttrInfo info;
  info.length = sizeof rec;
  info.kind = ZCO_ALT_TANEMO;
  ASSERT_EQ(bfigAltAttrAdd(placed, &info, &rec), 1);
  ZCO_TanemoQuery q;
  ASSERT_EQ(bobjSend(placed, ZCO_MSG_TANEMO_GET, &q), 0);
  EXPECT_DOUBLE_EQ(q.boxBottom, 2900);
  rec.box = 0;
  bfigAltAttrDel(placed, ZCO_ALT_TANEMO);
  ASSERT_EQ(bfigAltAttrAdd(placed, &info, &rec), 1);
  ASSERT_EQ(bobjSend(placed, ZCO_MSG_TANEMO_GET, &q), 0);
  EXPECT_DOUBLE_EQ(q.boxBottom, 0);
}

// The height record of an outlet: where its box and the outlet inside stand, the ceiling its
// own height (anemostat "#25": 230) above.
TEST_F(OutletParts, HeightRecordFromWhereTheOutletStands) {
  auto place = [&](uint8_t box, double level, double innerLevel) {
    ZCO_CCompDisp disp;
    EXPECT_EQ(disp.SeqFileToNodeLink("GRILLE", ncp.c_str(), 0), 1);
    B_FigNode* inner = disp.GetPartNode();
    EXPECT_EQ(disp.SeqFileToNodeLink("BOX", ncp.c_str(), 0), 1);
    B_FigNode* outer = disp.GetPartNode();
    if (box) {
      EXPECT_EQ(bobjSend(outer, ZFG_MSG_PORT_ATTACH, inner), 0);
    }
    B_FigNode* placed = disp.DrawProc(sheet, {0, 0}, 0);
    ZCO_LevelRec lv;
    lv.level = innerLevel;
    if (box) {
      EXPECT_EQ(bobjSend(hs::fig::children(placed)[0], ZCO_MSG_LEVEL_SET, &lv), 0);
    }
    lv.level = level;
    EXPECT_EQ(bobjSend(placed, ZCO_MSG_LEVEL_SET, &lv), 0);
    tagZ_FigAttrComp_Tanemo rec{};
    rec.box = box;
    rec.kind = 0;
    rec.SetKataban(3);
    BFG_AttrInfo info;
    info.length = sizeof rec;
    info.kind = ZCO_ALT_TANEMO;
    EXPECT_EQ(bfigAltAttrAdd(placed, &info, &rec), 1);
    ZCO_TanemoHeightRec h;
    EXPECT_EQ(bobjSend(placed, ZCO_MSG_TANEMO_HEIGHT, &h), 0);
    return h;
  };
  struct Case {
    uint8_t box;
    double level, inner;
    int bottomGiven;
    double mark, ceiling;
  };
  // The inner level is set before its box is moved up with it: box at `level`, inside at
  // inner + level.
  const Case cases[] = {{1, 3000, -70, 1, 1, 2700}, {1, 2930, 0, 0, 1, 2700}, {0, 2930, 0, 0, 1, 2700},
                        {0, 0, 0, 0, 0, -230}};
  for (const Case& c : cases) {
    const ZCO_TanemoHeightRec h = place(c.box, c.level, c.inner);
    EXPECT_EQ(h.hasHeight, 1);
    EXPECT_EQ(h.bottomGiven, c.bottomGiven) << c.level;
    EXPECT_DOUBLE_EQ(h.ceilingMark, c.mark) << c.level;
    EXPECT_DOUBLE_EQ(h.ceiling, c.ceiling) << c.level;
  }
  ZCO_TanemoHeightRec h;
  EXPECT_EQ(bobjSend(figure(0x50120), ZCO_MSG_TANEMO_HEIGHT, &h), FIG_MSG_REFUSED);
}

// A placed component changed for another: the same handle with the other's part and members,
// its user attributes (its members' too) and view links kept.
TEST_F(OutletParts, SwapKeepsTheFigureAndWhatHangsOnIt) {
  ZCO_CCompDisp disp;
  ASSERT_EQ(disp.SeqFileToNodeLink("GRILLE", ncp.c_str()), 1);
  B_FigNode* old = disp.DrawProc(sheet, {1000, 0}, 0);
  ASSERT_NE(old, nullptr);
  const uint16_t v = 7;
  ASSERT_EQ(buserAddAttr(old, 5828, &v, 2), 1);
  tagBGB_LinkAttr link;
  link.figure = 42;
  BFG_AttrInfo info;
  info.kind = BGB_LINK_ATTR_FIRST;
  info.length = sizeof link;
  ASSERT_EQ(bfigAltAttrAdd(old, &info, &link), 1);
  const uint32_t id = old->id;

  ZCO_CCompDisp box;
  ASSERT_EQ(box.SeqFileToNodeLink("GRILLE", ncp.c_str(), 0), 1);
  B_FigNode* grille = box.GetPartNode();
  B_FigNode* const figs[1] = {grille};
  BOB_CCopyParm parm;
  parm.figures = figs;
  parm.count = 1;
  B_FigNode* copy = bobjCopy(bfigGetNodeSheet(grille), 0x50120, &parm, 0);
  ASSERT_EQ(box.SeqFileToNodeLink("BOX", ncp.c_str(), 0), 1);
  ASSERT_EQ(bobjSend(box.GetPartNode(), ZFG_MSG_PORT_ATTACH, copy), 0);

  ZCO_CompSwapRec r;
  r.figure = box.GetPartNode();
  ASSERT_EQ(bobjSend(old, ZCO_MSG_COMP_SWAP, &r), 0);
  EXPECT_EQ(r.portsKept, 1);
  EXPECT_EQ(old->id, id);
  EXPECT_EQ(hs::fig::data(old)->code, "BOX");
  ASSERT_EQ(hs::fig::children(old).size(), 1u);
  EXPECT_EQ(hs::fig::data(hs::fig::children(old)[0])->code, "GRILLE");
  EXPECT_EQ(buserSearchAttr(old, 5828), 1);
  EXPECT_NE(bfigAttr(old, BGB_LINK_ATTR_FIRST, nullptr), nullptr);
  EXPECT_EQ(buserSearchAttr(r.figure, 5828), 0);   // the other is left as it was
  ZCO_CompSwapRec self;
  self.figure = old;
  EXPECT_EQ(bobjSend(old, ZCO_MSG_COMP_SWAP, &self), FIG_MSG_REFUSED);
  EXPECT_EQ(bobjSend(figure(), ZCO_MSG_COMP_SWAP, &r), FIG_MSG_REFUSED);
}

}  // namespace
