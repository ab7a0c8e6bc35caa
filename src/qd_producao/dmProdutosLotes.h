// Unit dmProdutosLotes: production lots (produtos_lotes) and the serials of
// their units (produtos_lotes_seriais), which the note emission later marks
// as sold. Lot numbers come from the company's counter
// "ULT_LOTE_ORDEM_PRODUCAO", taken in the caller's transaction under the
// counter row's lock, so two stations never get the same number.
#pragma once

#include <System.h>
#include <dmConnection.h>

#include <QString>
#include <QList>
#include <QStringList>
#include <QVariant>

struct TLoteProducao {
    int Id = 0;
    QString Lote;
};

struct TDadosLote {
    int Id = 0;  // 0: a new lot
    QString CodProduto;
    QString Lote;
    QVariant DataFabric;  // TDateTime value, or invalid for none
    QVariant DataVencto;
};

struct TSerialLote {
    QString Serial;
    bool Utilizado = false;
    QString Documento;  // of the note that sold it
    QVariant DataVenda;
    QString CodCliente;
    QString NomeCliente;
};

class TProdutosLotes {
public:
    // "yyyymm" of the manufacture date, the lot at least 7 digits, the unit
    // at least 6: 2024030000152000007.
    static QString MontarSerial(TDateTime Fabricacao, qint64 Lote, int Unidade);
    // A new lot of the product numbered by the counter; the expiry-control
    // flag copied from the product.
    static TLoteProducao CriarLote(TDBContext Ctx, const QString& CodProduto);
    // One serial per unit the lot's order produced, numbered 1..N. Refused
    // ("As séries já foram geradas!") when the lot has serials already.
    // The number of serials written.
    static int GerarSeriais(TDBContext Ctx, const QString& CodLote);
    // Stores serials typed or generated for the lot; an empty, repeated or
    // already stored one is refused naming it, before anything is written.
    static void GravarSeriais(TDBContext Ctx, int LoteId, const QStringList& Seriais);
    static QStringList Seriais(TDBContext Ctx, int LoteId);

    static bool Carregar(TDBContext Ctx, int Id, TDadosLote& Lote);
    // The number of the order that made the lot, empty for a lot typed by hand.
    static QString OrdemDoLote(TDBContext Ctx, int LoteId);
    // The lot's serials with the note, date and customer of those sold.
    static QList<TSerialLote> SeriaisComNotas(TDBContext Ctx, int LoteId);
    // The serials the lot's order produced, built but not stored; refused
    // when the lot has serials or no order made it.
    static QStringList SeriaisParaGerar(TDBContext Ctx, const TDadosLote& Lote);
    // Saves the lot and the new serials. A lot of a production order keeps
    // its product, code and manufacture date. EValidationError naming the
    // field: no manufacture date, an expiry before it, or no expiry for a
    // product that demands one.
    static int GravarLote(TDBContext Ctx, TDadosLote& Lote, const QStringList& NovosSeriais);
    // Refused for a lot of a production order, naming the order.
    static void ExcluirLote(TDBContext Ctx, int Id);
};
