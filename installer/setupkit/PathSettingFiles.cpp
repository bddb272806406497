// The two text files through which the installed application finds its data folders.
#include "ActionRunner.h"

namespace {

bool HasMarker(const LString& version, const char16_t* word) { return version.find(LString(word) + u"_") != LString::npos; }

// Writes the lines as text in the system's code page, each ended by CR LF, logging each line;
// the folders of the given line numbers (from 1) are made when missing.
void WriteLines(CActionFrame& frame, const LString& path, const LStringList& lines, const std::vector<size_t>& makeFolders) {
  frame.WriteLog(u"CreateFile：" + path);
  FILE* f = _wfsopen(path.c_str(), u"wt", _SH_DENYRW);
  if (!f) return;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string line = ToCodePage(lines[i]) + "\r\n";
    if (std::fwrite(line.data(), 1, line.size(), f) != line.size()) break;
    frame.WriteLog(u"WriteData = " + lines[i]);
    for (size_t n : makeFolders) {
      if (n != i + 1 || launchPathKind(lines[i]) == 1) continue;
      MakeSureDirectoryPathExists(ToCodePage(launchAppendBackslash(lines[i])).c_str());
      frame.WriteLog(u"CreateDirectory：" + lines[i]);
    }
  }
  std::fclose(f);
}

}  // namespace

SETUPKIT_ACTION CA_BitCreate(MSIHANDLE install) {
  CActionFrame frame(u"CA_BitCreate", install);
  const LString version = frame.GetInstallVersion();
  LString a, b;
  if (HasMarker(version, u"Kovo")) {
    a = u"VELMOR\\Kovo_3\\";
    b = u"VELMOR\\Kovo_3_3D\\";
  } else if (HasMarker(version, u"KovoE")) {
    a = u"VELMOR\\Kovo_3E\\";
    b = u"VELMOR\\Kovo_3E_3D\\";
  } else {
    return ERROR_SUCCESS;
  }
  LString root;
  frame.GetProperty(prop::APPROOTDIR, root);
  root = launchAppendBackslash(root);
  WriteLines(frame, root + u"___PathSetting___.txt",
             {root, launchShellFolderPath(CSIDL_COMMON_APPDATA, a), launchShellFolderPath(CSIDL_APPDATA, a),
              launchShellFolderPath(CSIDL_COMMON_DOCUMENTS, a), launchShellFolderPath(CSIDL_PERSONAL, a)},
             {3, 5});
  const LString base = launchShellFolderPath(CSIDL_COMMON_APPDATA, b);
  LStringList lines{base};
  for (const char16_t* sub : {u"UKIT\\", u"UKIT\\TMP\\", u"USER\\", u"PLATE\\", u"TABLE\\", u"ユーザー部材\\", u"SPEC\\",
                              u"TOOL\\", u"BUZAI\\", u"CUSTOM\\"})
    lines.push_back(base + sub);
  WriteLines(frame, root + u"Kovo3D\\Path.tb", lines, {});
  return ERROR_SUCCESS;
}

SETUPKIT_ACTION CA_BitDelete(MSIHANDLE install) {
  CActionFrame frame(u"CA_BitDelete", install);
  LString root;
  if (!frame.GetActionData(prop::APPROOTDIR, root) || root.empty()) return ERROR_SUCCESS;
  root = launchAppendBackslash(root);
  frame.DeleteFileLogged(root + u"___PathSetting___.txt");
  frame.DeleteFileLogged(root + u"Kovo3D\\Path.tb");
  return ERROR_SUCCESS;
}
