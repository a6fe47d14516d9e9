#include "shell/ProductInfo.h"
#include "shell/ProgramIcon.h"
#include "shell/Tform1.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(ktr::app::product::kApplicationTitle));
    QApplication::setWindowIcon(ktr::app::programIcon());

    // Everything the program keeps (myini.ini, language packs, manual) is next to it.
    ktr::app::Tform1 form(QApplication::applicationDirPath());
    form.show();
    return app.exec();
}
