#pragma once

class QCoreApplication;

// Makes Russian the application's default locale and loads Qt's own Russian
// texts into it, so that the standard buttons of its boxes and dialogs read
// "Да", "Нет", "Отмена" rather than "Yes", "No", "Cancel". Where Qt's
// translations are not installed the texts stay Qt's English ones.
void installRussianTranslations(QCoreApplication& application);
