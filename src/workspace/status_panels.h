#pragma once
// The main window's status bar `sb`: six fixed panels that other parts of Kestrava read as well as
// write (panel 1 holds the active document's path, panel 3 its language mode word).

#include <QStatusBar>

#include <array>

class QLabel;

namespace kestrava {

class StatusPanels : public QStatusBar
{
    Q_OBJECT
public:
    // Panel 6 shows the active document's encoding and line ending.
    enum Panel { Program = 0, Path = 1, Modified = 2, Mode = 3, Line = 4, Column = 5, Format = 6, Count = 7 };

    explicit StatusPanels(QWidget *parent = nullptr);

    QString text(int panel) const;
    void setText(int panel, const QString &text);

private:
    std::array<QLabel *, Count> m_panels {};
};

} // namespace kestrava
