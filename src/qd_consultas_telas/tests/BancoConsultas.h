// The order queries' tests on the demo database: the administrator logged
// on, a plain query's first column to compare with, a result's column, the
// ad-hoc listing read back from its PDF and the grid read back from the
// workbook it exports to.
#pragma once

#include "../../qd_telas_base/tests/BancoTelas.h"

#include <PlanilhasLidas.h>
#include <QuickRpt.h>
#include <fmCustomConAvan.h>

#include <QListWidget>
#include <QProcess>

class TBancoConsultas : public TBancoTelas {
protected:
    TBancoConsultas() { Logar(0); }
    // The first column of a plain query, joined by commas.
    QString Plano(const QString& Sql) {
        QStringList s;
        for (const auto& l : Consultar(Sql)) s << l.value(0).toString().trimmed();
        return s.join(u',');
    }
    static QString Coluna(TDataSet& D, const char* Campo) {
        QStringList s;
        for (D.First(); !D.Eof(); D.Next()) s << D.FieldByName(QLatin1String(Campo)).AsString().trimmed();
        D.First();
        return s.join(u',');
    }
    QString TextoDoPdf(TQuickRep& R, const QString& Nome) {
        const QString pdf = FPasta.Arquivo(Nome + QStringLiteral(".pdf"));
        R.ExportToPdf(pdf);
        QProcess texto;
        texto.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        texto.waitForFinished(60000);
        return QString::fromUtf8(texto.readAllStandardOutput());
    }
    // The grid as the "Documento Excel" export writes it, read back.
    QList<QStringList> Exportar(TfrmCustomConAvan& Tela, const QString& Nome) {
        QdTeste::TModalRoteirizado modal;
        modal.Esperar([](TForm& Escolha) {
            auto* lista = Escolha.findChild<QListWidget*>(QStringLiteral("lstFormatos"));
            lista->setCurrentItem(lista->findItems(QStringLiteral("Documento Excel"), Qt::MatchExactly).value(0));
            return int(mrOk);
        });
        const QString xlsx = FPasta.Arquivo(Nome);
        Tela.mxDBGridExport1.FileName = xlsx;
        Tela.mxDBGridExport1.Execute();
        return QdTeste::CelulasXlsx(xlsx);
    }

    QdTeste::TCaixasRoteirizadas Caixas;
    QdTeste::TPastaTemporaria FPasta;
};
