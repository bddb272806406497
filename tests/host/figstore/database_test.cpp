// The drawing database: figure tree, dispatch through the handler table, connections, undo,
// the spatial index and temporary displays.
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <iomanip>
#include <map>
#include <stdexcept>
#include <string>
#include <thread>
#include "figstore.h"
#include "figregion.h"
#include "figwalkarea.h"
#include "forms.h"
#include "bform.h"
#include "figstore_internal.h"
#include "hostapp.h"
#include "win32/win32_internal.h"
#include "host_test.h"
#include "temp_folder.h"

namespace {

class Database : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    zum = hs::fig::currentDrawing();
    sheet = zum->firstSheet;
  }
  // A plain figure through creation mode 5.
  B_FigNode* line(std::vector<tagRPT3> pts, uint32_t kind = 16) {
    B_CFormVctPt form;
    form.kind = kind;
    for (auto& p : pts) form.Add(p);
    return bobjCreate(sheet, kind, 5, &form, 1);
  }
  B_FigNode* member(double x0, double x1) {
    B_FigNode* n = hs::fig::createFigure(sheet, FIG_KIND_MEMBER);
    FigData* d = hs::fig::data(n);
    d->points = {{x0, 0, 0}, {x1, 0, 0}};
    d->ports.resize(2);
    d->ports[0].pos = {x0, 0, 0};
    d->ports[1].pos = {x1, 0, 0};
    hs::fig::touch(n);
    return n;
  }
  size_t unknownMessages() const {
    return size_t(std::count_if(hs::events().begin(), hs::events().end(), [](const hs::Event& e) {
      return e.kind == "diag" && e.detail == "unknown message";
    }));
  }
  BGB_CZum* zum = nullptr;
  BGB_CSheet* sheet = nullptr;
};

TEST_F(Database, ResetGivesOneEmptyDrawingWithOneSheet) {
  line({{0, 0, 0}, {1, 1, 0}});
  hs::resetAll();
  BGB_CZum* z = hs::fig::currentDrawing();
  EXPECT_TRUE(hs::fig::figures(z).empty());
  ASSERT_NE(z->firstSheet, nullptr);
  EXPECT_EQ(z->firstSheet->zum, z);
  EXPECT_EQ(z->firstSheet->next, nullptr);
  EXPECT_EQ(hs::fig::drawingById(z->zid), z);
}

TEST_F(Database, TreeLinksKindsAndIds) {
  B_FigNode* top = hs::fig::createFigure(sheet, 0x50070);
  B_FigNode* kid = hs::fig::createFigure(nullptr, FIG_KIND_PATH, top);
  B_FigNode* grand = hs::fig::createFigure(nullptr, 8, kid);
  ASSERT_TRUE(top && kid && grand);

  EXPECT_EQ(top->link, reinterpret_cast<uintptr_t>(sheet) | 1u);   // tagged link to the sheet
  EXPECT_EQ(kid->link, reinterpret_cast<uintptr_t>(top));          // untagged link to the parent
  EXPECT_EQ(bfigNodeFounder(grand), top);
  EXPECT_EQ(bfigNodeFounder(top), top);
  EXPECT_EQ(bfigGetNodeSheet(grand), sheet);
  EXPECT_EQ(bfigGetNodeZum(grand), zum);

  EXPECT_EQ(top->kind, 0x140070u);            // extension 5 in bits 18-21
  EXPECT_EQ(bfigHandleID(top), 0x50070u);
  EXPECT_EQ(bfigHandleID(kid), uint32_t(FIG_KIND_PATH));

  EXPECT_EQ(bfigNode(zum, top->id), top);
  EXPECT_EQ(bfigNode(zum, grand->id), grand);
  EXPECT_EQ(bfigNodeChild(top, 0), kid);
  EXPECT_EQ(bfigNodeChild(top, 1), nullptr);
  B_CAEAR<B_FigNode*> kids(4, 4);
  EXPECT_EQ(bfigGetChildren(kid, &kids), 1);
  EXPECT_EQ(kids[0], grand);

  // Only top-level figures are listed.
  auto figs = hs::fig::figures(zum);
  ASSERT_EQ(figs.size(), 1u);
  EXPECT_EQ(figs[0], top);
}

TEST_F(Database, NodesStayPutAndDeletedHandlesStaySafe) {
  B_FigNode* first = line({{1, 2, 3}});
  uint32_t id = first->id;
  FigData* data = static_cast<FigData*>(bfigGetNodeData(first));
  for (int i = 0; i < 5000; ++i) hs::fig::createFigure(sheet, 8);
  EXPECT_EQ(bfigNode(zum, id), first);
  EXPECT_EQ(bfigGetNodeData(first), data);
  EXPECT_DOUBLE_EQ(data->points.at(0).z, 3);

  EXPECT_EQ(bobjDelete(first, 0), 0);
  EXPECT_EQ(bfigIsAlive(first), 0);
  EXPECT_EQ(bfigNode(zum, id), nullptr);
  EXPECT_EQ(bobjSend(first, FIG_MSG_GET_LAYER, nullptr), FIG_MSG_REFUSED);
  EXPECT_NE(bobjDelete(first, 0), 0);          // already gone
  EXPECT_EQ(bfigIsAlive(nullptr), 0);
}

// A walk of the top-level figures goes on from where it stood, whatever changes under it: figures
// ahead of it deleted or made members of others (so many that the list of top-level figures closes
// up), figures made (not walked), and another walk run inside it.
TEST_F(Database, AWalkOfTheTopFiguresGoesOnRightWhateverChangesUnderIt) {
  BGB_CZum* zum = hs::fig::currentDrawing();
  std::vector<B_FigNode*> made;
  for (int i = 0; i < 600; ++i) made.push_back(hs::fig::createFigure(zum->firstSheet, FIG_KIND_MEMBER));
  std::vector<B_FigNode*> want, got;
  for (size_t i = 0; i < made.size(); ++i)
    if (i % 3 == 0) want.push_back(made[i]);
  BFG_CWalkTop walk(zum);
  for (B_FigNode* n = walk.Current(); n; n = walk.Next()) {
    got.push_back(n);
    const size_t i = size_t(std::find(made.begin(), made.end(), n) - made.begin());
    ASSERT_LT(i, made.size()) << "a figure made during the walk was walked";
    // The next two go: the first deleted, the second made a member of this one (which takes it
    // out of the list of top-level figures, and the list closes up when many have left it).
    if (i + 1 < made.size()) hs::fig::deleteFigure(made[i + 1]);
    if (i + 2 < made.size()) {
      ASSERT_EQ(baltAttach(n, made[i + 2], 0), 1);
    }
    if (i % 7 == 0) hs::fig::createFigure(zum->firstSheet, FIG_KIND_MEMBER);
    if (i % 50 == 0) {
      size_t inner = 0;
      for (BFG_CWalkTop w(zum); w.Current(); w.Next()) ++inner;
      EXPECT_GT(inner, 0u);
    }
  }
  EXPECT_EQ(got, want);
  // Figures behind the walk and ahead of it leaving the top level at once close the list up
  // under it: the walk still hands every figure it has not passed once.
  BGB_CZum* other = hs::fig::newDrawing();
  std::vector<B_FigNode*> more;
  for (int i = 0; i < 1000; ++i) more.push_back(hs::fig::createFigure(other->firstSheet, FIG_KIND_MEMBER));
  want.assign(more.begin(), more.begin() + 101);
  want.insert(want.end(), more.begin() + 501, more.end());
  got.clear();
  BFG_CWalkTop again(other);
  for (B_FigNode* n = again.Current(); n; n = again.Next()) {
    got.push_back(n);
    if (n != more[100]) continue;
    for (size_t k = 0; k < 501; ++k) {
      if (k != 100) {
        ASSERT_EQ(baltAttach(n, more[k], 0), 1);
      }
    }
  }
  EXPECT_EQ(got, want);
}

// A walk over the drawing hands each live top-level figure once, in creation order, as figures()
// lists them; a figure the walk deletes before it is reached is not handed, and handles asked
// about inside the walk answer as they do outside it.
TEST_F(Database, AWalkOverTheFiguresHandsTheLiveOnesOnce) {
  std::vector<B_FigNode*> made;
  for (int i = 0; i < 8; ++i) made.push_back(member(i * 10.0, i * 10.0 + 5));
  hs::fig::createFigure(sheet, FIG_KIND_PATH, made[0]);   // a member below a figure is not handed
  EXPECT_EQ(bobjDelete(made[6], 0), 0);                   // gone before the walk
  std::vector<B_FigNode*> handed;
  hs::fig::forEachFigure(zum, [&](B_FigNode* n) {
    handed.push_back(n);
    EXPECT_EQ(bfigIsAlive(n), 1);
    ASSERT_NE(hs::fig::data(n), nullptr);
    EXPECT_DOUBLE_EQ(hs::fig::data(n)->points.at(0).x, double(std::find(made.begin(), made.end(), n) - made.begin()) * 10);
    if (n == made[1]) {
      EXPECT_EQ(bobjDelete(made[4], 0), 0);   // deleted while the walk is on its way
      EXPECT_EQ(bfigIsAlive(made[4]), 0);
      EXPECT_EQ(bfigIsAlive(made[6]), 0);
    }
  });
  EXPECT_EQ(handed, (std::vector<B_FigNode*>{made[0], made[1], made[2], made[3], made[5], made[7]}));
  // The figures remembered in the walk are forgotten when their boxes go: after a reset their
  // handles answer as gone.
  hs::resetAll();
  for (B_FigNode* n : made) EXPECT_EQ(hs::fig::data(n), nullptr);
  int walked = 0;
  hs::fig::forEachFigure(hs::fig::currentDrawing(), [&](B_FigNode*) { ++walked; });
  EXPECT_EQ(walked, 0);
}

// A large drawing replaced by a new one (its figures given back aside) leaves handles to its
// figures that answer as gone, twice over; the new drawing works at once.
TEST_F(Database, HandlesOfAReplacedLargeDrawingAnswerAsGone) {
  for (int round = 0; round < 2; ++round) {
    BGB_CZum* big = hs::fig::currentDrawing();
    std::vector<B_FigNode*> old;
    for (int i = 0; i < 25000; ++i) {
      B_FigNode* n = hs::fig::createFigure(big->firstSheet, FIG_KIND_MEMBER);
      hs::fig::data(n)->points = {{double(i), 0, 0}, {double(i) + 1, 0, 0}};
      hs::fig::data(n)->attrs[1280] = {1, 2, 3};
      if (i % 1000 == 0) old.push_back(n);
    }
    BGB_CZum* fresh = hs::fig::newDrawing();
    EXPECT_TRUE(hs::fig::figures(fresh).empty());
    for (B_FigNode* n : old) {
      EXPECT_EQ(bfigIsAlive(n), 0);
      EXPECT_EQ(hs::fig::data(n), nullptr);
      EXPECT_EQ(bobjSend(n, FIG_MSG_GET_LAYER, nullptr), FIG_MSG_REFUSED);
    }
    B_FigNode* mine = hs::fig::createFigure(fresh->firstSheet, 8);
    EXPECT_EQ(hs::fig::figures(fresh), std::vector<B_FigNode*>{mine});
  }
}

TEST_F(Database, NoDataFlagHidesTheData) {
  B_FigNode* n = hs::fig::createFigure(sheet, 336);
  EXPECT_NE(bfigGetNodeData(n), nullptr);
  hs::fig::setFlags(n, n->flags | FIG_NODE_NODATA);
  EXPECT_EQ(bfigGetNodeData(n), nullptr);
  EXPECT_NE(hs::fig::data(n), nullptr);
}

int g_calls = 0;
int genericHandler(B_FigNode*, uint32_t, void*) { return ++g_calls, 11; }
int memberHandler(B_FigNode*, uint32_t, void*) { return 22; }
int staticHandler(uint32_t kind, BGB_CSheet*, uint32_t, void* req) {
  *static_cast<uint32_t*>(req) = kind;
  return 0;
}

TEST_F(Database, SendDispatchesByCodeAndKind) {
  hs::fig::registerMsg(0xC0777001, &genericHandler);
  hs::fig::registerKindMsg(FIG_KIND_MEMBER, 0xC0777001, &memberHandler);
  B_FigNode* plain = line({{0, 0, 0}});
  B_FigNode* mem = member(0, 10);
  g_calls = 0;
  EXPECT_EQ(bobjSend(plain, 0xC0777001, nullptr), 11);
  EXPECT_EQ(bobjSend(mem, 0xC0777001, nullptr), 22);
  EXPECT_EQ(g_calls, 1);
  EXPECT_EQ(unknownMessages(), 0u);

  hs::fig::registerStatic(0xE0777002, &staticHandler);
  uint32_t seen = 0;
  EXPECT_EQ(bobjSendStatic(0x500, sheet, 0xE0777002, &seen), 0);
  EXPECT_EQ(seen, 0x500u);
}

// Two services answering one message (or writing one alternate attribute into the JSON) would leave
// the answer to the order the libraries loaded in: the second, different registration stops the
// program, while the same handler registered again is harmless.
TEST(HandlerTable, ASecondDifferentHandlerForOneKeyStopsTheProgram) {
  hs::fig::registerMsg(0xC0777003, &genericHandler);
  hs::fig::registerMsg(0xC0777003, &genericHandler);
  EXPECT_DEATH(hs::fig::registerMsg(0xC0777003, &memberHandler), "a second message handler for 0xC0777003");
  hs::fig::registerKindMsg(FIG_KIND_MEMBER, 0xC0777003, &memberHandler);  // another kind is another key
  EXPECT_DEATH(hs::fig::registerKindMsg(FIG_KIND_MEMBER, 0xC0777003, &genericHandler), "a second message handler");
  hs::fig::registerStatic(0xE0777004, &staticHandler);
  EXPECT_DEATH(hs::fig::registerStatic(0xE0777004, nullptr), "a second static message handler");
  auto first = [](B_FigNode*, std::string& json) { json += ",\"a\":1"; };
  auto second = [](B_FigNode*, std::string& json) { json += ",\"b\":1"; };
  hs::fig::registerJsonAlternate(77771, first);
  hs::fig::registerJsonAlternate(77771, first);
  EXPECT_DEATH(hs::fig::registerJsonAlternate(77771, second), "a second JSON writer for alternate attribute 77771");
}

TEST_F(Database, UnknownCodesAnswerZeroAndAreLogged) {
  B_FigNode* n = line({{0, 0, 0}});
  uint32_t req = 0;
  EXPECT_EQ(bobjSend(n, 0xC0999999, nullptr), 0);
  EXPECT_EQ(bobjSendStatic(0x500, sheet, 0xE0999999, &req), 0);
  B_CFormVctPt form;
  EXPECT_EQ(bobjCreate(sheet, 16, 0x7777, &form, 1), nullptr);
  EXPECT_NE(bobjDelete(n, 0x4444), 0);
  EXPECT_EQ(unknownMessages(), 4u);
  EXPECT_EQ(hs::events().front().code, 0xC0999999);
  EXPECT_EQ(bfigIsAlive(n), 1);                     // the refused deletion left it
}

TEST_F(Database, PlainFigureFromAForm) {
  B_CFormVctPt form;
  form.SetCurrent(64, zum, 1);
  form.color = 5;
  form.lineWidth = 2;
  form.Add({1, 2, 3});
  form.Add({4, 5, 6});
  uint8_t record[48] = {7};
  form.extra = record;
  form.extraSize = sizeof record;
  form.extraKind = 1344;
  B_FigNode* n = bobjCreate(sheet, form.kind, 5, &form, 1);
  ASSERT_NE(n, nullptr);
  const FigData& d = *hs::fig::data(n);
  EXPECT_EQ(bfigHandleID(n), 64u);
  EXPECT_EQ(d.color, 5u);
  EXPECT_EQ(d.lineWidth, 2);
  ASSERT_EQ(d.points.size(), 2u);
  EXPECT_DOUBLE_EQ(d.points[1].y, 5);
  BFG_AttrInfo info;
  const void* rec = bfigAttr(n, 1344, &info);
  ASSERT_NE(rec, nullptr);
  EXPECT_EQ(info.length, 48u);
  EXPECT_EQ(*static_cast<const uint8_t*>(rec), 7);
  EXPECT_EQ(bobjCreate(sheet, 16, 5, nullptr, 1), nullptr);
}

TEST_F(Database, FormRecordsStartAsTheHostMakesThem) {
  B_CFormVctPt f;
  EXPECT_EQ(f.kind, 104u);
  EXPECT_EQ(f.count, 0u);
  EXPECT_EQ(f.block, nullptr);
  EXPECT_EQ(f.growInit, 1);
  EXPECT_EQ(f.growStep, 10);
  EXPECT_EQ(B_CStdAttr().kind, 56u);
  for (int i = 0; i < 25; ++i) f.Add({double(i), 0, 0});
  B_CFormVctPt g(f);
  EXPECT_EQ(g.GetNum(), 25u);
  EXPECT_DOUBLE_EQ(g.GetPt(24).x, 24);
  EXPECT_NE(g.block, f.block);

  B_CListForm list;
  list.Entry(f);
  list += list;                                    // appending a list to itself doubles it
  EXPECT_EQ(list.GetEntryNum(), 2u);
  EXPECT_EQ(list.GetNextNode(list.GetNextNode(list.GetFirstNode())), nullptr);
}

TEST_F(Database, AlternateAttributes) {
  B_FigNode* n = line({{0, 0, 0}});
  const char blob[] = "abc";
  BFG_AttrInfo h{4, 293, 0};
  EXPECT_EQ(bfigAltAttrAdd(n, &h, blob), 1);
  BFG_AttrInfo got;
  EXPECT_STREQ(static_cast<const char*>(bfigAttr(n, 293, &got)), "abc");
  EXPECT_EQ(got.length, 4u);
  EXPECT_EQ(bfigAltAttrDel(n, 293), 1);
  EXPECT_EQ(bfigAttr(n, 293, nullptr), nullptr);
  EXPECT_EQ(bfigAltAttrDel(n, 293), 0);
}

TEST_F(Database, LayerMessagesReachTheChildren) {
  B_FigNode* top = line({{0, 0, 0}, {5, 0, 0}});
  B_FigNode* kid = hs::fig::createFigure(nullptr, FIG_KIND_PATH, top);
  hs::fig::LayerChoice choice;
  choice.number = 7;
  EXPECT_EQ(bobjSend(top, FIG_MSG_SET_LAYER, &choice), 0);
  int32_t layer = -1;
  EXPECT_EQ(bobjSend(kid, FIG_MSG_GET_LAYER, &layer), 0);
  EXPECT_EQ(layer, 7);
}

TEST_F(Database, JoinsWaitForTheOutermostScope) {
  B_FigNode* a = member(0, 10);
  B_FigNode* b = member(10, 20);
  {
    BFG_CConnectMng outer;
    ASSERT_EQ(bfigIsConnectBegin(), 0);
    outer.Begin();
    {
      BFG_CConnectMng inner;
      inner.Begin();
      bfigConnectTblEntry(new BFG_CPortJoin(a, 1, b, 0), 1);
      inner.End();
    }
    EXPECT_EQ(bfigIsConnectBegin(), 1);
    EXPECT_EQ(hs::fig::data(a)->ports[1].partner, 0u);   // still queued
    outer.End();
  }
  EXPECT_EQ(bfigIsConnectBegin(), 0);
  EXPECT_EQ(hs::fig::data(a)->ports[1].partner, b->id);
  EXPECT_EQ(hs::fig::data(b)->ports[0].partner, a->id);
  EXPECT_EQ(hs::fig::data(b)->ports[0].partnerPort, 1);

  // Outside a scope an entry applies at once; deleting a figure opens its partner's port.
  B_FigNode* c = member(20, 30);
  BFG_CPortJoin join(b, 1, c, 0);
  bfigConnectTblEntry(&join, 0);
  EXPECT_EQ(hs::fig::data(c)->ports[0].partner, b->id);
  EXPECT_EQ(bobjDelete(b, 0), 0);
  EXPECT_EQ(hs::fig::data(a)->ports[1].partner, 0u);
  EXPECT_EQ(hs::fig::data(c)->ports[0].partnerPort, -1);
}

TEST_F(Database, ScopeClosedByDestructor) {
  B_FigNode* a = member(0, 10);
  B_FigNode* b = member(10, 20);
  {
    BFG_CConnectMng scope;
    scope.Begin();
    bfigConnectTblEntry(new BFG_CPortJoin(a, 1, b, 0), 1);
  }
  EXPECT_EQ(bfigIsConnectBegin(), 0);
  EXPECT_EQ(hs::fig::data(a)->ports[1].partner, b->id);
}

TEST_F(Database, MarkWindsBackCreationDeletionAndChange) {
  B_FigNode* keep = member(0, 10);
  B_FigNode* gone = member(10, 20);
  hs::fig::connect(keep, 1, gone, 0);
  BFGUR_CMark mark;
  mark.Now(0);
  B_FigNode* made = line({{5, 5, 0}});
  hs::fig::LayerChoice choice{9, 0x7FFF};
  bobjSend(keep, FIG_MSG_SET_LAYER, &choice);
  bobjDelete(gone, 0);
  ASSERT_EQ(hs::fig::data(keep)->ports[1].partner, 0u);

  EXPECT_EQ(mark.Wind(), 1);
  EXPECT_EQ(bfigIsAlive(made), 0);
  EXPECT_EQ(bfigIsAlive(gone), 1);
  EXPECT_EQ(bfigNode(zum, gone->id), gone);
  EXPECT_EQ(hs::fig::data(keep)->layer, 0);
  EXPECT_EQ(hs::fig::data(keep)->ports[1].partner, gone->id);
  EXPECT_EQ(hs::fig::data(gone)->ports[0].partner, keep->id);
  // The index follows: the revived figure is found again, the undone one is not.
  auto hits = hs::fig::queryPoint(zum, {15, 0, 0}, 0.5);
  EXPECT_EQ(hits, std::vector<B_FigNode*>{gone});
  EXPECT_TRUE(hs::fig::queryPoint(zum, {5, 5, 0}, 0.5).empty());
}

// Winding back to a mark or a unit's end gives every figure that existed there its data and
// joints as they were, however many marks, units and changes came between; a figure made after
// that point is gone, whatever was changed of it. The same holds for the figures of an opened
// drawing, whose first changes are undone to what the file held.
TEST_F(Database, WindingBackGivesEachFigureItsStateAtThatPoint) {
  auto layerOf = [](B_FigNode* n) { return hs::fig::data(n)->layer; };
  auto setLayer = [](B_FigNode* n, int32_t layer) {
    hs::fig::noteChange(n);
    hs::fig::data(n)->layer = layer;
    hs::fig::data(n)->attrs[7] = {uint8_t(layer)};
  };
  B_FigNode* old = member(0, 10);
  BFGUR_CMark first;
  first.Now(0);
  B_FigNode* mid = member(10, 20);   // made after the first mark
  setLayer(mid, 1);
  setLayer(old, 1);
  hs::fig::connect(old, 1, mid, 0);
  BFGUR_CMark second;
  second.Now(0);
  setLayer(mid, 2);
  B_FigNode* late = member(20, 30);  // made after the second mark, changed and joined
  setLayer(late, 2);
  hs::fig::connect(mid, 1, late, 0);
  burPartition();
  setLayer(late, 3);
  setLayer(mid, 3);
  hs::fig::disconnect(old, 1);
  burPartition();

  ASSERT_TRUE(hs::fig::undoLast());   // back to the first unit's end
  EXPECT_EQ(layerOf(mid), 2);
  EXPECT_EQ(layerOf(late), 2);
  EXPECT_EQ(hs::fig::data(late)->attrs.at(7), std::vector<uint8_t>{2});
  EXPECT_EQ(hs::fig::data(old)->ports[1].partner, mid->id);
  ASSERT_EQ(second.Wind(), 1);
  EXPECT_EQ(bfigIsAlive(late), 0);
  EXPECT_EQ(layerOf(mid), 1);
  EXPECT_EQ(hs::fig::data(mid)->ports[1].partner, 0u);
  EXPECT_EQ(hs::fig::data(mid)->ports[0].partner, old->id);
  ASSERT_EQ(first.Wind(), 1);
  EXPECT_EQ(bfigIsAlive(mid), 0);
  EXPECT_EQ(layerOf(old), 0);
  EXPECT_EQ(hs::fig::data(old)->attrs.count(7), 0u);
  EXPECT_EQ(hs::fig::data(old)->ports[1].partner, 0u);
  EXPECT_EQ(hs::fig::queryPoint(zum, {15, 0, 0}, 0.5), std::vector<B_FigNode*>{});

  // An opened drawing: its figures' first changes are recorded.
  setLayer(old, 5);
  B_FigNode* other = member(10, 20);
  hs::fig::connect(old, 1, other, 0);
  TempFolder dir("wind_opened");
  const std::string path = dir.file("wind_opened.drw");
  std::string err;
  ASSERT_TRUE(hs::fig::saveDrawing(path, &err)) << err;
  ASSERT_TRUE(hs::fig::openDrawing(path, &err)) << err;
  zum = hs::fig::currentDrawing();
  const auto figs = hs::fig::figures(zum);
  ASSERT_EQ(figs.size(), 2u);
  setLayer(figs[0], 6);
  hs::fig::disconnect(figs[0], 1);
  burPartition();
  ASSERT_TRUE(hs::fig::undoLast());
  EXPECT_EQ(layerOf(figs[0]), 5);
  EXPECT_EQ(hs::fig::data(figs[0])->attrs.at(7), std::vector<uint8_t>{5});
  EXPECT_EQ(hs::fig::data(figs[0])->ports[1].partner, figs[1]->id);
  EXPECT_EQ(hs::fig::data(figs[1])->ports[0].partner, figs[0]->id);
}

// The small maps a figure keeps its groups and links in answer as an ordered map does, through
// insertions at either end and between, replacements, removals, copies and moves.
TEST(FigureMaps, AnswerAsAnOrderedMap) {
  hs::fig::FlatMap<uint32_t, std::vector<uint8_t>> flat;
  std::map<uint32_t, std::vector<uint8_t>> want;
  auto same = [&](const char* when) {
    ASSERT_EQ(flat.size(), want.size()) << when;
    EXPECT_EQ(flat.empty(), want.empty()) << when;
    auto w = want.begin();
    for (const auto& [key, bytes] : flat) {
      EXPECT_EQ(key, w->first) << when;
      EXPECT_EQ(bytes, w->second) << when;
      ++w;
    }
  };
  uint64_t r = 12345;
  for (int step = 0; step < 2000; ++step) {
    r = r * 6364136223846793005ull + 1442695040888963407ull;
    const uint32_t key = uint32_t(r >> 33) % 24;
    const uint8_t v = uint8_t(r >> 20);
    switch ((r >> 40) % 5) {
      case 0: flat[key] = want[key] = {v, uint8_t(key)}; break;
      case 1: EXPECT_EQ(flat.erase(key), want.erase(key)) << step; break;
      case 2: EXPECT_EQ(flat.try_emplace(key, 3, v).second, want.try_emplace(key, 3, v).second) << step; break;
      case 3:
        EXPECT_EQ(flat.count(key), want.count(key)) << step;
        if (want.count(key)) EXPECT_EQ(flat.at(key), want.at(key)) << step;
        else EXPECT_THROW(flat.at(key), std::out_of_range) << step;
        break;
      default:
        if (auto it = flat.find(key); it != flat.end()) it = flat.erase(it);
        want.erase(key);
    }
    same("after a step");
  }
  for (uint32_t key = 0; key < 26; ++key) {
    const auto a = flat.lower_bound(key), b = flat.upper_bound(key);
    const auto wa = want.lower_bound(key), wb = want.upper_bound(key);
    EXPECT_EQ(a == flat.end() ? -1 : int(a->first), wa == want.end() ? -1 : int(wa->first)) << key;
    EXPECT_EQ(b == flat.end() ? -1 : int(b->first), wb == want.end() ? -1 : int(wb->first)) << key;
  }
  auto copy = flat;
  flat.clear();
  EXPECT_TRUE(flat.empty());
  EXPECT_EQ(flat.find(3), flat.end());
  flat = std::move(copy);
  same("moved back");
  decltype(flat) again(flat);
  EXPECT_TRUE(again == flat);
}

// A figure's attribute blocks kept with their bytes in one block answer as an ordered map of
// byte vectors does, through blocks of every length (none included) set, grown, cut, written in
// place, set from the map's own bytes, removed by kind and by position, copied and moved; every
// block's bytes start on an 8-byte boundary, so records read through a pointer are aligned.
TEST(FigureMaps, AttributeBlocksAnswerAsAnOrderedMapOfBytes) {
  hs::fig::AttrMap map;
  std::map<uint32_t, std::vector<uint8_t>> want;
  auto same = [&](int step) {
    ASSERT_EQ(map.size(), want.size()) << step;
    EXPECT_EQ(map.empty(), want.empty()) << step;
    auto w = want.begin();
    for (const auto& [key, bytes] : map) {
      ASSERT_NE(w, want.end()) << step;
      EXPECT_EQ(key, w->first) << step;
      EXPECT_EQ(bytes, w->second) << step;
      EXPECT_EQ(reinterpret_cast<uintptr_t>(bytes.data()) % 8, 0u) << step;
      ++w;
    }
  };
  uint64_t r = 777;
  for (int step = 0; step < 3000; ++step) {
    r = r * 6364136223846793005ull + 1442695040888963407ull;
    const uint32_t key = uint32_t(r >> 33) % 12;
    const size_t len = size_t(r >> 24) % 41;
    std::vector<uint8_t> bytes(len);
    for (size_t i = 0; i < len; ++i) bytes[i] = uint8_t(step + i);
    switch ((r >> 45) % 7) {
      case 0: map[key] = bytes, want[key] = bytes; break;
      case 1: EXPECT_EQ(map.erase(key), want.erase(key)) << step; break;
      case 2:
        map[key].resize(len);
        want[key].resize(len, 0);
        break;
      case 3:   // written in place where it is
        if (auto it = map.find(key); it != map.end() && !it->second.empty()) {
          map.writable(it)[0] = uint8_t(r);
          want[key][0] = uint8_t(r);
        }
        break;
      case 4:   // another kind's bytes taken from the map itself
        if (!want.empty()) {
          const uint32_t from = want.begin()->first;
          map[key] = map.at(from);
          want[key] = want[from];
        }
        break;
      case 5:
        EXPECT_EQ(map.count(key), want.count(key)) << step;
        if (!want.count(key)) { EXPECT_THROW(map.at(key), std::out_of_range) << step; }
        break;
      default:
        if (auto it = map.find(key); it != map.end()) {
          auto after = map.erase(it);
          auto wantAfter = want.erase(want.find(key));
          EXPECT_EQ(after == map.end() ? -1 : int(after->first), wantAfter == want.end() ? -1 : int(wantAfter->first));
        }
    }
    same(step);
  }
  map[99] = {1, 2, 3};
  want[99] = {1, 2, 3};
  EXPECT_TRUE(map[99] == (std::vector<uint8_t>{1, 2, 3}));
  auto copy = map;
  EXPECT_TRUE(copy == map);
  copy[99] = {1, 2, 4};
  EXPECT_FALSE(copy == map);
  map.clear();
  EXPECT_TRUE(map.empty());
  EXPECT_EQ(map.find(3), map.end());
  map = std::move(copy);
  map[99] = {1, 2, 3};
  same(-1);
}

// Each map holds what its ordered map of byte vectors holds, kind by kind, its bytes on the
// 8-byte grain.
void expectMapsAsWanted(const std::vector<hs::fig::AttrMap>& maps,
                        const std::vector<std::map<uint32_t, std::vector<uint8_t>>>& want, int step) {
  for (size_t i = 0; i < maps.size(); ++i) {
    ASSERT_EQ(maps[i].size(), want[i].size()) << step;
    auto w = want[i].begin();
    for (const auto& [k, b] : maps[i]) {
      EXPECT_EQ(k, w->first) << step;
      EXPECT_EQ(b, w->second) << step;
      EXPECT_EQ(reinterpret_cast<uintptr_t>(b.data()) % 8, 0u) << step;
      ++w;
    }
  }
}

// Blocks set as shared are kept once for the maps that hold them alike: three maps given the same
// block one byte longer than the word that would refer to it keep one copy of it, while blocks
// of a word's length, and blocks set as usual, are each map's own. A write in place, a change or
// a clear of one map leaves the others' bytes as they were, and the kept copy goes with its last
// holder. Several maps changed, copied into each other and written in place at random answer
// each as its own ordered map of byte vectors does.
TEST(FigureMaps, BlocksSetAsSharedAreKeptOnce) {
  using hs::fig::AttrMap;
  using hs::fig::detail::sharedBlocks;
  const size_t before = sharedBlocks();
  const std::vector<uint8_t> above(AttrMap::kShareAbove + 1, 7), at(AttrMap::kShareAbove, 7), big(64, 5);
  {
    std::vector<AttrMap> maps(3);
    for (AttrMap& m : maps) {
      m.setShared(1283, above);
      m.setShared(1280, at);
      m[1286] = big;
    }
    EXPECT_EQ(sharedBlocks(), before + 1);
    EXPECT_EQ(maps[0].at(1283).data(), maps[2].at(1283).data());
    EXPECT_NE(maps[0].at(1280).data(), maps[2].at(1280).data());
    EXPECT_NE(maps[0].at(1286).data(), maps[2].at(1286).data());
    // The map keeps none of the kept bytes: its entry holds the kept block's number.
    EXPECT_EQ(maps[0].storageBytes(), 8 + 3 * 8 + 8 + 64u);
    auto it = maps[1].find(1283);
    maps[1].writable(it)[0] = 9;
    maps[1].writable(it)[1] = 9;
    EXPECT_EQ(maps[1].at(1283)[0], 9);
    EXPECT_EQ(maps[1].at(1283)[1], 9);
    EXPECT_TRUE(maps[0].at(1283) == above);
    EXPECT_TRUE(maps[2].at(1283) == above);
    AttrMap copy = maps[0];
    maps[0].clear();
    maps[2][1283] = at;
    EXPECT_TRUE(copy.at(1283) == above);
    EXPECT_EQ(sharedBlocks(), before + 1);
  }
  EXPECT_EQ(sharedBlocks(), before);

  constexpr int kMaps = 3;
  std::vector<AttrMap> maps(kMaps);
  std::vector<std::map<uint32_t, std::vector<uint8_t>>> want(kMaps);
  uint64_t r = 4242;
  for (int step = 0; step < 4000; ++step) {
    r = r * 6364136223846793005ull + 1442695040888963407ull;
    const size_t m = size_t(r >> 20) % kMaps, o = size_t(r >> 30) % kMaps;
    const uint32_t key = uint32_t(r >> 33) % 6;
    const size_t len = AttrMap::kShareAbove - 2 + size_t(r >> 24) % 5;   // about the threshold
    std::vector<uint8_t> bytes(len, uint8_t(step % 3));   // few distinct blocks, so most are kept
    switch ((r >> 45) % 7) {
      case 0: maps[m].setShared(key, bytes), want[m][key] = bytes; break;
      case 1: EXPECT_EQ(maps[m].erase(key), want[m].erase(key)) << step; break;
      case 2: maps[m] = maps[o], want[m] = want[o]; break;
      case 3:
        if (auto it = maps[m].find(key); it != maps[m].end() && !it->second.empty()) {
          maps[m].writable(it)[len % it->second.size()] = uint8_t(r);
          want[m][key][len % want[m][key].size()] = uint8_t(r);
        }
        break;
      case 4:
        maps[m][key].resize(len);
        want[m][key].resize(len, 0);
        break;
      case 5: maps[m][key] = bytes, want[m][key] = bytes; break;
      default:
        if (!want[o].empty()) {
          const uint32_t from = want[o].begin()->first;
          maps[m][key] = maps[o].at(from);
          want[m][key] = want[o][from];
        }
    }
    expectMapsAsWanted(maps, want, step);
  }
  maps.clear();
  EXPECT_EQ(sharedBlocks(), before);
}

// Several blocks set together answer as the same blocks set one by one with setShared, the last
// of a kind given twice holding, and the kinds to drop gone unless set: maps changed at random
// both ways answer each as its own ordered map of byte vectors. Blocks set together are kept
// once with other maps' alike, and a kind set again to the bytes it keeps keeps its block.
TEST(FigureMaps, BlocksSetTogetherAnswerAsBlocksSetOneByOne) {
  using hs::fig::AttrMap;
  using hs::fig::detail::sharedBlocks;
  const size_t before = sharedBlocks();
  {
    const std::vector<uint8_t> above(AttrMap::kShareAbove + 1, 3), at(AttrMap::kShareAbove, 3);
    AttrMap a, b;
    a[1290] = {1};
    AttrMap::SharedSet sets[] = {{1283, above}, {1280, at}};
    a.setSharedAll(sets, 2);
    AttrMap::SharedSet again[] = {{1283, above}, {1280, at}};
    b.setSharedAll(again, 2);
    EXPECT_EQ(a.at(1283).data(), b.at(1283).data());   // kept once
    EXPECT_NE(a.at(1280).data(), b.at(1280).data());   // a word's length: each map's own
    EXPECT_EQ(sharedBlocks(), before + 1);
    const void* block = a.storage();
    AttrMap::SharedSet same[] = {{1280, at}, {1283, above}};
    const uint32_t drop[] = {1291};
    a.setSharedAll(same, 2, drop);   // nothing changes: the map keeps its block
    EXPECT_EQ(a.storage(), block);
    EXPECT_EQ(a.size(), 3u);
    const uint32_t dropSet[] = {1280, 1290};
    AttrMap::SharedSet one[] = {{1280, at}};
    a.setSharedAll(one, 1, dropSet);   // a kind set is not dropped
    EXPECT_EQ(a.size(), 2u);
    EXPECT_TRUE(a.contains(1280));
    EXPECT_FALSE(a.contains(1290));
    EXPECT_EQ(a.at(1283).data(), b.at(1283).data());
  }
  EXPECT_EQ(sharedBlocks(), before);

  constexpr int kMaps = 3;
  std::vector<AttrMap> maps(kMaps);
  std::vector<std::map<uint32_t, std::vector<uint8_t>>> want(kMaps);
  uint64_t r = 777;
  auto next = [&r] { return (r = r * 6364136223846793005ull + 1442695040888963407ull) >> 33; };
  for (int step = 0; step < 3000; ++step) {
    const size_t m = next() % kMaps, o = next() % kMaps;
    switch (next() % 4) {
      case 0: {   // several kinds set together, some twice, and kinds dropped
        const size_t n = next() % 6;
        std::vector<std::vector<uint8_t>> bytes(n);
        std::vector<AttrMap::SharedSet> sets(n);
        for (size_t i = 0; i < n; ++i) {
          bytes[i].assign(AttrMap::kShareAbove - 2 + next() % 5, uint8_t(next() % 3));
          sets[i] = {uint32_t(next() % 8), bytes[i]};
        }
        std::vector<uint32_t> drop(next() % 4);
        for (uint32_t& k : drop) k = uint32_t(next() % 8);
        for (size_t i = 0; i < n; ++i) want[m][sets[i].key] = bytes[i];
        for (uint32_t k : drop)
          if (std::none_of(sets.begin(), sets.end(), [k](const AttrMap::SharedSet& s) { return s.key == k; }))
            want[m].erase(k);
        maps[m].setSharedAll(sets.data(), n, drop);
        break;
      }
      case 1: {
        const uint32_t key = uint32_t(next() % 8);
        const std::vector<uint8_t> bytes(AttrMap::kShareAbove - 2 + next() % 5, uint8_t(next() % 3));
        maps[m].setShared(key, bytes), want[m][key] = bytes;
        break;
      }
      case 2: maps[m] = maps[o], want[m] = want[o]; break;
      default:
        if (auto it = maps[m].begin(); it != maps[m].end() && !it->second.empty()) {
          const uint32_t key = it->first;
          maps[m].writable(it)[0] = uint8_t(step);
          want[m][key][0] = uint8_t(step);
        }
    }
    expectMapsAsWanted(maps, want, step);
  }
  maps.clear();
  EXPECT_EQ(sharedBlocks(), before);
}

// Part codes made of the same text on several threads at once (as an open reads figures) are one
// code; they read as their text, and no code reads as the empty one.
TEST(FigureMaps, PartCodesOfOneTextAreOneCodeOnEveryThread) {
  constexpr int kCodes = 200, kThreads = 4;
  std::vector<std::vector<hs::fig::PartCode>> made(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&made, t] {
      for (int round = 0; round < 3; ++round)
        for (int i = 0; i < kCodes; ++i) made[size_t(t)].push_back(hs::fig::PartCode("DDCTD" + std::to_string((i * 7 + t) % kCodes)));
    });
  for (std::thread& th : threads) th.join();
  for (int t = 0; t < kThreads; ++t)
    for (size_t i = 0; i < made[size_t(t)].size(); ++i) {
      const hs::fig::PartCode& c = made[size_t(t)][i];
      const int number = (int(i % kCodes) * 7 + t) % kCodes;
      EXPECT_EQ(c.str(), "DDCTD" + std::to_string(number));
      EXPECT_TRUE(c == hs::fig::PartCode("DDCTD" + std::to_string(number)));
      EXPECT_FALSE(c == hs::fig::PartCode("DDCTD" + std::to_string(number + 1)));
    }
  hs::fig::PartCode none, cleared("X");
  cleared = std::string();
  EXPECT_TRUE(none == cleared);
  EXPECT_TRUE(none.empty());
  EXPECT_EQ(none.str(), "");
  EXPECT_FALSE(none == hs::fig::PartCode("X"));
}

TEST_F(Database, PartitionsMakeUndoUnits) {
  EXPECT_FALSE(hs::fig::undoLast());
  B_FigNode* a = line({{0, 0, 0}});
  burPartition();
  B_FigNode* b = line({{1, 0, 0}});
  B_FigNode* c = line({{2, 0, 0}});
  burPartition();
  burPartition();                                  // an empty unit is not made
  EXPECT_EQ(hs::fig::undoUnits(), 2u);
  EXPECT_TRUE(hs::fig::undoLast());
  EXPECT_EQ(bfigIsAlive(a), 1);
  EXPECT_EQ(bfigIsAlive(b), 0);
  EXPECT_EQ(bfigIsAlive(c), 0);
  EXPECT_TRUE(hs::fig::undoLast());
  EXPECT_EQ(bfigIsAlive(a), 0);
  EXPECT_FALSE(hs::fig::undoLast());
}

// A connection change is undone to the partners each port had, also when a join replaced
// another one, and a join made again after the undo is undone again.
TEST_F(Database, UndoRestoresConnectionChanges) {
  B_FigNode* a = member(0, 10);
  B_FigNode* b = member(10, 20);
  B_FigNode* c = member(10, 30);
  auto partner = [](B_FigNode* n, int port) {
    const FigPort& p = hs::fig::data(n)->ports[size_t(port)];
    return std::pair<uint32_t, int>(p.partner, p.partnerPort);
  };
  using P = std::pair<uint32_t, int>;
  hs::fig::connect(a, 1, b, 0);
  burPartition();
  // One unit: a change of the data, then a join that first opens a's end at b.
  hs::fig::noteChange(a);
  hs::fig::data(a)->layer = 4;
  hs::fig::connect(a, 1, c, 0);
  burPartition();
  ASSERT_EQ(partner(b, 0), P(0, -1));
  ASSERT_EQ(partner(a, 1), P(c->id, 0));
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(hs::fig::undoLast()) << round;
    EXPECT_EQ(partner(a, 1), P(b->id, 0)) << round;
    EXPECT_EQ(partner(b, 0), P(a->id, 1)) << round;
    EXPECT_EQ(partner(c, 0), P(0, -1)) << round;
    EXPECT_EQ(hs::fig::data(a)->layer, 0) << round;
    EXPECT_EQ(hs::fig::data(a)->points[1].x, 10) << round;   // the rest of the figure as it was
    // Done again by hand, as the command would.
    hs::fig::noteChange(a);
    hs::fig::data(a)->layer = 4;
    hs::fig::connect(a, 1, c, 0);
    burPartition();
    EXPECT_EQ(partner(a, 1), P(c->id, 0)) << round;
    EXPECT_EQ(partner(c, 0), P(a->id, 1)) << round;
  }
  // An opened end comes back joined.
  hs::fig::disconnect(c, 0);
  burPartition();
  EXPECT_EQ(partner(a, 1), P(0, -1));
  ASSERT_TRUE(hs::fig::undoLast());
  EXPECT_EQ(partner(a, 1), P(c->id, 0));
  EXPECT_EQ(partner(c, 0), P(a->id, 1));
}

// A change of a figure's kind is part of its undone state: undo gives back the kind word the
// figure had when the unit began (its upper bits too), whatever kinds it took inside the unit,
// and a change made again after the undo is undone again; a mark wound back does the same.
TEST_F(Database, UndoRestoresAChangedKind) {
  struct Case {
    uint32_t from;
    std::vector<uint32_t> to;   // the kinds taken one after another inside one unit
    bool dataToo;               // the figure's data changes in the same unit
  };
  const Case cases[] = {
      {FIG_KIND_MEMBER, {FIG_KIND_MEMBER_600}, false},
      {FIG_KIND_MEMBER_600, {FIG_KIND_MEMBER}, false},
      {FIG_KIND_MEMBER, {FIG_KIND_MEMBER_480}, true},
      {FIG_KIND_MEMBER, {FIG_KIND_MEMBER_600, FIG_KIND_MEMBER_480}, false},
      {FIG_KIND_MEMBER_600, {FIG_KIND_MEMBER, FIG_KIND_MEMBER_600}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << "from 0x" << c.from << " through " << c.to.size() << " kinds");
    B_FigNode* n = member(0, 10);
    n->kind = (n->kind & ~0xFFFFu) | c.from;
    burPartition();
    const uint32_t before = n->kind;
    auto change = [&] {
      for (uint32_t to : c.to) {
        hs::fig::noteChange(n);
        n->kind = (n->kind & ~0xFFFFu) | to;
        if (c.dataToo) hs::fig::data(n)->layer = 7;
        hs::fig::touch(n);
      }
      burPartition();
    };
    for (int round = 0; round < 3; ++round) {
      BFGUR_CMark mark;
      mark.Now(0);
      change();
      ASSERT_EQ(n->kind & 0xFFFFu, c.to.back()) << round;
      if (round < 2)
        ASSERT_TRUE(hs::fig::undoLast()) << round;
      else
        ASSERT_EQ(mark.Wind(), 1);
      EXPECT_EQ(n->kind, before) << round;
      EXPECT_EQ(bfigHandleID(n), c.from) << round;
      EXPECT_EQ(hs::fig::data(n)->layer, 0) << round;
      EXPECT_EQ(hs::fig::data(n)->points[1].x, 10) << round;
    }
  }
}

// A deleted figure comes back with its children, its joins, its place in the creation order of
// the drawing and in the index, also after many other figures died and their places went.
TEST_F(Database, UndoRestoresDeletedFiguresInTheirPlace) {
  std::vector<B_FigNode*> made;
  for (int i = 0; i < 200; ++i) made.push_back(member(i * 100.0, i * 100.0 + 50));
  B_FigNode* kid = hs::fig::createFigure(nullptr, FIG_KIND_PATH, made[10]);
  hs::fig::data(kid)->points = {{1000, 0, 0}, {1050, 0, 0}};
  hs::fig::connect(made[9], 1, made[10], 0);
  burPartition();
  BFGUR_CMark mark;
  mark.Now(0);
  for (int i = 10; i < 190; ++i) bobjDelete(made[size_t(i)], 0);
  EXPECT_EQ(hs::fig::figures(zum).size(), 20u);
  EXPECT_EQ(bfigIsAlive(kid), 0);
  EXPECT_EQ(hs::fig::data(made[9])->ports[1].partner, 0u);
  // The walks see only the living, in creation order.
  BFG_CWalkTop walk(zum);
  std::vector<B_FigNode*> walked;
  for (B_FigNode* n = walk.Current(); n; n = walk.Next()) walked.push_back(n);
  EXPECT_EQ(walked, hs::fig::figures(zum));
  EXPECT_EQ(walked.at(10), made[190]);

  ASSERT_EQ(mark.Wind(), 1);
  EXPECT_EQ(hs::fig::figures(zum), made);
  EXPECT_EQ(hs::fig::children(made[10]), std::vector<B_FigNode*>{kid});
  EXPECT_EQ(hs::fig::data(made[9])->ports[1].partner, made[10]->id);
  EXPECT_EQ(hs::fig::data(made[10])->ports[0].partner, made[9]->id);
  EXPECT_EQ(hs::fig::queryPoint(zum, {1525, 0, 0}, 1), std::vector<B_FigNode*>{made[15]});
  EXPECT_EQ(bfigNodeFirst(zum), made[0]);

  // A child deleted alone comes back under its parent.
  bobjDelete(kid, 0);
  burPartition();
  EXPECT_TRUE(hs::fig::children(made[10]).empty());
  EXPECT_TRUE(hs::fig::undoLast());
  EXPECT_EQ(hs::fig::children(made[10]), std::vector<B_FigNode*>{kid});
  EXPECT_EQ(bfigIsAlive(made[12]), 1);   // the unit before is still there
}

// The journal keeps as many closed units as the undo depth; what only the forgotten ones could
// bring back is freed, and a mark from before them no longer winds.
TEST_F(Database, UndoDepthBoundsTheJournal) {
  hs::fig::setUndoDepth(3);
  BFGUR_CMark early;
  early.Now(0);
  std::vector<B_FigNode*> made;
  B_FigNode* doomed = member(-100, -50);
  for (int unit = 0; unit < 6; ++unit) {
    made.push_back(member(unit * 100.0, unit * 100.0 + 50));
    if (unit == 0) bobjDelete(doomed, 0);
    burPartition();
  }
  EXPECT_EQ(hs::fig::undoUnits(), 3u);
  EXPECT_EQ(hs::fig::data(doomed), nullptr);   // freed: nothing can bring it back
  EXPECT_EQ(bfigIsAlive(doomed), 0);
  EXPECT_EQ(early.Wind(), 0);
  EXPECT_EQ(hs::fig::figures(zum), made);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(hs::fig::undoLast()) << i;
  EXPECT_FALSE(hs::fig::undoLast());
  EXPECT_EQ(hs::fig::figures(zum), std::vector<B_FigNode*>(made.begin(), made.begin() + 3));
  // A figure whose making was undone is gone for good.
  EXPECT_EQ(hs::fig::data(made[5]), nullptr);
  // The depth is the host's: after a reset it is back to 100.
  hs::resetAll();
  for (int unit = 0; unit < 120; ++unit) {
    hs::fig::createFigure(hs::fig::currentDrawing()->firstSheet, 16);
    burPartition();
  }
  EXPECT_EQ(hs::fig::undoUnits(), 100u);
}

// A large unit that falls past the undo depth is given back over the commands that follow, a
// bounded part each, not all at once by one command; undo and marks behave as if it were gone.
TEST_F(Database, ForgottenLargeUnitIsFreedOverLaterCommands) {
  hs::fig::setUndoDepth(2);
  BFGUR_CMark early;
  early.Now(0);
  constexpr int kMany = 20000;
  std::vector<B_FigNode*> doomed;
  for (int i = 0; i < kMany; ++i) doomed.push_back(member(i * 10.0, i * 10.0 + 5));
  for (B_FigNode* n : doomed) hs::fig::deleteFigure(n);
  burPartition();   // one unit: the makings and the deletions
  std::vector<uint32_t> ids;
  for (B_FigNode* n : doomed) ids.push_back(n->id);
  // A box still held: its handle answers, as the figure it was (a box given back may be taken by
  // a new figure, which answers with a number of its own).
  auto held = [&] {
    size_t count = 0;
    for (size_t i = 0; i < doomed.size(); ++i)
      if (hs::fig::data(doomed[i]) != nullptr && doomed[i]->id == ids[i]) ++count;
    return count;
  };
  std::vector<B_FigNode*> later;
  for (int unit = 0; unit < 2; ++unit) {
    later.push_back(member(-100.0 * (unit + 1), -100.0 * unit - 50));
    burPartition();
  }
  // The large unit is past the depth: it can no longer be undone, but not all of it went at once.
  EXPECT_EQ(hs::fig::undoUnits(), 2u);
  EXPECT_EQ(early.Wind(), 0);
  EXPECT_EQ(held(), size_t(kMany));
  // Each small command gives back a bounded part of it, until all of it is gone.
  size_t before = held();
  int commands = 0;
  while (before > 0 && commands < 100) {
    later.push_back(member(1e6 + commands * 100.0, 1e6 + commands * 100.0 + 50));
    burPartition();
    ++commands;
    const size_t now = held();
    EXPECT_LT(before - now, size_t(kMany / 2)) << commands;
    before = now;
  }
  EXPECT_EQ(before, 0u);
  EXPECT_GT(commands, 2);
  for (size_t i = 0; i < doomed.size(); ++i)   // gone, or the handle of a new figure
    EXPECT_TRUE(bfigIsAlive(doomed[i]) == 0 || doomed[i]->id != ids[i]) << i;
  // The kept units still undo, the forgotten ones do not.
  EXPECT_TRUE(hs::fig::undoLast());
  EXPECT_TRUE(hs::fig::undoLast());
  EXPECT_FALSE(hs::fig::undoLast());
  EXPECT_EQ(hs::fig::figures(zum), std::vector<B_FigNode*>(later.begin(), later.end() - 2));
}

TEST_F(Database, SpatialIndexFollowsTheDrawing) {
  B_FigNode* a = member(0, 3000);        // spans several cells
  B_FigNode* b = member(5000, 5100);
  B_FigNode* far = line({{-1e7, 1e6, 0}, {1e7, 1e6, 0}});   // too wide for the cells
  auto at = [&](double x, double y, double tol) { return hs::fig::queryPoint(zum, {x, y, 0}, tol); };
  using Hits = std::vector<B_FigNode*>;
  EXPECT_EQ(at(2500, 0, 1), Hits{a});
  EXPECT_EQ(at(2500, 50, 1), Hits{});
  EXPECT_EQ(at(2500, 50, 60), Hits{a});
  EXPECT_EQ(at(-3e6, 1e6, 0), Hits{far});
  EXPECT_EQ(hs::fig::queryBox(zum, {5050, 10, 0}, {2900, -10, 0}), (Hits{a, b}));
  EXPECT_EQ(hs::fig::queryBox(zum, {-1e9, -1e9, 0}, {1e9, 1e9, 0}), (Hits{a, b, far}));

  // A moved figure is found at its new place once touched; a child's points count for its founder.
  hs::fig::data(b)->points = {{8000, 8000, 0}};
  hs::fig::data(b)->ports.clear();
  hs::fig::touch(b);
  EXPECT_EQ(at(5050, 0, 1), Hits{});
  B_FigNode* kid = hs::fig::createFigure(nullptr, FIG_KIND_PATH, b);
  hs::fig::data(kid)->points = {{9000, 9500, 0}};
  hs::fig::touch(kid);
  EXPECT_EQ(at(8500, 8700, 1), Hits{b});
  bobjDelete(kid, 0);
  EXPECT_EQ(at(8500, 8700, 1), Hits{});
  bobjDelete(far, 0);
  EXPECT_EQ(at(-3e6, 1e6, 1), Hits{});
}

// The walk of the figures near a box gives what a walk of every top-level figure filtered by
// extent gives, in the same order: the reach widens the box, a figure deleted during the walk is
// skipped and one made during it is not walked.
TEST_F(Database, WalkNearABoxMeetsWhatAWalkOfEveryFigureMeets) {
  B_FigNode* a = member(0, 3000);
  B_FigNode* b = member(5000, 5100);
  B_FigNode* c = line({{0, 4000, 0}, {3000, 4000, 0}});
  B_FigNode* d = member(-20000, -19000);
  auto walked = [&](tagRAREA box, double reach) {
    std::vector<B_FigNode*> out;
    BFG_CWalkArea w(zum, box, reach);
    for (B_FigNode* f = w.Current(); f; f = w.Next()) out.push_back(f);
    return out;
  };
  using Hits = std::vector<B_FigNode*>;
  const struct {
    tagRAREA box;
    double reach;
    Hits want;
  } cases[] = {
      {{2900, -10, 5050, 10}, 0, {a, b}},
      {{5050, 10, 2900, -10}, 0, {a, b}},          // corners in either order
      {{1000, 3000, 2000, 3900}, 0, {}},           // between a and c
      {{1000, 3000, 2000, 3900}, 100, {c}},        // c lies 100 above the box
      {{1000, 3000, 2000, 3900}, 3000, {a, b, c}}, // a 3000 below it, b 3000 to its right
      {{-1e9, -1e9, 1e9, 1e9}, 0, {a, b, c, d}},   // the whole drawing, in creation order
      {{1e8, 1e8, 1e8, 1e8}, 0, {}},
      {{0, 0, 0, 0}, -5, {a}},                     // a reach below zero counts as none
  };
  for (const auto& k : cases) {
    // What a walk of every figure with an extent test finds.
    Hits scan;
    BFG_CWalkTop top(zum);
    const double r = std::max(0.0, k.reach);
    const double x0 = std::min(k.box.x1, k.box.x2) - r, x1 = std::max(k.box.x1, k.box.x2) + r;
    const double y0 = std::min(k.box.y1, k.box.y2) - r, y1 = std::max(k.box.y1, k.box.y2) + r;
    for (B_FigNode* f = top.Current(); f; f = top.Next()) {
      tagRAREA e;
      if (bfigDietArea(f, &e) == 1 && e.x1 <= x1 && e.x2 >= x0 && e.y1 <= y1 && e.y2 >= y0) scan.push_back(f);
    }
    EXPECT_EQ(walked(k.box, k.reach), k.want) << k.box.x1 << " " << k.box.y1 << " reach " << k.reach;
    EXPECT_EQ(scan, k.want);
  }
  // Changes during the walk.
  BFG_CWalkArea w(zum, {-1e9, -1e9, 1e9, 1e9}, 0);
  ASSERT_EQ(w.Current(), a);
  bobjDelete(b, 0);
  member(100, 200);
  Hits rest;
  for (B_FigNode* f = w.Next(); f; f = w.Next()) rest.push_back(f);
  EXPECT_EQ(rest, (Hits{c, d}));
  EXPECT_EQ(walked({-1e9, -1e9, 1e9, 1e9}, std::nan("")).size(), 4u);   // a, c, d and the new one
  EXPECT_TRUE(walked({0, 0, std::nan(""), 10}, 0).empty());
}

// Coordinates beyond the drawing's range are refused where a figure is made from a record; a
// figure whose data a caller set past the range anyway is still indexed (in the cells of the
// widest figures) without an endless insert, and found by a query over it.
TEST_F(Database, CoordinatesOutOfRange) {
  const double bad[] = {8589934590000.0, -1e300, __builtin_inf(), __builtin_nan("")};
  for (double v : bad) {
    SCOPED_TRACE(v);
    EXPECT_EQ(line({{0, 0, 0}, {v, 0, 0}}), nullptr);
    EXPECT_EQ(line({{0, 0, v}}), nullptr);
  }
  EXPECT_TRUE(hs::fig::figures(zum).empty());
  EXPECT_NE(line({{-hs::fig::kCoordLimit, 0, 0}, {hs::fig::kCoordLimit, 0, 0}}), nullptr);

  B_FigNode* wide = hs::fig::createFigure(sheet, 16);
  hs::fig::data(wide)->points = {{-8589934590000.0, 0, 0}, {8589934590000.0, 1, 0}};
  hs::fig::touch(wide);
  auto hits = hs::fig::queryPoint(zum, {100, 0, 0}, 1);
  EXPECT_NE(std::find(hits.begin(), hits.end(), wide), hits.end());
  B_FigNode* odd = hs::fig::createFigure(sheet, 16);
  hs::fig::data(odd)->points = {{__builtin_nan(""), 1e300, 0}, {-__builtin_inf(), 0, 0}};
  hs::fig::touch(odd);
  EXPECT_TRUE(bobjDelete(odd, 0) == 0);
}

// Figures nest to a fixed depth: deeper creations fail; walks over the deepest tree (extent,
// JSON, SVG) stay within the stack.
TEST_F(Database, NestingStopsAtItsDepth) {
  B_FigNode* top = hs::fig::createFigure(sheet, 16);
  B_FigNode* n = top;
  for (int i = 0; i < hs::fig::kMaxFigureDepth; ++i) {
    n = hs::fig::createFigure(nullptr, 16, n);
    ASSERT_NE(n, nullptr) << i;
  }
  hs::fig::data(n)->points = {{5, 5, 0}};
  hs::fig::touch(n);
  EXPECT_EQ(hs::fig::createFigure(nullptr, 16, n), nullptr);
  EXPECT_EQ(hs::fig::queryPoint(zum, {5, 5, 0}, 0), std::vector<B_FigNode*>{top});
  EXPECT_NE(hs::fig::drawingJson().find("\"children\":[]"), std::string::npos);
  EXPECT_NE(hs::app::drawingSvg().find("</svg>"), std::string::npos);
}

TEST_F(Database, TemporaryDisplays) {
  B_CListForm list;
  B_CFormVctPt f;
  f.Add({0, 0, 0});
  list.Entry(f);
  BDP_CTempInf info;
  info.SetLockColor(0x7F100012);
  BDP_HTEMP h = bdspTempFig(zum->zid, &info, &list, 0);
  EXPECT_GT(h, 1u);
  EXPECT_EQ(bdspTempFig(999, &info, &list, 0), 1u);   // no such drawing
  ASSERT_EQ(hs::fig::tempDisplays().size(), 1u);
  EXPECT_EQ(hs::fig::tempDisplays()[0].color, 0x7F100012u);
  EXPECT_EQ(hs::fig::tempDisplays()[0].forms, 1u);
  EXPECT_EQ(bdspTempDel(&h), 1);
  EXPECT_EQ(h, 1u);
  EXPECT_EQ(bdspTempDel(&h), 0);
  EXPECT_FALSE(hs::fig::tempDisplays()[0].live);
}

// A preview locked to a line type and a width draws every form in them; one that is not draws
// each form in its own.
TEST_F(Database, TemporaryDisplaysDrawInTheLockedStyleAndWidth) {
  B_CListForm list;
  B_CFormVctPt dashed, thick;
  dashed.Add({0, 0, 0});
  dashed.lineType = 97;
  dashed.lineWidth = 0;
  thick.Add({10, 0, 0});
  thick.lineType = 0;
  thick.lineWidth = 50;
  list.Entry(dashed);
  list.Entry(thick);
  BDP_CTempInf own;
  own.SetLockColor(0x7F100017);
  BDP_CTempInf locked = own;
  int32_t width = 0;
  B_CIfLineWidth(&width).Designate(0.2);
  locked.SetLockStyle(B_CIfLineType::Solid());
  locked.SetLockWidth(width);
  ASSERT_GT(bdspTempFig(zum->zid, &own, &list, 0), 1u);
  ASSERT_GT(bdspTempFig(zum->zid, &locked, &list, 0), 1u);
  const auto& shown = hs::fig::tempDisplays();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].lineTypes, (std::vector<int32_t>{97, 0}));
  EXPECT_EQ(shown[0].lineWidths, (std::vector<int32_t>{0, 50}));
  EXPECT_EQ(shown[1].lineTypes, (std::vector<int32_t>{0, 0}));
  EXPECT_EQ(shown[1].lineWidths, (std::vector<int32_t>{20, 20}));   // 0.2 mm in hundredths
  EXPECT_EQ(shown[1].color, 0x7F100017u);
}

TEST_F(Database, WorkDrawingsAreSeparate) {
  BGB_CZum* work = hs::fig::addDrawing();
  EXPECT_NE(work->zid, zum->zid);
  B_FigNode* n = hs::fig::createFigure(work->firstSheet, 8);
  EXPECT_EQ(bfigNode(zum, n->id), nullptr);
  EXPECT_EQ(bfigNode(work, n->id), n);
  EXPECT_EQ(bfigGetNodeZum(n), work);
  EXPECT_TRUE(hs::fig::figures(zum).empty());
  uint64_t serial = hs::fig::drawingSerial(work);
  EXPECT_NE(serial, 0u);
  EXPECT_NE(serial, hs::fig::drawingSerial(zum));
  int16_t zid = work->zid;
  hs::fig::closeDrawing(work);
  EXPECT_EQ(bfigIsAlive(n), 0);
  EXPECT_EQ(hs::fig::drawingById(zid), nullptr);
  EXPECT_EQ(hs::fig::drawingSerial(work), 0u);
  // A drawing made later at the same address is still told apart.
  BGB_CZum* again = hs::fig::addDrawing();
  EXPECT_GT(hs::fig::drawingSerial(again), serial);
}

}  // namespace

namespace {

// The index against a plain scan, through creations, moves and deletions of figures of many
// sizes, some sharing cells, some spanning many.
TEST(SpatialIndex, AgreesWithAScanThroughChanges) {
  hs::resetAll();
  BGB_CZum* zum = hs::fig::currentDrawing();
  uint64_t rnd = 12345;
  auto next = [&](double range) {
    rnd = rnd * 6364136223846793005ull + 1442695040888963407ull;
    return double(rnd >> 11) / double(1ull << 53) * range;
  };
  auto place = [&](B_FigNode* n) {
    double x = next(40000) - 20000, y = next(40000) - 20000, len = next(1) < 0.1 ? next(900000) : next(3000);
    hs::fig::data(n)->points = {{x, y, 0}, {x + len, y + next(500), 0}};
    hs::fig::touch(n);
  };
  std::vector<B_FigNode*> live;
  for (int round = 0; round < 3000; ++round) {
    double what = next(1);
    if (what < 0.6 || live.size() < 5) {
      B_FigNode* n = hs::fig::createFigure(zum->firstSheet, 16);
      place(n);
      live.push_back(n);
    } else if (what < 0.8) {
      place(live[size_t(next(double(live.size())))]);
    } else {
      size_t i = size_t(next(double(live.size())));
      bobjDelete(live[i], 0);
      live.erase(live.begin() + long(i));
    }
    if (round % 50) continue;
    for (int q = 0; q < 20; ++q) {
      tagRPT3 p{next(50000) - 25000, next(50000) - 25000, 0};
      double tol = next(1) < 0.5 ? 10 : next(5000);
      std::vector<B_FigNode*> expect;
      for (B_FigNode* n : hs::fig::figures(zum)) {
        auto& v = hs::fig::data(n)->points;
        double x0 = std::min(v[0].x, v[1].x), x1 = std::max(v[0].x, v[1].x);
        double y0 = std::min(v[0].y, v[1].y), y1 = std::max(v[0].y, v[1].y);
        if (x0 <= p.x + tol && x1 >= p.x - tol && y0 <= p.y + tol && y1 >= p.y - tol) expect.push_back(n);
      }
      ASSERT_EQ(hs::fig::queryPoint(zum, p, tol), expect) << "round " << round;
    }
  }
}

// Answers stay exact where a query box ends within a hair of a figure's extent, on either side
// of it, near and far from the origin, at and beside the edges of cells, for a figure alone in
// its cells and for figures sharing them, also once the first figure made in a cell is gone.
TEST(SpatialIndex, ExactAtTheEdgesOfFigures) {
  hs::resetAll();
  BGB_CZum* zum = hs::fig::currentDrawing();
  const double bases[] = {0, 1234.5678, 2000, 1999.999999, 2000.000001, -2000, 4000.0000001,
                          987654321.123, -7.77e11, 9.99e11};
  struct Box { B_FigNode* n; double x0, y0, x1, y1; bool alive = true; };
  std::vector<Box> boxes;
  for (double b : bases)
    for (double w : {700.0, 30.0}) {   // a second figure in the same cells, ending at the same place
      B_FigNode* n = hs::fig::createFigure(zum->firstSheet, 16);
      hs::fig::data(n)->points = {{b - w, b - 300, 0}, {b, b, 0}};
      hs::fig::touch(n);
      boxes.push_back({n, b - w, b - 300, b, b});
    }
  const double near[] = {0, 1e-7, 0.003, 0.01, 0.02, 0.031, 0.05, 0.07, 0.5};
  auto check = [&](const char* when) {
    for (const Box& f : boxes)
      for (double d : near)
        for (double sign : {1.0, -1.0})
          for (double tol : {0.0, 5.0}) {
            const double off = sign * d, up = std::nextafter(f.x1, 1e300), down = std::nextafter(f.x0, -1e300);
            const tagRPT3 points[] = {{f.x1 + off + tol, f.y1 - 100, 0}, {f.x0 + off - tol, f.y1 - 100, 0},
                                      {f.x1 - 10, f.y1 + off + tol, 0}, {f.x1 - 10, f.y0 + off - tol, 0},
                                      {up + tol, f.y1, 0}, {down - tol, f.y0, 0}};
            for (const tagRPT3& p : points) {
              std::vector<B_FigNode*> expect;
              for (const Box& g : boxes)
                if (g.alive && g.x0 <= p.x + tol && g.x1 >= p.x - tol && g.y0 <= p.y + tol &&
                    g.y1 >= p.y - tol)
                  expect.push_back(g.n);
              ASSERT_EQ(hs::fig::queryPoint(zum, p, tol), expect)
                  << when << " at " << std::setprecision(17) << p.x << ", " << p.y << " tol " << tol;
            }
          }
  };
  check("all made");
  for (size_t i = 0; i < boxes.size(); i += 2) {
    bobjDelete(boxes[i].n, 0);
    boxes[i].alive = false;
  }
  check("first of each cell deleted");
}

// A figure that grows member by member (each attach widens its extent by the member's alone)
// answers exactly at the edges of the whole, where members lie at coordinates single precision
// does not hold, alone in their cells or beside other figures.
TEST(SpatialIndex, ExactAtTheEdgesOfAFigureGrownByItsMembers) {
  hs::resetAll();
  BGB_CZum* zum = hs::fig::currentDrawing();
  auto line = [&](double x0, double y0, double x1, double y1) {
    B_FigNode* n = hs::fig::createFigure(zum->firstSheet, 16);
    hs::fig::data(n)->points = {{x0, y0, 0}, {x1, y1, 0}};
    hs::fig::touch(n);
    return n;
  };
  B_FigNode* owner = line(0, 0, 1000, 1000);
  B_FigNode* beside = line(-5000, -5000, -4000.3, -4000.7);   // shares the low cells
  double x0 = 0, y0 = 0, x1 = 1000, y1 = 1000;
  const double ends[][4] = {{1000, 1000, 1234.5678, 1999.999999},
                            {-4000.0000001, 30, 0, 0},
                            {500, 500, 987654.321, 500.3},
                            {-0.1, -3999.9, 2, 2}};
  for (const auto& e : ends) {
    ASSERT_EQ(baltAttach(owner, line(e[0], e[1], e[2], e[3]), 2), 1);
    x0 = std::min({x0, e[0], e[2]});
    y0 = std::min({y0, e[1], e[3]});
    x1 = std::max({x1, e[0], e[2]});
    y1 = std::max({y1, e[1], e[3]});
    for (double d : {0.0, 1e-7, 0.003, 0.031, 0.07})
      for (double sign : {1.0, -1.0}) {
        const double off = sign * d;
        const tagRPT3 points[] = {{x1 + off, (y0 + y1) / 2, 0}, {x0 + off, (y0 + y1) / 2, 0},
                                  {(x0 + x1) / 2, y1 + off, 0}, {(x0 + x1) / 2, y0 + off, 0},
                                  {x0 + off, y0 + off, 0},      {x1 + off, y1 + off, 0}};
        for (const tagRPT3& p : points) {
          std::vector<B_FigNode*> expect;   // in creation order
          if (x0 <= p.x && x1 >= p.x && y0 <= p.y && y1 >= p.y) expect.push_back(owner);
          if (-5000 <= p.x && -4000.3 >= p.x && -5000 <= p.y && -4000.7 >= p.y) expect.push_back(beside);
          ASSERT_EQ(hs::fig::queryPoint(zum, p, 0), expect) << std::setprecision(17) << p.x << ", " << p.y;
        }
      }
  }
}

// A drawing large enough that a small box over a few cells asks for their slots together:
// boxes at the corners and edges of cells, over held and empty cells, agree with a scan, also
// once many cells are emptied (their slots stay in the probes of others).
TEST(SpatialIndex, LargeDrawingAgreesWithAScanAtCellCorners) {
  hs::resetAll();
  BGB_CZum* zum = hs::fig::currentDrawing();
  constexpr double kCell = 2000;
  struct Box { B_FigNode* n; double x0, y0, x1, y1; bool alive = true; };
  std::vector<Box> boxes;
  // rows of short figures three cells apart, every other row left empty: 24,000 figures in
  // some 36,000 cells
  for (int i = 0; i < 24000; ++i) {
    const double x = (i % 160) * 3000.0 - 240000, y = (i / 160) * 3000.0 - 225000;
    B_FigNode* n = hs::fig::createFigure(zum->firstSheet, 16);
    hs::fig::data(n)->points = {{x, y, 0}, {x + 2000, y + 400, 0}};
    hs::fig::touch(n);
    boxes.push_back({n, x, y, x + 2000, y + 400});
  }
  uint64_t rnd = 777;
  auto next = [&](int range) {
    rnd = rnd * 6364136223846793005ull + 1442695040888963407ull;
    return int((rnd >> 33) % uint64_t(range));
  };
  auto check = [&](const char* when) {
    for (int q = 0; q < 600; ++q) {
      // a corner or an edge of a cell, or a figure's own corner, with a tolerance that reaches
      // into one to four cells
      const Box& f = boxes[size_t(next(int(boxes.size())))];
      const double cx = std::floor(f.x0 / kCell) * kCell + kCell * next(3), cy = std::floor(f.y0 / kCell) * kCell;
      const tagRPT3 points[] = {{cx, cy, 0}, {cx, f.y0 + 200, 0}, {f.x0 + 700, cy, 0}, {f.x1, f.y1, 0},
                                {cx, cy + kCell, 0}};
      for (const tagRPT3& p : points)
        for (double tol : {0.0, 1.0, 450.0}) {
          std::vector<B_FigNode*> expect;
          for (const Box& g : boxes)
            if (g.alive && g.x0 <= p.x + tol && g.x1 >= p.x - tol && g.y0 <= p.y + tol && g.y1 >= p.y - tol)
              expect.push_back(g.n);
          ASSERT_EQ(hs::fig::queryPoint(zum, p, tol), expect) << when << " at " << p.x << ", " << p.y << " tol " << tol;
        }
    }
  };
  check("all made");
  for (size_t i = 0; i < boxes.size(); i += 3) {
    bobjDelete(boxes[i].n, 0);
    boxes[i].alive = false;
  }
  check("a third deleted");
}

// Figures whose extents are boxes, and the answer a scan of them gives: the live ones that meet
// the box, in creation order.
struct ScanBox {
  B_FigNode* n;
  double x0, y0, x1, y1;
  bool alive = true;
};
std::vector<B_FigNode*> scan(const std::vector<ScanBox>& boxes, double x0, double y0, double x1, double y1) {
  std::vector<B_FigNode*> out;
  for (const ScanBox& g : boxes)
    if (g.alive && g.x0 <= x1 && g.x1 >= x0 && g.y0 <= y1 && g.y1 >= y0) out.push_back(g.n);
  return out;
}
ScanBox boxFigure(BGB_CZum* zum, double x0, double y0, double x1, double y1) {
  B_FigNode* n = hs::fig::createFigure(zum->firstSheet, 16);
  hs::fig::data(n)->points = {{x0, y0, 0}, {x1, y1, 0}};
  hs::fig::touch(n);
  return {n, x0, y0, x1, y1};
}

// Figures of round measures start and end on the edges and corners of cells (2,000 units):
// lines along edges and across them, a figure of one point on a corner, boxes from edge to edge,
// on both sides of the origin. Points and boxes on those edges, and a hair either side of them,
// find exactly the figures a scan finds.
TEST(SpatialIndex, FiguresOnTheEdgesOfCells) {
  hs::resetAll();
  BGB_CZum* zum = hs::fig::currentDrawing();
  const double shapes[][4] = {
      {0, 0, 2000, 0},          // along a cell's low edge, from corner to corner
      {2000, 0, 2000, 2000},    // up the edge between two cells
      {4000, 4000, 4000, 4000}, // one point on a corner
      {2000, 2000, 4000, 4000}, // a whole cell, edge to edge
      {-2000, -4000, 0, -2000}, // the same below the origin
      {-6000, 1000, -2000, 1000},   // over two cells, ending on edges
      {1000, -2000, 1000, 6000},    // over four cells, ending on edges
      {6000, 0, 8000, 0}, {8000, 0, 10000, 0},   // two meeting on an edge
  };
  std::vector<ScanBox> boxes;
  for (const auto& s : shapes) boxes.push_back(boxFigure(zum, s[0], s[1], s[2], s[3]));
  auto check = [&](const char* when) {
    for (double x = -8000; x <= 12000; x += 1000)
      for (double y = -6000; y <= 8000; y += 1000)
        for (double off : {0.0, 1e-6, -1e-6})
          for (double tol : {0.0, 0.5}) {
            const double px = x + off, py = y - off;
            ASSERT_EQ(hs::fig::queryPoint(zum, {px, py, 0}, tol), scan(boxes, px - tol, py - tol, px + tol, py + tol))
                << when << " at " << std::setprecision(17) << px << ", " << py << " tol " << tol;
            // a box from this corner to the next one up and right
            ASSERT_EQ(hs::fig::queryBox(zum, {px, py, 0}, {px + 2000, py + 2000, 0}),
                      scan(boxes, px, py, px + 2000, py + 2000))
                << when << " box from " << px << ", " << py;
          }
  };
  check("all made");
  bobjDelete(boxes[7].n, 0);   // one of the two that meet on an edge
  boxes[7].alive = false;
  check("one of a pair gone");
}

// Cells shared by several figures, emptied and taken again, in a table that grows past its
// threshold while emptied cells lie in it, and deletions wound back: the answers follow a scan.
TEST(SpatialIndex, SharedAndEmptiedCellsThroughGrowthAndUndo) {
  hs::resetAll();
  BGB_CZum* zum = hs::fig::currentDrawing();
  std::vector<ScanBox> boxes;
  auto check = [&](const char* when) {
    for (const ScanBox& f : boxes)
      for (double tol : {0.0, 600.0}) {
        const double x = (f.x0 + f.x1) / 2, y = f.y0;
        ASSERT_EQ(hs::fig::queryPoint(zum, {x, y, 0}, tol), scan(boxes, x - tol, y - tol, x + tol, y + tol))
            << when << " at " << x << ", " << y << " tol " << tol;
      }
  };
  // three figures in one cell, a cell apart each group: 700 cells, short of the 757 that make
  // the first table of 1,008 slots grow
  for (int c = 0; c < 700; ++c) {
    const double x = (c % 35) * 4000.0 + 100, y = (c / 35) * 4000.0 + 100;
    for (int k = 0; k < 3; ++k) boxes.push_back(boxFigure(zum, x + k * 500, y + k * 300, x + k * 500 + 400, y + k * 300));
  }
  check("three a cell");
  // down to one of three, then none in every other cell
  burPartition();
  BFGUR_CMark mark;
  mark.Now(0);
  for (size_t i = 0; i < boxes.size(); ++i)
    if (i % 3 != 1 || (i / 3) % 2 == 0) {
      bobjDelete(boxes[i].n, 0);
      boxes[i].alive = false;
    }
  check("one a cell, every other cell empty");
  // a second figure in a cell of one, and new cells past the threshold
  boxes.push_back(boxFigure(zum, 3 * 4000.0 + 100, 100, 3 * 4000.0 + 300, 100));
  for (int c = 0; c < 400; ++c) {
    const double x = (c % 20) * 4000.0 + 2100, y = (c / 20) * 4000.0 + 2100;
    boxes.push_back(boxFigure(zum, x, y, x + 1500, y + 200));
  }
  check("grown");
  // the deletions wound back bring every figure of the first groups back into its cell, and
  // take the later ones out
  ASSERT_EQ(mark.Wind(), 1);
  for (size_t i = 0; i < boxes.size(); ++i) boxes[i].alive = i < 2100;
  check("wound back");
}

// A table filled to just short of growing, one figure a cell over a block of cells with holes:
// many lines of the table fill, so that cells are found past the line they start in (past the
// last line too, from the first), and cells nobody holds are told apart past full lines. Points
// inside each cell and on the corners of cells (a few cells at once), held and empty cells
// around, also once a third of the cells are emptied, grown past the threshold and wound back.
TEST(SpatialIndex, FullLinesOfTheTable) {
  hs::resetAll();
  BGB_CZum* zum = hs::fig::currentDrawing();
  constexpr double kCell = 2000;
  std::vector<ScanBox> boxes;
  std::vector<std::pair<int, int>> cells;
  // 1,511 cells of a 44 by 43 block, a fifth of them left out: the first tables hold 1,008 and
  // 2,016 cells, and grow past three quarters of that
  for (int cy = -32; cy < 11 && cells.size() < 1511; ++cy)
    for (int cx = -27; cx < 17 && cells.size() < 1511; ++cx)
      if (((cx * 7 + cy * 3) % 5 + 5) % 5 != 0) cells.emplace_back(cx, cy);
  ASSERT_EQ(cells.size(), 1511u);
  for (auto [cx, cy] : cells)
    boxes.push_back(boxFigure(zum, cx * kCell + 100, cy * kCell + 300, cx * kCell + 1900, cy * kCell + 1700));
  auto check = [&](const char* when) {
    for (int cy = -34; cy < 14; ++cy)
      for (int cx = -29; cx < 42; ++cx) {
        const double x = cx * kCell, y = cy * kCell;
        const tagRPT3 points[] = {{x + 1000, y + 1000, 0}, {x + 50, y + 1000, 0}, {x, y, 0}};
        for (const tagRPT3& p : points)
          for (double tol : {0.0, 150.0})
            ASSERT_EQ(hs::fig::queryPoint(zum, p, tol), scan(boxes, p.x - tol, p.y - tol, p.x + tol, p.y + tol))
                << when << " at " << p.x << ", " << p.y << " tol " << tol;
      }
  };
  check("full");
  burPartition();
  BFGUR_CMark mark;
  mark.Now(0);
  for (size_t i = 0; i < boxes.size(); i += 3) {
    bobjDelete(boxes[i].n, 0);
    boxes[i].alive = false;
  }
  check("a third emptied");
  for (int c = 0; c < 40; ++c)   // new cells above the block: the table grows
    boxes.push_back(boxFigure(zum, c * kCell + 500, 12 * kCell + 500, c * kCell + 600, 12 * kCell + 600));
  check("grown");
  ASSERT_EQ(mark.Wind(), 1);
  for (size_t i = 0; i < boxes.size(); ++i) boxes[i].alive = i < cells.size();
  check("wound back");
}

// A preview drawn in two windows at once is read back from each window; a window that showed no
// preview has none, and a new session forgets them.
TEST_F(Database, RubberBandIsKeptPerWindow) {
  BGB_CZum* other = hs::fig::addDrawing();
  ASSERT_NE(other, nullptr);
  auto band = [](std::vector<tagRPT3> pts) {
    B_CListForm list;
    B_CFormVctPt f;
    for (const tagRPT3& p : pts) f.Add(p);
    list.Entry(f);
    return list;
  };
  const B_CListForm a = band({{0, 0, 0}, {10, 0, 0}}), b = band({{5, 5, 1}, {5, 20, 1}, {9, 9, 9}});
  ASSERT_EQ(brubberDraw(zum->zid, &a, 0, 0), 1);
  ASSERT_EQ(brubberDraw(other->zid, &b, 0, 0), 1);
  const auto inFirst = hs::fig::lastRubberBandIn(zum->zid), inOther = hs::fig::lastRubberBandIn(other->zid);
  ASSERT_EQ(inFirst.size(), 1u);
  ASSERT_EQ(inFirst[0].size(), 2u);
  EXPECT_DOUBLE_EQ(inFirst[0][1].x, 10);
  ASSERT_EQ(inOther.size(), 1u);
  ASSERT_EQ(inOther[0].size(), 3u);
  EXPECT_DOUBLE_EQ(inOther[0][1].y, 20);
  EXPECT_EQ(hs::fig::lastRubberBand().size(), 1u) << "the last band drawn is still the last one";
  EXPECT_EQ(hs::fig::lastRubberBand()[0].size(), 3u);
  // Drawing again in one window replaces only that window's band.
  const B_CListForm c = band({{1, 1, 1}});
  ASSERT_EQ(brubberDraw(zum->zid, &c, 0, 0), 1);
  EXPECT_EQ(hs::fig::lastRubberBandIn(zum->zid)[0].size(), 1u);
  EXPECT_EQ(hs::fig::lastRubberBandIn(other->zid)[0].size(), 3u);
  EXPECT_TRUE(hs::fig::lastRubberBandIn(int16_t(other->zid + 7)).empty());
  const int16_t otherZid = other->zid;
  hs::resetAll();
  EXPECT_TRUE(hs::fig::lastRubberBandIn(otherZid).empty());
  EXPECT_TRUE(hs::fig::lastRubberBand().empty());
}

}  // namespace
