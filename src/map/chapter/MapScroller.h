#pragma once

/// How a finger moves the map, free of nodes. Offsets run from 0, the start of the map, down to `lowest`.
class MapScroller {
public:
    /// What the map is to do after a step.
    struct Step {
        float move = 0;
        bool hidesUi = false;
        bool showsUi = false;
        bool glides = false; ///< Glide is to be called, or called again.
        bool isTap = false;
    };

    explicit MapScroller(float lowest = 0) : m_fLowest(lowest) {}

    void Press();
    /// The finger has moved up by `distance`.
    Step Drag(float offset, float distance);
    Step Release(float offset);
    Step Glide(float offset);

private:
    float m_fLowest;
    float m_fScrollSpeed = 0; ///< The last drag step, and then points a glide step.
    float m_fMoveDistance = 0;
    bool m_bUiMayHide = false;
    bool m_bFling = false;
};
