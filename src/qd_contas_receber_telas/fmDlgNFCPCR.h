// Unit fmDlgNFCPCR: the dialog in which the instalments of a note's payables
// or receivables are laid out before the caller turns them into titles: how
// many, when each falls due and how much each is, with the bank, category,
// priority and ledger account they take. Nothing is written here; on OK the
// caller reads the rows' records and the chosen values.
#pragma once

#include <fmDlgOkCancelHelp.h>

#include <Currency.h>
#include <System.h>
#include <uContaItemGen.h>

#include <QList>
#include <QString>
#include <QVariant>

class QCheckBox;
class QComboBox;
class QLabel;
class QSpinBox;
class QTreeWidget;
class TztButton;
class TztEdit;
class TNumEdit;

class TfrmDlgNFCPCR : public TfrmDlgOkCancelHelp {
    Q_OBJECT
public:
    explicit TfrmDlgNFCPCR(QWidget* Owner = nullptr);

    // What the caller passes before showing the dialog.
    // "CP" (payables: ledger root "3") or "CR" (receivables: root "4").
    void SetTipo(const QString& Tipo);
    void SetDocumento(const QString& Documento);
    void SetDataEmissao(TDateTime Data);
    // The note's total and the parts the "Considerar:" boxes may take off it.
    void SetValores(Currency TotalNota, Currency IPI, Currency Frete, Currency Despesas, Currency Agregado,
                    Currency Seguro);
    void SetBanco(const QVariant& Banco);
    void SetCategoria(const QVariant& Categoria);
    void MostrarPrioridade(bool Mostrar);
    // A row for an instalment the note already has: its days from today, its
    // due date and value, and a copy of the record.
    void AdicionarParcela(const TContaItemGen& Item);

    // What the caller takes on OK.
    QList<TContaItemGen> Parcelas() const { return FItens; }
    QString Documento() const;
    QVariant Banco() const;       // Null when none
    QVariant Categoria() const;   // Null when none
    int Prioridade() const;       // 1 Alta, 2 Média, 3 Baixa
    QVariant ContaContabil() const;  // ROW_ID of the ledger account; Null when none
    Currency Parcelamento() const { return FParcelamento; }
    Currency TotalNota() const { return FTotalNota; }

    // Fills an instalment from the controls: kind D, bank, category, dates and value.
    virtual void PreencherItem(TContaItemGen& Item);

    virtual void btnAdicionarClick();
    void btnRemoverClick();
    void btnLimparClick();
    void btnGerarClick();
    virtual void btnOkClick();
    void edtDiasExit();
    void edtDatasExit();

    QLabel* lblDocumento{};
    TztEdit* edtDocumento{};
    QLabel* lblDataEmissao{};
    TztEdit* edtDataEmissao{};
    QLabel* lblDataVencto{};
    TztEdit* edtDataVencto{};
    QLabel* lblDias{};
    TztEdit* edtDias{};
    QLabel* lblValor{};
    TNumEdit* edtValor{};
    QLabel* lblNumParcelas{};
    QSpinBox* edtNumParcelas{};
    TztButton* btnAdicionar{};
    TztButton* btnRemover{};
    TztButton* btnLimpar{};
    TztButton* btnGerar{};
    QTreeWidget* lvwParcelas{};
    QLabel* lblParcelamento{};
    TNumEdit* edtParcelamento{};
    QLabel* lblTotalNota{};
    TNumEdit* edtTotalNota{};
    QLabel* lblConsiderar{};
    QCheckBox* chkIPI{};
    TNumEdit* edtIPI{};
    QCheckBox* chkFrete{};
    TNumEdit* edtFrete{};
    QCheckBox* chkDespesas{};
    TNumEdit* edtDespesas{};
    QCheckBox* chkAgregado{};
    TNumEdit* edtAgregado{};
    QCheckBox* chkSeguro{};
    TNumEdit* edtSeguro{};
    QLabel* lblBanco{};
    QComboBox* cboBanco{};
    QLabel* lblCategoria{};
    QComboBox* cboCategoria{};
    QLabel* lblPrioridade{};
    QComboBox* cboPrioridade{};
    QLabel* lblContaContabil{};
    QComboBox* cboContaContabil{};

protected:
    void FormKeyDown(Word& Key, TShiftState Shift) override;
    // The first checks of OK: the bank question and the instalments; false
    // keeps the dialog open. The complete form runs its own before them.
    bool ValidarParcelas();
    // A row and its record; Parcelamento grows by the value.
    void IncluirLinha(int Dias, const QString& Vencimento, const TContaItemGen& Item);
    // Where the descendant puts its controls: a grid below the instalments.
    QWidget* Extras() const { return FExtras; }
    static Currency Valor(const TNumEdit* Edit);
    static void SelecionarChave(QComboBox* Combo, const QVariant& Chave);
    static QVariant Chave(const QComboBox* Combo);

private:
    void CriarComponentes();
    void CarregarListas();
    void CarregarContasContabeis();
    void MostrarParcelamento();
    void ConsiderarMudou(QCheckBox* Caixa, TNumEdit* Valor);

    QList<TContaItemGen> FItens;  // one per row of lvwParcelas, in the same order
    Currency FParcelamento;
    Currency FTotalNota;
    QString FTipo = QStringLiteral("CR");
    QWidget* FExtras{};
};
