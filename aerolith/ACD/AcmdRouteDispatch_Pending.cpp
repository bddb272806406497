// Stand-ins of the handlers and creators that the dispatcher and the point step call and whose
// sources are still on their way: each answers the failure value of its contract and builds
// nothing. The library's own definition takes the place of each as it arrives.
#include "AcmdRouteDispatch.h"
