#pragma once
// One open document's tab on the document tab set `p`: the document's inner tab set, whose two
// sheets are "Edition" (the editor, filling it) and "Aperçu" (the preview). The inner tabs are
// painted along the bottom edge of the page itself rather than built from a tab widget of their
// own: a document then costs the editor and one widget, and a session that opens and closes
// hundreds of documents leaves far less behind in the toolkit's widget tables.

#include <QRect>
#include <QWidget>

namespace kestrava {

class Editor;

class DocumentPage : public QWidget
{
    Q_OBJECT
public:
    enum Sheet { Edition = 0, Apercu = 1 };
    static constexpr int kSheetCount = 2;

    explicit DocumentPage(QWidget *parent = nullptr);

    Editor *editor() const { return m_editor; }
    // The "Aperçu" sheet, made the first time it is asked for.
    QWidget *preview();
    bool hasPreview() const { return m_preview != nullptr; }

    int currentSheet() const { return m_current; }
    // Shows a sheet; showing "Edition" gives the editor the focus.
    void setCurrentSheet(int sheet);
    static QString sheetCaption(int sheet);
    // Where the sheet's tab is painted, in the page's coordinates.
    QRect sheetTabRect(int sheet) const;

signals:
    void currentSheetChanged(int sheet);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutTabs();
    QRect sheetRect() const;
    void placeSheets();

    Editor *m_editor;
    QWidget *m_preview = nullptr;
    int m_current = Edition;
    int m_tabWidths[kSheetCount] = {};
    int m_barHeight = 0;
};

} // namespace kestrava
