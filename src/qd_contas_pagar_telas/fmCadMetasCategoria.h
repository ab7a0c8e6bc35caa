// Unit fmCadMetasCategoria: "Metas por Categoria", the budgets of a year per
// financial category, typed by the category's code.
#pragma once

#include "fmCustomCadMetas.h"

class TMetasCategoria;

class TfrmCadMetasCategoria : public TfrmCustomCadMetas {
    Q_OBJECT
public:
    explicit TfrmCadMetasCategoria(QWidget* Owner = nullptr);

protected:
    TCustomMetas* CriarMetas(TDBContext Ctx) override;
    bool BuscarChave(int Codigo, QString& Descricao) override;
    bool ExisteMeta(int Ano, int Codigo) override;
    bool CarregarMeta(int Ano, int Codigo) override;
    void DefinirChave(int Codigo) override;
    bool PesquisarChave(IBundlePtr& Dados) override;
    void Imprimir() override;

private:
    TMetasCategoria* FMetasCat = nullptr;  // owned by the base
};
