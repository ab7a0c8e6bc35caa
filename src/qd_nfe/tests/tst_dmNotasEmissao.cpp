// The emission of a stored note end to end: the model filled from the rows,
// the XML signed and sent to the fake SEFAZ, and the outcome on the note;
// and the storage of an authorisation, which is all or nothing.
#include "ControladorTeste.h"
#include "EmissaoNFeTeste.h"
#include "LogMemoriaNFe.h"

#include <MessageHook.h>
#include <NfeCoreXml.h>
#include <dmConfig.h>
#include <dmContas.h>
#include <dmNotas.h>
#include <uAppCore.h>
#include <uEnvioNFe.h>
#include <dmProdutos.h>
#include <DateUtils.h>
#include <uGerenciadorNFe.h>
#include <uNFCe_Controlador.h>
#include <uNFeProxy.h>
#include <uQD_Proc.h>
#include <uVarConst.h>
#include <uXmlGuardado.h>

#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace tst_dmNotasEmissao_impl {

namespace sf = SefazFalsaTeste;

// The fake SEFAZ and the controller's clients pointed at it, run by a
// database fixture.
class TSefaz : public TFixtureControlador {
public:
    void Ligar() {
        SetUp();
        IniciarCompleto(Opcoes);
        if (TempoMs) Configuracao.TempoTotalMs = TempoMs;
    }
    QStringList Opcoes;  // of the fake SEFAZ, set before Ligar
    int TempoMs = 0;     // the client's whole wait; 0: the default
    void Desligar() { TearDown(); }
    QString Log() const { return Registro(); }
    int Pedidos(const QString& Servico) const { return TFixtureControlador::Pedidos(Servico); }
    void TestBody() override {}
};

// The fixture's note as the emission's guard wants it: its city registered
// and the company on layout 4.00.
class TNotaEmitivel : public TEmissaoNFeTeste {
protected:
    TNotaEmitivel() {
        NovaCidade(3550308, QStringLiteral("SAO PAULO"), QStringLiteral("3550308"), 35);
        Parametro(QStringLiteral("layout_nfe = 5"));
    }
};

class TEmissaoTest : public TNotaEmitivel {
protected:
    void SetUp() override {
        FArquivoConfig = ArquivoConfig;
        ArquivoConfig = Pasta.Arquivo(QStringLiteral("qd_config.ini"));
        LiberarLocalConfig();
        TLocalConfig& local = GetLocalConfig();
        local.SetNumSerieCertificado(sf::Serial);
        // No schema folder: the station takes the one the build copies beside
        // the test program, as a fresh installation does beside quindora.
        local.Arquivo().WriteBool(QStringLiteral("NFe"), QStringLiteral("CertificadoCurrentUser"), true);
        Parametro(QStringLiteral(
            "uf = 'SP', gravar_xml_ws = 'F', nfce_ambiente = 2, nfce_id_token = 1, nfce_csc = 'CSC-DO-TESTE-123', "
            "nfce_uf_sefaz = 'SP', nfce_ws_cons_hom = 'https://www.homologacao.nfce.fazenda.sp.gov.br/consulta', "
            "nfce_ws_cons_qrcode_chave = 'https://www.homologacao.nfce.fazenda.sp.gov.br/qrcode'"));
        CriarNFe_Controlador400 = [](Byte Ambiente, const QString& Pasta, const QString& UFEmitente,
                                     const QString& UFSefaz, const QString& Serie, int Local) {
            return std::make_shared<TNFe_Controlador400>(Ambiente, Pasta, UFEmitente, UFSefaz, Serie, Local);
        };
        CriarNFCe_Controlador400 = [](Byte Ambiente, const QString& Pasta, const QString& UFEmitente,
                                      const QString& UFSefaz, const QString& Serie, int Local, int IdToken,
                                      const QString& CSC, const QString& UrlConsulta, const QString& UrlChave) {
            return std::make_shared<TNFCe_Controlador400>(Ambiente, Pasta, UFEmitente, UFSefaz, Serie, Local, IdToken,
                                                          CSC, UrlConsulta, UrlChave);
        };
        DefinirParametrosConsultaNFe([] { return TParametrosConsultaNFe{1, 0}; });
        Sefaz.Ligar();
    }
    void TearDown() override {
        Sefaz.Desligar();
        DefinirParametrosConsultaNFe({});
        CriarNFe_Controlador400 = nullptr;
        CriarNFCe_Controlador400 = nullptr;
        LiberarLocalConfig();
        ArquivoConfig = FArquivoConfig;
    }

    // The sale note of the fixture, numbered nNF (the fake SEFAZ answers by
    // it), with one line and its payment.
    void NotaDeVenda(int nNF, const QVariantMap& Outros = {}) {
        QVariantMap colunas{{QStringLiteral("documento"), nNF},
                            {QStringLiteral("acgc"), QStringLiteral("12345678909")},
                            {QStringLiteral("valor_contabil"), 100}};
        for (auto it = Outros.cbegin(); it != Outros.cend(); ++it) colunas.insert(it.key(), *it);
        NovaNota(colunas);
        NovoItem(1);
        // Paid 105 with 5 change: the change row must reach the document.
        NovoMeio(QStringLiteral("00"), QStringLiteral("DINHEIRO"), QStringLiteral("01"));
        NovoMeio(QStringLiteral("80"), QStringLiteral("TROCO"), QStringLiteral("01"), 2);
        NovoPgto(1, QStringLiteral("00"), 105);
        NovoPgto(2, QStringLiteral("80"), 5);
    }
    // The previous case's work undone and its rows gone.
    void Recomecar() {
        Sessao->Rollback();
        for (const char* tabela : {"notas_pgtos", "formas_pgto", "notas_items", "notas"})
            Executar(QStringLiteral("delete from ") + QLatin1String(tabela));
        Sessao->StartTransaction();
    }
    QString Coluna(const QString& Nome) {
        return NaSessao(QStringLiteral("select %1 from notas where id = :id").arg(Nome),
                        {{QStringLiteral("id"), NotaID}});
    }
    // Note Id emitted as the emission screens emit it: kept signed in the
    // screen's transaction (its questions to Pergunta), committed, then sent
    // and the answer stored in a session of its own; the test's session
    // then sees what was stored.
    void Emitir(int Id, const TPergunta& Pergunta = {}) {
        const EnvioNFe::TNotaPreparada nota = EnvioNFe::Preparar(Sessao->Contexto(), Id, Pergunta);
        Sessao->Commit();
        const auto reler = qScopeGuard([this] { Sessao->StartTransaction(); });
        EnvioNFe::EnviarEGravar(nota);
    }
    TLogMemoriaNFe& CapturarLog() {
        FLog.reset();
        return FLog.emplace(Pasta.Arquivo(QStringLiteral("log")));
    }

    TSefaz Sefaz;
    TNotas Notas{nullptr, Sessao->Contexto()};

private:
    QString FArquivoConfig;
    std::optional<TLogMemoriaNFe> FLog;
};

// The note authorised at SEFAZ: everything the later documents need is on
// the row, and what was sent is the signed, schema-valid document.
TEST_F(TEmissaoTest, AuthorisedSaleIsStoredWithKeyBatchProtocolAndSignedXml) {
    NotaDeVenda(1234);
    Emitir(NotaID);

    const QString chave = Coluna(QStringLiteral("chave_acesso"));
    ASSERT_EQ(chave.size(), 44) << Sefaz.Log().toStdString();
    EXPECT_TRUE(chave.startsWith(QStringLiteral("3526121122233300018155001000001234"))) << chave.toStdString();
    EXPECT_EQ(Coluna(QStringLiteral("astatus")), QStringLiteral("E"));
    EXPECT_NE(Coluna(QStringLiteral("num_lote")).toInt(), 0);
    EXPECT_EQ(Coluna(QStringLiteral("ambiente")), QStringLiteral("2"));
    const QString autXml = Coluna(QStringLiteral("coalesce(aut_xml_t, aut_xml)"));
    EXPECT_TRUE(autXml.contains(QStringLiteral("<chNFe>") + chave + QStringLiteral("</chNFe>")));
    EXPECT_TRUE(autXml.contains(QStringLiteral("<cStat>100</cStat>")));
    EXPECT_EQ(Coluna(QStringLiteral("num_protocolo")), sf::Campo(autXml, QStringLiteral("nProt")));
    EXPECT_FALSE(Coluna(QStringLiteral("num_protocolo")).isEmpty());

    const QString nfe = XmlNaSessao(NotaID);
    EXPECT_TRUE(SegueEsquemaDe(nfe, QStringLiteral("nfe_v4.00.xsd")));
    TArquivoXml assinado;
    assinado.Carregar(nfe);
    EXPECT_TRUE(assinado.Verificar());
    EXPECT_EQ(sf::Campo(nfe, QStringLiteral("vNF")), QStringLiteral("100.00"));
    EXPECT_EQ(sf::Campo(nfe, QStringLiteral("vTroco")), QStringLiteral("5.00"));
    EXPECT_EQ(Sefaz.Pedidos(QStringLiteral("enviNFe")), 1);
}

// The batch the emission sends for the fixture's notes, as the exchange file
// keeps it, byte for byte. What each run draws anew is left out: the key's
// random code and check digit (and so the digest and the QR code's hash) and
// the signature's value and certificate, made from keys of the run.
TEST_F(TEmissaoTest, SentBatchOfTheFixtureNotesMatchesItsGolden) {
    const struct {
        const char* Golden;
        QVariantMap Colunas;
    } casos[] = {
        {"enviNFe-55.xml", {}},
        {"enviNFe-65.xml", {{QStringLiteral("modelo"), QStringLiteral("65")}}},
        {"enviNFe-textos.xml",
         {{QStringLiteral("aendereco"), QStringLiteral("RUA \"A\" & <B> D'ÁVILA")},
          {QStringLiteral("abairro"), QStringLiteral("SÃO JOÃO\tDA BOA VISTA")}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Golden);
        Recomecar();
        const QString pasta = Pasta.Arquivo(QLatin1String(c.Golden));
        ASSERT_TRUE(QDir().mkpath(pasta));
        Parametro(QStringLiteral("gravar_xml_ws = 'T', pasta_xml_ws = :pasta, pasta_xml_ws_nfce = :pasta"),
                  {{QStringLiteral("pasta"), pasta}});
        NotaDeVenda(1234, c.Colunas);
        Emitir(NotaID);
        const QStringList lotes = QDir(pasta).entryList({QStringLiteral("*-env-lot.xml")}, QDir::Files);
        ASSERT_EQ(lotes.size(), 1);
        QString enviado = QString::fromUtf8(QdTeste::LerArquivo(QDir(pasta).filePath(lotes[0])));
        if (enviado.startsWith(QChar(0xFEFF))) enviado.remove(0, 1);
        const QString chave = QRegularExpression(QStringLiteral("Id=\"NFe(\\d{44})\"")).match(enviado).captured(1);
        ASSERT_EQ(chave.size(), 44);
        enviado.replace(chave, chave.left(35) + QString(9, u'x'));
        for (const char* campo : {"cNF", "cDV", "DigestValue", "SignatureValue", "X509Certificate"})
            enviado.replace(QRegularExpression(QStringLiteral("<%1>[^<]*</%1>").arg(QLatin1String(campo))),
                            QStringLiteral("<%1>…</%1>").arg(QLatin1String(campo)));
        enviado.replace(QRegularExpression(QStringLiteral("\\|[0-9A-Fa-f]{40}</qrCode>")),
                        QStringLiteral("|…</qrCode>"));
        EXPECT_TRUE(QdTeste::ConfereGolden(QLatin1String(c.Golden), (enviado + u'\n').toUtf8()));
    }
}

// "Consulta do Status do WebService" on a station that never chose a schema
// folder, or still names the old program's C:\schemas: the schemas beside
// the program are taken and SEFAZ answers.
TEST_F(TEmissaoTest, StatusQueryOfAFreshStationUsesTheSchemasBesideTheProgram) {
    for (const char* pasta : {"", "C:\\schemas"}) {
        SCOPED_TRACE(pasta);
        if (*pasta) GetLocalConfig().SetPastaSchemasNFe(QString::fromLatin1(pasta));
        EXPECT_EQ(GetLocalConfig().GetPastaSchemasNFe(), PastaDoPrograma() + QStringLiteral("esquemas"));
        EXPECT_TRUE(QFile::exists(PastaDoPrograma() + QStringLiteral("esquemas/consStatServ_v4.00.xsd")));
        TGerenciadorNFe gerenciador{TServicosGerenciadorNFe{}};
        QString texto;
        EXPECT_TRUE(gerenciador.VerificarStatusServico(texto)) << texto.toStdString();
        EXPECT_TRUE(texto.contains(QStringLiteral("Descrição: "))) << texto.toStdString();
    }
    EXPECT_EQ(Sefaz.Pedidos(QStringLiteral("consStatServ")), 2) << Sefaz.Log().toStdString();
}

// Committed by the screen, the stored texts make the processed NF-e of the
// standard.
TEST_F(TEmissaoTest, EmittedNoteGivesASchemaValidProcNFe) {
    NotaDeVenda(1234);
    Emitir(NotaID);
    const QString chave = Coluna(QStringLiteral("chave_acesso"));
    Sessao->Commit();
    Sessao->StartTransaction();
    const QString proc = TNotas::MontarProcNFePorChave(chave);
    EXPECT_TRUE(proc.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><nfeProc")));
    EXPECT_TRUE(SegueEsquemaDe(proc, QStringLiteral("procNFe_v4.00.xsd")));
}

// A note that is missing or fails the guard never reaches SEFAZ.
TEST_F(TEmissaoTest, MissingOrInvalidNoteIsRefusedBeforeTheSend) {
    NotaDeVenda(1234, {{QStringLiteral("acgc"), QVariant()}});
    const struct {
        int Id;
        QString Mensagem;
    } casos[] = {{NotaID + 1, QStringLiteral("Nota não encontrada")},
                 {NotaID, QStringLiteral("Erro: CPF/CNPJ é requerido para operações de venda")}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Id);
        try {
            Emitir(c.Id);
            ADD_FAILURE() << "emitted";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), c.Mensagem);
        }
    }
    EXPECT_EQ(Sefaz.Pedidos(QStringLiteral("enviNFe")), 0);
    EXPECT_EQ(Coluna(QStringLiteral("chave_acesso")), QString());
}

// A required text that loses its characters to the layout's folding (a
// control character pasted into the district, which the layout refuses) is
// refused before anything is signed or sent, naming the field and what was
// typed. The NFC-e batch is not validated here, so SEFAZ would have it.
TEST_F(TEmissaoTest, TextFoldedBelowItsMinimumIsRefusedBeforeTheSend) {
    const QString bairro = QStringLiteral("B\u007F");
    for (const char* modelo : {"55", "65"}) {
        SCOPED_TRACE(modelo);
        Recomecar();
        NotaDeVenda(1236, {{QStringLiteral("abairro"), bairro}, {QStringLiteral("modelo"), QLatin1String(modelo)}});
        try {
            Emitir(NotaID);
            ADD_FAILURE() << "emitted";
        } catch (const Exception& e) {
            EXPECT_TRUE(e.Message().startsWith(QStringLiteral("O campo xBairro (Bairro) fica com 1 caractere(s), "
                                                              "menos que o mínimo de 2")))
                << e.Message().toStdString();
            EXPECT_TRUE(e.Message().contains(u'"' + bairro + u'"')) << e.Message().toStdString();
        }
        EXPECT_EQ(Sefaz.Pedidos(QStringLiteral("enviNFe")), 0);
        EXPECT_EQ(Coluna(QStringLiteral("chave_acesso")), QString());
    }
}

// A line whose fiscal description passes what the note holds needs the
// user's yes. An emission nobody watches (no callback) takes No without a box,
// which would block it, and sends nothing; the screen's callback is asked
// once and its yes lets the note go.
TEST_F(TEmissaoTest, LongDescriptionAsksTheCallerOnceAndABatchTakesNoWithoutABox) {
    const TMessageBoxHook anterior = SetMessageBoxHook([](const QString& Texto, const QString&, int) {
        ADD_FAILURE() << "a box was shown: " << Texto.toStdString();
        return IDYES;
    });
    const auto restaurar = qScopeGuard([&] { SetMessageBoxHook(anterior); });
    const struct {
        const char* Caso;
        int Resposta;  // 0: no callback, a batch
        const char* Status;
        int Envios;
    } casos[] = {{"Lote", 0, "V", 0}, {"Tela", IDYES, "E", 1}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Recomecar();
        NotaDeVenda(1234, {{QStringLiteral("astatus"), QStringLiteral("V")}});
        Executar(QStringLiteral("update produtos set adescricao_fiscal = :d where acodproduto = '0001'"),
                 {{QStringLiteral("d"), QString(501, u'X')}});
        int perguntas = 0;
        TPergunta pergunta;
        if (c.Resposta)
            pergunta = [&](const QString& Texto, const QString&, int) {
                ++perguntas;
                EXPECT_TRUE(Texto.startsWith(QStringLiteral("Descrição maior que o máximo permitido")))
                    << Texto.toStdString();
                return c.Resposta;
            };
        if (c.Resposta)
            Emitir(NotaID, pergunta);
        else
            EXPECT_THROW(Emitir(NotaID, pergunta), EAbort);
        EXPECT_EQ(perguntas, c.Resposta ? 1 : 0);
        EXPECT_EQ(Coluna(QStringLiteral("astatus")), QLatin1String(c.Status));
        EXPECT_EQ(Sefaz.Pedidos(QStringLiteral("enviNFe")), c.Envios);
    }
}

// Denied, the note is stored as such with everything the screen shows of
// it; rejected, nothing of the send is left and the note is gone, for the
// screen that holds it to send it again under its number.
TEST_F(TEmissaoTest, DeniedOrRejectedNoteIsStoredOrGivenBackToTheScreen) {
    const struct {
        int nNF;
        bool Denegada;
        int Codigo;
    } casos[] = {{5, true, 302}, {3, true, 110}, {7, false, 204}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nNF);
        Recomecar();
        NotaDeVenda(c.nNF, {{QStringLiteral("astatus"), QStringLiteral("V")}});
        try {
            Emitir(NotaID);
            ADD_FAILURE() << "emitted";
        } catch (const EnfeDenegadaException& e) {
            EXPECT_TRUE(c.Denegada);
            EXPECT_EQ(e.Codigo(), c.Codigo);
            EXPECT_EQ(e.NotaId(), NotaID);
            EXPECT_EQ(e.ChaveAcesso().size(), 44);
            EXPECT_NE(e.NumeroLote(), 0);
            EXPECT_FALSE(e.Protocolo().isEmpty());
            EXPECT_TRUE(e.XmlProtocolo().contains(QStringLiteral("<cStat>%1</cStat>").arg(c.Codigo)));
            EXPECT_TRUE(e.Xml().contains(u"<Signature"));
            EXPECT_EQ(Coluna(QStringLiteral("astatus")), QStringLiteral("D"));
            EXPECT_EQ(Coluna(QStringLiteral("chave_acesso")), e.ChaveAcesso());
            EXPECT_EQ(Coluna(QStringLiteral("num_protocolo")), e.Protocolo());
            continue;
        } catch (const ENfeRejeitadaException& e) {
            EXPECT_FALSE(c.Denegada);
            EXPECT_EQ(e.Codigo(), c.Codigo);
        }
        // Gone with its lines and payments, so no key, text or batch is left of the send.
        for (const char* onde : {"notas where id", "notas_items where nota_id", "notas_pgtos where nota_id"})
            EXPECT_EQ(NaSessao(QStringLiteral("select count(*) from %1 = :id").arg(QLatin1String(onde)),
                               {{QStringLiteral("id"), NotaID}}),
                      QStringLiteral("0"))
                << onde;
    }
}

// Authorised on time or late, NF-e or NFC-e, the row ends with "E" and the
// protocol; the consumer note went with its QR code.
TEST_F(TEmissaoTest, EveryAuthorisationEndsWithStatusEAndTheNfceCarriesItsQrCode) {
    const struct {
        const char* Modelo;
        int nNF;
        const char* CStat;
    } casos[] = {{"55", 1234, "100"}, {"55", 2, "150"}, {"65", 1234, "100"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.Modelo) + "/" + std::to_string(c.nNF));
        Recomecar();
        NotaDeVenda(c.nNF, {{QStringLiteral("modelo"), QLatin1String(c.Modelo)},
                            {QStringLiteral("astatus"), QStringLiteral("V")}});
        Emitir(NotaID);
        EXPECT_EQ(Coluna(QStringLiteral("astatus")), QStringLiteral("E"));
        EXPECT_EQ(sf::Campo(Coluna(QStringLiteral("coalesce(aut_xml_t, aut_xml)")), QStringLiteral("cStat")), QLatin1String(c.CStat));
        const QString nfe = XmlNaSessao(NotaID);
        EXPECT_EQ(Coluna(QStringLiteral("chave_acesso")).mid(20, 2), QLatin1String(c.Modelo));
        const bool nfce = QLatin1String(c.Modelo) == u"65";
        EXPECT_EQ(nfe.contains(QStringLiteral("<qrCode>https://www.homologacao.nfce.fazenda.sp.gov.br/consulta?p=")),
                  nfce)
            << nfe.toStdString();
        if (nfce) {
            EXPECT_TRUE(SegueEsquemaDe(nfe, QStringLiteral("nfe_v4.00.xsd")));
        }
    }
}

// The note's checks before anything is built, each with its message; the
// next check never runs.
class TValidarNotaTest : public TNotaEmitivel {
protected:
    // The message ValidarNota raises on the stored note, "<ok>" when none;
    // "V:" marks an EValidationError.
    QString Validar() {
        TNotas nota(nullptr, Sessao->Contexto());
        nota.FindByKey(NotaID);
        try {
            TNotas::ValidarNota(nota);
        } catch (const uAppCore::EValidationError& e) {
            return QStringLiteral("V:") + e.Message();
        } catch (const Exception& e) {
            return e.Message();
        }
        return QStringLiteral("<ok>");
    }
};

TEST_F(TValidarNotaTest, EachFailedCheckRaisesItsMessage) {
    const struct {
        const char* Caso;
        const char* Empresa;  // assignment to cademp, or nullptr
        QVariantMap Nota;
        QString Mensagem;
    } casos[] = {
        {"valid", nullptr, {}, QStringLiteral("<ok>")},
        {"company CNPJ check digit",
         "acgc = '11222333000180'",
         {},
         QStringLiteral("Erro: O CNPJ da empresa não foi informado ou é inválido.")},
        {"company without name",
         "arazaosocial = ' '",
         {},
         QStringLiteral("Erro: A razão social da empresa não foi informado ou é inválida.")},
        {"company without neighbourhood",
         "abairro = null",
         {},
         QStringLiteral("Erro: O bairro do endereço da empresa não foi informado ou é inválido.")},
        {"sale without customer",
         nullptr,
         {{QStringLiteral("acodcliente"), QVariant()}},
         QStringLiteral("Erro: O cliente não foi informado.")},
        {"purchase without supplier",
         nullptr,
         {{QStringLiteral("tipo"), QStringLiteral("E")}, {QStringLiteral("cfop"), QStringLiteral("1102")}},
         QStringLiteral("Erro: O Fornecedor não foi informado.")},
        {"state without IBGE code",
         nullptr,
         {{QStringLiteral("auf"), QStringLiteral("XX")}},
         QStringLiteral("V:O código da UF no cadastro de regiões não foi informado")},
        {"sale without CPF/CNPJ",
         nullptr,
         {{QStringLiteral("acgc"), QVariant()}},
         QStringLiteral("Erro: CPF/CNPJ é requerido para operações de venda")},
        {"bad CPF",
         nullptr,
         {{QStringLiteral("acgc"), QStringLiteral("12345678900")}},
         QStringLiteral("V:Erro: CPF/CNPJ inválido")},
        {"bad CNPJ",
         nullptr,
         {{QStringLiteral("acgc"), QStringLiteral("11222333000180")}},
         QStringLiteral("V:Erro: CPF/CNPJ inválido")},
        {"odd length passes", nullptr, {{QStringLiteral("acgc"), QStringLiteral("123")}}, QStringLiteral("<ok>")},
        {"incoming CFOP on a sale",
         nullptr,
         {{QStringLiteral("cfop"), QStringLiteral("2102")}},
         QStringLiteral("Erro: CFOP de entrada para nota de saída não é permitido")},
        {"outgoing CFOP on a purchase",
         nullptr,
         {{QStringLiteral("tipo"), QStringLiteral("E")}, {QStringLiteral("acodfornecedor"), 1}},
         QStringLiteral("Erro: CFOP de saida para nota de entrada não é permitido")},
        {"not a normal note: parties and state unchecked",
         nullptr,
         {{QStringLiteral("especie"), QStringLiteral("C")},
          {QStringLiteral("acodcliente"), QVariant()},
          {QStringLiteral("auf"), QStringLiteral("XX")},
          {QStringLiteral("acgc"), QVariant()}},
         QStringLiteral("<ok>")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Executar(QStringLiteral("delete from notas"));
        Executar(
            QStringLiteral("update cademp set arazaosocial = 'COMERCIO QUINDORA LTDA', acgc = '11222333000181', "
                           "abairro = 'CENTRO' where acodemp = '1'"));
        if (c.Empresa) Executar(QStringLiteral("update cademp set ") + QLatin1String(c.Empresa));
        QVariantMap colunas{{QStringLiteral("acgc"), QStringLiteral("12345678909")}};
        for (auto it = c.Nota.cbegin(); it != c.Nota.cend(); ++it) colunas.insert(it.key(), *it);
        NovaNota(colunas);
        EXPECT_EQ(Validar(), c.Mensagem);
    }
}

// Storing an authorisation is all or nothing: on a failure the note stays
// as the screen stored it (which the screen then commits), and the log
// holds one statement that stores the whole outcome by hand.
class TGravacaoEmissaoTest : public TEmissaoNFeTeste {
protected:
    TNotas Notas{nullptr, Sessao->Contexto()};
    QString Coluna(const QString& Nome) {
        return NaSessao(QStringLiteral("select %1 from notas where id = :id").arg(Nome),
                        {{QStringLiteral("id"), NotaID}});
    }
    // SEFAZ's authorisation of the key, protocol NProt, homologation.
    static QString Protocolo(const QString& Chave, const char* NProt) {
        return QStringLiteral("<protNFe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><chNFe>%1</chNFe>"
                              "<nProt>%2</nProt><cStat>100</cStat></infProt></protNFe>")
            .arg(Chave, QLatin1String(NProt));
    }
};

// The authorised note keeps no auxiliary text of the attempt, and none is
// written where there was none (an empty one is a blob of its own).
TEST_F(TGravacaoEmissaoTest, StoredAuthorisationLeavesNoAuxiliaryText) {
    const QString chave = sf::Chave(1235);
    const QString protocolo = Protocolo(chave, "135260000000078");
    NovaNota({{QStringLiteral("astatus"), QStringLiteral("V")}});
    for (const char* antes : {"'<aux/>'", "null"}) {
        SCOPED_TRACE(antes);
        ExecutarNaSessao(QStringLiteral("update notas set xml_aux = %1").arg(QLatin1String(antes)));
        Notas.GravarEmissaoAutorizada(NotaID, {8, QStringLiteral("351000000078"), chave, QStringLiteral("<NFe/>"),
                                               QStringLiteral("E")},
                                      QStringLiteral("135260000000078"), protocolo);
        EXPECT_EQ(Coluna(QStringLiteral("iif(xml_aux is null, 'nula', 'gravada')")), QStringLiteral("nula"));
        EXPECT_EQ(Coluna(QStringLiteral("astatus")), QStringLiteral("E"));
    }
}

TEST_F(TGravacaoEmissaoTest, FailedStorageUndoesTheSendAndLogsTheWholeCorrection) {
    const QString chave = sf::Chave(1234);
    const QString nfe = QStringLiteral(
                            "<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infNFe Id=\"NFe%1\"/>"
                            "</NFe>")
                            .arg(chave);
    const QString protocolo = Protocolo(chave, "135260000000077");
    const struct {
        const char* Caso;
        QString Status;
        QString Protocolo;
        QString NumProtocolo;
        bool Aplicavel;  // the logged statement stores a valid note
    } casos[] = {
        {"the send's update fails", QStringLiteral("EE"), protocolo, QStringLiteral("135260000000077"), true},
        // After the send's update went through.
        {"the authorisation's update fails", QStringLiteral("E"), protocolo, QStringLiteral("135260000000077-000001"),
         false},
        {"the protocol is not XML", QStringLiteral("E"), QStringLiteral("Rejeição"), QStringLiteral("135260000000077"),
         false},
    };
    NovaNota({{QStringLiteral("astatus"), QStringLiteral("V")}});
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        TLogMemoriaNFe log(Pasta.Arquivo(QStringLiteral("log")));
        try {
            Notas.GravarEmissaoAutorizada(NotaID, {7, QStringLiteral("351000000077"), chave, nfe, c.Status},
                                          c.NumProtocolo, c.Protocolo);
            ADD_FAILURE() << "stored";
        } catch (const EPosAutorizacaoNfeError& e) {
            EXPECT_TRUE(e.Message().startsWith(QStringLiteral("A NF-e foi autorizada na SEFAZ")));
        }
        // Nothing half-written.
        EXPECT_EQ(Coluna(QStringLiteral("astatus")), QStringLiteral("V"));
        EXPECT_EQ(Coluna(QStringLiteral("chave_acesso")), QString());
        EXPECT_EQ(XmlNaSessao(NotaID), QString());

        const QStringList l = log.Linhas();
        ASSERT_FALSE(l.isEmpty());
        EXPECT_EQ(l[0], QStringLiteral("INFO === BACKUP AUTORIZAÇÃO NF-e - CORREÇÃO MANUAL ==="));
        EXPECT_TRUE(l.contains(QStringLiteral("INFO Chave de Acesso: ") + chave));
        EXPECT_TRUE(l.contains(QStringLiteral("INFO ") + nfe));
        const QStringList comandos = l.filter(QRegularExpression(QStringLiteral("^INFO UPDATE notas SET")));
        ASSERT_EQ(comandos.size(), 1) << l.join(u'\n').toStdString();
        if (!c.Aplicavel) continue;
        // Run as logged, it stores the whole authorised note.
        ExecutarNaSessao(comandos[0].mid(5));
        EXPECT_EQ(Coluna(QStringLiteral("astatus")), QStringLiteral("E"));
        EXPECT_EQ(Coluna(QStringLiteral("chave_acesso")), chave);
        EXPECT_EQ(Coluna(QStringLiteral("num_lote")), QStringLiteral("7"));
        EXPECT_EQ(Coluna(QStringLiteral("num_recibo")), QStringLiteral("351000000077"));
        EXPECT_EQ(XmlNaSessao(NotaID), nfe);
        EXPECT_EQ(Coluna(QStringLiteral("coalesce(aut_xml_t, aut_xml)")), protocolo);
        EXPECT_EQ(Coluna(QStringLiteral("num_protocolo")), QStringLiteral("135260000000077"));
        EXPECT_EQ(Coluna(QStringLiteral("ambiente")), QStringLiteral("2"));
        ExecutarNaSessao(QStringLiteral("update notas set astatus = 'V', chave_acesso = null, nfe_xml = null"));
    }
}

// The emission in stages: the note kept signed and waiting in the caller's
// transaction, sent with none open, its answer stored in one of its own.
class TEnvioEmEtapasTest : public TEmissaoTest {
protected:
    void SetUp() override {
        // Note 13's authorisation comes after the client gave up.
        Sefaz.Opcoes = {QStringLiteral("--atraso"), QStringLiteral("20000")};
        Sefaz.TempoMs = 1500;
        TEmissaoTest::SetUp();
        // The sale's clerk settles the answer: the undone sale's money goes
        // back under the sale screen's option.
        NovoUsuario(93, QStringLiteral("BALCAO"));
        Conceder(93, QStringLiteral("EMI_NF_VENDA"));
        Logar(93);
        // The proxy queries nothing by itself: what is left waiting stays so.
        DefinirParametrosConsultaNFe([] { return TParametrosConsultaNFe{0, 0}; });
    }
    void TearDown() override {
        Sessao->Rollback();
        for (const char* tabela : {"notas_pgtos", "formas_pgto", "notas_items", "notas", "notas_hist", "contasreceber",
                                   "movestoq", "pedidos", "historicocontas", "contas", "movcaixa", "contaspagar"})
            Executar(QStringLiteral("delete from ") + QLatin1String(tabela));
        TEmissaoTest::TearDown();
    }
    // The sale note numbered nNF as the screen leaves it: two units of "0001"
    // out of stock, a title and a history line; then kept signed, what
    // Conclusao writes (when given) added in the same transaction, committed.
    EnvioNFe::TNotaPreparada NotaGuardada(int nNF, const std::function<void()>& Conclusao = {}) {
        NotaDeVenda(nNF, {{QStringLiteral("astatus"), QStringLiteral("V")}});
        TProdutos produtos(nullptr, Sessao->Contexto(), false, 0);
        produtos.SetVerificarEstoque(false);
        EXPECT_TRUE(produtos.LocalizarPorCodigo(QStringLiteral("0001")));
        produtos.SetSetor(1);
        produtos.MovimentarComCliente(NotaID, 1, Now(), -2, QStringLiteral("NF No: %1").arg(nNF));
        ExecutarNaSessao(QStringLiteral("insert into contasreceber (id, acodempresa, venda_id, cliente_id, documento, "
                                        "valor_nominal, status) values (900, '1', %1, 1, '%2', 100, 'A')")
                             .arg(NotaID)
                             .arg(nNF));
        ExecutarNaSessao(QStringLiteral("insert into notas_hist (id, nota_id, observacoes) values (900, %1, "
                                        "'NOTA FISCAL EMITIDA')")
                             .arg(NotaID));
        // The order it billed, whose own title the note took over.
        ExecutarNaSessao(QStringLiteral("insert into pedidos (id, numero, tipo, lfaturado, nota_id) "
                                        "values (700, 70, 'P', 'T', %1)")
                             .arg(NotaID));
        ExecutarNaSessao(QStringLiteral("update notas set pedido_id = 700 where id = %1").arg(NotaID));
        ExecutarNaSessao(QStringLiteral("insert into contasreceber (id, acodempresa, venda_id, pedido_id, cliente_id, "
                                        "documento, valor_nominal, valor_pago, status) values (901, '1', %1, 700, 1, "
                                        "'70', 50, 50, 'B')")
                             .arg(NotaID));
        const EnvioNFe::TNotaPreparada nota = EnvioNFe::Preparar(Sessao->Contexto(), NotaID);
        if (Conclusao) Conclusao();
        Sessao->Commit();
        Sessao->StartTransaction();
        return nota;
    }
    // What a sale's conclusion writes besides its stock and titles, tied to
    // the note as the emission screens tie it: the seller's commission
    // credited to the seller's account (610) and kept on the note's columns,
    // the cash it took posted to the cash account (620), the order's cash
    // entry, the payable of its ICMS-ST, and its number on the titles of the
    // coupon (800) it was issued for.
    void ConclusaoDaVenda() {
        for (const auto& [conta, tipo] : {std::pair{610, "C"}, std::pair{620, "D"}})
            ExecutarNaSessao(QStringLiteral("insert into contas (id, nome, numero, saldoinicial, saldo, tipo, "
                                            "permite_saldo_negat, limite, check_limite, bloqueada, acodempresa) values "
                                            "(%1, 'CONTA %1', '%1', 0, 0, '%2', 'F', 0, 'F', 'F', '1')")
                                 .arg(conta)
                                 .arg(QLatin1String(tipo)));
        TContas contas(nullptr, Sessao->Contexto());
        contas.NotaID = NotaID;
        contas.Direito = QStringLiteral("EMI_NF_VENDA");
        ASSERT_TRUE(contas.FindByKey(610));
        contas.Creditar(QStringLiteral("CMS NF 001/000001234 (% VND: 3%)"), 0, Currency(3), Now(), QVariant(), QVariant());
        ASSERT_TRUE(contas.FindByKey(620));
        contas.Creditar(QStringLiteral("RC EM DINHEIRO NF No: 000001234"), 0, Currency(100), Now(),
                        QStringLiteral("00"), QVariant());
        ExecutarNaSessao(QStringLiteral("update notas set nvalorcomissao = 3, cupom_id = 800 where id = %1").arg(NotaID));
        ExecutarNaSessao(QStringLiteral("update notas_items set nvr_comissao_vend = 3 where nota_id = %1").arg(NotaID));
        ExecutarNaSessao(QStringLiteral("insert into movcaixa (id, acodempresa, pedido_id, nota_id, descricao) values "
                                        "(900, '1', 700, %1, 'RECEBIMENTO DO PEDIDO')")
                             .arg(NotaID));
        ExecutarNaSessao(QStringLiteral("insert into contaspagar (documento, acodempresa, valor_nominal, status, "
                                        "nota_id) values ('ST1234', '1', 5, 'A', %1)")
                             .arg(NotaID));
        const QString documento = Coluna(QStringLiteral("documento"));
        ExecutarNaSessao(QStringLiteral("insert into contasreceber (id, acodempresa, venda_id, cliente_id, documento, "
                                        "valor_nominal, status, observacao) values (902, '1', 800, 1, 'CF800', 10, "
                                        "'A', 'CUPOM 800 ' || ascii_char(13) || ascii_char(10) || 'NFE 001-%1')")
                             .arg(documento.toInt(), 9, 10, QLatin1Char('0')));
    }
    double Estoque() {
        return NaSessao(QStringLiteral("select nestoqatual from produtos_estoque where acodproduto = '0001' and "
                                       "setor_id = 1"))
            .toDouble();
    }
    int Contar(const QString& Tabela, const QString& Coluna = QStringLiteral("nota_id")) {
        return NaSessao(QStringLiteral("select count(*) from %1 where %2 = %3").arg(Tabela, Coluna).arg(NotaID)).toInt();
    }
    // What the next statement of the session sees, committed by others.
    void Reler() {
        Sessao->Commit();
        Sessao->StartTransaction();
    }
};

// Kept before it is sent: the signed text, its key and "R" are on the row
// and nothing left the station; the send then takes that very text, and the
// authorisation lands on the row from a session of its own.
TEST_F(TEnvioEmEtapasTest, ANoteIsKeptSignedAndWaitingBeforeItIsSentAndAuthorisedAfter) {
    const double antes = Estoque();
    const EnvioNFe::TNotaPreparada nota = NotaGuardada(1234);
    EXPECT_EQ(Coluna(QStringLiteral("astatus")), QStringLiteral("R"));
    EXPECT_EQ(Coluna(QStringLiteral("chave_acesso")), nota.Chave);
    ASSERT_EQ(nota.Chave.size(), 44);
    TArquivoXml assinado;
    assinado.Carregar(XmlNaSessao(NotaID));
    EXPECT_TRUE(assinado.Verificar());
    EXPECT_EQ(XmlNaSessao(NotaID), nota.Xml.trimmed());
    // Kept compressed: the text column empty, the kept bytes well under the text's (this short note's; a
    // note of 30 lines shrinks to a quarter).
    EXPECT_EQ(Coluna(QStringLiteral("nfe_xml")), QString());
    EXPECT_LT(Coluna(QStringLiteral("octet_length(nfe_xml_z)")).toInt() * 3, nota.Xml.toUtf8().size() * 2);
    // The signing certificate kept once, apart, and every reader of the
    // kept text given it back where it was signed.
    ASSERT_TRUE(nota.Xml.contains(QStringLiteral("<X509Certificate>")));
    EXPECT_EQ(Coluna(QStringLiteral("(select count(*) from nfe_certificados c where c.hash = notas.nfe_xml_cert)")),
              QStringLiteral("1"));
    {
        TNotas leitor(nullptr, Sessao->Contexto());
        ASSERT_TRUE(leitor.FindByKey(NotaID));
        const struct {
            const char* Leitor;
            QString Texto;
        } leituras[] = {
            {"the note read whole (the export of a data set)", leitor.GetNfeXml()},
            {"by id", leitor.LerXmlNFe(NotaID)},
            {"by key (DANFE, e-mail, the processed note)", leitor.LerXmlNFePorChave(nota.Chave)},
        };
        for (const auto& l : leituras) {
            SCOPED_TRACE(l.Leitor);
            EXPECT_EQ(l.Texto.toUtf8(), nota.Xml.toUtf8());
        }
    }
    EXPECT_EQ(Sefaz.Pedidos(QStringLiteral("enviNFe")), 0);
    EXPECT_EQ(EnvioNFe::Aguardando(), QList<int>{NotaID});

    EnvioNFe::EnviarEGravar(nota);
    Reler();
    EXPECT_EQ(Coluna(QStringLiteral("astatus")), QStringLiteral("E"));
    const QString autXml = Coluna(QStringLiteral("coalesce(aut_xml_t, aut_xml)"));
    EXPECT_EQ(sf::Campo(autXml, QStringLiteral("chNFe")), nota.Chave);
    EXPECT_EQ(Coluna(QStringLiteral("num_protocolo")), sf::Campo(autXml, QStringLiteral("nProt")));
    EXPECT_FALSE(Coluna(QStringLiteral("num_protocolo")).isEmpty());
    EXPECT_EQ(XmlNaSessao(NotaID), nota.Xml);
    EXPECT_EQ(sf::Campo(autXml, QStringLiteral("digVal")), sf::Campo(nota.Xml, QStringLiteral("DigestValue")));
    EXPECT_EQ(Sefaz.Pedidos(QStringLiteral("enviNFe")), 1);
    EXPECT_DOUBLE_EQ(Estoque(), antes - 2);
    EXPECT_EQ(Contar(QStringLiteral("contasreceber"), QStringLiteral("venda_id")), 2);
    EXPECT_EQ(NaSessao(QStringLiteral("select lfaturado from pedidos where id = 700")), QStringLiteral("T"));
    EXPECT_TRUE(EnvioNFe::Aguardando().isEmpty());
}

// Counts the NF-e controllers made while it lives; the factory is given back
// however the test ends.
struct TContaControladores {
    int Feitos = 0;
    decltype(CriarNFe_Controlador400) Criar = CriarNFe_Controlador400;
    TContaControladores() {
        CriarNFe_Controlador400 = [this](Byte Ambiente, const QString& Pasta, const QString& UFEmitente,
                                         const QString& UFSefaz, const QString& Serie, int Local) {
            ++Feitos;
            return Criar(Ambiente, Pasta, UFEmitente, UFSefaz, Serie, Local);
        };
    }
    ~TContaControladores() { CriarNFe_Controlador400 = Criar; }
    TContaControladores(const TContaControladores&) = delete;
    TContaControladores& operator=(const TContaControladores&) = delete;
};

// The note is sent by the controller that signed it, made of the settings
// row read once for the note: no second controller, no second read of the
// row between the keeping and the send.
TEST_F(TEnvioEmEtapasTest, ANoteKeptAndSentMakesOneController) {
    TContaControladores conta;
    int& controladores = conta.Feitos;
    const EnvioNFe::TNotaPreparada nota = NotaGuardada(1234);
    EXPECT_EQ(controladores, 1);
    EnvioNFe::EnviarEGravar(nota);
    EXPECT_EQ(controladores, 1);
    Reler();
    EXPECT_EQ(Coluna(QStringLiteral("astatus")), QStringLiteral("E"));
    EXPECT_EQ(Sefaz.Pedidos(QStringLiteral("enviNFe")), 1);
    // A note read back (a crash, another station) has none kept: its send makes its own.
    const int antes = controladores;
    EnvioNFe::TNotaPreparada lida = nota;
    lida.Controlador.reset();
    EnvioNFe::Enviar(lida);
    EXPECT_EQ(controladores, antes + 1);
}

// A note kept and never sent is settled by asking SEFAZ its key and then
// sending it: both through one controller.
TEST_F(TEnvioEmEtapasTest, ANoteSettledByItsKeyAndSentMakesOneController) {
    NotaGuardada(1235);
    TContaControladores conta;
    int& controladores = conta.Feitos;
    EXPECT_EQ(EnvioNFe::Resolver(NotaID, QStringLiteral("EMI_NF_VENDA")), EnvioNFe::TDesfecho::Autorizada) << Sefaz.Log().toStdString();
    EXPECT_EQ(Sefaz.Pedidos(QStringLiteral("consSitNFe")), 1);
    EXPECT_EQ(Sefaz.Pedidos(QStringLiteral("enviNFe")), 1);
    EXPECT_EQ(controladores, 1);
}

// Whatever broke between SEFAZ's authorisation and the local store, the
// note is found waiting, SEFAZ is asked its key, and it ends authorised with
// SEFAZ's own protocol, sent once. Killed before the send, the kept text goes
// on the resolution.
TEST_F(TEnvioEmEtapasTest, ANoteLeftWaitingIsSettledByAskingSefazItsKey) {
    const struct {
        const char* Caso;
        int nNF;
        bool Enviar;   // the emission got as far as the send
        bool Gatilho;  // the local store refused
        int Consultas, Envios;
    } casos[] = {
        {"store refused", 1234, true, true, 1, 1},
        {"answer lost on the connection", 13, true, false, 1, 1},
        {"stopped before the send", 1235, false, false, 1, 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Recomecar();
        Executar(QStringLiteral("delete from movestoq"));
        Executar(QStringLiteral("delete from contasreceber"));
        Executar(QStringLiteral("delete from notas_hist"));
        Executar(QStringLiteral("delete from pedidos"));
        const int consultas = Sefaz.Pedidos(QStringLiteral("consSitNFe"));
        const int envios = Sefaz.Pedidos(QStringLiteral("enviNFe"));
        const EnvioNFe::TNotaPreparada nota = NotaGuardada(c.nNF);
        if (c.Gatilho) {
            Executar(QStringLiteral("create exception e_sem_gravacao 'gravacao local interrompida'"));
            Executar(QStringLiteral("create trigger notas_sem_gravacao for notas before update as begin "
                                    "if (new.num_protocolo is not null) then exception e_sem_gravacao; end"));
        }
        if (c.Enviar) {
            if (c.Gatilho)
                EXPECT_THROW(EnvioNFe::EnviarEGravar(nota), EPosAutorizacaoNfeError);
            else
                EXPECT_THROW(EnvioNFe::EnviarEGravar(nota), ENfeAguardandoRetorno);
        }
        Reler();
        EXPECT_EQ(Coluna(QStringLiteral("astatus")), QStringLiteral("R"));
        EXPECT_EQ(Coluna(QStringLiteral("num_protocolo")), QString());
        if (c.Gatilho) {
            Executar(QStringLiteral("drop trigger notas_sem_gravacao"));
            Executar(QStringLiteral("drop exception e_sem_gravacao"));
        }

        EXPECT_EQ(EnvioNFe::ResolverAguardando(QStringLiteral("EMI_NF_VENDA")), 0);
        Reler();
        EXPECT_EQ(Coluna(QStringLiteral("astatus")), QStringLiteral("E")) << Sefaz.Log().toStdString();
        const QString autXml = Coluna(QStringLiteral("coalesce(aut_xml_t, aut_xml)"));
        EXPECT_EQ(sf::Campo(autXml, QStringLiteral("chNFe")), nota.Chave);
        EXPECT_EQ(sf::Campo(autXml, QStringLiteral("cStat")), QStringLiteral("100"));
        EXPECT_EQ(Coluna(QStringLiteral("num_protocolo")).size(), 15);
        EXPECT_EQ(Coluna(QStringLiteral("num_protocolo")), sf::Campo(autXml, QStringLiteral("nProt")));
        EXPECT_EQ(Sefaz.Pedidos(QStringLiteral("consSitNFe")) - consultas, c.Consultas);
        EXPECT_EQ(Sefaz.Pedidos(QStringLiteral("enviNFe")) - envios, c.Envios);
        EXPECT_EQ(EnvioNFe::Resolver(NotaID, QStringLiteral("EMI_NF_VENDA")), EnvioNFe::TDesfecho::Autorizada);
        EXPECT_EQ(Sefaz.Pedidos(QStringLiteral("consSitNFe")) - consultas, c.Consultas);
    }
}

// Two stations settling one note store one answer: SEFAZ's authorisation
// reaching a note another station has already stored writes nothing over it.
TEST_F(TEnvioEmEtapasTest, AnAuthorisationForANoteAnotherStationSettledWritesNothing) {
    const EnvioNFe::TNotaPreparada nota = NotaGuardada(1234);
    const EnvioNFe::TResposta resposta = EnvioNFe::Enviar(nota);
    ASSERT_TRUE(resposta.Respondeu);
    ASSERT_EQ(resposta.Resultado, 0) << resposta.Falha.toStdString();
    Executar(QStringLiteral("update notas set astatus = 'E', num_protocolo = '135000000000999' where id = %1")
                 .arg(NotaID));
    EXPECT_EQ(EnvioNFe::Gravar(nota, resposta), EnvioNFe::TDesfecho::Autorizada);
    Reler();
    EXPECT_EQ(Coluna(QStringLiteral("astatus")), QStringLiteral("E"));
    EXPECT_EQ(Coluna(QStringLiteral("num_protocolo")), QStringLiteral("135000000000999"));
    EXPECT_EQ(Coluna(QStringLiteral("coalesce(aut_xml_t, aut_xml)")), QString());
}

// A kept text read back from the database may be another station's or an
// older program's: its send checks it against the schemas as the signing
// did, and one they refuse never leaves. Only the text the signing of this
// process checked goes without a second check.
TEST_F(TEnvioEmEtapasTest, AKeptTextReadBackIsCheckedAgainstTheSchemasBeforeItIsSent) {
    const EnvioNFe::TNotaPreparada nota = NotaGuardada(1235);
    EXPECT_TRUE(nota.Conferida);
    QString xml = nota.Xml;
    ASSERT_TRUE(xml.contains(QStringLiteral("<cUF>35</cUF>")));
    xml.replace(QStringLiteral("<cUF>35</cUF>"), QStringLiteral("<cUF>3X</cUF>"));
    Executar(QStringLiteral("update notas set nfe_xml_z = x'%1' where id = %2")
                 .arg(QString::fromLatin1(XmlGuardado::Comprimir(xml).toByteArray().toHex()))
                 .arg(NotaID));
    const int envios = Sefaz.Pedidos(QStringLiteral("enviNFe"));
    try {
        EnvioNFe::Resolver(NotaID, QStringLiteral("EMI_NF_VENDA"));
        ADD_FAILURE() << "a text the schemas refuse was sent";
    } catch (const EnfeCoreError& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("cUF"))) << e.Message().toStdString();
    }
    EXPECT_EQ(Sefaz.Pedidos(QStringLiteral("enviNFe")), envios);
    Reler();
    EXPECT_EQ(Coluna(QStringLiteral("astatus")), QStringLiteral("R"));
}

// The note signed in this process is checked against the schemas once, at
// its keeping, and its send is not checked again: a note they refuse (an
// NCM of three digits, which the writer lets through) is refused there, in
// Portuguese naming the field, with nothing kept on the row and nothing sent.
TEST_F(TEnvioEmEtapasTest, ANoteTheSchemasRefuseIsNeitherKeptNorSent) {
    NotaDeVenda(1236, {{QStringLiteral("astatus"), QStringLiteral("V")}});
    ExecutarNaSessao(QStringLiteral("update notas_items set cod_ncm = '123' where nota_id = %1").arg(NotaID));
    try {
        EnvioNFe::Preparar(Sessao->Contexto(), NotaID);
        ADD_FAILURE() << "kept";
    } catch (const EnfeCoreError& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Erro de validação do Lote: Campo NFe/infNFe/det/prod/NCM")))
            << e.Message().toStdString();
    }
    EXPECT_EQ(Sefaz.Pedidos(QStringLiteral("enviNFe")), 0);
    EXPECT_EQ(Coluna(QStringLiteral("astatus")), QStringLiteral("V"));
    EXPECT_EQ(Coluna(QStringLiteral("chave_acesso")), QString());
    EXPECT_EQ(Coluna(QStringLiteral("nfe_xml_z")), QString());
}

// Denied, the note keeps its number and key with status "D" and SEFAZ's
// protocol, as the law keeps a denied number; rejected, it is gone, for the
// screen to send again. Either way what the emission wrote is undone: the
// goods are back in stock, no title is left to collect and no history says
// the note was issued.
TEST_F(TEnvioEmEtapasTest, DeniedAndRejectedNotesEndUndone) {
    const struct {
        int nNF;
        bool Denegada;
        int Codigo;
    } casos[] = {{3, true, 110}, {5, true, 302}, {7, false, 204}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nNF);
        Recomecar();
        Executar(QStringLiteral("delete from movestoq"));
        Executar(QStringLiteral("delete from contasreceber"));
        Executar(QStringLiteral("delete from notas_hist"));
        Executar(QStringLiteral("delete from pedidos"));
        const double antes = Estoque();
        const EnvioNFe::TNotaPreparada nota = NotaGuardada(c.nNF);
        EXPECT_DOUBLE_EQ(Estoque(), antes - 2);
        try {
            EnvioNFe::EnviarEGravar(nota);
            ADD_FAILURE() << "authorised";
        } catch (const EnfeDenegadaException& e) {
            EXPECT_TRUE(c.Denegada);
            EXPECT_EQ(e.Codigo(), c.Codigo);
            EXPECT_EQ(e.NotaId(), NotaID);
            EXPECT_EQ(e.ChaveAcesso(), nota.Chave);
        } catch (const ENfeRejeitadaException& e) {
            EXPECT_FALSE(c.Denegada);
            EXPECT_EQ(e.Codigo(), c.Codigo);
        }
        Reler();
        EXPECT_DOUBLE_EQ(Estoque(), antes);
        EXPECT_EQ(Contar(QStringLiteral("contasreceber"), QStringLiteral("venda_id")), 0);
        EXPECT_EQ(Contar(QStringLiteral("notas_hist")), 0);
        // The order's own title, paid, stays with the order; the order is open again.
        EXPECT_EQ(NaSessao(QStringLiteral("select pedido_id || ':' || coalesce(venda_id, 0) from contasreceber")),
                  QStringLiteral("700:0"));
        EXPECT_EQ(NaSessao(QStringLiteral("select lfaturado || ':' || coalesce(nota_id, 0) from pedidos where id = 700")),
                  QStringLiteral("F:0"));
        if (c.Denegada) {
            EXPECT_EQ(Coluna(QStringLiteral("astatus")), QStringLiteral("D"));
            EXPECT_EQ(Coluna(QStringLiteral("documento")), QString::number(c.nNF));
            EXPECT_EQ(Coluna(QStringLiteral("chave_acesso")), nota.Chave);
            EXPECT_EQ(sf::Campo(Coluna(QStringLiteral("coalesce(aut_xml_t, aut_xml)")), QStringLiteral("cStat")), QString::number(c.Codigo));
            EXPECT_FALSE(Coluna(QStringLiteral("num_protocolo")).isEmpty());
            EXPECT_EQ(Contar(QStringLiteral("notas_items")), 1);
        } else {
            EXPECT_EQ(Contar(QStringLiteral("notas"), QStringLiteral("id")), 0);
            EXPECT_EQ(Contar(QStringLiteral("notas_items")), 0);
            EXPECT_EQ(Contar(QStringLiteral("notas_pgtos")), 0);
        }
        // Settled once: asking again changes nothing and asks SEFAZ nothing.
        const int consultas = Sefaz.Pedidos(QStringLiteral("consSitNFe"));
        EXPECT_EQ(EnvioNFe::Resolver(NotaID, QStringLiteral("EMI_NF_VENDA")),
                  c.Denegada ? EnvioNFe::TDesfecho::Denegada : EnvioNFe::TDesfecho::Rejeitada);
        EXPECT_EQ(Sefaz.Pedidos(QStringLiteral("consSitNFe")), consultas);
    }
}

// The station is gone between SEFAZ's answer and the local store (the
// answer lost on the connection, or the store refused), and the answer is
// known only from the situation of the key (a rejected note, unknown to
// SEFAZ, is sent again and refused again): settled by another opening of the
// emission, a denied or rejected note leaves nothing of the sale's effects, with no
// help from the screen that saved it. Its commission and cash postings are
// given back, each by its opposite tied to the note, the accounts as before;
// no payable, no cash entry, no coupon title names it, no commission is left
// on its columns, no ledger entry exists for it, and its order is open again.
TEST_F(TEnvioEmEtapasTest, ADenialOrRejectionSettledAfterACrashUndoesWhatTheSaleWrote) {
    const struct {
        const char* Caso;
        int nNF;
        bool Gatilho;  // the store refused; else the answer came after the client gave up
        EnvioNFe::TDesfecho Desfecho;
        int Consultas;  // the rejection's resend is refused as a duplicate, which is asked again
        bool Bloqueadas;  // the accounts blocked, with a limit, before it is settled
    } casos[] = {
        {"denial lost on the connection", 18, false, EnvioNFe::TDesfecho::Denegada, 1, false},
        {"denial whose store was refused", 3, true, EnvioNFe::TDesfecho::Denegada, 1, false},
        {"rejection whose store was refused", 7, true, EnvioNFe::TDesfecho::Rejeitada, 2, false},
        {"denial settled once its accounts were blocked", 18, false, EnvioNFe::TDesfecho::Denegada, 1, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Recomecar();
        for (const char* tabela :
             {"movestoq", "contasreceber", "notas_hist", "pedidos", "historicocontas", "contas", "movcaixa", "contaspagar"})
            Executar(QStringLiteral("delete from ") + QLatin1String(tabela));
        const double antes = Estoque();
        const EnvioNFe::TNotaPreparada nota = NotaGuardada(c.nNF, [this] { ConclusaoDaVenda(); });
        const QString saldos = QStringLiteral("select list(id || '=' || cast(saldo * 100 as integer), ';') from "
                                              "(select id, saldo from contas order by id)");
        ASSERT_EQ(NaSessao(saldos), QStringLiteral("610=300;620=10000"));
        if (c.Gatilho) {
            Executar(QStringLiteral("create exception e_sem_gravacao 'gravacao local interrompida'"));
            Executar(QStringLiteral("create trigger notas_sem_gravacao for notas before update or delete as begin "
                                    "if (deleting or new.num_protocolo is not null) then exception e_sem_gravacao; "
                                    "end"));
        }
        EXPECT_THROW(EnvioNFe::EnviarEGravar(nota), ENfeAguardandoRetorno);
        if (c.Gatilho) {
            Executar(QStringLiteral("drop trigger notas_sem_gravacao"));
            Executar(QStringLiteral("drop exception e_sem_gravacao"));
        }
        Reler();
        ASSERT_EQ(Coluna(QStringLiteral("astatus")), QStringLiteral("R"));
        EXPECT_EQ(NaSessao(saldos), QStringLiteral("610=300;620=10000"));
        // What the note posted is given back whatever became of the
        // accounts since: a refusal would leave the note waiting for ever.
        if (c.Bloqueadas) {
            Executar(QStringLiteral("update contas set bloqueada = 'T', motivo = 'AUDITORIA', check_limite = 'T', "
                                    "limite = 0 where id in (610, 620)"));
            Reler();
        }

        const int consultas = Sefaz.Pedidos(QStringLiteral("consSitNFe"));
        EXPECT_EQ(EnvioNFe::Resolver(NotaID, QStringLiteral("EMI_NF_VENDA")), c.Desfecho) << Sefaz.Log().toStdString();
        Reler();
        EXPECT_EQ(Sefaz.Pedidos(QStringLiteral("consSitNFe")) - consultas, c.Consultas);
        EXPECT_DOUBLE_EQ(Estoque(), antes);
        EXPECT_EQ(NaSessao(saldos), QStringLiteral("610=0;620=0"));
        EXPECT_EQ(NaSessao(QStringLiteral("select count(*) || ':' || cast(sum(valor) * 100 as integer) from "
                                          "historicocontas where nota_id = %1")
                               .arg(NotaID)),
                  QStringLiteral("4:0"));
        EXPECT_EQ(NaSessao(QStringLiteral("select list(descricao || '=' || cast(valor * 100 as integer), ';') from "
                                          "(select descricao, valor from historicocontas where valor < 0 order by id)")),
                  QStringLiteral("ESTORNO CMS NF 001/000001234 (% VND: 3%)=-300;"
                                 "ESTORNO RC EM DINHEIRO NF No: 000001234=-10000"));
        EXPECT_EQ(Contar(QStringLiteral("contaspagar")), 0);
        EXPECT_EQ(Contar(QStringLiteral("movcaixa")), 0);
        EXPECT_EQ(NaSessao(QStringLiteral("select observacao from contasreceber where id = 902")),
                  QStringLiteral("CUPOM 800"));
        EXPECT_EQ(Contar(QStringLiteral("contas_contabeis_trans")), 0);
        EXPECT_EQ(Contar(QStringLiteral("contasreceber"), QStringLiteral("venda_id")), 0);
        EXPECT_EQ(NaSessao(QStringLiteral("select lfaturado || ':' || coalesce(nota_id, 0) from pedidos where id = 700")),
                  QStringLiteral("F:0"));
        if (c.Desfecho == EnvioNFe::TDesfecho::Denegada) {
            EXPECT_EQ(Coluna(QStringLiteral("astatus")), QStringLiteral("D"));
            EXPECT_EQ(Coluna(QStringLiteral("documento")), QString::number(c.nNF));
            EXPECT_FALSE(Coluna(QStringLiteral("num_protocolo")).isEmpty());
            EXPECT_EQ(Coluna(QStringLiteral("cast(nvalorcomissao * 100 as integer)")), QStringLiteral("0"));
            EXPECT_EQ(NaSessao(QStringLiteral("select cast(sum(nvr_comissao_vend) * 100 as integer) from notas_items "
                                              "where nota_id = %1")
                                   .arg(NotaID)),
                      QStringLiteral("0"));
        } else {
            // Nobody holds it any more: the note stays, to be sent again or its number voided.
            EXPECT_EQ(Coluna(QStringLiteral("astatus")), QStringLiteral("V"));
            EXPECT_EQ(Coluna(QStringLiteral("documento")), QString::number(c.nNF));
        }
    }
}

// The station is gone before SEFAZ's refusal is stored: the note found
// rejected on the next opening is never removed. It keeps its number, key,
// text and lines, back to be sent ("V"), with SEFAZ's own code and reason
// for the user who corrects it or voids the number; what the sale wrote is
// undone, and the user is told. A duplicate under another key also says
// whether that other note is authorised, as SEFAZ's situation of it answers.
TEST_F(TEnvioEmEtapasTest, ARejectionFoundAfterACrashKeepsTheNoteWithSefazsReason) {
    const struct {
        const char* Caso;
        int nNF;
        bool Enviar;  // the emission got as far as the send (its store then refused)
        const char* CStat;
        const char* Motivo;     // SEFAZ's reason begins so
        const char* Duplicada;  // what the reason then says of the other key, when any
    } casos[] = {
        {"stopped before the send", 7, false, "204", "Rejeição: Duplicidade de NF-e", nullptr},
        {"store refused", 7, true, "204", "Rejeição: Duplicidade de NF-e", nullptr},
        {"duplicate of an authorised key", 5391, false, "539",
         "Rejeição: Duplicidade de NF-e com diferença na Chave de Acesso", "está autorizada na SEFAZ (protocolo 1"},
        {"duplicate of a key never authorised", 5392, false, "539",
         "Rejeição: Duplicidade de NF-e com diferença na Chave de Acesso", "não está autorizada na SEFAZ (217-"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Recomecar();
        for (const char* tabela : {"movestoq", "contasreceber", "notas_hist", "pedidos"})
            Executar(QStringLiteral("delete from ") + QLatin1String(tabela));
        const double antes = Estoque();
        const EnvioNFe::TNotaPreparada nota = NotaGuardada(c.nNF);
        if (c.Enviar) {
            Executar(QStringLiteral("create exception e_sem_gravacao 'gravacao local interrompida'"));
            Executar(QStringLiteral("create trigger notas_sem_gravacao for notas before update or delete as begin "
                                    "exception e_sem_gravacao; end"));
            EXPECT_THROW(EnvioNFe::EnviarEGravar(nota), ENfeAguardandoRetorno);
            Executar(QStringLiteral("drop trigger notas_sem_gravacao"));
            Executar(QStringLiteral("drop exception e_sem_gravacao"));
        }
        Reler();
        ASSERT_EQ(Coluna(QStringLiteral("astatus")), QStringLiteral("R"));

        QStringList avisos;
        EXPECT_EQ(EnvioNFe::ResolverAguardando(QStringLiteral("EMI_NF_VENDA"), &avisos), 0) << Sefaz.Log().toStdString();
        Reler();
        ASSERT_EQ(Contar(QStringLiteral("notas"), QStringLiteral("id")), 1) << "the rejected note was removed";
        EXPECT_EQ(Coluna(QStringLiteral("astatus")), QStringLiteral("V"));
        EXPECT_EQ(Coluna(QStringLiteral("documento")), QString::number(c.nNF));
        EXPECT_EQ(Coluna(QStringLiteral("chave_acesso")), nota.Chave);
        EXPECT_EQ(XmlNaSessao(NotaID), nota.Xml);
        EXPECT_EQ(Contar(QStringLiteral("notas_items")), 1);
        EXPECT_EQ(Coluna(QStringLiteral("rejeicao_cstat")), QLatin1String(c.CStat));
        const QString motivo = Coluna(QStringLiteral("rejeicao_motivo"));
        EXPECT_TRUE(motivo.startsWith(QString::fromUtf8(c.Motivo))) << motivo.toStdString();
        // The code SEFAZ gave the last send of the note, by the fake's own log.
        const QStringList envios =
            Sefaz.Log().split(u'\n').filter(QStringLiteral("servico=enviNFe nNF=%1 ").arg(c.nNF));
        ASSERT_FALSE(envios.isEmpty());
        EXPECT_TRUE(envios.last().contains(QStringLiteral("cStat=%1").arg(QLatin1String(c.CStat))))
            << envios.last().toStdString();
        if (c.Duplicada) {
            const QRegularExpressionMatch outra =
                QRegularExpression(QStringLiteral("chNFe:(\\d{44})\\]")).match(motivo);
            ASSERT_TRUE(outra.hasMatch()) << motivo.toStdString();
            EXPECT_NE(outra.captured(1), nota.Chave);
            // The same issuer, model, series and number.
            EXPECT_EQ(outra.captured(1).left(34), nota.Chave.left(34));
            EXPECT_TRUE(motivo.contains(
                QStringLiteral("A NF-e de chave %1, com este mesmo número, ").arg(outra.captured(1)) +
                QString::fromUtf8(c.Duplicada)))
                << motivo.toStdString();
            EXPECT_TRUE(Sefaz.Log().contains(QStringLiteral("servico=consSitNFe chNFe=%1").arg(outra.captured(1))));
        }
        // What the sale wrote is undone all the same.
        EXPECT_DOUBLE_EQ(Estoque(), antes);
        EXPECT_EQ(Contar(QStringLiteral("contasreceber"), QStringLiteral("venda_id")), 0);
        EXPECT_EQ(Contar(QStringLiteral("notas_hist")), 0);
        // The user is told which note, why, and what is left to do.
        ASSERT_EQ(avisos.size(), 1);
        EXPECT_TRUE(avisos[0].startsWith(QStringLiteral("NF-e %1 série ").arg(c.nNF))) << avisos[0].toStdString();
        EXPECT_TRUE(avisos[0].contains(QStringLiteral(": %1-").arg(QLatin1String(c.CStat)) + motivo))
            << avisos[0].toStdString();
        EXPECT_TRUE(avisos[0].contains(QStringLiteral("inutilize o número")));
        // Its sale undone, the kept text may not go again as it stands: an
        // authorisation would be a sale with nothing behind it.
        EXPECT_EQ(EnvioNFe::RecusaDeReenvio(NotaID), avisos[0]);
        // Settled: asking again asks SEFAZ nothing and keeps it.
        const int consultas = Sefaz.Pedidos(QStringLiteral("consSitNFe"));
        EXPECT_EQ(EnvioNFe::Resolver(NotaID, QStringLiteral("EMI_NF_VENDA")), EnvioNFe::TDesfecho::Rejeitada);
        EXPECT_EQ(Sefaz.Pedidos(QStringLiteral("consSitNFe")), consultas);
        Reler();
        EXPECT_EQ(Contar(QStringLiteral("notas"), QStringLiteral("id")), 1);
    }
}

}  // namespace tst_dmNotasEmissao_impl

