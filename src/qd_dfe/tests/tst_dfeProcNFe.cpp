#include <dfeProcNFe.h>

#include <QdTesting.h>

namespace tst_dfeProcNFe_impl {

const QString Chave = QStringLiteral("35261211222333000181550010000000011000000010");

QByteArray ArquivoNFe(const QString& Chave_) {
    return (QStringLiteral(
                "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\">"
                "<infNFe Id=\"NFe") +
            Chave_ + QStringLiteral("\" versao=\"4.00\"><ide/></infNFe></NFe>\n"))
        .toUtf8();
}

QString NFeDoArquivo(const QString& Chave_) {
    const QString t = QString::fromUtf8(ArquivoNFe(Chave_));
    return t.mid(t.indexOf(QStringLiteral("<NFe ")),
                 t.indexOf(QStringLiteral("</NFe>")) + 6 - t.indexOf(QStringLiteral("<NFe ")));
}

QString NfeProc(const QString& Protocolo) {
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?><nfeProc versao=\"4.00\" "
               "xmlns=\"http://www.portalfiscal.inf.br/nfe\">") +
           NFeDoArquivo(Chave) + Protocolo + QStringLiteral("</nfeProc>");
}

QStringList Alertas(const TProcNFe& Proc) {
    QStringList r;
    for (int i = 0; i < Proc.Gerador.ListaDeAlertas.Count(); ++i) r << Proc.Gerador.ListaDeAlertas[i];
    return r;
}

class TProcNFeTest : public testing::Test {
protected:
    TProcNFeTest() {
        QdTeste::GravarArquivo(Pasta.Arquivo(QStringLiteral("nfe.xml")), ArquivoNFe(Chave));
        Proc.ArquivoNFe = Pasta.Arquivo(QStringLiteral("nfe.xml"));
        Proc.versao = QStringLiteral("4.00");
    }

    QdTeste::TPastaTemporaria Pasta;
    TProcNFe Proc;
};

TEST_F(TProcNFeTest, BuildsTheProtocolFromTheFieldsWithoutAnswerFiles) {
    Proc.tpAmb = taHomologacao;
    Proc.verAplic = QStringLiteral("SP_NFE_PL009_V4");
    Proc.dhRecbto = EncodeDate(2026, 12, 13) + EncodeTime(10, 30, 5, 0).Value();
    Proc.nProt = QStringLiteral("135260000000001");
    Proc.digVal = QStringLiteral("abc=");
    Proc.cStat = 100;
    Proc.xMotivo = QStringLiteral("Autorizado o uso da NF-e");
    ASSERT_TRUE(Proc.GerarXML());
    EXPECT_EQ(Proc.chNFe, Chave);
    EXPECT_EQ(Proc.Gerador.ArquivoFormatoXML,
              NfeProc(QStringLiteral("<protNFe versao=\"4.00\"><infProt Id=\"ID135260000000001\"><tpAmb>2</tpAmb>"
                                     "<verAplic>SP_NFE_PL009_V4</verAplic><chNFe>") +
                      Chave +
                      QStringLiteral("</chNFe><dhRecbto>2026-12-13T10:30:05-03:00</dhRecbto>"
                                     "<nProt>135260000000001</nProt><digVal>abc=</digVal><cStat>100</cStat>"
                                     "<xMotivo>Autorizado o uso da NF-e</xMotivo></infProt></protNFe>")));
}

TEST_F(TProcNFeTest, dhRecbtoTakesTheOffsetOfTheAuthorisingState) {
    struct {
        const char* verAplic;
        const char* versao;
        const char* Chave;
        const char* Data;
    } const casos[] = {
        {"SP_NFE_PL009_V4", "4.00", "35", "2026-12-13T10:30:05-03:00"},
        {"AM4.00", "4.00", "13", "2026-12-13T10:30:05-04:00"},
        {"SVRS202612", "4.00", "12", "2026-12-13T10:30:05-05:00"},
        {"SP_NFE_PL009_V4", "3.00", "35", "2026-12-13T10:30:05<"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.verAplic);
        const QString chave = QString::fromLatin1(c.Chave) + Chave.mid(2);
        QdTeste::GravarArquivo(Proc.ArquivoNFe, ArquivoNFe(chave));
        Proc.XmlNFe.clear();
        Proc.XmlProtocolo.clear();
        Proc.versao = QString::fromLatin1(c.versao);
        Proc.verAplic = QString::fromLatin1(c.verAplic);
        Proc.nProt = QStringLiteral("1");
        Proc.dhRecbto = EncodeDate(2026, 12, 13) + EncodeTime(10, 30, 5, 0).Value();
        ASSERT_TRUE(Proc.GerarXML());
        EXPECT_TRUE(Proc.XmlProtocolo.contains(QStringLiteral("<dhRecbto>") + QString::fromLatin1(c.Data)))
            << Proc.XmlProtocolo.toStdString();
    }
}

TEST_F(TProcNFeTest, TakesTheMatchingProtocolOfTheReceipt) {
    QdTeste::GravarArquivo(Pasta.Arquivo(QStringLiteral("rec.xml")),
                           (QStringLiteral("<retConsReciNFe><protNFe versao=\"4.00\"><infProt><chNFe>1</chNFe>"
                                           "<nProt>9</nProt></infProt></protNFe><protNFe versao=\"4.00\"><infProt>"
                                           "<chNFe>") +
                            Chave + QStringLiteral("</chNFe><nProt>135</nProt></infProt></protNFe></retConsReciNFe>"))
                               .toUtf8());
    Proc.ArquivoRetRecibo = Pasta.Arquivo(QStringLiteral("rec.xml"));
    ASSERT_TRUE(Proc.GerarXML());
    EXPECT_EQ(Proc.nProt, QStringLiteral("135"));
    EXPECT_EQ(Proc.Gerador.ArquivoFormatoXML,
              NfeProc(QStringLiteral("<protNFe versao=\"4.00\"><infProt Id=\"ID135\"><chNFe>") + Chave +
                      QStringLiteral("</chNFe><nProt>135</nProt></infProt></protNFe>")));
}

TEST_F(TProcNFeTest, AReceiptWithoutTheKeyAlertsAndWritesNothing) {
    QdTeste::GravarArquivo(Pasta.Arquivo(QStringLiteral("rec.xml")),
                           "<r><protNFe><infProt><chNFe>1</chNFe><nProt>9</nProt></infProt></protNFe></r>");
    Proc.ArquivoRetRecibo = Pasta.Arquivo(QStringLiteral("rec.xml"));
    EXPECT_FALSE(Proc.GerarXML());
    EXPECT_EQ(Alertas(Proc),
              QStringList{QStringLiteral("TAG: ID:XR01/PROTOCOLO/NFe(Numero do protocolo) - Nenhum valor "
                                         "informado.")});
    EXPECT_EQ(Proc.Gerador.ArquivoFormatoXML, QString());
}

TEST_F(TProcNFeTest, BuildsTheProtocolFromTheSituationAnswer) {
    QdTeste::GravarArquivo(
        Pasta.Arquivo(QStringLiteral("sit.xml")),
        (QStringLiteral("<retConsSitNFe versao=\"4.00\"><tpAmb>1</tpAmb><verAplic>SP1</verAplic>"
                        "<cStat>100</cStat><xMotivo>Autorizado</xMotivo><chNFe>") +
         Chave +
         QStringLiteral("</chNFe><protNFe versao=\"4.00\"><infProt><dhRecbto>2026-12-13T10:30:05-03:00"
                        "</dhRecbto><nProt>135</nProt></infProt></protNFe></retConsSitNFe>"))
            .toUtf8());
    Proc.ArquivoRetSituacao = Pasta.Arquivo(QStringLiteral("sit.xml"));
    ASSERT_TRUE(Proc.GerarXML());
    EXPECT_EQ(Proc.XmlProtocolo,
              QStringLiteral("<protNFe versao=\"4.00\"><infProt Id=\"ID135\"><tpAmb>1</tpAmb><verAplic>SP1</verAplic>"
                             "<chNFe>") +
                  Chave +
                  QStringLiteral("</chNFe><dhRecbto>2026-12-13T10:30:05-03:00</dhRecbto><nProt>135</nProt>"
                                 "<cStat>100</cStat><xMotivo>Autorizado</xMotivo></infProt></protNFe>"));
}

TEST_F(TProcNFeTest, MissingFilesAlert) {
    Proc.ArquivoNFe = Pasta.Arquivo(QStringLiteral("nada.xml"));
    EXPECT_FALSE(Proc.GerarXML());
    EXPECT_EQ(Alertas(Proc),
              (QStringList{QStringLiteral("TAG: ID:XR04/NFE() - Arquivo não encontrado."),
                           QStringLiteral("TAG: ID:XR01/ID/NFE(Numero da chave da NFe) - Nenhum valor informado."),
                           QStringLiteral("TAG: ID:XR06/RECIBO/SITUAÇÃO() - Arquivo não encontrado.")}));
    EXPECT_EQ(Proc.Gerador.ArquivoFormatoXML, QString());
}

}  // namespace tst_dfeProcNFe_impl
