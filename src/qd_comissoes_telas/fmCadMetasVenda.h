// Unit fmCadMetasVenda: "Metas de Venda", the monthly sales goals of a year
// per seller, typed by the seller's code.
#pragma once

#include <fmCustomCadMetas.h>

class TMetasVenda;

class TfrmCadMetasVenda : public TfrmCustomCadMetas {
    Q_OBJECT
public:
    explicit TfrmCadMetasVenda(QWidget* Owner = nullptr);

    TMetasVenda* MetasVenda() const { return FMetasVenda; }

protected:
    TCustomMetas* CriarMetas(TDBContext Ctx) override;
    bool BuscarChave(int Codigo, QString& Descricao) override;
    bool ExisteMeta(int Ano, int Codigo) override;
    bool CarregarMeta(int Ano, int Codigo) override;
    void DefinirChave(int Codigo) override;
    bool PesquisarChave(IBundlePtr& Dados) override;
    void Imprimir() override {}

private:
    TMetasVenda* FMetasVenda = nullptr;  // owned by the base
};
