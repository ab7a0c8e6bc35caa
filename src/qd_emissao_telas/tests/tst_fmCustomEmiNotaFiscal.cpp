// The save-and-emit pipeline of the emission form, end to end against the
// fake SEFAZ: what each outcome leaves in the database, in the counter and on
// the screen; and the backup of the note being typed.
#include "EmissaoFormTeste.h"
#include "SefazEmissaoTeste.h"

#include <QdFotos.h>
#include <uNFeProxy.h>
#include <uNFeException.h>
#include <uQD_Classes.h>
#include <uVarConst.h>
#include <Variants.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>

namespace tst_fmCustomEmiNotaFiscal_impl {

// The canonical text of a value in a record digest, written out apart from
// the system's code: text as it is, integers and numbers ×10 000 in 18 digits.
enum TCanonico { cTexto, cInteiro, cNumero };
QString Canonico(const QVariant& V, TCanonico Tipo) {
    if (Tipo == cTexto) return V.toString();
    const qint64 n = Tipo == cInteiro ? V.toLongLong() : qRound64(VarToFloat(V) * 10000.0);
    return n < 0 ? u'-' + QStringLiteral("%1").arg(-n, 17, 10, QLatin1Char('0'))
                 : QStringLiteral("%1").arg(n, 18, 10, QLatin1Char('0'));
}

class TPipelineTest : public TEmissaoFormTeste {
protected:
    void SetUp() override {
        Estacao.Ligar(Pasta.Arquivo(QStringLiteral("qd_config.ini")));
        // The sector's stock initialised, as in use (a stock given back by a
        // movement would otherwise start from 0).
        EstoqueContadoHaUmMes();
    }
    void TearDown() override {
        delete FForm;
        Estacao.Desligar();
    }

    // A note of two lines (2 × 50,00 and 3 × 10,00) paid in cash.
    void NotaDeDuasLinhas() {
        Cabecalho();
        Item(2, Currency(50));
        Item(3, Currency(10));
        Pagamento(QStringLiteral("00"), Currency(130));
    }
    int Contar(const QString& Sql, const fb::ParamValues& P = {}) { return Committed(Sql, P).toInt(); }
    double Estoque() {
        return Committed(QStringLiteral("select nestoqatual from produtos_estoque where acodproduto = '0001' and "
                                        "setor_id = 1"))
            .toDouble();
    }
    int NotaDoNumero(int Numero) {
        return Committed(QStringLiteral("select id from notas where documento = :d and modelo = '55'"),
                         {{QStringLiteral("d"), Numero}})
            .toInt();
    }

    SefazEmissaoTeste::TEstacao Estacao;
};

// Authorised: header, lines and payment written with digests that check,
// the stock written off, one history row, the NF-e outcome on the note, the
// backup gone and a fresh note on the screen.
TEST_F(TPipelineTest, AnAuthorisedNoteIsWrittenWholeWithItsStockHistoryAndOutcome) {
    ProximoNumero(1234);
    NotaDeDuasLinhas();
    const QString backup = Form().ArquivoAutoSalvamento();
    EXPECT_TRUE(QFile::exists(backup));
    QdTeste::TCaixasRoteirizadas caixas;
    Form().actEmitirExecute();

    const int id = NotaDoNumero(1234);
    ASSERT_GT(id, 0) << Estacao.Sefaz.Log().toStdString();
    const fb::ParamValues nota{{QStringLiteral("id"), id}};
    EXPECT_EQ(Committed(QStringLiteral("select astatus from notas where id = :id"), nota), QStringLiteral("E"));
    EXPECT_EQ(Committed(QStringLiteral("select char_length(chave_acesso) from notas where id = :id"), nota),
              QStringLiteral("44"));
    EXPECT_EQ(Committed(QStringLiteral("select anomecliente from notas where id = :id"), nota),
              QStringLiteral("MARIA DA SILVA"));

    const QList<fb::Row> itens = Consultar(
        QStringLiteral("select nota_id, item_id, acodproduto, nqtde, npreco, npercdesc, nvalordesc, cst, astatus, "
                       "descr_servico, npercicms, aunidade, md5 from notas_items where nota_id = :id order by item_id"),
        nota);
    ASSERT_EQ(itens.size(), 2);
    for (int i = 0; i < itens.size(); ++i) {
        const fb::Row& r = itens[i];
        EXPECT_EQ(r.value(1).toInt(), i + 1);
        QString texto = QStringLiteral("QdSg5");
        const TCanonico tipos[] = {cInteiro, cInteiro, cTexto, cNumero, cNumero, cNumero,
                                   cNumero,  cTexto,   cTexto, cTexto,  cNumero, cTexto};
        for (int c = 0; c < 12; ++c) texto += Canonico(r.value(c), tipos[c]);
        EXPECT_EQ(r.value(12).toString(), Md5(texto.toUtf8())) << texto.toStdString();
    }
    const QList<fb::Row> pgtos =
        Consultar(QStringLiteral("select nota_id, pgto_id, valor, md5 from notas_pgtos where nota_id = :id"), nota);
    ASSERT_EQ(pgtos.size(), 1);
    EXPECT_EQ(pgtos[0].value(3).toString(),
              Md5((QStringLiteral("QdSg5") + Canonico(pgtos[0].value(0), cInteiro) + pgtos[0].value(1).toString() +
                   Canonico(pgtos[0].value(2), cNumero))
                      .toUtf8()));

    EXPECT_DOUBLE_EQ(Estoque(), 995);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from notas_hist where nota_id = :id and observacoes = "
                                    "'NOTA FISCAL EMITIDA VIA EMISSÃO DE NOTAS FISCAIS'"),
                     nota),
              1);
    EXPECT_EQ(caixas.Ultima().Texto, QString::fromUtf8("Operação executada com sucesso"));
    EXPECT_FALSE(QFile::exists(backup));
    EXPECT_EQ(Form().Itens().RecordCount(), 0);
    EXPECT_TRUE(Form().Dados().FieldByName(QStringLiteral("DOCUMENTO")).IsNull());
}

// Rejected: nothing of the note stays and the note is still on the screen
// to be corrected and saved again. The number was committed with the note
// before the send, so the counter is past it: the screen keeps it and the
// resend goes under the same number, the counter untouched (no gap, no
// second number).
TEST_F(TPipelineTest, ARejectedNoteKeepsNothingAndIsSentAgainUnderItsNumber) {
    ProximoNumero(8);  // the fake SEFAZ rejects note 8 (539)
    NotaDeDuasLinhas();
    QdTeste::TCaixasRoteirizadas caixas;
    const auto proximo = [] {
        IConnectionSessionPtr s = Connection->NovaSessao();
        s->StartTransaction();
        const int n =
            TSequencias(s->GetDatabase(), s->GetTransaction()).ProximoNumeroPorModelo(QStringLiteral("55"), 1, 1);
        s->Rollback();
        return n;
    };
    for (int envio = 1; envio <= 2; ++envio) {
        SCOPED_TRACE(envio);
        EXPECT_THROW(Form().actEmitirExecute(), ENfeRejeitadaException);
        EXPECT_EQ(NotaDoNumero(8), 0);
        EXPECT_EQ(
            Contar(QStringLiteral("select count(*) from notas_items where acodproduto = '0001' and nota_id > 1000")), 0);
        EXPECT_DOUBLE_EQ(Estoque(), 1000);
        EXPECT_EQ(Form().Itens().RecordCount(), 2);
        EXPECT_EQ(Form().Dados().FieldByName(QStringLiteral("DOCUMENTO")).AsString(), QStringLiteral("000000008"));
        EXPECT_TRUE(QFile::exists(Form().ArquivoAutoSalvamento()));
        EXPECT_EQ(proximo(), 9);
        EXPECT_EQ(Estacao.Sefaz.Log().count(QStringLiteral("servico=enviNFe nNF=8 ")), envio)
            << Estacao.Sefaz.Log().toStdString();
    }
}

// Refused by the schemas before the send (a station whose schema folder
// holds only the older package, a normal-regime note carrying the tax-reform
// groups): the user reads in Portuguese which field and why, nothing of the
// note stays, the number is given back and the note is still on the screen.
TEST_F(TPipelineTest, ANoteRefusedByTheSchemasNamesTheFieldAndGivesItsNumberBack) {
    QTemporaryDir antigos;
    for (const QString& nome : QDir(QdTeste::PastaEsquemas()).entryList({QStringLiteral("*.xsd")}, QDir::Files))
        ASSERT_TRUE(QFile::copy(QDir(QdTeste::PastaEsquemas()).filePath(nome), QDir(antigos.path()).filePath(nome)));
    GetLocalConfig().SetPastaSchemasNFe(antigos.path());
    Parametro(QStringLiteral("app_config = 'fiscal.enviar_tags_reforma_tributaria=True'"));
    ProximoNumero(9);
    NotaDeDuasLinhas();
    QdTeste::TCaixasRoteirizadas caixas;
    try {
        Form().actEmitirExecute();
        ADD_FAILURE() << "emitted";
    } catch (const EnfeCoreError& e) {
        const QStringList linhas = e.Message().split(u'\n');
        EXPECT_EQ(linhas.value(0), QStringLiteral("Erro de validação do Lote: Campo NFe/infNFe/det/imposto/IBSCBS: "
                                                  "campo fora da ordem ou não previsto pelo leiaute neste ponto (o "
                                                  "leiaute espera um destes: COFINSST, ICMSUFDest)"))
            << e.Message().toStdString();
        EXPECT_TRUE(linhas.last().startsWith(QStringLiteral("A pasta de esquemas %1 não traz o pacote PL_010")
                                                 .arg(QDir::toNativeSeparators(antigos.path()))))
            << e.Message().toStdString();
    }
    EXPECT_EQ(Estacao.Sefaz.Pedidos(QStringLiteral("enviNFe")), 0);
    EXPECT_EQ(NotaDoNumero(9), 0);
    EXPECT_DOUBLE_EQ(Estoque(), 1000);
    EXPECT_EQ(Form().Itens().RecordCount(), 2);
    EXPECT_EQ(Form().Dados().FieldByName(QStringLiteral("DOCUMENTO")).AsString(), QStringLiteral("000000009"));
    IConnectionSessionPtr s = Connection->NovaSessao();
    s->StartTransaction();
    EXPECT_EQ(TSequencias(s->GetDatabase(), s->GetTransaction()).ProximoNumeroPorModelo(QStringLiteral("55"), 1, 1), 9);
    s->Rollback();
}

// The stock rows every station selling the product shares are taken last:
// when the sale's stock is written the note is already kept signed in the
// same transaction (a trigger notes the status the note has then), so those
// rows are held only through the commit, not through the signing.
TEST_F(TPipelineTest, TheStockIsWrittenOffOnlyOnceTheNoteIsKeptSigned) {
    Executar(QStringLiteral("create table estoque_visto (astatus varchar(2))"));
    Executar(QStringLiteral("create trigger produtos_estoque_visto for produtos_estoque after update as begin "
                            "insert into estoque_visto select astatus from notas where documento = 1250 and "
                            "modelo = '55'; end"));
    ProximoNumero(1250);
    NotaDeDuasLinhas();
    QdTeste::TCaixasRoteirizadas caixas;
    Form().actEmitirExecute();
    ASSERT_GT(NotaDoNumero(1250), 0) << Estacao.Sefaz.Log().toStdString();
    EXPECT_DOUBLE_EQ(Estoque(), 995);
    EXPECT_GT(Contar(QStringLiteral("select count(*) from estoque_visto")), 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from estoque_visto where astatus is distinct from 'R'")), 0);
}

// The save stopped at its last step, the stock refused after the note was
// signed (as a station killed there leaves it, its transaction undone):
// nothing of the note stays, nothing was sent, the number comes back, and
// the same note saved again goes under that number, authorised, its stock
// written off once.
TEST_F(TPipelineTest, AStockRefusedAfterTheSigningKeepsNothingAndGivesTheNumberBack) {
    // Stopped while the table holds a row: the form's attachment keeps the
    // trigger it loaded, so the stop ends by deleting the row.
    Executar(QStringLiteral("create table estoque_parado (motivo varchar(20))"));
    Executar(QStringLiteral("insert into estoque_parado values ('parado')"));
    Executar(QStringLiteral("create exception e_estoque_parado 'estoque interrompido'"));
    Executar(QStringLiteral("create trigger produtos_estoque_parado for produtos_estoque before update as begin "
                            "if (exists(select 1 from estoque_parado)) then exception e_estoque_parado; end"));
    ProximoNumero(1260);
    NotaDeDuasLinhas();
    {
        QdTeste::TCaixasRoteirizadas caixas;
        EXPECT_ANY_THROW(Form().actEmitirExecute());
    }
    EXPECT_EQ(NotaDoNumero(1260), 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from notas where astatus = 'R'")), 0);
    EXPECT_EQ(Estacao.Sefaz.Pedidos(QStringLiteral("enviNFe")), 0);
    EXPECT_DOUBLE_EQ(Estoque(), 1000);
    EXPECT_EQ(Form().Itens().RecordCount(), 2);
    {
        IConnectionSessionPtr s = Connection->NovaSessao();
        s->StartTransaction();
        EXPECT_EQ(TSequencias(s->GetDatabase(), s->GetTransaction()).ProximoNumeroPorModelo(QStringLiteral("55"), 1, 1),
                  1260);
        s->Rollback();
    }

    Executar(QStringLiteral("delete from estoque_parado"));
    QdTeste::TCaixasRoteirizadas caixas;
    Form().actEmitirExecute();
    const int id = NotaDoNumero(1260);
    ASSERT_GT(id, 0) << Estacao.Sefaz.Log().toStdString();
    EXPECT_EQ(Committed(QStringLiteral("select astatus from notas where id = :id"), {{QStringLiteral("id"), id}}),
              QStringLiteral("E"));
    EXPECT_EQ(Estacao.Sefaz.Pedidos(QStringLiteral("enviNFe")), 1);
    EXPECT_DOUBLE_EQ(Estoque(), 995);
}

// Denied: the note stays with status "D", its lines and payment, without
// the stock or the history written after the savepoint; the user is told of
// the denial alone, never of a success.
TEST_F(TPipelineTest, ADeniedNoteIsStoredWithoutStockOrHistory) {
    ProximoNumero(3);  // 110: denied
    NotaDeDuasLinhas();
    QdTeste::TCaixasRoteirizadas caixas;
    Form().actEmitirExecute();
    const int id = NotaDoNumero(3);
    ASSERT_GT(id, 0) << Estacao.Sefaz.Log().toStdString();
    const fb::ParamValues nota{{QStringLiteral("id"), id}};
    EXPECT_EQ(Committed(QStringLiteral("select astatus from notas where id = :id"), nota), QStringLiteral("D"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from notas_items where nota_id = :id"), nota), 2);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from notas_pgtos where nota_id = :id"), nota), 1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from notas_hist where nota_id = :id"), nota), 0);
    EXPECT_DOUBLE_EQ(Estoque(), 1000);
    ASSERT_EQ(caixas.Caixas().size(), 1);
    EXPECT_EQ(caixas.Caixas()[0].Titulo, QStringLiteral("NF-e Denegada"));
    EXPECT_TRUE(caixas.Caixas()[0].Texto.startsWith(QStringLiteral("Erro: 110-Uso Denegado")))
        << caixas.Caixas()[0].Texto.toStdString();
    EXPECT_FALSE(QFile::exists(Form().ArquivoAutoSalvamento()));
}

// Authorised at SEFAZ but its outcome could not be stored: what was written
// is committed as it stands, and the user is warned.
TEST_F(TPipelineTest, AnAuthorisationThatCannotBeStoredCommitsWhatWasWritten) {
    Executar(QStringLiteral("create exception E_SEM_PROTOCOLO 'protocolo recusado'"));
    Executar(QStringLiteral("create trigger notas_sem_protocolo for notas before update as begin "
                            "if (new.num_protocolo is not null) then exception E_SEM_PROTOCOLO; end"));
    ProximoNumero(1240);
    NotaDeDuasLinhas();
    QdTeste::TCaixasRoteirizadas caixas;
    Form().actEmitirExecute();
    const int id = NotaDoNumero(1240);
    ASSERT_GT(id, 0) << Estacao.Sefaz.Log().toStdString();
    const fb::ParamValues nota{{QStringLiteral("id"), id}};
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from notas_items where nota_id = :id"), nota), 2);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from notas_hist where nota_id = :id"), nota), 1);
    EXPECT_DOUBLE_EQ(Estoque(), 995);
    ASSERT_GE(caixas.Caixas().size(), 2);
    EXPECT_EQ(caixas.Caixas()[0].Titulo, QString::fromUtf8("Emissão de Nota Fiscal Eletrônica"));
    EXPECT_TRUE(caixas.Caixas()[0].Texto.startsWith(QStringLiteral("A NF-e foi autorizada na SEFAZ")));
    EXPECT_EQ(caixas.Ultima().Texto, QString::fromUtf8("Operação executada com sucesso"));
    EXPECT_FALSE(QFile::exists(Form().ArquivoAutoSalvamento()));
}

// Authorised at SEFAZ but not stored here (the local store refused, as a
// dropped connection would leave it): the note waits, committed with its
// stock and history. The next opening of the emission asks SEFAZ the key
// before anything else and the note ends authorised with SEFAZ's protocol,
// sent once.
TEST_F(TPipelineTest, ANoteLeftWaitingIsSettledWhenTheEmissionOpensAgain) {
    Executar(QStringLiteral("create exception E_SEM_PROTOCOLO 'protocolo recusado'"));
    Executar(QStringLiteral("create trigger notas_sem_protocolo for notas before update as begin "
                            "if (new.num_protocolo is not null) then exception E_SEM_PROTOCOLO; end"));
    ProximoNumero(1250);
    NotaDeDuasLinhas();
    {
        QdTeste::TCaixasRoteirizadas caixas;
        Form().actEmitirExecute();
    }
    const int id = NotaDoNumero(1250);
    ASSERT_GT(id, 0) << Estacao.Sefaz.Log().toStdString();
    const fb::ParamValues nota{{QStringLiteral("id"), id}};
    EXPECT_EQ(Committed(QStringLiteral("select astatus from notas where id = :id"), nota), QStringLiteral("R"));
    EXPECT_DOUBLE_EQ(Estoque(), 995);
    Executar(QStringLiteral("drop trigger notas_sem_protocolo"));

    AbrirSobreBackup({});
    EXPECT_EQ(Committed(QStringLiteral("select astatus from notas where id = :id"), nota), QStringLiteral("E"));
    const QString autXml = Committed(QStringLiteral("select coalesce(aut_xml_t, aut_xml) from notas where id = :id"), nota);
    const QString protocolo = Committed(QStringLiteral("select num_protocolo from notas where id = :id"), nota);
    EXPECT_EQ(protocolo.size(), 15);
    EXPECT_TRUE(autXml.contains(QStringLiteral("<nProt>") + protocolo + QStringLiteral("</nProt>")));
    EXPECT_EQ(Estacao.Sefaz.Log().count(QStringLiteral("servico=consSitNFe ")), 1);
    EXPECT_EQ(Estacao.Sefaz.Log().count(QStringLiteral("servico=enviNFe ")), 1);
    EXPECT_TRUE(Caixas.isEmpty());
    EXPECT_DOUBLE_EQ(Estoque(), 995);
}

// 300 lines come back from the database as they were typed, numbered in
// order, each with the product's current prices.
TEST_F(TPipelineTest, ThreeHundredLinesAreStoredAsTyped) {
    Executar(QStringLiteral("update produtos set nprecocusto = 4.25, nprecocompra = 3.5 where acodproduto = '0001'"));
    Form().Emitir = false;
    ProximoNumero(2000);
    Cabecalho();
    Form().DefinirCalculoAutomatico(false);
    for (int i = 1; i <= 300; ++i) Item(i % 7 + 1, Currency::FromUnits(10000LL * i + 2500));
    QdTeste::TCaixasRoteirizadas caixas;
    Form().actEmitirExecute();
    const int id = NotaDoNumero(2000);
    ASSERT_GT(id, 0);
    const QList<fb::Row> itens =
        Consultar(QStringLiteral("select item_id, nqtde, npreco, nprecocusto, nprecocompra from notas_items "
                                 "where nota_id = :id order by item_id"),
                  {{QStringLiteral("id"), id}});
    ASSERT_EQ(itens.size(), 300);
    for (int i = 1; i <= 300; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(itens[i - 1].value(0).toInt(), i);
        EXPECT_DOUBLE_EQ(VarToFloat(itens[i - 1].value(1)), i % 7 + 1);
        EXPECT_DOUBLE_EQ(VarToFloat(itens[i - 1].value(2)), i + 0.25);
        EXPECT_DOUBLE_EQ(VarToFloat(itens[i - 1].value(3)), 4.25);
        EXPECT_DOUBLE_EQ(VarToFloat(itens[i - 1].value(4)), 3.5);
    }
}

// A note that fails a check writes nothing and keeps every line typed.
TEST_F(TPipelineTest, ANoteThatFailsACheckWritesNothingAndKeepsItsLines) {
    ProximoNumero(1300);
    NotaDeDuasLinhas();
    Form().Dados().FieldByName(QStringLiteral("ABAIRRO")).SetAsString(QString());
    QdTeste::TCaixasRoteirizadas caixas;
    EXPECT_TRUE(QdTeste::Lanca<uQD_Classes::EValidationError>([&] { Form().actEmitirExecute(); },
                                                              QString::fromUtf8("Bairro inválido. Informe corretamente")));
    EXPECT_EQ(NotaDoNumero(1300), 0);
    EXPECT_EQ(Form().Itens().RecordCount(), 2);
    EXPECT_EQ(Form().PageControl1->currentWidget(), Form().tsGeral);
}

// The backup: written at each line posted, owner-only, in the user's data
// folder; a fresh form takes the note back, lines included.
TEST_F(TPipelineTest, TheBackupOfANoteBeingTypedIsTheOwnersAndComesBack) {
    NotaDeDuasLinhas();
    const QString backup = Form().ArquivoAutoSalvamento();
    EXPECT_TRUE(backup.startsWith(Estacao.DadosUsuario.path())) << backup.toStdString();
    EXPECT_EQ(QFileInfo(backup).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
              QFileDevice::Permissions());
    delete FForm;
    AbrirGuardandoBackup();
    ASSERT_TRUE(Form().RecuperarAutoSalvamento());
    EXPECT_EQ(Form().Itens().RecordCount(), 2);
    EXPECT_EQ(Form().Dados().FieldByName(QStringLiteral("ANOMECLIENTE")).AsString(), QStringLiteral("MARIA DA SILVA"));
    Form().Itens().Last();
    EXPECT_DOUBLE_EQ(Form().Itens().FieldByName(QStringLiteral("nqtde")).AsFloat(), 3);
}

// A note left typing (the program closed or killed) is offered back when the
// screen opens again: taken back, thrown away on a second confirmation, or
// kept for the next opening.
TEST_F(TPipelineTest, TheNextOpeningOffersTheBackupBack) {
    const QString recuperar = QString::fromUtf8("Foi detectada uma nota fiscal em digitação que não foi gravada, "
                                                "deseja recuperá-la?");
    const QString excluir = QString::fromUtf8("Atenção, o arquivo de recuperação da última nota fiscal será "
                                              "excluído permanentemente, confirma?");
    const struct {
        const char* Caso;
        std::initializer_list<int> Respostas;
        int Linhas;
        bool Backup;  // still there afterwards
    } casos[] = {
        {"taken back", {IDYES}, 2, true},
        {"thrown away", {IDNO, IDYES}, 0, false},
        {"kept", {IDNO, IDNO}, 0, true},
    };
    QString backup;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        delete FForm;
        if (!backup.isEmpty()) QFile::remove(backup);
        NotaDeDuasLinhas();
        backup = Form().ArquivoAutoSalvamento();
        ASSERT_TRUE(QFile::exists(backup));
        AbrirSobreBackup(c.Respostas);
        ASSERT_EQ(Caixas.size(), qsizetype(c.Respostas.size()));
        EXPECT_EQ(Caixas[0].Texto, recuperar);
        if (c.Respostas.size() > 1) { EXPECT_EQ(Caixas[1].Texto, excluir); }
        EXPECT_EQ(Form().Itens().RecordCount(), c.Linhas);
        if (c.Linhas) {
            EXPECT_EQ(Form().Dados().FieldByName(QStringLiteral("ANOMECLIENTE")).AsString(),
                      QStringLiteral("MARIA DA SILVA"));
        }
        EXPECT_EQ(QFile::exists(backup), c.Backup);
    }
}

// A rate copied to every line: each line computes its tax with it, and the
// note's totals and the backup follow the last line, not the first.
TEST_F(TPipelineTest, ARateCopiedToEveryLineReachesTheTotalsAndTheBackup) {
    Form().DefinirCalculoAutomatico(true);
    NotaDeDuasLinhas();
    TDataSet& itens = Form().Itens();
    itens.First();
    itens.Edit();
    itens.FieldByName(QStringLiteral("npercicms")).SetAsFloat(12);
    itens.Post();
    Form().CopiarValorParaTodos(QStringLiteral("npercicms"));

    // 100,00 and 30,00 at 12 %: 12,00 + 3,60.
    EXPECT_EQ(Form().Dados().FieldByName(QStringLiteral("VR_ICMS_NORMAL")).AsCurrency(), Currency(15.6));
    itens.Last();
    EXPECT_EQ(itens.FieldByName(QStringLiteral("vr_icms")).AsCurrency(), Currency(3.6));
    delete FForm;
    AbrirGuardandoBackup();
    ASSERT_TRUE(Form().RecuperarAutoSalvamento());
    Form().Itens().Last();
    EXPECT_DOUBLE_EQ(Form().Itens().FieldByName(QStringLiteral("npercicms")).AsFloat(), 12);
}

// The tabs of the screen, pictured when QD_FOTOS names a folder.
TEST_F(TPipelineTest, TheTabsArePictured) {
    NotaDeDuasLinhas();
    Form().resize(1100, 650);
    const char* nomes[] = {"geral", "itens", "observacoes", "referencias", "validacoes"};
    for (int i = 0; i < 5; ++i) {
        Form().PageControl1->setCurrentIndex(i);
        QCoreApplication::processEvents();
        FotografarWidget(Form(), QStringLiteral("emissao_") + QLatin1String(nomes[i]));
    }
    EXPECT_EQ(Form().PageControl1->tabText(0), QStringLiteral("Geral (F7)"));
}

// ---------------------------------------------------------------------------------------------------------------
// The backup survives the program killed while the note is typed: a child
// process types it and is killed with SIGKILL; this process takes it back.
class TAutoSalvamentoFilhoTest : public TEmissaoFormTeste {};

TEST_F(TAutoSalvamentoFilhoTest, TypesANoteAndWaitsToBeKilled) {
    if (qEnvironmentVariableIsEmpty("QD_FILHO_AUTOSALVAMENTO")) GTEST_SKIP() << "run by the killed-process test";
    qputenv("XDG_DATA_HOME", qgetenv("QD_FILHO_AUTOSALVAMENTO"));
    Cabecalho();
    for (int i = 1; i <= 3; ++i) Item(i, Currency(10 * i));
    std::fputs("PRONTO\n", stdout);
    std::fflush(stdout);
    QThread::sleep(60);
}

TEST_F(TAutoSalvamentoFilhoTest, TheBackupSurvivesAKilledProcess) {
    QTemporaryDir dados;
    qputenv("XDG_DATA_HOME", dados.path().toUtf8());
    QProcess filho;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QD_FILHO_AUTOSALVAMENTO"), dados.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), dados.path());
    // The child runs the one case its filter names, whatever share of the cases this run was given.
    env.remove(QStringLiteral("GTEST_TOTAL_SHARDS"));
    env.remove(QStringLiteral("GTEST_SHARD_INDEX"));
    filho.setProcessEnvironment(env);
    filho.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=TAutoSalvamentoFilhoTest.TypesANoteAndWaitsToBeKilled")});
    ASSERT_TRUE(filho.waitForStarted());
    QByteArray saida;
    while (!saida.contains("PRONTO") && filho.waitForReadyRead(60000)) saida += filho.readAllStandardOutput();
    ASSERT_TRUE(saida.contains("PRONTO")) << saida.toStdString();
    ::kill(pid_t(filho.processId()), SIGKILL);
    ASSERT_TRUE(filho.waitForFinished());
    EXPECT_EQ(filho.exitStatus(), QProcess::CrashExit);

    AbrirGuardandoBackup();
    ASSERT_TRUE(Form().RecuperarAutoSalvamento());
    EXPECT_EQ(Form().Itens().RecordCount(), 3);
    EXPECT_EQ(Form().Dados().FieldByName(QStringLiteral("ACODCLIENTE")).AsInteger(), 1);
    Form().Itens().Last();
    EXPECT_DOUBLE_EQ(Form().Itens().FieldByName(QStringLiteral("nqtde")).AsFloat(), 3);
    EXPECT_EQ(Form().Itens().FieldByName(QStringLiteral("npreco")).AsCurrency(), Currency(30));
}

}  // namespace tst_fmCustomEmiNotaFiscal_impl
