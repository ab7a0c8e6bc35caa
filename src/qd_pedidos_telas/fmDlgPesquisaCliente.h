// Unit fmDlgPesquisaCliente: the dialog through which every screen picks a
// customer, an agreement, a cheque issuer or a card administrator (table
// cliente), under a filter of kinds, inactive rows and phones. Customers
// with overdue titles show in red; "Blq" marks those whose account is also
// blocked. Ctrl+F12 opens the chosen customer's situation.
#pragma once

#include <fmDlgPesquisaPessoa.h>

#include <uAppCore.h>

class TAction;
class TActionList;
class TztDbValueCombobox;

class TfrmDlgPesquisaCliente : public TfrmDlgPesquisaPessoa {
    Q_OBJECT
public:
    enum {
        CampoPorCPFCNPJ = 2,
        CampoPorTelefone = 3,
        CampoPorEndereco = 4,
        CampoPorContato = 5,
        CampoAvancado = 6,
    };

    explicit TfrmDlgPesquisaCliente(QWidget* Owner = nullptr);

    // Every one is true exactly when the user confirmed a row; Resultado is
    // always a new bundle, holding "codigo", "nome", "tipo" and "cpf_cnpj" on OK.
    // Under the process-wide filter of customer searches.
    static bool Pesquisar(IBundlePtr& Resultado);
    // FiltroTexto: key=value pairs separated by ";", over a copy of the
    // process-wide filter (UsarFiltroGlobal) or over an empty one.
    static bool PesquisarComFiltro(IBundlePtr& Resultado, const QString& FiltroTexto, bool UsarFiltroGlobal);
    // Filtro's keys go over the dialog's own (all false); null keeps those.
    static bool ExecutarPesquisa(IBundlePtr& Resultado, const IConfigurationPtr& Filtro);

    // ExibirClientes, ExibirConvenios, ExibirClientesDeCheque, ExibirAdmCartao,
    // ExibirClientesInativos and ExibirFone.
    IConfigurationPtr Filtro;

    TActionList* ActionList1{};
    TAction* actConsultarSituacaoCliente{};
    QLabel* lblCPF{};
    TDBEdit* edtCPF{};
    TztDbValueCombobox* dvcbTipoPessoa{};
    QLabel* lblFone{};
    TDBEdit* edtFone{};
    QLabel* lblCelular{};
    TDBEdit* edtCelular{};
    QLabel* lblContato{};
    TDBEdit* edtContato{};
    QLabel* lblInfoAtalho{};

protected:
    void FormShow() override;
    void ValidarPesquisa() override;
    void MontarSQL() override;
    void CampoAlterado() override;
    void DataSource1DataChange();
    void actConsultarSituacaoClienteExecute();

private:
    void CriarComponentes();
    void OcultarFones();
    void AjustarCampoCPFCNPJ();
};
