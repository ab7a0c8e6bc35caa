// The reconciliation dialog on a small December: a statement (OFX) of the
// bank's agent read into the grid, its line of -150,00 reconciled with the
// two entries that make it up, the bank fee the ledger lacks launched and
// reconciled, and the same statement read again showing both lines done.
#include "BancoContabilTelas.h"

#include <PlanilhasLidas.h>
#include <QdTesting.h>
#include <fmDlgConciliacaoBancaria.h>
#include <uExportarTabela.h>

#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tst_fmDlgConciliacaoBancaria_impl {

const QByteArray Extrato =
    "OFXHEADER:100\nDATA:OFXSGML\nVERSION:102\nCHARSET:1252\n\n<OFX>\n<BANKMSGSRSV1>\n<STMTTRNRS>\n<STMTRS>\n"
    "<BANKACCTFROM>\n<BANKID>001\n<ACCTID>12345-6\n<ACCTTYPE>CHECKING\n</BANKACCTFROM>\n<BANKTRANLIST>\n"
    "<DTSTART>20261201\n<DTEND>20261231\n"
    "<STMTTRN>\n<TRNTYPE>DEBIT\n<DTPOSTED>20261210\n<TRNAMT>-150.00\n<FITID>A1\n<MEMO>CHEQUE 451\n</STMTTRN>\n"
    "<STMTTRN>\n<TRNTYPE>FEE\n<DTPOSTED>20261215\n<TRNAMT>-39.90\n<FITID>A2\n<MEMO>TARIFA\n</STMTTRN>\n"
    "</BANKTRANLIST>\n<LEDGERBAL>\n<BALAMT>810.10\n</LEDGERBAL>\n</STMTRS>\n</STMTTRNRS>\n</BANKMSGSRSV1>\n</OFX>\n";

// Agent 10 of the Banco do Brasil on the bank account (row 4); the
// entries of the bank in December: 1.000,00 in, then 100,00 and 50,00 out.
class TDlgConciliacaoTest : public TBancoContabilTelas {
protected:
    TDlgConciliacaoTest() {
        Executar(QStringLiteral("insert into agentes_cobranca (id, nome, cod_banco, acodempresa, agencia, dig_agencia, "
                                "conta, dig_conta, conta_agente_cob_id) values (10, 'BB COBRANCA', '001', '1', '3358', "
                                "'1', '12345', '6', 4)"));
        const struct {
            int Id;
            const char* Quando;
            int Valor, Debito, Credito;
        } lancamentos[] = {{101, "2026-12-01 08:00", 1000, 4, 7}, {102, "2026-12-10 09:00", 100, 9, 4},
                           {103, "2026-12-10 09:05", 50, 9, 4}};
        for (const auto& l : lancamentos) {
            Executar(QStringLiteral("insert into contas_contabeis_trans (row_id, descricao, dt_ocorrencia, empresa_id) "
                                    "values (:i, 'PAGAMENTO ' || :i, :d, 1)"),
                     {{QStringLiteral("i"), l.Id}, {QStringLiteral("d"), QString::fromLatin1(l.Quando)}});
            Executar(QStringLiteral("insert into contas_contabeis_lanc (row_id, codempresa, data, valor, conta_deb_id, "
                                    "conta_cred_id, transacao_id) values (:i, 1, :d, :v, :deb, :cred, :i)"),
                     {{QStringLiteral("i"), l.Id},
                      {QStringLiteral("d"), QString::fromLatin1(l.Quando).left(10)},
                      {QStringLiteral("v"), l.Valor},
                      {QStringLiteral("deb"), l.Debito},
                      {QStringLiteral("cred"), l.Credito}});
        }
        QFile f(FPasta.filePath(QStringLiteral("extrato.ofx")));
        f.open(QIODevice::WriteOnly);
        f.write(Extrato);
    }
    ~TDlgConciliacaoTest() override { TfrmDlgConciliacaoBancaria::PerguntarConta = nullptr; }

    QString Arquivo() const { return FPasta.filePath(QStringLiteral("extrato.ofx")); }
    static void Marcar(QTableWidget* G, int Linha, int Coluna) { G->item(Linha, Coluna)->setCheckState(Qt::Checked); }
    // Each row's texts; a box the user may tick reads "[ ]", one he may not "-".
    static QStringList Linhas(const QTableWidget* G) {
        QStringList l;
        for (int r = 0; r < G->rowCount(); ++r) {
            QStringList c;
            for (int k = 0; k < G->columnCount(); ++k) {
                const QTableWidgetItem* i = G->item(r, k);
                c << (i->flags() & Qt::ItemIsUserCheckable ? QStringLiteral("[ ]")
                      : i->text().isEmpty()                 ? QStringLiteral("-")
                                                            : i->text());
            }
            l << c.join(u'|');
        }
        return l;
    }
    QString Conciliados() {
        QStringList ids;
        for (const auto& r : Consultar(QStringLiteral("select row_id from contas_contabeis_lanc where is_conciliado = 'T' "
                                                      "order by row_id")))
            ids << r[0].toString();
        return ids.join(u',');
    }

    QTemporaryDir FPasta;
};

}  // namespace tst_fmDlgConciliacaoBancaria_impl

using namespace tst_fmDlgConciliacaoBancaria_impl;

TEST_F(TDlgConciliacaoTest, StatementLinesReconciledAndTheFeeLaunched) {
    auto* f = Abrir<TfrmDlgConciliacaoBancaria>();
    // An unreadable statement changes nothing.
    EXPECT_EQ(QdTeste::Recusa(Caixas, [&] { f->CarregarArquivo(FPasta.filePath(QStringLiteral("falta.ofx"))); })
                  .left(26),
              QStringLiteral("Arquivo OFX não encontrado"));
    EXPECT_EQ(f->xdbgrdArquivoBanco->rowCount(), 0);

    f->CarregarArquivo(Arquivo());
    EXPECT_TRUE(f->lblBanco->text().startsWith(QStringLiteral("001"))) << f->lblBanco->text().toStdString();
    EXPECT_EQ(f->edtDataIni->date(), QDate(2026, 12, 1));
    EXPECT_EQ(f->edtVrSaldoInicial->text(), QStringLiteral("1.000,00")) << "the ledger balance less the lines";
    EXPECT_EQ(f->edtVrSaldoFinal->text(), QStringLiteral("810,10"));
    EXPECT_EQ(Linhas(f->xdbgrdArquivoBanco),
              (QStringList{QStringLiteral("10/12/2026|CHEQUE 451|-150,00|[ ]"), QStringLiteral("15/12/2026|TARIFA|-39,90|[ ]")}));
    // An entry cannot be ticked before a statement line.
    EXPECT_EQ(QdTeste::Recusa(Caixas, [&] {
                  f->btnPesqLancamentosClick();
                  Marcar(f->xdbgrdLancamentos, 1, 0);
              }),
              QStringLiteral("Escolha um movimento do arquivo"));
    EXPECT_EQ(f->xdbgrdLancamentos->rowCount(), 3);
    EXPECT_EQ(f->edtSaldoAtualInicial->text(), QStringLiteral("0,00"));

    Marcar(f->xdbgrdArquivoBanco, 0, 3);
    Marcar(f->xdbgrdLancamentos, 1, 0);
    EXPECT_EQ(f->edtValorAConciliar->text(), QStringLiteral("-100,00"));
    EXPECT_EQ(QdTeste::Recusa(Caixas, [&] { f->btnConciliarClick(); }), QStringLiteral("Os valores dos movimentos não coincidem"));
    EXPECT_EQ(Conciliados(), QString());
    Marcar(f->xdbgrdLancamentos, 2, 0);
    EXPECT_EQ(f->edtValorAConciliar->text(), QStringLiteral("-150,00"));
    EXPECT_EQ(QdTeste::Recusa(Caixas, [&] { f->btnConciliarClick(); }), QStringLiteral("Conciliação efetuada com sucesso"));
    EXPECT_EQ(Conciliados(), QStringLiteral("102,103"));
    EXPECT_EQ(f->edtTotalConciliado->text(), QStringLiteral("-150,00"));

    // The fee: launched against rent (3.1) and reconciled with its line.
    Marcar(f->xdbgrdArquivoBanco, 1, 3);
    TfrmDlgConciliacaoBancaria::PerguntarConta = [](const QString&) { return QStringLiteral("3.1"); };
    EXPECT_EQ(QdTeste::Recusa(Caixas, [&] { f->btnLancarClick(); }), QStringLiteral("Conciliação efetuada com sucesso"));
    EXPECT_EQ(f->xdbgrdLancamentos->rowCount(), 4);
    EXPECT_EQ(Consultar(QStringLiteral("select count(*) from contas_contabeis_lanc where is_conciliado = 'T' and "
                                       "valor = 39.90 and conta_cred_id = 4 and conta_deb_id = 9"))[0][0].toInt(),
              1);
    FotografarWidget(*f, QStringLiteral("fmDlgConciliacaoBancaria"));

    // Read again, both lines show as done and cannot be ticked.
    auto* outra = Abrir<TfrmDlgConciliacaoBancaria>();
    outra->CarregarArquivo(Arquivo());
    EXPECT_EQ(Linhas(outra->xdbgrdArquivoBanco),
              (QStringList{QStringLiteral("10/12/2026|CHEQUE 451|-150,00|-"), QStringLiteral("15/12/2026|TARIFA|-39,90|-")}));
}

// The statement grid as the user sees it, ticks included, exported to a
// workbook and to CSV and read back from each file.
TEST_F(TDlgConciliacaoTest, StatementGridExportedAndReadBack) {
    if (QStandardPaths::findExecutable(QStringLiteral("unzip")).isEmpty()) GTEST_SKIP() << "unzip is not installed";
    auto* f = Abrir<TfrmDlgConciliacaoBancaria>();
    f->CarregarArquivo(Arquivo());
    Marcar(f->xdbgrdArquivoBanco, 0, 3);
    const QList<QStringList> esperado{
        {QStringLiteral("Dt. Movimento"), QStringLiteral("Descrição"), QStringLiteral("Valor"), QStringLiteral("Conciliar?")},
        {QStringLiteral("10/12/2026"), QStringLiteral("CHEQUE 451"), QStringLiteral("-150,00"), QStringLiteral("Sim")},
        {QStringLiteral("15/12/2026"), QStringLiteral("TARIFA"), QStringLiteral("-39,90"), QStringLiteral("Não")}};
    const QString xlsx = FPasta.filePath(QStringLiteral("extrato.xlsx"));
    const QString csv = FPasta.filePath(QStringLiteral("extrato.csv"));
    ASSERT_TRUE(ExportarTabela(*f->xdbgrdArquivoBanco, xtExcel, xlsx));
    ASSERT_TRUE(ExportarTabela(*f->xdbgrdArquivoBanco, xtCSV, csv));
    EXPECT_EQ(QdTeste::CelulasXlsx(xlsx), esperado);
    EXPECT_EQ(QdTeste::CelulasCsv(QString::fromUtf8(QdTeste::LerArquivo(csv))), esperado);
}
