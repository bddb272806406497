// The host part object over a member: common part data (Z_CBziComn) and the flanges and centres
// of the part (Z_CBzi). Everything is read from the part engine's state of the member and from
// the drawing database's ports, so it agrees with the member's messages.
#pragma once
#include <cstdint>
#include "geomtypes.h"

struct B_FigNode;
struct BGB_CSheet;
struct ZGB_CShoki;

class Z_CBziComn {
 public:
  Z_CBziComn() = default;
  explicit Z_CBziComn(B_FigNode* node) { SetNode(node); }
  virtual ~Z_CBziComn() = default;

  // 1 when the node is a live part made by the part engine.
  int SetNode(B_FigNode* node);
  void Clear();
  B_FigNode* GetNode() const { return m_node; }

  uint32_t GetFlag() const;   // the part's flag word (partindex BZI_FLAG_...)
  bool IsRectDuct() const {
    uint32_t f = GetFlag();
    return (f & 0x2) && !(f & 0x1000) && !(f & 0x8000);
  }
  bool IsRoundDuct() const {
    uint32_t f = GetFlag();
    return (f & 0x4) && !(f & 0x1000) && !(f & 0x8000);
  }

  // Vertices of the axis polyline (the orientation point not counted).
  int GetVectPoiNum() const;
  int GetVectPoi(int i, tagRPT3* out) const;   // 1 when the vertex exists

  // Connections: one per joined port, in port order.
  int GetConnectNum() const;
  B_FigNode* GetConnectNode(int i) const;
  int16_t GetConnectCtrNo(int i) const;   // the partner's port number
  int16_t GetConnectTap(int i) const;     // tap of equipment, -1 none
  int16_t GetConnectOwnNo(int i) const;   // this part's port number

  int GetBuzaiCode(char* out) const;      // the part code (13 bytes); 1 when there is one
  int16_t GetBziYoto() const;             // usage index
  uint8_t GetBziYotoGrp() const;          // system kind of the usage (0 piping, 2, 3 ducts)
  ZGB_CShoki* GetShoki() const;           // the initial settings of the member's figure kind
  BGB_CSheet* GetSheet() const;
  uint8_t GetTanFuku() const;             // 1 single line, 2 double line

  int16_t GetDdctSizeW(int end = 0) const;
  int16_t GetDdctSizeH(int end = 0) const;
  int16_t GetDspiSize(int end = 0) const;
  int16_t GetPipeSize(int end = 0) const;
  double GetLength_OfDbl(int which = 0) const;   // the part's nominal length (zbzi_length.cpp)

 protected:
  B_FigNode* m_node = nullptr;
};

class Z_CBzi : public Z_CBziComn {
 public:
  Z_CBzi() = default;
  Z_CBzi(B_FigNode* node, int flag) : Z_CBziComn(node) { (void)flag; }

  int GetFlngCnt() const;                      // number of ports
  int GetCtrNo(int port) const;                // index of the port's point in the axis, -1 none
  int GetSCtrNo(int port) const;               // the axis point paired with the port's point
  int GetCtrVct(int port, tagRPT3* out) const; // outward unit axis at the port; 1 when given
  int GetPairCtrNo(int port) const;            // the port at the other end of the axis, -1 none
  int ChkTate() const;                         // 1 when the axis is vertical
  // The per-kind flag byte of the part tables for the part's kind (the low byte of the flag
  // word, partindex BZI_FLAG_...).
  uint8_t GetKindFlag() const { return static_cast<uint8_t>(GetFlag() & 0xFF); }
  // Stretches a straight piece at its port `port` (0 or 1) to the point `to` taken on its axis
  // line (the other end stays, with its joint): 0 when stretched; -1, and nothing changes, for a
  // part that is no straight piece, another port, or a point that would leave no length or turn
  // the piece round. The moved end is opened (its joint is made again by the caller).
  // zbzi_stretch.cpp.
  int ChknStretch(int port, const tagRPT3* to) const;
  // The section line across a straight piece through the foot of the point on its axis, its
  // ends on the piece's sides (plan): 0 given, -1 for no straight piece or a foot off the axis.
  // zbzi_cutseg.cpp.
  int GetCutChknSeg(const tagRPT* point, tagRPT out[2]) const;
};
