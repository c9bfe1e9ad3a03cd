/*
 * Defines b() as the constant 1, which a() passes on.
 */
#include "b/B.h"

int b() {
    return 1;
}
