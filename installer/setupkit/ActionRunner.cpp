// Program runner, action runner, clean-up-and-fail, the once-flag and the running-program check.
#include "ActionRunner.h"
#include <algorithm>
#include <cstdio>

namespace {

LString actionErrorText(UINT code) {
  switch (code) {
    case 6: return u"An invalid or inactive handle was supplied.";
    case 13: return u"A failure occurred while calling the custom action.";
    case 87: return u"An invalid parameter was passed to the function.";
    case 234: return u"The action indicates that the remaining actions should be skipped.";
    case 1602: return u"The user canceled the action.";
    case 1603: return u"The action failed.";
    case 1604: return u"The user suspended the installation.";
    case 1609: return u"The handle state was invalid.";
    case 1626: return u"The action was not found.";
    case 1627: return u"The function failed.";
  }
  return u"Error Unknown.";
}

bool existingFile(const LString& path) {
  DWORD a = GetFileAttributesW(path.c_str());
  return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace

bool RunProgramLogged(CActionFrame& frame, const LString& program, const LString& parameters, int show, ULONG flags) {
  LString path;
  for (char16_t c : program)
    if (c != u'"') path += c;
  if (!existingFile(path)) {
    frame.WriteLog(u"ShellExecute-File Not Found：" + path);
    return false;
  }
  const LString quoted = u"\"" + path + u"\"";
  SHELLEXECUTEINFOW info{};
  info.cbSize = sizeof info;
  info.fMask = flags;
  info.lpFile = quoted.c_str();
  info.lpParameters = parameters.empty() ? nullptr : parameters.c_str();
  info.nShow = show;
  frame.WriteLog(u"ShellExecute-Start");
  frame.WriteLog(u"ExePath = " + quoted);
  frame.WriteLog(u"CmdLine = " + parameters);
  if (ShellExecuteExW(&info) && reinterpret_cast<uintptr_t>(info.hInstApp) > 32) {
    frame.WriteLog(u"ShellExecute-Success");
    if (!info.hProcess) return false;
    WaitForSingleObject(info.hProcess, INFINITE);
    CloseHandle(info.hProcess);
    frame.WriteLog(u"ShellExecute-End");
    return true;
  }
  frame.LogError(GetLastError(), u"ShellExecute-Fail");
  return false;
}

bool DoAction(const LString& action, CActionFrame& frame) {
  frame.WriteLog(u"");
  frame.WriteLog(u"Do Action：" + action);
  UINT r = MsiDoActionW(frame.Handle(), action.c_str());
  if (r == ERROR_SUCCESS) {
    frame.WriteLog(u"Action-Success");
    return true;
  }
  frame.WriteLog(u"Action-Fail：Errcode = " + Num(r) + u", ErrMsg = " + actionErrorText(r));
  return false;
}

UINT CleanupAndReturn(UINT code, CActionFrame& frame) {
  DoAction(u"CA_DelTempDir", frame);
  return code;
}

bool OnceFlag(CActionFrame& frame, const LString& property) {
  LString value;
  if (frame.GetProperty(property, value) == 1) return true;
  frame.SetProperty(property, u"1");
  return false;
}

LString InstallCodeText(int code) { return u"Install Code=" + Num(code); }

bool FindRunningProgram(CActionFrame& frame, const ProgramCheckList& list, LString& result) {
  const LString tasklist = launchShellFolderPath(CSIDL_SYSTEM, u"tasklist.exe");
  if (existingFile(tasklist)) {
    frame.WriteLog(u"File Found：" + tasklist);
    const LString folder = frame.GetTempFolder(true);
    if (folder.empty()) return false;
    const LString batch = folder + u"PChk.bat", log = folder + u"PChk.log";
    FILE* f = _wfsopen(batch.c_str(), u"wt", _SH_DENYRW);
    if (!f) return false;
    std::string line = ToCodePage(u"tasklist.exe > \"" + log + u"\"") + "\r\n";
    std::fwrite(line.data(), 1, line.size(), f);
    std::fclose(f);
    RunProgramLogged(frame, batch, u"", SW_HIDE, SEE_MASK_NOCLOSEPROCESS);
    FILE* in = _wfsopen(log.c_str(), u"rt", _SH_DENYRW);
    if (!in) return false;
    char buf[4096];
    bool found = false;
    while (!found && std::fgets(buf, sizeof buf, in)) {
      const LString text = Upper(FromCodePage(buf));
      for (const auto& [pattern, shown] : list) {
        if (text.compare(0, pattern.size(), Upper(pattern)) != 0) continue;
        result = shown;
        found = true;
        break;
      }
    }
    std::fclose(in);
    return found;
  }
  frame.WriteLog(u"File Not Found：" + tasklist);
  DWORD ids[1000] = {};
  DWORD bytes = 0;
  if (!EnumProcesses(ids, sizeof ids, &bytes)) return false;
  for (DWORD i = 0; i < bytes / sizeof(DWORD); ++i) {
    HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, ids[i]);
    if (!process) continue;
    HMODULE modules[1000] = {};
    DWORD need = 0;
    bool found = false;
    if (EnumProcessModules(process, modules, sizeof modules, &need)) {
      DWORD count = std::min<DWORD>(need / sizeof(HMODULE), 1000);
      for (DWORD m = 0; m < count && !found; ++m) {
        char16_t name[1001] = {};
        if (!GetModuleFileNameExW(process, modules[m], name, 1000)) continue;
        const LString upper = Upper(name);
        for (const auto& [pattern, shown] : list) {
          if (upper.find(Upper(pattern)) == LString::npos) continue;
          result = shown;
          found = true;
          break;
        }
      }
    }
    CloseHandle(process);
    if (found) return true;
  }
  return false;
}
