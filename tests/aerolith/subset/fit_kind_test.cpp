// The kinds of library parts the member placement makes by picks of their own, from the part
// tables' records.
#include <gtest/gtest.h>

#include "ACC_Bsubset1.h"
#include "partindex.h"

namespace {

TEST(FitKind, EachPartOfTheTablesHasItsKind) {
  struct Case {
    const char* code;
    int kind;
  };
  const Case cases[] = {
      // elbows of every angle kind and family
      {"DDCTD91L00", ACC_SBS_FIT_ELBOW},
      {"DDCTD41L00", ACC_SBS_FIT_ELBOW},
      {"DDCTDX1L00", ACC_SBS_FIT_ELBOW},
      // the twisted fittings take an elbow's picks
      {"DDCTDX2L00", ACC_SBS_FIT_ELBOW},
      {"DDCTDX2L06", ACC_SBS_FIT_ELBOW},
      {"DDCTDX2W00", ACC_SBS_FIT_ELBOW},
      {"DDCTDX2W06", ACC_SBS_FIT_ELBOW},
      {"DSPID91S00", ACC_SBS_FIT_ELBOW},
      {"JNEJT91S00", ACC_SBS_FIT_ELBOW},
      // tees of 90 and 45 degrees, crosses
      {"DSPID92S00", ACC_SBS_FIT_TEE},
      {"DSPID42S00", ACC_SBS_FIT_TEE},
      {"DDCTD92L00", ACC_SBS_FIT_TEE},
      {"DSPID93S00", ACC_SBS_FIT_TEE},
      {"DDCTD93L00", ACC_SBS_FIT_TEE},
      // caps and plugs
      {"JNEJT01CO1", ACC_SBS_FIT_CAP},
      {"JNEJT01PLG", ACC_SBS_FIT_CAP},
      // joints and transitions
      {"DSPID01SCT", ACC_SBS_FIT_JOINT},
      {"DDCTD01DTS", ACC_SBS_FIT_JOINT},
      // supports of the three runs, steel, sleeves and boxes
      {"DSNTD01SED", ACC_SBS_FIT_SUPPORT},
      {"DSNTD01SEC", ACC_SBS_FIT_SUPPORT},
      {"ZPMPT01SEP", ACC_SBS_FIT_SUPPORT},
      {"DSNTKOZIL0", ACC_SBS_FIT_STEEL},
      {"DSNTKOZIB0", ACC_SBS_FIT_STEEL},
      {"SLEBDCTB00", ACC_SBS_FIT_SLEEVE},
      {"SLEBSPIS00", ACC_SBS_FIT_SLEEVE},
      // set at a point and turned (figure kind 5906)
      {"ZPMPT01ANC", ACC_SBS_FIT_POINTS},
      // laid by its drawing pattern
      {"ZPMPT01GID", ACC_SBS_FIT_POINTS},
      // placed otherwise (areas, straights, flexible ducts), or not by this placement (refrigerant)
      {"DSNTKOZIP0", ACC_SBS_FIT_NONE},
      {"DDCTD01STT", ACC_SBS_FIT_NONE},
      {"DFLXDFL001", ACC_SBS_FIT_NONE},
      {"JREIR91S00", ACC_SBS_FIT_NONE},
      {"JREIR92S00", ACC_SBS_FIT_NONE},
  };
  for (const Case& c : cases) {
    Z_CBziSrch srch;
    ASSERT_NE(srch.GetBziSrchData(c.code), 0) << c.code;
    EXPECT_EQ(acmdBsubsetFitKind(srch.Data()), c.kind) << c.code;
  }
}

}  // namespace
