/*
 * Looks up and reads packaged files, and replaces files on disk so that a reader sees either the
 * old or the new content. Lookups turn a name into a full path through the search paths and then
 * the resource root; existence checks, reads and listings all build on that step. Both write calls
 * end in writeAtomically, which picks permissions by whether the target lies in the writable
 * folder. One lazily made instance holds the roots, the search paths and the crash switch.
 */
#include "engine/FileUtils.h"

#include "engine/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

namespace fs = std::filesystem;

namespace engine {

namespace {

constexpr mode_t kPrivateFile = 0600;
constexpr mode_t kPrivateDir = 0700;
constexpr mode_t kPublicFile = 0644;
constexpr std::string_view kTempMarker = ".tmp-";

// An empty path stays empty: adding a slash would turn it into "/", the root of the file system.
std::string withSlash(std::string path) {
    if (!path.empty() && path.back() != '/') path += '/';
    return path;
}

std::string defaultWritablePath() {
    // An empty HOME counts as unset. The fallback carries the user id so that two users on one
    // machine get separate folders under /tmp.
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/tazu/";
    return "/tmp/tazu-" + std::to_string(getuid()) + "/";
}

bool isRegularFile(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool isDirectory(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

// Must match the names writeAtomically builds, such as ".save.json.tmp-4711-0": a leading dot and
// the marker anywhere after it.
bool isTempName(const std::string& name) {
    return !name.empty() && name[0] == '.' && name.find(kTempMarker) != std::string::npos;
}

// write() may take fewer bytes than asked, so the loop advances by what was taken. A signal that
// interrupts the call (EINTR) is retried; on another error errno is left for the caller to report.
bool writeAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// The holder is shared by instance() and reset(), so both act on the same object, which is built
// on first use.
std::unique_ptr<FileUtils>& slot() {
    static std::unique_ptr<FileUtils> utils;
    return utils;
}

// A rename changes the folder, not the file, so the folder itself is synced to make the new entry
// last through a power loss. Failure is ignored, as the file has already been replaced by then.
void syncDirectory(const fs::path& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

// Building the object touches the disk: the default writable folder is created here if it is
// missing.
FileUtils::FileUtils() : resourceRoot_(withSlash(TAZU_RES_DIR)) {
    setWritablePath(defaultWritablePath());
}

FileUtils& FileUtils::instance() {
    auto& utils = slot();
    if (!utils) utils.reset(new FileUtils());
    return *utils;
}

// Reset in place: callers may hold the reference from instance().
void FileUtils::reset() {
    auto& utils = slot();
    if (utils)
        *utils = FileUtils();
    else
        utils.reset(new FileUtils());
}

// --- resources -------------------------------------------------------------

void FileUtils::setResourceRoot(const std::string& root) { resourceRoot_ = withSlash(root); }

// Duplicates are compared after the slash is added, so "ui" and "ui/" are one entry. A path
// already present keeps its place, even when front is true.
void FileUtils::addSearchPath(const std::string& path, bool front) {
    std::string p = withSlash(path);
    if (std::find(searchPaths_.begin(), searchPaths_.end(), p) != searchPaths_.end()) return;
    if (front)
        searchPaths_.insert(searchPaths_.begin(), p);
    else
        searchPaths_.push_back(p);
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    searchPaths_.clear();
    // Going through addSearchPath keeps the given order and drops repeats.
    for (const auto& p : paths) addSearchPath(p);
}

std::string FileUtils::resolveSearchPath(const std::string& path) const {
    if (!path.empty() && path[0] == '/') return path;
    return resourceRoot_ + path;
}

// An absolute name comes back without being tested, so a non-empty result does not prove that the
// file exists. With root "/res/" and search path "ui/", the name "a.png" is tried as
// "/res/ui/a.png", then as "/res/a.png".
template <typename Test>
std::string FileUtils::findThroughSearchPaths(const std::string& name, Test exists) const {
    if (name.empty()) return {};
    if (name[0] == '/') return name;
    for (const auto& sp : searchPaths_) {
        std::string candidate = resolveSearchPath(sp) + name;
        if (exists(candidate)) return candidate;
    }
    std::string candidate = resourceRoot_ + name;
    if (exists(candidate)) return candidate;
    return {};
}

std::string FileUtils::fullPathForFilename(const std::string& filename) const {
    return findThroughSearchPaths(filename, isRegularFile);
}

std::string FileUtils::fullPathForDirectory(const std::string& dirname) const {
    std::string found = findThroughSearchPaths(dirname, isDirectory);
    return found.empty() ? found : withSlash(found);
}

bool FileUtils::isFileExist(const std::string& filename) const {
    std::string full = fullPathForFilename(filename);
    // The second test matters for absolute names, which the lookup returns unchecked.
    return !full.empty() && isRegularFile(full);
}

bool FileUtils::isDirectoryExist(const std::string& dirname) const {
    std::string full = fullPathForDirectory(dirname);
    return !full.empty() && isDirectory(full);
}

// A missing file, an unreadable one and an empty one all give an empty string; callers that must
// tell them apart need isFileExist.
std::string FileUtils::getStringFromFile(const std::string& filename) const {
    std::string full = fullPathForFilename(filename);
    if (full.empty()) return {};
    std::ifstream in(full, std::ios::binary);
    if (!in) return {};
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

std::vector<std::uint8_t> FileUtils::getDataFromFile(const std::string& filename) const {
    std::string text = getStringFromFile(filename);
    return {text.begin(), text.end()};
}

bool FileUtils::isSafeRelativePath(std::string_view path) {
    if (path.empty() || path[0] == '/') return false;
    if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos)
        return false;
    // Compares whole segments, so "a/../b" is refused while "a..b" passes. After the last segment
    // end equals the size, and start moves one past it, which ends the loop.
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        if (path.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

// --- writable folder -------------------------------------------------------

void FileUtils::setWritablePath(const std::string& path) {
    // Stored before the folder is created, so the path stays set even when creation fails and
    // returns early.
    writablePath_ = withSlash(path);
    std::error_code ec;
    if (!fs::exists(writablePath_, ec)) {
        fs::create_directories(writablePath_, ec);
        if (ec) {
            Log::line("FileUtils: cannot create the writable folder " + writablePath_ + ": " +
                      ec.message());
            return;
        }
    }
    ::chmod(writablePath_.c_str(), kPrivateDir);
}

bool FileUtils::isInsideWritablePath(const std::string& fullPath) const {
    // Both sides are normalised first, so "/data/app/../x" counts as "/data/x" and falls outside
    // "/data/app/". The slash ending the root keeps "/data/app-old/x" out as well; the folder's
    // own path without that slash does not match either.
    std::string p = fs::path(fullPath).lexically_normal().string();
    std::string root = fs::path(writablePath_).lexically_normal().string();
    return p.compare(0, root.size(), root) == 0;
}

bool FileUtils::writeStringToFile(std::string_view data, const std::string& fullPath) {
    return writeAtomically(data.data(), data.size(), fullPath);
}

bool FileUtils::writeDataToFile(const std::vector<std::uint8_t>& data, const std::string& fullPath) {
    return writeAtomically(reinterpret_cast<const char*>(data.data()), data.size(), fullPath);
}

bool FileUtils::writeAtomically(const char* data, std::size_t size, const std::string& fullPath) {
    // A trailing slash leaves no file name to build the temp name from.
    if (fullPath.empty() || fullPath[0] != '/' || fullPath.back() == '/') {
        Log::line("FileUtils: refusing to write to '" + fullPath + "' (not a full file path)");
        return false;
    }
    // Process id plus counter keeps temp names apart between processes and between threads of this
    // one.
    static std::atomic<unsigned> counter{0};
    fs::path target(fullPath);
    fs::path dir = target.parent_path();
    std::string tempName = "." + target.filename().string() + std::string(kTempMarker) +
                           std::to_string(getpid()) + "-" + std::to_string(counter++);
    // The temp file sits beside its target because rename() is atomic only within one file system.
    fs::path temp = dir / tempName;
    mode_t mode = isInsideWritablePath(fullPath) ? kPrivateFile : kPublicFile;

    // O_EXCL makes the open fail rather than reuse a file that already has this name.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0) {
        Log::line("FileUtils: cannot write " + fullPath + ": " + std::strerror(errno));
        return false;
    }
    // The umask can strip bits from the mode given to open(), so fchmod sets it exactly. The data
    // is synced before the rename; otherwise a crash could leave the new name on incomplete
    // content.
    bool ok = ::fchmod(fd, mode) == 0 && writeAll(fd, data, size) && ::fsync(fd) == 0;
    // Saved at once, because close() and unlink() may overwrite errno.
    int err = errno;
    ok = (::close(fd) == 0) && ok;
    if (!ok) {
        ::unlink(temp.c_str());
        Log::line("FileUtils: cannot write " + fullPath + ": " + std::strerror(err));
        return false;
    }
    // The temp file is left behind on purpose, as a real crash would leave it; listFiles skips it.
    if (crashBeforeRename_) {
        Log::line("FileUtils: simulated crash before replacing " + fullPath);
        return false;
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        err = errno;
        ::unlink(temp.c_str());
        Log::line("FileUtils: cannot replace " + fullPath + ": " + std::strerror(err));
        return false;
    }
    syncDirectory(dir);
    return true;
}

bool FileUtils::createDirectory(const std::string& fullPath) {
    if (fullPath.empty() || fullPath[0] != '/') {
        Log::line("FileUtils: refusing to create folder '" + fullPath + "' (not a full path)");
        return false;
    }
    std::error_code ec;
    // Normalising first means "/a/x/../b" creates "/a/b" and never the passing folder "x".
    fs::path target = fs::path(fullPath).lexically_normal();
    if (isDirectory(target.string())) return true;
    // Create one level at a time so each new level inside the writable
    // folder gets owner-only permissions.
    fs::path built;
    for (const auto& part : target) {
        built /= part;
        if (isDirectory(built.string())) continue;
        // A false result without an error means the folder appeared in the meantime, which is
        // fine.
        if (!fs::create_directory(built, ec) && ec) {
            Log::line("FileUtils: cannot create folder " + fullPath + ": " + ec.message());
            return false;
        }
        if (isInsideWritablePath(built.string())) ::chmod(built.c_str(), kPrivateDir);
    }
    return true;
}

bool FileUtils::removeDirectory(const std::string& fullPath) {
    fs::path target = fs::path(fullPath).lexically_normal();
    // The normalised path is compared, so "/a/.." is refused just like "/".
    if (fullPath.empty() || fullPath[0] != '/' || target == target.root_path()) {
        Log::line("FileUtils: refusing to remove folder '" + fullPath + "'");
        return false;
    }
    std::error_code ec;
    // A folder that does not exist is no error here, so removing it reports success.
    fs::remove_all(target, ec);
    if (ec) {
        Log::line("FileUtils: cannot remove folder " + fullPath + ": " + ec.message());
        return false;
    }
    return true;
}

bool FileUtils::removeFile(const std::string& fullPath) {
    if (!isRegularFile(fullPath)) return false;
    std::error_code ec;
    return fs::remove(fullPath, ec) && !ec;
}

bool FileUtils::renameFile(const std::string& fromPath, const std::string& toPath) {
    std::error_code ec;
    // On POSIX an existing target file is replaced, and a move to another file system fails.
    fs::rename(fromPath, toPath, ec);
    if (ec) {
        Log::line("FileUtils: cannot rename " + fromPath + " to " + toPath + ": " + ec.message());
        return false;
    }
    return true;
}

std::vector<std::string> FileUtils::listFiles(const std::string& dirname) const {
    std::string dir = fullPathForDirectory(dirname);
    std::vector<std::string> names;
    if (dir.empty()) return names;
    std::error_code ec;
    // If the folder cannot be opened, the iterator starts at its end and the list stays empty.
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        std::string name = entry.path().filename().string();
        if (isTempName(name)) continue;
        std::error_code typeEc;
        if (entry.is_directory(typeEc)) name += '/';
        names.push_back(std::move(name));
    }
    // Directory order is unspecified, hence the sort. The slash is already part of the name:
    // "a.txt" comes before "a/".
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace engine
