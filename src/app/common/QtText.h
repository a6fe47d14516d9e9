#pragma once

#include <QString>
#include <QStringList>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace ktr::app {

// The core keeps texts as UTF-8 and paths as std::filesystem::path; these cross over to Qt.
QString toQString(std::string_view utf8);
QStringList toQStringList(const std::vector<std::string>& utf8Texts);
// A path as the file system names it (Qt's local 8-bit encoding of file names).
std::filesystem::path nativePath(const QString& path);
// A path from the core as Qt names it.
QString fromNativePath(const std::filesystem::path& path);

// A caption without its mnemonic markers: a single "&" goes and "&&" becomes "&"
// ("频率读出(&R)" -> "频率读出(R)", "E&xit" -> "Exit").
QString withoutMnemonicMarks(const QString& text);
// The same, and a Chinese caption's key in brackets goes with its brackets: "信道编辑(&E)" ->
// "信道编辑". For places where the marker would show or mean nothing (tabs, group titles,
// labels, window titles, table cells).
QString withoutMnemonics(const QString& text);

} // namespace ktr::app
