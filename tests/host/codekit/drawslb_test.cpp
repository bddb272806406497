// The sleeve drawing settings of a drawing: where they lie in the settings block, the kind of
// each sleeve part, a new drawing's values and the bounds of the accessors.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "codekit.h"
#include "figstore.h"
#include "figstore_internal.h"
#include "partindex.h"
#include "win32/win32_internal.h"
#include "zgb_drawslb.h"
#include "zgb_bokiset.h"
#include "zgb_hideset.h"
#include "zgb_insert.h"
#include "zgb_kanroedit.h"

namespace {

ZGB_CShoki* newSettings() {
  hs::resetAll();
  return ZGB_sCSys.GetShoki(hs::fig::currentDrawing());
}

// Every sleeve part of the tables maps to the kind of the settings page's tree it belongs to.
TEST(DrawSlb, EachSleevePartTakesTheKindOfItsTreeRow) {
  const struct {
    const char* code;
    int kind;
  } cases[] = {
      {"SLEBDCTB00", ZGB_SLEB_BOX},        {"SLEBDCT000", ZGB_SLEB_BOX},
      {"SLEBDCT160", ZGB_SLEB_RECT_INNER}, {"SLEBSPIS00", ZGB_SLEB_ROUND},
      {"SLEBSPI000", ZGB_SLEB_ROUND},      {"SLEBSPIJ00", ZGB_SLEB_REAL_DUCT},
      {"SLEBS01R0C", ZGB_SLEB_REAL_PIPE},  {"SLEBS01R1C", ZGB_SLEB_REAL_PIPE_COLLAR},
      {"SLEBSPIH00", ZGB_SLEB_BEAM},
  };
  for (const auto& c : cases) {
    Z_CBziSrch srch;
    ASSERT_TRUE(srch.GetBziSrchData(c.code)) << c.code;
    EXPECT_EQ(ZGB_CDrawSlb::GetIndex(srch.Data().category), c.kind) << c.code;
  }
  for (int type : {0, 9, 255, -1}) EXPECT_EQ(ZGB_CDrawSlb::GetIndex(type), ZGB_SLEB_OTHER) << type;
}

// A new drawing: 50 mm clear for boxes and sleeves, 25 for the inner-flange sleeve, two size
// steps for the real pipe sleeves (counted in steps), hatching 1.5 wide in every band, sleeves
// moving with their route.
TEST(DrawSlb, ANewDrawingHoldsTheStartingValues) {
  ZGB_CShoki* s = newSettings();
  ASSERT_NE(s, nullptr);
  const ZGB_CDrawSlb* d = zgbDrawSlb(s);
  const struct {
    int kind, mode;
    unsigned hukashi, sizeUp;
  } cases[] = {{0, 0, 50, 0}, {1, 0, 25, 0}, {2, 0, 50, 0}, {3, 0, 50, 0},
               {4, 1, 0, 2},  {5, 1, 0, 2},  {6, 0, 50, 0}, {7, 0, 50, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(d->GetHukasiMode(c.kind), c.mode) << c.kind;
    EXPECT_EQ(d->GetHukashi(c.kind), c.hukashi) << c.kind;
    EXPECT_EQ(d->GetSizeUp(c.kind), c.sizeUp) << c.kind;
    EXPECT_EQ(d->GetRendouKbn(c.kind), 1) << c.kind;
    for (int b = 0; b < ZGB_SLEB_BAND_COUNT; ++b) EXPECT_EQ(d->GetHatchWid(c.kind, b), 1.5) << c.kind << " " << b;
  }
  EXPECT_EQ(zgbSlebWithRoute(s), 1);
}

// The block is part of the settings record, behind the refrigerant settings and before the
// insert block, so a drawing or a drawing-rule file saved with the record keeps it; the insert
// block is untouched by it.
TEST(DrawSlb, LiesInTheSettingsBlockAtItsOffset) {
  ZGB_CShoki* s = newSettings();
  ASSERT_NE(s, nullptr);
  const auto* bytes = reinterpret_cast<const uint8_t*>(s);
  EXPECT_EQ(reinterpret_cast<const uint8_t*>(zgbDrawSlb(s)) - bytes, 29744);
  EXPECT_EQ(reinterpret_cast<const uint8_t*>(zgbDrawSlb(s)) + sizeof(ZGB_CDrawSlb),
            reinterpret_cast<const uint8_t*>(zgbInsertBlock(s)));
  zgbDrawSlb(s)->SetHukashi(ZGB_SLEB_BEAM, 321);
  uint16_t v = 0;
  std::memcpy(&v, bytes + 29744 + ZGB_SLEB_BEAM * sizeof(ZGB_CDrawSlbEntry) + 2, sizeof v);
  EXPECT_EQ(v, 321);
  zgbSetSlebWithRoute(s, 0);
  EXPECT_EQ(bytes[33996], 0);
  EXPECT_EQ(s->general.machineRoomTee, 0);
  EXPECT_EQ(zgbInsertBlock(s)->rectDist.jointGap, 300);
  EXPECT_EQ(zgbDrawSlb(static_cast<ZGB_CShoki*>(nullptr)), nullptr);
  EXPECT_EQ(zgbDrawSlbOf(nullptr), nullptr);
}

// The run editing block stands just before the sleeve settings; a new drawing holds zeros.
TEST(DrawSlb, TheRunEditingBlockLiesBeforeTheSleeveSettings) {
  ZGB_CShoki* s = newSettings();
  ASSERT_NE(s, nullptr);
  const auto* bytes = reinterpret_cast<const uint8_t*>(s);
  EXPECT_EQ(reinterpret_cast<const uint8_t*>(zgbKanroEdit(s)) - bytes, 29680);
  for (uint32_t w : zgbKanroEdit(s)->words) EXPECT_EQ(w, 0u);
  zgbKanroEdit(s)->words[15] = 0xFFFFFFFF;
  EXPECT_EQ(zgbDrawSlb(s)->GetHukasiMode(ZGB_SLEB_BOX), 0);
  EXPECT_EQ(zgbDrawSlb(s)->GetHukashi(ZGB_SLEB_BOX), 50u);
  EXPECT_EQ(zgbKanroEdit(static_cast<ZGB_CShoki*>(nullptr)), nullptr);
}

// Settings saved before the sleeve and annotation blocks were kept (zeros there) take a new
// drawing's values when read; blocks in use, even with a clearance of 0, stay.
TEST(DrawSlb, SettingsSavedWithoutTheBlocksTakeTheStartingValues) {
  ZGB_CShoki* s = newSettings();
  ASSERT_NE(s, nullptr);
  auto old = std::make_unique<ZGB_CShoki>(*s);
  std::memset(static_cast<void*>(zgbDrawSlb(old.get())), 0, sizeof(ZGB_CDrawSlb));
  std::memset(static_cast<void*>(zgbBokiField(old.get())), 0, sizeof(ZGB_CBokiField));
  std::memset(static_cast<void*>(zgbBokiStrSet(old.get())), 0, sizeof(ZGB_CBokiStrSet));
  zgbSetSlebWithRoute(old.get(), 0);
  zgbFillUnsetBlocks(old.get());
  EXPECT_EQ(zgbDrawSlb(old.get())->GetHukashi(ZGB_SLEB_BOX), 50u);
  EXPECT_EQ(zgbDrawSlb(old.get())->GetHatchWid(ZGB_SLEB_OTHER, 6), 1.5);
  EXPECT_EQ(zgbSlebWithRoute(old.get()), 1);
  EXPECT_EQ(zgbBokiField(old.get())->slot[0], 2);
  EXPECT_EQ(std::string(zgbBokiField(old.get())->levelRef), "FL");
  EXPECT_EQ(zgbBokiStrSet(old.get())->hideSpc, 1.0);

  auto used = std::make_unique<ZGB_CShoki>(*s);
  zgbDrawSlb(used.get())->SetHukashi(ZGB_SLEB_BOX, 0);
  zgbBokiField(used.get())->slot[0] = 6;
  zgbSetSlebWithRoute(used.get(), 0);
  const auto before = std::make_unique<ZGB_CShoki>(*used);
  zgbFillUnsetBlocks(used.get());
  EXPECT_EQ(std::memcmp(before.get(), used.get(), sizeof(ZGB_CShoki)), 0);
  zgbFillUnsetBlocks(nullptr);
}

// The hidden-line switches: the single set goes to both modes, or the current mode's set
// becomes the single set; the other mode's set stays.
TEST(DrawSlb, HiddenLineSwitchesMoveBetweenTheSingleSetAndTheModes) {
  ZGB_CShoki* s = newSettings();
  ASSERT_NE(s, nullptr);
  ZGB_CHideSet* h = zgbHideSet(s);
  for (uint8_t v : h->process) EXPECT_EQ(v, 1);
  EXPECT_EQ(h->pipePriority[59], 50);
  EXPECT_EQ(h->cutDouble, 1.0);
  h->process[1] = 0;
  h->target[2] = 0;
  h->SetInsenDataOrgToOn();
  EXPECT_EQ(h->processOn[1], 0);
  EXPECT_EQ(h->processOff[1], 0);
  EXPECT_EQ(h->targetOff[2], 0);
  h->processOn[0] = 0;
  h->processOff[2] = 0;
  h->SetInsenDataOnToOrg(1);
  EXPECT_EQ(h->process[0], 0);
  EXPECT_EQ(h->process[2], 1);
  h->SetInsenDataOnToOrg(0);
  EXPECT_EQ(h->process[0], 1);
  EXPECT_EQ(h->process[2], 0);
  EXPECT_EQ(h->processOn[0], 0);
  std::memset(static_cast<void*>(h), 0, sizeof *h);
  zgbFillUnsetBlocks(s);
  EXPECT_EQ(h->ductPriority[0], 50);
}

// Kinds and bands outside the table read as 0 and write nothing; a switch byte other than 1
// reads as off.
TEST(DrawSlb, OutOfRangeKindsAndBandsAreLeftAlone) {
  ZGB_CShoki* s = newSettings();
  ASSERT_NE(s, nullptr);
  ZGB_CDrawSlb* d = zgbDrawSlb(s);
  const ZGB_CDrawSlb before = *d;
  for (int kind : {-1, 8, 999}) {
    d->SetHukashi(kind, 7);
    d->SetSizeUp(kind, 7);
    d->SetColor(kind, 7);
    EXPECT_EQ(d->GetHukashi(kind), 0u);
    EXPECT_EQ(d->GetSizeUp(kind), 0u);
    EXPECT_EQ(d->GetHukasiMode(kind), 0);
  }
  for (int b : {-1, 7}) {
    d->SetHatchWid(0, b, 9);
    d->SetLineW(0, b, 9);
    d->SetLineM(0, b, 9);
    EXPECT_EQ(d->GetHatchWid(0, b), 0);
    EXPECT_EQ(d->GetLineW(0, b), 0);
  }
  EXPECT_EQ(std::memcmp(&before, d, sizeof before), 0);
  d->SetHatchWid(7, 6, 99.9);
  d->SetLineW(7, 6, 35);
  EXPECT_EQ(d->GetHatchWid(7, 6), 99.9);
  EXPECT_EQ(d->GetLineW(7, 6), 35);
  reinterpret_cast<uint8_t*>(s)[ZGB_OFS_SLEB_WITH_ROUTE] = 2;
  EXPECT_EQ(zgbSlebWithRoute(s), 0);
}

}  // namespace
