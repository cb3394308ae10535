// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One QApplication for a whole test program, made on first use.

#include <QApplication>
#include <gtest/gtest.h>

namespace merlin::test {

inline QApplication& EnsureApp() {
    static int argc = 1;
    static char name[] = "merlin-test";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        auto* a = new QApplication(argc, argv);
        a->setStyle(QStringLiteral("Fusion"));
        return a;
    }();
    return *app;
}

// Base of fixtures whose members are widgets: the application exists before they do.
struct QtFixture : ::testing::Test {
    QtFixture() { EnsureApp(); }
};

} // namespace merlin::test
