#include "platform/font_warm_up.h"

#include <fontconfig/fontconfig.h>

#include <system_error>

namespace kestrava {

FontWarmUp::FontWarmUp()
{
    try {
        // FcInit is thread-safe and idempotent: the toolkit's own call later returns the
        // configuration read here.
        m_thread = std::thread([] { FcInit(); });
    } catch (const std::system_error &) {
        // No thread to spare: nothing is lost but the head start.
    }
}

FontWarmUp::~FontWarmUp()
{
    wait();
}

void FontWarmUp::wait()
{
    if (m_thread.joinable())
        m_thread.join();
}

} // namespace kestrava
