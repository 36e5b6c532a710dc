/*
 * Holds the plain records of a scrolling chapter background: one BigStageDes carries four picture
 * layers and a list of ambient animations.
 */
#pragma once

#include <string>
#include <vector>

/// A picture placed on a scrolling layer.
struct LayerSourceDes {
    std::string src;
    float posX = 0;
    float posY = 0;
    float scale = 0;
    float rotate = 0;
    int Flipx = 0;
    int FlipY = 0;
    int From = 0;
    std::string plist;
    int flag = 0;
};

struct BgLayerDes {
    float Speed = 0;
    int ContentSize = 0;
    std::vector<LayerSourceDes> Items;
};

/// An ambient animation.
struct BigStageActionDes {
    int RandomTimeMin = 0;
    int RandomTimeMax = 0;
    std::vector<int> PlayIndex;
    int Order = 0;
    std::string Sound;
    std::string ExportJson;
    std::string Armature;
};

/// A scrolling chapter background.
struct BigStageDes {
    // The layers are held by value, so copying this record copies every picture entry of all four.
    BgLayerDes Bg;
    BgLayerDes Bg1;
    BgLayerDes Bg2;
    BgLayerDes Fore;
    float ForeSpeed = 0;
    float BgSpeed = 0;
    std::vector<BigStageActionDes> Actions;
};
