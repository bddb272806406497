// The refrigerant branch object: one for the start and one for the end of a refrigerant route.
// It holds the figures of its lead, the part it makes (a branch kit or a tee on the pipe) with
// that part's drawing attributes and points, the display holder of a branch kit's component,
// and the node it made.
#pragma once
#include <cstdint>
#include "ACC_RecInit.h"
#include "forms.h"
#include "geomtypes.h"
#include "zbzi.h"
#include "zco_compdisp.h"

struct B_FigNode;

class ACC_CReibaiBranch {
 public:
  ACC_CReibaiBranch();
  ACC_CReibaiBranch(const ACC_CReibaiBranch&) = delete;
  ACC_CReibaiBranch& operator=(const ACC_CReibaiBranch&) = delete;
  ~ACC_CReibaiBranch();

  B_CListForm figures;         // the lead's figures
  int32_t word1;
  int32_t word2;
  tagACD_BziAttrRec attr;      // drawing attributes of the part to make
  Z_CBzi part;                 // the part read or made
  tagACC_PointSetParm points;  // points of the part to make
  ZCO_CCompDisp compDisp;      // the branch kit's component figures of the last build
  int32_t variant;             // the chosen variant
  double offset[2];            // offset vector of the branch
  tagRPT3 leadPoint;           // where the lead meets the pipe
  tagRPT3 lead[2];             // the out lead
  B_FigNode* result;           // the node made by the commit
  int32_t pending;             // set while a commit is due
  int32_t tapIndex;            // -1: no tap chosen
};

// Kinds of the fitting a refrigerant branch makes.
constexpr int ACC_REIBAI_BRANCH_KIT = 288;    // a maker's branch kit (a component)
constexpr int ACC_REIBAI_BRANCH_TEE = 1280;   // a copper tee on the pipe

// The fitting the branch makes: a branch kit when the refrigerant settings of the drawing of the
// branch's pipe have branch division 2, else a tee. A branch without a pipe (or a null branch)
// has no settings to follow and makes a tee.
int accReibaiBranchKind(const ACC_CReibaiBranch* branch);
