// The walk of one sheet's top-level figures: it meets what a walk of every top-level figure of the
// drawing meets on that sheet, in the same order, after figures moved between sheets, went into a
// group, were deleted, came back by an undo, and once the drawing was saved and opened again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "figstore.h"
#include "figkind.h"
#include "figstore_internal.h"
#include "figsheetmove.h"
#include "figwalksheet.h"
#include "host_test.h"
#include "temp_folder.h"

namespace {

using Figs = std::vector<B_FigNode*>;

Figs walked(BGB_CSheet* sheet) {
  Figs out;
  BFG_CWalkSheet w(sheet);
  for (B_FigNode* f = w.Current(); f; f = w.Next()) out.push_back(f);
  return out;
}

std::vector<uint32_t> ids(const Figs& figs) {
  std::vector<uint32_t> out;
  for (B_FigNode* f : figs) out.push_back(f->id);
  return out;
}

class SheetWalk : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    zum = hs::fig::newDrawing();
    plan = zum->firstSheet;
    marks = hs::fig::addSheet(zum, "marks");
    ASSERT_TRUE(marks);
  }
  B_FigNode* make(BGB_CSheet* s) {
    B_FigNode* f = hs::fig::createFigure(s, 16);
    hs::fig::data(f)->points = {{double(f->id), 0, 0}, {double(f->id) + 10, 0, 0}};
    hs::fig::touch(f);
    return f;
  }
  BGB_CZum* zum = nullptr;
  BGB_CSheet* plan = nullptr;
  BGB_CSheet* marks = nullptr;
};

TEST_F(SheetWalk, MeetsTheSheetsTopFiguresInCreationOrder) {
  B_FigNode* p1 = make(plan);
  B_FigNode* m1 = make(marks);
  B_FigNode* p2 = make(plan);
  B_FigNode* m2 = make(marks);
  B_FigNode* p3 = make(plan);
  hs::fig::createFigure(marks, 16, m1);   // below m1: no top-level figure
  EXPECT_EQ(walked(plan), (Figs{p1, p2, p3}));
  EXPECT_EQ(walked(marks), (Figs{m1, m2}));
  EXPECT_TRUE(walked(nullptr).empty());
  burPartition();

  // Moved to the other sheet, taken into a group, deleted: each sheet's walk follows.
  ASSERT_TRUE(hs::fig::moveToSheet(p2, marks));
  B_FigNode* members[2] = {p1, p3};
  B_FigNode* group = bobjGroup(336, 2, members);
  ASSERT_TRUE(group);
  ASSERT_EQ(bobjDelete(m2, 0), 0);
  burPartition();
  EXPECT_EQ(walked(plan), (Figs{group}));
  EXPECT_EQ(walked(marks), (Figs{m1, p2}));

  // The undo brings the sheets back as they were.
  ASSERT_TRUE(hs::fig::undoLast());
  EXPECT_EQ(walked(plan), (Figs{p1, p2, p3}));
  EXPECT_EQ(walked(marks), (Figs{m1, m2}));

  // Saved and opened: the same figures by their numbers, on the sheets of the opened drawing.
  TempFolder dir("sheet_walk");
  const std::string path = dir.file("walk.drw");
  std::string err;
  ASSERT_TRUE(hs::fig::saveDrawing(path, &err)) << err;
  ASSERT_TRUE(hs::fig::openDrawing(path, &err)) << err;
  zum = hs::fig::currentDrawing();
  BGB_CSheet* openedMarks = zum->firstSheet ? zum->firstSheet->next : nullptr;
  ASSERT_TRUE(openedMarks);
  EXPECT_EQ(ids(walked(zum->firstSheet)), (std::vector<uint32_t>{p1->id, p2->id, p3->id}));
  EXPECT_EQ(ids(walked(openedMarks)), (std::vector<uint32_t>{m1->id, m2->id}));
}

TEST_F(SheetWalk, AFigureChangedOntoAnotherSheetTakesWhatItOwnsAndAnUndoPutsItBack) {
  B_FigNode* p1 = make(plan);
  B_FigNode* kid = hs::fig::createFigure(plan, 16, p1);
  B_FigNode* p2 = make(plan);
  burPartition();
  // Refused: a figure owned by another, no sheet.
  EXPECT_EQ(bobjChangeSheet(kid, marks), 0);
  EXPECT_EQ(bobjChangeSheet(p1, nullptr), 0);
  EXPECT_EQ(bfigGetNodeSheet(p1), plan);

  EXPECT_EQ(bobjChangeSheet(p1, plan), 1);   // already there
  EXPECT_EQ(bobjChangeSheet(p1, marks), 1);
  burPartition();
  EXPECT_EQ(bfigGetNodeSheet(p1), marks);
  EXPECT_EQ(bfigGetNodeSheet(kid), marks);
  EXPECT_EQ(walked(plan), (Figs{p2}));
  EXPECT_EQ(walked(marks), (Figs{p1}));

  ASSERT_TRUE(hs::fig::undoLast());
  EXPECT_EQ(bfigGetNodeSheet(p1), plan);
  EXPECT_EQ(walked(plan), (Figs{p1, p2}));
  EXPECT_TRUE(walked(marks).empty());
}

TEST_F(SheetWalk, SkipsFiguresDeletedAndLeavesThoseMadeDuringIt) {
  B_FigNode* a = make(marks);
  B_FigNode* b = make(marks);
  B_FigNode* c = make(marks);
  BFG_CWalkSheet w(marks);
  ASSERT_EQ(w.Current(), a);
  ASSERT_EQ(bobjDelete(b, 0), 0);
  make(marks);
  Figs rest;
  for (B_FigNode* f = w.Next(); f; f = w.Next()) rest.push_back(f);
  EXPECT_EQ(rest, (Figs{c}));
  EXPECT_EQ(walked(marks).size(), 3u);   // a, c and the new one
}

// The walk of one kind: what the walk of the sheet meets of that kind, whatever happened to the
// figures (the expectation is read from the sheet's whole walk, not from the kind's list).
Figs ofKind(const Figs& figs, uint16_t kind) {
  Figs out;
  for (B_FigNode* f : figs)
    if ((f->kind & 0xFFFFu) == kind) out.push_back(f);
  return out;
}

Figs walkedKind(BGB_CSheet* sheet, uint16_t kind) {
  Figs out;
  for (BFG_CWalkSheet w(sheet, kind); w.Current(); w.Next()) out.push_back(w.Current());
  return out;
}

TEST_F(SheetWalk, AKindsWalkMeetsTheSheetsFiguresOfThatKind) {
  const uint16_t kinds[] = {16, FIG_KIND_TEXT, FIG_KIND_GROUP, 56};
  auto expectKinds = [&](const char* when) {
    for (BGB_CSheet* s : {plan, marks})
      for (uint16_t k : kinds) EXPECT_EQ(walkedKind(s, k), ofKind(walked(s), k)) << when << ", kind " << k;
  };
  B_FigNode* l1 = make(plan);
  B_FigNode* t1 = hs::fig::createFigure(plan, FIG_KIND_TEXT);
  B_FigNode* l2 = make(marks);
  B_FigNode* t2 = hs::fig::createFigure(marks, FIG_KIND_TEXT);
  B_FigNode* l3 = make(plan);
  hs::fig::createFigure(plan, FIG_KIND_TEXT, l1);   // below l1: not on the sheet's top level
  burPartition();
  EXPECT_EQ(walkedKind(plan, FIG_KIND_TEXT), (Figs{t1}));
  EXPECT_EQ(walkedKind(plan, 16), (Figs{l1, l3}));
  EXPECT_TRUE(walkedKind(plan, 56).empty());
  EXPECT_TRUE(walkedKind(nullptr, 16).empty());
  expectKinds("made");

  // Moved, grouped and deleted.
  ASSERT_TRUE(hs::fig::moveToSheet(t1, marks));
  B_FigNode* members[2] = {l1, l3};
  ASSERT_TRUE(bobjGroup(FIG_KIND_GROUP, 2, members));
  ASSERT_EQ(bobjDelete(l2, 0), 0);
  burPartition();
  EXPECT_EQ(walkedKind(marks, FIG_KIND_TEXT), (Figs{t1, t2}));
  expectKinds("moved, grouped, deleted");

  // A figure made again as a copy of a figure of another kind is met as that kind.
  B_FigNode* poly = hs::fig::createFigure(marks, 56);
  burPartition();
  ASSERT_TRUE(hs::fig::remakeFigure(t2, poly, {}));
  burPartition();
  EXPECT_EQ(walkedKind(marks, FIG_KIND_TEXT), (Figs{t1}));
  EXPECT_EQ(walkedKind(marks, 56), (Figs{t2, poly}));
  expectKinds("remade");

  // Undone step by step: the kinds follow back.
  ASSERT_TRUE(hs::fig::undoLast());
  EXPECT_EQ(walkedKind(marks, FIG_KIND_TEXT), (Figs{t1, t2}));
  expectKinds("remake undone");
  ASSERT_TRUE(hs::fig::undoLast());
  ASSERT_TRUE(hs::fig::undoLast());
  expectKinds("all undone");
  EXPECT_EQ(walkedKind(plan, FIG_KIND_TEXT), (Figs{t1}));

  // Saved and opened.
  TempFolder dir("sheet_walk_kind");
  const std::string path = dir.file("kind.drw");
  std::string err;
  ASSERT_TRUE(hs::fig::saveDrawing(path, &err)) << err;
  ASSERT_TRUE(hs::fig::openDrawing(path, &err)) << err;
  zum = hs::fig::currentDrawing();
  plan = zum->firstSheet;
  marks = plan ? plan->next : nullptr;
  ASSERT_TRUE(marks);
  EXPECT_EQ(ids(walkedKind(plan, 16)), (std::vector<uint32_t>{l1->id, l3->id}));
  EXPECT_EQ(ids(walkedKind(marks, FIG_KIND_TEXT)), (std::vector<uint32_t>{t2->id}));
  expectKinds("opened");
}

// A figure given another kind is walked under its new kind, keeps its kind extension, and an undo
// gives the old kind back to the figure and to the walk.
TEST_F(SheetWalk, AFigureGivenAnotherKindIsWalkedUnderIt) {
  auto ofKind = [&](uint16_t kind) {
    Figs out;
    BFG_CWalkSheet w(plan, kind);
    for (B_FigNode* f = w.Current(); f; f = w.Next()) out.push_back(f);
    return out;
  };
  B_FigNode* a = hs::fig::createFigure(plan, 0x50500);
  B_FigNode* b = hs::fig::createFigure(plan, 0x50500);
  burPartition();
  ASSERT_TRUE(hs::fig::setKind(a, 0x600));
  burPartition();
  EXPECT_EQ(ofKind(0x500), (Figs{b}));
  EXPECT_EQ(ofKind(0x600), (Figs{a}));
  EXPECT_EQ(a->kind & ~0xFFFFu, b->kind & ~0xFFFFu);
  ASSERT_TRUE(hs::fig::undoLast());
  EXPECT_EQ(a->kind, b->kind);
  EXPECT_EQ(ofKind(0x500), (Figs{a, b}));
  EXPECT_TRUE(ofKind(0x600).empty());
  ASSERT_EQ(bobjDelete(b, 0), 0);
  EXPECT_FALSE(hs::fig::setKind(b, 0x600));
}

}  // namespace
