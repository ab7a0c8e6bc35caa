// Unit fmCadMetasVendasMecanicos: "Cadastro de metas de venda dos
// mecânicos", the monthly goals of a year per mechanic, products and
// services side by side.
#pragma once

#include <fmCustomCadMetas.h>

class TMetasVendaMecanicos;

class TfrmCadMetasVendaMecanicos : public TfrmCustomCadMetas {
    Q_OBJECT
public:
    explicit TfrmCadMetasVendaMecanicos(QWidget* Owner = nullptr);

    TMetasVendaMecanicos* MetasMecanicos() const { return FMetasMecanicos; }

    TDBEdit* edtVrProdutosAnual{};
    TDBEdit* edtVrServicosAnual{};
    TAction* actFocusAno{};
    TAction* actFocusMecanico{};

protected:
    TCustomMetas* CriarMetas(TDBContext Ctx) override;
    bool BuscarChave(int Codigo, QString& Descricao) override;
    bool ExisteMeta(int Ano, int Codigo) override;
    bool CarregarMeta(int Ano, int Codigo) override;
    void DefinirChave(int Codigo) override;
    bool PesquisarChave(IBundlePtr& Dados) override;
    void Imprimir() override {}

private:
    TMetasVendaMecanicos* FMetasMecanicos = nullptr;  // owned by the base
};
