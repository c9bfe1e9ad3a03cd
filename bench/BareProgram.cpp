// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of the JSON start-up timing: a plain C++ program that writes one line and ends.
#include <iostream>

int main() {
    std::cout << "{}\n";
    return 0;
}
