// The leader-connection records and the 3-D transform record of the host: their copy operators
// come with the headers and are compiled and exported here.
#include "zbl_connect.h"
#include "zlm_trans3d.h"
