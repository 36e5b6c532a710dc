/*
 * Switches to one of the startup scenes by replacing the running one, or raises the data error
 * layer.
 */
#include "app/scenes/DataErrorShowLayer.h"
#include "app/scenes/StartLoadingBgLayer.h"
#include "app/scenes/StartLoadingLayer.h"
#include "app/scenes/StartPrivacyLayer.h"
#include "drive/Screens.h"

namespace {

using drive::Arguments;

// One template serves every layer with a static createScene; DataErrorShowLayer is raised through
// its own Raise instead.
template <class Layer>
void ShowScene(drive::Session&, Arguments&)
{
    engine::ReplaceScene(Layer::createScene());
}

const drive::Screens kScreens{
    {"StartPrivacyLayer", {""}, ShowScene<StartPrivacyLayer>},
    {"StartLoadingLayer", {""}, ShowScene<StartLoadingLayer>},
    {"StartLoadingBgLayer", {""}, ShowScene<StartLoadingBgLayer>},
    {"DataErrorShowLayer", {""}, [](drive::Session&, Arguments&) { DataErrorShowLayer::Raise(); }},
};

} // namespace
