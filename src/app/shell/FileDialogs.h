#pragma once

#include <QString>

class QWidget;

namespace ktr::app {

// A kind of file the user picks: how its dialogs are titled and filtered, and how a name typed
// without an extension is completed.
struct FileKind {
    QString title;
    QString filter;
    QString suffix;        // "vkx": added to a saved name that has no extension
    bool confirmOverwrite; // ask before a saved file replaces an existing one
    QString folder{};      // where the dialog starts; empty: where the desktop chooses
};

// Asks the user for a file. Tests put their own answers in place of the desktop's dialogs.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // An existing file to open; empty when the user cancels.
    virtual QString openFileName(QWidget* parent, const FileKind& kind) = 0;
    // A file to save to; empty when the user cancels.
    virtual QString saveFileName(QWidget* parent, const FileKind& kind) = 0;

    // The channel file's dialogs ("打开" / "保存", one filter for .vkx files).
    static FileKind openChannelFile();
    static FileKind saveChannelFile();
};

// The desktop's open and save dialogs.
class QtFileDialogs : public FileDialogs {
public:
    QString openFileName(QWidget* parent, const FileKind& kind) override;
    QString saveFileName(QWidget* parent, const FileKind& kind) override;
};

// A chosen name without an extension gets ".<suffix>" (".vkx" by default).
QString withSuffix(const QString& path, const QString& suffix);
QString withChannelFileSuffix(const QString& path);

} // namespace ktr::app
