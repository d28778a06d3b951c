#pragma once

#include <string>
#include <string_view>

namespace paths {

// Paths handed to the plug-in are Windows paths: the separator is the
// backslash and drive roots are written "X:\". Narrow strings are UTF-8.

// The part after the last backslash; the whole text when there is none.
std::string FileName(std::string_view path);

// The part of the file name after its last "."; empty when the file name has
// none (a dot in a directory name does not count: "a.b\c" has no extension).
std::string Extension(std::string_view path);

// The path, directory part included, without its extension and the "." before
// it; unchanged when there is no extension ("C:\x\prog.d90" gives "C:\x\prog").
std::string WithoutExtension(std::string_view path);

// The containing directory, without a trailing backslash unless it is a drive
// root: "C:\a" and "C:\a\" give "C:\", "C:\a\b" and "C:\a\b\" give "C:\a".
// Throws PathError "path is at root level" for a drive root such as "C:\", and
// "invalid path" when there is no backslash to go up to.
std::wstring ParentDirectory(std::wstring_view path);
std::string ParentDirectory(std::string_view path);

// Resolves an option's path text against a base directory:
// - an empty base gives the text unchanged;
// - a leading "$_NAME_$" is replaced by the environment variable NAME when it
//   is defined;
// - a text that is then absolute ("X:\", "X:/", "\\", "//") or mentions an
//   argument variable anywhere is returned exactly as given, so the host can
//   still expand it;
// - otherwise each leading "..\" or "../" moves the base up one directory and
//   the rest is appended with exactly one backslash between the two.
// Throws PathError when "..\" steps go above a drive root or the base has no
// backslash to go up from.
std::string Join(std::string_view base, std::string_view text);

}  // namespace paths
