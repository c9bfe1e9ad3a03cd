#include "b/B.h"

int a() {
    return b();
}
