// Unit fmLanRequisicaoProducao: "Requisições de Estoque para Produção": the
// stock keeper loads a production order's requisition, sees its materials,
// serves it (quantities at least those asked; the excess moves from raw
// material to processes) or refuses it, and prints it. Each serve or
// refusal is one transaction.
#pragma once

#include <Forms.h>
#include <dmRequisicoesProducao.h>
#include <fmToolBarForm.h>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QToolButton;
class TztEdit;

class TfrmLanRequisicaoProducao : public TfrmCustomMDI {
    Q_OBJECT
public:
    explicit TfrmLanRequisicaoProducao(QWidget* Owner = nullptr);
    // Opens the screen on that requisition.
    static TfrmLanRequisicaoProducao* Exibir(int Numero = 0);

    void dbeNumRequisicaoExit();
    void spdFindRequisicaoClick();
    void btnAtenderClick();
    void btnNaoAtenderClick();
    void tbImprimirClick();
    void FormKeyDown(Word& Key, TShiftState Shift) override;
    // The served quantities typed, by line number.
    QList<QPair<int, double>> QuantidadesDigitadas() const;

    TztEdit* dbeNumRequisicao{};
    QToolButton* spdFindRequisicao{};
    TztEdit* edtRequisitante{};
    TztEdit* edtNomeRequisitante{};
    TztEdit* edtDataHoraLanc{};
    TztEdit* edtDataHoraAtend{};
    TztEdit* dvcbStatus{};
    QLabel* lblNrOP{};
    QTableWidget* dbgItens{};
    QPlainTextEdit* memObservacoes{};
    QPushButton* btnAtender{};
    QPushButton* btnNaoAtender{};
    QPushButton* tbImprimir{};

private:
    void Limpar();
    TCabecalhoRequisicaoProducao FRequisicao;
    QList<TItemRequisicaoProducao> FItens;
};
