// Unit dmMetasVenda: the monthly sales goals of a year per seller of the
// current company, with the quarter and year totals of every row.
#pragma once

#include <dmCustomMetas.h>

class TMetasVenda : public TCustomMetas {
    Q_OBJECT
public:
    explicit TMetasVenda(QObject* Owner = nullptr, TDBContext Ctx = TDBContext::Compartilhado());

    // Every goal of the company; both arguments are ignored.
    bool FindAll(const QString& Filtro, int Opcao) override;
    bool FindByAnoVendedor(int Ano, int VendedorId);
    static bool ExisteMeta(int Ano, int VendedorId);
    void SetCodVendedor(int VendedorId);
};
