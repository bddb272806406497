// Construction and release of the refrigerant branch object.
#include "ACC_ReibaiBranch.h"
#include "ACC_SourceInfo.h"

ACMD_SOURCE_INFO(".\\ACC_ReibaiBranch.cpp");

ACC_CReibaiBranch::ACC_CReibaiBranch() : word1(0), word2(0) {
  accBziAttrRecInit(&attr);
  accInitPointSetParm(&points);
  figures.DelAll();
  part.Clear();
  variant = 0;
  offset[0] = offset[1] = 0;
  leadPoint = tagRPT3{};
  lead[0] = lead[1] = tagRPT3{};
  result = nullptr;
  pending = 0;
  tapIndex = -1;
}

ACC_CReibaiBranch::~ACC_CReibaiBranch() {
  figures.DelAll();
  part.Clear();
}
