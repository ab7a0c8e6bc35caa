// Unit fmDlgPesquisaForn: the search over table fornecedor (suppliers,
// manufacturers, representatives, carriers and sellers), with options for
// the kinds listed and for the inactive ones, which show in red.
#pragma once

#include "fmDlgPesquisaPessoa.h"

#include <uAppCore.h>

class TztDbValueCombobox;

class TfrmDlgPesquisaForn : public TfrmDlgPesquisaPessoa {
    Q_OBJECT
public:
    explicit TfrmDlgPesquisaForn(QWidget* Owner = nullptr);

    enum { CampoPorNomeFantasia = 2, CampoPorCPF_CNPJ = 3 };

    // All three are true exactly when the user confirmed a row; Dados is
    // always a new bundle, holding the row's codigo, nome, tipo, cpf_cnpj
    // and ie on OK.
    // With the process-wide supplier-search options.
    static bool Pesquisar(IBundlePtr& Dados);
    // Opcoes' keys go over the dialog's own (all false); null keeps those.
    static bool PesquisarComOpcoes(IBundlePtr& Dados, const IConfigurationPtr& Opcoes);
    // Filtro: key=value pairs separated by ";", over a copy of the
    // process-wide options or over empty ones.
    static bool PesquisarComFiltro(IBundlePtr& Dados, const QString& Filtro, bool PartirDoPadrao);

    // ExibirFornecedores, ExibirFabricantes, ExibirTransportadores,
    // ExibirRepresentantes, ExibirVendedores and ExibirInativos.
    IConfigurationPtr Opcoes;

    TDBEdit* edtNomeFantasia{};
    TDBEdit* edtContato{};
    TDBEdit* edtTipoCadastro{};
    TztDbValueCombobox* dvcbTipoPessoa{};
    TDBEdit* edtCPF_CNPJ{};
    TDBEdit* edtFone{};
    TDBEdit* edtCelular{};

protected:
    void CampoAlterado() override;
    void MontarSQL() override;

private:
    void CriarComponentes();
};
