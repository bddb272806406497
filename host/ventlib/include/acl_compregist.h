// The registration object of the parts library: the figures of the drawing that become a new
// library part, stored in a stock's part file (zco_comp.h) as the part's row of "[部品]" (its
// plan box about the base point, name, method, sizes, area-check radius and stock
// classification, in the columns the file has) and its figures in "[図形]".
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "geomtypes.h"

struct B_FigNode;
struct BCO_CompBase;

// The attribute number of the area-check record (its first word the radius in millimetres), and
// of the 12-byte restraint record (the restrained-part flag, the mode and direction word, a
// further word).
constexpr uint32_t ACL_ATTR_AREA_CHECK = 0x80054E3Du;
constexpr uint32_t ACL_ATTR_RESTRAIN = 0x80054E75u;

class ACL_CCompRegist {
 public:
  // Mode 1: the host's current selection becomes the figures to register; 1 with at least one
  // figure, 0 when the selection cannot be read or is empty. Mode 0 only checks it: 0 when it
  // holds a figure to register besides register boxes (acl_regbox.h), 1 when it does not.
  int SelFigIns(int mode);
  const std::vector<B_FigNode*>& Figures() const { return m_figures; }
  // One figure drawn for the part entered among the figures to register; 1, 0 for a figure
  // that is not alive or entered already.
  int FigNodeEntry(B_FigNode* figure);
  // The stock classification (1 or 2) stored with the part; 0 for another value.
  int SetStockBunrui(int kind);
  // The part's name (at most 100 bytes); 0 for none.
  int SetCompName(const char* name);
  // An equipment attribute stored with the part: the area-check record or the restraint record
  // (stored as "[拘束]" "flag mode direction word" where the part file has that column); 0 for
  // another number.
  int SetEquipAttr(uint32_t attr, const void* record);
  // 1 when the part file defines the code (compared without regard to case), else 0.
  int RegCodeCheck(const char* partFile, const char* code, int mode);
  // The figures stored as the part of the record's code in the part file (a definition of the
  // same code replaced): the base point is the part's origin, and the figures are turned about
  // it by the angle (degrees; a side view is stored as seen from its side). 1 done, 0 when there are no
  // figures, the record has no code or the file cannot be changed.
  int ExecReqProc(const char* partFile, const BCO_CompBase* base, const tagRPT& basePoint, int mode, double angle);

 private:
  std::vector<B_FigNode*> m_figures;
  int32_t m_stockKind = 1;
  std::string m_name;
  int32_t m_areaRadius = 0;
  int32_t m_restrain[3] = {0, 0, 0};
  bool m_hasRestrain = false;
};
