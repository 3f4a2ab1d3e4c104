// The archive resource opener: every resource the game opens by a name that is not a ".bar" file
// (the constant pool, packs, texts, sounds, the database, "app.jad") is an entry of the archive
// "data.bar" (layout: ArchiveFormat.h). The directory is read once, on the first lookup, into the
// game block's archive statics (ArchiveStatics), and each lookup hands out a stream limited to its
// entry. Under a block that is not the game's, nothing is found (logged).
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "runtime/Streams.h"

namespace game::resources {

// Reads the directory of the file at getArchivePath() into the archive statics. An entry whose
// bytes do not lie inside the file is dropped (its name stays null); a directory cut short keeps
// the entries before the cut. Problems are logged; nothing is raised.
void loadArchiveDirectory();

// A stream over the entry named name (one leading '/' dropped; ASCII case ignored; the first
// match in directory order), or null when there is none. Each stream has its own file handle.
runtime::java_io_InputStream* openArchiveResource(runtime::String* name);

// Why the open archive file of size bytes cannot serve the game, in words for a person ("its
// directory is cut short at entry 3 of 9"), or the empty text when its directory reads whole, its
// constant pool reads whole, the headers and offset tables of the text pack and the sprite pack
// read whole, and what a career reads later fits its readers: the database's tables and name
// bytes against their counts, the text container, the sprites the start-up loading reads, every
// entry of the menu pack (images decoded, sprites loaded and holding what the screens draw), the
// badge sheets, the match data's tactic table and the pitch's tile and flip maps. Needs no runtime: the
// program checks the archive this way before it starts (and before any saved store is opened), so damage the
// game could not get past is told to the player instead.
std::string findArchiveProblem(std::FILE* archive, std::uint64_t size);

// findArchiveProblem on the archive file at posixPath, with "data.bar is damaged: " before what is
// wrong (or why the file cannot be read); the empty text when it serves the game.
std::string findArchiveFileProblem(const std::string& posixPath);

// Makes openArchiveResource the profile's archive opener (at start-up).
void installArchiveOpener();

// Forgets the running block's directory, so the next lookup reads it again (the fuzz runner puts
// the statics back this way after each input). A new Application needs no call: its block starts
// without one.
void resetArchiveDirectory();

} // namespace game::resources
