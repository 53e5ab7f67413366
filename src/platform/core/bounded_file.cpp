/*
 * Reads a regular file into a string after checking its kind and size, so nothing is opened until
 * both are acceptable. Every refusal goes through one helper that fills in the caller's optional
 * error text.
 */
#include "platform/core/bounded_file.h"

#include <fstream>
#include <system_error>

namespace platform {

std::optional<std::string> readBoundedFile(const std::filesystem::path& path,
                                           std::uintmax_t maxBytes, std::string* error) {
  namespace fs = std::filesystem;
  auto fail = [&](const std::string& why) -> std::optional<std::string> {
    if (error != nullptr) {
      *error = path.string() + " " + why;
    }
    return std::nullopt;
  };
  std::error_code code;
  // The error_code form does not throw; a failed query gives a type that is not regular, so the
  // checks below refuse it. Symbolic links are followed, so the target's kind counts.
  const fs::file_status status = fs::status(path, code);
  if (status.type() == fs::file_type::not_found) {
    return fail("does not exist");
  }
  if (status.type() == fs::file_type::directory) {
    return fail("is a folder; give a file");
  }
  if (status.type() != fs::file_type::regular) {
    return fail("is not a regular file (a device, a pipe or unreadable); give a file");
  }
  const std::uintmax_t size = fs::file_size(path, code);
  if (code || size > maxBytes) {
    return fail("is larger than " + std::to_string(maxBytes) + " bytes, the most that is read");
  }
  std::ifstream stream(path, std::ios::binary);
  if (!stream) {
    return fail("cannot be opened for reading");
  }
  // Read no more than the bound even if the file grew since its size was taken.
  std::string text(static_cast<size_t>(size), '\0');
  stream.read(text.data(), static_cast<std::streamsize>(text.size()));
  // A file that shrank meanwhile gives a shorter string. Reaching its end early does not set
  // bad(), so it is no failure.
  text.resize(static_cast<size_t>(stream.gcount()));
  if (stream.bad()) {
    return fail("could not be read");
  }
  return text;
}

}  // namespace platform
