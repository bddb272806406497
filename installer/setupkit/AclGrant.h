// The access-control editor with the command line of the system's "CACLS.exe": the system
// program is run first; the built-in editor only checks the command line and the entries
// when that program cannot be started.
#pragma once

#include <map>
#include "ActionFrame.h"

int RunAclGrant(const LString& commandLine);

// The parsed command line: mode 0 nothing to do, 1 replace, 2 edit; the option bits (/P 1,
// /R 2, /D 4, /G 8, /T 0x10, /C 0x20) and each value-taking option's values in order.
struct AclArgs {
  int mode = 0;
  unsigned bits = 0;
  std::map<char16_t, LStringList> values;
};
// 0, or 160 (bad arguments).
DWORD ParseAclArgs(const LStringList& args, AclArgs& out);
// The arguments with "FULLCTLG" (any case) replaced by one "group:F" for each local group of the
// machine, and "FULLCTLU" by one "user:F" for each local user account.
LStringList ExpandAccountTokens(const LStringList& args);
void AddLocalGroups(LStringList& out);
void AddLocalUsers(LStringList& out);

// One entry of the new access list.
struct AclEntry {
  unsigned kind = 0;   // the option bit; /P with N becomes /D
  LString account;
  SID sid{};
  DWORD mask = 0;
  int aceType = 0;     // 0 allowed, 1 denied
};
// Builds the entry list in the order /P, /R, /D, /G (accounts looked up on the machine) and
// checks the target: 0, 160, 111, 123 or the lookup's error.
DWORD BuildAclEntries(const LStringList& args, const AclArgs& parsed, std::vector<AclEntry>& out);
// Edits the access lists of the target's items (mode 1 replace, 2 edit): 0 or a system error.
DWORD EditAcls(const LStringList& args, const AclArgs& parsed, const std::vector<AclEntry>& entries);
