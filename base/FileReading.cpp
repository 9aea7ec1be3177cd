/*
 * Builds the loader's message for a file that cannot be read, and reads the whole content of a
 * disk file or of an embedded resource, throwing that message whenever opening or reading fails.
 */
#include "base/FileReading.h"

#include <QDir>
#include <QFile>
#include <QResource>

AppError cannotOpenFile(const QString& path, const QString& reason)
{
    const QString opening = QStringLiteral("Cannot open file \"%1\".").arg(QDir::toNativeSeparators(path));
    return AppError(reason.isEmpty() ? opening : opening + QLatin1Char(' ') + reason);
}

QByteArray readFileBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw cannotOpenFile(path, file.errorString());
    const QByteArray bytes = file.readAll();
    // A read can fail after the open has succeeded, so the device's error is checked again once
    // readAll returns.
    if (file.error() != QFileDevice::NoError)
        throw cannotOpenFile(path, file.errorString());
    return bytes;
}

QByteArray embeddedBytes(const QString& resourcePath)
{
    const QResource resource(resourcePath);
    if (!resource.isValid())
        throw cannotOpenFile(resourcePath);
    if (resource.compressionAlgorithm() == QResource::NoCompression)
        return QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), qsizetype(resource.size()));
    return resource.uncompressedData();
}
