// The attribute caches of a drawing around a store into a part file: the scope pops back to the
// cache that was current before on every way out, over save or load caches as it says, and the
// store of a part figure reads layer names through a cache of its own, never through one a
// command pushed earlier.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ACD_AttrCash.h"
#include "ACD_VcDb.h"
#include "bbatr_savehelper.h"
#include "bco_compbase.h"
#include "bgb_layername.h"
#include "dao/jet.h"
#include "figstore.h"
#include "drawing_view.h"
#include "figure_maker.h"
#include "forms.h"
#include "framekit.h"
#include "host_test.h"
#include "temp_folder.h"
#include "zco_comp.h"
#include "zco_makecomp.h"

namespace {

class AttrCash : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    zum = bgbZidToPtr(BGB_sCSys.curZid);
    ASSERT_TRUE(zum);
  }
  BGB_CZum* zum = nullptr;
};

TEST_F(AttrCash, RestorePopsBackToTheMarkOnItsOwnStack) {
  struct Case {
    const char* what;
    bool save;
    bool outer;      // a cache was current before the scope (the mark); else the mark is null
    int above;       // caches pushed over the mark and not popped
    int depth;       // the scope's count before the restore
    int wantDepth;
  } cases[] = {
      {"the mark is current already: nothing popped", true, true, 0, 1, 1},
      {"the one cache of the scope", true, true, 1, 1, 0},
      {"an inner push left behind as well", true, true, 2, 2, 0},
      {"no cache before: every pushed one goes", true, false, 2, 2, 0},
      {"load caches, the mark current", false, true, 0, 1, 1},
      {"load caches popped, save caches left", false, true, 2, 2, 0},
  };
  for (const Case& c : cases) {
    zum->saveCash.clear();
    zum->loadCash.clear();
    // The other stack carries caches of its own that the restore must not touch.
    zum->PushSaveCash(0);
    zum->PushLoadCash(0);
    BBATR_CSaveHelper* mark = nullptr;
    if (c.outer) {
      if (c.save) zum->PushSaveCash(0); else zum->PushLoadCash(0);
      mark = c.save ? zum->BaseAttrSaveHelper() : zum->BaseAttrLoadHelper();
    } else {
      (c.save ? zum->saveCash : zum->loadCash).clear();
    }
    const size_t otherBefore = (c.save ? zum->loadCash : zum->saveCash).size();
    const size_t ownBefore = (c.save ? zum->saveCash : zum->loadCash).size();
    for (int i = 0; i < c.above; ++i) {
      if (c.save) zum->PushSaveCash(0); else zum->PushLoadCash(0);
    }
    ACD_AttrCashScope scope{c.save, zum, mark, c.depth};
    acdAttrCashRestore(&scope);
    EXPECT_EQ(scope.depth, c.wantDepth) << c.what;
    EXPECT_EQ(c.save ? zum->BaseAttrSaveHelper() : zum->BaseAttrLoadHelper(), mark) << c.what;
    EXPECT_EQ((c.save ? zum->saveCash : zum->loadCash).size(), ownBefore) << c.what;
    EXPECT_EQ((c.save ? zum->loadCash : zum->saveCash).size(), otherBefore) << c.what;
  }
  // A scope without a drawing, or none at all, restores nothing.
  ACD_AttrCashScope none{true, nullptr, nullptr, 1};
  acdAttrCashRestore(&none);
  acdAttrCashRestore(nullptr);
  EXPECT_EQ(none.depth, 1);
  // Popping an empty stack is refused.
  zum->saveCash.clear();
  EXPECT_EQ(zum->PopSaveCash(0), 0);
  EXPECT_EQ(zum->BaseAttrSaveHelper(), nullptr);
}

TEST_F(AttrCash, ACacheNamesEachLayerOnce) {
  const int32_t n = bgbLayerAdd(zum, 5, "機器簡略図形");
  BBATR_CSaveHelper cash(zum);
  EXPECT_STREQ(cash.LayerName(n), "機器簡略図形");
  EXPECT_STREQ(cash.LayerName(n), "機器簡略図形");
  EXPECT_EQ(cash.LayerNumber(5, "機器簡略図形"), n);
  EXPECT_EQ(cash.LayerNumber(5, "機器簡略図形"), n);
  EXPECT_EQ(cash.Lookups(), 2);
  // What the drawing lacks is not kept: a layer added later is found.
  EXPECT_EQ(cash.LayerNumber(5, "機器注記"), -1);
  const int32_t later = bgbLayerAdd(zum, 5, "機器注記");
  EXPECT_EQ(cash.LayerNumber(5, "機器注記"), later);
  EXPECT_EQ(cash.LayerName(9999), nullptr);
}

class AttrCashStore : public AttrCash {
 protected:
  void SetUp() override {
    AttrCash::SetUp();
    ASSERT_FALSE(dir.path.empty());
    layer = bgbLayerAdd(zum, 5, "機器簡略図形");
    ASSERT_GE(layer, 0);
  }
  // A component about (1000, 500) made of one line on the equipment's outline layer.
  B_FigNode* component() {
    B_CFormVctPt f;
    f.SetDefault(16);
    f.layer = layer;
    f.Add({1000, 500, 0});
    f.Add({1400, 500, 0});
    B_FigNode* line = bobjCreate(zum->firstSheet, 16, 5, &f, 1);
    if (!line) return nullptr;
    ZCO_MakeCompRec make;
    make.figures = {line};
    make.base = {1000, 500};
    return bobjCreate(zum->firstSheet, 0x50120, ZCO_CREATE_FROM_FIGURES, &make, 1);
  }
  BCO_CompBase baseOf(const char* code) {
    BCO_CompBase base;
    std::memset(&base, 0, sizeof base);
    std::snprintf(base.code, sizeof base.code, "%s", code);
    return base;
  }
  // The layer names of the figure rows the part file keeps for the code.
  std::vector<std::string> storedLayers(const std::string& ncp, const std::string& code) {
    hs::dao::Database db;
    db.open(ncp, true);
    hs::dao::Recordset r(db);
    r.open(dbOpenSnapshot, "[図形]", 0);
    std::vector<std::string> out;
    if (!r.isEOF()) r.moveFirst();
    for (; !r.isEOF(); r.moveNext())
      if (r.getField("部品コード").asText() == code) out.push_back(r.getField("画層").asText());
    return out;
  }
  TempFolder dir{"hs_attrcash"};
  int32_t layer = -1;
};

TEST_F(AttrCashStore, AStoreReadsThroughAFreshCacheAndPopsItAgain) {
  B_FigNode* comp = component();
  ASSERT_TRUE(comp);
  // A cache a command pushed earlier knows the layer by its old name; then the layer is renamed.
  zum->PushSaveCash(0);
  BBATR_CSaveHelper* outer = zum->BaseAttrSaveHelper();
  ASSERT_STREQ(outer->LayerName(layer), "機器簡略図形");
  hs::test::LayerView renamed;
  ASSERT_TRUE(hs::test::findLayer(zum, layer, &renamed));
  renamed.name = "機器詳細図形";
  ASSERT_TRUE(hs::test::writeLayer(zum, renamed));
  const std::string ncp = dir.path + "/P.NCP";
  ASSERT_EQ(BCO_CComp::CreateFile(ncp.c_str(), 10, 0), 1);
  BCO_CComp file;
  ASSERT_EQ(file.OpenFile(ncp.c_str()), 1);
  ASSERT_EQ(ACD_CVctDebug::AddFigToCompFile(&file, comp, baseOf("A0W11%X")), 1);
  file.CloseFile();
  // The store named the layer as the drawing has it now, and left the earlier cache current
  // and unread.
  EXPECT_EQ(storedLayers(ncp, "A0W11%X"), (std::vector<std::string>{"機器詳細図形"}));
  EXPECT_EQ(zum->BaseAttrSaveHelper(), outer);
  EXPECT_EQ(zum->saveCash.size(), 1u);
  EXPECT_EQ(outer->Lookups(), 1);
}

TEST_F(AttrCashStore, ARefusedStoreUnwindsToo) {
  // A plain line is no part figure: the store refuses it, adds nothing and leaves no cache.
  B_CFormVctPt f;
  f.SetDefault(16);
  f.Add({0, 0, 0});
  f.Add({10, 0, 0});
  B_FigNode* line = bobjCreate(zum->firstSheet, 16, 5, &f, 1);
  ASSERT_TRUE(line);
  const std::string ncp = dir.path + "/R.NCP";
  ASSERT_EQ(BCO_CComp::CreateFile(ncp.c_str(), 10, 0), 1);
  BCO_CComp file;
  ASSERT_EQ(file.OpenFile(ncp.c_str()), 1);
  EXPECT_EQ(ACD_CVctDebug::AddFigToCompFile(&file, line, baseOf("A0W11%Y")), 0);
  EXPECT_EQ(file.GetBase("A0W11%Y"), 0);
  file.CloseFile();
  EXPECT_TRUE(zum->saveCash.empty());
}

TEST_F(AttrCashStore, TheRegistrationScaleIsTheSheetsOwnElseTheDrawings) {
  B_FigNode* comp = component();
  ASSERT_TRUE(comp);
  const std::string ncp = dir.path + "/S.NCP";
  ASSERT_EQ(BCO_CComp::CreateFile(ncp.c_str(), 10, 0), 1);
  BCO_CComp file;
  ASSERT_EQ(file.OpenFile(ncp.c_str()), 1);
  zum->SetZumenScale(1.0 / 100);
  BCO_CompBase base = baseOf("A0W11%X");
  ASSERT_EQ(acdCompStoreSeq(&file, comp, &base), 1);
  EXPECT_EQ(base.zumWord1, 1);
  EXPECT_EQ(base.zumWord2, 100);
  EXPECT_EQ(base.seqPos, 0);
  EXPECT_EQ(base.seqLen, 1);   // the one line
  // A sheet with a scale of its own gives its pair.
  zum->firstSheet->SetScale(1, 20);
  BCO_CompBase own = baseOf("A0W11%Z");
  ASSERT_EQ(acdCompStoreSeq(&file, comp, &own), 1);
  EXPECT_EQ(own.zumWord1, 1);
  EXPECT_EQ(own.zumWord2, 20);
  file.CloseFile();
}

}  // namespace
