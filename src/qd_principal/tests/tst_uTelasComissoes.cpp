// The commission screens on the demo database, opened by the hub's actions
// as user 0 opens them: Carlos's and Paula's invoices of the demo year, the
// open December ones waiting for the closing, Carlos's holding invoice and
// his invoices at the Valinhos branch; the seller registry's card.
#include "HubDemo.h"

#include "../../qd_telas_base/tests/RelatoriosPrevistos.h"

#include <CustomEdit.h>
#include <DateUtils.h>
#include <Math.h>
#include <QdFotos.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmVendedores.h>
#include <fmCadVendedores.h>
#include <fmDlgFechamentoFaturasComissoes.h>
#include <fmDlgParamRelComissoes.h>
#include <fmDlgParamRelComissoesServicosMercadoriasSintetico.h>
#include <fmDlgParamRelComissoesVendCorrServicosMercadoriasSeparado.h>
#include <fmDlgParamRelFaturaComissoes.h>
#include <frPeriodo.h>
#include <ztButton.h>

#include <QCheckBox>
#include <QPointer>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace tst_uTelasComissoes_impl {

using QdRelatorios::Bandas;
using QdRelatorios::Previstos;
using QdRelatorios::TPrevisto;

class TTelasComissoesTest : public THubDemo {
protected:
    ~TTelasComissoesTest() override { delete FCadastro.data(); }
    // Runs the action whose modal dialog Roteiro drives; the dialog is
    // cancelled when the script ends.
    template <class T>
    void NoDialogo(const char* Acao, const std::function<void(T&)>& Roteiro) {
        bool aberto = false;
        Modais.Esperar([&](TForm& F) {
            auto* d = dynamic_cast<T*>(&F);
            EXPECT_TRUE(d) << Acao << " opened " << F.objectName().toStdString();
            if (d) {
                aberto = true;
                Roteiro(*d);
            }
            return int(mrCancel);
        });
        ASSERT_TRUE(MainFormController->Acao(QString::fromLatin1(Acao))->Execute()) << Acao;
        EXPECT_TRUE(aberto) << Acao;
    }
    static void Ok(TForm& F) { F.findChild<TztButton*>(QStringLiteral("btnOk"))->click(); }
    QString Soma(const QString& Sql) {
        return FormatFloat(QStringLiteral(",0.00"), Consultar(Sql).value(0).value(0).toDouble());
    }

    QdTeste::TModalRoteirizado Modais;
    QPointer<TForm> FCadastro;
};

}  // namespace tst_uTelasComissoes_impl

using namespace tst_uTelasComissoes_impl;

// The closing lists the open invoices with launches whose period ended or
// has no end, each with the sum of its launches; Ok closes every chosen one
// into its payable and empties the list.
TEST_F(TTelasComissoesTest, ClosingFromItsActionClosesTheDemoInvoices) {
    // In cents, as the engine gives them.
    QStringList pendentes = Linhas(QStringLiteral(
        "select f.numero, cast(sum(l.valor) * 100 as integer) from tbl_comissoes_fatura f join tbl_comissoes_lanc l "
        "on l.comissoes_fatura_id = f.id where f.acodempresa = '1' and f.status = 'A' and (f.dt_fin < current_date or "
        "f.dt_fin is null) group by f.numero, f.id")).split(u';');
    pendentes.sort();
    ASSERT_TRUE(pendentes.contains(QStringLiteral("005-202612/I:740"))) << pendentes.join(u' ').toStdString();
    NoDialogo<TfrmDlgFechamentoFaturasComissoes>("actAbrirFechamentoFaturasComissoes", [&](auto& d) {
        QStringList lista;
        for (d.cdsFaturas.First(); !d.cdsFaturas.Eof(); d.cdsFaturas.Next())
            lista << d.cdsFaturas.FieldByName(QStringLiteral("NUMERO")).AsString() + u':' +
                         QString::number(qRound64(d.cdsFaturas.FieldByName(QStringLiteral("VALOR")).AsCurrency().ToDouble() * 100));
        lista.sort();
        EXPECT_EQ(lista, pendentes);
        EXPECT_EQ(d.edtDataVencimento->AsDateTime(), Date() + 1);
        FotografarWidget(d, QStringLiteral("demo_FechamentoFaturasComissoes"));
        Ok(d);
        EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8("Operação realizada com sucesso"));
        EXPECT_EQ(d.cdsFaturas.RecordCount(), 0);
    });
    // Paula's December invoice: closed, her payable due tomorrow.
    EXPECT_EQ(Linhas(QStringLiteral("select f.status, p.documento, p.desdobramento, p.tipo_doc, "
                                    "cast(p.valor_nominal * 100 as integer) from tbl_comissoes_fatura f join "
                                    "contaspagar p on p.id = f.contas_pagar_id where f.numero = '005-202612/I'")),
              QStringLiteral("F:005-202612:I:O:740"));
    EXPECT_EQ(Linhas(QStringLiteral("select count(*) from tbl_comissoes_fatura f where f.acodempresa = '1' and "
                                    "f.status = 'A' and exists "
                                    "(select 1 from tbl_comissoes_lanc l where l.comissoes_fatura_id = f.id) and "
                                    "(f.dt_fin < current_date or f.dt_fin is null)")),
              QStringLiteral("0"));
}

// The invoice report by number from the dialog of its action: Carlos's
// November with its orders, launches and the commissions' total equal to a
// plain sum; the branch's number prints nothing in the head office; the
// instalment report of Carlos's holding invoice.
TEST_F(TTelasComissoesTest, InvoiceReportsFromTheirAction) {
    QList<TPrevisto> fatura, filial, parcelas;
    NoDialogo<TfrmDlgParamRelFaturaComissoes>("actAbrirRelFaturaComissoes", [&](auto& d) {
        FotografarWidget(d, QStringLiteral("demo_DlgParamRelFaturaComissoes"));
        d.edtNumero->SetText(QStringLiteral("001-202611/A"));
        fatura = Previstos(Pasta.Caminho(), QStringLiteral("demo_FaturaComissoes"), [&] { Ok(d); });
        d.edtNumero->SetText(QStringLiteral("001-202611/B"));
        filial = Previstos(Pasta.Caminho(), QStringLiteral("demo_FaturaComissoesFilial"), [&] { Ok(d); });
        d.rbParcelada->setChecked(true);
        d.edtVendedor->SetText(QStringLiteral("1"));
        d.edtVendedorExit();
        EXPECT_EQ(d.edtNomeVendedor->Text(), QStringLiteral("CARLOS ALBERTO DE SOUZA"));
        parcelas = Previstos(Pasta.Caminho(), QStringLiteral("demo_FaturaComissoesCR"), [&] { Ok(d); });
    });
    ASSERT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    ASSERT_EQ(fatura.size(), 1);
    EXPECT_TRUE(fatura[0].Texto.contains(QStringLiteral("001 - CARLOS ALBERTO DE SOUZA"))) << fatura[0].Texto.toStdString();
    EXPECT_TRUE(fatura[0].Texto.contains(QStringLiteral("01/11/2026 a 30/11/2026")));
    EXPECT_TRUE(fatura[0].Texto.contains(QStringLiteral("Fechada")));
    // The orders with launches and the launch without order, one line each.
    EXPECT_EQ(QString::number(Bandas(fatura[0].Preparado, QStringLiteral("qrbDetail")).size()),
              Linhas(QStringLiteral("select count(distinct coalesce(pedido_id, 0)) from tbl_comissoes_lanc where "
                                    "comissoes_fatura_id = 111")));
    EXPECT_TRUE(Bandas(fatura[0].Preparado, QStringLiteral("qrbSummary"))
                    .value(0)
                    .contains(QStringLiteral("Total Comiss:|") +
                              Soma(QStringLiteral("select cast(sum(valor) as double precision) from tbl_comissoes_lanc "
                                                  "where comissoes_fatura_id = 111 and pedido_id is not null"))
                                  .remove(u'.')))
        << Bandas(fatura[0].Preparado, QStringLiteral("qrbSummary")).join(u'\n').toStdString();
    ASSERT_EQ(filial.size(), 1);
    EXPECT_FALSE(filial[0].Texto.contains(QStringLiteral("CARLOS"))) << filial[0].Texto.toStdString();
    ASSERT_EQ(parcelas.size(), 1);
    EXPECT_TRUE(Bandas(parcelas[0].Preparado, QStringLiteral("qrbSummary"))
                    .value(0)
                    .contains(QStringLiteral("Total|") +
                              Soma(QStringLiteral("select cast(sum(l.valor) as double precision) from "
                                                  "tbl_comissoes_lanc l join tbl_comissoes_fatura f on f.id = "
                                                  "l.comissoes_fatura_id where f.numero = '001-000000/A' and "
                                                  "f.acodempresa = '1'"))))
        << Bandas(parcelas[0].Preparado, QStringLiteral("qrbSummary")).join(u'\n').toStdString();
}

// The seller card from the registry's print action: the demo's broker
// Helena with her registration data under the card's captions.
TEST_F(TTelasComissoesTest, SellerCardFromTheRegistry) {
    ASSERT_TRUE(MainFormController->Acao(QStringLiteral("actAbrirCadVendedores"))->Execute());
    auto* f = Aberta<TfrmCadVendedores>("frmCadVendedores");
    ASSERT_TRUE(f);
    FCadastro = f;
    ASSERT_TRUE(f->Vendedores().FindByKey(1500));
    f->edtCodigo->SetText(QStringLiteral("1500"));
    f->AtualizarAcoes();
    const QList<TPrevisto> p =
        Previstos(Pasta.Caminho(), QStringLiteral("demo_FichaVendedor"), [f] { f->actImprimir->Execute(); });
    ASSERT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    ASSERT_EQ(p.size(), 1);
    const QString t = p[0].Texto.simplified();
    for (const char* e : {"FICHA DO VENDEDOR / CORRETOR", "DADOS CADASTRAIS DO VENDEDOR / CORRETOR", "CODIGO: 1500",
                          "NOME: HELENA MARTINS COSTA", "APELIDO: HELENA", "TIPO: CORRETOR", "TIPO DE PESSOA: FISICA",
                          "ENDEREÇO: RUA BARÃO DE JAGUARA, 1200", "CEP: 13015-001", "CPF: 111.444.777-35",
                          "E-MAIL: helena@example.com.br"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(e))) << e << " in " << t.toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("VENDEDOR INATIVO")));
}

// The commission report dialog previews the report its options choose (its
// action shows only for customer 4, which runs another report, so the
// dialog is opened as the hub's opener opens it); the services and parts
// reports from their actions, with the demo year, print the sellers'
// totals, and the service-order dialog opens.
TEST_F(TTelasComissoesTest, CommissionReportDialogsFromTheirActions) {
    QList<TPrevisto> comissoes, separados;
    const TDateTime inicio = EncodeDate(YearOf(Date()), 1, 1), fim = EncodeDate(YearOf(Date()), 12, 31);
    Modais.Esperar([&](TForm& F) {
        auto& d = dynamic_cast<TfrmDlgParamRelComissoes&>(F);
        EXPECT_EQ(d.Opcoes(), 7);
        d.fmePeriodo1->SetDataInicial(QVariant::fromValue(inicio));
        d.fmePeriodo1->SetDataFinal(QVariant::fromValue(fim));
        FotografarWidget(d, QStringLiteral("demo_DlgParamRelComissoes"));
        comissoes = Previstos(Pasta.Caminho(), QStringLiteral("demo_Comissoes"), [&] { Ok(d); });
        return int(mrCancel);
    });
    TfrmDlgParamRelComissoes::Exibir();
    ASSERT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    ASSERT_EQ(comissoes.size(), 1);
    EXPECT_TRUE(comissoes[0].Texto.contains(QString::fromUtf8("COMISSÃO SOBRE VENDAS VISTA/PRAZO (ANALÍTICO)")));

    NoDialogo<TfrmDlgParamRelComissoesVendCorrServicosMercadoriasSeparado>(
        "actRelComissoesVendCorrPedServicosPecasSeparado", [&](auto& d) {
            d.fmePeriodo1->SetDataInicial(QVariant::fromValue(inicio));
            d.fmePeriodo1->SetDataFinal(QVariant::fromValue(fim));
            FotografarWidget(d, QStringLiteral("demo_DlgParamRelComissoesVendCorrServicosMercadoriasSeparado"));
            separados = Previstos(Pasta.Caminho(), QStringLiteral("demo_ComissoesMercadoriasServicos"), [&] { Ok(d); });
        });
    ASSERT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    ASSERT_EQ(separados.size(), 1);
    EXPECT_FALSE(Bandas(separados[0].Preparado, QStringLiteral("qrbSummary")).isEmpty());

    NoDialogo<TfrmDlgParamRelComissoesServicosMercadoriasSintetico>(
        "actRelComissoesVendCorrServServicosPecasSeparado", [&](auto& d) {
            EXPECT_EQ(d.lblTipoParticipante->text(), QStringLiteral("Recepcionista:"));
            FotografarWidget(d, QStringLiteral("demo_DlgParamRelComissoesServicosMercadoriasSintetico"));
        });
}
