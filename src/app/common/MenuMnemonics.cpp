#include "app/common/MenuMnemonics.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QVariant>

namespace ktr::app {
namespace {

// The caption before the pass and what the pass made of it.
constexpr const char* kPlainCaption = "ktrPlainCaption";
constexpr const char* kMarkedCaption = "ktrMarkedCaption";

bool isLatinLetter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// Letters that say something about the entry: its component name's words first ("serialPorts"
// gives s, p), then their other letters, then the alphabet and the digits.
QString candidateKeys(const QString& objectName) {
    static const QRegularExpression suffix(QStringLiteral("(MenuAction|Action|Menu|Item)$"));
    QString name = objectName;
    name.remove(suffix);
    QString initials;
    QString others;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name[i];
        if (!isLatinLetter(c))
            continue;
        const bool wordStart = i == 0 || c.isUpper() || !isLatinLetter(name[i - 1]);
        (wordStart ? initials : others).append(c.toLower());
    }
    return initials + others + QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789");
}

// Where "&" goes in a Latin caption: a free letter that starts a word, else any free letter;
// -1 when none is free.
qsizetype latinPlace(const QString& caption, const QSet<QChar>& used) {
    qsizetype fallback = -1;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const QChar c = caption[i];
        if (!isLatinLetter(c) || used.contains(c.toLower()))
            continue;
        const bool wordStart = i == 0 || !caption[i - 1].isLetterOrNumber();
        if (wordStart)
            return i;
        if (fallback < 0)
            fallback = i;
    }
    return fallback;
}

QString withAppendedKey(const QString& caption, QChar key) {
    // "(&X)" goes before a trailing ellipsis, as in "备份(&B)...".
    qsizetype end = caption.size();
    while (end > 0 && (caption[end - 1] == u'.' || caption[end - 1] == QChar(0x2026)))
        --end;
    QString marked = caption;
    marked.insert(end, QStringLiteral("(&%1)").arg(key.toUpper()));
    return marked;
}

QString markedCaption(const QString& caption, const QString& objectName, QSet<QChar>& used) {
    if (const qsizetype place = latinPlace(caption, used); place >= 0) {
        used.insert(caption[place].toLower());
        QString marked = caption;
        marked.insert(place, u'&');
        return marked;
    }
    for (const QChar key : candidateKeys(objectName)) {
        if (!used.contains(key)) {
            used.insert(key);
            return withAppendedKey(caption, key);
        }
    }
    return caption; // a menu of more than 36 entries: the rest keep their captions
}

QString nameOf(const QAction& action) {
    if (const QMenu* menu = action.menu())
        return menu->objectName();
    return action.objectName();
}

void markEntries(const QList<QAction*>& actions) {
    // First what an earlier pass added goes, unless the caption was replaced since.
    for (QAction* action : actions) {
        const QVariant marked = action->property(kMarkedCaption);
        if (marked.isValid() && action->text() == marked.toString())
            action->setText(action->property(kPlainCaption).toString());
        action->setProperty(kMarkedCaption, QVariant());
    }
    QSet<QChar> used;
    for (const QAction* action : actions)
        if (const QChar key = mnemonicOf(action->text()); !key.isNull())
            used.insert(key);
    for (QAction* action : actions) {
        const QString caption = action->text();
        if (action->isSeparator() || caption.isEmpty() || !mnemonicOf(caption).isNull() ||
            !action->shortcut().isEmpty())
            continue;
        const QString marked = markedCaption(caption, nameOf(*action), used);
        if (marked == caption)
            continue;
        action->setProperty(kPlainCaption, caption);
        action->setProperty(kMarkedCaption, marked);
        action->setText(marked);
    }
    for (QAction* action : actions)
        if (QMenu* submenu = action->menu())
            addMissingMnemonics(*submenu);
}

} // namespace

QChar mnemonicOf(const QString& caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&')
            continue;
        if (caption[i + 1] == u'&') {
            ++i;
            continue;
        }
        return caption[i + 1].toLower();
    }
    return {};
}

void addMissingMnemonics(QMenuBar& bar) {
    markEntries(bar.actions());
}

void addMissingMnemonics(QMenu& menu) {
    markEntries(menu.actions());
}

} // namespace ktr::app
