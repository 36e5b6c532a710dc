/*
 * Remembers that guides, prompts and gifts have had their turn, in a member for the running game
 * and through CUserDataMgr for the next one. The Save methods write 1 without looking at the old
 * value, and none of them sets a flag back to 0. Whether something may still appear is for the
 * caller to decide by reading the member first.
 */
#include "core/state/OnceFlags.h"

#include "core/CUserDataMgr.h"

void OnceFlags::SaveFirstEnterShop()
{
    m_nFirstShop = 1;
    CUserDataMgr::SaveFirstEnterShop(1);
}

void OnceFlags::SaveFirstEnterSpin()
{
    m_nFirstSpin = 1;
    CUserDataMgr::SaveFirstEnterSpin(1);
}

void OnceFlags::SaveFirstShowSmallLevel()
{
    m_nFirstSmallLevel = 1;
    CUserDataMgr::SaveFirstShowSmallLevel(1);
}

void OnceFlags::SaveFirstDeliverLevel()
{
    m_nFirstDeliverLevel = 1;
    CUserDataMgr::SaveFirstDeliverLevel(1);
}

void OnceFlags::SaveColorBallGuide()
{
    m_nColorBallGuide = 1;
    CUserDataMgr::SaveColorBallGuide(1);
}

void OnceFlags::SaveAdsGuideInfo()
{
    m_nAdsGuide = 1;
    CUserDataMgr::SaveAdsGuideInfo();
}

void OnceFlags::SaveUiArrowGuide()
{
    // This guide's flag has a name of its own; m_nFirstSpin belongs to SaveFirstEnterSpin.
    m_nUiSpinShow = 1;
    CUserDataMgr::SaveUiArrowGuide(1);
}

void OnceFlags::SaveAnnorUiShow()
{
    m_nAnnorUiShow = 1;
    CUserDataMgr::SaveAnnorUiShow();
}

void OnceFlags::SaveAlreadyEnterAnnor()
{
    m_nFirstEnterAnnor = 1;
    CUserDataMgr::SaveAlreadyEnterAnnor();
}

void OnceFlags::SaveSkyArenaUiShow()
{
    m_nSkyArenaUiShow = 1;
    CUserDataMgr::SaveSkyArenaUiShow();
}

void OnceFlags::SaveLightSkyUiShow()
{
    m_nLightSkyUiShow = 1;
    CUserDataMgr::SaveLightSkyUiShow();
}

void OnceFlags::SavePigUiShow()
{
    m_nPigUiShow = 1;
    CUserDataMgr::SavePigUiShow();
}

void OnceFlags::SaveBuildSceneShow()
{
    m_nBuildSceneShow = 1;
    CUserDataMgr::SaveBuildSceneShow();
}

void OnceFlags::SaveSkyExpressShow()
{
    m_nSkyExpressShow = 1;
    CUserDataMgr::SaveSkyExpressShow();
}

void OnceFlags::SaveGreenHouseShow()
{
    m_nGreenHouseShow = 1;
    CUserDataMgr::SaveGreenHouseShow();
}

void OnceFlags::SaveBigSceneBuildGuide()
{
    m_nBigSceneBuildGuide = 1;
    CUserDataMgr::SaveBigSceneBuildGuide(1);
}

void OnceFlags::SaveGetNewPlayerGift()
{
    m_nNewPlayerGiftGet = 1;
    CUserDataMgr::SaveGetNewPlayerGift();
}

void OnceFlags::SaveRank()
{
    m_nAlreadyRank = 1;
    CUserDataMgr::SaveAlreadyRank();
}

// Takes the caller's value and leaves m_nAlreadyRank alone, so an answered prompt does not count
// as a reward taken.
void OnceFlags::SetRankStatus(int status)
{
    m_nRankStatus = status;
    CUserDataMgr::SaveRankStatus(status);
}

void OnceFlags::SetGiftFlag(int flag)
{
    // Unlike the flags above, this one starts at 1, so 0 has to be set explicitly.
    m_nGiftFlag = flag;
    CUserDataMgr::SaveGiftFlag(flag);
}
