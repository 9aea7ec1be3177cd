#pragma once

#include "base/AppError.h"

#include <QByteArray>
#include <QString>

// Reading the files the program is given (the marker sheet, the photos, the
// outline files) and the data embedded in it, with the loader's messages when
// they cannot be read.

// The loader's message for a file it cannot read: "Cannot open file "<path>".
// <reason>", the path in the system's own form; without a reason the sentence
// ends after the path.
AppError cannotOpenFile(const QString& path, const QString& reason = QString());

// The whole content of a file or of an embedded resource; fails with
// cannotOpenFile() and the system's reason when it cannot be opened or read.
QByteArray readFileBytes(const QString& path);

// The bytes of an embedded resource; one embedded uncompressed is read where it
// lies, without a copy. Fails with cannotOpenFile() when there is no such
// resource.
QByteArray embeddedBytes(const QString& resourcePath);
