#pragma once

enum RedValueType : int { RedValueFresh = 0, RedValueOnline = 1, RedValueLevel = 2 };

/// The cash in red envelopes. The online and level envelopes keep theirs, so showing one again draws no better sum.
class RedEnvelopes {
public:
    float checkAndCaculateRedValue(int type);
    /// Forgets the value held.
    void setRedValue(int type);

    float m_fLastOnlineRed = 0.0f;
    float m_fLastLvRed = 0.0f;

private:
    void HoldRedValue(int type, float value);
};
