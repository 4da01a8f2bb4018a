#include "Playaids.h"
