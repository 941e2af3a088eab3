/*
 * Measures whether a widget's text fits the room it is given, and whether the widget crosses its
 * window's edge. TextCut sends each widget kind to its own measure: labels as plain or rich text,
 * buttons by the style's contents rectangle, headings on one line, and list entries row by row.
 * Answers read like "wide 312 px in 290 px"; an empty answer means the text shows whole.
 */
#include "support/text_fit.h"

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

namespace qm::ui::testing {
namespace {

// The text as drawn: "&&" is an ampersand, a single "&" marks a mnemonic.
QString Drawn(QString text) {
    // The doubled ampersand is parked on a placeholder character first, so removing single marks
    // leaves it: "R&&D &Save" becomes "R&D Save".
    text.replace(QLatin1String("&&"), QString(QChar(0x1)));
    text.remove(QLatin1Char('&'));
    text.replace(QChar(0x1), QLatin1Char('&'));
    return text;
}

QString Cut(const char* what, int needed, int room) {
    return QStringLiteral("%1 %2 px in %3 px").arg(QLatin1String(what)).arg(needed).arg(room);
}

// Plain text in a rectangle, as the style draws it.
QString PlainTextCut(const QFontMetrics& metrics, const QString& text, const QRect& room, bool wrapped) {
    const int flags = wrapped ? int(Qt::TextWordWrap) : 0;
    // The huge height leaves only the width to bound the text, so wrapped text reports its full
    // height and unwrapped text its full line width.
    const QRect needed = metrics.boundingRect(QRect(0, 0, room.width(), 1 << 20), flags, text);
    if (needed.width() > room.width()) return Cut("wide", needed.width(), room.width());
    if (needed.height() > room.height()) return Cut("tall", needed.height(), room.height());
    return {};
}

QString LabelCut(QLabel* label) {
    const QString text = label->text();
    if (text.trimmed().isEmpty()) return {};
    // The margin is taken from every side, the indent from the left only.
    QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
    if (label->indent() > 0) room.adjust(label->indent(), 0, 0, 0);
    const bool rich = label->textFormat() == Qt::RichText ||
                      (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    if (!rich) return PlainTextCut(label->fontMetrics(), text, room, label->wordWrap());
    QTextDocument document;
    document.setDefaultFont(label->font());
    document.setDocumentMargin(0);
    document.setHtml(text);
    // Unwrapped, no text width is set, so the ideal width is the longest unbroken line.
    if (label->wordWrap()) document.setTextWidth(room.width());
    // Rounded up, so 290.2 px in 290 px counts as cut.
    const int width = static_cast<int>(std::ceil(document.idealWidth()));
    const int height = static_cast<int>(std::ceil(document.size().height()));
    if (width > room.width()) return Cut("wide", width, room.width());
    if (height > room.height()) return Cut("tall", height, room.height());
    return {};
}

QString ButtonCut(QAbstractButton* button) {
    const QString text = Drawn(button->text());
    if (text.trimmed().isEmpty()) return {};
    QStyleOptionButton option;
    option.initFrom(button);
    // The style lays out the raw text with its marks; only the measure uses the drawn text.
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (auto* push = qobject_cast<QPushButton*>(button)) {
        if (push->autoDefault()) option.features |= QStyleOptionButton::AutoDefaultButton;
        if (push->isFlat()) option.features |= QStyleOptionButton::Flat;
    } else if (qobject_cast<QCheckBox*>(button)) {
        contents = QStyle::SE_CheckBoxContents;
    } else if (qobject_cast<QRadioButton*>(button)) {
        contents = QStyle::SE_RadioButtonContents;
    } else {
        // Any other button kind gives an empty answer, like a widget without text.
        return {};
    }
    QRect room = button->style()->subElementRect(contents, &option, button);
    // An icon takes its width plus 4 px from the left of the room.
    if (!button->icon().isNull()) room.adjust(button->iconSize().width() + 4, 0, 0, 0);
    return PlainTextCut(button->fontMetrics(), text, room, false);
}

QString GroupBoxCut(QGroupBox* box) {
    const QString title = Drawn(box->title());
    if (title.trimmed().isEmpty()) return {};
    // Headings never wrap: the one-line width is set against the whole contents width.
    const int needed = box->fontMetrics().horizontalAdvance(title);
    const int room = box->contentsRect().width();
    return needed > room ? Cut("heading", needed, room) : QString();
}

// Every entry of a list inside the room its row gives it in sight: a
// horizontal scroll bar does not count as room.
QString ListCut(QListWidget* list) {
    const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    const int visibleRight = list->viewport()->width();  // item rects are in viewport terms
    for (int row = 0; row < list->count(); ++row) {
        const QString text = list->item(row)->text();
        if (text.trimmed().isEmpty()) continue;
        QRect room = list->visualItemRect(list->item(row));
        // Clipped to the viewport, an entry running past it under a horizontal scroll bar counts
        // as cut.
        room.setRight(std::min(room.right(), visibleRight - 1));
        room.adjust(margin, 0, -margin, 0);
        const QString cut = PlainTextCut(list->fontMetrics(), text, room, list->wordWrap());
        if (!cut.isEmpty()) return QStringLiteral("entry \"%1\" ").arg(text) + cut;
    }
    return {};
}

}  // namespace

QString ShownText(QWidget* widget) {
    if (auto* list = qobject_cast<QListWidget*>(widget)) return list->accessibleName();
    if (auto* label = qobject_cast<QLabel*>(widget)) return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text();
    if (auto* box = qobject_cast<QGroupBox*>(widget)) return box->title();
    return {};
}

QString TextCut(QWidget* widget) {
    if (auto* label = qobject_cast<QLabel*>(widget)) return LabelCut(label);
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) return ButtonCut(button);
    if (auto* box = qobject_cast<QGroupBox*>(widget)) return GroupBoxCut(box);
    if (auto* list = qobject_cast<QListWidget*>(widget)) return ListCut(list);
    return {};
}

bool InsideItsWindow(QWidget* widget) {
    QWidget* window = widget->window();
    for (QWidget* up = widget->parentWidget(); up && up != window; up = up->parentWidget()) {
        // An ancestor that is a scroll area's viewport marks the widget as scrolled into view, so
        // it counts as inside.
        if (auto* area = qobject_cast<QAbstractScrollArea*>(up->parentWidget()); area && area->viewport() == up) {
            return true;
        }
    }
    // A widget wholly out of sight is kept there on purpose (a command
    // reached only by its key); one partly out is cut.
    const QRect inWindow(widget->mapTo(window, QPoint(0, 0)), widget->size());
    // Example: in a 400 px wide window, a widget at x 380 with width 40 overlaps the edge without
    // lying inside, so false; one at x 420 is wholly out, so true.
    return window->rect().contains(inWindow) || !window->rect().intersects(inWindow);
}

}  // namespace qm::ui::testing
