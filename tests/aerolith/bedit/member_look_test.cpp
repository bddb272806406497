// The look lent to an inserted part: the member's line type, widths, colours and paint go into its
// usage's entry of the creation's settings copy, the entry's own values are kept and put back, and
// the part engine draws a new part of that usage with them.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "ACD/AcmdBEdit01.h"
#include "bob_altattr.h"
#include "codekit.h"
#include "figattrchange.h"
#include "member_msgs.h"
#include "part_drawing.h"
#include "zgb_bzidraw.h"

namespace {

class MemberLook : public PartDrawing {
 protected:
  void SetUp() override {
    PartDrawing::SetUp();
    work = tagACD_BziSounyuWork();
    settings = std::make_unique<ZGB_CShoki>(*ZGB_sCSys.GetShoki(zum));
  }
  void TearDown() override {
    work = tagACD_BziSounyuWork();
    PartDrawing::TearDown();
  }
  // A member of the family on usage `usage`, picked for the insertion.
  B_FigNode* pick(const char* code, uint8_t sysKind, int16_t usage, int16_t family) {
    B_FigNode* m = part(code, {0, 0, 0}, {4000, 0, 0}, 400, 300, sysKind, usage);
    work.pickNode = m;
    work.memberKind = family;
    return m;
  }
  static void write(B_FigNode* m, uint16_t group, void* block) {
    ZFG_BziAttrQuery q;
    int32_t flag = 1;
    q.code = static_cast<int16_t>(group);
    q.count = 1;
    q.flags = &flag;
    q.data = block;
    ASSERT_EQ(bobjSend(m, ZFG_MSG_ATTR_WRITE, &q), 0);
  }
  static void paint(B_FigNode* m, uint32_t pen, uint32_t value) {
    BOB_CAltAttrParm rec;
    B_FigAttrPaint p;
    p.flags = BFIG_PAINT_PEN;
    p.penColor = pen;
    p.pattern = value;
    rec.SetPaint(p);
    ASSERT_EQ(bobjSend(m, BOB_MSG_ALT_ATTR_PUT, &rec), 0);
  }
  static void give(B_FigNode* m) {
    ZBA_LineWidth w{{35, 25, 18, 13, 9}};
    ZBA_Color c{{2, 3, 4, 5, 6}};
    write(m, BZA_LINE_WIDTH, &w);
    write(m, BZA_COLOR, &c);
  }
  // A rectangular straight of usage `usage` made with the settings `shoki`.
  B_FigNode* partWith(ZGB_CShoki* shoki, tagRPT3 s, tagRPT3 e, int16_t usage) {
    tagACD_BziCreateParm rec;
    tagACD_BziAttrRec attr;
    partRecord(&rec, &attr, zum, sheet, "DDCTD01STT", s, {e, {s.x, s.y, s.z + 1}});
    sizes(&attr, 400, 300, 2, usage);
    rec.shoki = shoki;
    return bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
  }
  tagACD_BziSounyuWork& work = acmdBziSounyuWork;
  std::unique_ptr<ZGB_CShoki> settings;
};

// Every family writes its own table: rectangular ducts the first duct widths, round ducts the
// second, pipes the pipe entries; colours of both duct families are one set.
TEST_F(MemberLook, EachFamilyLendsToItsOwnEntry) {
  struct Case {
    const char* code;
    uint8_t sysKind;
    int16_t family;
    int table;
    bool pipe;
  } cases[] = {{"DDCTD01STT", 2, 0, ZGB_ENTRY_DUCT1, false},
               {"DSPID01STT", 3, 0x1000, ZGB_ENTRY_DUCT2, false},
               {"PIPEPSGP", 0, 0x2000, ZGB_ENTRY_PIPE, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    settings = std::make_unique<ZGB_CShoki>(*ZGB_sCSys.GetShoki(zum));
    B_FigNode* m = pick(c.code, c.sysKind, 4, c.family);
    ASSERT_NE(m, nullptr);
    give(m);
    BOB_CAltAttrParm alt;
    ASSERT_EQ(acmdBziSounyuLendMemberAttr(settings.get(), 0, &alt), 4);
    const ZGB_CLineWidth lw(settings.get());
    const ZGB_CBziColor bc(settings.get());
    EXPECT_EQ(lw.Get(c.table, ZGB_ATTR_W, 4, 0), 35);
    EXPECT_EQ(lw.Get(c.table, ZGB_ATTR_TANFLG, 4, 0), 9);
    EXPECT_EQ(bc.Get(c.pipe, ZGB_ATTR_M, 4), 3u);
    EXPECT_EQ(bc.Get(c.pipe, ZGB_ATTR_TANFLG, 4), 6u);
    // The neighbour entries and the other family's tables are untouched.
    EXPECT_EQ(lw.Get(c.table, ZGB_ATTR_W, 3, 0), 0);
    if (!c.pipe) {
      EXPECT_EQ(lw.Get(c.table == ZGB_ENTRY_DUCT1 ? ZGB_ENTRY_DUCT2 : ZGB_ENTRY_DUCT1, ZGB_ATTR_W, 4, 0), 0);
    }
    EXPECT_EQ(bc.Get(!c.pipe, ZGB_ATTR_W, 4), 0u);
  }
}

// A duct without paint: the entry's paint flag is 0 for the creation and the entry's own paint
// comes back after it; the line type of the member's path reaches the entry and goes again.
TEST_F(MemberLook, UnpaintedMemberClearsThePaintUntilRestored) {
  B_FigNode* m = pick("DDCTD01STT", 2, 1, 0);
  ASSERT_NE(m, nullptr);
  BFG_AttrChange chg;
  chg.flags = BFG_ATTR_LINE_TYPE;
  chg.attr.lineType = 5;
  ASSERT_EQ(bobjSend(m, FIG_MSG_SET_ATTR, &chg), 0);
  ZGB_CBziColor bc(settings.get());
  ZGB_CEntryPaint was;
  was.color = 8;
  was.value = 2;
  was.on = 1;
  bc.SetPaint(false, 1, was);
  acdParmLineType(&settings->ductYoto[1]).Set(7);
  BOB_CAltAttrParm alt;
  ASSERT_EQ(acmdBziSounyuLendMemberAttr(settings.get(), 0, &alt), 1);
  EXPECT_EQ(work.paintOn, 0);
  EXPECT_FALSE(alt.HasPaint());
  EXPECT_EQ(bc.GetPaint(false, 1).on, 0);
  EXPECT_EQ(acdParmLineType(&settings->ductYoto[1]).Get(), 5);
  acmdBziSounyuRestoreEntryAttr(settings.get(), 0);
  const ZGB_CEntryPaint back = bc.GetPaint(false, 1);
  EXPECT_EQ(back.on, 1);
  EXPECT_EQ(back.color, 8u);
  EXPECT_EQ(back.value, 2);
  EXPECT_EQ(acdParmLineType(&settings->ductYoto[1]).Get(), 7);
}

// Two lendings in a row, each on a fresh copy, keep the entry's values from before the first.
TEST_F(MemberLook, SecondLendingKeepsTheEntrysOwnValues) {
  B_FigNode* m = pick("PIPEPSGP", 0, 2, 0x2000);
  ASSERT_NE(m, nullptr);
  give(m);
  paint(m, 9, 4);
  ZGB_CLineWidth(settings.get()).SetLineWidthWPipe(2, 0, 50);
  acdShokiLineType(&settings->pipeYoto[2]).Set(6);
  const ZGB_CShoki fresh = *settings;
  ASSERT_EQ(acmdBziSounyuLendMemberAttr(settings.get(), 0, nullptr), 2);
  EXPECT_EQ(work.paintOn, 1);
  EXPECT_EQ(work.paintColor, 9u);
  EXPECT_EQ(work.paintValue, 4);
  *settings = fresh;
  ASSERT_EQ(acmdBziSounyuLendMemberAttr(settings.get(), 0, nullptr), 2);
  EXPECT_EQ(work.keptLineWidth[0], 50);
  EXPECT_EQ(work.keptLineType[0], 6);
  EXPECT_EQ(work.keptLineType[1], 2);
  EXPECT_EQ(ZGB_CLineWidth(settings.get()).GetLineWidthWPipe(2, 0), 35);
  EXPECT_EQ(ZGB_CBziColor(settings.get()).GetPaint(true, 2).on, 1);
}

// A member with no widths or colours of its own leaves the fields as the last member had them
// only within one pick: an answer without data writes nothing over them.
TEST_F(MemberLook, AnswerWithoutDataLeavesTheFields) {
  B_FigNode* m = pick("DDCTD01STT", 2, 0, 0);
  ASSERT_NE(m, nullptr);
  work.memberLineWidth[0] = 12;
  work.memberColor[4] = 77;
  acmdBziSounyuTakeMemberAttr(BOB_CAltAttrParm());
  EXPECT_EQ(work.memberLineWidth[0], 12);
  EXPECT_EQ(work.memberColor[4], 77u);
}

// The part engine draws a new part with its usage entry's look; an entry of zeros leaves the
// plain attribute.
TEST_F(MemberLook, PartEngineTakesTheEntryOfItsUsage) {
  ZGB_CShoki* own = ZGB_sCSys.GetShoki(zum);
  const ZGB_CShoki keep = *own;
  ZGB_CLineWidth lw(own);
  ZGB_CBziColor bc(own);
  for (int k = 0; k < ZGB_ATTR_KINDS; ++k) {
    lw.Set(ZGB_ENTRY_DUCT1, k, 3, 0, static_cast<int16_t>(10 + k));
    bc.Set(false, k, 3, static_cast<uint32_t>(20 + k));
  }
  acdParmLineType(&own->ductYoto[3]).Set(4);
  bc.SetPaint(false, 3, {7, 1, 1});
  B_FigNode* made = partWith(own, {0, 0, 0}, {2000, 0, 0}, 3);
  B_FigNode* plain = partWith(own, {0, 1000, 0}, {2000, 1000, 0}, 2);
  *own = keep;
  ASSERT_NE(made, nullptr);
  ASSERT_NE(plain, nullptr);
  ZFG_BziAttrQuery q;
  q.code = static_cast<int16_t>(BZA_LINE_WIDTH);
  ASSERT_EQ(bobjSend(made, ZFG_MSG_ATTR_QUERY, &q), 0);
  EXPECT_EQ(q.count, 1);
  EXPECT_EQ(q.lineWidth[0], 10);
  EXPECT_EQ(q.lineWidth[4], 14);
  zfigBziAttrQueryFree(&q);
  ZFG_BziAttrQuery c;
  c.code = static_cast<int16_t>(BZA_COLOR);
  ASSERT_EQ(bobjSend(made, ZFG_MSG_ATTR_QUERY, &c), 0);
  EXPECT_EQ(c.color[2], 22u);
  zfigBziAttrQueryFree(&c);
  B_CFormVctPt form;
  ASSERT_EQ(bobjGetForm(made, &form), 1);
  EXPECT_EQ(form.lineType, 4);
  BOB_CAltAttrParm alt;
  ASSERT_EQ(bobjSend(made, BOB_MSG_ALT_ATTR_GET, &alt), 0);
  ASSERT_TRUE(alt.HasPaint());
  EXPECT_EQ(alt.Paint().GetPenColor().Get(), 7u);
  ZFG_BziAttrQuery none;
  none.code = static_cast<int16_t>(BZA_LINE_WIDTH);
  ASSERT_EQ(bobjSend(plain, ZFG_MSG_ATTR_QUERY, &none), 0);
  EXPECT_EQ(none.count, 0);
  zfigBziAttrQueryFree(&none);
  ASSERT_EQ(bobjGetForm(plain, &form), 1);
  EXPECT_EQ(form.lineType, 0);
}

}  // namespace
