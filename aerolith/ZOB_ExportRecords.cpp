// The part engine's parameter records carried by this library: their inline members come with
// the header (compiled and exported here), and the standard vector of static-pressure rows is
// instantiated here with them.
#include "zob_records.h"

template class std::vector<ZOB_CSeiatuRec>;
