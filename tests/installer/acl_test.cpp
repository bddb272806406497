// The command line of the access-control editor: what it accepts, the entries it builds and the
// errors it answers.
#include <gtest/gtest.h>
#include "AclGrant.h"
#include "installer_fixture.h"

namespace {

LStringList split(const char16_t* line) {
  LStringList out;
  for (const std::u16string& a : CommandLineToArgvList(line)) out.push_back(a);
  return out;
}

class AclEdit : public InstallerTest {
 protected:
  // The access list of a file or folder as (account index, type, flags, mask) in list order;
  // the accounts are those of the machine, in the order it was given them.
  struct Ace {
    int account, type, flags;
    DWORD mask;
    bool operator==(const Ace& o) const {
      return account == o.account && type == o.type && flags == o.flags && mask == o.mask;
    }
  };
  std::vector<Ace> acl(const std::string& path) {
    std::u16string p = hs::cp932ToUtf16(win(path));
    DWORD needed = 0;
    GetFileSecurityW(p.c_str(), DACL_SECURITY_INFORMATION, nullptr, 0, &needed);
    std::vector<BYTE> buf(needed);
    EXPECT_TRUE(GetFileSecurityW(p.c_str(), DACL_SECURITY_INFORMATION, buf.data(), needed, &needed));
    BOOL present = FALSE;
    PACL dacl = nullptr;
    GetSecurityDescriptorDacl(buf.data(), &present, &dacl, nullptr);
    std::vector<Ace> out;
    for (DWORD i = 0; dacl && i < dacl->AceCount; ++i) {
      void* a = nullptr;
      GetAce(dacl, i, &a);
      auto* ace = static_cast<ACCESS_ALLOWED_ACE*>(a);
      const SID* sid = reinterpret_cast<const SID*>(&ace->SidStart);
      out.push_back({int(sid->SubAuthority[0]) - 1000, ace->Header.AceType, ace->Header.AceFlags, ace->Mask});
    }
    return out;
  }
  void grant(const std::string& line) { RunAclGrant(hs::cp932ToUtf16(line)); }
  // Accounts of the default machine: Everyone 0, SYSTEM 1, Administrators 2, Users 3, Guest 4.
  const Ace kSystem{1, 0, 3, 0x1F01FF}, kAdmins{2, 0, 3, 0x1F01FF};
};

TEST_F(AclEdit, AGrantOverATreeAddsOneInheritableEntryToFoldersAndAPlainOneToFiles) {
  const std::string data = tmp.path + "/Data";
  writeFile(data + "/f.txt");
  writeFile(data + "/sub/g.txt");
  grant("\"" + win(data) + "\" /T /C /E /G FullCtlG Everyone:F");
  EXPECT_TRUE(ui.boxes.empty());
  // "FullCtlG" grants the local groups: Administrators (full control already) and Users.
  const Ace folder{0, 0, 3, 0x1F01FF}, file{0, 0, 0, 0x1F01FF}, usersFolder{3, 0, 3, 0x1F01FF}, usersFile{3, 0, 0, 0x1F01FF};
  EXPECT_EQ(acl(data), (std::vector<Ace>{kSystem, kAdmins, usersFolder, folder}));
  EXPECT_EQ(acl(data + "/sub"), (std::vector<Ace>{kSystem, kAdmins, usersFolder, folder}));
  EXPECT_EQ(acl(data + "/f.txt"), (std::vector<Ace>{kSystem, kAdmins, usersFile, file}));
  EXPECT_EQ(acl(data + "/sub/g.txt"), (std::vector<Ace>{kSystem, kAdmins, usersFile, file}));
}

TEST_F(AclEdit, EditingAGrantChangesTheAccountsEntryAndReplacingStartsAfresh) {
  const std::string file = tmp.path + "/a.txt";
  writeFile(file);
  grant("\"" + win(file) + "\" /G Guest:R");   // replace: only Guest, no inheritance on a file
  EXPECT_EQ(acl(file), (std::vector<Ace>{{4, 0, 0, 0x1200A9}}));
  grant("\"" + win(file) + "\" /E /G Guest:W");
  EXPECT_EQ(acl(file), (std::vector<Ace>{{4, 0, 0, 0x1200A9 | 0x120136}}));
  grant("\"" + win(file) + "\" /E /P Guest:N /G Users:C");
  EXPECT_EQ(acl(file), (std::vector<Ace>{{4, 1, 0, GENERIC_ALL}, {3, 0, 0, 0x1301BF}}));
  grant("\"" + win(file) + "\" /E /R Guest");
  EXPECT_EQ(acl(file), (std::vector<Ace>{{3, 0, 0, 0x1301BF}}));
  EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(AclEdit, AListWithADenialAfterAGrantIsNotEdited) {
  const std::string file = tmp.path + "/a.txt";
  writeFile(file);
  std::vector<BYTE> list(256);
  PACL dacl = reinterpret_cast<PACL>(list.data());
  InitializeAcl(dacl, DWORD(list.size()), ACL_REVISION);
  DWORD sidBytes = sizeof(SID), domainChars = 64;
  char16_t domain[64];
  SID_NAME_USE use;
  SID guest{}, users{};
  LookupAccountNameW(nullptr, u"Guest", &guest, &sidBytes, domain, &domainChars, &use);
  domainChars = 64;
  LookupAccountNameW(nullptr, u"Users", &users, &sidBytes, domain, &domainChars, &use);
  AddAccessAllowedAceEx(dacl, ACL_REVISION, 0, 0x1200A9, &guest);
  AddAccessDeniedAceEx(dacl, ACL_REVISION, 0, 0x120136, &users);
  SECURITY_DESCRIPTOR sd{};
  InitializeSecurityDescriptor(&sd, SECURITY_DESCRIPTOR_REVISION);
  SetSecurityDescriptorDacl(&sd, TRUE, dacl, FALSE);
  ASSERT_TRUE(SetFileSecurityW(hs::cp932ToUtf16(win(file)).c_str(), DACL_SECURITY_INFORMATION, &sd));
  grant("\"" + win(file) + "\" /E /G Everyone:R");
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].caption, "ﾌｧｲﾙｾｷｭﾘﾃｨ変更");
  EXPECT_EQ(ui.boxes[0].text, "The data is invalid.\r\n");
  EXPECT_EQ(acl(file).size(), 2u);
}

TEST_F(AclEdit, TheSystemProgramIsUsedWhenItCanBeStarted) {
  writeFile(systemFolder() + "/CACLS.exe");
  const std::string data = tmp.path + "/Data";
  writeFile(data + "/f.txt");
  grant("\"" + win(data) + "\" /T /C /E /G FullCtlG Everyone:F");
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0], (std::vector<std::string>{win(systemFolder()) + "\\CACLS.exe", win(data), "/T", "/C", "/E", "/G",
                                               "Administrators:F", "Users:F", "Everyone:F"}));
  EXPECT_EQ(acl(data + "/f.txt"), (std::vector<Ace>{kSystem, kAdmins}));   // nothing edited here
}

// "FULLCTLG" and "FULLCTLU" (any case) stand for every local group and every local user account
// of the machine, each with full control, as the network-management module lists them piece by
// piece; without that module (or one of its procedures) they stand for nothing.
TEST_F(AclEdit, TheAccountTokensStandForEveryLocalGroupAndUser) {
  const auto expand = [](const char16_t* line) {
    std::vector<std::string> out;
    for (const LString& a : ExpandAccountTokens(split(line))) out.push_back(hs::utf16ToCp932(a));
    return out;
  };
  EXPECT_EQ(expand(u"C:\\D /G fullctlg FULLCTLU Everyone:F"),
            (std::vector<std::string>{"C:\\D", "/G", "Administrators:F", "Users:F", "Guest:F", "Everyone:F"}));
  // Many accounts come in several pieces, each account once and in the machine's order.
  std::vector<std::string> groups, users, want{"x"};
  for (int i = 0; i < 150; ++i) groups.push_back("グループ" + std::to_string(i));
  for (int i = 0; i < 40; ++i) users.push_back("user" + std::to_string(i));
  hs::setLocalAccounts(groups, users);
  for (const auto& g : groups) want.push_back(g + ":F");
  for (const auto& u : users) want.push_back(u + ":F");
  EXPECT_EQ(expand(u"x FullCtlG FullCtlU"), want);
  hs::setLocalAccounts({}, {});
  EXPECT_EQ(expand(u"x FULLCTLG FULLCTLU y"), (std::vector<std::string>{"x", "y"}));
  hs::setLocalAccounts({"Administrators"}, {"Guest"});
  hs::hideModule("Netapi32.dll", true);
  EXPECT_EQ(expand(u"x FULLCTLG FULLCTLU y"), (std::vector<std::string>{"x", "y"}));
  hs::hideModule("Netapi32.dll", false);
  // A group the tokens name is granted as any account named on the line.
  const std::string data = tmp.path + "/Data";
  writeFile(data + "/f.txt");
  grant("\"" + win(data) + "\" /T /G FullCtlG");
  EXPECT_EQ(acl(data + "/f.txt"), (std::vector<Ace>{{2, 0, 0, 0x1F01FF}}));
}

TEST_F(AclEdit, ABadCommandLineShowsTheUsage) {
  grant("C:\\Data /E /R");
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].text.rfind("パラメータの指定誤り\n\nACLGRANT.EXE ﾌｧｲﾙ名", 0), 0u);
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

TEST_F(AclEdit, EntriesComeInTheOrderReplaceRevokeDenyGrant) {
  const LStringList args = split(u"C:\\Data /E /G Users:R /D Everyone /P Guest:N Administrators:F");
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
  EXPECT_EQ(entries[1].account, u"Administrators");
  EXPECT_EQ(entries[1].mask, 0x1F01FFu);
  EXPECT_EQ(entries[2].account, u"Everyone");
  EXPECT_EQ(entries[3].account, u"Users");
  EXPECT_EQ(entries[3].mask, 0x1200A9u);
}

TEST_F(AclEdit, BadEntriesAreRefused) {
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
  // An account the machine does not know.
  {
    const LStringList args = split(u"C:\\Data /G Nobody:R");
    AclArgs parsed;
    ASSERT_EQ(ParseAclArgs(args, parsed), 0u);
    std::vector<AclEntry> entries;
    EXPECT_EQ(BuildAclEntries(args, parsed, entries), DWORD(ERROR_NONE_MAPPED));
  }
  // More than 64 entries.
  std::vector<std::string> names;
  LString line = u"C:\\Data /G";
  for (int i = 0; i < 65; ++i) {
    names.push_back("u" + std::to_string(i));
    line += u" u" + Num(i) + u":R";
  }
  hs::setAccounts(names);
  const LStringList args = split(line.c_str());
  AclArgs parsed;
  ASSERT_EQ(ParseAclArgs(args, parsed), 0u);
  std::vector<AclEntry> entries;
  EXPECT_EQ(BuildAclEntries(args, parsed, entries), DWORD(ERROR_BUFFER_OVERFLOW));
}

}  // namespace
