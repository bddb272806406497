// The steel kinds and their section measures (see ACD_SteelKind.h).
#include "ACD_SteelKind.h"

#include "syskit.h"
#include "zba_steel.h"

const char acdSteelKindNames[ACD_STEEL_KINDS][20] = {"山形鋼", "溝形鋼", "Ｈ形鋼", "構造用炭素鋼管", "構造用角形鋼管", "鋼板"};
const char acdSteelKindCodes[ACD_STEEL_KINDS][13] = {"DSNTKOZIL0", "DSNTKOZIC0", "DSNTKOZIH0",
                                                     "DSNTKOZIO0", "DSNTKOZIB0", "DSNTKOZIP0"};

namespace {
constexpr int kKindNos[ACD_STEEL_KINDS] = {1445, 1446, 1447, 1459, 1461, 1460};
bool evenRot(int r) { return r == 0 || r == 2; }
bool oddRot(int r) { return r == 1 || r == 3; }
}  // namespace

int acmdSteelKindNo(int kind) { return kind >= 0 && kind < ACD_STEEL_KINDS ? kKindNos[kind] : 0; }

int acmdSteelKindOf(int kindNo) {
  for (int k = 0; k < ACD_STEEL_KINDS; ++k)
    if (kKindNos[k] == kindNo) return k;
  return -1;
}

bool acmdSteelIsKindNo(int kindNo) { return acmdSteelKindOf(kindNo) >= 0; }

int acmdSteelOfferedKinds() { return CGB_CSys::GetKikaishitsuOption() == 1 ? ACD_STEEL_KINDS : 3; }

CString acmdSteelDispStr(int kind, const int32_t* values, int form) {
  switch (kind) {
    case 0:
    case 1:
    case 2: return ZbaXBziParmKoz::GetSteelDispStrEtc(values, form);
    case 3: return ZbaXBziParmKoz::GetSteelDispStrTk(values, form);
    case 4: return ZbaXBziParmKoz::GetSteelDispStrKk(values, form);
    case 5: return ZbaXBziParmKoz::GetSteelDispStrKb(values, form);
    default: return CString();
  }
}

bool acmdSteelSameSize(const int32_t* a, const int32_t* b, int n) {
  for (int i = 0; i < n; ++i)
    if (a[i] != b[i]) return false;
  return true;
}

void acmdSteelExtents(int kind, int32_t A, int32_t B, int swap, int rotation, double s, double* e1, double* e2) {
  const bool even = evenRot(rotation);
  switch (kind) {
    case 0:
    case 1:
    case 2:
      // The placed section stands with B across when neither or both of swap and an odd rotation apply.
      if ((swap == 0) == even) *e1 = B * s, *e2 = A * s;
      else *e1 = A * s, *e2 = B * s;
      break;
    case 4:
      if ((swap == 0) == even) *e1 = A * s, *e2 = B * s;
      else *e1 = B * s, *e2 = A * s;
      break;
    case 3: *e1 = *e2 = (A / 10.0) * s; break;
    case 5:
      *e1 = 0;
      *e2 = (A / 10.0) * s;
      break;
    default: break;
  }
}

double acmdSteelLevelDim(int kind, int32_t A, int32_t B, int swap, int rotation) {
  switch (kind) {
    case 0:
    case 1:
    case 2: return ((swap == 0 && evenRot(rotation)) || (swap != 0 && oddRot(rotation))) ? A : B;
    case 3: return A / 10.0;
    case 4: return oddRot(rotation) ? A : B;
    default: return 0;
  }
}

double acmdSteelLevelOffset(int kind, int32_t A, int32_t B, int swap, int rotation, int basePoint, double s) {
  if (kind < 0 || kind > 4) return 0;
  const double d = acmdSteelLevelDim(kind, A, B, swap, rotation) * s;
  const int row = basePoint >= 1 && basePoint <= 3 ? 0 : basePoint >= 4 && basePoint <= 6 ? 1 : 2;
  if (kind == 3 || kind == 4) return row == 0 ? d / 2 : row == 1 ? 0 : -d / 2;
  if (rotation == 0 || rotation == 1) return row == 0 ? 0 : row == 1 ? -d / 2 : -d;
  return row == 0 ? d : row == 1 ? d / 2 : 0;
}

void acmdSteelEdgeParams(int kind, int32_t A, int32_t B, int swap, int rotation, double s, double* offset, int* type) {
  switch (kind) {
    case 0:
    case 1:
    case 2:
      if ((swap == 0 && evenRot(rotation)) || (swap == 1 && oddRot(rotation))) *offset = B * s, *type = 1;
      else *offset = A * s, *type = 0;
      break;
    case 3: *offset = A / 10.0 * 0.5 * s, *type = 2; break;
    case 4: *offset = (oddRot(rotation) ? B : A) * 0.5 * s, *type = 2; break;
    default: *offset = 0, *type = 0; break;
  }
}

int acmdSteelNextBasePoint(int b) {
  switch (b) {
    case 1: return 2;
    case 2: return 3;
    case 3: return 1;
    case 4: return 5;
    case 5: return 6;
    case 6: return 4;
    case 7: return 8;
    case 8: return 9;
    case 9: return 7;
    default: return 5;
  }
}

int acmdSteelNextRotation(int r) { return r >= 0 && r < 3 ? r + 1 : 0; }
