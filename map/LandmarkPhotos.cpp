/*
 * Shows landmark photos in a TForm5 window: each is decoded from its file, and at a map point
 * every landmark hit there is shown in turn until a decode throws.
 */
#include "map/LandmarkPhotos.h"

#include "map/JpegDecoder.h"
#include "base/LandmarkTable.h"
#include "map/TForm5.h"

void ShowLandmarkPhoto(TForm5& window, const QString& appDir, const QString& code, const QString& caption)
{
    const QImage photo = decodeJpegFile(landmarkPhotoPath(appDir, code));
    window.showPhoto(photo, caption);
}

void openLandmarksAt(TForm5& window, const QString& appDir, const LandmarkTable& table, QPoint mapPoint)
{
    for (const Landmark* landmark : table.hitsAt(mapPoint))
        ShowLandmarkPhoto(window, appDir, landmark->code, landmark->caption);
}
