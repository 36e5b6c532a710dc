#pragma once

#include "engine/scene/Layer.h"

#include <vector>

namespace engine {
class Scene;
}

/// One line of WordsLayer::ShowOtherItemInfo.
struct AwardInfo {
    int Type = 0; ///< 1 is coins.
    int Id = 0;
    int Count = 0;
};

/// A notice that rises and fades over a faint tint, and takes the layer with it. It blocks no touches.
/// Add it, then call one of its Show operations.
class WordsLayer : public engine::Layer {
public:
    /// What a still notice or a fixed list is about.
    enum Currency : int { CurrencyCoins = 1, CurrencyDiamonds = 2 };

    static engine::Ref<engine::Scene> scene();

    bool init() override;
    void SetFrom(int from) { m_nFrom = from; }

    void ShowHealthFull();
    void ShowNoMoney();
    void ShowLevelUp();
    void ShowGunSwap();
    void ShowNoEnoughItemNum();
    /// A still notice that stays: too few coins, or for any other kind too few diamonds.
    void SetNoticeWords(int kind);
    /// The fixed list of a Currency; any other kind shows nothing.
    void ShowAwardInfo(int kind);
    /// A strip for each entry, half a second apart.
    void ShowOtherItemInfo(const std::vector<AwardInfo>& awards, int value);

private:
    void ShowNotice(const char* picture, engine::Vec2 from);
    engine::Node& AddStrip(const AwardInfo& award);
    engine::Action RiseAndEnd();
    void VisibleCallBack(engine::Node& strip);
    void DeleteCallBack(engine::Node& picture);

    int m_nFrom = 0;
    int m_nValue = 0;
    int m_nShown = 0;
    int m_nFinished = 0;
};
