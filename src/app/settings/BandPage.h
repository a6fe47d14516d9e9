#pragma once

#include "app/common/MainPage.h"
#include "core/model/BandRange.h"
#include "core/util/Signal.h"

#include <array>

class QComboBox;

namespace ktr {
struct Codeplug;
class RadioSettings;
} // namespace ktr

namespace ktr::app {

// The "其它功能" page: the receive and transmit ranges of the radio's two bands, each picked from
// its list of known ranges. The lists grow only through a radio read or an opened file.
class BandPage : public MainPage {
    Q_OBJECT
public:
    explicit BandPage(Codeplug& codeplug, QWidget* parent = nullptr);

    // Shows every list and its selection.
    void load() override;

private:
    void showBand(BandField field);

    RadioSettings& settings_;
    std::array<QComboBox*, kBandFieldCount> lists_{};
    ScopedConnection bandChanged_;
};

} // namespace ktr::app
