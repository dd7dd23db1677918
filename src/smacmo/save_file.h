#pragma once
// The engine's one way to put a file on disk, with the guarantees of the program's
// own save routine but without Qt: the bytes go into a new temporary file beside the
// target, are written in full, synced and only then renamed over the old file. On
// any failure the temporary file is removed, the old file stays as it was and the
// message carries the system's reason. A symbolic link keeps its link (the file it
// points to is replaced), an existing file keeps its permissions, and a target that
// is not a regular file or that the user may not write is refused.

#include <filesystem>
#include <string>
#include <string_view>

namespace smacmo {

// Returns an empty string, or "cannot write FILE: reason".
std::string save_file(const std::filesystem::path& target, std::string_view bytes);

}  // namespace smacmo
