// Writes the example data folder a designer starts from, with the project's own writers:
//   Bzi_kmt\  the ten equipment masters as the master maintenance writes them back, the factory
//             copies (*.ORG) that its initialise button reads, the valve names "NEJVL_NM.TXT"
//             and the code tables (ACODETBL.KMT, made by the code-table import from the text
//             "ACODETBL.txt" beside it);
//   SUBSET\   a parts library "ASS0000001.MDB" with its component file, the library the
//             placement command opens first, the system's refrigerant branch kit
//             "REIBAIBK.NCP" and the member libraries "ZBZ0000001.MDB" (bases and spaces) and
//             "ZBZ0000002.MDB" (dampers, valves and air outlets) of the member placement;
//   the air-outlet parts "ASS00001.NCP" (with their names in "ASS00001.MDB") that the outlet
//   placement composes, the ceiling cassettes of the equipment auto-placement beside them, the
//   default box sizes of the outlet dialog "TanBxSzS.kmt" and the factory steel line-up
//   "BZI_KOZ.INT"; a parts library to print as a catalogue in "AIRCON\\" with the catalogue's
//   header icons "dbbzi.ncp".
// The standard-length master and the straight-pipe kinds carry the plug-in's delivered tables
// (the initialise button's contents); the other masters hold a few rows of starting values.
//   make_example_data FOLDER
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <iostream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "ACD_MSMT_Builtin.h"
#include "ACD_MSMT_Code.h"
#include "ACD_MSMT_Files.h"
#include "bfilehead.h"
#include "box_master.h"
#include "ceiling_units.h"
#include "framekit.h"
#include "partindex.h"
#include "maker_data.h"
#include "parts_library.h"
#include "zflcode.h"
#include "zmfmaster.h"
#include "zsdb_subsetlog.h"
#include "generator_args.h"

namespace {

// The straight-pipe kinds in the order of the L-dimension page's kind list: the kind code and
// its name. The flanged lined pipes (positions 31 to 34) have codes of their own; the page
// shows them from the common flanged blocks.
struct PipeKind {
  const char* code;
  const char* name;
};
const PipeKind kPipeKinds[ACD_PIPE_KIND_COUNT] = {
    {"PFRE", "フリー"},
    {"PSGP", "配管用炭素鋼鋼管"},
    {"SGPW", "水道用亜鉛めっき鋼管"},
    {"SGPB", "配管用炭素鋼鋼管黒"},
    {"SGPC", "塗覆装鋼管"},
    {"PLS0", "ライニング鋼管ＬＳ"},
    {"PLP0", "ポリ粉体鋼管"},
    {"PL00", "ライニング鋼管"},
    {"STPG", "圧力配管用鋼管"},
    {"STP2", "圧力配管用Sch20"},
    {"STP3", "圧力配管用Sch30"},
    {"STP4", "圧力配管用Sch40"},
    {"STP6", "圧力配管用Sch60"},
    {"STP8", "圧力配管用Sch80"},
    {"STS0", "ステンレス鋼鋼管"},
    {"ST06", "ステンレスSch60"},
    {"ST08", "ステンレスSch80"},
    {"ST10", "ステンレスSch100"},
    {"ST12", "ステンレスSch120"},
    {"ST14", "ステンレスSch140"},
    {"ST16", "ステンレスSch160"},
    {"STPT", "高温配管用鋼管"},
    {"GP02", "高温配管用Sch20"},
    {"GP03", "高温配管用Sch30"},
    {"GP04", "高温配管用Sch40"},
    {"GP06", "高温配管用Sch60"},
    {"GP08", "高温配管用Sch80"},
    {"GP10", "高温配管用Sch100"},
    {"GP12", "高温配管用Sch120"},
    {"GP14", "高温配管用Sch140"},
    {"GP16", "高温配管用Sch160"},
    {"PFLW", "フランジ付ＶＬＰ"},
    {"PFW2", "フランジ付ＶＬＰ２"},
    {"PFLS", "フランジ付ＶＬＰＳ"},
    {"PFS2", "フランジ付ＶＬＰＳ２"},
    {"PAR1", "排水鋼管ＡＲＦ１"},
    {"PAR2", "排水鋼管ＡＲＦ２"},
    {"PELP", "排水用ライニング鋼管"},
    {"GPVA", "塩ビライニング管ＶＡ"},
    {"GPVB", "塩ビライニング管ＶＢ"},
    {"GPVC", "塩ビライニング管ＶＣ"},
    {"GPVD", "塩ビライニング管ＶＤ"},
    {"DVLP", "排水用ＤＶＬＰ"},
    {"HTLP", "耐熱ライニング鋼管"},
    {"GPLP", "ライニング鋼管ＰＳ"},
    {"PPEP", "ポリエチレン管"},
    {"GPPA", "ポリライニング管ＰＡ"},
    {"GPPB", "ポリライニング管ＰＢ"},
    {"GPPC", "ポリライニング管ＰＣ"},
    {"GPPD", "ポリライニング管ＰＤ"},
    {"PVLP", "硬質塩ビ管"},
    {"VP00", "硬質塩ビ管ＶＰ"},
    {"VUVP", "硬質塩ビ管ＶＵ"},
    {"HIVP", "耐衝撃性塩ビ管"},
    {"HTVP", "耐熱性塩ビ管"},
    {"HTCP", "耐熱性ＣＰ管"},
    {"PTMP", "薄肉塩ビ管ＶＰ２"},
    {"PSTP", "一般配管用ＳＵＳ管"},
    {"PS00", "ＳＵＳ管Sch5S"},
    {"PS01", "ＳＵＳ管"},
    {"PS02", "ＳＵＳ管Sch20S"},
    {"PS04", "ＳＵＳ管Sch40"},
    {"PS08", "ＳＵＳ管Sch80"},
    {"PS12", "ＳＵＳ管Sch120"},
    {"PS16", "ＳＵＳ管Sch160"},
    {"PCDM", "排水用鋳鉄管ＭＤ"},
    {"PCNM", "排水用鋳鉄管ＮＭ"},
    {"PCWF", "水道用鋳鉄管"},
    {"PCDK", "ダクタイル鋳鉄管Ｋ"},
    {"PCS2", "ダクタイル鋳鉄管Ｓ２"},
    {"PCDS", "ダクタイル鋳鉄管Ｓ"},
    {"DOUL", "銅管Ｌタイプ"},
    {"PDOU", "銅管"},
    {"DOUM", "銅管Ｍタイプ"},
    {"PHPB", "ヒューム管"},
    {"PPLP", "ＰＬＰ管"},
};

// The joint kinds (their codes are the joint families of the part tables).
struct Joint {
  const char* code;
  const char* name;
};
const Joint kJoints[] = {
    {"JNEJ", "ねじ込み継手"}, {"JTSP", "溶接継手"}, {"JDRN", "排水用ねじ込み継手"},
    {"JCWF", "フランジ継手"}, {"JMRJ", "メカニカル継手"},
};

// Engagement lengths of taper pipe threads by nominal size.
const int16_t kThread[][2] = {{15, 11}, {20, 13}, {25, 15}, {32, 17}, {40, 18}, {50, 20}, {65, 23}, {80, 25}, {100, 28}};

// The valves: two classes, name and code, and the sizes they are screwed in.
struct Valve {
  const char* class1;
  const char* class2;
  const char* name;
  const char* code;
};
const Valve kValves[] = {
    {"弁類", "仕切弁", "仕切弁（ねじ込み）", "VGATE"},
    {"弁類", "玉形弁", "玉形弁（ねじ込み）", "VGLOBE"},
    {"弁類", "逆止弁", "スイング逆止弁（ねじ込み）", "VCHECK"},
    {"コック", "ボール弁", "ボール弁（ねじ込み）", "VBALL"},
};

// The usages of the code tables and the pipe and joint kinds each offers.
struct Usage {
  const char* code;
  const char* name;
};
const Usage kUsages[] = {{"KSUI", "給水"}, {"KYUT", "給湯"}, {"HAIS", "排水"}, {"RONS", "冷温水"}, {"RKYK", "冷却水"}};
struct PipeJoint {
  const char* usage;
  const char* pipe;
  const char* joint;
};
const PipeJoint kPipeJoints[] = {
    {"KSUI", "PLS0", "JNEJ"}, {"KSUI", "PSTP", "JMRJ"}, {"KSUI", "HIVP", "JMRJ"},
    {"KYUT", "HTLP", "JNEJ"}, {"KYUT", "PSTP", "JMRJ"},
    {"HAIS", "PELP", "JDRN"}, {"HAIS", "PCDM", "JMRJ"}, {"HAIS", "PVLP", "JMRJ"},
    {"RONS", "PSGP", "JNEJ"}, {"RONS", "PSGP", "JTSP"}, {"RONS", "STPG", "JTSP"},
    {"RKYK", "PSGP", "JNEJ"}, {"RKYK", "PSGP", "JTSP"}, {"RKYK", "PCWF", "JCWF"},
};

template <size_t N>
void put(char (&dst)[N], const char* text) {
  std::memset(dst, 0, N);
  std::memcpy(dst, text, strnlen(text, N - 1));
}

std::string folder;   // with a trailing separator

bool fail(const std::string& what) {
  std::cerr << "make_example_data: " << what << "\n";
  return false;
}

// A text file by its Windows path, written as the masters are.
bool writeText(const std::string& path, const std::string& text) {
  return zmfReplaceMasterFile(path.c_str(), text.data(), text.size()) || fail("cannot write " + path);
}

void markUsable(ACD_CMSMenteFiles& files, int m) {
  files.exists[m] = files.valid[m] = 1;
  files.head[m] = zmfMakeHead(acdMasterInfo(m).type);
}

// The pipe-settings master: one block for each kind code of the page's list, restored to the
// delivered rows as the initialise button does.
void fillPipeSettings(ACD_CMSMenteFiles& files) {
  std::set<std::string> codes;
  int block = 0;
  for (int position = 0; position < ACD_PIPE_KIND_COUNT && block < ACD_TEIJAK_BLOCKS; ++position) {
    const std::string code = acdPipeKindCode(position);
    if (code.empty() || !codes.insert(code).second) continue;   // a kind listed twice has one block
    ACD_TeijakBlock& b = files.teijak[block++];
    b = ACD_TeijakBlock{};
    std::memcpy(b.head.kind, "PIPE", 4);
    std::memcpy(b.head.family, code.data(), std::min(code.size(), sizeof b.head.family));
    acdRestorePipeBlock(b, position);
  }
}

// The straight-pipe kinds: their names and codes are written first, then the initialise
// button's restore reads them back and gives each its delivered symbols and roughness.
bool fillStraightPipeKinds(ACD_CMSMenteFiles& files) {
  files.tyokuList.RemoveAll();
  for (const PipeKind& k : kPipeKinds) {
    tagZMF_TyokukanMaster rec{};
    put(rec.name, k.name);
    put(rec.code, k.code);
    files.tyokuList.Add(&rec);
  }
  files.tyokuCount = static_cast<int>(files.tyokuList.count);
  if (!files.WriteStraightPipeKinds(files.tyokuList, files.tyokuCount)) return fail("cannot write KANSHUMS.KMT");
  acdRestoreStraightPipeKinds(files);
  return files.tyokuKinds.count == files.tyokuList.count || fail("the straight-pipe kinds did not read back");
}

// The joint kinds master, which the maintenance reads but never writes: its records after the
// master header.
bool writeJointKinds() {
  std::string body;
  for (const Joint& j : kJoints) {
    tagZMF_TugiteMaster rec{};
    put(rec.code, j.code);
    put(rec.name, j.name);
    body.append(reinterpret_cast<const char*>(&rec), sizeof rec);
  }
  const BFL_StdHead head = zmfMakeHead(ZMF_TYPE_TUGITEMS);
  std::string bytes(reinterpret_cast<const char*>(&head), sizeof head);
  bytes += body;
  return zmfReplaceMasterFile(zmfMasterPath("TUGITEMS.KMT").c_str(), bytes.data(), bytes.size()) ||
         fail("cannot write TUGITEMS.KMT");
}

// The fluid kinds: 32-byte rows of the fluid block, each row's name at its head.
void fillFluids(ACD_CMSMenteFiles& files) {
  static const char* const kFluids[] = {"水", "冷水", "温水", "冷温水", "冷却水", "蒸気", "給水", "給湯", "排水", "油", "ガス"};
  constexpr size_t kRow = 32;
  for (size_t i = 0; i < std::size(kFluids) && (i + 1) * kRow <= files.ryutai.size(); ++i)
    std::memcpy(files.ryutai.data() + i * kRow, kFluids[i], std::min(std::strlen(kFluids[i]), kRow - 1));
}

void fillScrewIn(ACD_CMSMenteFiles& files) {
  files.tnList.RemoveAll();
  for (const char* code : {"JNEJ", "JDRN"})
    for (const auto& t : kThread) {
      tagZMF_MS_TugiteNejikomi_Data rec{};
      put(rec.code, code);
      rec.diameter = t[0];
      rec.length = t[1];
      files.tnList.Add(&rec);
    }
  files.vnList.RemoveAll();
  for (const Valve& v : kValves)
    for (const auto& t : kThread) {
      if (t[0] > 80) break;   // screwed valves up to 80 A
      tagZMF_MS_ValveNejikomi_Data rec{};
      put(rec.code, v.code);
      rec.diameter = t[0];
      rec.length = t[1];
      files.vnList.Add(&rec);
    }
}

std::string valveNames() {
  std::string text;
  for (const Valve& v : kValves) text += std::string(v.class1) + "," + v.class2 + "," + v.name + "," + v.code + "\r\n";
  return text;
}

void fillPipeJoints(ACD_CMSMenteFiles& files) {
  files.ptList.RemoveAll();
  for (const PipeJoint& r : kPipeJoints) {
    tagZMF_PTMaster rec{};
    put(rec.yoto, r.usage);
    put(rec.pipe, r.pipe);
    put(rec.joint, r.joint);
    files.ptList.Add(&rec);
  }
  files.ptCount = static_cast<int>(files.ptList.count);
}

// Flexible pipes: an entry for each flexible pipe member of the part tables, the stainless
// flexible tube "PFLXPFL001" and the sheath pipe "PFLXCDP001", with their nominal sizes (outer
// diameter, minimum bend radius).
void fillFlexiblePipes(ACD_CMSMenteFiles& files) {
  files.flex.RemoveAll();
  struct Size {
    uint32_t size;
    double outer;
    int32_t minR;
  };
  struct Entry {
    const char* code;
    const char* name;
    int16_t maxR;
    std::vector<Size> sizes;
  };
  const Entry entries[] = {
      {"PFLXPFL001", "フレキ管", 1000, {{10, 17.0, 40}, {15, 21.5, 50}, {20, 27.0, 65}, {25, 33.5, 85}, {32, 42.5, 110}}},
      {"PFLXCDP001", "ＣＤ管", 900, {{14, 19.0, 60}, {16, 21.0, 70}, {22, 29.5, 90}, {28, 36.5, 110}, {36, 45.5, 140}}},
  };
  for (const Entry& en : entries) {
    tagZMF_MsFlexBlock block{};
    put(block.partCode, en.code);
    put(block.bokiName, en.name);
    block.maxR = en.maxR;
    tagZMF_CMsFlexData* e = files.flex.AddEntry(block);
    for (const Size& s : en.sizes) {
      tagZMF_MsFlexRow row{s.size, s.minR, s.outer};
      e->rows->Add(&row);
    }
  }
}

// Flexible ducts: one setting for all kinds, and the same for each flexible-duct part.
void fillFlexibleDucts(ACD_CMSMenteFiles& files) {
  files.flexD.Clear();
  files.flexD.mode = 1;
  auto setting = [](tagZMF_MsFlexDItem& item) {
    item.maxR = 2000;
    item.phi = 300;
    item.minRBelow = 200;
    item.minRFrom = 400;
  };
  setting(*files.flexD.GetFlexAll());
  const char* parts[] = {"DFLXDFL001", "DFLXDFL002", "DFLXDFL003", "DFLXDFL004"};
  int n = 0;
  for (const char* code : parts) {
    tagZMF_MsFlexDItem& item = *files.flexD.GetFlex(n++);
    put(item.partCode, code);
    Z_CBziSrch srch;
    if (srch.GetBziSrchData(code)) put(item.dispName, srch.Data().name);
    setting(item);
  }
  files.flexD.SetKindCount(n);
}

// The factory copies of the masters whose pages restore from them: the same contents.
bool writeFactoryCopies(ACD_CMSMenteFiles& files) {
  auto org = [](const char* base) { return ACD_CMSMenteFiles::FactoryPath(base); };
  bool ok = zmfWriteTNMaster(&files.tnList, org("NEJTG_MS").c_str()) && zmfWriteVNMaster(&files.vnList, org("NEJVL_MS").c_str()) &&
            zmfWritePTMaster(&files.ptList, org("APTMS").c_str()) && zmfWriteFSMaster(&files.flex, org("FLEXMAST").c_str(), 0) &&
            zmfWriteFDSMaster(&files.flexD, org("FLEXDMST").c_str());
  return ok || fail("cannot write the factory copies");
}

// The code tables: their text is read in by the code-table import, and the export then writes
// the text beside the code file as the maintenance writes it.
bool writeCodeTables() {
  std::string text;
  char line[256];
  text += "//--+---------+---------+ \n";
  std::snprintf(line, sizeof line, "[YOTO]=%d\n", int(std::size(kUsages)));
  text += line;
  int no = 1;
  for (const Usage& u : kUsages) {
    std::snprintf(line, sizeof line, "%2d %-4s %-20s  \n", no++, u.code, u.name);
    text += line;
  }
  text += "//--+---------+---------+ \n";
  std::snprintf(line, sizeof line, "[PIPE]=%d\n", ACD_PIPE_KIND_COUNT);
  text += line;
  for (const PipeKind& k : kPipeKinds) {
    std::string pipe, material;
    acdBuiltinPipeSymbols(k.code, pipe, material);
    std::snprintf(line, sizeof line, "%-4s %-34s %-6s %-4s %f\n", k.code, k.name, pipe.c_str(), material.c_str(),
                  double(ACD_BUILTIN_ROUGHNESS));
    text += line;
  }
  text += "//--+---------+---------+ \n";
  std::snprintf(line, sizeof line, "[TUGI]=%d\n", int(std::size(kJoints)));
  text += line;
  for (const Joint& j : kJoints) {
    std::snprintf(line, sizeof line, "%-4s %-20s\n", j.code, j.name);
    text += line;
  }
  text += "//--+----+----+----+----+----+ \n";
  if (!writeText(acdCodeTextPath(zflCodeTablePath()), text)) return false;
  if (ImportCodeTableText() != ACD_MSG_CODETEXT_DONE) return fail("the code tables were not read in");
  return ExportCodeTableText() == ACD_MSG_CODETEXT_DONE || fail("the code tables were not written out");
}

// The factory line-up of the steel sizes ("BZI_KOZ.INT"), from which the steel bar's line-up
// "Bzi_Koz.Kmt" is made the first time it is asked for: for each of the six steel kinds (angle,
// channel, H section, carbon steel pipe, square tube, plate) the positions of its size table
// and whether each is in the line-up. The equal angles are offered, the unequal ones are not;
// every size of the other kinds is.
bool writeSteelLineUp() {
  struct Kind {
    const char* name;
    int sizes;
    int offered;   // the first sizes of the table that are in the line-up
  };
  const Kind kinds[] = {{"山形鋼", 10, 7},          {"溝形鋼", 5, 5},          {"Ｈ形鋼", 6, 6},
                        {"構造用炭素鋼管", 6, 6}, {"構造用角形鋼管", 6, 6}, {"鋼板", 6, 6}};
  std::string text = "; factory line-up of the steel sizes\r\nF,BZI_KOZ.INT,\r\n";
  int no = 1;
  for (const Kind& k : kinds) {
    text += "I," + std::to_string(no++) + "," + k.name + "\r\n";
    for (int i = 1; i <= k.sizes; ++i) text += std::to_string(i) + ",," + (i <= k.offered ? "1" : "0") + "\r\n";
  }
  text += "E\r\n";
  return writeText(folder + "BZI_KOZ.INT", text);
}

// The import log of the example library: two parts, one whose content holds a comma.
std::vector<ZSDB_SubsetLogRec> exampleImportLog() {
  ZSDB_SubsetLogRec fan;
  fan.m_strPartCode = "FAN-01";
  fan.m_strDispCode = "FAN-01";
  fan.m_strName = "送風機ボックス";
  fan.m_strDai = "A";
  fan.m_strChu = "1";
  fan.m_strSho = "1";
  fan.m_strContent = "部品登録";
  fan.m_dtImport = ZSDB_DateTime::FromParts(2024, 3, 1, 9, 5, 7);
  ZSDB_SubsetLogRec ahu = fan;
  ahu.m_strPartCode = "AHU-01";
  ahu.m_strDispCode = "AHU-01";
  ahu.m_strName = "空調機";
  ahu.m_strSho = "2";
  ahu.m_strContent = "メーカーデータ取込み,更新";
  ahu.m_dtImport = ZSDB_DateTime::FromParts(2024, 12, 31, 23, 59, 59);
  return {fan, ahu};
}

}  // namespace


// The air-outlet parts of the outlet placement: every size of every outlet kind, with and
// without a box where the kind takes one, and the two base boxes (100 mm each way), each about
// its base point. Grilles are 100 x 100 and are scaled to their size when placed. An anemostat
// or pan type without a box has a round duct port at the top of its neck (#25: 250).
bool writeOutletParts() {
  struct Kind {
    int kind;
    const char* name;
    const char* base;
  };
  const Kind kinds[] = {
      {0, "アネモＣ２", "A0W11%DSNTANEM01_001"}, {1, "アネモＥ２", "A0W13%DSNTANEM03_001"},
      {2, "パンＰＣ", "A0W12%DSNTANEM02_001"},   {3, "パンＰＥ", "A0W14%DSNTANEM04_001"},
      {4, "ラインＢＬ", "A0W15%DSNTBLEZ0_"},     {5, "ラインＣＬ", "A0W16%DSNTCRML0_"},
      {12, "Ｖ", "A0W17%RJSTV"},                 {13, "Ｈ", "A0W18%RJSTH"},
      {14, "ＶＨ", "A0W19%RJSTVH"},              {15, "ＨＶ", "A0W1A%RJSTHV"},
      {16, "ＶＳ", "A0W1B%RJSTVS"},              {7, "ＨＳ", "A0W1C%RJSTHS_BASE"},
      {17, "ＨＶＳ", "A0W1D%RJSTHVS"},           {6, "ＶＨＳ", "A0W1E%RJSTVHS_BASE"},
      {18, "ＶＨＳ消音", "A0W1F%RJSTVHS_SYO"},   {8, "排煙口", "A0W40%HAIEN_BASE"},
      {9, "スリット", "A0W1G%SLIT_BASE"},        {19, "パンチング", "A0W1H%DSNTPNT001"},
      {10, "パンカルーバ", "A0W10%DSNTPK0000_001"}, {11, "ノズル", "A0W10%DSNTNOZL01_001"},
      {20, "マッシュルーム", "A0W31%DSNTFLMR001"}};
  const int anemoFace[8] = {275, 300, 350, 400, 450, 500, 525, 550};
  const int anemoHeight[8] = {180, 190, 210, 230, 250, 270, 280, 300};
  const int lengths[9] = {1000, 1250, 1500, 1750, 2000, 2500, 3000, 3500, 4000};
  const int clSlots[13] = {1, 2, 3, 4, 5, 6, 8, 10, 12, 14, 16, 18, 20};
  std::vector<std::string> codes, names;
  std::vector<std::tuple<double, double, double>> sizes;   // half length, half width, height
  std::vector<std::pair<size_t, double>> necks;              // the part's round neck on its top
  auto add = [&](const std::string& code, const std::string& name, double hl, double hw, double h) {
    codes.push_back(code);
    names.push_back(name);
    sizes.emplace_back(hl, hw, h);
  };
  for (const Kind& k : kinds) {
    const std::string base = k.base;
    if (k.kind <= 3) {
      const int n = k.kind == 0 ? 8 : 7;
      for (int i = 0; i < n; ++i)
        for (int box = 0; box < 2; ++box) {
          char tail[16];
          std::snprintf(tail, sizeof tail, "%03d", i + 1);
          std::string code = base.substr(0, base.size() - 3) + tail;
          if (box) code[14] = 'B';
          // An anemostat or pan type without a box takes its round duct at its neck.
          if (!box) necks.emplace_back(codes.size(), anemoFace[i] - 150);
          add(code, std::string(k.name) + " No." + std::to_string(i + 1), anemoFace[i] / 2.0, anemoFace[i] / 2.0,
              anemoHeight[i]);
        }
    } else if (k.kind == 4) {
      for (int i = 0; i < 36; ++i) {
        const std::string size = std::string(1, "SDTK"[i % 4]) + "_" + std::to_string(lengths[i / 4]);
        add(base + size, std::string(k.name) + " " + size, lengths[i / 4] / 2.0, 50, 300);
      }
    } else if (k.kind == 5) {
      for (int i = 0; i < 117; ++i) {
        const std::string size = std::to_string(clSlots[i % 13]) + "_" + std::to_string(lengths[i / 13]);
        add(base + size, std::string(k.name) + " " + size, lengths[i / 13] / 2.0, 25.0 + 12.5 * clSlots[i % 13], 300);
      }
    } else if (k.kind == 10 || k.kind == 11 || k.kind == 20) {
      const int n = k.kind == 10 ? 11 : k.kind == 11 ? 18 : 3;
      for (int i = 0; i < n; ++i) {
        char tail[16];
        std::snprintf(tail, sizeof tail, "%03d", i + 1);
        add(base.substr(0, base.size() - 3) + tail, std::string(k.name) + " No." + std::to_string(i + 1), 75 + 10 * i,
            75 + 10 * i, 150);
      }
    } else {
      add(base, k.name, 50, 50, 100);
    }
  }
  add("A0W10%BOX_BASE", "ボックス", 50, 50, 100);
  add("A0W10%BLCL_BOX", "ラインボックス", 50, 50, 100);
  const std::string ncp = folder + "ASS00001.NCP", mdb = folder + "ASS00001.MDB";
  std::error_code ec;
  std::filesystem::remove(ncp, ec);
  std::filesystem::remove(mdb, ec);
  std::vector<parts_library::Box> boxes;
  std::vector<parts_library::Row> rows;
  for (size_t i = 0; i < codes.size(); ++i) {
    const auto& [hl, hw, h] = sizes[i];
    boxes.push_back({codes[i].c_str(), -hl, -hw, hl, hw, h});
    rows.push_back({{"Q", "1", "1"}, codes[i].c_str(), names[i].c_str(), ""});
  }
  // The ceiling cassettes of the equipment auto-placement stand beside the outlets (they are no
  // outlets, so the outlet names do not list them).
  boxes.insert(boxes.end(), std::begin(ceiling_units::kUnits), std::end(ceiling_units::kUnits));
  std::vector<parts_library::Port> ports;
  for (const auto& [i, neck] : necks)
    ports.push_back({codes[i].c_str(), 0, 0, std::get<2>(sizes[i]), 0, 0, 1, 3, "DSPI", neck, 0});
  // The mixed-flow fan that the member insertion's round-duct page sets into a run
  // ("A0517%SYARYU"): one part of the part tables, the duct fan "ZFUNLFM" of diameter 250 (no
  // outlet either).
  boxes.push_back({"A0517%SYARYU", -274, -125, 274, 125, 250});
  parts_library::writeComponents(ncp, boxes, ports);
  parts_library::writePieces(ncp, {{"A0517%SYARYU", "ZFUNLFM", "-274 0 125", "274 0 125", 250}});
  parts_library::writeLibrary(mdb, rows);
  return writeText(folder + "TanBxSzS.kmt", boxMasterText());
}

// The part images of the host's dialogs ("Bzi_Img0.ncp"): the valve picture "IMG_VLV" that the
// base-position bar of the member alignment shows turned to the reference figure: the valve's
// body (two triangles meeting at its centre) along x between its ends at -20 and 20, a mark at
// each end and at the centre, about the part's base point at the centre.
bool writePartImages() {
  const std::string ncp = folder + "Bzi_Img0.ncp";
  std::error_code ec;
  std::filesystem::remove(ncp, ec);
  try {
    const char* code = "IMG_VLV";
    parts_library::writeComponents(ncp, {{code, -20, -10, 20, 10, 0}}, {});
    parts_library::writeFigures(ncp, {{code, 56, "-20 -10 0;20 10 0;20 -10 0;-20 10 0;-20 -10 0", ""},
                                      {code, 16, "-20 -14 0;-20 14 0", ""},
                                      {code, 16, "0 -14 0;0 14 0", ""},
                                      {code, 16, "20 -14 0;20 14 0", ""}});
  } catch (const std::exception& e) {
    std::cerr << "make_example_data: cannot write " << ncp << ": " << e.what() << "\n";
    return false;
  }
  return true;
}

// The component files of the member pictures ("ZssDuct.ncp" for ducts and sleeves, "ZssHaikan.ncp"
// for pipes and the rest), empty: the member picture bulk registration of the developer build
// fills them.
bool writeMemberPictureFiles() {
  for (const char* name : {"ZssDuct.ncp", "ZssHaikan.ncp"}) {
    const std::string ncp = folder + name;
    std::error_code ec;
    std::filesystem::remove(ncp, ec);
    try {
      parts_library::writeComponents(ncp, {}, {});
      parts_library::writeFigures(ncp, {});
    } catch (const std::exception& e) {
      std::cerr << "make_example_data: cannot write " << ncp << ": " << e.what() << "\n";
      return false;
    }
  }
  return true;
}

// A parts library to print as a catalogue ("AIRCON\\catalog.ncp" and its database): a large
// classification of fans with a middle and two small ones (the second without parts), three fans
// registered in 2010 and 2011 (the first with a front view too), and a large classification of
// outlets with a part directly under it; and the header icons of the air-conditioning catalogue
// in "dbbzi.ncp".
bool writeCatalogueLibrary() {
  const std::string dir = folder + "AIRCON/";
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  for (const char* f : {"catalog.ncp", "catalog.mdb"}) std::filesystem::remove(dir + f, ec);
  std::filesystem::remove(folder + "dbbzi.ncp", ec);
  try {
    parts_library::writeCatalogLibrary(dir + "catalog.mdb", "空調機器カタログ",
                                       {{1, {"A", "", ""}, nullptr, "送風機", nullptr},
                                        {2, {"A", "1", ""}, nullptr, "ファン", nullptr},
                                        {3, {"A", "1", "1"}, nullptr, "シロッコファン", nullptr},
                                        {4, {"A", "1", "1"}, "A0FAN001", "シロッコファン #2", "SF-2"},
                                        {4, {"A", "1", "1"}, "A0FAN002", "シロッコファン #3", ""},
                                        {4, {"A", "1", "1"}, "A0FAN003", "シロッコファン #4", "SF-4"},
                                        {3, {"A", "1", "2"}, nullptr, "軸流ファン", nullptr},
                                        {1, {"B", "", ""}, nullptr, "吹出口", nullptr},
                                        {4, {"B", "", ""}, "A0GRL001", "ユニバーサル形吹出口", "VHS"}});
    parts_library::writeComponents(dir + "catalog.ncp",
                                   {{"A0FAN001", -400, -300, 400, 300, 500, "20100101"},
                                    {"A1FAN001", -400, 0, 400, 500, 300, "20100101"},
                                    {"A0FAN002", -500, -350, 500, 350, 600, "20101231"},
                                    {"A0FAN003", -600, -400, 600, 400, 700, "20110101"},
                                    {"A0GRL001", -200, -100, 200, 100, 50, "20100615"}},
                                   {});
    parts_library::writeFigures(dir + "catalog.ncp",
                                {{"A0FAN001", 56, "-400 -300 0;400 -300 0;400 300 0;-400 300 0;-400 -300 0", ""},
                                 {"A0FAN001", 64, "0 0 0;250 0 0", ""},
                                 {"A1FAN001", 56, "-400 0 0;400 0 0;400 500 0;-400 500 0;-400 0 0", ""},
                                 {"A0FAN002", 56, "-500 -350 0;500 -350 0;500 350 0;-500 350 0;-500 -350 0", ""},
                                 {"A0FAN003", 56, "-600 -400 0;600 -400 0;600 400 0;-600 400 0;-600 -400 0", ""},
                                 {"A0GRL001", 56, "-200 -100 0;200 -100 0;200 100 0;-200 100 0;-200 -100 0", ""}});
    parts_library::writeComponents(folder + "dbbzi.ncp", {{"A0%AIRCON_ICON1", -100, -100, 100, 100, 0},
                                                          {"A0%AIRCON_ICON2", -50, -50, 50, 50, 0}}, {});
    parts_library::writeFigures(folder + "dbbzi.ncp", {{"A0%AIRCON_ICON1", 64, "0 0 0;100 0 0", ""},
                                                      {"A0%AIRCON_ICON2", 64, "0 0 0;50 0 0", ""}});
  } catch (const std::exception& e) {
    std::cerr << "make_example_data: cannot write the catalogue library: " << e.what() << "\n";
    return false;
  }
  return true;
}

int main(int argc, char** argv) {
  if (const int stop = hsGeneratorArgs(argc, argv, "usage: make_example_data FOLDER"); stop >= 0) return stop;
  if (argc != 2) {
    std::cerr << "usage: make_example_data FOLDER\n";
    return 2;
  }
  folder = std::filesystem::absolute(argv[1]).string();
  std::error_code ec;
  for (const char* sub : {"Bzi_kmt", "SUBSET"}) {
    std::filesystem::create_directories(std::filesystem::path(folder) / sub, ec);
    if (ec) {
      std::cerr << "make_example_data: cannot make " << folder << "/" << sub << ": " << ec.message() << "\n";
      return 1;
    }
  }
  folder += '/';
  BGB_sCSys.pathData.SetDirs(folder, folder);

  ACD_CMSMenteFiles files;
  files.BuildPaths();
  for (int m = 0; m < ACD_MS_COUNT; ++m)
    if (m != ACD_MS_TUGITEMS) markUsable(files, m);
  // The automatic-sizing block is written back as it is and starts empty. The fluid block's rows
  // name the fluids the usages point to (the member information reads them by index).
  fillFluids(files);
  fillPipeSettings(files);
  fillScrewIn(files);
  fillPipeJoints(files);
  fillFlexiblePipes(files);
  fillFlexibleDucts(files);
  bool ok = writeJointKinds() && fillStraightPipeKinds(files);
  if (!ok || !files.WriteMasters()) {
    std::cerr << "make_example_data: cannot write the masters below " << folder << "Bzi_kmt\n";
    return 1;
  }
  ok = writeFactoryCopies(files) && writeText(zmfMasterPath("NEJVL_NM.TXT"), valveNames()) && writeCodeTables();
  // The classification master of the library parts: the classes of the example library's parts.
  ok = ok && writeText(folder + "AcmpCl01.mst",
                       "A00空調機器\r\nA10送風機・空調機\r\nA11送風機ボックス\r\nA12空調機\r\n"
                       "Q00制気口\r\nQ10吹出口\r\nQ11天井吹出口\r\n"
                       "B00基礎・スペース\r\nB10基礎・架台\r\nB11機器基礎\r\nB12ベース\r\nB13架台\r\n"
                       "B20スペース\r\nB21メンテナンススペース\r\n"
                       "D00フレキ管\r\nD10フレキ管・ＣＤ管\r\nD11フレキ管\r\nD12ＣＤ管\r\n"
                       "C00インライン部材\r\nC10ダンパ\r\nC11角ダクトダンパ\r\nC12丸ダクトダンパ\r\n"
                       "C20弁類\r\nC21仕切弁\r\nC22フランジ仕切弁\r\nC23逆止弁\r\nC24２方弁\r\n" +
                           std::string(maker_data::kClassLines));
  // The conversion tables of the DXF intake of the equipment wizard (the title on the first line).
  ok = ok && writeText(folder + "DXFKWIZA.DXT", "機器登録用ＤＸＦ変換（標準）\r\n") &&
       writeText(folder + "DXFKWIZB.DXT", "機器登録用ＤＸＦ変換（画層別）\r\n");
  // Maker data to take in with "cinet": the maker master and the data folder of one maker.
  ok = ok && maker_data::write(folder, false);
  // The masters of design-data items and their units.
  ok = ok && writeText(folder + "Bzi_kmt/SIYOITEM.KMT",
                       "1,0,0,一般\r\n1,1,0,型式\r\n1,2,0,メーカー\r\n2,0,0,性能\r\n2,1,0,風量\r\n2,2,0,冷房能力\r\n"
                       "9,0,0,ユーザ項目\r\n9,1,1,ユーザ項目１\r\n");
  ok = ok && writeText(folder + "Bzi_kmt/SIYOUNIT.KMT",
                       "1,0,,風量\r\n1,1,m3/h,立方メートル毎時\r\n2,0,,能力\r\n2,1,kW,キロワット\r\n");
  // The take-off entry tables: the slab inserts and the ceiling cassettes among the stock
  // components (by their take-off keys), the inserts' kind and size, the register box of part
  // registration left out of the take-off.
  ok = ok && writeText(folder + "HiroiTbl.txt",
                       "; table,key,value\r\n"
                       "2,$S91%INSERT_01,9φ\r\n3,$S91%INSERT_01,ｲﾝｻｰﾄ\r\n"
                       "4,S91,インサート\r\n4,6D3,天井カセット形室内機\r\n4,6D2,天井カセット形室内機\r\n"
                       "4,629,ファンコイルユニット\r\n12,100%REGBOX,\r\n");
  // The table of the list maker (one row a line, cells separated by tabs): the duct usages.
  ok = ok && writeText(folder + "MakeList.txt", "記号\t名称\r\nSA\t給気\r\nRA\t還気\r\nOA\t外気\r\nEA\t排気\r\n");
  ok = ok && writePartImages() && writeSteelLineUp();
  ok = ok && writeMemberPictureFiles() && writeCatalogueLibrary();
  if (!ok) return 1;

  // The parts library the placement command opens first: a fan box with a duct port at each
  // end, an air-handling unit with its supply and return ports, and a grille.
  const std::string lib = folder + "SUBSET/";
  for (const char* file : {"ASS0000001.MDB", "ASS0000001.NCP"}) std::filesystem::remove(lib + file, ec);
  try {
    parts_library::writeLibrary(lib + "ASS0000001.MDB", {{{"A", "1", "1"}, "FAN-01", "送風機ボックス", "FAN"},
                                                         {{"A", "1", "2"}, "AHU-01", "空調機", "AHU"},
                                                         {{"Q", "1", "1"}, "GRL-01", "吹出口", "FANGRL"}});
    parts_library::writeComponents(lib + "ASS0000001.NCP",
                                   {{"FAN-01", -500, -300, 500, 300, 300},
                                    {"AHU-01", 0, 0, 1500, 800, 1200},
                                    {"GRL-01", -200, -200, 200, 200, 50}},
                                   {{"FAN-01", -500, 0, 150, -1, 0, 0, 2, "DDCT", 400, 300},
                                    {"FAN-01", 500, 0, 150, 1, 0, 0, 2, "DDCT", 400, 300},
                                    {"AHU-01", 1500, 200, 900, 1, 0, 0, 2, "DDCT", 500, 300},
                                    {"AHU-01", 1500, 600, 900, 1, 0, 0, 2, "DDCT", 500, 300}});
    // The member libraries of the member placement ("bsubset"): "ZBZ0000001" the equipment base,
    // the base, the mount and the maintenance space, each drawn as an area of the corners picked,
    // and the flexible and sheath pipes, each drawn along a path of points;
    // "ZBZ0000002" the inline parts put into a run, the dampers of rectangular and round ducts
    // and the valves of pipes (screwed and flanged gate valves, a screwed check valve and the
    // two-way control valve of the first size row).
    // With them in "ZBZ0000002" the pipe anchor and the pipe guide, set at a point of a pipe run
    // and turned along it (laid on three points of their own), and the air-outlet parts set at a
    // point of the ceiling and turned in plan in the same way: anemostats, line outlets, grilles,
    // a diffuser, a nozzle, and the box and the sound chamber the outlets sit in. Among the
    // inline parts the rectangular branch piece whose two outlets bend with radii of their own,
    // set on a duct's open end.
    for (const char* file : {"ZBZ0000001.MDB", "ZBZ0000002.MDB"}) std::filesystem::remove(lib + file, ec);
    parts_library::writeLibrary(lib + "ZBZ0000001.MDB", {{{"B", "1", "1"}, "DSNTKOZIP0", "機器基礎", "KOZIP"},
                                                         {{"B", "1", "2"}, "DSNTBASEO0", "ベース", "BASE"},
                                                         {{"B", "1", "3"}, "DSNTMOUNT0", "架台", "MOUNT"},
                                                         {{"B", "2", "1"}, "DSNTMSPACE", "メンテナンススペース", "MSPACE"},
                                                         {{"D", "1", "1"}, "PFLXPFL001", "フレキ管", "FLEXP"},
                                                         {{"D", "1", "2"}, "PFLXCDP001", "ＣＤ管", "CDP"}});
    parts_library::writeLibrary(lib + "ZBZ0000002.MDB", {{{"C", "1", "1"}, "DDCTDMP0VD", "角ダクトダンパ", "VD"},
                                                         {{"C", "1", "2"}, "DSPIDMP0VD", "丸ダクトダンパ", "VDS"},
                                                         {{"C", "2", "1"}, "ZVLVGB05IS", "仕切弁（ねじ込み）", "GV"},
                                                         {{"C", "2", "2"}, "ZVLVGF10OF", "仕切弁（フランジ）", "GVF"},
                                                         {{"C", "2", "3"}, "ZVLVCB10SS", "逆止弁（ねじ込み）", "CV"},
                                                         {{"C", "2", "4"}, "ZVCAS2H00F", "２方弁", "MV2"},
                                                         {{"C", "3", "1"}, "DDCTHAG001", "ハゴイタ", "HAG"},
                                                         {{"C", "4", "1"}, "ZPMPT01ANC", "配管固定金具", "ANCHOR"},
                                                         {{"C", "4", "2"}, "ZPMPT01GID", "配管ガイド", "GUIDE"},
                                                         {{"C", "5", "1"}, "DDCTD92R00", "角ダクト２Ｒ分岐", "D92R"},
                                                         {{"E", "1", "1"}, "DFKOANC250", "アネモ C-2 #25", "ANC25"},
                                                         {{"E", "1", "2"}, "DFKOANC125", "アネモ C-2 #12.5", "ANC12"},
                                                         {{"E", "1", "3"}, "DFKOANP200", "アネモ P-C #20", "ANP20"},
                                                         {{"E", "2", "1"}, "DFKOBL1500", "ラインＢＬ", "BL"},
                                                         {{"E", "2", "2"}, "DFKOCL1500", "ラインＣＬ", "CL"},
                                                         {{"E", "3", "1"}, "DFKOHS0600", "ＨＳ", "HS"},
                                                         {{"E", "3", "2"}, "DFKOVHS400", "ＶＨＳ", "VHS"},
                                                         {{"E", "3", "3"}, "DFKODIF349", "ディフューザ", "DIF"},
                                                         {{"E", "3", "4"}, "DFKONZL050", "ノズル", "NZL"},
                                                         {{"E", "4", "1"}, "DFKOBOX450", "ボックス", "BOX"},
                                                         {{"E", "4", "2"}, "DFKOSCH600", "消音チャンバ", "SCH"}});
    // The system's own refrigerant branch kit, which a refrigerant branch of the branch-kit
    // division places: its inlet (port 0) and its through outlet (port 3) along its x axis, the
    // two branch outlets (ports 1 and 2) on either side.
    std::filesystem::remove(lib + "REIBAIBK.NCP", ec);
    parts_library::writeComponents(lib + "REIBAIBK.NCP", {{"REIBAI-BK1", -150, -100, 150, 100, 60}},
                                   {{"REIBAI-BK1", -150, 0, 0, -1, 0, 0, 4, "JREI", 15.88, 9.52},
                                    {"REIBAI-BK1", 0, 100, 0, 0, 1, 0, 4, "JREI", 15.88, 9.52},
                                    {"REIBAI-BK1", 0, -100, 0, 0, -1, 0, 4, "JREI", 15.88, 9.52},
                                    {"REIBAI-BK1", 150, 0, 0, 1, 0, 0, 4, "JREI", 15.88, 9.52}});
    // The built-in slab inserts of the insert command, in the component file of each product's
    // equipment folder: twelve symbols of 100 x 100 about their base point, without ports.
    for (const auto& [equip, prefix, file] : {std::tuple{"Kucho", "A0S91", "ASS00002.NCP"},
                                              std::tuple{"Eisei", "S0S91", "SSS00002.NCP"}}) {
      const std::string dir = folder + equip + "/";
      std::filesystem::create_directories(dir, ec);
      std::filesystem::remove(dir + file, ec);
      std::vector<std::string> codes;
      for (const char* name : {"%INSERT_01", "%INSERT_02", "%INSERT_21", "%INSERT_03", "%INSERT_04", "%INSERT_22",
                               "%INSERT_05", "%INSERT_06", "%INSERT_23", "%INSERT_07", "%INSERT_08", "%INSERT_24"})
        codes.push_back(std::string(prefix) + name);
      std::vector<parts_library::Box> inserts;
      for (const std::string& code : codes) inserts.push_back({code.c_str(), -50, -50, 50, 50, 0});
      parts_library::writeComponents(dir + file, inserts, {});
    }
    if (!writeOutletParts()) throw std::runtime_error("the air-outlet parts cannot be written");
    // The register box of part registration, beside the air outlets in their component file: its
    // border, its 3-D outline, the summary text, the areas of its six views (plan, front, back,
    // right, left, bottom) and their base points.
    parts_library::writeRegisterBox(folder + "ASS00001.NCP");
    // Its import log: the fan box and the air-handling unit as they were taken in.
    for (const ZSDB_SubsetLogRec& rec : exampleImportLog())
      if (!ZSDB_CSubsetLogTable::AppendRec((lib + "ASS0000001.MDB").c_str(), rec))
        throw std::runtime_error("the import log cannot be written");
  } catch (const std::exception& e) {
    std::cerr << "make_example_data: cannot write the parts library below " << lib << ": " << e.what() << "\n";
    return 1;
  }
  return 0;
}
