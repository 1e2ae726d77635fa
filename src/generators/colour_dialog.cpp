// TForm39, the colour picker shared by the "Html" menu, the "Font" page and the element dialogs.

#include "generators/colour_dialog.h"

#include "frame/colour_code.h"
#include "frame/tool_window.h"

#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>

namespace kestrava {
namespace palette {

// Together with columns() this fixes how many cells a grid has: 12 × 18 = 216 for the safe
// colours, which is 6 × 6 × 6, and 16 × 16 = 256 for a shade, one cell per value of an 8-bit
// channel. Changing either number without the other leaves colours out or sends cellColour() an
// index beyond its range.
int rows(Palette palette)
{
    return palette == Palette::Safe ? 12 : 16;
}

int columns(Palette palette)
{
    return palette == Palette::Safe ? 18 : 16;
}

QColor cellColour(Palette palette, int k)
{
    // A shade uses the cell number itself as the channel value, so k has to stay within 0 to 255,
    // as the 16 × 16 grid ensures.
    const int v = k;
    switch (palette) {
    case Palette::Safe:
        // Reads k as a three-digit number in base 6, with green as the highest digit, then red,
        // then blue; each digit times 51 gives a channel from 0 to 255. For k = 100, green is 100
        // / 36 = 2, red is 16 % 6 = 4 and blue is 100 % 6 = 4, so the colour is (204, 102, 204).
        return QColor(51 * ((k / 6) % 6), 51 * (k / 36), 51 * (k % 6));
    case Palette::Red:
        return QColor(v, 0, 0);
    case Palette::Green:
        return QColor(0, v, 0);
    case Palette::Blue:
        return QColor(0, 0, v);
    case Palette::Yellow:
        return QColor(v, v, 0);
    case Palette::Violet:
        return QColor(v, 0, v);
    case Palette::Turquoise:
        return QColor(0, v, v);
    case Palette::Grey:
        return QColor(v, v, v);
    }
    // Reached when the value is none of the enumerators; the result is then an invalid QColor.
    return QColor();
}

} // namespace palette

namespace {

// Smaller than the 12 × 16 step at which buildPalette() places the cells, which leaves a gap of 2
// pixels between neighbours.
constexpr int kCellWidth = 10;
constexpr int kCellHeight = 14;
constexpr int kMargin = 4;

// One cell of the grid: shows its colour, and tells the dialog when the mouse passes or clicks.
class ColourCell : public QWidget
{
public:
    ColourCell(const QColor &colour, std::function<void()> hovered, std::function<void()> clicked, QWidget *parent)
        : QWidget(parent), m_colour(colour), m_hovered(std::move(hovered)), m_clicked(std::move(clicked))
    {
        // Without tracking, Qt sends move events just while a button is held, and hovering would
        // not update the sample.
        setMouseTracking(true);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), m_colour); }
    void mouseMoveEvent(QMouseEvent *) override { m_hovered(); }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // The cell that was pressed also receives the release, wherever the pointer is by then.
        // Testing the position lets the user drag off a cell to give up the click.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            m_clicked();
    }

private:
    QColor m_colour;
    std::function<void()> m_hovered;
    std::function<void()> m_clicked;
};

struct PaletteItem
{
    Palette palette;
    const char *name;
    const char *caption;
};

// The order here is the order of the submenu; `name` becomes the action's object name and
// `caption` its visible text.
constexpr PaletteItem kShades[] = {
    { Palette::Red, "Rouge1", "Rouge" },
    { Palette::Green, "Vert1", "Vert" },
    { Palette::Blue, "Bleu1", "Bleu" },
    { Palette::Yellow, "Jaune1", "Jaune" },
    { Palette::Violet, "Violet1", "Violet" },
    { Palette::Turquoise, "Turquoise1", "Turquoise" },
    { Palette::Grey, "Gris1", "Gris" },
};

} // namespace

TForm39::TForm39(QWidget *parent) : QDialog(parent, kToolWindow | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("Form39"));
    setWindowTitle(QStringLiteral("Couleurs"));

    grille = new QWidget(this);
    grille->setObjectName(QStringLiteral("grille"));
    Acouleur = new QFrame(this);
    Acouleur->setObjectName(QStringLiteral("Acouleur"));
    Acouleur->setFrameShape(QFrame::Box);
    Acouleur->setAutoFillBackground(true);
    affiche = new QLabel(this);
    affiche->setObjectName(QStringLiteral("affiche"));
    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setAutoRaise(true);
    SpeedButton1->setText(QStringLiteral("…"));
    SpeedButton1->setToolTip(QStringLiteral("Palette système Windows"));
    SpeedButton1->setEnabled(false);
    connect(SpeedButton1, &QToolButton::clicked, this, &TForm39::SpeedButton1Click);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    QAction *safe = PopupMenu1->addAction(QStringLiteral("Palette de securité navigateurs"));
    safe->setObjectName(QStringLiteral("Palettedesecuritnavigateurs1"));
    m_items.emplace_back(Palette::Safe, safe);
    QMenu *shades = PopupMenu1->addMenu(QStringLiteral("Nuance de "));
    shades->setObjectName(QStringLiteral("Nuancede1"));
    for (const PaletteItem &shade : kShades) {
        QAction *item = shades->addAction(QString::fromUtf8(shade.caption));
        item->setObjectName(QLatin1String(shade.name));
        m_items.emplace_back(shade.palette, item);
    }
    // The palette is copied into the lambda by an init-capture, because the binding ends with the
    // loop while the action fires much later.
    for (const auto &[shown, item] : m_items)
        connect(item, &QAction::triggered, this, [this, shown = shown] { buildPalette(shown); });

    SpeedButton2 = new QToolButton(this);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    SpeedButton2->setAutoRaise(true);
    SpeedButton2->setText(QStringLiteral("▾"));
    SpeedButton2->setToolTip(QStringLiteral("Palettes"));
    SpeedButton2->setMenu(PopupMenu1);
    SpeedButton2->setPopupMode(QToolButton::InstantPopup);

    // Has to come last: it places both buttons, the sample and the code label, and goes through
    // m_items, so these must exist already.
    buildPalette(Palette::Safe);
}

// An empty chooser is accepted and disables the button again.
void TForm39::setSystemChooser(SystemChooser chooser)
{
    m_chooser = std::move(chooser);
    SpeedButton1->setEnabled(bool(m_chooser));
}

// Gives null for an index outside the current grid. The pointer is valid until the next
// buildPalette(), which deletes the cells.
QWidget *TForm39::cell(int k) const
{
    return k >= 0 && k < cellCount() ? m_cells[std::size_t(k)] : nullptr;
}

void TForm39::buildPalette(Palette palette)
{
    // Immediate deletion is possible because the request comes from a menu action; the cells' own
    // handlers call showColour() and accept(), not this method.
    for (QWidget *old : m_cells)
        delete old;
    m_cells.clear();
    m_palette = palette;
    const int rows = palette::rows(palette);
    const int columns = palette::columns(palette);
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < columns; ++j) {
            const int k = i * columns + j;
            const QColor colour = palette::cellColour(palette, k);
            // Clicking merely accepts. The code handed to the caller is the one that the preceding
            // hover wrote into `affiche`.
            auto *cell = new ColourCell(
                colour, [this, colour] { showColour(colour); }, [this] { accept(); }, grille);
            cell->setObjectName(QStringLiteral("cellule%1").arg(k));
            cell->setGeometry(12 * j, 16 * i, kCellWidth, kCellHeight);
            // Children added to a parent that is already visible stay hidden until shown, as
            // happens when the user switches palettes in an open dialog.
            cell->show();
            m_cells.push_back(cell);
        }
    }
    // The last column and row add their own size rather than a full step: 12 × 17 + 10 = 214 by 16
    // × 11 + 14 = 190 for the safe colours, 190 by 254 for a shade. The fixed dialog sizes below
    // depend on these results.
    const int gridWidth = 12 * (columns - 1) + kCellWidth;
    const int gridHeight = 16 * (rows - 1) + kCellHeight;
    grille->setGeometry(kMargin, kMargin, gridWidth, gridHeight);

    // The sample, the code and the two buttons sit in one row under the grid.
    const QSize size = palette == Palette::Safe ? QSize(221, 260) : QSize(197, 316);
    // Gives 204 for the safe palette and 268 for a shade; with a height of 24 the row ends at 228
    // and 292, inside the 260 and 316 of the dialog.
    const int row = kMargin + gridHeight + 10;
    Acouleur->setGeometry(kMargin, row, 40, 24);
    affiche->setGeometry(kMargin + 48, row, 70, 24);
    SpeedButton1->setGeometry(size.width() - kMargin - 56, row, 26, 24);
    SpeedButton2->setGeometry(size.width() - kMargin - 26, row, 26, 24);
    setFixedSize(size);

    // Drops the colour left from the previous grid, so the sample and the code start at white.
    showColour(Qt::white);
    for (const auto &[shown, item] : m_items)
        item->setEnabled(shown != palette);
}

void TForm39::showColour(const QColor &colour)
{
    QPalette sample = Acouleur->palette();
    sample.setColor(QPalette::Window, colour);
    Acouleur->setPalette(sample);
    affiche->setText(colourcode::of(colour));
}

void TForm39::SpeedButton1Click()
{
    if (!m_chooser)
        return;
    QPalette sample = Acouleur->palette();
    // The chooser starts from the colour in the sample. A cancelled choice leaves this dialog open
    // and unchanged.
    if (const std::optional<QColor> chosen = m_chooser(this, sample.color(QPalette::Window))) {
        // Must precede accept(), since callers read the code from `affiche` once the dialog has
        // ended.
        showColour(*chosen);
        accept();
    }
}

} // namespace kestrava
