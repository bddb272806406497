// The installed-version search: the version sections of "InstInfo.dat" are the candidates; the
// first one confirmed installed (registry key, folder, check file) is taken over into the
// installer properties, and installations that a product or a beta build blocks are refused.
#include "ActionRunner.h"
#include "InstallInfo.h"
#include "ProductRecords.h"
#include "VerShiftActions.h"

namespace {

LString Entry(CActionFrame& frame, InfoFile& pair, const LString& section, const LString& key) {
  LString value;
  frame.ReadVersionEntry(pair, section, key, value);
  return value;
}

void Fail(ChkPCInfoParam& r, int status) {
  r.statusCode = status;
  r.message = LoadMessageText(3020);
}

bool GetInstallPath(CActionFrame& frame, InfoFile& pair, const LString& section, LString& out) {
  const LString exe = Entry(frame, pair, section, u"AppPathExe"), guid = Entry(frame, pair, section, u"GUID");
  if (exe.empty()) return false;
  LString reg = Entry(frame, pair, section, u"GetFilePathReg");
  const LString check = Entry(frame, pair, section, u"ChkFile");
  if (reg.empty() || check.empty()) return false;
  ReplaceStr(frame, reg, nullptr, &guid);
  LStringList fields;
  if (!CsvData_s_v(reg, fields) || fields.size() < 2) {
    frame.WriteLog(reg);
    frame.WriteLog(u"GetInstallPath CsvData_s_v-Fail");
    return false;
  }
  if (!frame.RegOpenKey(KEY_READ, HKEY_LOCAL_MACHINE, fields[0], false)) return false;
  LString text;
  const bool read = frame.RegGetString(fields[1], text);
  frame.RegCloseKey();
  if (!read) return false;
  LStringList parts;
  launchSplitList(text, u";", parts);
  if (parts.empty()) return false;
  const LString folder = launchAppendBackslash(parts[0]);
  frame.WriteLog(u"GetFilePath：" + folder);
  frame.WriteLog(u"ChkFile：" + check);
  if (GetFileAttributesW((folder + check).c_str()) != INVALID_FILE_ATTRIBUTES) {
    frame.WriteLog(u"OK File Found：" + folder + check);
    out = folder;
    return true;
  }
  frame.WriteLog(u"Error File Not Found：" + folder + check);
  return false;
}

void GetUserCompanyName(CActionFrame& frame, InfoFile& pair, const LString& section) {
  frame.WriteLog(u"GetUserCompanyName");
  LString key;
  if (frame.GetProperty(prop::RegPathUserName1, key) != 1 || key.find(u'\\') == LString::npos) return;
  const LString appVer = Entry(frame, pair, section, u"AppVer");
  if (appVer.empty()) return;
  bool user = false, company = false;
  auto readKey = [&](const LString& path) {
    if (!frame.RegOpenKey(KEY_READ, HKEY_LOCAL_MACHINE, path.substr(0, path.rfind(u'\\') + 1) + appVer, false)) return false;
    LString v;
    if (frame.RegGetString(u"User Name", v) && !v.empty()) {
      frame.SetProperty(prop::USERNAME, v);
      user = true;
    }
    if (frame.RegGetString(u"Company Name", v) && !v.empty()) company = frame.SetProperty(prop::COMPANYNAME, v) || company;
    frame.RegCloseKey();
    return true;
  };
  if (!readKey(key) || (user && company)) return;
  if (frame.GetProperty(prop::RegPathUserName2, key) != 1 || key.find(u'\\') == LString::npos) return;
  readKey(key);
}

bool SetSysmentFlag(CActionFrame& frame, InfoFile& pair, const LString& version, const LString& folder) {
  LString numbers;
  if (!versionShiftNumberList(frame, pair, folder, true, numbers)) return false;
  const LString value = Entry(frame, pair, version, u"DoSysment");
  if (!value.empty() && !frame.SetProperty(prop::DOSYSMENT, value)) return false;
  return true;
}

int FindInstallInfo(ChkPCInfoParam& r, InfoFile& pair, const LString& section) {
  CActionFrame& frame = *r.context;
  CLogScope scope(u"FindInstallInfo", frame);
  const LString guid = Entry(frame, pair, section, u"GUID");
  const LString search = Entry(frame, pair, section, u"SerchKey");
  if (search.empty()) {
    frame.WriteLog(u"SerchKey-Fail：DATA = ");
    return 0;
  }
  LStringList fields;
  if (!CsvData_s_v(search, fields) || fields.size() < 2) {
    frame.WriteLog(u"CsvData_s_v-Fail：DATA = " + search);
    return 0;
  }
  if (fields[0] == u"Reg") {
    LString key = fields[1];
    ReplaceStr(frame, key, nullptr, &guid);
    LString pf64;
    bool opened = frame.RegOpenKey(KEY_READ, HKEY_LOCAL_MACHINE, key, false);
    if (!opened && frame.GetProperty(prop::ProgramFiles64Folder, pf64) == 1)
      opened = frame.RegOpenKey(KEY_READ | KEY_WOW64_64KEY, HKEY_LOCAL_MACHINE, key, false);
    if (!opened) return 0;
    frame.RegCloseKey();
  }
  LString folder;
  if (!GetInstallPath(frame, pair, section, folder)) return 0;
  if (!frame.SetProperty(prop::OLDINSTALLPATH, folder)) return Fail(r, 400401), -1;
  if (Entry(frame, pair, section, u"ChgInstDir") == u"0") {
    if (!frame.SetProperty(prop::APPROOTDIR, folder)) return Fail(r, 400410), -1;
    if (!frame.SetProperty(prop::ChgInstDir, u"0")) return Fail(r, 400418), -1;
  }
  GetUserCompanyName(frame, pair, section);
  frame.WriteLog(u"GetVerShiftData");
  const LString appVer = Entry(frame, pair, section, u"AppVer");
  if (appVer.empty()) return Fail(r, 400460), -1;
  if (!frame.SetProperty(prop::DAPPVER, appVer)) return Fail(r, 400466), -1;
  if (!SetSysmentFlag(frame, pair, r.version, folder)) return Fail(r, 400472), -1;
  return 1;
}

bool FindConflictingInstall(ChkPCInfoParam& r, InfoFile& pair) {
  if (!r.oldVersion.empty()) return false;
  CActionFrame& frame = *r.context;
  const LString exe = Entry(frame, pair, ProductVariantWord(r.version) + u"_Info", u"AppPathExe");
  if (exe.empty()) return false;
  if (!frame.RegOpenKey(KEY_READ, HKEY_LOCAL_MACHINE, u"Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\" + exe,
                        false))
    return false;
  LString path;
  const bool read = frame.RegGetString(u"Path", path);
  frame.RegCloseKey();
  if (!read || path.empty()) {
    frame.WriteLog(InstallCodeText(400627));
    return false;
  }
  LStringList parts;
  launchSplitList(path, u";", parts);
  if (parts.empty()) return false;
  const LString full = launchAppendBackslash(parts[0]) + exe;
  if (GetFileAttributesW(full.c_str()) != INVALID_FILE_ATTRIBUTES) {
    frame.WriteLog(u"Error File Found：" + full);
    return true;
  }
  frame.WriteLog(u"OK File Not Found：" + full);
  return false;
}

bool FindOtherInstall(ChkPCInfoParam& r, InfoFile& pair) {
  CActionFrame& frame = *r.context;
  CLogScope scope(u"FindOtherInstall", frame);
  if (!FindConflictingInstall(r, pair)) return true;
  LString name;
  if (frame.GetProperty(prop::ProductName, name) != 1) name = u"該当製品";
  LString title = Entry(frame, pair, r.oldVersion, u"Title");
  if (title.empty()) title = u"製品";
  r.message = RefusalMessage(title, name);
  r.statusCode = 0;
  return false;
}

}  // namespace

bool SearchInstalledVersion(ChkPCInfoParam& r, bool) {
  CActionFrame& frame = *r.context;
  InfoFile pair{frame.GetInstInfoPath(), u"DefaultSection"};
  LStringList sections;
  if (!GetProfileSectionNames(pair.first, sections) || sections.empty()) {
    frame.WriteLog(u"GetAllSectionName-Fail");
    Fail(r, 400231);
    return false;
  }
  const LString info = ProductVariantWord(r.version) + u"_Info";
  const bool betaVersion = Entry(frame, pair, r.version, u"Beta") == u"1";
  if (betaVersion) frame.WriteLog(u"BetaVer：" + InstallCodeText(400244));
  frame.WriteLog(u"SetSection");
  LStringList candidates;
  for (const LString& name : sections) {
    if (name == info || name == r.version) continue;
    if (Entry(frame, pair, name, u"Beta") == u"1") candidates.insert(candidates.begin(), name);
    else if (!betaVersion) candidates.push_back(name);
  }
  for (const LString& name : candidates) {
    frame.WriteLog(u"ChkInstallVer：" + name);
    int found = FindInstallInfo(r, pair, name);
    if (found == 1) {
      r.oldVersion = name;
      break;
    }
    if (found < 0) return false;
  }
  if (betaVersion) {
    frame.WriteLog(InstallCodeText(400285));
    LString flag = u"0";
    if (!r.oldVersion.empty()) {
      frame.WriteLog(InstallCodeText(400291));
      flag = Entry(frame, pair, r.oldVersion, u"Beta");
    }
    if (flag == u"0") r.oldVersion = r.version;
  } else if (!FindOtherInstall(r, pair)) {
    return false;
  }
  if (r.oldVersion == r.version) r.oldVersion.clear();
  if (r.oldVersion.empty()) {
    if (!frame.SetProperty(prop::OldInstallVer, nullptr)) return Fail(r, 400317), false;
  } else if (!frame.SetProperty(prop::OldInstallVer, r.oldVersion)) {
    return Fail(r, 400327), false;
  }
  return true;
}

bool CheckBetaInstalled(ChkPCInfoParam& r) {
  if (r.oldVersion.empty()) return true;
  CActionFrame& frame = *r.context;
  InfoFile pair{frame.GetInstInfoPath(), u"DefaultSection"};
  if (Entry(frame, pair, r.oldVersion, u"Beta") != u"1") return true;
  LString name, title = Entry(frame, pair, r.oldVersion, u"Title");
  if (frame.GetProperty(prop::ProductName, name) != 1) name = u"インストーラ";
  if (title.empty()) title = u"β版もしくは評価版の製品";
  r.message = RefusalMessage(title, name);
  frame.WriteLog(u"Error：βVer Installed");
  r.statusCode = 0;
  return false;
}
