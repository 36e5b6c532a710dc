/*
 * Passes sound requests on to the shared audio manager; pausing and resuming each act on both
 * music and effects.
 */
#include "ui/Sounds.h"

#include "core/CAudioMgr.h"

namespace ui {

void PlaySound(std::string_view path)
{
    if (!path.empty()) {
        CAudioMgr::instance()->PlayEffect(std::string(path));
    }
}

void PauseAudio()
{
    CAudioMgr::instance()->PauseBgMusic();
    CAudioMgr::instance()->PauseAllEffects();
}

void ResumeAudio()
{
    CAudioMgr::instance()->ResumeBgMusic();
    CAudioMgr::instance()->ResumeAllEffects();
}

} // namespace ui
