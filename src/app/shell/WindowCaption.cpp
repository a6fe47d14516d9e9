#include "shell/WindowCaption.h"

#include "model/Codeplug.h"

#include <QWidget>

namespace ktr::app {
namespace {

constexpr std::array<BandField, 3> kWatched{BandField::band1Rx, BandField::band2Rx,
                                            BandField::band2Tx};

} // namespace

WindowCaption::WindowCaption(QWidget& window, Codeplug& codeplug)
    : window_(window), codeplug_(codeplug) {
    for (std::size_t i = 0; i < kWatched.size(); ++i)
        shown_[i] = codeplug_.settings.bandRange(kWatched[i]);
    window_.setWindowTitle(QString::fromLatin1(kInitialTitle));

    bands_ =
        ScopedConnection(codeplug.settings.bandChanged, [this](BandField) { onBandChanged(); });
    settings_ = ScopedConnection(codeplug.settings.changed, [this](Setting s) {
        if (s == Setting::squelchMode)
            recompute();
    });
    // A language pack rebuilds the squelch-mode list; at start-up, before any band entry has
    // been shown, that must not replace the initial title with an empty range.
    texts_ = ScopedConnection(codeplug.texts.changed, [this] {
        if (computed_)
            recompute();
    });
}

QString WindowCaption::compose(const std::string& band1RxRange) {
    return QStringLiteral("KTR640    [") + QString::fromStdString(band1RxRange) +
           QStringLiteral("]");
}

void WindowCaption::recompute() {
    computed_ = true;
    window_.setWindowTitle(compose(codeplug_.settings.bandRange(BandField::band1Rx)));
}

void WindowCaption::onBandChanged() {
    bool shownEntryChanged = false;
    for (std::size_t i = 0; i < kWatched.size(); ++i) {
        std::string now = codeplug_.settings.bandRange(kWatched[i]);
        if (now != shown_[i]) {
            shown_[i] = std::move(now);
            shownEntryChanged = true;
        }
    }
    if (shownEntryChanged)
        recompute();
}

} // namespace ktr::app
