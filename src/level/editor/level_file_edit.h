#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The editor's writes to the level file and the stored solutions. Every write replaces the
// whole file atomically (a temporary file in the same folder, synced, then renamed), so a crash
// leaves either the old file or the new one, never a mix. A level file whose pieces do not all
// decode is refused and left as it is: writing over it would lose whatever the designer meant.

namespace Inkworks::editor {

// Appends one record: a missing file becomes just the record; otherwise a semicolon, a line
// feed and the record follow the existing text. False with one line in `error` when the file
// cannot be read, does not decode or cannot be written.
bool AppendRecord(const std::filesystem::path& levelFile, std::string_view record,
                  std::string* error);

// Writes `pieces` joined by ';' (none after the last) over the file, which must exist and
// decode; refused like AppendRecord.
bool RewritePieces(const std::filesystem::path& levelFile, std::span<const std::string> pieces,
                   std::string* error);

// The whole text of an existing level file whose every piece decodes; nullopt with one line in
// `error` otherwise.
std::optional<std::string> ReadEditableLevelFile(const std::filesystem::path& levelFile,
                                                 std::string* error);

// Any file written whole or not at all (the stored solutions, the thumbnails).
bool WriteWhole(const std::filesystem::path& file, std::string_view data, std::string* error);

}  // namespace Inkworks::editor
