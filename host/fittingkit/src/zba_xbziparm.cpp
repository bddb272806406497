// The part search parameter and the extended parameter tables of the seed catalogue (see
// zba_xbziparm.h). The tables: the straight ducts, flexible ducts and straight pipes in the
// sizes they are made in (rectangular width and height, diameter or nominal size, both ends).
#include "zba_xbziparm.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "corekit.h"
#include "framekit.h"
#include "partindex.h"
#include "partlevel.h"
#include "zba_steel.h"

namespace {

struct Rect {
  int w, h;
};
constexpr Rect kRectSizes[] = {{200, 150}, {250, 200}, {300, 200}, {400, 300}, {500, 300}, {600, 400}, {800, 500}};
constexpr int kRoundSizes[] = {100, 125, 150, 200, 250, 300};
constexpr int kPipeSizes[] = {15, 20, 25, 32, 40, 50, 65, 80, 100, 125, 150};

void column(ZbaXBziParm* p, int i, const char* name, char type, int16_t port) {
  std::snprintf(p->cols[i].name, sizeof p->cols[i].name, "%s", name);
  p->cols[i].type = type;
  p->cols[i].port = port;
}

}  // namespace

ZbaComn::ZbaComn(const char* code, int) {
  m_zid = BGB_sCSys.curZid;
  SetBziCode(code);
}

void ZbaComn::SetBziCode(const char* code) {
  bFound = bKaku = bMaru = bPipe = bXBzi = bStdShape = bSetugo2 = bSubClass = bFixedFL = 0;
  if (!code) return;
  std::snprintf(m_code, sizeof m_code, "%s", code);
  m_zid = BGB_sCSys.curZid;
  if (BGB_sCSys.curEquip != 4 && BGB_sCSys.curEquip != 5 && BGB_sCSys.curEquip != 6) return;
  Z_CBziSrch srch;
  if (!srch.GetBziSrchData(code)) return;
  bFound = 1;
  const tagZ_BziSrchData& d = srch.Data();
  bKaku = (d.flags & BZI_FLAG_RECT) ? 1 : 0;
  bMaru = (d.flags & BZI_FLAG_ROUND) ? 1 : 0;
  bPipe = (d.flags & BZI_FLAG_PIPE) ? 1 : 0;
  // Parts inserted in a run (dampers, units, valves, flanges) carry parameters of their own kind.
  bXBzi = d.kindNo >= 5100 && d.kindNo < 5400 ? 1 : 0;
  bStdShape = (bKaku || bMaru || bPipe) && !bXBzi ? 1 : 0;
  // Flexible ducts are drawn along a path.
  bSetugo2 = std::strncmp(d.family, "DFLX", 4) == 0 ? 1 : 0;
  bFixedFL = zbiIsFixedLevel(d);
}

ZbaXBziParm::ZbaXBziParm(int) { reader = &head; }

int ZbaXBziParm::GetXbziParm(const char* code) {
  std::memset(&head, 0, sizeof head);
  std::memset(cols, 0, sizeof cols);
  std::memset(rows, 0, sizeof rows);
  readerCount = readerCount2 = 0;
  paramSet = 0;
  Z_CBziSrch srch;
  if (!code || !srch.GetBziSrchData(code)) return 1;
  if (zbaSteelFillSizes(this, code)) return 0;
  const tagZ_BziSrchData& d = srch.Data();
  const bool straight = (d.flags & BZI_FLAG_STRAIGHT) != 0;
  const bool flex = std::strncmp(d.family, "DFLX", 4) == 0;
  int n = 0;
  if (straight && (d.flags & BZI_FLAG_RECT)) {
    column(this, 0, "W1", 'W', 0);
    column(this, 1, "H1", 'H', 0);
    column(this, 2, "W2", 'W', 1);
    column(this, 3, "H2", 'H', 1);
    head.cols = 4;
    for (const Rect& r : kRectSizes) {
      std::snprintf(rows[n].name, sizeof rows[n].name, "%dx%d", r.w, r.h);
      rows[n].values[0] = rows[n].values[2] = r.w;
      rows[n].values[1] = rows[n].values[3] = r.h;
      ++n;
    }
  } else if ((straight && (d.flags & BZI_FLAG_ROUND)) || flex) {
    column(this, 0, "D1", 'K', 0);
    column(this, 1, "D2", 'K', 1);
    head.cols = 2;
    for (int s : kRoundSizes) {
      std::snprintf(rows[n].name, sizeof rows[n].name, "%d", s);
      rows[n].values[0] = rows[n].values[1] = s;
      ++n;
    }
  } else if (straight && (d.flags & BZI_FLAG_PIPE)) {
    column(this, 0, "A1", 'K', 0);
    column(this, 1, "A2", 'K', 1);
    head.cols = 2;
    for (int s : kPipeSizes) {
      std::snprintf(rows[n].name, sizeof rows[n].name, "%dA", s);
      rows[n].values[0] = rows[n].values[1] = s;
      ++n;
    }
  } else {
    return 1;
  }
  lstrCopyField(head.code, d.code, sizeof head.code - 1);
  lstrCopyField(head.name, d.name, sizeof head.name - 1);
  head.rows = int16_t(n);
  readerCount = int16_t(n);
  return 0;
}

int ZbaXBziParm::UpdateXbziParm(const char* code) {
  // Only the input histories of the steel sizes are kept; the seed tables are fixed.
  return paramSet && zbaSteelKeepHistory(this, paramSet, code) ? 0 : 1;
}
