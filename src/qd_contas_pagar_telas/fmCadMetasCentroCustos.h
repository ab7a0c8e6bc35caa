// Unit fmCadMetasCentroCustos: "Metas por Centros de Custo", the budgets of
// a year per cost centre, typed by its visible code.
#pragma once

#include "fmCustomCadMetas.h"

class TMetasCentroCustos;

class TfrmCadMetasCentroCustos : public TfrmCustomCadMetas {
    Q_OBJECT
public:
    explicit TfrmCadMetasCentroCustos(QWidget* Owner = nullptr);

protected:
    TCustomMetas* CriarMetas(TDBContext Ctx) override;
    bool BuscarChave(int Codigo, QString& Descricao) override;
    bool ExisteMeta(int Ano, int Codigo) override;
    bool CarregarMeta(int Ano, int Codigo) override;
    void DefinirChave(int Codigo) override;
    bool PesquisarChave(IBundlePtr& Dados) override;
    void Imprimir() override;

private:
    TMetasCentroCustos* FMetasCC = nullptr;  // owned by the base
};
