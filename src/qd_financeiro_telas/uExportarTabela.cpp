#include "uExportarTabela.h"

#include <DBClient.h>
#include <DBGrids.h>
#include <SysUtils.h>

#include <QRegularExpression>
#include <QSet>
#include <QTableWidget>

bool ExportarTabela(const QTableWidget& Tabela, TmxExportType Tipo, const QString& Arquivo, bool Escolher) {
    // Columns the user cannot see stay on the screen, as in the data grids.
    QList<int> colunas;
    for (int c = 0; c < Tabela.columnCount(); ++c)
        if (!Tabela.isColumnHidden(c)) colunas << c;
    // An amount column ("-1.234,56", right-aligned in every row) goes as a
    // number, so the exporter keeps its sign where it makes a text column's
    // leading "-" harmless to the spreadsheet.
    static const QRegularExpression valor(QStringLiteral("^-?\\d{1,3}(\\.\\d{3})*,\\d{2}$"));
    QSet<int> numericas;
    for (int c : colunas) {
        bool numerica = Tabela.rowCount() > 0;
        for (int l = 0; numerica && l < Tabela.rowCount(); ++l) {
            const QTableWidgetItem* item = Tabela.item(l, c);
            numerica = item && (item->textAlignment() & Qt::AlignRight) && valor.match(item->text()).hasMatch();
        }
        if (numerica) numericas << c;
    }
    TClientDataSet dados;
    for (int c : colunas)
        dados.FieldDefs().Add(QStringLiteral("C%1").arg(c), numericas.contains(c) ? ftBCD : ftString,
                              numericas.contains(c) ? 0 : 250);
    dados.CreateDataSet();
    for (int c : numericas) dados.FieldByName(QStringLiteral("C%1").arg(c)).SetDisplayFormat(QStringLiteral("#,##0.00"));
    for (int l = 0; l < Tabela.rowCount(); ++l) {
        dados.Append();
        for (int c : colunas) {
            const QTableWidgetItem* item = Tabela.item(l, c);
            if (!item) continue;
            const bool marca = item->flags().testFlag(Qt::ItemIsUserCheckable);
            if (numericas.contains(c)) {
                dados.FieldByName(QStringLiteral("C%1").arg(c))
                    .SetAsCurrency(StrToCurr(QString(item->text()).remove(u'.')));
                continue;
            }
            dados.FieldByName(QStringLiteral("C%1").arg(c))
                .SetAsString(marca ? (item->checkState() == Qt::Checked ? QStringLiteral("Sim") : QStringLiteral("Não"))
                                   : item->text());
        }
        dados.Post();
    }
    dados.First();
    TDataSource fonte;
    fonte.SetDataSet(&dados);
    TDBGrid grade;
    grade.SetDataSource(&fonte);
    for (int c : colunas) {
        const QTableWidgetItem* titulo = Tabela.horizontalHeaderItem(c);
        grade.Columns().Add(QStringLiteral("C%1").arg(c), titulo ? titulo->text() : QString());
    }
    TmxDCDBGridExport exportador;
    exportador.SetDBGrid(&grade);
    exportador.ExportType = Tipo;
    exportador.FileName = Arquivo;
    if (Escolher && !exportador.Select()) return false;
    return exportador.Export();
}
