/*
 * Compiles a vertex and a fragment text behind a common header, links them and reads the active
 * uniforms back into a table with their locations. Build hands out either a fully linked program
 * or null with the driver's log in error. Location then searches that table without asking the
 * driver again. A GL context must be current throughout, in the destructor too.
 */
#include "engine/backend/GlProgram.h"

#include <epoxy/gl.h>

#include <memory>

namespace engine {
namespace {
// The version directive has to precede all other shader text, so this goes first in both stages.
// ES fragment shaders have no default float precision, hence the extra lines.
std::string Header(bool gles) {
    return gles ? "#version 300 es\nprecision highp float;\nprecision highp int;\n" : "#version 330 core\n";
}

// The cofactor matrix turns normals as the inverse transpose does, up to a scale that the
// fragment's normalize drops, for three cross products instead of an inverse per vertex.
const char* kVertexHelpers = R"(
vec3 NormalOf(mat3 m, vec3 n) {
    vec3 x = cross(m[1], m[2]), y = cross(m[2], m[0]), z = cross(m[0], m[1]);
    return (x * n.x + y * n.y + z * n.z) * sign(dot(m[0], x));
}
)";

// Returns 0, which is never a shader's name, after a failed compile; the shader object is already
// deleted by then.
GLuint Compile(GLenum kind, const std::string& text, std::string& error) {
    GLuint s = glCreateShader(kind);
    const char* src = text.c_str();
    glShaderSource(s, 1, &src, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        error = std::string(kind == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") + log;
        glDeleteShader(s);
        return 0;
    }
    return s;
}

bool IsSampler(GLenum type) { return type == GL_SAMPLER_2D; }
}  // namespace

std::unique_ptr<GlProgram> GlProgram::Build(const ShaderSource& source, bool gles, std::string& error) {
    GLuint vs = Compile(GL_VERTEX_SHADER, Header(gles) + kVertexHelpers + source.vertex, error);
    if (!vs) return nullptr;
    GLuint fs = Compile(GL_FRAGMENT_SHADER, Header(gles) + source.fragment, error);
    if (!fs) {
        glDeleteShader(vs);
        return nullptr;
    }
    GLuint id = glCreateProgram();
    glAttachShader(id, vs);
    glAttachShader(id, fs);
    glLinkProgram(id);
    // While attached, the shaders are only marked for deletion. They go when the program does, so
    // deleting the program is enough from here on.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(id, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(id, sizeof log, nullptr, log);
        error = std::string("link: ") + log;
        glDeleteProgram(id);
        return nullptr;
    }
    std::unique_ptr<GlProgram> p(new GlProgram);
    p->id_ = id;
    p->source_ = source;
    GLint count = 0;
    glGetProgramiv(id, GL_ACTIVE_UNIFORMS, &count);
    // glUniform1i writes to the program in use, so the sampler units below need this bind. The
    // program stays bound on return.
    glUseProgram(id);
    int unit = 0;
    for (GLint i = 0; i < count; ++i) {
        char name[256] = {};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(id, static_cast<GLuint>(i), sizeof name, nullptr, &size, &type, name);
        if (size != 1) continue;  // arrays are not material properties
        GlUniform u{name, type, glGetUniformLocation(id, name), -1};
        // Built-in uniforms and members of uniform blocks are listed as active but have no
        // location.
        if (u.location < 0) continue;
        if (IsSampler(type)) {
            // Each sampler gets a unit of its own, counted from 0 in driver order.
            u.textureUnit = unit++;
            glUniform1i(u.location, u.textureUnit);
        }
        p->uniforms_.push_back(std::move(u));
    }
    GlEngineUniforms& e = p->engine_;
    e = {p->Location("uModel"),    p->Location("uView"),      p->Location("uProj"),     p->Location("uCameraRight"),
         p->Location("uCameraUp"), p->Location("uLightDir"),  p->Location("uLightColor"), p->Location("uAmbient"),
         p->Location("uTime"),     p->Location("uScreenSize")};
    return p;
}

GlProgram::~GlProgram() {
    if (id_) glDeleteProgram(id_);
}

// A uniform array also gives -1, as Build leaves arrays out of the table.
int GlProgram::Location(const char* name) const {
    for (const GlUniform& u : uniforms_)
        if (u.name == name) return u.location;
    return -1;
}

}  // namespace engine
