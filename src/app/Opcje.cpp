#include "app/Opcje.h"
