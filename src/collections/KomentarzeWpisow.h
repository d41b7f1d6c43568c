#pragma once
// The comments the add dialogs of expenses and incomes offer: every comment of the table's
// entries once, in Polish order with letter case aside.

#include "collections/KolekcjeDanych.h"

#include <QStringList>

// From the entries in memory, live ones only (what the user sees, saved or not), worked out
// once per change of the data: at a million expenses the file's own DISTINCT sorts every row
// each time the dialog opens.  Tables other than expenses and incomes give an empty list.
QStringList KomentarzeWpisow(const TKolekcjeDanych& k, TTabele tabela);
