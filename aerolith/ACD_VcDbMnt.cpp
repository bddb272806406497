// The part-file maintenance tools of the part-library tools dialog (see ACD_VcDb.h): a part file
// optimised by copying every part of it into a new part file, and a subset database compacted
// into a new file.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "ACD_VcDb.h"
#include "afxdao.h"
#include "bfiledlg.h"
#include "framekit.h"
#include "zco_comp.h"

namespace {

constexpr const char* kPartFilter = "部品ファイル(*.ncp)|*.ncp||";
constexpr const char* kCopyFailed = "異常終了！！";
constexpr const char* kCopyDone = "正常に終了しました";
constexpr const char* kDbFilter = "サブセットＤＢ(*.mdb)|*.mdb||";
constexpr const char* kCompactFailed = "最適化に失敗しました";
#ifndef OFN_PATHMUSTEXIST
constexpr DWORD OFN_PATHMUSTEXIST = 0x00000800;
#endif

}  // namespace

void ACD_CVctDebug::OptimizeCompFile() {
  B_CFileDialog from(TRUE, "ncp", nullptr, OFN_HIDEREADONLY | OFN_PATHMUSTEXIST, kPartFilter, this, 0);
  // Both dialogs start in the common-data folder of the current equipment, as the documentation
  // exports do.
  const char* common = BGB_sCSys.pathData.GetDir_CommonData_CurrentEquip();
  from.SetInitialDir(common);
  if (from.DoModal() != IDOK) return;
  const std::string source = from.GetPathName().str();
  BCO_CComp src;
  if (!src.OpenFile(source.c_str())) return;
  B_CFileDialog to(FALSE, "ncp", nullptr, OFN_HIDEREADONLY | OFN_PATHMUSTEXIST, kPartFilter, this, 0);
  to.SetInitialDir(common);
  if (to.DoModal() != IDOK) {
    src.CloseFile();
    return;
  }
  const std::string destination = to.GetPathName().str();
  // The new file keeps the source's permitted number of parts; a file already there (the source
  // itself among them) is not made again and ends the tool with nothing changed.
  const int capacity = std::max(src.GetCapacity(), 0);
  std::vector<std::string> codes = src.GetCodes();
  src.CloseFile();
  if (!BCO_CComp::CreateFile(destination.c_str(), capacity, 0)) return;
  std::sort(codes.begin(), codes.end());
  for (const std::string& code : codes) {
    if (!bcompCompAddFileToFile(source.c_str(), destination.c_str(), code.c_str())) {
      ::MessageBoxA(m_hWnd, kCopyFailed, "", MB_OK);
      return;
    }
  }
  ::MessageBoxA(m_hWnd, kCopyDone, "", MB_OK);
}

void ACD_CVctDebug::CompactSubsetDB() {
  const char* common = BGB_sCSys.pathData.GetDir_CommonData_CurrentEquip();
  B_CFileDialog from(TRUE, "mdb", nullptr, OFN_HIDEREADONLY | OFN_PATHMUSTEXIST, kDbFilter, this, 0);
  from.SetInitialDir(common);
  if (from.DoModal() != IDOK) return;
  B_CFileDialog to(FALSE, "mdb", nullptr, OFN_HIDEREADONLY | OFN_PATHMUSTEXIST, kDbFilter, this, 0);
  to.SetInitialDir(common);
  if (to.DoModal() != IDOK) return;
  const std::string source = from.GetPathName().str(), destination = to.GetPathName().str();
  try {
    CDaoWorkspace::CompactDatabase(source.c_str(), destination.c_str(), ";LANGID=0x0409;CP=1252;COUNTRY=0", 0);
  } catch (CDaoException* e) {
    e->Delete();
    ::MessageBoxA(m_hWnd, kCompactFailed, "", MB_OK);
    return;
  }
  char text[1200];
  std::snprintf(text, sizeof text, "正常に最適化しました\n元：%s\n先：%s", source.c_str(), destination.c_str());
  ::MessageBoxA(m_hWnd, text, "", MB_OK);
}
