/*
 * Breaks a button's caption into lines that fit the button's contents width. The width comes from
 * the button's style and the words are packed greedily with the button's font. The joined lines
 * become the text, while the accessible name keeps the unbroken caption.
 */
#include "ui/session/caption_lines.h"

#include <QFontMetrics>
#include <QPushButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>

namespace qm::ui {

void SetCaptionInLines(QPushButton* button, const QString& caption) {
    QStyleOptionButton option;
    option.initFrom(button);
    if (button->autoDefault()) option.features |= QStyleOptionButton::AutoDefaultButton;
    const int width = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
    const QFontMetrics metrics = button->fontMetrics();
    QStringList lines;
    QString line;
    for (const QString& word : caption.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        // A word is never put on a line alone unless it overflows, so a single word wider than the
        // button still gets its own line, uncut.
        if (!line.isEmpty() && metrics.horizontalAdvance(longer) > width) {
            lines << line;
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.isEmpty()) lines << line;
    button->setText(lines.join(QLatin1Char('\n')));
    button->setAccessibleName(caption);
}

}  // namespace qm::ui
