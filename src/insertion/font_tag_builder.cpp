/*
 * Puts the font controls on a strip and turns their contents into a tag around the selection. The
 * controls hold the state themselves: the colour button writes into its box, and the Ok button
 * reads all four texts at the moment of the click. The tag is put together by fonttag::build,
 * which also relies on the default face entry used here to recognise that no face is wanted.
 */
#include "insertion/font_tag_builder.h"

#include "frame/colour_code.h"
#include "frame/colour_picker.h"
#include "frame/snippet_insertion.h"
#include "insertion/code_toolbar.h"
#include "insertion/font_tag.h"
#include "workspace/document_slots.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

#include <algorithm>

namespace kestrava {

FontTagBuilder::FontTagBuilder(const WindowServices &services, QWidget *strip) : QObject(strip), m_services(services)
{
    setObjectName(QStringLiteral("fontTagBuilder"));
    // The strip must already have a QHBoxLayout, as the cast is unchecked.
    auto *row = static_cast<QHBoxLayout *>(strip->layout());
    font = new QComboBox(strip);
    font->setObjectName(QStringLiteral("font"));
    // The user may type a face that is not in the list; NoInsert keeps that text from becoming an
    // entry.
    font->setEditable(true);
    font->setInsertPolicy(QComboBox::NoInsert);
    font->setMinimumContentsLength(18);
    font->addItem(fonttag::defaultFace());
    // Choosing a face shows the box itself in that face.
    connect(font, &QComboBox::textActivated, this, [this](const QString &face) {
        // Starting from the window's font each time brings the box back to normal when the default
        // face is picked, instead of leaving it in the previous face.
        QFont shown = m_services.window.font();
        if (face != fonttag::defaultFace())
            shown.setFamily(face);
        font->setFont(shown);
    });

    style = new QComboBox(strip);
    style->setObjectName(QStringLiteral("style"));
    style->setEditable(true);
    style->setInsertPolicy(QComboBox::NoInsert);
    style->addItems(fonttag::styles());
    style->setCurrentText(QStringLiteral("Normal"));

    taillep = new QComboBox(strip);
    taillep->setObjectName(QStringLiteral("taillep"));
    taillep->setEditable(true);
    taillep->setInsertPolicy(QComboBox::NoInsert);
    taillep->addItems(fonttag::sizes());
    taillep->setCurrentText(QStringLiteral("Normal"));

    fcouleur = new QLineEdit(strip);
    fcouleur->setObjectName(QStringLiteral("fcouleur"));
    makeColourBox(fcouleur);
    // Room for a seven-character colour code in the box's own font, plus 16 pixels.
    fcouleur->setFixedWidth(fcouleur->fontMetrics().horizontalAdvance(QStringLiteral("#DDDDDD")) + 16);

    SpeedButton147
        = flatButton(QStringLiteral("SpeedButton147"), QStringLiteral("…"), QStringLiteral("Couleur"), strip);
    SpeedButton115 = flatButton(
        QStringLiteral("SpeedButton115"), QStringLiteral("Ok"), QStringLiteral("Inserer la police"), strip);
    connect(SpeedButton147, &QToolButton::clicked, this, &FontTagBuilder::SpeedButton147Click);
    connect(SpeedButton115, &QToolButton::clicked, this, &FontTagBuilder::SpeedButton115Click);
    for (QWidget *control :
        std::initializer_list<QWidget *> { font, style, taillep, fcouleur, SpeedButton147, SpeedButton115 })
        row->addWidget(control);
    fillFontList();
}

void FontTagBuilder::fillFontList()
{
    QStringList families = QFontDatabase::families();
    families.removeDuplicates();
    std::sort(families.begin(), families.end(),
        [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    // Clearing first lets the list be refilled. The default face goes in after the sort, so it
    // stays at index 0, which is then selected.
    font->clear();
    font->addItem(fonttag::defaultFace());
    font->addItems(families);
    font->setCurrentIndex(0);
}

void FontTagBuilder::SpeedButton147Click()
{
    // When the picker returns nothing, the colour already in the box stays.
    if (const std::optional<QString> code = m_services.colours.choose())
        fcouleur->setText(*code);
}

void FontTagBuilder::SpeedButton115Click()
{
    const std::optional<FontTag> tag
        = fonttag::build(font->currentText(), style->currentText(), taillep->currentText(), fcouleur->text());
    // The default face with style "Normal" and a typed size of "9" gives no tag, and the editor is
    // left alone.
    if (tag)
        snippets::wrap(m_services.documents.activeEditor(), tag->opening, tag->closing);
}

} // namespace kestrava
