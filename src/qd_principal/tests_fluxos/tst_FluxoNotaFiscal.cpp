// A day's sale, as the shop's administrator makes it: he logs on, opens the
// NF-e sale screen from the menu, types the demo order 16100 settled at the
// cash, checks its lines and clicks Gravar; the fake SEFAZ authorises the
// note and the DANFE comes out as a PDF that carries the note's key.
#include "FluxoPrograma.h"
#include "SefazEmissaoTeste.h"

#include <dmConfig.h>
#include <fmEmiNFeSaiVenda.h>
#include <uVarConst.h>

#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>

namespace tst_FluxoNotaFiscal_impl {

class TFluxoNotaFiscal : public TFluxoPrograma {
protected:
    TFluxoNotaFiscal() : TFluxoPrograma("nfe") {}
};

}  // namespace tst_FluxoNotaFiscal_impl

using namespace tst_FluxoNotaFiscal_impl;

TEST_F(TFluxoNotaFiscal, TheDemoOrderBecomesAnAuthorisedNFeWhoseDANFECarriesItsKey) {
    SefazEmissaoTeste::TEstacao estacao;
    estacao.Ligar(Pasta.Arquivo(QStringLiteral("estacao_sefaz.ini")));
    auto desligar = qScopeGuard([&] { estacao.Desligar(); });
    GetLocalConfig().SetPastaSchemasNFe(QCoreApplication::applicationDirPath() + QStringLiteral("/esquemas"));
    // The schemas in force (PL_009) refuse the tax-reform groups.
    ConfiguracaoAplicacao->SetBoolean(QStringLiteral("fiscal.enviar_tags_reforma_tributaria"), false);
    auto reforma = qScopeGuard(
        [] { ConfiguracaoAplicacao->SetBoolean(QStringLiteral("fiscal.enviar_tags_reforma_tributaria"), true); });

    ASSERT_TRUE(Entrar(QStringLiteral("0"), QStringLiteral("admin")));
    Passo(QStringLiteral("janela_principal"));
    auto* venda = Abrir<TfrmEmiNFeSaiVenda>("actEmiNFeVenda");
    ASSERT_TRUE(venda);
    Passo(QStringLiteral("tela_vazia"));

    QLineEdit* pedido = Campo(venda, "edtNumPed");
    ASSERT_TRUE(pedido);
    Digitar(pedido, QStringLiteral("16100"));
    Sair(pedido);
    ASSERT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    EXPECT_EQ(Campo(venda, "edtNomeParticipante")->text(), QStringLiteral("MARIA APARECIDA DOS SANTOS"));
    ASSERT_EQ(venda->Itens().RecordCount(), 2);
    Passo(QStringLiteral("pedido_carregado"));
    venda->PageControl1->setCurrentWidget(venda->tsItens);
    Passo(QStringLiteral("itens"));

    Clicar(venda->MainToolBar, venda->actEmitir);
    EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8("Operação executada com sucesso"))
        << estacao.Sefaz.Log().toStdString();
    Passo(QStringLiteral("gravada"));

    const QList<fb::Row> notas = Consultar(
        QStringLiteral("select n.astatus, n.chave_acesso, n.valor_contabil from notas n join pedidos p on p.id = "
                       "n.pedido_id where p.numero = 16100 and p.tipo = 'V' and p.acodempresa = '1' and "
                       "n.modelo = '55'"));
    ASSERT_EQ(notas.size(), 1) << estacao.Sefaz.Log().toStdString();
    EXPECT_EQ(notas[0][0].toString(), QStringLiteral("E"));
    const QString chave = notas[0][1].toString().trimmed();
    ASSERT_EQ(chave.size(), 44);

    // The DANFE prints the key in groups of four; read back, it is the note's.
    ASSERT_TRUE(QFile::exists(estacao.Pdf()));
    PassoPdf(QStringLiteral("danfe"), estacao.Pdf());
    const QString danfe = estacao.TextoPdf();
    const QRegularExpression grupos(QStringLiteral("(\\d{4}(?: \\d{4}){10})"));
    QStringList lidas;
    for (auto it = grupos.globalMatch(danfe); it.hasNext();) lidas << it.next().captured(1).remove(u' ');
    EXPECT_TRUE(lidas.contains(chave)) << danfe.toStdString();
    EXPECT_TRUE(danfe.contains(QStringLiteral("VALOR TOTAL: R$ 296,90"))) << danfe.toStdString();
    EXPECT_EQ(venda->Itens().RecordCount(), 0);
}
