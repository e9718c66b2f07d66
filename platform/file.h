#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Both operations open the file for reading and writing, and create it if it is missing.
// A failure throws, with the path and the reason in words for the player.
namespace platform {

// The first `size` bytes, or as many as there are.
std::string ReadFileHead(const std::filesystem::path& path, size_t size);

// Overwrites the file's first bytes and keeps the rest of it and its permissions. Whatever goes
// wrong, a kill or a power cut included, the file is either as it was or changed in full.
void ReplaceFileHead(const std::filesystem::path& path, std::string_view head);

}  // namespace platform
