#include "workspace/document_page.h"

#include "platform/editor.h"

#include <QEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QTabBar>

namespace kestrava {
namespace {

QStyleOptionTab tabOption(const QWidget *page, int sheet, int current, const QRect &rect)
{
    QStyleOptionTab option;
    option.initFrom(page);
    option.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
    option.shape = QTabBar::RoundedSouth;
    option.text = DocumentPage::sheetCaption(sheet);
    option.rect = rect;
    option.row = 0;
    option.documentMode = false;
    option.position = sheet == 0 ? QStyleOptionTab::Beginning : QStyleOptionTab::End;
    if (sheet == current) {
        option.state |= QStyle::State_Selected;
        option.selectedPosition = QStyleOptionTab::NotAdjacent;
    } else {
        option.selectedPosition
            = sheet + 1 == current ? QStyleOptionTab::NextIsSelected : QStyleOptionTab::PreviousIsSelected;
    }
    return option;
}

} // namespace

DocumentPage::DocumentPage(QWidget *parent) : QWidget(parent), m_editor(new Editor(this))
{
    layoutTabs();
}

QWidget *DocumentPage::preview()
{
    if (!m_preview) {
        m_preview = new QWidget(this);
        m_preview->setObjectName(QStringLiteral("Apercu"));
        m_preview->setGeometry(sheetRect());
        m_preview->setVisible(m_current == Apercu);
    }
    return m_preview;
}

QString DocumentPage::sheetCaption(int sheet)
{
    return sheet == Edition ? QStringLiteral("Edition") : QStringLiteral("Aperçu");
}

QRect DocumentPage::sheetTabRect(int sheet) const
{
    if (sheet < 0 || sheet >= kSheetCount)
        return {};
    int x = 0;
    for (int before = 0; before < sheet; ++before)
        x += m_tabWidths[before];
    return QRect(x, height() - m_barHeight, m_tabWidths[sheet], m_barHeight);
}

void DocumentPage::setCurrentSheet(int sheet)
{
    if (sheet < 0 || sheet >= kSheetCount)
        return;
    if (sheet == m_current) {
        if (sheet == Edition)
            m_editor->setFocus();
        return;
    }
    m_current = sheet;
    QWidget *shown = sheet == Edition ? static_cast<QWidget *>(m_editor) : preview();
    QWidget *hidden = sheet == Edition ? m_preview : static_cast<QWidget *>(m_editor);
    shown->setGeometry(sheetRect());
    shown->show();
    if (hidden)
        hidden->hide();
    update(0, height() - m_barHeight, width(), m_barHeight);
    if (sheet == Edition)
        m_editor->setFocus();
    emit currentSheetChanged(sheet);
}

// The tabs take the size the style gives a tab bar's tab, left-aligned along the bottom; the sheets
// fill the rest of the page.
void DocumentPage::layoutTabs()
{
    const QFontMetrics metrics = fontMetrics();
    const int hSpace = style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, this);
    const int vSpace = style()->pixelMetric(QStyle::PM_TabBarTabVSpace, nullptr, this);
    m_barHeight = 0;
    for (int sheet = 0; sheet < kSheetCount; ++sheet) {
        const QStyleOptionTab option = tabOption(this, sheet, m_current, QRect());
        const QSize contents(
            metrics.size(Qt::TextShowMnemonic, option.text).width() + hSpace, metrics.height() + vSpace);
        const QSize size = style()->sizeFromContents(QStyle::CT_TabBarTab, &option, contents, this);
        m_tabWidths[sheet] = size.width();
        m_barHeight = qMax(m_barHeight, size.height());
    }
    placeSheets();
    update();
}

void DocumentPage::paintEvent(QPaintEvent *)
{
    // Styles draw bottom tabs by mirroring them inside a strip that starts at 0, as a tab bar's own
    // strip does: the strip is painted in its own coordinates.
    QStylePainter painter(this);
    const int top = height() - m_barHeight;
    painter.translate(0, top);
    auto inStrip = [top](QRect rect) { return rect.translated(0, -top); };
    QStyleOptionTabBarBase base;
    base.initFrom(this);
    base.shape = QTabBar::RoundedSouth;
    base.rect = QRect(0, 0, width(), style()->pixelMetric(QStyle::PM_TabBarBaseOverlap, nullptr, this));
    base.selectedTabRect = inStrip(sheetTabRect(m_current));
    base.tabBarRect = inStrip(sheetTabRect(0).united(sheetTabRect(kSheetCount - 1)));
    painter.drawPrimitive(QStyle::PE_FrameTabBarBase, base);
    // The shown sheet's tab is drawn last, over its neighbour, as a tab bar draws it.
    for (int sheet = 0; sheet < kSheetCount; ++sheet) {
        if (sheet != m_current)
            painter.drawControl(QStyle::CE_TabBarTab, tabOption(this, sheet, m_current, inStrip(sheetTabRect(sheet))));
    }
    painter.drawControl(QStyle::CE_TabBarTab, tabOption(this, m_current, m_current, inStrip(sheetTabRect(m_current))));
}

void DocumentPage::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        for (int sheet = 0; sheet < kSheetCount; ++sheet) {
            if (sheetTabRect(sheet).contains(event->position().toPoint())) {
                setCurrentSheet(sheet);
                return;
            }
        }
    }
    QWidget::mousePressEvent(event);
}

// The sheets are placed by hand rather than by layouts: a layout per document would post its own
// relayout requests, which pile up in the event queue while many documents open at once.
QRect DocumentPage::sheetRect() const
{
    return QRect(0, 0, width(), qMax(0, height() - m_barHeight));
}

void DocumentPage::placeSheets()
{
    const QRect area = sheetRect();
    m_editor->setGeometry(area);
    if (m_preview)
        m_preview->setGeometry(area);
}

void DocumentPage::resizeEvent(QResizeEvent *event)
{
    placeSheets();
    QWidget::resizeEvent(event);
}

void DocumentPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        layoutTabs();
    QWidget::changeEvent(event);
}

} // namespace kestrava
