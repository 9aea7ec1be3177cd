#pragma once

#include <QImage>
#include <QString>

// A picture the program embeds as a Windows bitmap (the splash, the rulers,
// the overview plan, the banners, the About picture), read by the program's
// own bitmap reader (base/BitmapFile.h) into RGB32: the same pixels Qt's image
// reader gives, without the search through Qt's image format plugins that
// reader makes first, which costs start-up more than the pictures themselves.
// Fails with cannotOpenFile() where there is no such resource, and with
// bitmapNotValid() for one that is no bitmap.
QImage embeddedBitmap(const QString& resource);
