/*
 * Keeps the main window's title in step with the codeplug. The band-1 receive range makes the
 * base, and the open file's name and an unsaved marker follow it. Band, setting, language, cell
 * and history signals each lead either to a recompute of the base or to an unsaved check. Every
 * change ends in show(), which rebuilds the whole title.
 */
#include "app/shell/WindowCaption.h"

#include "core/model/Codeplug.h"
#include "core/model/EditHistory.h"

#include <QFileInfo>
#include <QWidget>

namespace ktr::app {
namespace {

constexpr std::array<BandField, 3> kWatched{BandField::band1Rx, BandField::band2Rx,
                                            BandField::band2Tx};

} // namespace

WindowCaption::WindowCaption(QWidget& window, Codeplug& codeplug, EditHistory& history)
    : window_(window), codeplug_(codeplug), history_(history),
      base_(QString::fromLatin1(kInitialTitle)) {
    // The entries present at construction are the baseline, so only a later real change to one of
    // them recomputes the title.
    for (std::size_t i = 0; i < kWatched.size(); ++i)
        shown_[i] = codeplug_.settings.bandRange(kWatched[i]);
    // Sets the initial title, before any band is known.
    show();
    // A zero-interval single shot fires once control is back in the event loop.
    check_.setSingleShot(true);
    check_.setInterval(0);
    QObject::connect(&check_, &QTimer::timeout, [this] { checkUnsaved(); });

    bands_ = ScopedConnection(codeplug.settings.bandChanged, [this](BandField) {
        onBandChanged();
        scheduleCheck();
    });
    settings_ = ScopedConnection(codeplug.settings.changed, [this](Setting s) {
        if (s == Setting::squelchMode)
            recompute();
        scheduleCheck();
    });
    // A language pack rebuilds the squelch-mode list; at start-up, before any band entry has
    // been shown, that must not replace the initial title with an empty range.
    texts_ = ScopedConnection(codeplug.texts.changed, [this] {
        if (computed_)
            recompute();
    });
    cells_ = ScopedConnection(codeplug.channels.cellChanged,
                              [this](ChannelStore, int, int) { scheduleCheck(); });
    steps_ = ScopedConnection(history.changed, [this] { scheduleCheck(); });
    // Saved or opened: the title says so at once.
    saved_ = ScopedConnection(history.savedMarked, [this] { checkUnsaved(); });
}

QString WindowCaption::compose(const std::string& band1RxRange) {
    // Example: the range "400-470" gives "KTR640    [400-470]"; an empty range gives empty
    // brackets.
    return QStringLiteral("KTR640    [") + QString::fromStdString(band1RxRange) +
           QStringLiteral("]");
}

void WindowCaption::recompute() {
    computed_ = true;
    base_ = compose(codeplug_.settings.bandRange(BandField::band1Rx));
    show();
}

void WindowCaption::setFile(const QString& path) {
    file_ = path;
    unsaved_ = !history_.matchesSaved();
    show();
}

void WindowCaption::followRestoredState() {
    if (!codeplug_.settings.bandRange(BandField::band1Rx).empty()) {
        recompute();
        return;
    }
    computed_ = false;
    base_ = QString::fromLatin1(kInitialTitle);
    show();
}

void WindowCaption::onBandChanged() {
    bool shownEntryChanged = false;
    for (std::size_t i = 0; i < kWatched.size(); ++i) {
        std::string now = codeplug_.settings.bandRange(kWatched[i]);
        // A band signal that leaves all three entries as they were does not touch the title.
        if (now != shown_[i]) {
            shown_[i] = std::move(now);
            shownEntryChanged = true;
        }
    }
    if (shownEntryChanged)
        recompute();
}

void WindowCaption::scheduleCheck() {
    // Starting the timer only when it is idle folds many changes in one event into one check.
    if (!check_.isActive())
        check_.start();
}

void WindowCaption::checkUnsaved() {
    const bool unsaved = !history_.matchesSaved();
    if (unsaved == unsaved_)
        return;
    unsaved_ = unsaved;
    show();
}

void WindowCaption::show() {
    QString title = base_;
    if (!file_.isEmpty()) {
        // Only the file name follows, without its folders, and the marker appears only while a
        // file is set.
        title += QStringLiteral(" \u2014 ") + QFileInfo(file_).fileName();
        if (unsaved_)
            title += QStringLiteral(" *");
    }
    window_.setWindowTitle(title);
}

} // namespace ktr::app
