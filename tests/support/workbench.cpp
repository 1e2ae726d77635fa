/*
 * Builds the main window by the same steps for a first start and a restart: default settings, the
 * window, its companion windows, start-up with the argument, then showing it. The home member is
 * declared before context, so the environment is already redirected when the settings and data
 * paths are asked for. Moving it below context would break that.
 */
#include "workbench.h"

#include "app/first_run.h"
#include "app/window_creation.h"
#include "insertion/code_toolbar.h"
#include "platform/editor.h"
#include "platform/paths.h"
#include "platform/text_file.h"
#include "workspace/document_slots.h"

#include <QTest>

namespace kestrava::test {

Workbench::Workbench(const QString &argument, int slotLimit, Pages pages)
    : context { SettingsKey(paths::settingsFile()), prompts, paths::dataDir() }, m_slotLimit(slotLimit), m_pages(pages)
{
    start(argument);
}

Workbench::~Workbench()
{
    window.reset();
}

void Workbench::start(const QString &argument)
{
    seedDefaults(context.settings);
    window = std::make_unique<TForm1>(context, m_slotLimit);
    createWindows(*window, {});
    window->startUp(argument);
    window->show();
    if (m_pages == Pages::All)
        if (auto *toolbar = window->findChild<CodeToolbar *>(QStringLiteral("codeToolbar")))
            toolbar->buildAllPages();
}

void Workbench::restart(const QString &argument)
{
    // Destroyed first, because the assignment in start() would otherwise build the new window
    // while the old one still exists.
    window.reset();
    start(argument);
}

QString Workbench::file(const QString &name, const QByteArray &bytes) const
{
    const QString path = home.path() + QLatin1Char('/') + name;
    // A missing fixture would make later checks misleading, so the whole test process stops here.
    if (!writeFileAtomically(path, bytes))
        qFatal("cannot write the fixture %s", qPrintable(path));
    return path;
}

void Workbench::setDocument(const QString &text, const QString &selected)
{
    Editor *editor = window->documents().activeEditor();
    editor->setText(text);
    editor->setLineEnding(LineEnding::Lf);
    editor->SendScintilla(QsciScintilla::SCI_EMPTYUNDOBUFFER);
    // Scintilla positions count UTF-8 bytes, not characters: in "é<b>" the tag starts at 2, not 1.
    const QByteArray bytes = text.toUtf8();
    if (selected.isEmpty()) {
        editor->SendScintilla(QsciScintilla::SCI_GOTOPOS, ulong(bytes.size()));
    } else {
        // The first occurrence is selected, so the text must contain the wanted selection.
        const qsizetype from = bytes.indexOf(selected.toUtf8());
        editor->SendScintilla(QsciScintilla::SCI_SETSEL, ulong(from), long(from + selected.toUtf8().size()));
    }
}

void Workbench::type(const QString &text)
{
    Editor *editor = window->documents().activeEditor();
    editor->setFocus();
    QTest::keyClicks(editor, text);
}

} // namespace kestrava::test
