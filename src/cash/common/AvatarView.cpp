#include "cash/common/AvatarView.h"

#include "core/CJniCALLMgr.h"
#include "net/Backend.h"
#include "ui/Sprites.h"

using namespace engine;

namespace {

constexpr int kTagAvatar = 3302;
constexpr float kAvatarWidth = 61;
constexpr float kRetrySeconds = 1;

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
    const std::string address = CJniCALLMgr::instance()->GetWechatData(WechatDataAvatar);
    if (!address.empty()) {
        net::Download(address, std::bind_front(&AvatarView::httpCallBack, this), Hold(*this));
    }
}

void AvatarView::httpCallBack(const std::string& bytes)
{
    if (!IsRunning()) {
        return;
    }
    if (bytes.empty()) {
        After(kRetrySeconds, "DownloadIcon", [this] { DownloadIcon(); });
        return;
    }
    const Picture picture = Picture::FromBytes(bytes);
    if (picture.IsEmpty()) {
        return;
    }
    Node& window = ui::AddClip(*this, "SelectStage/Select_ShowProfile_DefaultPic.png", {}, 0.1f).Scaled(0.95f);
    ui::AddSprite(window, picture, {}).Scaled(kAvatarWidth / picture.GetSize().width);
    ui::AddSprite(*this, "RedEnvelope/Select_ShowProfile_DefaultPicFrame.png", {}, 1);
}
