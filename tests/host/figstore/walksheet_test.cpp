// The walk of one sheet's top-level figures: it meets what a walk of every top-level figure of the
// drawing meets on that sheet, in the same order, after figures moved between sheets, went into a
// group, were deleted, came back by an undo, and once the drawing was saved and opened again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "figstore.h"
#include "figstore_internal.h"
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

}  // namespace
