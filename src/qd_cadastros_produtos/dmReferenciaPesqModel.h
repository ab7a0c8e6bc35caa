// Unit dmReferenciaPesqModel: what the counter's reference search shows of a
// product found by reference or code: its data and stock, stock per sector,
// similar products, the reference's last purchases and sales, entries and
// exits per month, its suppliers and the quantities bought and sold on
// average (read on worker threads). It changes no business data.
#pragma once

#include <DBClient.h>
#include <IBQuery.h>
#include <dmConnection.h>
#include <dmConsulta.h>
#include <uTasks.h>

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class TReferenciaPesqModel : public QObject {
    Q_OBJECT
public:
    explicit TReferenciaPesqModel(QObject* Owner = nullptr);
    ~TReferenciaPesqModel() override;

    // By reference (PorCodigo false) or by code, Valor as given; loads the
    // product's data and starts the two average tasks. True when found.
    bool LocalizarProduto(const QString& Valor, bool PorCodigo);
    // Lists in Referencias() the products whose reference starts with
    // Prefixo (taken literally but for "%"); their number.
    int ContarReferencias(const QString& Prefixo);
    // Both histories of the reference; true when each has a row.
    bool CarregarHistorico(const QString& Referencia);
    bool TemSemelhantes();
    void Limpar();
    void ZerarMedias();
    // Completion handlers of the average tasks (user-interface thread). The
    // tasks run on the process-wide runner, so neither the model nor its
    // window ever waits for them: once the model is gone their answers reach
    // nobody.
    void CarregarMediasCompras(TCustomTask& Sender);
    void CarregarMediasVendas(TCustomTask& Sender);

    TDataSet& HistCompras() { return *FHistCompras->GetDataSet(); }
    TDataSet& HistVendas() { return *FHistVendas->GetDataSet(); }
    TDataSet& Movimentacao() { return *FMovimentacao->GetDataSet(); }
    TDataSet& Referencias() { return *FReferencias->GetDataSet(); }
    TDataSet& PrincipaisFornecedores() { return *FPrincipaisFornecedores->GetDataSet(); }

    TIBQuery qryPesqProd;
    TIBQuery qryResumoEstoq;
    TClientDataSet cdsSemelhantes;
    TClientDataSet cdsMedias;

private:
    void CriarSemelhantes();
    void CriarMedias();
    void CarregarSemelhantes();
    void AbrirResumoEstoque(const QString& CodProduto);
    void AbrirMovimentacao(const QString& CodProduto);
    void AbrirFornecedores(const QString& CodProduto);
    void IniciarMedias(const QString& CodProduto);
    void GravarMedias(TCustomTask& Tarefa, const char* Grupo);
    // Runs Passos in the session's transaction and commits it however they end.
    void NaSessao(const std::function<void()>& Passos);

    IConnectionSessionPtr FSessao;
    IConsultaPtr FHistCompras, FHistVendas, FMovimentacao, FReferencias, FPrincipaisFornecedores;
    // Each search and each clearing starts a new generation; a task's numbers
    // reach cdsMedias only while the generation that started it is current.
    int FGeracao = 0;
};
