#include "Boardinput.h"
