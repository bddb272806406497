// The part search parameter and the extended parameter tables of the seed catalogue (see
// zba_xbziparm.h). The tables: the straight ducts, flexible ducts and straight pipes, and the
// fittings of duct and pipe runs, in the sizes they are made in (rectangular width and height,
// diameter or nominal size, every port), and the refrigerant lines (gas and liquid size a port).
#include "zba_xbziparm.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "corekit.h"
#include "framekit.h"
#include "partindex.h"
#include "partindex_internal.h"
#include "partlevel.h"
#include "zba_steel.h"
#include "ventui.h"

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

// Parts inserted in a run (dampers, units, valves, flanges) carry parameters of their own kind.
bool inlineKind(const tagZ_BziSrchData& d) { return d.kindNo >= 5100 && d.kindNo < 5400; }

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
  bXBzi = inlineKind(d) ? 1 : 0;
  bStdShape = (bKaku || bMaru || bPipe) && !bXBzi ? 1 : 0;
  // The flexible members are drawn along a path: flexible ducts, the flexible and sheath pipes and
  // the refrigerant flexible pipes.
  bSetugo2 = d.generator == static_cast<uint8_t>(hs::parts::Gen::Flex) ? 1 : 0;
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
  // The fittings of a run (elbows, branches, tees, sockets, transitions, caps) are made in the
  // sizes of their straights, every port at the row's size; the inline parts carry tables of
  // their own kind and the refrigerant fittings keep their sizes by their own commands.
  const bool fitting = (d.flags & BZI_FLAG_FITTING) && !(d.flags & BZI_FLAG_REFR) && !inlineKind(d) && d.ends >= 1;
  // A refrigerant line (a gas and a liquid pipe laid together) is made in the pairs of the
  // refrigerant size lists, the gas size above the liquid size, at every port; sizes in tenths
  // of a millimetre.
  const bool refrLine = (d.flags & BZI_FLAG_REFR) && d.generator == uint8_t(hs::parts::Gen::ReibaiLine) && d.ends >= 1;
  const int ports = straight || flex ? 2 : fitting || refrLine ? (d.ends < 4 ? d.ends : 4) : 0;
  if (ports == 0) return 1;
  // A fitting's family may make it in part of the sizes only.
  auto madeIn = [&](int size) { return d.sizeHi <= 0 || (size >= d.sizeLo && size <= d.sizeHi); };
  static const char* const kNames[3][8] = {{"W1", "H1", "W2", "H2", "W3", "H3", "W4", "H4"},
                                           {"D1", "D2", "D3", "D4"},
                                           {"A1", "A2", "A3", "A4"}};
  int n = 0;
  if (refrLine) {
    static const char* const kRefrNames[8] = {"G1", "L1", "G2", "L2", "G3", "L3", "G4", "L4"};
    for (int k = 0; k < ports; ++k) {
      column(this, 2 * k, kRefrNames[2 * k], 'G', int16_t(k));
      column(this, 2 * k + 1, kRefrNames[2 * k + 1], 'L', int16_t(k));
    }
    head.cols = int16_t(2 * ports);
    const int rowMax = int(sizeof rows / sizeof rows[0]);
    for (uint32_t g = 0; g < AGB_sCSys.gasList.GetSize(); ++g)
      for (uint32_t l = 0; l < AGB_sCSys.liquidList.GetSize() && n < rowMax; ++l) {
        const double gas = AGB_sCSys.gasList[g], liquid = AGB_sCSys.liquidList[l];
        if (!(liquid < gas) || gas <= 0 || liquid <= 0) continue;
        std::snprintf(rows[n].name, sizeof rows[n].name, "%.1f/%.1f", gas, liquid);
        for (int k = 0; k < ports; ++k)
          rows[n].values[2 * k] = int32_t(gas * 10 + 0.5), rows[n].values[2 * k + 1] = int32_t(liquid * 10 + 0.5);
        ++n;
      }
  } else if ((d.flags & BZI_FLAG_RECT) && !flex) {
    for (int k = 0; k < ports; ++k) {
      column(this, 2 * k, kNames[0][2 * k], 'W', int16_t(k));
      column(this, 2 * k + 1, kNames[0][2 * k + 1], 'H', int16_t(k));
    }
    head.cols = int16_t(2 * ports);
    for (const Rect& r : kRectSizes) {
      if (!madeIn(r.w)) continue;
      std::snprintf(rows[n].name, sizeof rows[n].name, "%dx%d", r.w, r.h);
      for (int k = 0; k < ports; ++k) rows[n].values[2 * k] = r.w, rows[n].values[2 * k + 1] = r.h;
      ++n;
    }
  } else if ((d.flags & BZI_FLAG_ROUND) || flex) {
    for (int k = 0; k < ports; ++k) column(this, k, kNames[1][k], 'K', int16_t(k));
    head.cols = int16_t(ports);
    for (int s : kRoundSizes) {
      if (!madeIn(s)) continue;
      std::snprintf(rows[n].name, sizeof rows[n].name, "%d", s);
      for (int k = 0; k < ports; ++k) rows[n].values[k] = s;
      ++n;
    }
  } else if (d.flags & BZI_FLAG_PIPE) {
    for (int k = 0; k < ports; ++k) column(this, k, kNames[2][k], 'K', int16_t(k));
    head.cols = int16_t(ports);
    for (int s : kPipeSizes) {
      if (!madeIn(s)) continue;
      std::snprintf(rows[n].name, sizeof rows[n].name, "%dA", s);
      for (int k = 0; k < ports; ++k) rows[n].values[k] = s;
      ++n;
    }
  } else {
    return 1;
  }
  if (n == 0) return 1;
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
