// The correction letters of a note, against the fake SEFAZ: the key check,
// the limits of the text and of the count, and what a registration leaves.
#include "EmissaoNFeTeste.h"
#include "LogMemoriaNFe.h"

#include "../../qd_emissao_telas/tests/SefazEmissaoTeste.h"

#include <fmCartaCorrecao.h>
#include <fmDlgPesquisa.h>
#include <ztButton.h>

#include <CustomEdit.h>
#include <DBGrids.h>
#include <Forms.h>
#include <QdFotos.h>
#include <IB.h>
#include <QdTelas.h>
#include <dmImageLists.h>
#include <fmDlgTexto.h>
#include <uAppCore.h>

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace tst_fmCartaCorrecao_impl {

namespace sf = SefazFalsaTeste;

// A key of the test issuer of another model, check digit by mod 11.
QString ChaveDoModelo(const char* Modelo, int nNF) {
    const QString base = QStringLiteral("35261211222333000181") + QLatin1String(Modelo) + QStringLiteral("001") +
                         QStringLiteral("%1").arg(nNF, 9, 10, QLatin1Char('0')) + QStringLiteral("112345678");
    int soma = 0;
    for (int i = base.size() - 1, peso = 2; i >= 0; --i, peso = peso == 9 ? 2 : peso + 1)
        soma += base[i].digitValue() * peso;
    return base + QString::number(soma % 11 < 2 ? 0 : 11 - soma % 11);
}

class TfrmCartaCorrecaoTest : public TEmissaoNFeTeste {
protected:
    TfrmCartaCorrecaoTest() {
        Parametro(QStringLiteral("layout_nfe = 5, uf = 'SP', gravar_xml_ws = 'F', serie_nfe = 1"));
        NovoUsuario(8, QStringLiteral("GERENTE"));
        Executar(QStringLiteral("insert into cadprog (acodprograma, adescprograma) values ('CARTA_CORRECAO', 'CC-e')"));
        Executar(QStringLiteral("insert into tabperm (acodusuario, acodprograma) values (8, 'CARTA_CORRECAO')"));
        Direitos("TTTTTT", 8);
        FImagens = std::make_unique<TImageLists>();
        ImageLists = FImagens.get();
    }
    ~TfrmCartaCorrecaoTest() override {
        FForm.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ImageLists = nullptr;
    }
    void SetUp() override { Estacao.Ligar(Pasta.Arquivo(QStringLiteral("qd_config.ini"))); }
    void TearDown() override { Estacao.Desligar(); }

    // Note 500 issued here with the key of nNF; authorised at the fake SEFAZ when asked.
    QString Nota(int nNF, bool Autorizar = true, const char* Emitida = "T") {
        const QString chave = sf::Chave(nNF);
        NovaNota({{QStringLiteral("chave_acesso"), chave},
                  {QStringLiteral("astatus"), QStringLiteral("E")},
                  {QStringLiteral("emitida"), QString::fromLatin1(Emitida)},
                  {QStringLiteral("anomecliente"), QStringLiteral("MARIA DA SILVA")},
                  {QStringLiteral("ntotal"), 1234.5}});
        if (Autorizar) {
            auto c = std::dynamic_pointer_cast<INFeControladorSincrono>(Cfg->CriarControladorNFe());
            QString xml = sf::Nota(nNF);
            TnfeRetornoEnvio retorno;
            EXPECT_TRUE(c && c->EnviarNFeSincrono(chave, 1, xml, retorno)) << Estacao.Sefaz.Log().toStdString();
        }
        return chave;
    }
    // Corrections 1..Quantas of note 500, all registered but the last when UltimaPendente.
    void Correcoes(int Quantas, bool UltimaPendente) {
        for (int i = 1; i <= Quantas; ++i)
            Executar(QStringLiteral("insert into notas_eventos (nota_id, sequencial, tipo_evento, correcao, astatus, "
                                    "protocolo) values (500, :s, '110110', 'CORRECAO NUMERO ' || :s, :a, :p)"),
                     {{QStringLiteral("s"), i},
                      {QStringLiteral("a"), UltimaPendente && i == Quantas ? QStringLiteral("A") : QStringLiteral("R")},
                      {QStringLiteral("p"), QStringLiteral("13526000000%1").arg(i, 4, 10, QLatin1Char('0'))}});
    }
    TfrmCartaCorrecao& Tela(const QString& Chave) {
        FForm.reset(TForm::Create<TfrmCartaCorrecao>());
        FForm->show();
        FForm->edtChaveAcesso->SetText(Chave);
        FForm->CarregarNota();
        return *FForm;
    }
    // The next text dialog answers OK with Texto.
    void Digitar(const QString& Texto) {
        Modais.Esperar([Texto](TForm& F) {
            dynamic_cast<TfrmDlgTexto&>(F).memTexto->setPlainText(Texto);
            return int(mrOk);
        });
    }
    QString Acoes() {
        QString s;
        for (TAction* a : {FForm->actIncluir, FForm->actAlterar, FForm->actExcluir, FForm->actRegistrar,
                           FForm->actImprimir})
            s += a->Enabled() ? a->Caption().mid(1, 1) : QStringLiteral("-");
        return s;
    }

    SefazEmissaoTeste::TEstacao Estacao;
    QdTeste::TCaixasRoteirizadas Caixas;
    QdTeste::TModalRoteirizado Modais;
    std::unique_ptr<TImageLists> FImagens;
    QdTeste::TPastaTemporaria FPastaLog;
    std::unique_ptr<TfrmCartaCorrecao> FForm;
};

TEST(TfrmCartaCorrecao, KeyCheckRefusesShortKeysBadDigitsAndOtherModels) {
    QString digito = ChaveDoModelo("55", 7);
    digito[43] = QChar(u'0' + (digito[43].digitValue() + 1) % 10);
    const struct {
        const char* Caso;
        QString Chave;
        const char* Erro;
    } casos[] = {
        {"NF-e", ChaveDoModelo("55", 7), ""},
        {"NFC-e, blanks around", QStringLiteral("  ") + ChaveDoModelo("65", 7) + u' ', ""},
        {"43 digits", ChaveDoModelo("55", 7).left(43), "Erro: A chave de acesso informado é inválida"},
        {"check digit", digito, "Chave de acesso inválida"},
        {"CF-e", ChaveDoModelo("59", 7), "Erro: A chave de acesso informado não corresponde a uma NFe ou NFCe."},
        {"CT-e", ChaveDoModelo("57", 7), "Erro: A chave de acesso informado não corresponde a uma NFe ou NFCe."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        if (*c.Erro) {
            EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>([&] { TfrmCartaCorrecao::ValidarChaveAcesso(c.Chave); },
                                                                   QString::fromUtf8(c.Erro)));
        }
        else
            EXPECT_NO_THROW(TfrmCartaCorrecao::ValidarChaveAcesso(c.Chave));
    }
}

// The screen opens on the key; a note picked in the search fills the key
// with its 44 characters and loads it, as typing it would.
TEST_F(TfrmCartaCorrecaoTest, ANotePickedInTheSearchFillsItsKeyAndLoads) {
    const QString chave = Nota(1, false);
    // The search lists the notes of the station's SEFAZ environment.
    Executar(QStringLiteral("update notas set ambiente = :a"), {{QStringLiteral("a"), int(Config->GetAmbiente())}});
    FForm.reset(TForm::Create<TfrmCartaCorrecao>());
    FForm->show();
    QdTeste::Ativar(FForm.get());
    EXPECT_EQ(FForm->focusWidget(), FForm->edtChaveAcesso);
    Modais.Esperar([](TForm& F) {
        auto& d = dynamic_cast<TfrmDlgPesquisa&>(F);
        d.btnPesquisar->Click();
        d.Query1.First();
        d.findChild<TztButton*>(QStringLiteral("btnOk"))->Click();
        return int(d.ModalResult());
    });
    FForm->spdPesquisar->click();
    EXPECT_EQ(Modais.Executados(), 1);
    EXPECT_EQ(FForm->edtChaveAcesso->Text(), chave);
    ASSERT_TRUE(FForm->NotaCarregada());
    EXPECT_EQ(FForm->edtParticipante->Text().section(u'-', 1), QStringLiteral("MARIA DA SILVA"));
}

// A note recorded here but issued elsewhere has no correction letters of ours.
TEST_F(TfrmCartaCorrecaoTest, NoteNotIssuedHereIsNotFoundAndTheScreenIsNotShown) {
    const QString chave = Nota(1, false, "F");
    EXPECT_TRUE(QdTeste::Lanca<uAppCore::ERecNotFoundError>([&] { TfrmCartaCorrecao::ExecutarPorChave(chave); },
                                                            QString::fromUtf8("Nota não encontrada")));
    EXPECT_EQ(Modais.Executados(), 0);
}

TEST_F(TfrmCartaCorrecaoTest, OpeningByKeyAsksForTheRightOfTheMenuAction) {
    const QString chave = Nota(1, false);
    GravarDireitos(8, "FTTTTT");
    Logar(8);
    EXPECT_TRUE(QdTeste::Lanca<Exception>([&] { TfrmCartaCorrecao::ExecutarPorChave(chave); },
                                          QStringLiteral("Acesso negado")));
    EXPECT_EQ(Modais.Executados(), 0);
}

// Written, then registered at SEFAZ: the row keeps the protocol, the
// environment, the answer and the batch whose event id is "ID110110" + key + "01".
TEST_F(TfrmCartaCorrecaoTest, AWrittenCorrectionIsRegisteredWithTheAnswerOfSefaz) {
    const QString chave = Nota(1);
    TfrmCartaCorrecao& f = Tela(chave);
    EXPECT_EQ(f.edtParticipante->Text(), u"1-MARIA DA SILVA");
    EXPECT_EQ(f.edtValorTotal->Text(), u"1.234,50");
    EXPECT_EQ(f.edtDataEmissao->Text(), u"13/12/2026");
    EXPECT_EQ(f.edtTipo->Text(), QString::fromUtf8("Saída"));
    EXPECT_EQ(f.edtStatus->Text(), u"Regular");
    EXPECT_EQ(Acoes(), u"I----");

    Digitar(QStringLiteral("Quantidade de volumes: 3"));
    f.actIncluirExecute();
    EXPECT_EQ(Valor(QStringLiteral("select sequencial || astatus || correcao from notas_eventos")),
              u"1AQuantidade de volumes: 3");
    EXPECT_EQ(Acoes(), u"-AER-");
    FotografarWidget(f, QStringLiteral("carta_correcao_pendente"));

    f.actRegistrarExecute();
    const auto linha = Consultar(QStringLiteral("select astatus, protocolo, ambiente, aut_xml, xml, dregistro from "
                                                "notas_eventos"));
    ASSERT_EQ(linha.size(), 1);
    EXPECT_EQ(linha[0][0].toString(), u"R");
    EXPECT_EQ(linha[0][1].toString().size(), 15);
    EXPECT_EQ(linha[0][2].toString(), u"2");
    EXPECT_TRUE(linha[0][3].toString().startsWith(u"<retEvento")) << linha[0][3].toString().toStdString();
    EXPECT_TRUE(linha[0][4].toString().contains(QStringLiteral("Id=\"ID110110") + chave + QStringLiteral("01\"")));
    EXPECT_TRUE(linha[0][5].isValid());
    EXPECT_EQ(Caixas.Ultima().Texto, u"Processo finalizado");
    EXPECT_EQ(Acoes(), u"I---I");
    EXPECT_EQ(f.dbgCorrecoes->Model().data(f.dbgCorrecoes->Model().index(0, 3)).toString(), linha[0][1].toString());
    FotografarWidget(f, QStringLiteral("carta_correcao_registrada"));
}

// The limit is on the trimmed text: blanks around 14 characters don't make 15.
TEST_F(TfrmCartaCorrecaoTest, FourteenCharactersAreRefusedAtRegistrationAndFifteenAccepted) {
    const QString chave = Nota(1);
    const struct {
        const char* Texto;
        bool Aceito;
    } casos[] = {{"   Rua das Palmas   ", false}, {" Rua dos Pinhais ", true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Texto);
        Executar(QStringLiteral("delete from notas_eventos"));
        TfrmCartaCorrecao& f = Tela(chave);
        Digitar(QString::fromLatin1(c.Texto));
        f.actIncluirExecute();
        if (c.Aceito) {
            f.actRegistrarExecute();
        } else {
            EXPECT_TRUE(QdTeste::Lanca<uAppCore::ERecNotFoundError>(
                [&] { f.actRegistrarExecute(); },
                QString::fromUtf8("Erro: Informe a descrição da correção com no mínimo 15 caracteres e tente "
                                  "novamente")));
        }
        EXPECT_EQ(Valor(QStringLiteral("select astatus from notas_eventos")), c.Aceito ? u"R" : u"A");
    }
    EXPECT_EQ(Estacao.Sefaz.Pedidos(QStringLiteral("envEvento")), 1);
}

TEST_F(TfrmCartaCorrecaoTest, ANoteSefazDoesNotKnowAsAuthorisedGetsNoCorrectionRegistered) {
    const QString chave = Nota(1, false);
    Correcoes(1, true);
    TfrmCartaCorrecao& f = Tela(chave);
    EXPECT_TRUE(QdTeste::Lanca<EOperacaoInvalida>([&] { f.actRegistrarExecute(); },
                                                  QString::fromUtf8("Erro: Operação inválida. NF-e não autorizada. "
                                                                    "(217-Rejeição: NF-e não consta na base de dados "
                                                                    "da SEFAZ)")));
    EXPECT_EQ(Valor(QStringLiteral("select astatus || coalesce(protocolo, '-') from notas_eventos")), u"A135260000000001");
    EXPECT_EQ(Estacao.Sefaz.Pedidos(QStringLiteral("envEvento")), 0);
}

// Accepted at SEFAZ, refused by the database: the row stays written and the
// event's protocol and answer go to the log, since SEFAZ now refuses the
// same event as a duplicate.
TEST_F(TfrmCartaCorrecaoTest, ARegistrationTheDatabaseRefusesKeepsSefazsAnswerInTheLog) {
    const QString chave = Nota(1);
    Correcoes(1, true);
    Executar(QStringLiteral("create exception e_cce_teste 'gravacao recusada'"));
    Executar(QStringLiteral("create trigger tr_cce_teste for notas_eventos before update as begin "
                            "if (new.astatus = 'R') then exception e_cce_teste; end"));
    TfrmCartaCorrecao& f = Tela(chave);
    TLogMemoriaNFe log(FPastaLog.Caminho());
    EXPECT_THROW(f.actRegistrarExecute(), EIBInterBaseError);
    EXPECT_EQ(Valor(QStringLiteral("select astatus from notas_eventos")), u"A");
    const QStringList linhas = log.Linhas();
    const QStringList erros = linhas.filter(QStringLiteral("CC-e registered at SEFAZ but not stored"));
    ASSERT_EQ(erros.size(), 1) << linhas.join(u'\n').toStdString();
    // The protocol SEFAZ gave the event, as its answer carries it: its year
    // is SEFAZ's own day, not one the test knows.
    const QRegularExpressionMatch nProt =
        QRegularExpression(QStringLiteral("answer: .*?<retEvento.*?<nProt>(\\d{15})</nProt>"),
                           QRegularExpression::DotMatchesEverythingOption)
            .match(erros[0]);
    ASSERT_TRUE(nProt.hasMatch()) << erros[0].toStdString();
    EXPECT_TRUE(erros[0].contains(QStringLiteral("protocol %1,").arg(nProt.captured(1)))) << erros[0].toStdString();
    EXPECT_EQ(Estacao.Sefaz.Pedidos(QStringLiteral("envEvento")), 1);
}

// At most 20 per note, and a new one only after the last is registered.
TEST_F(TfrmCartaCorrecaoTest, IncluirFollowsTheCountAndTheLastCorrectionsState) {
    const QString chave = Nota(1, false);
    const struct {
        int Quantas;
        bool UltimaPendente;
        const char* Acoes;
    } casos[] = {{0, false, "I----"}, {1, true, "-AER-"}, {19, false, "I---I"}, {20, false, "----I"}, {20, true, "-AER-"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.Quantas << (c.UltimaPendente ? " last written" : " registered"));
        Executar(QStringLiteral("delete from notas_eventos"));
        Correcoes(c.Quantas, c.UltimaPendente);
        Tela(chave);
        EXPECT_EQ(Acoes(), QLatin1String(c.Acoes));
    }
    // The twentieth's row is current: "&Incluir" stays off from every row.
    FForm->qryCorrecoes.First();
    FForm->ActionList1.UpdateActions();
    EXPECT_FALSE(FForm->actIncluir->Enabled());
}

TEST_F(TfrmCartaCorrecaoTest, AWrittenCorrectionIsChangedOrDeletedAfterTheQuestion) {
    const QString chave = Nota(1, false);
    Correcoes(2, true);
    TfrmCartaCorrecao& f = Tela(chave);
    Digitar(QStringLiteral("Placa do veiculo: ABC1D23"));
    f.actAlterarExecute();
    EXPECT_EQ(Valor(QStringLiteral("select correcao from notas_eventos where sequencial = 2")),
              u"Placa do veiculo: ABC1D23");
    Caixas.Responder(IDNO);
    f.actExcluirExecute();
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from notas_eventos")), u"2");
    Caixas.Responder(IDYES);
    f.actExcluirExecute();
    EXPECT_EQ(Valor(QStringLiteral("select list(sequencial) from notas_eventos")), u"1");
    EXPECT_EQ(Caixas.Ultima(), (QdTeste::TCaixa{QString::fromUtf8("Operação realizada com sucesso"),
                                                QStringLiteral("Excluir Registro"), MB_OK | MB_ICONINFORMATION}));
}

}  // namespace tst_fmCartaCorrecao_impl
