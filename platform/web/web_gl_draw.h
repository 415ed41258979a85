// Between the two halves of the web backend's OpenGL: the fixed-function
// calls the renderer makes (web_fixed_function.cpp, against <GL/gl.h>) and
// the WebGL that draws them (web_gl_draw.cpp, against <GLES2/gl2.h>). The
// two headers cannot share a file, so only plain types cross here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

// One vertex as the fixed-function side gathered it: position in model
// units and the current colour, both as the GL keeps them internally.
struct WebVertex {
    float position[3];
    float color[3];
};

// Compiles the shader pair and the vertex buffer on the current WebGL
// context; false when WebGL refuses them.
bool WebPrepareDrawing();
// Draws triangles with one matrix (projection times model-view, column
// major). A batch with a nonzero key is a display list's: its vertices stay
// on the GPU under that key until a batch with a newer generation replaces
// them, so a repaint uploads nothing.
void WebDrawTriangles(std::span<const WebVertex> triangles, const float matrix[16], unsigned key,
                      std::uint32_t generation);
// The calls WebGL has itself, made only while a context is current: without
// one, GL calls do nothing, as the desktop's do.
void WebClearDepth(float depth);  // WebGL has only the float form
void WebClearColor(float red, float green, float blue, float alpha);
void WebClear(unsigned mask);
void WebEnable(unsigned capability);
void WebViewport(int x, int y, int width, int height);
// Forgets every buffer: the context they lived in is gone.
void WebForgetDrawing();
// A new context starts without display lists, its matrices at identity
// (web_fixed_function.cpp).
void WebResetFixedFunction();
