// Unit fmDlgConciliacaoBancaria: "Conciliação Bancária": a bank statement
// (OFX) beside the ledger entries of the bank's collection agent. The user
// ticks one statement line and the entries that make it up and reconciles
// them when the amounts agree; a line the ledger lacks (a bank fee) is
// launched against an expense or revenue account and reconciled with it.
// Lines reconciled before, in this or an earlier session, show as such.
#pragma once

#include <uConciliacaoBancaria.h>

#include <fmDlgOkCancelHelpApp.h>

#include <QList>
#include <QSet>

#include <functional>
#include <memory>

class QComboBox;
class QDateEdit;
class QLabel;
class QTableWidget;
class TztButton;
class QLineEdit;

class TfrmDlgConciliacaoBancaria : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgConciliacaoBancaria(QWidget* Owner = nullptr);
    ~TfrmDlgConciliacaoBancaria() override;

    static void Abrir();

    // The counterpart account of a line to launch: the code typed, empty when
    // the user gave up. The program asks; a test answers.
    static inline std::function<QString(const QString& Pergunta)> PerguntarConta;

    void btnAbrirArquivoClick();
    void CarregarArquivo(const QString& Arquivo);
    void btnPesqLancamentosClick();
    void btnConciliarClick();
    void btnLancarClick();
    void Desconciliar();
    // The statement grid as shown, through the grid exporter (Excel first).
    void Exportar1Click();

    const TOFXData* Extrato() const { return FExtrato.get(); }
    const QList<TLancamentoConciliacao>& Lancamentos() const { return FLancamentos; }

    QLabel* lblArquivo{};
    QLabel* lblBanco{};
    QLabel* lblConta{};
    QLabel* lblAgencia{};
    QComboBox* cboNomeConta{};
    QDateEdit* edtDataIni{};
    QDateEdit* edtDataFim{};
    QTableWidget* xdbgrdArquivoBanco{};
    QTableWidget* xdbgrdLancamentos{};
    QLineEdit* edtVrSaldoInicial{};
    QLabel* edtVrSaldoFinal{};
    QLabel* edtSaldoAtualInicial{};
    QLabel* edtValorAConciliar{};
    QLabel* edtTotalConciliado{};
    QLabel* edtSaldoFinal{};
    TztButton* btnAbrirArquivo{};
    TztButton* btnPesquisar{};
    TztButton* btnConciliar{};
    TztButton* btnLancar{};

private:
    void PreencherExtrato();
    void PreencherLancamentos();
    void AtualizarTotais();
    void ExtratoMarcado(int Linha);
    void LancamentoMarcado(int Linha);
    int LinhaExtratoMarcada() const;
    QList<int> LancamentosMarcados() const;
    const TAgenteConciliacao* AgenteAtual() const;

    std::unique_ptr<TOFXData> FExtrato;
    QList<TAgenteConciliacao> FAgentes;
    QList<TLancamentoConciliacao> FLancamentos;
    QSet<QString> FItensConciliados;
    bool FPreenchendo = false;
};
