// The part engine's corner-form rule: ducts may always change their corner; a pipe usage is
// fixed only when its joint family (or, for refrigerant, the refrigerant family) has no
// right-angle elbow in the part tables.
#include <gtest/gtest.h>

#include <cstring>

#include "codekit.h"
#include "drawing_view.h"
#include "host_test.h"
#include "zfg_elbchange.h"

namespace {

class ElbChangeable : public HostTest {};

TEST_F(ElbChangeable, ByClassAndTheUsageJointFamily) {
  ZGB_CShoki* shoki = ZGB_sCSys.GetShoki(hs::test::drawing());
  ASSERT_NE(shoki, nullptr);
  struct Case {
    const char* family;   // joint family written into row 7 (null: row left as it is)
    uint8_t category;
    uint8_t sysClass;
    int16_t usage;
    int want;
  } cases[] = {
      {nullptr, 0, 2, 7, 1},    // rectangular duct
      {nullptr, 0, 3, -1, 1},   // round duct, any row
      {"JNEJ", 0, 0, 7, 1},     // screwed joints: elbows in both forms
      {"JDRN", 0, 0, 7, 1},
      {"JTMR", 0, 0, 7, 0},     // machine-room fittings: tees and caps only
      {"JTNY", 0, 0, 7, 0},     // a socket family
      {"JQQQ", 0, 0, 7, 0},     // a family the tables do not know
      {"", 0, 0, 7, 1},         // no family: nothing fixes the corner
      {"JTMR", 21, 0, 7, 1},    // refrigerant: its own family decides
      {nullptr, 0, 0, -1, 1},   // rows outside the table
      {nullptr, 0, 0, ZGB_PIPE_YOTO_COUNT, 1},
      {nullptr, 0, 1, 7, 0},    // no such class
  };
  for (const Case& c : cases) {
    if (c.family) {
      std::memset(shoki->pipeYoto[7].jointFamily, 0, sizeof shoki->pipeYoto[7].jointFamily);
      std::strncpy(shoki->pipeYoto[7].jointFamily, c.family, 4);
      shoki->pipeYoto[7].code = c.category;
    }
    EXPECT_EQ(zfigGetRootElbChangeable(c.sysClass, c.usage), c.want)
        << "class " << int(c.sysClass) << " usage " << c.usage << " family " << (c.family ? c.family : "-");
  }
}

}  // namespace
