// The sleeve drawing settings of a drawing: where they lie in the settings block, the kind of
// each sleeve part, a new drawing's values and the bounds of the accessors.
#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <memory>
#include <string>

#include "codekit.h"
#include "figstore.h"
#include "figstore_internal.h"
#include "bgb_layername.h"
#include "partindex.h"
#include "win32/win32_internal.h"
#include "zgb_drawslb.h"
#include "zgb_bzicolor.h"
#include "zgb_bzidraw.h"
#include "zgb_bokiset.h"
#include "zgb_bokistr.h"
#include "zgb_bokitext.h"
#include "zgb_hideset.h"
#include "zgb_insert.h"
#include "zgb_kiban.h"
#include "zgb_steel.h"
#include "zgb_kanroedit.h"
#include "zgb_dyotokro.h"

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

// The annotation texts' settings lie just before the equipment-number block. Settings that hold
// none (a new drawing) read as the defaults; stored ones read back as they were stored, and
// settings whose settings object only reads them give them as well.
TEST(DrawSlb, AnnotationTextSettingsAreKeptBeforeTheEquipmentNumberBlock) {
  ZGB_CShoki* s = newSettings();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(reinterpret_cast<const uint8_t*>(zgbBokiText(s)) + sizeof(ZGB_CBokiText),
            reinterpret_cast<const uint8_t*>(zgbKiban(s)));
  EXPECT_EQ(zgbBokiText(s)->stored, 0);
  const ZGB_CBoki_String_Attr fresh(static_cast<const ZGB_CShoki*>(s));
  const ZGB_CBoki_String_Attr defaults;
  EXPECT_EQ(fresh.GetHeight(), defaults.GetHeight());
  EXPECT_EQ(fresh.GetColor(), ZGB_BOKI_TEXT_COLOR);
  EXPECT_EQ(fresh.GetRowSpc(), ZGB_BOKI_TEXT_ROW_SPACING);

  auto work = std::make_unique<ZGB_CShoki>(*s);
  const auto kiban = std::make_unique<ZGB_CKiban>(*zgbKiban(work.get()));
  ZGB_CBoki_String_Attr a;
  a.SetColor(3);
  a.SetColorFlg(1);
  a.SetSzType(4);
  a.SetFont("IPA Pゴシック");
  a.SetHeight(4.5);
  a.SetWidth(4.0);
  a.SetColuSpc(0.5);
  a.SetItalics(-15);
  a.SetRowSpc(2.5);
  a.SetKouSpc(1.25);
  a.SetSingleByteFlg(0);
  a.SetCenterFlg(2, 1);
  a.SetBziSpc(1, -3.5);
  zgbStoreBokiText(work.get(), a);
  EXPECT_EQ(std::memcmp(kiban.get(), zgbKiban(work.get()), sizeof(ZGB_CKiban)), 0);
  const ZGB_CBoki_String_Attr b(static_cast<const ZGB_CShoki*>(work.get()));
  EXPECT_EQ(b.GetColor(), 3u);
  EXPECT_EQ(b.GetColorFlg(), 1);
  EXPECT_EQ(b.GetSzType(), 4u);
  EXPECT_EQ(std::string(b.GetFont()), "IPA Pゴシック");
  EXPECT_EQ(b.GetHeight(), 4.5);
  EXPECT_EQ(b.GetWidth(), 4.0);
  EXPECT_EQ(b.GetColuSpc(), 0.5);
  EXPECT_EQ(b.GetItalics(), -15);
  EXPECT_EQ(b.GetRowSpc(), 2.5);
  EXPECT_EQ(b.GetKouSpc(), 1.25);
  EXPECT_EQ(b.IsSingleByte(), 0);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(b.GetCenterFlg(i), i == 2 ? 1 : 0) << i;
    EXPECT_EQ(b.GetBziSpc(i), i == 1 ? -3.5 : 0.0) << i;
  }
  // The hide settings stay those of the annotation block.
  EXPECT_EQ(b.GetHideSpc(), zgbBokiStrSet(work.get())->hideSpc);
  zgbStoreBokiText(nullptr, a);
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

// The blocks of the settings pages follow each other without a gap inside the reserved block
// behind the refrigerant settings, from the equipment-number settings to the insert block; a
// drawing saved with them keeps every one.
TEST(DrawSlb, ThePageBlocksFollowEachOtherInTheReservedBlock) {
  const struct {
    const char* name;
    size_t offset, size;
  } blocks[] = {
      {"kiban", ZGB_OFS_KIBAN, sizeof(ZGB_CKiban)},
      {"steel", ZGB_OFS_STEEL, sizeof(ZGB_CSteel)},
      {"foundation", ZGB_OFS_FOUNDATION, sizeof(ZGB_CFoundation)},
      {"hidden lines", ZGB_OFS_HIDE_SET, sizeof(ZGB_CHideSet)},
      {"annotation strings", ZGB_OFS_BOKI_STR_SET, sizeof(ZGB_CBokiStrSet)},
      {"annotation fields", ZGB_OFS_BOKI_FIELD, sizeof(ZGB_CBokiField)},
      {"run editing", ZGB_OFS_KANRO_EDIT, sizeof(ZGB_CKanroEdit)},
      {"sleeves", ZGB_OFS_DRAW_SLB, sizeof(ZGB_CDrawSlb)},
      {"inserts", ZGB_OFS_INSERT, sizeof(ZGB_CInsertBlock)},
  };
  // In ascending order, each ending where the next starts; the insert block ends at the
  // component colours (31440), the first at or above the reserved block's start (18704).
  EXPECT_EQ(blocks[0].offset, 28912u);
  EXPECT_GE(blocks[0].offset, 18704u);
  for (size_t i = 0; i + 1 < std::size(blocks); ++i)
    EXPECT_EQ(blocks[i].offset + blocks[i].size, blocks[i + 1].offset) << blocks[i].name;
  EXPECT_EQ(ZGB_OFS_INSERT + sizeof(ZGB_CInsertBlock), 31440u);
  // Another block's values stay when one block is written.
  ZGB_CShoki* s = newSettings();
  ASSERT_NE(s, nullptr);
  const auto before = std::make_unique<ZGB_CShoki>(*s);
  std::memset(static_cast<void*>(zgbKiban(s)), 0xAB, sizeof(ZGB_CKiban));
  std::memset(static_cast<void*>(zgbSteel(s)), 0xCD, sizeof(ZGB_CSteel));
  EXPECT_EQ(std::memcmp(zgbFoundation(s), zgbFoundation(before.get()), sizeof(ZGB_CFoundation)), 0);
  EXPECT_EQ(std::memcmp(&s->reibai, &before->reibai, sizeof s->reibai), 0);
  EXPECT_EQ(zgbKiban(before.get())->GetCir_r_OfDbl(), 5.0);
  EXPECT_EQ(zgbSteel(before.get())->GetColorFlag(), 1);
  EXPECT_EQ(zgbFoundation(before.get())->GetMainteSpcPaintRGB(), 0x6895C1u);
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

namespace {

// The layers sleeves and steel members are drawn on: the drawing's sleeve layer for every kind,
// the steel layer of the settings while the drawing has it, else the layer the caller gave.
TEST(DrawSlb, SleevesAndSteelLieOnTheirLayersOrOnTheOneGiven) {
  newSettings();
  BGB_CZum* zum = hs::fig::currentDrawing();
  ASSERT_NE(zum, nullptr);
  EXPECT_EQ(ZGB_CDrawSlb::GetSlebLayer(zum, 4, ZGB_SLEB_ROUND), 4);   // no sleeve layer yet
  const int32_t sleeves = bgbLayerAdd(zum, 1, ZGB_SLEB_LAYER_NAME);
  ASSERT_GE(sleeves, 0);
  ASSERT_NE(sleeves, 4);
  for (int kind : {ZGB_SLEB_BOX, ZGB_SLEB_BEAM, ZGB_SLEB_OTHER}) EXPECT_EQ(ZGB_CDrawSlb::GetSlebLayer(zum, 4, kind), sleeves);
  EXPECT_EQ(ZGB_CDrawSlb::GetSlebLayer(zum, 4, ZGB_SLEB_KIND_COUNT), 4);
  EXPECT_EQ(ZGB_CDrawSlb::GetSlebLayer(zum, 4, -1), 4);
  EXPECT_EQ(ZGB_CDrawSlb::GetSlebLayer(nullptr, 4, ZGB_SLEB_ROUND), 4);

  ZGB_CSteel* steel = zgbSteel(ZGB_sCSys.GetShoki(zum));
  ASSERT_NE(steel, nullptr);
  steel->SetLayer(9999);   // a layer the drawing does not have
  EXPECT_EQ(ZGB_CSteel::GetLayer(zum, 4), 4);
  const int32_t steelLayer = bgbLayerAdd(zum, 1, "鋼材");
  steel->SetLayer(steelLayer);
  EXPECT_EQ(ZGB_CSteel::GetLayer(zum, 4), steelLayer);
  EXPECT_EQ(ZGB_CSteel::GetLayer(nullptr, 4), 4);
}

// The picture layers of the member classes drawn as plain pictures: each code's layer while the
// drawing has it, else the layer the caller gave; a new drawing names none. The block lies just
// below the annotation text block and writes nothing of it.
TEST(DrawSlb, PictureLayersByCodeOrTheOneGiven) {
  constexpr int32_t kGiven = 777;   // the caller's layer
  EXPECT_EQ(ZGB_OFS_DYOTO_KRO + sizeof(ZGB_CDyotoKroLayer), ZGB_OFS_BOKI_TEXT);
  EXPECT_GE(ZGB_OFS_DYOTO_KRO, 18704u);
  ZGB_CShoki* s = newSettings();
  BGB_CZum* zum = hs::fig::currentDrawing();
  ASSERT_NE(s, nullptr);
  ZGB_CDyotoKroLayer* rec = zgbDyotoKroLayer(s);
  for (int code = 0; code < ZGB_DYOTO_KRO_COUNT; ++code) EXPECT_EQ(rec->GetLayer(code), 0) << code;
  for (int code : {ZGB_DYOTO_KRO_RECT, ZGB_DYOTO_KRO_REIBAI, ZGB_DYOTO_KRO_SHEATH})
    EXPECT_EQ(ZGB_CShoki::GetDyotoKroLayer(zum, kGiven, code), kGiven) << code;

  const int32_t reibai = bgbLayerAdd(zum, 1, "冷媒部材");
  const int32_t rect = bgbLayerAdd(zum, 1, "角ダクト部材");
  ASSERT_GT(reibai, 0);
  ASSERT_GT(rect, 0);
  const auto textBefore = std::make_unique<ZGB_CBokiText>(*zgbBokiText(s));
  EXPECT_EQ(rec->SetLayer(ZGB_DYOTO_KRO_REIBAI, reibai), 1);
  EXPECT_EQ(rec->SetLayer(ZGB_DYOTO_KRO_RECT, rect), 1);
  EXPECT_EQ(rec->SetLayer(ZGB_DYOTO_KRO_SHEATH, 9999), 1);   // a layer the drawing does not have
  EXPECT_EQ(rec->SetLayer(ZGB_DYOTO_KRO_COUNT, reibai), 0);
  EXPECT_EQ(rec->SetLayer(-1, reibai), 0);
  EXPECT_EQ(std::memcmp(zgbBokiText(s), textBefore.get(), sizeof(ZGB_CBokiText)), 0);

  const struct {
    int code;
    int32_t want;
  } cases[] = {{ZGB_DYOTO_KRO_REIBAI, reibai}, {ZGB_DYOTO_KRO_RECT, rect}, {ZGB_DYOTO_KRO_SHEATH, kGiven},
               {3, kGiven}, {ZGB_DYOTO_KRO_COUNT, kGiven}, {-1, kGiven}};
  for (const auto& c : cases) EXPECT_EQ(ZGB_CShoki::GetDyotoKroLayer(zum, kGiven, c.code), c.want) << c.code;
  EXPECT_EQ(ZGB_CShoki::GetDyotoKroLayer(nullptr, kGiven, ZGB_DYOTO_KRO_REIBAI), kGiven);
}

}  // namespace

namespace {

// The designation words of the annotation strings: one row each, cut at 15 bytes without
// splitting a double-byte character; the refrigerant and flexible-duct rows only for air
// conditioning; read-only settings are not written.
TEST(BokiStringAttr, DesignationWordsKeepTheirRowsAndPlaces) {
  ZGB_CShoki* shoki = newSettings();
  ASSERT_NE(shoki, nullptr);
  ZGB_CBoki_String_Attr edit(shoki);
  edit.SetKosyoPipe("SGP");
  edit.SetKosyoDuct("SPR");
  edit.SetKosyoSleeve("\x8a\xdb");                        // one double-byte character
  edit.SetKosyoReibai("CU", 1);
  edit.SetKosyoFureki("FLEX", 0);                          // not air conditioning: not set
  edit.SetKosyoAddFrontPipe(1);
  edit.SetKosyoAddFrontReibai(1, 1);
  edit.SetKosyoAddFrontFureki(1, 0);
  const ZGB_CBoki_String_Attr read(static_cast<const ZGB_CShoki*>(shoki));
  const char* words[] = {read.GetKosyoPipe(), read.GetKosyoDuct(), read.GetKosyoSleeve(), read.GetKosyoReibai(1),
                         read.GetKosyoFureki(1)};
  EXPECT_STREQ(words[0], "SGP");   // each row its own word, read together
  EXPECT_STREQ(words[1], "SPR");
  EXPECT_STREQ(words[2], "\x8a\xdb");
  EXPECT_STREQ(words[3], "CU");
  EXPECT_STREQ(words[4], "");
  EXPECT_STREQ(read.GetKosyoReibai(0), "");
  EXPECT_EQ(read.IsKosyoAddFrontPipe(), 1);
  EXPECT_EQ(read.IsKosyoAddFrontDuct(), 0);
  EXPECT_EQ(read.IsKosyoAddFrontReibai(1), 1);
  EXPECT_EQ(read.IsKosyoAddFrontReibai(0), 0);
  EXPECT_EQ(read.IsKosyoAddFrontFureki(1), 0);
  // 14 single bytes and a double-byte character: the character would straddle the limit.
  edit.SetKosyoDuct("ABCDEFGHIJKLMN\x8a\xdb");
  EXPECT_STREQ(read.GetKosyoDuct(), "ABCDEFGHIJKLMN");
  edit.SetKosyoDuct("ABCDEFGHIJKLMNOPQ");
  EXPECT_STREQ(read.GetKosyoDuct(), "ABCDEFGHIJKLMNO");
  // Read-only attributes set nothing; no settings read as empty.
  ZGB_CBoki_String_Attr ro(static_cast<const ZGB_CShoki*>(shoki));
  ro.SetKosyoPipe("VP");
  EXPECT_STREQ(read.GetKosyoPipe(), "SGP");
  const ZGB_CBoki_String_Attr none;
  EXPECT_STREQ(none.GetKosyoPipe(), "");
  EXPECT_EQ(none.IsKosyoAddFrontPipe(), 0);
}

}  // namespace

namespace {

// The user's branch kit of the refrigerant settings field by field: the same record as the pair
// setter writes, texts cut to their fields.
TEST(Reibai, TheUserBranchKitFieldByField) {
  ZGB_CShoki* shoki = newSettings();
  ASSERT_NE(shoki, nullptr);
  ZGB_CReibai& r = shoki->reibai;
  r.SetCompCode("REIBAI-BK9");
  r.SetStockKeyCode("USERLIB");
  EXPECT_EQ(r.GetCompCode(), "REIBAI-BK9");
  EXPECT_EQ(r.GetStockKeyCode(), "USERLIB");
  std::string name, file;
  r.SetBunkiKbn(2);
  ASSERT_EQ(r.GetBunkInfo(nullptr, &name, &file, 0), 0);
  EXPECT_EQ(name, "REIBAI-BK9");
  EXPECT_NE(file.find("USERLIB.NCP"), std::string::npos) << file;
  r.SetBunkInfo("KIT", "LIB");
  EXPECT_EQ(r.GetCompCode(), "KIT");
  EXPECT_EQ(r.GetStockKeyCode(), "LIB");
  r.SetCompCode("ABCDEFGHIJKLMNOPQRST");
  EXPECT_EQ(r.GetCompCode(), "ABCDEFGHIJKLMNO");
  r.SetStockKeyCode("ABCDEFGHIJKLMN");
  EXPECT_EQ(r.GetStockKeyCode(), "ABCDEFGHIJ");
  r.SetCompCode(nullptr);
  EXPECT_EQ(r.GetCompCode(), "");
}

}  // namespace

namespace {

// The parametric members' colour through the colour block: the word of the settings; nothing
// without settings.
TEST(BziColor, TheParametricMembersColour) {
  ZGB_CShoki* shoki = newSettings();
  ZGB_CBziColor colours(shoki);
  colours.SetColorPrmBzi(42);
  EXPECT_EQ(colours.GetColorPrmBzi(), 42u);
  EXPECT_EQ(zgbGetColorPrmBzi(shoki), 42u);
  ZGB_CBziColor none(nullptr);
  none.SetColorPrmBzi(7);
  EXPECT_EQ(none.GetColorPrmBzi(), 0u);
}

}  // namespace
