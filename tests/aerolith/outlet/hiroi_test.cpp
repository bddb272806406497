// The take-off records of air outlets on figures: the box size and the sound-lining area, their
// reads with the figure's own values as fallback, their removal, and their passing to the
// figures connected to the outlet and to the outlet inside its box; the take-off texts and
// member class that inserts carry.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstring>

#include "ACD/ACMDTANE_Hiroi.h"
#include "Acd_Insert.h"
#include "agb_insert.h"
#include "framekit.h"
#include "buser.h"
#include "figstore.h"
#include "drawing_view.h"
#include "fittingkit_internal.h"
#include "part_drawing.h"
#include "zco_compdisp.h"
#include "zco_tanemo.h"
#include "zfg_portattach.h"

namespace {

class Hiroi : public PartDrawing {
 protected:
  // A component of a plan box L x W and height H.
  B_FigNode* component(double l, double w, double h) {
    B_FigNode* n = figure(0x50120);
    hs::fit::setComponentBox(n, {0, 0}, -l / 2, -w / 2, l / 2, w / 2, h, 0);
    return n;
  }
  void outletRecord(B_FigNode* n, uint8_t box, uint8_t lined, uint32_t l, uint32_t w, uint32_t h) {
    tagZ_FigAttrComp_Tanemo r{};
    r.box = box;
    r.soundLined = lined;
    r.boxL = l;
    r.boxW = w;
    r.boxH = h;
    BFG_AttrInfo info;
    info.length = sizeof r;
    info.kind = ZCO_ALT_TANEMO;
    ASSERT_EQ(bfigAltAttrAdd(n, &info, &r), 1);
  }
};

TEST_F(Hiroi, KeysOfTheInstances) {
  EXPECT_EQ(ACD_HHiroiSizeWHL().Number(), 5828);
  EXPECT_EQ(ACD_HHiroiSyoon().Number(), 5836);
  EXPECT_EQ((C_CFigAttrUser<uint16_t, 6, 800, 0>().Number()), 6800);
}

TEST_F(Hiroi, BoxSizeStoredRemovedAndFromTheFigure) {
  B_FigNode* box = component(600, 400, 300);
  ACD_HHiroiSizeWHL a;
  tagHiroiSizeWHL v;
  EXPECT_EQ(a.Get(box, &v), 0);   // none stored: the figure's own W, H, L
  EXPECT_EQ(v.w, 400u);
  EXPECT_EQ(v.h, 300u);
  EXPECT_EQ(v.l, 600u);
  EXPECT_EQ(a.Get(figure(), &v), 0);   // a figure without sizes: zeros
  EXPECT_EQ(v.w + v.h + v.l, 0u);
  EXPECT_EQ(a.Remove(box), 0);         // nothing to remove, nothing changes
  EXPECT_EQ(a.Apply(box, {450, 350, 650}, 0), 1);
  EXPECT_EQ(a.Get(box, &v), 1);
  EXPECT_EQ(v.w, 450u);
  EXPECT_EQ(v.l, 650u);
  int32_t size = 0;
  ASSERT_NE(buserGetAttr(box, 5828, &size), nullptr);
  EXPECT_EQ(size, 12);
  EXPECT_EQ(a.Apply(box, {0, 0, 0}, 0), 1);   // three zeros remove it
  EXPECT_EQ(a.Exists(box), 0);
}

// Connected figures under the keys 0x1000000 to 0x1000064 take the value; other keys are not
// followed, and the connected figures pass it no further.
TEST_F(Hiroi, PassedToConnectedFiguresOnly) {
  B_FigNode* outlet = component(300, 300, 100);
  B_FigNode* first = component(300, 300, 100);
  B_FigNode* last = component(300, 300, 100);
  B_FigNode* other = component(300, 300, 100);
  B_FigNode* beyond = component(300, 300, 100);
  ASSERT_EQ(bfigSetConnect(outlet, 0x1000000, first), 1);
  ASSERT_EQ(bfigSetConnect(outlet, 0x1000064, last), 1);
  ASSERT_EQ(bfigSetConnect(outlet, 0x1000065, other), 1);
  ASSERT_EQ(bfigSetConnect(first, 0x1000001, beyond), 1);
  ACD_HHiroiSizeWHL a;
  EXPECT_EQ(a.Apply(outlet, {1, 2, 3}, 1), 1);
  for (B_FigNode* n : {outlet, first, last}) EXPECT_EQ(a.Exists(n), 1);
  EXPECT_EQ(a.Exists(other), 0);
  EXPECT_EQ(a.Exists(beyond), 0);

  ACD_HHiroiSyoon s;
  EXPECT_EQ(s.Apply(outlet, 2.5, 1, 1, 0), 1);
  double v = 0;
  EXPECT_EQ(s.Get(last, &v), 1);
  EXPECT_DOUBLE_EQ(v, 2.5);
  EXPECT_EQ(s.Exists(other), 0);
  // A zero area with removeIfZero leaves the outlet and its connected figures without it.
  EXPECT_EQ(s.Apply(outlet, 0, 1, 1, 0), 1);
  EXPECT_EQ(s.Exists(outlet), 0);
  EXPECT_EQ(s.Exists(first), 0);
}

TEST_F(Hiroi, SoundLiningAreaDefaultZeroAndInner) {
  B_FigNode* box = component(600, 400, 300);
  outletRecord(box, 1, 1, 600, 400, 300);
  B_FigNode* inner = component(500, 300, 100);
  outletRecord(inner, 0, 0, 0, 0, 0);
  ASSERT_EQ(bobjSend(box, ZFG_MSG_PORT_ATTACH, inner), 0);
  ACD_HHiroiSyoon s;
  double v = -1;
  EXPECT_EQ(s.Get(box, &v), 0);   // the default: the box's inner faces in m²
  EXPECT_DOUBLE_EQ(v, 2 * (0.6 * 0.4 + 0.6 * 0.3 + 0.4 * 0.3));
  EXPECT_EQ(s.Get(inner, &v), 0);
  EXPECT_DOUBLE_EQ(v, 0);
  // 0 without removeIfZero is stored as 0.
  EXPECT_EQ(s.Apply(box, 0, 0, 0, 0), 1);
  EXPECT_EQ(s.Get(box, &v), 1);
  EXPECT_DOUBLE_EQ(v, 0);
  // alsoInner: the outlet inside the box takes the area too.
  EXPECT_EQ(s.Apply(box, 1.25, 0, 0, 1), 1);
  EXPECT_EQ(s.Get(inner, &v), 1);
  EXPECT_DOUBLE_EQ(v, 1.25);
  EXPECT_EQ(s.Apply(box, 0, 0, 1, 1), 1);
  EXPECT_EQ(s.Exists(box), 0);
  EXPECT_EQ(s.Exists(inner), 0);
}

// The host's user attributes: by number and by name, kept apart, copied with the bytes given.
TEST_F(Hiroi, UserAttributesByNumberAndName) {
  B_FigNode* n = figure();
  const uint16_t v = 20;
  EXPECT_EQ(buserAddAttr(n, 5800, &v, 2), 1);
  EXPECT_EQ(buserAddAttr(n, "区分", &v, 2), 1);
  EXPECT_EQ(buserAddAttr(n, "#5800", &v, 2), 0);   // names cannot pose as numbers
  EXPECT_EQ(buserAddAttr(n, 5801, &v, 0), 0);
  EXPECT_EQ(buserSearchAttr(n, 5800), 1);
  EXPECT_EQ(buserSearchAttr(n, "区分"), 1);
  EXPECT_EQ(buserDeleteAttr(n, 5800), 1);
  EXPECT_EQ(buserDeleteAttr(n, 5800), 0);
  EXPECT_EQ(buserSearchAttr(n, "区分"), 1);
  int32_t size = 0;
  const void* p = buserGetAttr(n, "区分", &size);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(size, 2);
  EXPECT_EQ(*static_cast<const uint16_t*>(p), 20);
  EXPECT_EQ(buserGetAttr(nullptr, 5800, &size), nullptr);
  EXPECT_EQ(size, 0);
  // The JSON names them by number and by name (in UTF-8), with their bytes.
  ASSERT_EQ(buserAddAttr(n, 5828, &v, 2), 1);
  const nlohmann::json d = nlohmann::json::parse(hs::test::drawingJson());
  nlohmann::json attrs;
  for (const auto& f : d["figures"])
    if (f["id"] == n->id) attrs = f["userAttrs"];
  EXPECT_EQ(attrs["5828"], nlohmann::json::array({20, 0}));
  EXPECT_EQ(attrs[reinterpret_cast<const char*>(u8"区分")], nlohmann::json::array({20, 0}));
}

}  // namespace

namespace {

tagACD_HTYPE_SIZE_STR sizeText(const char* t) {
  tagACD_HTYPE_SIZE_STR v{};
  std::strncpy(v.text, t, sizeof v.text - 1);
  return v;
}

// A take-off text: stored, or removed when empty or "指定なし", on the figure and (asked for) its
// connected figures in the key range; an outlet box hands it to the outlet inside.
TEST_F(Hiroi, TakeOffTextsStoredOrClearedAlongTheConnections) {
  B_FigNode* insert = component(100, 100, 50);
  B_FigNode* joined = component(300, 300, 100);
  B_FigNode* past = component(300, 300, 100);
  ASSERT_EQ(bfigSetConnect(insert, 0x1000064, joined), 1);
  ASSERT_EQ(bfigSetConnect(insert, 0x1000065, past), 1);
  ACD_HHiroiSizeStr size;
  EXPECT_EQ(size.Number(), 5829);
  EXPECT_EQ(ACD_HHiroiSyurui().Number(), 5814);
  EXPECT_EQ(ACD_HHiroiBuzaiZokusei().Number(), 5800);
  EXPECT_EQ(size.SetEx(insert, sizeText("12φ"), 1, 0), 1);
  tagACD_HTYPE_SIZE_STR got{};
  EXPECT_EQ(size.Get(joined, &got), 1);
  EXPECT_STREQ(got.text, "12φ");
  EXPECT_EQ(size.Exists(past), 0);
  EXPECT_EQ(size.SetEx(insert, sizeText("9φ"), 0, 0), 1);   // replaced: one attribute, the new text
  EXPECT_EQ(size.Get(insert, &got), 1);
  EXPECT_STREQ(got.text, "9φ");
  for (const char* none : {"指定なし", ""}) {
    size.SetEx(insert, sizeText("12φ"), 1, 0);
    size.SetEx(insert, sizeText(none), 1, 0);
    EXPECT_EQ(size.Exists(insert), 0) << none;
    EXPECT_EQ(size.Exists(joined), 0) << none;
  }
  B_FigNode* box = component(600, 400, 300);
  outletRecord(box, 1, 0, 600, 400, 300);
  B_FigNode* inner = component(500, 300, 100);
  outletRecord(inner, 0, 0, 0, 0, 0);
  ASSERT_EQ(bobjSend(box, ZFG_MSG_PORT_ATTACH, inner), 0);
  ACD_HHiroiSyurui kind;
  tagACD_HTYPE_SYURUI k{};
  std::strcpy(k.text, "ｱﾈﾓ");
  kind.SetEx(box, k, 0, 1);
  EXPECT_EQ(kind.Exists(inner), 1);
}

// The inserts' records for the host's own product: member 20 everywhere, the texts cleared by
// "指定なし"; for the other product "指定なし" writes nothing and clears nothing; a dead insert
// is passed over.
TEST_F(Hiroi, InsertRecordsByProduct) {
  B_FigNode* mine = component(100, 100, 50);
  B_FigNode* joined = component(300, 300, 100);
  ASSERT_EQ(bfigSetConnect(mine, 0x1000000, joined), 1);
  B_FigNode* gone = component(100, 100, 50);
  bobjDelete(gone, 0);
  tagAGB_Insert s;
  s.sizeText = "12φ";
  s.kindText = "インサート用の長い長い種類の名前";   // cut to 20 bytes
  acmdInsertSetTakeOffAttrs({mine, gone}, s, BGB_sCSys.curEquip);
  uint16_t member = 0;   // read as the commands read it: the stored value
  EXPECT_EQ((C_CFigAttrUser<uint16_t, 5, 800, 0>().Get(joined, &member)), 1);
  EXPECT_EQ(member, 20);
  tagACD_HTYPE_SYURUI kind{};
  EXPECT_EQ(ACD_HHiroiSyurui().Get(mine, &kind), 1);
  EXPECT_EQ(std::strlen(kind.text), 20u);
  s.sizeText = "指定なし";
  acmdInsertSetTakeOffAttrs({mine}, s, BGB_sCSys.curEquip);
  EXPECT_EQ(ACD_HHiroiSizeStr().Exists(mine), 0);
  EXPECT_EQ(ACD_HHiroiSizeStr().Exists(joined), 0);

  const int other = BGB_sCSys.curEquip == 5 ? 6 : 5;
  const int key = 6000;   // the other product's records have the numbers 6800, 6814, 6829
  B_FigNode* theirs = component(100, 100, 50);
  ASSERT_EQ(bfigSetConnect(theirs, 0x1000001, joined), 1);
  s.sizeText = "20φ";
  acmdInsertSetTakeOffAttrs({theirs}, s, other);
  EXPECT_EQ(buserSearchAttr(theirs, key + 800), 1);
  EXPECT_EQ(buserSearchAttr(joined, key + 829), 1);
  s.sizeText = "指定なし";
  acmdInsertSetTakeOffAttrs({theirs}, s, other);
  EXPECT_EQ(buserSearchAttr(theirs, key + 829), 1);   // kept
}

}  // namespace
