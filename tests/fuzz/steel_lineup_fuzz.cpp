// The steel size line-up files: the input is a file's bytes, read as the factory flags
// "BZI_KOZ.INT" and as the line-up "Bzi_Koz.Kmt". Flags only ever hold 0 or 1, a line-up record
// never has more values than its kind, and a line-up built from the flags reads back.
#include <cstring>
#include <memory>
#include <string>
#include "ACD_SteelEditSizeListDlg.h"
#include "ACD_SteelKind.h"
#include "framekit.h"
#include "fuzz_scratch.h"
#include "syskit.h"
#include "zba_steel.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  BGB_sCSys.curEquip = 5;
  BGB_sCSys.pathData.SetDirs(fuzzScratch() + "/", fuzzScratch() + "/");
  CGB_CSys::SetKikaishitsuOption(1);
  fuzzWrite(fuzzFile("BZI_KOZ.INT"), bytes);
  fuzzWrite(fuzzFile("Bzi_Koz.Kmt"), bytes);

  static ACD_SteelLineupFlags flags;
  std::memset(flags, 0, sizeof flags);
  acdSteelReadFactoryFlags(-1, flags);
  for (const auto& kind : flags)
    for (int32_t f : kind)
      if (f != 0 && f != 1) fuzzFail("a factory flag other than 0 or 1");
  for (int k = 0; k < ACD_STEEL_KINDS; ++k) {
    auto koz = std::make_unique<ZbaXBziParmKoz>();
    if (koz->GetXbziParmKoz(acdSteelKindCodes[k]) == 0 && (koz->head.rows < 0 || koz->head.rows > 512))
      fuzzFail("a line-up with more records than a block holds");
    auto lineup = std::make_unique<ZbaXBziParmKoz>();
    lineup->GetXbziParm(acdSteelKindCodes[k]);
    auto full = std::make_unique<ZbaXBziParm>();
    full->GetXbziParm(acdSteelKindCodes[k]);
    if (lineup->head.rows > full->head.rows) fuzzFail("a line-up larger than the kind's sizes");
  }
  // Built from the flags (the old line-up gone first), the line-up reads back.
  std::remove(fuzzFile("Bzi_Koz.Kmt").c_str());
  acdSteelBuildLineupFile();
  if (ZbaXBziParmKoz::KozFileExists())
    for (int k = 0; k < ACD_STEEL_KINDS; ++k) {
      auto koz = std::make_unique<ZbaXBziParmKoz>();
      koz->GetXbziParmKoz(acdSteelKindCodes[k]);
      auto lineup = std::make_unique<ZbaXBziParmKoz>();
      if (koz->head.rows > 0 && (lineup->GetXbziParm(acdSteelKindCodes[k]) != 0 || lineup->head.rows != koz->head.rows))
        fuzzFail("a line-up written from the factory flags did not read back");
    }
  return 0;
}
