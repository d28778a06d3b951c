#pragma once

#include <filesystem>
#include <string>

// Writes a file whole: into a temporary file beside it, renamed over it, so
// that a reader sees the old or the new text and never a part. A file that
// holds the text already is not touched, so that what watches it sees no
// change.
void WriteWholeFile(const std::filesystem::path& file, const std::string& text);
