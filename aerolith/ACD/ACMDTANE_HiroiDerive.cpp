// The reads of the take-off records: a figure that carries no member class, kind text or size
// text of its own counts as what its part makes it. A member counts by its member kind and part
// code, a placed component by its code and the host's take-off entry tables; the kind text comes
// from the valve and joint tables below, the size text from the part's size records.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "ACMDTANE_Hiroi.h"
#include "acmd_hiroi.h"
#include "agb_hiroi.h"
#include "bziattr.h"
#include "figregion.h"
#include "figstore.h"
#include "framekit.h"
#include "geomkit.h"
#include "lstr_trim.h"
#include "member_endattr.h"
#include "member_msgs.h"
#include "partengine.h"
#include "partindex.h"
#include "syskit.h"
#include "zco_comp3d.h"
#include "zco_compattr.h"
#include "zco_tanemo.h"
#include "zfg_reibai.h"
#include "zmfmaster.h"
#include "zsa_siyoattr.h"

namespace {

// These are the low 16 bits of a handle ID, the form kindOf returns; the bits above must be masked
// off before comparing.
constexpr uint32_t kKindMember = 0x500, kKindComponent = 0x120, kKindSupportPart = 0x550;
constexpr uint32_t kMsgPartCodeTest = 0xC00527D4;
constexpr uint16_t kGroupSizes = 0x512, kGroupSupport = 0x51F;

// A null or dead figure gives 0, which equals none of the kinds above, so callers fall through to
// their defaults without a null test of their own.
uint32_t kindOf(B_FigNode* f) { return f && bfigIsAlive(f) ? (bfigHandleID(f) & 0xFFFFu) : 0u; }

// A test message that answers 1 (a refusal is no answer).
bool answers(B_FigNode* f, uint32_t msg, void* data = nullptr) {
  const int r = bobjSend(f, msg, data);
  return r != 0 && r != FIG_MSG_REFUSED;
}

bool sameCode(std::string_view a, std::string_view b) {
  // The cast to uint8_t is needed because toupper is undefined for negative values, which bytes
  // from 0x80 up would be where char is signed.
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return std::toupper(uint8_t(x)) == std::toupper(uint8_t(y)); });
}
bool oneOf(std::string_view code, std::initializer_list<const char*> codes) {
  for (const char* c : codes)
    if (sameCode(code, c)) return true;
  return false;
}

// The block of an attribute group of a member (the attribute query), empty when it has none.
std::vector<uint8_t> readGroup(B_FigNode* f, uint16_t group) {
  ZFG_BziAttrQuery q;
  q.code = int16_t(group);
  std::vector<uint8_t> out;
  // The block is copied out before the query is freed below, since q.data belongs to the query.
  // The free also runs when the send failed or brought no data.
  if (bobjSend(f, ZFG_MSG_ATTR_QUERY, &q) == 0 && q.count > 0 && q.data && q.dataBytes > 0) {
    const auto* p = static_cast<const uint8_t*>(q.data);
    out.assign(p, p + q.dataBytes);
  }
  zfigBziAttrQueryFree(&q);
  return out;
}

// The 32-bit words of a group (a short last word is left out).
std::vector<int32_t> groupWords(B_FigNode* f, uint16_t group) {
  const std::vector<uint8_t> bytes = readGroup(f, group);
  // Ten bytes give two words, and the last two bytes are dropped. Copying with memcpy avoids
  // reading the byte block through a misaligned int pointer.
  std::vector<int32_t> words(bytes.size() / 4);
  if (!words.empty()) std::memcpy(words.data(), bytes.data(), words.size() * 4);
  return words;
}

// What a member's common record says about its part. With `found` false both texts are empty, and
// an empty code matches no row of the tables below.
struct PartCode {
  bool found = false;
  std::string code, kind;   // the part code and the kind text of the part's common record
};
PartCode partCodeOf(B_FigNode* f) {
  PartCode pc;
  const std::vector<uint8_t> bytes = readGroup(f, BZA_COMMON);
  // A block shorter than the record counts as no record, so the copy below cannot read past its
  // end.
  if (bytes.size() < sizeof(ZBA_Common)) return pc;
  ZBA_Common rec;
  std::memcpy(&rec, bytes.data(), sizeof rec);
  pc.found = true;
  // strnlen stops at the field width, as a text that fills its field may have no terminator.
  pc.code.assign(rec.code, strnlen(rec.code, sizeof rec.code));
  pc.kind.assign(rec.name, strnlen(rec.name, sizeof rec.name));
  return pc;
}

std::string componentCode(B_FigNode* f) { return Z_CComp(f, 0).GetCompCode(); }
// Drops the first two characters of a component code, on which the table keys are not built:
// "ABW10%X" gives "W10%X", and with n = 3 "W10". A code of two characters or fewer gives an empty
// text, which lookUp treats as not found.
std::string fromThird(const std::string& code, size_t n = std::string::npos) {
  return code.size() > 2 ? code.substr(2, n) : std::string();
}

bool lookUp(int table, const std::string& key, CString* value = nullptr) {
  AGB_HiroiEntryTable* t = agbHiroiEntryTable(table);
  CString v;
  // A missing table and an empty key both count as not found. `value` is written only on a hit, so
  // a caller can set its default text first and keep it on a miss.
  const bool found = t && !key.empty() && t->GetValue(key.c_str(), v) != 0;
  if (found && value) *value = v;
  return found;
}

// Copies a text into a buffer of `room` bytes, cut to `room - 1` bytes at a character boundary.
void putText(char* out, size_t room, const std::string& text) {
  // The cut works in place, so it runs on a writable copy that carries its own terminator. The
  // copy to `out` then takes the text up to that terminator, at most `room` bytes in all.
  std::string t = text;
  t.push_back('\0');
  lstrTrimLeft(t.data(), int(room) - 1);
  std::memcpy(out, t.c_str(), std::strlen(t.c_str()) + 1);
}

// ---- the tables of the kind and size texts ---------------------------------------------------

struct ValveRow {
  const char* code;
  const char* text;   // group and rating; a rating ending in "F" is flanged
};
struct ValveGroup {
  const char* group;
  std::initializer_list<ValveRow> rows;
};
// The code marks a part as a valve; the text is what the part's own kind text must equal for
// Derive to shorten it to the group. ZVLVGB10IS with the text "GV10K" becomes "GV", while the same
// code with another text keeps that text.
const ValveGroup kValveGroups[] = {
    {"GV",
     {{"ZVLVGB05IS", "GV5K"}, {"ZVLVGB10IS", "GV10K"}, {"ZVCBGV1600", "GV16K"}, {"ZVLVGF05OF", "GV5KF"},
      {"ZVLVGF10OF", "GV10KF"}, {"ZVCBGV16FF", "GV16KF"}, {"ZVCBGV20FF", "GV20KF"}, {"ZVCBGV05SE", "GV5K"},
      {"ZVCBGV10SE", "GV10K"}, {"ZVLVGS0500", "GV5K"}, {"ZVLVGS1000", "GV10K"}, {"ZVCCGV05FF", "GV5KF"},
      {"ZVCCGV10FF", "GV10KF"}, {"ZVCBGVBS00", "GV"}, {"ZVCBGVBSSE", "GV"}, {"ZMRBGV1000", "GV10K"},
      {"ZMRBGV10FF", "GV10KF"}, {"ZSVWGV10FF", "GV10KF"}}},
    {"SV",
     {{"ZVLVSB05IS", "SV5K"}, {"ZVLVSB10IS", "SV10K"}, {"ZVCBSV1600", "SV16K"}, {"ZVCBSV2000", "SV20K"},
      {"ZVCBSF10FF", "SV10KF"}, {"ZVCBSV16FF", "SV16KF"}, {"ZVCBSV20FF", "SV20KF"}, {"ZVLVSS1000", "SV"},
      {"ZVCCST1000", "SV"}, {"ZVCCST05FF", "SV5KF"}, {"ZVCCST10FF", "SV10KF"}, {"ZMRBSV1000", "SV10K"},
      {"ZMRBSV10FF", "SV10KF"}}},
    {"CV",
     {{"ZVLVCB10SS", "CV10K"}, {"ZVCBCV2000", "CV20K"}, {"ZVCBCVBNS0", "CV"}, {"ZVLVCF10SF", "CV10KF"},
      {"ZVLVCS1000", "CV"}, {"ZVCCCK05FF", "CV5KF"}, {"ZVCCCK10FF", "CV10KF"}, {"ZVLVBTCHCK", "CV"},
      {"ZVLVCSM10F", "CV10KF"}, {"ZVLVCSM20F", "CV20KF"}, {"ZMRBCV10S0", "CV10K"}, {"ZVCBCVBN00", "CV"}}},
    {"BV",
     {{"ZVLVBT16LV", "BV"}, {"ZVLVBT16GR", "BV10K"}, {"ZVLVBT20GR", "BV20K"}, {"ZVLVBT16CH", "BV"},
      {"ZVCCBT77LE", "BV"}, {"ZVCCBT77GE", "BV"}, {"ZVLVBT102S", "BV"}, {"ZVLVBT16MO", "BV"}}},
};

struct HousingRow {
  const char* code;
  const char* text;
  const char* housing;
};
// The code alone puts a joint in class 10 (classOfPipeFitting), but the kind text changes to the
// housing text only when the part's own text equals the middle column.
constexpr HousingRow kHousingJoints[] = {
    {"ZVCDVCBCDU", "ｼﾞｮｲﾝﾄ", "ﾊｳｼﾞﾝｸﾞ型 標準"},
    {"ZVCDVCBCWD", "ｼﾞｮｲﾝﾄ", "ﾊｳｼﾞﾝｸﾞ型 大口径"},
    {"ZVCDVCBCLD", "ｼﾞｮｲﾝﾄ", "ﾊｳｼﾞﾝｸﾞ型 軽量低圧"},
};
const HousingRow* housingRow(std::string_view code) {
  for (const HousingRow& r : kHousingJoints)
    if (sameCode(code, r.code)) return &r;
  return nullptr;
}

struct SizeRow {
  int32_t limit;   // -1: every larger value
  const char* text;
};
// Rows must stay in rising order of limit, with the -1 row last, because the first row that fits
// is taken.
constexpr SizeRow kPipeSizes[] = {{136, "8"},   {156, "10"},  {215, "15"},  {275, "20"},  {335, "25"},
                                  {425, "32"},  {505, "40"},  {625, "50"},  {775, "65"},  {905, "80"},
                                  {1035, "90"}, {1186, "100"}, {1425, "125"}, {1705, "150"}, {2201, "200"},
                                  {2701, "250"}, {3211, "300"}, {3571, "350"}, {-1, "350"}};
constexpr SizeRow kThreads[] = {{64, "1/4"}, {79, "5/16"}, {95, "3/8"}, {127, "1/2"}, {159, "5/8"}, {-1, "5/8"}};
constexpr SizeRow kSteelPipeSizes[] = {{217, "15"},  {272, "20"},  {340, "25"},  {427, "32"},  {486, "40"},
                                       {605, "50"},  {763, "65"},  {891, "80"},  {1143, "100"}, {1398, "125"},
                                       {1652, "150"}, {2163, "200"}, {2674, "250"}, {3185, "300"}, {3556, "350"},
                                       {-1, "350"}};

}  // namespace

// The text of a value in a size table: the first row whose limit is at least the value; beyond
// the last limit, the last row's text.
template <size_t N>
const char* acdHiroiSizeText(const SizeRow (&rows)[N], int32_t value) {
  // Example with kPipeSizes: 200 passes 136 and 156 and stops at 215, giving "15". A limit is
  // inclusive, so 215 is still "15" and 216 is "20"; 4000 reaches the -1 row and gives "350".
  for (const SizeRow& r : rows)
    if (r.limit < 0 || value <= r.limit) return r.text;
  return rows[N - 1].text;
}
const char* acdHiroiPipeSizeText(int32_t tenths) { return acdHiroiSizeText(kPipeSizes, tenths); }
const char* acdHiroiThreadText(int32_t tenths) { return acdHiroiSizeText(kThreads, tenths); }
const char* acdHiroiSteelPipeSizeText(int32_t tenths) { return acdHiroiSizeText(kSteelPipeSizes, tenths); }

namespace {

// ---- the member class ------------------------------------------------------------------------

uint16_t classOfComponent(B_FigNode* f) {
  // The class comes from the entry tables: one of the first pair of tables must know the
  // three-character key before the full name is looked at. `name` is the code from its third
  // character on, `key` the first three characters of that.
  const std::string code = componentCode(f);
  const std::string name = fromThird(code);
  std::string key = fromThird(code, 3);
  // A component listed in table 12 gets class 0 before anything else is asked; componentSize uses
  // the same table to leave it without a size.
  if (lookUp(12, name)) return 0;
  // Starts as 1, so the component counts as stock unless the call sets 2.
  int stockClass = 1;
  acmdHCompGetStockBunruiKey(f, &stockClass);
  const bool stock = stockClass != 2;
  int first = 0, second = 0;
  // Equipment 6 reads tables 6 and 10 for stock and 7 and 11 for the rest; other equipment reads 4
  // and 8, or 5 and 9. The second table is always the first plus 4.
  if (BGB_sCSys.curEquip == 6) {
    // The key is replaced for such a component, so the lookups below use "M00" instead of the
    // characters of its code.
    if (acmdHIsMasu(f, 4)) key = "M00";
    first = stock ? 6 : 7;
  } else {
    first = stock ? 4 : 5;
  }
  second = first + 4;
  uint16_t cls = 0;
  if (!lookUp(first, key)) {
    // Known only to the second table means class 0; known to neither means 23.
    cls = lookUp(second, key) ? 0 : 23;
  } else if (oneOf(name, {"W10%BOX_BASE", "W10%BLCL_BOX", "W10%BOX_BASE_SYOON", "W10%BLCL_BOX_SYOON"})) {
    cls = 18;
  } else if (name == "IM0%CHANBA") {
    cls = 17;
  } else if (name.rfind("S91", 0) == 0) {
    cls = 20;
  } else {
    cls = 14;
  }
  // This comes last on purpose of order: with the option at 0, a key beginning with Q ends as 23
  // whatever the tables gave, including a 0.
  if (CGB_CSys::GetKikaishitsuOption() == 0 && !key.empty() && key[0] == 'Q') cls = 23;
  return cls;
}

// The supports and joints of the pipe family's fittings: 12 for a support part, 10 for a
// housing joint, 8 for the others.
uint16_t classOfPipeFitting(B_FigNode* f) {
  char code[32] = {};
  zfigBziGetBziCode(f, code);
  ZbaSupportBzi supports;
  supports.Init();
  const int pos = supports.GetAgrreBziCodePos(code);
  // A code that is not in the support table gets type -1, which matches none of the types tested
  // next, so it goes on to the housing check.
  const int type = pos < 0 ? -1 : supports.GetBziType(pos);
  if (type == 10 || (type >= 42 && type <= 45)) return 12;
  return housingRow(code) ? 10 : 8;
}

uint16_t classOfCode(B_FigNode* f) {
  // A member without a common record has an empty code here, matches no list and ends as 23.
  const std::string code = partCodeOf(f).code;
  if (oneOf(code, {"DSNTD01SED", "DSNTD01SEC", "ZPMPT01SEP", "DSNTMSPACE", "DSNTKOZIP0"})) return 0;
  if (sameCode(code, "DSNTBOX001")) return 18;
  if (oneOf(code, {"DSNTSYO001", "DSNTSYO002"})) return 17;
  if (oneOf(code, {"DSNTSIJIC0", "DSNTSIJIL0", "DSNTUKEKC0", "DSNTUKEKL0", "DSNTBRKTL0", "DSNTKOZIL0", "DSNTKOZIH0",
                   "DSNTKOZIC0", "DSNTKOZIO0", "DSNTKOZIB0"}))
    return 24;
  if (oneOf(code, {"DSNTANEM01", "DSNTANEM02", "DSNTANEM03", "DSNTANEM04", "DSNTBLEZ01", "DSNTBOSN00", "DSNTCOU1D2",
                   "DSNTCRML01", "DSNTDIFF00", "DSNTFD20D1", "DSNTFD30D1", "DSNTFLMR00", "DSNTFUD0D1", "DSNTGAR001",
                   "DSNTGRIL01", "DSNTHAG001", "DSNTHVS001", "DSNTNOZL01", "DSNTPK0000", "DSNTPNT001", "DSNTREGH00",
                   "DSNTREGHS0", "DSNTREGHV0", "DSNTREGV00", "DSNTREGVH0", "DSNTREGVS0", "DSNTSHO1D2", "DSNTSHO301",
                   "DSNTSLT001", "DSNTVHS001", "DSNTVHS002", "DSNTWTC0D1", "DDCTHAG001", "DDCTHAG091", "DSNTUBOLT0",
                   "DSNTULTNAG", "DSNTULTNMS", "DSNTBASEO0", "DSNTMOUNT0"}))
    return 14;
  return 23;
}

int partKindNo(B_FigNode* f) {
  char code[32] = {};
  zfigBziGetBziCode(f, code);
  Z_CBziSrch srch;
  // The search data is read only after a successful lookup; an empty code or an unknown part gives
  // -1, which no kind number compared by the caller equals.
  return code[0] && srch.GetBziSrchData(code) ? srch.Data().kindNo : -1;
}

// The top hexadecimal digit of the sub ID picks the family and the rest the class within it. Every
// branch must set `unit`, because the caller reports it together with the class.
uint16_t classOfMember(B_FigNode* f, uint16_t* unit) {
  const uint16_t s = zfigBziGetSubID(f);
  switch (s & 0xF000) {
    case 0x0000:
      *unit = 1;
      // The tests run in this order: sub ID 160, then the message to the figure, and the part
      // index only when the message brought no yes.
      if (s == 160) return 3;
      if (answers(f, kMsgPartCodeTest)) return 5;
      return partKindNo(f) == 1100 ? 5 : 1;
    case 0x1000: {
      *unit = 1;
      if (s == 0x1050 || s == 0x1150) return 6;
      if (s == 0x1040 || s == 0x1140) return 4;
      if (s == 0x1000) {
        // The message takes its argument by address, so the value needs a variable that lives
        // through the send.
        int one = 1;
        return answers(f, ZFG_MSG_IS_ROUND_MEMBER, &one) ? 2 : 5;
      }
      if (s == 0x1060 || s == 0x1160) return 14;
      return acmdHIs16t(f, 2) ? 2 : 9;
    }
    case 0x2000:
      *unit = 0;
      if (s == 0x2090) return 11;
      if (s == 0x2010 || s == 0x2030 || s == 0x2040 || s == 0x2060 || s == 0x2110 || s == 0x2120 || s == 0x2130 ||
          s == 0x2160)
        return 10;
      // These two sub IDs are split by part code: ZKEIPFTA00 counts as 8, other codes as 10.
      if (s == 0x2020 || s == 0x2140) {
        char code[32] = {};
        zfigBziGetBziCode(f, code);
        return sameCode(code, "ZKEIPFTA00") ? 8 : 10;
      }
      if (s == 0x2070 || s == 0x2080 || s == 0x2170) return classOfPipeFitting(f);
      return 7;
    case 0x3000:
    case 0x7000:
      *unit = 0;
      return 13;
    case 0x4000:
    case 0x5000:
      *unit = 3;
      return 19;
    case 0x6000: {
      // Class 24 is the one result of classOfCode with unit code 2; its other classes go with 3.
      const uint16_t cls = classOfCode(f);
      *unit = cls == 24 ? 2 : 3;
      return cls;
    }
    case 0x8000:
      *unit = 3;
      return 22;
    default:
      *unit = 3;
      return 0;
  }
}

// ---- the size text -----------------------------------------------------------------------------

// The three extents of a component: along its own x and y axes and its height.
void componentExtents(B_FigNode* f, double ext[3]) {
  const ZCO_CComp3dArea area(f);
  ext[0] = area.x;
  ext[1] = area.y;
  ext[2] = area.z;
}

std::string format(const char* fmt, auto... args) {
  // snprintf cuts longer results at 255 bytes. Arguments must be plain C values that match the
  // format, so a std::string has to be passed as its c_str().
  char buf[256];
  std::snprintf(buf, sizeof buf, fmt, args...);
  return buf;
}

std::string replaceAll(std::string text, const std::string& what, const std::string& with) {
  // The search goes on behind the inserted text, so a replacement that contains the marker cannot
  // loop forever. `what` must not be empty, as an empty text would be found again and again.
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
  return text;
}

std::string outletSize(B_FigNode* f, const std::string& code) {
  ZCO_TanemoQuery q;
  // The outlet record is asked of the founder of the node. When it answers, its type alone decides
  // the size, and the "$" template further down is not tried.
  B_FigNode* founder = bfigNodeFounder(f);
  if (founder && bobjSend(founder, ZCO_MSG_TANEMO_GET, &q) == 0) {
    const int type = q.rec.kind;
    // Types 6 to 9 and 12 to 19 state length by width from the record itself.
    if ((type >= 6 && type <= 9) || (type >= 12 && type <= 19))
      return format("%d×%d", int(q.rec.GetSizeL()), int(q.rec.GetSizeW()));
    if (type <= 5 || type == 10 || type == 11 || type == 20) {
      CString value;
      // The key joins type and model number: type 3 with number 20 looks up "3*20" in table 0. A
      // miss, like a type above 20, ends in the empty text that Derive turns into the not-given
      // text.
      if (lookUp(0, format("%d*%d", type, int(q.rec.GetKataban())), &value)) return static_cast<const char*>(value);
    }
    return "";
  }
  CString value;
  // Without an outlet record the entry under "$" plus the name is a template with size markers.
  if (!lookUp(0, "$" + fromThird(code), &value)) return "";
  double ext[3];
  componentExtents(f, ext);
  std::string text = static_cast<const char*>(value);
  // Adding 0.5 rounds to whole numbers: extents of 299.6 and 150.2 turn "$SIZE_L$×$SIZE_W$" into
  // "300×150".
  text = replaceAll(text, "$SIZE_L$", format("%d", int(ext[0] + 0.5)));
  text = replaceAll(text, "$SIZE_W$", format("%d", int(ext[1] + 0.5)));
  return replaceAll(text, "$SIZE_H$", format("%d", int(ext[2] + 0.5)));
}

// The size text of a placed component; `stop` is set when the component is one the take-off
// leaves out.
std::string componentSize(B_FigNode* f, bool* stop) {
  const std::string code = componentCode(f);
  // The checks on the third character and on S91 come before the table 12 test, so W, S91 and Q
  // components get a size even if that table lists them.
  if (code.size() > 2 && code[2] == 'W') return outletSize(f, code);
  if (fromThird(code, 3) == "S91") {
    CString value;
    return lookUp(2, "$" + fromThird(code), &value) ? std::string(static_cast<const char*>(value)) : "9φ";
  }
  if (code.size() > 2 && code[2] == 'Q') {
    double ext[3];
    componentExtents(f, ext);
    // The y extent is written first: x 800, y 600 and height 1200 give "600.0x800.0x1200.0".
    return format("%.1fx%.1fx%.1f", ext[1], ext[0], ext[2]);
  }
  if (lookUp(12, fromThird(code))) {
    *stop = true;
    return "";
  }
  ZSA_CSiyoAttr siyo;
  std::string text;
  // The first specification record is preferred; an empty value or a refused message falls back to
  // the component name.
  if (bobjSend(f, ZCO_MSG_SIYO_GET, &siyo) == 0 && siyo.GetSize() > 0) text = static_cast<const char*>(siyo.GetRec(0)->value);
  if (text.empty()) text = Z_CComp(f, 0).GetCompName();
  // The side mark goes in front of whichever text was chosen above, 右 for mirror state 0 and 左
  // otherwise.
  if (acmdHIsMasu(f, 1)) text = (Z_CComp(f, 0).GetCompDisPosMirror() == 0 ? "右" : "左") + text;
  return text;
}

// The two sizes of a flange (end) of the part: swapped when they are held height first, both 0
// for an end without a size.
std::pair<int, int> flangePair(B_FigNode* f, int end) {
  ZBA_DuctEnd e{};
  // An end that cannot be read and an end marked as having no size look the same to callers: both
  // give zeros, which then appear in the size text.
  if (!zfigBziGetFlngAtr(f, end, &e) || e.noSize == 1) return {0, 0};
  return e.orient == 2 ? std::pair<int, int>{e.size2, e.size1} : std::pair<int, int>{e.size1, e.size2};
}
int flangeWord(B_FigNode* f, int end) {
  ZBA_DuctEnd e{};
  if (!zfigBziGetFlngAtr(f, end, &e) || e.noSize == 1) return 0;
  // Unlike flangePair this takes the first size as it is held, whatever the orientation.
  return e.size1;
}

std::string supportPartSize(B_FigNode* f) {
  const std::vector<int32_t> w = groupWords(f, kGroupSizes);
  // The size group is required even for the codes that read only `u` below: without it the part
  // has no size text at all.
  if (w.empty()) return "";
  const std::string code = partCodeOf(f).code;
  std::vector<int32_t> u = groupWords(f, kGroupSupport);
  // The branches below index `u` directly up to u[6], so the group is padded with zeros to seven
  // words. A branch that reads a higher index needs a larger minimum here.
  u.resize(std::max<size_t>(u.size(), 7), 0);
  // Reads a word of the size group, 0 beyond its end, so a short group prints zeros instead of
  // being read out of range.
  auto W = [&](size_t i) { return i < w.size() ? int(w[i]) : 0; };
  if (oneOf(code, {"DSNTANEM01", "DSNTANEM02", "DSNTANEM03", "DSNTANEM04"}))
    return W(1) % 10 == 0 ? format("#%d", W(1) / 10) : format("#%.1f", W(1) / 10.0);
  if (sameCode(code, "DSNTNOZL01")) return format("#%d", W(1));
  if (oneOf(code, {"DSNTBOSN00", "DSNTFD20D1", "DSNTFD30D1", "DSNTFUD0D1", "DSNTGRIL01", "DSNTHVS001", "DSNTPNT001",
                   "DSNTREGH00", "DSNTREGHS0", "DSNTREGHV0", "DSNTREGV00", "DSNTREGVH0", "DSNTREGVS0", "DSNTSLT001",
                   "DSNTVHS001", "DSNTVHS002"}))
    return format("%d×%d", W(0), W(1));
  if (sameCode(code, "DSNTGAR001")) {
    const auto [a, b] = flangePair(f, 0);
    return format("%d×%d", a, b);
  }
  // The first word of the group is printed last here: words 50, 1000, 200 give "1000×200×50".
  if (oneOf(code, {"DSNTBLEZ01", "DSNTCRML01"})) return format("%d×%d×%d", W(1), W(2), W(0));
  if (oneOf(code, {"DSNTCOU1D2", "DSNTSHO1D2"})) {
    const auto [a, b] = flangePair(f, 0);
    return format("%d×%d×%d", a, b, W(0));
  }
  if (sameCode(code, "DSNTSHO301")) return format("%d×%d", flangeWord(f, 0), W(0));
  if (sameCode(code, "DSNTDIFF00")) return format("%d", flangeWord(f, 2));
  if (oneOf(code, {"DSNTFLMR00", "DSNTPK0000"})) return format("%d", flangeWord(f, 1));
  if (sameCode(code, "DSNTWTC0D1")) {
    const auto [a, b] = flangePair(f, 1);
    return format("%d×%d", a, b);
  }
  // Flange 1 comes first, then two words of the size group. The next code prints the same form but
  // takes words 0 and 1 instead of 1 and 2.
  if (oneOf(code, {"DSNTHAG001", "DDCTHAG001"})) {
    const auto [a, b] = flangePair(f, 1);
    return format("%dx%d", a, b) + format(" %dx%d", W(1), W(2));
  }
  if (sameCode(code, "DDCTHAG091")) {
    const auto [a, b] = flangePair(f, 1);
    return format("%dx%d", a, b) + format(" %dx%d", W(0), W(1));
  }
  // The last two values are held in hundredths: 450 prints as "4.50". The three groups of codes
  // here share one format but take those values from different words, u[5] and u[6], u[4] and
  // u[5], or u[2] and u[3].
  if (oneOf(code, {"DSNTUKEKC0", "DSNTUKEKL0"})) return format("%dx%dx%.2fx%.2f", u[0], u[1], u[5] / 100.0, u[6] / 100.0);
  if (oneOf(code, {"DSNTSIJIC0", "DSNTSIJIL0", "DSNTBRKTL0"}))
    return format("%dx%dx%.2fx%.2f", u[0], u[1], u[4] / 100.0, u[5] / 100.0);
  if (oneOf(code, {"DSNTKOZIL0", "DSNTKOZIH0", "DSNTKOZIC0"}))
    return format("%dx%dx%.2fx%.2f", u[0], u[1], u[2] / 100.0, u[3] / 100.0);
  // The two pipe tables do not agree, so they cannot be exchanged: 340 is "32" in the table used
  // here and "25" in the steel pipe table of the next line. With u[2] = 95 the text is
  // "32(ねじ径3/8)".
  if (sameCode(code, "DSNTUBOLT0")) return format("%s(ねじ径%s)", acdHiroiPipeSizeText(u[0]), acdHiroiThreadText(u[2]));
  if (oneOf(code, {"DSNTULTNAG", "DSNTULTNMS"})) return format("%s(保温厚%d)", acdHiroiSteelPipeSizeText(u[0]), u[1]);
  if (sameCode(code, "DSNTKOZIO0")) return format("%.1fx%.1f", u[0] / 10.0, u[1] / 10.0);
  if (oneOf(code, {"DSNTKOZIP0", "DSNTBASEO0", "DSNTMOUNT0", "DSNTMSPACE"})) {
    tagRAREA a{};
    bfigDietArea(f, &a);
    const double dx = a.x2 - a.x1, dy = a.y2 - a.y1;
    // The smaller side is written first, so the text does not depend on which way round the part
    // lies: 500 by 300 with u[0] = 1000 gives "300.0x500.0x100.0".
    const bool xSmaller = lfigCmpr1D(dx, dy) <= 0;
    return format("%.1fx%.1fx%.1f", xSmaller ? dx : dy, xSmaller ? dy : dx, u[0] / 10.0);
  }
  if (sameCode(code, "DSNTKOZIB0")) return format("%dx%dx%.1f", u[0], u[1], u[2] / 10.0);
  return "";
}

}  // namespace

// ---- the reads -----------------------------------------------------------------------------------

uint16_t ACD_HHiroiBuzaiZokusei::Derive(B_FigNode* figure, uint16_t* unitCode, int storedOnly) {
  B_FigNode* f = figure ? figure : m_figure;
  uint16_t unit = 3;
  uint16_t cls = 0;
  uint16_t v = 0;
  // A stored class ends the search even when it is not accepted: the derivation below runs only
  // for a figure without the attribute.
  if (C_CFigAttrUser::Get(f, &v)) {
    // Example: a stored 20 gives 0 while the table has no "S91", and 20 when it has or when
    // storedOnly is set.
    const bool insertUnlisted = storedOnly == 0 && v == 20 && !lookUp(BGB_sCSys.curEquip == 5 ? 4 : 6, "S91");
    // A stored value outside 1 to 24 is answered as class 0 with unit code 3.
    if (!insertUnlisted && v >= 1 && v <= 24) {
      cls = v;
      // The stored class has to yield a unit code by itself; classes not named in these three
      // lines, such as 14 or 20, keep the 3 set at the top.
      if ((v >= 1 && v <= 6) || v == 9) unit = 1;
      else if (v == 7 || v == 8 || (v >= 10 && v <= 13) || v == 22) unit = 0;
      else if (v == 24) unit = 2;
    }
  } else if (storedOnly == 0) {
    const uint32_t kind = kindOf(f);
    if (kind == kKindSupportPart) {
      cls = 15;
    } else if (kind == kKindComponent && bfigHandleID(f) == 0x50120) {
      cls = classOfComponent(f);
    } else if ((kind == kKindMember || kind == kKindComponent) && !answers(f, ZFG_MSG_IS_ISOMETRIC)) {
      cls = classOfMember(f, &unit);
    }
  }
  if (unitCode) *unitCode = unit;
  return cls;
}

int ACD_HHiroiBuzaiZokusei::Get(B_FigNode* figure, uint16_t* out) {
  uint16_t unit = 3;
  const uint16_t cls = Derive(figure, &unit, 0);
  m_value = cls;
  if (out) *out = cls;
  // The answer tells whether the attribute exists, not whether its value was used: an unlisted
  // insert gives class 0 together with a 1.
  return Exists(figure);
}

bool ACD_HHiroiSyurui::Derive(B_FigNode* figure, char out[101]) {
  B_FigNode* f = figure ? figure : m_figure;
  tagACD_HTYPE_SYURUI stored{};
  if (C_CFigAttrUser::Get(f, &stored)) {
    const std::string text(stored.text, strnlen(stored.text, sizeof stored.text));
    putText(out, 101, text.empty() ? ACD_HIROI_NOT_GIVEN : text);
    acmdHConvertSyurui(out, 100);
    return true;
  }
  // The not-given text is put in first, so the paths below that find nothing can simply leave it.
  putText(out, 101, ACD_HIROI_NOT_GIVEN);
  const uint32_t kind = kindOf(f);
  if (kind == kKindMember) {
    const PartCode pc = partCodeOf(f);
    if (pc.found) {
      std::string text = pc.kind;
      bool valve = false;
      for (const ValveGroup& g : kValveGroups) {
        for (const ValveRow& r : g.rows)
          if (sameCode(pc.code, r.code)) {
            // Only a text equal to the row's is shortened to the group name.
            if (text == r.text) text = g.group;
            // Set even when the text was kept, so that a valve skips the renaming rules below.
            valve = true;
            break;
          }
        if (valve) break;
      }
      if (!valve) {
        const HousingRow* housing = housingRow(pc.code);
        struct Named {
          const char* code;
          const char* text;
        };
        static constexpr Named kNamed[] = {
            {"DSNTANEM01", "アネモC2"},       {"DSNTANEM02", "パンPC"},         {"DSNTANEM03", "アネモE2"},
            {"DSNTANEM04", "パンPE"},         {"DSNTBLEZ01", "ラインBL"},       {"DSNTCRML01", "ラインCL"},
            {"SLEBDCTB00", "箱（木）"},       {"SLEBDCT000", "箱（鉄）"},       {"SLEBDCT160", "内フランジ"},
            {"SLEBSPIS00", "スリーブ（紙）"}, {"SLEBSPI000", "スリーブ（鉄）"}, {"SLEBSPIJ00", "実管スリーブ"},
            {"SLEBSPIH00", "梁貫通"},         {"SLEBS01R0C", "実管ツバナシ"},   {"SLEBS01R1C", "実管ツバアリ"},
            {"ZFJTR21F1L", "FJ"}};
        // Only one of these rules applies, in this order: a suffix for two codes, two renamings
        // that need both code and text to match, the housing joints, and last the table, which
        // replaces the text whatever it was.
        if (oneOf(pc.code, {"DBNTAFDFD1", "DBNTAMSFD1"})) {
          text += "(FD付)";
        } else if (sameCode(pc.code, "JTMRT92S02") && text == "タッピング付直管") {
          text = "鉄ｿｹｯﾄ";
        } else if (sameCode(pc.code, "JTMRT01CAP") && text == "タッピング付キャップ") {
          text = "ﾀｯﾋﾟﾝｸﾞ付溶接ｷｬｯﾌﾟ";
        } else if (housing && text == housing->text) {
          text = housing->housing;
        } else {
          for (const Named& n : kNamed)
            if (sameCode(pc.code, n.code)) {
              text = n.text;
              break;
            }
        }
      }
      // Runs after the rules above, so half-width spellings that came through them unchanged are
      // still turned into full width.
      if (text == "ｽﾘｯﾄ") text = "スリット";
      else if (text == "ﾊﾟﾝｶﾙｰﾊﾞ") text = "パンカルーバ";
      else if (text == "ﾉｽﾞﾙ") text = "ノズル";
      putText(out, 101, text);
    }
  } else if (kind == kKindComponent) {
    uint16_t word = 0;
    // For the answer 23 the component's own name serves as its kind text, and the host's entry is
    // not asked.
    if (acmdIsHiroiBuzai(f, &word) == 23) {
      putText(out, 101, Z_CComp(f, 0).GetCompName());
    } else {
      CString kindText;
      if (acmdHGetKiguHiroi(f, &kindText)) {
        std::string text = static_cast<const char*>(kindText);
        const std::string code = componentCode(f);
        if (fromThird(code, 3) == "S91") {
          CString value;
          // A miss in table 3 keeps the text acmdHGetKiguHiroi gave.
          if (lookUp(3, "$" + fromThird(code), &value)) text = static_cast<const char*>(value);
        } else {
          struct Named {
            const char* name;
            const char* text;
          };
          static constexpr Named kEquipment[] = {
              {"W10%DSNTPK0000", "パンカルーバ"},  {"W10%DSNTNOZL01", "ノズル"},
              {"WZ0%DSNTDIFF00", "ディフューザー"}, {"WZ0%DSNTCOU1D2", "コイルユニット"},
              {"WZ0%DSNTGRIL01", "給排気グリル"},  {"WZ0%DSNTWTC0D1", "ウェザーカバー"},
              {"W32%DSNTFD20D1", "箱型フード"},    {"W32%DSNTFD30D1", "二重型フード"},
              {"W31%DSNTFLMR00", "マッシュルーム"}};
          // Fourteen characters are the four before the part code and the ten of the code, the
          // length of the names in the table; whatever follows in a longer component code is
          // ignored.
          const std::string name = fromThird(code, 14);
          for (const Named& n : kEquipment)
            if (name == n.name) {
              text = n.text;
              break;
            }
        }
        putText(out, 101, text);
      }
    }
  }
  acmdHConvertSyurui(out, 100);
  return false;
}

bool ACD_HHiroiSyurui::DeriveLong(B_FigNode* figure, char out[41]) {
  char text[101] = {};
  const bool stored = Derive(figure, text);
  // The buffer above has room for Derive's full 101 bytes; the shortening happens only in this
  // copy.
  putText(out, 41, text);
  return stored;
}

int ACD_HHiroiSyurui::Get(B_FigNode* figure, tagACD_HTYPE_SYURUI* out) {
  char text[41] = {};
  const bool stored = DeriveLong(figure, text);
  // The record is cleared first so that the bytes behind a short text are zeros, not remains of
  // the last figure read.
  m_value = tagACD_HTYPE_SYURUI{};
  putText(m_value.text, sizeof m_value.text, text);
  if (out) *out = m_value;
  return stored ? 1 : 0;
}

bool ACD_HHiroiSizeStr::Derive(B_FigNode* figure, char out[45]) {
  B_FigNode* f = figure ? figure : m_figure;
  tagACD_HTYPE_SIZE_STR stored{};
  // The null test comes first; a null figure then has kind 0 and ends with the not-given text.
  if (f && C_CFigAttrUser::Get(f, &stored)) {
    const std::string text(stored.text, strnlen(stored.text, sizeof stored.text));
    putText(out, 45, text.empty() ? ACD_HIROI_NOT_GIVEN : text);
    return true;
  }
  std::string text;
  const uint32_t kind = kindOf(f);
  if (kind == kKindComponent) {
    bool stop = false;
    text = componentSize(f, &stop);
    if (stop) {
      putText(out, 45, ACD_HIROI_NOT_GIVEN);
      return false;
    }
  } else if (kind == kKindMember) {
    const uint16_t s = zfigBziGetSubID(f);
    uint16_t word = 0;
    // Outside the 0x6000 family only sub IDs 0x1060 and 0x1160 have a size text, taken from the
    // numeric size record, which itself falls back to the figure's first size.
    if ((s & 0xF000) != 0x6000) {
      if (s == 0x1060 || s == 0x1160) {
        uint32_t size = 0;
        // A temporary reader is enough, since the figure is passed in explicitly.
        ACD_HHiroiSizeUINT<824>().Get(f, &size);
        text = format("%d", int(size));
      }
    } else if (acmdIsHiroiBuzai(f, &word) != 0) {
      text = supportPartSize(f);
    }
  }
  // An empty result from the size helpers means no size and becomes the not-given text.
  putText(out, 45, text.empty() ? ACD_HIROI_NOT_GIVEN : text);
  return false;
}

int ACD_HHiroiSizeStr::Get(B_FigNode* figure, tagACD_HTYPE_SIZE_STR* out) {
  char text[45] = {};
  const bool stored = Derive(figure, text);
  m_value = tagACD_HTYPE_SIZE_STR{};
  // Up to 44 bytes from Derive are cut again to the 20 the record holds, so a long size text can
  // lose its end here.
  putText(m_value.text, sizeof m_value.text, text);
  if (out) *out = m_value;
  return stored ? 1 : 0;
}
