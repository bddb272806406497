// The part file of a parts library ("<library>.NCP", read by the component display of
// zco_compdisp.h): the definitions of its parts, opened for a change and closed again. A part's
// definition is its row of "[部品]" and its ports in "[接続口]"; a part registered from drawn
// figures also has its figures in "[図形]" ("[部品コード]", "[番号]", "[種別]" the figure kind,
// "[外形]" 1 for an outline figure, "[点]" its points about the base point as "x y z" joined by
// ";", "[文字]" the text of a text figure). A part file made here also keeps the stock's permitted number of parts ("[容量]").
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct BCO_CompBase;
class BFG_CNodeSeq;

class BCO_CComp {
 public:
  BCO_CComp();
  virtual ~BCO_CComp();
  BCO_CComp(const BCO_CComp&) = delete;
  BCO_CComp& operator=(const BCO_CComp&) = delete;

  // Opens the part file for change; 1 done, 0 when it cannot be opened or has no part table
  // (the last error ERROR_FILE_NOT_FOUND when there is no such file).
  int OpenFile(const char* path);
  // Makes a new part file with its tables and the stock's permitted number of parts; 1 done, 0
  // when the file exists already or cannot be made.
  static int CreateFile(const char* path, int32_t capacity, int flag);
  void CloseFile();
  bool IsOpen() const;
  // 1 when the open file defines the part (its code compared without regard to case), else 0.
  int GetBase(const char* code);
  // The part's base record: its code, name, registration method (the part file's "[登録方法]", 1
  // when it keeps none), three sizes and height ("[H]"), and, for a part file that keeps them, its
  // registration date ("[登録日付]", eight characters) and scale ("[縮尺分子]", "[縮尺分母]"); 1 when
  // the open file defines the part, else 0.
  int GetBase(const char* code, BCO_CompBase* out);
  // Removes the part's definition and ports; 1 when a definition was removed, 0 otherwise.
  int DelBase(const char* code);
  // The permitted number of parts of the open file ("[容量]") and the number it holds; -1 when no
  // file is open or it keeps no permitted number.
  int GetCapacity() const;
  int GetUsedCount() const;
  // The codes of the parts the open file holds, in their order.
  std::vector<std::string> GetCodes() const;

  // ---- parts stored from a drawing (the maker-data import)
  // The definition of the code in the open file (compared without regard to case): non-null
  // (the file) when it is there, with its number of figure rows in n; null otherwise.
  const BCO_CComp* ExistCheck(const char* code, int* n) const;
  // Where the next part's figure rows begin (the rows the file holds).
  int32_t SeqPos() const;
  // Stores the part of the base record: its definition (code, name, method, the plan box and
  // height of the figures and ports the last node sequence collected, see bfg_nodeseq.h), its
  // ports and figures, replacing a part of the same code. 1 done, 0 when no file is open, the
  // record has no code, nothing was collected or the file cannot be changed.
  int AddBase(const BCO_CompBase& base);

 private:
  friend class BFG_CNodeSeq;
  struct Impl;
  Impl* m_impl;
};

// The part file object of the component commands.
class ZCO_CComp : public BCO_CComp {};

// Every row of the part of the code (its definition, ports, figures and body) copied from one
// part file into another, replacing the part of that code there. 1 done, 0 when the source does
// not define the part or the destination cannot be written.
int bcompCompAddFileToFile(const char* fromFile, const char* toFile, const char* code);
