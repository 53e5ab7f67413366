/*
 * Guards the level file while it is being changed. AppendRecord and RewritePieces first have
 * ReadEditableLevelFile decode what is on disk, then build the complete new text in memory and
 * hand it to WriteWhole. A failure at any step leaves one message in `error` and the file
 * unwritten.
 */
#include "level/editor/level_file_edit.h"

#include <system_error>

#include "level/level_file.h"
#include "level/level_json.h"
#include "platform/core/bounded_file.h"
#include "platform/storage/data_folder.h"

namespace Inkworks::editor {

namespace fs = std::filesystem;

namespace {

// Returns false whatever happens, so a bool caller can report and leave in one statement. A null
// `error` drops the message.
bool fail(std::string* error, std::string message) {
  if (error != nullptr) {
    *error = std::move(message);
  }
  return false;
}

std::string refusal(const fs::path& levelFile, const std::string& why) {
  return "Level file " + levelFile.string() + " is left as it is: " + why + ".";
}

}  // namespace

std::optional<std::string> ReadEditableLevelFile(const fs::path& levelFile, std::string* error) {
  std::string unreadable;
  auto text = platform::readBoundedFile(levelFile, platform::bounds::kMaxFileBytes, &unreadable);
  if (!text) {
    fail(error, refusal(levelFile, unreadable));
    return std::nullopt;
  }
  const auto pieces = SplitLevelFile(*text);
  // Decoding is done only for the exception it may throw. An empty piece fails too, so a text
  // ending in ';' is refused.
  for (size_t index = 0; index < pieces.size(); ++index) {
    try {
      FromJsonLine(pieces[index]);
    } catch (const LevelFormatError& broken) {
      fail(error, refusal(levelFile, "piece " + std::to_string(index + 1) +
                                         " (counting from 1) is not a level record (" +
                                         broken.what() + ")"));
      return std::nullopt;
    }
  }
  return text;
}

bool AppendRecord(const fs::path& levelFile, std::string_view record, std::string* error) {
  std::error_code missing;
  if (!fs::exists(levelFile, missing)) {
    // A failure here is not checked: the write below then fails and reports it.
    fs::create_directories(levelFile.parent_path(), missing);
    return WriteWhole(levelFile, record, error);
  }
  auto text = ReadEditableLevelFile(levelFile, error);
  if (!text) {
    return false;
  }
  text->append(";\n");
  text->append(record);
  return WriteWhole(levelFile, *text, error);
}

bool RewritePieces(const fs::path& levelFile, std::span<const std::string> pieces,
                   std::string* error) {
  // Only a gate: the old text is dropped, since `pieces` replaces all of it.
  if (!ReadEditableLevelFile(levelFile, error)) {
    return false;
  }
  std::string text;
  for (size_t i = 0; i < pieces.size(); ++i) {
    // {"A", "\nB"} becomes "A;\nB": line feeds come from the pieces themselves.
    text += (i == 0 ? "" : ";") + pieces[i];
  }
  return WriteWhole(levelFile, text, error);
}

bool WriteWhole(const fs::path& file, std::string_view data, std::string* error) {
  std::string why;
  if (!platform::writeFileAtomically(file, data, &why)) {
    return fail(error, "Could not write " + file.string() + ": " + why + ".");
  }
  return true;
}

}  // namespace Inkworks::editor
