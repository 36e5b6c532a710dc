#pragma once

#include "engine/nodes/Sprite.h"

#include <string>
#include <vector>

namespace engine {
class ClipNode;
class PolygonNode;
} // namespace engine

struct Config_Chat;
struct Config_info;
struct Index;

/// One dialogue: a speech bubble with its roles and a text that is shown whole or revealed like typing.
/// It runs by itself once it is added, takes no touches and reports nothing.
class ChatSprite : public engine::Chainable<ChatSprite, engine::Sprite> {
public:
    static constexpr int kTagMainRole = 10001;

    /// Null for an unknown id or a bubble that cannot be loaded.
    static engine::Ref<ChatSprite> create(int dialogueId);

    ChatSprite(const std::string& bubble, const Index& numbers);

    bool IsRevealing() const;
    /// The parts of the bubble in which a revealed text shows so far.
    std::vector<engine::Rect> RevealedArea() const;

private:
    void createRoles(const Config_Chat& role);
    void ScheduleFigures(const Config_Chat& role, engine::Vec2 at, int z);
    void TakeContent(const Config_info& content);
    bool CanReveal() const;
    void show_test_1();
    void show_test();
    void update_clip();

    std::string d_spr_BG;
    int d_Count_X;
    int d_Count_Y;
    float speed_word;
    float d_colSpace;
    std::vector<int> d_pos;
    std::vector<int> d_Char_len;   ///< Reveal steps, for each line.
    std::vector<float> d_Char_pos; ///< Left, top and bottom of the first line.
    int d_font_Size = 0;
    float d_moveWidth = 0;
    std::string d_text;

    engine::Handle<engine::Node> m_pRichText;
    engine::Handle<engine::PolygonNode> m_pDrawNode; ///< The hole in the cover.
    float m_fRevealWidth = 0;
    float m_fWidestLine = 0;
    int m_nLineStep = 0;
    std::size_t m_nLineIndex = 0;
};
