// The layer's backend for a web page: the frame's client area is a WebGL
// canvas, the menu bar, pop-ups, dialogs and their controls are HTML
// elements placed from the layer's rectangles, and the program's waits
// suspend it until the page's next event (the page is linked with Asyncify).
#pragma once

#include <cstdint>
#include <string>

// Installs the backend and starts taking the page's keys and mouse. False
// with a one-line reason when the page cannot run the program.
bool WebStart(std::string* whyNot);
void WebStop();

// Called after every frame the page shows, for a program that keeps
// something of its state in the page (its address).
void WebSetFrameShownHook(void (*hook)());
// Counts the display lists compiled so far: a program sees from it whether
// the frame just shown drew a newly compiled scene.
std::uint32_t WebCompiledListCount();

// The page's address after its "#" (UTF-8, empty for none); replacing it
// adds no entry to the browser's history.
std::string WebReadAddress();
void WebReplaceAddress(const std::string& fragment);
// A line shown above the program in the page's message element; empty hides it.
void WebShowPageMessage(const std::string& text);
// The program has ended: the page says so, and how to start it again.
void WebProgramEnded(int exitCode);
