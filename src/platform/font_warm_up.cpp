#include "platform/font_warm_up.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QStringList>

#include <fontconfig/fontconfig.h>

#include <pthread.h>
#include <sched.h>

#include <system_error>

namespace kestrava {
namespace {

// A new thread starts on the core of the thread that made it and waits there for its turn, while
// the other cores may be idle: the warm-up starts off the main thread's core, when there is another.
// Once running it may go anywhere again (see freeToMove), should its core turn busy.
void startElsewhere(std::thread &thread, const cpu_set_t &everywhere)
{
    const int here = sched_getcpu();
    if (here < 0 || CPU_COUNT(&everywhere) < 2 || !CPU_ISSET(here, &everywhere))
        return;
    cpu_set_t elsewhere = everywhere;
    CPU_CLR(here, &elsewhere);
    pthread_setaffinity_np(thread.native_handle(), sizeof elsewhere, &elsewhere);
}

// Called by the warm-up thread as it starts. Should it have started before startElsewhere, it keeps
// the narrower set, which costs nothing but the freedom to move.
void freeToMove(const cpu_set_t &everywhere)
{
    if (CPU_COUNT(&everywhere) > 0)
        sched_setaffinity(0, sizeof everywhere, &everywhere);
}

} // namespace

FontWarmUp::FontWarmUp()
{
    try {
        // FcInit is thread-safe and idempotent: the toolkit's own call later returns the
        // configuration read here.
        cpu_set_t everywhere;
        CPU_ZERO(&everywhere);
        if (sched_getaffinity(0, sizeof everywhere, &everywhere) != 0)
            CPU_ZERO(&everywhere);
        m_thread = std::thread([this, everywhere] {
            freeToMove(everywhere);
            FcInit();
            std::unique_lock lock(m_mutex);
            m_answered.wait(lock, [this] { return m_application.has_value(); });
            const bool application = *m_application;
            lock.unlock();
            if (application)
                (void)QFontDatabase::families();
            m_ready.count_down();
            // Nobody needs this before the first editor: the waiting is over by now.
            monospaceFamily();
        });
        startElsewhere(m_thread, everywhere);
    } catch (const std::system_error &) {
        // No thread to spare: nothing is lost but the head start.
        m_ready.count_down();
    }
}

FontWarmUp::~FontWarmUp()
{
    // A process that ends before its application object was made (a second copy handing a file
    // over) lets the thread finish without the font database.
    answerApplication(false);
    if (m_thread.joinable())
        m_thread.join();
}

void FontWarmUp::applicationReady()
{
    answerApplication(true);
}

void FontWarmUp::answerApplication(bool exists)
{
    {
        const std::lock_guard lock(m_mutex);
        if (m_application)
            return;
        m_application = exists;
    }
    m_answered.notify_one();
}

void FontWarmUp::wait()
{
    // Asked before applicationReady(), the thread fills the database if there is an application.
    answerApplication(QCoreApplication::instance() != nullptr);
    m_ready.wait();
}

QString monospaceFamily()
{
    // Thread-safe: whichever thread asks first works it out, a second one waits for the answer.
    static const QString family = [] {
        QString found;
        FcPattern *pattern = FcNameParse(reinterpret_cast<const FcChar8 *>("monospace"));
        if (!pattern)
            return found;
        FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        if (FcPattern *match = FcFontMatch(nullptr, pattern, &result)) {
            FcChar8 *name = nullptr;
            if (FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch && name)
                found = QString::fromUtf8(reinterpret_cast<const char *>(name));
            FcPatternDestroy(match);
        }
        FcPatternDestroy(pattern);
        return found;
    }();
    return family;
}

QFont fixedPitchFont()
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    if (font.family().compare(QLatin1String("monospace"), Qt::CaseInsensitive) == 0) {
        const QString family = monospaceFamily();
        if (!family.isEmpty())
            font.setFamily(family);
    }
    return font;
}

} // namespace kestrava
