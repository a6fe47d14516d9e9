#include "app/shell/MainWindow.h"

#include "app/common/AccessibleNames.h"
#include "app/common/ErrorDisplay.h"
#include "app/common/MenuMnemonics.h"
#include "app/common/ProductInfo.h"
#include "app/common/QtText.h"
#include "app/common/WindowPlacement.h"
#include "app/editor/ChannelEditPage.h"
#include "app/editor/SingleChannelPage.h"
#include "app/language/LanguageApplier.h"
#include "app/settings/DtmfPage.h"
#include "app/shell/AboutDialog.h"
#include "app/shell/AutoBackups.h"
#include "app/shell/BackupsDialog.h"
#include "app/shell/ChannelRowCommands.h"
#include "app/shell/Confirmations.h"
#include "app/shell/EditCommands.h"
#include "app/shell/EditSteps.h"
#include "app/shell/ExchangeCommands.h"
#include "app/shell/FileCommands.h"
#include "app/shell/FileDialogs.h"
#include "app/shell/FirstFrame.h"
#include "app/shell/HelpManual.h"
#include "app/shell/HelpWindow.h"
#include "app/shell/MessageDialog.h"
#include "app/shell/ProgramIcon.h"
#include "app/shell/SerialPortsDialog.h"
#include "app/shell/ShellOptions.h"
#include "app/shell/Skins.h"
#include "app/shell/TransferCommands.h"
#include "app/shell/TrayIcon.h"
#include "app/shell/WindowCaption.h"
#include "app/transfer/TransferDialog.h"
#include "app/widgets/TextGrid.h"
#include "serial/SerialLink.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <optional>

namespace ktr::app {
namespace {

constexpr std::array<BandField, kBandFieldCount> kBandFields{
    BandField::band1Rx, BandField::band1Tx, BandField::band2Rx, BandField::band2Tx};
constexpr int kStatusMessageMs = 15000;

// The first control of the page that Tab reaches.
void focusFirstControl(QWidget& page) {
    for (QWidget* w = page.nextInFocusChain(); w && w != &page; w = w->nextInFocusChain()) {
        if (page.isAncestorOf(w) && w->isVisible() && w->isEnabled() &&
            (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy()) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

} // namespace

MainWindow::MainWindow(const QString& appDir, QWidget* parent)
    : MainWindow(ProgramFiles::inFolder(appDir), parent) {}

MainWindow::MainWindow(ProgramFiles files, QWidget* parent)
    : QMainWindow(parent), files_(std::move(files)) {
    setObjectName(QStringLiteral("MainWindow"));
    // A file we cannot take is reported; the program starts with the defaults.
    runShowingError(nullptr, [this] { config_ = loadConfig(nativePath(files_.configFile)); });
    // Qt's translation goes in before any widget exists: installed later, it tells every
    // widget of the window that the language changed. The show step then finds it in place.
    qtTranslation_.follow(ShellOptions::validLanguage(config_.lang));
    // The style too: widgets that keep a style of their own build on the one they find.
    applySkin(*qApp, ShellOptions::validSkin(config_.skin));
    // Every window shown from now on names its controls by their labels for screen readers.
    installControlNaming();
    buildWindow();
    restoreConfiguration();

    aboutDialog_ = new AboutDialog(this);
    transferDialog_ = new TransferDialog(codeplug_, *serialLink_, this);
    transferDialog_->setCommMode(options_->commMode());
    transferDialog_->setFast(options_->fastTransfer());
    transferDialog_->setVerify(config_.verify);
    transferDialog_->setKeepRadioChoice(config_.keepRadio);
    transferDialog_->setRadioKeeper(
        [this](const Codeplug& radio) { return backups_->keepRadio(radio); });
    messageDialog_ = new MessageDialog(this);
    confirmations_ = std::make_unique<Confirmations>(*messageDialog_, codeplug_, history_, pages_);
    fileCommands_ = std::make_unique<FileCommands>(*this, codeplug_, history_, pages_,
                                                   *confirmations_, *caption_);
    fileCommands_->setLastFolder(QString::fromStdString(config_.lastFolder));
    exchangeCommands_ =
        std::make_unique<ExchangeCommands>(*this, codeplug_, history_, pages_, *fileCommands_);
    transferCommands_ = std::make_unique<TransferCommands>(
        codeplug_, history_, pages_, *transferDialog_, *confirmations_,
        TransferCommands::Triggers{menus_.read, menus_.write, toolBar_.read, toolBar_.write,
                                   menus_.compareRadio});
    transferCommands_->setPort(
        *serialLink_,
        [this] {
            PortError why;
            serialLink_->probe(&why);
            return why;
        },
        [this] { return serialLink_->device().toStdString(); });
    editCommands_ = std::make_unique<EditCommands>(history_, pages_, *menus_.undo, *menus_.redo,
                                                   [this] { caption_->followRestoredState(); });
    channelRowCommands_ = std::make_unique<ChannelRowCommands>(
        codeplug_, history_, pages_,
        ChannelRowCommands::Actions{menus_.copyChannels, menus_.cutChannels, menus_.pasteChannels,
                                    menus_.insertChannelRow, menus_.deleteChannelRow},
        *this);
    editSteps_ = std::make_unique<EditSteps>(
        history_, std::array<QAction*, 2>{menus_.undo, menus_.redo}, nullptr);
    backups_ = std::make_unique<AutoBackups>(
        codeplug_, history_, BackupFolder(nativePath(files_.backupFolder)), *statusBar());
    wireCommands();
}

MainWindow::~MainWindow() {
    saveAtExit();
    editSteps_.reset(); // it watches every event, and holds the menu's commands
    // The pages subscribe to the codeplug; they go before it does.
    qDeleteAll(findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
}

TextWindows MainWindow::textWindows() {
    TextWindows windows; // in the order of TextWindow
    windows.windows = {this, aboutDialog_, transferDialog_, messageDialog_};
    return windows;
}

PendingAction MainWindow::pendingAction() const {
    return confirmations_->pendingAction();
}

void MainWindow::openFile(const QString& path) {
    fileCommands_->openFile(path);
}

void MainWindow::closeForSignal() {
    closingForSignal_ = true;
    close();
}

void MainWindow::setFileDialogs(std::unique_ptr<FileDialogs> dialogs) {
    fileCommands_->setDialogs(std::move(dialogs));
}

void MainWindow::useLinkPort(LinkPort& port, std::function<PortError()> probe) {
    transferCommands_->setPort(port, std::move(probe),
                               [] { return std::string("/dev/ktr640-test"); });
}

void MainWindow::buildWindow() {
    setWindowIcon(programIcon());
    menus_ = MainMenus::build(*menuBar());
    addMissingMnemonics(*menuBar());

    auto* bar = new QToolBar(this);
    addToolBar(Qt::TopToolBarArea, bar);
    toolBar_ = MainToolBar::build(*bar, menus_);

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("pageTabs"));
    setCentralWidget(tabs_);
    pages_ = MainPages::create(codeplug_, *tabs_);

    statusPanel_ = new QLabel(product::statusLine(), this);
    statusPanel_->setObjectName(QStringLiteral("statusText"));
    statusBar()->setObjectName(QStringLiteral("statusBar"));
    statusBar()->setSizeGripEnabled(false);
    statusBar()->addWidget(statusPanel_, 1);

    serialLink_ = new SerialLink(this);
    serialLink_->setObjectName(QStringLiteral("serialLink"));
    options_ = new ShellOptions(menus_, this);
    tray_ = new TrayIcon(*this);
    toolBar_.toTrayItem->setVisible(TrayIcon::available());
    caption_ = std::make_unique<WindowCaption>(*this, codeplug_, history_);

    // The standard client area (below the menu bar) is the smallest the window gets; it grows
    // from there, and the grid and the pages with it.
    setMinimumSize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());
    resize(minimumSize());
    wirePages();
}

void MainWindow::wirePages() {
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int index) {
        completePages(); // a page asked for before its turn is built now
        pages_.activate(index);
    });

    ChannelEditPage* grid = pages_.channelEdit;
    connect(grid, &ChannelEditPage::openChannelPage, this, [this](int row) {
        tabs_->setCurrentIndex(kSingleChannelPage);
        pages_.singleChannel->setChannelNumber(row);
    });
    connect(grid, &ChannelEditPage::clearChannelsRequested, this,
            [this] { confirmations_->ask(PendingAction::ClearChannels); });
    clampedEntries_ =
        ScopedConnection(codeplug_.channels.frequencyClamped, [this](const ClampedEntry& entry) {
            statusBar()->showMessage(toQString(clampedEntryText(entry, codeplug_.texts)),
                                     kStatusMessageMs);
        });

    connect(options_, &ShellOptions::portSelected, serialLink_, &SerialLink::setCommPort);
    connect(options_, &ShellOptions::commModeSelected, this, &MainWindow::onCommModeSelected);
    connect(options_, &ShellOptions::fastTransferSelected, this, [this](bool fast) {
        if (transferDialog_)
            transferDialog_->setFast(fast);
    });
    connect(options_, &ShellOptions::skinSelected, this, [](int skin) { applySkin(*qApp, skin); });
    connect(options_, &ShellOptions::languageSelected, this, &MainWindow::onLanguageSelected);
}

void MainWindow::wireLatePages() {
    ChannelEditPage* grid = pages_.channelEdit;
    SingleChannelPage* single = pages_.singleChannel;
    connect(grid, &ChannelEditPage::channelActivated, single, &SingleChannelPage::setChannelNumber);
    connect(single, &SingleChannelPage::editEntered, grid,
            [grid](int row, int) { grid->selectCell(grid->grid()->col(), row); });
    connect(transferDialog_, &TransferDialog::shown, pages_.dtmf, &DtmfPage::hideCallListEditor);
    connect(transferDialog_, &TransferDialog::channelsRead, single,
            &SingleChannelPage::showChannel);
}

void MainWindow::completePages() {
    const std::vector<MainPage*> built = pages_.buildRest(codeplug_);
    if (built.empty())
        return;
    wireLatePages();
    // Built from the codeplug as it is now: what the show step put there is shown, and nothing
    // of it is put again (a file opened meanwhile keeps its call list).
    for (MainPage* page : built) {
        page->setCommMode(options_->commMode());
        if (pack_) {
            applyPackWithin(*pack_, *page);
            page->load();
        }
    }
    if (shown_)
        nameControlsByLabels(*this);
}

void MainWindow::wireCommands() {
    connect(menus_.newFile, &QAction::triggered, this, [this] { fileCommands_->newFile(); });
    connect(menus_.open, &QAction::triggered, this, [this] { fileCommands_->open(); });
    connect(menus_.save, &QAction::triggered, this, [this] { fileCommands_->save(); });
    connect(menus_.backups, &QAction::triggered, this, &MainWindow::showBackups);
    connect(menus_.compareRadio, &QAction::triggered, this,
            [this] { transferCommands_->compareWithRadio(); });
    connect(menus_.importCsv, &QAction::triggered, this,
            [this] { exchangeCommands_->importCsv(); });
    connect(menus_.exportCsv, &QAction::triggered, this,
            [this] { exchangeCommands_->exportCsv(); });
    connect(menus_.print, &QAction::triggered, this, [this] { exchangeCommands_->print(); });
    connect(menus_.exportPdf, &QAction::triggered, this,
            [this] { exchangeCommands_->exportPdf(); });
    connect(menus_.exit, &QAction::triggered, this, &QWidget::close);
    connect(menus_.read, &QAction::triggered, this, [this] { transferCommands_->read(); });
    connect(menus_.write, &QAction::triggered, this, [this] { transferCommands_->write(); });
    for (std::size_t i = 0; i < menus_.pages.size(); ++i)
        connect(menus_.pages[i], &QAction::triggered, this, [this, i] {
            const int index = static_cast<int>(i);
            if (tabs_->currentIndex() == index)
                focusFirstControl(*tabs_->currentWidget()); // shown already: the keys go there
            else
                tabs_->setCurrentIndex(index);
        });
    connect(menus_.helpContents, &QAction::triggered, this, &MainWindow::showHelp);
    connect(menus_.about, &QAction::triggered, aboutDialog_, &QDialog::exec);
    connect(toolBar_.toTray, &QToolButton::clicked, tray_, &TrayIcon::minimiseToTray);

    connect(transferDialog_, &TransferDialog::transferStarting, this, [this] {
        if (transferDialog_->direction() == TransferDirection::Write)
            backups_->beforeWrite();
    });
    connect(transferDialog_, &TransferDialog::transferFinished, this, [this](bool ok) {
        if (transferDialog_->scratch()) {
            // Compare with radio: the read is done, the comparison follows the dialog.
            if (ok)
                transferDialog_->accept();
        } else if (transferDialog_->direction() == TransferDirection::Read) {
            fileCommands_->forgetCurrentFile(); // the codeplug is the radio's now
            pages_.loadAll();
            if (ok) {
                history_.markSaved(); // what the radio holds is no unsaved work
                backups_->afterRead();
            }
        }
        transferCommands_->reportOutcome(ok);
    });
    connect(menus_.testConnection, &QAction::triggered, this,
            [this] { transferCommands_->testConnection(); });
    connect(menus_.serialPorts, &QAction::triggered, this, &MainWindow::chooseSerialPorts);
}

void MainWindow::restoreConfiguration() {
    codeplug_.channels.setCurrentRow(1);
    codeplug_.channels.setCurrentColumn(1);

    // myini.ini was read before the window was built.
    serialLink_->setPortDevices(config_.portDevices);
    options_->selectPort(ShellOptions::validPort(config_.com));
    options_->selectCommMode(ShellOptions::validMode(config_.commode));
    options_->selectFastTransfer(config_.fast);
    options_->selectSkin(ShellOptions::validSkin(config_.skin));
    options_->setLanguage(config_.lang);
    for (std::size_t i = 0; i < kBandFields.size(); ++i)
        codeplug_.settings.setBandList(kBandFields[i], config_.bands[i]);
}

void MainWindow::showEvent(QShowEvent* event) {
    if (!shown_) {
        shown_ = true;
        placeWindow();
        prepareFirstShow();
        afterFirstFrame(*this, [this] { completePages(); });
    }
    QMainWindow::showEvent(event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (!closingForSignal_ && !fileCommands_->settleUnsavedWork()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

void MainWindow::placeWindow() {
    // Where the user left it, unless no screen shows that place any more (a monitor was
    // unplugged): then centred, as on a first start. Never larger than the screens together,
    // whatever myini.ini says.
    const auto& place = config_.window;
    if (!place) {
        centreOnScreen(*this);
        return;
    }
    const QScreen* screen = QGuiApplication::screenAt(QPoint(place->x, place->y));
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    QSize size(place->width, place->height);
    if (screen)
        size = size.boundedTo(screen->availableVirtualGeometry().size());
    const QRect area(QPoint(place->x, place->y), size.expandedTo(minimumSize()));
    if (QGuiApplication::screenAt(area.center())) {
        setGeometry(area);
    } else {
        resize(area.size());
        centreOnScreen(*this);
    }
    if (place->maximised)
        setWindowState(windowState() | Qt::WindowMaximized);
}

void MainWindow::prepareFirstShow() {
    if (pages_.dtmf)
        pages_.dtmf->initialiseOnShow();
    else
        DtmfPage::resetStartupTexts(codeplug_.settings);
    codeplug_.channels.fillLinkColumn();
    tabs_->setCurrentIndex(kChannelEditPage);
    // Each transfer starts with a cleared echo counter of its own.
    const int language = options_->language();
    qtTranslation_.follow(language);
    if (language != ShellOptions::kNoLanguage) {
        loadLanguage(ShellOptions::startupPackName(language));
        pages_.loadAll();
    }
    // The codeplug as start-up leaves it is where undo starts, and nothing to back up.
    history_.clear();
    history_.markSaved();
}

void MainWindow::saveAtExit() {
    backups_->atExit();
    config_.com = options_->comPort();
    config_.commode = static_cast<int>(options_->commMode());
    config_.fast = options_->fastTransfer();
    config_.verify = transferDialog_->verify();
    config_.keepRadio = transferDialog_->keepRadioChoice();
    config_.lastFolder = fileCommands_->lastFolder().toStdString();
    config_.skin = options_->skin();
    config_.lang = options_->language();
    for (std::size_t i = 0; i < kBandFields.size(); ++i)
        config_.bands[i] = codeplug_.settings.bandList(kBandFields[i]);
    if (shown_) {
        const QRect normal = normalGeometry();
        config_.window =
            WindowPlace{normal.x(), normal.y(), normal.width(), normal.height(), isMaximized()};
    }
    const auto store = [this] { storeConfig(nativePath(files_.configFile), config_); };
    if (!closingForSignal_) {
        runShowingError(nullptr, store);
        return;
    }
    try {
        store();
    } catch (const std::exception& error) {
        printError(error);
    }
}

void MainWindow::showHelp() {
    // Always the program's own window: it needs no launcher for HTML files (a session without
    // one did nothing at all), shows the manual alike on every desktop, and follows the
    // interface language. A missing manual does nothing, as before.
    const QString manual = manualPath(files_.dataFolders, options_->language());
    if (manual.isEmpty())
        return;
    if (!helpWindow_)
        helpWindow_ = new HelpWindow(codeplug_.texts, this);
    helpWindow_->showManual(manual, toQString(codeplug_.texts.text(TextId::helpWindowTitle)));
}

void MainWindow::onCommModeSelected(CommMode mode) {
    pages_.setCommMode(mode);
    if (mode == CommMode::SingleHead)
        codeplug_.channels.switchOffAllVox();
    if (transferDialog_)
        transferDialog_->setCommMode(mode);
}

void MainWindow::chooseSerialPorts() {
    SerialPortsDialog dialog(
        config_.portDevices, codeplug_.texts,
        {messageDialog_->okButton()->text(), messageDialog_->cancelButton()->text()}, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Written to the [serial] section of myini.ini at exit, with the rest.
    config_.portDevices = dialog.assigned();
    serialLink_->setPortDevices(config_.portDevices);
}

void MainWindow::loadLanguage(const QString& packName) {
    // A missing pack changes nothing; one that cannot be read is reported and changes nothing.
    std::optional<LanguagePack> pack;
    if (runShowingError(this, [&] { pack = files_.loadPack(packName); }) && pack) {
        applyLanguage(*pack, textWindows(), codeplug_);
        addMissingMnemonics(*menuBar()); // the pack's captions may lack them
        pack_ = std::move(pack);
    }
}

void MainWindow::onLanguageSelected(int language) {
    qtTranslation_.follow(language);
    loadLanguage(ShellOptions::menuPackName(language));
    pages_.loadAll();
    nameControlsByLabels(*this); // names given from texts take the new ones
    // Re-labelled value texts are no edit: no step, and the history stays as it was.
    history_.rebase();
}

void MainWindow::showBackups() {
    BackupsDialog dialog(backups_->folder(), codeplug_.texts, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    fileCommands_->openFile(dialog.chosenFile());
    // Write back to the radio: the write starts only once the backup is what the window holds.
    if (dialog.writeBackChosen() && fileCommands_->currentFile() == dialog.chosenFile())
        transferCommands_->write();
}

} // namespace ktr::app
