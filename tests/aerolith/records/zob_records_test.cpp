// The part engine's parameter records as this library carries and exports them.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "zob_records.h"
#include "../../platform/mfc/throws.h"

namespace {

// The exception is thrown as a pointer, in the MFC manner, so a plain catch by reference would
// miss it.
template <class F>
bool raisesInvalidArg(F f) { return throwsByPointer<CInvalidArgException>(f); }

TEST(ZobRecords, PrefabInfoStartsUnnumberedAndCopiesWholeRecord) {
  ZOB_CPrfabInfo info;
  EXPECT_EQ(info.GetPieceHaikanNo(), -1);
  EXPECT_EQ(info.GetPieceNo(), -1);
  EXPECT_EQ(info.GetUnitHaikanNo(), -1);
  EXPECT_EQ(info.GetUnitNo(), -1);
  EXPECT_STREQ(info.GetPieceKeitoName(), "");
  EXPECT_STREQ(info.GetUnitKeitoName(), "");
  // The getter returns an address inside the record itself, 8 bytes from its start. The text is
  // therefore valid only as long as the record.
  EXPECT_EQ(info.GetPieceKeitoName(), reinterpret_cast<char*>(&info) + 8);

  tagZOB_FigAttrBzi_GPrfabInfo host;
  // Filling with 0x11 gives every byte a nonzero value, including any that no getter reads. A copy
  // that skips some bytes then shows up in the 584-byte comparison.
  std::memset(&host, 0x11, sizeof host);
  std::strcpy(host.piece.keitoName, "系統Ａ");
  host.unit.no = 42;
  host.unit.host[23] = 0x7E;
  ZOB_CPrfabInfo fromHost(host);
  EXPECT_EQ(std::memcmp(&fromHost, &host, 584), 0);
  EXPECT_STREQ(fromHost.GetPieceKeitoName(), "系統Ａ");
  EXPECT_EQ(fromHost.GetUnitNo(), 42);
  // The record passes from host to fromHost to copy to assigned. Comparing the last with the first
  // checks the copy constructor and the assignment together.
  ZOB_CPrfabInfo copy(fromHost), assigned;
  assigned = copy;
  EXPECT_EQ(std::memcmp(&assigned, &host, 584), 0);
}

TEST(ZobRecords, StaticPressureClearKeepsRows) {
  ZOB_CSeiatuRec rec;
  rec.word0 = 3;
  rec.flag = 1;
  rec.values[21] = 2.5;
  ZOB_CSeiatuInfo info;
  // The vector stores copies, so clearing rec later does not reach these rows.
  info.rows.push_back(rec);
  info.rows.push_back(rec);
  info.word16 = 7;
  info.word1 = 8;
  info.word2 = 9;
  ZOB_CSeiatuInfo copy(info);
  // Clearing the info resets its three words only; the rows keep their count and values. A row's
  // own Clear, called further down, does zero its values.
  info.Clear();
  EXPECT_EQ(info.rows.size(), 2u);
  EXPECT_EQ(info.rows[1].values[21], 2.5);
  // The OR of the three is zero only when each one is zero.
  EXPECT_EQ(info.word16 | info.word1 | info.word2, 0);
  EXPECT_EQ(copy.word2, 9);
  rec.Clear();
  EXPECT_EQ(rec.word0 | rec.flag | rec.word1, 0);
  EXPECT_EQ(rec.values[21], 0.0);
}

TEST(ZobRecords, ReportSettersKeepPointerOnNull) {
  // The records are opaque here: any distinct addresses do.
  int slots[7];
  auto* head = reinterpret_cast<tagZ_FigAttrPRFAB_ChohyoHeader*>(&slots[0]);
  auto* piece = reinterpret_cast<tagZCM_SChoMemFigPieceLayout*>(&slots[1]);
  auto* unit = reinterpret_cast<tagZCM_SChoMemFigUnitLayout*>(&slots[2]);
  int &a = slots[3], &b = slots[4], &c = slots[5], &d = slots[6];
  ZOB_CPRFBChohyoAttrParm p;
  EXPECT_EQ(p.GetHead(), nullptr);
  p.SetHead(head);
  p.SetPieceLayout(piece);
  p.SetPieceLayArea(&a);
  p.SetUnitLayout(unit);
  p.SetUnitLayArea(&b);
  p.SetDispSet(&c);
  p.SetData(&d);
  // A null argument is ignored, so these setters can replace a pointer but cannot take it away.
  p.SetHead(nullptr);
  p.SetPieceLayout(nullptr);
  p.SetPieceLayArea(nullptr);
  p.SetUnitLayout(nullptr);
  p.SetUnitLayArea(nullptr);
  p.SetDispSet(nullptr);
  p.SetData(nullptr);
  ZOB_CPRFBChohyoAttrParm q;
  // Assignment copies the addresses only. Both records then refer to the same outside data, which
  // must outlive them.
  q = p;
  EXPECT_EQ(q.GetHead(), head);
  EXPECT_EQ(q.GetPieceLayout(), piece);
  EXPECT_EQ(q.GetPieceLayArea(), &a);
  EXPECT_EQ(q.GetUnitLayout(), unit);
  EXPECT_EQ(q.GetUnitLayArea(), &b);
  EXPECT_EQ(q.GetDispSet(), &c);
  EXPECT_EQ(q.GetData(), &d);
}

TEST(ZobRecords, NodeParmAppendsAndCopiesItsOwnArray) {
  // These addresses point at no real node. That works because the record merely stores and
  // compares them; code that followed them would crash.
  B_FigNode* n1 = reinterpret_cast<B_FigNode*>(0x1000);
  B_FigNode* n2 = reinterpret_cast<B_FigNode*>(0x2000);
  ZOB_CPRFBChoAddNodeParm p;
  EXPECT_EQ(p.m_nodes.allocInit, 16u);
  EXPECT_EQ(p.m_nodes.allocGrow, 16u);
  p.SetPoi({3.0, 4.0});
  p.SetNode(n1);
  p.SetNode(n2);
  ASSERT_EQ(p.m_nodes.GetSize(), 2u);
  EXPECT_EQ(p.m_nodes[0], n1);
  EXPECT_EQ(p.m_nodes[1], n2);
  ZOB_CPRFBChoAddNodeParm copy(p), assigned;
  // One node is put in first so that assignment has to replace the array. Appending would leave
  // three nodes instead of two.
  assigned.SetNode(n2);
  assigned = p;
  // The source grows to three nodes after the copies were taken. Both copies staying at two proves
  // that they do not share its array.
  p.SetNode(n1);
  EXPECT_EQ(copy.m_nodes.GetSize(), 2u);
  ASSERT_EQ(assigned.m_nodes.GetSize(), 2u);
  EXPECT_EQ(assigned.m_nodes[1], n2);
  EXPECT_EQ(assigned.m_poi.y, 4.0);
}

TEST(ZobRecords, ReportLayoutElementsAndIndexChecks) {
  ZOB_CPRFBChohaizuAttrParm p;
  EXPECT_EQ(p.GetDrawAreaOnly(), 0);
  // A new record has no elements, so even index 0 is out of range.
  EXPECT_TRUE(raisesInvalidArg([&] { p.CHZ_Elem(0); }));
  ZOB_PRFAB_Chohaizu_Elem e;
  EXPECT_EQ(e.word0, 0);
  EXPECT_EQ(e.word1, -1);
  // The area starts inside out, with x1 at 1e50 and y2 at -1e50, so it holds no point. A minimum
  // or maximum taken against a real coordinate then yields that coordinate.
  EXPECT_EQ(e.area.x1, 1e50);
  EXPECT_EQ(e.area.y2, -1e50);
  e.text = "配置";
  p.CHZ_Elem().Add(e);
  p.SetDrawAreaOnly(1);
  ZOB_CPRFBChohaizuAttrParm q;
  q = p;
  // Self-assignment must keep the element: a copy that emptied the target first would lose its own
  // source.
  q = q;
  EXPECT_EQ(q.CHZ_Elem(0).text, "配置");
  EXPECT_EQ(q.GetDrawAreaOnly(), 1);
  EXPECT_TRUE(raisesInvalidArg([&] { q.CHZ_Elem(-1); }));
  EXPECT_TRUE(raisesInvalidArg([&] { q.CHZ_Elem(1); }));
  // The element list sits at the very start of the record, so both have the same address.
  EXPECT_EQ(static_cast<void*>(&p.CHZ_Elem()), static_cast<void*>(&p));
}

TEST(ZobRecords, AreasAndFlexibleDuctRecordsStartAsDescribed) {
  ZOB_CPRFBPipeDrawRemakeMoveParm remake(nullptr);
  EXPECT_EQ(remake.GetOldArea().x1, 1e50);
  EXPECT_EQ(remake.GetNewArea().y2, -1e50);
  EXPECT_EQ(static_cast<void*>(&remake.GetOldArea()), static_cast<void*>(&remake));
  ZOB_CPRFBPipeDrawXYScaleMoveParm move;
  // Here the area begins 8 bytes into the record, unlike the record above, whose old area is at
  // offset 0.
  EXPECT_EQ(reinterpret_cast<char*>(&move.GetCurArea()), reinterpret_cast<char*>(&move) + 8);
  move.SetCurArea(ZOB_CPRFBPipeDrawArea({1, 2}, 3, 4));
  EXPECT_EQ(move.GetCurArea().GetBase().y, 2.0);
  EXPECT_EQ(move.GetCurArea().GetHeight(), 4.0);
  // Setting the current area leaves the new area at its starting width of zero.
  EXPECT_EQ(move.GetNewArea().GetWidth(), 0.0);

  ZOB_GetFlexKeito flex;
  // In all three ends -1 marks the ids and the w values as unset, while word and the coordinates
  // start at zero.
  for (const tagZOB_FlexKeitoEnd* end : {&flex.end0, &flex.end1, &flex.end2}) {
    EXPECT_EQ(end->id1, -1);
    EXPECT_EQ(end->id2, -1);
    EXPECT_EQ(end->w1, -1);
    EXPECT_EQ(end->w2, -1);
    EXPECT_EQ(end->word, 0);
    EXPECT_EQ(end->p2.z, 0.0);
  }
  ZOB_CGetBokiArea area;
  EXPECT_EQ(area.word1, 1);
  ZOB_BziGetFlexKukanInfo kukan;
  EXPECT_EQ(kukan.s1, -1);
  EXPECT_EQ(kukan.word, 0);
}

// A leader's form keeps kind 56 and its own copy of the points; tip and words travel with it.
TEST(ZobRecords, LeaderCreationCopiesFormTipAndWords) {
  ZOB_CBokiLeadCreateParm src;
  EXPECT_EQ(src.form.kind, 56u);
  EXPECT_EQ(src.form.GetNum(), 0u);
  EXPECT_EQ(src.tip.id1, -1);
  src.form.Add({1, 2, 0});
  src.form.Add({3, 4, 0});
  src.tip.id2 = 7;
  src.tip.size1.Set(2, 1.5, 3, 30, 0);
  // The words become 10 to 15, so the last one, checked below, is 15.
  for (int i = 0; i < 6; ++i) src.words[i] = 10 + i;

  ZOB_CBokiLeadCreateParm copy(src);
  ZOB_CBokiLeadCreateParm assigned;
  // A point already in the target must disappear on assignment; otherwise the count would be 3,
  // not 2.
  assigned.form.Add({9, 9, 9});
  assigned = src;
  assigned = assigned;
  for (const ZOB_CBokiLeadCreateParm* p : {&copy, &assigned}) {
    EXPECT_EQ(p->form.kind, 56u);
    ASSERT_EQ(p->form.GetNum(), 2u);
    // Different blocks mean that each form owns its points. With a shared block, a change or
    // release through one form would affect the other.
    EXPECT_NE(p->form.block, src.form.block);
    EXPECT_EQ(p->form.GetPt(1).y, 4);
    EXPECT_EQ(p->tip.id2, 7);
    EXPECT_EQ(p->tip.size1.width, 1.5);
    EXPECT_EQ(p->words[5], 15);
  }
  // Moving the source's first point to x = 5 leaves the copy at its earlier x = 1.
  src.form.SetPt(0, {5, 5, 5});
  EXPECT_EQ(copy.form.GetPt(0).x, 1);
}

// The changed-vector record gives back its arrays and both host blocks (the sanitizer's leak
// check sees any it keeps).
TEST(ZobRecords, VectorChangeRecordFreesItsBlocks) {
  auto info = std::make_unique<ZOB_CVectChangeInfo>();
  info->block1 = lmemAlloc(64);
  info->block2 = lmemAlloc(16);
  ASSERT_NE(info->block1, nullptr);
  // Byte 15 is the last of the 16 requested, and reading zero there shows that the block arrives
  // cleared.
  EXPECT_EQ(static_cast<uint8_t*>(info->block2)[15], 0);
  // The arrays and the form get content so that they hold memory of their own for the destructor
  // to release.
  info->bytes.Add(1);
  info->points.Add(tagRPT3{1, 2, 3});
  info->form.Add({1, 1, 1});
  // Runs the destructor here, which releases both blocks; the test must not free them itself.
  info.reset();
  EXPECT_EQ(lmemFree(nullptr), 1);
}

// The inline members and the vector of rows are exported by the library, by their C++ names.
TEST(ZobRecords, LibraryExportsTheInlineMembers) {
  // The variable must name the folder holding the built library. The assertion stops the test
  // before a null pointer could reach std::string.
  const char* dir = std::getenv("HS_LIB_DIR");
  ASSERT_NE(dir, nullptr);
  // RTLD_NOW resolves the library's undefined functions while loading, so a missing one fails here
  // with a message from dlerror and not at a later call.
  void* lib = dlopen((std::string(dir) + "/libaerolith.so").c_str(), RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(lib, nullptr) << dlerror();
  // These are mangled C++ names, which include the parameter types, so changing a signature
  // changes the exported name. In the first one, 14 is the length of the class name, C1 the
  // constructor and v an empty parameter list.
  const char* names[] = {
      "_ZN14ZOB_CPrfabInfoC1Ev",
      "_ZN14ZOB_CPrfabInfoC1ERK28tagZOB_FigAttrBzi_GPrfabInfo",
      "_ZNK14ZOB_CPrfabInfo10GetPieceNoEv",
      "_ZN14ZOB_CSeiatuRec5ClearEv",
      "_ZN15ZOB_CSeiatuInfoD1Ev",
      "_ZN17ZOB_CGrpSAttrParm7SetHeadEP21tagZ_FigAttrGrpS_HeadP24tagZ_FigAttrGrpS_HeadFlg",
      "_ZN25ZOB_CPRFBChohaizuAttrParm8CHZ_ElemEi",
      "_ZN23ZOB_CPRFBChoAddNodeParm7SetNodeEP9B_FigNode",
      "_ZN19ZCM_CBurringPipeSet9SetWalkedEh",
      "_ZN23ZOB_CBokiLeadCreateParmC1ERKS_",
      "_ZN23ZOB_CBokiLeadCreateParmaSERKS_",
      "_ZN19ZOB_CVectChangeInfoD1Ev",
      "_ZNSt6vectorI14ZOB_CSeiatuRecSaIS0_EE9push_backERKS0_",
  };
  // EXPECT lets the loop go on after a failure, so one run lists every name that is missing.
  for (const char* n : names) EXPECT_NE(dlsym(lib, n), nullptr) << n;
  dlclose(lib);
}

}  // namespace
