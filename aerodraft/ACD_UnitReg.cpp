// The records of a unit registration (see ACD_UnitReg.h).
#include "ACD_UnitReg.h"

#include <cctype>

#include "ACC_DraftProfile.h"
#include "ACD_UnitLib.h"
#include "acl_compregist.h"
#include "cif_compimage.h"
#include "cif_subset_sel.h"
#include "codekit.h"
#include "figstore.h"
#include "zbo_boki.h"

namespace {

// Collects the usages of a unit's members from the drawing and writes the unit's records into the
// libraries. The all-units library gets the classification, the unit record and the usage rows, in
// that order; the target library comes last, with a record that names the all-units library as its
// file key. A step that fails answers 0 and the later ones are not tried. Texts are cut by byte
// count without splitting a double-byte character.
bool levelSet(const CString& letter) { return !letter.IsEmpty() && letter != "0"; }



// Compares without regard to case, byte by byte. The casts are needed because toupper is undefined
// for negative values, which CP932 bytes can be as plain char.
bool sameText(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

// The unit record of a library: an old record of the code replaced, its entry number kept.
bool writeUnitRecord(CIF_SDB& sdb, const ACD_UnitRegRecord& r, const CString& large, const CString& middle,
                     const CString& small, const char* fileKey) {
  sdb.ResetValue();
  short entry = 0;
  // The answer is read as 0 for found and 1 for failure; otherwise the code is new and entry stays
  // 0.
  const int had = sdb.GetFirst(r.code, 0, "", 0);
  if (had == 1) return false;
  if (had == 0) {
    // Taken before the record is deleted and the fields are reset, so a unit at entry 12 is
    // written back at 12.
    entry = sdb.m_No;
    if (sdb.DelData(r.code, 0, "", 0) != 0) return false;
  }
  sdb.ResetValue();
  sdb.m_RecKind = 4;
  sdb.m_Dai = large;
  sdb.m_Chu = middle;
  sdb.m_Sho = small;
  sdb.m_No = entry;
  sdb.m_DispCode = r.code;
  sdb.m_PartCode = r.code;
  sdb.m_FileKey = fileKey;
  sdb.m_SrcLib = "0";
  // The record holds at most 40 bytes of the name; a 60-byte name is whole only in the long name
  // set after the write.
  sdb.m_Name = acdUnitClip(r.name.str(), 40).c_str();
  if (sdb.WriteData(1) != 0) return false;
  sdb.SetLongName(r.code, acdUnitClip(r.name.str(), 100).c_str());
  return true;
}

}  // namespace

std::string acdUnitClip(const std::string& s, size_t limit) {
  size_t i = 0;
  while (i < s.size()) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    // With a limit of 4, one single-byte and two double-byte characters take 1, then 3 bytes; the
    // next step would reach 5, so 3 bytes are kept.
    const size_t step = (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC) ? 2 : 1;
    if (i + step > limit) break;
    i += step;
  }
  // A lead byte that ends the text puts i one past the end, where substr just stops at the end.
  return s.substr(0, i);
}

CString acdUnitClassText(const CString& library, const CString& large, const CString& middle, const CString& small) {
  if (!levelSet(large) || library.IsEmpty()) return CString();
  CIF_SDB sdb(0x3FFF, 0, nullptr, 0);
  if (!sdb.Open(library, 0, 0, nullptr)) return CString();
  if (sdb.GetFirst(1, large, "", "", unsigned(-1)) != 0) return CString();
  CString text = sdb.m_Name;
  // A middle or small name that is not found is left out, while a missing large one empties the
  // whole text.
  if (levelSet(middle) && sdb.GetFirst(1, large, middle, "", unsigned(-1)) == 0) text += CString("－") + sdb.m_Name;
  if (levelSet(small) && sdb.GetFirst(1, large, middle, small, unsigned(-1)) == 0) text += CString("－") + sdb.m_Name;
  return text;
}

bool acdUnitCodeRegistered(const CString& code) {
  ACL_CCompRegist check;
  return check.RegCodeCheck(acdUnitCompFile(), code, 1) != 0;
}

void acmdUnitCollectUsages(const std::vector<B_FigNode*>& figures, ACD_UnitYotoMap* out) {
  out->clear();
  for (B_FigNode* f : figures) {
    if (bfigIsAlive(f) != 1) continue;
    const uint32_t kind = bfigHandleID(f) & 0xFFFF;
    if (kind != FIG_KIND_MEMBER && kind != FIG_KIND_MEMBER_600) continue;
    tagZ_FigAttrBzi_PDKyotu pd{};
    if (!zfigGetPDKyotu(f, &pd)) continue;
    const int equip = kind == FIG_KIND_MEMBER ? 5 : 6;
    const int duct = pd.sysClass >= 2 ? 1 : 0;
    const int usage = pd.pipeKind;
    // The usage indexes the row arrays below, so it is checked first: 25 passes for a pipe and is
    // skipped for a duct.
    if (usage < 0 || usage > (duct ? 19 : 59)) continue;
    const uint32_t key = acdUnitYotoKey(equip, duct, usage);
    if (out->count(key)) continue;
    ACD_UnitYotoInfo info;
    // Stays when there is no table or the row is not in use.
    info.category = 254;
    if (ZGB_CShoki* shoki = ZGB_sCSys.GetShokiFigEqup(kind, bfigGetNodeZum(f))) {
      if (duct) {
        const ZGB_CDuctYoto& row = shoki->ductYoto[usage];
        if (row.inUse) info.name = acdUnitClip(std::string(row.name, strnlen(row.name, sizeof row.name)), 20).c_str(), info.category = row.code;
      } else {
        const ZGB_CPipeYoto& row = shoki->pipeYoto[usage];
        if (row.inUse) {
          info.name = acdUnitClip(std::string(row.name, strnlen(row.name, sizeof row.name)), 20).c_str();
          info.category = row.code;
          info.pipeKind = std::string(row.pipeFamily, strnlen(row.pipeFamily, 4)).c_str();
          info.jointKind = std::string(row.jointFamily, strnlen(row.jointFamily, 4)).c_str();
        }
      }
    }
    out->emplace(key, info);
  }
}

int acmdUnitWriteRecords(const ACD_UnitRegRecord& r) {
  // With the check on, the user may be asked about a full component file; an answer of No ends
  // here, before a record is written.
  if (!acmdUnitEnsureLibrary(1)) return 0;
  const CString all = acdUnitAllLibrary();
  {
    CIF_SDB sdb(0x3FFF, 1, nullptr, 0);
    if (!sdb.Open(all, 1, 0, nullptr)) return 0;
    const int found = sdb.GetFirst(1, "1", "", "", unsigned(-1));
    if (found == 1) return 0;
    // 2 means the classification is not there yet; one already present keeps its name.
    if (found == 2) {
      sdb.ResetValue();
      sdb.m_RecKind = 1;
      sdb.m_Dai = "1";
      sdb.m_Name = "ユニット";
      if (sdb.WriteData(0) != 0) return 0;
    }
    cifCompImageDel(r.code, all, nullptr);
    if (!writeUnitRecord(sdb, r, "1", "0", "0", "")) return 0;
    // Closed before acdUnitYotoSave opens the same file through its own recordset.
    sdb.Close();
  }
  if (!acdUnitYotoSave(all, r.code, r.usages)) return 0;
  // Going on with the same library would replace the record just written, as both carry the same
  // code.
  if (r.targetLibrary.IsEmpty() || sameText(r.targetLibrary.str(), all.str())) return 1;
  CIF_SDB target(0x3FFF, 1, nullptr, 0);
  if (!target.Open(r.targetLibrary, 1, 0, nullptr)) return 0;
  return writeUnitRecord(target, r, r.large, r.middle, r.small, ACD_UNIT_ALL_CODE) ? 1 : 0;
}
