// Unit dmConAvanDocPorProdutosModel: the advanced queries of the documents by
// product, going out (TConAvanDocSaidaPorPodutosModel) and coming in
// (TConAvanDocEntradaPorPodutosModel): one row per document and product line
// kind with the product, the line's values, the document and its participant.
// Lines of one product that a document repeats (same CFOP, CSTs and unit) are
// one row with their quantities and values added up; a plain "distinct"
// would drop one of two identical lines and its quantity with it. Every
// filter value is bound as a parameter. Free of widgets: the two screens fill
// the filters.
#pragma once

#include <DBClient.h>
#include <Provider.h>
#include <uAppCoreValores.h>
#include <ztIBQuery.h>

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

class TConAvanDocPorPodutosModel : public QObject {
    Q_OBJECT
public:
    enum TDirecao { dpSaida, dpEntrada };
    enum { tdEmissao = 0, tdEntradaSaida = 1 };
    enum TCampoProduto { cpCodigo, cpDescricao, cpCodBarras, cpReferencia, cpNCM };
    enum TTipoNumero { tnDocumento, tnLote, tnChaveAcesso, tnProtocolo, tnRecibo, tnProtocoloCanc };
    enum TRegiao { rgNorte, rgNordeste, rgSul, rgSudeste, rgCentroOeste };
    enum { orEmissao, orEntradaSaida, orNumero };

    ~TConAvanDocPorPodutosModel() override;

    // The document types of the direction ("Venda", … / "Compra", …) and their codes.
    static QStringList TiposNota(TDirecao Direcao);
    static QStringList CodigosTipoNota(TDirecao Direcao);
    // "00. Romaneio" … "65. Nota Fiscal Eletrônica ao Consumidor" and 00, 01, 02, 55, 59, 65.
    static QStringList Modelos();
    static QStringList CodigosModelo();
    // The states of a region, in the order of the state table.
    static QStringList UFsDaRegiao(int Regiao);

    IPeriodoPtr Periodo;
    int TipoData = tdEmissao;
    QStringList Status;         // status codes; empty: every status
    QStringList ModelosDoc;     // model codes; empty: every model
    int CampoProduto = cpDescricao;
    QVariant Produto;           // Null: no filter; a text without "%" matches as a prefix
    int Classe = 0, Subclasse = 0, Marca = 0, Fabricante = 0, Participante = 0;  // 0: no filter
    QVariantList Vendedores, Corretores;  // empty: no filter (going out only)
    QVariant TipoPedido;        // "V", "P", "S", "T" or "C"; with NumPedido
    int NumPedido = 0;
    int TipoNumero = tnDocumento;
    QVariant Numero;            // Null: no filter
    QVariant CFOP, Serie, NumSerieMFe;
    int TipoNota = -1;          // position in TiposNota; -1: the direction's usual types
    bool TipoNotaDiferente = false;
    QVariant Estacao;           // station id; Null: no filter
    bool EstacaoDiferente = false;
    QStringList UFs;            // empty: no filter
    QVariant Cidade;
    int Ordem = orEmissao;

    void LimparFiltros();
    // Builds and runs the statement; true with a row.
    bool Pesquisar();
    TClientDataSet& GetDados() { return cdsDados; }
    TDirecao Direcao() const { return FDirecao; }
    QString SQL() { return qryDados.SQL().Text(); }

    TztIBQuery qryDados;
    TDataSetProvider dspDados{qryDados};
    TClientDataSet cdsDados;

protected:
    TConAvanDocPorPodutosModel(TDirecao Direcao, QObject* Owner);

private:
    void MontarCondicoes();
    void cdsDadosAfterOpen(TDataSet& D);
    TDirecao FDirecao;
};

class TConAvanDocSaidaPorPodutosModel : public TConAvanDocPorPodutosModel {
    Q_OBJECT
public:
    explicit TConAvanDocSaidaPorPodutosModel(QObject* Owner = nullptr) : TConAvanDocPorPodutosModel(dpSaida, Owner) {}
};

class TConAvanDocEntradaPorPodutosModel : public TConAvanDocPorPodutosModel {
    Q_OBJECT
public:
    explicit TConAvanDocEntradaPorPodutosModel(QObject* Owner = nullptr)
        : TConAvanDocPorPodutosModel(dpEntrada, Owner) {}
};
