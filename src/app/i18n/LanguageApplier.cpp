#include "i18n/LanguageApplier.h"

namespace ktr::app {

void applyLanguage(Tform1& /*form*/, const QString& /*name*/) {
    // Language packs are not applied yet: the built-in texts stay.
}

} // namespace ktr::app
