#include "shell/FileDialogs.h"

#include <QFileDialog>
#include <QFileInfo>

namespace ktr::app {

const QString& QtFileDialogs::filter() {
    static const QString text = QStringLiteral("DRV-524  文件 (*.vkx)");
    return text;
}

QString QtFileDialogs::openFileName(QWidget* parent) {
    // getOpenFileName accepts only existing files.
    return QFileDialog::getOpenFileName(parent, QObject::tr("打开"), QString(), filter());
}

QString QtFileDialogs::saveFileName(QWidget* parent) {
    QFileDialog dialog(parent, QObject::tr("保存"), QString(), filter());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("vkx"));
    // The file is replaced without asking.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString withChannelFileSuffix(const QString& path) {
    if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty())
        return path;
    return path + QStringLiteral(".vkx");
}

} // namespace ktr::app
