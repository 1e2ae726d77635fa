// The "Générateur de Méta-Tags" window.

#include "generators/meta_tag_dialog.h"

#include "generators/generator_dialog.h"

#include "frame/command_set.h"
#include "frame/menu_styler.h"
#include "frame/tool_window.h"
#include "generators/meta_tags.h"
#include "platform/prompt_service.h"

#include <QClipboard>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace kestrava {

TForm3::TForm3(PromptService &prompts, QWidget *parent) : QDialog(parent, kToolWindow), m_prompts(prompts)
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Générateur de Méta-Tags"));

    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    form->setRowWrapPolicy(QFormLayout::WrapLongRows);
    // Walking the table in order keeps m_fields aligned with it, and generate() later pairs texts
    // with fields by position alone.
    for (const MetaField &field : metatags::fields()) {
        auto *box = new QLineEdit(QString::fromUtf8(field.initial), this);
        box->setObjectName(QLatin1String(field.name));
        // Zero must skip the call: setMaxLength(0) would make the box refuse every character.
        if (field.maxLength > 0)
            box->setMaxLength(field.maxLength);
        form->addRow(QString::fromUtf8(field.label), box);
        m_fields.push_back(box);
    }
    // These names are tied to table rows by number, so a row added, removed or moved in the field
    // table needs the same change here. at() throws if the table has fewer than nine rows.
    des = m_fields.at(0);
    motk = m_fields.at(1);
    aut = m_fields.at(2);
    lang = m_fields.at(3);
    dte = m_fields.at(4);
    url = m_fields.at(5);
    email = m_fields.at(6);
    jour = m_fields.at(7);
    cat = m_fields.at(8);
    layout->addLayout(form);

    res = new QTextEdit(this);
    res->setObjectName(QStringLiteral("res"));
    res->setReadOnly(true);
    res->setAcceptRichText(false);
    res->setLineWrapMode(QTextEdit::NoWrap);
    res->setMinimumHeight(90);
    layout->addWidget(res, 1);

    Button1 = new QPushButton(QStringLiteral("&Genérer"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(QStringLiteral("&Fermer"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    layout->addLayout(buttonRow({ Button1, Button2 }));
    resize(440, 0);

    connect(Button1, &QPushButton::clicked, this, &TForm3::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm3::Button2Click);
}

void TForm3::Button1Click()
{
    // Collected in m_fields order, the order generate() expects.
    QStringList texts;
    for (const QLineEdit *box : m_fields)
        texts << box->text();
    const QString lines = metatags::generate(texts);
    // With no field filled the window stays open, and both the last result and the clipboard keep
    // what they held.
    if (lines.isEmpty())
        return;
    res->setPlainText(lines);
    res->selectAll();
    QGuiApplication::clipboard()->setText(lines);
    // The message comes before accept(), while this window is still on screen to be its parent.
    m_prompts.message(this, QStringLiteral("Génerateur de META"),
        QStringLiteral("Les méta-tags ont été copiés dans le presse papier vous pouvez désormais les copier entre "
                       "les balises <head> et </head>"),
        MessageIcon::Information, Button::Ok);
    accept();
}

void TForm3::Button2Click()
{
    // Closing with the button puts each box back to its starting text, so the same window opens
    // fresh next time. After a generation the texts stay, since Button1Click() resets nothing.
    const auto fields = metatags::fields();
    for (size_t n = 0; n < fields.size(); ++n)
        m_fields.at(n)->setText(QString::fromUtf8(fields[n].initial));
    res->clear();
    reject();
}

// The lambda that makes the window keeps its own copy of `services`, because it runs after this
// constructor has returned.
MetaTagCommands::MetaTagCommands(const WindowServices &services)
    : QObject(&services.window),
      m_dialog([services] { return services.menus.adopt(new TForm3(services.context.prompts, &services.window)); })
{
    setObjectName(QStringLiteral("metaTagCommands"));
    // dialog() is called inside the handler, so binding the command does not create the window.
    // The prompt service is held by reference and must outlive the binding.
    services.commands.bind(
        QStringLiteral("META1"), [this, &prompts = services.context.prompts] { prompts.runDialog(dialog()); });
}

} // namespace kestrava
