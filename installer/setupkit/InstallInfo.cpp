// CA_GetInstallInfoData and its worker: forbidden products, the sections of "InstInfo.dat"
// written from the package and from the installation-information keys, the search for the
// installed version, and the upgrade question.
#include "InstallInfo.h"
#include "ActionRunner.h"
#include "ProductRecords.h"

namespace {

struct OtherInstRow {
  LString upgradeCode;
  bool beta;
};

void Flush(const LString& file) { WritePrivateProfileStringW(nullptr, nullptr, nullptr, file.c_str()); }

void WriteEntry(const InfoFile& pair, const LString& key, const LString& value) {
  WritePrivateProfileStringW(pair.second.c_str(), key.c_str(), value.c_str(), pair.first.c_str());
  Flush(pair.first);
}

bool GetOtherInst(CActionFrame& frame, std::vector<OtherInstRow>& rows) {
  MSIHANDLE db = MsiGetActiveDatabase(frame.Handle()), view = 0;
  const LString query = pkgtable::SelectAll(pkgtable::OtherInstTable);
  if (MsiDatabaseOpenViewW(db, query.c_str(), &view) != ERROR_SUCCESS) {
    frame.WriteLog(u"MsiDatabaseOpenView-Fail：" + query);
    MsiCloseHandle(db);
    return false;
  }
  frame.WriteLog(u"MsiDatabaseOpenView-Success：" + query);
  MsiViewExecute(view, 0);
  MSIHANDLE record = 0;
  while (MsiViewFetch(view, &record) == ERROR_SUCCESS) {
    CLogScope scope(u"GetOtherInst", frame);
    LString no, code, flag;
    frame.ReadRecordField(record, 1, no);
    frame.ReadRecordField(record, 2, code);
    frame.ReadRecordField(record, 3, flag);
    MsiCloseHandle(record);
    frame.WriteLog(u"No=" + no + u",UpgradeCode=" + code + u",BFlg=" + flag);
    rows.push_back({code, flag == u"1"});
  }
  MsiCloseHandle(view);
  MsiCloseHandle(db);
  return true;
}

bool UpgradeCodeInstall(CActionFrame& frame, const LString& upgradeCode, LString& name) {
  CLogScope scope(u"UpgradeCodeInstall", frame);
  frame.WriteLog(u"UpgradeCode：" + upgradeCode);
  for (DWORD i = 0;; ++i) {
    char16_t product[39] = {};
    if (MsiEnumRelatedProductsW(upgradeCode.c_str(), 0, i, product) != ERROR_SUCCESS) return false;
    CLogScope inner(u"FildProductCode", frame);
    frame.WriteLog(u"ProductCode：" + LString(product));
    LString local;
    if (!launchGetProductInfo(product, u"LocalPackage", local)) continue;
    frame.WriteLog(u"LocalPackage" + LString(u"：") + local);
    if (launchPathKind(local) != 0) {
      frame.WriteLog(u"Error File Not Found：" + local);
      continue;
    }
    LString folder, program;
    if (!ReadInstalledPaths(frame, product, folder, program)) {
      frame.WriteLog(u"Error Chk Path Found：");
    } else {
      const LString path = launchAppendBackslash(folder) + program;
      if (launchPathKind(path) != 0) {
        frame.WriteLog(u"Error Chk File Found：" + path);
        continue;
      }
    }
    LString productName, error;
    if (!launchGetPackageProperty(local, prop::ProductName, productName, &error)) {
      frame.WriteLog(u"GetProperty Error：" + error);
      continue;
    }
    frame.WriteLog(u"Installed：" + productName);
    name = productName;
    return true;
  }
}

bool CheckOtherProducts(CActionFrame& frame, bool betaPackage, LString& other, LString& own) {
  std::vector<OtherInstRow> rows;
  if (!GetOtherInst(frame, rows)) return true;
  for (const OtherInstRow& row : rows) {
    if (betaPackage && !row.beta) continue;
    if (!UpgradeCodeInstall(frame, row.upgradeCode, other)) continue;
    if (frame.GetProperty(prop::ProductName, own) != 1) own = u"インストーラ";
    return false;
  }
  return true;
}

void CopyPropertyToInfo(CActionFrame& frame, const InfoFile& pair, const LString& property, const LString& key,
                        const LString& fallback) {
  LString value;
  if (frame.GetProperty(property, value) != 1) value = fallback;
  WriteEntry(pair, key, value);
}

void SetDatFileData(CActionFrame& frame, InfoFile& pair, const LString& version, const LString& word, bool forceBeta) {
  frame.WriteLog(u"SetDatFileData");
  if (!frame.RegOpenKey(KEY_READ, HKEY_LOCAL_MACHINE, u"SOFTWARE\\VelmorG\\InstallInfo\\" + word, false)) return;
  std::vector<std::pair<LString, LString>> values;
  if (!frame.RegGetAllStrings(values)) return;
  LString installed;
  for (const auto& [name, text] : values)
    if (name == u"DInstallVer") {
      installed = text;
      break;
    }
  if (installed.empty()) return;
  pair.second = installed;
  for (const auto& [name, text] : values)
    if (name != u"DInstallVer") WriteEntry(pair, name, text);
  const bool mark = forceBeta || VersionSuffixNumber(version) < VersionSuffixNumber(installed);
  if (mark) WriteEntry(pair, u"Beta", u"1");
}

void WriteInstallInfoFile(CActionFrame& frame, const LString& version, bool betaPackage) {
  InfoFile pair{frame.GetInstInfoPath(), u"DefaultSection"};
  pair.second = version;
  CopyPropertyToInfo(frame, pair, prop::ProductName, u"Title", u"");
  CopyPropertyToInfo(frame, pair, prop::ProductCode, u"GUID", u"");
  CopyPropertyToInfo(frame, pair, prop::RegVer, u"AppVer", u"9.99");
  CopyPropertyToInfo(frame, pair, prop::InstVer, u"Beta", u"0");
  CopyPropertyToInfo(frame, pair, prop::DExeName, u"AppPathExe", u"");
  const LString word = ProductVariantWord(version);
  SetDatFileData(frame, pair, version, word, false);
  SetDatFileData(frame, pair, version, word + u"_Beta", false);
  LString other;
  if (frame.GetProperty(prop::OtherVerChk, other) == 1 && Upper(other) != u"NONE") {
    if (!betaPackage) SetDatFileData(frame, pair, version, other, true);
    SetDatFileData(frame, pair, version, other + u"_Beta", true);
  }
}

}  // namespace

LString RefusalMessage(const LString& title, const LString& name) {
  return u"セットアップ対象外の\n" + title + u"\nがインストールされています。\n" + name +
         u" は、\nこの環境にはインストールできません。\n\nセットアップを中断します。";
}

namespace {

UINT ConfirmInstall(CActionFrame& frame, const LString& version, const LString& oldVersion) {
  frame.WriteLog(u"MSIVer：" + version);
  frame.WriteLog(u"InstallVer：" + oldVersion);
  if (oldVersion.empty()) {
    frame.WriteLog(u"インストール済製品なし");
    return ERROR_SUCCESS;
  }
  LString name;
  if (frame.GetProperty(prop::ProductName, name) != 1) {
    frame.ShowErrorBox(401026, LoadMessageText(3020), MB_OK | MB_ICONWARNING, IDOK);
    return CleanupAndReturn(ERROR_INSTALL_FAILURE, frame);
  }
  if (frame.ShowErrorBox(0, name + u" へバージョンアップします。\nよろしいですか？", MB_YESNO | MB_ICONINFORMATION, IDYES) ==
      IDYES)
    return ERROR_SUCCESS;
  frame.ShowErrorBox(0, name + u" のバージョンアップ確認で\n「いいえ」を選択しました。\n\nバージョンアップ処理を中断します。",
                     MB_OK | MB_ICONINFORMATION, IDOK);
  return CleanupAndReturn(ERROR_INSTALL_USEREXIT, frame);
}

}  // namespace

int CChkPCInfoThread::DoWork() {
  betaPackage = false;
  ChkPCInfoParam& r = *m_record;
  if (!r.context) {
    r.succeeded = false;
    r.statusCode = 400094;
    r.message = LoadMessageText(3020);
    return 0;
  }
  CActionFrame& frame = *r.context;
  LString value;
  if (frame.GetProperty(prop::OtherInstallChk, value) == 1 && value == u"$ChkVer#_" + r.version) {
    r.oldVersion.clear();
    frame.SetProperty(prop::OldInstallVer, nullptr);
    return 0;
  }
  if (frame.GetProperty(prop::InstVer, value) == 1 && value == u"1") betaPackage = true;
  LString other, own;
  if (!CheckOtherProducts(frame, betaPackage, other, own)) {
    r.succeeded = false;
    r.statusCode = 0;
    r.message = RefusalMessage(other, own);
    return 0;
  }
  WriteInstallInfoFile(frame, r.version, betaPackage);
  if (!SearchInstalledVersion(r, betaPackage)) r.succeeded = false;
  else if (!CheckBetaInstalled(r)) r.succeeded = false;
  return 0;
}

SETUPKIT_ACTION CA_GetInstallInfoData(MSIHANDLE install) {
  CActionFrame frame(u"CA_GetInstallInfoData", install);
  ChkPCInfoParam record;
  record.version = frame.GetInstallVersion();
  if (record.version.empty()) {
    frame.ShowErrorBox(401060, LoadMessageText(3020), MB_OK | MB_ICONWARNING, IDOK);
    return CleanupAndReturn(ERROR_INSTALL_FAILURE, frame);
  }
  ProgressParam param;
  auto* worker = new CChkPCInfoThread;
  record.context = &frame;
  if (frame.GetProperty(prop::ProductName, param.caption) != 1) {
    delete worker;
    frame.ShowErrorBox(401073, LoadMessageText(3020), MB_OK | MB_ICONWARNING, IDOK);
    return CleanupAndReturn(ERROR_INSTALL_FAILURE, frame);
  }
  param.message = u"インストールの準備をしています。";
  param.threadArgument = &record;
  RunBatThread(param, worker, frame.GetUILevel(), nullptr);
  if (record.succeeded) return ConfirmInstall(frame, record.version, record.oldVersion);
  frame.ShowErrorBox(record.statusCode, record.message, MB_OK | MB_ICONWARNING, IDOK);
  return CleanupAndReturn(ERROR_INSTALL_USEREXIT, frame);
}
