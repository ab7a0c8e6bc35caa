// Unit fmConAvanRecbtoEletr: "Consulta Avançada de Recebimentos Eletrônicos"
// (TfrmConAvanRecebEletr) and its filter frame (TfmeFiltrosRecbtoEletr): the
// card, slip, deposit, transfer and Pix receipts of a period by authorisation
// or NSU, administrator, brand, access key, order, packing slip, operation,
// status and instalments, with the fees, the amount received and the amount
// still open totalled under the grid.
#pragma once

#include <dmConAvanRecbtoEletrModel.h>
#include <fmCustomConAvan.h>

#include <QWidget>

class QCheckBox;
class QComboBox;
class QToolButton;
class TfmePeriodo;
class TztEdit;

class TfmeFiltrosRecbtoEletr : public QWidget {
    Q_OBJECT
public:
    explicit TfmeFiltrosRecbtoEletr(QWidget* Owner = nullptr);

    // The filters of the controls; a ticked filter left empty stops with
    // "Informe … e tente novamente".
    TFiltrosRecbtoEletr ObterFiltros() const;
    void cboCampoChange();
    void edtCodAdmExit();
    void edtCodBandeiraExit();
    void edtNumPedidoExit();
    void edtNumRomaneioExit();
    void spdFindAdmClick();
    void spdFindBandeiraClick();
    void spdFindPedidoClick();
    void spdFindChaveAcessoClick();
    void spdFindRomaneioClick();

    TfmePeriodo* fmePeriodo{};
    QComboBox* cboCampo{};
    TztEdit* edtProcura{};
    QCheckBox* chkAdministradora{};
    TztEdit* edtCodAdm{};
    QToolButton* spdFindAdm{};
    TztEdit* edtNomeAdm{};
    QCheckBox* chkBandeira{};
    TztEdit* edtCodBandeira{};
    QToolButton* spdFindBandeira{};
    TztEdit* edtDescrBandeira{};
    QCheckBox* chkChaveAcesso{};
    TztEdit* edtChaveAcesso{};
    QToolButton* spdFindChaveAcesso{};
    QCheckBox* chkPedido{};
    QComboBox* cboTipoPedido{};
    TztEdit* edtNumPedido{};
    QToolButton* spdFindPedido{};
    QCheckBox* chkRomaneio{};
    TztEdit* edtNumRomaneio{};
    QToolButton* spdFindRomaneio{};
    QCheckBox* chkTipoOperacao{};
    QComboBox* cboTipoOperacao{};
    QCheckBox* chkStatus{};
    QComboBox* cboStatus{};
    QCheckBox* chkTipoParcelamento{};
    QComboBox* cboTipoParcelamento{};
    QCheckBox* chkNumParcelas{};
    TztEdit* edtNumParcelas{};

protected:
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;
};

class TfrmConAvanRecebEletr : public TfrmCustomConAvan {
    Q_OBJECT
public:
    explicit TfrmConAvanRecebEletr(QWidget* Owner = nullptr);
    ~TfrmConAvanRecebEletr() override;

    TConAvanRecbtoEletrModel& Model() { return *FModel; }
    TfmeFiltrosRecbtoEletr* Filtros() const { return fmeFiltros; }
    void Pesquisar() override;

    TAction* actPropriedadesRecebtoEletr{};
    TAction* actAbrirDetalhesCupom{};
    TAction* actAbrirDetalhesPedido{};
    TAction* actAbrirCadCliente{};
    TAction* actAbrirCadAdm{};

protected:
    void FormCreate() override;

private:
    void CriarResultados();
    void CriarAcoes();
    void MostrarTotais();
    TConAvanRecbtoEletrModel* FModel{};
    TfmeFiltrosRecbtoEletr* fmeFiltros{};
};
