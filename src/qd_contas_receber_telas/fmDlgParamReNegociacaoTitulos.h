// Unit fmDlgParamReNegociacaoTitulos: a customer's open titles, as the
// console's last search selects them, renegotiated as one debt: the balance
// with interest and fine or a discount, new titles (one, fortnightly, monthly,
// every N days, or a list typed by hand), the old ones cancelled and the
// customer's account moved, all in one transaction.
#pragma once

#include "uCriteriosTitulos.h"
#include "uRenegociacaoTitulos.h"

#include <fmDlgOkCancelHelpApp.h>

#include <DBClient.h>
#include <DateUtils.h>
#include <ztIBQuery.h>

#include <Currency.h>

#include <QList>

class QComboBox;
class QLabel;
class QRadioButton;
class QStackedWidget;
class QCheckBox;
class QPlainTextEdit;
class QSpinBox;
class TDBGrid;
class TNumEdit;
class TztEdit;
class TztButton;

class TfrmDlgParamReNegociacaoTitulos : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgParamReNegociacaoTitulos(QWidget* Owner = nullptr);
    ~TfrmDlgParamReNegociacaoTitulos() override;

    // What the console hands over: the titles of its last search (read
    // again from the database, of the current company), the customer of its
    // filter and the nominal total of its result; then the dialog is shown.
    // True when the renegotiation ran.
    static bool Executar(const TCriteriosTitulos& Criterios, int ClienteId, Currency ValorTotal);

    void AbrirTitulos(const TCriteriosTitulos& Criterios);
    void DefinirCliente(int ClienteId);
    void DefinirValorTotal(Currency Valor);

    // The parameters as the controls hold them.
    TParametrosRenegociacao Parametros() const;
    Currency SomaCheques();

    // The balance from the total, discount, interest and fine.
    void RecalcularSaldo();
    // "Calcular Juros/Multa." ticked or unticked.
    void chkCalcularJurosMultaClick();
    // Manual page: "+", "&Gera Parcelas", "&Limpar".
    void btnAdicionarClick();
    void btnGerarParcelasClick();
    void btnLimparClick();
    // OK: the whole renegotiation.
    void btnOkClick();

    int ClienteId() const { return FClienteId; }

    TztIBQuery qryTitulos;
    TClientDataSet cdsCheques;
    TDataSource dsCheques;

    // Cancelled titles.
    TztEdit* edtObservacaoCanc{};
    QPlainTextEdit* memObsAdicional{};
    QComboBox* cboSituacao{};
    // Balance.
    TNumEdit* edtValorTotal{};
    TNumEdit* edtDesconto{};
    TNumEdit* edtJuros{};
    TNumEdit* edtMulta{};
    TNumEdit* edtTotal{};
    QCheckBox* chkCalcularJurosMulta{};
    // Automatic or manual.
    QRadioButton* rbAutomatico{};
    QRadioButton* rbManual{};
    QStackedWidget* pgcLancamento{};
    QComboBox* cboFrequencia{};
    QSpinBox* spnDias{};
    TztEdit* edtDataEmissao{};
    TztEdit* edtDataVencto{};
    QLabel* lblDataVencto{};
    QSpinBox* spnParcelas{};
    TNumEdit* edtValorParcela{};
    TNumEdit* edtRestante{};
    QComboBox* cboTipoDocumento{};
    QRadioButton* rbCalcularJuros{};
    QRadioButton* rbLancarCheques{};
    TztEdit* edtDiasCheque{};
    TztEdit* edtDataCheque{};
    TNumEdit* edtValorCheque{};
    TztButton* btnAdicionar{};
    TztButton* btnLimpar{};
    TztButton* btnGerarParcelas{};
    TDBGrid* grdCheques{};
    TNumEdit* edtTotalParcelado{};
    TztEdit* edtObservacaoNovos{};

    // Frequency, days and instalments as the user changes them.
    void cboFrequenciaChange();
    void spnDiasChange();
    void AtualizarValorParcela();
    void edtDescontoExit();

protected:
    void FormShow() override;

private:
    void CriarComponentes();
    QWidget* CriarPaginaAutomatica();
    QWidget* CriarPaginaManual();
    void RatearCheques();

    int FClienteId = 0;
};
