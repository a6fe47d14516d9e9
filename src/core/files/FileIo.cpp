#include "core/files/FileIo.h"

#include "core/i18n/TextError.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace ktr::fileio {
namespace fs = std::filesystem;
namespace {

// What failed on a file; the system's message says why.
struct FileAction {
    TextId id;
    const char* english; // %1 the file, %2 the system's message
};
constexpr FileAction kOpen{TextId::cannotOpenFile, "Cannot open %1: %2"};
constexpr FileAction kRead{TextId::cannotReadFile, "Cannot read %1: %2"};
constexpr FileAction kWrite{TextId::cannotWriteFile, "Cannot write %1: %2"};

[[noreturn]] void fail(const FileAction& action, const fs::path& path, int error) {
    throw TextError(action.id, action.english, {path.string(), std::strerror(error)});
}

// Owns a file descriptor.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    int get() const { return fd_; }
    // Closes now so that a failing close (a late write error) can be reported.
    int close() { return ::close(std::exchange(fd_, -1)); }

private:
    int fd_;
};

// Removes the temporary file unless the rename took it over.
class TemporaryFile {
public:
    explicit TemporaryFile(fs::path path) : path_(std::move(path)) {}
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        if (!path_.empty())
            ::unlink(path_.c_str());
    }
    const fs::path& path() const { return path_; }
    void release() { path_.clear(); }

private:
    fs::path path_;
};

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

fs::path resolveLink(const fs::path& path) {
    std::error_code ec;
    if (!fs::is_symlink(path, ec))
        return path;
    const fs::path resolved = fs::weakly_canonical(path, ec);
    return ec ? path : resolved;
}

fs::path folderOf(const fs::path& file) {
    return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

} // namespace

std::string readFile(const fs::path& path, std::size_t maxBytes) {
    // O_NONBLOCK: opening a fifo for reading waits for a writer otherwise.
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0)
        fail(kOpen, path, errno);
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0)
        fail(kRead, path, errno);
    if (!S_ISREG(info.st_mode))
        throw TextError(TextId::fileNotRegular, "Cannot read %1: it is not a regular file",
                        {path.string()});
    const auto tooLarge = [&] {
        return TextError(TextId::fileTooLarge, "Cannot read %1: it is larger than %2 KB",
                         {path.string(), std::to_string(maxBytes / 1024)});
    };
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes)
        throw tooLarge();

    // The file may still grow while it is read: never take more than one byte past the bound.
    std::string bytes(static_cast<std::size_t>(info.st_size) + 1, '\0');
    std::size_t used = 0;
    for (;;) {
        if (used == bytes.size())
            bytes.resize(std::min(bytes.size() * 2, maxBytes + 1));
        const ssize_t n = ::read(fd.get(), bytes.data() + used, bytes.size() - used);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            fail(kRead, path, errno);
        }
        if (n == 0)
            break;
        used += static_cast<std::size_t>(n);
        if (used > maxBytes)
            throw tooLarge();
    }
    bytes.resize(used);
    return bytes;
}

void checkWritable(const fs::path& path) {
    const fs::path target = resolveLink(path);
    // The effective user's permission, as the kernel judges a write: for root that includes
    // files without a write bit, as everywhere else on the system.
    if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0 && errno != ENOENT)
        fail(kWrite, path, errno);
    // The new file is made beside the old one and renamed over it.
    if (::faccessat(AT_FDCWD, folderOf(target).c_str(), W_OK | X_OK, AT_EACCESS) != 0)
        fail(kWrite, path, errno);
}

void writeFileAtomically(const fs::path& path, std::string_view bytes, Readers readers) {
    // The rename below would replace a file the user may not write: refuse it first.
    checkWritable(path);
    const fs::path target = resolveLink(path);
    const fs::path directory = folderOf(target);

    // A name of our own beside the target; O_EXCL refuses one that is taken.
    static unsigned counter = 0;
    int fd = -1;
    fs::path temporaryName;
    for (int attempt = 0; fd < 0; ++attempt) {
        temporaryName = directory / ("." + target.filename().string() + ".tmp-" +
                                     std::to_string(::getpid()) + "-" + std::to_string(++counter));
        const mode_t mode = readers == Readers::OwnerOnly ? 0600 : 0666;
        fd = ::open(temporaryName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd < 0 && (errno != EEXIST || attempt == 100))
            fail(kWrite, path, errno);
    }
    FileDescriptor file(fd);
    TemporaryFile temporary(temporaryName);

    // The permission bits only: a set-user-ID bit must not come back on a file the user wrote.
    struct stat old {};
    if (readers == Readers::AsUmask && ::stat(target.c_str(), &old) == 0)
        (void)::fchmod(file.get(), old.st_mode & 0777);

    if (!writeAll(file.get(), bytes) || ::fsync(file.get()) != 0 || file.close() != 0)
        fail(kWrite, path, errno);
    if (::rename(temporary.path().c_str(), target.c_str()) != 0)
        fail(kWrite, path, errno);
    temporary.release();
}

} // namespace ktr::fileio
