// Unit dmMetasVendaMecanicos: the monthly sales goals of a year per mechanic
// of the current company, products and services apart, with the quarter and
// year totals of each.
#pragma once

#include <dmCustomMetas.h>

class TMetasVendaMecanicos : public TCustomMetas {
    Q_OBJECT
public:
    explicit TMetasVendaMecanicos(QObject* Owner = nullptr, TDBContext Ctx = TDBContext::Compartilhado());

    // Every goal of the company; both arguments are ignored.
    bool FindAll(const QString& Filtro, int Opcao) override;
    bool FindByAnoMecanico(int Ano, int CodMecanico);
    static bool ExisteMeta(int Ano, int CodMecanico);
    void SetCodMecanico(int CodMecanico);
};
