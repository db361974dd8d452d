/*
 * Defines the one font that serves both to draw texts and to measure their height, so that layout
 * and drawing agree on size and weight.
 */
#include "lumenstage/device/canvas/font_typesetter.h"

#include <algorithm>

#include <QTextLayout>

namespace lumenstage {

QFont fontOf(Lettering lettering) {
    QFont font("Inter");
    font.setStyleHint(QFont::SansSerif);
    // Takes whole pixels only: a size of 15.6 becomes 16.
    font.setPixelSize(qRound(lettering.size));
    font.setWeight(lettering.bold ? QFont::DemiBold : QFont::Normal);
    return font;
}

float FontTypesetter::heightOf(const std::string& text, Lettering lettering, float width) const {
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setUseDesignMetrics(true);
    // QTextLayout starts a new line at a line separator but not at a newline character.
    QTextLayout layout(QString::fromStdString(text).replace('\n', QChar::LineSeparator),
                       fontOf(lettering));
    layout.setTextOption(option);

    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(std::max(width, 0.0F));
        height += line.height();
    }
    layout.endLayout();
    return static_cast<float>(height);
}

}  // namespace lumenstage
