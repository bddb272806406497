// The lookup export of the built module, loaded as the host loads it.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include "mfc/afxwin.h"
#include "stepkit.h"
#include "mfc/afxwin_internal.h"
#include <clocale>

namespace {

// The host's request record, as the host fills it.
struct Request {
  // Holds 1000 when the request goes in and 1001 when it comes back. A refused request also comes
  // back as 1001, so success shows only in the return value and in error.
  int16_t code;
  int32_t error;
  char name[12];
  // Written only when the name is found. On a refusal the pointer given by the caller stays as it
  // was.
  BCD_StepFunc driver;
};
using SearchFn = int (*)(Request*);

// The size 63 is repeated in EveryCommandHasItsOwnDriver and must change with it. A size larger
// than the list would leave null names for ask to read.
const char* const kCommands[63] = {
    "acurve", "akiki", "aisome", "athreed", "batdisp", "bchange", "bcenter", "bdimensi", "bdisplay",
    "bedit", "bfukaset", "bhoko", "bkobai", "bomit", "bsdbl", "bshokich", "bsubset", "bteijak",
    "btrim", "bztate", "bcnv", "bhoon", "bremake", "bcattrib", "chbdimen", "chgdmytx", "cinet",
    "comph", "connect", "ctable", "chgroot", "dcattrib", "ddcattri", "dmeas", "flexlong", "froute",
    "interfer", "insert", "kiban", "kikiwiz", "lsun", "marume", "msmente", "pcattrib", "piattr",
    "reproute", "rmnt", "route", "reibai", "rootupdn", "seiatu", "sekkei", "shconn", "shset",
    "slattr", "slchang", "sleb", "steel", "subset", "subentry", "tanemo", "updownsy", "xselect"};

class Export : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    const char* dir = std::getenv("HS_LIB_DIR");
    ASSERT_NE(dir, nullptr);
    std::string path = std::string(dir) + "/libaerolith.so";
    // RTLD_NOW resolves the module's functions here, so an unresolved one fails the load and not a
    // later call. The handle is never closed, which keeps search and the returned drivers valid
    // for the whole suite.
    module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(module, nullptr) << dlerror();
    search = reinterpret_cast<SearchFn>(dlsym(module, "Aerolith_Search"));
    ASSERT_NE(search, nullptr);
  }
  static Request ask(const char* name, int16_t code = 1000) {
    Request r{};
    r.code = code;
    std::memcpy(r.name, name, std::min(std::strlen(name), sizeof r.name));   // NUL-padded when shorter
    r.driver = reinterpret_cast<BCD_StepFunc>(&sentinel);
    search(&r);
    return r;
  }
  // Serves only as a recognisable address: a driver still equal to it was not written by the
  // lookup, which a null start value could not tell from a cleared one.
  static int sentinel(tagBCD_IF_Item*) { return 0; }
  static inline void* module = nullptr;
  static inline SearchFn search = nullptr;
};

TEST_F(Export, OnlyTheLookupIsExportedByPlainName) {
  EXPECT_EQ(dlsym(module, "acmdSearchTable"), nullptr);
  EXPECT_EQ(dlsym(module, "acmdCmdTable"), nullptr);
  EXPECT_EQ(dlsym(module, "_Z15acmdRouteDriverP14tagBCD_IF_Item"), nullptr);
}

TEST_F(Export, LoadingBuildsTheApplicationObjectOfTheModule) {
  int found = 0;
  for (const hs::AppRecord& r : hs::applications()) {
    // The name is 14 characters long. The size test must come first, because for a shorter path
    // the unsigned subtraction wraps and compare throws.
    if (r.module.size() >= 14 && r.module.compare(r.module.size() - 14, 14, "libaerolith.so") == 0) {
      ++found;
      EXPECT_STREQ(r.app->m_pszAppName, "aerolith");
    }
  }
  EXPECT_EQ(found, 1);
  // No Japanese locale in a CP932 coding on this machine leaves the C locale; one that exists
  // is taken (a UTF-8 one never is).
  std::string ctype = std::setlocale(LC_CTYPE, nullptr);
  EXPECT_TRUE(ctype == "C" || ctype.rfind("ja_JP.", 0) == 0) << ctype;
  EXPECT_EQ(ctype.find("UTF-8"), std::string::npos);
}

TEST_F(Export, ARouteRequestGetsADriver) {
  Request r{};
  r.code = 1000;
  std::strcpy(r.name, "route");
  // A non-zero start value proves that a successful lookup clears the error itself.
  r.error = 12345;
  EXPECT_EQ(search(&r), 1);
  EXPECT_EQ(r.code, 1001);
  EXPECT_EQ(r.error, 0);
  EXPECT_NE(r.driver, nullptr);
}

TEST_F(Export, AWrongRequestCodeIsRefused) {
  SetLastError(0);
  Request r{};
  r.code = 999;
  std::strcpy(r.name, "route");
  r.driver = reinterpret_cast<BCD_StepFunc>(&sentinel);
  EXPECT_EQ(search(&r), 0);
  EXPECT_EQ(r.code, 1001);
  EXPECT_EQ(uint32_t(r.error), 0x25010001u);
  EXPECT_EQ(GetLastError(), 0x25010001u);
  EXPECT_EQ(r.driver, reinterpret_cast<BCD_StepFunc>(&sentinel));   // left as the host gave it
}

TEST_F(Export, NamesAreExactAndCaseSensitive) {
  // Each spelling misses "route" in one way: case, a trailing blank, a missing or an extra letter,
  // or no text at all.
  for (const char* name : {"Route", "route ", "rout", "ROUTE", "", "routes"}) {
    SCOPED_TRACE(name);
    SetLastError(0);
    Request r = ask(name);
    EXPECT_EQ(uint32_t(r.error), 0x25010003u);
    EXPECT_EQ(GetLastError(), 0x25010003u);
    EXPECT_EQ(r.driver, reinterpret_cast<BCD_StepFunc>(&sentinel));
  }
  // A name of 12 bytes without terminator matches nothing and is not read past.
  Request r{};
  r.code = 1000;
  // The text begins with the real command "subentry" and fills all 12 bytes, so a comparison of
  // only the first 8 would wrongly find it.
  std::memcpy(r.name, "subentryxxxx", 12);
  EXPECT_EQ(search(&r), 0);
  EXPECT_EQ(uint32_t(r.error), 0x25010003u);
}

TEST_F(Export, EveryCommandHasItsOwnDriver) {
  std::set<BCD_StepFunc> drivers;
  for (const char* name : kCommands) {
    SCOPED_TRACE(name);
    Request r = ask(name);
    ASSERT_EQ(r.error, 0);
    ASSERT_NE(r.driver, nullptr);
    // The set keeps equal addresses once, so two names sharing a driver would leave fewer than 63
    // entries.
    drivers.insert(r.driver);
  }
  EXPECT_EQ(drivers.size(), 63u);
}

}  // namespace
