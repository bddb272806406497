// Product variant word, version numbers and the installed-paths record.
#include "ProductRecords.h"

namespace {
const char16_t* kInstalledProducts =
    u"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Installer\\UserData\\S-1-5-18\\Products\\";
}

LString ProductVariantWord(const LString& versionName) {
  for (const char16_t* word : {u"RILL", u"BRASK", u"Kovo", u"KovoE"})
    if (versionName.find(LString(word) + u"_") != LString::npos) return word;
  return {};
}

int VersionSuffixNumber(const LString& versionName) {
  size_t cut = versionName.rfind(u'_');
  if (cut == LString::npos) return 0;
  size_t i = cut + 1;
  while (i < versionName.size() && (versionName[i] == u' ' || versionName[i] == u'\t')) ++i;
  bool negative = false;
  if (i < versionName.size() && (versionName[i] == u'+' || versionName[i] == u'-')) negative = versionName[i++] == u'-';
  long long v = 0;
  while (i < versionName.size() && versionName[i] >= u'0' && versionName[i] <= u'9' && v < 0x7FFFFFFF)
    v = v * 10 + (versionName[i++] - u'0');
  if (v > 0x7FFFFFFF) v = 0x7FFFFFFF;
  return int(negative ? -v : v);
}

bool IsInProgramFiles64(CActionFrame& frame, const LString& folder, LString& programFiles64) {
  LString value;
  if (frame.GetProperty(prop::ProgramFiles64Folder, value) != 1) return false;
  programFiles64 = value;
  LString a = launchAppendBackslash(Upper(folder)), b = launchAppendBackslash(Upper(value));
  return a == b || a.find(b) != LString::npos;
}

bool WriteInstalledPaths(CActionFrame& frame, const LString& productCode, const LString& folder, const LString& program) {
  if (!frame.RegOpenKey(KEY_ALL_ACCESS, HKEY_LOCAL_MACHINE, kInstalledProducts + launchPackGuid(productCode), false))
    return false;
  if (!frame.RegSetString(u"DInstDir", launchAppendBackslash(folder))) return false;
  return frame.RegSetString(u"DChkEXE", program);
}

bool ReadInstalledPaths(CActionFrame& frame, const LString& productCode, LString& folder, LString& program) {
  if (!frame.RegOpenKey(KEY_READ, HKEY_LOCAL_MACHINE, kInstalledProducts + launchPackGuid(productCode), false))
    return false;
  if (!frame.RegGetString(u"DInstDir", folder)) return false;
  return frame.RegGetString(u"DChkEXE", program);
}
