#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace platform {

// Where saves and player pictures live, without creating it:
// $INKWORKS_DATA_DIR if set and non-empty, else $XDG_DATA_HOME/inkworks if that is absolute,
// else $HOME/.local/share/inkworks.
std::filesystem::path defaultDataFolder();

// The folder to use: the --data-dir value when given (and non-empty), else defaultDataFolder().
// Creates it when missing and returns it as an absolute path; nullopt (logged) when it cannot
// be created or is not a folder.
std::optional<std::filesystem::path> resolveDataFolder(
    const std::optional<std::filesystem::path>& commandLine);

// Replaces `target` so that readers see either the old or the new content, never a mix:
// writes a temporary file in the same folder, syncs it, renames it into place and syncs the
// folder. On failure the old file is left untouched, the temporary is removed, false is
// returned and `errorMessage` (when given) says why.
bool writeFileAtomically(const std::filesystem::path& target, std::string_view data,
                         std::string* errorMessage = nullptr);
bool writeFileAtomically(const std::filesystem::path& target, std::span<const std::byte> data,
                         std::string* errorMessage = nullptr);

}  // namespace platform
