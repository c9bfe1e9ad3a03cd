// SPDX-License-Identifier: GPL-3.0-or-later
#include "b/B.h"

int a() {
    return b();
}
