// The member kind codes of pipe and refrigerant parts (zfigBziGetSubID): every kind of the part
// tables answers the code of what it is, a straight pipe, a reducer or joint, an elbow, a tee, a
// flexible pipe, a flange or a valve, whatever shape code the part engine draws it with.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "figstore_internal.h"
#include "part_drawing.h"
#include "partindex_internal.h"

namespace {

// What each kind of pipe part is, by the leading characters of its kind (first match holds).
struct Expect {
  const char* family;   // empty: any family of the group
  const char* prefix;
  uint16_t sub;
};
constexpr Expect kPipeKinds[] = {
    {"PIPE", "", 0x2000},         // straight pipe
    {"", "T01SC", 0x2010},        // sockets join two ends in line: the reducer kind, sizes equal or not
    {"", "T01ESC", 0x2010},       // so do the eccentric ones
    {"", "T01NPL", 0x2010},       // the screwed joint on a tee's free end
    {"", "T01CAP", 0x2010},       // a cap joint with two ends
    {"", "T91", 0x2030},          // elbows
    {"", "T41", 0x2030},
    {"", "TX1", 0x2120},          // the any-angle elbow
    {"", "T92", 0x2040},          // tees
    {"", "T42", 0x2040},
    {"", "T93", 0x2040},          // crosses branch too
    {"", "T43", 0x2040},
    {"PFLX", "PFL", 0x2050},      // flexible pipe
    {"ZFLG", "", 0x2060},         // flanges
    {"ZVLV", "", 0x2070},         // valves
    {"ZVCA", "", 0x2070},
    {"JYOS", "T01EVL", 0x2070},   // the machine-room end valve
    {"ZCOK", "N", 0x2070},        // the branch stops of a water main
};
// Codes of the table that no pipe part may answer unless it is that kind.
constexpr uint16_t kNamedPipeKinds[] = {0x2000, 0x2010, 0x2020, 0x2030, 0x2040, 0x2050, 0x2060, 0x2070, 0x2080,
                                        0x2090, 0x2110, 0x2120, 0x2130, 0x2140, 0x2150, 0x2160, 0x2170};

const Expect* expected(const std::string& code) {
  const std::string fam = code.substr(0, 4), kind = code.substr(4);
  for (const Expect& e : kPipeKinds)
    if ((!*e.family || fam == e.family) && kind.compare(0, std::strlen(e.prefix), e.prefix) == 0) return &e;
  return nullptr;
}

bool named(uint16_t sub) {
  for (uint16_t k : kNamedPipeKinds)
    if (k == sub) return true;
  return false;
}

TEST(MemberSubKind, EveryPipePartOfTheTablesAnswersWhatItIs) {
  int checked = 0;
  for (const std::string& code : hs::parts::codes()) {
    Z_CBziSrch s;
    ASSERT_EQ(s.GetBziSrchData(code.c_str()), 1) << code;
    const tagZ_BziSrchData& d = s.Data();
    if ((d.subId & 0xF000) != BZI_SUB_PIPE) continue;
    SCOPED_TRACE(code);
    if (const Expect* e = expected(code)) {
      EXPECT_EQ(d.subId, e->sub) << std::hex << d.subId;
      ++checked;
    } else {
      // Caps, plugs and supports are none of the named kinds.
      EXPECT_FALSE(named(d.subId)) << std::hex << d.subId;
    }
  }
  EXPECT_GT(checked, 100);
}

TEST(MemberSubKind, RefrigerantStraightsAndJointsAnswerTheirOwnCodes) {
  struct Case {
    const char* code;
    uint16_t sub;
  } cases[] = {{"JREIR01STT", 0x3000}, {"JREIR01SCT", 0x3010}};
  for (const Case& c : cases) {
    Z_CBziSrch s;
    ASSERT_EQ(s.GetBziSrchData(c.code), 1) << c.code;
    EXPECT_EQ(s.Data().subId, c.sub) << c.code << " " << std::hex << s.Data().subId;
  }
}

class MemberSubKindOfMembers : public PartDrawing {};

TEST_F(MemberSubKindOfMembers, MadeMembersAnswerTheKindOfTheirPart) {
  struct Case {
    const char* code;
    uint16_t a, b;     // pipe sizes at the two ends
    uint16_t sub;
  } cases[] = {
      {"PIPEPSGP", 50, 50, 0x2000},   {"JNEJT01SCT", 50, 50, 0x2010}, {"JNEJT01SCT", 100, 32, 0x2010},
      {"JNEJT01SCT", 32, 100, 0x2010}, {"ZVLVGF10OF", 100, 100, 0x2070}, {"ZFLGPLT10S", 100, 100, 0x2060},
      {"JREIR01STT", 20, 20, 0x3000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.code) + " " + std::to_string(c.a) + " " + std::to_string(c.b));
    tagACD_BziCreateParm rec;
    tagACD_BziAttrRec attr;
    partRecord(&rec, &attr, zum, sheet, c.code, {0, 0, 0}, {{1000, 0, 0}, {0, 0, 1}});
    sizes(&attr, c.a, 0, 0, 0);
    attr.pipe[1] = c.b;
    for (int k = 0; k < 4; ++k) attr.refr1[k] = 15.88, attr.refr2[k] = 9.52;
    B_FigNode* n = bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
    ASSERT_TRUE(n);
    EXPECT_EQ(zfigBziGetSubID(n), c.sub) << std::hex << zfigBziGetSubID(n);
    // The member's basic attributes carry the same code.
    ZBA_Basic b{};
    ASSERT_TRUE(bzaRead(hs::fig::data(n)->attrs[BZA_BASIC], &b));
    EXPECT_EQ(b.subId, c.sub);
    EXPECT_EQ(b.kind, c.sub);
    bobjDelete(n, 0);
  }
}

}  // namespace
