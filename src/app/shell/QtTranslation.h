#pragma once

#include <QTranslator>

namespace ktr::app {

// Qt's own texts (the standard buttons, the file dialogs) in the interface language, from
// Qt's translation files: qtbase_zh_CN for the Simplified Chinese and the built-in texts,
// qtbase_zh_TW for Traditional Chinese, none for English. A missing file leaves Qt's English
// texts and is no error.
class QtTranslation {
public:
    QtTranslation() = default;
    QtTranslation(const QtTranslation&) = delete;
    QtTranslation& operator=(const QtTranslation&) = delete;
    ~QtTranslation();

    // language as the language menu numbers it (0 built-in texts, 1 to 3).
    void follow(int language);

private:
    QTranslator translator_;
    bool installed_ = false;
    int followed_ = -1; // the language followed last; none yet
};

} // namespace ktr::app
