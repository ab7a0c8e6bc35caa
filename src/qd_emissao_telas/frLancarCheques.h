// Unit frLancarCheques: the frame the sale screens (and the expense entry)
// embed to split a document's value into dated instalments: generated with
// equal values, launched one by one with their amounts, or a number of them
// at a fixed interval. The frame writes nothing to the database; its host
// reads the grid back when it saves.
#pragma once

#include <DB.h>
#include <DBClient.h>
#include <Forms.h>
#include <IBQuery.h>

#include <Currency.h>

#include <QVariant>

class QLabel;
class QRadioButton;
class QSpinBox;
class TButton;
class TDBGrid;
class TDBLookupComboBox;
class TNumEdit;
class TztEdit;

class TfrmLancarCheques : public TFrame {
    Q_OBJECT
public:
    explicit TfrmLancarCheques(QWidget* Owner = nullptr);
    ~TfrmLancarCheques() override;

    void SetValorTotal(Currency Valor);
    Currency GetValorTotal() const;
    Currency GetValorParcelado() const;
    void SetValorParcelado(Currency Valor);

    // The saved launching mode of this user (0 generate, 1 launch, 2
    // automatic) selected as a click on it would.
    void AplicarModo();
    // Empties the grid and sets the split total to 0.
    virtual void Reiniciar();

    // The handlers the host may relay its own buttons to.
    virtual void btnAdicionarChqClick();
    void btnGerarParcelasClick();
    void radAutoClick();
    void btnLimparClick();

    // A money edit as the frame's (two decimals, right-aligned, no symbol,
    // 0), and its value in cents; for the host's payment edits too.
    static TNumEdit* NovoEditValor(QWidget* Pai, const char* Nome, bool SomenteLeitura);
    static Currency ValorDoEdit(const TNumEdit& Edit);

    // The bank chosen in dlcbBanco; Null when none.
    QVariant GetBanco() const;

    // The transaction date; Null means today.
    QVariant DataTransacao;

    // In due-date order: Dias, DataEmissao, DataVencimento, Valor, and the
    // complete frame's Agencia, Conta, DV and Cheque (blank here).
    TClientDataSet cdsCheques;
    TDataSource dsCheques;
    TIBQuery qryBancos;
    TDataSource dsBancos;

    QRadioButton* radGerarCheques{};
    QRadioButton* radLancar{};
    QRadioButton* radAuto{};
    QLabel* lblQtdeDias{};
    QLabel* lblDataVencto{};
    TztEdit* edtQtdeDias{};
    TztEdit* edtData{};
    QSpinBox* edtQtdeParcelas{};  // its arrows are the up-down updQtdeParcelas
    TztEdit* edtDiasAuto{};
    QLabel* lblValorCheque{};
    TNumEdit* edtValorCheque{};
    TButton* btnAdicionarChq{};
    TButton* btnGerarParcelas{};
    TButton* btnLimpar{};
    TNumEdit* edtTotalNota{};
    TNumEdit* edtParcelado{};
    QLabel* lblBanco{};
    TDBLookupComboBox* dlcbBanco{};
    TDBGrid* dbgCheques{};

protected:
    // Called for every instalment row being added, before it is posted.
    virtual void PreencherDadosCheque() {}
    // The mode's controls: captions, what is shown, enabled and in the tab order.
    void AtualizarModo();
    // Entering the due-date edit makes "+" the default button.
    virtual bool AdicionarPadraoNaData() const;
    // "+" as the default button or not.
    void SetAdicionarPadrao(bool Valor);
    // The grid's column of Campo, titled Titulo (Campo when empty).
    void AdicionarColuna(const char* Campo, const char* Titulo, int Largura);
    // The row of the list at its key; -1 when not there.
    static int LinhaDaChave(TDataSet& Lista, const QString& Campo, const QVariant& Chave);
    QWidget* pnlModos{};
    QWidget* pnlDetalhes{};  // where the complete frame puts its edits

private:
    void CriarComponentes();
    void edtQtdeDiasExit();
    void edtDiasAutoExit();
    TDateTime DataBase() const;
};
