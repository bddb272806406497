// xformkit: the host's transforms and engineering math. This header holds the friction and
// sizing routines of ducts, water pipes and steam pipes and the pipe-size rows exchanged with
// them. Every routine answers 0 on success and non-zero on failure.
//
// Units: air volume in m3/h, water flow in L/min, steam flow in kg/h, sizes and diameters in mm,
// roughness in mm, kinematic viscosity in m2/s, density in kg/m3, velocity in m/s. Friction
// loss of ducts and water pipes is in mmAq/m (the loss in Pa/m divided by the gravity passed);
// that of steam pipes in kgf/cm2 per 100 m.
#pragma once
#include <cstddef>
#include <cstdint>

// One row of a pipe-size table: nominal size and inner diameter in mm.
struct MizuYobikeiNaikei {
  int32_t size;
  int32_t reserved;
  double inner;
};
static_assert(sizeof(MizuYobikeiNaikei) == 16 && offsetof(MizuYobikeiNaikei, inner) == 8);

// One row of a velocity-limit table by pipe size: the nominal size from which the row applies
// (0 ends the table) and the limit velocity (0: no limit).
struct MizuKansizeSeigenV {
  int32_t size;
  int32_t reserved;
  double velocity;
};
static_assert(sizeof(MizuKansizeSeigenV) == 16 && offsetof(MizuKansizeSeigenV, velocity) == 8);

// One row of the steam limit table: nominal size (0 an empty row) and the limit velocities of
// forward slope, reverse slope and risers.
struct JyoukiKansizeSeigenV {
  int32_t size;
  int32_t reserved;
  double velocity[3];
};
static_assert(sizeof(JyoukiKansizeSeigenV) == 32 && offsetof(JyoukiKansizeSeigenV, velocity) == 8);

// A diameter range of round ducts: start, end and step in mm.
struct MaruDuctSize {
  double start;
  double end;
  double step;
};

// Darcy friction factor of a pipe (Colebrook, laminar below Re 2000).
double zgeoFrictionFactor(double reynolds, double relativeRoughness);

// Rectangular duct W x H: friction loss r and mean velocity v.
int zgeoKakuductav(double q, double rough, double nu, double g, double rho, double w, double h, double* r, double* v);
// The smallest other side from `start` by `step` for which a duct with the given side keeps
// within the limits (a limit of 0 is not applied).
int zgeoKakuductsize(double q, double rough, double nu, double g, double rho, double vLimit, double rLimit,
                     double side, double start, double step, double* other);
// Round duct of diameter d.
int zgeoMaruductav(double q, double rough, double nu, double g, double rho, int d, double* r, double* v);
// The smallest diameter of the ranges (each from its start to its end by its step) that keeps
// within the limits.
int zgeoMaruductsize(double q, double rough, double nu, double g, double rho, double vLimit, double rLimit,
                     const MaruDuctSize* ranges, int count, int* d);
// Water pipe of the inner diameter.
int zgeoHaikanav(double q, double rough, double nu, double g, double rho, double inner, double* loss, double* v);
// The smallest nominal size of the table whose loss stays within the maximum (0: not tested)
// and whose velocity within the limit row that applies to it (limits null: not tested; sizes
// below the first limit row are not picked).
int zgeoHaikansize(double q, double rough, double nu, double g, double rho, double maxLoss,
                   const MizuYobikeiNaikei* table, int count, const MizuKansizeSeigenV* limits, int* size);
// Steam pipe: loss, the steam density at the gauge pressure (the second value) and velocity.
int zgeoJyoukiav(double rough, double nu, double g, double rho, double q, double pressure, double inner, double* loss,
                 double* density, double* v);
// The smallest nominal size within the maximum loss (0: not tested) and the velocity limit of the
// slope mode (0 forward, 1 reverse, 2 riser) in the limit row of its size (a limit of 0, or no
// row of the size: not tested).
int zgeoJyoukisize(int mode, double rough, double nu, double g, double rho, double maxLoss,
                   const MizuYobikeiNaikei* table, int count, const JyoukiKansizeSeigenV* limits, double q,
                   double pressure, int* size);
