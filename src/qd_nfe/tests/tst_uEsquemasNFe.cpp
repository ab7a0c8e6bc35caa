// The schema package a note is validated against, and the schema's
// complaints as the user reads them.
#include <NfeCorePacotes.h>
#include <NfeCoreXml.h>
#include <QdTesting.h>
#include <SefazFalsaTeste.h>
#include <uEsquemasNFe.h>

#include <QDir>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

namespace sf = SefazFalsaTeste;

TEST(PastaDoPacoteNFe, TakesThePackageOfTheNotesDate) {
    QdTeste::TPastaTemporaria pasta;
    const auto pacote = [&](const QString& Caminho) {
        QDir().mkpath(pasta.Arquivo(Caminho));
        QdTeste::GravarArquivo(pasta.Arquivo(Caminho + QStringLiteral("/nfe_v4.00.xsd")), "<xs:schema/>");
        return pasta.Arquivo(Caminho);
    };
    // As the program ships it: PL_009 in the folder, PL_010 below it.
    const QString entregue = pacote(QStringLiteral("entregue"));
    const QString pl010 = pacote(QStringLiteral("entregue/PL_010_V1.30"));
    // Two releases of PL_010 side by side: the newer one.
    const QString duas = pacote(QStringLiteral("duas"));
    pacote(QStringLiteral("duas/PL_010_V1.20"));
    const QString v130 = pacote(QStringLiteral("duas/PL_010_V1.30"));
    // A station's own folder with one package, flat.
    const QString plana = pacote(QStringLiteral("plana"));
    // PL_010 in the folder, the old package below it.
    const QString nova = pacote(QStringLiteral("nova"));
    const QString pl009 = pacote(QStringLiteral("nova/PL_009_V4"));
    // A subfolder without the note's schema is no package.
    const QString vazia = pacote(QStringLiteral("vazia"));
    QDir().mkpath(pasta.Arquivo(QStringLiteral("vazia/PL_010_V1.30")));

    const struct {
        QString Pasta;
        QDate Emissao;
        QString Esperada;
    } casos[] = {
        {entregue, QDate(2026, 12, 18), pl010},    {entregue, QDate(2025, 10, 6), pl010},
        {entregue, QDate(2025, 10, 5), entregue},  {entregue, QDate(), pl010},
        {duas, QDate(2026, 1, 5), v130},           {plana, QDate(2026, 12, 18), plana},
        {plana, QDate(2024, 3, 1), plana},         {nova, QDate(2026, 12, 18), nova},
        {nova, QDate(2025, 9, 30), pl009},         {vazia, QDate(2026, 12, 18), vazia},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE((c.Pasta + u' ' + c.Emissao.toString(Qt::ISODate)).toStdString());
        EXPECT_EQ(PastaDoPacoteNFe(c.Pasta, c.Emissao), c.Esperada);
    }
}

// What the folder listing found is kept between notes: a package installed,
// completed or removed while the program runs is seen at the next note.
TEST(PastaDoPacoteNFe, SeesThePackagesChangedSinceTheLastNote) {
    QdTeste::TPastaTemporaria pasta;
    const QString raiz = pasta.Arquivo(QStringLiteral("esquemas"));
    QDir().mkpath(raiz);
    QdTeste::GravarArquivo(raiz + QStringLiteral("/nfe_v4.00.xsd"), "<xs:schema/>");
    const QDate hoje(2026, 12, 18);
    EXPECT_EQ(PastaDoPacoteNFe(raiz, hoje), raiz);

    const QString v130 = raiz + QStringLiteral("/PL_010_V1.30");
    QDir().mkpath(v130);
    EXPECT_EQ(PastaDoPacoteNFe(raiz, hoje), raiz) << "a subfolder without the schema is no package";
    QdTeste::GravarArquivo(v130 + QStringLiteral("/nfe_v4.00.xsd"), "<xs:schema/>");
    EXPECT_EQ(PastaDoPacoteNFe(raiz, hoje), v130) << "its schema put in afterwards";

    const QString v140 = raiz + QStringLiteral("/PL_010_V1.40");
    QDir().mkpath(v140);
    QdTeste::GravarArquivo(v140 + QStringLiteral("/nfe_v4.00.xsd"), "<xs:schema/>");
    EXPECT_EQ(PastaDoPacoteNFe(raiz, hoje), v140) << "a newer release installed";

    ASSERT_TRUE(QDir(v140).removeRecursively());
    EXPECT_EQ(PastaDoPacoteNFe(raiz, hoje), v130) << "the newer release removed";
}

// A note of the fixture with a change the schema refuses.
QString Nota(const QString& De, const QString& Para) {
    QString nota = sf::Nota(1);
    if (!De.isEmpty()) {
        EXPECT_TRUE(nota.contains(De)) << De.toStdString();
        nota.replace(De, Para);
    }
    return nota;
}

// Each complaint names the field and says in Portuguese what is wrong; none
// of libxml2's English reaches the user.
TEST(ErrosDeEsquemaNFe, NameTheFieldInPortuguese) {
    const QString pl009 = QdTeste::PastaEsquemas();
    const QString pl010 = pl009 + QStringLiteral("/PL_010_V1.30");
    const QString reforma = QStringLiteral("<IBSCBS><CST>000</CST><cClassTrib>000001</cClassTrib></IBSCBS>");
    const QString assinatura = QStringLiteral("Campo NFe: falta um destes campos obrigatórios: infNFeSupl, Signature");
    const struct {
        const char* Caso;
        QString Xml, Pasta;
        QStringList Linhas;
    } casos[] = {
        {"tax-reform group against the older package",
         Nota(QStringLiteral("</COFINS></imposto>"), QStringLiteral("</COFINS>") + reforma + QStringLiteral("</imposto>")),
         pl009,
         {QStringLiteral("Campo NFe/infNFe/det/imposto/IBSCBS: campo fora da ordem ou não previsto pelo leiaute neste "
                         "ponto (o leiaute espera um destes: COFINSST, ICMSUFDest)"),
          assinatura,
          QStringLiteral("A pasta de esquemas %1 não traz o pacote PL_010 (reforma tributária, NT 2025.002): "
                         "instale-o ou aponte a pasta dos esquemas do programa nas configurações.")
              .arg(QDir::toNativeSeparators(pl009))}},
        {"tax-reform group against the package in force",
         Nota(QStringLiteral("</COFINS></imposto>"), QStringLiteral("</COFINS>") + reforma + QStringLiteral("</imposto>")),
         pl010,
         {assinatura}},
        {"required field left out", Nota(QStringLiteral("<natOp>VENDA</natOp>"), QString()), pl010,
         {QStringLiteral("Campo NFe/infNFe/ide/mod: campo fora da ordem ou não previsto pelo leiaute neste ponto (o "
                         "leiaute espera: natOp)"),
          assinatura}},
        {"value out of its list", Nota(QStringLiteral("<tpAmb>2</tpAmb>"), QStringLiteral("<tpAmb>3</tpAmb>")), pl010,
         {QStringLiteral("Campo NFe/infNFe/ide/tpAmb: o valor '3' não é um dos aceitos pelo leiaute ('1', '2')"),
          assinatura}},
        {"value of the wrong form",
         Nota(QStringLiteral("<vProd>10.00</vProd><cEAN"), QStringLiteral("<vProd>10.123</vProd><cEAN")), pl010,
         {QStringLiteral("Campo NFe/infNFe/det/prod/vProd: o valor '10.123' não está no formato que o leiaute exige"),
          assinatura}},
        {"text too long",
         Nota(QStringLiteral("<xNome>COMERCIO QUINDORA LTDA</xNome>"),
              QStringLiteral("<xNome>%1</xNome>").arg(QString(61, u'A'))),
         pl010,
         {QStringLiteral("Campo NFe/infNFe/emit/xNome: tem 61 caracteres; o máximo é 60"), assinatura}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        TArquivoXml xml;
        xml.Carregar(c.Xml);
        xml.DefinirPastaSchemas(c.Pasta);
        QList<TErroEsquema> erros;
        ASSERT_FALSE(xml.Validar(erros));
        const QString texto = ErrosDeEsquemaNFe(erros, c.Pasta);
        EXPECT_EQ(texto.split(u'\n'), c.Linhas) << texto.toStdString();
        EXPECT_FALSE(texto.contains(QRegularExpression(QStringLiteral("Element|expected|facet|value")))) << texto.toStdString();
    }
}

// A complaint of a kind not foreseen still reads in Portuguese.
TEST(MensagemDeEsquemaNFe, AnUnforeseenComplaintStaysPortuguese) {
    EXPECT_EQ(MensagemDeEsquemaNFe({1, QStringLiteral("NFe"), QStringLiteral("Something new happened."), 1999}),
              QStringLiteral("conteúdo recusado pelo esquema do leiaute (código 1999 do validador)"));
}

}  // namespace
