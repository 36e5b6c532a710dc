#pragma once

#include "engine/scene/Layer.h"

#include <string>

namespace engine {
class Label;
class Scene;
class TextField;
} // namespace engine

/// The developer mode that shows one dialogue at a time, and measures where a tap lies in it.
class ChatTestLayer : public engine::Layer {
public:
    static engine::Ref<engine::Scene> createScene(std::string writablePath);

    explicit ChatTestLayer(std::string writablePath) : m_strWritablePath(std::move(writablePath)) {}
    bool init() override;

private:
    /// Shows the dialogue in place of the last one.
    void ChatInterface(int dialogueId);
    /// By its place in the file. False, and nothing changes, for a place outside it.
    bool ShowAt(int position);
    void Step(int by);
    void LookUp(const std::string& typed);
    void createIpute();
    void the_listener();
    bool onTouchBeganInDeploy(const engine::Touch& touch);
    void MenuCallBack();
    void MenuColseCallBack();
    engine::Label& AddReading(float x, float value);

    std::string m_strWritablePath;
    engine::Handle<engine::Node> m_pChat;
    engine::Vec2 m_chatPos;
    engine::Handle<engine::TextField> m_pInput;
    engine::Handle<engine::Node> m_pMeasureItem;
    engine::Handle<engine::Node> m_pCloseItem;
    float m_fTouchX = 0;
    float m_fTouchY = 0;
    engine::Handle<engine::Label> m_pLabelX;
    engine::Handle<engine::Label> m_pLabelY;
};
