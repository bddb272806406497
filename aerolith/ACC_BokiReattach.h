// Re-attachment of annotations after a member changed: the annotations (text figures) and
// leaders of the members connected to the changed member are taken over by it or drawn again.
#pragma once
#include <cstdint>
#include <vector>
#include "figstore.h"
#include "codekit.h"
#include "member_msgs.h"

struct ZGB_CShoki;

// Figure messages of annotations (the host's where it names them).
enum : uint32_t {
  ACC_MSG_BOKI_RECORD = ZBO_MSG_LEAD_DATA,        // reply: the annotation record
  ACC_MSG_BOKI_DELETE = ZBO_MSG_DELETE,           // take the annotation off its member
  ACC_MSG_BOKI_LEAD_DATA = 0x59C49,               // leader data (code 4)
  ACC_MSG_BOKI_REPOINT = ZBO_MSG_LEAD_TARGET,     // point the annotation at another member
  ACC_MSG_BOKI_GROUP = 0xC0059C6E,                // reply: the group byte
  ACC_MSG_BOKI_GROUP_CHECK = ZBO_MSG_IS_MANUAL,
  ACC_MSG_IS_FLEX = ZFG_MSG_IS_STRAIGHT2,         // the member test the passes ask
};

// The annotation record (the host's ZBO_BokiRec, answered by 0xC0059C4A): byte 0 the annotation
// kind (the first 16-bit word as a whole is handed on when the annotation is re-pointed), byte 1
// its group, byte 4 the connection byte.
struct tagACC_BokiRecord {
  uint8_t bytes[sizeof(ZBO_BokiRec)];
  uint8_t kind() const { return bytes[0]; }
  uint8_t group() const { return bytes[1]; }
  uint8_t connection() const { return bytes[4]; }
  int16_t firstWord() const { return int16_t(bytes[0] | (bytes[1] << 8)); }
};
// Request of 0xC0059C4A: the address that receives a copy of the record (freed by the asker).
struct tagACC_BokiRecordRequest {
  void* copy = nullptr;
  int32_t zero = 0;
};
struct tagACC_BokiLeadData {
  int32_t code = 4;
  uint8_t data[60] = {};
};
// Request of 0x59C48: the member the annotation is to hang on.
struct tagACC_BokiRepoint {
  B_FigNode* member;
  int16_t word;
  int32_t flag;     // 1
  int32_t index;    // -1
};

// The host services the re-attachment reads annotations and leaders through. Figure messages go
// to the figures as they are; the annotation groups, cones, leader groups and the leader
// re-connection bookkeeping belong to the host's annotation library.
class ACC_CBokiHost {
 public:
  virtual ~ACC_CBokiHost() = default;
  struct Neighbour {
    B_FigNode* node;
    int16_t ctrNo;   // the number under which it is connected
  };
  // The members connected to the member, and the base point of the side test.
  virtual std::vector<Neighbour> Neighbours(B_FigNode* member, tagRPT* base);
  virtual int Send(B_FigNode* node, uint32_t code, void* data) { return bobjSend(node, code, data); }
  // The record of a live annotation (0xC0059C4A); false when it does not answer.
  virtual bool Record(B_FigNode* annotation, tagACC_BokiRecord* rec);
  // Its group byte. 0xC0059C6E asks it; the stand-in host keeps it in the record.
  virtual uint8_t GroupByte(B_FigNode* annotation);
  // The annotation groups of a member (zboBokiGetGroup): its annotations by group byte, in the
  // order the member lists them.
  virtual std::vector<std::vector<B_FigNode*>> Groups(B_FigNode* member);
  // The member's cone annotations, all of them (Z_CBokiBziCone).
  virtual std::vector<B_FigNode*> Cones(B_FigNode* member);
  virtual int LeadGroupCount(B_FigNode* member) {   // zboBokiLeadGetGroup
    (void)member;
    return 0;
  }
  virtual void EntryDel(B_FigNode* annotation) { (void)annotation; }
  virtual void DelConnect(B_FigNode* member) { (void)member; }
  virtual void EntrySet(B_FigNode* annotation) { (void)annotation; }
  virtual void SetConnect(B_FigNode* member) { (void)member; }
  virtual int TextOnSide(B_FigNode* text, B_FigNode* member, const tagRPT* base, int k);
  virtual int Refresh(B_FigNode* member, int16_t zid, const uint8_t flags[6], int* index, B_FigNode* cone,
                      int mode);
  virtual bool KeepsPositions(const ZGB_CShoki* shoki) { return shoki && shoki->IsBokiIchiHoji() != 0; }
  virtual bool ConeFlag(const ZGB_CShoki* shoki) {
    (void)shoki;
    return false;
  }
};

// After the member on the sheet changed. Members and annotations that are dead or do not answer
// their messages are passed over.
void accBokiReattach(BGB_CSheet* sheet, B_FigNode* member);
void accBokiReattach(BGB_CSheet* sheet, B_FigNode* member, ACC_CBokiHost& host);

// The route library's re-creation of a member's annotations (member, drawing id, six redraw
// flags, segment index or null for all, annotation figure to replace or null, mode, a word for
// the host). 0 for a null or dead member or one that is not a flexible member.
int acmdRefreshMemberBoki(B_FigNode* member, int16_t zid, const uint8_t flags[6], int* index, B_FigNode* cone,
                          int mode, int word);
