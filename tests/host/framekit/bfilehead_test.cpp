// The check of a master file's header: magic, zero bytes, type, the version numbers asked for and
// the version text when one is given.
#include <gtest/gtest.h>

#include <cstring>

#include "bfilehead.h"

namespace {

TEST(FileHeadCheck, WhatAHeaderMustHold) {
  BFL_StdHead h;
  bfileSetHead(&h, 24327, 0);
  BCM_CVersion v;
  v.SetVersion(2, 0, 3, 3, "v2");
  bfileSetHeadVersion(&h, v);
  BCM_CVersion other;
  other.SetVersion(2, 0, 3, 9, "v2");
  struct Case {
    const char* why;
    uint16_t type;
    int count;
    const BCM_CVersion* version;
    const char* text;
    int expect;
  };
  const Case cases[] = {
      {"the header as written", 24327, 4, &v, nullptr, 1},
      {"another type", 24329, 4, &v, nullptr, 0},
      {"the fourth number differs", 24327, 4, &other, nullptr, 0},
      {"only three numbers asked for", 24327, 3, &other, nullptr, 1},
      {"the text asked for", 24327, 4, &v, "v2", 1},
      {"another text", 24327, 4, &v, "v3", 0},
      {"no numbers to compare", 24327, 0, &v, nullptr, 0},
      {"no version", 24327, 4, nullptr, nullptr, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(bfileCheckHead(&h, c.type, c.count, c.version, c.text, 0), c.expect) << c.why;
  BFL_StdHead bad = h;
  bad.magic[0] = 'X';
  EXPECT_EQ(bfileCheckHead(&bad, 24327, 4, &v, nullptr, 0), 0) << "the magic";
  bad = h;
  bad.zero[2] = 1;
  EXPECT_EQ(bfileCheckHead(&bad, 24327, 4, &v, nullptr, 0), 0) << "the zero bytes";
  EXPECT_EQ(bfileCheckHead(nullptr, 24327, 4, &v, nullptr, 0), 0);
}

}  // namespace
