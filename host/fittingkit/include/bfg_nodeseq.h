// A node sequence: the figures of a component written into a part file. The sequence is opened
// on the part file and the drawing of the component (StoreStart), the component writes itself
// into it when sent message 0xC000000B with the sequence as data (its port figures, kind 0x540,
// as ports: the port at the figure's second point, facing from its first point, with the port
// kind, usage and sizes of the connection record it keeps, else of the one its port gives; the
// port figures of a part inside the component are that part's and are left out; every other
// figure with its kind, layer name, colour and points, relative to the component's base point;
// its member pieces as pieces, not as figures; its stock classification, zco_figbunrui.h), and StoreEnd hands what it collected to the part
// file, where BCO_CComp::AddBase stores it under the part's code.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "bfseqbase.h"
#include "geomtypes.h"

class BCO_CComp;
struct BGB_CZum;

constexpr uint32_t BFG_MSG_STORE_SEQ = 0xC000000Bu;

struct BFG_SeqPort {
  tagRPT3 pos, dir;
  int32_t kind = 0;
  std::string family;
  double size1 = 0, size2 = 0;
};
// A member piece of the component (zco_comppiece.h): its part code, its axis ends relative to
// the component's base point and its size; stored as a row of the part file's "[部材]".
struct BFG_SeqPiece {
  std::string code;
  tagRPT3 start, end;
  double size = 0;
};
struct BFG_SeqFigure {
  int32_t kind = 0;
  std::string layer;   // CP932
  uint32_t color = 0;
  std::vector<tagRPT3> points;
  std::string text;    // CP932, for a text
};

class BFG_CNodeSeq : public B_CFSEQBASE {
 public:
  BFG_CNodeSeq(uint32_t type, BCO_CComp* file, BGB_CZum* zum) : m_type(type), m_file(file), m_zum(zum) {}
  int StoreStart();
  // The number of rows collected (figures and ports) since StoreStart.
  int32_t GetCurrentPos() const override { return int32_t(ports.size() + figures.size()); }
  // Hands the rows to the part file; 1 done, 0 without a file.
  int StoreEnd();
  BGB_CZum* Zum() const { return m_zum; }

  std::vector<BFG_SeqPort> ports;
  std::vector<BFG_SeqFigure> figures;
  std::vector<BFG_SeqPiece> pieces;
  int32_t stockKind = 0;   // the component's stock classification (its classification mark), 0 none

 private:
  uint32_t m_type;
  BCO_CComp* m_file;
  BGB_CZum* m_zum;
};
