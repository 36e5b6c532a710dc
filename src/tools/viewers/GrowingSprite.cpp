/*
 * Draws a picture only inside an outline, and changes that outline on a timer. StartShow takes the
 * interval and a first outline from the description with the given ID. Each tick looks the
 * description up again, takes its next outline and turns it into textured triangles; if the ID has
 * no outlines, the tick draws the one already held, such as that from InitVerts.
 */
#include "tools/viewers/GrowingSprite.h"

#include "data/CConfigFileMgr.h"
#include "engine/render/Shader.h"
#include "engine/services/Log.h"
#include "tools/effects/MakeSprite.h"

using namespace engine;

namespace {

const GrowingSpriteDes* FindDescription(int id)
{
    return FindRecord(CConfigFileMgr::instance()->getGrowingSpritesInfo(), id);
}

} // namespace

Ref<GrowingSprite> GrowingSprite::create(int id)
{
    if (const GrowingSpriteDes* description = FindDescription(id))
        return create(description->Source);
    LogError("The growth test has no Render {}", id);
    return nullptr;
}

Ref<GrowingSprite> GrowingSprite::create(const std::string& path)
{
    return MakeSprite<GrowingSprite>(path);
}

void GrowingSprite::StartShow(int id)
{
    SetID(id);
    const GrowingSpriteDes* description = FindDescription(id);
    if (!description || description->Scopes.empty())
        return LogError("The growth test has no Scope for Render {}", id);
    m_vecOutline = description->Scopes.front();
    StartTicking(description->TimeInterval);
}

void GrowingSprite::InitVerts(const Outline& points)
{
    m_vecOutline = points;
    StartTicking(0.02f);
}

void GrowingSprite::StartTicking(float interval)
{
    m_nTicks = 0;
    Every(interval, "TimeSheduler", [this] { TimeSheduler(); });
}

void GrowingSprite::TimeSheduler()
{
    const GrowingSpriteDes* description = FindDescription(m_nID);
    // The count goes up before it is used: with three outlines the ticks take 1, 2, 0, 1 and so
    // on.
    if (description && !description->Scopes.empty())
        m_vecOutline = description->Scopes[++m_nTicks % description->Scopes.size()];
    updateVericle(m_vecOutline);
}

void GrowingSprite::updateVericle(const Outline& points)
{
    const std::size_t count = std::min(points.size(), kMaxPoints);
    // An empty size has to stop here too, because the texture coordinates are divided by it. In a
    // picture of 200 by 100, the point (50, 25) gets the coordinates (0.25, 0.75).
    if (count < 3 || ContentSize().IsEmpty())
        return;

    std::vector<Vertex> triangles;
    triangles.reserve(3 * (count - 1));
    for (std::size_t corner = 1; corner < count; ++corner) {
        // The last corner joins up with point 1, so point 0 acts as the centre: four points give
        // the triangles 0-1-2, 0-2-3 and 0-3-1.
        const std::size_t next = corner + 1 < count ? corner + 1 : 1;
        for (const Vec2 point : {points[0], points[corner], points[next]})
            triangles.push_back({.position = point, .uv = {point.x / Width(), 1 - point.y / Height()}});
    }
    SetTriangles(std::move(triangles));
}

void GrowingSprite::initGLProgram()
{
    SetShader(Shader::FromFile("WaterEffect4.fsh"));
    GetShader()->SetTexture("u_normalMap", "water_normal.jpg");
}
