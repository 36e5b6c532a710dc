#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <utility>

namespace engine {

/// A function that may take the arguments or leave them all out. Calling an empty one does nothing.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class F>
    requires(!std::same_as<F, Callback> && (std::invocable<F&, Args...> || std::invocable<F&>)) Callback(F function)
    {
        if constexpr (std::invocable<F&, Args...>) {
            m_function = std::move(function);
        } else if (std::function<void()> plain = std::move(function)) {
            m_function = [plain = std::move(plain)](Args...) { plain(); };
        }
    }

    explicit operator bool() const { return static_cast<bool>(m_function); }

    void operator()(Args... args) const
    {
        if (m_function) {
            m_function(args...);
        }
    }

private:
    std::function<void(Args...)> m_function;
};

} // namespace engine
