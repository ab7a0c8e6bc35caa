/*
 * Exercises TNotas and TCuponsFiscaisEletronicos against a database session: each test writes rows
 * directly, calls one operation and compares the stored columns, the exception text or the
 * captured log with literal values. The objects share the session's context with the query
 * helpers, so a check can read what an operation has written in the same transaction. The first
 * fixture serves the notes: sending, authorisation, denial, cancellation, events and lookups. The
 * second extends it with a second company, products and tax tables for the receipts. Many tests
 * loop over a table of cases, with SCOPED_TRACE naming the one that failed.
 */
#include "../../qd_documentos_fiscais/tests/BancoDocumentos.h"
#include "LogMemoriaNFe.h"

#include <dmNotas.h>
#include <uAppCore.h>
#include <uAppCoreValores.h>
#include <uVarConst.h>

#include <DateUtils.h>
#include <SysUtils.h>
#include <Variants.h>

#include <QdTesting.h>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace tst_dmNotas_impl {

// Both keys have 44 digits. Tests needing several distinct keys keep the first 43 digits of this
// one and append a digit, so the length stays the same.
const QString Chave = QStringLiteral("35261212345678000195550010000001231000001231");
const QString OutraChave = QStringLiteral("35261212345678000195550010000001241000001240");
// Text that would widen the statement if pasted into it.
const QString ChaveHostil = QStringLiteral("x' or '1' = '1");

// The protocol answer of an authorised note; apostrophes in the attribute
// show that the manual-correction statement quotes the text.
QString Protocolo(int Ambiente) {
    // The chained arg calls fill the lowest marker first: Ambiente goes to tpAmb, then Chave to
    // chNFe. The value in tpAmb is what the tests expect in the ambiente column, so Protocolo(2)
    // must lead to "2".
    return QStringLiteral(
               "<protNFe versao='4.00' xmlns='http://www.portalfiscal.inf.br/nfe'><infProt>"
               "<tpAmb>%1</tpAmb><chNFe>%2</chNFe><nProt>135260000012345</nProt><cStat>100</cStat>"
               "</infProt></protNFe>")
        .arg(Ambiente)
        .arg(Chave);
}

// Adds note helpers to the database fixture and owns the object under test. Rows are given through
// QVariantMap, so a test states just the columns that matter to it and inherits the rest.
class TNotasTest : public TBancoDocumentos {
protected:
    // A note of the current company written directly; Outros adds or
    // overrides columns.
    void NovaNota(int Id, const QVariantMap& Outros = {}) {
        // Unless overridden, a note counts as issued (emitida "T", status "E") by company 1 and is
        // sold on 10 December 2026. Tests of status, model, company or period depend on these
        // defaults, so changing one changes their meaning.
        NovaLinha(QStringLiteral("notas"),
                  {{QStringLiteral("id"), Id},
                   {QStringLiteral("acodempresa"), QStringLiteral("1")},
                   {QStringLiteral("especie"), QStringLiteral("N")},
                   {QStringLiteral("tipo"), QStringLiteral("S")},
                   {QStringLiteral("modelo"), QStringLiteral("55")},
                   {QStringLiteral("serie"), QStringLiteral("1")},
                   {QStringLiteral("astatus"), QStringLiteral("E")},
                   {QStringLiteral("emitida"), QStringLiteral("T")},
                   {QStringLiteral("auf"), QStringLiteral("SP")},
                   {QStringLiteral("dvenda"), QVariant::fromValue(EncodeDate(2026, 12, 10))}},
                  Outros);
    }
    // A column of note Id as the objects left it, in their transaction.
    QString Nota(int Id, const QString& Coluna) {
        // The column is spliced into the text because a name can't be a bound parameter; this also
        // lets callers pass whole expressions such as coalesce(aut_xml_t, aut_xml). Pass literals
        // here, never data.
        return NaSessao(QStringLiteral("select %1 from notas where id = :id").arg(Coluna),
                        {{QStringLiteral("id"), Id}});
    }
    // The numbers of the first row, "|"-separated, Null as nothing, written
    // the shortest way (10.99, 0.2).
    QString Numeros(const QString& Sql, const QVariantMap& Parametros = {}) {
        // Reads the current row right after Open and never advances, so the query should select
        // the one row wanted. It runs on Sessao and therefore sees uncommitted work of the objects
        // under test.
        IConsultaPtr q = Sessao->NovaConsulta();
        q->GetSQL().SetText(Sql);
        for (auto it = Parametros.cbegin(); it != Parametros.cend(); ++it) q->ParamByName(it.key()).SetValue(*it);
        q->Open();
        QStringList valores;
        // Twelve significant digits hide the noise of binary fractions, so 0.1099 prints as such,
        // while a value that was not rounded still shows its extra digits.
        for (int i = 0; i < q->Fields().Count(); ++i)
            valores << (q->Fields()[i].IsNull() ? QString() : QString::number(q->Fields()[i].AsFloat(), 'g', 12));
        // A Null keeps its separator, which tells it apart from zero: three fields holding 0, Null
        // and 5 give "0||5".
        return valores.join(u'|');
    }
    // Joins the line statuses into one text, in item order through the sorted subquery: a note
    // with two cancelled lines gives "CC", and a single line missed by the cancellation would show
    // as "CE" or "EC".
    QString StatusDasLinhas(int NotaID) {
        return NaSessao(QStringLiteral("select list(astatus, '') from (select astatus from notas_items "
                                       "where nota_id = :id order by item_id)"),
                        {{QStringLiteral("id"), NotaID}});
    }
    // The process logger, every level, into memory from now to the end of
    // the test (or the next call).
    TLogMemoriaNFe& CapturarLog() {
        // The previous capture is destroyed before the next one starts, so lines of one case don't
        // mix with those of the next and indexes count from zero again. A reference returned by an
        // earlier call is dangling after this.
        FLog.reset();
        return FLog.emplace(Pasta.Caminho());
    }

    // Initialised after the base class constructor, which must already have set Sessao; opening
    // the session in SetUp instead would be too late for this line.
    TNotas Notas{nullptr, Sessao->Contexto()};

private:
    // Empty until CapturarLog is called, so tests that don't look at the log leave the logger
    // alone. The fixture owns the capture and ends it at destruction, before Notas, which is
    // declared earlier.
    std::optional<TLogMemoriaNFe> FLog;
};

// The message of the EPosAutorizacaoNfeError Acao raises, or "<nada>".
QString ErroPosAutorizacao(const std::function<void()>& Acao) {
    // Catches this one exception type; anything else escapes to the test framework and fails the
    // test instead of being mistaken for the expected report.
    try {
        Acao();
    } catch (const EPosAutorizacaoNfeError& e) {
        return e.Message();
    }
    // A marker rather than an empty text, so that a call which raises nothing shows up clearly in
    // the failure message.
    return QStringLiteral("<nada>");
}

// The fixed part of the message shown to the user. The technical error follows directly after the
// last space, and the test cuts it off by this text's length, so both must change together.
const QString InicioErroPosAutorizacao = QStringLiteral(
    "A NF-e foi autorizada na SEFAZ, mas ocorreu um erro técnico ao tentar gravar os dados da autorização "
    "localmente.\r\n\r\nO que aconteceu:\r\n? NF-e autorizada com sucesso na SEFAZ\r\n? Erro ao salvar dados no "
    "banco local\r\n\r\nPróximos passos:\r\n• Os dados foram salvos no log do sistema\r\n• Entre em contato com a "
    "Balvenforge e envie este arquivo\r\n\r\nErro técnico: ");

}  // namespace tst_dmNotas_impl

using namespace tst_dmNotas_impl;

// The road of an authorised NF-e: the send's data, then the protocol; the
// status the send wrote is always replaced by "E".
TEST_F(TNotasTest, GravarEnvioThenGravarAutorizacaoStoreTheAuthorisedNote) {
    // Two identical notes are written so that an update lacking its id condition would be caught:
    // the second must keep "V" and its blank key.
    NovaNota(1, {{QStringLiteral("astatus"), QStringLiteral("V")}});
    NovaNota(2, {{QStringLiteral("astatus"), QStringLiteral("V")}});
    const QString xml = QStringLiteral("<NFe xmlns='http://www.portalfiscal.inf.br/nfe'><infNFe/></NFe>");

    // The table is passed as text and the status as an argument: here "P" is expected in astatus
    // straight after the send, before the protocol arrives.
    Notas.GravarEnvio(QStringLiteral("notas"), 1, 15, QStringLiteral("351000000012345"), Chave, xml,
                      QStringLiteral("P"), QStringLiteral("<aux/>"));
    EXPECT_EQ(Nota(1, QStringLiteral("chave_acesso")), Chave);
    EXPECT_EQ(Nota(1, QStringLiteral("num_lote")), QStringLiteral("15"));
    EXPECT_EQ(Nota(1, QStringLiteral("num_recibo")), QStringLiteral("351000000012345"));
    EXPECT_EQ(XmlNaSessao(1), xml);
    EXPECT_EQ(Nota(1, QStringLiteral("xml_aux")), QStringLiteral("<aux/>"));
    EXPECT_EQ(Nota(1, QStringLiteral("astatus")), QStringLiteral("P"));

    // The environment is not an argument; it has to come out of the protocol's tpAmb, which is 2
    // here. The status changes from the "P" of the send to "E".
    Notas.GravarAutorizacao(1, QStringLiteral("135260000012345"), Protocolo(2));
    EXPECT_EQ(Nota(1, QStringLiteral("astatus")), QStringLiteral("E"));
    EXPECT_EQ(Nota(1, QStringLiteral("ambiente")), QStringLiteral("2"));
    EXPECT_EQ(Nota(1, QStringLiteral("num_protocolo")), QStringLiteral("135260000012345"));
    // The protocol lives in one of two columns depending on its length, so a reader has to take
    // whichever is filled. A check on aut_xml alone would miss a short protocol.
    EXPECT_EQ(Nota(1, QStringLiteral("coalesce(aut_xml_t, aut_xml)")), Protocolo(2));
    // The other note is untouched.
    EXPECT_EQ(Nota(2, QStringLiteral("astatus")), QStringLiteral("V"));
    EXPECT_EQ(Nota(2, QStringLiteral("chave_acesso")), QString());
}

// SEFAZ's protocol kept on the row when it fits (no blob of its own), in
// the blob when it is longer, and a row stored before with the blob alone:
// each read back byte for byte by id and by key, and no row has both.
TEST_F(TNotasTest, TheProtocolIsKeptOnTheRowWhenItFitsAndReadsBackWhole) {
    // The short protocol has a little over 200 characters. The long one adds a reason of 2100
    // accented letters, enough to be expected in the blob, and any loss in the character
    // conversion would break the comparison.
    const QString curto = Protocolo(2);
    // A long reason, with the accents SEFAZ's texts carry.
    const QString longo = QString(curto).replace(
        QStringLiteral("<cStat>100</cStat>"),
        QStringLiteral("<cStat>100</cStat><xMotivo>") + QString(2100, QChar(0xE1)) + QStringLiteral("</xMotivo>"));
    const struct {
        const char* Caso;
        int Id;
        QString Xml;
        bool Antes;        // stored before the row kept it: the blob written directly
        const char* Onde;  // T on the row, B in the blob
    } casos[] = {
        {"short: on the row", 1, curto, false, "T"},
        {"long: in the blob", 2, longo, false, "B"},
        {"stored before: the blob alone", 3, curto, true, "B"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        // The last digit becomes the row's id, giving keys that end in 1, 2 and 3; with a shared
        // key, the lookup by key could return another case's protocol.
        const QString chave = Chave.left(43) + QString::number(c.Id);
        if (c.Antes) {
            NovaNota(c.Id, {{QStringLiteral("chave_acesso"), chave}, {QStringLiteral("aut_xml"), c.Xml}});
        } else {
            NovaNota(c.Id, {{QStringLiteral("chave_acesso"), chave}});
            Notas.GravarAutorizacao(c.Id, QStringLiteral("135260000012345"), c.Xml);
            // The readers read what is committed.
            Sessao->Commit();
            // Commit ended the transaction, and the Nota check below as well as the next case work
            // in the session, so a new one is opened at once.
            Sessao->StartTransaction();
        }
        EXPECT_EQ(Notas.LerXmlAutorizacao(c.Id), c.Xml);
        EXPECT_EQ(Notas.LerXmlAutorizacaoPorChave(chave), c.Xml);
        // Yields "T" or "B" for the column that is filled. Both filled would give "TB" and neither
        // an empty text, so one comparison covers the place and the rule that the two columns
        // exclude each other.
        EXPECT_EQ(Nota(c.Id, QStringLiteral("iif(aut_xml_t is null, '', 'T') || iif(aut_xml is null, '', 'B')")),
                  QLatin1String(c.Onde));
    }
}

// A table name can't be bound, so it has to be checked before it enters the statement. Pasted
// after UPDATE, this one would set every note to "C" and turn the remainder of the line into a
// comment; the note must still be "V".
TEST_F(TNotasTest, GravarEnvioRefusesATableNameThatIsNotAPlainIdentifier) {
    NovaNota(1, {{QStringLiteral("astatus"), QStringLiteral("V")}});
    EXPECT_THROW(Notas.GravarEnvio(QStringLiteral("notas set astatus = 'C' --"), 1, 1, QString(), Chave, QString(),
                                   QStringLiteral("E"), QString()),
                 EArgumentoInvalido);
    EXPECT_EQ(Nota(1, QStringLiteral("astatus")), QStringLiteral("V"));
}

// An authorisation that can't be stored is logged with a statement that
// stores it by hand, and reported as such: the note is valid at SEFAZ.
TEST_F(TNotasTest, GravarAutorizacaoFailureLogsTheManualCorrectionAndRaises) {
    // Starts at "P", the state after a send. The last check of the test expects it unchanged, so
    // none of the failing calls may leave a half-stored authorisation behind.
    NovaNota(1, {{QStringLiteral("astatus"), QStringLiteral("P")}});
    // Each case fails at a different step. Note 77 does not exist, but its protocol parses, so
    // environment 2 is logged. The second text is no XML at all. The third parses but has no
    // tpAmb, so an empty text is converted to an integer and fails. In the last two the
    // environment is logged as 0.
    const struct {
        const char* Caso;
        int NotaID;
        QString Xml;
        const char* Ambiente;
        QString ErroTecnico;
        QString ErroOriginal;
    } casos[] = {
        {"no such note", 77, Protocolo(2), "2", QStringLiteral("Autorizar: Nota não encontrada."),
         QStringLiteral("Exception: Autorizar: Nota não encontrada.")},
        {"not XML", 1, QStringLiteral("Rejeição: falha"), "0", QString(), QStringLiteral("EXMLDocError: ")},
        {"no infProt", 1, QStringLiteral("<retEnviNFe><cStat>104</cStat></retEnviNFe>"), "0",
         QStringLiteral("'' is not a valid integer value"), QStringLiteral("EConvertError: ")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        TLogMemoriaNFe& log = CapturarLog();
        // The protocol number carries an apostrophe on purpose: it must appear as given in the
        // plain log line and doubled, as '1352''6', inside the logged statement.
        const QString erro =
            ErroPosAutorizacao([&] { Notas.GravarAutorizacao(c.NotaID, QStringLiteral("1352'6"), c.Xml); });
        ASSERT_TRUE(erro.startsWith(InicioErroPosAutorizacao)) << erro.toStdString();
        // An empty ErroTecnico means the exact wording is not compared. That is the case for text
        // that isn't XML, where the error class in the log is checked instead.
        if (!c.ErroTecnico.isEmpty()) {
            EXPECT_EQ(erro.mid(InicioErroPosAutorizacao.size()), c.ErroTecnico);
        }
        const QStringList& l = log.Linhas();
        // The highest index read below is 21, so 22 lines are the minimum. ASSERT leaves the whole
        // test here, since indexing a shorter list would be out of range.
        ASSERT_GE(l.size(), 22) << l.join(u'\n').toStdString();
        EXPECT_EQ(l[0], QStringLiteral("INFO === BACKUP AUTORIZAÇÃO NF-e - CORREÇÃO MANUAL ==="));
        // indexOf gives the first match, so this checks the position and also that the line does
        // not appear earlier.
        EXPECT_EQ(l.indexOf(QStringLiteral("INFO Nota ID: %1").arg(c.NotaID)), 5);
        EXPECT_EQ(l[6], QStringLiteral("INFO Número Protocolo: 1352'6"));
        EXPECT_EQ(l[7], QStringLiteral("INFO Ambiente: %1 (1=Produção, 2=Homologação)").arg(QLatin1String(c.Ambiente)));
        EXPECT_EQ(l[9], QStringLiteral("INFO Tamanho XML: %1 bytes").arg(c.Xml.size()));
        // Texts quoted with inner quotes doubled, so the statement runs as logged.
        EXPECT_EQ(l[13], QStringLiteral("INFO UPDATE notas SET  astatus = 'E',  aut_xml = '%1',  ambiente = %2,  "
                                        "num_protocolo = '1352''6' WHERE id = %3;")
                             .arg(QString(c.Xml).replace(u'\'', QStringLiteral("''")), QLatin1String(c.Ambiente))
                             .arg(c.NotaID));
        // Here the XML is logged raw, without doubled quotes, so it can be copied as the document
        // itself; the doubled form belongs to the statement only.
        EXPECT_EQ(l[17], QStringLiteral("INFO ") + c.Xml);
        EXPECT_EQ(l[19], QStringLiteral("INFO ERRO ORIGINAL:"));
        // Compared by prefix, as the text after the exception class may come from the XML parser.
        EXPECT_TRUE(l[21].startsWith(QStringLiteral("INFO ") + c.ErroOriginal)) << l[21].toStdString();
    }
    EXPECT_EQ(Nota(1, QStringLiteral("astatus")), QStringLiteral("P"));
}

// A denial arrives as a single answer, so one call stores what takes two for an authorised note:
// batch, receipt, key and XML of the send plus the protocol. The status becomes "D".
TEST_F(TNotasTest, DenegarNotaStoresTheDenialAndRefusesAMissingNote) {
    NovaNota(1, {{QStringLiteral("astatus"), QStringLiteral("V")}});
    Notas.DenegarNota(1, 16, QStringLiteral("351000000012346"), Chave, QStringLiteral("<NFe/>"),
                      QStringLiteral("135260000099999"), Protocolo(1));
    // In SQL a Null operand makes the whole concatenation Null, so this comparison also proves
    // that none of the five columns was left unfilled.
    EXPECT_EQ(NaSessao(QStringLiteral("select astatus || '|' || chave_acesso || '|' || num_lote || '|' || "
                                      "num_recibo || '|' || num_protocolo from notas where id = 1")),
              QStringLiteral("D|") + Chave + QStringLiteral("|16|351000000012346|135260000099999"));
    EXPECT_EQ(XmlNaSessao(1), QStringLiteral("<NFe/>"));
    EXPECT_EQ(Nota(1, QStringLiteral("coalesce(aut_xml_t, aut_xml)")), Protocolo(1));

    EXPECT_TRUE(
        QdTeste::Lanca<Exception>([&] { Notas.DenegarNota(2, 1, QString(), Chave, QString(), QString(), QString()); },
                                  QStringLiteral("Denegar uso: Nota não encontrada.")));
}

TEST_F(TNotasTest, CancelarPorChaveAcessoCancelsTheNoteOfTheKeyAndItsLines) {
    NovoProduto(QStringLiteral("0001"));
    NovaNota(1, {{QStringLiteral("chave_acesso"), Chave}});
    NovaNota(2, {{QStringLiteral("chave_acesso"), OutraChave}});
    // Line ids come from note and item: 11 and 12 for the first note, 21 and 22 for the second.
    // All four start at "E", so a cancellation that reached the other note's lines would be seen.
    for (int nota : {1, 2})
        for (int item : {1, 2})
            NovaLinhaNota(nota * 10 + item, nota, item, QStringLiteral("0001"),
                          {{QStringLiteral("astatus"), QStringLiteral("E")}});

    Notas.CancelarPorChaveAcesso(Chave);
    EXPECT_EQ(Nota(1, QStringLiteral("astatus")), QStringLiteral("C"));
    EXPECT_EQ(StatusDasLinhas(1), QStringLiteral("CC"));
    EXPECT_EQ(Nota(2, QStringLiteral("astatus")), QStringLiteral("E"));
    EXPECT_EQ(StatusDasLinhas(2), QStringLiteral("EE"));
}

// SEFAZ has accepted the cancellation: a key the table does not hold must
// be reported, not pass as done; a hostile text matches nothing.
TEST_F(TNotasTest, CancelarPorChaveAcessoRaisesForAKeyOfNoNote) {
    NovoProduto(QStringLiteral("0001"));
    NovaNota(1, {{QStringLiteral("chave_acesso"), Chave}});
    NovaLinhaNota(11, 1, 1, QStringLiteral("0001"), {{QStringLiteral("astatus"), QStringLiteral("E")}});
    // Three ways of not matching: a well-formed key that no row has, a text with quotes that must
    // be compared as plain data, and the stored key with one digit too many, which shows that the
    // match is on the whole key and not on its beginning.
    for (const QString& chave : {OutraChave, ChaveHostil, Chave + QStringLiteral("0")}) {
        SCOPED_TRACE(chave.toStdString());
        // The message repeats the key as it was given, since whoever registers the cancellation by
        // hand needs it to find the note.
        EXPECT_TRUE(QdTeste::Lanca<Exception>(
            [&] { Notas.CancelarPorChaveAcesso(chave); },
            QStringLiteral("Cancelar: Nota não encontrada para a chave de acesso %1. O cancelamento não foi "
                           "gravado; localize a nota e registre o cancelamento.")
                .arg(chave)));
    }
    EXPECT_EQ(Nota(1, QStringLiteral("astatus")), QStringLiteral("E"));
    EXPECT_EQ(StatusDasLinhas(1), QStringLiteral("E"));
}

TEST_F(TNotasTest, RegistrarEventoRefusesAMissingKeyNamingIt) {
    // Builds a complete event anew for each case, from which one key is then removed, so the error
    // can have just one cause. The type must stay 110110: the correction text is demanded for a
    // correction letter, while the next test stores 110140 without it.
    const auto completo = [] {
        auto b = std::make_shared<TBundle>();
        b->SetString(QStringLiteral("nota_id"), QStringLiteral("1"));
        b->SetString(QStringLiteral("sequencial"), QStringLiteral("1"));
        b->SetString(QStringLiteral("tipo_evento"), QStringLiteral("110110"));
        b->SetString(QStringLiteral("dregistro"), QStringLiteral("10/12/2026 14:30:00"));
        b->SetString(QStringLiteral("correcao"), QStringLiteral("Peso bruto 12,5 kg"));
        b->SetString(QStringLiteral("protocolo"), QStringLiteral("135260000055555"));
        b->SetString(QStringLiteral("astatus"), QStringLiteral("R"));
        b->SetString(QStringLiteral("ambiente"), QStringLiteral("2"));
        b->SetString(QStringLiteral("aut_xml"), QStringLiteral("<retEvento/>"));
        b->SetString(QStringLiteral("xml"), QStringLiteral("<evento/>"));
        return b;
    };
    const struct {
        const char* Chave;
        const char* Mensagem;
    } casos[] = {
        {"nota_id", "Erro: Não foi passado o campo \"Id\" da NF para função RegistrarEvento"},
        {"sequencial", "Erro: Não foi passado o campo \"Sequencial\" para função RegistrarEvento"},
        {"dregistro", "Erro: Não foi passado o campo \"Data do Registro\" da NF para função RegistrarEvento"},
        {"correcao", "Erro: Não foi passado o campo \"Correção\" para função RegistrarEvento"},
        {"aut_xml", "Erro: Não foi passado o campo \"XML de Autorização\" para função RegistrarEvento"},
        {"xml", "Erro: Não foi passado o campo \"XML\" para função RegistrarEvento"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Chave);
        auto dados = completo();
        // The key is removed, not blanked, so the cases cover absence. What an empty value would
        // do is not covered here.
        dados->Remove(QLatin1String(c.Chave));
        EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>([&] { Notas.RegistrarEvento(dados->GetText()); },
                                                               QString::fromUtf8(c.Mensagem)));
    }
    // Counts the whole table after all refusals: validation has to finish before anything is
    // inserted.
    EXPECT_EQ(NaSessao(QStringLiteral("select count(*) from notas_eventos")), QStringLiteral("0"));
}

TEST_F(TNotasTest, RegistrarEventoStoresTheCorrectionOnlyForACorrectionLetter) {
    // Type and sequence together pick out the stored row, as events pile up over the loop and
    // 110140 occurs twice. The correction text contains a colon, a semicolon and an equals sign,
    // which must survive the trip through the bundle's text form.
    const struct {
        const char* Tipo;
        int Sequencial;
        bool ComCorrecao;
        const char* Correcao;
    } casos[] = {
        {"110110", 1, true, "Peso bruto: 12,5 kg; volumes=3"},
        {"110140", 1, false, "<null>"},
        {"110140", 2, true, "<null>"},  // another event keeps no correction text
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Tipo + std::to_string(c.Sequencial));
        TBundle dados;
        // No note with this id is written in this test; the event is expected to be stored all the
        // same.
        dados.SetString(QStringLiteral("nota_id"), QStringLiteral("7"));
        dados.SetString(QStringLiteral("sequencial"), QString::number(c.Sequencial));
        dados.SetString(QStringLiteral("tipo_evento"), QLatin1String(c.Tipo));
        // Day comes before month: this must be stored as 2026-12-10 14:30, not as the twelfth of
        // October. Both numbers are valid months, so a swapped conversion would raise no error and
        // only the comparison below would reveal it.
        dados.SetString(QStringLiteral("dregistro"), QStringLiteral("10/12/2026 14:30:00"));
        if (c.ComCorrecao)
            dados.SetString(QStringLiteral("correcao"), QStringLiteral("Peso bruto: 12,5 kg; volumes=3"));
        dados.SetString(QStringLiteral("protocolo"), QStringLiteral("135260000055555"));
        dados.SetString(QStringLiteral("astatus"), QStringLiteral("R"));
        dados.SetString(QStringLiteral("ambiente"), QStringLiteral("2"));
        dados.SetString(QStringLiteral("aut_xml"), QStringLiteral("<retEvento versao=\"1.00\"/>"));
        dados.SetString(QStringLiteral("xml"), QStringLiteral("<evento/>"));
        Notas.RegistrarEvento(dados.GetText());

        EXPECT_EQ(NaSessao(QStringLiteral("select coalesce(correcao, '<null>') from notas_eventos "
                                          "where tipo_evento = :t and sequencial = :s"),
                           {{QStringLiteral("t"), QLatin1String(c.Tipo)}, {QStringLiteral("s"), c.Sequencial}}),
                  QLatin1String(c.Correcao));
        EXPECT_EQ(
            NaSessao(QStringLiteral("select nota_id || '|' || dregistro || '|' || protocolo || '|' || astatus "
                                    "|| '|' || ambiente || '|' || aut_xml || '|' || xml from notas_eventos "
                                    "where tipo_evento = :t and sequencial = :s"),
                     {{QStringLiteral("t"), QLatin1String(c.Tipo)}, {QStringLiteral("s"), c.Sequencial}}),
            QStringLiteral("7|2026-12-10 14:30:00.0000|135260000055555|R|2|<retEvento versao=\"1.00\"/>|<evento/>"));
    }
}

TEST_F(TNotasTest, LocalizarPorChaveAcessoOpensTheNoteWithItsLinesAndPayments) {
    NovoProduto(QStringLiteral("0001"));
    NovaNota(1, {{QStringLiteral("chave_acesso"), Chave}});
    NovaNota(2, {{QStringLiteral("chave_acesso"), OutraChave}});
    NovaLinhaNota(11, 1, 1, QStringLiteral("0001"));
    NovaLinhaNota(12, 1, 2, QStringLiteral("0001"));
    NovaLinhaNota(21, 2, 1, QStringLiteral("0001"));
    // The first note gets one payment of form 01 and one of form 80, the second note none, so the
    // payment counts below depend on the note and on the option.
    for (const char* forma : {"01", "80"})
        Executar(QStringLiteral("insert into notas_pgtos (nota_id, pgto_id, valor) values (1, :p, 5)"),
                 {{QStringLiteral("p"), QLatin1String(forma)}});

    // With option 0 the payment of form 80 is left out, giving 1 for the first key; option 1
    // includes it, giving 2. Nota 0 stands for a lookup that must return false, as for the empty
    // key and the text with quotes.
    const struct {
        QString Chave;
        int Opcoes;
        int Nota;
        int Linhas;
        int Pgtos;
    } casos[] = {
        {Chave, 0, 1, 2, 1},      {Chave, 1, 1, 2, 2},  // the change row too
        {OutraChave, 0, 2, 1, 0}, {ChaveHostil, 0, 0, 0, 0}, {QString(), 0, 0, 0, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Chave.toStdString() + " " + std::to_string(c.Opcoes));
        EXPECT_EQ(Notas.LocalizarPorChaveAcesso(c.Chave, c.Opcoes), c.Nota != 0);
        if (c.Nota == 0) continue;
        EXPECT_EQ(Notas.GetID(), c.Nota);
        EXPECT_EQ(Notas.RecordCount(), 1);
        EXPECT_EQ(Notas.Items().RecordCount(), c.Linhas);
        EXPECT_EQ(Notas.Pgtos().RecordCount(), c.Pgtos);
    }
}

TEST_F(TNotasTest, VerificarAutorizadaRefusesOnlyASentNoteThatIsNotAuthorised) {
    const QString recusa = QStringLiteral("Operação inválida: Nota Fiscal não autorizada.");
    // Among notes with a batch number, "E", "T" and "P" pass and "D", "C" and "A" are refused. The
    // note without a batch passes although its status is "V", so the decision needs both columns.
    const struct {
        const char* Status;
        QVariant Lote;
        bool Recusa;
    } casos[] = {
        {"E", 3, false}, {"T", 3, false}, {"P", 3, false},          {"D", 3, true},
        {"C", 3, true},  {"A", 3, true},  {"V", QVariant(), false},  // never sent
    };
    int id = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Status);
        ++id;
        // The modulo keeps the suffix to one digit. With seven cases the keys end in 1 to 7; from
        // ten cases on the endings would include 0, and from eleven they would repeat.
        const QString chave = Chave.left(43) + QString::number(id % 10);
        NovaNota(id, {{QStringLiteral("astatus"), QLatin1String(c.Status)},
                      {QStringLiteral("chave_acesso"), chave},
                      {QStringLiteral("num_lote"), c.Lote}});
        // The lookups by key and by id are wrapped alike so that each case runs through both,
        // which have to reach the same verdict.
        for (const auto& verificar : {std::function<void()>([&] { TNotas::VerificarAutorizada(chave); }),
                                      std::function<void()>([&] { TNotas::VerificarAutorizadaPorId(id); })}) {
            if (c.Recusa) {
                EXPECT_TRUE(QdTeste::Lanca<Exception>(verificar, recusa));
            }
            else
                EXPECT_NO_THROW(verificar());
        }
    }
    // An unknown key or id raises nothing. A caller can't take the lack of an exception as proof
    // that the note exists.
    EXPECT_NO_THROW(TNotas::VerificarAutorizada(OutraChave));
    EXPECT_NO_THROW(TNotas::VerificarAutorizadaPorId(999));
}

TEST_F(TNotasTest, ContarPendentesCountsPendingNotesOfEveryModelFrom2010) {
    // The first three rows count, whatever their model. The fourth lies one second before 1
    // January 2010, which shows that the limit is inclusive on the first day and closed just
    // before it; the last two are not pending.
    const struct {
        const char* Status;
        const char* Modelo;
        TDateTime Venda;
    } notas[] = {
        {"P", "55", EncodeDate(2010, 1, 1)},  // counted: the first day
        {"P", "65", EncodeDate(2026, 12, 10)},
        {"P", "59", EncodeDate(2015, 6, 30)},
        {"P", "55", EncodeDateTime(2009, 12, 31, 23, 59, 59, 0)},
        {"E", "55", EncodeDate(2026, 12, 10)},
        {"A", "65", EncodeDate(2026, 12, 10)},
    };
    int id = 0;
    for (const auto& n : notas)
        NovaNota(++id, {{QStringLiteral("astatus"), QLatin1String(n.Status)},
                        {QStringLiteral("modelo"), QLatin1String(n.Modelo)},
                        {QStringLiteral("dvenda"), QVariant::fromValue(n.Venda)}});
    EXPECT_EQ(TNotas::ContarPendentes(), 3);
}

TEST_F(TNotasTest, PedidoPossuiServicoFindsAServiceLineOfTheOrder) {
    NovoProduto(QStringLiteral("0001"));
    NovoProduto(QStringLiteral("0002"), {{QStringLiteral("tipoproduto"), QStringLiteral("2")}});
    NovoProduto(QStringLiteral("0003"), {{QStringLiteral("tipoproduto"), QStringLiteral("3")}});
    // Writes an order line without an order header, since the question is answered from the lines
    // and the type of their products.
    const auto linha = [&](int Pedido, int Item, const char* Produto) {
        NovaLinha(QStringLiteral("itemspedido"),
                  {{QStringLiteral("pedido_id"), Pedido},
                   {QStringLiteral("item_id"), Item},
                   {QStringLiteral("produto_id"), QLatin1String(Produto)},
                   {QStringLiteral("qtde"), 1},
                   {QStringLiteral("status"), QStringLiteral("E")},
                   {QStringLiteral("acodempresa"), QStringLiteral("1")}},
                  {});
    };
    linha(1, 1, "0001");
    linha(2, 1, "0001");
    linha(2, 2, "0002");
    linha(3, 1, "0003");
    // Product types 2 and 3 both count as services. Order 2 mixes goods and a service, and one
    // such line is enough. An order without lines and a Null order give false instead of an error.
    const struct {
        QVariant Pedido;
        bool Servico;
    } casos[] = {{1, false}, {2, true}, {3, true}, {4, false}, {QVariant(), false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(VarToStr(c.Pedido).toStdString());
        EXPECT_EQ(Notas.PedidoPossuiServico(c.Pedido), c.Servico);
    }
}

TEST_F(TNotasTest, TheElectronicDocumentIsWrittenAndReadThroughItsInterface) {
    NovaNota(1);
    ASSERT_TRUE(Notas.FindByKey(1));
    // The same object seen through the interface: the setters below fill the record that Notas has
    // in edit mode, so Edit must come before them and Post after.
    IDocumentoFiscalEletronico& doc = Notas;
    Notas.Edit();
    doc.SetChaveAcesso(Chave);
    doc.SetNfeXml(QStringLiteral("<NFe/>"));
    doc.SetAutXml(QStringLiteral("<protNFe/>"));
    doc.SetCancXml(QStringLiteral("<retCancNFe/>"));
    doc.SetPedCancXml(QStringLiteral("<cancNFe/>"));
    Notas.Post();
    EXPECT_EQ(NaSessao(QStringLiteral("select chave_acesso || nfe_xml || coalesce(aut_xml_t, aut_xml) || canc_xml || ped_canc_xml "
                                      "from notas where id = 1")),
              Chave + QStringLiteral("<NFe/><protNFe/><retCancNFe/><cancNFe/>"));

    // The note is located again before the getters are checked, so they are tried after a lookup
    // and not merely on the record that was just edited.
    ASSERT_TRUE(doc.FindByIDSimples(1));
    EXPECT_EQ(doc.GetChaveAcesso(), QVariant(Chave));
    EXPECT_EQ(doc.GetNfeXml() + doc.GetAutXml() + doc.GetCancXml() + doc.GetPedCancXml(),
              QStringLiteral("<NFe/><protNFe/><retCancNFe/><cancNFe/>"));
    EXPECT_EQ(doc.GetModelo(), QStringLiteral("55"));
    // The cancellation XML is filled in by now, yet the note does not count as cancelled: its
    // status is still the "E" written by NovaNota.
    EXPECT_FALSE(doc.EstaCancelada());
}

TEST_F(TNotasTest, ANewNoteStartsWithFormNumbersZeroAndNoFiscalSeal) {
    // A Null key matches no note; the call just prepares the object for Append, so its result is
    // ignored.
    Notas.FindByKey(QVariant());
    Notas.Append();
    EXPECT_EQ(Notas.GetFieldValue(QStringLiteral("form_ini")), QVariant(0));
    EXPECT_EQ(Notas.GetFieldValue(QStringLiteral("form_fin")), QVariant(0));
    EXPECT_TRUE(Notas.FieldByName(QStringLiteral("selo_fin")).IsNull());
    // The parent's defaults come first.
    EXPECT_EQ(Notas.GetEspecie(), QStringLiteral("N"));
    // Drops the appended record: the defaults are checked before any Post, and nothing is stored.
    Notas.Cancel();
}

// ---- CF-e ------------------------------------------------------------------------------------

namespace tst_dmNotas_impl {

// Sets up company 2 with its own rates and products beside those of company 1. The same product
// code exists in both with different tax situations, so a query that forgets the company gives
// visibly wrong figures.
class TCuponsFiscaisEletronicosTest : public TNotasTest {
protected:
    TCuponsFiscaisEletronicosTest() {
        // Two IBPT tables, one per company: the receipt's company is "2",
        // whose settings row is not the table's first.
        Executar(QStringLiteral("insert into tabparam (acodempresa, tabela_ibpt_id) values ('2', 20)"));
        Executar(QStringLiteral("update tabparam set tabela_ibpt_id = 10 where acodempresa = '1'"));
        DefinirEmpresa("2", QStringLiteral("SP"));
        // The rates of table 10 are decoys: at 99 % a line of 10.99 would show 10.8801 everywhere.
        // The receipt's company must get table 20, with 10 % for national goods, 20 % for imported
        // ones, 5 % for the state and 1 % for the municipality.
        for (const auto& [tabela, fed, imp, est, mun] :
             {std::tuple{10, 99.0, 99.0, 99.0, 99.0}, std::tuple{20, 10.0, 20.0, 5.0, 1.0}})
            Executar(QStringLiteral("insert into tabela_ibptax_items (tabela_id, codigo, aliq_nac_fed, aliq_imp_fed, "
                                    "aliq_est, aliq_mun) values (:t, '22021000', :f, :i, :e, :m)"),
                     {{QStringLiteral("t"), tabela},
                      {QStringLiteral("f"), fed},
                      {QStringLiteral("i"), imp},
                      {QStringLiteral("e"), est},
                      {QStringLiteral("m"), mun}});
        // There is one FCP column per state, so the state of the receipt decides which is read: 2
        // % for CE, 0 for SP.
        Executar(
            QStringLiteral("insert into tabela_ncm (codigo, perc_pis, perc_cofins, perc_fcp_ce, perc_fcp_sp) "
                           "values ('22021000', 1.65, 7.6, 2, 0)"));
        // The coupon's company's products; the other company's 0001 is
        // another article, under tax substitution.
        NovoProduto(QStringLiteral("0001"), {{QStringLiteral("class_fiscal"), QStringLiteral("22021000")},
                                             {QStringLiteral("asituacaotrib"), QStringLiteral("260")}});
        NovoProduto(QStringLiteral("0001"), {{QStringLiteral("class_fiscal"), QStringLiteral("22021000")},
                                             {QStringLiteral("asituacaotrib"), QStringLiteral("000")},
                                             {QStringLiteral("acodempresa"), QStringLiteral("2")}});
        NovoProduto(QStringLiteral("0002"), {{QStringLiteral("class_fiscal"), QStringLiteral("22021000")},
                                             {QStringLiteral("asituacaotrib"), QStringLiteral("200")},
                                             {QStringLiteral("acodempresa"), QStringLiteral("2")}});
        // This NCM is in neither table, which makes it the product for the case of missing rates.
        NovoProduto(QStringLiteral("0003"), {{QStringLiteral("class_fiscal"), QStringLiteral("99999999")},
                                             {QStringLiteral("acodempresa"), QStringLiteral("2")}});
    }

    void NovoCupom(const QString& UF) {
        NovaNota(1, {{QStringLiteral("modelo"), QStringLiteral("59")},
                     {QStringLiteral("acodempresa"), QStringLiteral("2")},
                     {QStringLiteral("auf"), UF}});
    }
    // Writes a line of receipt 1 for company 2's product, worth 10.99. The federal tax and PIS
    // start at 9.99, a value no calculation here gives, so an untouched column can be told from
    // one that was computed, even as zero.
    void NovaLinhaCupom(int Item, const char* Produto, const char* Tributacao, const char* Status = "E",
                        const char* CstPIS = "01") {
        NovaLinhaNota(100 + Item, 1, Item, QLatin1String(Produto),
                      {{QStringLiteral("astatus"), QLatin1String(Status)},
                       {QStringLiteral("tributacao"), QLatin1String(Tributacao)},
                       {QStringLiteral("vr_liq"), 10.99},
                       {QStringLiteral("npercicms"), 18},
                       {QStringLiteral("cst_pis"), QLatin1String(CstPIS)},
                       {QStringLiteral("cst_cofins"), QStringLiteral("01")},
                       {QStringLiteral("vr_pis"), 9.99},
                       {QStringLiteral("vr_imp_fed"), 9.99}});
    }
    QString Linha(int Item, const char* Colunas) {
        return Numeros(
            QStringLiteral("select %1 from notas_items where nota_id = 1 and item_id = :i").arg(QLatin1String(Colunas)),
            {{QStringLiteral("i"), Item}});
    }

    // Member initialisers run before the constructor body, so this object is built before company
    // 2 is selected and before the rows above exist. Its construction must not depend on them.
    TCuponsFiscaisEletronicos Cupons{nullptr, Sessao->Contexto()};
};

}  // namespace tst_dmNotas_impl

TEST_F(TCuponsFiscaisEletronicosTest, CalcularImpostosComputesEachLineInEffectAndTheTotals) {
    NovoCupom(QStringLiteral("CE"));
    NovaLinhaCupom(1, "0001", "T");             // taxed, national origin
    NovaLinhaCupom(2, "0002", "F", "E", "07");  // substitution, imported, PIS exempt
    NovaLinhaCupom(3, "0001", "T", "C");        // cancelled: left as it is
    NovaLinhaCupom(4, "0003", "I");             // NCM not in the table
    // CalcularImpostos takes no id; it works on the receipt the object is positioned on, so the
    // lookup has to succeed first.
    ASSERT_TRUE(Cupons.FindByKey(1));
    TLogMemoriaNFe& log = CapturarLog();

    Cupons.CalcularImpostos();

    const char* icms = "vr_base_icms, vr_icms, perc_fcp, vr_fcp, vr_base_outras_icms, vr_base_isentas_icms";
    const char* pisCofins = "vr_base_pis, perc_pis, vr_pis, vr_base_cofins, vr_cofins";
    const char* aproximados = "vr_imp_fed, vr_imp_est, vr_imp_mun, vr_tot_imp";
    // In item 1, PIS is 1.65 % of 10.99, 0.1813, stored as 0.18, and the approximate taxes stay
    // unrounded: 1.099 + 0.5495 + 0.1099 = 1.7584. Item 2 is imported, so its federal part is 20
    // %, 2.198. Its exempt PIS gets base and value 0 but keeps the rate. Item 4 has no rates: PIS
    // keeps its 9.99 while the approximate taxes are set to 0.
    const struct {
        int Item;
        const char* Icms;
        const char* PisCofins;
        const char* Aproximados;
    } casos[] = {
        // 18 % of 10.99 is 1.9782: cut, not rounded; the FCP of CE, 2 %, 0.2198.
        {1, "10.99|1.97|2|0.21||", "10.99|1.65|0.18|10.99|0.83", "1.099|0.5495|0.1099|1.7584"},
        {2, "||||10.99|", "0|1.65|0|10.99|0.83", "2.198|0.5495|0.1099|2.8574"},
        {3, "|||||", "||9.99||", "9.99|||"},
        {4, "|||||10.99", "||9.99||", "0|0|0|0"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Item);
        EXPECT_EQ(Linha(c.Item, icms), QLatin1String(c.Icms));
        EXPECT_EQ(Linha(c.Item, pisCofins), QLatin1String(c.PisCofins));
        EXPECT_EQ(Linha(c.Item, aproximados), QLatin1String(c.Aproximados));
    }
    // The federal total is 1.099 + 2.198 + 0 = 3.297. The cancelled line's leftover 9.99 is not in
    // it, and only the taxed line contributes to the ICMS base and value.
    EXPECT_EQ(
        Numeros(QStringLiteral("select base_icms_normal, vr_icms_normal, vr_tot_imp_fed from notas where id = 1")),
        QStringLiteral("10.99|1.97|3.297"));
    // The filter keeps the per-line messages, whose order shows that lines are handled by item
    // number. A cancelled line gets one message with the reason instead of the usual pair.
    EXPECT_EQ(log.Linhas().filter(QStringLiteral(" do item ")),
              QStringList({QStringLiteral("DEBUG Calculando impostos do item 001"),
                           QStringLiteral("DEBUG Impostos do item 001 calculados com sucesso"),
                           QStringLiteral("DEBUG Calculando impostos do item 002"),
                           QStringLiteral("DEBUG Impostos do item 002 calculados com sucesso"),
                           QStringLiteral("DEBUG Pulando cálculo de impostos do item 003: Item cancelado"),
                           QStringLiteral("DEBUG Calculando impostos do item 004"),
                           QStringLiteral("DEBUG Impostos do item 004 calculados com sucesso")}));
}

// The state names a column of the NCM table: only the 27 states may.
TEST_F(TCuponsFiscaisEletronicosTest, CalcularImpostosRefusesAStateThatIsNotOneOfThe27) {
    NovaLinhaCupom(1, "0001", "T");
    // "EX" has the right length and plain letters, so only a comparison with the list of states
    // rejects it; the other two are an empty text and one with a quote.
    for (const char* uf : {"EX", "", "S'"}) {
        SCOPED_TRACE(uf);
        Executar(QStringLiteral("delete from notas"));
        NovoCupom(QLatin1String(uf));
        ASSERT_TRUE(Cupons.FindByKey(1));
        EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>(
            [&] { Cupons.CalcularImpostos(); },
            QStringLiteral("A UF do cupom (\"%1\") não é uma UF brasileira válida. Corrija a UF do cupom e calcule "
                           "os impostos novamente.")
                .arg(QLatin1String(uf))));
        // Both columns are still Null, hence the lone separator: the state is checked before any
        // line is computed.
        EXPECT_EQ(Linha(1, "vr_base_icms, vr_icms"), QStringLiteral("|"));
    }
}

TEST_F(TCuponsFiscaisEletronicosTest, FindEmitidasPorPeriodoListsTheCompanysIssuedReceiptsOfThePeriod) {
    const auto cupom = [&](int Id, const QVariantMap& Outros) {
        QVariantMap colunas{{QStringLiteral("modelo"), QStringLiteral("59")},
                            {QStringLiteral("acodempresa"), QStringLiteral("2")},
                            {QStringLiteral("cfop"), QStringLiteral("5102")}};
        // Inserting a map replaces the values of keys already present, so a receipt's own columns
        // win over the three set here, and these in turn win over the defaults of NovaNota.
        colunas.insert(Outros);
        NovaNota(Id, colunas);
    };
    const auto dia = [](int Dia, int Mes, int Ano, int Hora = 0) {
        // Hora 0 means midnight, and another hour means its last second: dia(31, 12, 2026, 23) is
        // 23:59:59 on the 31st. The arguments run day, month, year, the reverse of EncodeDateTime.
        return QVariant::fromValue(EncodeDateTime(Ano, Mes, Dia, Hora, Hora ? 59 : 0, Hora ? 59 : 0, 0));
    };
    const QString dvenda = QStringLiteral("dvenda");
    cupom(1, {{dvenda, dia(10, 12, 2026, 8)}});
    cupom(2, {{dvenda, dia(31, 12, 2026, 23)}, {QStringLiteral("astatus"), QStringLiteral("C")}});  // end day whole
    cupom(3, {{dvenda, dia(15, 12, 2026)}, {QStringLiteral("cfop"), QStringLiteral("5405")}});
    // From here each receipt misses the selection for a single reason: model, company, status, not
    // issued, first instant after the period, last second before it. Receipts 1 to 3 match,
    // including the cancelled one.
    cupom(4, {{dvenda, dia(11, 12, 2026)}, {QStringLiteral("modelo"), QStringLiteral("55")}});
    cupom(5, {{dvenda, dia(11, 12, 2026)}, {QStringLiteral("acodempresa"), QStringLiteral("1")}});
    cupom(6, {{dvenda, dia(11, 12, 2026)}, {QStringLiteral("astatus"), QStringLiteral("P")}});
    cupom(7, {{dvenda, dia(11, 12, 2026)}, {QStringLiteral("emitida"), QStringLiteral("F")}});
    cupom(8, {{dvenda, dia(1, 1, 2027)}});
    cupom(9, {{dvenda, dia(30, 11, 2026, 23)}});

    // The end is given as midnight of the 31st, yet the receipt sold at 23:59:59 that day must be
    // found, so the search has to extend the end to the whole day.
    const TPeriodo dezembro(dia(1, 12, 2026), dia(31, 12, 2026));
    // An empty CFOP means no filter. The result 1, 3, 2 follows the sale dates (10, 15 and 31
    // December), not the ids. Blanks around the code are ignored, and the text with quotes is
    // compared as data, so it finds nothing.
    const struct {
        const char* CFOP;
        int Quantidade;
        const char* Ids;
    } casos[] = {{"", 3, "1,3,2"}, {" 5102 ", 2, "1,2"}, {"5102' or '1' = '1", 0, ""}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.CFOP);
        // Starts at a value that can't be a count, so the check shows that the method sets it even
        // when nothing is found.
        int quantidade = -1;
        EXPECT_EQ(Cupons.FindEmitidasPorPeriodo(dezembro, quantidade, QLatin1String(c.CFOP)), c.Quantidade > 0);
        EXPECT_EQ(quantidade, c.Quantidade);
        QStringList ids;
        // With no receipts Eof is true at once and the list stays empty, which matches the empty
        // Ids of the last case.
        for (Cupons.First(); !Cupons.Eof(); Cupons.Next()) ids << QString::number(Cupons.GetID());
        EXPECT_EQ(ids.join(u','), QLatin1String(c.Ids));
    }
}
