// The part engine's side of a member size change: the kind queries a member answers, the
// regeneration of a member in place with new sizes or a new code, its dry run, and the keep check
// that reports the joints a change left unfit.
//
//   0xC0052738 / 0xC0052739 / 0xC0052737   rectangular duct / round duct / pipe (1 when it is one)
//   0xC005278E / 0xC00527E6 / 0xC00527DF   twin tube / refrigerant pipe / sheath pipe
//   0xC00527D2 / 0xC00527D3                box / round sleeve (kind codes 0x4000 / 0x5000)
//   0xC0052734                             a round duct member that a conversion can make
//                                          rectangular (its kind has a rectangular twin)
//   0xC0052747                             the member's taps (ports) into a tap list
//   0xC0052749                             the reference point of a rectangular port
//                                          (ZFG_PortRefPoint): its centre moved half its first
//                                          size along the side that size runs across, so that
//                                          two joined ports whose points lie on one line
//                                          through the joint hold their pairs the same way round
//   0x52713    regeneration (ZFG_MSG_REBUILD with tagZFG_BziRegenParm, zfg_reibai.h): request kind
//              1285 rebuilds the member with the sizes of the size list (a refrigerant pipe
//              without one with the block's gas and liquid diameters), 1294 with the code and
//              sizes of the conversion block, 1296 the standard attributes of a sleeve
//              (zfg_sleeve.h). The
//              member keeps its axis (its ports that move leave their partners; the flange check
//              record below renews those joints). Answer 0, or FIG_MSG_REFUSED with the member
//              unchanged.
//   0x5275C    rebuild from an outline and sizes (tagACD_SlatRefitParm): the member is made again
//              at the record's sizes (the layout of a size list's slots) and laid on the outline:
//              an outline that is the member's own form moved as a whole (a kept top or bottom
//              moves a member up or down by half its growth) moves the points it is made from
//              alike; any other outline is taken as the member's form. Its ends join what they
//              meet. Answer 0, or FIG_MSG_REFUSED with the member unchanged (no outline, the send
//              byte not set, sizes or a form the part cannot take).
//   0xC005272A dry run of a regeneration (tagZFG_BziRegenCheck): the sizes the part would take,
//              nothing changed. Answer 0 when the part can be made, FIG_MSG_REFUSED otherwise.
//   0x527CC    keep check (ZOB_CBziCnctParm): every port of the member whose partner (joined, or
//              an open port of another member at the same place) is of another class or size is
//              an error entry; the partners met go to the record's second figure list.
//   0x52792    port reconnection (tagZFG_PortRelinkList): each entry's port of the member leaves
//              its partner and, when the entry names a member, is joined to that member's port
//              (both ways). The result word counts the entries made; a port the member lacks or a
//              partner port that is gone or taken leaves its entry undone.
#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>
#include "geomtypes.h"
#include "zfg_reibai.h"

struct B_FigNode;
struct BGB_CZum;
struct ZGB_CShoki;
class B_CFormVctPt;

enum : uint32_t {
  ZFG_MSG_IS_RECT_DUCT = 0xC0052738u,
  ZFG_MSG_IS_ROUND_DUCT = 0xC0052739u,
  ZFG_MSG_IS_PIPE = 0xC0052737u,
  ZFG_MSG_IS_TWIN_TUBE = 0xC005278Eu,
  ZFG_MSG_IS_REIB_PIPE = 0xC00527E6u,
  ZFG_MSG_IS_SHEATH_PIPE = 0xC00527DFu,
  ZFG_MSG_IS_RECT_SLEEVE = 0xC00527D2u,
  ZFG_MSG_IS_ROUND_SLEEVE = 0xC00527D3u,
  ZFG_MSG_IS_ROUND_TO_RECT = 0xC0052734u,
  ZFG_MSG_TAPS = 0xC0052747u,
  ZFG_MSG_PORT_REF_POINT = 0xC0052749u,
  ZFG_MSG_REFIT = 0x5275Cu,
  ZFG_MSG_REGENERATE_CHECK = 0xC005272Au,
  ZFG_MSG_KEEP_CHECK = 0x527CCu,
  ZFG_MSG_PORT_RELINK = 0x52792u,
};

// Request kinds of the regeneration (ZFG_MSG_REBUILD, zfg_reibai.h).
enum : int16_t { ZFG_REGEN_SIZES = 1285, ZFG_REGEN_CONVERT = 1294 };

#pragma pack(push, 1)
// The 102-byte size list of a regeneration. Rectangular members: four (W, H) pairs in the eight
// slots, ports 1 to 4; round ducts the same with D in both; pipes the sizes of ports 1 to 4 in
// slots 1 to 4 and the new size in slots 5 to 8; refrigerant kinds their two sizes per port as
// reals behind the slots.
struct tagZFG_BziSizeList {
  int16_t slot[8];
  double first[4];
  double second[4];
  uint8_t rest[22];
};
#pragma pack(pop)
static_assert(sizeof(tagZFG_BziSizeList) == 102 && offsetof(tagZFG_BziSizeList, first) == 16 &&
              offsetof(tagZFG_BziSizeList, second) == 48);

// The conversion block of request kind 1294 (and of a replacement): the new code, eight sizes
// (ports 1 to 4, first and second size each) and the member's reference points.
struct tagACD_SlatConvertParm {
  char code[13] = {};
  int16_t sizes[8] = {};
  B_CFormVctPt* points = nullptr;
  uint8_t attached = 0;
  // Rectangular codes: bit k set when port k's pair is given height first (a bend standing in a
  // vertical plane holds its width across its height): the port keeps the pair so, turned.
  uint8_t turned = 0;
  // A replacement by a damper: the length of the damper's operating handle (0: none is drawn;
  // the same code again keeps the handle it has).
  double handle = 0;
};

// The rebuild record of 0x5275C: the new outline, the sizes (ports 1 to 4, (W, H) for rectangular
// members as a size list holds them), the bend options (255 unset), the send byte and the byte
// set when the record is prepared; the other fields are kept 0.
struct tagACD_SlatRefitParm {
  B_CFormVctPt* outline = nullptr;
  int32_t word = 0;
  int16_t sizes[8] = {};
  double reals[8] = {};
  uint8_t bend[2] = {255, 255};
  uint8_t send = 0;
  int16_t values[8] = {};
  int32_t words[3] = {};
  uint8_t prepared = 0;
  uint8_t spare = 0;
};

// The request of 0xC0052749: the port number in, the point out (at byte 8).
struct ZFG_PortRefPoint {
  int32_t port = 0;
  int32_t reserved = 0;
  tagRPT3 pt{0, 0, 0};
};
static_assert(offsetof(ZFG_PortRefPoint, pt) == 8);

// The dry run's block: the request, the outline the part would have (when given) and the sizes it
// would take (rectangular: four (W, H) pairs; round: D twice per port; pipes: ports 1 to 4).
struct tagZFG_BziRegenCheck {
  tagZFG_BziRegenParm req;
  B_CFormVctPt* outline = nullptr;
  int16_t sizes[8] = {};
  double first[4] = {};
  double second[4] = {};
};

// One tap of a member (reply of 0xC0052747): the port's segment (from the body into the joint)
// and its sizes.
struct tagZOB_BziTappInfo {
  int32_t port = 0;
  int32_t reserved = 0;
  tagRPT3 seg[2];          // 8
  double size[3] = {0, 0, 0};   // 56
};
struct ZFG_BziTapList {
  std::vector<tagZOB_BziTappInfo> taps;
};

// One error of a joint check: the member and its port.
struct tagZOB_SetugoErrParm {
  B_FigNode* node = nullptr;
  int32_t port = 0;
};
using ZOB_SetugoErrParmArray = std::vector<tagZOB_SetugoErrParm>;

// The joint-update (keep check) record of 0x527CC.
class ZOB_CBziCnctParm {
 public:
  int32_t flag[4] = {1, 1, 1, 1};
  int32_t word = 0;
  int32_t index = -1;
  int32_t word2[2] = {0, 0};
  int32_t checked = 0;
  std::vector<B_FigNode*> figs[3];
  ZOB_SetugoErrParmArray errors;
};

// One entry of a port reconnection: the member's own port, the member it is joined to there (none:
// the port is cut) and that member's port.
struct tagZFG_PortRelink {
  int16_t port = 0;
  B_FigNode* node = nullptr;
  int16_t partnerPort = 0;
};

// The port reconnection list of 0x52792: the entries, a send flag the caller sets to 1, and the
// result word the part engine fills.
struct tagZFG_PortRelinkList {
  static constexpr int kMaxEntries = 8;
  tagZFG_PortRelink entries[kMaxEntries];
  int16_t count = 0;
  uint8_t send = 1;
  int32_t result = 0;
  // Appends an entry unless the list already holds the port or is full; false then.
  bool Add(int16_t port, B_FigNode* node, int16_t partnerPort);
  // The entry of a port, or null.
  tagZFG_PortRelink* Find(int16_t port);
};

// The flange check record of a member, made before the member changes: where its ports were and
// what they were joined to.
class ZFG_CChkFlngPos {
 public:
  explicit ZFG_CChkFlngPos(B_FigNode* node);
  B_FigNode* GetNode() const { return m_node; }
  // The ports that moved since the record was made (their numbers into `out`); their count.
  int GetChgCtrlNo(std::vector<uint16_t>* out) const;
  // Renews the joints of the ports that moved: a straight that was joined there follows the port
  // along its own axis and is joined again. Answers the number of moved ports.
  int Renew();
  // Only the first half of Renew: the straights follow the moved ports, no joint is made (the
  // caller renews the joint information). Answers the number of moved ports.
  int Follow();
  // The ports that moved away from their former partner for good (the partner's port lies
  // elsewhere), appended to `lost` as errors of the member's ports, and the take-offs that stood
  // on a face of the rectangular straight and no longer do (the duct grew over them or shrank
  // away from them), appended as errors of the take-off's port; their count.
  int GetLost(ZOB_SetugoErrParmArray* lost) const;

 private:
  struct Port {
    tagRPT3 pos;
    uint32_t partner;
    int16_t partnerPort;
  };
  // An open port of another member that stands on a face of the straight.
  struct TakeOff {
    uint32_t member;
    int16_t port;
  };
  B_FigNode* m_node = nullptr;
  std::vector<Port> m_ports;
  std::vector<TakeOff> m_takeOffs;
};

// The flange check records of several members, one per member, made before they change (the
// rebuild of a selection keeps one for each selected member).
class ZFG_CChkFlngPos_map {
 public:
  // Records the member's ports as they stand now; a member already held keeps its first record.
  // 1 recorded (or held), 0 for a null member.
  int Ins(B_FigNode* node) {
    if (!node) return 0;
    m_recs.try_emplace(node, node);
    return 1;
  }
  // The record of a member; null when the map holds none for it.
  const ZFG_CChkFlngPos* Find(B_FigNode* node) const {
    auto it = m_recs.find(node);
    return it == m_recs.end() ? nullptr : &it->second;
  }
  int GetCount() const { return static_cast<int>(m_recs.size()); }

 private:
  std::map<B_FigNode*, ZFG_CChkFlngPos> m_recs;
};

// The member kind code of a part (0x0000 rectangular duct, 0x1000 round duct, 0x2000 pipe,
// 0x3000 twin tube, 0x7000 refrigerant pipe, 0x8000 sheath pipe, 0x4000 and 0x5000 sleeves),
// 0xFFFF for a figure that is no member.
uint16_t zfigBziKindCode(B_FigNode* node);
// The tube class of a member (0 pair tube, 16 gas pipe alone, 17 liquid pipe alone: a refrigerant
// line whose ends carry one size only); 0 for a member that has none.
int32_t zfigBziTubeKbn(B_FigNode* node);
// The single-line flag of a size change: 1 when the member is drawn single-line at the new
// sizes (slot 1 in the low word, slot 2 in the high word), else 0.
uint8_t zfigGetSizeChgTansenFlg(B_FigNode* node, uint32_t sizes);
