#pragma once

#include "app/common/ErrorDisplay.h"
#include "app/language/TextWindows.h"
#include "app/shell/MainMenus.h"
#include "app/shell/MainPages.h"
#include "app/shell/MainToolBar.h"
#include "app/shell/ProgramFiles.h"
#include "app/shell/QtTranslation.h"
#include "core/files/ConfigFile.h"
#include "core/i18n/LanguagePack.h"
#include "core/link/CommMode.h"
#include "core/link/PortError.h"
#include "core/model/Codeplug.h"
#include "core/model/EditHistory.h"

#include <QMainWindow>
#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QTabWidget;

namespace ktr {
class LinkPort;
class SerialLink;
} // namespace ktr

namespace ktr::app {

class AutoBackups;
class ChannelRowCommands;
class Confirmations;
class EditCommands;
class EditSteps;
class ExchangeCommands;
class FileDialogs;
class FileCommands;
class HelpWindow;
class ShellOptions;
class AboutDialog;
class MessageDialog;
class TransferDialog;
class TransferCommands;
class TrayIcon;
class WindowCaption;
enum class PendingAction;

// The main window. It owns the codeplug, the serial control and the dialogs, composes the six
// pages and wires the menus and tool bar to the commands; the commands themselves live in
// their own classes.
//
// Construction runs the creation step (myini.ini: port, mode, skin, language,
// band lists) and then creates the about box, the transfer dialog and the confirmation
// dialog. The first show runs the show step (call list, ">>" column, page 0, language pack);
// the pages behind the first are built once the first frame is out. Destruction writes
// myini.ini back.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // The smallest client area; the window is resizable from there.
    static constexpr int kClientWidth = 798;
    static constexpr int kClientHeight = 596;

    // files: where myini.ini, the language packs and the manual are.
    explicit MainWindow(ProgramFiles files, QWidget* parent = nullptr);
    // Everything in appDir (a portable folder; a scratch folder in tests).
    explicit MainWindow(const QString& appDir, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The codeplug every page shows, and its undo history.
    Codeplug& codeplug() { return codeplug_; }
    EditHistory& history() { return history_; }
    // The main window and its three dialogs, for the language pack.
    TextWindows textWindows();
    // What OK of the confirmation dialog performs next.
    PendingAction pendingAction() const;

    // Open without the dialog: the file named on the command line.
    void openFile(const QString& path);
    // Closes the window as Exit does, for a signal (SIGTERM, Ctrl+C): nobody may be there to
    // answer a message, so what goes wrong at exit is reported on standard error.
    void closeForSignal();

    // Transfers go through another port (tests: a virtual radio on virtual time).
    // The cable test names the device "/dev/ktr640-test".
    void useLinkPort(LinkPort& port, std::function<PortError()> probe);
    // Replaces the desktop's file dialogs (tests answer them directly).
    void setFileDialogs(std::unique_ptr<FileDialogs> dialogs);

protected:
    void showEvent(QShowEvent* event) override;
    // Exit and every other close: work not saved is settled first (not for a signal).
    void closeEvent(QCloseEvent* event) override;

private:
    void buildWindow();
    void wireCommands();
    void wirePages();
    void wireLatePages();
    void completePages();
    void restoreConfiguration();
    void placeWindow();
    void prepareFirstShow();
    void saveAtExit();
    void showHelp();
    void onCommModeSelected(CommMode mode);
    void onLanguageSelected(int language);
    void chooseSerialPorts();
    void showBackups();
    void loadLanguage(const QString& packName);

    const ProgramFiles files_;
    QtTranslation qtTranslation_;
    // Declared first: every page and view subscribes to it, so it must outlive them.
    Codeplug codeplug_;
    // Messages are shown in the interface language for as long as the window lives.
    MessageLanguage messageLanguage_{codeplug_.texts};
    EditHistory history_{codeplug_};
    AppConfig config_;

    MainMenus menus_;
    MainToolBar toolBar_;
    MainPages pages_;
    QTabWidget* tabs_ = nullptr;
    QLabel* statusPanel_ = nullptr;

    SerialLink* serialLink_ = nullptr;
    ShellOptions* options_ = nullptr;
    TrayIcon* tray_ = nullptr;
    std::unique_ptr<WindowCaption> caption_;

    AboutDialog* aboutDialog_ = nullptr;
    TransferDialog* transferDialog_ = nullptr;
    MessageDialog* messageDialog_ = nullptr;
    HelpWindow* helpWindow_ = nullptr;
    std::unique_ptr<Confirmations> confirmations_;
    std::unique_ptr<FileCommands> fileCommands_;
    std::unique_ptr<ExchangeCommands> exchangeCommands_;
    std::unique_ptr<TransferCommands> transferCommands_;
    std::unique_ptr<EditCommands> editCommands_;
    std::unique_ptr<ChannelRowCommands> channelRowCommands_;
    std::unique_ptr<EditSteps> editSteps_;
    std::unique_ptr<AutoBackups> backups_;
    // The language pack applied last, for the pages built after it.
    std::optional<LanguagePack> pack_;
    // A typed frequency pulled onto the band's edge is told on the status bar.
    ScopedConnection clampedEntries_;

    bool shown_ = false;
    bool closingForSignal_ = false;
};

} // namespace ktr::app
