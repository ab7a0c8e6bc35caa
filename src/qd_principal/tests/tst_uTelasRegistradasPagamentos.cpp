#include "../../qd_configuracoes_telas/tests/BancoCredenciais.h"

#include <CustomEdit.h>
#include <Math.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <TeEngine.h>
#include <dmMainFormController.h>
#include <dmPerfisPgto.h>
#include <dmUsuarios.h>
#include <fmCadPerfisPgto.h>
#include <repFichaCliente.h>
#include <uTelasRegistradas.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>

#include <QApplication>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

namespace tst_uTelasRegistradasPagamentos_impl {

// The hub with the screens registered as the start-up does, on the demo
// database; the profiles' action asks for the right of the fixed payments.
class TTelasPagamentosTest : public TBancoCredenciais {
protected:
    TTelasPagamentosTest() {
        Executar(QStringLiteral("update or insert into cadprog (acodprograma, adescprograma) values (:p, :p) "
                                "matching (acodprograma)"),
                 {{QStringLiteral("p"), QStringLiteral("PAGAMENTOSFIXOS")}});
        NovoUsuario(90, QStringLiteral("GERENTE"));
        RegistrarTelas(Hub);
        Hub.AplicarPermissoes(Direitos("TTTTTT", 90));
    }
    template <class T>
    static T* Aberta(const QString& Nome) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == Nome) return dynamic_cast<T*>(w);
        return nullptr;
    }
    TMainFormController Hub;
    QdTeste::TCaixasRoteirizadas Caixas;
};

}  // namespace tst_uTelasRegistradasPagamentos_impl

using namespace tst_uTelasRegistradasPagamentos_impl;

// The demo's wholesale profile opens by its code with its three conditions,
// and a changed term is saved.
TEST_F(TTelasPagamentosTest, ThePaymentProfilesRegistryOpensLoadsAndSaves) {
    ASSERT_TRUE(Hub.Acao(QStringLiteral("actAbrirCadPerfisPgtos"))->Execute());
    std::unique_ptr<TfrmCadPerfisPgto> tela(Aberta<TfrmCadPerfisPgto>(QStringLiteral("frmCadPerfisPgto")));
    ASSERT_NE(tela, nullptr);
    tela->show();
    ASSERT_TRUE(QdTeste::Ativar(tela.get()));
    tela->edtCodigo->setFocus();
    tela->edtCodigo->selectAll();
    QTest::keyClicks(tela->edtCodigo, QStringLiteral("2"));
    QTest::keyClick(tela->edtCodigo, Qt::Key_Tab);
    ASSERT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    EXPECT_EQ(tela->edtDescricao->text(), QStringLiteral("ATACADO A PRAZO"));
    TClientDataSet& itens = tela->PerfisPgto()->Items();
    QStringList linhas;
    for (itens.First(); !itens.Eof(); itens.Next())
        linhas << itens.FieldByName(QStringLiteral("FORMA_PGTO_ID")).DisplayText() + u'/' +
                      itens.FieldByName(QStringLiteral("PRAZO_ID")).DisplayText();
    EXPECT_EQ(linhas,
              (QStringList{"BOLETO BANCARIO/30 DIAS", "BOLETO BANCARIO/30/60/90 DIAS", "CARTAO DE CREDITO/A VISTA"}));
    FotografarWidget(*tela, QStringLiteral("demo_perfis_pgto"));
    itens.First();
    itens.Edit();
    itens.FieldByName(QStringLiteral("PRAZO_ID")).SetText(QStringLiteral("A VISTA"));
    itens.Post();
    tela->AtualizarAcoes();
    tela->actDataSetPost->Execute();
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Registro gravado com sucesso"));
    EXPECT_EQ(
        Consultar(QStringLiteral("select prazo_id from perfis_pgto_items where id = 3")).value(0).value(0).toInt(), 1);
}

// The firm customer's sheet from the demo's year of sales: twelve months
// back from December, the months without sales at zero, the pie's shares,
// as a PDF.
TEST_F(TTelasPagamentosTest, TheRecordSheetOfTheDemoFirmCustomer) {
    TqrFichaCliente ficha;
    ficha.SetTitulo(QStringLiteral("FICHA DO CLIENTE"));
    ficha.CodCliente = 3;
    const TQRPreparedReport r = ficha.Prepare();
    QStringList textos;
    for (const TQRPreparedPage& p : r.Pages)
        for (const TQRBandInstance& b : p.Bands)
            for (const TQRPrimitive& i : b.Items)
                if (i.Kind == TQRPrimitiveKind::Text) textos << i.Text;
    const QString t = textos.join(u'|');
    for (const char* esperado :
         {"CNPJ:|11222333000181", "Dez/26|Nov/26|Out/26|Set/26|Ago/26|Jul/26|Jun/26|Mai/26|Abr/26|Mar/26|Fev/26|Jan/26",
          "760,00|1.240,00|1.320,00|4.050,00|0,00|2.210,00|1.475,90|3.120,00|980,00|0,00|2.340,50|1.850,00",
          "Pagos em dia|2|4.190,50|Pagos com atraso|1|3.161,60",
          "BOLETO BANCARIO      9.520,50|CARTAO DE CREDITO      2.715,90|CARTAO DE DEBITO      1.320,00|CHEQUE      "
          "4.050,00|DINHEIRO      3.950,00"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(esperado))) << esperado << " in " << t.toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("TROCO")));
    QStringList fatias;
    for (const TChartPoint& p : ficha.qrcFormasPgto->Chart.Series.at(0).Points)
        fatias << p.Label + u' ' + FormatFloat(QStringLiteral("0.0"), p.Value);
    EXPECT_EQ(fatias, (QStringList{"BOLETO BANCARIO 44,2", "CARTAO DE CREDITO 12,6", "CARTAO DE DEBITO 6,1",
                                   "CHEQUE 18,8", "DINHEIRO 18,3"}));
    QdTeste::TPastaTemporaria pasta;
    r.ExportToPdf(pasta.Arquivo(QStringLiteral("ficha.pdf")));
    EXPECT_TRUE(QFile::exists(pasta.Arquivo(QStringLiteral("ficha.pdf"))));
    if (const QString fotos = qEnvironmentVariable("QD_FOTOS"); !fotos.isEmpty())
        r.ExportToPng(fotos + QStringLiteral("/ficha_cliente_demo.png"), 0, 96);
}
