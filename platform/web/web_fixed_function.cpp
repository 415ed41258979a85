// The part of OpenGL 1.1 and GLU that the renderer calls: the matrix
// stacks, gluPerspective and gluLookAt, glBegin/glEnd with the current
// colour, and display lists, which WebGL lacks, and the few calls WebGL has
// itself (glClear, glClearColor, glEnable, glViewport), which are passed on
// only while a context is current. Defined here under their own names, so
// the renderer's sources build for the page as they are. What is not here
// fails the page's link, rather than drawing wrong.
//
// A display list keeps the triangles its glBegin/glEnd pairs made, with
// their colours; calling it draws them with the matrices of the moment.
// There is one WebGL context, so one set of lists and matrices: a new
// context starts them afresh (WebResetFixedFunction).
#include <GL/gl.h>
#include <GL/glu.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <vector>

#include "platform/web/web_backend.h"
#include "platform/web/web_gl_draw.h"

namespace {

using Matrix = std::array<double, 16>;  // column major, as GL keeps it

constexpr Matrix Identity = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
// GL guarantees at least 32 model-view and 2 projection entries.
constexpr std::size_t ModelViewDepth = 32;
constexpr std::size_t ProjectionDepth = 2;

struct DisplayList {
    std::vector<WebVertex> triangles;
    std::uint32_t generation = 0;
};

struct FixedFunctionState {
    std::vector<Matrix> modelView{Identity};
    std::vector<Matrix> projection{Identity};
    GLenum matrixMode = GL_MODELVIEW;
    std::array<float, 3> color{1.0f, 1.0f, 1.0f};
    // Between glBegin and glEnd: the primitive and its vertices so far.
    GLenum primitive = 0;
    bool insideBegin = false;
    std::vector<WebVertex> primitiveVertices;
    // While a list is being compiled: its name and what it gathered.
    GLuint compiling = 0;
    GLenum compileMode = GL_COMPILE;
    std::vector<WebVertex> compiled;
    std::map<GLuint, DisplayList> lists;
    std::uint32_t nextGeneration = 1;
};

FixedFunctionState& State() {
    static FixedFunctionState state;
    return state;
}

std::vector<Matrix>& CurrentStack() {
    if (State().matrixMode == GL_PROJECTION) {
        return State().projection;
    }
    return State().modelView;
}

Matrix Multiply(const Matrix& a, const Matrix& b) {
    Matrix product{};
    for (std::size_t column = 0; column < 4; ++column) {
        for (std::size_t row = 0; row < 4; ++row) {
            double sum = 0.0;
            for (std::size_t k = 0; k < 4; ++k) {
                sum += a[k * 4 + row] * b[column * 4 + k];
            }
            product[column * 4 + row] = sum;
        }
    }
    return product;
}

void MultiplyCurrent(const Matrix& m) {
    Matrix& top = CurrentStack().back();
    top = Multiply(top, m);
}

// The triangles a finished primitive stands for, in the order GL draws them.
void AppendTriangles(GLenum primitive, const std::vector<WebVertex>& vertices, std::vector<WebVertex>& out) {
    const std::size_t count = vertices.size();
    switch (primitive) {
        case GL_TRIANGLES:
            out.insert(out.end(), vertices.begin(), vertices.begin() + static_cast<std::ptrdiff_t>(count - count % 3));
            break;
        case GL_QUADS:
            for (std::size_t i = 0; i + 3 < count; i += 4) {
                for (const std::size_t corner : {i, i + 1, i + 2, i, i + 2, i + 3}) {
                    out.push_back(vertices[corner]);
                }
            }
            break;
        case GL_POLYGON:
        case GL_TRIANGLE_FAN:
            for (std::size_t i = 1; i + 1 < count; ++i) {
                for (const std::size_t corner : {std::size_t{0}, i, i + 1}) {
                    out.push_back(vertices[corner]);
                }
            }
            break;
        default:
            // Points, lines and strips are not drawn by this program.
            break;
    }
}

std::array<float, 16> CombinedMatrix() {
    const FixedFunctionState& state = State();
    const Matrix combined = Multiply(state.projection.back(), state.modelView.back());
    std::array<float, 16> out{};
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] = static_cast<float>(combined[i]);
    }
    return out;
}

void AddVertex(float x, float y, float z) {
    FixedFunctionState& state = State();
    if (!state.insideBegin) {
        return;
    }
    const std::array<float, 3>& c = state.color;
    state.primitiveVertices.push_back(WebVertex{{x, y, z}, {c[0], c[1], c[2]}});
}

}  // namespace

void WebResetFixedFunction() { State() = FixedFunctionState{}; }

std::uint32_t WebCompiledListCount() { return State().nextGeneration - 1; }

extern "C" {

void glMatrixMode(GLenum mode) {
    if (mode == GL_MODELVIEW || mode == GL_PROJECTION) {
        State().matrixMode = mode;
    }
}

void glLoadIdentity() { CurrentStack().back() = Identity; }

void glPushMatrix() {
    std::vector<Matrix>& stack = CurrentStack();
    const std::size_t limit = State().matrixMode == GL_PROJECTION ? ProjectionDepth : ModelViewDepth;
    if (stack.size() < limit) {
        stack.push_back(stack.back());
    }
}

void glPopMatrix() {
    std::vector<Matrix>& stack = CurrentStack();
    if (stack.size() > 1) {
        stack.pop_back();
    }
}

void glMultMatrixd(const GLdouble* m) {
    Matrix matrix{};
    for (std::size_t i = 0; i < matrix.size(); ++i) {
        matrix[i] = m[i];
    }
    MultiplyCurrent(matrix);
}

void gluPerspective(GLdouble fovy, GLdouble aspect, GLdouble zNear, GLdouble zFar) {
    const double radians = fovy / 2 * std::acos(-1.0) / 180;
    const double sine = std::sin(radians);
    const double depth = zFar - zNear;
    // GLU leaves the matrix alone for a degenerate request.
    if (depth == 0 || sine == 0 || aspect == 0) {
        return;
    }
    const double cotangent = std::cos(radians) / sine;
    Matrix m{};
    m[0] = cotangent / aspect;
    m[5] = cotangent;
    m[10] = -(zFar + zNear) / depth;
    m[11] = -1;
    m[14] = -2 * zNear * zFar / depth;
    MultiplyCurrent(m);
}

void gluLookAt(GLdouble eyeX, GLdouble eyeY, GLdouble eyeZ, GLdouble centerX, GLdouble centerY, GLdouble centerZ,
               GLdouble upX, GLdouble upY, GLdouble upZ) {
    const auto normalize = [](std::array<double, 3>& v) {
        const double length = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
        if (length != 0) {
            for (double& c : v) {
                c /= length;
            }
        }
    };
    const auto cross = [](const std::array<double, 3>& a, const std::array<double, 3>& b) {
        return std::array<double, 3>{a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
    };
    std::array<double, 3> forward{centerX - eyeX, centerY - eyeY, centerZ - eyeZ};
    normalize(forward);
    std::array<double, 3> side = cross(forward, {upX, upY, upZ});
    normalize(side);
    const std::array<double, 3> up = cross(side, forward);
    Matrix m = Identity;
    for (std::size_t i = 0; i < 3; ++i) {
        m[i * 4] = side[i];
        m[i * 4 + 1] = up[i];
        m[i * 4 + 2] = -forward[i];
    }
    MultiplyCurrent(m);
    Matrix translate = Identity;
    translate[12] = -eyeX;
    translate[13] = -eyeY;
    translate[14] = -eyeZ;
    MultiplyCurrent(translate);
}

void glNewList(GLuint list, GLenum mode) {
    FixedFunctionState& state = State();
    if (list == 0 || state.compiling != 0) {
        return;
    }
    state.compiling = list;
    state.compileMode = mode;
    state.compiled.clear();
}

void glEndList() {
    FixedFunctionState& state = State();
    if (state.compiling == 0) {
        return;
    }
    DisplayList& list = state.lists[state.compiling];
    list.triangles.swap(state.compiled);
    list.generation = state.nextGeneration++;
    const GLuint name = state.compiling;
    state.compiling = 0;
    state.compiled.clear();
    if (state.compileMode == GL_COMPILE_AND_EXECUTE) {
        glCallList(name);
    }
}

void glCallList(GLuint list) {
    const FixedFunctionState& state = State();
    const auto found = state.lists.find(list);
    if (found == state.lists.end() || found->second.triangles.empty()) {
        return;
    }
    const std::array<float, 16> matrix = CombinedMatrix();
    WebDrawTriangles(found->second.triangles, matrix.data(), list, found->second.generation);
}

// Filled polygons are all WebGL draws, and all the renderer asks for.
void glPolygonMode(GLenum /*face*/, GLenum /*mode*/) {}

void glClearDepth(GLclampd depth) { WebClearDepth(static_cast<float>(depth)); }
void glClearColor(GLclampf red, GLclampf green, GLclampf blue, GLclampf alpha) {
    WebClearColor(red, green, blue, alpha);
}
void glClear(GLbitfield mask) { WebClear(mask); }
void glEnable(GLenum capability) { WebEnable(capability); }
void glViewport(GLint x, GLint y, GLsizei width, GLsizei height) { WebViewport(x, y, width, height); }

void glBegin(GLenum mode) {
    FixedFunctionState& state = State();
    state.primitive = mode;
    state.insideBegin = true;
    state.primitiveVertices.clear();
}

void glEnd() {
    FixedFunctionState& state = State();
    if (!state.insideBegin) {
        return;
    }
    state.insideBegin = false;
    if (state.compiling != 0) {
        AppendTriangles(state.primitive, state.primitiveVertices, state.compiled);
        return;
    }
    std::vector<WebVertex> triangles;
    AppendTriangles(state.primitive, state.primitiveVertices, triangles);
    const std::array<float, 16> matrix = CombinedMatrix();
    WebDrawTriangles(triangles, matrix.data(), 0, 0);
}

void glColor3f(GLfloat red, GLfloat green, GLfloat blue) { State().color = {red, green, blue}; }
void glColor3fv(const GLfloat* v) { glColor3f(v[0], v[1], v[2]); }
void glVertex3f(GLfloat x, GLfloat y, GLfloat z) { AddVertex(x, y, z); }
void glVertex3fv(const GLfloat* v) { AddVertex(v[0], v[1], v[2]); }
void glVertex3dv(const GLdouble* v) {
    AddVertex(static_cast<float>(v[0]), static_cast<float>(v[1]), static_cast<float>(v[2]));
}

}  // extern "C"
