/*
 * Checks, in list order, that each data file exists as a file in the application's folder; the
 * first absent name is returned, or an empty string.
 */
#include "app/RequiredFiles.h"

#include "base/AppPaths.h"

#include <QFileInfo>

QStringList requiredFileNames()
{
    return {QStringLiteral("prdata.db"), QStringLiteral("dtdn2.sd")};
}

QString firstMissingRequiredFile(const QString& appDir)
{
    for (const QString& name : requiredFileNames()) {
        if (!QFileInfo(appFilePath(appDir, name)).isFile())
            return name;
    }
    return {};
}
