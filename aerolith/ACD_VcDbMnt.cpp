// The part-file maintenance tools of the part-library tools dialog (see ACD_VcDb.h): a part file
// optimised by copying every part of it into a new part file, the pictures of a library's parts
// made again from its part file, and a subset database compacted into a new file.
#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "ACD_VcDb.h"
#include "afxdao.h"
#include "bcmncancel.h"
#include "bfiledlg.h"
#include "cif_compimage.h"
#include "cif_compimagetodb.h"
#include "cif_subset_sel.h"
#include "framekit.h"
#include "mfc/afxfile.h"
#include "zco_comp.h"

namespace {

constexpr const char* kPartFilter = "部品ファイル(*.ncp)|*.ncp||";
constexpr const char* kCopyFailed = "異常終了！！";
constexpr const char* kCopyDone = "正常に終了しました";
constexpr const char* kDbFilter = "サブセットＤＢ(*.mdb)|*.mdb||";
constexpr const char* kCompactFailed = "最適化に失敗しました";
constexpr const char* kStopped = "処理を中断します";
#ifndef OFN_PATHMUSTEXIST
constexpr DWORD OFN_PATHMUSTEXIST = 0x00000800;
#endif

// The classification filters of "BunCode.txt" in the folder: one per line of at least three
// characters (shorter lines, blank ones among them, are passed over); "***" (every part) when
// the file cannot be read.
std::vector<std::string> classFilters(const std::string& folder) {
  std::vector<std::string> out;
  CStdioFile in;
  if (!in.Open((folder + "BunCode.txt").c_str(), CFile::modeRead | CFile::typeText)) return {"***"};
  CString line;
  while (in.ReadString(line)) {
    std::string l = line.str();
    while (!l.empty() && (l.back() == '\r' || l.back() == '\n')) l.pop_back();
    if (l.size() >= 3) out.push_back(l.substr(0, 3));
  }
  in.Close();
  return out;
}

// A part code with its ASCII letters in upper case (part files compare codes without case).
std::string upper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  return s;
}

// The folder part of a path, its last separator kept ("" for a bare name).
std::string folderOf(const std::string& path) {
  const size_t cut = path.find_last_of("\\/");
  return cut == std::string::npos ? std::string() : path.substr(0, cut + 1);
}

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

void ACD_CVctDebug::RemakeCompImage() {
  B_CFileDialog dlg(TRUE, "mdb", "*.mdb", OFN_HIDEREADONLY | OFN_PATHMUSTEXIST, "DBファイル(*.mdb)|*.mdb||", this, 0);
  dlg.SetInitialDir(BGB_sCSys.pathData.GetDir_CommonData_CurrentEquip());
  if (dlg.DoModal() != IDOK) return;
  const std::string mdb = dlg.GetPathName().str();
  if (mdb.size() < 4) return;
  const std::string ncp = mdb.substr(0, mdb.size() - 4) + ".ncp";
  CWaitCursor wait;
  // The filters lie beside the database: its own folder, whatever the length of its name.
  for (const std::string& filter : classFilters(folderOf(mdb))) {
    CIF_SDB db(0x3FFF, 1, nullptr, 0);
    if (!db.Open(mdb.c_str(), 1, 0, nullptr)) return;
    std::set<std::string> defined;
    {
      BCO_CComp file;
      if (!file.OpenFile(ncp.c_str())) {
        db.Close();
        return;
      }
      for (const std::string& c : file.GetCodes()) defined.insert(upper(c));
      file.CloseFile();
    }
    db.MoveFirst();
    if (db.IsEOF()) {
      db.Close();
      return;
    }
    for (; !db.IsEOF(); db.MoveNext()) {
      if (bcmnCancel(1)) {
        db.Close();
        ::MessageBoxA(m_hWnd, kStopped, "", MB_OK);
        return;
      }
      std::string code = db.m_PartCode.str();
      // A record without a part code of view and class characters (a class record) has no views.
      if (code.size() < 5) continue;
      bool match = true;
      for (int i = 0; i < 3; ++i)
        if (filter[size_t(i)] != '*' && filter[size_t(i)] != code[size_t(2 + i)]) match = false;
      if (!match) continue;
      for (char view = '0'; view <= '5'; ++view) {
        code[1] = view;
        cifCompImageDel(code.c_str(), ncp.c_str(), nullptr);
        if (defined.count(upper(code))) cifCompImageToDB(code.c_str(), ncp.c_str(), mdb.c_str(), nullptr);
      }
    }
    db.Close();
  }
}
