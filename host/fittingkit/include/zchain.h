// The chain object: the connected run of members that holds a given member, with every member's
// connections, a marked path from that member to another, and the cut segment at a point inside
// a member of the chain.
#pragma once
#include <cstdint>
#include <vector>
#include "geomtypes.h"

struct B_FigNode;

// How the next chain build starts: with `mode` 1 the chain is taken from the start member through
// its port `startFlange` only (what lies behind its other ports is left out), and every member is
// marked with the connection leading on away from the start (GetCnctLower) and the one leading
// back toward it (GetCnctUpper), as a marked path covering the whole chain.
struct tagZFG_CnctChainInfo {
  int32_t mode = 0;
  int16_t startFlange = -1;
};

// One connection of a chain member.
struct tagZ_ChainConnect {
  int16_t next = -1;       // table number of the neighbour
  int16_t nextCnct = -1;   // the connection's number on the neighbour
  int16_t ownEnd = -1;     // end (port) number on this member
  int16_t hisEnd = -1;     // end number on the neighbour
  tagRPT3 ref[2];          // the joint point on this member and this member's end's inner point
  uint8_t kind = 0;        // 0 an ordinary joint
  uint8_t flag = 0;
  // The port's place on a branch fitting (branchWord 3 or 4): 0 and 1 the main run through it,
  // 2 the branch (and 3 the branch opposite it on a cross); -1 on other members.
  int32_t slot = -1;
  B_FigNode* partner = nullptr;   // the neighbour's figure
  // Flag bits a walk of the chain reads: ZCHAIN_CNCT_SKIP leaves the connection out of it.
  int32_t flags = 0;
  tagRVCT3 dir{};          // the joint's direction: from the joint point outward along the end
};
enum : int32_t { ZCHAIN_CNCT_SKIP = 0x40000000 };

class Z_CChainInfo {
 public:
  using Cnct = tagZ_ChainConnect;
  struct Entry {
    B_FigNode* node = nullptr;
    uint16_t figKind = 0;
    uint16_t classWord = 0;  // the member's family and kind word (1280)
    uint16_t kindCode = 0;   // member kind code
    std::vector<Cnct> cncts;
    // 3 for a branch fitting of three ports (a tee: the main run through ports 0 and 1, the
    // branch at port 2), 4 for one of four (a cross), 0 for other members.
    int32_t branchWord = 0;
    int16_t lower = -1;      // connection leading on along the marked path
    int16_t upper = -1;      // connection leading back along it
    bool marked = false;
    // The caller's words of the entry, kept as set until the chain is built again: the mark
    // (0 the member moves with a change along the run, 1 it keeps its place and takes the change
    // at its end) and the follow word (1 the member moves with the branch member it hangs on).
    int16_t mark = 0;
    int32_t follow = 0;
  };

  // The start of the next build (see tagZFG_CnctChainInfo); null for the whole chain. The record
  // is read when the chain is built and not kept.
  void SetChainInfoAdr(const tagZFG_CnctChainInfo* info) { m_info = info ? *info : tagZFG_CnctChainInfo{}; }
  // The number of members the next build takes in at most.
  void SetKeyScan(int limit) { m_limit = limit > 0 ? limit : 1; }
  // Builds the chain of members joined to `start` (members of kinds 0x500 and 0x600 only). 0 when
  // built, 1 when the start is no member.
  int GetChainInfoData(B_FigNode* start, void* reserved, int mode);
  int GetCount() const { return static_cast<int>(m_table.size()); }
  const Entry* GetEntry(int table) const;
  // The entry itself, for the caller's words (mark, follow); null for no such entry.
  Entry* Tbl(int table);
  int GetChainTblNo(B_FigNode* node) const;   // -1 when not in the chain
  // Clears every mark and path link.
  void FlagInitAll();
  // Marks the path from the chain's start to `target`: 0 when the target lies on the chain.
  int ScanSetFigNo(B_FigNode* target, int mode);
  // The connection of a member that leads on along the marked path (toward the target), and the
  // one that leads back; -1 at the path's end or for a member off the path.
  int GetCnctLower(int table, int mode) const;
  // The scan flag of an entry: 1 when the members given to ScanSetFigNo since the last
  // FlagInitAll cut it off from the chain's start (it lies beyond a stop), else 0 (the start,
  // the stops themselves and what lies between them).
  int GetScanFlag(int table) const;
  int GetCnctUpper(int table, int mode) const;
  // The cut segment at a plan point inside a straight member of the chain: a segment across the
  // member at the foot of the point on its axis, as long as the member is wide. 0 when the point
  // lies inside the member away from its ends; 1 otherwise (out untouched).
  int GetCutChknSeg(int table, const tagRPT* point, tagRPT out[2]) const;

  // The connection of entry `table` at its own end `port`: its index among the entry's
  // connections, -1 for none (or no such entry).
  int SerchCnctIndxMyCtrNo(int table, int port) const;
  // Cuts the straight member of entry `table` where the plan segment `cut` crosses its axis, into
  // two pieces joined there (zfigBziCutStraight of partengine.h), and reads the chain again from
  // its start: the number of the entry now holding the piece that has the member's end `port`
  // (the marks and paths cleared), or -1 and nothing changed for no entry, a member that is no
  // straight, or a segment that does not cross its axis inside it.
  int CutChkn(int table, const tagRPT cut[2], int port);

 private:
  std::vector<Entry> m_table;
  std::vector<int> m_stops;   // table numbers given to ScanSetFigNo
  int m_limit = 1000;
  tagZFG_CnctChainInfo m_info;
};
