// The command line of the access-control editor: what it accepts, the entries it builds and the
// errors it answers.
#include <gtest/gtest.h>
#include "AclGrant.h"

namespace {

LStringList split(const char16_t* line) {
  LStringList out;
  for (const std::u16string& a : CommandLineToArgvList(line)) out.push_back(a);
  return out;
}

TEST(AclGrant, CommandLinesAreParsedAsTheSystemProgramReadsThem) {
  struct Case {
    const char16_t* line;
    DWORD error;
    int mode;
  };
  const Case cases[] = {
      {u"C:\\Data /T /C /E /G Everyone:F", 0, 2},
      {u"C:\\Data /g Guest:R Users:W", 0, 1},
      {u"C:\\Data /T", 0, 0},
      {u"C:\\Data /E /R", ERROR_BAD_ARGUMENTS, 0},       // an option without values
      {u"C:\\Data /R Guest", ERROR_BAD_ARGUMENTS, 0},    // revoke needs /E
      {u"C:\\Data /E /R Guest", 0, 2},
      {u"C:\\Data /T /T", ERROR_BAD_ARGUMENTS, 0},
      {u"C:\\Data /E /E", ERROR_BAD_ARGUMENTS, 0},
      {u"C:\\Data /G a:F /G b:F", ERROR_BAD_ARGUMENTS, 0},
      {u"C:\\Data /X", ERROR_BAD_ARGUMENTS, 0},
      {u"C:\\Data Guest", ERROR_BAD_ARGUMENTS, 0},        // a value before any option
      {u"C:\\Data /T Guest", ERROR_BAD_ARGUMENTS, 0},     // /T takes no values
      {u"C:\\Data /G /T", ERROR_BAD_ARGUMENTS, 0},
      {u"/T C:\\Data", ERROR_BAD_ARGUMENTS, 0},
      {u"C:\\Data", ERROR_BAD_ARGUMENTS, 0},
  };
  for (const Case& c : cases) {
    AclArgs parsed;
    EXPECT_EQ(ParseAclArgs(split(c.line), parsed), c.error) << std::string(c.line, c.line + std::char_traits<char16_t>::length(c.line));
    if (c.error == 0) {
      EXPECT_EQ(parsed.mode, c.mode);
    }
  }
}

TEST(AclGrant, EntriesComeInTheOrderReplaceRevokeDenyGrant) {
  const LStringList args = split(u"C:\\Data /E /G Users:R /D Bad /P Guest:N Admin:F");
  AclArgs parsed;
  ASSERT_EQ(ParseAclArgs(args, parsed), 0u);
  std::vector<AclEntry> entries;
  ASSERT_EQ(BuildAclEntries(args, parsed, entries), 0u);
  ASSERT_EQ(entries.size(), 4u);
  // /P Guest:N denies Guest all access.
  EXPECT_EQ(entries[0].account, u"Guest");
  EXPECT_EQ(entries[0].kind, 4u);
  EXPECT_EQ(entries[0].aceType, 1);
  EXPECT_EQ(entries[0].mask, 0x10000000u);
  EXPECT_EQ(entries[1].account, u"Admin");
  EXPECT_EQ(entries[1].mask, 0x1F01FFu);
  EXPECT_EQ(entries[2].account, u"Bad");
  EXPECT_EQ(entries[3].account, u"Users");
  EXPECT_EQ(entries[3].mask, 0x1200A9u);
}

TEST(AclGrant, BadEntriesAreRefused) {
  struct Case {
    const char16_t* line;
    DWORD error;
  };
  const Case cases[] = {
      {u"C:\\Data /G Guest:N", ERROR_BAD_ARGUMENTS},          // N only with /P
      {u"C:\\Data /E /G Guest:R guest:F", ERROR_BAD_ARGUMENTS},  // the same account twice
      {u"C:\\Data /G Guest", ERROR_BAD_ARGUMENTS},            // no access letter
      {u"C:\\Data /G Guest:Q", ERROR_BAD_ARGUMENTS},
      {u"C:\\Data /G a:b:F", ERROR_BAD_ARGUMENTS},
  };
  for (const Case& c : cases) {
    const LStringList args = split(c.line);
    AclArgs parsed;
    ASSERT_EQ(ParseAclArgs(args, parsed), 0u);
    std::vector<AclEntry> entries;
    EXPECT_EQ(BuildAclEntries(args, parsed, entries), c.error);
  }
  // More than 64 entries.
  LString line = u"C:\\Data /G";
  for (int i = 0; i < 65; ++i) line += u" u" + Num(i) + u":R";
  const LStringList args = split(line.c_str());
  AclArgs parsed;
  ASSERT_EQ(ParseAclArgs(args, parsed), 0u);
  std::vector<AclEntry> entries;
  EXPECT_EQ(BuildAclEntries(args, parsed, entries), DWORD(ERROR_BUFFER_OVERFLOW));
}

}  // namespace
