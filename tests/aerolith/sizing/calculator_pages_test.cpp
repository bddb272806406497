// The round-duct, water, steam and condensate pages of the calculator reached as a user does after
// "dmeas": a click on the page's tab, values typed into its entries and Enter. Every result is
// checked against the sizing worked out here from first principles: continuity for the velocity,
// Darcy-Weisbach with Colebrook's friction factor (found by bisection) for the loss, and the pick
// rules of each page walked over its own size list.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "ACD_DM20.h"
#include "ACD_DM30.h"
#include "ACD_DM40.h"
#include "ACD_DM50.h"
#include "calculator_fixture.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kG = 9.80665;

// Darcy friction factor: laminar below Re 2000, else the root of Colebrook's equation.
double friction(double re, double rel) {
  if (re < 2000) return 64.0 / re;
  auto residual = [&](double f) { return 1 / std::sqrt(f) + 2 * std::log10(rel / 3.7 + 2.51 / (re * std::sqrt(f))); };
  double lo = 1e-4, hi = 1.0;
  for (int i = 0; i < 200; ++i) {
    const double mid = (lo + hi) / 2;
    (residual(mid) > 0 ? lo : hi) = mid;
  }
  return (lo + hi) / 2;
}

// Pressure drop in Pa per metre at velocity v (m/s) in a bore of d (m), roughness in mm.
double dropPa(double v, double d, double roughMm, double nu, double rho) {
  return friction(v * d / nu, roughMm / 1000 / d) / d * rho * v * v / 2;
}

double num(const std::string& s) { return std::atof(s.c_str()); }

std::string sizeLabel(const char* letter, int size) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%s        ： %d", letter, size);
  return buf;
}

// Round duct, ε 0.18 mm, ρ 1.2, ν 15.18e-6: loss in mmAq/m and velocity of diameter d (mm).
struct Duct {
  double r, v;
};
Duct roundDuct(double q, double d) {
  const double dm = d / 1000, v = q / 3600 / (kPi * dm * dm / 4);
  return {dropPa(v, dm, 0.18, 15.18e-6, 1.2) / kG, v};
}

// The built-in pipe-size table's rows up to 300 A.
struct PipeRow {
  int size;
  double inner;
};
const PipeRow kPipes[] = {{6, 6.5},    {8, 9.2},    {10, 12.7},  {15, 16.1},  {20, 21.6},   {25, 27.6},
                          {32, 35.7},  {40, 41.6},  {50, 52.9},  {65, 67.9},  {80, 80.7},   {100, 105.3},
                          {125, 130.8}, {150, 155.2}, {200, 204.7}, {250, 254.2}, {300, 304.7}};

double pipeVelocity(double litresPerMinute, double inner) {
  const double dm = inner / 1000;
  return litresPerMinute / 60000 / (kPi * dm * dm / 4);
}

TEST_F(Calculator, RoundDuctPageAgainstDarcyWeisbach) {
  dmeas();
  run("window 4146 tab 1\nwindow 4150 set 1510 10\nwindow 4150 enter 1510\nwindow 4150 set 1503 0.10\n"
      "window 4150 enter 1503\n");
  auto* p = page<ACD_CDMasMaruDuct>(1);
  ASSERT_NE(p, nullptr);
  ASSERT_EQ(p->CtlText(IDC_DMAS_LOSS_UNIT), "[㎜Aq/m]");
  // The listed diameters: 100 to 325 by 25, 350 to 1050 by 50, 1100 to 9900 by 100.
  auto listed = [](int d) {
    if (d <= 100) return 100;
    if (d <= 325) return (d + 24) / 25 * 25;
    if (d <= 350) return 350;
    if (d <= 1050) return (d + 49) / 50 * 50;
    if (d <= 1100) return 1100;
    return (d + 99) / 100 * 100;
  };
  // The air volume whose loss at 0.10 mmAq/m needs 349.5 mm: the search to the millimetre must
  // ask for 350, the first diameter of the second range, and the list must offer that one itself.
  double lo = 500, hi = 5000;
  for (int i = 0; i < 100; ++i) {
    const double mid = (lo + hi) / 2;
    (roundDuct(mid, 349.5).r < 0.10 ? lo : hi) = mid;
  }
  const int atRange = static_cast<int>(std::lround(lo));
  for (int q : {2000, atRange, 12000}) {
    SCOPED_TRACE(q);
    run("window 4150 set 1522 " + std::to_string(q) + "\nwindow 4150 enter 1522\n");
    int required = 100;
    while (roundDuct(q, required).r > 0.10 || roundDuct(q, required).v > 10) ++required;
    if (q == atRange) {
      EXPECT_EQ(required, 350);
    }
    EXPECT_EQ(p->CtlText(IDC_DMAS_SIZE), sizeLabel("Ｄ", listed(required)));
    // The loss and velocity shown are the required diameter's.
    EXPECT_NEAR(num(p->CtlText(IDC_DMAS_R)), roundDuct(q, required).r, 0.006);
    EXPECT_NEAR(num(p->CtlText(IDC_DMAS_V)), roundDuct(q, required).v, 0.006);
  }
}

// The compact round page shows the listed diameter in its entry and computes for that diameter,
// not for the required one; a diameter typed in is computed as it stands.
TEST_F(Calculator, CompactRoundDuctPageComputesForTheListedDiameter) {
  dmeas();
  dmeas(502);   // the compact layout
  run("window 4147 tab 1\nwindow 4151 set 1510 10\nwindow 4151 enter 1510\nwindow 4151 set 1503 0.10\n"
      "window 4151 enter 1503\nwindow 4151 set 1522 2000\nwindow 4151 enter 1522\n");
  auto* p = page<ACD_CDMasMaruDuctS>(1);
  ASSERT_NE(p, nullptr);
  int required = 100;
  while (roundDuct(2000, required).r > 0.10 || roundDuct(2000, required).v > 10) ++required;
  ASSERT_GT(required, 350);
  ASSERT_LE(required, 400);
  EXPECT_EQ(p->CtlText(IDC_DMAS_EDIT_D), "400");
  EXPECT_NEAR(num(p->CtlText(IDC_DMAS_R)), roundDuct(2000, 400).r, 0.006);
  EXPECT_NEAR(num(p->CtlText(IDC_DMAS_V)), roundDuct(2000, 400).v, 0.006);
  run("window 4151 set 1551 315\nwindow 4151 enter 1551\n");
  EXPECT_NEAR(num(p->CtlText(IDC_DMAS_R)), roundDuct(2000, 315).r, 0.006);
  EXPECT_NEAR(num(p->CtlText(IDC_DMAS_V)), roundDuct(2000, 315).v, 0.006);
}

TEST_F(Calculator, WaterPageAgainstDarcyWeisbach) {
  dmeas();
  run("window 4146 tab 2\n");
  auto* p = page<ACD_CDMasMizuPipe>(2);
  ASSERT_NE(p, nullptr);
  ASSERT_EQ(p->CtlText(IDC_DMAS_LOSS_UNIT), "[㎜Aq/m]");
  // Water at ε 0.3 mm, ρ 998.2, ν 1e-6; the limit rows 20 A 1.0, 50 A 2.0, 125 A 3.5 m/s, each
  // from its size on; sizes below 20 A are never picked.
  auto limitOf = [](int size) { return size >= 125 ? 3.5 : size >= 50 ? 2.0 : size >= 20 ? 1.0 : -1.0; };
  auto loss = [](double q, double inner) {
    return dropPa(pipeVelocity(q, inner), inner / 1000, 0.3, 1e-6, 998.2) / kG;
  };
  auto pick = [&](double q, double maxLoss) {
    for (const PipeRow& r : kPipes) {
      if (limitOf(r.size) < 0 || pipeVelocity(q, r.inner) > limitOf(r.size)) continue;
      if (maxLoss > 0 && loss(q, r.inner) > maxLoss) continue;
      return r;
    }
    return PipeRow{0, 0};
  };
  struct Case {
    int flow;
    bool lossOn;
  } cases[] = {
      {400, true},
      {1500, true},
      // 50 A at 1.5 m/s: its own row's 2.0 applies there, not the 1.0 of 20 A that rejects 40 A.
      {static_cast<int>(std::lround(1.5 * kPi * 0.0529 * 0.0529 / 4 * 60000)), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flow);
    if (!c.lossOn) run("window 4152 press 1504\n");
    run("window 4152 set 1502 " + std::to_string(c.flow) + "\nwindow 4152 enter 1502\n");
    const PipeRow want = pick(c.flow, c.lossOn ? 40 : 0);
    if (!c.lossOn) {
      EXPECT_EQ(want.size, 50);
    }
    EXPECT_EQ(p->CtlText(IDC_DMAS_SIZE), sizeLabel("Ａ", want.size));
    EXPECT_NEAR(num(p->CtlText(IDC_DMAS_R)), loss(c.flow, want.inner), 0.006);
    EXPECT_NEAR(num(p->CtlText(IDC_DMAS_PIPE_V)), pipeVelocity(c.flow, want.inner), 0.006);
    char limit[16];
    std::snprintf(limit, sizeof limit, "%.1f", limitOf(want.size));
    EXPECT_EQ(p->CtlText(IDC_DMAS_VLIMIT_LABEL), limit);
  }
}

TEST_F(Calculator, SteamPageAgainstDarcyWeisbach) {
  dmeas();
  run("window 4146 tab 3\n");
  auto* p = page<ACD_CDMasJyokiPipe>(3);
  ASSERT_NE(p, nullptr);
  // Steam of 0.598 kg/m3 and ν 0.2e-4 at atmospheric pressure, taken as an ideal gas at the gauge
  // pressure (kgf/cm2): denser by (p + 1.0332) / 1.0332, its kinematic viscosity smaller by as
  // much. The loss is in kgf/cm2 per 100 m.
  const double pressure = 1.0, factor = (pressure + 1.0332) / 1.0332;
  const double rho = 0.598 * factor, nu = 0.2e-4 / factor;
  auto velocity = [&](double kgh, double inner) {
    const double dm = inner / 1000;
    return kgh / 3600 / rho / (kPi * dm * dm / 4);
  };
  auto loss = [&](double kgh, double inner) {
    return dropPa(velocity(kgh, inner), inner / 1000, 0.045, nu, rho) * 100 / 98066.5;
  };
  // Limits by exact size: forward 40 m/s from 20 to 100 A; reverse 6.6, 7.5, then 8.7 to 50 A and
  // none above; a size without a row has no limit.
  auto limitOf = [](int mode, int size) {
    const int sizes[8] = {20, 25, 32, 40, 50, 65, 80, 100};
    const double reverse[8] = {6.6, 7.5, 8.7, 8.7, 8.7, 0, 0, 0};
    for (int i = 0; i < 8; ++i)
      if (sizes[i] == size) return mode == 0 ? 40.0 : reverse[i];
    return -1.0;
  };
  auto pick = [&](int mode, double kgh) {
    for (const PipeRow& r : kPipes) {
      if (limitOf(mode, r.size) > 0 && velocity(kgh, r.inner) > limitOf(mode, r.size)) continue;
      if (loss(kgh, r.inner) > 0.10) continue;
      return r;
    }
    return PipeRow{0, 0};
  };
  // In reverse slope, 40 A at 8.65 m/s: within its row's 8.7, while 32 A runs faster than that.
  const int at40 = static_cast<int>(std::lround(8.65 * rho * kPi * 0.0416 * 0.0416 / 4 * 3600));
  struct Case {
    int mode, flow;
  } cases[] = {{0, 50}, {0, 400}, {1, 100}, {1, at40}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flow);
    run(std::string("window 4144 press ") + (c.mode == 0 ? "1501" : "1505") + "\nwindow 4144 set 1502 " +
        std::to_string(c.flow) + "\nwindow 4144 enter 1502\n");
    const PipeRow want = pick(c.mode, c.flow);
    EXPECT_EQ(p->CtlText(IDC_DMAS_SIZE), sizeLabel("Ａ", want.size));
    EXPECT_NEAR(num(p->CtlText(IDC_DMAS_R)), loss(c.flow, want.inner), 0.006);
    EXPECT_NEAR(num(p->CtlText(IDC_DMAS_PIPE_V)), velocity(c.flow, want.inner), 0.006);
    char limit[16] = "";
    if (limitOf(c.mode, want.size) >= 0) std::snprintf(limit, sizeof limit, "%.1f", limitOf(c.mode, want.size));
    EXPECT_EQ(p->CtlText(IDC_DMAS_VLIMIT_LABEL), limit);
  }
}

// The condensate page's buttons clicked in turn: each table's 25 A figure of its first row and its
// last cell, the
// figures right-aligned to six characters in the low-pressure tables and seven in the others.
TEST_F(Calculator, CondensatePageShowsEachTable) {
  dmeas();
  run("window 4146 tab 4\n");
  auto* p = page<ACD_CDMasKansuiHyou>(4);
  ASSERT_NE(p, nullptr);
  struct Case {
    int button, rows, cols;
    int col;            // the 25 A column
    const char* first;  // its first row
    const char* last;   // the last row's last column
  } cases[] = {
      {1594, 11, 12, 4, "    51", "19,900"},
      {1595, 10, 11, 3, "     60", "100,000"},
      {1596, 10, 11, 3, "     65", ""},
      {1597, 11, 11, 3, "     74", "265,000"},
      {1593, 16, 13, 4, "    57", "19,900"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    run("window 4148 press " + std::to_string(c.button) + "\n");
    C_CSpreadSheet& g = p->Grid();
    EXPECT_EQ(g.GetMaxRows(), c.rows);
    EXPECT_EQ(g.GetMaxCols(), c.cols);
    EXPECT_EQ(g.GetText(c.col, 2), c.first);
    EXPECT_EQ(g.GetText(c.cols, c.rows), c.last);
    EXPECT_EQ(p->SendDlgItemMessage(c.button, BM_GETSTATE) & BST_PUSHED, BST_PUSHED);
  }
}

}  // namespace
