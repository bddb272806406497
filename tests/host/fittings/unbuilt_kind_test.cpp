// Members of an opened drawing answer what they are (their code, flags, kind, usage, the kind
// messages) from what the file kept, without the part engine building them: a walk asking every
// member of a large drawing what it is builds none. The answers are the ones the built members
// give, and stay right once a member is built, changed, the change undone, and saved and opened.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "figstate_pending.h"
#include "part_drawing.h"
#include "partengine_internal.h"
#include "temp_folder.h"
#include "member_msgs.h"
#include "zbzi.h"
#include "zfg_chgyoto.h"
#include "zfg_sizechg.h"
#include "zfg_support.h"

namespace {

struct Answers {
  std::string code;
  uint32_t flag = 0, partFlag = 0;
  uint16_t kind = 0;
  int16_t usage = 0;
  uint8_t sysKind = 0;
  int straight = 0, rect = 0, round = 0, pipe = 0, twin = 0, reib = 0, sheath = 0, boxSleeve = 0, roundSleeve = 0, support = 0;
  bool operator==(const Answers&) const = default;
};

Answers ask(B_FigNode* n) {
  Answers a;
  char code[16] = {};
  Z_CBziComn part;
  if (part.SetNode(n) != 1) return a;
  if (part.GetBuzaiCode(code) == 1) a.code = code;
  a.flag = part.GetFlag();
  a.partFlag = part.GetPartFlag();
  a.kind = zfigBziKindCode(n);
  a.usage = part.GetBziYoto();
  a.sysKind = part.GetBziYotoGrp();
  a.straight = bobjSend(n, ZFG_MSG_IS_STRAIGHT, nullptr);
  a.rect = bobjSend(n, ZFG_MSG_IS_RECT_DUCT, nullptr);
  a.round = bobjSend(n, ZFG_MSG_IS_ROUND_DUCT, nullptr);
  a.pipe = bobjSend(n, ZFG_MSG_IS_PIPE, nullptr);
  a.twin = bobjSend(n, ZFG_MSG_IS_TWIN_TUBE, nullptr);
  a.reib = bobjSend(n, ZFG_MSG_IS_REIB_PIPE, nullptr);
  a.sheath = bobjSend(n, ZFG_MSG_IS_SHEATH_PIPE, nullptr);
  a.boxSleeve = bobjSend(n, ZFG_MSG_IS_RECT_SLEEVE, nullptr);
  a.roundSleeve = bobjSend(n, ZFG_MSG_IS_ROUND_SLEEVE, nullptr);
  a.support = bobjSend(n, ZFG_MSG_IS_SUPPORT, nullptr);
  return a;
}

std::string show(const Answers& a) {
  char b[256];
  std::snprintf(b, sizeof b,
                "%s flag %x part %x kind %04x usage %d/%d rect %d round %d pipe %d twin %d reib %d sheath %d sleeves "
                "%d/%d support %d",
                a.code.c_str(), a.flag, a.partFlag, a.kind, a.usage, a.sysKind, a.rect, a.round, a.pipe, a.twin,
                a.reib, a.sheath, a.boxSleeve, a.roundSleeve, a.support);
  return b;
}

class UnbuiltKind : public PartDrawing {
 protected:
  // A member along (0, y) - (2000, y) of the code; refrigerant and sheath lines take the pair.
  B_FigNode* member(const char* code, double y, uint16_t w, uint16_t h, uint8_t sysKind, int16_t usage,
                    double gas = 0, double liquid = 0) {
    tagACD_BziCreateParm rec;
    tagACD_BziAttrRec attr;
    partRecord(&rec, &attr, zum, sheet, code, {0, y, 0}, {{2000, y, 0}, {0, y, 1}});
    sizes(&attr, w, h, sysKind, usage);
    for (double& v : attr.refr1) v = gas;
    for (double& v : attr.refr2) v = liquid;
    return bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
  }
  void reopen() {
    std::string error;
    ASSERT_TRUE(hs::fig::saveDrawing(file, &error)) << error;
    hs::resetAll();
    ASSERT_TRUE(hs::fig::openDrawing(file, &error)) << error;
    zum = hs::fig::currentDrawing();
    sheet = zum->firstSheet;
  }
  TempFolder folder{"unbuilt_kind"};
  std::string file = folder.file("kinds.db");
};

TEST_F(UnbuiltKind, EveryKindAnswersAsBuiltWithoutBeingBuilt) {
  struct Case {
    const char* what;
    const char* code;
    uint16_t w, h;
    uint8_t sysKind;
    int16_t usage;
    double gas, liquid;
    uint16_t kind;   // the kind code the member is made as
  } cases[] = {
      {"a rectangular duct", "DDCTD01STT", 400, 300, 2, 3, 0, 0, 0x0000},
      {"a round duct", "DSPID01STT", 300, 0, 3, 1, 0, 0, 0x1000},
      {"a pipe", "PIPEPSGP", 50, 0, 0, 5, 0, 0, 0x2000},
      {"a twin tube", "ZCU1HFK001", 0, 0, 0, 0, 15.88, 9.52, 0x3000},
      {"a gas tube alone", "ZCU1HFK001", 0, 0, 0, 0, 15.88, 0, 0x7000},
      {"a liquid tube alone", "ZCU1HFK001", 0, 0, 0, 0, 0, 9.52, 0x7000},
      {"a sheath pipe", "PFLXCDP001", 0, 0, 0, 0, 28, 22, 0x8000},
      {"a box sleeve", "SLEBDCTB00", 500, 400, 2, 0, 0, 0, 0x4000},
      {"a round sleeve", "SLEBSPIS00", 500, 400, 2, 0, 0, 0, 0x5000},
  };
  std::vector<uint32_t> ids;
  std::vector<Answers> built;
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    B_FigNode* n = member(c.code, double(i) * 1000, c.w, c.h, c.sysKind, c.usage, c.gas, c.liquid);
    ASSERT_TRUE(n) << c.what;
    ids.push_back(n->id);
    built.push_back(ask(n));
    EXPECT_EQ(built.back().code, c.code) << c.what;
    EXPECT_EQ(built.back().kind, c.kind) << c.what;
  }
  EXPECT_EQ(built[0].straight, 1);
  EXPECT_EQ(built[2].straight, 1);
  EXPECT_EQ(built[0].rect, 1);
  EXPECT_EQ(built[0].usage, 3);
  EXPECT_EQ(built[2].pipe, 1);
  EXPECT_EQ(built[2].usage, 5);
  EXPECT_EQ(built[3].twin, 1);
  EXPECT_EQ(built[4].reib, 1);
  EXPECT_EQ(built[7].boxSleeve, 1);
  EXPECT_EQ(built[8].roundSleeve, 1);

  ASSERT_NO_FATAL_FAILURE(reopen());
  for (size_t i = 0; i < ids.size(); ++i) {
    SCOPED_TRACE(cases[i].what);
    B_FigNode* n = bfigNode(zum, ids[i]);
    ASSERT_TRUE(n);
    ASSERT_TRUE(hs::fig::engineStatePending(n));
    const Answers opened = ask(n);
    EXPECT_EQ(opened, built[i]) << show(opened) << " against " << show(built[i]);
    EXPECT_TRUE(hs::fig::engineStatePending(n)) << "asking what it is built the member";
    // Built now (its geometry asked for): the same answers.
    ASSERT_NE(hs::fit::partOf(n), nullptr);
    EXPECT_FALSE(hs::fig::engineStatePending(n));
    const Answers after = ask(n);
    EXPECT_EQ(after, built[i]) << show(after) << " against " << show(built[i]);
  }
}

// A usage changed on an opened member is what it answers; the change undone, the member answers
// its kept usage again, and a save and open keeps what the drawing then held.
TEST_F(UnbuiltKind, AUsageChangedUndoneAndSavedIsAnsweredAsItStands) {
  B_FigNode* a = member("PIPEPSGP", 0, 50, 0, 0, 5);
  B_FigNode* b = member("PIPEPSGP", 1000, 50, 0, 0, 5);
  ASSERT_TRUE(a && b);
  const uint32_t ia = a->id, ib = b->id;
  ASSERT_NO_FATAL_FAILURE(reopen());
  a = bfigNode(zum, ia);
  b = bfigNode(zum, ib);
  ASSERT_EQ(Z_CBziComn(a).GetBziYoto(), 5);
  burPartition();
  ASSERT_EQ(zfgBziChgYoto(a, 7, nullptr, nullptr, 0), 1);
  ASSERT_EQ(zfgBziChgYoto(b, 8, nullptr, nullptr, 0), 1);
  EXPECT_EQ(Z_CBziComn(a).GetBziYoto(), 7);
  EXPECT_EQ(Z_CBziComn(b).GetBziYoto(), 8);
  burPartition();
  BLI_CNotePilot pilot(zum);
  ASSERT_EQ(pilot.Undo(), 1);
  EXPECT_EQ(Z_CBziComn(a).GetBziYoto(), 5);
  EXPECT_EQ(Z_CBziComn(b).GetBziYoto(), 5);
  EXPECT_EQ(ask(a).pipe, 1);
  ASSERT_EQ(zfgBziChgYoto(b, 9, nullptr, nullptr, 0), 1);
  ASSERT_NO_FATAL_FAILURE(reopen());
  EXPECT_EQ(Z_CBziComn(bfigNode(zum, ia)).GetBziYoto(), 5);
  EXPECT_EQ(Z_CBziComn(bfigNode(zum, ib)).GetBziYoto(), 9);
  EXPECT_TRUE(hs::fig::engineStatePending(bfigNode(zum, ib)));
}

// A link to another figure and an alternate attribute written on an opened member leave it to be
// built when asked (the engine builds nothing of them); undone after the member was built, it is
// built again from the data it had, with the same axis and ports.
TEST_F(UnbuiltKind, ALinkOrAlternateAttributeLeavesTheMemberToBeBuiltAndUndoBuildsItAgain) {
  B_FigNode* a = member("DDCTD01STT", 0, 400, 300, 2, 3);
  B_FigNode* b = member("PIPEPSGP", 1000, 50, 0, 0, 5);
  ASSERT_TRUE(a && b);
  const uint32_t ia = a->id, ib = b->id;
  const std::vector<tagRPT3> axis = hs::fit::partOf(a)->axis;
  ASSERT_NO_FATAL_FAILURE(reopen());
  a = bfigNode(zum, ia);
  b = bfigNode(zum, ib);
  burPartition();
  ASSERT_EQ(bfigSetConnect(a, 7, b), 1);
  const uint8_t mark = 1;
  BFG_AttrInfo info;
  info.length = 1;
  info.kind = 0x7777;
  ASSERT_EQ(bfigAltAttrAdd(b, &info, &mark), 1);
  EXPECT_TRUE(hs::fig::engineStatePending(a));
  EXPECT_TRUE(hs::fig::engineStatePending(b));
  // Built after the change, then the change undone: the data before it come back and are built.
  ASSERT_NE(hs::fit::partOf(a), nullptr);
  ASSERT_NE(hs::fit::partOf(b), nullptr);
  burPartition();
  BLI_CNotePilot pilot(zum);
  ASSERT_EQ(pilot.Undo(), 1);
  EXPECT_EQ(hs::fig::data(a)->links.count(7), 0u);
  EXPECT_EQ(hs::fig::data(b)->altAttrs.count(0x7777), 0u);
  for (B_FigNode* n : {a, b}) {
    const hs::fit::PartState* st = hs::fit::partOf(n);
    ASSERT_NE(st, nullptr);
    EXPECT_EQ(st->ports.size(), 2u);
  }
  const hs::fit::PartState* st = hs::fit::partOf(a);
  ASSERT_EQ(st->axis.size(), axis.size());
  for (size_t k = 0; k < axis.size(); ++k) EXPECT_LT(st->axis[k].Sub(axis[k]).Length(), 1e-9) << k;
  EXPECT_EQ(Z_CBziComn(b).GetBziYoto(), 5);
}

}  // namespace
