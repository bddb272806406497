// codekit: drawing-rule files (see zfl_hyojun.h). A file is the 8-byte mark "ZGBSHOKI", the
// record's size as a 32-bit number and the record's bytes.
#include "zfl_hyojun.h"

#include <cstdint>
#include <cstring>
#include <string>

#include "bfiledlg.h"
#include "codekit.h"
#include "zgb_bokiset.h"
#include "mfc/afxfile.h"
#include "win32/win32_internal.h"

namespace {

// The mark has no terminating zero, so it is written and compared by its size, exactly 8 bytes,
// and not as a C string.
constexpr char kMark[8] = {'Z', 'G', 'B', 'S', 'H', 'O', 'K', 'I'};

// One slot per equipment number 4 to 6, at index number minus 4; the registered reset puts all
// three back to their default state.
ZFL_CHyojunSource s_sources[3];
const bool kRegistered = [] {
  hs::registerReset([] {
    for (ZFL_CHyojunSource& s : s_sources) s = ZFL_CHyojunSource{};
  });
  return true;
}();

// A path that climbs out of the folder it names ("..\" anywhere) is no rule file's path.
bool pathStaysInFolder(const char* path) {
  if (!path || !*path) return false;
  const std::string p(path);
  size_t start = 0;
  // Each part between separators is compared whole, so "a\..\b" fails while "a..b\c" passes. Both
  // slash kinds separate. The last part sets start to size + 1, which ends the loop.
  while (start <= p.size()) {
    size_t end = p.find_first_of("\\/", start);
    if (end == std::string::npos) end = p.size();
    if (p.compare(start, end - start, "..") == 0) return false;
    start = end + 1;
  }
  return true;
}

// The buffer must hold ZFL_HYOJUN_PATH bytes; longer text is cut so that the closing zero still
// fits.
void copyPath(char* out, const std::string& text) {
  const size_t n = text.size() < ZFL_HYOJUN_PATH - 1 ? text.size() : ZFL_HYOJUN_PATH - 1;
  std::memcpy(out, text.data(), n);
  out[n] = 0;
}

}  // namespace

ZFL_CHyojunSource* zflHyojunSource(int equip) {
  (void)kRegistered;
  return equip >= 4 && equip <= 6 ? &s_sources[equip - 4] : nullptr;
}

int zflWriteHyojyun(int, BGB_CZum*, const char* path, const ZGB_CShoki* record, int) {
  if (!record || !pathStaysInFolder(path)) return 0;
  CFile f;
  if (!f.Open(path, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary)) return 0;
  try {
    const uint32_t size = sizeof(ZGB_CShoki);
    f.Write(kMark, sizeof kMark);
    f.Write(&size, sizeof size);
    f.Write(record, size);
    f.Close();
  } catch (CFileException* e) {
    // A caught MFC exception must be released by Delete. Abort then closes the file without
    // throwing, which Close could do again.
    e->Delete();
    f.Abort();
    return 0;
  }
  return 1;
}

int zflGetDirectHyojunData(int, BGB_CZum*, char* path, int mode, ZGB_CShoki* record, int) {
  if (!record) return 0;
  // Mode 0 needs no file, so the path is not looked at and may be null.
  if (mode == 0) {
    record->SetDefaults();
    return 1;
  }
  if (!pathStaysInFolder(path)) return 0;
  CFile f;
  if (!f.Open(path, CFile::modeRead | CFile::typeBinary)) return 0;
  char mark[sizeof kMark] = {};
  uint32_t size = 0;
  // The tests run left to right and each Read moves the file position: mark first, then size,
  // leaving the record's bytes next. The exact length test refuses both a shortened file and one
  // with extra bytes.
  if (f.GetLength() != sizeof kMark + sizeof size + sizeof(ZGB_CShoki) || f.Read(mark, sizeof mark) != sizeof mark ||
      std::memcmp(mark, kMark, sizeof kMark) != 0 || f.Read(&size, sizeof size) != sizeof size ||
      size != sizeof(ZGB_CShoki))
    return 0;
  // Reading into a local record leaves the caller's record as it was when the read comes back
  // short.
  ZGB_CShoki read;
  if (f.Read(&read, size) != size) return 0;
  // A rule file saved before some blocks of the settings were kept.
  zgbFillUnsetBlocks(&read);
  *record = read;
  return 1;
}

int zflSelUserShokFile(int, char* path, int, CWnd* parent) {
  if (!path) return 0;
  // The start folder and the pattern "*.ext" that follows it.
  const std::string in(path);
  // The path is both input and output. "C:\rules\*.abc" splits into the folder "C:\rules\", the
  // pattern "*.abc" and the extension "abc"; without a backslash the whole text is the pattern.
  const size_t cut = in.find_last_of('\\');
  const std::string folder = cut == std::string::npos ? "" : in.substr(0, cut + 1);
  const std::string pattern = cut == std::string::npos ? in : in.substr(cut + 1);
  const std::string ext = pattern.rfind("*.", 0) == 0 ? pattern.substr(2) : "";
  const std::string filter = "作図規則ﾌｧｲﾙ (*." + ext + ")|*." + ext + "||";
  B_CFileDialog dlg(TRUE, ext.c_str(), nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, filter.c_str(), parent);
  dlg.SetInitialDir(folder.c_str());
  if (dlg.DoModal() != IDOK) return 0;
  const std::string chosen = dlg.GetPathName().str();
  // The caller's buffer is overwritten only after this test, so a cancelled dialog or a refused
  // choice leaves the start pattern in it.
  if (!pathStaysInFolder(chosen.c_str())) return 0;
  copyPath(path, chosen);
  return 1;
}
