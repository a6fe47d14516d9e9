/*
 * Describes the channel file's open and save dialogs, shows the desktop's dialogs for a FileKind,
 * and completes a name typed without an extension. Both channel kinds share one filter and the
 * suffix, and neither asks before a save overwrites.
 */
#include "app/shell/FileDialogs.h"

#include <QFileDialog>
#include <QFileInfo>

namespace ktr::app {
namespace {

const QString& channelFilter() {
    // A function-local static, built on the first call and shared after.
    static const QString text = QStringLiteral("DRV-524  文件 (*.vkx)");
    return text;
}

const QString kChannelSuffix = QStringLiteral("vkx");

} // namespace

FileKind FileDialogs::openChannelFile() {
    return {QObject::tr("打开"), channelFilter(), kChannelSuffix, false};
}

FileKind FileDialogs::saveChannelFile() {
    // The file is replaced without asking.
    return {QObject::tr("保存"), channelFilter(), kChannelSuffix, false};
}

QString QtFileDialogs::openFileName(QWidget* parent, const FileKind& kind) {
    // getOpenFileName accepts only existing files.
    return QFileDialog::getOpenFileName(parent, kind.title, kind.folder, kind.filter);
}

QString QtFileDialogs::saveFileName(QWidget* parent, const FileKind& kind) {
    QFileDialog dialog(parent, kind.title, kind.folder, kind.filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(kind.suffix);
    // confirmOverwrite false, as both channel kinds give, sets DontConfirmOverwrite.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !kind.confirmOverwrite);
    // Rejected or no selection gives an empty name, which callers read as a cancel.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString withSuffix(const QString& path, const QString& suffix) {
    // "/x/radio" becomes "/x/radio.vkx"; "/x/radio.bak" is kept; empty stays empty so a cancel
    // remains a cancel.
    if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty())
        return path;
    return path + u'.' + suffix;
}

QString withChannelFileSuffix(const QString& path) {
    return withSuffix(path, kChannelSuffix);
}

} // namespace ktr::app
