// The member replacement dialog (see acd_bchg.h).
#include "acd_bchg.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "ACC_DraftProfile.h"
#include "acd_bchg_duct.h"
#include "acd_bchg_item.h"
#include "figstore.h"
#include "framekit.h"
#include "member_replace.h"
#include "partcandidates.h"
#include "partengine.h"
#include "zbzi.h"
#include "zfg_reibai.h"
#include "zfg_sizechg.h"

namespace {

using K = ADL_CtlKind;
const ADL_CtlDef kControls[] = {
    {IDOK, K::Button, "OK", 236, 6, 50, 14, false, nullptr, false},
    {IDCANCEL, K::Button, "ｷｬﾝｾﾙ", 236, 24, 50, 14, false, nullptr, false},
    {57670, K::Button, "ﾍﾙﾌﾟ(&H)", 236, 42, 50, 14, false, nullptr, false},
    {-1, K::Static, "選択部材", 6, 6, 40, 10, false, nullptr, false},
    {IDC_ADBCHG_NAME, K::Static, "", 50, 6, 180, 10, false, nullptr, false},
    {IDC_ADBCHG_JOINT_LABEL, K::Static, "継手種：", 6, 22, 40, 10, false, nullptr, false},
    {IDC_ADBCHG_JOINT, K::ComboList, "", 50, 20, 120, 80, false, nullptr, false},
    {IDC_ADBCHG_SHAPE_LABEL, K::Static, "形状種：", 6, 38, 40, 10, false, nullptr, false},
    {IDC_ADBCHG_SHAPE, K::ComboList, "", 50, 36, 120, 80, false, nullptr, false},
    {IDC_ADBCHG_LIST_GROUP, K::Group, "リスト表示状態", 6, 54, 164, 24, false, nullptr, false},
    {IDC_ADBCHG_SAME_GROUP, K::Radio, "同一グループ", 12, 64, 70, 10, false, nullptr, false},
    {IDC_ADBCHG_ALL_KINDS, K::Radio, "全種類", 90, 64, 70, 10, false, nullptr, false},
    {-1, K::Static, "イメージ：", 176, 20, 40, 10, false, nullptr, false},
    {IDC_ADBCHG_PICTURE, K::Static, "", 176, 32, 75, 55, false, nullptr, false},
    {IDC_ADBCHG_LENGTH_LABEL, K::Static, "長さ:", 176, 92, 24, 10, false, nullptr, false},
    {IDC_ADBCHG_LENGTH, K::Edit, nullptr, 202, 90, 40, 12, false, nullptr, false},
    {IDC_ADBCHG_LENGTH_SPIN, K::Spin, "Length", 242, 90, 10, 12, false, nullptr, false},
    {IDC_ADBCHG_ORIENT, K::Check, "形状が変わった場合に配置方向を指示する(&V)", 6, 84, 200, 10, false, nullptr, false},
    {IDC_ADBCHG_OFFSET_LABEL, K::Static, "ふかし：", 176, 106, 24, 10, false, nullptr, false},
    {IDC_ADBCHG_OFFSET, K::Edit, nullptr, 202, 104, 40, 12, false, nullptr, false},
};
const ADL_DlgTemplate kTemplate = {ACD_BCHG_DRAFT_TEMPLATE, "部材入替", 292, 124, "MS Shell Dlg", 8, kControls,
                                   static_cast<int>(sizeof(kControls) / sizeof(kControls[0]))};

// Shows the message of a key with at most one text put into it; if bmsgSet refuses the message, no
// box appears.
void keyed(uint32_t key, const char* text = nullptr) {
  const char* args[2] = {text, nullptr};
  if (bmsgSet(adftMsg(key), 4, text ? args : nullptr, 0)) bmsgDispMsgBox(0);
}

// The three fields are fixed arrays, and strnlen stops at their size, so a text that fills its
// array without a closing zero is still read within bounds.
std::string codeOf(const tagZ_BziSrchData& d) { return std::string(d.code, strnlen(d.code, sizeof d.code)); }
std::string familyOf(const tagZ_BziSrchData& d) { return std::string(d.family, strnlen(d.family, sizeof d.family)); }
std::string nameOf(const tagZ_BziSrchData& d) { return std::string(d.name, strnlen(d.name, sizeof d.name)); }

}  // namespace

// A null, empty or unknown code answers false, so callers need not check it first.
bool acdBChgDraftIsLongFlex(const char* code) {
  Z_CBziSrch s;
  return code && *code && s.GetBziSrchData(code) && zfigIsFlexLBuzai(s.Data().kindNo) != 0;
}

ACD_BCHG::ACD_BCHG(HWND parent) : ADL_CDialog(ADFT_MODULE_NAME, 0, &kTemplate, parent) {}

void ACD_BCHG::DoDataExchange(CDataExchange* pDX) {
  ADL_CDialog::DoDataExchange(pDX);
  // The value passes through a local int in both directions: UpdateData(FALSE) in OnInitDialog
  // shows it, and UpdateData(TRUE) in OnOK reads it back.
  int v = orientPrompt;
  DDX_Check(pDX, IDC_ADBCHG_ORIENT, v);
  orientPrompt = v;
}

// Asks the reference member whether it could be regenerated with this code; an answer of 0 means
// yes. Without a reference member no code is accepted, and the length test comes before the copy,
// so at most 12 characters are copied.
bool ACD_BCHG::Makes(const std::string& c) const {
  if (!refNode || c.empty() || c.size() >= 13) return false;
  tagACD_SlatConvertParm conv{};
  std::memcpy(conv.code, c.data(), c.size());
  tagZFG_BziRegenCheck ck{};
  ck.req.kind = ZFG_REGEN_REPLACE;
  ck.req.convert = &conv;
  return bobjSend(refNode, ZFG_MSG_REGENERATE_CHECK, &ck) == 0;
}

void ACD_BCHG::FillJoints() {
  // jointSkip and shapeSkip hold indices into m_cands, so a new candidate list makes both stale;
  // they are rebuilt here and in FillShapes.
  zpiGetChangeCandidates(m_work.c_str(), IsCtlChecked(IDC_ADBCHG_SAME_GROUP) == 1 ? 1 : 0, &m_cands);
  m_families.clear();
  jointSkip.clear();
  ComboReset(IDC_ADBCHG_JOINT);
  m_jointRow = -1;
  // A cover or a T16 shown lists its own joint kind only.
  const bool single = m_work == "DDCTD01CVS" || m_work == "DDCTD01T16";
  for (size_t i = 0; i < m_cands.size(); ++i) {
    const tagZ_BziSrchData& d = m_cands[i];
    const std::string f = familyOf(d);
    bool seen = false;
    for (const std::string& g : m_families) seen = seen || g == f;
    // One row per family: families F1, F1, F2 give the rows F1 and F2, and index 1 goes to
    // jointSkip.
    if (seen && !single) {
      jointSkip.push_back(static_cast<int>(i));
    } else if (!seen) {
      m_families.push_back(f);
      ComboAdd(IDC_ADBCHG_JOINT, f);
    }
    // Notes the row of the family that holds the current code. It stays -1 when the code is not
    // among the candidates, which OnInitDialog treats as nothing to offer.
    if (codeOf(d) == m_work)
      for (size_t k = 0; k < m_families.size(); ++k)
        if (m_families[k] == f) m_jointRow = static_cast<int>(k);
    if (single && codeOf(d) == m_work) break;
  }
  if (single) {
    // Only the shown code's family stays.
    ComboReset(IDC_ADBCHG_JOINT);
    // The families met before the shown code were already added, so the combo is rebuilt with the
    // one that matters, which is then row 0.
    if (m_jointRow >= 0) {
      const std::string f = m_families[size_t(m_jointRow)];
      m_families.assign(1, f);
      ComboAdd(IDC_ADBCHG_JOINT, f);
      m_jointRow = 0;
    }
  }
  ComboSetCurSel(IDC_ADBCHG_JOINT, m_jointRow);
  FillShapes();
}

void ACD_BCHG::FillShapes() {
  ComboReset(IDC_ADBCHG_SHAPE);
  shapeSkip.clear();
  m_shapeRow = -1;
  // Without a valid joint row the shape combo stays empty and m_shapeRow stays -1.
  if (m_jointRow < 0 || size_t(m_jointRow) >= m_families.size()) return;
  int rows = 0;
  bool coverSeen = false, t16Seen = false;
  for (size_t i = 0; i < m_cands.size(); ++i) {
    if (familyOf(m_cands[i]) != m_families[size_t(m_jointRow)]) continue;
    const std::string c = codeOf(m_cands[i]);
    bool row = true;
    // This code never gets a row; meeting it only sets jarftSeen.
    if (c == "JARFT42W00") {
      jarftSeen = 1;
      row = false;
    } else if (m_grouped) {
      // A duct fitting is not offered the straights, the plain flexible ducts of a rigid one,
      // or a second cover or T16.
      if (c == "DDCTD01STT" || c == "DSPID01STT") row = false;
      // Covers exactly the ten-character codes "DFLXDFL001" to "DFLXDFL004"; they are kept when
      // the member shown is itself flexible.
      if (!m_flexRef && c.compare(0, 9, "DFLXDFL00") == 0 && c.size() == 10 && c[9] >= '1' && c[9] <= '4') row = false;
      // The row is decided from the flag before the flag is set, so the first cover passes and
      // later ones do not.
      if (c == "DDCTD01CVS") row = !coverSeen, coverSeen = true;
      if (c == "DDCTD01T16") row = !t16Seen, t16Seen = true;
    }
    if (!row) {
      // What is left out must be noted here, as ShapeCandidate relies on it to turn a combo row
      // back into a candidate.
      shapeSkip.push_back(static_cast<int>(i));
      continue;
    }
    ComboAdd(IDC_ADBCHG_SHAPE, c + " " + nameOf(m_cands[i]));
    // Counts combo rows and not candidates, so skipped entries do not shift the selection.
    if (c == m_work) m_shapeRow = rows;
    ++rows;
  }
  ComboSetCurSel(IDC_ADBCHG_SHAPE, m_shapeRow);
}

// Walks the candidates under the same conditions as FillShapes. If the family has the candidates
// 1, 2 and 4 and 2 is in shapeSkip, row 0 gives 1, row 1 gives 4 and row 2 gives -1.
int ACD_BCHG::ShapeCandidate(int row) const {
  if (row < 0 || m_jointRow < 0 || size_t(m_jointRow) >= m_families.size()) return -1;
  for (size_t i = 0; i < m_cands.size(); ++i) {
    if (familyOf(m_cands[i]) != m_families[size_t(m_jointRow)]) continue;
    if (std::find(shapeSkip.begin(), shapeSkip.end(), static_cast<int>(i)) != shapeSkip.end()) continue;
    if (row-- == 0) return static_cast<int>(i);
  }
  return -1;
}

// The duct is left in foundDuct, which the next call overwrites, so the caller has to take it at
// once.
bool ACD_BCHG::SearchHostDuct(B_FigNode* member, int32_t* found) {
  foundDuct = acdBChgFindHostDuct(member, m_work.c_str(), found);
  return foundDuct != nullptr;
}

// The offset field: shown for the inner flange chosen in place of a box over a duct.
void ACD_BCHG::ShowOffset() {
  const std::string own(code, strnlen(code, sizeof code));
  if (m_work == ACD_BCHG_INNER_FLANGE && own != ACD_BCHG_INNER_FLANGE && offsetApplies) {
    offsetEdit.Show(SW_SHOW);
    // Empty has to be allowed because the offset may be -1, the value for members whose offsets
    // differ.
    offsetEdit.allowEmpty = 1;
    offsetEdit.SetValue(offset);
    offsetEdit.Enable(1);
  } else {
    offsetEdit.Show(SW_HIDE);
    offsetEdit.Enable(0);
  }
}

BOOL ACD_BCHG::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  // The choice is made on this copy. The code member keeps the original until OnOK, and ShowOffset
  // compares the two.
  m_work = std::string(code, strnlen(code, sizeof code));
  Z_CBziSrch own;
  if (!own.GetBziSrchData(m_work.c_str())) {
    keyed(0x50040023, m_work.c_str());
    EndDialog(IDCANCEL);
    return TRUE;
  }
  const bool straight = (own.Data().flags & BZI_FLAG_STRAIGHT) != 0;
  // m_flexRef and m_grouped must be known before FillJoints runs, since FillShapes filters by
  // them.
  m_flexRef = m_work.compare(0, 4, "DFLX") == 0;
  m_grouped = !straight && (own.Data().flags & (BZI_FLAG_RECT | BZI_FLAG_ROUND)) != 0;
  // The radio is set before FillJoints, which reads it to decide which candidates to ask for.
  CheckRadio(IDC_ADBCHG_SAME_GROUP, IDC_ADBCHG_ALL_KINDS, IDC_ADBCHG_SAME_GROUP);
  FillJoints();
  if (m_jointRow < 0) {
    keyed(0x500400A7);
    EndDialog(IDCANCEL);
    return TRUE;
  }
  std::string kind = familyOf(own.Data());
  if (refNode && (refNode->kind & 0xFFFF) == 0x600 && (own.Data().flags & BZI_FLAG_RECT)) kind = "ダクト";
  SetCtlText(IDC_ADBCHG_NAME, kind + " " + nameOf(own.Data()));
  SetCtlText(IDC_ADBCHG_JOINT_LABEL, "継手種/部材種");
  if (straight || m_flexRef) {
    SetCtlText(IDC_ADBCHG_SHAPE_LABEL, "管種");
    for (int id : {IDC_ADBCHG_LIST_GROUP, IDC_ADBCHG_SAME_GROUP, IDC_ADBCHG_ALL_KINDS, IDC_ADBCHG_ORIENT}) EnableCtl(id, false);
  }
  lengthEdit.Init(this, IDC_ADBCHG_LENGTH, IDC_ADBCHG_LENGTH_SPIN, IDC_ADBCHG_LENGTH_LABEL);
  if (m_flexRef) {
    lengthEdit.allowEmpty = 1;
    lengthEdit.Show(SW_SHOW);
    bool equal = true;
    double common = -1;
    // A null member list is treated as an empty one.
    for (B_FigNode* n : members ? *members : std::vector<B_FigNode*>{}) {
      const Z_CBziComn part(n);
      // Rounds up to a whole length, but takes off 1e-9 first so that floating-point noise does
      // not add one: 500.0000000001 gives 500 and not 501.
      const double l = std::ceil(acmdFlexPathLength(part) - 1e-9);
      if (l > maxLength) {
        // A member above 10000 only sets tooLong; it stays out of maxLength, which thus holds the
        // longest length that can still be replaced.
        if (l > 10000) tooLong = 1;
        else maxLength = l;
      }
      const double present = part.GetLength_OfDbl(0);
      if (common < 0) common = present;
      else if (std::fabs(common - present) > 1e-6) equal = false;
    }
    if (acdBChgDraftIsLongFlex(m_work.c_str())) {
      // The field starts with the members' length only when all share it; otherwise it is left
      // empty.
      if (equal && common > 0) lengthEdit.SetLength(common);
      else SetCtlText(IDC_ADBCHG_LENGTH, "");
    } else {
      lengthEdit.LoadSetting();
    }
    lengthEdit.Enable(acdBChgDraftIsLongFlex(m_work.c_str()) ? 1 : 0);
  } else {
    lengthEdit.Show(SW_HIDE);
  }
  // A box over a duct: the duct each member sits on, and their common offset (-1 when the
  // offsets differ), for the inner flange chosen in its place.
  offsetEdit.Init(this, IDC_ADBCHG_OFFSET, IDC_ADBCHG_OFFSET_LABEL);
  offsetApplies = 0;
  // For a box over a duct, hostDucts gets one entry per member in member order, null where no duct
  // is found, so an index means the same in both lists.
  hostDucts.clear();
  if (refNode && acdBziIsSleeve(Z_CBziComn(refNode).GetPartFlag())) {
    for (int id : {IDC_ADBCHG_LIST_GROUP, IDC_ADBCHG_SAME_GROUP, IDC_ADBCHG_ALL_KINDS, IDC_ADBCHG_ORIENT}) EnableCtl(id, false);
    if (m_work != ACD_BCHG_INNER_FLANGE) {
      offsetsEqual = 1;
      int32_t common = -1;
      for (B_FigNode* n : members ? *members : std::vector<B_FigNode*>{}) {
        int32_t found = -1;
        if (!SearchHostDuct(n, &found)) {
          hostDucts.push_back(nullptr);
          continue;
        }
        // One member on a duct is enough for the offset to apply.
        offsetApplies = 1;
        hostDucts.push_back(foundDuct);
        if (common == -1) common = found;
        if (found != common) offsetsEqual = 0;
      }
      // Offsets of 50 and 50 give 50, while 50 and 80 give -1. Members without a duct do not take
      // part in the comparison.
      offset = offsetsEqual ? common : -1;
    }
  } else {
    hostDucts.assign(members ? members->size() : 0, nullptr);
  }
  // Comes after the field's Init and after the offset is settled, because it needs both.
  ShowOffset();
  UpdateData(FALSE);
  return TRUE;
}

bool ACD_BCHG::OnCtlNotify(int id, int ncode, intptr_t arg) {
  if (ncode == CBN_SELCHANGE && id == IDC_ADBCHG_JOINT) {
    const int row = ComboGetCurSel(id);
    if (row < 0 || size_t(row) >= m_families.size()) return true;
    // The first code of the family that the reference member can be regenerated with becomes the
    // current one. Nothing changes until one is found, so a family without any is reported and the
    // combo returns to its old row.
    for (const tagZ_BziSrchData& d : m_cands)
      if (familyOf(d) == m_families[size_t(row)] && Makes(codeOf(d))) {
        m_work = codeOf(d);
        m_jointRow = row;
        FillShapes();
        ShowOffset();
        return true;
      }
    keyed(0x50040023, m_families[size_t(row)].c_str());
    ComboSetCurSel(id, m_jointRow);
    return true;
  }
  if (ncode == CBN_SELCHANGE && id == IDC_ADBCHG_SHAPE) {
    const int row = ComboGetCurSel(id);
    // The combo row is not a candidate index, as FillShapes may have left entries out.
    const int cand = ShapeCandidate(row);
    if (cand < 0) return true;
    const std::string c = codeOf(m_cands[size_t(cand)]);
    if (!Makes(c)) {
      keyed(0x50040023, c.c_str());
      // m_work is still the old code here, so the combo goes back to the row that matches it.
      ComboSetCurSel(id, m_shapeRow);
      return true;
    }
    m_work = c;
    m_shapeRow = row;
    // The length can be edited for long flexible ducts only, so the field follows each change of
    // shape.
    if (m_flexRef) lengthEdit.Enable(acdBChgDraftIsLongFlex(c.c_str()) ? 1 : 0);
    ShowOffset();
    return true;
  }
  if (ncode == BN_CLICKED && (id == IDC_ADBCHG_SAME_GROUP || id == IDC_ADBCHG_ALL_KINDS)) {
    // The candidates are fetched again for the current code. If the new list does not hold it, no
    // joint is selected and the shape combo is empty.
    FillJoints();
    ShowOffset();
    return true;
  }
  if (id == IDC_ADBCHG_LENGTH && ncode == EN_KILLFOCUS) {
    lengthEdit.ReadEdit();
    return true;
  }
  if (id == IDC_ADBCHG_LENGTH_SPIN && ncode == ADL_UDN_DELTAPOS) {
    lengthEdit.OnSpin(static_cast<int>(arg));
    return true;
  }
  return false;
}

void ACD_BCHG::OnOK() {
  UpdateData(TRUE);
  if (offsetApplies && m_work == ACD_BCHG_INNER_FLANGE) {
    // An empty field leaves each member its own offset; a value outside 0..400 is refused and
    // the dialog stays open for another.
    const int32_t v = offsetEdit.Read();
    // -1 stands for the empty field and passes; 0 and 400 are accepted, 401 is refused.
    if (v != -1 && (v < 0 || v > 400)) {
      char buf[128];
      std::snprintf(buf, sizeof buf, "%d 以上 %d 以下の整数を入力してください。\n", 0, 400);
      const char* args[2] = {buf, nullptr};
      if (bmsgSet(adftMsg(0x500400AF), 4, args, 0)) bmsgDispMsgBox(0);
      return;
    }
    offset = v;
  }
  std::memset(code, 0, sizeof code);
  // The array was zeroed and the copy stops one short of its size, so the code always ends with a
  // zero.
  std::strncpy(code, m_work.c_str(), sizeof code - 1);
  if (acdBChgDraftIsLongFlex(code) && members) {
    length = lengthEdit.GetLength();
    // Without a length set, only the limit of 10000 decides which members can be replaced.
    const bool set = length != ACD_FLEXLEN_UNSET;
    const bool isShort = set && maxLength > length;
    // With lengths of 800, 1500 and 12000 and a set length of 1000, maxLength is 1500: both
    // reasons are given and only the 800 one is kept.
    std::vector<B_FigNode*> kept;
    for (B_FigNode* n : *members) {
      // Measured and rounded as in OnInitDialog, so that this test agrees with maxLength.
      const double l = std::ceil(acmdFlexPathLength(Z_CBziComn(n)) - 1e-9);
      if (l <= 10000 && (!set || l <= length)) kept.push_back(n);
    }
    if (tooLong || isShort) {
      std::string t = kept.empty() ? "長尺フレキシブルダクトに入替えできません。" : "長尺フレキシブルダクトに入替えできない部材が存在します。";
      t += "\n理由は以下のとおりです。\n\n";
      char buf[128];
      if (tooLong) {
        std::snprintf(buf, sizeof buf, "　・実寸法が %dL より長いため。", 10000);
        t += std::string(buf) + "\n";
      }
      if (isShort) {
        t += "　・設定した長さが実寸法より短いため。\n";
        // maxLength is the smallest setting that would cover every member not above 10000.
        std::snprintf(buf, sizeof buf, "　　（%dL 以上の長さを設定して下さい。）", static_cast<int>(maxLength));
        t += std::string(buf) + "\n";
      }
      t += "\n";
      if (!kept.empty()) t += "入替可能な部材のみ実行しますか？\n";
      const char* args[2] = {t.c_str(), nullptr};
      // With no member left the text is only a notice; otherwise it asks whether to go on with
      // those that remain.
      if (bmsgSet(adftMsg(kept.empty() ? 0x500400AF : 0x50040083), 4, args, 0)) {
        // Any answer but 6 leaves the dialog open. With 6 the shared member list itself is cut
        // down to the kept ones, so the caller works on those only.
        if (bmsgDispMsgBox(0) != 6) return;
        *members = kept;
      }
    }
  }
  EndDialog(IDOK);
}
