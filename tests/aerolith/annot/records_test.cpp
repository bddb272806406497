// The annotation command's small shared pieces: the selection check of the host's selection
// object, the records whose copy operators the library exports, the helpers of the steps.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "ACMDBATD.h"
#include "AcmdSelCheck.h"
#include "codekit.h"
#include "framekit.h"
#include "host_test.h"
#include "zbl_connect.h"
#include "zlm_trans3d.h"
#include "figstore_internal.h"

namespace {

int acceptAll(B_FigNode*, void*) { return 1; }

TEST(AnnotSelCheck, SettingTheCheckMarksTheConditionOnlyUnderTheMarkWord) {
  struct Case {
    int markWord;
    int markedAfterSet;
  };
  for (const Case& c : {Case{0, 0}, Case{1, 1}}) {
    SCOPED_TRACE(c.markWord);
    BGB_CSel sel;
    sel.markWord = c.markWord;
    sel.SetSelCheckFunc(0, acceptAll, 1);
    EXPECT_EQ(sel.checkOn, 1);
    EXPECT_EQ(sel.checkFunc, acceptAll);
    EXPECT_EQ(sel.pickModeMarked, c.markedAfterSet);
    EXPECT_EQ(sel.markWord, c.markWord);   // the mark word keeps its value
    sel.pickModeMarked = 0;
    sel.ClearSelCheckFunc();
    EXPECT_EQ(sel.checkOn, 0);
    EXPECT_EQ(sel.checkFunc, nullptr);
    EXPECT_EQ(sel.pickModeMarked, c.markedAfterSet);
    EXPECT_EQ(sel.markWord, 0);   // cleared in every case
  }
}

TEST(AnnotSelCheck, SegmentsDifferUnlessStartMeetsStartAndEndMeetsEnd) {
  const tagRPT3 s[2] = {{0, 0, 0}, {100, 50, 10}};
  const tagRPT3 same[2] = {{0, 0, 0}, {100, 50, 10}};
  const tagRPT3 reversed[2] = {{100, 50, 10}, {0, 0, 0}};
  const tagRPT3 moved[2] = {{0, 0, 0}, {100, 50, 11}};
  EXPECT_EQ(acdSeg3Differs(s, s), 0);
  EXPECT_EQ(acdSeg3Differs(s, same), 0);
  EXPECT_EQ(acdSeg3Differs(s, reversed), 1);
  EXPECT_EQ(acdSeg3Differs(s, moved), 1);
}

TEST(AnnotRecords, CopyOperatorsCopyEveryWordAndLeaveASelfAssignmentAlone) {
  ZBL_CBuzaiToBokiLeadMoveConnect a, b;
  a.field = 7;
  for (int i = 0; i < 18; ++i) a.block[i] = 100 + i;
  b = a;
  EXPECT_EQ(b.field, 7);
  EXPECT_EQ(std::memcmp(a.block, b.block, sizeof a.block), 0);
  ZBL_CBuzaiToBokiLeadMoveConnect& self = b;
  b = self;
  EXPECT_EQ(b.block[17], 117);

  ZBL_CBuzaiToBokiLeadRemakeConnect r, s;
  for (int i = 0; i < 255; ++i) r.words[i] = i * 3;
  s = r;
  EXPECT_EQ(s.words[0], 0);
  EXPECT_EQ(s.words[254], 762);
  ZBL_CBuzaiToBokiLeadRemakeConnect& selfR = s;
  s = selfR;
  EXPECT_EQ(s.words[254], 762);

  ZLM_Trans3d t, u;
  for (int i = 0; i < 34; ++i) t.words[i] = -i;
  u = t;
  EXPECT_EQ(std::memcmp(t.words, u.words, sizeof t.words), 0);
  ZLM_Trans3d& selfT = u;
  u = selfT;
  EXPECT_EQ(u.words[33], -33);
}

TEST(AnnotRecords, LibraryExportsTheCopyOperators) {
  const char* dir = std::getenv("HS_LIB_DIR");
  ASSERT_NE(dir, nullptr);
  void* lib = dlopen((std::string(dir) + "/libaerolith.so").c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);   // its static registrations stay valid
  ASSERT_NE(lib, nullptr) << dlerror();
  for (const char* n : {"_ZN31ZBL_CBuzaiToBokiLeadMoveConnectaSERKS_", "_ZN33ZBL_CBuzaiToBokiLeadRemakeConnectaSERKS_",
                        "_ZN11ZLM_Trans3daSERKS_"})
    EXPECT_NE(dlsym(lib, n), nullptr) << n;
  dlclose(lib);
}

TEST(AnnotHelpers, SelectionFlagsTellAUsableSelection) {
  struct Case {
    uint32_t word;
    int usable;
  };
  for (const Case& c : {Case{3, 1}, Case{2, 1}, Case{1, 1}, Case{0, 0}, Case{4, 0}}) {
    uint8_t object[232] = {};
    std::memcpy(object + 228, &c.word, sizeof c.word);
    EXPECT_EQ(acdTestFlags12(object), c.usable) << c.word;
  }
}

TEST(AnnotHelpers, AnglesComeToReadingDirection) {
  struct Case {
    double in, out;
  };
  for (const Case& c : {Case{0, 0}, Case{90, 90}, Case{135, -45}, Case{180, 0}, Case{225, 45}, Case{270, 90},
                        Case{300, -60}, Case{359, -1}})
    EXPECT_DOUBLE_EQ(acmdBatdReadingAngle(c.in), c.out) << c.in;
}

class AnnotBlocks : public HostTest {};

TEST_F(AnnotBlocks, SanitaryFiguresTakeTheSecondSettingsBlock) {
  BGB_CZum* zum = hs::fig::currentDrawing();
  BGB_CSheet* sheet = hs::fig::sheets(zum).at(0);
  B_FigNode* air = hs::fig::createFigure(sheet, 0x500);
  B_FigNode* sanitary = hs::fig::createFigure(sheet, 0x600);
  B_FigNode* part = hs::fig::createFigure(sheet, 0x60120);
  ZGB_CZZumGblPair* pair = ZGB_sCSys.GetZZumGbl(zum, 0);
  ASSERT_NE(pair, nullptr);
  ASSERT_NE(pair->first, nullptr);
  ASSERT_NE(pair->second, nullptr);
  auto at520 = [](const void* g) { return static_cast<const void*>(static_cast<const uint8_t*>(g) + 520); };
  EXPECT_EQ(acmdBatdSettingsBlock(air, false), at520(pair->first));
  EXPECT_EQ(acmdBatdSettingsBlock(sanitary, false), at520(pair->second));
  EXPECT_EQ(acmdBatdSettingsBlock(part, false), at520(pair->first));   // parts only for the leader step
  EXPECT_EQ(acmdBatdSettingsBlock(part, true), at520(pair->second));
  ZGB_CZZumGbl* keep = pair->second;
  pair->second = nullptr;
  EXPECT_EQ(acmdBatdSettingsBlock(sanitary, false), nullptr);   // null, not 520
  pair->second = keep;
}

}  // namespace
