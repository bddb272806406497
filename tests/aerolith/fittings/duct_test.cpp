#include "fit_fixture.h"
