#include "uExportarTabela.h"

#include <DBClient.h>
#include <DBGrids.h>

#include <QTableWidget>

bool ExportarTabela(const QTableWidget& Tabela, TmxExportType Tipo, const QString& Arquivo, bool Escolher) {
    // Columns the user cannot see stay on the screen, as in the data grids.
    QList<int> colunas;
    for (int c = 0; c < Tabela.columnCount(); ++c)
        if (!Tabela.isColumnHidden(c)) colunas << c;
    TClientDataSet dados;
    for (int c : colunas) dados.FieldDefs().Add(QStringLiteral("C%1").arg(c), ftString, 250);
    dados.CreateDataSet();
    for (int l = 0; l < Tabela.rowCount(); ++l) {
        dados.Append();
        for (int c : colunas) {
            const QTableWidgetItem* item = Tabela.item(l, c);
            if (!item) continue;
            const bool marca = item->flags().testFlag(Qt::ItemIsUserCheckable);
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
