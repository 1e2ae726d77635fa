#include "insertion/code_toolbar.h"

#include "frame/colour_code.h"
#include "frame/colour_picker.h"
#include "frame/command_set.h"
#include "frame/settings_values.h"
#include "frame/snippet_insertion.h"
#include "insertion/entity_picker.h"
#include "insertion/font_tag_builder.h"
#include "insertion/page_order.h"
#include "insertion/snippet_tables.h"
#include "insertion/strip_scroller.h"
#include "platform/editor.h"
#include "platform/prompt_service.h"
#include "workspace/document_slots.h"
#include "workspace/tool_band.h"
#include "workspace/window_services.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

namespace kestrava {
namespace {

const char *const kPageWord = "pageWord";
const char *const kStrip = "strip";

// The pages' tab bar. The toolkit's bar measures every tab again each time one is inserted or moved
// (fourteen insertions make a hundred measurings); these tabs show text only, so a tab's size follows
// from its text, the style and the font, and is kept until the style or the font changes.
class PageTabBar : public QTabBar
{
public:
    using QTabBar::QTabBar;

protected:
    QSize tabSizeHint(int index) const override
    {
        const QString text = tabText(index);
        if (const auto known = m_sizes.constFind(text); known != m_sizes.constEnd())
            return *known;
        return *m_sizes.insert(text, QTabBar::tabSizeHint(index));
    }

    void changeEvent(QEvent *event) override
    {
        if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange)
            m_sizes.clear();
        QTabBar::changeEvent(event);
    }

private:
    mutable QHash<QString, QSize> m_sizes;
};

class PageTabs : public QTabWidget
{
public:
    PageTabs() { setTabBar(new PageTabBar(this)); }
};

} // namespace

QToolButton *flatButton(const QString &name, const QString &face, const QString &hint, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(face);
    button->setToolTip(hint);
    button->setAutoRaise(true);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

CodeToolbar::CodeToolbar(const WindowServices &services, ToolBand &band, QWidget &documentTabs)
    : QObject(&services.window),
      m_context(services.context),
      m_services(services),
      m_band(band),
      m_documentTabs(documentTabs)
{
    setObjectName(QStringLiteral("codeToolbar"));
    buildPages();
    buildMenus();
}

void CodeToolbar::placeFirst(const QString &word, QWidget *widget)
{
    static_cast<QBoxLayout *>(strip(word)->layout())->insertWidget(0, widget);
    widget->show();
}

void CodeToolbar::buildPages()
{
    pc = new PageTabs;
    pc->setObjectName(QStringLiteral("pc"));
    pc->setDocumentMode(true);
    pc->setUsesScrollButtons(true);
    pc->tabBar()->setExpanding(false);
    pc->tabBar()->setAttribute(Qt::WA_Hover);
    pc->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    const int rowHeight = QComboBox().sizeHint().height();
    for (const ToolbarPage &row : snippets::toolbarPages()) {
        auto *page = new QWidget;
        page->setObjectName(QLatin1String(row.name));
        page->setProperty(kPageWord, QString::fromUtf8(row.word));
        auto *pageLayout = new QHBoxLayout(page);
        pageLayout->setContentsMargins(0, 0, 0, 0);
        QWidget *panel = page;
        if (row.scrolling) {
            // Controls beyond the window's width stay reachable by scrolling the strip sideways; the
            // scroller comes with the buttons, the row it will hold waits hidden on the page.
            panel = new QWidget(page);
            panel->setObjectName(QLatin1String(row.name) + QStringLiteral("Panel"));
            panel->hide();
            new QHBoxLayout(panel);
        }
        page->setProperty(kStrip, QVariant::fromValue<QObject *>(panel));
        auto *strip = static_cast<QHBoxLayout *>(panel->layout());
        strip->setContentsMargins(2, 0, 2, 0);
        strip->setSpacing(1);

        // The buttons come when the page is first shown: most pages are never opened in a session. The
        // band is as tall as the tallest page (the lists of "Font" and "Caractères") from the start.
        page->setMinimumHeight(rowHeight);
        m_unbuilt.insert(page, &row);
        pc->addTab(page, QString::fromUtf8(row.caption));
    }
    connect(pc, &QTabWidget::currentChanged, this, [this](int index) { buildPage(pc->widget(index)); });
    buildPage(pc->currentWidget());

    m_band.gene->addWidget(pc);
    m_band.relayout();
}

void CodeToolbar::buildPage(QWidget *page)
{
    const ToolbarPage *row = m_unbuilt.take(page);
    if (!row)
        return;
    auto *panel = qobject_cast<QWidget *>(page->property(kStrip).value<QObject *>());
    if (panel != page) {
        auto *scroller = new StripScroller(panel, page);
        scroller->setObjectName(QLatin1String(row->name) + QStringLiteral("Defilement"));
        // A click on a button takes the focus to the nearest control that accepts it: the strip's
        // scrolling area would keep it, and the keys typed next would be lost to the document.
        scroller->area()->setFocusPolicy(Qt::NoFocus);
        page->layout()->addWidget(scroller);
    }
    auto *strip = static_cast<QHBoxLayout *>(panel->layout());
    for (const SnippetCommand &command : row->buttons) {
        QToolButton *button = flatButton(
            QLatin1String(command.name), QString::fromUtf8(command.face), QString::fromUtf8(command.label), panel);
        connect(button, &QToolButton::clicked, this,
            [this, &command] { snippets::run(command, m_services.documents.activeEditor()); });
        strip->addWidget(button);
    }
    if (row->content == PageContent::FontBuilder)
        m_fontBuilder = new FontTagBuilder(m_services, panel);
    else if (row->content == PageContent::Entities)
        m_entities = new EntityPicker(m_services, panel);
    strip->addStretch(1);
}

void CodeToolbar::buildAllPages()
{
    for (int i = 0; i < pc->count(); ++i)
        buildPage(pc->widget(i));
}

void CodeToolbar::buildMenus()
{
    CommandSet &commands = m_services.commands;
    QHash<QString, QMenu *> menus;
    const auto menuNamed = [&](const QString &name, const auto &self) -> QMenu * {
        if (QMenu *known = commands.menu(name))
            return known;
        if (QMenu *made = menus.value(name))
            return made;
        for (const SnippetSubmenu &sub : snippets::submenus()) {
            if (name == QLatin1String(sub.name)) {
                QMenu *parent = self(QLatin1String(sub.parent), self);
                QMenu *made = parent->addMenu(QString::fromUtf8(sub.caption));
                made->setObjectName(name);
                menus.insert(name, made);
                return made;
            }
        }
        Q_ASSERT_X(false, "CodeToolbar::buildMenus", qPrintable(name));
        return nullptr;
    };

    for (const SnippetMenuItem &row : snippets::menuItems()) {
        QMenu *menu = menuNamed(QLatin1String(row.menu), menuNamed);
        // Captions are shown as written: "&" in them is no mnemonic.
        QString caption = QString::fromUtf8(row.command.label);
        caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction *item = menu->addAction(caption);
        item->setObjectName(QLatin1String(row.command.name));
        const SnippetCommand &command = row.command;
        connect(item, &QAction::triggered, this,
            [this, &command] { snippets::run(command, m_services.documents.activeEditor()); });
        if (*row.shortcut) {
            item->setShortcut(QKeySequence(QLatin1String(row.shortcut)));
            // These keys act while a document has the focus, before the main menu's. They hang on the
            // document tab set once rather than on every editor: each widget an action is added to
            // stays in the action's list, whose storage keeps the size of the most documents ever open.
            item->setShortcutContext(Qt::WidgetWithChildrenShortcut);
            m_shortcuts.append(item);
        }
    }
    m_documentTabs.addActions(m_shortcuts);
    DocumentSlots &documents = m_services.documents;
    for (int slot : documents.openSlots())
        freeSnippetKeys(documents.editor(slot));
    connect(&documents, &DocumentSlots::slotCreated, this,
        [this, &documents](int slot) { freeSnippetKeys(documents.editor(slot)); });

    commands.bind(QStringLiteral("Couleur1"), [this] { Couleur1Click(); });
}

void CodeToolbar::freeSnippetKeys(Editor *editor)
{
    if (!editor)
        return;
    // The editor's own bindings of these keys (Ctrl+L cuts a line, Ctrl+T swaps two) would take them
    // first; the snippet items come before them, as they come before the main menu's.
    QList<QKeySequence> keys;
    for (const QAction *item : std::as_const(m_shortcuts))
        keys.append(item->shortcut());
    editor->leaveKeys(keys);
}

void CodeToolbar::startUp()
{
    applyPageOrder();
    showFirstPage();
}

QStringList CodeToolbar::pageWords() const
{
    QStringList words;
    for (int i = 0; i < pc->count(); ++i)
        words.append(pc->widget(i)->property(kPageWord).toString());
    return words;
}

QWidget *CodeToolbar::page(const QString &word) const
{
    const int index = int(pageWords().indexOf(word));
    return index >= 0 ? pc->widget(index) : nullptr;
}

QWidget *CodeToolbar::strip(const QString &word) const
{
    QWidget *shown = page(word);
    return shown ? qobject_cast<QWidget *>(shown->property(kStrip).value<QObject *>()) : nullptr;
}

void CodeToolbar::applyPageOrder()
{
    QStringList numbers;
    for (int n = 1; n <= pageorder::kPages; ++n)
        numbers.append(QString::number(n));
    const QStringList stored = m_context.settings.subKey(setting::pageOrder).read(numbers);
    QStringList words = pageWords();
    const QStringList order = pageorder::apply(words, stored);
    for (int i = 0; i < order.size(); ++i) {
        const int from = int(words.indexOf(order.at(i)));
        if (from != i) {
            pc->tabBar()->moveTab(from, i);
            words.move(from, i);
        }
    }
}

void CodeToolbar::showFirstPage()
{
    const QString first = m_context.settings.subKey(setting::pageOrder).read(QStringLiteral("1"));
    if (QWidget *shown = first.isEmpty() ? nullptr : page(first))
        pc->setCurrentWidget(shown);
}

void CodeToolbar::Couleur1Click()
{
    if (const std::optional<QString> code = m_services.colours.choose())
        snippets::append(m_services.documents.activeEditor(), *code);
}

} // namespace kestrava
