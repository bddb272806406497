// Member information readers and part-code tests, answered from what the drawing holds.
#include <cstring>

#include "Acmdrolb.h"
#include "codekit.h"
#include "part_drawing.h"
#include "member_msgs.h"
#include "ventui.h"
#include "drawing_view.h"
#include "figure_maker.h"
#include "AcmdRootMember.h"
#include "AcmdRouteSizeRec.h"

namespace {

using Members = PartDrawing;

// The last two arguments given to the part engine come back as the class and usage, while the
// category is worked out by the reader: the pipe made with class 0 and usage 4 answers category
// 24, the duct made with 2 and 1 answers category 1.
TEST_F(Members, RouteAttributesOfParts) {
  B_FigNode* d = part("DDCTD01STT", {0, 0, 0}, {2000, 0, 0}, 400, 300, 2, 1);
  B_FigNode* r = part("DSPID01STT", {0, 1000, 0}, {2000, 1000, 0}, 200, 0, 3, 2);
  B_FigNode* p = part("PIPEPVPD", {0, 2000, 0}, {2000, 2000, 0}, 50, 0, 0, 4);
  ASSERT_TRUE(d && r && p);
  struct Case {
    B_FigNode* node;
    uint8_t cls, category;
    int16_t usage;
  } cases[] = {{d, 2, 1, 1}, {r, 3, 2, 2}, {p, 0, 24, 4}};   // duct rows 1, 2; pipe row 4 drain
  for (const auto& c : cases) {
    // The starting values 9 and -9 match no expected class, category or usage, so an output the
    // reader left unwritten would fail the comparison.
    uint8_t cls = 9, cat = 9, sub = 9;
    int16_t usage = -9;
    EXPECT_EQ(acmdGetMemberRouteAttr(c.node, tagRPT{}, &cls, &cat, &usage, &sub), 1);
    EXPECT_EQ(cls, c.cls);
    EXPECT_EQ(cat, c.category);
    EXPECT_EQ(usage, c.usage);
  }
  // Class byte 1 counts as piping.
  B_FigNode* f = figure();
  // This route is stored by hand: class 1 must be reported as 0, usage 5 becomes category 21, and
  // the sub kind 7 passes through unchanged.
  ZBA_Route route{};
  route.sysClass = 1;
  route.subKind = 7;
  route.usage = 5;
  put(f, BZA_ROUTE, route);
  uint8_t cls = 9, cat = 9, sub = 0;
  int16_t usage = 0;
  EXPECT_EQ(acmdGetMemberRouteAttr(f, tagRPT{}, &cls, &cat, &usage, &sub), 1);
  EXPECT_EQ(cls, 0);
  EXPECT_EQ(cat, 21);
  EXPECT_EQ(sub, 7);
  // A dead member answers nothing.
  ASSERT_EQ(bobjDelete(d, 0), 0);
  // The outputs still hold category 21 and sub kind 7 from the read above, so the zero sum shows
  // that a refused call also clears them.
  EXPECT_EQ(acmdGetMemberRouteAttr(d, tagRPT{}, &cls, &cat, &usage, &sub), 0);
  EXPECT_EQ(cls + cat + usage + sub, 0);
}

// The sizes given to the engine must come back through the member id for either end. The kind of
// plan held by the drawing's side decides whether the two are exchanged: the 500 x 250 duct reads
// 500, 250 under plan 0 and 250, 500 under plan 2.
TEST_F(Members, EndSizesOfEngineParts) {
  B_FigNode* d = duct({0, 0, 0}, {2000, 0, 0}, 500, 250);
  B_FigNode* r = part("DSPID01STT", {0, 1000, 0}, {2000, 1000, 0}, 200, 0, 3, 2);
  B_FigNode* p = part("PIPEPVPD", {0, 2000, 0}, {2000, 2000, 0}, 65, 0, 0, 4);
  B_FigNode* q = part("JREIR01STT", {0, 3000, 0}, {2000, 3000, 0}, 0, 0, 0, 5);
  ASSERT_TRUE(d && r && p);
  // A section reads the engine's duct ends (orientation 0) with the sizes exchanged.
  struct Case {
    B_FigNode* node;
    int16_t end;
    int32_t plan;
    int16_t size1, size2;
  } cases[] = {{d, 1, 0, 500, 250}, {d, 0, 2, 250, 500}, {r, 0, 0, 200, 0}, {p, 0, 0, 65, 65},
               {p, 1, 2, 65, 65}};
  for (const auto& c : cases) {
    // The reader takes the plan kind from the drawing and not from an argument, so it has to be
    // set before the call. A pipe's single size fills both fields, which is why exchanging them
    // under plan 2 still gives 65, 65.
    zum->side.SetKindOfPlan(c.plan);
    tagACD_RouteSize s{};
    acmdReadMemberConnectInfo(zum, int32_t(c.node->id), c.end, &s);
    EXPECT_EQ(s.size1, c.size1) << c.node->id << " end " << c.end << " plan " << c.plan;
    EXPECT_EQ(s.size2, c.size2) << c.node->id << " end " << c.end << " plan " << c.plan;
  }
  // The table ends on plan 2; going back to 0 keeps that state out of the refrigerant read.
  zum->side.SetKindOfPlan(0);
  if (q) {   // refrigerant pieces need both diameters; an engine without them makes none
    tagACD_RouteSize s{};
    s.size1 = 7;
    acmdReadMemberConnectInfo(zum, int32_t(q->id), 0, &s);
    EXPECT_EQ(s.size1, 0);   // the record is cleared first
  }
}

// The end items that the part engine writes are read by byte position elsewhere (the pick
// adjustment at a member's end): duct items carry width and height at 8 and 10 and the no-size
// byte at 25, pipe items the size at 6 and the no-size byte at 19.
TEST_F(Members, EngineEndItemsKeepTheirBytePositions) {
  B_FigNode* d = duct({0, 0, 0}, {2000, 0, 0}, 500, 250);
  B_FigNode* p = part("PIPEPVPD", {0, 2000, 0}, {2000, 2000, 0}, 65, 0, 0, 4);
  ASSERT_TRUE(d && p);
  auto word = [](std::vector<uint8_t> b, size_t pos) {
    // Low byte first: 500 is stored as F4 01, and 0xF4 | (0x01 << 8) gives 500 again.
    return static_cast<int16_t>(b[pos] | (b[pos + 1] << 8));
  };
  const std::vector<uint8_t> de = hs::test::attrGroup(d, BZA_DUCT_ENDS);
  // At least two items of 32 bytes, one for each end of the straight. These are assertions that
  // stop the test, because the loop indexes up to i + 25 and would run past a short or uneven
  // group.
  ASSERT_GE(de.size(), 64u);
  ASSERT_EQ(de.size() % 32, 0u);
  for (size_t i = 0; i < de.size(); i += 32) {
    EXPECT_EQ(word(de, i + 8), 500);
    EXPECT_EQ(word(de, i + 10), 250);
    EXPECT_EQ(de[i + 25], 0);
  }
  const std::vector<uint8_t> pe = hs::test::attrGroup(p, BZA_PIPE_ENDS);
  // The same guard for pipe items, which are 24 bytes long: two of them make 48.
  ASSERT_GE(pe.size(), 48u);
  ASSERT_EQ(pe.size() % 24, 0u);
  for (size_t i = 0; i < pe.size(); i += 24) {
    EXPECT_EQ(word(pe, i + 6), 65);
    EXPECT_EQ(pe[i + 19], 0);
  }
}

// Groups are written by hand here to reach states that the engine-made parts above don't show: a
// turned orientation, a no-size mark, two items for one end, and a family without end sizes.
TEST_F(Members, EndSizesByOrientationNoSizeAndFamily) {
  B_FigNode* rect = figure();
  // The top digit of the basic word picks the family, and with it the end group that is read: 0
  // for rectangular ducts, 2 for pipes and 3 for refrigerant pipes. With 5, used further down,
  // both whole-number sizes read 0.
  put(rect, BZA_BASIC, basic(0x0000));
  ZBA_DuctEnd e0{}, e1{}, e1b{};
  // With orientation 2 the reader exchanges the stored 600, 300 and answers 300, 600.
  e0.end = 0, e0.size1 = 600, e0.size2 = 300, e0.orient = 2;   // held height first
  e1.end = 1, e1.size1 = 600, e1.size2 = 300, e1.noSize = 1;
  e1b = e1;
  e1b.noSize = 0;
  e1b.size1 = 450;   // a later item of the same end counts
  put(rect, BZA_DUCT_ENDS, std::vector<ZBA_DuctEnd>{e0, e1, e1b});

  B_FigNode* pipe = figure(FIG_KIND_MEMBER_600);
  put(pipe, BZA_BASIC, basic(0x2010));
  ZBA_PipeEnd p0{};
  // The stored size 40 must not show through: the no-size mark makes the read answer 0, 0.
  p0.end = 0, p0.size = 40, p0.noSize = 1;
  put(pipe, BZA_PIPE_ENDS, std::vector<ZBA_PipeEnd>{p0});

  B_FigNode* refr = figure();
  put(refr, BZA_BASIC, basic(0x3000));
  ZBA_ReibEnd r0{};
  r0.end = 1, r0.sizeA = 9.52f, r0.sizeB = 15.88f;
  put(refr, BZA_REIB_ENDS, std::vector<ZBA_ReibEnd>{r0});

  B_FigNode* other = figure();
  put(other, BZA_BASIC, basic(0x5000));

  // Each read starts from a record holding 5, 5, 1.5, 1.5: the cases show what is written.
  struct Case {
    B_FigNode* node;
    int16_t end;
    int16_t size1, size2;
    float sizeA, sizeB;
  } cases[] = {
      {rect, 0, 300, 600, 1.5f, 1.5f},  {rect, 1, 450, 300, 1.5f, 1.5f},
      {pipe, 0, 0, 0, 1.5f, 1.5f},      {refr, 1, 0, 0, 9.52f, 15.88f},   // refrigerant: cleared first
      {other, 0, 0, 0, 1.5f, 1.5f},
  };
  // For ducts, pipes and the other family the whole-number sizes are overwritten and the 1.5
  // values survive. The refrigerant read replaces the 1.5 values and leaves 0 where the 5s were. A
  // caller that reuses a record therefore keeps old diameters unless the member is a refrigerant
  // pipe.
  for (const auto& c : cases) {
    tagACD_RouteSize s{};
    s.size1 = s.size2 = 5;
    s.sizeA = s.sizeB = 1.5;
    acmdReadMemberConnectInfo(zum, int32_t(c.node->id), c.end, &s);
    EXPECT_EQ(s.size1, c.size1) << c.node->id;
    EXPECT_EQ(s.size2, c.size2) << c.node->id;
    // The item holds the diameters as float and the record holds them as double. 9.52f widened is
    // not equal to the double 9.52, so the value is narrowed again before comparing.
    EXPECT_FLOAT_EQ(float(s.sizeA), c.sizeA) << c.node->id;
    EXPECT_FLOAT_EQ(float(s.sizeB), c.sizeB) << c.node->id;
  }
}

TEST_F(Members, JoinedMembersAndLineForm) {
  B_FigNode* a = duct({0, 0, 0}, {2000, 0, 0});
  B_FigNode* b = duct({2000, 0, 0}, {4000, 0, 0});
  ASSERT_TRUE(a && b);
  // Joining runs after both ducts exist, since it looks for what meets the ends of b. It is called
  // for b alone, yet the reads below start from a, so the connection has to be recorded on both
  // members.
  zfigSetBziSetugoInfo(b, 0, 0, nullptr, nullptr);
  int32_t id = int32_t(a->id), joined = -1;
  int16_t kindWord = 0;
  uint8_t connKind = 9;
  acmdReadConnectedMemberInfo(zum, &id, 1, &joined, &kindWord, &connKind);
  EXPECT_EQ(joined, int32_t(b->id));
  EXPECT_EQ(kindWord, 0x0010);   // the joined straight's kind word: rectangular family, straight
  EXPECT_EQ(connKind, 0);
  // An open end is told by id 0 together with kind word 255, so 255 must not be taken for a real
  // kind.
  acmdReadConnectedMemberInfo(zum, &id, 0, &joined, &kindWord, &connKind);   // the open end
  EXPECT_EQ(joined, 0);
  EXPECT_EQ(kindWord, 255);

  std::vector<tagACD_MemberConnect> all;
  acmdCollectMemberConnections(a, &all);
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0].member, b);
  // The member a is joined at its own end 1, so this 0 is not a's end number; it agrees with the
  // start of b, which is the end that touches a.
  EXPECT_EQ(all[0].ctrNo, 0);

  uint8_t entry[16] = {};
  EXPECT_EQ(acmdGetMemberEndConnect(a, 1, entry), 1);
  int32_t entryId;
  // The entry is handed over as raw bytes with the joined member's id in the first four. Copying
  // them out avoids reading an integer through a byte pointer.
  std::memcpy(&entryId, entry, 4);
  EXPECT_EQ(entryId, int32_t(b->id));
  EXPECT_EQ(acmdGetMemberEndConnect(a, 0, entry), 0);
  EXPECT_EQ(acmdGetMemberEndConnect(nullptr, 0, entry), 0);

  // Joined to a sanitary figure, or by a connection kind that is not usable.
  B_FigNode* f = figure();
  B_FigNode* sanitary = figure(FIG_KIND_MEMBER_600);
  ZBA_ConnEntry c0{}, c1{};
  c0.id = int32_t(sanitary->id), c0.ownEnd = 0, c0.kind = 1;
  // This entry names a live member, but kind 3 makes the reader answer id 0 while still reporting
  // the kind. A zero id therefore does not prove that the end has no entry.
  c1.id = int32_t(a->id), c1.ownEnd = 1, c1.kind = 3;
  put(f, BZA_CONNECT, std::vector<ZBA_ConnEntry>{c0, c1});
  id = int32_t(f->id);
  acmdReadConnectedMemberInfo(zum, &id, 0, &joined, &kindWord, &connKind);
  EXPECT_EQ(joined, int32_t(sanitary->id));
  EXPECT_EQ(kindWord, 244);
  acmdReadConnectedMemberInfo(zum, &id, 1, &joined, &kindWord, &connKind);
  EXPECT_EQ(joined, 0);
  EXPECT_EQ(connKind, 3);

  EXPECT_EQ(acmdReadMemberAttr(zum, a), 2);
  EXPECT_EQ(acmdReadMemberAttr(zum, f), 0);   // no basic attributes
  put(f, BZA_BASIC, basic(0x0000));
  ZBA_Route single{};
  // Line form 1 is answered as 1, where the engine-made duct above answers 2. Without the basic
  // group the answer is 0, so that group has to be stored before this read.
  single.lineForm = 1;
  put(f, BZA_ROUTE, single);
  EXPECT_EQ(acmdReadMemberAttr(zum, f), 1);
}

TEST_F(Members, StraightAcrossAConnection) {
  // Both joined straights end at the point: the second connection's member answers.
  B_FigNode* s1 = duct({0, 0, 0}, {1000, 0, 0});
  B_FigNode* s2 = duct({1000, 0, 0}, {1000, 800, 0});
  ASSERT_TRUE(s1 && s2);
  B_FigNode* m = figure();
  put(m, BZA_BASIC, basic(0x0000));
  ZBA_ConnEntry c0{}, c1{};
  // Kind 2 still takes part: s1 is found further down from its free start.
  c0.id = int32_t(s1->id), c0.kind = 2;
  c1.id = int32_t(s2->id), c1.ownEnd = 1, c1.kind = 0;
  put(m, BZA_CONNECT, std::vector<ZBA_ConnEntry>{c0, c1});
  int32_t id = int32_t(m->id), found = 0;
  tagRPT3 at{1000, 0, 0}, far{};
  // The point (1000, 0, 0) is the end of s1 and the start of s2. The answer is s2, and the far
  // point is its other end, (1000, 800, 0).
  EXPECT_EQ(acmdGetMemberSheetConnects(zum, &id, &found, &at, &far), 1);
  EXPECT_EQ(found, int32_t(s2->id));
  EXPECT_DOUBLE_EQ(far.y, 800);
  tagRPT3 start{0, 0, 0};
  // Only s1 has an end at the origin, so the far point is now the shared corner at x = 1000.
  EXPECT_EQ(acmdGetMemberSheetConnects(zum, &id, &found, &start, &far), 1);
  EXPECT_EQ(found, int32_t(s1->id));
  EXPECT_DOUBLE_EQ(far.x, 1000);
  tagRPT3 nowhere{5, 5, 5};
  found = 0;
  EXPECT_EQ(acmdGetMemberSheetConnects(zum, &id, &found, &nowhere, &far), 0);
  put(m, BZA_BASIC, basic(0x5010));   // only ducts, pipes and refrigerant pipes take part
  EXPECT_EQ(acmdGetMemberSheetConnects(zum, &id, &found, &at, &far), 0);
}

TEST_F(Members, DuctAttributeByte) {
  B_FigNode* d = duct({0, 0, 0}, {2000, 0, 0});
  uint8_t v = 9;
  acmdReadDuctAttrByte(zum, int32_t(d->id), &v);
  EXPECT_EQ(v, 0);
  B_FigNode* f = figure();
  put(f, BZA_BASIC, basic(0x1000));
  ZBA_Duct duct{};
  duct.flag36 = 7;
  put(f, BZA_DUCT, duct);
  acmdReadDuctAttrByte(zum, int32_t(f->id), &v);
  EXPECT_EQ(v, 7);
  // The duct group with its 7 stays on the figure and only the family changes. The 0 shows that
  // the family is tested before the group is used, and that the earlier 7 in v is overwritten.
  put(f, BZA_BASIC, basic(0x2000));
  acmdReadDuctAttrByte(zum, int32_t(f->id), &v);
  EXPECT_EQ(v, 0);
}

TEST_F(Members, DrainCategoryOfAMember) {
  B_FigNode* drain = part("PIPEPVPD", {0, 0, 0}, {1000, 0, 0}, 50, 0, 0, 4);   // row 4: 24
  B_FigNode* chilled = part("PIPEPSGP", {0, 500, 0}, {1000, 500, 0}, 50, 0, 0, 0);
  ASSERT_TRUE(drain && chilled);
  EXPECT_EQ(acmdGetMemberYotoCategory(drain), 1);
  EXPECT_EQ(acmdGetMemberYotoCategory(chilled), 0);
  B_FigNode* san = figure(FIG_KIND_MEMBER_600);
  ZBA_Route r{};
  // The figure kind matters as well as the usage: the chilled pipe made with row 0 answers 0,
  // while a sanitary member with usage 0 answers 1.
  r.usage = 0;   // classification 0 counts for sanitary members
  put(san, BZA_ROUTE, r);
  EXPECT_EQ(acmdGetMemberYotoCategory(san), 1);
  r.usage = 60;
  put(san, BZA_ROUTE, r);
  EXPECT_EQ(acmdGetMemberYotoCategory(san), 0);
}

// ---- part codes ----------------------------------------------------------------------------

TEST_F(Members, CapAndSocketCodesFromThePartTables) {
  struct Case {
    const char* family;
    const char* want;
    uint8_t kind;
  } cases[] = {{"JNEJ", "JNEJT01PLG", 1}, {"JTMR", "JTMRT01CO1", 2}, {"JTSP", "JTSPT01CO0", 2},
               {"ABCD", "ABCDT01CO0", 2}};
  for (const auto& c : cases) {
    // The code is completed in place, so the buffer needs room for ten characters and the
    // terminator. The zero fill matters because the copy below brings four letters and no end of
    // string.
    char buf[16] = {};
    std::memcpy(buf, c.family, 4);
    uint8_t kind = 0;
    // The four-letter family selects the ending and the kind: JNEJ gets a plug with kind 1, the
    // others a CO ending with kind 2. ABCD shows what a family without its own entry falls back
    // to, the same ending as JTSP.
    acmdRouteFindCapCode(sheet, buf, &kind);
    EXPECT_STREQ(buf, c.want);
    EXPECT_EQ(kind, c.kind);
  }
  char sock[16] = "ABCD";
  acmdRouteFindSocketCode(sheet, sock, 0);
  EXPECT_STREQ(sock, "ABCDT01SCT");
}

TEST_F(Members, CodeTests) {
  B_FigNode* cap = part("JTMRT01CAP", {0, 0, 0}, {100, 0, 0}, 50, 0, 0, 0);
  B_FigNode* co = part("JTMRT01CO1", {0, 500, 0}, {100, 500, 0}, 50, 0, 0, 0);
  ASSERT_TRUE(cap && co);
  // The second argument is what a cap answers with: 7 comes back as 7. The calls below pass 0 and
  // get 1, so a cap never looks like the 0 given for other parts.
  EXPECT_EQ(acmdRouteCapKind(cap, 7), 7);
  EXPECT_EQ(acmdRouteCapKind(co, 7), 0);
  EXPECT_EQ(acmdRouteIsJointFamilyPart(cap), 0);
  EXPECT_EQ(acmdRouteIsJointFamilyPart(co), 1);
  // Makes a figure that holds a part code and no geometry, so the tests below depend on the code
  // and the figure kind alone. The codes have ten characters, which leaves the twelve-byte copy
  // terminated.
  auto coded = [&](const char* code, uint32_t kind) {
    B_FigNode* f = figure(kind);
    ZBA_Common c{};
    std::strncpy(c.code, code, 12);
    put(f, BZA_COMMON, c);
    return f;
  };
  EXPECT_EQ(acmdRouteCapKind(coded("ABCDT01cap", FIG_KIND_MEMBER), 0), 1);
  EXPECT_EQ(acmdRouteCapKind(coded("ABCDT01BCA", FIG_KIND_MEMBER), 0), 1);
  // A cap code on the other member kind is refused, whereas the support test below accepts both
  // kinds. Both tests ignore upper and lower case.
  EXPECT_EQ(acmdRouteCapKind(coded("ABCDT01CAP", FIG_KIND_MEMBER_600), 0), 0);
  EXPECT_EQ(acmdIsSupportPart(coded("dsntbrktl0", FIG_KIND_MEMBER_600)), 1);
  EXPECT_EQ(acmdIsSupportPart(coded("DSNTUKEKC0", FIG_KIND_MEMBER)), 1);
  // One changed last character is enough to refuse the code, so the whole code counts and not just
  // its beginning.
  EXPECT_EQ(acmdIsSupportPart(coded("DSNTUKEKC1", FIG_KIND_MEMBER)), 0);
  EXPECT_EQ(acmdIsSupportPart(coded("DSNTSIJIL0", 0x480)), 0);
  EXPECT_EQ(acmdRouteIsJointFamilyPart(coded("jtmrt92s00", FIG_KIND_MEMBER)), 1);
  B_FigNode* pipe = part("PIPEPVPD", {0, 900, 0}, {1000, 900, 0}, 50, 0, 0, 4);
  EXPECT_EQ(acmdRouteIsPipeEndPiece(pipe), 0);   // a straight has two joints
  EXPECT_EQ(acmdRouteIsPipeEndPiece(nullptr), 0);
  EXPECT_EQ(acmdRouteIsBendLikeMember(pipe), 0);
}

TEST_F(Members, AdaptToTheCurrentLevel) {
  AGB_sCSys.SetAllLevels(2500);
  tagACD_RootMember end;
  end.sheet = sheet;
  end.seg = {{0, 0, 2500}, {1000, 0, 2500}};
  end.runKind = 2;
  EXPECT_EQ(acmdRouteIsVerticalRun(&end), 0);   // no member, not a drain pipe
  end.runKind = 3;
  EXPECT_EQ(acmdRouteIsVerticalRun(&end), 0);   // drain pipe at the level
  // The run now drops from 2500 to 2400, so one end has left the current level. The remaining
  // steps keep this segment and change only the member.
  end.seg.e.z = 2400;
  EXPECT_EQ(acmdRouteIsVerticalRun(&end), 1);
  end.node = duct({0, 0, 0}, {1000, 0, 0});
  EXPECT_EQ(acmdRouteIsVerticalRun(&end), 1);
  // The plug lies at height 0 just as the duct before it did, and still answers 0, so the kind of
  // part decides here and not the distance from the level.
  end.node = part("JNEJT01PLG", {0, 500, 0}, {50, 500, 0}, 50, 0, 0, 0);
  ASSERT_NE(end.node, nullptr);
  EXPECT_EQ(acmdRouteIsVerticalRun(&end), 0);
  bobjDelete(end.node, 0);
  // With no member this same segment answered 1. A deleted member must not be treated as no
  // member: the answer is 0.
  EXPECT_EQ(acmdRouteIsVerticalRun(&end), 0);
}

// The answer needs a matching run kind and a matching second argument. With run kind 2, arguments
// 3 and 4 are accepted; the same 3 is refused for run kinds 0 and 4.
TEST_F(Members, FortyFiveDegreeBranch) {
  tagACD_RootMember end;
  end.runKind = 2;
  end.endState = 2;
  EXPECT_EQ(acmdRouteEndIs45BranchFor(&end, 3), 1);
  EXPECT_EQ(acmdRouteEndIs45BranchFor(&end, 4), 1);
  EXPECT_EQ(acmdRouteEndIs45BranchFor(&end, 2), 0);
  EXPECT_EQ(acmdRouteEndIs45BranchFor(&end, 7), 0);   // out of range becomes 0
  end.runKind = 0;
  EXPECT_EQ(acmdRouteEndIs45BranchFor(&end, 3), 0);
  end.runKind = 4;
  EXPECT_EQ(acmdRouteEndIs45BranchFor(&end, 3), 0);
}

}  // namespace

namespace {

using LinkInfo = PartDrawing;

TEST_F(LinkInfo, StraightsJoinedInLine) {
  B_FigNode* a = duct({0, 0, 0}, {1000, 0, 0});
  B_FigNode* b = duct({1000, 0, 0}, {3000, 0, 0});
  B_FigNode* c = duct({3000, 0, 0}, {4500, 0, 0});
  B_FigNode* turn = duct({4500, 0, 0}, {4500, 2000, 0});
  B_FigNode* pipe = part("PIPEPVPD", {-800, 0, 0}, {0, 0, 0}, 400, 0, 0, 0);
  ASSERT_TRUE(a && b && c && turn);
  // All the ducts are made before the joining starts, so b can find a neighbour at both of its
  // ends.
  for (B_FigNode* n : {a, b, c, turn}) zfigSetBziSetugoInfo(n, 0, 0, nullptr, nullptr);
  (void)pipe;
  ZFG_BziLinkInfo info;
  // The middle duct is asked, so links must be followed both ways: a on its start side and c on
  // its end side. The lengths 1000, 2000 and 1500 give a run from 0 to 4500.
  ASSERT_EQ(bobjSend(b, ZFG_MSG_LINK_INFO, &info), 0);
  ASSERT_EQ(info.linkedCount, 2);
  EXPECT_EQ(info.linked[0], a);
  EXPECT_EQ(info.linked[1], c);
  EXPECT_EQ(info.tapLinked[0], a);
  EXPECT_EQ(info.tapLinked[1], c);
  EXPECT_DOUBLE_EQ(info.pt[0].x, 0);      // the run's far ends; the turn and the pipe stay out
  EXPECT_DOUBLE_EQ(info.pt[1].x, 4500);
  zfigBziLinkInfoFree(&info);

  ZFG_BziLinkInfo alone;
  // The turn touches c at x = 4500 but stands at a right angle to it, so it has no linked members
  // and its far point is its own end.
  ASSERT_EQ(bobjSend(turn, ZFG_MSG_LINK_INFO, &alone), 0);
  EXPECT_EQ(alone.linkedCount, 0);
  EXPECT_EQ(alone.tapLinked[0], nullptr);
  EXPECT_DOUBLE_EQ(alone.pt[1].y, 2000);
  B_FigNode* plain = figure();
  EXPECT_EQ(bobjSend(plain, ZFG_MSG_LINK_INFO, &alone), FIG_MSG_REFUSED);
}

}  // namespace

namespace {

using AttrQuery = PartDrawing;

TEST_F(AttrQuery, RepliesFromTheStoredGroups) {
  B_FigNode* f = figure();
  // No common group is stored; only the figure's code is set. The reply to the common query has to
  // be built from that code.
  hs::test::setCode(f, "DDCTD01STT");
  ZBA_LineWidth w{{5, 4, 3, 2, 1}};
  put(f, BZA_LINE_WIDTH, w);
  std::vector<ZBA_Vertex> radii(3);
  // Only the last of the three vertices is marked, so finding 450 at index 2 shows that the whole
  // group came back and not just its first item.
  radii[2].radius = 450;
  put(f, BZA_VERTEX, radii);
  struct Case {
    uint16_t group;
    int32_t count;
    uint32_t bytes;
  } cases[] = {{BZA_COMMON, 1, sizeof(ZBA_Common)},   // from the figure's part code
               {BZA_LINE_WIDTH, 1, sizeof(ZBA_LineWidth)},
               {BZA_VERTEX, 3, 3 * sizeof(ZBA_Vertex)},
               {BZA_ROUTE, 0, 0}};
  for (const auto& c : cases) {
    ZFG_BziAttrQuery q;
    q.code = static_cast<int16_t>(c.group);
    // A group that the figure doesn't hold is no refusal: the route query also returns 0, with
    // count 0 and no data. Callers have to look at the count before using the data.
    EXPECT_EQ(bobjSend(f, ZFG_MSG_ATTR_QUERY, &q), 0);
    EXPECT_EQ(q.count, c.count) << c.group;
    EXPECT_EQ(q.dataBytes, c.bytes) << c.group;
    EXPECT_EQ(q.data != nullptr, c.count > 0) << c.group;
    if (c.group == BZA_COMMON) {
      EXPECT_STREQ(static_cast<ZBA_Common*>(q.data)->code, "DDCTD01STT");
    } else if (c.group == BZA_LINE_WIDTH) {
      EXPECT_EQ(q.lineWidth[4], 1);   // small replies lie in the record
    } else if (c.group == BZA_VERTEX) {
      EXPECT_EQ(static_cast<ZBA_Vertex*>(q.data)[2].radius, 450);
    }
    // Called for every reply, including the empty one and the one lying inside the record, so the
    // release has to cope with data that was not allocated separately.
    zfigBziAttrQueryFree(&q);
  }
  ASSERT_EQ(bobjDelete(f, 0), 0);
  ZFG_BziAttrQuery q;
  q.code = BZA_COMMON;
  // Here the figure itself is gone, and the message is refused instead of answered with an empty
  // reply; the data pointer stays null.
  EXPECT_EQ(bobjSend(f, ZFG_MSG_ATTR_QUERY, &q), FIG_MSG_REFUSED);
  EXPECT_EQ(q.data, nullptr);
}

}  // namespace
