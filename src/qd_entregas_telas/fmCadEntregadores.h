// Unit fmCadEntregadores: "Cadastro de Entregadores": the people or firms
// who carry goods to the customers, with a firm's data loaded from the
// federal register by its CNPJ.
#pragma once

#include "fmCadEntregasBase.h"

#include <DB.h>

#include <memory>

class QLabel;
class QTabWidget;
class TDBCheckBox;
class TCidades;
class TDBLookupComboBox;
class TDBMemo;
class TEntregadores;
class TRegioes;
class TztDbValueCombobox;

class TfrmCadEntregadores : public TfrmCadEntregasBase {
    Q_OBJECT
public:
    explicit TfrmCadEntregadores(QWidget* Owner = nullptr);
    ~TfrmCadEntregadores() override;

    TEntregadores* Entregadores() const { return FEntregadores; }

    TDBEdit* edtApelido{};
    TztDbValueCombobox* dvcbTipoPessoa{};
    TDBEdit* edtCPF{};
    TDBEdit* edtCNPJ{};
    QLabel* lblDocumento{};
    TDBEdit* edtRG{};
    TDBEdit* edtIE{};
    TSpeedButton* spdCarregarDadosSefaz{};
    QTabWidget* pgcDados{};
    TDBEdit* edtFone{};
    TDBEdit* edtMail{};
    TDBEdit* edtWhatsapp{};
    TDBEdit* edtInstagram{};
    TDBEdit* edtFacebook{};
    TDBEdit* edtTwitter{};
    TztDbValueCombobox* dvcbSexo{};
    TDBEdit* edtDataCadastro{};
    TDBEdit* edtDataNasc{};
    TDBCheckBox* dckInativo{};
    TDBEdit* edtCEP{};
    TSpeedButton* spdFindCEP{};
    TDBEdit* edtEndereco{};
    TDBEdit* edtNumero{};
    TDBEdit* edtBairro{};
    TDBLookupComboBox* dlcbUF{};
    TDBLookupComboBox* dlcbCidade{};
    TDBEdit* edtCodMunicipio{};
    TDBMemo* mmoObservacoes{};

    // The firm of the typed CNPJ into the form; a failure is shown and the
    // form keeps what was typed.
    void CarregarDadosSefaz();
    void AplicarTipoPessoa();
    // The postal-code search: the chosen code into the row, which fills the address.
    void PesquisarCEP();
    void FormKeyDown(Word& Key, TShiftState Shift) override;

protected:
    void FormCreate() override;
    void Pesquisar() override;
    void Incluir() override;
    void Gravar() override;
    void Excluir() override;
    void edtCodigoExit() override;

private:
    void CriarComponentes();
    // The cities of the state chosen; none while no state is.
    void CarregarCidades();
    // An IE that looks wrong asks the user, when the station checks IEs.
    void ValidarIE(TDataSet& D);
    TEntregadores* FEntregadores = nullptr;  // owned by the form
    std::unique_ptr<TRegioes> FRegioes;
    std::unique_ptr<TCidades> FCidades;
    TDataSource DSRegioes;
    TDataSource DSCidades;
    bool FPreenchendo = false;
};
