// The port layout of a new part in the member replacement (see acd_bchg_engine.h): the new
// part's search data turned into its port directions and step angle, the old part's angle, and
// the checks that run once the layout is known.
#include <cmath>
#include <cstring>

#include "ACD_BChgCodes.h"
#include "acd_bchg_engine.h"
#include "corekit.h"
#include "figstore.h"
#include "partindex.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// Angles run from +x towards +y in the part's own plane. The results are rounded: polar(90) has an
// x that is tiny but not exactly 0.
tagRPT3 polar(double deg) { return {std::cos(deg * kPi / 180), std::sin(deg * kPi / 180), 0}; }

double angleBetween(const tagRPT3& a, const tagRPT3& b) {
  const double la = a.Length(), lb = b.Length();
  // A vector without length has no direction; the 0 given for it makes acmdBChgOldAngle read 180,
  // as for a straight part.
  if (la < 1e-12 || lb < 1e-12) return 0;
  double c = (a.x * b.x + a.y * b.y + a.z * b.z) / (la * lb);
  // Rounding can push the cosine of parallel vectors just past 1, for which acos would give NaN.
  c = c > 1 ? 1 : (c < -1 ? -1 : c);
  return std::acos(c) * 180 / kPi;
}

bool oneOf(int v, std::initializer_list<int> l) {
  for (int x : l)
    if (x == v) return true;
  return false;
}

}  // namespace

// Port 0 points along +x in every layout, and only the first `ports` entries of dirs are written.
// A bend of s degrees has its second port at 180 - s, which is the relation acmdBChgOldAngle
// inverts. An unknown kind writes nothing.
int acmdBChgLayout(int kind, const char* code, double* step, int* ports, tagRPT3 dirs[4]) {
  const tagRPT3 px{1, 0, 0}, nx{-1, 0, 0};
  auto set = [&](double s, int n, std::initializer_list<tagRPT3> d) {
    *step = s;
    *ports = n;
    int i = 0;
    for (const tagRPT3& v : d) dirs[i++] = v;
    return 1;
  };
  switch (kind) {
    case 10:
      if (code && std::strcmp(code, "DDCTD01MKR") == 0) return set(180, 2, {px, nx});
      return set(180, 1, {px});
    case 20:
    case 21: return set(180, 2, {px, nx});
    case 22: return set(45, 2, {px, polar(135)});
    case 23:
    case 25: return set(90, 2, {px, polar(90)});
    case 24: {
      // The sixth character of the code divides the right angle: '1' gives 90 / 8 = 11.25 with the
      // second port at 168.75, '2' gives 22.5 and '5' gives 5.625. Any other character, or a short
      // code, gives 90.
      const char c = code && std::strlen(code) >= 6 ? code[5] : 0;
      const double n = c == '1' ? 8 : c == '2' ? 4 : c == '5' ? 16 : 1;
      const double s = 90 / n;
      return set(s, 2, {px, polar(180 - s)});
    }
    case 27:
    case 31:
    case 35: return set(90, 3, {px, nx, polar(90)});
    case 30: return set(45, 3, {px, nx, polar(135)});
    case 40: return set(45, 4, {px, nx, polar(135), polar(225)});
    case 41:
    case 45: return set(90, 4, {px, nx, polar(90), polar(270)});
    default: return 0;
  }
}

// Bends are measured between ports 0 and 1, branched parts between port 0 and the branch at port
// 2. A branch standing at 135 degrees gives 180 - 135 = 45, the step of layout 30. With too few
// ports, or another kind, the recorded angle is kept.
double acmdBChgOldAngle(const tagACD_BChgItem* it) {
  const int k = it->oldSearchKind;
  auto dirOf = [&](int i) { return it->oldPorts[i].vector.Vector(); };
  if (oneOf(k, {0, 10, 20, 21})) return 180;
  if (oneOf(k, {22, 23, 24, 25}) && it->oldPortCount >= 2) return 180 - angleBetween(dirOf(0), dirOf(1));
  if (oneOf(k, {27, 30, 31, 35, 40, 41, 45}) && it->oldPortCount >= 3) return 180 - angleBetween(dirOf(0), dirOf(2));
  return it->oldAngle;
}

int acmdBChgPrepare(tagACD_BChgItem* item) {
  if (std::strncmp(item->newCode, "DFLX", 4) == 0) return acmdBChgSetNewFlexCode(item, item->newCode, item->newLength);
  // The code is copied out first because acmdBChgSetNewCode zeroes item->newCode before it reads
  // its argument.
  char code[14];
  std::memcpy(code, item->newCode, sizeof code);
  return acmdBChgSetNewCode(item, code);
}

// The layout of the search kind is laid down first, then corrected by shape, sub kind and kind
// number in that order, so the later correction wins. Only then are the ports compared, the part
// placed and its shape tried. A refusal returns 0 with the new code already in the record.
int acmdBChgSetNewCode(tagACD_BChgItem* item, const char* code) {
  if (!item || !code) return 0;
  std::memset(item->newCode, 0, sizeof item->newCode);
  std::strncpy(item->newCode, code, sizeof item->newCode - 1);
  Z_CBziSrch oldS, newS;
  oldS.GetBziSrchData(item->oldCode);
  if (!newS.GetBziSrchData(item->newCode)) return 0;
  const tagZ_BziSrchData& nd = newS.Data();
  item->newSearchKind = std::strcmp(item->newCode, "JYDSTCRSOV") == 0 ? 20 : acdBChgSearchKind(nd);
  if (oneOf(item->newSearchKind, {0, 26, -1})) return 0;
  for (int i = 0; i < item->oldPortCount; ++i) item->oldPorts[i].slope = 0;
  // The old angle has to be known before acmdBChgComparePorts, which sets it against the new step
  // angle.
  item->oldAngle = acmdBChgOldAngle(item);
  for (tagRPT3& d : item->newPortDirs) d = {};
  item->newKindNo = nd.kindNo;
  // The search kind is replaced before the layout call, so these two kinds get the 45 degree bend.
  if (item->newKindNo == 1113 || item->newKindNo == 1227) item->newSearchKind = 22;
  acmdBChgLayout(item->newSearchKind, item->newCode, &item->stepAngle, &item->newPortCount, item->newPortDirs);
  item->newShape = nd.shapeCode;
  // newWork keeps the port count of the plain layout, before the corrections below add or remove
  // ports.
  item->newWork = item->newPortCount;
  // Shapes whose last port stands across the run.
  if (oneOf(item->newShape, {31, 37, 121, 151, 210}) || (item->newShape == 38 && nd.portCountByte != item->newPortCount)) {
    item->newPortDirs[0] = {-1, 0, 0};
    item->newPortDirs[1] = {1, 0, 0};
    // The old count serves as the index of the added port: a layout of two gets its third at index
    // 2, and the count becomes 3. A layout of four is left alone, which keeps the total within
    // four.
    if (item->newPortCount > 1 && item->newPortCount < 4) {
      item->newPortDirs[item->newPortCount] =
          oneOf(item->newKindNo, {24400, 24401, 24402}) ? tagRPT3{0, 0, 1} : tagRPT3{0, 1, 0};
      ++item->newPortCount;
    }
  } else if (oneOf(item->newShape, {152, 156, 157})) {
    item->stepAngle = 90;
    item->newPortCount = 2;
    item->newPortDirs[0] = {1, 0, 0};
    item->newPortDirs[1] = {-1, 0, 0};
  }
  switch (nd.subKind) {
    case 2: item->newShape = 61; break;
    case 7:
    case 24:
      item->stepAngle = 90;
      item->newPortCount = 3;
      item->newPortDirs[0] = {1, 0, 0};
      item->newPortDirs[1] = {0, 1, 0};
      item->newPortDirs[2] = {0, -1, 0};
      break;
    case 8: case 10: case 11: case 13: case 14: case 15:
      item->stepAngle = 180;
      item->newPortCount = 2;
      item->newPortDirs[0] = {1, 0, 0};
      item->newPortDirs[1] = {-1, 0, 0};
      break;
    default: break;
  }
  // This stands after the switch, so the four-port cross replaces whatever the sub kind has set.
  if (item->newKindNo == 23124) {
    item->stepAngle = 90;
    item->newPortCount = 4;
    item->newPortDirs[0] = {1, 0, 0};
    item->newPortDirs[1] = {-1, 0, 0};
    item->newPortDirs[2] = polar(90);
    item->newPortDirs[3] = polar(270);
  }
  // The orientation state and marks of an earlier new code are cleared here, since the comparison
  // only adds to them.
  item->curAngle = 0;
  item->reversed = 0;
  item->candidate = 0;
  item->newPortIndex = 0;
  item->portsMatch = 0;
  for (int16_t& m : item->portMarks) m = 0;
  item->portMarksWord = 0;
  // The comparison runs first because it sets the port index and marks; the shape is tried only
  // once the part has been placed.
  if (!acmdBChgComparePorts(item) || !acmdBChgPlace(item, 0) || !acmdBChgBuildShape(item, 0, nullptr)) return 0;
  // The code is exchanged for the one that fits the width of old port 0 only after the trial, so
  // the trial ran with the code as given.
  const std::string row = acdBChgCodeBySize(item->newCode, item->oldPorts[0].width);
  lstrCopyField(item->newCode, row.c_str(), sizeof item->newCode - 1);
  if (oneOf(item->oldKindNo, {1100, 1101, 1102, 1105, 1107, 1108, 1110, 1218, 1220, 1221, 1222, 1223, 1226})) {
    // portsMatch is raised after the placement above, so it affects later steps and not the
    // placement already made.
    if (oneOf(item->newKindNo, {1101, 1107, 1108, 1110, 1220, 1221, 1226})) item->portsMatch = 1;
    if (oneOf(item->newKindNo, {1100, 1102, 1105, 1222, 1223}))
      for (int i = 0; i < item->oldPortCount; ++i)
        if (item->oldPorts[i].jointKind == 1) item->portsMatch = 1;
  }
  return 1;
}
