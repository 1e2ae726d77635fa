#pragma once
// A window made the first time it is asked for, then kept until the program ends. Start-up only says
// how to make it; whatever the window remembers (history lists, last choices) lasts the whole run, as
// if it had been made at start.

#include <functional>
#include <utility>

namespace kestrava {

template <typename T> class OnFirstUse
{
public:
    OnFirstUse() = default;
    explicit OnFirstUse(std::function<T *()> make) : m_make(std::move(make)) { }

    // The window, made now if it does not exist yet; null while no way of making it was given.
    T *get()
    {
        if (!m_made && m_make)
            m_made = m_make();
        return m_made;
    }
    // The window if it was made, else null: for work that only concerns a window already on hand.
    T *made() const { return m_made; }

private:
    std::function<T *()> m_make;
    T *m_made = nullptr;
};

} // namespace kestrava
