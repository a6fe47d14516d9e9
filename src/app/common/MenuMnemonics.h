#pragma once

class QChar;
class QMenuBar;
class QMenu;
class QString;

namespace ktr::app {

// Gives every entry of a menu bar or menu, and of all their submenus, that has neither a
// mnemonic nor a shortcut one of its own, unique within its menu, so every command can be
// reached from the keyboard. A caption with a free Latin letter gets "&" before it (only the
// underline shows); any other gets "(&X)" appended, before a trailing ellipsis, as "文件(&F)".
// Captions that carry a mnemonic stay exactly as they are. Safe to run again after captions
// changed: what an earlier pass added is taken back first.
void addMissingMnemonics(QMenuBar& bar);
void addMissingMnemonics(QMenu& menu);

// The mnemonic letter of a caption, lower case; a null QChar when it has none ("&&" is a
// literal ampersand).
QChar mnemonicOf(const QString& caption);

} // namespace ktr::app
