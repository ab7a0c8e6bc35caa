// The NF-e cancellation against the fake SEFAZ: the placeholder note of an
// unknown key, a note SEFAZ already cancelled, one cancelled everywhere, an
// event SEFAZ refuses, a local failure after SEFAZ accepted (and the second
// run that finishes it), and what the local stage undoes by note type.
#include "../../qd_emissao_telas/tests/SefazEmissaoTeste.h"
#include "CancelamentoTeste.h"

#include <QdFotos.h>
#include <fmConNotasFiscais.h>
#include <fmDlgCancNFe.h>
#include <uAppCoreExcecoes.h>
#include <uServicosNFe.h>

#include <CustomEdit.h>

#include <QDir>
#include <QPointer>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTest>

namespace tst_uServicosNFe_impl {

namespace sf = SefazFalsaTeste;

class TCancelamentoNFeTeste : public TCancelamentoTeste {
protected:
    void SetUp() override {
        Estacao.Ligar(Pasta.Arquivo(QStringLiteral("qd_config.ini")));
        Executar(QStringLiteral("update or insert into tipos_nota (id, atipo, adescricao) values (3, '03', "
                                "'DEVOLUCAO DE VENDA') matching (id)"));
        Executar(QStringLiteral("update or insert into tipos_nota (id, atipo, adescricao) values (9, '09', "
                                "'SIMPLES FATURAMENTO') matching (id)"));
    }
    void TearDown() override { Estacao.Desligar(); }

    // The note of key nNF at the fake SEFAZ, authorised.
    void Autorizar(int nNF) {
        auto c = std::dynamic_pointer_cast<INFeControladorSincrono>(Config->CriarControladorNFe());
        QString xml = sf::Nota(nNF);
        TnfeRetornoEnvio retorno;
        ASSERT_TRUE(c->EnviarNFeSincrono(sf::Chave(nNF), 1, xml, retorno)) << Estacao.Sefaz.Log().toStdString();
    }
    // Its cancellation event sent by someone else.
    void CancelarNaSefaz(int nNF) {
        auto c = std::dynamic_pointer_cast<INFeControladorBase>(Config->CriarControladorNFe());
        QString protocolo, evento, resposta;
        c->CancelarNFe(sf::Chave(nNF), QStringLiteral("11222333000181"), QStringLiteral("CANCELADA EM OUTRA ESTACAO"),
                       QStringLiteral("135260000000001"), 1, protocolo, evento, resposta, false);
    }
    // An outbound sale NF-e of key nNF (id Id), 2 units of "0001" sold from
    // sector 1; Outros overrides the header.
    void NovaNFe(int Id, int nNF, const QVariantMap& Outros = {}) {
        QVariantMap h{{QStringLiteral("id"), Id},
                      {QStringLiteral("acodempresa"), QStringLiteral("1")},
                      {QStringLiteral("especie"), QStringLiteral("N")},
                      {QStringLiteral("tipo"), QStringLiteral("S")},
                      {QStringLiteral("modelo"), QStringLiteral("55")},
                      {QStringLiteral("serie"), QStringLiteral("1")},
                      {QStringLiteral("documento"), QStringLiteral("%1").arg(nNF, 9, 10, QLatin1Char('0'))},
                      {QStringLiteral("dvenda"), QDateTime(QDate(2026, 12, 13), QTime(10, 30))},
                      {QStringLiteral("astatus"), QStringLiteral("E")},
                      {QStringLiteral("emitida"), QStringLiteral("T")},
                      {QStringLiteral("chave_acesso"), sf::Chave(nNF)},
                      {QStringLiteral("num_protocolo"), QStringLiteral("135260000000001")},
                      {QStringLiteral("tipo_nota_id"), 1},
                      {QStringLiteral("setor_id"), 1},
                      {QStringLiteral("acodcliente"), 1},
                      {QStringLiteral("anomecliente"), QStringLiteral("MARIA DA SILVA")},
                      {QStringLiteral("valor_contabil"), 100},
                      {QStringLiteral("ag_marc_preco"), QStringLiteral("F")}};
        for (auto it = Outros.cbegin(); it != Outros.cend(); ++it) h.insert(it.key(), *it);
        QList<std::pair<QString, QVariant>> colunas;
        for (auto it = h.cbegin(); it != h.cend(); ++it) colunas.append({it.key(), *it});
        NovaLinha(QStringLiteral("notas"), colunas, {});
        NovaLinhaNota(Id * 10, Id, 1, QStringLiteral("0001"),
                      {{QStringLiteral("nqtde"), 2}, {QStringLiteral("astatus"), QStringLiteral("E")},
                       {QStringLiteral("qtde_dev"), 0}});
    }
    // The service as the dialog runs it; its error or "<nada>".
    QString Cancelar(int nNF) {
        TServCancelamNFeSai servico;
        servico.OnPergunta = Tela;
        return Erro<Exception>([&] {
            servico.Cancelar(sf::Chave(nNF), QStringLiteral("135260000000001"),
                             QStringLiteral("CANCELAMENTO EM VIRTUDE DE ERRO"));
        });
    }
    QString Nota(int nNF, const char* Colunas) {
        return Linhas(QStringLiteral("select %1 from notas where chave_acesso = :c").arg(QLatin1String(Colunas)),
                      {{QStringLiteral("c"), sf::Chave(nNF)}});
    }
    int Eventos() const { return Estacao.Sefaz.Pedidos(QStringLiteral("envEvento")); }
    QString Estoque() {
        return Valor(QStringLiteral("select cast(nestoqatual as integer) from produtos_estoque where acodproduto = "
                                    "'0001' and setor_id = 1"));
    }

    SefazEmissaoTeste::TEstacao Estacao;
};

TEST_F(TCancelamentoNFeTeste, EachRoadEndsAsSefazAndTheDatabaseAgree) {
    // 1: unknown locally; 2: already cancelled at SEFAZ, "X" here; 3: cancelled
    // everywhere; 4: SEFAZ refuses the event (it registered the same one before).
    Autorizar(21);
    Autorizar(22);
    CancelarNaSefaz(22);
    NovaNFe(502, 22, {{QStringLiteral("astatus"), QStringLiteral("X")}});
    Autorizar(23);
    CancelarNaSefaz(23);
    NovaNFe(503, 23, {{QStringLiteral("astatus"), QStringLiteral("C")}});
    CancelarNaSefaz(24);
    const int eventosAntes = Eventos();
    const struct {
        const char* Caso;
        int nNF;
        const char* Erro;
        int EventosEnviados;
        const char* Fim;  // status|model|number|cancellation stored
        const char* Estoque;
    } casos[] = {
        {"placeholder", 21, "<nada>", 1, "C:55:21:1", "1000"},
        {"101 and X locally", 22, "<nada>", 0, "C:55:22:0", "1002"},
        {"already C", 23, "A nota fiscal informada já está cancelada na SEFAZ e no banco de dados local", 0,
         "C:55:23:0", "1002"},
        {"rejected", 24, "Rejeição: Duplicidade de evento", 1, "", "1002"},
    };
    int eventos = eventosAntes;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        EXPECT_EQ(Cancelar(c.nNF), QString::fromUtf8(c.Erro));
        EXPECT_EQ(Eventos() - eventos, c.EventosEnviados) << Estacao.Sefaz.Log().toStdString();
        eventos = Eventos();
        EXPECT_EQ(Nota(c.nNF, "astatus, modelo, documento, iif(canc_xml is null, 0, 1)"), QLatin1String(c.Fim));
        EXPECT_EQ(Estoque(), QLatin1String(c.Estoque));
    }
    // The placeholder carries the key's series, the SEFAZ answer and the justification.
    EXPECT_EQ(Nota(21, "serie, tipo, iif(num_protocolo_canc is null, 0, 1), justificativa_canc, can_cancel"),
              QStringLiteral("001:S:1:CANCELAMENTO EM VIRTUDE DE ERRO:F"));
    EXPECT_TRUE(Mensagens.isEmpty()) << Mensagens.join(u'\n').toStdString();
}

// A user who reaches the cancellation without its option (the status dialog
// opens it under the status query's) is refused before SEFAZ hears of it:
// no event, the note as it was.
TEST_F(TCancelamentoNFeTeste, ACancellationWithoutItsOptionNeverReachesSefaz) {
    Autorizar(25);
    NovaNFe(505, 25);
    const QString antes = Nota(25, "astatus, iif(canc_xml is null, 0, 1)"), estoque = Estoque();
    NovoUsuario(78, QStringLiteral("CONSULTA"));
    for (const char* programa : {"CONNOTAS", "CON_STAT_NFE"}) Conceder(78, QString::fromLatin1(programa));
    Logar(78);
    const int eventos = Eventos();
    EXPECT_EQ(Cancelar(25), QString::fromUtf8("Acesso negado. Por favor, solicite acesso à opção \"CANC_NF\" ao "
                                              "Administrador do sistema"));
    EXPECT_EQ(Eventos(), eventos);
    EXPECT_EQ(Nota(25, "astatus, iif(canc_xml is null, 0, 1)"), antes);
    EXPECT_EQ(Estoque(), estoque);
}

// The seller's account is of the debit kind: the commission can't be taken
// back, but SEFAZ has cancelled the note. It stays "X" with its XMLs, the user
// is warned, and once the account is mended the same request finishes it.
// Two notes left waiting for SEFAZ's answer (authorised there, nothing
// stored here): the console's command asks SEFAZ each key and both end
// authorised with SEFAZ's own protocol; nothing is sent again.
TEST_F(TCancelamentoNFeTeste, ConsoleCommandSettlesTheNotesLeftWaiting) {
    for (const int nNF : {31, 32}) {
        Autorizar(nNF);
        NovaNFe(600 + nNF, nNF, {{QStringLiteral("astatus"), QStringLiteral("R")},
                                 {QStringLiteral("num_protocolo"), QVariant()},
                                 {QStringLiteral("ambiente"), 2}});
    }
    const int envios = Estacao.Sefaz.Pedidos(QStringLiteral("enviNFe"));
    // Asking SEFAZ from the console takes the status query's right.
    NovoUsuario(77, QStringLiteral("FISCAL"));
    for (const char* programa : {"CONNOTAS", "CON_STAT_NFE"}) Conceder(77, QString::fromLatin1(programa));
    Logar(77);
    QPointer<TfrmConNotasFiscais> tela = TForm::Create<TfrmConNotasFiscais>();
    const auto fechar = qScopeGuard([&] { delete tela; });
    tela->Show();
    QdTeste::TCaixasRoteirizadas caixas;
    tela->actResolverAguardandoExecute();
    for (const int nNF : {31, 32}) {
        SCOPED_TRACE(nNF);
        EXPECT_EQ(Nota(nNF, "astatus, char_length(num_protocolo), iif(coalesce(aut_xml_t, aut_xml) containing num_protocolo, 1, 0)"),
                  QStringLiteral("E:15:1"))
            << Estacao.Sefaz.Log().toStdString();
    }
    EXPECT_EQ(Estacao.Sefaz.Pedidos(QStringLiteral("consSitNFe")), 2);
    EXPECT_EQ(Estacao.Sefaz.Pedidos(QStringLiteral("enviNFe")), envios);
    ASSERT_FALSE(caixas.Caixas().isEmpty());
    EXPECT_EQ(caixas.Ultima().Texto, QString::fromUtf8("2 NF-e conferida(s) na SEFAZ."));
}

TEST_F(TCancelamentoNFeTeste, ALocalFailureAfterSefazKeepsTheEventAndASecondRunFinishes) {
    PedidoFaturado(501, "D", 2);
    Autorizar(25);
    NovaNFe(501, 25, {{QStringLiteral("pedido_id"), 700}, {QStringLiteral("acodvendedor"), 10},
                     {QStringLiteral("nvalorcomissao"), 2}});

    EXPECT_EQ(Cancelar(25), QStringLiteral("<nada>"));
    EXPECT_EQ(Mensagens, QStringList{QString::fromUtf8(
                             "Aviso|Ocorreu o seguinte erro durante o cancelamento da NF local, mas a NF foi cancelada "
                             "na SEFAZ com sucesso: O tipo de conta do vendedor/corretor deveria ser 'Crédito'")});
    EXPECT_EQ(Nota(25, "astatus, iif(canc_xml containing '<cStat>135</cStat>', 1, 0), iif(ped_canc_xml containing "
                       "'ID110111', 1, 0), iif(num_protocolo_canc is null, 0, 1)"),
              QStringLiteral("X:1:1:1"));
    EXPECT_EQ(Estoque(), QStringLiteral("1000"));
    EXPECT_EQ(Valor(QStringLiteral("select lfaturado from pedidos where id = 700")), QStringLiteral("T"));

    Mensagens.clear();
    Executar(QStringLiteral("update contas set tipo = 'C' where id = 610"));
    const int eventos = Eventos();
    EXPECT_EQ(Cancelar(25), QStringLiteral("<nada>"));
    EXPECT_EQ(Eventos(), eventos);
    EXPECT_TRUE(Mensagens.isEmpty());
    EXPECT_EQ(Nota(25, "astatus, (select min(astatus) from notas_items where nota_id = 501)"), QStringLiteral("C:C"));
    // The 2 units come back, and the order, open again, reserves them.
    EXPECT_EQ(Linhas(QStringLiteral("select cast(nqtdemov as integer), aobservacao from movestoq where anumnota = "
                                    "'501'")),
              QStringLiteral("2:CANC NF 25/1 DE 46369"));
    EXPECT_EQ(Valor(QStringLiteral("select cast(nestoqatual as integer) || '+' || cast(nestoqreserv as integer) from "
                                   "produtos_estoque where acodproduto = '0001' and setor_id = 1")),
              QStringLiteral("1000+2"));
    // The order is no longer invoiced, its lines unattended, its reservation back.
    EXPECT_EQ(Valor(QStringLiteral("select lfaturado || coalesce(nota_id, 0) from pedidos where id = 700")),
              QStringLiteral("F0"));
    EXPECT_EQ(Valor(QStringLiteral("select cast(qtde_atend as integer) || cast(quant_atend as integer) from "
                                   "itemspedido where pedido_id = 700")),
              QStringLiteral("00"));
    EXPECT_EQ(Valor(QStringLiteral("select cast(sum(quant) as integer) from estoq_reserv where pedido_id = 700")),
              QStringLiteral("2"));
    EXPECT_EQ(Linhas(QStringLiteral("select valor, descricao from historicocontas where conta_id = 610")),
              QStringLiteral("-2:CANC COMISSAO PV0000000700 CLIENTE: 000001 - MARIA DA SILVA"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from log_sys where tipo = '06' and observacoes starting with "
                                   "'NFe Saida Cancelada: N° 25  Emissão: 13/12/2026'")),
              QStringLiteral("1"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from notas_hist where observacoes = 'NOTA CANCELADA VIA "
                                   "CANCELAMENTO DE NF-e'")),
              QStringLiteral("1"));
}

// The note cannot be marked cancelled here (a trigger refuses it): SEFAZ's
// answer and the event, committed as they arrived, stay; the user is warned;
// the second run, with no event to send, finishes with them in place.
TEST_F(TCancelamentoNFeTeste, AMarkThatFailsKeepsSefazsAnswerForTheSecondRun) {
    Autorizar(26);
    NovaNFe(506, 26);
    Executar(QStringLiteral("create exception E_SEM_MARCA 'nota presa'"));
    Executar(QStringLiteral("create trigger notas_sem_marca for notas before update as begin "
                            "if (new.astatus <> old.astatus) then exception E_SEM_MARCA; end"));

    EXPECT_EQ(Cancelar(26), QStringLiteral("<nada>"));
    ASSERT_EQ(Mensagens.size(), 1);
    EXPECT_TRUE(Mensagens[0].startsWith(QString::fromUtf8(
        "Aviso|Ocorreu o seguinte erro durante o cancelamento da NF local, mas a NF foi cancelada na SEFAZ com "
        "sucesso: ")))
        << Mensagens[0].toStdString();
    EXPECT_TRUE(Mensagens[0].contains(QStringLiteral("nota presa"))) << Mensagens[0].toStdString();
    EXPECT_EQ(Nota(26, "astatus, iif(canc_xml containing '<cStat>135</cStat>', 1, 0), iif(ped_canc_xml containing "
                       "'ID110111', 1, 0), iif(num_protocolo_canc is null, 0, 1), justificativa_canc"),
              QStringLiteral("E:1:1:1:CANCELAMENTO EM VIRTUDE DE ERRO"));
    EXPECT_EQ(Estoque(), QStringLiteral("1000"));

    Executar(QStringLiteral("drop trigger notas_sem_marca"));
    Mensagens.clear();
    const int eventos = Eventos();
    EXPECT_EQ(Cancelar(26), QStringLiteral("<nada>"));
    EXPECT_EQ(Eventos(), eventos);
    EXPECT_TRUE(Mensagens.isEmpty()) << Mensagens.join(u'\n').toStdString();
    EXPECT_EQ(Nota(26, "astatus, iif(canc_xml containing '<cStat>135</cStat>', 1, 0), iif(ped_canc_xml containing "
                       "'ID110111', 1, 0)"),
              QStringLiteral("C:1:1"));
    EXPECT_EQ(Estoque(), QStringLiteral("1002"));
}

// SEFAZ accepted but its answer cannot be recorded (a trigger refuses it):
// nothing local changes, and the event and the answer, which SEFAZ never
// sends again, are on disk where the message says.
TEST_F(TCancelamentoNFeTeste, AnAnswerThatCannotBeRecordedIsKeptOnDisk) {
    QStandardPaths::setTestModeEnabled(true);
    Autorizar(28);
    NovaNFe(508, 28);
    Executar(QStringLiteral("create exception E_SEM_RESPOSTA 'resposta recusada'"));
    Executar(QStringLiteral("create trigger notas_sem_resposta for notas before update as begin "
                            "if (new.canc_xml is distinct from old.canc_xml) then exception E_SEM_RESPOSTA; end"));

    const QString erro = Cancelar(28);
    Executar(QStringLiteral("drop trigger notas_sem_resposta"));
    EXPECT_TRUE(erro.startsWith(QString::fromUtf8("A NF-e foi cancelada na SEFAZ (protocolo ")))
        << erro.toStdString();
    EXPECT_TRUE(erro.contains(QStringLiteral("resposta recusada"))) << erro.toStdString();
    const QRegularExpressionMatch m =
        QRegularExpression(QString::fromUtf8("Os XMLs do cancelamento foram guardados em (.+)\\.$")).match(erro);
    ASSERT_TRUE(m.hasMatch()) << erro.toStdString();
    QDir pasta(m.captured(1));
    auto limpar = qScopeGuard([&pasta] { pasta.removeRecursively(); });
    const QStringList evento = pasta.entryList({sf::Chave(28) + QStringLiteral("-*-ped-canc.xml")});
    const QStringList resposta = pasta.entryList({sf::Chave(28) + QStringLiteral("-*[0-9]-canc.xml")});
    ASSERT_EQ(evento.size(), 1);
    ASSERT_EQ(resposta.size(), 1);
    const auto ler = [&pasta](const QString& Nome) {
        QFile f(pasta.filePath(Nome));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    };
    EXPECT_TRUE(ler(evento[0]).contains(QStringLiteral("ID110111")));
    EXPECT_TRUE(ler(resposta[0]).contains(QStringLiteral("<cStat>135</cStat>")));
    EXPECT_EQ(Nota(28, "astatus, iif(canc_xml is null, 0, 1)"), QStringLiteral("E:0"));
}

// Whatever the local stage throws, SEFAZ's acceptance is kept and reported.
TEST_F(TCancelamentoNFeTeste, AnyLocalFailureAfterSefazIsCaughtAndReported) {
    struct TServicoQuebrado : TServCancelamNFeSai {
        void CancelarLocal(const QString&, const QString&, bool, const QString&, const QString&,
                           const QString&) override {
            throw std::runtime_error("sem memória para o estoque");
        }
    };
    Autorizar(27);
    NovaNFe(507, 27);
    TServicoQuebrado servico;
    servico.OnPergunta = Tela;
    QString erro = QStringLiteral("<nada>");
    try {
        servico.Cancelar(sf::Chave(27), QStringLiteral("135260000000001"), QStringLiteral("CANCELAMENTO EM VIRTUDE DE ERRO"));
    } catch (const std::exception& e) {
        erro = QString::fromUtf8(e.what());
    }
    EXPECT_EQ(erro, QStringLiteral("<nada>"));
    EXPECT_EQ(Mensagens, QStringList{QString::fromUtf8("Aviso|Ocorreu o seguinte erro durante o cancelamento da NF "
                                                       "local, mas a NF foi cancelada na SEFAZ com sucesso: sem "
                                                       "memória para o estoque")});
    EXPECT_EQ(Nota(27, "astatus, iif(canc_xml containing '<cStat>135</cStat>', 1, 0)"), QStringLiteral("X:1"));
}

TEST_F(TCancelamentoNFeTeste, TheNoteTypeDecidesWhatTheLocalStageGivesBack) {
    // Sale 510 of 5 units, 3 of them returned by the return note 511 (type 03).
    NovaNFe(510, 30);
    Executar(QStringLiteral("update notas_items set nqtde = 5, qtde_dev = 3 where nota_id = 510"));
    Autorizar(31);
    NovaNFe(511, 31, {{QStringLiteral("tipo_nota_id"), 3}, {QStringLiteral("tipo"), QStringLiteral("E")}});
    Executar(QStringLiteral("update notas_items set nqtde = 3, item_ref_id = 5100 where nota_id = 511"));
    Autorizar(32);
    NovaNFe(512, 32, {{QStringLiteral("tipo_nota_id"), 9}});

    EXPECT_EQ(Cancelar(31), QStringLiteral("<nada>"));
    EXPECT_EQ(Valor(QStringLiteral("select cast(qtde_dev as integer) from notas_items where id = 5100")),
              QStringLiteral("0"));
    // The returned goods leave again.
    EXPECT_EQ(Estoque(), QStringLiteral("997"));
    EXPECT_EQ(Valor(QStringLiteral("select aobservacao from movestoq where anumnota = '511'")),
              QStringLiteral("CANC NF 31/1 DE 46369"));

    EXPECT_EQ(Cancelar(32), QStringLiteral("<nada>"));
    EXPECT_EQ(Estoque(), QStringLiteral("997"));
    EXPECT_EQ(Linhas(QStringLiteral("select observacoes from log_sys where observacoes starting with 'NF Cancelada "
                                    "S/ MOV'")),
              QString::fromUtf8("NF Cancelada S/ MOV ESTOQ. LICIT./ENTRG. FUT.: N° 32"));
    EXPECT_EQ(Nota(32, "astatus"), QStringLiteral("C"));
}

// The dialog: both fields required, the protocol looked up by key, the
// service run behind the status window, the success told and the fields cleared.
TEST_F(TCancelamentoNFeTeste, TheDialogAsksForKeyAndProtocolAndClearsAfterSuccess) {
    Autorizar(26);
    NovaNFe(526, 26);
    TFormPtr<TfrmDlgCancNFe> f(TForm::Create<TfrmDlgCancNFe>(nullptr, TClasseServCancelamNFe()));
    f->Show();
    EXPECT_EQ(f->lblAmbiente->text(), QString::fromUtf8("Homologação"));
    EXPECT_EQ(f->lblUFSefaz->text(), QStringLiteral("SP"));
    EXPECT_EQ(f->edtJustificativa->text(), QStringLiteral("CANCELAMENTO EM VIRTUDE DE ..."));
    EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>([&] { f->btnSolicitarCancClick(); },
                                                           QString::fromUtf8("A chave de acesso não foi informada.")));
    f->edtChaveAcesso->setText(sf::Chave(26));
    EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>(
        [&] { f->btnSolicitarCancClick(); }, QString::fromUtf8("O número do protocolo não foi informado.")));
    f->btnNumProtClick();
    EXPECT_EQ(f->edtProtocolo->text(), QStringLiteral("135260000000001"));
    f->edtJustificativa->clear();
    QTest::keyClicks(f->edtJustificativa, QStringLiteral("venda desfeita pelo cliente"));
    EXPECT_EQ(f->edtJustificativa->text(), QStringLiteral("VENDA DESFEITA PELO CLIENTE"));
    FotografarWidget(*f, QStringLiteral("DlgCancNFe"));
    {
        QdTeste::TCaixasRoteirizadas caixas;
        f->btnSolicitarCancClick();
        EXPECT_EQ(caixas.Ultima().Texto, QStringLiteral("Cancelamento efetuado com sucesso"));
    }
    EXPECT_EQ(Nota(26, "astatus, justificativa_canc"), QStringLiteral("C:VENDA DESFEITA PELO CLIENTE"));
    EXPECT_TRUE(f->edtChaveAcesso->text().isEmpty());
    EXPECT_TRUE(f->edtProtocolo->text().isEmpty());
    EXPECT_EQ(f->edtJustificativa->text(), QStringLiteral("CANCELAMENTO EM VIRTUDE DE ..."));
    // A key of no note: the look-up says so and leaves the protocol alone.
    f->edtChaveAcesso->setText(sf::Chave(99));
    QdTeste::TCaixasRoteirizadas caixas;
    f->btnNumProtClick();
    EXPECT_EQ(caixas.Ultima(), (QdTeste::TCaixa{QString::fromUtf8("Nota Fiscal não encontrada"), QStringLiteral("Aviso"),
                                                MB_OK | MB_ICONWARNING}));
    EXPECT_TRUE(f->edtProtocolo->text().isEmpty());
}

}  // namespace tst_uServicosNFe_impl
