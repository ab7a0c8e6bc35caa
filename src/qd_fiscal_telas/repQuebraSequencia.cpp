/*
 * Prints the gaps in document numbering from an in-memory dataset instead of a query. The
 * constructor defines the fields and bands and makes cdsDados the report's DataSet; at the start
 * of a run qrGenericoBeforePrint refills it with what BuscarQuebrasSequencia returns for Filtro,
 * so Executar has to set Filtro before showing the report.
 */
#include "repQuebraSequencia.h"

#include <DB.h>
#include <QRCtrls.h>
#include <uUtilidadesImpressao.h>

#include <memory>

TqrQuebraSequencia::TqrQuebraSequencia() {
    SetTitulo(QStringLiteral("QUEBRAS DE SEQUENCIA"));
    PrintIfEmpty = true;
    const struct {
        const char* Titulo;
        const char* Campo;
        int Tamanho;
        qreal Left, Width;
    } colunas[] = {{"Espécie", "ESPECIE", 7, 0, 70},
                   {"Série", "SERIE", 3, 74, 50},
                   {"Ambiente", "AMBIENTE", 12, 128, 110},
                   {"Núm. Série", "NUMERO_SERIE_ECF", 20, 242, 170},
                   {"Número(s)", "NUMEROS", 50, 416, 190},
                   {"Situação", "SITUACAO", 12, 610, 110}};
    // One table drives the field, its heading and its cell. The definitions must be complete
    // before CreateDataSet, which builds the dataset from them.
    for (const auto& c : colunas) {
        cdsDados.FieldDefs().Add(QLatin1String(c.Campo), ftString, c.Tamanho);
        qrbColumnHeader->AddLabel(QString::fromUtf8(c.Titulo), c.Left, 2, c.Width)->Font = FonteRelatorio(11, true);
        qrbDetail->AddDBText(cdsDados, QLatin1String(c.Campo), c.Left, 1, c.Width)->Font = FonteRelatorio(11);
    }
    cdsDados.CreateDataSet();
    DataSet = &cdsDados;
}

void TqrQuebraSequencia::qrGenericoBeforePrint(bool& PrintReport) {
    // The period is copied to the base's own dates before the base method runs.
    DataInicial = Filtro.DataIni;
    DataFinal = Filtro.DataFin;
    // Drops the rows of an earlier run, which would otherwise be listed again.
    cdsDados.EmptyDataSet();
    for (const TLinhaQuebraSequencia& l : BuscarQuebrasSequencia(Filtro)) {
        cdsDados.Append();
        cdsDados.FieldByName(QStringLiteral("ESPECIE")).SetAsString(l.Especie);
        cdsDados.FieldByName(QStringLiteral("SERIE")).SetAsString(l.Serie);
        cdsDados.FieldByName(QStringLiteral("AMBIENTE")).SetAsString(l.Ambiente);
        cdsDados.FieldByName(QStringLiteral("NUMERO_SERIE_ECF")).SetAsString(l.NumeroSerieECF);
        cdsDados.FieldByName(QStringLiteral("NUMEROS")).SetAsString(l.Numeros);
        cdsDados.FieldByName(QStringLiteral("SITUACAO")).SetAsString(l.Situacao);
        cdsDados.Post();
    }
    // Makes the appended rows plain data, leaving no pending changes in the log.
    cdsDados.MergeChangeLog();
    TqrCustomListagemPeriodo::qrGenericoBeforePrint(PrintReport);
    // A period without gaps still says so on paper: the count reads 0.
    PrintReport = true;
    // Appending left the cursor on the last row, so it goes back to the first.
    cdsDados.First();
}

void TqrQuebraSequencia::Executar(const TFiltroQuebraSequencia& Filtro) {
    auto r = std::make_unique<TqrQuebraSequencia>();
    r->Filtro = Filtro;
    ExibirRelatorio(*r, true);
}
