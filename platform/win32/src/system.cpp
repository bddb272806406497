// The machine behind winsys.h: its folders below the machine root, the temporary folder, shell
// folders, free disk space, starting programs with an argument vector, the process list, the
// processor and WOW64 lookups, global atoms, the program's own path and the clock.
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <time.h>
#include "win32/win32_internal.h"
#include "win32/winsys.h"
#include "win32/winsys_internal.h"

extern char** environ;

namespace {

struct Machine {
  std::string root;
  hs::ProgramRunner runner;
  bool programsInstalled = false;   // with a runner: a program is handed to it without a file
  std::vector<hs::ProgramRun> runs;
  std::optional<uint64_t> freeBytes;
  std::string volumeLabel;
  DWORD freeFails = 0;
  std::vector<std::vector<std::string>> processes;
  bool native64 = true, wow64 = true, lookups = true;
  std::string programPath;
  std::map<std::u16string, std::pair<ATOM, int>> atoms;   // upper-cased name -> (atom, references)
  std::map<std::string, int> mutexes;                     // name -> open handles
  std::vector<pid_t> detached;                            // started and not waited for
  ATOM nextAtom = 0xC000;
};
Machine& m() {
  static Machine machine;
  return machine;
}
void resetMachine() { m() = Machine(); }
const bool g_registered = (hs::registerReset(resetMachine), true);

// Copies a text into a caller's buffer of `size` characters: the length without the terminator,
// or the needed size with it when it does not fit.
template <class C>
DWORD copyOut(const std::basic_string<C>& text, C* out, DWORD size) {
  if (!out || size <= text.size()) return DWORD(text.size() + 1);
  std::memcpy(out, text.c_str(), (text.size() + 1) * sizeof(C));
  return DWORD(text.size());
}

std::string rootFolder() {
  std::string r = hs::machineRoot();
  std::error_code ec;
  std::filesystem::create_directories(r, ec);
  return r;
}
// A folder of the machine as a Windows path (the root is a path of this machine; the part below
// it is written with backslashes), made when missing. Texts in CP932.
std::string machineFolder(const char* below) {
  std::string rel = below;
  std::string local = rootFolder() + "/" + rel;
  for (char& c : local)
    if (c == '\\') c = '/';
  std::error_code ec;
  std::filesystem::create_directories(local, ec);
  std::string root = hs::utf8ToCp932(rootFolder());
  for (char& c : root)
    if (c == '/') c = '\\';
  return root + "\\" + rel;
}

const char* folderOf(int csidl) {
  switch (csidl & 0xFF) {
    case CSIDL_WINDOWS: return "Windows";
    case CSIDL_SYSTEM: return "Windows\\System32";
    case CSIDL_PROGRAM_FILES: return "Program Files";
    case CSIDL_COMMON_APPDATA: return "ProgramData";
    case CSIDL_COMMON_DOCUMENTS: return "Public\\Documents";
    case CSIDL_PROFILE: return "Users\\User";
    case CSIDL_APPDATA: return "Users\\User\\AppData\\Roaming";
    case CSIDL_PERSONAL: return "Users\\User\\Documents";
  }
  return nullptr;
}

std::u16string upper(std::u16string s) {
  for (char16_t& c : s)
    if (c >= u'a' && c <= u'z') c = char16_t(c - 32);
  return s;
}

// A started program's process handle: the run is over by the time the handle is handed out.
struct Process {
  DWORD exitCode = 0;
};
std::set<Process*>& processHandles() {
  static std::set<Process*> set;
  return set;
}

std::optional<int> spawnProgram(const hs::ProgramRun& run, bool wait = true) {
  if (run.argv.empty()) return std::nullopt;
  std::vector<std::string> args = run.argv;
  args[0] = hs::mapPath(hs::utf8ToCp932(args[0]));
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, args[0].c_str(), nullptr, nullptr, argv.data(), environ) != 0) return std::nullopt;
  if (!wait) {
    // Programs that were not waited for are collected once they have ended.
    std::erase_if(m().detached, [](pid_t p) { return waitpid(p, nullptr, WNOHANG) == p; });
    m().detached.push_back(pid);
    return 0;
  }
  int status = 0;
  if (waitpid(pid, &status, 0) < 0) return std::nullopt;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

std::u16string unquoted(std::u16string s) {
  std::erase(s, u'"');
  return s;
}

BOOL shellExecute(ULONG mask, const std::u16string& file, const std::u16string& params, int show,
                  HINSTANCE& instApp, HANDLE& process) {
  process = nullptr;
  hs::ProgramRun run;
  const std::u16string program = unquoted(file);
  run.argv.push_back(hs::cp932ToUtf8(hs::utf16ToCp932(program)));
  for (const std::u16string& a : CommandLineToArgvList(params)) run.argv.push_back(hs::cp932ToUtf8(hs::utf16ToCp932(a)));
  run.show = show;
  run.flags = mask;
  m().runs.push_back(run);
  std::string local = hs::mapPath(hs::utf16ToCp932(program));
  if (!(m().programsInstalled && m().runner) && access(local.c_str(), F_OK) != 0) {
    instApp = reinterpret_cast<HINSTANCE>(uintptr_t(ERROR_FILE_NOT_FOUND));
    SetLastError(ERROR_FILE_NOT_FOUND);
    return FALSE;
  }
  std::optional<int> code = m().runner ? m().runner(run) : spawnProgram(run);
  if (!code) {
    instApp = reinterpret_cast<HINSTANCE>(uintptr_t(ERROR_ACCESS_DENIED));
    SetLastError(ERROR_ACCESS_DENIED);
    return FALSE;
  }
  instApp = reinterpret_cast<HINSTANCE>(uintptr_t(42));
  if (mask & SEE_MASK_NOCLOSEPROCESS) {
    auto* p = new Process{DWORD(*code)};
    processHandles().insert(p);
    process = p;
  }
  return TRUE;
}

// The functions a program looks up in "kernel32" at run time.
void nativeSystemInfo(SYSTEM_INFO* info) {
  if (!info) return;
  std::memset(info, 0, sizeof *info);
  info->wProcessorArchitecture = m().native64 ? PROCESSOR_ARCHITECTURE_AMD64 : PROCESSOR_ARCHITECTURE_INTEL;
  info->dwPageSize = 4096;
}
BOOL isWow64Process(HANDLE, BOOL* out) {
  if (!out) return FALSE;
  *out = m().wow64 ? TRUE : FALSE;
  return TRUE;
}
thread_local int t_redirectionOff = 0;
BOOL wow64Disable(void** token) {
  if (!token || !m().wow64) return FALSE;
  ++t_redirectionOff;
  *token = &t_redirectionOff;
  return TRUE;
}
BOOL wow64Revert(void* token) {
  if (!token) return FALSE;
  --t_redirectionOff;
  return TRUE;
}
HMODULE kernel32Handle() { return reinterpret_cast<HMODULE>(uintptr_t(0x6b65726e)); }

}  // namespace

namespace hs {
void setMachineRoot(const std::string& root) { m().root = root; }
std::string machineRoot() {
  if (!m().root.empty()) return m().root;
  if (const char* env = std::getenv("HS_MACHINE_ROOT"); env && *env) return env;
  // The user's own folder of the shared temporary folder, which nobody else may enter. Where
  // another's folder (or a link) stands in its place, this process makes a fresh one instead.
  static const std::string own = [] {
    std::error_code ec;
    std::filesystem::path tmp = std::filesystem::temp_directory_path(ec);
    if (ec) tmp = "/tmp";
    const uid_t me = ::geteuid();
    std::string root = (tmp / ("hs_machine-" + std::to_string(me))).string();
    struct stat st;
    if ((::mkdir(root.c_str(), 0700) == 0 || errno == EEXIST) && ::lstat(root.c_str(), &st) == 0 &&
        S_ISDIR(st.st_mode) && st.st_uid == me && ((st.st_mode & 077) == 0 || ::chmod(root.c_str(), 0700) == 0))
      return root;
    std::string fresh = root + "-XXXXXX";
    return ::mkdtemp(fresh.data()) ? fresh : root;
  }();
  return own;
}
void setProgramRunner(ProgramRunner runner) { m().runner = std::move(runner); }
void setProgramsInstalled(bool on) { m().programsInstalled = on; }
const std::vector<ProgramRun>& programRuns() { return m().runs; }
void setFreeDiskSpace(std::optional<uint64_t> bytes, DWORD failWith) {
  m().freeBytes = bytes;
  m().freeFails = failWith;
}
void setVolumeLabel(const std::string& label) { m().volumeLabel = label; }
void setProcesses(const std::vector<std::vector<std::string>>& modules) { m().processes = modules; }
void setProcessor(bool native64, bool wow64, bool lookups) {
  m().native64 = native64;
  m().wow64 = wow64;
  m().lookups = lookups;
}
void setProgramPath(const std::string& path) { m().programPath = path; }
// GetProcAddress on the "kernel32" handle: the run-time lookups of winsys.h.
FARPROC kernel32Proc(HMODULE module, LPCSTR name) {
  if (module != kernel32Handle() || !name) return nullptr;
  if (!m().lookups) return nullptr;
  if (!std::strcmp(name, "GetNativeSystemInfo")) return reinterpret_cast<FARPROC>(&nativeSystemInfo);
  if (!std::strcmp(name, "IsWow64Process")) return reinterpret_cast<FARPROC>(&isWow64Process);
  if (!std::strcmp(name, "Wow64DisableWow64FsRedirection")) return reinterpret_cast<FARPROC>(&wow64Disable);
  if (!std::strcmp(name, "Wow64RevertWow64FsRedirection")) return reinterpret_cast<FARPROC>(&wow64Revert);
  return nullptr;
}
bool isKernel32(HMODULE module) { return module == kernel32Handle(); }
}  // namespace hs

// ---- command lines ------------------------------------------------------------------------------
std::vector<std::u16string> CommandLineToArgvList(std::u16string_view s) {
  std::vector<std::u16string> out;
  size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && (s[i] == u' ' || s[i] == u'\t')) ++i;
    if (i >= s.size()) break;
    std::u16string arg;
    bool quoted = false;
    while (i < s.size() && (quoted || (s[i] != u' ' && s[i] != u'\t'))) {
      size_t slashes = 0;
      while (i < s.size() && s[i] == u'\\') {
        ++slashes;
        ++i;
      }
      if (i < s.size() && s[i] == u'"') {
        arg.append(slashes / 2, u'\\');
        if (slashes % 2) {
          arg += u'"';
        } else if (quoted && i + 1 < s.size() && s[i + 1] == u'"') {
          arg += u'"';
          ++i;
        } else {
          quoted = !quoted;
        }
        ++i;
      } else {
        arg.append(slashes, u'\\');
        if (i < s.size() && (quoted || (s[i] != u' ' && s[i] != u'\t'))) arg += s[i++];
      }
    }
    out.push_back(std::move(arg));
  }
  return out;
}

// ---- folders and names --------------------------------------------------------------------------
DWORD GetModuleFileNameA(HMODULE module, LPSTR out, DWORD size) {
  std::string path;
  if (!module && !m().programPath.empty()) {
    path = m().programPath;
  } else {
    std::error_code ec;
    path = hs::utf8ToCp932(std::filesystem::read_symlink("/proc/self/exe", ec).string());
    for (char& c : path)
      if (c == '/') c = '\\';
  }
  if (!out || size == 0) return 0;
  size_t n = std::min<size_t>(path.size(), size - 1);
  std::memcpy(out, path.data(), n);
  out[n] = '\0';
  if (n < path.size()) SetLastError(ERROR_INSUFFICIENT_BUFFER);
  return DWORD(n);
}

DWORD GetTempPathA(DWORD size, LPSTR out) { return copyOut(machineFolder("Temp") + "\\", out, size); }
DWORD GetTempPathW(DWORD size, LPWSTR out) {
  return copyOut(hs::cp932ToUtf16(machineFolder("Temp") + "\\"), out, size);
}
// The machine has no short names: the long form is the path itself, when it exists.
DWORD GetLongPathNameA(LPCSTR path, LPSTR out, DWORD size) {
  if (!path || GetFileAttributesA(path) == INVALID_FILE_ATTRIBUTES) return 0;
  return copyOut(std::string(path), out, size);
}
DWORD GetLongPathNameW(LPCWSTR path, LPWSTR out, DWORD size) {
  if (!path || GetFileAttributesW(path) == INVALID_FILE_ATTRIBUTES) return 0;
  return copyOut(std::u16string(path), out, size);
}

// The caller's buffer holds MAX_PATH characters; as on Windows, a folder longer than
// MAX_PATH - 14 fails with ERROR_BUFFER_OVERFLOW before anything is made. Without `unique` a
// new empty file is made, never an existing name (a link that points nowhere included).
UINT GetTempFileNameA(LPCSTR folder, LPCSTR prefix, UINT unique, LPSTR out) {
  if (!folder || !out) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  if (std::strlen(folder) > MAX_PATH - 14) {
    SetLastError(ERROR_BUFFER_OVERFLOW);
    return 0;
  }
  std::string dir = folder;
  if (!dir.empty() && dir.back() != '\\' && dir.back() != '/') dir += '\\';
  std::string pre = std::string(prefix ? prefix : "").substr(0, 3);
  // Without `unique` the search starts at a number taken from the clock and goes round the
  // whole 1..0xFFFF range once, so a start near the top wraps instead of failing.
  const UINT first = unique ? unique : (UINT(std::time(nullptr)) & 0xFFFF) | 1;
  const UINT tries = unique ? 1 : 0xFFFF;
  for (UINT i = 0, n = first; i < tries; ++i, n = n % 0xFFFF + 1) {
    char hex[16];
    std::snprintf(hex, sizeof hex, "%X", n);
    std::string name = dir + pre + hex + ".tmp";
    if (name.size() >= MAX_PATH) {
      SetLastError(ERROR_BUFFER_OVERFLOW);
      return 0;
    }
    if (!unique) {
      int fd = ::open(hs::mapPath(name).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
      if (fd < 0 && errno == EEXIST) continue;
      if (fd < 0) {
        SetLastError(errno == ENOENT || errno == ENOTDIR ? ERROR_PATH_NOT_FOUND : hs::win32ErrorOf(errno));
        return 0;
      }
      ::close(fd);
    }
    std::memcpy(out, name.c_str(), name.size() + 1);
    return n;
  }
  SetLastError(ERROR_FILE_EXISTS);
  return 0;
}

UINT GetWindowsDirectoryW(LPWSTR out, UINT size) { return copyOut(hs::cp932ToUtf16(machineFolder("Windows")), out, size); }
UINT GetSystemDirectoryA(LPSTR out, UINT size) { return copyOut(machineFolder("Windows\\System32"), out, size); }
UINT GetSystemDirectoryW(LPWSTR out, UINT size) {
  return copyOut(hs::cp932ToUtf16(machineFolder("Windows\\System32")), out, size);
}

HRESULT SHGetFolderPathA(HWND, int csidl, HANDLE, DWORD, LPSTR out) {
  const char* f = folderOf(csidl);
  if (!f || !out) return E_FAIL;
  std::string p = machineFolder(f);
  if (p.size() >= MAX_PATH) return E_FAIL;
  std::memcpy(out, p.c_str(), p.size() + 1);
  return S_OK;
}
HRESULT SHGetFolderPathW(HWND, int csidl, HANDLE, DWORD, LPWSTR out) {
  const char* f = folderOf(csidl);
  if (!f || !out) return E_FAIL;
  std::u16string p = hs::cp932ToUtf16(machineFolder(f));
  if (p.size() >= MAX_PATH) return E_FAIL;
  std::memcpy(out, p.c_str(), (p.size() + 1) * sizeof(char16_t));
  return S_OK;
}

void GetLocalTime(SYSTEMTIME* out) {
  if (!out) return;
  struct timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  std::time_t t = now.tv_sec;
  std::tm tm{};
  localtime_r(&t, &tm);
  out->wYear = WORD(tm.tm_year + 1900);
  out->wMonth = WORD(tm.tm_mon + 1);
  out->wDayOfWeek = WORD(tm.tm_wday);
  out->wDay = WORD(tm.tm_mday);
  out->wHour = WORD(tm.tm_hour);
  out->wMinute = WORD(tm.tm_min);
  out->wSecond = WORD(tm.tm_sec);
  out->wMilliseconds = WORD(now.tv_nsec / 1000000);
}

void Sleep(DWORD ms) {
  struct timespec d{time_t(ms / 1000), long(ms % 1000) * 1000000L};
  while (nanosleep(&d, &d) != 0) {
  }
}

// ---- volumes ------------------------------------------------------------------------------------
BOOL GetVolumeInformationA(LPCSTR, LPSTR name, DWORD nameSize, DWORD* serial, DWORD* maxComponent, DWORD* flags,
                           LPSTR fsName, DWORD fsNameSize) {
  const std::string& label = m().volumeLabel;
  if (name && nameSize) {
    if (label.size() + 1 > nameSize) {
      SetLastError(ERROR_INSUFFICIENT_BUFFER);
      return FALSE;
    }
    std::memcpy(name, label.c_str(), label.size() + 1);
  }
  if (serial) *serial = 0x20260001u;
  if (maxComponent) *maxComponent = 255;
  if (flags) *flags = 0;
  if (fsName && fsNameSize >= 5) std::memcpy(fsName, "NTFS", 5);
  return TRUE;
}

UINT GetDriveTypeA(LPCSTR) { return DRIVE_FIXED; }

// ---- free disk space ----------------------------------------------------------------------------
BOOL GetDiskFreeSpaceExW(LPCWSTR folder, ULARGE_INTEGER* freeToCaller, ULARGE_INTEGER* total,
                         ULARGE_INTEGER* totalFree) {
  if (m().freeFails) {
    SetLastError(m().freeFails);
    return FALSE;
  }
  uint64_t avail = 0, all = 0, free = 0;
  if (m().freeBytes) {
    avail = free = *m().freeBytes;
    all = avail * 2;
  } else {
    struct statvfs st;
    std::string p = folder ? hs::mapPath(hs::utf16ToCp932(folder)) : std::string("/");
    if (statvfs(p.c_str(), &st) != 0) {
      SetLastError(ERROR_PATH_NOT_FOUND);
      return FALSE;
    }
    avail = uint64_t(st.f_bavail) * st.f_frsize;
    free = uint64_t(st.f_bfree) * st.f_frsize;
    all = uint64_t(st.f_blocks) * st.f_frsize;
  }
  if (freeToCaller) freeToCaller->QuadPart = avail;
  if (total) total->QuadPart = all;
  if (totalFree) totalFree->QuadPart = free;
  return TRUE;
}

// ---- programs -----------------------------------------------------------------------------------
BOOL ShellExecuteExW(SHELLEXECUTEINFOW* info) {
  if (!info || !info->lpFile) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  return shellExecute(info->fMask, info->lpFile, info->lpParameters ? info->lpParameters : u"",
                                info->nShow, info->hInstApp, info->hProcess);
}
BOOL ShellExecuteExA(SHELLEXECUTEINFOA* info) {
  if (!info || !info->lpFile) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  return shellExecute(info->fMask, hs::cp932ToUtf16(info->lpFile),
                            hs::cp932ToUtf16(info->lpParameters ? info->lpParameters : ""), info->nShow,
                            info->hInstApp, info->hProcess);
}

BOOL CreateProcessA(LPCSTR applicationName, LPSTR commandLine, void*, void*, BOOL, DWORD creationFlags, void*,
                    LPCSTR, STARTUPINFOA* startupInfo, PROCESS_INFORMATION* processInformation) {
  if (processInformation) *processInformation = PROCESS_INFORMATION{};
  const std::u16string line = hs::cp932ToUtf16(commandLine ? commandLine : "");
  std::vector<std::u16string> words = CommandLineToArgvList(line);
  std::u16string program;
  if (applicationName && *applicationName) {
    program = hs::cp932ToUtf16(applicationName);
  } else if (!words.empty()) {
    program = words.front();
    words.erase(words.begin());
  } else {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  hs::ProgramRun run;
  run.argv.push_back(hs::cp932ToUtf8(hs::utf16ToCp932(program)));
  for (const std::u16string& w : words) run.argv.push_back(hs::cp932ToUtf8(hs::utf16ToCp932(w)));
  run.show = startupInfo ? startupInfo->wShowWindow : 0;
  run.flags = creationFlags;
  run.commandLine = hs::cp932ToUtf8(commandLine ? commandLine : "");
  m().runs.push_back(run);
  if (!(m().programsInstalled && m().runner) && access(hs::mapPath(hs::utf16ToCp932(program)).c_str(), X_OK) != 0) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return FALSE;
  }
  std::optional<int> code = m().runner ? m().runner(run) : spawnProgram(run, false);
  if (!code) {
    SetLastError(ERROR_ACCESS_DENIED);
    return FALSE;
  }
  return TRUE;
}

namespace {
struct NamedMutex {
  std::string name;
};
std::set<NamedMutex*>& mutexHandles() {
  static std::set<NamedMutex*> set;
  return set;
}
HANDLE openMutex(const std::string& name) {
  auto* h = new NamedMutex{name};
  mutexHandles().insert(h);
  m().mutexes[name] += 1;
  return h;
}
}  // namespace

HANDLE CreateMutexA(void*, BOOL, LPCSTR name) {
  const std::string key = name ? name : "";
  SetLastError(!key.empty() && m().mutexes.count(key) ? ERROR_ALREADY_EXISTS : 0);
  return openMutex(key);
}

HANDLE OpenMutexA(DWORD, BOOL, LPCSTR name) {
  if (!name || !m().mutexes.count(name)) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return nullptr;
  }
  return openMutex(name);
}

DWORD WaitForSingleObject(HANDLE h, DWORD) {
  if (!processHandles().count(static_cast<Process*>(h))) {
    SetLastError(ERROR_INVALID_HANDLE);
    return WAIT_FAILED;
  }
  return WAIT_OBJECT_0;
}
BOOL GetExitCodeProcess(HANDLE h, DWORD* code) {
  auto* p = static_cast<Process*>(h);
  if (!processHandles().count(p) || !code) return FALSE;
  *code = p->exitCode;
  return TRUE;
}

// Process handles of OpenProcess: the index of the process in the list, plus one.
namespace {
std::set<uintptr_t>& openedProcesses() {
  static std::set<uintptr_t> set;
  return set;
}
const uintptr_t kProcessBase = 0x50000;
}  // namespace

BOOL CloseHandle(HANDLE h) {
  auto* p = static_cast<Process*>(h);
  if (processHandles().erase(p)) {
    delete p;
    return TRUE;
  }
  if (openedProcesses().erase(reinterpret_cast<uintptr_t>(h))) return TRUE;
  auto* mutex = static_cast<NamedMutex*>(h);
  if (mutexHandles().erase(mutex)) {
    auto it = m().mutexes.find(mutex->name);
    if (it != m().mutexes.end() && --it->second <= 0) m().mutexes.erase(it);
    delete mutex;
    return TRUE;
  }
  SetLastError(ERROR_INVALID_HANDLE);
  return FALSE;
}

BOOL EnumProcesses(DWORD* ids, DWORD bytes, DWORD* needed) {
  if (!ids || !needed) return FALSE;
  DWORD n = std::min<DWORD>(DWORD(m().processes.size()), bytes / sizeof(DWORD));
  for (DWORD i = 0; i < n; ++i) ids[i] = (i + 1) * 4;
  *needed = n * sizeof(DWORD);
  return TRUE;
}
HANDLE OpenProcess(DWORD, BOOL, DWORD id) {
  size_t i = id / 4;
  if (id % 4 || i == 0 || i > m().processes.size() || m().processes[i - 1].empty()) {
    SetLastError(ERROR_ACCESS_DENIED);
    return nullptr;
  }
  uintptr_t h = kProcessBase + i;
  openedProcesses().insert(h);
  return reinterpret_cast<HANDLE>(h);
}
BOOL EnumProcessModules(HANDLE process, HMODULE* modules, DWORD bytes, DWORD* needed) {
  uintptr_t h = reinterpret_cast<uintptr_t>(process);
  if (!openedProcesses().count(h) || !needed) return FALSE;
  const auto& list = m().processes[h - kProcessBase - 1];
  DWORD n = std::min<DWORD>(DWORD(list.size()), bytes / sizeof(HMODULE));
  for (DWORD i = 0; i < n; ++i) modules[i] = reinterpret_cast<HMODULE>(uintptr_t(i + 1));
  *needed = DWORD(list.size() * sizeof(HMODULE));
  return TRUE;
}
DWORD GetModuleFileNameExW(HANDLE process, HMODULE module, LPWSTR out, DWORD size) {
  uintptr_t h = reinterpret_cast<uintptr_t>(process);
  if (!openedProcesses().count(h) || !out || !size) return 0;
  const auto& list = m().processes[h - kProcessBase - 1];
  size_t i = reinterpret_cast<uintptr_t>(module) - 1;
  if (i >= list.size()) return 0;
  std::u16string name = hs::cp932ToUtf16(hs::utf8ToCp932(list[i]));
  size_t n = std::min<size_t>(name.size(), size - 1);
  std::memcpy(out, name.data(), n * sizeof(char16_t));
  out[n] = u'\0';
  return DWORD(n);
}

HMODULE GetModuleHandleA(LPCSTR name) {
  std::string n = name ? name : "";
  for (char& c : n) c = char(std::tolower(static_cast<unsigned char>(c)));
  if (n == "kernel32" || n == "kernel32.dll") return kernel32Handle();
  if (HMODULE h = hs::resourceModuleHandle(n)) return h;
  SetLastError(ERROR_MOD_NOT_FOUND);
  return nullptr;
}
HMODULE GetModuleHandleW(LPCWSTR name) { return GetModuleHandleA(name ? hs::utf16ToCp932(name).c_str() : nullptr); }
HANDLE GetCurrentProcess() { return reinterpret_cast<HANDLE>(intptr_t(-1)); }

// ---- global atoms -------------------------------------------------------------------------------
ATOM GlobalFindAtomW(LPCWSTR name) {
  if (!name || !*name) return 0;
  auto it = m().atoms.find(upper(name));
  if (it == m().atoms.end()) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return 0;
  }
  return it->second.first;
}
ATOM GlobalAddAtomW(LPCWSTR name) {
  if (!name || !*name) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  auto& slot = m().atoms[upper(name)];
  if (slot.second == 0) slot.first = m().nextAtom++;
  ++slot.second;
  return slot.first;
}
ATOM GlobalDeleteAtom(ATOM atom) {
  for (auto it = m().atoms.begin(); it != m().atoms.end(); ++it) {
    if (it->second.first != atom) continue;
    if (--it->second.second <= 0) m().atoms.erase(it);
    return 0;
  }
  SetLastError(ERROR_INVALID_HANDLE);
  return atom;
}
ATOM GlobalFindAtomA(LPCSTR name) { return GlobalFindAtomW(name ? hs::cp932ToUtf16(name).c_str() : nullptr); }
ATOM GlobalAddAtomA(LPCSTR name) { return GlobalAddAtomW(name ? hs::cp932ToUtf16(name).c_str() : nullptr); }
