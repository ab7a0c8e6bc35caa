// Unit dmFerramentaCalcSugestaoCompraModel: the purchase suggestion tool's
// data: the outputs of a period per product, consumption, forecast and
// suggested quantity per row, the buyer's choice as an editable summary and
// the purchase requests made from it. Free of widgets but for the status box
// of the generation, so its rules run headless.
#pragma once

#include <DBClient.h>
#include <Provider.h>
#include <uAppCoreValores.h>
#include <dmConnection.h>
#include <ztIBQuery.h>

#include "uPaineisProduto.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class TFerramentaCalcSugestaoCompraModel : public QObject {
    Q_OBJECT
public:
    using TTextoEvent = std::function<void(const QString& Texto)>;
    // The run's progress: Feitos of Total rows written (0 before the first).
    using TAndamentoEvent = std::function<void(int Feitos, int Total)>;

    explicit TFerramentaCalcSugestaoCompraModel(QObject* Owner = nullptr);
    ~TFerramentaCalcSugestaoCompraModel() override;

    void LimparParametros();
    void SetFiltroProdutos(const QString& Filtro) { FFiltroProdutos = Filtro; }
    void SetDiasPeriodo(int Dias) { FDiasPeriodo = Dias; }
    void SetPeriodo(IPeriodoPtr Periodo) { FPeriodo = std::move(Periodo); }
    void SetIncluirEmProcessoCompra(bool Valor) { FIncluirEmProcessoCompra = Valor; }
    void SetCalcSobreMediaMensal(bool Valor) { FCalcSobreMediaMensal = Valor; }

    // Refills the outputs of the period and opens the suggestions; true with rows.
    bool Pesquisar();
    TClientDataSet& GetDados() { return cdsDados; }
    TClientDataSet& GetResumo() { return cdsResumo; }

    // Every row the list shows; the current row stays.
    void MarcarTodos(bool Marcar);
    void SetApenasComSugestao(bool Valor);
    // An expression "(campo op valor)" or "(campo between a and b)" over
    // previsao_consumo or media; empty only re-applies. EValidationError for
    // any other shape: the list's filter is made of these alone.
    void AdicionarFiltro(const QString& Expressao = {});
    void LimparFiltros();
    QStringList Filtros() const;
    // Every row, also those the filters hide, gets Dias days to buy for.
    void SetDiasCompra(int Dias);

    void ValidarSelecao();
    // True: the suggested quantities; false: the outputs of the period.
    void GerarResumo(bool QtdeSugerida);
    void CopiarParaTodos(const QString& Campo, TDataSet& Dados);
    void LimparResumo();
    // One request per row the summary shows, all or none; raises on failure.
    bool GerarSolicitacoes();
    // What the status box's "Interromper" sets after the buyer confirms; the
    // run stops before its next row and rolls back.
    void SolicitarCancelamento() { FCancelar = true; }
    void Reiniciar();

    void SetOnProgresso(TTextoEvent Evento) { FOnProgresso = std::move(Evento); }
    void SetOnMensagem(TTextoEvent Evento) { FOnMensagem = std::move(Evento); }
    void SetOnAndamento(TAndamentoEvent Evento) { FOnAndamento = std::move(Evento); }

    void PrepararSemelhantesResultados();
    void PrepararSemelhantesResumo();
    void PrepararMediaVendasResultados();
    void PrepararMediaVendasSolicitacoes();
    // After the four above: the panels follow the suggestions' and the
    // summary's current rows (the summary's rest while requests are written).
    void SeguirLinhas();

    bool Gerando() const { return FGerando; }
    // The statement of the last search.
    QString SQL() { return qryDados.SQL().Text(); }

    // x rounded half up to n places.
    static double Arredondar(int Casas, double Valor);

    TztIBQuery qryDados;
    TDataSetProvider DSPDados{qryDados};
    TClientDataSet cdsDados;
    TClientDataSet cdsResumo;
    TClientDataSet cdsSemelhantesResultados;
    TClientDataSet cdsSemelhantesResumo;
    TClientDataSet cdsMediaVendasResultados;
    TClientDataSet cdsMediaVendasSolicitacoes;
    // Declared after what they follow, so they go first.
    std::unique_ptr<uPaineisProduto::TPaineisProduto> PaineisResultados;
    std::unique_ptr<uPaineisProduto::TPaineisProduto> PaineisResumo;

private:
    struct TFiltroCliente {
        QString Texto;
        std::function<bool(TDataSet&)> Aceita;
    };

    void MontarSQL();
    void qryDadosBeforeOpen(TDataSet& DataSet);
    void cdsDadosAfterOpen(TDataSet& DataSet);
    void cdsDadosCalcFields(TDataSet& DataSet);
    void cdsResumoBeforePost(TDataSet& DataSet);
    void CriarResumo();
    void AplicarFiltros();
    // Runs Acao over every row with the list's filters off, then puts them back.
    void SemFiltros(const std::function<void()>& Acao);
    void Progresso(const QString& Texto);
    void Mensagem(const QString& Texto);
    static TFiltroCliente InterpretarFiltro(const QString& Expressao);

    QString FFiltroProdutos;
    int FDiasPeriodo = 0;
    IPeriodoPtr FPeriodo;
    bool FIncluirEmProcessoCompra = false;
    bool FCalcSobreMediaMensal = false;
    bool FApenasComSugestao = false;
    std::vector<TFiltroCliente> FFiltros;
    bool FGerando = false;
    bool FCancelar = false;
    bool FLimpandoResumo = false;
    TTextoEvent FOnProgresso, FOnMensagem;
    TAndamentoEvent FOnAndamento;
};

// The product columns both tools list ("p" the product, with its group,
// subgroup, brand, supplier and maker) and the joins they come from.
QString CamposProdutoFerramentas();
QString JuncoesProdutoFerramentas();

// Acao on every row Dados shows, first to last, with the controls detached;
// the current row comes back, and an error cancels a pending edit.
void ParaCadaLinha(TDataSet& Dados, const std::function<void(int Linha, int Total)>& Acao);

// The display formats both tools give their product columns: prices, codes and dates.
void FormatarCamposProduto(TDataSet& D);

// The side panels' datasets, empty, before their first look-up: similar
// products by stock, highest first, and the four months' sales.
void PrepararSemelhantes(TClientDataSet& Dados, const char* Nome, uPaineisProduto::TVarianteSemelhantes Variante);
void PrepararMediaVendas(TClientDataSet& Dados, const char* Nome);

// Purchasing's scratch table of outputs: "delete" and the insert of the
// period's outputs of the current company, on Ctx.
void PreencherQtdeProdutos(TDBContext Ctx, const IPeriodoPtr& Periodo);
