/*
 * Converts the core's UTF-8 texts and std::filesystem paths to Qt types and back. It also strips
 * mnemonic markers from captions shown where an ampersand would appear literally.
 */
#include "app/common/QtText.h"

#include <QFile>
#include <QRegularExpression>

namespace ktr::app {

QString toQString(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QStringList toQStringList(const std::vector<std::string>& utf8Texts) {
    QStringList list;
    list.reserve(static_cast<qsizetype>(utf8Texts.size()));
    for (const std::string& text : utf8Texts)
        list.append(toQString(text));
    return list;
}

std::filesystem::path nativePath(const QString& path) {
    // QFile::encodeName applies Qt's local 8-bit file-name encoding, so the path's bytes are the
    // ones the file system expects.
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

QString fromNativePath(const std::filesystem::path& path) {
    return QFile::decodeName(QByteArray::fromStdString(path.native()));
}

QString withoutMnemonicMarks(const QString& text) {
    QString result;
    result.reserve(text.size());
    // "a&&b&c" gives "a&bc": each "&&" pair yields one "&", and a lone "&", including a trailing
    // one, is dropped.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'&') {
            result.append(text[i]);
        } else if (i + 1 < text.size() && text[i + 1] == u'&') {
            result.append(u'&');
            ++i;
        }
    }
    return result;
}

QString withoutMnemonics(const QString& text) {
    // Chinese captions carry the key in brackets after the text: "文件(&F)".
    static const QRegularExpression bracketed(QStringLiteral(R"(\s*\(&[^&\s]\))"));
    QString stripped = text;
    stripped.remove(bracketed);
    return withoutMnemonicMarks(stripped);
}

} // namespace ktr::app
