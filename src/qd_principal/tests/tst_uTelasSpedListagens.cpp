// The tax-parameter listings opened from their hub actions on the demo
// database: the NCM listing and the product listing run from their dialogs
// (which stay open for the next listing and refuse bad input keeping what
// was typed), the PIS/COFINS summary from the period dialog over a note of
// the test's own; what each PDF shows is what a plain query gives.
#include "RelatoriosDemo.h"

#include <CustomEdit.h>
#include <fmDlgParamListagensTributarias.h>

#include <QCheckBox>
#include <QComboBox>

namespace tst_uTelasSpedListagens_impl {

class TSpedListagensTest : public TRelatoriosDemoTest {
protected:
    // Runs Acao; its dialog gets each step in turn, Ok clicked after each,
    // then is closed. Textos holds what every Ok printed.
    template <class D>
    void Dialogo(const char* Acao, const QString& Nome, const std::vector<std::function<void(D&)>>& Passos) {
        Textos.clear();
        FModal.Esperar([&](TForm& f) {
            auto& d = dynamic_cast<D&>(f);
            for (size_t i = 0; i < Passos.size(); ++i) {
                FNome = Nome + QString::number(i + 1);
                Passos[i](d);
                FotografarWidget(f, QStringLiteral("hub_") + FNome);
                f.findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
            }
            return int(mrCancel);
        });
        ASSERT_TRUE(MainFormController->Acao(QString::fromLatin1(Acao))->Execute());
    }
    // The active products of the official NCMs starting with Prefixo, by a plain query.
    QStringList Produtos(const QString& Prefixo) {
        QStringList l;
        for (const fb::Row& r :
             Consultar(QStringLiteral("select p.adescricao from produtos p join tabela_ncm t on (t.codigo = p.class_fiscal) "
                                      "where p.acodempresa = '1' and p.linativo = 'F' and t.tabela_oficial = 'T' and "
                                      "t.codigo starting with :p order by p.acodproduto"),
                       {{QStringLiteral("p"), Prefixo}}))
            l << r.value(0).toString().trimmed();
        return l;
    }
    QdTeste::TCaixasRoteirizadas FCaixas;
};

}  // namespace tst_uTelasSpedListagens_impl

using namespace tst_uTelasSpedListagens_impl;

// Official codes with their products, then in the same dialog the code the
// shop added, flagged as not official.
TEST_F(TSpedListagensTest, ListagemNCMPelaAcao) {
    Dialogo<TfrmDlgParamListagemNCM>(
        "actRelListagemNCM", QStringLiteral("listagem_ncm"),
        {[](TfrmDlgParamListagemNCM& d) {
             EXPECT_EQ(d.Caption(), QStringLiteral("Listagem de NCM's"));
             d.edtFiltro->SetText(QStringLiteral("8205"));
             d.cbxStatus->setCurrentIndex(1);
             d.cbxTipo->setCurrentIndex(1);
             d.chkApenasLigados->setChecked(true);
         },
         [](TfrmDlgParamListagemNCM& d) {
             d.cbxStatus->setCurrentIndex(2);
             d.cbxTipo->setCurrentIndex(0);
             d.chkApenasLigados->setChecked(false);
         }});
    ASSERT_EQ(Textos.size(), 2);
    const QString& oficiais = Textos[0];
    EXPECT_TRUE(oficiais.contains(QStringLiteral("LISTAGEM DE NCM DOS PRODUTOS"))) << oficiais.toStdString();
    const QStringList produtos = Produtos(QStringLiteral("8205"));
    ASSERT_FALSE(produtos.isEmpty());
    for (const QString& p : produtos) EXPECT_TRUE(oficiais.contains(p)) << p.toStdString();
    EXPECT_TRUE(oficiais.contains(QStringLiteral("Qtde de itens listados: %1").arg(produtos.size())))
        << oficiais.toStdString();
    EXPECT_TRUE(oficiais.contains(QStringLiteral("Resumo dos códigos CST listados"))) << oficiais.toStdString();
    EXPECT_TRUE(oficiais.contains(QRegularExpression(QStringLiteral("49\\s+0,00%\\s+49\\s+0,00%"))));
    EXPECT_FALSE(oficiais.contains(QStringLiteral("82059900")));

    const QString& proprios = Textos[1];
    EXPECT_TRUE(proprios.contains(QRegularExpression(QStringLiteral("82059900\\s+FERRAMENTAS AVULSAS.*01\\s+0,00%\\s+01\\s+7,60%.*Não"))))
        << proprios.toStdString();
    EXPECT_FALSE(proprios.contains(QStringLiteral("82054000")));
    EXPECT_TRUE(proprios.contains(QStringLiteral("Qtde de itens listados: 1")));
}

// A bad CST ICMS and an unknown NCM are refused with their messages and list
// nothing, what was typed kept; fixed, the NCM's products are listed.
TEST_F(TSpedListagensTest, ProdutosEParametrosPelaAcaoRecusaEntradaRuim) {
    Dialogo<TfrmDlgParamRelListagemProdParamTrib>(
        "actRelListagemProdParamTrib", QStringLiteral("produtos_param_trib"),
        {[](TfrmDlgParamRelListagemProdParamTrib& d) {
             EXPECT_EQ(d.cbxCstPis->itemText(0), QStringLiteral("(Todos)"));
             EXPECT_TRUE(d.cbxCstPis->findText(QStringLiteral("01-Operação Tributável"), Qt::MatchStartsWith) > 0);
             d.edtCstIcms->SetText(QStringLiteral("960"));
         },
         [this](TfrmDlgParamRelListagemProdParamTrib& d) {
             EXPECT_EQ(FCaixas.Ultima().Titulo, QStringLiteral("CST ICMS - Origem da mercadoria"));
             EXPECT_EQ(d.edtCstIcms->Text(), QStringLiteral("960"));
             d.edtCstIcms->SetText(QStringLiteral("099"));
         },
         [this](TfrmDlgParamRelListagemProdParamTrib& d) {
             EXPECT_EQ(FCaixas.Ultima().Titulo, QStringLiteral("CST ICMS"));
             d.edtCstIcms->SetText(QString());
             d.chkNCM->setChecked(true);
             d.edtNCM->SetText(QStringLiteral("99999999"));
         },
         [this](TfrmDlgParamRelListagemProdParamTrib& d) {
             EXPECT_EQ(FCaixas.Ultima().Texto,
                       QStringLiteral("Informe um NCM válido ou desmarque a opção correspondente e tente novamente."));
             EXPECT_EQ(d.edtNCM->Text(), QStringLiteral("99999999"));
             EXPECT_TRUE(d.chkNCM->isChecked());
             d.edtNCM->SetText(QStringLiteral("82054000"));
         }});
    ASSERT_EQ(Textos.size(), 1);
    const QString& texto = Textos[0];
    EXPECT_TRUE(texto.contains(QStringLiteral("LISTAGEM DE PRODUTOS E PARAMETROS TRIBUTARIOS"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(
        QRegularExpression(QStringLiteral("Filtros aplicados:\\s+Código NCM: 82054000; Ordenado por: Código NCM"))))
        << texto.toStdString();
    const QStringList produtos = Produtos(QStringLiteral("82054000"));
    ASSERT_FALSE(produtos.isEmpty());
    for (const QString& p : produtos) EXPECT_TRUE(texto.contains(p)) << p.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("F - Subst Trib."))) << texto.toStdString();
}

// Two CSTs of one NCM on a note of the period: two lines, the code once; the
// totals are the plain query's over every regular note of company 1.
TEST_F(TSpedListagensTest, ResumoPisCofinsPorNCMPelaAcao) {
    Executar(QStringLiteral("insert into notas (id, acodempresa, tipo, especie, modelo, serie, documento, astatus, "
                            "dvenda) values (990001, '1', 'S', 'N', '55', '1', 990001, 'E', :d)"),
             {{QStringLiteral("d"), QDateTime(Fim, QTime(10, 0))}});
    struct {
        const char* Cst;
        double Base;
    } const itens[] = {{"01", 100}, {"01", 100}, {"06", 80}};
    for (const auto& i : itens)
        Executar(QStringLiteral("insert into notas_items (nota_id, astatus, acodproduto, cod_ncm, cst_pis, perc_pis, "
                                "perc_cofins, vr_base_pis, vr_pis, vr_base_cofins, vr_cofins) values (990001, 'E', "
                                "'100001', '82054000', :c, 1.65, 7.6, :b, :b * 0.0165, :b, :b * 0.076)"),
                 {{QStringLiteral("c"), QLatin1String(i.Cst)}, {QStringLiteral("b"), i.Base}});
    const QString itensRegulares = QStringLiteral(
        "select cast(coalesce(sum(%1), 0) as double precision) from notas_items ni join notas n on (ni.nota_id = n.id) "
        "join tabela_ncm t on (t.codigo = ni.cod_ncm) where n.acodempresa = '1' and n.dvenda between :i and :f and "
        "n.modelo > '00' and n.modelo < '78' and n.especie <> 'R' and n.astatus in ('E','T') and ni.astatus = 'E'");
    Conferir({"actRelResumoPisCofinsPorNCM",
              "resumo_pis_cofins_ncm",
              {},
              false,
              {{QStringLiteral("Totais:\\s+%1"), itensRegulares.arg(QStringLiteral("ni.vr_base_pis"))},
               {QStringLiteral("Totais:\\s+[\\d.,]+\\s+%1"), itensRegulares.arg(QStringLiteral("ni.vr_pis"))},
               {QStringLiteral("Totais:(\\s+[\\d.,]+){3}\\s+%1"), itensRegulares.arg(QStringLiteral("ni.vr_cofins"))}},
              "RESUMO DE DOCUMENTOS FISCAIS POR NCM E CST (PIS/COFINS)"});
    ASSERT_EQ(Textos.size(), 1);
    const QString& texto = Textos[0];
    EXPECT_EQ(texto.count(QStringLiteral("82054000")), 1) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("01\\s+200,00\\s+1,65\\s+3,30\\s+200,00\\s+7,60\\s+15,20"))))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("06\\s+80,00\\s+1,65\\s+1,32"))))
        << texto.toStdString();
}
