// The WebGL side of the fixed-function calls: one shader pair that does what
// the fixed pipeline does for this program (transform, then the vertex's
// own colour, no lighting), and a vertex buffer per display list.
#include "platform/web/web_gl_draw.h"

#include <GLES2/gl2.h>
#include <emscripten/html5_webgl.h>

#include <map>

namespace {

// Each vertex is moved by one matrix (the caller's projection times model-view) and keeps its own
// colour; the attribute and uniform names must match the lookups in WebPrepareDrawing.
const char* const VertexShader = R"(
attribute vec3 position;
attribute vec3 color;
uniform mat4 matrix;
varying vec3 shade;
void main() {
    shade = color;
    gl_Position = matrix * vec4(position, 1.0);
}
)";

// The interpolated vertex colour with alpha fixed at 1, with no lighting or texturing.
const char* const FragmentShader = R"(
precision mediump float;
varying vec3 shade;
void main() {
    gl_FragColor = vec4(shade, 1.0);
}
)";

// The GPU copy of one display list: generation is the list's generation at its last upload and
// count the number of vertices then uploaded.
struct ListBuffer {
    GLuint buffer = 0;
    std::uint32_t generation = 0;
    GLsizei count = 0;
};

struct DrawingState {
    GLuint program = 0;
    GLint position = -1;
    GLint color = -1;
    GLint matrix = -1;
    GLuint streamBuffer = 0;  // for glBegin/glEnd outside a list
    // Keyed by display list name.
    std::map<unsigned, ListBuffer> lists;
};

DrawingState& Drawing() {
    static DrawingState state;
    return state;
}

// Gives 0 when compilation fails, having deleted the shader, so the caller only has to test for 0.
GLuint CompileShader(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled != GL_TRUE) {
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// The buffer stays bound to GL_ARRAY_BUFFER, which the attribute pointers set afterwards in
// WebDrawTriangles read from.
void Upload(GLuint buffer, std::span<const WebVertex> vertices, GLenum usage) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), usage);
}

}  // namespace

// Runs with the new context current and leaves the program in use for every later draw; false if a
// shader fails to compile, the link fails, or any of the three names is not found.
bool WebPrepareDrawing() {
    DrawingState& state = Drawing();
    const GLuint vertex = CompileShader(GL_VERTEX_SHADER, VertexShader);
    const GLuint fragment = CompileShader(GL_FRAGMENT_SHADER, FragmentShader);
    if (vertex == 0 || fragment == 0) {
        return false;
    }
    state.program = glCreateProgram();
    glAttachShader(state.program, vertex);
    glAttachShader(state.program, fragment);
    glLinkProgram(state.program);
    // The linked program keeps what it needs, so the shader objects can go at once.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = GL_FALSE;
    glGetProgramiv(state.program, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        return false;
    }
    state.position = glGetAttribLocation(state.program, "position");
    state.color = glGetAttribLocation(state.program, "color");
    state.matrix = glGetUniformLocation(state.program, "matrix");
    // One buffer, refilled by each glBegin/glEnd draw made outside a list.
    glGenBuffers(1, &state.streamBuffer);
    glUseProgram(state.program);
    return state.position >= 0 && state.color >= 0 && state.matrix >= 0;
}

void WebDrawTriangles(std::span<const WebVertex> triangles, const float matrix[16], unsigned key,
                      std::uint32_t generation) {
    DrawingState& state = Drawing();
    // A program of 0 means drawing was never prepared or has been forgotten, so nothing is drawn.
    if (state.program == 0 || triangles.empty()) {
        return;
    }
    GLsizei count = static_cast<GLsizei>(triangles.size());
    if (key == 0) {
        Upload(state.streamBuffer, triangles, GL_STREAM_DRAW);
    } else {
        // Example: list 5 arrives with generation 3 and 36 vertices, so its buffer is made and
        // filled, and 3 and 36 are recorded; later calls with generation 3 only rebind it; once
        // the list is compiled again, generation 4 makes it upload anew.
        ListBuffer& list = state.lists[key];
        if (list.buffer == 0) {
            glGenBuffers(1, &list.buffer);
        }
        if (list.generation != generation) {
            Upload(list.buffer, triangles, GL_STATIC_DRAW);
            list.generation = generation;
            list.count = count;
        } else {
            glBindBuffer(GL_ARRAY_BUFFER, list.buffer);
        }
        count = list.count;
    }
    const auto position = static_cast<GLuint>(state.position);
    const auto color = static_cast<GLuint>(state.color);
    // The pointers are set at every draw because the bound buffer changes between the stream
    // buffer and each list's buffer.
    glEnableVertexAttribArray(position);
    glEnableVertexAttribArray(color);
    glVertexAttribPointer(position, 3, GL_FLOAT, GL_FALSE, sizeof(WebVertex),
                          reinterpret_cast<const void*>(offsetof(WebVertex, position)));
    glVertexAttribPointer(color, 3, GL_FLOAT, GL_FALSE, sizeof(WebVertex),
                          reinterpret_cast<const void*>(offsetof(WebVertex, color)));
    // The matrix arrives column major, as GL keeps it, so it is not transposed.
    glUniformMatrix4fv(state.matrix, 1, GL_FALSE, matrix);
    glDrawArrays(GL_TRIANGLES, 0, count);
}

// WebGL's own entry points under the second name emscripten gives them: the
// first names are the ones web_fixed_function.cpp defines.
extern "C" {
void emscripten_glClearColor(GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha);
void emscripten_glClear(GLbitfield mask);
void emscripten_glEnable(GLenum capability);
void emscripten_glViewport(GLint x, GLint y, GLsizei width, GLsizei height);
}

namespace {

// MakeCurrent with no window and no context makes handle 0 current, so this is false then.
bool ContextCurrent() { return emscripten_webgl_get_current_context() != 0; }

}  // namespace

// The renderer may call these before any context exists or after it is released; they are dropped
// then.
void WebClearDepth(float depth) {
    if (ContextCurrent()) {
        glClearDepthf(depth);
    }
}

void WebClearColor(float red, float green, float blue, float alpha) {
    if (ContextCurrent()) {
        emscripten_glClearColor(red, green, blue, alpha);
    }
}

void WebClear(unsigned mask) {
    if (ContextCurrent()) {
        emscripten_glClear(mask);
    }
}

void WebEnable(unsigned capability) {
    if (ContextCurrent()) {
        emscripten_glEnable(capability);
    }
}

void WebViewport(int x, int y, int width, int height) {
    if (ContextCurrent()) {
        emscripten_glViewport(x, y, width, height);
    }
}

// The program, buffers and list copies named here belonged to the previous context, so only the
// records are cleared before a new context prepares its own.
void WebForgetDrawing() { Drawing() = DrawingState{}; }
