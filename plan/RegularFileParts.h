// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the platforms' whole-file replacement shares (RegularFile.cpp); not for use elsewhere.

#include "plan/RegularFile.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace merlin::detail {

// The name a temporary copy of `name` starts with: one that fits wherever the name fits.
std::string TemporaryStem(std::string_view name);
// Eight letters or digits that make a temporary name new.
std::string RandomSuffix();
// Whether a temporary copy of `of` (a name TemporaryNameOf gave) is one a save of the file named
// `targetName` clears away: a killed save of the same file, or of a data file or channel list.
bool IsLeftoverOf(std::string_view targetName, std::string_view of);
// The new file's bytes from 0 to the end of the last patch: the old file's (open at oldFd, or
// none for -1) where it has them and no patch goes, zero beyond its end. 0 or the error.
int BuildStart(std::span<const FilePatch> patches, int oldFd, std::vector<std::uint8_t>& image);

} // namespace merlin::detail
