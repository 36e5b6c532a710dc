#pragma once

/// The saved flags that make guides, prompts and gifts appear only once. Each `Save...` sets its flag to 1.
class OnceFlags {
public:
    void SaveFirstEnterShop();
    void SaveFirstEnterSpin();
    void SaveFirstShowSmallLevel();
    void SaveFirstDeliverLevel();
    void SaveColorBallGuide();
    void SaveAdsGuideInfo();
    void SaveUiArrowGuide();
    void SaveAnnorUiShow();
    void SaveAlreadyEnterAnnor();
    void SaveSkyArenaUiShow();
    void SaveLightSkyUiShow();
    void SavePigUiShow();
    void SaveBuildSceneShow();
    void SaveSkyExpressShow();
    void SaveGreenHouseShow();
    void SaveBigSceneBuildGuide();
    void SaveGetNewPlayerGift();
    void SaveRank();

    int GetRankStatus() const { return m_nRankStatus; }
    void SetRankStatus(int status);
    int GetGiftFlag() const { return m_nGiftFlag; }
    void SetGiftFlag(int flag);

    int m_nFirstShop = 0;
    int m_nFirstSpin = 0;
    int m_nFirstSmallLevel = 0;
    int m_nFirstDeliverLevel = 0;
    int m_nColorBallGuide = 0;
    int m_nAdsGuide = 0;
    int m_nUiSpinShow = 0;
    int m_nAnnorUiShow = 0;
    int m_nFirstEnterAnnor = 0;
    int m_nSkyArenaUiShow = 0;
    int m_nLightSkyUiShow = 0;
    int m_nPigUiShow = 0;
    int m_nBuildSceneShow = 0;
    int m_nSkyExpressShow = 0;
    int m_nGreenHouseShow = 0;
    int m_nBigSceneBuildGuide = 0;
    int m_nNewPlayerGiftGet = 0;
    int m_nAlreadyRank = 0; ///< The rate prompt's reward was taken.
    int m_nRankStatus = 0;  ///< The rate prompt was answered.
    int m_nGiftFlag = 1;
    int m_nFirstLogin = 1; ///< 0 for a player who has never opened the map.
};
