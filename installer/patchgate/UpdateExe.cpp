// patchgate: applies the product update patch and the IFC import patch through msiexec, after
// installing the IFC toolkit when the settings file asks for it and removing superseded patches.
#include "UpdateExe.h"
#include <clocale>
#include <cstring>
#include "SingleInstallerAtom.h"

namespace {

const char* kIfcName = "IFCインポート機能";
const char* kSection = "Install";
// The keys of the settings file's section [Install].
namespace key {
const char InstIfc[] = "InstIfc";  // "true": install the toolkit package first
const char SkipPackageCode[] = "SkipPackageCode";  // build for which the main patch is not applied
const char PackageCode[] = "PackageCode";  // builds the update applies to, "/"-separated
const char UninstPatchCode[] = "UninstPatchCode";  // packed patch codes to remove first
const char InstallOtherEXE[] = "InstallOtherEXE";  // "true": apply the IFC patch after the main step
}  // namespace key

bool isExistingFile(const LString& path) {
  DWORD a = GetFileAttributesA(path.c_str());
  return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY);
}

bool equalNoCase(const LString& a, const LString& b) { return lstrcmpiA(a.c_str(), b.c_str()) == 0; }

void warnAlreadyApplied() {
  LString caption = LString(kIfcName) + " インストール";
  LString text = LString(kIfcName) + "はすでに適用済です。\n\n" + "セットアップを終了します。\n";
  MessageBoxA(nullptr, text.c_str(), caption.c_str(), MB_ICONEXCLAMATION | MB_OK);
}

const ULONG kRunFlags = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_NO_CONSOLE;
const char kQ = '"';

}  // namespace

BEGIN_MESSAGE_MAP(CUpdateExeApp, CWinApp)
END_MESSAGE_MAP()

CUpdateExeApp::CUpdateExeApp() : CWinApp("patchgate") {}

LString CUpdateExeApp::MainPatchPath() const { return m_baseFolder + "KOVO.msp"; }
LString CUpdateExeApp::IfcPatchPath() const { return m_baseFolder + "IFC\\KOVO.msp"; }
LString CUpdateExeApp::ToolkitPath() const { return m_baseFolder + "IFC\\IFC\\ifcsvrr300_setup_1008_jp.msi"; }
LString CUpdateExeApp::SettingsPath() const { return m_baseFolder + "Install.dat"; }

BOOL CUpdateExeApp::InitInstance() {
  std::setlocale(LC_ALL, "Japanese");
  CWinApp::InitInstance();

  char path[260] = {};
  GetModuleFileNameA(nullptr, path, sizeof path);
  m_baseFolder = path;
  size_t cut = m_baseFolder.rfind('\\');
  m_baseFolder = cut == LString::npos ? LString() : m_baseFolder.substr(0, cut + 1);

  if (GlobalFindAtomA(SingleInstallerAtom)) return FALSE;
  if (!CheckIfcPatch()) return FALSE;
  if (!ConfirmSetup()) return FALSE;
  CopySettingsFile();
  if (!CheckTargetProduct()) {
    DeleteSettingsCopy();
    return FALSE;
  }
  if (CheckPatchesApplied() != 1) {
    DeleteSettingsCopy();
    return FALSE;
  }
  if (ReadFlag(key::InstIfc)) InstallToolkit();
  if (DecideMainPatch()) {
    if (!RunMainPatch()) AfxMessageBox("インストーラの起動に失敗しました。", MB_OK);
    m_otherInstall = 1;
  }
  if (m_otherInstall == 1 && ReadFlag(key::InstallOtherEXE)) RunIfcPatch();
  launchDeleteOldLogs("Kovo");
  DeleteSettingsCopy();
  return FALSE;
}

bool CUpdateExeApp::CheckIfcPatch() {
  if (!isExistingFile(IfcPatchPath())) return false;
  LString targets;
  if (launchIsPatchApplied(IfcPatchPath(), targets) == 1) {
    warnAlreadyApplied();
    return false;
  }
  return true;
}

bool CUpdateExeApp::ConfirmSetup() {
  LString caption = LString(kIfcName) + " インストール";
  LString text = LString(kIfcName) + " のセットアップを行います。\n\n";
  return MessageBoxA(nullptr, text.c_str(), caption.c_str(), MB_YESNO | MB_ICONQUESTION) == IDYES;
}

void CUpdateExeApp::CopySettingsFile() {
  m_settingsCopy.clear();
  if (!isExistingFile(SettingsPath())) return;
  char temp[520] = {};
  DWORD n = GetTempPathA(sizeof temp, temp);
  if (n == 0 || n >= sizeof temp) return;
  char longer[520] = {};
  DWORD m = GetLongPathNameA(temp, longer, sizeof longer);
  if (m > 0 && m < sizeof longer) std::strcpy(temp, longer);
  char name[MAX_PATH] = {};
  if (!GetTempFileNameA(temp, "tmp", 0, name)) return;
  m_settingsCopy = name;
  CopyFileA(SettingsPath().c_str(), m_settingsCopy.c_str(), FALSE);
}

void CUpdateExeApp::DeleteSettingsCopy() {
  if (!m_settingsCopy.empty() && isExistingFile(m_settingsCopy)) DeleteFileA(m_settingsCopy.c_str());
}

bool CUpdateExeApp::ReadSetting(const char* key, LString& value) {
  if (m_settingsCopy.empty()) return false;
  std::vector<char> buf(2049, '\0');
  GetPrivateProfileStringA(kSection, key, "~", buf.data(), DWORD(buf.size()), m_settingsCopy.c_str());
  if (std::strcmp(buf.data(), "~") == 0) return false;
  value = buf.data();
  return true;
}

bool CUpdateExeApp::ReadFlag(const char* key) {
  LString v;
  return ReadSetting(key, v) && equalNoCase(v, "true");
}

void CUpdateExeApp::MarkOtherInstall() {
  if (m_settingsCopy.empty()) return;
  WritePrivateProfileStringA(kSection, key::InstallOtherEXE, "true", m_settingsCopy.c_str());
  WritePrivateProfileStringA(nullptr, nullptr, nullptr, m_settingsCopy.c_str());
}

bool CUpdateExeApp::CheckTargetProduct() {
  const LString patch = isExistingFile(MainPatchPath()) ? MainPatchPath() : IfcPatchPath();
  if (isExistingFile(patch) && launchIsTargetProductRegistered(patch)) {
    LString list;
    LStringList codes;
    if (ReadSetting(key::PackageCode, list)) launchSplitList(list, "/", codes);
    for (const LString& code : codes)
      if (launchGetInstalledPackageCode(patch, code) == 1) return true;
  }
  LString caption = LString("アップグレード") + " インストール";
  LString text = LString("アップデート対象の製品が存在しません。\n\n") + "セットアップを終了します。\n";
  MessageBoxA(nullptr, text.c_str(), caption.c_str(), MB_ICONEXCLAMATION | MB_OK);
  return false;
}

int CUpdateExeApp::CheckPatchesApplied() {
  const bool mainThere = isExistingFile(MainPatchPath()), ifcThere = isExistingFile(IfcPatchPath());
  if (!mainThere && !ifcThere) return 0;
  LString targets;
  if (mainThere && launchIsPatchApplied(MainPatchPath(), targets) == 1) return 1;
  if (launchIsPatchApplied(IfcPatchPath(), targets) == 1) {
    warnAlreadyApplied();
    return -1;
  }
  return 1;
}

bool CUpdateExeApp::DecideMainPatch() {
  LString skip;
  if (!ReadSetting(key::SkipPackageCode, skip)) {
    m_otherInstall = 1;
    MarkOtherInstall();
    return true;
  }
  const LString patch = isExistingFile(MainPatchPath()) ? MainPatchPath() : IfcPatchPath();
  LaunchSummary summary;
  if (!launchReadPatchSummaryInfo(patch, summary)) return false;
  LString target;
  for (const LaunchSummaryEntry& e : summary)
    if (e.id == 7) {
      target = e.type == VT_LPSTR ? e.text : LString();
      break;
    }
  const LString sub = "SOFTWARE\\Classes\\Installer\\Products\\" + launchPackGuid(target);
  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, sub.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
  DWORD type = 0, size = 0;
  LString registered;
  bool read = RegQueryValueExA(key, "PackageCode", nullptr, &type, nullptr, &size) == ERROR_SUCCESS && type == REG_SZ;
  if (read) {
    std::vector<BYTE> buf(size_t(size) + 1, 0);
    read = RegQueryValueExA(key, "PackageCode", nullptr, &type, buf.data(), &size) == ERROR_SUCCESS;
    registered = reinterpret_cast<const char*>(buf.data());
  }
  RegFlushKey(key);
  RegCloseKey(key);
  if (!read) return false;

  if (!equalNoCase(registered, skip)) {
    LString targets;
    const bool applied = launchIsPatchApplied(MainPatchPath(), targets) == 1;
    m_otherInstall = 1;
    MarkOtherInstall();
    return !applied;
  }
  LString targets;
  if (!launchGetPatchTargets(IfcPatchPath(), targets)) return false;
  m_otherInstall = 0;
  LString list;
  LStringList codes;
  if (ReadSetting(key::UninstPatchCode, list)) launchSplitList(list, "/", codes);
  for (const LString& code : codes) {
    if (launchRemoveSupersededPatch(targets, code) == 0) {
      m_otherInstall = 1;
      MarkOtherInstall();
    }
  }
  m_otherInstall = 1;
  MarkOtherInstall();
  return false;
}

void CUpdateExeApp::RemoveListedPatches() {
  LString targets;
  if (!launchGetPatchTargets(MainPatchPath(), targets)) return;
  m_otherInstall = 0;
  LString list;
  LStringList codes;
  if (ReadSetting(key::UninstPatchCode, list)) launchSplitList(list, "/", codes);
  for (const LString& code : codes) {
    if (launchRemoveSupersededPatch(targets, code) == 0) {
      m_otherInstall = 1;
      MarkOtherInstall();
    }
  }
}

void CUpdateExeApp::RemovePatchesIfTargetInstalled(const LString& package) {
  if (launchIsTargetProductRegistered(package)) RemoveListedPatches();
}

LString CUpdateExeApp::Tail() const {
  LString t;
  if (!m_settingsCopy.empty()) t += LString(" DATPATH=") + kQ + m_settingsCopy + kQ;
  if (!m_cmdLine.empty()) t += " " + m_cmdLine;
  return t;
}

bool CUpdateExeApp::RunMainPatch() {
  if (!isExistingFile(MainPatchPath())) return false;
  LString params = LString("/p ") + kQ + MainPatchPath() + kQ;
  RemovePatchesIfTargetInstalled(MainPatchPath());
  params += LString(" /l*v ") + kQ + launchMakeLogName() + kQ +
            " REINSTALL=ALL REINSTALLMODE=vomus /qf MERGEFRM=1 /qb " + Tail();
  return launchRunAndWait(launchSystemFilePath("msiexec.exe"), params, SW_SHOWNORMAL, kRunFlags);
}

void CUpdateExeApp::RunIfcPatch() {
  LString params = LString("/p ") + kQ + IfcPatchPath() + kQ;
  RemovePatchesIfTargetInstalled(IfcPatchPath());
  params += LString(" /l*v ") + kQ + launchMakeLogName() + kQ + " REINSTALL=ALL REINSTALLMODE=vomus /qf MERGEFRM=1" + Tail();
  launchRunAndWait(launchSystemFilePath("msiexec.exe"), params, SW_SHOWNORMAL, kRunFlags);
}

void CUpdateExeApp::InstallToolkit() {
  if (!isExistingFile(ToolkitPath()) || launchGetInstalledLocalPackage(ToolkitPath()) == 1) return;
  LString text = LString("IFCsvrR300 のセットアップを行います。\n\n") + "セットアップ画面の内容に従いセットアップを\n" +
                 "必ず実行してください。";
  MessageBoxA(nullptr, text.c_str(), "IFCsvrR300 インストール", MB_ICONINFORMATION | MB_OK);
  LString params = LString("/i ") + kQ + ToolkitPath() + kQ;
  RemovePatchesIfTargetInstalled(ToolkitPath());
  params += LString(" /l*v ") + kQ + launchMakeLogName() + kQ + Tail();
  launchRunAndWait(launchSystemFilePath("msiexec.exe"), params, SW_SHOWNORMAL, kRunFlags);
}
