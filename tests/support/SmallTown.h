#pragma once

#include "tests/directory/DirectoryFixture.h"

#include <QList>

// The phone directory of the tests that work the running program's windows:
// a few people and an organisation on streets of the town, in no order, with
// a record without a telephone, names that differ only in case or in ё and е,
// an address with the kind word and one that is only a district. A test takes
// all of it or the records it needs.
inline const QList<DirectoryFixture::Row> kSmallTown = {
    {"21455", "Иванов И.И.", "Ленина 25 кв 3", ""},
    {"23310", "Петрова А.С.", "Мира 12", "врач"},
    {"22017", "Сидоренко В.П.", "50 лет Октября 7 кв 14", ""},
    {"24488", "Аптека №1", "Ленина 40", "круглосуточно"},
    {"21102", "Ковалёв Н.Г.", "Привокзальная 3", ""},
    {"", "иванова т.п.", "Садовая 1", "без телефона"},
    {"25001", "Ёлкин С.С.", "Восточная промзона", "склад"},
    {"26002", "Елкин А.А.", "ул. Ленина 5", ""},
};
