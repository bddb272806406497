// The equipment master files that the master maintenance edits: their names, types and
// version tests, the header check, the loading of every master and the writing back. The
// pipe-settings, automatic-sizing, fluid and straight-pipe masters are read and written here;
// the others through the part engine (zmfmaster.h).
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ACD_ROT1_Kmt.h"
#include "zmfmaster.h"

enum AcdMaster : int {
  ACD_MS_ATKEISET,
  ACD_MS_RYUTAI,
  ACD_MS_TEIJAKMS,
  ACD_MS_KANSHUMS,
  ACD_MS_TUGITEMS,
  ACD_MS_NEJTG,
  ACD_MS_NEJVL,
  ACD_MS_APTMS,
  ACD_MS_FLEXMAST,
  ACD_MS_FLEXDMST,
  ACD_MS_COUNT
};

struct AcdMasterInfo {
  const char* file;      // in the master folder
  const char* name;      // as messages show it
  uint16_t type;
  int32_t minThird;      // the version's third number must be at least this
};
const AcdMasterInfo& acdMasterInfo(int master);

constexpr size_t ACD_ATKEISET_SIZE = 3816;
constexpr size_t ACD_RYUTAI_SIZE = 1280;
constexpr int ACD_TEIJAK_BLOCKS = 85;
constexpr int ACD_TEIJAK_ITEMS = 50;

// A pipe-kind block of the pipe-settings master in memory: the 48-byte head, then its items,
// the rest zero.
struct ACD_TeijakBlock {
  ACD_StdLenRecord head;
  ACD_StdLenItem items[ACD_TEIJAK_ITEMS];
};
static_assert(sizeof(ACD_TeijakBlock) == 2048);

// The kind code of a block: the text from byte 4 of its head up to the first zero byte.
std::string acdTeijakCode(const ACD_TeijakBlock& block);

// The whole of a file by its Windows path; false when it cannot be opened.
bool acdReadWholeFile(const std::string& path, std::string& out);
// The lines of a text, each without its line feed and a carriage return before it.
std::vector<std::string> acdTextLines(const std::string& text);

// Clears the read-only attribute of a file (its times stay).
void acdMakeWritable(const std::string& path);

// The 64-byte line of a straight-pipe kind in the straight-pipe master.
std::string acdStraightPipeLine(const tagZMF_TyokukanMaster& kind);

// The master data that the maintenance dialog owns while it is open.
class ACD_CMSMenteFiles {
 public:
  ACD_CMSMenteFiles();

  // Paths of the ten masters (the common-data folder) and of a factory copy (the program
  // folder) of the current equipment.
  void BuildPaths();
  const std::string& Path(int master) const { return m_path[master]; }
  static std::string FactoryPath(const char* baseName);
  // Sets each exists mark by testing that the file is present.
  void TestPresence();
  // The header check: 1 and the valid mark set when the header is the master's.
  int CheckMasterHeader(int master);
  // Loads every master that is present and valid.
  void LoadMasters();
  // Writes back every master that is present and valid; false when one could not be written
  // (the others are written all the same).
  bool WriteMasters();
  // The straight-pipe master from the list: the kept header and `count` lines.
  bool WriteStraightPipeKinds(const B_CAEAR<tagZMF_TyokukanMaster>& list, int count);

  bool Usable(int master) const { return exists[master] && valid[master]; }

  int exists[ACD_MS_COUNT] = {};
  int valid[ACD_MS_COUNT] = {};
  BFL_StdHead head[ACD_MS_COUNT] = {};

  std::vector<uint8_t> atkeiset;
  std::vector<uint8_t> ryutai;
  std::unique_ptr<ACD_TeijakBlock[]> teijak;
  B_CAEAR<tagZMF_TyokukanMaster> tyokuList{100, 100};
  int tyokuCount = 0;
  ZMF_CTyokukanMasterArr tyokuKinds;
  ZMF_CTugiteMasterArr tugiKinds;
  B_CAEAR<tagZMF_MS_TugiteNejikomi_Data> tnList{100, 100};
  ZMF_CTugiteNejikomiTextArr tnText;
  B_CAEAR<tagZMF_MS_ValveNejikomi_Data> vnList{100, 100};
  ZMF_CValveNejikomiTextArr vnText;
  B_CAEAR<tagZMF_PTMaster> ptList{100, 100};
  int ptCount = 0;
  ZMF_CMsFlex flex;
  ZMF_CMsFlexD flexD;
  ZMF_Kan_And_Tugi_Master kanTugi;

 private:
  bool WriteBlock(int master, const std::vector<uint8_t>& block);
  bool WriteTeijak();

  std::string m_path[ACD_MS_COUNT];
  // What followed the block of the automatic-sizing and fluid masters, written back after it.
  std::string m_tail[ACD_MS_COUNT];
};
