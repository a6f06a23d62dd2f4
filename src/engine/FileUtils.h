#pragma once
// Files of the app: packaged resources found through search paths, and the
// app's private writable folder (settings, per-user files, screenshots).
//
// Every write is atomic (temp file, fsync, rename), so a crash mid-write leaves
// the previous content whole. Files and folders created inside the writable
// folder are owner-only (0600 / 0700): secrets are kept there.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class FileUtils {
public:
    static FileUtils& instance();
    // Back to the defaults: no search paths, the packaged resource root, the
    // default writable folder, no injected faults (a fresh app in tests).
    static void reset();

    // --- resources -----------------------------------------------------
    // Root that relative search paths are taken from; TAZU_RES_DIR by default.
    void setResourceRoot(const std::string& root);
    const std::string& resourceRoot() const { return resourceRoot_; }

    // Relative search paths are taken from the resource root, absolute ones
    // as they stand. Each is kept ending with '/'. The resource root itself
    // is always searched last.
    void addSearchPath(const std::string& path, bool front = false);
    void setSearchPaths(const std::vector<std::string>& paths);
    const std::vector<std::string>& searchPaths() const { return searchPaths_; }

    // Full path of a relative resource path through the search paths (first
    // match wins); an absolute path is returned unchanged; "" when not found.
    std::string fullPathForFilename(const std::string& filename) const;
    // Like fullPathForFilename, for folders.
    std::string fullPathForDirectory(const std::string& dirname) const;

    bool isFileExist(const std::string& filename) const;
    // Whether a missing resource is announced to the player (a phone's
    // debug pop-up); here a missing file is only ever a log line, and the
    // switch is kept for callers that turn it off.
    void setPopupNotify(bool on) { popupNotify_ = on; }
    bool isPopupNotify() const { return popupNotify_; }
    bool isDirectoryExist(const std::string& dirname) const;

    // Whole content of a file (relative or absolute); empty when missing.
    std::string getStringFromFile(const std::string& filename) const;
    std::vector<std::uint8_t> getDataFromFile(const std::string& filename) const;

    // True for a path that stays inside whatever folder it is joined to: not
    // empty, not absolute, no "..", no backslash, no NUL. Paths that come
    // from outside (answers, packets, app URLs) must pass this first.
    static bool isSafeRelativePath(std::string_view path);

    // --- writable folder -----------------------------------------------
    // The app's private folder; created owner-only when set. Ends with '/'.
    void setWritablePath(const std::string& path);
    const std::string& getWritablePath() const { return writablePath_; }
    bool isInsideWritablePath(const std::string& fullPath) const;

    // Atomic writes to an absolute path; false (and a log line) on failure.
    bool writeStringToFile(std::string_view data, const std::string& fullPath);
    bool writeDataToFile(const std::vector<std::uint8_t>& data, const std::string& fullPath);

    bool createDirectory(const std::string& fullPath);
    bool removeDirectory(const std::string& fullPath);
    bool removeFile(const std::string& fullPath);
    bool renameFile(const std::string& fromPath, const std::string& toPath);

    // Entry names of a folder (relative or absolute), sorted; folders end
    // with '/'. Unfinished temp files of interrupted writes are not listed.
    std::vector<std::string> listFiles(const std::string& dirname) const;

    // Test hook: writes stop after the temp file is synced, before the
    // rename, and report failure, as if the process had died there.
    void simulateCrashBeforeRename(bool on) { crashBeforeRename_ = on; }

private:
    FileUtils();
    bool writeAtomically(const char* data, std::size_t size, const std::string& fullPath);
    std::string resolveSearchPath(const std::string& path) const;
    template <typename Test>
    std::string findThroughSearchPaths(const std::string& name, Test exists) const;

    std::string resourceRoot_;
    std::vector<std::string> searchPaths_;
    std::string writablePath_;
    bool crashBeforeRename_ = false;
    bool popupNotify_ = true;
};

}  // namespace engine
