// Unit fmDlgEmissaoRecibos: fills in and prints a payment receipt, either the
// graphic one (two copies on an A4 page) or an 80-column text receipt sent raw
// to a dot-matrix printer. Nothing is stored in the database.
#pragma once

#include <fmDlgOkCancelHelpApp.h>
#include <uAppCore.h>

#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QToolButton;
class TqrRecibo;
class TztEdit;
class TNumEdit;

class TfrmDlgEmissaoRecibos : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgEmissaoRecibos(QWidget* Owner = nullptr);
    ~TfrmDlgEmissaoRecibos() override;

    // Prefilled and shown modally; an empty Referente takes the station's
    // default receipt text, and SemSelecao leaves it unselected.
    static void Emitir(const QString& CpfCnpj, const QVariant& CodCliente, const QString& Pagador, TDateTime Data,
                       Currency Valor, const QString& Referente, bool SemSelecao);

    // The customer search the search button and F3 run: true on Ok, with the
    // chosen customer's "codigo": the customer search unless a test puts its
    // own; empty, the button does nothing.
    static std::function<bool(IBundlePtr& Dados)> PesquisarCliente;

    // The graphic receipt as the dialog's fields fill it, ready to prepare.
    std::unique_ptr<TqrRecibo> MontarRecibo();
    // The text receipt, sent raw to the process-wide printer.
    void ImprimirReciboTexto();
    // The 23 rows (22 without letterhead) of the text receipt, 80 characters each.
    QStringList LinhasReciboTexto();

    TztEdit* edtDataRecibo{};
    TztEdit* edtDia{};
    TztEdit* edtMes{};
    TztEdit* edtAno{};
    TNumEdit* edtValorRecibo{};
    TztEdit* edtValorExtenso1{};
    TztEdit* edtValorExtenso2{};
    TztEdit* edtCodigoCliente{};
    QToolButton* spdFindCliente{};
    TztEdit* edtPagador1{};
    TztEdit* edtPagador2{};
    TztEdit* edtCPF_CNPJ{};
    QPlainTextEdit* memReferenteA{};
    TztEdit* edtObservacao{};
    QCheckBox* chkImprimirDoc{};
    QCheckBox* chkJatoTinta{};
    QCheckBox* chkImprimirCopia{};
    QCheckBox* chkImprimirCodCliente{};
    QLabel* lblCidade{};

    void edtValorReciboExit();
    void edtDataReciboExit();
    void edtCodigoClienteExit();
    void spdFindClienteClick();
    void btnOkClick();

protected:
    void FormCreate() override;
    void FormKeyUp(Word& Key, TShiftState Shift) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void edtPagador1Change();
    bool edtPagador1KeyPress(QChar Key);
    bool edtPagador1KeyDown(int Key);
    bool edtPagador2KeyDown(int Key);

private:
    void CriarComponentes();
    void AjustarCodigoClienteNoPagador();
    QString CodigoClienteFormatado() const;
};
