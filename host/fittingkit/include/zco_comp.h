// The part file of a parts library ("<library>.NCP", read by the component display of
// zco_compdisp.h): the definitions of its parts, opened for a change and closed again. A part's
// definition is its row of "[部品]" and its ports in "[接続口]".
#pragma once
#include <string>

class BCO_CComp {
 public:
  BCO_CComp();
  virtual ~BCO_CComp();
  BCO_CComp(const BCO_CComp&) = delete;
  BCO_CComp& operator=(const BCO_CComp&) = delete;

  // Opens the part file for change; 1 done, 0 when it cannot be opened or has no part table.
  int OpenFile(const char* path);
  void CloseFile();
  bool IsOpen() const;
  // 1 when the open file defines the part (its code compared without regard to case), else 0.
  int GetBase(const char* code);
  // Removes the part's definition and ports; 1 when a definition was removed, 0 otherwise.
  int DelBase(const char* code);

 private:
  struct Impl;
  Impl* m_impl;
};

// The part file object of the component commands.
class ZCO_CComp : public BCO_CComp {};
