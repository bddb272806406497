// Water-pipe flow formulas: continuity, Hazen-Williams, Weston, and the two size picks over a
// table of nominal sizes. Free functions without state, exported by name.
//
// Units: flow Q in L/min, inner diameter D in mm, velocity V in m/s, friction loss (slope) I in
// mm of water column per metre, Hazen-Williams coefficient Ch without unit.
#pragma once
#include "bliCAEAR.h"
#include "xformkit.h"

#define ACL_EXPORT __attribute__((visibility("default")))

ACL_EXPORT double aclQuantPerUnitGetQuant(double d, double v);
ACL_EXPORT double aclQuantPerUnitGetKei(double q, double v);
ACL_EXPORT double aclQuantPerUnitGetVer(double q, double d);

// Each writes its result to `out` and answers 1.
ACL_EXPORT int aclHazenWillamsGetKei(double q, double ch, double i, double* out);
ACL_EXPORT int aclHazenWillamsGetQuant(double i, double d, double ch, double* out);
ACL_EXPORT int aclHazenWillamsGetSlpoe1(double q, double ch, double d, double* out);
ACL_EXPORT int aclHazenWillamsGetSlpoe2(double v, double ch, double d, double* out);
ACL_EXPORT int aclHazenWillamsGetSlpoe3(double q, double ch, double v, double* out);
ACL_EXPORT int aclHazenWillamsGetVer(double ch, double d, double i, double* out);
ACL_EXPORT int aclHazenWillamsAppGetVer(double ch, double d, double q, double* out);
ACL_EXPORT int aclWestonGetSlope1(double d, double v, double* out);
ACL_EXPORT int aclWestonGetSlope2(double d, double q, double* out);
ACL_EXPORT int aclWestonGetSlope3(double v, double q, double* out);
ACL_EXPORT int aclWestonGetQuant(double v, double i, double* out);

// The smallest nominal size of the table (walked in table order) whose velocity stays within
// the limit row of its size (limits: four rows, or null for no velocity test) and whose slope
// stays within `maxSlope` (0: no slope test). 1 with the size in `out`; 0 when nothing fits
// (out 0), when both tests are off (out untouched) or when the slope formula fails.
ACL_EXPORT int aclCalcSizeHazen(double q, double ch, double maxSlope, B_CAEAR<MizuYobikeiNaikei>* table,
                                const MizuKansizeSeigenV* limits, double* out);
// The same with the Weston slope; the coefficient is not used.
ACL_EXPORT int aclCalcSizeWeston(double q, double ch, double maxSlope, B_CAEAR<MizuYobikeiNaikei>* table,
                                 const MizuKansizeSeigenV* limits, double* out);
