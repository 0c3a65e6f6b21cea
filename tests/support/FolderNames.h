#pragma once

// Folder names as a system may give them: its bytes, which need not be
// valid UTF-8 (a Latin-1 name from an old archive or a network share).
namespace FolderNames {

struct Name {
    const char* name;    // what the case is
    const char* folder;  // the folder's name
};

inline constexpr Name Latin1{"Latin-1, not UTF-8", "caf\xe9"};
inline constexpr Name Utf8{"UTF-8", "caf\xc3\xa9"};
inline constexpr Name NoText{"bytes no text has", "\xff\xfe Ordner \x80"};

}  // namespace FolderNames
