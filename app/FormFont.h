#ifndef APP_FORMFONT_H
#define APP_FORMFONT_H

#include "FormDescription.h"

#include <QFont>
#include <QStringList>

// A font of the form's families in the given height and weight.
inline QFont FormFont(FontSpec style) {
    QStringList families;
    for (const char* family : FormDescription::Form.fontFamilies)
        families << QString::fromUtf8(family);
    QFont font(families.front());
    font.setFamilies(families);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(style.pixelHeight);
    font.setBold(style.bold);
    return font;
}

#endif
