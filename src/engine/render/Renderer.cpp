/*
 * Draws a frame with OpenGL from the scene tree. Render() records the scenes into a DrawList,
 * paints the canvases that the recording met, then uploads the quads, submits the batches and
 * replays them in the bars beside the viewport. Lists share one vertex buffer and an upload
 * replaces the last, so a list must be drawn before the next is uploaded. The index buffer is
 * filled once and serves every batch.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Framebuffer.h"
#include "engine/render/Shader.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Stage.h"

#include <GLES2/gl2.h>

namespace engine {
namespace {

constexpr const char* kPlainSource = R"(
uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;
})";

// For writing stencils, when the colour mask is off and only the discarding counts. At a threshold
// of 0.5, an alpha of 0.5 is dropped and 0.6 passes.
constexpr const char* kAlphaTestSource = R"(
uniform sampler2D u_texture;
uniform float u_threshold;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() {
    if (texture2D(u_texture, v_texCoord).a <= u_threshold) discard;
    gl_FragColor = v_color;
})";

constexpr std::array<std::uint16_t, 6> kQuadIndices{0, 1, 2, 0, 2, 3};

void Switch(GLenum capability, bool on)
{
    (on ? glEnable : glDisable)(capability);
}

// Both edges are rounded and the width is their difference, so boxes that share an edge leave
// neither gap nor overlap. With a view 1280 wide in a viewport of 1920 pixels at 0, a box from 10
// to 21 spans the columns 15 to 32.
void UseScissor(const Rect& box, const Renderer::Target& target)
{
    const Rect& viewport = target.viewport;
    const Vec2 origin = target.viewOrigin;
    const auto column = [&](float x) {
        return std::lround(viewport.x + (x - origin.x) * viewport.width / target.view.width);
    };
    const auto row = [&](float y) {
        return std::lround(viewport.y + (y - origin.y) * viewport.height / target.view.height);
    };
    // Upside down, a box from 10 to 30 in a view 100 high lies between 70 and 90.
    const float bottom = target.upsideDown ? target.view.height - box.Top() : box.y;
    Switch(GL_SCISSOR_TEST, box != Rect({}, target.view));
    glScissor(column(box.x), row(bottom), column(box.Right()) - column(box.x), row(bottom + box.height) - row(bottom));
}

void UseStencil(const ClipState& clip)
{
    const bool draws = clip.mode == ClipState::Mode::Draw;
    Switch(GL_STENCIL_TEST, clip.usesStencil);
    glColorMask(draws, draws, draws, draws);
    glStencilFunc(GL_EQUAL, clip.level, 0xff);
    // Only pixels that hold the clip's level pass. Admit raises them by one and Exclude inverts
    // them, say from 1 to 254; either way they no longer match, so overlapping shapes change a
    // pixel just once.
    const GLenum onPass = draws ? GL_KEEP : clip.mode == ClipState::Mode::Admit ? GL_INCR : GL_INVERT;
    glStencilOp(GL_KEEP, onPass, onPass);
}

void PointAttributesAt(int firstQuad)
{
    const auto at = [firstQuad](std::size_t member) {
        // OpenGL ES 2 has no base vertex for indexed drawing, so the attributes move to the
        // batch's first quad and its indices start from 0. With a buffer bound, the pointer is a
        // byte offset.
        return reinterpret_cast<const void*>(firstQuad * sizeof(Quad) + member);
    };
    constexpr GLsizei kStride = sizeof(GpuVertex);
    glVertexAttribPointer(Program::kPosition, 3, GL_FLOAT, GL_FALSE, kStride, at(offsetof(GpuVertex, position)));
    glVertexAttribPointer(Program::kTexCoord, 2, GL_FLOAT, GL_FALSE, kStride, at(offsetof(GpuVertex, uv)));
    glVertexAttribPointer(Program::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, kStride, at(offsetof(GpuVertex, color)));
}

} // namespace

Renderer::Renderer() : m_plain("for sprites", kPlainSource), m_alphaTest("for stencils", kAlphaTestSource)
{
    std::vector<std::uint16_t> indices;
    for (int quad = 0; quad < DrawList::kMostQuadsInBatch; ++quad) {
        for (const std::uint16_t corner : kQuadIndices) {
            // Quad 2 gets 8, 9, 10, 8, 10, 11. With 16 bits, the indices reach 16384 quads at
            // most.
            indices.push_back(static_cast<std::uint16_t>(4 * quad + corner));
        }
    }
    glGenBuffers(1, &m_nIndexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_nIndexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &m_nVertexBuffer);
    // Both buffers stay bound, as the uploads and draw calls below rely on.
    glBindBuffer(GL_ARRAY_BUFFER, m_nVertexBuffer);
    for (const GLuint attribute : {Program::kPosition, Program::kTexCoord, Program::kColor}) {
        glEnableVertexAttribArray(attribute);
    }
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

Renderer::~Renderer()
{
    glDeleteBuffers(1, &m_nVertexBuffer);
    glDeleteBuffers(1, &m_nIndexBuffer);
}

void Renderer::Prepare(std::vector<std::weak_ptr<Texture>> textures)
{
    m_vecToPrepare.insert(m_vecToPrepare.end(), textures.begin(), textures.end());
}

FrameStats Renderer::Render(const Stage& stage, const Target& target)
{
    m_stats = {};
    // The exchange yields the previous frame's number, so a change is reported once, in the new
    // scene's first frame.
    m_textures.Collect(std::exchange(m_nSceneNumber, stage.SceneNumber()) != stage.SceneNumber());
    // After collecting, which may empty the pages.
    for (const std::weak_ptr<Texture>& prepared : std::exchange(m_vecToPrepare, {})) {
        if (const std::shared_ptr<Texture> texture = prepared.lock()) {
            m_textures.Place(*texture, false);
        }
    }

    const Projection home(target.view);
    m_recorder.Begin(target.view);
    for (const Camera* camera : stage.Cameras()) {
        m_recorder.Record(stage.RunningScene(), {target.view, camera->ToWorldTransform().origin}, camera->Flag());
    }
    m_recorder.Record(stage.RunningScene(), home, kDefaultCameraFlag);
    // Recorded between the scene and the overlay, so that it covers the first and not the second.
    m_recorder.Cover(stage.Curtain());
    m_recorder.Record(stage.Overlay(), home, SceneRecorder::kAnyCamera);

    // Comes after the recording, which discovers the canvases, and before the main list is
    // submitted, which samples them and needs the vertex buffer for itself.
    PaintCanvases(target.clock);
    const DrawList& list = m_recorder.Finish();
    Submit(list, target, colors::kBlack);
    FillBars(list, target);
    return m_stats;
}

/// Paints the canvases that the recording has just met for the first time.
void Renderer::PaintCanvases(float clock)
{
    for (const TextureStore::Painting& painting : m_textures.TakePaintings()) {
        const Size size = painting.target->GetSize();
        SceneRecorder recorder(m_textures);
        recorder.Begin(size);
        recorder.Record(*painting.content, Projection(size), SceneRecorder::kAnyCamera);
        // The content may show further canvases, queued while it was recorded. They need their
        // pixels before this list samples them.
        PaintCanvases(clock);

        // The frame's own target need not be framebuffer 0, so whatever was bound is restored.
        GLint previous = 0;
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
        const Framebuffer framebuffer(*painting.target);
        Submit(recorder.Finish(), {.view = size, .viewport = {{}, size}, .clock = clock, .upsideDown = true},
               colors::kClear);
        glBindFramebuffer(GL_FRAMEBUFFER, previous);
    }
}

void Renderer::Submit(const DrawList& list, const Target& target, Color background)
{
    // Without rasterising, clears and draw calls are left out, but uploads, state changes and
    // statistics go on.
    if (target.rasterises) {
        const Rect& viewport = target.viewport;
        glViewport(std::lround(viewport.x), std::lround(viewport.y), std::lround(viewport.width),
                   std::lround(viewport.height));
        // glClear() obeys the scissor and the colour mask, which an earlier batch may have left
        // narrowed. It ignores the viewport, so the bars are cleared as well.
        glDisable(GL_SCISSOR_TEST);
        UseStencil({});
        glClearColor(background.r / 255.0f, background.g / 255.0f, background.b / 255.0f, background.a / 255.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glBufferData(GL_ARRAY_BUFFER, std::span(list.Quads()).size_bytes(), list.Quads().data(), GL_STREAM_DRAW);
    for (const Batch& batch : list.Batches()) {
        Submit(batch, target);
    }
}

void Renderer::FillBars(const DrawList& list, const Target& target)
{
    const Rect& viewport = target.viewport;
    const Size surface = target.surface;
    if (!target.rasterises || surface.IsEmpty()) {
        return;
    }
    // The view of each bar is the design area's outermost pixel on that side, so it carries the picture's edge on.
    const Size view = target.view;
    // A view 720 high in a viewport of 1080 pixels gives a row two thirds of a unit high.
    const Size row{view.width, view.height / viewport.height};
    const Size column{view.width / viewport.width, view.height};
    const struct {
        Rect bar;
        Vec2 viewOrigin;
        Size view;
    } bars[]{
        {{viewport.x, 0, viewport.width, viewport.y}, {}, row},
        {{viewport.x, viewport.Top(), viewport.width, surface.height - viewport.Top()},
         {0, view.height - row.height},
         row},
        {{0, viewport.y, viewport.x, viewport.height}, {}, column},
        {{viewport.Right(), viewport.y, surface.width - viewport.Right(), viewport.height},
         {view.width - column.width, 0},
         column},
    };
    for (const auto& [bar, origin, strip] : bars) {
        if (std::lround(bar.width) > 0 && std::lround(bar.height) > 0) {
            Replay(list, {.view = strip, .viewport = bar, .viewOrigin = origin, .clock = target.clock});
        }
    }
}

// Uploads nothing: the vertices must still be those that Submit() uploaded for this same list.
void Renderer::Replay(const DrawList& list, const Target& target)
{
    const Rect& viewport = target.viewport;
    glViewport(std::lround(viewport.x), std::lround(viewport.y), std::lround(viewport.width),
               std::lround(viewport.height));
    for (const Batch& batch : list.Batches()) {
        Submit(batch, target);
    }
}

void Renderer::Submit(const Batch& batch, const Target& target)
{
    UseScissor(batch.clip.scissor, target);
    UseStencil(batch.clip);
    // The clip is set up first because the scissor limits this clear too.
    if (batch.clearsStencil) {
        if (target.rasterises) {
            glClear(GL_STENCIL_BUFFER_BIT);
        }
    } else if (UseMaterial(batch, target)) {
        PointAttributesAt(batch.firstQuad);
        if (target.rasterises) {
            glDrawElements(GL_TRIANGLES, batch.quadCount * kQuadIndices.size(), GL_UNSIGNED_SHORT, nullptr);
        }
        ++m_stats.drawCalls;
        m_stats.triangles += 2 * batch.quadCount;
    }
}

// Stencils with an alpha test come first, even before a custom shader. A threshold of 1 would
// discard everything, so it stands for no test.
const Program* Renderer::FindProgram(const Batch& batch)
{
    const Shader* shader = batch.material.shader;
    if (batch.clip.alphaThreshold < 1) {
        return &m_alphaTest;
    }
    if (!shader) {
        return &m_plain;
    }
    if (shader->Source().empty()) {
        return nullptr; // Its file is missing, which has been logged.
    }
    // Compiles a source only when it is first met, even if it turns out broken. Shaders of equal
    // source share the program, and a map's entries never move, so the pointer stays valid.
    return &m_mapCustomPrograms.try_emplace(shader->Source(), shader->Name(), shader->Source()).first->second;
}

bool Renderer::UseMaterial(const Batch& batch, const Target& target)
{
    const Program* program = FindProgram(batch);
    if (!program || !program->Use()) {
        return false;
    }
    const float up = target.upsideDown ? -1 : 1;
    const Vec2 scale{2 / target.view.width, 2 * up / target.view.height};
    // Scale and offset from the view to clip space. With a width of 1280 and the origin at 0, x =
    // 0 gives -1 and 1280 gives 1. Upside down, y = 0 gives 1 and the view's top gives -1.
    program->Set("u_view", {scale.x, scale.y, -1 - target.viewOrigin.x * scale.x, -up - target.viewOrigin.y * scale.y});
    if (program == &m_alphaTest) {
        program->Set("u_threshold", {batch.clip.alphaThreshold});
    } else if (batch.material.shader) {
        program->Set("u_clock", {target.clock});
        SetUniforms(*program, *batch.material.shader);
    }
    batch.material.texture->Bind(batch.material.repeats);
    Switch(GL_BLEND, !batch.material.opaque);
    return true;
}

void Renderer::SetUniforms(const Program& program, const Shader& shader)
{
    for (const auto& [name, values] : shader.Uniforms()) {
        program.Set(name.c_str(), values);
    }
    int unit = 0;
    for (const auto& [name, picture] : shader.Textures()) {
        // Unit 0 is left to the batch's own texture, so these start at 1. A picture that cannot be
        // placed still takes up a unit, but its sampler is not set. Placing alone matters because
        // a repeating texture cannot share a page.
        glActiveTexture(GL_TEXTURE0 + ++unit);
        if (const Texture::Slot* slot = picture.IsEmpty() ? nullptr : m_textures.Place(*picture.GetTexture(), true)) {
            slot->gpu->Bind(true);
            program.SetSampler(name.c_str(), unit);
        }
    }
    glActiveTexture(GL_TEXTURE0);
}

Image Renderer::ReadPixels(Size size)
{
    Image image{static_cast<int>(size.width), static_cast<int>(size.height)};
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());

    // OpenGL delivers the bottom row first, so the rows trade places from the outside in. Of three
    // rows, the middle one stays.
    const auto row = [&image](int y) { return image.pixels.begin() + y * image.width; };
    for (int y = 0; y < image.height / 2; ++y) {
        std::swap_ranges(row(y), row(y + 1), row(image.height - 1 - y));
    }
    return image;
}

} // namespace engine
