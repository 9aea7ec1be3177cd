/*
 * Builds the tool bar strip and its controls left to right at fixed designed rectangles, each
 * starting where the one before ends. pictureButton gives every button its icon, hint, accessible
 * name and Tab focus. The struct returned keeps pointers only to the buttons the caller connects;
 * the spacers and dividers live on only as children of the bar, which the window owns.
 */
#include "app/MainToolBar.h"

#include "app/FormLayout.h"

using namespace FormLayout;

MainToolBar MainToolBar::create(QWidget& window)
{
    MainToolBar t;
    t.bar = place(new QWidget(&window), QStringLiteral("ToolBar1"), QRect(0, 0, 425, 50));
    // A blank spacer before the first button; no pointer to it is kept.
    place(new QWidget(t.bar), QStringLiteral("ToolButton1"), QRect(0, 2, 25, 47));
    t.zoomIn = pictureButton(t.bar, QStringLiteral("SpeedButton4"), QRect(25, 2, 45, 47), QStringLiteral("zoom-in"),
                             32, QStringLiteral("Увеличение"));
    t.zoomOut = pictureButton(t.bar, QStringLiteral("SpeedButton5"), QRect(70, 2, 45, 47), QStringLiteral("zoom-out"),
                              32, QStringLiteral("Уменьшить"));
    t.wholeMap = pictureButton(t.bar, QStringLiteral("SpeedButton6"), QRect(115, 2, 45, 47),
                               QStringLiteral("zoom-fit-best"), 32, QStringLiteral("Всю карту в окно"));
    // The 8-pixel gap between 160 and 168; its line is drawn at x 3 inside it.
    divider(t.bar, QStringLiteral("ToolButton2"), 160, 8);
    t.cityCodes = pictureButton(t.bar, QStringLiteral("SpeedButton8"), QRect(168, 2, 45, 47),
                                QStringLiteral("call-start"), 32, QStringLiteral("Коды городов Российской Федерации"));
    t.enterprises = pictureButton(t.bar, QStringLiteral("SpeedButton10"), QRect(213, 2, 45, 47),
                                  QStringLiteral("view-list-tree"), 32,
                                  QStringLiteral("Справочник предприятий и организаций"));
    // Placed but hidden, so the postal button keeps its place at 258 and a 45-pixel gap stays
    // where this one would be.
    t.enterprises->hide();
    t.postal = pictureButton(t.bar, QStringLiteral("SpeedButton11"), QRect(258, 2, 45, 47),
                             QStringLiteral("mail-message-new"), 32,
                             QStringLiteral("Почтовые индексы Российской Федерации"));
    // A divider 10 wide, from 303 to 313, whose line is drawn at x 4.
    divider(t.bar, QStringLiteral("ToolButton4"), 303, 10);
    t.print = pictureButton(t.bar, QStringLiteral("SpeedButton9"), QRect(313, 2, 45, 47),
                            QStringLiteral("document-print"), 32, QStringLiteral("Печать фрагмента карты"));
    t.help = pictureButton(t.bar, QStringLiteral("SpeedButton7"), QRect(358, 2, 45, 47), QStringLiteral("help-about"),
                           32, QStringLiteral("Справка"));
    // A trailing spacer after help, from 403 to 411, inside the bar's 425 pixels.
    place(new QWidget(t.bar), QStringLiteral("ToolButton3"), QRect(403, 2, 8, 47));
    return t;
}
