// Unit dmMetasCategoria: the monthly budgets of a year per financial
// category, typed by the category's code.
#pragma once

#include "dmCustomMetas.h"

class TMetasCategoria : public TCustomMetas {
    Q_OBJECT
public:
    explicit TMetasCategoria(QObject* Owner = nullptr, TDBContext Ctx = TDBContext::Compartilhado());

    static bool ExisteMeta(int Ano, int CategoriaID);
    bool FindByAnoCategoria(int Ano, int CategoriaID);
    void SetCategoriaID(int CategoriaID);
};
