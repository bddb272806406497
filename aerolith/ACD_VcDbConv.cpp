// Part conversion of the part-library tools dialog (see ACD_VcDb.h): the parts of class "11" of
// a part file copied into a new part file with their views remapped (a plan turned a quarter
// turn clockwise, a side view stored as the view it becomes), the side views without ports.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "ACC_FigNode.h"
#include "ACC_SourceInfo.h"
#include "ACD_AttrCash.h"
#include "ACD_VcDb.h"
#include "bco_compbase.h"
#include "bfg_nodeseq.h"
#include "bfiledlg.h"
#include "binitsheet.h"
#include "figcode.h"
#include "figstore.h"
#include "forms.h"
#include "framekit.h"
#include "geomkit.h"
#include "member_msgs.h"
#include "zco_comp.h"
#include "zco_compcode.h"
#include "zco_compdisp.h"

ACMD_SOURCE_INFO(".\\ACD_VcDbConv");

namespace {

constexpr const char* kPartFilter = "部品ファイル(*.ncp)|*.ncp||";
constexpr const char* kDone = "正常に終了しました";
constexpr const char* kSomeFailed = "処理できない部品がありました";
constexpr uint32_t kPortKind = 0x540;
constexpr uint32_t kLeafFlag = 0x40000000u;
constexpr uint32_t kPortDetachMsg = 0x80054E21u;
constexpr DWORD kPathMustExist = 0x00000800;

// Codes compared without regard to case, as the part file orders them.
bool lessNoCase(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    auto low = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return low(x) < low(y);
  });
}

}  // namespace

int ACD_CVctDebug::IsConvClass11(const char* code) {
  return code && std::strlen(code) >= 4 && std::strncmp(code + 2, "11", 2) == 0 ? 1 : 0;
}

int ACD_CVctDebug::RemapCompView(B_FigNode* part) {
  char rec[ZCO_COMP_RECORD_BYTES] = {};
  if (!bfigGetPartCode(part, rec, ZCO_COMP_CODE_BYTES) || !rec[0]) return 0;
  switch (rec[1]) {
    case '0': {
      // The plan is turned a quarter turn clockwise about the part's base point; its code stays.
      LFG_CMtrans scope(0, 0);
      lmtransSetTurn(-90.0, nullptr);
      for (B_FigNode* child : accFigChildren(part)) {
        B_CFormVctPt form;
        bobjGetForm(child, &form);
        if (!(form.flags & kLeafFlag)) bobjSend(child, FIG_MSG_TRANSFORM, nullptr);
      }
      return 1;
    }
    case '1': rec[1] = '4'; break;
    case '2': rec[1] = '3'; break;
    case '3': rec[1] = '1'; break;
    case '4': rec[1] = '2'; break;
    default: return 0;
  }
  return bobjSend(part, ZCO_MSG_COMP_RECORD_SET, rec) == 0 ? 1 : 0;
}

int ACD_CVctDebug::AddFigToCompFile(BCO_CComp* dest, B_FigNode* part, BCO_CompBase base) {
  if (!dest || !part) return 0;
  if (!acdCompStoreSeq(dest, part, &base)) {
    ACMD_ERR(0x980);
    return 0;
  }
  // The base record keeps the source part's code.
  if (!dest->AddBase(base)) {
    ACMD_ERR(0x98C);
    return 0;
  }
  return 1;
}

void ACD_CVctDebug::ConvertCompFile() {
  const char* common = BGB_sCSys.pathData.GetDir_CommonData_CurrentEquip();
  B_CFileDialog from(TRUE, "ncp", nullptr, OFN_HIDEREADONLY | kPathMustExist, kPartFilter, this, 0);
  from.SetInitialDir(common);
  if (from.DoModal() != IDOK) return;
  const std::string source = from.GetPathName().str();
  ZCO_CComp src;
  if (!src.OpenFile(source.c_str())) return;
  std::vector<std::string> codes = src.GetCodes();
  // The new file keeps the source's permitted number of parts, as the optimisation does.
  const int capacity = std::max(src.GetCapacity(), 0);
  B_CFileDialog to(FALSE, "ncp", nullptr, OFN_HIDEREADONLY | kPathMustExist, kPartFilter, this, 0);
  to.SetInitialDir(common);
  if (to.DoModal() != IDOK) {
    src.CloseFile();
    return;
  }
  const std::string destination = to.GetPathName().str();
  // A file already there (the source itself among them) is not made again: the tool ends with
  // nothing changed.
  BCO_CComp dest;
  if (!BCO_CComp::CreateFile(destination.c_str(), capacity, 0) || !dest.OpenFile(destination.c_str())) {
    src.CloseFile();
    return;
  }
  std::sort(codes.begin(), codes.end(), lessNoCase);
  bool failed = false;
  for (const std::string& code : codes) {
    if (!IsConvClass11(code.c_str())) continue;
    BCO_CompBase base;
    std::memset(&base, 0, sizeof base);
    if (!src.GetBase(code.c_str(), &base)) {
      failed = true;
      continue;
    }
    ZCO_CCompDisp disp;
    if (disp.SeqFileToNodeLink(code.c_str(), source.c_str(), 0) != 1 || !disp.GetCurNode()) {
      failed = true;
      continue;
    }
    B_FigNode* part = disp.GetCurNode();
    if (base.code[1] != '0') {
      // A side view is stored without its ports.
      for (B_FigNode* child : accFigChildren(part)) {
        if ((bfigHandleID(child) & 0xFFFF) != kPortKind) continue;
        bobjSend(child, kPortDetachMsg, nullptr);
        B_CFormVctPt form;
        bobjGetForm(child, &form);
        if (form.flags & kLeafFlag) bfrmAltDel(child);
        else bobjDelete(child, 0);
      }
    }
    if (!RemapCompView(part)) failed = true;
    if (!AddFigToCompFile(&dest, part, base)) failed = true;
    bobjDelete(part, 0);
  }
  src.CloseFile();
  dest.CloseFile();
  ::MessageBoxA(m_hWnd, failed ? kSomeFailed : kDone, "", MB_OK);
}
