// Unit dmConAvanNotasModel: the advanced query of fiscal notes, inbound or
// outbound: the filter values, the statement over notas built from them
// (every typed value bound), the result and its totals row. Free of widgets,
// so its conditions run headless; the two query screens fill it.
#pragma once

#include <Currency.h>
#include <DBClient.h>
#include <Provider.h>
#include <uAppCoreValores.h>
#include <ztIBQuery.h>

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

class TConAvanNotasModel : public QObject {
    Q_OBJECT
public:
    enum TDirecao { dnEntrada, dnSaida };
    enum { tdEmissao, tdEntradaSaida };
    enum { orEmissao, orEntradaSaida, orNumero };

    explicit TConAvanNotasModel(TDirecao Direcao, QObject* Owner = nullptr);
    ~TConAvanNotasModel() override;

    // The entries of the note-type and model lists, in screen order, with
    // the code each one filters on.
    static QStringList TiposNota(TDirecao Direcao);
    static QStringList CodigosTipoNota(TDirecao Direcao);
    static QStringList Modelos(TDirecao Direcao);
    static QStringList CodigosModelo(TDirecao Direcao);

    IPeriodoPtr Periodo;
    int TipoData = tdEmissao;
    // Null: no filter (each of these is one ticked box on the screen).
    QVariant Participante, Serie, CFOP, NumPedido, ChaveAcesso, NumProtocolo, NumLote, NumRecibo, NumProtoCanc,
        Observacoes, JustifCanc, Numero;
    bool FiltrarEstacao = false;
    QVariant Estacao;  // ticked without one: refused, asking for it
    bool EstacaoDiferente = false;
    int TipoNota = -1;  // position in TiposNota; -1 no filter
    bool TipoNotaDiferente = false;
    QStringList Status;  // one-letter codes; empty: every status
    QList<int> ModelosMarcados;  // positions in Modelos; empty: every model
    bool AgMarcPreco = false;  // inbound only; always a condition there
    QVariant UF, Cidade;       // outbound only
    QVariant NumSerieMFe;      // outbound, only while model 59 is ticked
    QVariant TipoPedido;       // outbound: "V", "R" or "T"
    int Ordem = orEmissao;
    bool OrdemDesc = true;

    // Builds and runs the statement; its totals wait for Totais.
    void Pesquisar();
    TDirecao Direcao() const { return FDirecao; }
    QString SQL() { return qryDados.SQL().Text(); }
    // The totals row's statement over the same conditions and parameters.
    QString SQLTotais() const;
    QVariantMap Valores() const { return FValores; }

    struct TTotais {
        int Quantidade = 0;
        Currency SomaValorContabil, SomaDesconto, SomaIPI, SomaFrete, SomaBaseICMS, SomaICMS, SomaIsentas,
            SomaOutras, SomaBaseST, SomaST;
    };
    // The totals row of the last search, asked of the database (qryTotais)
    // on the first call after it; zeros without an open result.
    const TTotais& Totais();

    TztIBQuery qryDados;
    TDataSetProvider dspDados{qryDados};
    TClientDataSet cdsDados;
    TztIBQuery qryTotais;

private:
    void MontarCondicoes();
    TDirecao FDirecao;
    QVariantMap FValores;
    TTotais FTotais;
    bool FTotalizado = false;
};
