// The searches of the parts-library dialog (by name and by call code) into the browser's search
// desk, the exclusion patterns, and the lookup of one library entry's component file.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

#include "AIF_Sub1.h"
#include "bwo_dbcs.h"
#include "cif_subset_im.h"
#include "cif_lgnm.h"
#include "dao/jet.h"
#include "framekit.h"

namespace {

// When a searched library's own master name is one of these two, copyHits keeps the classification
// text stored in its records instead of rebuilding it.
constexpr const char* kHistoryDesk = "履歴ﾃﾞｽｸ";
constexpr const char* kSearchDesk = "検索結果ﾃﾞｽｸ";

// A classification text cut to what the desk's field takes: 254 bytes when byte 254 starts a
// double-byte character, else 255.
CString cutClassText(const CString& text) {
  const std::string t = static_cast<const char*>(text);
  if (t.size() <= 254) return text;
  // The size test above guarantees that byte 254 exists. For a 300-byte text whose byte 254 is a
  // lead byte, keeping 255 bytes would leave half a character at the end, so 254 are kept.
  const size_t keep = bwoIsDBCSLeadByte(static_cast<unsigned char>(t[254])) ? 254 : 255;
  return CString(t.substr(0, std::min(keep, t.size())).c_str());
}

}  // namespace

// Kind 5 searches by call code and kind 8 by name. Another kind gives -1, the value copyHits also
// returns when copying fails, while 0 or more is a count of records copied.
int AIF_Subset_Sel::Query(const char* desk, const CIF_SUBSETKANRIINFO& lib, const char* text, int kind, int first) {
  if (kind == 5) return QuerySubCallCode(desk, lib, text, first);
  if (kind == 8) return QuerySubCompName(desk, lib, text, first);
  return -1;
}

int AIF_Subset_Sel::QuerySubCompName(const char* desk, const CIF_SUBSETKANRIINFO& lib, const char* text, int first) {
  return copyHits(desk, lib, text, first, true);
}

int AIF_Subset_Sel::QuerySubCallCode(const char* desk, const CIF_SUBSETKANRIINFO& lib, const char* text, int first) {
  return copyHits(desk, lib, text, first, false);
}

// The records of the library whose name (or long name) or call code is like the user's text are
// copied into the desk. The text is matched against each record's value; it never becomes part
// of a statement.
int AIF_Subset_Sel::copyHits(const char* desk, const CIF_SUBSETKANRIINFO& lib, const char* text, int first,
                             bool byName) {
  // A name search looks at long names only in a library that has the long-name table.
  bool longNames = false;
  if (byName) {
    CIF_LgNm table;
    table.FileNameSet(lib.path);
    try {
      // A failure to open here does not stop the search; it is then made on the short names alone.
      table.Open(2, nullptr, 4);
      longNames = table.IsOpen() != 0;
    } catch (const hs::dao::Error&) {
      longNames = false;
    }
  }
  // src is walked record by record while master answers the classification lookups, so a lookup
  // does not go through the object whose position drives the loop. If one of the three cannot be
  // opened the result is 0, the same as for no hit.
  CIF_SDB src, out, master;
  if (!src.Open(lib.path, 0, 0, nullptr) || !out.Open(desk, 1, 0, nullptr) || !master.Open(lib.path, 0, 0, nullptr))
    return 0;
  // The pictures go from the library's picture store into the desk's.
  CIF_Subset_Im libPictures, deskPictures;
  if (!libPictures.OpenDB(lib.path) || !deskPictures.OpenDB(desk)) return 0;
  const CString masterName = master.GetSubsetMasterName();
  const bool keepClassText = masterName == kHistoryDesk || masterName == kSearchDesk;
  int copied = 0;
  try {
    for (src.MoveFirst(); !src.IsEOF(); src.MoveNext()) {
      if (byName) {
        CString longName;
        const bool hasLong = longNames && cifLgNmGetLongName(src, src.m_DispCode, longName);
        if (!cifLikeMatch(text, src.m_Name) && !(hasLong && cifLikeMatch(text, longName))) continue;
        if (!m_aExclude.empty()) {
          // The key is the library code followed by the three classification letters. Code
          // "ASS0000002" with letters 1, 2 and 3 gives "ASS0000002123", the layout
          // aifMatchExcludePattern expects with the letters from index 10.
          const CString key = CString(lib.code) + src.m_Dai + src.m_Chu + src.m_Sho;
          if (aifMatchExcludePattern(m_aExclude, key)) continue;
          if (m_setLibCode.count(CString(lib.code))) continue;
        }
      } else if (src.m_RecKind != 4 || !cifLikeMatch(text, src.m_CallCode)) {
        continue;
      }
      out.AddNew();
      // Hits from different classes are all filed under the single class 1-0-0 of the desk; where
      // they came from survives in m_BunruiName.
      out.m_Dai = "1";
      out.m_Chu = "0";
      out.m_Sho = "0";
      out.m_Biko = "";
      // Numbering continues from the caller's first: with first 20, the third hit gets 22.
      out.m_No = short(first + copied);
      out.m_DispCode = src.m_DispCode;
      out.m_PartCode = src.m_PartCode;
      // aifFindSubsetPart compares this key with the codes in the management list to find the
      // component file. For a type 'S' library the key is the library's own code; otherwise the
      // record's key is carried over.
      out.m_FileKey = lib.type == 'S' ? CString(lib.code) : src.m_FileKey;
      out.m_SrcLib = src.m_SrcLib;
      out.m_Name = src.m_Name;
      out.m_CallCode = src.m_CallCode;
      out.m_RecKind = src.m_RecKind;
      out.m_BunruiName = cutClassText(keepClassText ? src.m_BunruiName
                                                    : master.GetFullBunruiName(src.m_Dai, src.m_Chu, src.m_Sho, "/"));
      out.Update();
      CString picture;
      if (libPictures.Find(src.m_DispCode, &picture) && !deskPictures.Upd(src.m_DispCode, picture)) return -1;
      CString longName;
      // The long name is carried along for call code hits too, so this does not depend on
      // longNames, which is set only for a name search.
      if (!src.m_DispCode.IsEmpty() && cifLgNmGetLongName(src, src.m_DispCode, longName) && !longName.IsEmpty())
        cifLgNmRegLongName(out, src.m_DispCode, longName);
      ++copied;
    }
  } catch (const hs::dao::Error&) {
    bmsgSet(0x403FB, 4, nullptr, 0);
    bmsgDispMsgBox(0);
    return -1;
  }
  return copied;
}

// A pattern counts only when its first occurrence lies exactly at the wanted index. With the
// default start, "ASS0000002" must stand at 0 of "ASS0000002123", while "*12" is looked for from
// index 10 and matches there. A start above 10 moves the wanted index for both forms.
bool aifMatchExcludePattern(const std::vector<CString>& list, const CString& text, int start) {
  const std::string t = static_cast<const char*>(text);
  for (const CString& p : list) {
    std::string pat = static_cast<const char*>(p);
    size_t want = start < 0 ? 0 : size_t(start);
    size_t from = 0;
    if (!pat.empty() && pat[0] == '*') {
      pat.erase(0, 1);
      from = 10;
      if (start < 10) want = 10;
    }
    // An empty pattern, or a lone "*", would otherwise be found at once and exclude everything.
    if (pat.empty() || from > t.size()) continue;
    if (t.find(pat, from) == want) return true;
  }
  return false;
}

// True means that the part was found in the library. The component file s[3] is left as the caller
// passed it when no listed library has the record's file key.
bool aifFindSubsetPart(AIF_SubsetCompInfo* e, int listKind) {
  if (!e) return false;
  CIF_SDB lib;
  if (!lib.Open(e->s[0], 0, 0, nullptr)) return false;
  const std::string cls = static_cast<const char*>(e->s[1]);
  if (cls.size() < 3) return false;
  const std::string l(1, cls[0]), m(1, cls[1]), s(1, cls[2]);
  if (lib.GetFirst(2, l.c_str(), m.c_str(), s.c_str(), unsigned(-1)) != 0) return false;
  // The walk starts at the first record of the class and compares part codes with case; running
  // out of records means the part is not there.
  while (std::strcmp(lib.m_PartCode, e->s[2]) != 0)
    if (lib.GetNext() != 0) return false;
  e->s[4] = lib.m_DispCode;
  e->s[6] = lib.m_SrcLib;
  e->s[5] = lib.m_Name;
  const CString fileKey = lib.m_FileKey;
  lib.Close();
  std::string path = static_cast<const char*>(e->s[0]);
  const size_t slash = path.find_last_of('\\');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  for (char& c : name) c = char(std::toupper(static_cast<unsigned char>(c)));
  // The last four characters are taken as the extension: "ASS00002.MDB" becomes "ASS00002.NCP" in
  // the same folder.
  auto ncp = [](const std::string& p) { return CString((p.size() > 4 ? p.substr(0, p.size() - 4) : p).c_str()) + ".NCP"; };
  // A library with S as the third letter of its file name has its component file beside it, so the
  // management list is not needed.
  if (name.size() > 2 && name[2] == 'S') {
    e->s[3] = ncp(path);
    return true;
  }
  CIF_SUBMANAccess man(listKind);
  for (int r = man.GetFirst(31, 0, 1); r == 0; r = man.GetNext(1))
    if (const CIF_SUBSETKANRIINFO* k = man.Current(); k && fileKey == k->code) {
      e->s[3] = ncp(k->path);
      break;
    }
  return true;
}
