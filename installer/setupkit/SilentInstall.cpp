// The silent installation: one action that runs the steps of the silent road one after the other
// through the installer, and the check of the settings the silent road needs.
#include "ActionRunner.h"

namespace {

const char16_t* kDefault = u"現在の設定ではインストールを続行することができません。\n\nインストールを中断します。";

// A failing step: its status number and, when it has one, its own message.
struct Failure {
  int status;
  LString message;
};

UINT Fail(CActionFrame& frame, const Failure& f) {
  frame.ShowErrorBox(f.status, f.message.empty() ? LString(kDefault) : f.message, MB_OK | MB_ICONWARNING, IDOK);
  return CleanupAndReturn(ERROR_INSTALL_FAILURE, frame);
}

}  // namespace

SETUPKIT_ACTION CA_InitSilentInstall(MSIHANDLE install) {
  CActionFrame frame(u"CA_InitSilentInstall", install);
  if (!DoAction(u"CA_GetInstallInfoData", frame)) return Fail(frame, {200441, {}});
  LString old;
  int got = frame.GetProperty(prop::OldInstallVer, old);
  if (got < 0) return Fail(frame, {200446, {}});
  if (got == 1)
    return Fail(frame, {200451,
                        u"旧製品がインストールされています。旧製品をアンインストール後、インストールを実行してください。"
                        u"\n\nインストールを中断します。"});
  // The inner action has shown its own box.
  if (!DoAction(u"CA_InitSilentInstallUI", frame)) return CleanupAndReturn(ERROR_INSTALL_FAILURE, frame);
  if (!DoAction(u"CA_CreateVerShiftFile", frame)) return Fail(frame, {200475, {}});
  LString sysment;
  if (frame.GetProperty(prop::DOSYSMENT, sysment) == 1 && sysment == u"1" && !DoAction(u"CA_Upkeeper_Backup", frame))
    return Fail(frame, {200481, {}});
  return ERROR_SUCCESS;
}

SETUPKIT_ACTION CA_InitSilentInstallUI(MSIHANDLE install) {
  CActionFrame frame(u"CA_InitSilentInstallUI", install);
  if (frame.GetInstallVersion().empty()) return Fail(frame, {200514, {}});
  LString value;
  if (frame.GetProperty(prop::USERNAME, value) != 1) return Fail(frame, {200519, {}});
  LString change;
  if (frame.GetProperty(prop::ChgInstDir, change) != 1) return Fail(frame, {200526, {}});
  if (change != u"0") {
    if (!DoAction(u"CA_InstDirCheck", frame)) return Fail(frame, {200531, {}});
    if (frame.GetProperty(prop::ErrorMsg, value) == 1) return Fail(frame, {200533, {}});
  }
  return ERROR_SUCCESS;
}
