// Unit fmDlgPesquisaVendedor: the search over the current company's sellers
// and brokers, by code, name, nickname or broker.
#pragma once

#include "fmDlgPesquisaPessoa.h"

#include <uAppCore.h>

#include <functional>

class TfrmDlgPesquisaVendedor : public TfrmDlgPesquisaPessoa {
    Q_OBJECT
public:
    // Bits of Tipos. Sellers win over brokers when both are set (3 lists
    // sellers only); with neither, every kind.
    enum { fvVendedores = 1, fvCorretores = 2, fvInativos = 4, fvTodos = 7 };
    enum { CampoPorApelido = 2, CampoPorCorretor = 3 };

    explicit TfrmDlgPesquisaVendedor(QWidget* Owner = nullptr);

    // Dados is always a new bundle; on Ok it holds the chosen row's "codigo"
    // (integer), "codigo_corretor" (Null without a broker) and "nome", and
    // the result is true.
    static bool Pesquisar(IBundlePtr& Dados, int Tipos);
    // The same dialog answering the chosen code and name; 0 and an empty
    // name on Cancel.
    static bool PesquisarCodigoNome(int& Codigo, QString& Nome, int Tipos);

    int Tipos = fvVendedores;

    TDBEdit* edtApelido{};
    TDBEdit* edtCodCorretor{};

protected:
    void CampoAlterado() override;
    void MontarSQL() override;

private:
    void CriarComponentes();
    static bool Executar(int Tipos, const std::function<void(const TztIBQuery&)>& Ler);
};
