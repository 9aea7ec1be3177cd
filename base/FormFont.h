#pragma once

#include <QFont>

// The face and size the windows are laid out for: 11 pixels of Liberation
// Sans, the metric twin of the sans-serif face of the original windows, so that
// every text fits the place it was designed for on every machine.
inline QFont formFont()
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    return font;
}
