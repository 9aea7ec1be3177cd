// The search box in a window of its own, over a search of fixed results: the
// list after a pause in the typing, nothing for a text of no letters or
// digits, the keys of the list (Up and Down over the headings, Enter, Ctrl+Enter
// and Shift+Enter, Escape), a click and the row's menu, an answer for a text
// since edited dropped, and what a screen reader reads.
#include "app/SearchBox.h"
#include "app/SearchDropList.h"
#include "app/SearchWorker.h"
#include "base/SearchSource.h"
#include "base/TypedQuery.h"
#include "tests/support/SearchHits.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMutex>
#include <QSemaphore>
#include <QVBoxLayout>
#include <QtTest>

namespace {

SearchHit hit(SearchKind kind, const QString& title, const QString& where = QString())
{
    return searchHit(kind, title, where);
}

const std::vector<SearchHit> kFound = {
    hit(SearchKind::Street, "ул. Ленина"),
    hit(SearchKind::Street, "ул. Лесная"),
    hit(SearchKind::Person, "Лебедев А.А., 21000", "ул. Ленина, 5"),
    hit(SearchKind::Postal, "353100", "Краснодарский край"),
};

// What the search is asked and can be held at, shared with its source on the
// search's thread.
struct Asked {
    QMutex mutex;
    QStringList texts;
    // The texts whose search waits at `gate`, once each, after releasing `begun`.
    QStringList holdAt;
    // The text whose search prepares the table: 10 % told, held; 30 % told, held.
    QString prepareAt;
    std::function<bool(int)> progress;
    QSemaphore begun;
    QSemaphore gate;

    QStringList all()
    {
        QMutexLocker lock(&mutex);
        return texts;
    }
};

// Finds the same things for every text as typed (none for another layout),
// so that the list is known whatever the text.
class FixedSource : public SearchSource {
public:
    explicit FixedSource(Asked& asked) : m_asked(asked) {}
    std::vector<SearchHit> search(const TypedQuery& query, int most) override
    {
        bool held = false;
        {
            QMutexLocker lock(&m_asked.mutex);
            m_asked.texts << query.text;
            held = m_asked.holdAt.removeOne(query.text);
        }
        if (held) {
            m_asked.begun.release();
            m_asked.gate.acquire();
        }
        if (query.text == m_asked.prepareAt) {
            for (const int percent : {10, 30}) {
                m_asked.progress(percent);
                m_asked.begun.release();
                m_asked.gate.acquire();
            }
        }
        if (query.corrected)
            return {};
        std::vector<SearchHit> hits;
        for (const SearchHit& h : kFound) {
            if (int(hits.size()) < most)
                hits.push_back(h);
        }
        return hits;
    }
    QString name() const override { return QStringLiteral("справочник"); }

private:
    Asked& m_asked;
};

QStringList rowTexts(const SearchBox& box)
{
    QStringList texts;
    for (int row = 0; row < box.list()->count(); ++row)
        texts << box.list()->item(row)->text();
    return texts;
}

const QStringList kListed = {"Улицы — 2", "ул. Ленина", "ул. Лесная", "Абоненты — 1",
                             "Лебедев А.А., 21000 — ул. Ленина, 5", "Почтовые индексы — 1",
                             "353100 — Краснодарский край"};

void typeInto(QWidget* widget, const QString& text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

} // namespace

class TestSearchBox : public QObject {
    Q_OBJECT

    std::unique_ptr<QWidget> m_window;
    QLineEdit* m_other = nullptr;
    SearchBox* m_box = nullptr;
    std::unique_ptr<Asked> m_asked;

    // The box with its list shown for "Лен", the focus in it.
    bool listFor(const QString& text)
    {
        m_box->setFocus();
        typeInto(m_box, text);
        return QTest::qWaitFor([this] { return m_box->listShown() && !m_box->waiting(); });
    }

    QList<QPair<QString, SearchChoice>> m_chosen;

private slots:
    void init()
    {
        m_asked = std::make_unique<Asked>();
        m_window = std::make_unique<QWidget>();
        m_window->resize(600, 400);
        auto* layout = new QVBoxLayout(m_window.get());
        m_other = new QLineEdit(m_window.get());
        m_other->setObjectName(QStringLiteral("Other"));
        m_box = new SearchBox(m_window.get());
        layout->addWidget(m_box);
        layout->addWidget(m_other);
        layout->addStretch();
        m_box->setSources([asked = m_asked.get()] {
            asked->progress = SearchWorker::progressReporter(QStringLiteral("Справочник"));
            std::vector<std::unique_ptr<SearchSource>> sources;
            sources.push_back(std::make_unique<FixedSource>(*asked));
            return sources;
        });
        m_chosen.clear();
        connect(m_box, &SearchBox::chosen, this,
                [this](const SearchHit& h, SearchChoice choice) { m_chosen.append({h.title, choice}); });
        m_window->show();
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        m_other->setFocus();
        QTRY_VERIFY(m_other->hasFocus());
    }

    void cleanup()
    {
        // The box's search thread is joined as the window goes, before the
        // source's record of what it was asked; a search a failed test left
        // held is let go first.
        m_asked->gate.release(10);
        m_window.reset();
        m_asked.reset();
    }

    // Nothing is asked while the keys come; after the pause, the text as it
    // then is, and the list drops under the box.
    void typingShowsTheListAfterAPause()
    {
        m_box->setFocus();
        typeInto(m_box, QStringLiteral("Лен"));
        QVERIFY(!m_box->listShown());
        QVERIFY(m_box->waiting());
        QTRY_VERIFY(m_box->listShown());
        QCOMPARE(rowTexts(*m_box), kListed);
        QVERIFY(!m_asked->all().isEmpty());
        for (const QString& text : m_asked->all())
            QVERIFY2(text != QStringLiteral("Л") && text != QStringLiteral("Ле"), qPrintable(text));
        QCOMPARE(m_box->list()->currentRow(), -1);
        // Under the box, and the focus still in the box.
        QCOMPARE(m_box->list()->geometry().top(), m_box->geometry().bottom() + 1);
        QVERIFY(m_box->list()->width() >= m_box->width());
        QVERIFY(m_box->hasFocus());
    }

    void noListForTextsOfNoLettersOrDigits_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("spaces") << "   ";
        QTest::newRow("punctuation") << ",.;:!?-";
        QTest::newRow("quotes and dashes") << "«»—\"'";
        QTest::newRow("emoji") << "😀🏠";
    }

    void noListForTextsOfNoLettersOrDigits()
    {
        QFETCH(QString, text);
        // A list shown before goes as the text becomes one of these.
        QVERIFY(listFor(QStringLiteral("Лен")));
        const int asked = int(m_asked->all().size());
        m_box->clear();
        QVERIFY(!m_box->listShown());
        m_box->insert(text);
        QCOMPARE(m_box->text(), text);
        QTest::qWait(3 * SearchBox::kPauseMilliseconds);
        QVERIFY(!m_box->listShown());
        QVERIFY(!m_box->waiting());
        QCOMPARE(int(m_asked->all().size()), asked);
    }

    // Up and Down go over the results only, the focus staying in the box;
    // Enter chooses the row moved to, the list closes.
    void keysMoveOverResultsAndEnterChooses()
    {
        QVERIFY(listFor(QStringLiteral("Лен")));
        QList<int> rows;
        for (const int key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Up}) {
            QTest::keyClick(m_box, Qt::Key(key));
            rows << m_box->list()->currentRow();
        }
        QCOMPARE(rows, QList<int>({1, 2, 4, 6, 6, 4}));
        QVERIFY(m_box->hasFocus());
        QTest::keyClick(m_box, Qt::Key_Return);
        QCOMPARE(m_chosen.size(), 1);
        QCOMPARE(m_chosen[0].first, QStringLiteral("Лебедев А.А., 21000"));
        QCOMPARE(m_chosen[0].second, SearchChoice::Show);
        QVERIFY(!m_box->listShown());
        QCOMPARE(m_box->text(), QStringLiteral("Лен"));
    }

    // Ctrl+Enter and Shift+Enter take a place as a route's start and end; a
    // postal index is no place, and Enter alone shows it.
    void routeKeys_data()
    {
        QTest::addColumn<int>("downs");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<int>("choice");
        QTest::newRow("ctrl+enter on a street") << 1 << int(Qt::ControlModifier) << "ул. Ленина"
                                                << int(SearchChoice::RouteFrom);
        QTest::newRow("shift+enter on a subscriber") << 3 << int(Qt::ShiftModifier) << "Лебедев А.А., 21000"
                                                     << int(SearchChoice::RouteTo);
        QTest::newRow("keypad enter with ctrl") << 2 << int(Qt::ControlModifier | Qt::KeypadModifier) << "ул. Лесная"
                                                << int(SearchChoice::RouteFrom);
        QTest::newRow("ctrl+enter on a postal index") << 4 << int(Qt::ControlModifier) << "" << -1;
        QTest::newRow("enter on a postal index") << 4 << int(Qt::NoModifier) << "353100" << int(SearchChoice::Show);
        QTest::newRow("enter with no row moved to") << 0 << int(Qt::NoModifier) << "ул. Ленина"
                                                    << int(SearchChoice::Show);
    }

    void routeKeys()
    {
        QFETCH(int, downs);
        QFETCH(int, modifiers);
        QFETCH(QString, chosen);
        QFETCH(int, choice);
        QVERIFY(listFor(QStringLiteral("Лен")));
        for (int i = 0; i < downs; ++i)
            QTest::keyClick(m_box, Qt::Key_Down);
        const Qt::Key enter = (modifiers & Qt::KeypadModifier) ? Qt::Key_Enter : Qt::Key_Return;
        QTest::keyClick(m_box, enter, Qt::KeyboardModifiers(modifiers));
        if (chosen.isEmpty()) {
            QVERIFY(m_chosen.isEmpty());
            QVERIFY(m_box->listShown());
            return;
        }
        QCOMPARE(m_chosen.size(), 1);
        QCOMPARE(m_chosen[0].first, chosen);
        QCOMPARE(int(m_chosen[0].second), choice);
    }

    // Enter before the search has answered the text chooses its first result
    // once it has.
    void enterBeforeTheAnswer()
    {
        m_box->setFocus();
        typeInto(m_box, QStringLiteral("Лес"));
        QTest::keyClick(m_box, Qt::Key_Return, Qt::ShiftModifier);
        QVERIFY(m_chosen.isEmpty());
        QTRY_COMPARE(m_chosen.size(), 1);
        QCOMPARE(m_chosen[0].first, QStringLiteral("ул. Ленина"));
        QCOMPARE(m_chosen[0].second, SearchChoice::RouteTo);
        QVERIFY(!m_box->listShown());
    }

    // The first Escape closes the list; the next empties the box and gives
    // the focus back to where it was.
    void escapeClosesThenClearsAndGivesTheFocusBack()
    {
        QVERIFY(listFor(QStringLiteral("Лен")));
        QTest::keyClick(m_box, Qt::Key_Down);
        QTest::keyClick(m_box, Qt::Key_Escape);
        QVERIFY(!m_box->listShown());
        QCOMPARE(m_box->text(), QStringLiteral("Лен"));
        QVERIFY(m_box->hasFocus());
        // Down brings the same list back, with no row current.
        QTest::keyClick(m_box, Qt::Key_Down);
        QVERIFY(m_box->listShown());
        QCOMPARE(rowTexts(*m_box), kListed);
        QTest::keyClick(m_box, Qt::Key_Escape);
        QTest::keyClick(m_box, Qt::Key_Escape);
        QVERIFY(m_box->text().isEmpty());
        QTRY_VERIFY(m_other->hasFocus());
        QVERIFY(m_chosen.isEmpty());
    }

    // A click on a result chooses it; on a heading it does nothing.
    void clickChooses()
    {
        QVERIFY(listFor(QStringLiteral("Лен")));
        QListWidget* list = m_box->list();
        const auto click = [list](int row) {
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                              list->visualItemRect(list->item(row)).center());
        };
        click(3);
        QVERIFY(m_chosen.isEmpty());
        QVERIFY(m_box->listShown());
        click(2);
        QCOMPARE(m_chosen.size(), 1);
        QCOMPARE(m_chosen[0].first, QStringLiteral("ул. Лесная"));
        QCOMPARE(m_chosen[0].second, SearchChoice::Show);
        QVERIFY(!m_box->listShown());
        QVERIFY(m_box->hasFocus());
    }

    // A place's row has a menu: "Показать", "Маршрут отсюда", "Маршрут сюда";
    // a postal index's has none.
    void rowMenu()
    {
        QVERIFY(listFor(QStringLiteral("Лен")));
        QMenu* menu = m_box->rowMenu();
        m_box->showRowMenu(6, m_box->mapToGlobal(QPoint(0, 0)));
        QVERIFY(!menu->isVisible());
        m_box->showRowMenu(4, m_box->mapToGlobal(QPoint(0, 0)));
        QTRY_VERIFY(menu->isVisible());
        QStringList items;
        for (const QAction* action : menu->actions())
            items << action->text();
        QCOMPARE(items, QStringList({"Показать", "Маршрут отсюда", "Маршрут сюда"}));
        // The list stays open under the menu, and the row is current.
        QVERIFY(m_box->listShown());
        QCOMPARE(m_box->list()->currentRow(), 4);
        menu->actions().at(2)->trigger();
        menu->close();
        QCOMPARE(m_chosen.size(), 1);
        QCOMPARE(m_chosen[0].first, QStringLiteral("Лебедев А.А., 21000"));
        QCOMPARE(m_chosen[0].second, SearchChoice::RouteTo);
    }

    // An answer for a text since edited is not shown: the list waits for the
    // answer to the text as it is.
    void staleAnswerDropped()
    {
        m_box->setFocus();
        {
            QMutexLocker lock(&m_asked->mutex);
            m_asked->holdAt = QStringList{"Ле", "Лес"};
        }
        typeInto(m_box, QStringLiteral("Ле"));
        QTRY_VERIFY(m_asked->begun.available() > 0);
        m_asked->begun.acquire();
        // While the search for "Ле" runs, the text changes; the answer for
        // "Ле" comes while the one for "Лес" is being searched for.
        typeInto(m_box, QStringLiteral("с"));
        const quint64 stale = m_box->generation() - 1;
        m_asked->gate.release();
        QTRY_VERIFY(m_asked->begun.available() > 0);
        m_asked->begun.acquire();
        QCoreApplication::processEvents();
        QVERIFY(!m_box->listShown());
        QVERIFY(m_box->waiting());
        m_asked->gate.release();
        QTRY_VERIFY(m_box->listShown());
        QVERIFY(!m_box->waiting());
        QCOMPARE(rowTexts(*m_box), kListed);

        // An older answer coming now changes nothing.
        SearchResults other;
        other.hits = {hit(SearchKind::Street, "ул. Мира")};
        other.counts[int(SearchKind::Street)] = 1;
        m_box->takeAnswer(stale, other);
        QCOMPARE(rowTexts(*m_box), kListed);
        m_box->takeAnswer(m_box->generation(), other);
        QCOMPARE(rowTexts(*m_box), QStringList({"Улицы — 1", "ул. Мира"}));
    }

    // A table prepared for long (the directory's index built): after a second
    // of waiting the list says how far it is, until the answer replaces it.
    void preparationShownAfterASecond()
    {
        m_asked->prepareAt = QStringLiteral("Лен");
        m_box->setFocus();
        typeInto(m_box, QStringLiteral("Лен"));
        QTRY_VERIFY(m_asked->begun.available() > 0);
        m_asked->begun.acquire();
        QCoreApplication::processEvents();
        QVERIFY(!m_box->listShown());
        QTest::qWait(SearchBox::kShowPreparingAfterMilliseconds + 100);
        QVERIFY(!m_box->listShown());
        m_asked->gate.release();
        QTRY_VERIFY(m_asked->begun.available() > 0);
        m_asked->begun.acquire();
        QTRY_VERIFY(m_box->listShown());
        QCOMPARE(rowTexts(*m_box), QStringList{"Справочник готовится к поиску: 30 %"});
        QVERIFY(m_box->waiting());
        m_asked->gate.release();
        QTRY_COMPARE(rowTexts(*m_box), kListed);
    }

    void accessibleNames()
    {
        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(m_box);
        QVERIFY(box);
        QCOMPARE(box->text(QAccessible::Name), QStringLiteral("Поиск"));
        QVERIFY(listFor(QStringLiteral("Лен")));
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(m_box->list());
        QVERIFY(list);
        QStringList names;
        for (int i = 0; i < list->childCount(); ++i)
            names << list->child(i)->text(QAccessible::Name);
        QCOMPARE(names, QStringList({"Улицы — 2", "ул. Ленина, улица", "ул. Лесная, улица", "Абоненты — 1",
                                     "Лебедев А.А., 21000 — ул. Ленина, 5, абонент", "Почтовые индексы — 1",
                                     "353100 — Краснодарский край, почтовый индекс"}));
    }

    // A press elsewhere in the window closes the list, as the focus going
    // elsewhere does.
    void leavingClosesTheList()
    {
        QVERIFY(listFor(QStringLiteral("Лен")));
        QTest::mouseClick(m_window.get(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 390));
        QVERIFY(!m_box->listShown());
        QTest::keyClick(m_box, Qt::Key_Down);
        QVERIFY(m_box->listShown());
        m_other->setFocus();
        QVERIFY(!m_box->listShown());
    }
};

QTEST_MAIN(TestSearchBox)
#include "tst_search_box.moc"
