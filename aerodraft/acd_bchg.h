// The member replacement dialog "部材入替" of the drawing plug-in: names the reference member,
// offers the parts that may take its place in a joint-kind list and a shape list, and asks for
// the length of a long flexible duct or, for a box made the inner flange, the offset of the
// box's sides from the duct it sits on. Its result is the chosen code, the length, the
// orientation-prompt setting, the member list (cut down to the members a long flexible duct can
// replace), the duct each member sits on and their common offset.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "ACD_FukashiEdit.h"
#include "ACD_FxLn.h"
#include "adl_dialog.h"
#include "partindex.h"

struct B_FigNode;

constexpr int ACD_BCHG_DRAFT_TEMPLATE = 4430;
enum : int {
  IDC_ADBCHG_NAME = 1671,
  IDC_ADBCHG_JOINT_LABEL = 1817,
  IDC_ADBCHG_JOINT = 1678,
  IDC_ADBCHG_SHAPE_LABEL = 1818,
  IDC_ADBCHG_SHAPE = 1677,
  IDC_ADBCHG_LIST_GROUP = 1819,
  IDC_ADBCHG_SAME_GROUP = 1093,
  IDC_ADBCHG_ALL_KINDS = 1094,
  IDC_ADBCHG_PICTURE = 1664,
  IDC_ADBCHG_LENGTH_LABEL = 1048,
  IDC_ADBCHG_LENGTH = 1016,
  IDC_ADBCHG_LENGTH_SPIN = 1821,
  IDC_ADBCHG_ORIENT = 3844,
  IDC_ADBCHG_OFFSET_LABEL = 1051,
  IDC_ADBCHG_OFFSET = 1019,
};

class ACD_BCHG : public ADL_CDialog {
 public:
  explicit ACD_BCHG(HWND parent);

  int32_t orientPrompt = 1;
  B_FigNode* refNode = nullptr;
  char code[13] = {};                      // in: the reference member's code; out: the chosen code
  double length = ACD_FLEXLEN_UNSET;       // the long flexible duct's length, or unset
  double maxLength = 0;                    // the longest member path not above 10000
  std::vector<B_FigNode*>* members = nullptr;
  int32_t tooLong = 0;
  int32_t offset = -1;                     // the members' common offset, -1 when they differ
  B_FigNode* foundDuct = nullptr;          // the last host duct search's duct
  std::vector<B_FigNode*> hostDucts;       // per member (list order): the duct it sits on, or null
  int32_t offsetApplies = 0;               // a member sits on a rectangular duct
  int32_t offsetsEqual = 0;
  int32_t jarftSeen = 0;                   // the shape list met "JARFT42W00"
  std::vector<int> jointSkip;              // candidates without a row of their own in each list
  std::vector<int> shapeSkip;

  // The host duct of one member (the rectangular duct it sits on) into foundDuct, with the
  // offset of its sides from the duct's: true when there is one.
  bool SearchHostDuct(B_FigNode* member, int32_t* found);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;

 private:
  void FillJoints();
  void FillShapes();
  void ShowOffset();
  bool Makes(const std::string& c) const;
  // The candidate of a row of the shape list: the row-th candidate of the chosen family that is
  // not in the skip list; -1 none.
  int ShapeCandidate(int row) const;
  std::vector<tagZ_BziSrchData> m_cands;
  std::vector<std::string> m_families;
  std::string m_work;
  int m_jointRow = -1;
  int m_shapeRow = -1;
  bool m_flexRef = false;    // the reference member is a flexible duct
  bool m_grouped = false;    // the reference member is a duct fitting: the shape list is cut down
  ACD_CFlexLenEdit lengthEdit;
  ACD_CFukashiEdit offsetEdit;
};

// Whether a code is a long flexible duct.
bool acdBChgDraftIsLongFlex(const char* code);
