/*
 * Builds the paths of fonts, illustrations and sounds, some below the source directory fixed at
 * compile time and others at set system locations, without checking that they exist.
 */
#include "kit/Packages.h"

namespace art::packages {

std::string Project()
{
    return GLIMMIX_SOURCE_DIR;
}

std::string DisplayFace()
{
    return Project() + "/node_modules/@expo-google-fonts/lilita-one/400Regular/LilitaOne_400Regular.ttf";
}

std::string FallbackFace()
{
    return "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
}

std::string Illustrations()
{
    return Project() + "/node_modules/@iconify-json/fluent-emoji/icons.json";
}

std::string SoundFont()
{
    return "/usr/share/sounds/sf2/TimGM6mb.sf2";
}

} // namespace art::packages
