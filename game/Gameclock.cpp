#include "Gameclock.h"
