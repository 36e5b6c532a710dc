#pragma once

#include "engine/geometry/Color.h"
#include "engine/geometry/Size.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// Makes room for values without setting them, for storage that is written whole before it is read.
template <class T>
struct UnsetAllocator : std::allocator<T> {
    UnsetAllocator() = default;
    template <class U>
    UnsetAllocator(const UnsetAllocator<U>& /*other*/) noexcept
    {
    }
    template <class U>
    struct rebind {
        using other = UnsetAllocator<U>;
    };

    /// A value made without arguments keeps the bytes that its memory had.
    template <class U>
    void construct(U* /*at*/) noexcept
    {
    }
    template <class U, class... Arguments>
    void construct(U* at, Arguments&&... arguments)
    {
        ::new (static_cast<void*>(at)) U(std::forward<Arguments>(arguments)...);
    }
};

/// Pixels in memory, top row first.
struct Image {
    /// Sized without being filled: a decoder writes every pixel, so the memory that a picture's header asks for is
    /// only touched as its rows are really decoded, and a header that lies about its size costs nothing.
    using Pixels = std::vector<Color, UnsetAllocator<Color>>;

    /// The longest side of a game file's picture.
    static constexpr int kLongestSide = 8192;

    int width = 0;
    int height = 0;
    Pixels pixels{};

    /// Of a PNG or JPEG file's bytes. Empty if they are neither, or if a side is longer than `longestSide`: that is
    /// told by the header, before any row is decoded.
    static Image Decode(std::string_view bytes, int longestSide = kLongestSide);
    /// Reads only the header.
    static std::optional<Size> Measure(std::string_view bytes);

    bool IsEmpty() const { return pixels.empty(); }
    Color At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    bool SavePng(const std::string& path) const;
};

} // namespace engine
