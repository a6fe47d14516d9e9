/*
 * Keeps timestamped backups of codeplugs in one folder. save reserves a unique name built from the
 * local time, the kind, a sequence number and, for RadioBeforeWrite, an alias label. It writes the
 * channel file there, then prunes the oldest backups beyond the kept count. list recognises
 * backups only through parseName and sorts them newest first, the order pruning relies on, so
 * files of other names are neither listed nor pruned. summariseBackup opens a backup into a
 * scratch codeplug to count its programmed channels and pick its first aliases.
 */
#include "core/files/Backups.h"

#include "core/files/ChannelFile.h"
#include "core/model/Codeplug.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <ctime>
#include <fcntl.h>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <tuple>
#include <unistd.h>

namespace ktr {
namespace fs = std::filesystem;

namespace {

// Every kind, so parseName can match a name's kind text back through backupKindName.
constexpr std::array kKinds = {BackupKind::Read, BackupKind::Write, BackupKind::Exit,
                               BackupKind::RadioBeforeWrite};
constexpr std::string_view kExtension = ".vkx";
// "2026-05-01_14-03-22_": the date, the time and the separators before the kind.
constexpr std::size_t kDateLength = 10;
// 10 date characters, 1 separator and 8 time characters: 19, the length of "dddd-dd-dd_dd-dd-dd".
constexpr std::size_t kStampLength = kDateLength + 1 + 8;

bool allDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "2026-05-01_14-03-22" of the local time.
std::string stampOf(std::chrono::system_clock::time_point when) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    ::localtime_r(&seconds, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d_%H-%M-%S", &local);
    return text;
}

// Each '9' in the shape demands a digit and every other character must match exactly; only the
// shape is checked, so "2026-99-99_99-99-99" passes.
bool isStamp(std::string_view stamp) {
    // dddd-dd-dd_dd-dd-dd
    constexpr std::string_view shape = "9999-99-99_99-99-99";
    if (stamp.size() != shape.size())
        return false;
    for (std::size_t i = 0; i < shape.size(); ++i)
        if (shape[i] == '9' ? !allDigits(stamp.substr(i, 1)) : stamp[i] != shape[i])
            return false;
    return true;
}

std::optional<BackupFile> parseName(const fs::path& path) {
    const std::string name = path.filename().string();
    // The name must be longer than stamp, underscore and extension (24 characters), which leaves
    // at least one character of kind and makes stem[kStampLength] valid.
    if (!name.ends_with(kExtension) || name.size() <= kStampLength + 1 + kExtension.size())
        return std::nullopt;
    const std::string_view stem = std::string_view(name).substr(0, name.size() - kExtension.size());
    const std::string_view stamp = stem.substr(0, kStampLength);
    if (!isStamp(stamp) || stem[kStampLength] != '_')
        return std::nullopt;
    std::string_view rest = stem.substr(kStampLength + 1);

    BackupFile file;
    file.path = path;
    // The label starts at the first underscore after the stamp; kind names hold no underscore, so
    // "radio-2_CALL_RPT-2" splits into "radio-2" and the label "CALL_RPT-2".
    if (const auto underscore = rest.find('_'); underscore != std::string_view::npos) {
        file.label = std::string(rest.substr(underscore + 1));
        rest = rest.substr(0, underscore);
    }
    if (const auto dash = rest.find('-'); dash != std::string_view::npos) {
        const std::string_view number = rest.substr(dash + 1);
        // save writes no "-1" suffix, so a sequence below 2, like one too large for int, makes the
        // name no backup.
        if (number.empty() || !allDigits(number) ||
            std::from_chars(number.data(), number.data() + number.size(), file.sequence).ec !=
                std::errc{} ||
            file.sequence < 2)
            return std::nullopt;
        rest = rest.substr(0, dash);
    }
    const auto kind = std::find_if(kKinds.begin(), kKinds.end(),
                                   [rest](BackupKind k) { return backupKindName(k) == rest; });
    // Only RadioBeforeWrite names carry a label; a labelled name of any other kind is not a
    // backup.
    if (kind == kKinds.end() || (*kind != BackupKind::RadioBeforeWrite && !file.label.empty()))
        return std::nullopt;
    file.kind = *kind;
    file.date = std::string(stamp.substr(0, kDateLength));
    file.time = std::string(stamp.substr(kDateLength + 1));
    // Stored with colons for display: "14-03-22" becomes "14:03:22".
    std::replace(file.time.begin(), file.time.end(), '-', ':');
    return file;
}

// The first aliases as a part of a file name: the characters every file system takes, each
// alias after an underscore.
std::string aliasLabel(const Codeplug& codeplug) {
    // Keeps only capitals, digits, '-' and '+', so "Rpt-2 home" gives "_R-2"; an alias with none
    // of these adds nothing. Underscores are dropped, which keeps the label's split in parseName
    // unambiguous.
    std::string label;
    for (const std::string& alias : firstAliases(codeplug)) {
        std::string part;
        for (const char c : alias)
            if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '+')
                part += c;
        if (!part.empty())
            label += "_" + part;
    }
    return label;
}

// Creates path for this caller alone; false when it exists already.
bool reserve(const fs::path& path) {
    // O_EXCL makes creation fail when the name exists, so two programs racing for one name end up
    // with different files; the file is created readable by its owner alone.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        if (errno == EEXIST)
            return false;
        throw std::runtime_error("Cannot write " + path.string() + ": " +
                                 std::generic_category().message(errno));
    }
    ::close(fd);
    return true;
}

// Compares b before a, so later date, time and sequence come first; the zero-padded date and time
// strings order chronologically as text.
bool newerFirst(const BackupFile& a, const BackupFile& b) {
    return std::tie(b.date, b.time, b.sequence) < std::tie(a.date, a.time, a.sequence);
}

} // namespace

std::string_view backupKindName(BackupKind kind) {
    switch (kind) {
    case BackupKind::Read:
        return "read";
    case BackupKind::Write:
        return "write";
    case BackupKind::Exit:
        return "exit";
    case BackupKind::RadioBeforeWrite:
        return "radio";
    }
    // Reached only for a value outside the enum's cases.
    return "read";
}

BackupFolder::BackupFolder(fs::path folder, int kept)
    : folder_(std::move(folder)), kept_(static_cast<std::size_t>(std::max(kept, 1))) {}

fs::path BackupFolder::save(const Codeplug& codeplug, BackupKind kind,
                            std::chrono::system_clock::time_point when) const {
    if (folder_.empty())
        throw std::runtime_error("Cannot write a backup: there is no folder for backups");
    std::error_code ec;
    fs::create_directories(folder_, ec);
    if (ec)
        throw std::runtime_error("Cannot create " + folder_.string() + ": " + ec.message());
    // Backups hold the radio's password and DTMF codes: for the user's eyes only.
    fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::replace, ec);

    const std::string stamp = stampOf(when);
    // Starts one past the highest sequence among backups of any kind with the same stamp: with
    // "read" and "write-2" already there, the new one gets 3.
    std::vector<BackupFile> existing = list();
    int sequence = 1;
    for (const BackupFile& file : existing)
        if (file.path.filename().string().starts_with(stamp))
            sequence = std::max(sequence, file.sequence + 1);
    const std::string label = kind == BackupKind::RadioBeforeWrite ? aliasLabel(codeplug) : "";
    // Sequence 1 has no suffix; the label, if any, already begins with its underscore.
    const auto nameOf = [&](int n) {
        std::string name = stamp + "_" + std::string(backupKindName(kind));
        if (n > 1)
            name += "-" + std::to_string(n);
        return folder_ / (name + label + std::string(kExtension));
    };
    // Another program may be saving a backup in the same second (ktr640-cli writing several
    // radios at once): the name is taken before the file is written over it.
    fs::path path = nameOf(sequence);
    while (!reserve(path))
        path = nameOf(++sequence);
    try {
        channelfile::save(path, codeplug, fileio::Readers::OwnerOnly);
    } catch (...) {
        fs::remove(path, ec);
        throw;
    }

    // Listed again so the new file and any made meanwhile by another program count; entries from
    // index kept_ on are the oldest and are removed.
    existing = list();
    for (std::size_t i = kept_; i < existing.size(); ++i)
        fs::remove(existing[i].path, ec); // one that will not go is tried again next time
    return path;
}

std::vector<BackupFile> BackupFolder::list() const {
    std::vector<BackupFile> files;
    std::error_code ec;
    // Any error, a missing folder included, ends the walk and returns what was found so far.
    for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec))
            if (auto file = parseName(it->path()))
                files.push_back(std::move(*file));
    std::sort(files.begin(), files.end(), newerFirst);
    return files;
}

std::vector<std::string> firstAliases(const Codeplug& codeplug, int aliases) {
    std::vector<std::string> found;
    for (int row = 1; row <= ChannelTable::kChannels; ++row) {
        // Stops once enough aliases are found; aliases of zero or less gives an empty list.
        if (static_cast<int>(found.size()) >= aliases)
            break;
        const std::string& alias = codeplug.channels.field(row, ChannelField::alias);
        if (!codeplug.channels.isEmpty(row) && !alias.empty())
            found.push_back(alias);
    }
    return found;
}

BackupSummary summariseBackup(const fs::path& path, int aliases) {
    BackupSummary summary;
    // A scratch codeplug, so opening the backup changes nothing else.
    Codeplug scratch;
    try {
        channelfile::open(path, scratch);
    } catch (const std::exception&) {
        // An unopenable file gives readable false with no channels and no aliases.
        return summary;
    }
    summary.readable = true;
    for (int row = 1; row <= ChannelTable::kChannels; ++row)
        if (!scratch.channels.isEmpty(row))
            ++summary.programmedChannels;
    summary.firstAliases = firstAliases(scratch, aliases);
    return summary;
}

} // namespace ktr
