/*
 * Runs the dialog that adds remarks to a fiscal note's history, and the report that prints that
 * history, against a test database. The fixture stores two notes with the same direction, number,
 * series and model under different companies, so the tests can show that the company decides which
 * one is used. A test types the keys, loads the note and then posts a remark, since the remark
 * goes to the loaded note. The report is read back as text from a PDF or caught by a preview hook.
 * Scripted boxes and modal answers take the user's place.
 */
#include "../../qd_telas_base/tests/BancoTelas.h"

#include <fmDlgLancHistNotas.h>
#include <repHistoricoNotas.h>

#include <CustomEdit.h>
#include <Forms.h>
#include <QRPrntr.h>
#include <QdFotos.h>
#include <QuickRpt.h>
#include <uAppCore.h>
#include <ztButton.h>

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

namespace tst_fmDlgLancHistNotas_impl {

// User 8 holds every right at the start; a test that needs less takes it away and logs in again.
class TfrmDlgLancHistNotasTest : public TBancoTelas {
protected:
    TfrmDlgLancHistNotasTest() {
        NovoUsuario(8, QStringLiteral("GERENTE"));
        NovoUsuario(9, QStringLiteral("ANTIGO"));
        Executar(QStringLiteral("insert into cadprog (acodprograma, adescprograma) values ('LAN_HIST_NOTA', 'H')"));
        Executar(QStringLiteral("insert into tabperm (acodusuario, acodprograma) values (8, 'LAN_HIST_NOTA')"));
        Direitos("TTTTTT", 8);
        // Id and number differ on purpose: note 1 refers to the order by id 70, while the report
        // has to print its number, 42.
        Executar(QStringLiteral("insert into pedidos (id, numero, tipo) values (70, 42, 'V')"));
        // Two notes share direction, number, series and model: another company's and ours.
        Nota(1, "1", QVariant(70));
        // Company 2's note has no order.
        Nota(2, "2", QVariant());
    }
    // The preview hook is global and a test's lambda refers to that test's local variables, so it
    // is emptied before the next test can call it.
    ~TfrmDlgLancHistNotasTest() override { QRSetPreviewInterface({}); }

    // Only the id, the company and the order vary. Direction S, model 55, series 1 and number
    // 000001234 are fixed, so a search by these four keys alone would match both notes.
    void Nota(int Id, const char* Empresa, const QVariant& Pedido) {
        Executar(QStringLiteral("insert into notas (id, acodempresa, tipo, modelo, serie, documento, dvenda, astatus, "
                                "acodcliente, anomecliente, aendereco, abairro, acidade, auf, acep, pedido_id) values "
                                "(:id, :e, 'S', '55', '1', '000001234', '2026-12-05 10:00:00', 'E', 7, 'MARIA DA "
                                "SILVA', 'AV PAULISTA', 'BELA VISTA', 'SAO PAULO', 'SP', '01310100', :p)"),
                 {{QStringLiteral("id"), Id}, {QStringLiteral("e"), QString::fromLatin1(Empresa)},
                  {QStringLiteral("p"), Pedido}});
    }
    // Usuario may be an id without a user row; the report test relies on this with 77.
    void Historico(int Nota, const char* Quando, const char* Texto, const char* Status, int Usuario) {
        Executar(QStringLiteral("insert into notas_hist (nota_id, data_hora, observacoes, status, usuario_id) values "
                                "(:n, :d, :o, :s, :u)"),
                 {{QStringLiteral("n"), Nota},
                  {QStringLiteral("d"), QString::fromLatin1(Quando)},
                  {QStringLiteral("o"), QString::fromUtf8(Texto)},
                  {QStringLiteral("s"), QString::fromLatin1(Status)},
                  {QStringLiteral("u"), Usuario}});
    }
    // The form is shown without a modal loop, so the test keeps control and calls the handlers
    // itself. The reference holds until the next call, which destroys the earlier form.
    TfrmDlgLancHistNotas& Abrir() {
        FForm.reset(TForm::Create<TfrmDlgLancHistNotas>());
        FForm->show();
        return *FForm;
    }

    QdTeste::TCaixasRoteirizadas Caixas;
    QdTeste::TModalRoteirizado Modais;
    QdTeste::TPastaTemporaria FPasta;
    // Declared last and so destroyed first, while the scripted boxes and modals are still in
    // place.
    std::unique_ptr<TfrmDlgLancHistNotas> FForm;
};

TEST_F(TfrmDlgLancHistNotasTest, FromTheMainMenuNothingIsLoadedAndTheHistoryIsOff) {
    // Executar shows the form modally and returns only once it closes, so the checks are queued
    // beforehand and run inside it; returning mrCancel closes it.
    Modais.Esperar([](TForm& F) {
        auto& f = dynamic_cast<TfrmDlgLancHistNotas&>(F);
        EXPECT_EQ(f.cboTipo->currentText(), QString::fromUtf8("Saída"));
        EXPECT_EQ(f.cboModelo->currentText(), u"01 - Nota Fiscal - Modelo 1");
        EXPECT_EQ(f.edtSerie->Text(), u"1");
        EXPECT_EQ(f.edtDocumento->Text(), u"000000");
        EXPECT_TRUE(f.edtParticipante->Text().isEmpty());
        EXPECT_FALSE(f.btnVerHistorico->isEnabled());
        EXPECT_EQ(f.lblParticipante->text(), u"Cliente");
        return int(mrCancel);
    });
    // The keys arrive in the boxes as passed, S being shown as "Saída", but no note is looked up:
    // the participant stays empty.
    TfrmDlgLancHistNotas::Executar(QStringLiteral("S"), QStringLiteral("000000"), false, QStringLiteral("01"),
                                   QStringLiteral("1"));
}

TEST_F(TfrmDlgLancHistNotasTest, EachModelSetsItsNumberAndSeriesFormats) {
    TfrmDlgLancHistNotas& f = Abrir();
    // Digits of the number, length of the series, then a number as typed and as completed: 1234
    // becomes 000001234 for model 55 but 001234 for model 65. 32767 is Qt's default maximum for a
    // line edit, in effect no limit.
    const struct {
        const char* Modelo;
        int Numero, Serie;
        const char* Digitado;
        const char* Completo;
    } casos[] = {{"55", 9, 3, "1234", "000001234"}, {"65", 6, 1, "1234", "001234"}, {"00", 6, 1, "7", "000007"},
                 {"37", 6, 32767, "12", "000012"},  {"01", 6, 1, "123456", "123456"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Modelo);
        // Filled again before each model, so an empty series afterwards can only come from the
        // model just chosen.
        f.edtSerie->SetText(QStringLiteral("1"));
        f.SelecionarModelo(QLatin1String(c.Modelo));
        EXPECT_EQ(f.edtDocumento->MaxLength(), c.Numero);
        EXPECT_EQ(f.edtSerie->MaxLength(), c.Serie);
        // The coupon's series is free text: what was there goes.
        EXPECT_EQ(f.edtSerie->Text().isEmpty(), QLatin1String(c.Modelo) == u"37");
        f.edtDocumento->SetText(QLatin1String(c.Digitado));
        // Completing with zeros is the exit handler's work; it is called directly because the
        // focus never moves here.
        f.edtDocumentoExit();
        EXPECT_EQ(f.edtDocumento->Text(), QLatin1String(c.Completo));
    }
    // A model the dialog doesn't handle raises an error instead of falling back to some format.
    EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>([&] { f.SelecionarModelo(QStringLiteral("57")); },
                                                           QString::fromUtf8("Erro: Modelo não implementado.")));
}

TEST_F(TfrmDlgLancHistNotasTest, ARemarkIsAddedToTheLoadedDocumentsHistory) {
    TfrmDlgLancHistNotas& f = Abrir();
    f.edtSerie->SetText(QStringLiteral("1"));
    f.edtDocumento->SetText(QStringLiteral("999"));
    // A number that isn't there raises the error and leaves the history button off.
    EXPECT_TRUE(QdTeste::Lanca<uAppCore::ERecNotFoundError>([&] { f.CarregarDocumento(); },
                                                            QString::fromUtf8("Documento não encontrado.")));
    EXPECT_FALSE(f.btnVerHistorico->isEnabled());

    f.edtDocumento->SetText(QStringLiteral("1234"));
    // The number is typed without its zeros and the exit handler isn't called, yet the note stored
    // as 000001234 is found.
    f.CarregarDocumento();
    EXPECT_EQ(f.edtParticipante->Text(), u"7-MARIA DA SILVA");
    EXPECT_EQ(f.edtData->Text(), u"05/12/2026");
    EXPECT_EQ(f.edtCidade->Text(), u"SAO PAULO");
    EXPECT_TRUE(f.btnVerHistorico->isEnabled());

    // Spaces alone count as no remark, and the refusal writes no row: the table holds just one
    // after the valid remark below.
    f.memObservacoes->setPlainText(QStringLiteral("   "));
    EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>([&] { f.btnLancarClick(); },
                                                           QString::fromUtf8("O histórico não foi informado ou é "
                                                                             "inválido.")));
    f.memObservacoes->setPlainText(QString::fromUtf8("Cliente pediu segunda via do DANFE"));
    FotografarWidget(f, QStringLiteral("lancamento_historico_nota"));
    f.btnLancarClick();
    EXPECT_EQ(Caixas.Ultima(), (QdTeste::TCaixa{QString::fromUtf8("Histórico registrado com sucesso."),
                                                QString::fromUtf8("Histórico da Nota"), MB_OK | MB_ICONINFORMATION}));
    const auto linhas = Consultar(QStringLiteral("select observacoes, status, usuario_id from notas_hist"));
    ASSERT_EQ(linhas.size(), 1);
    EXPECT_EQ(linhas[0][0].toString(), QString::fromUtf8("Cliente pediu segunda via do DANFE"));
    // The row carries the same status letter as the note, E, and the user who made the entry.
    EXPECT_EQ(linhas[0][1].toString(), u"E");
    EXPECT_EQ(linhas[0][2].toInt(), 8);
}

// The company's notes of the four keys, oldest first (the other company's
// note of the same keys is not ours); a row of a user who is gone is left
// out; the order of the note as "DAV" and ten digits.
TEST_F(TfrmDlgLancHistNotasTest, ReportListsTheHistoryOfEveryNoteOfTheKeysByTime) {
    Historico(1, "2026-12-05 10:00:00", "NOTA FISCAL EMITIDA", "E", 8);
    // Its time falls between two of our rows, so it is the company, not the period, that keeps it
    // out.
    Historico(2, "2026-12-06 09:00:00", "DA OUTRA EMPRESA", "T", 8);
    Historico(1, "2026-12-06 11:00:00", "TRANSMITIDA FORA DO PRAZO", "T", 8);
    Historico(1, "2026-12-07 08:00:00", "CANCELADA A PEDIDO", "C", 8);
    // No user 77 exists, so this row has no name to join to.
    Historico(1, "2026-12-08 08:00:00", "DE QUEM SAIU", "E", 77);
    TqrHistoricoNotas relatorio;
    relatorio.Abrir(QStringLiteral("S"), QStringLiteral("000001234"), QStringLiteral("55"), QStringLiteral("1"));
    // With QD_FOTOS the page is kept for a person to look at.
    const QString fotos = qEnvironmentVariable("QD_FOTOS");
    const QString pdf = fotos.isEmpty() ? FPasta.Arquivo(QStringLiteral("historico.pdf"))
                                        : fotos + QStringLiteral("/historico_notas.pdf");
    // The exported page is read back as text, so the checks below see what is really printed.
    relatorio.ExportToPdf(pdf);
    const QString texto = QdTeste::TextoDoPdf(pdf);
    EXPECT_TRUE(texto.contains(u"HISTORICO DO DOCUMENTO FISCAL")) << texto.toStdString();
    // Customer 7 is padded to eight digits and user 8 to three, order 42 to ten after DAV, while
    // the note's number loses its zeros.
    for (const char* t : {"00000007", "MARIA DA SILVA", "DAV0000000042", "NUM DOC:   1234", "05/12/2026 10:00:00",
                          "Regular Ext.", "Cancelada", "008", "GERENTE"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t;
    const qsizetype emitida = texto.indexOf(u"NOTA FISCAL EMITIDA");
    const qsizetype extemporanea = texto.indexOf(u"TRANSMITIDA FORA DO PRAZO");
    const qsizetype cancelada = texto.indexOf(u"CANCELADA A PEDIDO");
    // indexOf gives -1 for a missing text, so starting from emitida >= 0 the chain proves that all
    // three are there as well as in order.
    EXPECT_TRUE(emitida >= 0 && emitida < extemporanea && extemporanea < cancelada) << texto.toStdString();
    EXPECT_FALSE(texto.contains(u"DA OUTRA EMPRESA"));
    EXPECT_FALSE(texto.contains(u"DE QUEM SAIU"));
}

// The other company's note of the same keys comes first in the table: the
// dialog loads ours, and the remark goes to ours.
TEST_F(TfrmDlgLancHistNotasTest, TheCompanysOwnNoteIsLoaded) {
    // The companies are swapped and note 1 gets another customer, so loading the wrong one would
    // show in the participant box.
    Executar(QStringLiteral("update notas set acodempresa = '2', anomecliente = 'JOSE DA FILIAL' where id = 1"));
    Executar(QStringLiteral("update notas set acodempresa = '1' where id = 2"));
    TfrmDlgLancHistNotas& f = Abrir();
    f.edtSerie->SetText(QStringLiteral("1"));
    f.edtDocumento->SetText(QStringLiteral("1234"));
    f.CarregarDocumento();
    EXPECT_EQ(f.edtParticipante->Text(), u"7-MARIA DA SILVA");
    f.memObservacoes->setPlainText(QStringLiteral("SEGUNDA VIA"));
    f.btnLancarClick();
    const auto linhas = Consultar(QStringLiteral("select nota_id from notas_hist"));
    ASSERT_EQ(linhas.size(), 1);
    // The remark is tied to the loaded note's id, not to the first row with these keys.
    EXPECT_EQ(linhas[0][0].toInt(), 2);
}

TEST_F(TfrmDlgLancHistNotasTest, SeeingTheHistoryNeedsThePrintRight) {
    TfrmDlgLancHistNotas& f = Abrir();
    f.edtSerie->SetText(QStringLiteral("1"));
    f.edtDocumento->SetText(QStringLiteral("000001234"));
    int vistos = 0;
    // The hook receives the report in place of a preview window, so the count tells how often one
    // would have opened.
    QRSetPreviewInterface([&](TQuickRep& R, bool Modal) {
        EXPECT_TRUE(Modal);
        EXPECT_EQ(R.ReportTitle, u"HISTORICO DO DOCUMENTO FISCAL");
        ++vistos;
    });
    // CarregarDocumento isn't called first: the typed keys are enough for the report.
    f.btnVerHistoricoClick();
    EXPECT_EQ(vistos, 1);
    // Only the last of the six flags, the print right, is taken away; the new login follows before
    // the button is tried again.
    GravarDireitos(8, "TTTTTF");
    Logar(8);
    EXPECT_TRUE(QdTeste::Lanca<Exception>([&] { f.btnVerHistoricoClick(); }, QStringLiteral("Acesso negado")));
    // The count stays at 1: the refusal comes before any preview.
    EXPECT_EQ(vistos, 1);
}

}  // namespace tst_fmDlgLancHistNotas_impl
