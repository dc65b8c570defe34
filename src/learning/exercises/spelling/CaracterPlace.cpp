#include "learning/exercises/spelling/CaracterPlace.h"

REGISTER_COMPONENT(CaracterPlace);
