// The pipe and joint kind change of ventlib: the listed pipe members are made again with the
// pipe kind (straights) and the joint kind (fittings) given, each at its own points and sizes,
// joined where its ends meet its neighbours.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct B_FigNode;

class ACLB_CChangeBzi {
 public:
  // Mode 2: the members' pipe kind becomes `pipeCode` and their joint kind `jointCode` (the
  // 4-letter codes of the code tables). Other modes are not taken (0).
  int Add(const std::vector<B_FigNode*>& members, int mode, const char* pipeCode, const char* jointCode);
  // Makes the change: a straight pipe takes the code "PIPE" and the pipe kind, a fitting of a
  // joint family the joint kind in place of its family; a member whose new code the part
  // tables do not hold, or that already has it, stays as it is. The number of members changed.
  int Change(int flag);

 private:
  struct Entry {
    B_FigNode* node;
    std::string pipe, joint;
  };
  std::vector<Entry> m_entries;
};
