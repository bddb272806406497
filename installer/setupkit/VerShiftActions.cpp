// The installation's version-shift file: made in the temporary folder, copied to its place under
// the common application-data folder, and extended by one record on request.
#include "VerShiftActions.h"
#include "VerShift.h"

namespace {

LString CommonAppData() { return launchShellFolderPath(CSIDL_COMMON_APPDATA, u""); }

// The inputs of the actions, from properties or from the action data.
struct Inputs {
  CActionFrame& frame;
  bool fromActionData;
  LString get(const LString& name) {
    LString v;
    if (fromActionData) frame.GetActionData(name, v);
    else frame.GetProperty(name, v);
    return v;
  }
};

LString RecordText(const LString& rec1, const LString& numbers, const LString& version, const LString& last) {
  LString prefix = rec1 == u"none" ? LString() : u"\"" + rec1 + u"\" ";
  return prefix + u"XXXX " + numbers + u" " + version + u" " + last;
}

int CheckNumber(const LString& text) {
  std::string ascii;
  for (char16_t c : text) ascii += c < 0x80 ? char(c) : '?';
  double v = std::strtod(ascii.c_str(), nullptr) * 100.0;
  if (!(v > -2147483648.0 && v < 2147483647.0)) return 0;
  return int(v);
}

void SetFields(CVerShift& engine, const LString& record, const LString& app, const LString& ver,
               const LString& kido, const LString& check) {
  engine.RecData = record;
  engine.AppName = app;
  engine.VerShiftVer = ver;
  engine.KidoAppNo = kido;
  engine.ChkVer = check;
  engine.CheckVersion = CheckNumber(check);
  engine.Log(u"RecData：" + record);
  engine.Log(u"AppName：" + app);
  engine.Log(u"VerShiftVer：" + ver);
  engine.Log(u"KidoAppNo：" + kido);
  engine.Log(u"ChkVer：" + check);
}

// The form backup folder of the application; empty when the name would leave its base.
LString FormBackupFolder(CActionFrame& frame, const LString& app) {
  if (!StaysBelow(app)) {
    frame.WriteLog(u"Path Refused：" + app);
    return {};
  }
  return CommonAppData() + u"Velmor\\" + app + u"\\BK_Frm\\";
}

// The placed file: below the common application-data folder, refused when it would leave it.
bool PlacedFile(CActionFrame& frame, const LString& path, LString& folder, LString& file) {
  if (!StaysBelow(path)) {
    frame.WriteLog(u"Path Refused：" + path);
    return false;
  }
  folder = launchAppendBackslash(CommonAppData() + path);
  file = folder + u"VerShift.kmt";
  return true;
}

void MakeFolder(CActionFrame& frame, const LString& folder) {
  if (launchPathKind(folder) == 1) return;
  MakeSureDirectoryPathExistsW(folder.c_str());
  frame.WriteLog(u"CreateDirectory：" + folder);
}

}  // namespace

bool versionShiftNumberList(CActionFrame& frame, std::pair<LString, LString>& fileSection, const LString& base,
                            bool setProperty, LString& out) {
  LString entry;
  if (!frame.ReadVersionEntry(fileSection, frame.GetInstallVersion(), u"VerShiftNo", entry) || entry.empty())
    return false;
  LStringList items;
  launchSplitList(entry, u"/", items);
  out.clear();
  for (const LString& item : items) {
    LStringList pieces;
    launchSplitList(item, u":", pieces);
    if (pieces.size() < 2) continue;
    frame.WriteLog(u"FindFile：" + base + pieces[0]);
    if (GetFileAttributesW((base + pieces[0]).c_str()) != INVALID_FILE_ATTRIBUTES) {
      out += (out.empty() ? u"" : u",") + pieces[1];
    } else {
      frame.WriteLog(u"File Not Found");
    }
  }
  if (setProperty && !frame.SetProperty(prop::VERSHIFTNO, out)) return false;
  return true;
}

SETUPKIT_ACTION CA_CreateVerShiftFile(MSIHANDLE install) {
  CActionFrame frame(u"CA_CreateVerShiftFile", install);
  const LString temp = frame.GetTempFolder(true);
  if (temp.empty()) return ERROR_SUCCESS;
  const LString file = temp + u"VerShift.kmt", log = temp + u"VerShift.log";
  Inputs in{frame, false};
  LString oldPath;
  frame.GetProperty(prop::OLDINSTALLPATH, oldPath);
  if (!oldPath.empty() && launchPathKind(oldPath) == 1) {
    const LString ver = in.get(prop::VerShiftVer), kido = in.get(prop::VerShiftKidoApp), app = in.get(prop::VerShiftFrm);
    const LString rec1 = in.get(prop::VerShiftRec1), rec2 = in.get(prop::VerShiftRec2), numbers = in.get(prop::VERSHIFTNO);
    const LString appVer = in.get(prop::DAPPVER);
    const LString record = RecordText(rec1, numbers, appVer, rec2);
    frame.WriteLog(u"VerShiftVer：" + ver);
    frame.WriteLog(u"VerShiftKidoApp：" + kido);
    frame.WriteLog(u"VerShiftKidoFrm：" + app);
    frame.WriteLog(u"VerShiftRec：" + record);
    const LString backup = FormBackupFolder(frame, app);
    if (backup.empty()) return ERROR_SUCCESS;
    DeleteDirectory(frame, backup);
    CVerShift engine(log);
    SetFields(engine, record, app, ver, kido, appVer);
    engine.Write(file);
    return ERROR_SUCCESS;
  }
  const LString ver = in.get(prop::VerShiftVer), kido = in.get(prop::VerShiftKidoApp);
  frame.WriteLog(u"VerShiftVer：" + ver);
  frame.WriteLog(u"VerShiftKidoApp：" + kido);
  if (FILE* f = _wfsopen(file.c_str(), u"wt", _SH_DENYRW)) {
    const std::string lines = ToCodePage(ver) + "\r\n" + ToCodePage(kido) + "\r\n";
    std::fwrite(lines.data(), 1, lines.size(), f);
    std::fclose(f);
  }
  const LString app = in.get(prop::VerShiftFrm), rec1 = in.get(prop::VerShiftRec1), rec2 = in.get(prop::VerShiftRec2);
  const LString regVer = in.get(prop::RegVer);
  LString base;
  frame.GetActionData(prop::APPROOTDIR, base);
  std::pair<LString, LString> info{frame.GetInstInfoPath(), u""};
  LString numbers;
  if (!versionShiftNumberList(frame, info, base, false, numbers)) return ERROR_SUCCESS;
  const LString record = RecordText(rec1, numbers, regVer, rec2);
  const LString backup = FormBackupFolder(frame, app);
  if (backup.empty()) return ERROR_SUCCESS;
  DeleteDirectory(frame, backup);
  CVerShift engine(log);
  SetFields(engine, record, app, ver, kido, regVer);
  engine.DelFile();
  return ERROR_SUCCESS;
}

SETUPKIT_ACTION CA_CopyVerShiftFile(MSIHANDLE install) {
  CActionFrame frame(u"CA_CopyVerShiftFile", install);
  LString path, folder, placed;
  if (frame.GetProperty(prop::VerShiftPath, path) != 1) return ERROR_SUCCESS;
  const LString temp = frame.GetTempFolder(true);
  if (temp.empty() || !PlacedFile(frame, path, folder, placed)) return ERROR_SUCCESS;
  MakeFolder(frame, folder);
  frame.CopyFileLogged(temp + u"VerShift.kmt", placed);
  return ERROR_SUCCESS;
}

SETUPKIT_ACTION CA_OptAddVerShiftFile(MSIHANDLE install) {
  CActionFrame frame(u"CA_OptAddVerShiftFile", install);
  LString path, folder, placed, base, numbers;
  if (!frame.GetActionData(prop::VerShiftPath, path)) return ERROR_SUCCESS;
  frame.GetActionData(prop::APPROOTDIR, base);
  std::pair<LString, LString> info{frame.GetInstInfoPath(), u""};
  if (!versionShiftNumberList(frame, info, base, false, numbers)) return ERROR_SUCCESS;
  Inputs in{frame, true};
  const LString ver = in.get(prop::VerShiftVer), kido = in.get(prop::VerShiftKidoApp), app = in.get(prop::VerShiftFrm);
  const LString rec1 = in.get(prop::VerShiftRec1), regVer = in.get(prop::RegVer);
  const LString record = RecordText(rec1, numbers, regVer, u"f");
  frame.WriteLog(u"VerShiftVer：" + ver);
  frame.WriteLog(u"VerShiftKidoApp：" + kido);
  frame.WriteLog(u"VerShiftKidoFrm：" + app);
  frame.WriteLog(u"VerShiftRec：" + record);
  if (!PlacedFile(frame, path, folder, placed) || !StaysBelow(app)) return ERROR_SUCCESS;
  const LString temp = frame.GetTempFolder(true);
  if (temp.empty()) return ERROR_SUCCESS;
  CVerShift engine(temp + u"VerShift.log");
  SetFields(engine, record, app, ver, kido, regVer);
  engine.DoVerShiftMerge(placed, temp + u"VerShift.kmt");
  MakeFolder(frame, folder);
  frame.CopyFileLogged(temp + u"VerShift.kmt", placed);
  return ERROR_SUCCESS;
}
