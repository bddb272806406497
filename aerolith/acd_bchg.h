// The part exchange dialog "部材入替": the part that is to take a member's place, chosen from the
// part tables in two linked lists, a joint kind (the family of the parts) and a shape (the part
// itself). The shape list also takes a typed part code.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "adl_dialog.h"
#include "ACD/ACD_FxLn.h"
#include "ACD_BChgCodes.h"
#include "ACD_FukashiEdit.h"
#include "geomtypes.h"
#include "partindex.h"
#include "zmfmaster.h"

struct B_FigNode;

constexpr int ACD_BCHG_TEMPLATE = 4228;
enum : int {
  IDC_BCHG_MEMBER_NAME = 1671,
  IDC_BCHG_JOINT_LABEL = 1817,
  IDC_BCHG_JOINT_KIND = 1678,
  IDC_BCHG_SHAPE_LABEL = 1818,
  IDC_BCHG_SHAPE = 1677,
  IDC_BCHG_SAME_GROUP = 1093,
  IDC_BCHG_ALL_KINDS = 1094,
  IDC_BCHG_PICTURE = 1664,
  IDC_BCHG_LENGTH_LABEL = 1048,
  IDC_BCHG_LENGTH = 1016,
  IDC_BCHG_LENGTH_SPIN = 1821,
  IDC_BCHG_OFFSET_LABEL = 1051,
  IDC_BCHG_OFFSET = 1019,
};
// The offset given is outside 0..400.
constexpr uint32_t ACD_BCHG_MSG_OFFSET_RANGE = 0x500400AF;
// The real sleeve with an inner flange, which a box over a duct can be made.
constexpr const char* ACD_BCHG_INNER_SLEEVE = "SLEBDCT160";

// The straight rectangular duct that runs through a box on the same sheet: its axis carries the
// box's axis inside its width and height and reaches over both of the box's ends. Null when
// there is none.
B_FigNode* acdBChgThroughDuct(B_FigNode* box);
// The part cannot be found or made (opening: the dialog ends with Cancel; a choice: the previous
// choice returns).
constexpr uint32_t ACD_BCHG_MSG_NO_PART = 0x50040023;


// The search of the joint-kind list: the parts of the code's group and code type, the code first.
void acdSetSrchCondFromCode(ZbaSupportBzi& search, const char* code);
// The search of the shape list: the parts of the code's group and type name; of its type as well
// (types 5 and 6 counting as one) for the same group, of every type for all kinds.
void acdSetSrchCondKind(ZbaSupportBzi& search, const char* code, bool sameGroup);
// Whether the code is one of a vertical duct's pair of codes (the shape list then offers just the
// pair). The answer is cached in *state (-1 not yet asked, 0 no, 1 yes).
int acdIsUpDnDuctCode(const char* code, int32_t* state);
// Whether a sleeve's edges about its line B1-B2 (b apart) stand clear of, or on the edges of, the
// band of width a about the duct's line A1-A2 (lines laid along x).
bool acdSleeveEdgesOnBand(const tagRPT& a1, const tagRPT& a2, const tagRPT& b1, const tagRPT& b2, double a,
                          double b);

class ACD_BCHG : public ADL_CDialog {
 public:
  explicit ACD_BCHG(HWND parent);

  B_FigNode* m_pMember = nullptr;   // the member being replaced
  char m_szCode[13] = {};           // in: the member's code; after OK: the chosen code
  // Set by the member replacement: a chosen code is made in the row of the member's size
  // (acdBChgCodeBySize), so it is that row which must fit where the member stands.
  bool m_bRowBySize = false;
  // After OK, when the chosen part is a long flexible duct: the length given (500 to 10000, not
  // shorter than the member's path).
  double m_dLength = 0;
  // A box over a duct, made the real sleeve: the offset of the box's sides from the duct's
  // (0..400, found while opening, as given at OK) and the duct. Only while the offset is
  // available (a duct runs through the box).
  int32_t m_nOffset = 0;
  B_FigNode* m_pThroughDuct = nullptr;
  bool m_bOffsetAvail = false;

  // Whether the member can be made with the code where it stands.
  static bool Makes(B_FigNode* member, const std::string& code);
  // The code of a row of a vertical duct's shape list: the pair's first code for row 0, its
  // second for row 1 (any other row counts as 0).
  const char* GetUpDnPairCode(int row) const;
  // Fills the shape list with the member's vertical pair, the member's own row selected.
  void SetUpDnPairList();

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;

 private:
  // The controls' notifications.
  void OnSelChangeJointKind();
  void OnSelChangeShape();
  void OnKillFocusLength();
  void OnDeltaPosLength(int delta);
  void OnSameGroup();
  void OnAllKinds();
  bool SetJointKindList();
  bool SetShapeList();
  void Refused();
  void ShowLength(const std::string& code);
  void ShowOffset(const std::string& code);
  bool FindFukashiDuct(B_FigNode* box);
  bool MakesChoice(const std::string& code) const;
  std::string memberCode() const;
  ZbaSupportBzi m_jointSrch;               // candidates of the joint-kind list
  ZbaSupportBzi m_shapeSrch;               // candidates of the shape list
  std::vector<int> m_dupRows;              // joint-kind candidates whose type name had a row
  std::vector<int> m_leftOut;              // shape candidates given no row
  int32_t m_upDnState = -1;                // the member code a vertical duct's: -1 not asked
  char m_upDnPair[2][13] = {};             // the member's vertical pair
  std::string m_work;                      // the working code
  int m_jointRow = -1;
  int m_shapeRow = -1;
  ACD_CFlexLenEdit m_len;     // the length of a long flexible duct
  double m_dMeasured = 0;     // the member's path length, rounded up
  ACD_CFukashiEdit m_offset;  // the offset of a box made the real sleeve
};

// Whether the part of the code is a long flexible duct.
bool acdBChgIsLongFlex(const std::string& code);
