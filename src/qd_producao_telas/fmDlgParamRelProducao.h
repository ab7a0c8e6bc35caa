// Unit fmDlgParamRelProducao: the dialogs of the production reports: the
// period, a product (empty: all of them) with its search and description,
// and, for the losses, the layout and which date of the order counts. Ok
// runs the report in preview and the dialog stays open for another one.
#pragma once

#include <fmDlgOkCancelHelpApp.h>
#include <uRelatoriosProducao.h>

#include <QDate>

class QRadioButton;
class QToolButton;
class QVBoxLayout;
class TfmePeriodo;
class TztEdit;

class TfrmDlgCustomParamRelProducao : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    TfrmDlgCustomParamRelProducao(QWidget* Owner, const QString& Nome, const QString& Titulo,
                                  const QString& RotuloProduto);

    void edtCodProdutoExit();
    void spdFindProdutosClick();
    // F3 in the product code opens its search.
    void FormKeyDown(Word& Key, TShiftState Shift) override;
    // Refusals raise EValidationError and keep what was typed.
    virtual void btnOkClick() = 0;

    TfmePeriodo* fmePeriodo1{};
    TztEdit* edtCodProduto{};
    QToolButton* spdFindProdutos{};
    TztEdit* edtDescProduto{};

protected:
    // Both dates ("Data inválida" without one), the start not after the
    // end ("Período inválido").
    void LerPeriodo(QDate& Inicio, QDate& Fim);
    // The code typed, of a product of the current company; empty for all.
    // A code of no product raises Mensagem with the focus on it.
    QString ProdutoInformado(const QString& Mensagem);

    QVBoxLayout* FCorpo{};
};

// "Produção no período por produto".
class TfrmDlgParamRelProducaoPorProduto : public TfrmDlgCustomParamRelProducao {
    Q_OBJECT
public:
    explicit TfrmDlgParamRelProducaoPorProduto(QWidget* Owner = nullptr);
    static void Abrir();
    void btnOkClick() override;
};

// "Relatório de Perdas da Produção por Período".
class TfrmDlgParamRelPerdasMateriaPrimaProducao : public TfrmDlgCustomParamRelProducao {
    Q_OBJECT
public:
    explicit TfrmDlgParamRelPerdasMateriaPrimaProducao(QWidget* Owner = nullptr);
    static void Abrir();
    void btnOkClick() override;
    TDataPerdas DataEscolhida() const;

    QRadioButton* rbAnalitico{};
    QRadioButton* rbSintetico{};
    QRadioButton* rbLancamento{};
    QRadioButton* rbInicializacao{};
    QRadioButton* rbFinalizacao{};
};
