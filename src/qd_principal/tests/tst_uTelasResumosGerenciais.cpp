// The management summaries of the hub on the demo database: each action
// opens its dialog, runs the year 2026 and previews its summary, written to
// a PDF; the rows printed equal a plain query over the demo rows.
#include "EstacaoDemo.h"

#include <DateUtils.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <QuickRpt.h>
#include <dm1_ger.h>
#include <dmEmpresas.h>
#include <dmMainFormController.h>
#include <dmUsuarios.h>
#include <uEmpresaAtual.h>
#include <frPeriodo.h>
#include <ztButton.h>

#include <QDir>
#include <QFile>
#include <QScopeGuard>

#include <gtest/gtest.h>

namespace tst_uTelasResumosGerenciais_impl {

class TResumosGerenciaisTest : public TEstacaoDemo {
protected:
    TResumosGerenciaisTest() {
        FDm = std::make_unique<Tdm1>();
        UsuarioLogado->FindByKey(0);
        MainFormController->LerNovidade = [](const QString&) { return false; };
        MainFormController->AplicarPermissoes(*UsuarioLogado);
        QRSetPreviewInterface([this](TQuickRep& Relatorio, bool) {
            const TQRPreparedReport p = Relatorio.Prepare();
            Linhas.clear();
            for (const TQRPreparedPage& pagina : p.Pages)
                for (const TQRBandInstance& b : pagina.Bands) {
                    if (b.Name != QLatin1String("qrbDetail")) continue;
                    QStringList t;
                    for (const TQRPrimitive& i : b.Items)
                        if (i.Kind == TQRPrimitiveKind::Text) t << i.Text;
                    Linhas << t;
                }
            p.ExportToPdf(FPdf);
            const QString fotos = qEnvironmentVariable("QD_FOTOS");
            if (!fotos.isEmpty() && p.PageCount() > 0)
                p.ExportToPng(QDir(fotos).filePath(QFileInfo(FPdf).completeBaseName() + QStringLiteral(".png")), 0);
            ++Previstos;
        });
    }
    ~TResumosGerenciaisTest() override {
        QRSetPreviewInterface(nullptr);
        FDm.reset();
    }
    // The code, count and value of every printed row, as "code:quant:value"
    // with the value in plain decimals, sorted (rows of equal value come in
    // no defined order); Esperado reads a plain query's the same way.
    QString LinhasImpressas() const {
        QStringList r;
        for (const QStringList& l : Linhas)
            r << Linha(l.value(0), l.value(2), QString(l.value(3)).remove(u'.').replace(u',', u'.'));
        r.sort();
        return r.join(u';');
    }
    QString Esperado(const QString& Sql) {
        QStringList r;
        for (const fb::Row& l : Consultar(Sql))
            r << Linha(VarToStr(l.value(0)), VarToStr(l.value(1)), VarToStr(l.value(2)).replace(u',', u'.'));
        r.sort();
        return r.join(u';');
    }
    static QString Linha(const QString& Codigo, const QString& Quant, const QString& Valor) {
        return QStringLiteral("%1:%2:%3").arg(Codigo.trimmed(), Quant.trimmed(),
                                             QString::number(Valor.toDouble(), 'f', 2));
    }

    std::unique_ptr<Tdm1> FDm;
    QdTeste::TModalRoteirizado Modais;
    QList<QStringList> Linhas;
    int Previstos = 0;
    QString FPdf;
};

}  // namespace tst_uTelasResumosGerenciais_impl

using namespace tst_uTelasResumosGerenciais_impl;

TEST_F(TResumosGerenciaisTest, EachSummaryOfTheHubEqualsAPlainQuery) {
    // Demo rows of company 1 in 2026; the plain queries name the rows' code,
    // count and value in their own way.
    const QString notasCompra = QStringLiteral(
        "from notas n join tipos_nota t on t.id = n.tipo_nota_id where n.acodempresa = '1' and t.atipo = '02' and "
        "n.astatus in ('E', 'T') and n.dentsaid >= '2026-01-01' and n.dentsaid < '2027-01-01'");
    const QString itensCompra = QStringLiteral(
        "from notas n join tipos_nota t on t.id = n.tipo_nota_id join notas_items i on i.nota_id = n.id join produtos "
        "p on p.acodempresa = n.acodempresa and p.acodproduto = i.acodproduto left join classes c on c.acodclasse = "
        "p.aclasse where n.acodempresa = '1' and t.atipo = '02' and n.astatus in ('E', 'T') and i.astatus = 'E' and "
        "n.dentsaid >= '2026-01-01' and n.dentsaid < '2027-01-01'");
    const QString valorItem = QStringLiteral(
        "cast(sum(coalesce(i.vr_liq, 0) + coalesce(i.vr_frete, 0) + coalesce(i.vr_seguro, 0) + coalesce(i.vr_despesas, "
        "0) + coalesce(i.vr_icms_st, 0) + coalesce(i.vr_ipi, 0) + coalesce(i.nvaloripi, 0)) as numeric(18,2))");
    // The sales lines: the demo leaves their optional columns empty as the
    // older screens did, each taken as zero.
    const QString itensVenda = QStringLiteral(
        "from notas n left join tipos_nota t on t.id = n.tipo_nota_id join notas_items i on i.nota_id = n.id join "
        "produtos p on p.acodempresa = n.acodempresa and p.acodproduto = i.acodproduto left join classes c on "
        "c.acodclasse = p.aclasse left join subclasses s on s.acodsubclasse = p.asubclasse where n.acodempresa = '1' "
        "and (t.atipo = '01' or t.id is null and n.tipo = 'S' and replace(n.cfop, '.', '') in ('5101','5102','5405','6102','6108')) and n.astatus in ('E', 'T') and i.astatus = 'E' and "
        "n.dvenda >= '2026-01-01' and n.dvenda < '2027-01-01'");
    const QString valorItemVenda = QStringLiteral(
        "cast(sum(coalesce(i.vr_liq, 0) + coalesce(i.vr_frete, 0) + coalesce(i.vr_seguro, 0) + coalesce(i.vr_despesas, "
        "0) + coalesce(i.nvaloripi, 0) + coalesce(i.vr_icms_st, 0)) as numeric(18,2))");
    const QString notasVenda = QStringLiteral(
        "from notas n left join tipos_nota t on t.id = n.tipo_nota_id where n.acodempresa = '1' and (t.atipo = '01' "
        "or t.id is null and n.tipo = 'S' and replace(n.cfop, '.', '') in ('5101','5102','5405','6102','6108')) and n.astatus in ('E', 'T') and n.dvenda >= '2026-01-01' and n.dvenda < "
        "'2027-01-01'");
    const QString pedidos = QStringLiteral(
        "from pedidos p where p.acodempresa = '1' and p.tipo in ('V', 'P', 'S') and p.dataemissao >= '2026-01-01' and "
        "p.dataemissao < '2027-01-01'");
    const QString pagar = QStringLiteral(
        "from contaspagar cp where cp.acodempresa = '1' and cp.status = 'A' and cp.data_vencto >= '2026-01-01' and "
        "cp.data_vencto < '2027-01-01'");
    const struct {
        const char* Acao;
        const char* Titulo;
        QString Sql;
    } casos[] = {
        {"actRelResumoComprasPorFornecedor", "RESUMO DE COMPRAS NO PERIODO POR FORNECEDOR",
         QStringLiteral("select n.acodfornecedor, count(*), cast(sum(n.valor_contabil) as numeric(18,2)) ") +
             notasCompra +
             QStringLiteral(" and exists (select 1 from fornecedor f where f.acodfornecedor = n.acodfornecedor) "
                            "group by 1")},
        {"actRelResumoComprasPorClasse", "RESUMO DE COMPRAS NO PERIODO POR GRUPO DE PRODUTO",
         QStringLiteral("select c.acodclasse, count(*), ") +
             valorItem + u' ' + itensCompra + QStringLiteral(" group by 1")},
        {"actRelResumoComprasPorUF", "RESUMO DE COMPRAS NO PERIODO POR UF",
         QStringLiteral("select n.auf, count(*), cast(sum(n.valor_contabil) as numeric(18,2)) ") + notasCompra +
             QStringLiteral(" group by 1")},
        {"actRelResumoComprasPorFabricante", "RESUMO DE COMPRAS NO PERIODO POR FABRICANTE",
         QStringLiteral("select p.fabricante_id, count(*), ") + valorItem + u' ' + itensCompra +
             QStringLiteral(" group by 1")},
        {"actRelResumoComprasPorSubclasse", "RESUMO DE COMPRAS NO PERIODO POR SUBGRUPO DE PRODUTO",
         QStringLiteral("select s.acodsubclasse, count(*), ") + valorItem + u' ' +
             QString(itensCompra).replace(QStringLiteral(" where "),
                                          QStringLiteral(" left join subclasses s on s.acodsubclasse = p.asubclasse where ")) +
             QStringLiteral(" group by 1")},
        {"actRelResumoVendasPorClasse", "RESUMO DE VENDAS NO PERIODO POR GRUPO DE PRODUTO",
         QStringLiteral("select c.acodclasse, count(*), ") +
             valorItemVenda + u' ' + itensVenda + QStringLiteral(" group by 1")},
        {"actRelResumoVendasPorSubclasse", "RESUMO DE VENDAS NO PERIODO POR SUBGRUPO DE PRODUTO",
         QStringLiteral("select s.acodsubclasse, count(*), ") + valorItemVenda + u' ' + itensVenda + QStringLiteral(" group by 1")},
        {"actRelResumoVendasPorUF", "RESUMO DE VENDAS NO PERIODO POR UF",
         QStringLiteral("select n.auf, count(*), cast(sum(n.valor_contabil) as numeric(18,2)) ") + notasVenda +
             QStringLiteral(" group by 1")},
        {"actRelResumoVendasPorFormaPgto", "RESUMO DE VENDAS NO PERIODO POR FORMA DE PAGAMENTO",
         QStringLiteral("select g.pgto_id, count(*), cast(sum(g.valor) as numeric(18,2)) from notas_pgtos g where "
                        "g.pgto_id <> '80' and g.nota_id in (select n.id ") +
             notasVenda + QStringLiteral(") group by 1")},
        {"actRelResumoPedidosPorStatus", "RESUMO DE PEDIDOS NO PERIODO POR STATUS",
         QStringLiteral("select p.status, count(*), cast(sum(p.valorpedido) as numeric(18,2)) ") + pedidos +
             QStringLiteral(" group by 1")},
        {"actRelResumoPedidosPorVendedor", "RESUMO DE PEDIDOS NO PERIODO POR VENDEDOR",
         QStringLiteral("select p.vendedor_id, count(*), cast(sum(p.valorpedido) as numeric(18,2)) ") + pedidos +
             QStringLiteral(" and p.status <> 'C' and p.vendedor_id in (select acodvendedor from vendedores) "
                            "group by 1")},
        {"actRelResumoContasPagarPorTipoDoc", "RESUMO DE CONTAS A PAGAR NO PERIODO POR TIPO DE DOCUMENTO",
         QStringLiteral("select cp.tipo_doc, count(*), cast(sum(coalesce(cp.valor_nominal, 0) - "
                        "coalesce(cp.vr_abatimento, 0)) as numeric(18,2)) ") +
             pagar + QStringLiteral(" group by 1")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Acao);
        Previstos = 0;
        FPdf = Pasta.Arquivo(QString::fromLatin1(c.Acao).mid(3) + QStringLiteral(".pdf"));
        Modais.Esperar([](TForm& Dialogo) {
            auto* periodo = Dialogo.findChild<TfmePeriodo*>();
            periodo->SetDataInicial(QVariant::fromValue(TDateTime(EncodeDate(2026, 1, 1))));
            periodo->SetDataFinal(QVariant::fromValue(TDateTime(EncodeDate(2026, 12, 31))));
            Dialogo.findChild<TztButton*>(QStringLiteral("btnOk"))->Click();
            return int(mrCancel);
        });
        ASSERT_TRUE(MainFormController->Acao(QString::fromLatin1(c.Acao))->Execute());
        ASSERT_EQ(Previstos, 1);
        const QString esperado = Esperado(c.Sql);
        EXPECT_FALSE(esperado.isEmpty());
        EXPECT_EQ(LinhasImpressas(), esperado);
        const QString texto = QdTeste::TextoDoPdf(FPdf);
        EXPECT_TRUE(texto.contains(QString::fromUtf8(c.Titulo))) << texto.toStdString();
        const QString fotos = qEnvironmentVariable("QD_FOTOS");
        if (!fotos.isEmpty()) QFile::copy(FPdf, QDir(fotos).filePath(QFileInfo(FPdf).fileName()));
    }
}

// The same summaries for each company of the demo, the branch switched to
// as the user switches: its own lines only, equal to a plain query of them;
// a line whose product the branch's registry lacks was sold all the same.
TEST_F(TResumosGerenciaisTest, EachCompanysLineSummariesEqualAPlainQuery) {
    const auto restaurar = qScopeGuard([] { EmpresaAtual->FindByKey(QStringLiteral("1")); });
    for (const char* empresa : {"1", "2"}) {
        SCOPED_TRACE(empresa);
        ASSERT_TRUE(EmpresaAtual->FindByKey(QLatin1String(empresa)));
        ASSERT_EQ(DadosEmpresaAtual().Codigo, QLatin1String(empresa));
        const QString itens = QStringLiteral(
            "from notas n join tipos_nota t on t.id = n.tipo_nota_id join notas_items i on i.nota_id = n.id left join "
            "produtos p on p.acodempresa = n.acodempresa and p.acodproduto = i.acodproduto left join classes c on "
            "c.acodclasse = p.aclasse left join subclasses s on s.acodsubclasse = p.asubclasse where n.acodempresa = "
            "'%1' and t.atipo = '%2' and n.astatus in ('E', 'T') and i.astatus = 'E' and n.%3 >= '2026-01-01' and "
            "n.%3 < '2027-01-01' group by 1");
        const QString venda = QStringLiteral(
            ", count(*), cast(sum(coalesce(i.vr_liq, 0) + coalesce(i.vr_frete, 0) + coalesce(i.vr_seguro, 0) + "
            "coalesce(i.vr_despesas, 0) + coalesce(i.nvaloripi, 0) + coalesce(i.vr_icms_st, 0)) as numeric(18,2)) ");
        const QString compra = QStringLiteral(
            ", count(*), cast(sum(coalesce(i.vr_liq, 0) + coalesce(i.vr_frete, 0) + coalesce(i.vr_seguro, 0) + "
            "coalesce(i.vr_despesas, 0) + coalesce(i.vr_icms_st, 0) + coalesce(i.vr_ipi, 0) + coalesce(i.nvaloripi, "
            "0)) as numeric(18,2)) ");
        // A note without type going out is a sale too.
        const QString vendas = itens.arg(QLatin1String(empresa), QStringLiteral("01"), QStringLiteral("dvenda"))
                                   .replace(QStringLiteral("from notas n join tipos_nota t"),
                                            QStringLiteral("from notas n left join tipos_nota t"))
                                   .replace(QStringLiteral("t.atipo = '01'"),
                                            QStringLiteral("(t.atipo = '01' or t.id is null and n.tipo = 'S' and replace(n.cfop, '.', '') in ('5101','5102','5405','6102','6108'))"));
        const QString compras = itens.arg(QLatin1String(empresa), QStringLiteral("02"), QStringLiteral("dentsaid"));
        const struct {
            const char* Acao;
            QString Sql;
        } casos[] = {
            {"actRelResumoVendasPorClasse", QStringLiteral("select c.acodclasse") + venda + vendas},
            {"actRelResumoVendasPorSubclasse", QStringLiteral("select s.acodsubclasse") + venda + vendas},
            {"actRelResumoComprasPorClasse", QStringLiteral("select c.acodclasse") + compra + compras},
            {"actRelResumoComprasPorSubclasse", QStringLiteral("select s.acodsubclasse") + compra + compras},
        };
        for (const auto& c : casos) {
            SCOPED_TRACE(c.Acao);
            Previstos = 0;
            Linhas.clear();
            FPdf = Pasta.Arquivo(QString::fromLatin1(c.Acao).mid(3) + QLatin1String(empresa) + QStringLiteral(".pdf"));
            Modais.Esperar([](TForm& Dialogo) {
                auto* periodo = Dialogo.findChild<TfmePeriodo*>();
                periodo->SetDataInicial(QVariant::fromValue(TDateTime(EncodeDate(2026, 1, 1))));
                periodo->SetDataFinal(QVariant::fromValue(TDateTime(EncodeDate(2026, 12, 31))));
                Dialogo.findChild<TztButton*>(QStringLiteral("btnOk"))->Click();
                return int(mrCancel);
            });
            ASSERT_TRUE(MainFormController->Acao(QString::fromLatin1(c.Acao))->Execute());
            ASSERT_EQ(Previstos, 1);
            EXPECT_EQ(LinhasImpressas(), Esperado(c.Sql));
        }
    }
}
