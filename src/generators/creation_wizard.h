#pragma once
// The creation wizard's page: an HTML page with its title, the body's background and colours, and the
// style block that colours the scroll bars. Texts go in exactly as typed.

#include <QString>
#include <QStringList>
#include <array>

namespace kestrava {

struct PageSettings
{
    QString title;
    QString background; // the background picture
    bool fixedBackground = false;
    bool noScrollBars = false;
    // The page's colours: background, text, link, visited link, active link.
    std::array<QString, 5> colours;
    // The scroll bar's colours: face, arrow, border (3D light), track, shadow.
    std::array<QString, 5> scrollBar;
};

namespace wizard {

// Empty when no scroll-bar colour is given; otherwise a style block for the body with one line per
// colour given.
QString styleBlock(const std::array<QString, 5> &scrollBar);
// The whole page, the style block right after the title.
QString page(const PageSettings &settings);
// The types the background's browse button offers, as the picture dialog's filters.
QStringList pictureFilters();

} // namespace wizard
} // namespace kestrava
