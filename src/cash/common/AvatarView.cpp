/*
 * Fetches the player's picture and builds the round avatar from it. The download starts in init,
 * and an empty picture sends it round again through DownloadIcon.
 */
#include "cash/common/AvatarView.h"

#include "core/CJniCALLMgr.h"
#include "ui/PictureDownload.h"
#include "ui/Sprites.h"

using namespace engine;

namespace {

constexpr int kTagAvatar = 3302;
constexpr float kAvatarWidth = 61;

} // namespace

void AvatarView::AddTo(Node& parent, Vec2 at)
{
    parent.RemoveChildByTag(kTagAvatar);
    parent.Add<AvatarView>().At(at).Z(100).Tagged(kTagAvatar);
}

bool AvatarView::init()
{
    DownloadIcon();
    return true;
}

void AvatarView::DownloadIcon()
{
    // DownloadIcon is also handed over as the callback for trying later, so the address is read
    // anew on each attempt.
    ui::DownloadPictureWhenDue(
        *this, CJniCALLMgr::instance()->GetWechatData(WechatDataAvatar), [this] { DownloadIcon(); },
        std::bind_front(&AvatarView::httpCallBack, this));
}

void AvatarView::httpCallBack(const Picture& picture)
{
    // Asks again when the run's retries say, if ever.
    if (picture.IsEmpty()) {
        DownloadIcon();
        return;
    }
    Node& window = ui::AddClip(*this, "SelectStage/Select_ShowProfile_DefaultPic.png", {}, 0.1f).Scaled(0.95f);
    // Scaled by width alone: a picture 122 wide gets 0.5 and so measures 61, before the window's
    // own 0.95.
    ui::AddSprite(window, picture, {}).Scaled(kAvatarWidth / picture.GetSize().width);
    ui::AddSprite(*this, "RedEnvelope/Select_ShowProfile_DefaultPicFrame.png", {}, 1);
}
