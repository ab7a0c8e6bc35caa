// Unit repDocFiscEmitNoPeriodo: the fiscal documents issued in a period
// (TqrDocFiscEmitNoPeriodo, by day and model, cancelled ones in red) and the
// fiscal-printer coupons issued (TqrCFEmitNoPeriodo, by ECF and day), each
// with the sums of its amounts per group and overall; a cancelled document
// adds only its cancelled value and shows dashes for its bases. A group
// header repeated on a new page reads " (cont.)".
#pragma once

#include <uDocFiscEmitidos.h>

#include <Currency.h>
#include <repGenHeader.h>
#include <uAppCoreValores.h>

#include <vector>

class TqrCustomDocFiscEmit : public TqrGenHeader {
public:
    // A text column of the detail, or an amount (Valor) that may show a dash
    // for a cancelled document (Traco).
    struct TColuna {
        const char* Titulo;
        const char* Campo;
        qreal Left, Width;
        bool Valor = false;
        bool Traco = false;
    };
    // A group: the field it breaks on, its header's text and its footer's label.
    struct TGrupo {
        const char* Campo;
        std::function<QString(TqrCustomDocFiscEmit&)> Cabecalho;
        const char* Rodape;
    };

    // The current row's text of Nome, and a date column as dd/mm/yyyy.
    QString Campo(const char* Nome);
    QString Dia(const char* Nome);

protected:
    TqrCustomDocFiscEmit(const QString& Titulo, std::vector<TColuna> Colunas, const TGrupo& Externo,
                         const TGrupo& Interno, bool Vermelho);

    // Each run starts its sums and its continuation marks afresh.
    void Reiniciar();

    TQRBand* qrbPeriodo{};
    TQRLabel* qrlPeriodo{};

private:
    void LinhaSomas(TQRBand& Banda, const char* Rotulo, std::vector<Currency>& Somas, bool Zerar);

    std::vector<TColuna> FColunas;
    std::vector<Currency> FInterno, FExterno, FGeral;
    QString FUltimoExterno, FUltimoInterno;
};

class TqrDocFiscEmitNoPeriodo : public TqrCustomDocFiscEmit {
public:
    TqrDocFiscEmitNoPeriodo();
    TFiltroDocFiscEmit Filtro;
    // The hub's executor: Parametros the dialog's four filters (type, model,
    // CFOP, status), each Null when off.
    static void Executar(IPeriodoPtr Periodo, const QVariant& Parametros);

protected:
    void qrGenericoBeforePrint(bool& PrintReport) override;
};

class TqrCFEmitNoPeriodo : public TqrCustomDocFiscEmit {
public:
    TqrCFEmitNoPeriodo();
    QVariant DataIni, DataFin;
    static void Executar(IPeriodoPtr Periodo, const QVariant& Parametros);

protected:
    void qrGenericoBeforePrint(bool& PrintReport) override;
};
