#include "../../qd_negocio/tests/BancoNegocio.h"

#include <fmDlgHistoricoTitulo.h>

#include <Forms.h>
#include <QdFotos.h>
#include <QdTesting.h>
#include <dmConfigEmpresa.h>
#include <dmConsulta.h>
#include <uImpressoraRaw.h>

#include <QPlainTextEdit>

#include <gtest/gtest.h>

namespace tst_fmDlgHistoricoTitulo_impl {

// Today is 13/12/2026; interest 3 % a month, fine 2 %.
class TfrmDlgHistoricoTituloTest : public TBancoNegocio {
protected:
    TfrmDlgHistoricoTituloTest() {
        Executar(QStringLiteral("update or insert into tabparam (acodempresa, njurosmora, npercmulta) "
                                "values ('1', 3, 2) matching (acodempresa)"));
        FConfig = std::make_unique<TConfig>();
        FConfig->RecarregarParametros();
        Config = FConfig.get();
        Executar(QStringLiteral("insert into cliente (acodcliente, anome) values (2, 'MARIA')"));
    }
    ~TfrmDlgHistoricoTituloTest() override { Config = nullptr; }

    void NovoTitulo(int Id, const QVariant& Pai, const char* Status, double Nominal, double Juros, double Pago,
                    const QVariant& Pgto, const char* Vencto, const char* Obs) {
        Executar(QStringLiteral("insert into contasreceber (id, acodempresa, documento, desdobramento, tipo_doc, "
                                "cliente_id, status, valor_nominal, juros, multa, desconto, vr_abatimento, valor_pago, "
                                "data_pgto, data_vencto, data_vencto_real, parent_id, observacao, lanc_autom) values "
                                "(:i, '1', '4711', 'A', 'X', 2, :s, :n, :j, 0, 0, 0, :p, :dp, :v, :v, :pai, :o, 'T')"),
                 {{QStringLiteral("i"), Id},
                  {QStringLiteral("s"), QString::fromLatin1(Status)},
                  {QStringLiteral("n"), Nominal},
                  {QStringLiteral("j"), Juros},
                  {QStringLiteral("p"), Pago},
                  {QStringLiteral("dp"), Pgto},
                  {QStringLiteral("v"), QString::fromLatin1(Vencto)},
                  {QStringLiteral("pai"), Pai},
                  {QStringLiteral("o"), QString::fromLatin1(Obs)}});
    }
    // The chain of title Id as the properties dialogs read it.
    IConsultaPtr Historico(int Id) {
        IConsultaPtr q = ConsultaFactory->NovaConsulta();
        q->GetSQL().SetText(QStringLiteral(
            "with recursive h as (select cr.id from contasreceber cr where cr.id = :id union all "
            "select cr.id from contasreceber cr inner join h on (cr.parent_id = h.id)) "
            "select cr.cliente_id titular_id, c.anome nome, cr.tipo_doc, cr.documento, cr.desdobramento, cr.status, "
            "cr.data_pgto, cr.data_vencto, cr.data_vencto_real, cr.valor_nominal, cr.vr_abatimento, cr.juros, "
            "cr.multa, cr.desconto, cr.valor_pago, cr.observacao from h join contasreceber cr on (cr.id = h.id) "
            "left join cliente c on (c.acodcliente = cr.cliente_id) order by cr.id"));
        q->ParamByName(QStringLiteral("id")).SetAsInteger(Id);
        q->Open();
        return q;
    }
    std::unique_ptr<TConfig> FConfig;
};

// A settled title of 100,00 with 2,00 of interest paid 60,00, continued in an
// open remainder of 42,00 ten days overdue; a cancelled third.
TEST_F(TfrmDlgHistoricoTituloTest, TheChainWithWhatEachTitleReceivedAndLeftOpen) {
    NovoTitulo(1, QVariant(), "B", 100, 2, 60, QStringLiteral("2026-11-28"), "2026-11-20", "PAGO EM PARTE");
    NovoTitulo(2, 1, "A", 42, 0, 0, QVariant(), "2026-12-03", "");
    NovoTitulo(3, 2, "C", 10, 1, 0, QVariant(), "2026-12-30", "");
    const QStringList l = TfrmDlgHistoricoTitulo::MontarTexto(*Historico(1));
    for (const QString& linha : l) EXPECT_EQ(linha.size(), 111) << linha.toStdString();
    const QString borda = u'+' + QString(109, u'-') + u'+';
    const QStringList esperado = {
        borda,
        QStringLiteral("| Titular : %1 |").arg(QStringLiteral("2 - MARIA"), -97),
        QStringLiteral("| %1 |").arg(QString::fromUtf8("Pix N°: 4711/A"), -107),
        u'|' + QString(109, u' ') + u'|',
        borda,
        QStringLiteral("| Data Pgto   Status  Vr Nominal   Abatimento    Juros     Multa  Desconto Vr Receber  "
                       "Vr Recebido  Vr Aberto |"),
        borda,
        QStringLiteral("| 28/11/2026  Baix.       100,00         0,00     2,00      0,00      0,00     102,00"
                       "        60,00      42,00 |"),
        QStringLiteral("| %1 |").arg(QStringLiteral("Observação: PAGO EM PARTE"), -107),
        borda,
        QStringLiteral("|             Aberto       42,00         0,00     0,42      0,84      0,00      43,26"
                       "         0,00      43,26 |"),
        borda,
        QStringLiteral("|             Canc.        10,00         0,00     1,00      0,00      0,00       0,00"
                       "         0,00       0,00 |"),
        borda,
        QStringLiteral("|           Totais:                                                                      "
                       "    60,00      85,26 |"),
        borda,
    };
    EXPECT_EQ(l, esperado);
}

TEST_F(TfrmDlgHistoricoTituloTest, PrintingSendsTheTextAndAPicture) {
    NovoTitulo(1, QVariant(), "B", 100, 2, 60, QStringLiteral("2026-11-28"), "2026-11-20", "PAGO EM PARTE");
    NovoTitulo(2, 1, "A", 42, 0, 0, QVariant(), "2026-12-03", "");
    TFormPtr<TfrmDlgHistoricoTitulo> dialogo(TForm::Create<TfrmDlgHistoricoTitulo>(nullptr));
    dialogo->memHistorico->setPlainText(TfrmDlgHistoricoTitulo::MontarTexto(*Historico(1)).join(u'\n'));
    dialogo->show();
    FotografarWidget(*dialogo, QStringLiteral("fmDlgHistoricoTitulo"));
    TCapturaImpressao impressao;
    dialogo->btnImprimirClick();
    ASSERT_EQ(impressao.Jobs().size(), 1);
    EXPECT_EQ(impressao.Jobs()[0].Title, QString::fromUtf8("Histórico doTitulo"));
    EXPECT_TRUE(impressao.Jobs()[0].Data.contains("Pix N")) << impressao.Jobs()[0].Data.toStdString();
    EXPECT_EQ(impressao.Jobs()[0].Data.count("\r\n"), 14);
}

}  // namespace tst_fmDlgHistoricoTitulo_impl
