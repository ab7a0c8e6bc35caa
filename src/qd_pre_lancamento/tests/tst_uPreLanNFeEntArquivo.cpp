// The NF-e core library's check of a supplier's file: the official schema of
// an authorised note and the signature of infNFe, made here with the test CA.
#include "NFeFornecedorTeste.h"

#include "../../qd_nfecore/tests/CertificadosTeste.h"

#include <NfeCoreXml.h>

#include <QdTesting.h>

using NFeFornecedorTeste::TNFe;

namespace {

class TArquivoNFeTest : public CertificadosTeste::TFixtureCertificados {
protected:
    // The note of Nota signed by the test certificate, as the supplier's
    // program would send it (NFe with its Signature).
    static QString Assinada(const TNFe& Nota) {
        TArquivoXml arquivo;
        arquivo.Carregar(Nota.NFe());
        arquivo.Assinar(QStringLiteral("infNFe"), CertificadosTeste::SerialCadeia, 1);
        QString xml = arquivo.ObterXml();
        xml.remove(0, xml.indexOf(QLatin1String("<NFe")));
        return xml;
    }
    static QString Erro(const QByteArray& Xml) {
        try {
            TPreLanNFeEnt::VerificarArquivoNFe(Xml, QdTeste::PastaEsquemas());
        } catch (const Exception& e) {
            return e.Message();
        }
        return QStringLiteral("<nada>");
    }
};

TEST_F(TArquivoNFeTest, AssinaturaEEsquemaConferidos) {
    const TNFe nota;
    const QString assinada = Assinada(nota);
    EXPECT_EQ(Erro(nota.Xml(assinada)), u"<nada>");

    // A value changed after signing breaks the signature.
    QString alterada = assinada;
    alterada.replace(QStringLiteral("<vUnCom>5.00</vUnCom>"), QStringLiteral("<vUnCom>4.00</vUnCom>"));
    ASSERT_NE(alterada, assinada);
    EXPECT_EQ(Erro(nota.Xml(alterada)), u"A assinatura digital da NF-e (infNFe) não confere. O arquivo pode ter sido "
                                        u"alterado depois de assinado.");
    // Without a signature the schema already refuses it.
    EXPECT_TRUE(Erro(nota.Xml()).startsWith(u"O XML da NF-e não confere com o esquema oficial:\n"))
        << Erro(nota.Xml()).toStdString();
    TNFe comDoctype;
    comDoctype.Prologo = QStringLiteral("<!DOCTYPE nfeProc>");
    EXPECT_TRUE(Erro(comDoctype.Xml(assinada)).startsWith(u"Documento XML recusado"));
}

}  // namespace
