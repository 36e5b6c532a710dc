/*
 * Runs the change from one scene to the next and destroys removed nodes. Replace only records a
 * request; EndFrame starts it, at once through Swap or as a fade that AdvanceFade carries on, with
 * the swap at its middle.
 */
#include "engine/scene/Stage.h"

#include "engine/actions/Scheduler.h"

namespace engine {

Stage::Stage() : m_pScene(Make<Scene>()), m_pOverlay(Make<Node>())
{
    Node& overlay = *m_pOverlay;
    overlay.m_bIgnoresTimeScale = true;
    overlay.Enter();
    m_pScene->Enter();
}

void Stage::Replace(Ref<Scene> scene, Transition transition)
{
    if (!scene || scene == m_pScene || scene == m_pending.scene) {
        return;
    }
    // The later request wins, and the scene that was waiting is discarded without being entered.
    if (m_pending.scene) {
        Node::Discard(m_pending.scene);
    }
    m_pending = {std::move(scene), transition};
}

Color Stage::Curtain() const
{
    if (!m_fade) {
        return colors::kClear;
    }
    // Runs from 1 at either end to 0 in the middle. For a fade of 1 s, 0.25 s gives 0.5 and alpha
    // 128, and 0.5 s gives 0 and alpha 255. BeginChange lets no fade of zero length through.
    const float fromMiddle = std::abs(2 * m_fade->elapsed / m_fade->transition.seconds - 1);
    return m_fade->transition.color.WithAlpha(static_cast<int>(std::lround(255 * (1 - fromMiddle))));
}

void Stage::EndFrame(float seconds)
{
    // The frame that begins a fade does not advance it, so its elapsed time starts from zero in
    // the next.
    if (m_pending.scene) {
        BeginChange(std::exchange(m_pending, {}));
    } else if (m_fade) {
        AdvanceFade(seconds);
    }
    DestroyRemoved();
}

void Stage::BeginChange(Change change)
{
    m_fade.reset();
    m_pScene->Broadcast(&Node::OnExitTransitionDidStart);
    if (change.transition.seconds > 0) {
        m_fade = std::move(change);
        return;
    }
    Swap(std::move(change.scene));
    m_pScene->Broadcast(&Node::OnEnterTransitionDidFinish);
}

void Stage::AdvanceFade(float seconds)
{
    if (!m_fade) {
        return;
    }
    Change& fade = *m_fade;
    fade.elapsed += seconds;
    // The moved-out scene is null afterwards, so the swap happens once. A long frame may swap and
    // finish together.
    if (fade.scene && HasReached(fade.elapsed, fade.transition.seconds / 2)) {
        Swap(std::move(fade.scene));
    }
    if (HasReached(fade.elapsed, fade.transition.seconds)) {
        m_fade.reset();
        m_pScene->Broadcast(&Node::OnEnterTransitionDidFinish);
    }
}

void Stage::Swap(Ref<Scene> scene)
{
    m_pScene->Exit();
    Node::Discard(std::exchange(m_pScene, std::move(scene)));
    // Nodes kept from the old scene are destroyed before the new one enters.
    DestroyRemoved();
    ++m_nSceneNumber;
    m_pScene->SetRemoved(false);
    m_pScene->Enter();
}

void Stage::DestroyRemoved()
{
    // A destructor may remove further nodes.
    while (!m_vecRemoved.empty()) {
        // The list is moved out first, so nodes added by a destructor go into a fresh one for the
        // next round.
        std::exchange(m_vecRemoved, {}).clear();
    }
}

void Stage::Clear()
{
    m_pending = {};
    m_fade.reset();
    m_pOverlay->RemoveAllChildren();
    Swap(Make<Scene>());
}

} // namespace engine
