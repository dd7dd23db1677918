#pragma once
// The engine's one way to put files on disk, with the guarantees of the program's
// own save routine but without Qt: the bytes go into a new temporary file beside the
// target, are written in full, synced and only then renamed over the old file. On
// any failure the temporary file is removed, the old file stays as it was and the
// message carries the system's reason. A symbolic link keeps its link (the file it
// points to is replaced), an existing file keeps its permissions, and a target that
// is not a regular file or that the user may not write is refused.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace smacmo {

// Returns an empty string, or "cannot write FILE: reason".
std::string save_file(const std::filesystem::path& target, std::string_view bytes);

// Replaces a set of files as one: every file is first written in full under its
// temporary name, and only then are they renamed into place. A failure before the
// renames removes the temporary files and leaves every old file as it was; a rename
// that fails part way puts back the files already replaced (from links to the old
// files, made before the renames where the file system allows links). Returns an
// empty string or the first failure, as save_file does.
std::string save_files(const std::vector<std::pair<std::filesystem::path, std::string>>& files);

// A set of files written piece by piece, for output too large to hold: each file
// goes into its temporary file as it is appended to (through a small buffer), and
// commit() replaces the old files as save_files does. A set that is destroyed
// without a successful commit removes its temporary files and leaves every old file
// as it was. Every call returns an empty string or the first failure; after a
// failure the set takes nothing more and only reports that failure again.
class FileSet {
public:
    FileSet();
    ~FileSet();
    FileSet(const FileSet&) = delete;
    FileSet& operator=(const FileSet&) = delete;

    // Opens the temporary file of `target`; `index` names it in append().
    std::string begin_file(const std::filesystem::path& target, std::size_t& index);
    std::string append(std::size_t index, std::string_view bytes);
    // A whole file at once.
    std::string add(const std::filesystem::path& target, std::string_view bytes);
    // Writes out, syncs and closes every file, then renames them all into place.
    std::string commit();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace smacmo
