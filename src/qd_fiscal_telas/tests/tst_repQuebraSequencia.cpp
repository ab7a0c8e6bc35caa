// The numbering-gap report over hand-made NF-e of a series of their own:
// a voided range prints as voided (one recorded before blocks kept their
// company counts for every company), the rest of a run as a gap; the
// branch's numbers and voided blocks fill no gap of ours; the dialog's filters.
#include "BancoConNotas.h"

#include <DateUtils.h>
#include <fmDlgParamRelQuebraSequencia.h>
#include <repQuebraSequencia.h>

#include <QCheckBox>
#include <QComboBox>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace tst_repQuebraSequencia_impl {

class TQuebraSequenciaTest : public TBancoConNotas {
protected:
    TQuebraSequenciaTest() {
        const struct {
            int Id, Documento;
            const char* Empresa;
        } notas[] = {{51, 1, "1"}, {52, 2, "1"}, {53, 5, "1"}, {54, 9, "1"}, {55, 6, "2"}};
        for (const auto& n : notas) {
            Nota(n.Id, "S", "55", "E", n.Documento, "2026-11-10 10:00:00", 10,
                 {{QStringLiteral("acodempresa"), QLatin1String(n.Empresa)}, {QStringLiteral("ambiente"), 1}});
            Executar(QStringLiteral("update notas set serie = '9' where id = :id"), {{QStringLiteral("id"), n.Id}});
        }
        Executar(QStringLiteral("insert into nfe_inutilizadas (doc_ini, doc_fin, serie, modelo, dh_inut, ano_inut) "
                                "values ('000000003', '000000004', '009', '55', '2026-11-10 12:00:00', '2026')"));
        // The branch voided 6 to 8 of its own series 9: no block of ours.
        Executar(QStringLiteral("insert into nfe_inutilizadas (acodempresa, doc_ini, doc_fin, serie, modelo, dh_inut, "
                                "ano_inut) values ('2', '000000006', '000000008', '009', '55', '2026-11-10 12:00:00', "
                                "'2026')"));
    }
    QString Texto(const TFiltroQuebraSequencia& F) {
        TqrQuebraSequencia r;
        r.Filtro = F;
        const QString pdf = FPasta.Arquivo(QStringLiteral("quebras.pdf"));
        r.ExportToPdf(pdf);
        if (const QString fotos = qEnvironmentVariable("QD_FOTOS"); !fotos.isEmpty())
            r.Prepare().ExportToPng(QDir(fotos).filePath(QStringLiteral("quebras_sequencia.png")), 0, 96);
        return QdTeste::TextoDoPdf(pdf).replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" "));
    }
    static TFiltroQuebraSequencia Novembro() {
        TFiltroQuebraSequencia f;
        f.DataIni = QVariant::fromValue(EncodeDate(2026, 11, 1));
        f.DataFin = QVariant::fromValue(EncodeDate(2026, 11, 30));
        return f;
    }
};

}  // namespace tst_repQuebraSequencia_impl

using namespace tst_repQuebraSequencia_impl;

TEST_F(TQuebraSequenciaTest, VoidedNumbersPrintAsVoidedAndTheRestAsGaps) {
    const QString t = Texto(Novembro());
    EXPECT_TRUE(t.contains(QStringLiteral("QUEBRAS DE SEQUENCIA")));
    EXPECT_TRUE(t.contains(QString::fromUtf8("NFe 9 Produção 3-4 INUTILIZADA"))) << t.toStdString();
    // 6 is the branch's number and 6 to 8 its voided block, not ours: they are missing here.
    EXPECT_TRUE(t.contains(QString::fromUtf8("NFe 9 Produção 6-8"))) << t.toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("6-8 INUTILIZADA"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Qtde de itens listados: 2"))) << t.toStdString();

    TFiltroQuebraSequencia homologacao = Novembro();
    homologacao.Ambiente = 2;
    const QString h = Texto(homologacao);
    EXPECT_TRUE(h.contains(QStringLiteral("Qtde de itens listados: 0"))) << h.toStdString();
}

TEST_F(TQuebraSequenciaTest, DialogPassesOnlyTheCheckedFilters) {
    auto* f = Abrir<TfrmDlgParamRelQuebraSequencia>();
    const TFiltroQuebraSequencia nenhum = f->ObterParametros();
    EXPECT_TRUE(nenhum.Modelo.isEmpty());
    EXPECT_EQ(nenhum.Ambiente, 0);
    EXPECT_TRUE(nenhum.NumeroSerieMFe.isEmpty());
    f->chkModelo->setChecked(true);
    f->chkAmbiente->setChecked(true);
    f->cboAmbiente->setCurrentIndex(1);
    f->chkNumSerieMFe->setChecked(true);
    f->cboNumeroSerieMFe->setEditText(QStringLiteral(" 900012345 "));
    const TFiltroQuebraSequencia todos = f->ObterParametros();
    EXPECT_EQ(todos.Modelo, QStringLiteral("55"));
    EXPECT_EQ(todos.Ambiente, 2);
    EXPECT_EQ(todos.NumeroSerieMFe, QStringLiteral("900012345"));
}
