// Insert spacing by member size and the built-in insert parts.
#include "Acd_Insert.h"

#include <cstring>

#include "ACC_Geom.h"
#include "bcmnreg.h"
#include "codekit.h"
#include "figstore.h"
#include "framekit.h"
#include "member_msgs.h"
#include "bziattr.h"
#include "partindex.h"
#include "zbzi.h"
#include "zgb_insert.h"
#include "zmfmaster.h"

namespace {

// Null when the member's drawing gives no insert settings; every caller tests for it.
const ZGB_CInsertBlock* blockOf(const Z_CBziComn& bzi) { return zgbInsertBlock(bzi.GetShoki()); }

// The greater diameter at a refrigerant member's first end; 0 without a size.
double reibaiGasSize(B_FigNode* member) {
  // The answer is used only when it holds at least one whole record, and it is copied out before
  // the query is freed. The free runs on the failing path too, so an early return must not be put
  // before it.
  ZFG_BziAttrQuery q;
  q.code = BZA_REIB_ENDS;
  double size = 0;
  if (bobjSend(member, ZFG_MSG_ATTR_QUERY, &q) == 0 && q.count > 0 && q.data && q.dataBytes >= sizeof(ZBA_ReibEnd)) {
    ZBA_ReibEnd e{};
    std::memcpy(&e, q.data, sizeof e);
    if (e.noSize != 1) size = e.sizeA > e.sizeB ? e.sizeA : e.sizeB;
  }
  zfigBziAttrQueryFree(&q);
  return size;
}

}  // namespace

// Clearing first means that an early return, or a member of no served kind, leaves all distances
// at -1 and nothing from an earlier member.
void Acd_InsertPitch::Set(B_FigNode* member) {
  Clear();
  Z_CBzi bzi(member, 0);
  if (!bzi.GetNode() || !blockOf(bzi)) return;
  const uint32_t f = bzi.GetFlag();
  if (bzi.IsRectDuct()) {
    SetRectDuct(bzi);
  } else if (bzi.IsRoundDuct()) {
    SetRoundDuct(bzi);
  } else if (f & BZI_FLAG_REFR) {
    // The part tables mark refrigerant pairs with their own flag; they also carry the pipe flag.
    SetReibai(bzi);
  } else if (f & BZI_FLAG_PIPE) {
    SetPipe(bzi);
  }
}

void Acd_InsertPitch::SetRectDuct(const Z_CBziComn& bzi) {
  const ZGB_CInsertBlock* b = blockOf(bzi);
  if (!b) return Clear();
  FromTable(b->rectDist, b->sizes[ZGB_INSERT_RECT], bzi.GetDdctSizeW(0), bzi.GetSheet());
}

// Double-line members (GetTanFuku 2) have their own distances in the second entry; any other value
// uses the first. The size table is the same for both.
void Acd_InsertPitch::SetRoundDuct(const Z_CBziComn& bzi) {
  const ZGB_CInsertBlock* b = blockOf(bzi);
  if (!b) return Clear();
  FromTable(b->roundDist[bzi.GetTanFuku() == 2 ? 1 : 0], b->sizes[ZGB_INSERT_ROUND], bzi.GetDspiSize(0), bzi.GetSheet());
}

// Unlike ducts, pipes choose their size table by pipe class as well, while the distances depend
// only on single or double line.
void Acd_InsertPitch::SetPipe(const Z_CBziComn& bzi) {
  const ZGB_CInsertBlock* b = blockOf(bzi);
  if (!b) return Clear();
  FromTable(b->pipeDist[bzi.GetTanFuku() == 2 ? 1 : 0], b->sizes[PipeClassTable(bzi)], bzi.GetPipeSize(0), bzi.GetSheet());
}

void Acd_InsertPitch::SetReibai(const Z_CBziComn& bzi) {
  const ZGB_CInsertBlock* b = blockOf(bzi);
  if (!b) return Clear();
  FromReibaiTable(b->reibaiDist, b->reibai, reibaiGasSize(bzi.GetNode()), bzi.GetSheet());
}

// Finds the member's pipe kind in the master rows and uses the row's index to read its class from
// the settings. The order of the master rows therefore matters. A missing block, code, master or
// match falls back to the first pipe table.
int Acd_InsertPitch::PipeClassTable(const Z_CBziComn& bzi) {
  const ZGB_CInsertBlock* b = blockOf(bzi);
  char code[16] = {};
  if (!b || !bzi.GetBuzaiCode(code) || std::strlen(code) <= 4) return ZGB_INSERT_PIPE1;
  ZMF_Kan_And_Tugi_Master master;
  if (!master.Set(2)) return ZGB_INSERT_PIPE1;
  ZMF_CTyokukanMasterArr& rows = master.Tyokukan();
  for (uint32_t i = 0; i < rows.count; ++i) {
    const tagZMF_TyokukanMaster* row = rows.GetAt(i);
    // One byte longer than the field and zero-filled, so a code that fills the whole field is
    // still terminated for strcmp.
    char name[sizeof row->code + 1] = {};
    std::memcpy(name, row->code, sizeof row->code);
    if (std::strcmp(name, code + 4) != 0) continue;
    // pipeClass is read only for the first 75 rows; later ones count as the first class.
    if (i >= 75) return ZGB_INSERT_PIPE1;
    switch (b->pipeClass[i]) {
      case 2: return ZGB_INSERT_PIPE2;
      case 3: return ZGB_INSERT_PIPE3;
      default: return ZGB_INSERT_PIPE1;
    }
  }
  return ZGB_INSERT_PIPE1;
}

// The limits are inclusive upper bounds in rising order, and a size above the last takes the pitch
// after it. With limits 100, 200 and 300, size 200 takes pitch[1] and size 301 takes pitch[3].
// Clamping the count to 0 to 3 keeps both indexes in range, and a count of 0 always gives
// pitch[0].
void Acd_InsertPitch::FromTable(const ZGB_CInsertDist& dist, const ZGB_CInsertSizeTable& table, int16_t size,
                                const BGB_CSheet* sheet) {
  int count = table.count;
  if (count < 0) count = 0;
  if (count > 3) count = 3;
  int i = 0;
  while (i < count && size > table.limit[i]) ++i;
  pitch = accScaleByView3(table.pitch[i], sheet);
  jointGap = accScaleByView3(dist.jointGap, sheet);
  bendGap = accScaleByView3(dist.bendGap, sheet);
  endGap = accScaleByView3(dist.endGap, sheet);
  minPitch = accScaleByView3(dist.minPitch, sheet);
}

// Same selection as FromTable, but with a fractional size. A member without a size arrives as 0
// and so takes the first pitch whose limit is not negative.
void Acd_InsertPitch::FromReibaiTable(const ZGB_CInsertDist& dist, const ZGB_CInsertReibaiTable& table, double size,
                                      const BGB_CSheet* sheet) {
  int count = table.count;
  if (count < 0) count = 0;
  if (count > 3) count = 3;
  int i = 0;
  while (i < count && size > table.limit[i]) ++i;
  pitch = accScaleByView3(table.pitch[i], sheet);
  jointGap = accScaleByView3(dist.jointGap, sheet);
  bendGap = accScaleByView3(dist.bendGap, sheet);
  endGap = accScaleByView3(dist.endGap, sheet);
  minPitch = accScaleByView3(dist.minPitch, sheet);
}

int acdInsertProductOf(uint32_t kindEx) {
  if (kindEx == 0x500 || kindEx == 0x50120) return 5;
  if (kindEx == 0x600 || kindEx == 0x60120) return 6;
  return 0;
}

// Product 5 and index 2 give "A0S91%INSERT_21". The prefix must stay five characters long, since
// acdInsertBziKind looks for "%INSERT_" at offset 5.
std::string acdInsertPartKey(int product, int index) {
  static const char* const kNames[ACD_INSERT_BUILTIN_COUNT] = {
      "%INSERT_01", "%INSERT_02", "%INSERT_21", "%INSERT_03", "%INSERT_04", "%INSERT_22",
      "%INSERT_05", "%INSERT_06", "%INSERT_23", "%INSERT_07", "%INSERT_08", "%INSERT_24"};
  if (product == 0) product = BGB_sCSys.curEquip == 5 ? 5 : 6;
  const char* prefix = product == 5 ? "A0S91" : "S0S91";
  const char* name = index >= 0 && index < ACD_INSERT_BUILTIN_COUNT ? kNames[index] : kNames[0];
  return std::string(prefix) + name;
}

// A known product is looked up in its own equipment directory, whichever application is running;
// any other value uses the current equipment's common data.
std::string acdInsertBuiltinFile(int product, bool library) {
  if (product == 5 || product == 6) {
    std::string path = BGB_sCSys.pathData.GetDir_Base();
    char equip[260] = {};
    bcmnregGetEquipDirName(product, equip, sizeof equip);
    path += equip;
    path += "\\";
    path += product == 5 ? (library ? "ASS00002.MDB" : "ASS00002.NCP") : (library ? "SSS00002.MDB" : "SSS00002.NCP");
    return path;
  }
  const bool air = BGB_sCSys.curEquip == 5;
  std::string path = BGB_sCSys.pathData.GetDir_CommonData_CurrentEquip();
  // No separator is added here, unlike above, so the directory must already end with one.
  path += air ? (library ? "ASS00002.MDB" : "ASS00002.NCP") : (library ? "SSS00002.MDB" : "SSS00002.NCP");
  return path;
}
