#pragma once

/// The names under which screens tell each other that they open and close.
namespace ui::notify {

/// A panel opens over the map: the map and the home overlay hide their icons.
inline constexpr const char* kCloseUiOver = "close_ui_over";
/// A panel has closed: the icons come back.
inline constexpr const char* kShowUiOver = "show_ui_over";

inline constexpr const char* kFreeGiftClose = "free_gift_close";
inline constexpr const char* kFreeGiftGetOver = "free_gift_get_over";
/// The booster purchase panel has closed or granted its booster.
inline constexpr const char* kBuyClose = "buy_close";
/// The level-start panel has closed without starting the level.
inline constexpr const char* kChooseCloseOver = "choose_close_Over";
inline constexpr const char* kShopClose = "shop_close";
inline constexpr const char* kCodeCheckClose = "Code_Check_Close";
inline constexpr const char* kRankClose = "rank_close";
inline constexpr const char* kFirstAnnorShowOver = "First_Annor_Show_Over";
inline constexpr const char* kSkyArenaClose = "Sky_Arena_Close";
inline constexpr const char* kSkyHealth = "sky_Health";
inline constexpr const char* kPigGiftGet = "Pig_Gift_Get";
/// A level's cash envelope was taken; carries the level's number.
inline constexpr const char* kGetLevelCash = "get_level_cash";

inline constexpr const char* kPaySuccess = "ios_Pay_Success";
inline constexpr const char* kPayFailure = "ios_Pay_Failure";

inline constexpr const char* kStartLoadingFore = "start_loading_fore";
inline constexpr const char* kComeToForeground = "event_come_to_foreground";

} // namespace ui::notify
