#pragma once
// TForm39, "Couleurs": Kestrava's common colour picker. The user points at a cell of a palette grid
// and clicks it; callers run the dialog and, when it ends with OK, read the colour code from `affiche`.

#include <QColor>
#include <QDialog>
#include <functional>
#include <optional>
#include <vector>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QToolButton;

namespace kestrava {

// The palettes the grid can show: the browsers' safe colours, or 256 shades of one colour.
enum class Palette { Safe, Red, Green, Blue, Yellow, Violet, Turquoise, Grey };

namespace palette {

int rows(Palette palette);
int columns(Palette palette);
// The colour of cell k (counted row by row from 0).
QColor cellColour(Palette palette, int k);

} // namespace palette

class TForm39 : public QDialog
{
    Q_OBJECT
public:
    // Asks the desktop's colour chooser for a colour; nothing when the user cancels.
    using SystemChooser = std::function<std::optional<QColor>(QWidget *parent, const QColor &initial)>;

    explicit TForm39(QWidget *parent = nullptr);

    // The chooser behind "Palette système Windows"; the button stays disabled until one is given.
    void setSystemChooser(SystemChooser chooser);

    Palette currentPalette() const { return m_palette; }
    void buildPalette(Palette palette);
    // The cell widgets of the grid, in creation order.
    QWidget *cell(int k) const;
    int cellCount() const { return int(m_cells.size()); }

    QWidget *grille; // holds the cells
    QFrame *Acouleur; // sample of the colour under the mouse
    QLabel *affiche; // its colour code; callers read it
    QToolButton *SpeedButton1; // "Palette système Windows"
    QToolButton *SpeedButton2; // drops down the palette menu
    QMenu *PopupMenu1;

    void showColour(const QColor &colour);
    void SpeedButton1Click();

private:
    Palette m_palette = Palette::Safe;
    std::vector<QWidget *> m_cells;
    std::vector<std::pair<Palette, QAction *>> m_items;
    SystemChooser m_chooser;
};

} // namespace kestrava
