#include "files/Backups.h"

#include "files/ChannelFile.h"
#include "model/Codeplug.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <ctime>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <tuple>

namespace ktr {
namespace fs = std::filesystem;

namespace {

constexpr std::array kKinds = {BackupKind::Read, BackupKind::Write, BackupKind::Exit};
constexpr std::string_view kExtension = ".vkx";
// "2026-05-01_14-03-22_": the date, the time and the separators before the kind.
constexpr std::size_t kDateLength = 10;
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
    if (!name.ends_with(kExtension) || name.size() <= kStampLength + 1 + kExtension.size())
        return std::nullopt;
    const std::string_view stem = std::string_view(name).substr(0, name.size() - kExtension.size());
    const std::string_view stamp = stem.substr(0, kStampLength);
    if (!isStamp(stamp) || stem[kStampLength] != '_')
        return std::nullopt;
    std::string_view rest = stem.substr(kStampLength + 1);

    BackupFile file;
    file.path = path;
    if (const auto dash = rest.find('-'); dash != std::string_view::npos) {
        const std::string_view number = rest.substr(dash + 1);
        if (number.empty() || !allDigits(number) ||
            std::from_chars(number.data(), number.data() + number.size(), file.sequence).ec !=
                std::errc{} ||
            file.sequence < 2)
            return std::nullopt;
        rest = rest.substr(0, dash);
    }
    const auto kind = std::find_if(kKinds.begin(), kKinds.end(),
                                   [rest](BackupKind k) { return backupKindName(k) == rest; });
    if (kind == kKinds.end())
        return std::nullopt;
    file.kind = *kind;
    file.date = std::string(stamp.substr(0, kDateLength));
    file.time = std::string(stamp.substr(kDateLength + 1));
    std::replace(file.time.begin(), file.time.end(), '-', ':');
    return file;
}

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
    }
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
    std::vector<BackupFile> existing = list();
    int sequence = 1;
    for (const BackupFile& file : existing)
        if (file.path.filename().string().starts_with(stamp))
            sequence = std::max(sequence, file.sequence + 1);
    std::string name = stamp + "_" + std::string(backupKindName(kind));
    if (sequence > 1)
        name += "-" + std::to_string(sequence);
    const fs::path path = folder_ / (name + std::string(kExtension));
    channelfile::save(path, codeplug, fileio::Readers::OwnerOnly);

    existing = list();
    for (std::size_t i = kept_; i < existing.size(); ++i)
        fs::remove(existing[i].path, ec); // one that will not go is tried again next time
    return path;
}

std::vector<BackupFile> BackupFolder::list() const {
    std::vector<BackupFile> files;
    std::error_code ec;
    for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec))
            if (auto file = parseName(it->path()))
                files.push_back(std::move(*file));
    std::sort(files.begin(), files.end(), newerFirst);
    return files;
}

BackupSummary summariseBackup(const fs::path& path, int aliases) {
    BackupSummary summary;
    Codeplug scratch;
    try {
        channelfile::open(path, scratch);
    } catch (const std::exception&) {
        return summary;
    }
    summary.readable = true;
    for (int row = 1; row <= ChannelTable::kChannels; ++row) {
        if (scratch.channels.isEmpty(row))
            continue;
        ++summary.programmedChannels;
        const std::string& alias = scratch.channels.field(row, ChannelField::alias);
        if (!alias.empty() && static_cast<int>(summary.firstAliases.size()) < aliases)
            summary.firstAliases.push_back(alias);
    }
    return summary;
}

} // namespace ktr
