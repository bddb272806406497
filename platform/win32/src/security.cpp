// File security of the headless machine: accounts with their identifiers, access lists in the
// usual layout, and the discretionary list of each file kept by the machine.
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
