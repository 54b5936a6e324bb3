#ifndef PLATFORM_QT_FORMFONT_H
#define PLATFORM_QT_FORMFONT_H

#include "FormLayout.h"

#include <QFont>
#include <QStringList>

// A font of the form's families in the given height and weight.
inline QFont FormFont(const FormSpec& form, FontSpec style) {
    QStringList families;
    for (const char* family : form.fontFamilies)
        families << QString::fromUtf8(family);
    QFont font(families.front());
    font.setFamilies(families);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(style.pixelHeight);
    font.setBold(style.bold);
    return font;
}

#endif
