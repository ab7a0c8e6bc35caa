// The documents of stored notes: the processed texts put together from the
// stored columns, the refusal to print a note that is not authorised, and
// the e-mail of the processed NF-e.
#include "EmissaoNFeTeste.h"

#include <dmConfig.h>
#include <dmNotas.h>
#include <dmNotasDocumentos.h>
#include <uAppCoreSistema.h>
#include <ztFunc.h>

#include <QDir>
#include <QScopeGuard>

#include <gtest/gtest.h>

namespace tst_dmNotasDocumentos_impl {

const QString Ns = QStringLiteral("http://www.portalfiscal.inf.br/nfe");

// The key of the fixture's issuer for a model.
QString Chave(const QString& Modelo) {
    return QStringLiteral("352612112223330001815500100000123411234567").replace(20, 2, Modelo) + QStringLiteral("80");
}

class TDocumentosTest : public TEmissaoNFeTeste {
protected:
    // A sent note stored directly (committed: the procedures read on the
    // shared connection).
    void NotaEnviada(const QString& Chave, const QString& NfeXml, const QString& AutXml,
                     const QString& Status = QStringLiteral("E")) {
        NovaNota({{QStringLiteral("chave_acesso"), Chave},
                  {QStringLiteral("nfe_xml"), NfeXml},
                  {QStringLiteral("aut_xml"), AutXml},
                  {QStringLiteral("num_lote"), 9},
                  {QStringLiteral("astatus"), Status}});
    }
};

TEST_F(TDocumentosTest, DanfeDocumentFollowsTheModelOfTheKey) {
    const QString nfe = QStringLiteral("<NFe xmlns=\"%1\"><infNFe/></NFe>").arg(Ns);
    const QString prot = QStringLiteral("<protNFe versao=\"4.00\"><infProt/></protNFe>");
    const QString proc =
        QStringLiteral("<nfeProc versao=\"4.00\" xmlns=\"%1\">").arg(Ns) + nfe + prot + QStringLiteral("</nfeProc>");
    const struct {
        const char* Caso;
        const char* Modelo;
        QString NfeXml;
        QString Esperado;
    } casos[] = {
        {"NF-e, declaration dropped", "55", QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") + nfe, proc},
        {"NFC-e as an NF-e", "65", nfe, proc},
        {"no <NFe: the whole text", "55", QStringLiteral("<outro/>"),
         QStringLiteral("<nfeProc versao=\"4.00\" xmlns=\"%1\"><outro/>").arg(Ns) + prot +
             QStringLiteral("</nfeProc>")},
        {"CF-e: the two texts", "59", QStringLiteral("<CFe/>"), QStringLiteral("<CFe/>") + prot},
        {"other model: nothing", "57", nfe, QString()},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Executar(QStringLiteral("delete from notas"));
        NotaEnviada(Chave(QLatin1String(c.Modelo)), c.NfeXml, prot);
        EXPECT_EQ(TNotas::MontarXmlDANFEPorChave(Chave(QLatin1String(c.Modelo))), c.Esperado);
        EXPECT_EQ(TNotas::MontarXmlDANFE(NotaID), c.Esperado);
    }
}

TEST_F(TDocumentosTest, CancellationAndEventAreWrappedInTheirProcessedGroups) {
    const QString chave = Chave(QStringLiteral("55"));
    NotaEnviada(chave, QString(), QString());
    Executar(QStringLiteral("update notas set ped_canc_xml = :p, canc_xml = :c"),
             {{QStringLiteral("p"), QStringLiteral("<?xml version=\"1.0\"?><cancNFe versao=\"2.00\"/>")},
              {QStringLiteral("c"), QStringLiteral("<retCancNFe/>")}});
    EXPECT_EQ(TNotas::MontarProcCancNFe(chave),
              QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><procCancNFe versao=\"1.10\" xmlns=\"%1\" "
                             "xmlns:ds=\"http://www.w3.org/2000/09/xmldsig#\" "
                             "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"><cancNFe versao=\"2.00\"/>"
                             "<retCancNFe/></procCancNFe>")
                  .arg(Ns));

    Executar(QStringLiteral("insert into notas_eventos (nota_id, sequencial, tipo_evento, dregistro, protocolo, "
                            "astatus, ambiente, aut_xml, xml) values (:n, 1, '110110', current_timestamp, "
                            "'135260000000099', 'E', '2', '<retEvento/>', :x)"),
             {{QStringLiteral("n"), NotaID},
              {QStringLiteral("x"), QStringLiteral("<envEvento versao=\"1.00\"><idLote>1</idLote><evento "
                                                   "versao=\"1.00\"/></envEvento>")}});
    EXPECT_EQ(TNotas::MontarProcEventoNFe(QStringLiteral("135260000000099")),
              QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><procEventoNFe xmlns=\"%1\" "
                             "versao=\"1.00\"><evento versao=\"1.00\"/><retEvento/></procEventoNFe>")
                  .arg(Ns));
}

// Refused before the DANFE program is looked for.
TEST_F(TDocumentosTest, DanfeOfASentNoteThatIsNotAuthorisedIsRefused) {
    NotaEnviada(Chave(QStringLiteral("55")), QStringLiteral("<NFe/>"), QString(), QStringLiteral("R"));
    GetLocalConfig().SetPastaUniDANFE(Pasta.Arquivo(QStringLiteral("sem-programa")));
    for (const auto& imprimir : std::initializer_list<std::function<void()>>{
             [] { TNotas::ImprimirDANFE(NotaID, false, 1, 1, QString(), QStringLiteral("selecionar")); },
             [] {
                 TNotas::ImprimirDANFEPorChave(Chave(QStringLiteral("55")), false, 1, 1, QString(),
                                               QStringLiteral("selecionar"));
             }}) {
        try {
            imprimir();
            ADD_FAILURE() << "printed";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Operação inválida: Nota Fiscal não autorizada."));
        }
    }
}

class TEmailNFeTest : public TDocumentosTest {
protected:
    TEmailNFeTest() {
        DefinirPastaDoPrograma(Pasta.Arquivo(QStringLiteral("programa")));
        QDir().mkpath(Pasta.Arquivo(QStringLiteral("programa")));
        // Nothing listens there: the sending fails at the connection.
        Parametro(
            QStringLiteral("enviar_xml_nfe_por_email = 'T', smtpserver_nfe = '127.0.0.1', smtpserverport_nfe = 1, "
                           "email_nfe = 'fiscal@quindora.com.br'"));
    }
    ~TEmailNFeTest() override { DefinirPastaDoPrograma(QString()); }
    // What was left in the program's folder and the process' temporary one.
    QStringList Sobras() const {
        return QDir(Pasta.Arquivo(QStringLiteral("programa"))).entryList(QDir::Files) +
               QDir(PastaTemporaria()).entryList({QStringLiteral("nfe-email-*")}, QDir::AllEntries);
    }
};

TEST_F(TEmailNFeTest, RecipientProblemsAreToldAndNothingIsSent) {
    const struct {
        const char* Caso;
        const char* Configuracao;
        QVariant Email;
        QString Mensagem;  // empty: nothing shown
    } casos[] = {
        {"setting off", "enviar_xml_nfe_por_email = 'F'", QStringLiteral("maria@exemplo.com.br"), QString()},
        {"no address", nullptr, QVariant(),
         QStringLiteral("Envio de Email|O email do destinatário não está cadastrado, cadastre e tente enviar "
                        "novamente usando a consulta de \"Notas Fiscais\"")},
        {"invalid address", nullptr, QStringLiteral("maria@"),
         QStringLiteral("Envio de Email|O email do destinatário está cadastrado (maria@), porém é inválido, "
                        "verifique o cadastro e tente enviar novamente usando a consulta de \"Notas Fiscais\"")},
    };
    NotaEnviada(Chave(QStringLiteral("55")), QStringLiteral("<NFe/>"), QStringLiteral("<protNFe/>"));
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        if (c.Configuracao) Parametro(QLatin1String(c.Configuracao));
        Executar(QStringLiteral("update cliente set email_nfe = :e"), {{QStringLiteral("e"), c.Email}});
        Mensagens.clear();
        TNotas::EnviarEmailNFe(NotaID, Tela);
        EXPECT_EQ(Mensagens, c.Mensagem.isEmpty() ? QStringList() : QStringList{c.Mensagem});
        Parametro(QStringLiteral("enviar_xml_nfe_por_email = 'T'"));
    }
    EXPECT_EQ(Sobras(), QStringList());
}

// The attachment never lands in the program's folder and is gone even when
// the sending fails.
TEST_F(TEmailNFeTest, FailedSendingLeavesNoAttachmentBehind) {
    NotaEnviada(Chave(QStringLiteral("55")), QStringLiteral("<NFe/>"), QStringLiteral("<protNFe/>"));
    EXPECT_THROW(TNotas::EnviarEmailNFe(NotaID, Tela), ESMTPError);
    EXPECT_EQ(Sobras(), QStringList());
}

// The window is closed on every way out: stops told in a box, and a failed
// sending that propagates.
TEST_F(TEmailNFeTest, StatusWindowFollowsTheStepsAndClosesOnEveryWayOut) {
    QStringList status;
    DefinirStatusEmailNFe([&status](const QString& Mensagem) { status << Mensagem; });
    const auto retirar = qScopeGuard([] { DefinirStatusEmailNFe(nullptr); });
    const QString obtendo = QStringLiteral("Aguarde, obtendo dados para enviar e-mail...");
    const struct {
        const char* Caso;
        const char* Configuracao;
        int Nota;
        QVariant Email;
        bool Falha;
        QStringList Status;
    } casos[] = {
        {"setting off", "enviar_xml_nfe_por_email = 'F'", NotaID, QStringLiteral("maria@exemplo.com.br"), false, {}},
        {"no note", nullptr, NotaID + 1, QStringLiteral("maria@exemplo.com.br"), false, {obtendo, QString()}},
        {"no address", nullptr, NotaID, QVariant(), false, {obtendo, QString()}},
        {"sending fails",
         nullptr,
         NotaID,
         QStringLiteral("maria@exemplo.com.br"),
         true,
         {obtendo, QStringLiteral("Aguarde, gerando arquivo XML para enviar e-mail..."),
          QStringLiteral("Aguarde, enviando e-mail... <maria@exemplo.com.br>"), QString()}},
    };
    NotaEnviada(Chave(QStringLiteral("55")), QStringLiteral("<NFe/>"), QStringLiteral("<protNFe/>"));
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Parametro(QLatin1String(c.Configuracao ? c.Configuracao : "enviar_xml_nfe_por_email = 'T'"));
        Executar(QStringLiteral("update cliente set email_nfe = :e"), {{QStringLiteral("e"), c.Email}});
        status.clear();
        if (c.Falha) {
            EXPECT_THROW(TNotas::EnviarEmailNFe(c.Nota, Tela), ESMTPError);
        }
        else
            TNotas::EnviarEmailNFe(c.Nota, Tela);
        EXPECT_EQ(status, c.Status);
    }
}

}  // namespace tst_dmNotasDocumentos_impl
