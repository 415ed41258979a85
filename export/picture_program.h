// The Linux command's way to its pictures: the picture program, run in this
// process's place.
#pragma once

#include <string>

// Runs the picture program (the whole command, with the viewer's renderer
// offscreen and cairo) with the same arguments, so that the dynamic loader
// brings in OpenGL, EGL and cairo only for the calls that draw. Returns only
// when the program cannot be run, with the message.
std::string RunPictureProgram(const char* const argv[]);
