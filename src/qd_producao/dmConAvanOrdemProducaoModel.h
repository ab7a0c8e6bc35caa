// Unit dmConAvanOrdemProducaoModel: the advanced production order query: the
// filter values, the listing built from them (every value bound, the company
// a condition), its count, and the summary of the same selection as orders
// per situation and status-phase pair. Free of widgets, so it runs headless.
#pragma once

#include <DBClient.h>
#include <Provider.h>
#include <System.h>
#include <ztIBQuery.h>

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

#include <array>
#include <utility>

class TConAvanOrdemProducaoModel : public QObject {
    Q_OBJECT
public:
    // The date the period applies to, in the order of the radio group.
    enum { dtLancamento, dtPrevInicio, dtPrevFim, dtInicio, dtFim };
    // The status-phase pairs, in the order of the boxes and of the summary.
    enum { parLancadaPreparacao, parCanceladaPreparacao, parAbertaProducao, parAbertaPausada, parFechadaFinalizada };
    static constexpr int QtdPares = 5;
    // Status and phase codes of a pair ("LA", "PP").
    static QString StatusDoPar(int Par);
    static QString FaseDoPar(int Par);
    // The summary's count column of a pair ("LANCADA_PREPARACAO").
    static QString ColunaDoPar(int Par);

    explicit TConAvanOrdemProducaoModel(QObject* Owner = nullptr);
    ~TConAvanOrdemProducaoModel() override;

    bool FiltrarPorPeriodo = false;
    int TipoData = dtLancamento;
    TDateTime DataInicial, DataFinal;  // whole days: the first from 00:00, the last to its end
    // Empty texts filter nothing; they are compared trimmed.
    QString CodOrdem, Lote, CodProduto, Observacao;
    int NrRequisicao = 0;  // 0: no filter
    QList<int> Prioridades;  // 1 Alta, 2 Normal, 3 Baixa; empty: no filter
    QList<int> Pares;        // the pairs ticked; empty: no filter, and every pair summarised

    // Every filter back to none.
    void Limpar();
    // Listing, its count and the summary; true when the listing has rows.
    bool Pesquisar();

    TClientDataSet& GetDados() { return cdsDados; }
    TClientDataSet& GetResumo() { return cdsResumo; }
    // The count of the listing's selection.
    int Quantidade() const { return FQuantidade; }
    // The summary's column totals, one per pair.
    const std::array<int, QtdPares>& Totais() const { return FTotais; }
    // The current company's product typed in the product field: by
    // reference first when the company identifies products by it, then by
    // bar code when the station reads them, then by code. False when none.
    static bool ProcurarProduto(const QString& Texto, bool PorReferencia, bool PorCodBarras, QString& Descricao);
    // The listing's statement of the last search.
    QString SQL() { return qryDados.SQL().Text(); }

    TztIBQuery qryDados;
    TDataSetProvider dspDados{qryDados};
    TClientDataSet cdsDados;
    TClientDataSet cdsResumo;

private:
    struct TCondicoes {
        QStringList Textos;
        QList<std::pair<QByteArray, QVariant>> Valores;
        QList<std::pair<QByteArray, TDateTime>> Datas;
        QString Where() const;
    };
    TCondicoes MontarCondicoes() const;
    int Contar(const TCondicoes& C);
    void MontarResumo(const TCondicoes& C);
    void cdsDadosAfterOpen(TDataSet& D);

    int FQuantidade = 0;
    std::array<int, QtdPares> FTotais{};
};
