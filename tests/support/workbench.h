#pragma once
// A main window over a private home and scripted prompts, with the windows start-up prepares: what a
// window test needs to drive Kestrava through its objectNames. A dialog is made on first use, so a
// test reaches it through the accessor of the collaborator that shows it (searchDialog(), ...).

#include "frame/app_context.h"
#include "platform/scripted_prompts.h"
#include "test_home.h"
#include "workspace/main_window.h"

#include <memory>

namespace kestrava::test {

class Workbench
{
public:
    // The code toolbar makes a page's controls when the page is first shown; tests find them all by
    // name unless they look at start-up itself.
    enum class Pages { All, AsStarted };
    // `argument` is the command-line file; `slotLimit` lets a test reach the slot limit quickly.
    explicit Workbench(const QString &argument = {}, int slotLimit = 500000, Pages pages = Pages::All);
    ~Workbench();

    TestHome home;
    ScriptedPrompts prompts;
    AppContext context;
    std::unique_ptr<TForm1> window;

    // Replaces the window with a new one over the same home, as a restart would.
    void restart(const QString &argument = {});

    template <typename T> T *find(const QString &name) const { return window->findChild<T *>(name); }
    // Writes a file of `bytes` into the private home and returns its path.
    QString file(const QString &name, const QByteArray &bytes) const;
    // Gives the active editor `text` (LF, no undo history) with `selected` selected, or the caret at
    // the end when `selected` is empty.
    void setDocument(const QString &text, const QString &selected = {});
    // Types `text` into the active editor as a user would.
    void type(const QString &text);

private:
    void start(const QString &argument);
    int m_slotLimit;
    Pages m_pages;
};

} // namespace kestrava::test
