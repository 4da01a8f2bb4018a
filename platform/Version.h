// The program's own version, 1.3.0: the one place it is written.
#pragma once

namespace platform {

inline constexpr int VersionMajor = 1;
inline constexpr int VersionMinor = 3;
inline constexpr int VersionBuild = 0;

}  // namespace platform
