// The whole command: read the command line, check every target, then write.
#pragma once

// Returns the exit code: 0 done, 2 bad input (nothing written), 1 when the
// machine cannot render (no offscreen OpenGL).
int RunExport(int argc, const char* const argv[]);
