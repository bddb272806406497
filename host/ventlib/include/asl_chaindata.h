// The run model of the air-conditioning run library: the members of a chain between two picks, in
// the chain's order, completed by the library with the ports by which each member meets its
// neighbours in the run, the run's objects and its flow direction (the run flows from its first
// member to its last, the way the user picked it).
//
// - aslMakeKuchi: each entry's port record: its joints to the entries before and after it (the
//   connection byte 1 for exactly one such joint, 0 for two or more, 255 for none; a second byte 1
//   for three or more joints of the member in all).
// - aslMakeObject: the run's objects, the entries' members, each once, in entry order.
// - aslMakeHoko1: the flow direction: walking from the first member along its joints to the
//   entries that follow, each entry's port in (from the entry before) and out (to the one after),
//   -1 at the run's ends. 0 done; 1 when the walk does not reach the last member (a member is
//   joined to no entry after it, or the entries make no single path); 2 for an empty model.
#pragma once
#include <cstdint>
#include <vector>

struct B_FigNode;

// The port record of a run entry (the library's 20-byte record).
struct tagASL_ChainPort {
  int16_t index = 0;         // the entry's number (the running count of entries)
  int16_t in = -1;           // the member's port the run comes in by (its end number)
  int16_t out = -1;          // the port it leaves by
  int16_t spare = -1;
  uint8_t connection = 255;  // joints toward other entries: 1 one, 0 two or more, 255 none
  uint8_t many = 0;          // 1 when the member has three or more joints
};

// One entry of the run: a member of the chain.
struct tagASL_ChainEntry {
  B_FigNode* node = nullptr;
  int16_t figKind = 0;       // figure kind (0x500, 0x600 ...)
  char code[24] = {};        // the member's part code
  uint16_t classWord = 0;    // class word of the part (attribute 1280); 0 for other figures
  uint8_t endMark = 0;       // 1 the first member, 2 the last, 0 others
  uint8_t connected = 0;     // the member is joined to another figure at all
  tagASL_ChainPort port;
};

class ASL_CChainData {
 public:
  B_FigNode* first = nullptr;            // the first member picked
  std::vector<B_FigNode*> ends;          // the picked end members (the last member)
  std::vector<tagASL_ChainEntry> entries;
  std::vector<B_FigNode*> objects;       // aslMakeObject
  uint8_t flowMade = 0;                  // aslMakeHoko1 gave the run its flow

  // Appends the entry of a member (the first and the last member marked as the model says).
  void AddEntry(B_FigNode* node);
  // The entry of a member, -1 when it has none.
  int EntryOf(const B_FigNode* node) const;
};

struct BGB_CZum;

// The chain of the run from `first` to `last`, two figures of drawing `zum`: the figures joined
// one to the next on the shortest way through their ports' joints, from first to last, become
// the model's entries (the model's first member and its one end set to them) with their port
// records (aslMakeKuchi: an entry of three or more joints is marked as branching, `many`). 0 done;
// 1 (no entries) when the way does not reach `last` or either figure is not a live figure of the
// drawing; 2 for no model.
int aslMakeChain(B_FigNode* first, BGB_CZum* zum, B_FigNode* last, ASL_CChainData* model);
int aslMakeKuchi(ASL_CChainData* model);
int aslMakeObject(ASL_CChainData* model);
int aslMakeHoko1(ASL_CChainData* model);
