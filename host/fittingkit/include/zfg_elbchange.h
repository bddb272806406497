// Whether the corner of a run may change its form: zfigGetRootElbChangeable (system class,
// usage row) answers 1 when the part engine can build a run's right-angle corner of that usage in
// another form than its plain one (the routing commands then offer the corner patterns), 0 when
// the corner is fixed.
//
//   classes 2 and 3 (rectangular and round ducts)   1: the duct elbows come in every form
//   class 0 (piping)                                the usage row of the current drawing's
//                                                   equipment settings: 0 when the row names a
//                                                   four-letter joint family of which the part
//                                                   tables hold no right-angle elbow ("T91L00"
//                                                   or "T91S00"), or a refrigerant usage
//                                                   (category 21) and they hold no "JREIR91S00";
//                                                   else 1 (a row outside the table, a drawing
//                                                   without settings or a row without a family
//                                                   fix nothing)
//   another class: 0
#pragma once
#include <cstdint>

int zfigGetRootElbChangeable(uint8_t sysClass, int16_t usage);
