// morvat-export's exit codes, as its help lists them.
#pragma once

inline constexpr int ExitDone = 0;
// A picture could not be drawn: no offscreen OpenGL, or no picture program.
inline constexpr int ExitCannotDraw = 1;
// Bad input, or a file that cannot be written: nothing written.
inline constexpr int ExitBadInput = 2;
