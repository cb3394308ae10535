// merlin: the programming window.

#include "KS.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    merlin::CKSApp ks;
    // Arguments after the program's name go to InitInstance; a failed start returns 1 before the
    // event loop runs.
    if (!ks.InitInstance(QApplication::arguments().mid(1)))
        return 1;
    return QApplication::exec();
}
