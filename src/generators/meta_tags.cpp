/*
 * Turns the texts of the meta-tag boxes into meta lines. One constant table serves both sides:
 * fields() exposes it for building the boxes, and generate() walks it again with their texts, so a
 * text belongs to a field purely by its position.
 */
#include "generators/meta_tags.h"

namespace kestrava::metatags {
namespace {

// A text lands between its row's opening and closing: 7 in the jour row gives CONTENT="7 days", as
// the unit is part of that closing.
constexpr MetaField kFields[] = {
    { "des", "Description : ", "", 0, "<META NAME=\"DESCRIPTION\" CONTENT=\"", "\">\n" },
    { "motk", "Mots clés : (séparés par des virgules)", "", 0, "<META NAME=\"KEYWORDS\" CONTENT=\"", "\">\n" },
    { "aut", "Auteur : ", "", 0, "<META NAME=\"AUTHOR\" CONTENT=\"", "\">\n" },
    { "lang", "Langue : ", "", 0, "<META HTTP-EQUIV=\"CONTENT-LANGAGE\" CONTENT=\"", "\">\n" },
    { "dte", "Date de création : (mm/jj/aaaa)", "", 10, "<META NAME=\"CREATION_DATE\" CONTENT=\"", "\">\n" },
    { "url", "Url du site : ", "http://", 0, "<META NAME=\"Identifier-URL\" CONTENT=\"", "\">\n" },
    { "email", "E-mail : ", "", 0, "<META NAME=\"Reply-to\" CONTENT=\"", "\">\n" },
    { "jour", "Le robot revisite votre site tous les n jours :", "", 4, "<META NAME=\"revisit-after\" CONTENT=\"",
        " days\">\n" },
    { "cat", "Catégorie de votre site : (annuaire)", "", 0, "<META NAME=\"Category\" CONTENT=\"", "\">\n" },
};

} // namespace

std::span<const MetaField> fields()
{
    return kFields;
}

QString generate(const QStringList &texts)
{
    QString lines;
    for (size_t n = 0; n < std::size(kFields); ++n) {
        const MetaField &field = kFields[n];
        // value() gives an empty text when the list is shorter than the table, where at() would
        // assert.
        const QString text = texts.value(qsizetype(n));
        if (text == QString::fromUtf8(field.initial))
            continue;
        lines += QString::fromUtf8(field.opening) + text + QString::fromUtf8(field.closing);
    }
    return lines;
}

} // namespace kestrava::metatags
