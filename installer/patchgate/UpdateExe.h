// patchgate's application object: the whole update runs in InitInstance, through message
// boxes and msiexec runs, and the program ends without a window.
#pragma once

#include "mfc/afxwin.h"
#include "launch.h"

class CUpdateExeApp : public CWinApp {
 public:
  CUpdateExeApp();
  BOOL InitInstance() override;

  // The program's own command line (without the program name), appended to every installer run.
  LString m_cmdLine;

  // The steps of InitInstance (members so that each can be run on its own).
  bool CheckIfcPatch();
  bool ConfirmSetup();
  void CopySettingsFile();
  bool CheckTargetProduct();
  int CheckPatchesApplied();   // 0 end silently, 1 go on, -1 warning shown, end
  bool DecideMainPatch();
  bool RunMainPatch();
  void RunIfcPatch();
  void InstallToolkit();
  void RemovePatchesIfTargetInstalled(const LString& package);
  void RemoveListedPatches();
  bool ReadFlag(const char* key);
  bool ReadSetting(const char* key, LString& value);
  void MarkOtherInstall();

  LString m_baseFolder;       // the program's folder with a trailing backslash
  int m_otherInstall = 0;     // 1: the IFC patch runs at the end
  LString m_settingsCopy;     // temporary copy of "Install.dat"; empty when none was made

  LString MainPatchPath() const;
  LString IfcPatchPath() const;
  LString ToolkitPath() const;
  LString SettingsPath() const;

 private:
  LString Tail() const;   // the DATPATH and command-line groups of a parameter list
  void DeleteSettingsCopy();
  DECLARE_MESSAGE_MAP()
};
