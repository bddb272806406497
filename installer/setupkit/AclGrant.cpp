// The access-control editor (see AclGrant.h): the system program when it can be started, else
// the built-in editor over the file security functions.
#include "AclGrant.h"
#include <algorithm>
#include <cstddef>
#include <cstring>

namespace {

const char16_t* kCaption = u"ﾌｧｲﾙｾｷｭﾘﾃｨ変更";
const char16_t* kUsage =
    u"パラメータの指定誤り\n\nACLGRANT.EXE ﾌｧｲﾙ名 [/T] [/E] [/C] [/G ﾕｰｻﾞｰ:ｱｸｾｽ権]\n\t\t[/R ﾕｰｻﾞｰ] [/P ﾕｰｻﾞｰ:ｱｸｾｽ権] [/D]\n\n"
    u"/T\t\t現在のﾃﾞｨﾚｸﾄﾘと全てのｻﾌﾞﾃﾞｨﾚｸﾄﾘを対象にします\n/E\t\tACLを置き換えずに編集します\n"
    u"/C\t\tｱｸｾｽ拒否ｴﾗｰを無視します\n/G ﾕｰｻﾞｰ:ｱｸｾｽ権\t指定されたﾕｰｻﾞｰにｱｸｾｽ権を与えます\n"
    u"\t\tｱｸｾｽ権:R 読み取り、W 書き込み、C 変更、F ﾌﾙｺﾝﾄﾛｰﾙ\n/R ﾕｰｻﾞｰ\t\t指定されたﾕｰｻﾞｰのｱｸｾｽ権を失効させます（/Eと共に使用）\n"
    u"/P ﾕｰｻﾞｰ:ｱｸｾｽ権\t指定されたﾕｰｻﾞｰのｱｸｾｽ権を置き換えます\n\t\tｱｸｾｽ権:N なし、R 読み取り、W 書き込み、C 変更、F ﾌﾙｺﾝﾄﾛｰﾙ\n"
    u"/D ﾕｰｻﾞｰ\t\t指定されたﾕｰｻﾞｰのｱｸｾｽを拒否します\n\n※詳細は CACLS.EXE のHELPを参照（ただし、表示機能はｻﾎﾟｰﾄしていません）\n";

char16_t upperLetter(char16_t c) { return c >= u'a' && c <= u'z' ? char16_t(c - 32) : c; }

unsigned bitOf(char16_t option) {
  switch (option) {
    case u'P': return 1;
    case u'R': return 2;
    case u'D': return 4;
    case u'G': return 8;
    case u'T': return 0x10;
    case u'C': return 0x20;
  }
  return 0;
}
bool takesValues(char16_t option) { return option == u'G' || option == u'R' || option == u'P' || option == u'D'; }

bool accessMask(char16_t letter, DWORD& mask) {
  switch (upperLetter(letter)) {
    case u'R': mask = 0x1200A9; return true;
    case u'W': mask = 0x120136; return true;
    case u'C': mask = 0x1301BF; return true;
    case u'F': mask = 0x1F01FF; return true;
    case u'N': mask = 0; return true;
  }
  return false;
}

// Runs the system's program hidden and waits for it; false when it cannot be started.
bool RunSystemProgram(const LStringList& args) {
  char16_t system[260] = {};
  UINT n = GetSystemDirectoryW(system, 260);
  if (n == 0 || n >= 260) return false;
  const LString program = launchAppendBackslash(system) + u"CACLS.exe";
  if (launchPathKind(program) != 0) return false;
  LString params;
  for (const LString& a : args) params += u" \"" + a + u"\"";
  SHELLEXECUTEINFOW info{};
  info.cbSize = sizeof info;
  info.fMask = SEE_MASK_NOCLOSEPROCESS;
  info.lpFile = program.c_str();
  info.lpParameters = params.c_str();
  info.nShow = SW_HIDE;
  if (!ShellExecuteExW(&info) || !info.hProcess) return false;
  WaitForSingleObject(info.hProcess, INFINITE);
  CloseHandle(info.hProcess);
  Sleep(500);
  return true;
}

}  // namespace

namespace {
// Runs `list` with the network-management library, loaded at run time, and its buffer release;
// without the library, or without the procedure `list` needs, nothing is listed.
template <typename Proc, typename List>
void WithNetApi(const char* procedure, List list) {
  HMODULE net = LoadLibraryA("Netapi32.dll");
  if (!net) return;
  auto proc = reinterpret_cast<Proc>(GetProcAddress(net, procedure));
  auto release = reinterpret_cast<NetApiBufferFreeProc>(GetProcAddress(net, "NetApiBufferFree"));
  if (proc && release) list(proc, release);
  FreeLibrary(net);
}
}  // namespace

void AddLocalGroups(LStringList& out) {
  WithNetApi<NetLocalGroupEnumProc>("NetLocalGroupEnum", [&](NetLocalGroupEnumProc groups, NetApiBufferFreeProc release) {
    DWORD_PTR resume = 0;
    NET_API_STATUS status = NERR_Success;
    do {
      BYTE* buffer = nullptr;
      DWORD read = 0, total = 0;
      status = groups(nullptr, 1, &buffer, 2048, &read, &total, &resume);
      if ((status == NERR_Success || status == ERROR_MORE_DATA) && buffer) {
        const auto* info = reinterpret_cast<const LOCALGROUP_INFO_1*>(buffer);
        for (DWORD i = 0; i < read; ++i) out.push_back(LString(info[i].lgrpi1_name) + u":F");
      }
      if (buffer) release(buffer);
    } while (status == ERROR_MORE_DATA);
  });
}

void AddLocalUsers(LStringList& out) {
  WithNetApi<NetQueryDisplayInformationProc>(
      "NetQueryDisplayInformation", [&](NetQueryDisplayInformationProc users, NetApiBufferFreeProc release) {
        DWORD index = 0;
        NET_API_STATUS status = NERR_Success;
        do {
          void* buffer = nullptr;
          DWORD read = 0;
          status = users(nullptr, 1, index, 1000, 25, &read, &buffer);
          if ((status == NERR_Success || status == ERROR_MORE_DATA) && buffer) {
            const auto* info = static_cast<const NET_DISPLAY_USER*>(buffer);
            for (DWORD i = 0; i < read; ++i) out.push_back(LString(info[i].usri1_name) + u":F");
            // Each call goes on after the last entry it gave.
            if (read) index = info[read - 1].usri1_next_index;
            else status = NERR_Success;
          }
          if (buffer) release(buffer);
        } while (status == ERROR_MORE_DATA);
      });
}

LStringList ExpandAccountTokens(const LStringList& args) {
  LStringList out;
  for (const LString& a : args) {
    const LString up = Upper(a);
    if (up == u"FULLCTLG") AddLocalGroups(out);
    else if (up == u"FULLCTLU") AddLocalUsers(out);
    else out.push_back(a);
  }
  return out;
}

DWORD ParseAclArgs(const LStringList& args, AclArgs& out) {
  out = AclArgs();
  if (args.size() < 2 || (!args[0].empty() && args[0][0] == u'/')) return ERROR_BAD_ARGUMENTS;
  char16_t pending = 0;   // the last option that takes values
  bool pendingHasValue = false;
  bool edit = false;
  for (size_t i = 1; i < args.size(); ++i) {
    const LString& a = args[i];
    const bool option = a.size() == 2 && a[0] == u'/';
    if (!option) {
      if (!pending) return ERROR_BAD_ARGUMENTS;
      out.values[pending].push_back(a);
      pendingHasValue = true;
      continue;
    }
    if (pending && !pendingHasValue) return ERROR_BAD_ARGUMENTS;
    const char16_t letter = upperLetter(a[1]);
    if (letter == u'E') {
      if (edit) return ERROR_BAD_ARGUMENTS;
      edit = true;
      pending = 0;
      continue;
    }
    const unsigned bit = bitOf(letter);
    if (!bit || (out.bits & bit)) return ERROR_BAD_ARGUMENTS;
    out.bits |= bit;
    pending = takesValues(letter) ? letter : 0;
    pendingHasValue = false;
  }
  if (pending && !pendingHasValue) return ERROR_BAD_ARGUMENTS;
  const bool changes = out.bits & 0xF;
  if (changes && !edit) {
    if (out.bits & 2) return ERROR_BAD_ARGUMENTS;
    out.mode = 1;
  } else if (edit) {
    out.mode = 2;
  }
  return 0;
}

DWORD BuildAclEntries(const LStringList& args, const AclArgs& parsed, std::vector<AclEntry>& out) {
  out.clear();
  for (char16_t option : {u'P', u'R', u'D', u'G'}) {
    auto it = parsed.values.find(option);
    if (it == parsed.values.end()) continue;
    for (const LString& value : it->second) {
      AclEntry e;
      e.kind = bitOf(option);
      if (option == u'P' || option == u'G') {
        size_t colon = value.find(u':');
        if (colon == LString::npos || value.find(u':', colon + 1) != LString::npos || colon + 2 != value.size() ||
            colon == 0)
          return ERROR_BAD_ARGUMENTS;
        DWORD mask = 0;
        if (!accessMask(value[colon + 1], mask)) return ERROR_BAD_ARGUMENTS;
        if (upperLetter(value[colon + 1]) == u'N' && option != u'P') return ERROR_BAD_ARGUMENTS;
        e.account = value.substr(0, colon);
        e.mask = mask;
        if (mask == 0) {
          e.kind = 4;
          e.mask = 0x10000000;
          e.aceType = 1;
        }
      } else {
        e.account = value;
        e.mask = 0x10000000;
        e.aceType = 1;
      }
      if (out.size() >= 64) return ERROR_BUFFER_OVERFLOW;
      DWORD sidBytes = sizeof(SID), domainChars = 256;
      char16_t domain[256] = {};
      SID_NAME_USE use{};
      if (!LookupAccountNameW(nullptr, e.account.c_str(), &e.sid, &sidBytes, domain, &domainChars, &use))
        return GetLastError();
      for (const AclEntry& earlier : out)
        if (EqualSid(const_cast<SID*>(&earlier.sid), &e.sid)) return ERROR_BAD_ARGUMENTS;
      out.push_back(e);
    }
  }
  const LString& target = args.empty() ? LString() : args[0];
  if (target.empty() || target.size() >= 260) return ERROR_INVALID_NAME;
  return 0;
}

int RunAclGrant(const LString& commandLine) {
  const LStringList raw = [&] {
    LStringList out;
    for (const std::u16string& a : CommandLineToArgvList(commandLine)) out.push_back(a);
    return out;
  }();
  const LStringList args = ExpandAccountTokens(raw);
  if (RunSystemProgram(args)) return 0;
  AclArgs parsed;
  if (ParseAclArgs(args, parsed) != 0 || parsed.mode == 0) {
    MessageBoxW(nullptr, kUsage, kCaption, MB_OK | MB_ICONERROR);
    return 0;
  }
  std::vector<AclEntry> entries;
  DWORD result = BuildAclEntries(args, parsed, entries);
  if (result == 0) result = EditAcls(args, parsed, entries);
  if (result != 0) MessageBoxW(nullptr, SystemErrorText(result).c_str(), kCaption, MB_OK | MB_ICONERROR);
  return 0;
}

namespace {

void Debug(const LString&) {}   // progress lines go to the debugger output, which is not kept here

// The new access list of one item, in a buffer that holds it.
DWORD NewDacl(PACL current, bool folder, int mode, const std::vector<AclEntry>& entries, std::vector<BYTE>& out) {
  const BYTE added = folder ? BYTE(OBJECT_INHERIT_ACE | CONTAINER_INHERIT_ACE) : BYTE(0);
  struct Ace {
    BYTE type, flags;
    DWORD mask;
    SID sid;
  };
  std::vector<Ace> denied, kept, allowed;
  for (const AclEntry& e : entries)
    if (e.kind == 4) denied.push_back({ACCESS_DENIED_ACE_TYPE, added, e.mask, e.sid});
  if (mode == 1) {
    for (const AclEntry& e : entries)
      if (e.kind != 4) allowed.push_back({ACCESS_ALLOWED_ACE_TYPE, added, e.mask, e.sid});
  } else {
    std::vector<Ace> current_aces;
    for (DWORD i = 0; current && i < current->AceCount; ++i) {
      void* p = nullptr;
      if (!GetAce(current, i, &p)) return GetLastError();
      auto* a = static_cast<ACCESS_ALLOWED_ACE*>(p);
      Ace ace{a->Header.AceType, a->Header.AceFlags, a->Mask, {}};
      std::memcpy(&ace.sid, &a->SidStart, std::min<size_t>(sizeof(SID), GetLengthSid(&a->SidStart)));
      current_aces.push_back(ace);
    }
    std::vector<bool> needsAce(entries.size(), false);
    for (size_t n = 0; n < entries.size(); ++n) {
      const AclEntry& e = entries[n];
      if (e.kind != 8) continue;
      bool foundAllowed = false;
      BYTE cover = 0;   // 4 the folder itself, 2 sub-folders, 1 files
      for (Ace& a : current_aces) {
        if (!EqualSid(&a.sid, const_cast<SID*>(&e.sid))) continue;
        if (a.type == ACCESS_ALLOWED_ACE_TYPE) {
          a.mask |= e.mask;
          foundAllowed = true;
          if (!(a.flags & NO_PROPAGATE_INHERIT_ACE)) {
            if (!(a.flags & INHERIT_ONLY_ACE)) cover |= 4;
            if (a.flags & CONTAINER_INHERIT_ACE) cover |= 2;
            if (a.flags & OBJECT_INHERIT_ACE) cover |= 1;
          }
        } else if (a.type == ACCESS_DENIED_ACE_TYPE) {
          a.mask &= ~e.mask;
        } else {
          return ERROR_INVALID_DATA;
        }
      }
      if (foundAllowed && folder && cover != 7) return ERROR_INVALID_DATA;
      needsAce[n] = !foundAllowed;
    }
    bool seenAllowed = false;
    for (const Ace& a : current_aces) {
      bool dropped = false;
      for (const AclEntry& e : entries)
        if ((e.kind == 1 || e.kind == 2 || e.kind == 4) && EqualSid(const_cast<SID*>(&a.sid), const_cast<SID*>(&e.sid)))
          dropped = true;
      if (dropped) continue;
      if (a.type == ACCESS_DENIED_ACE_TYPE && seenAllowed) return ERROR_INVALID_DATA;
      if (a.type == ACCESS_ALLOWED_ACE_TYPE) seenAllowed = true;
      kept.push_back(a);
    }
    for (size_t n = 0; n < entries.size(); ++n) {
      const AclEntry& e = entries[n];
      if (e.kind == 1 || (e.kind == 8 && needsAce[n])) allowed.push_back({ACCESS_ALLOWED_ACE_TYPE, added, e.mask, e.sid});
    }
  }
  size_t bytes = sizeof(ACL);
  for (const auto* list : {&denied, &kept, &allowed})
    for (const Ace& a : *list) bytes += offsetof(ACCESS_ALLOWED_ACE, SidStart) + GetLengthSid(const_cast<SID*>(&a.sid));
  out.assign(bytes, 0);
  PACL acl = reinterpret_cast<PACL>(out.data());
  if (!InitializeAcl(acl, DWORD(bytes), current ? current->AclRevision : ACL_REVISION)) return ERROR_NOT_ENOUGH_MEMORY;
  for (const auto* list : {&denied, &kept, &allowed})
    for (const Ace& a : *list) {
      SID sid = a.sid;
      BOOL ok = a.type == ACCESS_DENIED_ACE_TYPE ? AddAccessDeniedAceEx(acl, ACL_REVISION, a.flags, a.mask, &sid)
                                                 : AddAccessAllowedAceEx(acl, ACL_REVISION, a.flags, a.mask, &sid);
      if (!ok) return ERROR_NOT_ENOUGH_MEMORY;
    }
  return 0;
}

DWORD EditItem(const LString& path, bool folder, int mode, const std::vector<AclEntry>& entries) {
  DWORD needed = 0;
  GetFileSecurityW(path.c_str(), OWNER_SECURITY_INFORMATION | GROUP_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION,
                   nullptr, 0, &needed);
  if (needed == 0) return GetLastError() == ERROR_INSUFFICIENT_BUFFER ? ERROR_NO_SECURITY_ON_OBJECT : GetLastError();
  std::vector<BYTE> buffer(needed);
  if (!GetFileSecurityW(path.c_str(), DACL_SECURITY_INFORMATION, buffer.data(), needed, &needed))
    return ERROR_NO_SECURITY_ON_OBJECT;
  BOOL present = FALSE;
  PACL dacl = nullptr;
  if (!GetSecurityDescriptorDacl(buffer.data(), &present, &dacl, nullptr) || !present) return ERROR_NO_SECURITY_ON_OBJECT;
  std::vector<BYTE> list;
  if (DWORD r = NewDacl(dacl, folder, mode, entries, list)) return r;
  SECURITY_DESCRIPTOR sd{};
  InitializeSecurityDescriptor(&sd, SECURITY_DESCRIPTOR_REVISION);
  SetSecurityDescriptorDacl(&sd, TRUE, reinterpret_cast<PACL>(list.data()), FALSE);
  if (!SetFileSecurityW(path.c_str(), DACL_SECURITY_INFORMATION, &sd)) return GetLastError();
  Debug((folder ? u"処理ディレクトリ=" : u"処理ファイル=") + path + u"\n");
  return 0;
}

struct Walk {
  int mode;
  bool recurse, go_on;
  const std::vector<AclEntry>& entries;

  // 0 to go on, or the error that ends the walk.
  DWORD item(const LString& path, bool folder) {
    DWORD r = EditItem(path, folder, mode, entries);
    if ((r == ERROR_ACCESS_DENIED || r == ERROR_SHARING_VIOLATION) && go_on) {
      Debug((r == ERROR_ACCESS_DENIED ? u"Error: Access Denied(" : u"Error: Sharing Violation(") + path + u")\n");
      return 0;
    }
    return r;
  }
  // The entries of folder + pattern, each an item; sub-folders listed in `subfolders`.
  DWORD list(const LString& folder, const LString& pattern, LStringList* subfolders) {
    WIN32_FIND_DATAW data{};
    HANDLE h = FindFirstFileW((folder + pattern).c_str(), &data);
    if (h == INVALID_HANDLE_VALUE) return 0;
    DWORD r = 0;
    do {
      const LString name = data.cFileName;
      if (name == u"." || name == u"..") continue;
      const bool isFolder = data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY;
      r = item(folder + name, isFolder);
      if (isFolder && subfolders) subfolders->push_back(folder + name + u"\\");
    } while (r == 0 && FindNextFileW(h, &data));
    FindClose(h);
    return r;
  }
  // Every entry below a folder, depth first.
  DWORD tree(const LString& folder) {
    LStringList subs;
    if (DWORD r = list(folder, u"*.*", &subs)) return r;
    for (const LString& s : subs)
      if (DWORD r = tree(s)) return r;
    return 0;
  }
  // The matches of a pattern in a folder and, with /T, in every folder below it.
  DWORD matches(const LString& folder, const LString& pattern) {
    if (DWORD r = list(folder, pattern, nullptr)) return r;
    if (!recurse) return 0;
    LStringList subs;
    WIN32_FIND_DATAW data{};
    HANDLE h = FindFirstFileW((folder + u"*.*").c_str(), &data);
    if (h != INVALID_HANDLE_VALUE) {
      do {
        const LString name = data.cFileName;
        if (name != u"." && name != u".." && (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
          subs.push_back(folder + name + u"\\");
      } while (FindNextFileW(h, &data));
      FindClose(h);
    }
    for (const LString& s : subs)
      if (DWORD r = matches(s, pattern)) return r;
    return 0;
  }
};

}  // namespace

DWORD EditAcls(const LStringList& args, const AclArgs& parsed, const std::vector<AclEntry>& entries) {
  char16_t full[260] = {};
  if (args.empty() || GetFullPathNameW(args[0].c_str(), 260, full, nullptr) == 0 ||
      std::char_traits<char16_t>::length(full) >= 259)
    return ERROR_INVALID_NAME;
  LString target = full;
  while (target.size() > 1 && target.back() == u'\\' && target[target.size() - 2] != u':') target.pop_back();
  Walk walk{parsed.mode, (parsed.bits & 0x10) != 0, (parsed.bits & 0x20) != 0, entries};
  if (target.size() >= 2 && target.compare(target.size() - 2, 2, u":\\") == 0) return walk.item(target, true);
  const size_t cut = target.rfind(u'\\');
  const LString folder = target.substr(0, cut + 1), pattern = target.substr(cut + 1);
  const bool wildcard = pattern.find_first_of(u"*?") != LString::npos;
  if (!wildcard && launchPathKind(target) == -1) return ERROR_FILE_NOT_FOUND;
  // A folder named exactly: the folder, then with /T everything below it.
  if (!wildcard && launchPathKind(target) == 1 && walk.recurse) {
    if (DWORD r = walk.list(folder, pattern, nullptr)) return r;
    return walk.tree(target + u"\\");
  }
  return walk.matches(folder, pattern);
}
