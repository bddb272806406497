// The seed catalogue of the part tables: families, the kinds each family offers and the
// generator that builds each kind. Straight pipes take any 4-character pipe code.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <optional>
#include <unordered_map>
#include "partindex.h"
#include "partindex_internal.h"
#include "partmarks.h"

namespace {

using hs::parts::Gen;

struct FamilyDef {
  const char* family;
  uint16_t subGroup;      // BZI_SUB_...
  uint32_t sysFlag;       // BZI_FLAG_RECT ...
  uint8_t category;
};

struct KindDef {
  const char* family;
  const char* kind;
  Gen gen;
  int16_t kindNo;
  int16_t shape;          // shape code within the sub group
  uint8_t ends;
  double maxLength;       // straights: longest piece the engine makes
  const char* name;       // CP932
  uint8_t category = 0;   // the part's own category byte, 0: its family's
};

constexpr FamilyDef kFamilies[] = {
    {"DDCT", BZI_SUB_RECT, BZI_FLAG_RECT, 1},  {"DSPI", BZI_SUB_ROUND, BZI_FLAG_ROUND, 1},
    {"JREI", BZI_SUB_REFR, BZI_FLAG_REFR, 3},  {"PIPE", BZI_SUB_PIPE, BZI_FLAG_PIPE, 2},
    // flexible ducts join round ducts
    {"DFLX", BZI_SUB_ROUND, BZI_FLAG_ROUND, 1},
    // refrigerant pipe lines (a gas and a liquid pipe along one polyline) join refrigerant pipes
    {"ZCU1", BZI_SUB_REFR, BZI_FLAG_REFR, 3},
    // flexible pipes and sheath pipes join pipes, refrigerant flexible pipes refrigerant pipes
    {"PFLX", BZI_SUB_PIPE, BZI_FLAG_PIPE, 2},
    {"ZFLX", BZI_SUB_REFR, BZI_FLAG_REFR, 3},
    // fittings: support families
    {"DSNT", BZI_SUB_RECT, 0, 5},              {"ZPMP", BZI_SUB_PIPE, 0, 5},
};

// Kinds of the families above. The joint families of pipes and the fire damper are declared in
// catalogue_joints.cpp. The shape codes of the duct elbows and branch pieces are the part
// engine's shape ids of the parts that carry a bend radius (rectangular elbow 64, rectangular
// branch 128, round elbow 32 and free-angle round elbow 0x120 in the round group), and those of
// the flexible ducts (0x50, the L forms 0x150, in the round group).
constexpr KindDef kKinds[] = {
    {"DDCT", "D01STT", Gen::Straight, 1000, 16, 2, 6000.0, "角ダクト直管"},
    {"DSPI", "D01STT", Gen::Straight, 1000, 16, 2, 6000.0, "スパイラルダクト直管"},
    {"JREI", "R01STT", Gen::Straight, 1000, 16, 2, 20000.0, "冷媒管直管"},
    // the short ducts of sheet 1.6 mm that stand in a run where it passes a wall
    {"DDCT", "D01T16", Gen::Straight, 1000, 16, 2, 6000.0, "1.6ｔ短管"},
    {"DSPI", "D01T16", Gen::Straight, 1000, 16, 2, 6000.0, "1.6t短管"},
    // fittings: elbows, sockets, collars, transitions, branch pieces, tees and supports
    {"DDCT", "D91L00", Gen::Elbow, 2900, 64, 2, 0, "角ダクトエルボ"},
    {"DDCT", "D41L00", Gen::Elbow, 2400, 64, 2, 0, "角ダクト45°エルボ"},
    {"DDCT", "DX1L00", Gen::Elbow, 2950, 64, 2, 0, "角ダクト任意角エルボ"},
    // the twisted duct fittings: an elbow bent by the placement's second angle, and a fitting of
    // two bends (its middle run turned off the first run by the second angle, its last run turned
    // back off the middle by the first), each in two joint forms
    {"DDCT", "DX2L00", Gen::Elbow, 2950, 64, 2, 0, "角ダクトねじれエルボ"},
    {"DDCT", "DX2L06", Gen::Elbow, 2950, 64, 2, 0, "角ダクトねじれエルボ（06）"},
    {"DDCT", "DX2W00", Gen::TwinBend, 2960, 65, 2, 0, "角ダクト２段ねじれエルボ"},
    {"DDCT", "DX2W06", Gen::TwinBend, 2960, 65, 2, 0, "角ダクト２段ねじれエルボ（06）"},
    // a rectangular duct wrapped over or under a beam: its runs and bends in one part
    {"DDCT", "D01HAL", Gen::BeamWrap, 2970, 66, 2, 0, "角ダクト梁巻き"},
    {"DDCT", "D01SCT", Gen::Socket, 1010, 48, 2, 0, "角ダクト継手"},
    {"DDCT", "D01SCV", Gen::Socket, 1010, 48, 2, 0, "角ダクト立上り継手"},
    {"DDCT", "D01DTS", Gen::Transition, 1020, 50, 2, 0, "角ダクト変形継手"},
    {"DDCT", "D92L00", Gen::DuctBranch, 3900, 128, 3, 0, "角ダクト分岐"},
    // the branch piece whose two outlets bend with radii of their own (category 21): the bend
    // radius change gives it two radii, one per outlet
    {"DDCT", "D92R00", Gen::DuctBranch, 1130, 128, 3, 0, "角ダクト２Ｒ分岐", 21},
    {"DDCT", "D93L00", Gen::DuctBranch, 4900, 130, 4, 0, "角ダクトＴ"},
    {"DSPI", "D91S00", Gen::Elbow, 2900, 32, 2, 0, "スパイラルエルボ"},
    {"DSPI", "D41S00", Gen::Elbow, 2400, 32, 2, 0, "スパイラル45°エルボ"},
    {"DSPI", "DX1S00", Gen::Elbow, 2950, 0x120, 2, 0, "スパイラル任意角エルボ"},
    {"DSPI", "D01SCT", Gen::Socket, 1010, 48, 2, 0, "スパイラル継手"},
    {"DSPI", "D01CAL", Gen::Socket, 1011, 49, 2, 0, "カラー"},
    {"DSPI", "D92S00", Gen::Tee, 3900, 128, 3, 0, "スパイラル分岐"},
    {"DSPI", "D42S00", Gen::Tee, 3400, 129, 3, 0, "スパイラル45°分岐"},
    {"DSPI", "D93S00", Gen::Tee, 4900, 130, 4, 0, "スパイラルＴ"},
    {"JREI", "R91S00", Gen::Elbow, 2900, 41, 2, 0, "冷媒管エルボ"},
    {"JREI", "R41S00", Gen::Elbow, 2400, 42, 2, 0, "冷媒管45°エルボ"},
    {"JREI", "RX1S00", Gen::Elbow, 2950, 43, 2, 0, "冷媒管曲がり"},
    {"JREI", "R01SCT", Gen::Socket, 1010, 48, 2, 0, "冷媒管継手"},
    {"JREI", "R92S00", Gen::Tee, 3900, 128, 3, 0, "冷媒管分岐"},
    {"JREI", "R42S00", Gen::Tee, 3400, 129, 3, 0, "冷媒管45°分岐"},
    {"DSNT", "D01SED", Gen::Support, 9000, 200, 0, 0, "角ダクト支持"},
    {"DSNT", "D01SEC", Gen::Support, 9000, 200, 0, 0, "丸ダクト支持"},
    {"ZPMP", "T01SEP", Gen::Support, 9000, 200, 0, 0, "配管支持"},
    // Hanger supports laid by their bar and leg (three points: the bar's end, its other end, the
    // leg's far end): by angle steel ("L0") or by channel steel ("C0"), hung ("SIJI") or standing
    // on a frame ("UKEK"), and the wall bracket.
    {"DSNT", "SIJIL0", Gen::Support, 9001, 200, 0, 0, "吊り支持（山形鋼）"},
    {"DSNT", "SIJIC0", Gen::Support, 9001, 200, 0, 0, "吊り支持（溝形鋼）"},
    {"DSNT", "UKEKL0", Gen::Support, 9002, 200, 0, 0, "受け架台（山形鋼）"},
    {"DSNT", "UKEKC0", Gen::Support, 9002, 200, 0, 0, "受け架台（溝形鋼）"},
    {"DSNT", "BRKTL0", Gen::Support, 9003, 200, 0, 0, "ブラケット（山形鋼）"},
    // Structural steel of the supports: angle, channel, H section, carbon steel pipe and square
    // tube (the steel plate is an area member).
    {"DSNT", "KOZIL0", Gen::Steel, 1445, 0xD0, 0, 0, "山形鋼"},
    {"DSNT", "KOZIC0", Gen::Steel, 1446, 0xD1, 0, 0, "溝形鋼"},
    {"DSNT", "KOZIH0", Gen::Steel, 1447, 0xD2, 0, 0, "Ｈ形鋼"},
    {"DSNT", "KOZIO0", Gen::Steel, 1459, 0xD3, 0, 0, "構造用炭素鋼管"},
    {"DSNT", "KOZIB0", Gen::Steel, 1461, 0xD4, 0, 0, "構造用角形鋼管"},
    // Flexible ducts: 001 plain, 002 with a collar at each end, 003 and 004 the same in the
    // L form (a bend at a fitting), kind numbers 1601 to 1604.
    {"DFLX", "DFL001", Gen::Flex, 1601, 0x50, 2, 0, "フレキシブルダクト"},
    {"DFLX", "DFL002", Gen::Flex, 1602, 0x50, 2, 0, "フレキシブルダクト（カラー付）"},
    {"DFLX", "DFL003", Gen::Flex, 1603, 0x150, 2, 0, "フレキシブルダクトＬ形"},
    {"DFLX", "DFL004", Gen::Flex, 1604, 0x150, 2, 0, "フレキシブルダクトＬ形（カラー付）"},
    {"ZCU1", "HFK001", Gen::ReibaiLine, 1700, 72, 2, 0, "冷媒配管"},
    // Flexible parts of pipe runs, laid along a polyline as flexible ducts are: the flexible pipe
    // (shape id 0x2050), the sheath pipe (0x7060) and the refrigerant flexible pipe (0x7050), each
    // shape given within its sub group.
    {"PFLX", "PFL001", Gen::Flex, 2201, 0x50, 2, 0, "フレキ管"},
    {"PFLX", "CDP001", Gen::Flex, 2202, 0x5060, 2, 0, "ＣＤ管"},
    {"ZFLX", "RFL001", Gen::Flex, 2301, 0x4050, 2, 0, "冷媒フレキ管"},
    // copper tees that a refrigerant run branches from a refrigerant pipe with (short and long)
    {"ZCU1", "T92S00", Gen::Tee, 3900, 128, 3, 0, "銅管チーズ（短）"},
    {"ZCU1", "T92L00", Gen::Tee, 3900, 128, 3, 0, "銅管チーズ"},
    // the anchor of a pipe run, set at a point of the run and turned along it (figure kind 5906,
    // laid on three points of its own)
    {"ZPMP", "T01ANC", Gen::ThreePoint, 5906, 201, 0, 0, "配管固定金具"},
    // the guide of a pipe run, laid on three points by its drawing pattern (partpattern.cpp)
    {"ZPMP", "T01GID", Gen::ThreePoint, 5907, 202, 0, 0, "配管ガイド"},
};

struct PipeDef {
  const char* code;
  double length;
};
constexpr PipeDef kPipes[] = {{"PSGP", 5500}, {"PVPD", 4000}, {"PCUR", 4000}, {"SGPW", 5500}, {"SGPB", 5500}, {"STPG", 5500},
                              {"SUSP", 4000}, {"VPPP", 4000}, {"CUPP", 4000}};
constexpr double kPipeDefaultLength = 4000;

struct OdDef {
  double nominal, od;
};
constexpr OdDef kSteelOd[] = {{15, 21.7},   {20, 27.2},   {25, 34.0},   {32, 42.7},   {40, 48.6},
                              {50, 60.5},   {65, 76.3},   {80, 89.1},   {100, 114.3}, {125, 139.8},
                              {150, 165.2}, {200, 216.3}, {250, 267.4}, {300, 318.5}};

std::string upper(std::string_view s) {
  std::string r(s);
  for (char& c : r) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return r;
}

const FamilyDef* findFamily(std::string_view fam) {
  for (const auto& f : kFamilies)
    if (fam == f.family) return &f;
  return nullptr;
}

bool validPipeCode(std::string_view pc) {
  if (pc.size() != 4) return false;
  return std::all_of(pc.begin(), pc.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' || c == '-' || c == '_';
  });
}

void fill(tagZ_BziSrchData* out, const std::string& code, const FamilyDef& f, const KindDef& k) {
  std::memset(out, 0, sizeof(*out));
  hs::parts::copyText(out->code, code.c_str(), sizeof(out->code) - 1);
  hs::parts::copyText(out->family, f.family, 4);
  hs::parts::copyText(out->kind, k.kind, 6);
  hs::parts::copyText(out->name, k.name, sizeof(out->name) - 1);
  out->kindNo = k.kindNo;
  out->subId = hs::parts::memberKindOf(f.subGroup, k.gen, k.kind, k.shape);
  out->shapeId = static_cast<int16_t>(f.subGroup | static_cast<uint16_t>(k.shape));
  out->category = k.category ? k.category : f.category;
  out->generator = static_cast<uint8_t>(k.gen);
  out->ends = k.ends;
  uint32_t flags = f.sysFlag;
  if (k.gen == Gen::Straight) flags |= BZI_FLAG_STRAIGHT;
  else flags |= BZI_FLAG_FITTING;
  if (k.ends == 1) flags |= BZI_FLAG_ONE_END;
  if (k.gen == Gen::Straight || k.gen == Gen::Cap || k.gen == Gen::Plug) flags |= BZI_FLAG_BASE_LENGTH;
  out->flags = flags;
  out->maxLength = k.maxLength;
  // Rectangular and round duct members are made in the size steps.
  zbiSetRoundMark(out, (flags & (BZI_FLAG_RECT | BZI_FLAG_ROUND)) && !(flags & 0x9000) ? 1 : 0);
}

}  // namespace

namespace hs::parts {

uint16_t memberKindOf(uint16_t subGroup, Gen gen, std::string_view kind, int16_t shape) {
  // Member kind codes of pipes and refrigerant pipes.
  enum : uint16_t {
    kPipeStraight = 0x2000,
    kPipeReducer = 0x2010,
    kPipeElbow = 0x2030,
    kPipeTee = 0x2040,
    kPipeAnyAngleElbow = 0x2120,
    kPipeCap = 0x20A0,
    kPipePlug = 0x20A1,
    kRefrStraight = 0x3000,
    kRefrReducer = 0x3010,
  };
  if (subGroup == BZI_SUB_PIPE) {
    switch (gen) {
      case Gen::Straight: return kPipeStraight;
      case Gen::Socket: return kPipeReducer;
      case Gen::Elbow: return kind.compare(0, 3, "TX1") == 0 ? kPipeAnyAngleElbow : kPipeElbow;
      case Gen::Tee: return kPipeTee;
      case Gen::Cap: return kPipeCap;
      case Gen::Plug: return kPipePlug;
      default: break;
    }
  } else if (subGroup == BZI_SUB_REFR) {
    if (gen == Gen::Straight) return kRefrStraight;
    if (gen == Gen::Socket) return kRefrReducer;
  }
  return static_cast<uint16_t>(subGroup | static_cast<uint16_t>(shape));
}

bool lookupJoint(const std::string& code, tagZ_BziSrchData* out);
void jointCodes(std::vector<std::string>* out);
bool lookupInline(const std::string& code, tagZ_BziSrchData* out);
void inlineCodes(std::vector<std::string>* out);
bool lookupArea(const std::string& code, tagZ_BziSrchData* out);
void areaCodes(std::vector<std::string>* out);
bool lookupCap(const std::string& code, tagZ_BziSrchData* out);
void capCodes(std::vector<std::string>* out);
bool lookupSleeve(const std::string& code, tagZ_BziSrchData* out);
void sleeveCodes(std::vector<std::string>* out);
bool lookupEccentric(const std::string& code, tagZ_BziSrchData* out);
void eccentricCodes(std::vector<std::string>* out);
bool lookupCanvas(const std::string& code, tagZ_BziSrchData* out);
void canvasCodes(std::vector<std::string>* out);
bool lookupSplit(const std::string& code, tagZ_BziSrchData* out);
void splitCodes(std::vector<std::string>* out);
bool lookupOutlet(const std::string& code, tagZ_BziSrchData* out);
void outletCodes(std::vector<std::string>* out);
void fillLevelMode(tagZ_BziSrchData* d);
void fillPatternData(tagZ_BziSrchData* d);
void fillJointBytes(tagZ_BziSrchData* d);

double pipeStandardLength(std::string_view pipeCode) {
  for (const auto& p : kPipes)
    if (pipeCode == p.code) return p.length;
  return kPipeDefaultLength;
}

double pipeOutsideDiameter(std::string_view pipeCode, double nominal) {
  // Copper and plastic pipes are drawn at their nominal size; steel pipes by the table.
  if (pipeCode == "CUPP" || pipeCode == "VPPP" || pipeCode == "PCUR") return nominal;
  for (const auto& d : kSteelOd)
    if (d.nominal == nominal) return d.od;
  return nominal;
}

namespace {
bool lookupUncached(std::string_view code, tagZ_BziSrchData* out);
}  // namespace

// The catalogue is fixed tables: a code's answer never changes, and an opened drawing asks it for
// every member it builds again (most of them of a few codes). The answers are kept per thread,
// a bounded number of codes (a file may carry any number of different codes).
bool lookup(std::string_view code, tagZ_BziSrchData* out) {
  constexpr size_t kKept = 4096;
  thread_local std::unordered_map<std::string, std::optional<tagZ_BziSrchData>> kept;
  auto it = kept.find(std::string(code));
  if (it == kept.end()) {
    if (kept.size() >= kKept) kept.clear();
    tagZ_BziSrchData d{};
    std::optional<tagZ_BziSrchData> answer;
    if (lookupUncached(code, &d)) {
      fillPatternData(&d);
      fillJointBytes(&d);
      answer = d;
    }
    it = kept.emplace(std::string(code), answer).first;
  }
  if (!it->second) return false;
  if (out) *out = *it->second;
  return true;
}

namespace {
bool lookupUncached(std::string_view code, tagZ_BziSrchData* out) {
  std::string c = upper(code);
  if (c.size() == 8 && c.compare(0, 4, "PIPE") == 0) {
    if (!validPipeCode(std::string_view(c).substr(4))) return false;
    static constexpr KindDef pipeKind{"PIPE", "", Gen::Straight, 1000, 16, 2, 0, "配管直管"};
    const FamilyDef* f = findFamily("PIPE");
    if (out) {
      fill(out, c, *f, pipeKind);
      std::memcpy(out->kind, c.c_str() + 4, 4);
      out->maxLength = pipeStandardLength(std::string_view(c).substr(4));
    }
    return true;
  }
  // The tables keep a code of fewer than ten characters padded with blanks.
  if (c.size() >= 5 && c.size() < 10 && c.find(' ') == std::string::npos)
    return lookupInline(c + std::string(10 - c.size(), ' '), out);
  if (c.size() != 10) return false;
  std::string_view fam = std::string_view(c).substr(0, 4), kind = std::string_view(c).substr(4);
  const FamilyDef* f = findFamily(fam);
  if (!f)
    return lookupJoint(c, out) || lookupInline(c, out) || lookupCap(c, out) || lookupSleeve(c, out) ||
           lookupEccentric(c, out) || lookupOutlet(c, out);
  for (const auto& k : kKinds) {
    if (fam == k.family && kind == k.kind) {
      if (out) fill(out, c, *f, k);
      return true;
    }
  }
  return lookupArea(c, out) || lookupInline(c, out) || lookupCanvas(c, out) || lookupSplit(c, out);
}
}  // namespace

std::vector<std::string> codes() {
  std::vector<std::string> r;
  for (const auto& k : kKinds) r.push_back(std::string(k.family) + k.kind);
  jointCodes(&r);
  inlineCodes(&r);
  areaCodes(&r);
  capCodes(&r);
  sleeveCodes(&r);
  eccentricCodes(&r);
  canvasCodes(&r);
  splitCodes(&r);
  outletCodes(&r);
  for (const auto& p : kPipes) r.push_back(std::string("PIPE") + p.code);
  return r;
}

}  // namespace hs::parts

Z_CBziSrch::Z_CBziSrch(const char* code) {
  if (code) GetBziSrchData(code);
}

int Z_CBziSrch::GetBziSrchData(const char* code) {
  m_found = code && hs::parts::lookup(code, &m_data);
  if (!m_found) std::memset(&m_data, 0, sizeof(m_data));
  else {
    hs::parts::fillSearchData(&m_data);
    hs::parts::fillLevelMode(&m_data);
    hs::parts::fillPatternData(&m_data);
    sZBZ_Headtbl.Note(m_data.code);
  }
  return m_found ? 1 : 0;
}
