#pragma once

#include "engine/app/Director.h"
#include "engine/render/Program.h"
#include "engine/render/SceneRecorder.h"
#include "engine/render/TextureStore.h"

#include <map>

namespace engine {

/// Draws the stage with OpenGL ES 2. Its context must be current whenever it is made, used or destroyed.
class Renderer {
public:
    struct Target {
        Size view;     ///< In design units.
        Rect viewport; ///< Where the view goes, in pixels.
        /// The whole framebuffer, in pixels, when the viewport leaves bars at its sides; empty when it fills it.
        Size surface{};
        Vec2 viewOrigin{}; ///< The design point at the viewport's lower-left corner.
        float clock = 0;
        bool rasterises = true;
        bool upsideDown = false; ///< Textures keep their top row first.
    };

    Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    /// Textures to place in the next frame, before its drawing meets them.
    void Prepare(std::vector<std::weak_ptr<Texture>> textures);
    /// Draws into the framebuffer that is bound.
    FrameStats Render(const Stage& stage, const Target& target);
    static Image ReadPixels(Size size);

private:
    void PaintCanvases(float clock);
    void Submit(const DrawList& list, const Target& target, Color background);
    /// Draws the list again in each bar that the viewport leaves, with the design area's edge stretched across it.
    void FillBars(const DrawList& list, const Target& target);
    void Replay(const DrawList& list, const Target& target);
    void Submit(const Batch& batch, const Target& target);
    bool UseMaterial(const Batch& batch, const Target& target);
    void SetUniforms(const Program& program, const Shader& shader);
    const Program* FindProgram(const Batch& batch);

    TextureStore m_textures;
    SceneRecorder m_recorder{m_textures};
    Program m_plain;
    Program m_alphaTest;
    std::map<std::string, Program> m_mapCustomPrograms; ///< By source.
    unsigned m_nVertexBuffer = 0;
    unsigned m_nIndexBuffer = 0;
    int m_nSceneNumber = 0;
    FrameStats m_stats;
    std::vector<std::weak_ptr<Texture>> m_vecToPrepare;
};

} // namespace engine
