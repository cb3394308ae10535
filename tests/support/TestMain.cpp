// SPDX-License-Identifier: GPL-3.0-or-later
// The main of every test program: the tests run in a home of their own.

#include "tests/support/OwnHome.h"

#include <cstdio>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    const merlin::test::OwnHome home;
    if (home.Root().empty()) {
        std::perror("no temporary home for the tests");
        return 1;
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
