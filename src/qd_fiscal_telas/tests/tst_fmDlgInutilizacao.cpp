// Voiding number ranges against the fake SEFAZ: blocks of 10 000 numbers,
// each recorded and committed on its own with its two audit lines, a pause
// after each; what is refused before any request; a failed block that keeps
// the earlier ones; and the listing of the voided blocks.
#include "../../qd_emissao_telas/tests/EmissaoFormTeste.h"
#include "../../qd_emissao_telas/tests/SefazEmissaoTeste.h"

#include <CustomEdit.h>
#include <DateUtils.h>
#include <QdFotos.h>
#include <fmDlgInutilizacao.h>
#include <uAppCoreExcecoes.h>
#include <uEmpresaAtual.h>

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>

namespace tst_fmDlgInutilizacao_impl {

class TInutilizacaoTeste : public TEmissaoFormTeste {
protected:
    void SetUp() override {
        Estacao.Ligar(Pasta.Arquivo(QStringLiteral("qd_config.ini")));
        // Pausa is static and outlives the fixture, and the lambda put there captures this. The
        // former function is kept so that TearDown can put it back; otherwise the next dialog
        // would call into a destroyed object.
        FPausaAnterior = TfrmDlgInutilizacao::Pausa;
        TfrmDlgInutilizacao::Pausa = [this](int Ms) { Pausas << Ms; };
        Dialogo = TForm::Create<TfrmDlgInutilizacao>();
        Dialogo->Show();
    }
    void TearDown() override {
        // The dialog goes first, while the station it was opened on is still connected. Dialogo is
        // a QPointer, so deleting is harmless if the form is already gone.
        delete Dialogo;
        TfrmDlgInutilizacao::Pausa = FPausaAnterior;
        Estacao.Desligar();
    }
    // The range typed and requested; the error or "<nada>".
    QString Solicitar(int Inicial, int Final, const QString& Justificativa = QStringLiteral("NUMERACAO PULADA POR FALHA")) {
        Dialogo->edtNumIni->SetAsInteger(Inicial);
        Dialogo->edtNumFin->SetAsInteger(Final);
        Dialogo->edtJustificativa->setText(Justificativa);
        // The scripted boxes live only for this call, so their list is copied to Caixas before
        // they go out of scope. Each call replaces the list of the one before.
        QdTeste::TCaixasRoteirizadas caixas;
        const QString erro = Erro<Exception>([&] { Dialogo->btnSolicitarClick(); });
        Caixas = caixas.Caixas();
        return erro;
    }
    // A running total for the whole test: a caller either expects the sum so far or subtracts the
    // count it had before.
    int Pedidos() const { return Estacao.Sefaz.Pedidos(QStringLiteral("inutNFe")); }
    // One entry per block, columns joined by colons and blocks by semicolons. The last two columns
    // are 1 when the stored request holds the infInut element and the stored answer holds status
    // 102, the one for a voiding granted.
    QString Blocos() {
        return Linhas(QStringLiteral("select doc_ini, doc_fin, serie, modelo, ano_inut, iif(xml_ped containing "
                                     "'<infInut', 1, 0), iif(xml_inut containing '<cStat>102</cStat>', 1, 0) from "
                                     "nfe_inutilizadas order by doc_ini"));
    }
    // Ordering by id gives the order of writing, which is what shows the request's line ahead of
    // the approval's.
    QString Auditoria() {
        return Linhas(QStringLiteral("select observacoes from log_sys where tipo = '09' order by id"));
    }

    SefazEmissaoTeste::TEstacao Estacao;
    QPointer<TfrmDlgInutilizacao> Dialogo;
    QList<int> Pausas;
    QList<QdTeste::TCaixa> Caixas;
    std::function<void(int)> FPausaAnterior;
};

TEST_F(TInutilizacaoTeste, ARangeGoesInBlocksOfTenThousandEachRecordedWithItsAuditLines) {
    EXPECT_EQ(Dialogo->edtSerie->text(), QStringLiteral("1"));
    EXPECT_EQ(Dialogo->edtAno->AsInteger(), YearOf(Date()));
    Dialogo->edtSerie->SetAsInteger(1);
    ASSERT_EQ(Solicitar(1, 25000), QStringLiteral("<nada>")) << Estacao.Sefaz.Log().toStdString();
    // 25000 numbers split as 1-10000, 10001-20000 and a last short block of 20001-25000, hence
    // three requests.
    EXPECT_EQ(Pedidos(), 3);
    const QString ano = QString::number(YearOf(Date()));
    EXPECT_EQ(Blocos(), QStringLiteral("000000001:000010000:001:55:%1:1:1;000010001:000020000:001:55:%1:1:1;"
                                       "000020001:000025000:001:55:%1:1:1")
                            .arg(ano));
    // The pairs are not mixed: a block has both its lines before the next block's request is
    // noted.
    EXPECT_EQ(Auditoria(),
              QString::fromUtf8("INUTILIZAÇÃO DE NUMERAÇÃO DE NF-e SOLICITADA: 001 (000000001-000010000);"
                                "INUTILIZAÇÃO DE NUMERAÇÃO DE NF-e HOMOLOGADA: 001 (000000001-000010000);"
                                "INUTILIZAÇÃO DE NUMERAÇÃO DE NF-e SOLICITADA: 001 (000010001-000020000);"
                                "INUTILIZAÇÃO DE NUMERAÇÃO DE NF-e HOMOLOGADA: 001 (000010001-000020000);"
                                "INUTILIZAÇÃO DE NUMERAÇÃO DE NF-e SOLICITADA: 001 (000020001-000025000);"
                                "INUTILIZAÇÃO DE NUMERAÇÃO DE NF-e HOMOLOGADA: 001 (000020001-000025000)"));
    // Each audit line carries the XML it names.
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from log_sys where tipo = '09' and arq_xml containing "
                                   "'infInut'")),
              QStringLiteral("6"));
    // The last block is followed by a pause too: three blocks, three entries.
    EXPECT_EQ(Pausas, (QList<int>{1000, 1000, 1000}));
    ASSERT_FALSE(Caixas.isEmpty());
    EXPECT_EQ(Caixas.last().Texto, QString::fromUtf8("Inutilização de numeração efetuada com sucesso"));

    // One number alone; the station's interval lengthens the pause.
    GetLocalConfig().Arquivo().WriteInteger(QStringLiteral("webservice_sefaz"), QStringLiteral("intervalo"), 250);
    Pausas.clear();
    // A rolled-back save had given the number back: voided, it goes to no note.
    Executar(QStringLiteral("insert into numeros_reservados (tabela, ambiente, num_serie, numero, devolvido, "
                            "reservado_em) values ('ULTIMOS_NUMEROS_NFE', :a, 1, 30005, 'T', localtimestamp)"),
             {{"a", DadosEmpresaAtual().AmbienteNFe}});
    // Equal ends make a valid range of one number. The reserved row inserted above has this same
    // number, series and environment, and must be gone afterwards.
    ASSERT_EQ(Solicitar(30005, 30005), QStringLiteral("<nada>"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from numeros_reservados")), QStringLiteral("0"));
    // The three blocks of the first range plus this one.
    EXPECT_EQ(Pedidos(), 4);
    EXPECT_EQ(Pausas, QList<int>{1250});
    EXPECT_EQ(Valor(QStringLiteral("select doc_ini || '-' || doc_fin from nfe_inutilizadas where doc_ini = "
                                   "'000030005'")),
              QStringLiteral("000030005-000030005"));

    // The listing: every block of the model with series and numbers at 0, a range otherwise.
    Dialogo->edtSerie->SetAsInteger(0);
    Dialogo->edtNumIni->SetAsInteger(0);
    Dialogo->edtNumFin->SetAsInteger(0);
    Dialogo->btnConsultarClick();
    QStringList linhas = Dialogo->mmListagem->toPlainText().split(u'\n');
    // Two lines stand above the blocks, so four blocks give six lines and the first block is at
    // index 2.
    ASSERT_EQ(linhas.size(), 6);
    // The columns of the old fixed layout: texts right-aligned in their width, the reason left-aligned in 40.
    EXPECT_EQ(linhas[2], QStringLiteral("000000001  000010000  001     55   %1     INUTIL.  13/12/2026 10:30:00  "
                                        "INUTILIZADO  NUMERACAO PULADA POR FALHA              ")
                             .arg(ano));
    // The count is of the whole text, heading and line breaks included.
    EXPECT_EQ(Dialogo->lblQtdeCaracteres->text(),
              QStringLiteral("Qtde de Caracteres: %1").arg(Dialogo->mmListagem->toPlainText().size()));
    // The range leaves out 1-10000, so three blocks remain under the two heading lines and 30005
    // comes last, at index 4.
    Dialogo->edtNumIni->SetAsInteger(10001);
    Dialogo->edtNumFin->SetAsInteger(30005);
    Dialogo->btnConsultarClick();
    linhas = Dialogo->mmListagem->toPlainText().split(u'\n');
    ASSERT_EQ(linhas.size(), 5);
    EXPECT_TRUE(linhas[4].startsWith(QStringLiteral("000030005  000030005"))) << linhas[4].toStdString();
    // Index 1 is model 65, for which nothing was voided: only the two heading lines stay.
    Dialogo->cboModelo->setCurrentIndex(1);
    Dialogo->btnConsultarClick();
    EXPECT_EQ(Dialogo->mmListagem->toPlainText().split(u'\n').size(), 2);
    // The series typed as 1 finds the blocks it recorded.
    Dialogo->cboModelo->setCurrentIndex(0);
    // The box held 0; switching the model filled the series in again, so the next query does
    // filter by series, with 1 typed against 001 stored.
    EXPECT_EQ(Dialogo->edtSerie->AsInteger(), 1);
    Dialogo->edtNumIni->SetAsInteger(0);
    Dialogo->edtNumFin->SetAsInteger(0);
    Dialogo->btnConsultarClick();
    EXPECT_EQ(Dialogo->mmListagem->toPlainText().split(u'\n').size(), 6);
    // The blocks carry the company that asked for them; the other company's are not listed here.
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from nfe_inutilizadas where acodempresa = '1'")),
              QStringLiteral("4"));
    // Same series and model as the blocks above, so only the company can keep this row out of the
    // listing.
    Executar(QStringLiteral("insert into nfe_inutilizadas (acodempresa, doc_ini, doc_fin, serie, modelo, ano_inut) "
                            "values ('2', '000040000', '000040001', '001', '55', '2026')"));
    Dialogo->btnConsultarClick();
    EXPECT_EQ(Dialogo->mmListagem->toPlainText().split(u'\n').size(), 6);
    Dialogo->edtJustificativa->setText(QStringLiteral("NUMERACAO PULADA POR FALHA"));
    FotografarWidget(*Dialogo, QStringLiteral("DlgInutilizacao"));
}

TEST_F(TInutilizacaoTeste, BadRangesAndJustificationsAreRefusedBeforeAnyRequest) {
    const QString faixa = QString::fromUtf8("Faixa de numeração informada inválida. Verifique e tente novamente");
    const QString justificativa = QString::fromUtf8(
        "Erro: Informe a justificativa do pedido de inutilização com tamanho entre 15 e 255 caracteres");
    // The limits of both rules: 0 is below the first valid number and 7-6 runs backwards; 14
    // letters are refused while 15 and 255 pass. The fourth case has 20 characters but only 14
    // once the outer spaces are cut, so the length is taken after trimming.
    const struct {
        int Inicial, Final;
        QString Justificativa;
        QString Erro;
    } casos[] = {
        {0, 5, QStringLiteral("NUMERACAO PULADA"), faixa},
        {7, 6, QStringLiteral("NUMERACAO PULADA"), faixa},
        {5, 5, QString(14, u'A'), justificativa},
        {5, 5, QStringLiteral("   ") + QString(14, u'A') + QStringLiteral("   "), justificativa},
        {5, 5, QString(15, u'A'), QStringLiteral("<nada>")},
        {6, 6, QString(255, u'A'), QStringLiteral("<nada>")},
    };
    int pedidos = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Justificativa.size());
        EXPECT_EQ(Solicitar(c.Inicial, c.Final, c.Justificativa), c.Erro);
        const bool aceito = c.Erro == QStringLiteral("<nada>");
        // The difference from the previous total shows that a refused case sent nothing and an
        // accepted one sent a single request.
        EXPECT_EQ(Pedidos() - pedidos, aceito ? 1 : 0) << Estacao.Sefaz.Log().toStdString();
        pedidos = Pedidos();
    }
    // Only the two accepted cases left a row, numbers 5 and 6.
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from nfe_inutilizadas")), QStringLiteral("2"));
}

// The second block's record can't be written: the first stays voided and
// recorded, the second leaves only its request's audit line, the third is
// never sent.
TEST_F(TInutilizacaoTeste, AFailedBlockKeepsTheEarlierOnesAndStopsTheRest) {
    Executar(QStringLiteral("create exception e_teste_inutilizacao 'registro recusado'"));
    // The trigger refuses only the row starting at 10001, so the failure falls after the second
    // block's request has gone out and after the first block was saved.
    Executar(QStringLiteral("create trigger t_teste_inutilizacao for nfe_inutilizadas before insert as begin if "
                            "(new.doc_ini = '000010001') then exception e_teste_inutilizacao; end"));
    const QString erro = Solicitar(1, 25000);
    EXPECT_TRUE(erro.contains(QStringLiteral("registro recusado"))) << erro.toStdString();
    EXPECT_EQ(Pedidos(), 2);
    EXPECT_EQ(Valor(QStringLiteral("select list(doc_ini || '-' || doc_fin) from nfe_inutilizadas")),
              QStringLiteral("000000001-000010000"));
    // Two lines from the first block and the request's line of the second, which outlives the
    // failed insert.
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from log_sys where tipo = '09'")), QStringLiteral("3"));
    // The failed block never reaches its pause.
    EXPECT_EQ(Pausas, QList<int>{1000});
}

TEST_F(TInutilizacaoTeste, TheSeriesFollowsTheModel) {
    Parametro(QStringLiteral("serie_nfe = 2"));
    // The parameter is written after the dialog was created. The combo signals only a change of
    // index, so it has to leave 0 and come back for the series to be read again.
    Dialogo->cboModelo->setCurrentIndex(1);
    Dialogo->cboModelo->setCurrentIndex(0);
    EXPECT_EQ(Dialogo->edtSerie->AsInteger(), 2);
    EXPECT_EQ(Dialogo->Modelo(), QStringLiteral("55"));
    Dialogo->cboModelo->setCurrentIndex(1);
    EXPECT_EQ(Dialogo->Modelo(), QStringLiteral("65"));
    // Model 65 takes its series from the NFC-e settings, not from the serie_nfe parameter set
    // above.
    EXPECT_EQ(Dialogo->edtSerie->AsInteger(), Cfg->NFCeConfig.GetSerie());
}

}  // namespace tst_fmDlgInutilizacao_impl
