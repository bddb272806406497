// The usage layers of a settings record kept in step with a drawing's layer table: rows naming
// layers the drawing lacks, layers named after the usages, and the registration that follows a
// write-back.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "bgb_layername.h"
#include "codekit.h"
#include "figstore_internal.h"
#include "win32/win32_internal.h"
#include "zgb_syslayer.h"

namespace {

constexpr int kGroup = 4;   // the air-conditioning application's layer number less one

class SysLayer : public ::testing::Test {
 protected:
  void SetUp() override {
    hs::resetAll();
    zum = hs::fig::currentDrawing();
    rec = std::make_unique<ZGB_CShoki>();
    std::memset(static_cast<void*>(rec.get()), 0, sizeof(ZGB_CShoki));
    name(rec->ductYoto[0].name, "給気");
    rec->ductYoto[0].inUse = 1;
    name(rec->ductYoto[1].name, "排気");
    rec->ductYoto[1].inUse = 0;   // not listed
    name(rec->pipeYoto[0].name, "冷水");
    rec->pipeYoto[0].inUse = 1;
  }
  static void name(char (&to)[21], const char* text) { std::strncpy(to, text, 20); }
  // The name of the layer a row names; "" for none (0, the drawing's own layer).
  std::string layerName(int32_t number) {
    const char* n = number == 0 ? nullptr : bgbLayerName(zum, number);
    return n ? n : "";
  }
  BGB_CZum* zum = nullptr;
  std::unique_ptr<ZGB_CShoki> rec;
};

TEST_F(SysLayer, RowsNamingLayersTheDrawingLacksNameNone) {
  const int32_t own = bgbLayerAdd(zum, 5, "既存");
  rec->ductYoto[0].layer = own;
  rec->pipeYoto[0].layer = own + 40;   // from another drawing
  EXPECT_EQ(SysLayerSetMember(rec.get(), zum, kGroup), 1);
  EXPECT_EQ(rec->ductYoto[0].layer, own);
  EXPECT_EQ(rec->pipeYoto[0].layer, 0);
  EXPECT_EQ(SysLayerSetMember(nullptr, zum, kGroup), 0);
  EXPECT_EQ(SysLayerSetMember(rec.get(), nullptr, kGroup), 0);
}

TEST_F(SysLayer, UsagesInUseTakeTheLayersNamedAfterThem) {
  // Without adding, only a usage whose layer exists takes it.
  const int32_t cold = bgbLayerAdd(zum, 5, "冷水");
  EXPECT_EQ(SysLayerRenameToYotoName(rec.get(), zum, kGroup, false), 1);
  EXPECT_EQ(rec->pipeYoto[0].layer, cold);
  EXPECT_EQ(rec->ductYoto[0].layer, 0);
  EXPECT_EQ(bgbLayerFind(zum, 5, "給気"), -1) << "nothing added";
  // With adding, every usage in use; the unlisted one and the nameless rows stay as they were.
  EXPECT_EQ(SysLayerRenameToYotoName(rec.get(), zum, kGroup), 2);
  const int32_t supply = bgbLayerFind(zum, 5, "給気");
  ASSERT_GT(supply, 0);
  EXPECT_EQ(rec->ductYoto[0].layer, supply);
  EXPECT_EQ(rec->pipeYoto[0].layer, cold);
  EXPECT_EQ(rec->ductYoto[1].layer, 0);
  EXPECT_EQ(bgbLayerFind(zum, 5, "排気"), -1);
  EXPECT_EQ(bgbLayerFind(zum, 4, "給気"), -1) << "only the given group";
}

TEST_F(SysLayer, RegistrationGivesMissingLayersTheUsageOrTheDefaultLayer) {
  struct Case {
    const char* why;
    uint8_t byUsage;
    bool add;
    const char* expected;   // the name of the duct row's layer afterwards, "" for none
  };
  const Case cases[] = {
      {"by usage, added", 1, true, "給気"},
      {"specified layer, added", 0, true, "通常"},
      {"by usage, not added", 1, false, ""},
  };
  for (const Case& c : cases) {
    SetUp();
    rec->general.layerByUsage = c.byUsage;
    rec->ductYoto[0].layer = 77;   // no layer of this drawing
    rec->pipeYoto[0].layer = 0;    // none is a choice and stays
    SysLayerRegist(rec.get(), zum, kGroup, c.add, false);
    EXPECT_EQ(layerName(rec->ductYoto[0].layer), c.expected) << c.why;
    EXPECT_EQ(rec->pipeYoto[0].layer, 0) << c.why;
    if (*c.expected) {
      EXPECT_EQ(bgbLayerFind(zum, 5, c.expected), rec->ductYoto[0].layer) << c.why;
    }
  }
  // Rows not in use only with `allRows`.
  SetUp();
  rec->ductYoto[1].layer = 77;
  SysLayerRegist(rec.get(), zum, kGroup, true, false);
  EXPECT_EQ(rec->ductYoto[1].layer, 77);
  SysLayerRegist(rec.get(), zum, kGroup, true, true);
  EXPECT_EQ(layerName(rec->ductYoto[1].layer), "通常");
}

}  // namespace
