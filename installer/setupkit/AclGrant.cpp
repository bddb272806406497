// The access-control editor (see AclGrant.h). This machine has no file security descriptors, so
// after its checks the built-in editor answers that the function is not supported; the system
// program, when it can be started, does the work.
#include "AclGrant.h"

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

LStringList ExpandAccountTokens(const LStringList& args) {
  LStringList out;
  for (const LString& a : args) {
    const LString up = Upper(a);
    if (up == u"FULLCTLG" || up == u"FULLCTLU") {
      // The local groups and users come from the network-management library, loaded at run time;
      // without it nothing is added.
      HMODULE net = LoadLibraryA("Netapi32.dll");
      if (net) FreeLibrary(net);
      continue;
    }
    out.push_back(a);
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
      // Accounts are told apart by name, without case, as the account lookup of the machine does.
      for (const AclEntry& earlier : out)
        if (Upper(earlier.account) == Upper(e.account)) return ERROR_BAD_ARGUMENTS;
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
  if (result == 0) result = ERROR_CALL_NOT_IMPLEMENTED;
  MessageBoxW(nullptr, SystemErrorText(result).c_str(), kCaption, MB_OK | MB_ICONERROR);
  return 0;
}
