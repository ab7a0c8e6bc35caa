// Unit uQuebraSequencia: the numbers missing from the sequences of the
// current company's fiscal documents of a period, per environment, model,
// series and MF-e device, between the first and the last document of the
// period. A number voided at SEFAZ was never used on purpose: a run of such
// numbers is shown as voided, never as a gap.
#pragma once

#include <QList>
#include <QString>
#include <QVariant>

struct TFiltroQuebraSequencia {
    QVariant DataIni, DataFin;  // whole days
    QString Modelo;             // empty: every model
    int Ambiente = 0;           // 1 production, 2 homologation; 0 both
    QString NumeroSerieMFe;     // empty: every device
};

// One run of missing numbers.
struct TLacuna {
    qint64 Inicio = 0, Fim = 0;
    bool Inutilizada = false;
    bool operator==(const TLacuna&) const = default;
};

// One document of a group as the search reads it, in number order.
struct TDocumentoSequencia {
    qint64 Numero = 0;
    bool Cancelado = false;
};

// The runs missing between the first and the last of Documentos (ordered by
// number); a number inside one of Inutilizadas (first and last of each
// voided range) is voided, the rest a gap, each run split where the two
// meet. A cancelled CF-e (CFe) took the number after its own for the
// cancelling coupon.
QList<TLacuna> Lacunas(const QList<TDocumentoSequencia>& Documentos, const QList<TLacuna>& Inutilizadas,
                       bool CFe = false);

// One row of the report.
struct TLinhaQuebraSequencia {
    QString Especie, Serie, Ambiente, NumeroSerieECF, Numeros, Situacao;
};

// "NF1", "NFC", "NFe", "NFCe", "CFe", else "(?)".
QString SiglaModelo(const QString& Codigo);
// The run as the report prints it: one number or "first-last", zero-padded
// to Largura digits.
QString TextoLacuna(const TLacuna& L, int Largura);
// Reads the groups, their documents and the voided ranges of their model
// and series, and lists the runs in group order.
QList<TLinhaQuebraSequencia> BuscarQuebrasSequencia(const TFiltroQuebraSequencia& Filtro);
// The MF-e serial numbers of the company's CF-e, the latest first.
QStringList NumerosSerieMFe();
