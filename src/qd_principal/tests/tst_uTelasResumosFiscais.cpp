// The summaries of the fiscal documents open from their actions on the demo
// database and print what plain queries over the demo's notes sum: the
// current company's regular documents (Regular or Regular extemporaneous, no
// packing lists, no fiscal-printer summaries, no kind "R"), entries and exits
// apart; the summary by type counts everything not cancelled or denied.
#include "EstacaoDemo.h"

#include <CustomEdit.h>
#include <DateUtils.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <QuickRpt.h>
#include <dm1_ger.h>
#include <dmMainFormController.h>
#include <dmUsuarios.h>
#include <fmDlgParamRelDocFiscPorCSTCFOP.h>
#include <fmDlgParamRelItensNF.h>
#include <fmDlgParamRelMovimentoEcf.h>
#include <fmDlgParamRelPisCofins.h>
#include <frPeriodo.h>
#include <ztButton.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace tst_uTelasResumosFiscais_impl {

double Numero(QString Texto) { return Texto.remove(u'.').replace(u',', u'.').toDouble(); }

// The regular documents of the first company in the tests' period, as the
// summaries select them.
const char* const Regulares =
    "n.acodempresa = '1' and n.dvenda between '2000-01-01' and '2030-12-31 23:59:59' and n.astatus in ('E', 'T') and n.modelo > '00' and n.modelo < '78' and "
    "(n.especie is null or n.especie <> 'R')";

class TTelasResumosFiscaisTest : public TEstacaoDemo {
protected:
    TTelasResumosFiscaisTest() {
        FDm = std::make_unique<Tdm1>();
        UsuarioLogado->FindByKey(0);
        MainFormController->LerNovidade = [](const QString&) { return false; };
        MainFormController->AplicarPermissoes(*UsuarioLogado);
        QRSetPreviewInterface([this](TQuickRep& Relatorio, bool) {
            const QString pdf = Pasta.Arquivo(QStringLiteral("relatorio.pdf"));
            Relatorio.ExportToPdf(pdf);
            Textos << QdTeste::TextoDoPdf(pdf);
            if (const QString fotos = qEnvironmentVariable("QD_FOTOS"); !fotos.isEmpty() && !FFoto.isEmpty())
                Relatorio.Prepare().ExportToPng(QDir(fotos).filePath(FFoto + QStringLiteral(".png")), 0, 96);
        });
    }
    ~TTelasResumosFiscaisTest() override {
        QRSetPreviewInterface(nullptr);
        FDm.reset();
    }
    // The report the action's period dialog runs over Inicio to Fim, as text;
    // Preparar fills the rest of the dialog first.
    QString RelatorioDe(const char* Acao, TDateTime Inicio = EncodeDate(2000, 1, 1),
                        TDateTime Fim = EncodeDate(2030, 12, 31), const std::function<void(TForm&)>& Preparar = {}) {
        Textos.clear();
        FFoto = QStringLiteral("relatorio_") + QLatin1String(Acao);
        Modal.Esperar([=](TForm& Dialogo) {
            if (auto* periodo = Dialogo.findChild<TfmePeriodo*>()) {
                periodo->SetDataInicial(QVariant::fromValue(Inicio));
                periodo->SetDataFinal(QVariant::fromValue(Fim));
            }
            if (Preparar) Preparar(Dialogo);
            FotografarWidget(Dialogo, QStringLiteral("dialogo_") + QLatin1String(Acao));
            Dialogo.findChild<TztButton*>(QStringLiteral("btnOk"))->Click();
            return int(mrCancel);
        });
        if (!MainFormController->Acao(QLatin1String(Acao))->Execute() || Textos.size() != 1) return {};
        return Textos[0];
    }
    // Sums in cents of a plain query, as numbers.
    QList<double> Somas(const QString& Sql) {
        QList<double> v;
        for (const QString& s : Linhas(Sql).split(u':')) v << s.toDouble() / 100;
        return v;
    }
    std::unique_ptr<Tdm1> FDm;
    QdTeste::TCaixasRoteirizadas Caixas;
    QdTeste::TModalRoteirizado Modal;
    QStringList Textos;
    QString FFoto;
};

// The text from the last line that starts with Marcador on.
QString Depois(const QString& Texto, const QString& Marcador) {
    const qsizetype i = Texto.lastIndexOf(Marcador);
    return i < 0 ? QString() : Texto.mid(i);
}

}  // namespace tst_uTelasResumosFiscais_impl

using namespace tst_uTelasResumosFiscais_impl;

// Each summary's closing lines of entries and exits: accounting value, ICMS
// base and tax equal the plain sums of the same documents (of their lines,
// in the summary by CFOP and state), and the second company's notes and the
// cancelled ones stay out.
TEST_F(TTelasResumosFiscaisTest, TotaisDeEntradasESaidasSaoOsDaConsultaSimples) {
    const QString cabecalho = QStringLiteral("cast(sum(n.valor_contabil) * 100 as bigint), cast(sum("
                                             "n.base_icms_normal) * 100 as bigint), cast(sum(n.vr_icms_normal) * "
                                             "100 as bigint) from notas n where ");
    const QString itens = QStringLiteral(
        "cast(sum(i.vr_liq + coalesce(i.nvaloripi, 0) + coalesce(i.vr_frete, 0) + coalesce(i.vr_seguro, 0) + "
        "coalesce(i.vr_despesas, 0)) * 100 as bigint), cast(sum(i.vr_base_icms) * 100 as bigint), "
        "cast(sum(i.vr_icms) * 100 as bigint) from notas n join notas_items i on (i.nota_id = n.id) where "
        "i.astatus = 'E' and ");
    const struct {
        const char* Acao;
        const char* Fecho;     // where the closing lines start
        const char* Entre;     // what stands between the accounting value and the base
        QString Consulta;
    } casos[] = {
        {"actRelResumoDocFiscPorCFOP", "Total Geral", "\\s+ICMS", cabecalho},
        {"actRelResumoDocFiscPorCFOPUF", "Total Opera", "", itens},
        {"actRelResumoDocFiscPorUF", "TOTAL GERAL", "", cabecalho},
    };
    const struct {
        const char* Rotulo;
        const char* Condicao;
    } tipos[] = {{"Entradas", "n.tipo = 'E'"}, {"Saídas", "n.tipo is distinct from 'E'"}};
    for (const auto& c : casos) {
        const QString texto = RelatorioDe(c.Acao);
        ASSERT_FALSE(texto.isEmpty()) << c.Acao << Caixas.Ultima().Texto.toStdString();
        const QString fecho = Depois(texto, QLatin1String(c.Fecho));
        for (const auto& t : tipos) {
            const QList<double> esperado = Somas(QStringLiteral("select ") + c.Consulta +
                                                 QLatin1String(Regulares) + QStringLiteral(" and ") +
                                                 QLatin1String(t.Condicao));
            const QRegularExpressionMatch m =
                QRegularExpression(QString::fromUtf8(t.Rotulo) + QStringLiteral("\\s+([\\d.]+,\\d\\d)") +
                                   QLatin1String(c.Entre) + QStringLiteral("\\s+([\\d.]+,\\d\\d)\\s+([\\d.]+,\\d\\d)"))
                    .match(fecho);
            ASSERT_TRUE(m.hasMatch()) << c.Acao << " " << t.Rotulo << "\n" << fecho.toStdString();
            for (int i = 0; i < 3; ++i)
                EXPECT_NEAR(Numero(m.captured(i + 1)), esperado[i], 0.001) << c.Acao << " " << t.Rotulo << " " << i;
        }
    }
}

// By CFOP: the interstate sale prints its ICMS line with the CFOP, its
// register's description (first letter as stored) and accounting value, then
// its IPI line with those blank and the IPI sums of the CFOP.
TEST_F(TTelasResumosFiscaisTest, PorCFOPImprimeALinhaDeIPISemRepetirOCFOP) {
    const QString texto = RelatorioDe("actRelResumoDocFiscPorCFOP");
    ASSERT_FALSE(texto.isEmpty()) << Caixas.Ultima().Texto.toStdString();
    EXPECT_TRUE(texto.contains(QString::fromUtf8("Saídas ou prestações de serviços para outros estados")));
    const QList<double> ipi = Somas(QStringLiteral("select cast(sum(n.base_ipi) * 100 as bigint), "
                                                   "cast(sum(n.valor_ipi) * 100 as bigint) from notas n where ") +
                                    QLatin1String(Regulares) + QStringLiteral(" and n.cfop = '6102'"));
    ASSERT_GT(ipi[0], 0);
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("\\n6102\\s+Venda de mercadoria adquirida[^\\n]*ICMS[^\\n]*\\n\\s+IPI\\s+"
                                          "([\\d.]+,\\d\\d)\\s+([\\d.]+,\\d\\d)"))
            .match(texto);
    ASSERT_TRUE(m.hasMatch()) << texto.toStdString();
    EXPECT_NEAR(Numero(m.captured(1)), ipi[0], 0.001);
    EXPECT_NEAR(Numero(m.captured(2)), ipi[1], 0.001);
}

// By state: a state with exits only still shows its entries as a line of
// dashes; a period without documents prints the two lines without state and
// zero totals.
TEST_F(TTelasResumosFiscaisTest, PorUFMostraEntradasESaidasDeCadaEstado) {
    const QString texto = RelatorioDe("actRelResumoDocFiscPorUF");
    ASSERT_FALSE(texto.isEmpty()) << Caixas.Ultima().Texto.toStdString();
    ASSERT_EQ(Linhas(QStringLiteral("select count(*) from notas n where n.auf = 'MG' and n.tipo = 'E' and ") +
                     QLatin1String(Regulares)),
              QStringLiteral("0"));
    EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("MG\\s+MINAS GERAIS\\s+Entradas(\\s+-){5}\\s*\\n"))))
        << texto.toStdString();

    const QString vazio = RelatorioDe("actRelResumoDocFiscPorUF", EncodeDate(1990, 1, 1), EncodeDate(1990, 1, 31));
    ASSERT_FALSE(vazio.isEmpty()) << Caixas.Ultima().Texto.toStdString();
    const QString corpo = vazio.left(vazio.indexOf(QStringLiteral("TOTAL GERAL")));
    EXPECT_TRUE(corpo.contains(QRegularExpression(QStringLiteral("\\n\\s*Entradas(\\s+-){5}\\s*\\n")))) << vazio.toStdString();
    EXPECT_TRUE(corpo.contains(QRegularExpression(QString::fromUtf8("\\n\\s*Saídas(\\s+-){5}\\s*\\n")))) << vazio.toStdString();
    EXPECT_TRUE(Depois(vazio, QStringLiteral("TOTAL GERAL"))
                    .contains(QRegularExpression(QString::fromUtf8("Saídas(\\s+0,00){5}"))))
        << vazio.toStdString();
}

// By type: the grand total is every document of the company that stands,
// regular or issued late (a late-cancelled one, one awaiting authorisation
// and one cancelled at SEFAZ stay out; one entered without a type counts),
// and each type's line has its code book name and its count.
TEST_F(TTelasResumosFiscaisTest, PorTipoSomaOsDocumentosQueValem) {
    const QString texto = RelatorioDe("actRelResumoDocFiscaisPorTipo");
    ASSERT_FALSE(texto.isEmpty()) << Caixas.Ultima().Texto.toStdString();
    const QString de = QStringLiteral(" from notas n left join tipos_nota tn on (tn.id = n.tipo_nota_id) where "
                                      "n.acodempresa = '1' and n.astatus in ('E', 'T') and n.dvenda between '2000-01-01' and "
                                      "'2030-12-31 23:59:59'");
    const QList<double> total = Somas(QStringLiteral("select cast(sum(n.valor_contabil) * 100 as bigint)") + de);
    for (const char* outros : {"n.astatus in ('M', 'A', 'X')", "n.astatus = 'E' and n.tipo_nota_id is null"})
        ASSERT_GT(Linhas(QStringLiteral("select count(*) from notas n where n.acodempresa = '1' and ") +
                         QLatin1String(outros))
                      .toInt(),
                  0)
            << outros;
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Total:\\s+(\\d+)\\s+([\\d.]+,\\d\\d)")).match(texto);
    ASSERT_TRUE(m.hasMatch()) << texto.toStdString();
    EXPECT_NEAR(Numero(m.captured(2)), total[0], 0.001);
    EXPECT_EQ(m.captured(1), Linhas(QStringLiteral("select count(*)") + de));
    const QString vendas =
        Linhas(QStringLiteral("select count(*)") + de + QStringLiteral(" and tn.atipo = '01'"));
    EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("01\\s+Venda\\s+") + vendas + QStringLiteral("\\s"))))
        << texto.toStdString();
}

// PIS/COFINS by rate and CST: entries and exits together, each CST and rate
// pair once; the totals are the plain sums of the regular lines and the taxed
// CST's line carries its own sums.
TEST_F(TTelasResumosFiscaisTest, PisCofinsPorCSTSomaAsLinhasRegulares) {
    const QString texto = RelatorioDe("actRelResumoPisCofinsPorCST");
    ASSERT_FALSE(texto.isEmpty()) << Caixas.Ultima().Texto.toStdString();
    const QString de = QStringLiteral(" from notas_items i join notas n on (n.id = i.nota_id) where i.astatus = 'E' "
                                      "and ") + QLatin1String(Regulares);
    const QString somas = QStringLiteral(
        "select cast(sum(i.vr_base_pis) * 100 as bigint), cast(sum(i.vr_pis) * 100 as bigint), "
        "cast(sum(i.vr_base_cofins) * 100 as bigint), cast(sum(i.vr_cofins) * 100 as bigint)");
    const QString numero = QStringLiteral("\\s+([\\d.]+,\\d\\d)");
    const struct {
        const char* Linha;  // what opens the line before its four amounts
        QString Condicao;
    } casos[] = {{"Totais", QString()},
                 {"\\n\\s*01", QStringLiteral(" and i.cst_pis = '01' and i.perc_pis = 1.65 and i.perc_cofins = 7.6")},
                 {"\\n\\s*50", QStringLiteral(" and i.cst_pis = '50'")}};
    for (const auto& c : casos) {
        const QList<double> esperado = Somas(somas + de + c.Condicao);
        ASSERT_GT(esperado[0], 0) << c.Linha;
        const QString padrao = c.Condicao.isEmpty()
                                   ? QLatin1String(c.Linha) + numero.repeated(4)
                                   : QLatin1String(c.Linha) + numero + QStringLiteral("\\s+[\\d,]+ %") + numero +
                                         numero + QStringLiteral("\\s+[\\d,]+ %") + numero;
        const QRegularExpressionMatch m = QRegularExpression(padrao).match(texto);
        ASSERT_TRUE(m.hasMatch()) << c.Linha << "\n" << texto.toStdString();
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(Numero(m.captured(i + 1)), esperado[i], 0.001) << c.Linha << " " << i;
    }
}

// By CST and CFOP: the grand totals are the plain sums of the direction's
// lines not cancelled, of notes Regular or Regular extemporaneous, exits by
// issue date and entries by entry date, a note entered without a type too;
// the CFOP and model options narrow them, and grouping by day prints each
// day under its date.
TEST_F(TTelasResumosFiscaisTest, PorCSTCFOPSomaAsLinhasDaDirecao) {
    const struct {
        const char* Acao;
        bool PorData;
        const char* CFOP;    // nullptr: not ticked
        int Modelo;          // index of cboModelo; -1: not ticked
        const char* Condicao;
        const char* Dia;     // a day header the report shows, or nullptr
    } casos[] = {
        {"actRelDocFiscSaidaPorCSTCFOP", false, nullptr, -1,
         "n.tipo = 'S' and n.dvenda between '2000-01-01' and '2030-12-31 23:59:59' and n.modelo > '00' and n.modelo < '78'",
         nullptr},
        {"actRelDocFiscEntradaPorCSTCFOP", true, nullptr, -1,
         "n.tipo = 'E' and n.dentsaid between '2000-01-01' and '2030-12-31 23:59:59' and n.modelo > '00' and "
         "n.modelo < '78'",
         "07/10/2026"},
        {"actRelDocFiscSaidaPorCSTCFOP", false, "6102", 3,
         "n.tipo = 'S' and n.dvenda between '2000-01-01' and '2030-12-31 23:59:59' and n.modelo = '55' and "
         "i.cfop = '6102'",
         nullptr},
    };
    for (const auto& c : casos) {
        const QString texto = RelatorioDe(c.Acao, EncodeDate(2000, 1, 1), EncodeDate(2030, 12, 31), [&c](TForm& D) {
            auto& d = dynamic_cast<TfrmDlgParamRelDocFiscPorCSTCFOP&>(D);
            d.chkAgruparPorData->setChecked(c.PorData);
            d.chkCFOP->setChecked(c.CFOP != nullptr);
            if (c.CFOP) d.edtCFOP->SetText(QLatin1String(c.CFOP));
            d.chkModelo->setChecked(c.Modelo >= 0);
            if (c.Modelo >= 0) d.cboModelo->setCurrentIndex(c.Modelo);
        });
        ASSERT_FALSE(texto.isEmpty()) << c.Acao << Caixas.Ultima().Texto.toStdString();
        const QList<double> esperado = Somas(
            QStringLiteral("select cast(sum(i.vr_liq + coalesce(i.nvaloripi, 0) + coalesce(i.vr_ipi, 0) + "
                           "coalesce(i.vr_frete, 0) + coalesce(i.vr_seguro, 0)) * 100 as bigint), "
                           "cast(sum(i.vr_base_icms) * 100 as bigint), cast(sum(i.vr_icms) * 100 as bigint) "
                           "from notas_items i join notas n on (n.id = i.nota_id) left join tipos_nota tn on "
                           "(tn.id = n.tipo_nota_id) where n.acodempresa = '1' and n.astatus in ('E', 'T') and "
                           "(i.astatus is null or i.astatus <> 'C') and (n.especie is null or n.especie <> 'R') "
                           "and ") + QLatin1String(c.Condicao));
        ASSERT_GT(esperado[0], 0) << c.Condicao;
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("Total Geral\\s+([\\d.]+,\\d\\d)\\s+([\\d.]+,\\d\\d)\\s+([\\d.]+,\\d\\d)"))
                .match(texto);
        ASSERT_TRUE(m.hasMatch()) << c.Acao << "\n" << texto.toStdString();
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(Numero(m.captured(i + 1)), esperado[i], 0.001) << c.Condicao << " " << i;
        if (c.Dia) {
            EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("\\n\\s*") + QLatin1String(c.Dia))));
        }
        EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("08\\s+Documento Fiscal emitido com base em"))))
            << texto.right(1500).toStdString();
    }
}

// The PIS/COFINS listings of the outputs, each layout from the action's
// dialog with no filter: "Total Geral" holds the plain sums of the company's
// regular output lines (CSTs "04" and "06" count no tax of their own), the
// synthetic ones the documents' or the lines' value first.
TEST_F(TTelasResumosFiscaisTest, PisCofinsListingsTotalTheOutputLines) {
    const auto porCst = [](const char* Cst, const char* Coluna) {
        return QStringLiteral("case when coalesce(i.%1, '') not in ('04', '06') then i.%2 else 0 end")
            .arg(QLatin1String(Cst), QLatin1String(Coluna));
    };
    const QString de = QStringLiteral(
        " from notas_items i join notas n on (n.id = i.nota_id) join tipos_nota tn on (tn.id = n.tipo_nota_id) "
        "where n.acodempresa = '1' and n.tipo = 'S' and n.astatus in ('E', 'T') and i.astatus = 'E' and "
        "n.dvenda between '2000-01-01' and '2030-12-31 23:59:59'");
    const QString impostos =
        QStringLiteral("cast(sum(%1) * 100 as bigint), cast(sum(%2) * 100 as bigint), cast(sum(%3) * 100 as bigint), "
                       "cast(sum(%4) * 100 as bigint), cast(sum(coalesce(%2, 0) + coalesce(%4, 0)) * 100 as bigint)")
            .arg(porCst("cst_pis", "vr_base_pis"), porCst("cst_pis", "vr_pis"), porCst("cst_cofins", "vr_base_cofins"),
                 porCst("cst_cofins", "vr_cofins"));
    // The NCM most used by the output lines: the listing by line narrowed to it.
    const QString ncm = Linhas(QStringLiteral("select first 1 i.cod_ncm") + de +
                               QStringLiteral(" and i.cod_ncm is not null group by 1 order by count(*) desc"));
    ASSERT_FALSE(ncm.isEmpty());
    const struct {
        int Layout;
        QString Contabil;  // the first sum, or none
        QString NCM;       // the NCM filter, or none
    } casos[] = {
        {0, QString()},
        {0, QString(), ncm},
        {1, QStringLiteral("(select cast(sum(n2.valor_contabil) * 100 as bigint) from notas n2 where n2.id in (select "
                           "i.nota_id") + de + QStringLiteral(")), ")},
        {2, QStringLiteral("cast(sum(i.vr_liq + coalesce(i.vr_icms_st, 0) + coalesce(i.vr_ipi, 0) + "
                           "coalesce(i.nvaloripi, 0)) * 100 as bigint), ")},
    };
    for (const auto& c : casos) {
        const QString texto = RelatorioDe("actRelPisCofins", EncodeDate(2000, 1, 1), EncodeDate(2030, 12, 31),
                                          [&c](TForm& D) {
                                              auto& d = dynamic_cast<TfrmDlgParamRelPisCofins&>(D);
                                              d.cboTipo->setCurrentIndex(c.Layout);
                                              d.chkTipoNota->setChecked(false);
                                              d.chkCST->setChecked(false);
                                              d.chkNCM->setChecked(!c.NCM.isEmpty());
                                              d.edtNCM->SetText(c.NCM);
                                          });
        ASSERT_FALSE(texto.isEmpty()) << c.Layout << Caixas.Ultima().Texto.toStdString();
        // The analytic layout joins the products: every line's product is registered.
        const QString consulta = QStringLiteral("select ") + c.Contabil + impostos + de +
                                 (c.NCM.isEmpty() ? QString() : QStringLiteral(" and i.cod_ncm = '%1'").arg(c.NCM));
        const QList<double> esperado = Somas(consulta);
        ASSERT_GT(esperado.value(c.Contabil.isEmpty() ? 0 : 1), 0) << consulta.toStdString();
        if (!c.NCM.isEmpty()) { EXPECT_TRUE(texto.contains(QStringLiteral("NCM (Igual à): ") + c.NCM)); }
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("Total Geral") +
                               QStringLiteral("\\s+(-?[\\d.]+,\\d\\d)").repeated(int(esperado.size())))
                .match(texto);
        ASSERT_TRUE(m.hasMatch()) << c.Layout << "\n" << texto.right(2000).toStdString();
        for (int i = 0; i < esperado.size(); ++i)
            EXPECT_NEAR(Numero(m.captured(i + 1)), esperado[i], 0.001) << c.Layout << " " << i;
    }
}

// The item listings from their actions: one "TOTAIS DOS ITENS" per regular
// note of the direction in the period (by entry/exit date), and their line
// values add up to the plain sum of the regular lines of those notes.
TEST_F(TTelasResumosFiscaisTest, ItemListingsTotalTheNotesRegularLines) {
    const struct {
        const char* Acao;
        const char* Tipo;
    } casos[] = {{"actRelListagemItensNFSai", "S"}, {"actRelListagemItensNFEnt", "E"}};
    for (const auto& c : casos) {
        const QString texto = RelatorioDe(c.Acao, EncodeDate(2026, 12, 1), EncodeDate(2026, 12, 31));
        ASSERT_FALSE(texto.isEmpty()) << c.Acao << Caixas.Ultima().Texto.toStdString();
        const QString notas = QStringLiteral(
                                  "from notas n where n.acodempresa = '1' and n.modelo < '70' and n.astatus in ('E', "
                                  "'T') and n.tipo = '%1' and n.dentsaid between '2026-12-01' and '2026-12-31 23:59:59'")
                                  .arg(QLatin1String(c.Tipo));
        const int quantas = Linhas(QStringLiteral("select count(*) ") + notas).toInt();
        ASSERT_GT(quantas, 0) << c.Acao;
        double soma = 0;
        int totais = 0;
        auto it = QRegularExpression(QStringLiteral("TOTAIS DOS ITENS\\s+(-?[\\d.]+,\\d\\d)")).globalMatch(texto);
        while (it.hasNext()) {
            soma += Numero(it.next().captured(1));
            ++totais;
        }
        EXPECT_EQ(totais, quantas) << c.Acao;
        const QList<double> esperado =
            Somas(QStringLiteral("select cast(coalesce(sum(i.vr_liq), 0) * 100 as bigint) from notas_items i where "
                                 "i.astatus = 'E' and i.nota_id in (select n.id ") +
                  notas + u')');
        EXPECT_NEAR(soma, esperado[0], 0.001) << c.Acao;
    }
}

// The movement by printer over the demo's December: both printers, their
// reductions with the COO of each, and the coupons under them.
TEST_F(TTelasResumosFiscaisTest, MovementByPrinterListsTheDemoReductions) {
    const QString texto = RelatorioDe("actRelMovimentoPorECF", EncodeDate(2026, 12, 1), EncodeDate(2026, 12, 31));
    ASSERT_FALSE(texto.isEmpty()) << Caixas.Ultima().Texto.toStdString();
    for (const QString& linha : Linhas(QStringLiteral("select e.marca, lpad(z.cont_ordem_op, 6, '0') from ecf_rz z join "
                                                      "ecf e on (e.id = z.ecf_id) where z.dt_mov between '2026-12-01' "
                                                      "and '2026-12-31'"))
                                    .split(u';')) {
        const QStringList c = linha.split(u':');
        EXPECT_TRUE(texto.contains(c[0])) << linha.toStdString();
        EXPECT_TRUE(texto.contains(c[1])) << linha.toStdString();
    }
    const QString cupons = Linhas(QStringLiteral("select count(*) from notas n join ecf_rz z on (z.id = n.rz_id) where "
                                                 "z.dt_mov between '2026-12-01' and '2026-12-31'"));
    ASSERT_GT(cupons.toInt(), 0);
    EXPECT_EQ(texto.count(QRegularExpression(QStringLiteral("\\n\\s*\\d+\\s+\\d\\d/12/2026\\s+CF\\s"))), cupons.toInt())
        << texto.toStdString();
}

// A period whose end comes before its start: each listing's dialog says so
// in Portuguese and runs nothing.
TEST_F(TTelasResumosFiscaisTest, ListingsRefuseAReversedPeriod) {
    for (const char* acao : {"actRelPisCofins", "actRelListagemItensNFSai", "actRelListagemItensNFEnt",
                             "actRelMovimentoPorECF"}) {
        Caixas.Limpar();
        EXPECT_TRUE(RelatorioDe(acao, EncodeDate(2026, 12, 31), EncodeDate(2026, 12, 1)).isEmpty()) << acao;
        EXPECT_TRUE(Textos.isEmpty()) << acao;
        EXPECT_TRUE(Caixas.Ultima().Texto.contains(QString::fromUtf8("A data final não pode ser anterior à data inicial")))
            << acao << " " << Caixas.Ultima().Texto.toStdString();
    }
}
