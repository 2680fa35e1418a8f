/*
 * DrawFrame draws a scene with OpenGL: each camera in depth order, then the post-process volumes,
 * then the queued quad batches, and last it empties the queue. For a camera, BeginCamera sets the
 * target and fills the View, CollectItems culls and sorts, and Draw3D walks the sorted list,
 * merging equal neighbours into instanced calls. UseProgram skips a program that is already bound
 * according to currentProgram_, so DrawFrame and RenderCamera zero it before drawing. The item,
 * instance and particle lists are members that are refilled on each use, so their contents last
 * only until the next fill.
 */
#include "engine/backend/GlRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <span>
#include <string>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/backend/InstancedSource.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

// One thing to draw: a submesh, a sprite's quad or a whole particle system. Particle items set
// `particles` and leave `mesh` null, which DrawItem and Draw3D test. The pointers are borrowed, so
// an item is good only for the camera pass that collected it.
struct GlRenderer::Item {
    const Renderer* renderer = nullptr;
    const Material* material = nullptr;
    const Mesh* mesh = nullptr;
    const ParticleSystem* particles = nullptr;
    int slot = 0;
    Mat4 model{1};
    Color vertexColor = Color::White();
    PropertySet extra;  // what the renderer kind feeds in under its blocks (a sprite's picture)
    float distance = 0;
    bool mirrored = false;  // the model turns faces inside out
};

namespace {
// From this queue upwards, materials sort back to front and leave the depth buffer unwritten;
// below it they sort by shared state and write depth.
constexpr int kTransparentQueue = 2500;

// Queue 3000 lies above kTransparentQueue, so sprites and particles without a material of their
// own blend in distance order.
std::shared_ptr<Material> Transparent(const char* shader) {
    auto m = Material::Make(shader, Color::White());
    m->blend = BlendMode::Alpha;
    m->renderQueue = 3000;
    return m;
}
}  // namespace

// Needs a current GL context. The vertex layouts are recorded once in vertex array objects, so the
// draw calls only bind them and upload data. Location 0 is the position, 2 the uv and 3 the colour
// in both layouts.
GlRenderer::GlRenderer(bool gles)
    : gles_(gles), shaders_(resources_, gles), defaultLit_(Material::Make("Lit", Color::White())),
      defaultSprite_(Transparent("Unlit")), defaultParticle_(Transparent("Particle")) {
    glGenVertexArrays(1, &quadVao_);
    glGenBuffers(1, &quadVbo_);
    glBindVertexArray(quadVao_);
    glBindBuffer(GL_ARRAY_BUFFER, quadVbo_);
    const GLsizei qs = sizeof(QuadVertex);
    // Location 1 stays without an array here; DrawBatch gives it a constant value instead.
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, qs, reinterpret_cast<void*>(offsetof(QuadVertex, position)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, qs, reinterpret_cast<void*>(offsetof(QuadVertex, uv)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, qs, reinterpret_cast<void*>(offsetof(QuadVertex, color)));

    glGenBuffers(1, &instanceVbo_);
    glGenVertexArrays(1, &particleVao_);
    glGenBuffers(1, &particleVbo_);
    glBindVertexArray(particleVao_);
    glBindBuffer(GL_ARRAY_BUFFER, particleVbo_);
    // Twelve floats per vertex: position 3, corner 3, uv 2, colour 4. DrawParticles must write
    // them in this order.
    const GLsizei ps = 12 * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, ps, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, ps, reinterpret_cast<void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, ps, reinterpret_cast<void*>(6 * sizeof(float)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, ps, reinterpret_cast<void*>(8 * sizeof(float)));
    glBindVertexArray(0);

    // Equal depth passes, so a surface drawn again at the same depth still shows.
    glDepthFunc(GL_LEQUAL);
    shaders_.Get("Lit");  // a broken built-in shader should fail at start, not mid-game
}

// The GL context must still be current here, since these calls act on it.
GlRenderer::~GlRenderer() {
    glDeleteVertexArrays(1, &quadVao_);
    glDeleteBuffers(1, &quadVbo_);
    glDeleteVertexArrays(1, &particleVao_);
    glDeleteBuffers(1, &particleVbo_);
    glDeleteBuffers(1, &instanceVbo_);
}

void GlRenderer::SetBlend(BlendMode mode, bool depthWrite) {
    // Set before the early return, because opaque draws need the mask as well. The mask also
    // governs glClear, which is why the clears turn it back on.
    glDepthMask(depthWrite ? GL_TRUE : GL_FALSE);
    if (mode == BlendMode::Opaque) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    // Additive leaves the target's alpha as it was. Normal blending builds up coverage: alpha 0.5
    // over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75.
    if (mode == BlendMode::Additive) glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    else glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void GlRenderer::SetCulling(bool cull, bool mirrored) {
    if (!cull) {
        glDisable(GL_CULL_FACE);
        return;
    }
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // A mirroring model reverses the winding of its triangles, so their front faces are then the
    // clockwise ones.
    glFrontFace(mirrored ? GL_CW : GL_CCW);
}

void GlRenderer::UseProgram(const GlProgram& program, const View& view, const Mat4& model) {
    if (program.id() != currentProgram_) {
        glUseProgram(program.id());
        currentProgram_ = program.id();
        ++stats_.programSwitches;
        // Switches and distinct programs are counted apart: the order A, B, A gives three switches
        // but two programs.
        if (std::find(usedPrograms_.begin(), usedPrograms_.end(), program.id()) == usedPrograms_.end()) {
            usedPrograms_.push_back(program.id());
            ++stats_.programs;
        }
    }
    // These go out on every call, even with the program unchanged, because the model and view
    // differ between draws. A location of -1 means the program has no such uniform.
    const GlEngineUniforms& u = program.engineUniforms();
    if (u.model >= 0) glUniformMatrix4fv(u.model, 1, GL_FALSE, &model[0][0]);
    if (u.view >= 0) glUniformMatrix4fv(u.view, 1, GL_FALSE, &view.view[0][0]);
    if (u.proj >= 0) glUniformMatrix4fv(u.proj, 1, GL_FALSE, &view.proj[0][0]);
    if (u.cameraRight >= 0) glUniform3f(u.cameraRight, view.right.x, view.right.y, view.right.z);
    if (u.cameraUp >= 0) glUniform3f(u.cameraUp, view.up.x, view.up.y, view.up.z);
    if (u.lightDir >= 0) glUniform3f(u.lightDir, view.lightDir.x, view.lightDir.y, view.lightDir.z);
    if (u.lightColor >= 0) glUniform4f(u.lightColor, view.lightColor.r, view.lightColor.g, view.lightColor.b, view.lightColor.a);
    if (u.ambient >= 0) glUniform4f(u.ambient, view.ambient.r, view.ambient.g, view.ambient.b, view.ambient.a);
    if (u.time >= 0) glUniform1f(u.time, view.time);
    if (u.screenSize >= 0) glUniform2f(u.screenSize, static_cast<float>(view.width), static_cast<float>(view.height));
}

// Binds the camera's target, sets viewport and scissor, clears if asked and fills `view`. Returns
// false when the camera's rectangle covers no pixels, and the caller must then draw nothing. On
// success the scissor test is left on for the caller to turn off.
bool GlRenderer::BeginCamera(const Camera& camera, View& view, bool clear) {
    bool depth = true;
    if (camera.targetTexture) {
        const GlTarget& t = resources_.TargetFor(*camera.targetTexture);
        glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
        view.width = t.width;
        view.height = t.height;
        depth = t.hasDepth;
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        view.width = Screen::width;
        view.height = Screen::height;
    }
    const Rect& r = camera.rect;
    // The rectangle is in fractions of the target: x 0.5 on a 1920 wide target starts at pixel
    // 960.
    auto x = static_cast<GLint>(r.x * static_cast<float>(view.width));
    auto y = static_cast<GLint>(r.y * static_cast<float>(view.height));
    auto w = static_cast<GLsizei>(r.width * static_cast<float>(view.width));
    auto h = static_cast<GLsizei>(r.height * static_cast<float>(view.height));
    if (w <= 0 || h <= 0) return false;
    glViewport(x, y, w, h);
    // glClear ignores the viewport but obeys the scissor, so without this one camera's clear would
    // wipe the areas of the others.
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, w, h);
    if (clear) {
        // An earlier transparent draw leaves the depth mask off, and the depth clear would then do
        // nothing.
        glDepthMask(GL_TRUE);
        const Color& c = camera.backgroundColor;
        glClearColor(c.r, c.g, c.b, c.a);
        // Depth is cleared even when the colour is kept, so this camera's objects aren't hidden by
        // those of an earlier one.
        glClear((camera.clearColor ? GL_COLOR_BUFFER_BIT : 0) | GL_DEPTH_BUFFER_BIT);
    }
    if (depth) glEnable(GL_DEPTH_TEST);
    else glDisable(GL_DEPTH_TEST);

    // Moving the world by -drawOffset is the same as moving the camera by +drawOffset;
    // view.position below adds it so that distances agree.
    view.view = camera.worldToCameraMatrix() * glm::translate(Mat4(1), -camera.drawOffset);
    view.proj = camera.projectionMatrix();
    // The six clip planes, pointing inwards, out of the rows of proj x view.
    const Mat4 clip = glm::transpose(view.proj * view.view);
    // A point is inside when -w <= x <= w, and likewise for y and z, so each axis gives the planes
    // w + x >= 0 and w - x >= 0.
    for (int i = 0; i < 3; ++i) {
        view.frustum[2 * i] = clip[3] + clip[i];
        view.frustum[2 * i + 1] = clip[3] - clip[i];
    }
    // With unit normals, a plane's value at a point is a distance in world units, which Visible
    // compares with a radius.
    for (Vec4& plane : view.frustum) plane /= glm::length(Vec3(plane));
    const Transform& t = camera.transform();
    view.right = t.right();
    view.up = t.up();
    view.position = t.position() + camera.drawOffset;
    view.time = camera.scene().time.unscaledTime;
    // Without a main light, the view keeps the light values it started with.
    if (const Light* light = RenderWorld::Of(camera.scene()).mainLight()) {
        // Points from the surface towards the light, against the direction in which the light
        // shines.
        view.lightDir = -light->transform().forward();
        view.lightColor = light->color * light->intensity;
        // The intensity should scale only the colour channels, so alpha is set back to 1.
        view.lightColor.a = 1;
        view.ambient = light->ambient;
    }
    return true;
}

// Tests the mesh's bounding sphere against the frustum and picks a level of detail. Null means out
// of view; otherwise the result is the renderer's own mesh or one of its lods.
const Mesh* GlRenderer::Visible(const MeshRenderer& renderer, const Mat4& model, const View& view) {
    const GlMesh& g = resources_.MeshFor(*renderer.mesh);
    const Vec3 center(model * Vec4(g.center[0], g.center[1], g.center[2], 1));
    // The largest axis scale keeps the sphere around the whole mesh: scale (1, 3, 2) turns radius
    // 0.5 into 1.5.
    const float scale = std::max({glm::length(Vec3(model[0])), glm::length(Vec3(model[1])), glm::length(Vec3(model[2]))});
    const float radius = g.radius * scale;
    // Only a sphere wholly behind one plane is dropped. One that lies outside near a corner may
    // still pass, which costs a draw but loses nothing visible.
    for (const Vec4& plane : view.frustum)
        if (glm::dot(Vec3(plane), center) + plane.w < -radius) return nullptr;
    if (renderer.lods.empty()) return renderer.mesh.get();
    // Share of the target's height that the bounding sphere covers.
    const float depth = -(view.view * Vec4(center, 1)).z;
    // A perspective matrix has 0 in this corner and an orthographic one has 1, where size doesn't
    // depend on depth.
    const bool perspective = view.proj[3][3] == 0;
    // Radius 1 at depth 10 with a 60 degree vertical field of view gives 1 * 1.732 / 10, about
    // 0.17. The lower limit on depth handles a centre at or behind the camera: the share becomes
    // huge and the full mesh is kept.
    const float share = radius * view.proj[1][1] / (perspective ? std::max(depth, 1e-3f) : 1.0f);
    const Mesh* chosen = renderer.mesh.get();
    // The last match wins, so lods need to run from large to small screenHeight. With 0.5 and 0.2,
    // a share of 0.3 picks the first, 0.1 the second, and 0.6 keeps the full mesh.
    for (const MeshLod& lod : renderer.lods)
        if (lod.mesh && share < lod.screenHeight) chosen = lod.mesh.get();
    return chosen;
}

// Fills items_ with what this camera can see and order_ with pointers to it in drawing order. It
// needs the View that BeginCamera filled, for the culling and the distances.
void GlRenderer::CollectItems(const Camera& camera, const View& view) {
    std::vector<Item>& items = items_;
    items.clear();
    for (const Renderer* r : RenderWorld::Of(camera.scene()).renderers()) {
        // Renderers with nothing to draw leave first, before their object and transform are
        // touched: a battle holds a muzzle flash per soldier, nearly all of them empty.
        const Renderer::Kind kind = r->kind();
        const auto* mr = kind == Renderer::Kind::Mesh ? static_cast<const MeshRenderer*>(r) : nullptr;
        const auto* sr = kind == Renderer::Kind::Sprite ? static_cast<const SpriteRenderer*>(r) : nullptr;
        const auto* ps = kind == Renderer::Kind::Particles ? static_cast<const ParticleSystem*>(r) : nullptr;
        if (mr ? !mr->mesh : sr ? !sr->sprite : ps->particleCount() == 0) continue;
        // The mask to 31 keeps the shift within 32 bits, so layer 33 shares bit 1 with layer 1.
        if (!(camera.cullingMask & (1u << (r->gameObject().layer & 31)))) continue;
        Item base;
        base.renderer = r;
        base.model = r->transform().localToWorldMatrix();
        base.distance = glm::length(Vec3(base.model[3]) - view.position);
        // A negative determinant means an odd number of flipped axes: scale (-1, 1, 1) mirrors,
        // (-1, -1, 1) doesn't.
        base.mirrored = glm::determinant(glm::mat3(base.model)) < 0;
        if (mr) {
            const Mesh* mesh = Visible(*mr, base.model, view);
            if (!mesh) continue;
            for (int i = 0; i < mesh->subMeshCount(); ++i) {
                Item item = base;
                item.mesh = mesh;
                item.slot = i;
                // A slot beyond the material list, or an empty one, falls back to the default lit
                // material, so item.material is never null.
                item.material = i < r->materialCount() && r->sharedMaterials[static_cast<std::size_t>(i)]
                                    ? r->sharedMaterials[static_cast<std::size_t>(i)].get()
                                    : defaultLit_.get();
                items.push_back(std::move(item));
            }
        } else if (sr) {
            Vec2 size = sr->size();
            Item item = base;
            // The shared quad is stretched to the sprite's size, and a negative factor flips the
            // picture without separate geometry.
            item.model = base.model * glm::scale(Mat4(1), Vec3(size.x * (sr->flipX ? -1.0f : 1.0f),
                                                                size.y * (sr->flipY ? -1.0f : 1.0f), 1));
            item.mesh = Mesh::Primitive(PrimitiveType::Quad).get();
            item.material = r->sharedMaterial() ? r->sharedMaterial() : defaultSprite_.get();
            item.vertexColor = sr->color;
            if (const Texture* tex = sr->sprite->texture) {
                float tw = static_cast<float>(tex->width()), th = static_cast<float>(tex->height());
                const Rect& rc = sr->sprite->rect;
                item.extra.SetTexture("_MainTex", tex);
                // Scale in xy and offset in zw, as fractions of the texture: a 32x32 rectangle at
                // (64, 0) in a 128x64 texture gives (0.25, 0.5, 0.5, 0).
                item.extra.SetVector("_MainTex_ST", Vec4(rc.width / tw, rc.height / th, rc.x / tw, rc.y / th));
            }
            items.push_back(std::move(item));
        } else {
            Item item = base;
            item.particles = ps;
            item.material = r->sharedMaterial() ? r->sharedMaterial() : defaultParticle_.get();
            items.push_back(std::move(item));
        }
    }
    auto transparent = [](const Item& i) { return i.material->renderQueue >= kTransparentQueue; };
    // Sorting pointers moves 8 bytes where an item is a matrix and more.
    order_.clear();
    // Pointers are taken only after the last push_back, since a growing vector moves its items.
    for (const Item& item : items) order_.push_back(&item);
    // Stable, so items that compare equal keep their collected order and don't swap places from
    // frame to frame.
    std::stable_sort(order_.begin(), order_.end(), [&](const Item* pa, const Item* pb) {
        const Item& a = *pa;
        const Item& b = *pb;
        // Past this test both queues are equal, so checking one item for transparency speaks for
        // both.
        if (a.material->renderQueue != b.material->renderQueue) return a.material->renderQueue < b.material->renderQueue;
        if (!transparent(a)) {
            // Copies of one mesh in one shader side by side: they draw as one instanced call.
            if (a.material->shader != b.material->shader) return a.material->shader < b.material->shader;
            if (a.mesh != b.mesh) return std::less<const Mesh*>()(a.mesh, b.mesh);
            if (a.slot != b.slot) return a.slot < b.slot;
            return std::less<const Material*>()(a.material, b.material);
        }
        // Explicit layers and orders come before distance. Within them the farthest goes first,
        // because blending needs what lies behind to be in the target already.
        if (a.renderer->sortingLayer != b.renderer->sortingLayer) return a.renderer->sortingLayer < b.renderer->sortingLayer;
        if (a.renderer->sortingOrder != b.renderer->sortingOrder) return a.renderer->sortingOrder < b.renderer->sortingOrder;
        return a.distance > b.distance;
    });
}

// Draws one item without instancing; particle items are passed on to DrawParticles. The program
// must be in use before ApplyProperties and the draw.
void GlRenderer::DrawItem(const Item& item, const View& view) {
    const Material& m = *item.material;
    if (item.particles) {
        DrawParticles(*item.particles, m, view);
        return;
    }
    const GlProgram& program = shaders_.Get(m.shader);
    UseProgram(program, view, item.model);
    const auto layers = Layers(item);
    shaders_.ApplyProperties(program, layers);
    SetBlend(m.blend, m.renderQueue < kTransparentQueue);
    SetCulling(m.cullBackFaces, item.mirrored);
    const GlMesh& g = resources_.MeshFor(*item.mesh);
    glBindVertexArray(g.vao);
    // A constant for location 3, which the shader reads where the bound vertex array has no colour
    // array. It isn't part of the vertex array, so it is set for each draw.
    glVertexAttrib4f(3, item.vertexColor.r, item.vertexColor.g, item.vertexColor.b, item.vertexColor.a);
    SubMesh sm = item.mesh->GetSubMesh(item.slot);
    // The last argument is an offset in bytes into the index buffer: first index 300 starts at
    // byte 1200.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(sm.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(static_cast<std::size_t>(sm.firstIndex) * sizeof(std::uint32_t)));
    Counted(sm.indexCount);
}

// Property sources from the most specific to the most general: slot block, renderer block, the
// kind's own values, material. Single draws, the SameDraw test and instanced draws share this list
// so that they find the same values.
std::array<const PropertySet*, 4> GlRenderer::Layers(const Item& item) {
    return {item.renderer->slotBlock(item.slot), &item.renderer->rendererBlock(), &item.extra, &item.material->properties};
}

// Tells whether `b` can join the instanced draw that starts with `a`. Whatever one GL call shares
// must match: mesh, slot, vertex colour, shader, blend state and textures. Draw3D has already
// ruled out particles for `a`.
bool GlRenderer::SameDraw(const GlProgram& program, const Item& a, const Item& b) {
    if (b.particles || a.mesh != b.mesh || a.slot != b.slot || a.vertexColor != b.vertexColor) return false;
    const Material& ma = *a.material;
    const Material& mb = *b.material;
    // Two different materials may still share a call, since values such as a colour can travel per
    // instance.
    if (&ma != &mb && (ma.shader != mb.shader || ma.blend != mb.blend || ma.cullBackFaces != mb.cullBackFaces ||
                       (ma.renderQueue < kTransparentQueue) != (mb.renderQueue < kTransparentQueue)))
        return false;
    // Winding is one setting for the whole call, but it matters only when back faces are culled.
    if (ma.cullBackFaces && a.mirrored != b.mirrored) return false;
    const auto la = Layers(a), lb = Layers(b);
    for (const GlUniform& u : program.uniforms()) {
        // Samplers can't vary per instance, so only they are compared here.
        if (u.textureUnit < 0) continue;
        const ShaderProperty* pa = GlShaders::Resolve(program, u.name, la);
        const ShaderProperty* pb = GlShaders::Resolve(program, u.name, lb);
        // A sampler that no layer sets counts as having no texture, so two such items match.
        if ((pa ? pa->texture : nullptr) != (pb ? pb->texture : nullptr)) return false;
    }
    return true;
}

// Draws a run of items in one call, with matrices and properties as per-instance attributes.
// `items` must not be empty, and all of them must have passed SameDraw against the first, whose
// state stands for the run.
void GlRenderer::DrawInstanced(const GlInstancedProgram& twin, std::span<const Item* const> items, const View& view) {
    const Item& first = *items.front();
    const Material& m = *first.material;
    const GlProgram& program = *twin.program;
    // The real matrices come from the instance buffer, so the model uniform is given the identity.
    UseProgram(program, view, Mat4(1));
    const auto layers = Layers(first);
    shaders_.ApplyProperties(program, layers);  // the samplers they share
    SetBlend(m.blend, m.renderQueue < kTransparentQueue);
    SetCulling(m.cullBackFaces, first.mirrored);

    // Sixteen floats of matrix plus four per property: two properties make 24 floats, a stride of
    // 96 bytes.
    const std::size_t floats = 16 + 4 * twin.properties.size();
    instances_.clear();
    for (const Item* each : items) {
        const Item& item = *each;
        const float* model = &item.model[0][0];
        instances_.insert(instances_.end(), model, model + 16);
        const auto own = Layers(item);
        // The order of these names fixes the attribute locations set up further down, so both must
        // follow twin.properties.
        for (const std::string& name : twin.properties) {
            const ShaderProperty* p = GlShaders::Resolve(program, name, own);
            // A property found in no layer still writes four zeros, because a missing value would
            // shift everything after it.
            const Vec4 v = p ? p->value : Vec4(0);
            instances_.insert(instances_.end(), {v.x, v.y, v.z, v.w});
        }
    }
    const GlMesh& g = resources_.MeshFor(*first.mesh);
    glBindVertexArray(g.vao);
    // glVertexAttribPointer records the buffer bound at that moment, so the instance buffer must
    // be bound before EnableInstanced.
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances_.size() * sizeof(float)), instances_.data(),
                 GL_STREAM_DRAW);
    const auto stride = static_cast<GLsizei>(floats * sizeof(float));
    const int columns = 4, last = InstancedSource::kFirstPropertyLocation + static_cast<int>(twin.properties.size());
    // A matrix attribute takes four locations in a row, one per column of four floats.
    for (int c = 0; c < columns; ++c) EnableInstanced(InstancedSource::kModelLocation + c, stride, 4 * c);
    for (int k = InstancedSource::kFirstPropertyLocation; k < last; ++k)
        EnableInstanced(k, stride, 16 + 4 * (k - InstancedSource::kFirstPropertyLocation));
    glVertexAttrib4f(3, first.vertexColor.r, first.vertexColor.g, first.vertexColor.b, first.vertexColor.a);
    SubMesh sm = first.mesh->GetSubMesh(first.slot);
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(sm.indexCount), GL_UNSIGNED_INT,
                            reinterpret_cast<void*>(static_cast<std::size_t>(sm.firstIndex) * sizeof(std::uint32_t)),
                            static_cast<GLsizei>(items.size()));
    Counted(sm.indexCount, items.size());
    // The mesh's own vertex array also draws single copies: leave it as it was.
    for (int c = 0; c < columns; ++c) glDisableVertexAttribArray(static_cast<GLuint>(InstancedSource::kModelLocation + c));
    for (int k = InstancedSource::kFirstPropertyLocation; k < last; ++k) glDisableVertexAttribArray(static_cast<GLuint>(k));
}

// Reads a vec4 from the bound array buffer, starting `firstFloat` floats into each record. The
// divisor of 1 moves on once per instance instead of once per vertex.
void GlRenderer::EnableInstanced(int location, int stride, int firstFloat) {
    const auto l = static_cast<GLuint>(location);
    glEnableVertexAttribArray(l);
    glVertexAttribPointer(l, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(static_cast<std::size_t>(firstFloat) * sizeof(float)));
    glVertexAttribDivisor(l, 1);
}

// Builds camera-facing quads on the CPU and draws the whole system in one call. Positions are
// final world coordinates, hence the identity model below.
void GlRenderer::DrawParticles(const ParticleSystem& system, const Material& material, const View& view) {
    const auto& sheet = system.textureSheetAnimation;
    // Without a sheet the picture is a single tile; the lower limit of 1 also prevents division by
    // zero.
    int tilesX = sheet.enabled ? std::max(1, sheet.numTilesX) : 1;
    int tilesY = sheet.enabled ? std::max(1, sheet.numTilesY) : 1;
    scratch_.clear();
    // Two triangles in units of half the particle's size, so a corner at 1 lies size * 0.5 from
    // the centre.
    const Vec2 corners[6] = {{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}};
    for (const Particle& p : system.particles()) {
        // Turning the camera's right and up axes within their own plane spins the quad while it
        // keeps facing the viewer.
        float a = glm::radians(p.rotation), c = std::cos(a), s = std::sin(a);
        Vec3 right = (view.right * c + view.up * s) * (p.size * 0.5f);
        Vec3 up = (view.up * c - view.right * s) * (p.size * 0.5f);
        int tile = system.TileOf(p);
        // Tiles run left to right from the top row, as sheets are drawn.
        float tu = static_cast<float>(tile % tilesX), tv = static_cast<float>(tilesY - 1 - tile / tilesX);
        for (Vec2 k : corners) {
            Vec3 pos = p.position + right * k.x + up * k.y;
            // Maps corners from -1..1 to 0..1 within the tile. Tile 5 of a 4x4 sheet has tu 1 and
            // tv 2, so it spans u 0.25 to 0.5 and v 0.5 to 0.75.
            Vec2 uv((tu + (k.x + 1) * 0.5f) / static_cast<float>(tilesX), (tv + (k.y + 1) * 0.5f) / static_cast<float>(tilesY));
            scratch_.insert(scratch_.end(), {pos.x, pos.y, pos.z, k.x, k.y, 0, uv.x, uv.y, p.color.r, p.color.g, p.color.b,
                                             p.color.a});
        }
    }
    const GlProgram& program = shaders_.Get(material.shader);
    UseProgram(program, view, Mat4(1));
    shaders_.ApplyProperties(program, {system.slotBlock(0), &system.rendererBlock(), &material.properties});
    // Particles never write depth, whatever their material's queue, so they don't cut holes into
    // each other.
    SetBlend(material.blend, false);
    SetCulling(false, false);
    glBindVertexArray(particleVao_);
    glBindBuffer(GL_ARRAY_BUFFER, particleVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(scratch_.size() * sizeof(float)), scratch_.data(), GL_STREAM_DRAW);
    // Twelve floats make a vertex and six vertices a particle: 10 particles are 720 floats, or 60
    // vertices.
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(scratch_.size() / 12));
    Counted(scratch_.size() / 12);
}

void GlRenderer::Draw3D(const Camera& camera) {
    View view;
    if (!BeginCamera(camera, view, true)) return;
    CollectItems(camera, view);
    const std::vector<const Item*>& items = order_;
    for (std::size_t i = 0; i < items.size();) {
        // Particles and shaders without an instanced twin are drawn one by one.
        const GlInstancedProgram* twin = items[i]->particles ? nullptr : shaders_.GetInstanced(items[i]->material->shader);
        if (!twin) {
            DrawItem(*items[i], view);
            ++i;
            continue;
        }
        // Only neighbours in the sorted order are merged, so transparent items keep their
        // back-to-front sequence. A run of one still goes through the instanced path.
        std::size_t end = i + 1;
        while (end < items.size() && SameDraw(*twin->program, *items[i], *items[end])) ++end;
        DrawInstanced(*twin, std::span<const Item* const>(items).subspan(i, end - i), view);
        i = end;
    }
    glBindVertexArray(0);
    glDisable(GL_SCISSOR_TEST);
}

// Draws queued quads over what the target already holds. World batches use their camera's matrices
// and target; the others are laid out in screen pixels.
void GlRenderer::DrawBatch(const QuadBatch& batch) {
    if (batch.vertices.empty() || batch.commands.empty()) return;
    View view;
    if (batch.space == QuadBatch::Space::World) {
        if (!batch.camera || !BeginCamera(*batch.camera, view, false)) return;
        // BeginCamera may just have enabled the depth test, so it has to be turned off after that
        // call.
        glDisable(GL_DEPTH_TEST);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        view.width = Screen::width;
        view.height = Screen::height;
        glViewport(0, 0, view.width, view.height);
        // One unit is one pixel with the origin at the bottom-left, matching the positions that
        // the input reports.
        view.proj = glm::ortho(0.0f, static_cast<float>(view.width), 0.0f, static_cast<float>(view.height), -1.0f, 1.0f);
        glDisable(GL_DEPTH_TEST);
        glEnable(GL_SCISSOR_TEST);
    }
    SetCulling(false, false);
    glBindVertexArray(quadVao_);
    glBindBuffer(GL_ARRAY_BUFFER, quadVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.vertices.size() * sizeof(QuadVertex)),
                 batch.vertices.data(), GL_STREAM_DRAW);
    // The quad layout has no array at location 1, so every vertex reads this constant.
    glVertexAttrib3f(1, 0, 0, -1);
    PropertySet texture;
    for (const QuadBatch::Command& c : batch.commands) {
        // A command that reaches past the uploaded vertices is skipped, since GL would read beyond
        // the buffer.
        if (c.vertexCount == 0 || c.firstVertex + c.vertexCount > batch.vertices.size()) continue;
        // A screen command without a clip area sets the full screen again; otherwise it would
        // inherit the rectangle of the command before it.
        if (c.clip.width > 0 && c.clip.height > 0)
            glScissor(static_cast<GLint>(c.clip.x), static_cast<GLint>(c.clip.y), static_cast<GLsizei>(c.clip.width),
                      static_cast<GLsizei>(c.clip.height));
        else if (batch.space == QuadBatch::Space::Screen)
            glScissor(0, 0, view.width, view.height);
        const GlProgram& program = shaders_.Get(c.material ? c.material->shader : "UI");
        UseProgram(program, view, Mat4(1));
        texture.SetTexture("_MainTex", c.texture);
        if (c.material) shaders_.ApplyProperties(program, {&c.material->properties, &texture});
        else shaders_.ApplyProperties(program, {&texture});
        // UI is always blended; a material may ask for additive.
        SetBlend(c.material && c.material->blend == BlendMode::Additive ? BlendMode::Additive : BlendMode::Alpha, false);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(c.firstVertex), static_cast<GLsizei>(c.vertexCount));
        Counted(c.vertexCount);
    }
    glBindVertexArray(0);
    glDisable(GL_SCISSOR_TEST);
}

// Blends a full-screen quad over the window for each volume, in the order that Volumes gives them.
void GlRenderer::DrawVolumes(const Scene& scene) {
    std::vector<PostProcessVolume*> volumes = RenderWorld::Of(scene).Volumes();
    if (volumes.empty()) return;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, Screen::width, Screen::height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_SCISSOR_TEST);
    SetBlend(BlendMode::Alpha, false);
    SetCulling(false, false);
    // Covers the whole -1 to 1 range of clip space, with uv running from 0 to 1.
    const QuadVertex quad[6] = {{{-1, -1, 0}, {0, 0}, Color::White()}, {{1, -1, 0}, {1, 0}, Color::White()},
                                {{1, 1, 0}, {1, 1}, Color::White()},   {{-1, -1, 0}, {0, 0}, Color::White()},
                                {{1, 1, 0}, {1, 1}, Color::White()},   {{-1, 1, 0}, {0, 1}, Color::White()}};
    glBindVertexArray(quadVao_);
    glBindBuffer(GL_ARRAY_BUFFER, quadVbo_);
    glBufferData(GL_ARRAY_BUFFER, sizeof quad, quad, GL_STREAM_DRAW);
    View view;
    view.width = Screen::width;
    view.height = Screen::height;
    view.time = scene.time.unscaledTime;
    const GlProgram& program = shaders_.Get("PostProcess");
    for (const PostProcessVolume* v : volumes) {
        // A volume without weight would change nothing, so its draw is saved.
        if (v->weight <= 0) continue;
        PropertySet p;
        p.SetFloat("_Weight", v->weight);
        p.SetColor("_Tint", v->tint);
        p.SetFloat("_VignetteIntensity", v->vignetteIntensity);
        p.SetColor("_VignetteColor", v->vignetteColor);
        // The program is the same each time, so only the first pass switches it; the later ones
        // just resend the engine's uniforms.
        UseProgram(program, view, Mat4(1));
        shaders_.ApplyProperties(program, {&p});
        glDrawArrays(GL_TRIANGLES, 0, 6);
        Counted(6);
    }
    glBindVertexArray(0);
}

// Draws one camera outside the normal frame order. It leaves stats_ alone, so its draws add to the
// running counts, and it doesn't empty the batch queue.
void GlRenderer::RenderCamera(const Camera& camera) {
    currentProgram_ = 0;  // other GL users may have switched programs since
    Draw3D(camera);
    // A hand-driven render also draws the world-space batches queued for this camera so far.
    for (const QuadBatch* b : RenderWorld::SortedBatches())
        if (b->space == QuadBatch::Space::World && b->camera == &camera) DrawBatch(*b);
}

// `vertices` is the count for one copy: 36 vertices in 10 instances add one draw and 120
// triangles.
void GlRenderer::Counted(std::size_t vertices, std::size_t instances) {
    ++stats_.draws;
    stats_.triangles += static_cast<long>(vertices / 3 * instances);
}

void GlRenderer::DrawFrame(const Scene& scene) {
    stats_ = {};
    usedPrograms_.clear();
    // Zero is no program's id, so the first UseProgram is certain to bind.
    currentProgram_ = 0;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // glClear obeys both the scissor and the depth mask, so leftovers from the last frame are
    // reset before it.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, Screen::width, Screen::height);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    for (const Camera* camera : RenderWorld::Of(scene).CamerasInDepthOrder()) Draw3D(*camera);
    DrawVolumes(scene);
    // Batches come after the volumes, so tint and vignette don't cover them.
    for (const QuadBatch* b : RenderWorld::SortedBatches()) DrawBatch(*b);
    QuadQueue::Clear();
}

// Copies a rectangle of a render texture into `dest` at (dx, dy). A source without a GL target, or
// an empty rectangle, leaves `dest` untouched. Apply isn't called here.
void GlRenderer::ReadPixels(const RenderTexture& source, int sx, int sy, int width, int height, Texture2D& dest, int dx,
                            int dy) {
    if (!resources_.HasTarget(source) || width <= 0 || height <= 0) return;
    GLint previous = 0;
    // The binding is restored after the read, so a caller in the middle of drawing keeps its
    // target.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, resources_.TargetFor(source).fbo);
    std::vector<Color32> pixels(static_cast<std::size_t>(width) * height);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(sx, sy, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    // Pixels that fall outside `dest` are dropped one by one: with dx at -2, the first two columns
    // are lost and the rest land from column 0.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (dx + x >= 0 && dy + y >= 0 && dx + x < dest.width() && dy + y < dest.height())
                dest.SetPixel(dx + x, dy + y, pixels[static_cast<std::size_t>(y) * width + x]);
}

// Reads the window's back buffer, so it must run after drawing and before the buffers are swapped,
// when the contents are still defined.
std::unique_ptr<Texture2D> GlRenderer::ReadScreen() {
    auto out = std::make_unique<Texture2D>(Screen::width, Screen::height);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, Screen::width, Screen::height, GL_RGBA, GL_UNSIGNED_BYTE, out->pixels().data());
    // Blending leaves varying alpha in the window's buffer, which would make parts of the saved
    // picture see-through.
    for (Color32& c : out->pixels()) c.a = 255;
    out->Apply();
    return out;
}

}  // namespace engine
