// The system services an installer uses beside win32.h: the registry, global atoms, shell folders
// and the temporary folder, free disk space, starting programs and waiting for them, the process
// list, folder listings, and the UTF-16 ("W") forms of the file, profile and message-box calls.
// Everything stands on the same headless machine as win32.h: folders lie below the machine root
// (winsys_internal.h), the registry and the atom table live in the process.
#pragma once

#include <cstdio>
#include "win32/win32.h"

// ---- more error codes --------------------------------------------------------------------------
#define ERROR_NO_MORE_FILES 18
#define ERROR_SHARING_VIOLATION 32
#define ERROR_BAD_ARGUMENTS 160
#define ERROR_BUFFER_OVERFLOW 111
#define ERROR_INVALID_NAME 123
#define ERROR_NO_MORE_ITEMS 259
#define ERROR_NO_SECURITY_ON_OBJECT 1350

// ---- UTF-16 forms of the calls of win32.h ---------------------------------------------------
DWORD GetFileAttributesW(LPCWSTR path);
BOOL SetFileAttributesA(LPCSTR path, DWORD attributes);
BOOL SetFileAttributesW(LPCWSTR path, DWORD attributes);
BOOL DeleteFileW(LPCWSTR path);
BOOL CopyFileW(LPCWSTR from, LPCWSTR to, BOOL failIfExists);
BOOL CreateDirectoryW(LPCWSTR path, void* security);
BOOL RemoveDirectoryW(LPCWSTR path);
DWORD GetPrivateProfileStringW(LPCWSTR section, LPCWSTR key, LPCWSTR def, LPWSTR out, DWORD size, LPCWSTR file);
BOOL WritePrivateProfileStringW(LPCWSTR section, LPCWSTR key, LPCWSTR value, LPCWSTR file);
DWORD GetPrivateProfileSectionNamesW(LPWSTR out, DWORD size, LPCWSTR file);
int MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type);
HWND FindWindowW(LPCWSTR cls, LPCWSTR caption);
int GetWindowTextW(HWND, LPWSTR buf, int max);
int GetClassNameW(HWND, LPWSTR buf, int max);
// Makes every missing folder of the path up to its last backslash (the image-help call).
BOOL MakeSureDirectoryPathExists(LPCSTR path);
BOOL MakeSureDirectoryPathExistsW(LPCWSTR path);

// Folder listings: the pattern's folder, entries whose names match its last part ("*" and "?",
// without case); "." and ".." come first, as on Windows.
struct WIN32_FIND_DATAA {
  DWORD dwFileAttributes;
  char cFileName[MAX_PATH];
};
struct WIN32_FIND_DATAW {
  DWORD dwFileAttributes;
  WCHAR cFileName[MAX_PATH];
};
HANDLE FindFirstFileA(LPCSTR pattern, WIN32_FIND_DATAA* out);
BOOL FindNextFileA(HANDLE, WIN32_FIND_DATAA* out);
HANDLE FindFirstFileW(LPCWSTR pattern, WIN32_FIND_DATAW* out);
BOOL FindNextFileW(HANDLE, WIN32_FIND_DATAW* out);
BOOL FindClose(HANDLE);
#define FILE_ATTRIBUTE_HIDDEN 0x00000002
// A symbolic link or junction: the entry itself, whatever it points to.
#define FILE_ATTRIBUTE_REPARSE_POINT 0x00000400

// ---- the program's own file, temporary folder and names ------------------------------------
DWORD GetModuleFileNameA(HMODULE module, LPSTR out, DWORD size);   // null module: the program
DWORD GetTempPathA(DWORD size, LPSTR out);
DWORD GetTempPathW(DWORD size, LPWSTR out);
DWORD GetLongPathNameA(LPCSTR path, LPSTR out, DWORD size);
DWORD GetLongPathNameW(LPCWSTR path, LPWSTR out, DWORD size);
// Makes an empty file "<prefix><hex number>.tmp" in the folder and gives its path.
UINT GetTempFileNameA(LPCSTR folder, LPCSTR prefix, UINT unique, LPSTR out);
UINT GetWindowsDirectoryW(LPWSTR out, UINT size);
UINT GetSystemDirectoryA(LPSTR out, UINT size);
UINT GetSystemDirectoryW(LPWSTR out, UINT size);
struct SYSTEMTIME {
  WORD wYear, wMonth, wDayOfWeek, wDay, wHour, wMinute, wSecond, wMilliseconds;
};
void GetLocalTime(SYSTEMTIME* out);
void Sleep(DWORD milliseconds);

// ---- shell folders ----------------------------------------------------------------------------
#define CSIDL_WINDOWS 0x0024
#define CSIDL_SYSTEM 0x0025
#define CSIDL_PROGRAM_FILES 0x0026
#define CSIDL_COMMON_APPDATA 0x0023
#define CSIDL_COMMON_DOCUMENTS 0x002e
#define CSIDL_PROFILE 0x0028
#define CSIDL_APPDATA 0x001a
#define CSIDL_PERSONAL 0x0005
#define SHGFP_TYPE_CURRENT 0
#define S_OK 0
#define E_FAIL ((LONG)0x80004005)
typedef LONG HRESULT;
HRESULT SHGetFolderPathA(HWND, int csidl, HANDLE token, DWORD flags, LPSTR out);
HRESULT SHGetFolderPathW(HWND, int csidl, HANDLE token, DWORD flags, LPWSTR out);

// ---- volumes ----------------------------------------------------------------------------------
// The volume of a drive root ("C:\\"): its label (empty unless the machine was given one), a
// serial number, the longest name part and the file system "NTFS". Every drive is fixed.
BOOL GetVolumeInformationA(LPCSTR root, LPSTR name, DWORD nameSize, DWORD* serial, DWORD* maxComponent,
                           DWORD* flags, LPSTR fsName, DWORD fsNameSize);
#define DRIVE_UNKNOWN 0
#define DRIVE_FIXED 3
#define DRIVE_CDROM 5
UINT GetDriveTypeA(LPCSTR root);

// ---- free disk space --------------------------------------------------------------------------
union ULARGE_INTEGER {
  ULONGLONG QuadPart;
};
BOOL GetDiskFreeSpaceExW(LPCWSTR folder, ULARGE_INTEGER* freeToCaller, ULARGE_INTEGER* total,
                         ULARGE_INTEGER* totalFree);

// ---- starting programs ------------------------------------------------------------------------
// The program is started with an argument vector: the file, then the parameters split by the
// Windows command-line rules. No shell ever sees the text.
#define SEE_MASK_NOCLOSEPROCESS 0x00000040
#define SEE_MASK_FLAG_NO_UI 0x00000400
#define SEE_MASK_NO_CONSOLE 0x00008000
struct SHELLEXECUTEINFOA {
  DWORD cbSize;
  ULONG fMask;
  HWND hwnd;
  LPCSTR lpVerb;
  LPCSTR lpFile;
  LPCSTR lpParameters;
  LPCSTR lpDirectory;
  int nShow;
  HINSTANCE hInstApp;
  HANDLE hProcess;
};
struct SHELLEXECUTEINFOW {
  DWORD cbSize;
  ULONG fMask;
  HWND hwnd;
  LPCWSTR lpVerb;
  LPCWSTR lpFile;
  LPCWSTR lpParameters;
  LPCWSTR lpDirectory;
  int nShow;
  HINSTANCE hInstApp;
  HANDLE hProcess;
};
BOOL ShellExecuteExA(SHELLEXECUTEINFOA* info);
BOOL ShellExecuteExW(SHELLEXECUTEINFOW* info);
#define INFINITE 0xFFFFFFFF
#define WAIT_OBJECT_0 0
#define WAIT_FAILED 0xFFFFFFFF
DWORD WaitForSingleObject(HANDLE, DWORD milliseconds);
BOOL GetExitCodeProcess(HANDLE, DWORD* code);
BOOL CloseHandle(HANDLE);

// A process started with an application name and a command line. The program is the
// application name; the command line, split by the Windows rules, gives its parameters (and is
// kept as it was given). The new process is not waited for.
#define CREATE_DEFAULT_ERROR_MODE 0x04000000
struct STARTUPINFOA {
  DWORD cb;
  LPSTR lpReserved, lpDesktop, lpTitle;
  DWORD dwX, dwY, dwXSize, dwYSize, dwXCountChars, dwYCountChars, dwFillAttribute, dwFlags;
  WORD wShowWindow, cbReserved2;
  BYTE* lpReserved2;
  HANDLE hStdInput, hStdOutput, hStdError;
};
struct PROCESS_INFORMATION {
  HANDLE hProcess;
  HANDLE hThread;
  DWORD dwProcessId;
  DWORD dwThreadId;
};
BOOL CreateProcessA(LPCSTR applicationName, LPSTR commandLine, void* processAttributes, void* threadAttributes,
                    BOOL inheritHandles, DWORD creationFlags, void* environment, LPCSTR currentDirectory,
                    STARTUPINFOA* startupInfo, PROCESS_INFORMATION* processInformation);

// Named mutexes of this process (names compared exactly). OpenMutex of a name that no one
// created fails with ERROR_FILE_NOT_FOUND; CloseHandle gives a handle back.
#define MUTEX_ALL_ACCESS 0x001F0001
HANDLE CreateMutexA(void* attributes, BOOL initialOwner, LPCSTR name);
HANDLE OpenMutexA(DWORD access, BOOL inheritHandle, LPCSTR name);

// Splits a command line by the Windows rules (blanks separate, double quotes group, a backslash
// run before a quote halves). The first argument is read like any other.
std::vector<std::u16string> CommandLineToArgvList(std::u16string_view commandLine);

// ---- running processes ------------------------------------------------------------------------
#define PROCESS_QUERY_INFORMATION 0x0400
#define PROCESS_VM_READ 0x0010
BOOL EnumProcesses(DWORD* ids, DWORD bytes, DWORD* bytesNeeded);
HANDLE OpenProcess(DWORD access, BOOL inherit, DWORD id);
BOOL EnumProcessModules(HANDLE process, HMODULE* modules, DWORD bytes, DWORD* bytesNeeded);
DWORD GetModuleFileNameExW(HANDLE process, HMODULE module, LPWSTR out, DWORD size);

// ---- processor and WOW64 ----------------------------------------------------------------------
// Looked up at run time by their names in "kernel32" through GetProcAddress as on Windows:
// "GetNativeSystemInfo", "IsWow64Process", "Wow64DisableWow64FsRedirection",
// "Wow64RevertWow64FsRedirection".
struct SYSTEM_INFO {
  WORD wProcessorArchitecture;
  WORD wReserved;
  DWORD dwPageSize;
};
#define PROCESSOR_ARCHITECTURE_INTEL 0
#define PROCESSOR_ARCHITECTURE_IA64 6
#define PROCESSOR_ARCHITECTURE_AMD64 9
HMODULE GetModuleHandleA(LPCSTR name);
HMODULE GetModuleHandleW(LPCWSTR name);
HANDLE GetCurrentProcess();

#define ES_UPPERCASE 0x0008L

// ---- global atoms -----------------------------------------------------------------------------
typedef WORD ATOM;
ATOM GlobalFindAtomA(LPCSTR name);
ATOM GlobalFindAtomW(LPCWSTR name);
ATOM GlobalAddAtomA(LPCSTR name);
ATOM GlobalAddAtomW(LPCWSTR name);
ATOM GlobalDeleteAtom(ATOM atom);   // 0 when the reference was released

// ---- registry ---------------------------------------------------------------------------------
struct HKEY__;
typedef HKEY__* HKEY;
typedef DWORD REGSAM;
#define HKEY_CLASSES_ROOT ((HKEY)(uintptr_t)0x80000000)
#define HKEY_CURRENT_USER ((HKEY)(uintptr_t)0x80000001)
#define HKEY_LOCAL_MACHINE ((HKEY)(uintptr_t)0x80000002)
#define HKEY_USERS ((HKEY)(uintptr_t)0x80000003)
#define HKEY_PERFORMANCE_DATA ((HKEY)(uintptr_t)0x80000004)
#define HKEY_CURRENT_CONFIG ((HKEY)(uintptr_t)0x80000005)
#define HKEY_DYN_DATA ((HKEY)(uintptr_t)0x80000006)
#define KEY_QUERY_VALUE 0x0001
#define KEY_SET_VALUE 0x0002
#define KEY_CREATE_SUB_KEY 0x0004
#define KEY_ENUMERATE_SUB_KEYS 0x0008
#define KEY_NOTIFY 0x0010
#define KEY_CREATE_LINK 0x0020
#define KEY_WOW64_64KEY 0x0100
#define KEY_WOW64_32KEY 0x0200
#define KEY_READ 0x20019
#define KEY_WRITE 0x20006
#define KEY_ALL_ACCESS 0xF003F
#define REG_NONE 0
#define REG_SZ 1
#define REG_EXPAND_SZ 2
#define REG_BINARY 3
#define REG_DWORD 4
#define REG_OPTION_NON_VOLATILE 0
#define REG_CREATED_NEW_KEY 1
#define REG_OPENED_EXISTING_KEY 2
// Key names are matched without case. Values keep the order in which they were first written.
// Texts are stored as UTF-16 with their terminator, as the W calls write them; the A calls
// convert from and to code page 932.
LONG RegOpenKeyExA(HKEY root, LPCSTR subKey, DWORD options, REGSAM access, HKEY* out);
LONG RegOpenKeyExW(HKEY root, LPCWSTR subKey, DWORD options, REGSAM access, HKEY* out);
LONG RegCreateKeyExW(HKEY root, LPCWSTR subKey, DWORD reserved, LPWSTR cls, DWORD options,
                     REGSAM access, void* security, HKEY* out, DWORD* disposition);
LONG RegQueryValueExA(HKEY key, LPCSTR name, DWORD* reserved, DWORD* type, BYTE* data, DWORD* bytes);
LONG RegQueryValueExW(HKEY key, LPCWSTR name, DWORD* reserved, DWORD* type, BYTE* data, DWORD* bytes);
LONG RegSetValueExW(HKEY key, LPCWSTR name, DWORD reserved, DWORD type, const BYTE* data, DWORD bytes);
LONG RegDeleteValueW(HKEY key, LPCWSTR name);
LONG RegDeleteKeyW(HKEY root, LPCWSTR subKey);   // refused while the key has sub-keys
LONG RegEnumValueW(HKEY key, DWORD index, LPWSTR name, DWORD* nameChars, DWORD* reserved,
                   DWORD* type, BYTE* data, DWORD* bytes);
LONG RegFlushKey(HKEY key);
LONG RegCloseKey(HKEY key);

// ---- the shell's file operation ----------------------------------------------------------------
// Only copying is offered: each source (a file or a folder, the list ended by an empty text) is
// copied to its destination; a folder's whole tree is merged into the destination folder,
// replacing files of the same name. 0 on success.
#define FO_COPY 0x0002
#define FOF_MULTIDESTFILES 0x0001
#define FOF_SILENT 0x0004
#define FOF_NOCONFIRMATION 0x0010
#define FOF_NOCONFIRMMKDIR 0x0200
#define FOF_NOERRORUI 0x0400
struct SHFILEOPSTRUCTW {
  HWND hwnd;
  UINT wFunc;
  LPCWSTR pFrom;   // double-null-terminated list
  LPCWSTR pTo;     // double-null-terminated list
  WORD fFlags;
  BOOL fAnyOperationsAborted;
};
int SHFileOperationW(SHFILEOPSTRUCTW* op);

// ---- system message texts ----------------------------------------------------------------------
// The system's text for an error code (English, ended by a line break), FROM_SYSTEM only; with
// ALLOCATE_BUFFER the buffer argument receives a text that LocalFree releases.
#define FORMAT_MESSAGE_ALLOCATE_BUFFER 0x00000100
#define FORMAT_MESSAGE_IGNORE_INSERTS 0x00000200
#define FORMAT_MESSAGE_FROM_SYSTEM 0x00001000
#define LANG_NEUTRAL 0x00
#define SUBLANG_DEFAULT 0x01
#define MAKELANGID(p, s) ((((WORD)(s)) << 10) | (WORD)(p))
DWORD FormatMessageW(DWORD flags, LPCVOID source, DWORD code, DWORD language, LPWSTR buffer, DWORD size, void* args);
void* LocalFree(void* memory);

// ---- C run-time files by Windows path --------------------------------------------------------
// Opens a file by a UTF-16 Windows path with a C mode ("r", "w", "a", with "t" or "b", "+");
// text and binary modes are the same on this machine. The share flag is accepted and not enforced.
#define _SH_DENYRW 0x10
#define _SH_DENYWR 0x20
#define _SH_DENYNO 0x40
FILE* _wfsopen(LPCWSTR path, LPCWSTR mode, int shareFlag);
// The same by a path in the code page. With "x" after "w" the open fails when the name is taken
// (errno EEXIST), a name of another case included.
FILE* _fsopen(LPCSTR path, LPCSTR mode, int shareFlag);

// ---- file security ---------------------------------------------------------------------------
// Accounts and access lists of the headless machine: the accounts are those the stand-in
// knows (winsys_internal.h); a security identifier is the usual record of revision, one
// authority and one sub-authority; access lists have the usual layout. A file's discretionary
// list is kept by the machine while the file exists; a file that never had one set has the
// machine's default list (Administrators and SYSTEM with full control).
typedef DWORD ACCESS_MASK;
typedef void* PSID;
struct SID_IDENTIFIER_AUTHORITY {
  BYTE Value[6];
};
struct SID {
  BYTE Revision;
  BYTE SubAuthorityCount;
  SID_IDENTIFIER_AUTHORITY IdentifierAuthority;
  DWORD SubAuthority[1];
};
struct ACL {
  BYTE AclRevision;
  BYTE Sbz1;
  WORD AclSize;
  WORD AceCount;
  WORD Sbz2;
};
typedef ACL* PACL;
struct ACE_HEADER {
  BYTE AceType;
  BYTE AceFlags;
  WORD AceSize;
};
struct ACCESS_ALLOWED_ACE {
  ACE_HEADER Header;
  ACCESS_MASK Mask;
  DWORD SidStart;
};
typedef ACCESS_ALLOWED_ACE ACCESS_DENIED_ACE;
#define ACL_REVISION 2
#define ACCESS_ALLOWED_ACE_TYPE 0
#define ACCESS_DENIED_ACE_TYPE 1
#define SYSTEM_AUDIT_ACE_TYPE 2
#define OBJECT_INHERIT_ACE 0x1
#define CONTAINER_INHERIT_ACE 0x2
#define NO_PROPAGATE_INHERIT_ACE 0x4
#define INHERIT_ONLY_ACE 0x8
#define GENERIC_ALL 0x10000000
typedef DWORD SECURITY_INFORMATION;
#define OWNER_SECURITY_INFORMATION 0x1
#define GROUP_SECURITY_INFORMATION 0x2
#define DACL_SECURITY_INFORMATION 0x4
#define SECURITY_DESCRIPTOR_REVISION 1
// The absolute form; the descriptors GetFileSecurity answers are in this form too, their lists
// inside the caller's buffer.
struct SECURITY_DESCRIPTOR {
  BYTE Revision;
  BYTE Sbz1;
  WORD Control;
  PSID Owner;
  PSID Group;
  PACL Sacl;
  PACL Dacl;
};
typedef void* PSECURITY_DESCRIPTOR;
enum SID_NAME_USE { SidTypeUser = 1, SidTypeGroup, SidTypeDomain, SidTypeAlias, SidTypeWellKnownGroup };
#define ERROR_NONE_MAPPED 1332
BOOL LookupAccountNameW(LPCWSTR system, LPCWSTR name, PSID sid, DWORD* sidBytes, LPWSTR domain, DWORD* domainChars,
                        SID_NAME_USE* use);
BOOL EqualSid(PSID a, PSID b);
DWORD GetLengthSid(PSID sid);
BOOL InitializeAcl(PACL acl, DWORD bytes, DWORD revision);
BOOL AddAccessAllowedAceEx(PACL acl, DWORD revision, DWORD flags, DWORD mask, PSID sid);
BOOL AddAccessDeniedAceEx(PACL acl, DWORD revision, DWORD flags, DWORD mask, PSID sid);
BOOL GetAce(PACL acl, DWORD index, void** ace);
BOOL InitializeSecurityDescriptor(PSECURITY_DESCRIPTOR sd, DWORD revision);
BOOL SetSecurityDescriptorDacl(PSECURITY_DESCRIPTOR sd, BOOL present, PACL dacl, BOOL defaulted);
BOOL GetSecurityDescriptorDacl(PSECURITY_DESCRIPTOR sd, BOOL* present, PACL* dacl, BOOL* defaulted);
BOOL GetFileSecurityW(LPCWSTR path, SECURITY_INFORMATION what, PSECURITY_DESCRIPTOR sd, DWORD bytes, DWORD* needed);
BOOL SetFileSecurityW(LPCWSTR path, SECURITY_INFORMATION what, PSECURITY_DESCRIPTOR sd);
DWORD GetFullPathNameW(LPCWSTR path, DWORD chars, LPWSTR out, LPWSTR* filePart);

// ---- network management ("Netapi32.dll") -----------------------------------------------------
// LoadLibraryA("Netapi32.dll") answers the machine's own module, whose GetProcAddress gives
// NetLocalGroupEnum, NetQueryDisplayInformation and NetApiBufferFree with the types below: the
// local groups and the local user accounts of the machine (winsys_internal.h), in pieces as
// the caller's preferred size allows (at least one entry a call), ERROR_MORE_DATA while more
// follow. A buffer handed out is freed with NetApiBufferFree. Only the local machine (a null
// server name) and information level 1 are known.
typedef DWORD NET_API_STATUS;
#define NERR_Success 0
#define ERROR_INVALID_LEVEL 124
#define ERROR_BAD_NETPATH 53
#define MAX_PREFERRED_LENGTH ((DWORD)-1)
struct LOCALGROUP_INFO_1 {
  LPWSTR lgrpi1_name;
  LPWSTR lgrpi1_comment;
};
struct NET_DISPLAY_USER {
  LPWSTR usri1_name;
  LPWSTR usri1_comment;
  DWORD usri1_flags;
  LPWSTR usri1_full_name;
  DWORD usri1_user_id;
  DWORD usri1_next_index;
};
typedef NET_API_STATUS (*NetLocalGroupEnumProc)(LPCWSTR server, DWORD level, BYTE** buffer, DWORD preferredBytes,
                                                DWORD* entriesRead, DWORD* totalEntries, DWORD_PTR* resume);
typedef NET_API_STATUS (*NetQueryDisplayInformationProc)(LPCWSTR server, DWORD level, DWORD index, DWORD entries,
                                                         DWORD preferredBytes, DWORD* returned, void** buffer);
typedef NET_API_STATUS (*NetApiBufferFreeProc)(void* buffer);
