// The custom-action frame of setupkit: every action creates one on its stack and does its
// logging, property, action-data, registry, error-box, temporary-folder, profile-file and file
// work through it. Texts are UTF-16.
#pragma once

#include <utility>
#include <vector>
#include "launch.h"
#include "InstallerNames.h"

// Declares an exported custom action.
#define SETUPKIT_ACTION extern "C" __attribute__((visibility("default"))) UINT

class CActionFrame {
 public:
  CActionFrame(const LString& name, MSIHANDLE install, bool logging = true);
  ~CActionFrame();
  CActionFrame(const CActionFrame&) = delete;
  CActionFrame& operator=(const CActionFrame&) = delete;

  MSIHANDLE Handle() const { return m_install; }
  const LString& Name() const { return m_name; }

  // ---- log
  void WriteLog(const LString& text);
  void LogError(DWORD code, const LString& label);   // code 0: the thread's last error
  static LString IndentText();
  static int& NestingLevel();

  // ---- properties and action data
  int GetProperty(const LString& name, LString& value);   // 1 value, 0 empty, -1 refused
  bool SetProperty(const LString& name, const LChar* value);   // null deletes the property
  bool SetProperty(const LString& name, const LString& value) { return SetProperty(name, value.c_str()); }
  bool GetActionData(const LString& key, LString& value);
  int GetUILevel();
  LString GetInstallVersion();

  // ---- error reporting
  int ShowErrorBox(int status, const LString& message, UINT style, int silentResult);
  int ShowMessageBox(const LString& message, UINT style);
  HWND FindInstallerWindow();
  bool SetErrorMsg(const LString& text);

  // ---- registry: one key held per frame
  bool RegOpenKey(REGSAM access, HKEY root, const LString& subKey, bool create);
  void RegCloseKey();
  bool RegSetString(const LString& name, const LString& value);
  bool RegSetExpandString(const LString& name, const LString& value);
  bool RegGetString(const LString& name, LString& out);
  bool RegGetExpandString(const LString& name, LString& out);
  bool RegGetDword(const LString& name, DWORD& out);
  bool RegDeleteValue(const LString& name);
  bool RegGetAllStrings(std::vector<std::pair<LString, LString>>& out);
  bool RegDeleteKey(const LString& subKey);
  bool HoldsKey() const { return m_key != nullptr; }

  // ---- installer records
  bool ReadRecordField(MSIHANDLE record, UINT field, LString& out);

  // ---- folders, files and paths
  LString GetTempFolder(bool create);
  LString GetInstInfoPath();
  bool CopyFileLogged(const LString& from, const LString& to);
  bool DeleteFileLogged(const LString& path);
  LString PackedGuid(const LString& guid) { return launchPackGuid(guid); }

  // ---- profile files
  bool ReadVersionEntry(std::pair<LString, LString>& fileSection, const LString& section, const LString& key,
                        LString& value);

  // ---- the installer window's progress bar
  void StepInstallerProgress();

 private:
  bool SetValue(const LString& name, DWORD type, const LString& value, const char16_t* typeLabel);
  bool GetText(const LString& name, DWORD wantType, LString& out);
  LString ProductName();

  LString m_name;
  MSIHANDLE m_install = 0;
  bool m_logging = true;
  std::vector<std::pair<LString, LString>> m_actionData;
  bool m_actionDataParsed = false;
  bool m_dispDLog = false;
  LString m_keyDisplay;
  HKEY m_key = nullptr;
  REGSAM m_access = KEY_ALL_ACCESS;
};

// Nests a log scope: its lines are indented one level deeper.
class CLogScope {
 public:
  CLogScope(const LString& name, CActionFrame& frame);
  ~CLogScope();

 private:
  LString m_name;
  CActionFrame& m_frame;
};

// Sends a text (and further texts) to the installer as an information message.
void InstallerInfoMessage(MSIHANDLE install, const LString& text, const LStringList& more = {});
LString SystemErrorText(DWORD code);
LString LoadMessageText(int number);
LString RootKeyPrefix(HKEY root);
LString AccessMaskText(REGSAM mask);
LString Num(long long value);
LString Hex(unsigned long value);
LString Upper(LString text);
// Texts of files in the system's code page (932).
LString FromCodePage(const std::string& bytes);
std::string ToCodePage(const LString& text);

bool DeleteDirectory(CActionFrame& frame, const LString& folder);
// A path that stays strictly below the folder it is joined to: relative, without a drive,
// without a ".." component, and naming something other than the folder itself. Package and
// action-data paths are checked with it before files are written, copied or deleted below
// their base folder.
bool StaysBelow(const LString& relative);
// Whether a folder path is absolute (a drive's, a share's or the root's) and climbs nowhere: no
// name of it is made of dots and blanks alone (a "." aside).
bool IsPlainFolder(const LString& folder);
// A GUID in braces, "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" of hexadecimal digits (a product code).
bool IsGuid(const LString& text);
void SplitPath(const LString& path, LString* drive, LString* folder, LString* name, LString* extension);
bool GetProfileSectionNames(const LString& file, LStringList& out);
bool ReadProfileValue(const std::pair<LString, LString>& fileSection, const LString& key, const LString& fallback,
                      LString& value);
bool GetEntry(CActionFrame& frame, std::pair<LString, LString>& fileSection, const LString& section,
              const LString& key, LString& value);
void ReplaceStr(CActionFrame& frame, LString& text, const LString* program, const LString* guid);
bool CsvData_s_v(const LString& text, LStringList& out);
// The fields of a deferred action's data: commas separate them, "@$@" opens and closes a field
// in which commas are kept.
LStringList SplitActionData(const LString& text);
