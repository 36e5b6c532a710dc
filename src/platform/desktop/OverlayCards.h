#pragma once

#include "platform/desktop/DesktopJava.h"

namespace desktop {

/// The desktop Java side's screens, as modal cards on the overlay above every scene.
class OverlayCards final : public Screens {
public:
    void ShowVideo(Outcome outcome) override;
    void AskToPurchase(Outcome outcome) override;
    void ShowLegalPage(LegalPage page) override;
    void AskToQuit(Outcome outcome) override;
    void Quit() override;
};

} // namespace desktop
