#pragma once

#include "engine/nodes/Sprite.h"

/// A sprite of class T; null when the picture could not be loaded, which the engine has logged.
template <class T, class... Args>
engine::Ref<T> MakeSprite(engine::Picture picture, Args&&... args)
{
    return picture.IsEmpty() ? nullptr : engine::Make<T>(std::move(picture), std::forward<Args>(args)...);
}
