#pragma once
// The one Qt application object of a test program: made on first use and kept
// until the program ends, since Qt allows one per process.

#include <QApplication>

namespace hb::test {

inline void EnsureQtApplication()
{
    if (QCoreApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "hourbook_test";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}

} // namespace hb::test
