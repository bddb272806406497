#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "codekit.h"
#include "framekit.h"
#include "figstore.h"
#include "win32/win32.h"
#include "figstore_internal.h"
#include "win32/win32_internal.h"

namespace {

const uint8_t* bytes(const ZGB_CShoki* s) { return reinterpret_cast<const uint8_t*>(s); }

int16_t word(const ZGB_CShoki* s, size_t ofs) {
  int16_t v;
  std::memcpy(&v, bytes(s) + ofs, 2);
  return v;
}

BGB_CZum* fakeDrawing(int n) {
  static char storage[4];
  return reinterpret_cast<BGB_CZum*>(storage + n);
}

TEST(InitialSettings, NewDrawingGetsUsableDefaultsAtTheirOffsets) {
  hs::resetAll();
  ZGB_CShoki* s = ZGB_sCSys.GetShoki(fakeDrawing(0));
  ASSERT_NE(s, nullptr);
  // Usage rows read by offset: code at 29, in-use at 37, joint family at 111.
  const uint8_t* row4 = bytes(s) + ZGB_OFS_PIPE_YOTO + 4 * 216;
  EXPECT_EQ(row4[29], 24);
  EXPECT_EQ(row4[37], 1);
  EXPECT_EQ(std::memcmp(row4 + 111, "JDRN", 5), 0);
  const uint8_t* duct0 = bytes(s) + ZGB_OFS_DUCT_YOTO;
  EXPECT_EQ(duct0[37], 1);
  EXPECT_STREQ(reinterpret_cast<const char*>(duct0), "給気");
  // A refrigerant and a drain usage exist so that every run kind has a usage.
  bool refrigerant = false, drain = false;
  for (const auto& r : s->pipeYoto) {
    refrigerant |= r.inUse == 1 && r.code == 21;
    drain |= r.inUse == 1 && r.code == 24;
  }
  EXPECT_TRUE(refrigerant);
  EXPECT_TRUE(drain);
  // Level step, standard lengths, transitions and spin steps.
  EXPECT_EQ(word(s, ZGB_OFS_LEVEL_STEP), 100);
  EXPECT_EQ(bytes(s)[ZGB_OFS_LEVEL_STEP_ON], 1);
  EXPECT_GT(word(s, ZGB_OFS_STD_LEN_RECT), 0);
  EXPECT_GT(word(s, ZGB_OFS_STD_LEN_PIPE), 0);
  for (int i = 0; i < 7; ++i) {
    int16_t l = word(s, ZGB_OFS_TRANS_LENGTHS + 2 * i);
    EXPECT_GE(l, 100);
    EXPECT_LE(l, 3000);
  }
  EXPECT_GE(word(s, ZGB_OFS_TRANS_ANGLE), 10);
  EXPECT_GT(word(s, ZGB_OFS_RECT_STEP_BELOW), 0);
  EXPECT_GT(word(s, ZGB_OFS_ROUND_STEP3), 0);
}

TEST(InitialSettings, DrawingsKeepTheirOwnRecordsUntilReset) {
  hs::resetAll();
  ZGB_CShoki* a = ZGB_sCSys.GetShoki(fakeDrawing(0));
  ZGB_CShoki* b = ZGB_sCSys.GetShoki(fakeDrawing(1));
  ASSERT_NE(a, b);
  a->general.levelStep = 250;
  EXPECT_EQ(ZGB_sCSys.GetShoki(fakeDrawing(0))->general.levelStep, 250);
  EXPECT_EQ(b->general.levelStep, 100);
  EXPECT_EQ(ZGB_sCSys.GetShoki(nullptr), nullptr);

  // The first global record holds the same block 520 bytes in; the second is the sanitary one.
  ZGB_CZZumGblPair* g = ZGB_sCSys.GetZZumGbl(fakeDrawing(0), 0);
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(reinterpret_cast<uint8_t*>(g->first) + 520, reinterpret_cast<uint8_t*>(a));
  EXPECT_EQ(ZGB_sCSys.GetShokiFigEqup(0x600, fakeDrawing(0)), &g->second->shoki);
  EXPECT_EQ(ZGB_sCSys.GetShokiEqup(4), nullptr);
  EXPECT_NE(ZGB_sCSys.GetShokiEqup(5), ZGB_sCSys.GetShokiEqup(6));

  ZGB_sCSys.ForgetDrawing(fakeDrawing(0));
  EXPECT_EQ(ZGB_sCSys.GetShoki(fakeDrawing(0))->general.levelStep, 100);
  b->general.levelStep = 7;
  hs::resetAll();
  EXPECT_EQ(ZGB_sCSys.GetShoki(fakeDrawing(1))->general.levelStep, 100);
}

TEST(InitialSettings, NewDrawingAtAReusedAddressStartsFromTheDefaults) {
  hs::resetAll();
  // Each new drawing replaces the current one, and the database may hand out the freed address
  // again (it does in a plain build; a checked build holds freed memory back).
  BGB_CZum* previous = nullptr;
  for (int round = 0; round < 4; ++round) {
    BGB_CZum* zum = hs::fig::newDrawing();
    ZGB_CShoki* s = ZGB_sCSys.GetShoki(zum);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->general.levelStep, 100) << "round " << round;
    EXPECT_EQ(ZGB_sCSys.GetShokiFigEqup(0x600, zum)->general.levelStep, 100) << "round " << round;
    s->general.levelStep = 250;
    ZGB_sCSys.GetShokiFigEqup(0x600, zum)->general.levelStep = 250;
    // The same drawing keeps its settings.
    EXPECT_EQ(ZGB_sCSys.GetShoki(zum)->general.levelStep, 250);
    // The address of the replaced drawing no longer carries that drawing's settings.
    if (previous && previous != zum) {
      EXPECT_EQ(ZGB_sCSys.GetShoki(previous)->general.levelStep, 100) << "round " << round;
    }
    previous = zum;
  }
}

TEST(InterSheetConnection, ModeAndSheetsDecide) {
  hs::resetAll();
  BGB_CZum* zum = hs::fig::newDrawing();
  BGB_CSheet* s1 = zum->firstSheet;
  BGB_CSheet* s2 = hs::fig::addSheet(zum, "2");
  BGB_CSheet* other = hs::fig::addDrawing()->firstSheet;
  EXPECT_EQ(ZGB_sCSys.sheetConnectMode, 2);
  struct Case {
    int32_t mode;
    BGB_CSheet* a;
    BGB_CSheet* b;
    int joined;
    int reason;
  } cases[] = {
      {0, s1, s1, 1, 0},
      {0, s1, s2, 0, ZGB_SHEET_LINK_OFF},
      {1, s1, s2, 1, 0},
      {2, s2, s1, 1, 0},
      {3, s1, s2, 1, 0},
      {2, s1, other, 0, ZGB_SHEET_LINK_NOT_JOINABLE},
      {0, s1, other, 0, ZGB_SHEET_LINK_NOT_JOINABLE},
      {2, nullptr, s1, 0, ZGB_SHEET_LINK_NOT_JOINABLE},
  };
  for (const Case& c : cases) {
    ZGB_sCSys.sheetConnectMode = c.mode;
    int reason = -1;
    EXPECT_EQ(ZGB_sCSys.IsSheetConnect(c.a, c.b, &reason), c.joined) << "mode " << c.mode;
    EXPECT_EQ(reason, c.reason) << "mode " << c.mode;
    EXPECT_EQ(ZGB_sCSys.IsSheetConnect(c.a, c.b), c.joined);
  }
  hs::resetAll();
  EXPECT_EQ(ZGB_sCSys.sheetConnectMode, 2);
}

TEST(InitialSettings, ScaleBandIndex) {
  hs::resetAll();
  ZGB_CShoki* s = ZGB_sCSys.GetShoki(fakeDrawing(0));
  EXPECT_EQ(s->GetShowScaleFract(20), 0);
  EXPECT_EQ(s->GetShowScaleFract(50), 2);
  EXPECT_EQ(s->GetShowScaleFract(60), 3);
  EXPECT_EQ(s->GetShowScaleFract(1000), 7);
  // A scale ratio takes the band of its denominator, also where 1 / ratio is not exact.
  EXPECT_EQ(s->GetShowScaleRat(1.0 / 20), 0);
  EXPECT_EQ(s->GetShowScaleRat(1.0 / 50), 2);
  EXPECT_EQ(s->GetShowScaleRat(1.0 / 60), 3);
  EXPECT_EQ(s->GetShowScaleRat(1.0 / 1000), 7);
  EXPECT_EQ(s->GetShowScaleRat(0), 7);
  EXPECT_EQ(s->GetShowScaleRat(-0.02), 7);
  for (int k = 0; k < 7; ++k) {
    const double den = s->scaleRows[k].scale;
    EXPECT_EQ(s->GetShowScaleRat(1.0 / den), k) << den;
  }
}

}  // namespace

namespace {

// The branch kit of the refrigerant settings: a new drawing names the system's own kit; the
// component file lies in the library folder given, else in the SUBSET folder of the common data.
TEST(ReibaiKit, NamesTheKitAndItsComponentFile) {
  hs::resetAll();
  BGB_sCSys.pathData.SetDirs("C:\\DATA\\", "C:\\PROG\\");
  ZGB_CReibai& r = ZGB_sCSys.GetShoki(hs::fig::currentDrawing())->reibai;
  std::string name, file;
  EXPECT_EQ(r.GetBunkInfo(nullptr, &name, &file, 0), 0);
  EXPECT_EQ(name, "REIBAI-BK1");
  EXPECT_EQ(file, "C:\\DATA\\SUBSET\\REIBAIBK.NCP");
  r.SetBunkInfo("BK-22", "ASS0000001");
  EXPECT_EQ(r.GetBunkInfo("D:\\LIB", &name, &file, 0), 0);
  EXPECT_EQ(name, "BK-22");
  EXPECT_EQ(file, "D:\\LIB\\ASS0000001.NCP");
  // The code lives at its place in the settings, after the division byte.
  EXPECT_EQ(std::memcmp(bytes(ZGB_sCSys.GetShoki(hs::fig::currentDrawing())) + ZGB_OFS_REIBAI + 1, "BK-22", 6), 0);
  // A code longer than its field is cut, never run past it.
  r.SetBunkInfo("ABCDEFGHIJKLMNOPQRSTUVWXYZ", "ASS0000001");
  EXPECT_EQ(r.GetBunkInfo(nullptr, &name, nullptr, 0), 0);
  EXPECT_EQ(name, "ABCDEFGHIJKLMNO");
  r.SetBunkInfo("", "ASS0000001");
  EXPECT_EQ(r.GetBunkInfo(nullptr, &name, &file, 0), 255);
  // A library that would lead out of the library folder names no kit.
  for (const char* lib : {"..\\..\\X", "SUB/X", "C:X", "A.B"}) {
    r.SetBunkInfo("BK-22", lib);
    EXPECT_EQ(r.GetBunkInfo(nullptr, &name, &file, 0), 255) << lib;
  }
  ZGB_CReibai::GetBunkInfoSysComp(&name, &file);
  EXPECT_EQ(name, "REIBAI-BK1");
  EXPECT_EQ(file, "C:\\DATA\\SUBSET\\REIBAIBK.NCP");
  hs::resetAll();
}

}  // namespace
