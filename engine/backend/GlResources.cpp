/*
 * Copies meshes and textures to OpenGL on demand and keeps the GL names in maps keyed by the
 * address of the model object. Mesh and picture lookups compare the stored version with the
 * object's and upload again when they differ, while a render target is built once and handed out
 * unchanged until it is forgotten. TextureFor serves all sampling: it passes render textures on to
 * TargetFor and falls back to a white texel. Uploads bind on whichever texture unit is active, so
 * a caller picks the unit first. Construction, lookups and destruction need a current GL context.
 */
#include "engine/backend/GlResources.h"

#include <epoxy/gl.h>

#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"

namespace engine {
namespace {
// Acts on the texture bound to the active unit, so the caller binds first. Only Trilinear reads
// smaller levels; the other modes use level 0 alone and work without mipmaps. Magnification has no
// mipmap modes, so Trilinear uses plain linear there.
void ApplyFilter(FilterMode mode) {
    GLint f = mode == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mode == FilterMode::Trilinear ? GL_LINEAR_MIPMAP_LINEAR : f);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, f);
}

// Two smaller levels (down to a quarter) are enough for a UI drawn at phone sizes, and keep
// neighbouring pictures of an atlas from bleeding into each other.
void BuildMipmaps() {
    // Levels 0 to 2: a side of 1024 pixels gets copies of 512 and 256. The limit comes first
    // because glGenerateMipmap stops at it, and the texture is complete without the levels beyond.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 2);
    glGenerateMipmap(GL_TEXTURE_2D);
}
}  // namespace

GlResources::GlResources() {
    const unsigned char px[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);
    // Needed even for one texel: the default minifying filter expects mipmaps, and without them
    // the texture would be incomplete and not sample as white.
    ApplyFilter(FilterMode::Point);
}

GlResources::~GlResources() {
    for (auto& [m, g] : meshes_) {
        glDeleteVertexArrays(1, &g.vao);
        glDeleteBuffers(1, &g.vbo);
        glDeleteBuffers(1, &g.ibo);
    }
    for (auto& [t, g] : textures_) glDeleteTextures(1, &g.id);
    for (auto& [t, g] : targets_) {
        glDeleteFramebuffers(1, &g.fbo);
        glDeleteTextures(1, &g.color);
        if (g.depth) glDeleteRenderbuffers(1, &g.depth);
    }
    glDeleteTextures(1, &white_);
}

const GlMesh& GlResources::MeshFor(const Mesh& mesh) {
    // Creates an empty entry for a new mesh. Its zero vao marks it as never uploaded, so a mesh
    // whose version is 0 still gets its first upload. The reference survives later insertions into
    // the map, until Forget erases the entry.
    GlMesh& g = meshes_[&mesh];
    if (g.vao && g.version == mesh.version) return g;
    if (!g.vao) {
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(1, &g.vbo);
        glGenBuffers(1, &g.ibo);
    }
    // Interleaved position, normal, uv.
    std::vector<float> data;
    data.reserve(mesh.vertices.size() * 8);
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        Vec3 p = mesh.vertices[i];
        // Normals and uvs may be shorter than the vertex list: a missing normal points straight
        // up, a missing uv is (0, 0).
        Vec3 n = i < mesh.normals.size() ? mesh.normals[i] : Vec3(0, 1, 0);
        Vec2 uv = i < mesh.uv.size() ? mesh.uv[i] : Vec2(0);
        data.insert(data.end(), {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y});
    }
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);
    // The index buffer binding is stored in the vertex array, so it has to be made while g.vao is
    // bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    // Eight floats make 32 bytes a vertex: position at byte 0, normal at 12, uv at 24.
    const GLsizei stride = 8 * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(6 * sizeof(float)));
    glDisableVertexAttribArray(3);  // meshes have no colours: the constant white of attribute 3
    // Unbound so that a later index buffer binding cannot replace the one recorded in this mesh.
    glBindVertexArray(0);
    g.version = mesh.version;
    const Bounds b = mesh.bounds();
    const Vec3 c = b.center();
    g.center[0] = c.x;
    g.center[1] = c.y;
    g.center[2] = c.z;
    // Half the diagonal of the box: a size of (2, 2, 1) has length 3 and gives a radius of 1.5.
    g.radius = 0.5f * glm::length(b.size());
    return g;
}

unsigned GlResources::TextureFor(const Texture* texture) {
    if (!texture) return white_;
    // Render textures need no version check, since drawing changes their colour texture in place.
    // Their filter is set at every lookup because GlTarget does not remember the last one.
    if (auto* rt = dynamic_cast<const RenderTexture*>(texture)) {
        const GlTarget& t = TargetFor(*rt);
        glBindTexture(GL_TEXTURE_2D, t.color);
        ApplyFilter(rt->filterMode);
        return t.color;
    }
    auto* t2 = dynamic_cast<const Texture2D*>(texture);
    // The white fallback returns without binding anything; the caller binds the returned name.
    if (!t2 || t2->width() <= 0 || t2->height() <= 0) return white_;
    GlTexture& g = textures_[texture];
    if (!g.id) glGenTextures(1, &g.id);
    glBindTexture(GL_TEXTURE_2D, g.id);
    if (g.version != t2->version) {
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t2->width(), t2->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     t2->pixels().data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        g.version = t2->version;
        g.filter = -1;  // new pixels: the filter (and its smaller levels) are made again below
    }
    // A change of filter alone does not upload the pixels again. Mipmaps are built here, after
    // level 0 holds the new pixels, and only for Trilinear.
    if (g.filter != static_cast<int>(t2->filterMode)) {
        if (t2->filterMode == FilterMode::Trilinear) BuildMipmaps();
        ApplyFilter(t2->filterMode);
        g.filter = static_cast<int>(t2->filterMode);
    }
    return g.id;
}

const GlTarget& GlResources::TargetFor(const RenderTexture& texture) {
    // Size, format and depth are read only when the target is made; an existing entry is returned
    // as it stands.
    auto it = targets_.find(&texture);
    if (it != targets_.end()) return it->second;
    GlTarget g;
    g.width = texture.width();
    g.height = texture.height();
    g.hasDepth = texture.depth() > 0;
    // Made in the middle of a draw too (a material samples it): put the binding back after.
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
    glGenTextures(1, &g.color);
    glBindTexture(GL_TEXTURE_2D, g.color);
    // Every colour format is kept at 8 bits per channel: what the game reads back and masks with.
    bool single = texture.format() == RenderTextureFormat::R8;
    glTexImage2D(GL_TEXTURE_2D, 0, single ? GL_R8 : GL_RGBA8, g.width, g.height, 0, single ? GL_RED : GL_RGBA,
                 GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    ApplyFilter(texture.filterMode);
    glGenFramebuffers(1, &g.fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, g.fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, g.color, 0);
    if (g.hasDepth) {
        glGenRenderbuffers(1, &g.depth);
        glBindRenderbuffer(GL_RENDERBUFFER, g.depth);
        // More than 16 bits asked for gives 24: a depth of 24 or 32 uses the 24 bit format, 16
        // uses the 16 bit one.
        glRenderbufferStorage(GL_RENDERBUFFER, texture.depth() > 16 ? GL_DEPTH_COMPONENT24 : GL_DEPTH_COMPONENT16, g.width,
                              g.height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, g.depth);
    }
    // glClear obeys the scissor test. With a clip rectangle left on, the rest of the new texture
    // would keep undefined contents, as it was allocated without pixels.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    if (scissor) glEnable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    const_cast<RenderTexture&>(texture).Create();
    return targets_.emplace(&texture, g).first->second;
}

// Only looks, unlike TargetFor, which would create the target by being asked.
bool GlResources::HasTarget(const RenderTexture& texture) const { return targets_.count(&texture) != 0; }

// Searches both maps, since a render texture is a Texture too and its GL objects live in targets_.
// A texture that never got an entry is simply ignored.
void GlResources::Forget(const Texture& texture) {
    if (auto it = textures_.find(&texture); it != textures_.end()) {
        glDeleteTextures(1, &it->second.id);
        textures_.erase(it);
    }
    if (auto it = targets_.find(&texture); it != targets_.end()) {
        glDeleteFramebuffers(1, &it->second.fbo);
        glDeleteTextures(1, &it->second.color);
        if (it->second.depth) glDeleteRenderbuffers(1, &it->second.depth);
        targets_.erase(it);
    }
}

void GlResources::Forget(const Mesh& mesh) {
    if (auto it = meshes_.find(&mesh); it != meshes_.end()) {
        glDeleteVertexArrays(1, &it->second.vao);
        glDeleteBuffers(1, &it->second.vbo);
        glDeleteBuffers(1, &it->second.ibo);
        meshes_.erase(it);
    }
}

}  // namespace engine
