#pragma once

#include <QString>

class QWidget;

namespace ktr::app {

// Asks the user for a channel file. Tests put their own answers in place of the desktop's
// dialogs.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // An existing file to open; empty when the user cancels.
    virtual QString openFileName(QWidget* parent) = 0;
    // A file to save to; empty when the user cancels.
    virtual QString saveFileName(QWidget* parent) = 0;
};

// The desktop's open and save dialogs ("打开" / "保存", one filter for .vkx files).
class QtFileDialogs : public FileDialogs {
public:
    static const QString& filter();

    QString openFileName(QWidget* parent) override;
    QString saveFileName(QWidget* parent) override;
};

// A chosen name without an extension gets ".vkx".
QString withChannelFileSuffix(const QString& path);

} // namespace ktr::app
