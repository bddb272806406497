// File security of the headless machine: accounts with their identifiers, access lists in the
// usual layout, and the discretionary list of each file kept by the machine.
#include <cstdlib>
#include <cstring>
#include <cstddef>
#include <filesystem>
#include <map>
#include "win32/win32_internal.h"
#include "win32/winsys.h"
#include "win32/winsys_internal.h"

namespace {

const std::vector<std::string> kDefaultAccounts = {"Everyone", "SYSTEM", "Administrators", "Users", "Guest"};

struct Security {
  std::vector<std::string> accounts = kDefaultAccounts;
  std::map<std::string, std::string> dacls;   // mapped path -> list bytes
  std::vector<std::string> groups = {"Administrators", "Users"}, users = {"Guest"};
};
Security& sec() {
  static Security s;
  return s;
}
void resetSecurity() { sec() = Security(); }
const bool g_registered = (hs::registerReset(resetSecurity), true);

std::string upper(std::string s) {
  for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

SID sidOf(size_t index) {
  SID s{};
  s.Revision = 1;
  s.SubAuthorityCount = 1;
  s.IdentifierAuthority.Value[5] = 5;
  s.SubAuthority[0] = DWORD(1000 + index);
  return s;
}

size_t indexOf(const std::string& name) {
  for (size_t i = 0; i < sec().accounts.size(); ++i)
    if (upper(sec().accounts[i]) == upper(name)) return i;
  return size_t(-1);
}

std::string defaultDacl() {
  std::string bytes(64, '\0');
  PACL acl = reinterpret_cast<PACL>(bytes.data());
  InitializeAcl(acl, DWORD(bytes.size()), ACL_REVISION);
  for (const char* name : {"SYSTEM", "Administrators"}) {
    size_t i = indexOf(name);
    if (i == size_t(-1)) continue;
    SID s = sidOf(i);
    AddAccessAllowedAceEx(acl, ACL_REVISION, OBJECT_INHERIT_ACE | CONTAINER_INHERIT_ACE, 0x1F01FF, &s);
  }
  bytes.resize(acl->AclSize);
  return bytes;
}

BOOL fail(DWORD code) {
  SetLastError(code);
  return FALSE;
}

BOOL addAce(PACL acl, BYTE type, DWORD flags, DWORD mask, PSID sid) {
  if (!acl || !sid) return fail(ERROR_INVALID_PARAMETER);
  // The end of the used part of the list.
  size_t used = sizeof(ACL);
  for (WORD i = 0; i < acl->AceCount; ++i) used += reinterpret_cast<ACE_HEADER*>(reinterpret_cast<BYTE*>(acl) + used)->AceSize;
  const DWORD sidBytes = GetLengthSid(sid);
  const size_t aceBytes = offsetof(ACCESS_ALLOWED_ACE, SidStart) + sidBytes;
  if (used + aceBytes > acl->AclSize) return fail(ERROR_INSUFFICIENT_BUFFER);
  auto* ace = reinterpret_cast<ACCESS_ALLOWED_ACE*>(reinterpret_cast<BYTE*>(acl) + used);
  ace->Header.AceType = type;
  ace->Header.AceFlags = BYTE(flags);
  ace->Header.AceSize = WORD(aceBytes);
  ace->Mask = mask;
  std::memcpy(&ace->SidStart, sid, sidBytes);
  ++acl->AceCount;
  return TRUE;
}

size_t usedBytes(PACL acl) {
  size_t used = sizeof(ACL);
  for (WORD i = 0; i < acl->AceCount; ++i) used += reinterpret_cast<ACE_HEADER*>(reinterpret_cast<BYTE*>(acl) + used)->AceSize;
  return used;
}

}  // namespace

namespace hs {
void setAccounts(const std::vector<std::string>& names) { sec().accounts = names; }
void setLocalAccounts(const std::vector<std::string>& groups, const std::vector<std::string>& users) {
  sec().groups = groups;
  sec().users = users;
  for (const auto* list : {&groups, &users})
    for (const std::string& name : *list)
      if (indexOf(name) == size_t(-1)) sec().accounts.push_back(name);
}
}  // namespace hs

// ---- network management ------------------------------------------------------------------------

namespace {

// One block of `count` records of type T followed by their names (UTF-16, each ended by a null),
// as the network-management calls hand out: freed at once by NetApiBufferFree.
template <typename T>
T* netBlock(const std::vector<std::string>& names, size_t first, size_t count, std::vector<char16_t*>& at) {
  std::vector<std::u16string> wide;
  size_t chars = 0;
  for (size_t i = first; i < first + count; ++i) {
    wide.push_back(hs::cp932ToUtf16(names[i]));
    chars += wide.back().size() + 2;   // the name and an empty comment
  }
  char* block = static_cast<char*>(std::calloc(1, count * sizeof(T) + chars * sizeof(char16_t)));
  if (!block) return nullptr;
  char16_t* text = reinterpret_cast<char16_t*>(block + count * sizeof(T));
  at.clear();
  for (const std::u16string& w : wide) {
    std::memcpy(text, w.data(), w.size() * sizeof(char16_t));
    at.push_back(text);
    text += w.size() + 2;
  }
  return reinterpret_cast<T*>(block);
}

// How many of the entries from `first` on fit the caller's preferred size (at least one).
template <typename T>
size_t netFits(const std::vector<std::string>& names, size_t first, DWORD preferredBytes, size_t most) {
  size_t n = 0, bytes = 0;
  while (first + n < names.size() && n < most) {
    bytes += sizeof(T) + (hs::cp932ToUtf16(names[first + n]).size() + 2) * sizeof(char16_t);
    if (n > 0 && preferredBytes != MAX_PREFERRED_LENGTH && bytes > preferredBytes) break;
    ++n;
  }
  return n;
}

NET_API_STATUS netLocalGroupEnum(LPCWSTR server, DWORD level, BYTE** buffer, DWORD preferredBytes, DWORD* entriesRead,
                                 DWORD* totalEntries, DWORD_PTR* resume) {
  if (!buffer || !entriesRead || !totalEntries) return ERROR_INVALID_PARAMETER;
  *buffer = nullptr;
  *entriesRead = 0;
  const std::vector<std::string>& groups = sec().groups;
  *totalEntries = DWORD(groups.size());
  if (server && *server) return ERROR_BAD_NETPATH;
  if (level != 1) return ERROR_INVALID_LEVEL;
  const size_t first = resume ? size_t(*resume) : 0;
  if (first >= groups.size()) return NERR_Success;
  const size_t n = netFits<LOCALGROUP_INFO_1>(groups, first, preferredBytes, groups.size());
  std::vector<char16_t*> names;
  LOCALGROUP_INFO_1* out = netBlock<LOCALGROUP_INFO_1>(groups, first, n, names);
  if (!out) return ERROR_NOT_ENOUGH_MEMORY;
  for (size_t i = 0; i < n; ++i) out[i] = {names[i], names[i] + std::char_traits<char16_t>::length(names[i]) + 1};
  *buffer = reinterpret_cast<BYTE*>(out);
  *entriesRead = DWORD(n);
  if (resume) *resume = DWORD_PTR(first + n);
  return first + n < groups.size() ? ERROR_MORE_DATA : NERR_Success;
}

NET_API_STATUS netQueryDisplayInformation(LPCWSTR server, DWORD level, DWORD index, DWORD entries,
                                          DWORD preferredBytes, DWORD* returned, void** buffer) {
  if (!buffer || !returned) return ERROR_INVALID_PARAMETER;
  *buffer = nullptr;
  *returned = 0;
  if (server && *server) return ERROR_BAD_NETPATH;
  if (level != 1) return ERROR_INVALID_LEVEL;
  // The index names the entry to go on from: each entry's next index is its position + 1.
  const std::vector<std::string>& users = sec().users;
  if (index >= users.size()) return NERR_Success;
  const size_t n = netFits<NET_DISPLAY_USER>(users, index, preferredBytes, entries ? entries : 1);
  std::vector<char16_t*> names;
  NET_DISPLAY_USER* out = netBlock<NET_DISPLAY_USER>(users, index, n, names);
  if (!out) return ERROR_NOT_ENOUGH_MEMORY;
  for (size_t i = 0; i < n; ++i) {
    char16_t* empty = names[i] + std::char_traits<char16_t>::length(names[i]) + 1;
    out[i] = {names[i], empty, 0x200 /* a normal account */, empty, DWORD(1000 + index + i), DWORD(index + i + 1)};
  }
  *buffer = out;
  *returned = DWORD(n);
  return index + n < users.size() ? ERROR_MORE_DATA : NERR_Success;
}

NET_API_STATUS netApiBufferFree(void* buffer) {
  std::free(buffer);
  return NERR_Success;
}

}  // namespace

namespace hs {
HMODULE netapi32Handle() { return reinterpret_cast<HMODULE>(uintptr_t(0x6e657461)); }
FARPROC netapi32Proc(LPCSTR name) {
  if (!name) return nullptr;
  if (!std::strcmp(name, "NetLocalGroupEnum")) return reinterpret_cast<FARPROC>(&netLocalGroupEnum);
  if (!std::strcmp(name, "NetQueryDisplayInformation")) return reinterpret_cast<FARPROC>(&netQueryDisplayInformation);
  if (!std::strcmp(name, "NetApiBufferFree")) return reinterpret_cast<FARPROC>(&netApiBufferFree);
  return nullptr;
}
}  // namespace hs

BOOL LookupAccountNameW(LPCWSTR, LPCWSTR name, PSID sid, DWORD* sidBytes, LPWSTR domain, DWORD* domainChars,
                        SID_NAME_USE* use) {
  if (!name || !sidBytes || !domainChars) return fail(ERROR_INVALID_PARAMETER);
  size_t i = indexOf(hs::utf16ToCp932(name));
  if (i == size_t(-1)) return fail(ERROR_NONE_MAPPED);
  const std::u16string dom = u"MACHINE";
  if (!sid || *sidBytes < sizeof(SID) || !domain || *domainChars <= dom.size()) {
    *sidBytes = sizeof(SID);
    *domainChars = DWORD(dom.size() + 1);
    return fail(ERROR_INSUFFICIENT_BUFFER);
  }
  SID s = sidOf(i);
  std::memcpy(sid, &s, sizeof s);
  std::memcpy(domain, dom.c_str(), (dom.size() + 1) * sizeof(char16_t));
  *sidBytes = sizeof(SID);
  *domainChars = DWORD(dom.size());
  if (use) *use = SidTypeUser;
  return TRUE;
}

DWORD GetLengthSid(PSID sid) {
  const SID* s = static_cast<const SID*>(sid);
  return s ? DWORD(8 + 4 * s->SubAuthorityCount) : 0;
}

BOOL EqualSid(PSID a, PSID b) {
  if (!a || !b) return FALSE;
  DWORD n = GetLengthSid(a);
  return n == GetLengthSid(b) && std::memcmp(a, b, n) == 0;
}

BOOL InitializeAcl(PACL acl, DWORD bytes, DWORD revision) {
  if (!acl || bytes < sizeof(ACL) || bytes > 0xFFFF) return fail(ERROR_INSUFFICIENT_BUFFER);
  std::memset(acl, 0, sizeof(ACL));
  acl->AclRevision = BYTE(revision);
  acl->AclSize = WORD(bytes);
  return TRUE;
}

BOOL AddAccessAllowedAceEx(PACL acl, DWORD, DWORD flags, DWORD mask, PSID sid) {
  return addAce(acl, ACCESS_ALLOWED_ACE_TYPE, flags, mask, sid);
}
BOOL AddAccessDeniedAceEx(PACL acl, DWORD, DWORD flags, DWORD mask, PSID sid) {
  return addAce(acl, ACCESS_DENIED_ACE_TYPE, flags, mask, sid);
}

BOOL GetAce(PACL acl, DWORD index, void** ace) {
  if (!acl || !ace || index >= acl->AceCount) return fail(ERROR_INVALID_PARAMETER);
  size_t at = sizeof(ACL);
  for (DWORD i = 0; i < index; ++i) at += reinterpret_cast<ACE_HEADER*>(reinterpret_cast<BYTE*>(acl) + at)->AceSize;
  *ace = reinterpret_cast<BYTE*>(acl) + at;
  return TRUE;
}

BOOL InitializeSecurityDescriptor(PSECURITY_DESCRIPTOR sd, DWORD revision) {
  if (!sd) return fail(ERROR_INVALID_PARAMETER);
  auto* d = static_cast<SECURITY_DESCRIPTOR*>(sd);
  std::memset(d, 0, sizeof *d);
  d->Revision = BYTE(revision);
  return TRUE;
}

BOOL SetSecurityDescriptorDacl(PSECURITY_DESCRIPTOR sd, BOOL present, PACL dacl, BOOL) {
  if (!sd) return fail(ERROR_INVALID_PARAMETER);
  auto* d = static_cast<SECURITY_DESCRIPTOR*>(sd);
  d->Control = WORD(present ? (d->Control | 0x4) : (d->Control & ~0x4));
  d->Dacl = present ? dacl : nullptr;
  return TRUE;
}

BOOL GetSecurityDescriptorDacl(PSECURITY_DESCRIPTOR sd, BOOL* present, PACL* dacl, BOOL* defaulted) {
  if (!sd || !present || !dacl) return fail(ERROR_INVALID_PARAMETER);
  auto* d = static_cast<SECURITY_DESCRIPTOR*>(sd);
  *present = (d->Control & 0x4) ? TRUE : FALSE;
  *dacl = d->Dacl;
  if (defaulted) *defaulted = FALSE;
  return TRUE;
}

BOOL GetFileSecurityW(LPCWSTR path, SECURITY_INFORMATION, PSECURITY_DESCRIPTOR sd, DWORD bytes, DWORD* needed) {
  if (!path || !needed) return fail(ERROR_INVALID_PARAMETER);
  if (GetFileAttributesW(path) == INVALID_FILE_ATTRIBUTES) return fail(GetLastError());
  const std::string key = hs::mapPath(hs::utf16ToCp932(path));
  auto it = sec().dacls.find(key);
  const std::string list = it == sec().dacls.end() ? defaultDacl() : it->second;
  *needed = DWORD(sizeof(SECURITY_DESCRIPTOR) + list.size());
  if (!sd || bytes < *needed) return fail(ERROR_INSUFFICIENT_BUFFER);
  auto* d = static_cast<SECURITY_DESCRIPTOR*>(sd);
  InitializeSecurityDescriptor(d, SECURITY_DESCRIPTOR_REVISION);
  BYTE* at = static_cast<BYTE*>(sd) + sizeof(SECURITY_DESCRIPTOR);
  if (list.empty()) {
    SetSecurityDescriptorDacl(d, TRUE, nullptr, FALSE);   // a null list
    return TRUE;
  }
  std::memcpy(at, list.data(), list.size());
  SetSecurityDescriptorDacl(d, TRUE, reinterpret_cast<PACL>(at), FALSE);
  return TRUE;
}

BOOL SetFileSecurityW(LPCWSTR path, SECURITY_INFORMATION what, PSECURITY_DESCRIPTOR sd) {
  if (!path || !sd) return fail(ERROR_INVALID_PARAMETER);
  if (GetFileAttributesW(path) == INVALID_FILE_ATTRIBUTES) return fail(GetLastError());
  if (!(what & DACL_SECURITY_INFORMATION)) return TRUE;
  BOOL present = FALSE;
  PACL dacl = nullptr;
  GetSecurityDescriptorDacl(sd, &present, &dacl, nullptr);
  const std::string key = hs::mapPath(hs::utf16ToCp932(path));
  if (!present || !dacl) {
    sec().dacls[key] = std::string();   // a null list: everyone has every access
    return TRUE;
  }
  sec().dacls[key] = std::string(reinterpret_cast<const char*>(dacl), usedBytes(dacl));
  reinterpret_cast<ACL*>(sec().dacls[key].data())->AclSize = WORD(sec().dacls[key].size());
  return TRUE;
}

DWORD GetFullPathNameW(LPCWSTR path, DWORD chars, LPWSTR out, LPWSTR* filePart) {
  if (!path || !*path) {
    SetLastError(ERROR_INVALID_NAME);
    return 0;
  }
  std::u16string p = path;
  if (p[0] != u'\\' && p[0] != u'/' && !(p.size() > 1 && p[1] == u':')) {
    std::error_code ec;
    std::string cwd = std::filesystem::current_path(ec).string();
    std::u16string base = hs::cp932ToUtf16(hs::utf8ToCp932(cwd));
    for (char16_t& c : base)
      if (c == u'/') c = u'\\';
    p = base + u"\\" + p;
  }
  if (!out || chars <= p.size()) return DWORD(p.size() + 1);
  std::memcpy(out, p.c_str(), (p.size() + 1) * sizeof(char16_t));
  if (filePart) {
    size_t cut = p.find_last_of(u"\\/");
    *filePart = out + (cut == std::u16string::npos ? 0 : cut + 1);
  }
  return DWORD(p.size());
}
