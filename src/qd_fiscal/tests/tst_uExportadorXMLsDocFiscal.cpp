#include "ControladorTeste.h"

#include <uExportadorXMLsDocFiscal.h>
#include <uXmlGuardado.h>

#include "../../qd_configuracoes/tests/BancoConfiguracoes.h"

#include <DateUtils.h>
#include <QdTesting.h>

#include <QDir>
#include <QDirIterator>

#include <gtest/gtest.h>

namespace tst_uExportadorXMLsDocFiscal_impl {

namespace sf = SefazFalsaTeste;

const QString Cabeca = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\" ?>");
const QString Ns = QStringLiteral(" xmlns=\"http://www.portalfiscal.inf.br/nfe\"");

TDocumentoXml Documento(const QString& Chave, const QString& Modelo, bool Cancelada) {
    TDocumentoXml d;
    d.ChaveAcesso = Chave;
    d.Modelo = Modelo;
    d.DataVenda = EncodeDate(2026, 12, 13);
    d.Cancelada = Cancelada;
    return d;
}

// Every file under Pasta, as a path relative to it, sorted.
QStringList Arquivos(const QString& Pasta) {
    QStringList nomes;
    QDirIterator it(Pasta, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) nomes << QDir(Pasta).relativeFilePath(it.next());
    nomes.sort();
    return nomes;
}

// ---- The content of one file, from small stored texts ------------------------------------

TEST(TExportadorXMLsDocFiscal, ContentFollowsTheModelTheStatusAndTheFortesSwitch) {
    const QString evento = QStringLiteral("<?xml version=\"1.0\"?><evento versao=\"1.00\"%1><infEvento/></evento>").arg(Ns);
    const QString lote = QStringLiteral("<envEvento versao=\"1.00\"%1><idLote>1</idLote>").arg(Ns) +
                         evento.mid(21) + QStringLiteral("</envEvento>");
    const QString resposta = QStringLiteral("<?xml version=\"1.0\"?><retEnvEvento versao=\"1.00\"%1><cStat>128</cStat>"
                                            "<retEvento versao=\"1.00\"><infEvento/></retEvento></retEnvEvento>")
                                 .arg(Ns);
    const QString procEvento = Cabeca + QStringLiteral("<procEventoNFe versao=\"1.00\"%1>").arg(Ns) + evento.mid(21) +
                               QStringLiteral("<retEvento versao=\"1.00\"><infEvento/></retEvento></procEventoNFe>");
    const struct {
        const char* Caso;
        const char* Modelo;
        bool Cancelada, Fortes;
        QString Nfe, Aut, PedCanc, Canc;
        QString Esperado;
    } casos[] = {
        {"authorised NF-e: the NFe element, then the protocol", "55", false, false,
         QStringLiteral("<?xml version=\"1.0\"?><NFe%1><infNFe/></NFe>").arg(Ns), QStringLiteral("<protNFe/>"), {}, {},
         Cabeca + QStringLiteral("<nfeProc versao=\"4.00\"%1><NFe%1><infNFe/></NFe><protNFe/></nfeProc>").arg(Ns)},
        {"authorised NFC-e", "65", false, false, QStringLiteral("<NFe/>"), QStringLiteral("<protNFe/>"), {}, {},
         Cabeca + QStringLiteral("<nfeProc versao=\"4.00\"%1><NFe/><protNFe/></nfeProc>").arg(Ns)},
        // The answer's declaration would sit inside the wrapper.
        {"protocol stored with a declaration", "55", false, false, QStringLiteral("<NFe/>"),
         QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><protNFe/>"), {}, {},
         Cabeca + QStringLiteral("<nfeProc versao=\"4.00\"%1><NFe/><protNFe/></nfeProc>").arg(Ns)},
        {"cancelled by event, event stored alone", "55", true, false, {}, {}, evento, resposta, procEvento},
        {"cancelled by event, event stored in its batch", "65", true, false, {}, {}, lote, resposta, procEvento},
        {"cancelled by event for Fortes: the answer as stored", "55", true, true, {}, {}, evento, resposta, resposta},
        {"cancelled before events: the old request and answer", "55", true, false, {}, {},
         QStringLiteral("<?xml version=\"1.0\"?><cancNFe versao=\"2.00\"/>"),
         QStringLiteral("<x><retCancNFe versao=\"2.00\"/></x>"),
         Cabeca + QStringLiteral("<procCancNFe versao=\"4.00\"%1><cancNFe versao=\"2.00\"/><retCancNFe "
                                 "versao=\"2.00\"/></x></procCancNFe>")
                      .arg(Ns)},
        {"CF-e as stored", "59", false, false, QStringLiteral("<CFe/>"), QStringLiteral("<ignorado/>"), {}, {},
         QStringLiteral("<CFe/>")},
        {"cancelled CF-e: its cancellation as stored", "59", true, false, QStringLiteral("<CFe/>"), {}, {},
         QStringLiteral("<CFeCanc/>"), QStringLiteral("<CFeCanc/>")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        TExportadorXMLsDocFiscal exportador;
        exportador.SetExportarParaFortes(c.Fortes);
        TDocumentoXml d = Documento(sf::Chave(1), QLatin1String(c.Modelo), c.Cancelada);
        d.NfeXml = c.Nfe;
        d.AutXml = c.Aut;
        d.PedCancXml = c.PedCanc;
        d.CancXml = c.Canc;
        EXPECT_EQ(exportador.Conteudo(d), c.Esperado);
    }
}

TEST(TExportadorXMLsDocFiscal, NamesFollowTheMonthAndModelFoldersAndOverwrite) {
    QdTeste::TPastaTemporaria pasta;
    const QString destino = pasta.Arquivo(QStringLiteral("xml"));
    TExportadorXMLsDocFiscal exportador;
    exportador.SetPasta(destino);
    QStringList chaves;
    exportador.OnProgresso = [&](QObject*, const QString& Chave, bool&, int Quantidade) {
        chaves << QStringLiteral("%1:%2").arg(Quantidade).arg(Chave.right(4));
    };
    TDocumentoXml nfce = Documento(QStringLiteral("35261211222333000181650010000000071123456780"), "65", false);
    TDocumentoXml cfe = Documento(QStringLiteral("CFe35261211222333000181590000000000011234567"), "59", false);
    cfe.NfeXml = QStringLiteral("<CFe>primeiro</CFe>");
    TDocumentoXml romaneio = Documento(QStringLiteral("../../fora"), "00", false);

    const struct {
        bool Separar;
        const char* Formato;
        QStringList Esperados;
    } casos[] = {
        {false, "yyyy.mmm",
         {"35261211222333000181650010000000071123456780.xml", "CFe35261211222333000181590000000000011234567.xml",
          "fora.xml"}},
        {true, "yyyy.mm",
         {"2026.12/CFe/CFeCFe35261211222333000181590000000000011234567.xml",
          "2026.12/NFCe/NFCe35261211222333000181650010000000071123456780.xml", "2026.12/ROM/ROMfora.xml"}},
        // The month's short name in Portuguese.
        {true, "yyyy.mmm",
         {"2026.dez/CFe/CFeCFe35261211222333000181590000000000011234567.xml",
          "2026.dez/NFCe/NFCe35261211222333000181650010000000071123456780.xml", "2026.dez/ROM/ROMfora.xml"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Formato);
        QDir(destino).removeRecursively();
        QDir().mkpath(destino);
        exportador.SetSepararPorMesModelo(c.Separar);
        exportador.SetFormatoPastaMes(QLatin1String(c.Formato));
        for (const TDocumentoXml* d : {&nfce, &cfe, &romaneio}) exportador.ExportarDocumento(*d);
        EXPECT_EQ(Arquivos(destino), c.Esperados);
    }
    EXPECT_EQ(chaves.first(), u"1:6780");
    EXPECT_EQ(chaves.last(), u"9:fora");

    // A second export into the same folder replaces the file.
    cfe.NfeXml = QStringLiteral("<CFe>2</CFe>");
    const QString arquivo = exportador.ExportarDocumento(cfe);
    EXPECT_EQ(QdTeste::LerArquivo(arquivo), QByteArray("<CFe>2</CFe>"));
}

TEST(TExportadorXMLsDocFiscal, AFolderThatCannotBeCreatedStopsTheExportWithItsName) {
    QdTeste::TPastaTemporaria pasta;
    QdTeste::GravarArquivo(pasta.Arquivo(QStringLiteral("ocupado")), "um arquivo");
    TExportadorXMLsDocFiscal exportador;
    exportador.SetPasta(pasta.Arquivo(QStringLiteral("ocupado")));
    exportador.SetSepararPorMesModelo(true);
    EXPECT_TRUE(QdTeste::Lanca<EInOutError>(
        [&] { exportador.ExportarDocumento(Documento(sf::Chave(1), "55", false)); },
        QString::fromUtf8("Não foi possível criar a pasta \"%1\".")
            .arg(pasta.Arquivo(QStringLiteral("ocupado/2026.dez")))));
}

// ---- Real documents from the fake SEFAZ, against the official schemas ---------------------

class TExportadorSefazTest : public TFixtureControlador {};

TEST_F(TExportadorSefazTest, AuthorisedAndCancelledNotesAreValidDistributionFiles) {
    Iniciar();
    TDocumentoXml autorizada = Documento(sf::Chave(1), "55", false);
    TDocumentoXml cancelada = Documento(sf::Chave(20), "55", true);
    for (TDocumentoXml* d : {&autorizada, &cancelada}) {
        QString xml = sf::Nota(d->ChaveAcesso.mid(25, 9).toInt());
        TnfeRetornoEnvio retorno;
        ASSERT_TRUE(Controlador->EnviarNFeSincrono(d->ChaveAcesso, 1, xml, retorno)) << retorno.xMotivo.toStdString();
        d->NfeXml = xml;
        d->AutXml = retorno.XmlProtocolo;
    }
    QString protocolo;
    Controlador->CancelarNFe(cancelada.ChaveAcesso, QStringLiteral("11222333000181"),
                             QStringLiteral("Venda desfeita pelo cliente"), QStringLiteral("135260000000001"), 2,
                             protocolo, cancelada.PedCancXml, cancelada.CancXml, false);

    QdTeste::TPastaTemporaria pasta;
    TExportadorXMLsDocFiscal exportador;
    exportador.SetPasta(pasta.Caminho());
    const QString proc = QString::fromUtf8(QdTeste::LerArquivo(exportador.ExportarDocumento(autorizada)));
    EXPECT_TRUE(SegueEsquemaDe(proc, QStringLiteral("procNFe_v4.00.xsd")));
    const QString evento = QString::fromUtf8(QdTeste::LerArquivo(exportador.ExportarDocumento(cancelada)));
    EXPECT_TRUE(evento.contains(u"<procEventoNFe versao=\"1.00\"")) << evento.toStdString();
    EXPECT_TRUE(SegueEsquemaDe(evento, QStringLiteral("procEventoCancNFe_v1.00.xsd")));
    EXPECT_EQ(sf::Campo(evento.section(QStringLiteral("<retEvento"), 1), QStringLiteral("nProt")), protocolo);

    exportador.SetExportarParaFortes(true);
    EXPECT_EQ(QString::fromUtf8(QdTeste::LerArquivo(exportador.ExportarDocumento(cancelada))), cancelada.CancXml);
}

// ---- The export of a period ----------------------------------------------------------------

class TExportacaoPorPeriodoTest : public TBancoConfiguracoes {
protected:
    // Note Id of company Empresa with the given model, status, day of
    // December 2026 and CFOP; its stored texts name it.
    void Nota(int Id, const char* Modelo, const char* Status, int Dia, const char* Cfop = "5102",
              const char* Empresa = "1", const char* Emitida = "T") {
        Executar(QStringLiteral("insert into notas (id, acodempresa, tipo, modelo, serie, documento, dvenda, astatus, "
                                "emitida, cfop, chave_acesso, nfe_xml, aut_xml, ped_canc_xml, canc_xml) values (:id, "
                                ":e, 'S', :m, '1', :id, :d, :s, :em, :c, :k, :n, '<protNFe/>', '<evento/>', "
                                "'<retEvento/>')"),
                 {{QStringLiteral("id"), Id},
                  {QStringLiteral("e"), QString::fromLatin1(Empresa)},
                  {QStringLiteral("m"), QString::fromLatin1(Modelo)},
                  {QStringLiteral("d"), QVariant::fromValue(EncodeDateTime(2026, 12, Dia, Dia == 31 ? 23 : 0,
                                                                           Dia == 31 ? 59 : 0, 0, 0))},
                  {QStringLiteral("s"), QString::fromLatin1(Status)},
                  {QStringLiteral("em"), QString::fromLatin1(Emitida)},
                  {QStringLiteral("c"), QString::fromLatin1(Cfop)},
                  {QStringLiteral("k"), QStringLiteral("K%1").arg(Id)},
                  {QStringLiteral("n"), QStringLiteral("<NFe>%1</NFe>").arg(Id)}});
    }
    QStringList Exportar(const TFiltroExportacaoXML& Filtro) {
        QDir(FPasta.Arquivo(QStringLiteral("destino"))).removeRecursively();
        TExportadorXMLsDocFiscal exportador;
        exportador.SetPasta(FPasta.Arquivo(QStringLiteral("destino")));
        exportador.SetSepararPorMesModelo(true);
        exportador.SetFormatoPastaMes(QStringLiteral("yyyy.mm"));
        const int n = ExportarXMLPorPeriodo(Filtro, exportador);
        const QStringList arquivos = Arquivos(exportador.Pasta());
        EXPECT_EQ(n, arquivos.size());
        return arquivos;
    }
    static TFiltroExportacaoXML Dezembro() {
        TFiltroExportacaoXML f;
        f.DataInicial = EncodeDate(2026, 12, 1);
        f.DataFinal = EncodeDate(2026, 12, 31);
        return f;
    }
    QdTeste::TPastaTemporaria FPasta;
};

TEST_F(TExportacaoPorPeriodoTest, SelectsIssuedDocumentsOfThePeriodModelsAndStatusOfThisCompany) {
    Nota(1, "55", "E", 1);
    Nota(2, "65", "T", 31);  // 23:59 of the last day
    Nota(3, "59", "E", 10, "5405");
    Nota(4, "55", "C", 11);
    Nota(5, "65", "M", 12);
    Nota(6, "55", "X", 12);  // cancelled at SEFAZ only: finished by the cancellation, not here
    Nota(7, "55", "D", 12);
    Nota(8, "55", "E", 12, "5102", "2");       // another company
    Nota(9, "55", "E", 12, "5102", "1", "F");  // recorded, not issued here
    Nota(10, "01", "E", 12);
    Executar(QStringLiteral("update notas set dvenda = '2026-11-30 23:59:59' where id = 10"));
    Nota(11, "55", "E", 13);
    Executar(QStringLiteral("update notas set dvenda = '2027-01-01 00:00:00' where id = 11"));

    TFiltroExportacaoXML todos = Dezembro();
    TFiltroExportacaoXML semCancelados = Dezembro();
    semCancelados.Cancelados = false;
    TFiltroExportacaoXML soNFe = Dezembro();
    soNFe.NFCe = soNFe.CFe = false;
    TFiltroExportacaoXML cfop = Dezembro();
    cfop.CFOP = QStringLiteral("5405");
    TFiltroExportacaoXML cfopSemNFe = cfop;
    cfopSemNFe.NFe = false;
    const struct {
        const char* Caso;
        const TFiltroExportacaoXML& Filtro;
        QStringList Esperados;
    } casos[] = {
        {"without the cancelled", semCancelados,
         {"2026.12/CFe/CFeK3.xml", "2026.12/NFCe/NFCeK2.xml", "2026.12/NFe/NFeK1.xml"}},
        {"NF-e only", soNFe, {"2026.12/NFe/NFeK1.xml", "2026.12/NFe/NFeK4.xml"}},
        // With NF-e marked the CFOP narrows the whole selection.
        {"a CFOP", cfop, {"2026.12/CFe/CFeK3.xml"}},
        {"a CFOP without NF-e marked", cfopSemNFe, {"2026.12/CFe/CFeK3.xml", "2026.12/NFCe/NFCeK2.xml",
                                                    "2026.12/NFCe/NFCeK5.xml"}},
        {"everything", todos,
         {"2026.12/CFe/CFeK3.xml", "2026.12/NFCe/NFCeK2.xml", "2026.12/NFCe/NFCeK5.xml", "2026.12/NFe/NFeK1.xml",
          "2026.12/NFe/NFeK4.xml"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        EXPECT_EQ(Exportar(c.Filtro), c.Esperados);
    }
    // The cancelled note by event is its event and answer.
    EXPECT_EQ(QString::fromUtf8(QdTeste::LerArquivo(FPasta.Arquivo("destino/2026.12/NFe/NFeK4.xml"))),
              Cabeca + QStringLiteral("<procEventoNFe versao=\"1.00\"%1><evento/><retEvento/></procEventoNFe>").arg(Ns));
}

TEST_F(TExportacaoPorPeriodoTest, NoModelMarkedIsRefusedAndAnInterruptionStopsBeforeTheNextFile) {
    for (int i = 1; i <= 3; ++i) Nota(i, "55", "E", i);
    TFiltroExportacaoXML nenhum = Dezembro();
    nenhum.NFe = nenhum.NFCe = nenhum.CFe = false;
    TExportadorXMLsDocFiscal exportador;
    exportador.SetPasta(FPasta.Caminho());
    EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>(
        [&] { ExportarXMLPorPeriodo(nenhum, exportador); },
        QStringLiteral("Selecione pelo menos um modelo de documento e tente novamente!")));

    exportador.OnProgresso = [](QObject*, const QString&, bool& Interromper, int Quantidade) {
        Interromper = Quantidade == 2;
    };
    EXPECT_EQ(ExportarXMLPorPeriodo(Dezembro(), exportador), 2);
    EXPECT_EQ(Arquivos(FPasta.Caminho()), (QStringList{"K1.xml", "K2.xml"}));
}

// A note kept as the emission keeps it, its certificate apart, exports the
// very file it exported when kept as text.
TEST_F(TExportacaoPorPeriodoTest, ANoteKeptWithItsCertificateApartExportsTheSameBytes) {
    Nota(1, "55", "E", 1);
    const QString xml = QStringLiteral("<NFe><infNFe Id=\"NFe1\"/><Signature><KeyInfo><X509Data><X509Certificate>") +
                        QString(QStringLiteral("MIIH0zCCBbugAwIBAgIIT0o5+/Q=\r\n")).repeated(40) +
                        QStringLiteral("</X509Certificate></X509Data></KeyInfo></Signature></NFe>");
    Executar(QStringLiteral("update notas set nfe_xml = :x where id = 1"), {{QStringLiteral("x"), xml}});
    ASSERT_EQ(Exportar(Dezembro()), QStringList{"2026.12/NFe/NFeK1.xml"});
    const QByteArray comoTexto = QdTeste::LerArquivo(FPasta.Arquivo("destino/2026.12/NFe/NFeK1.xml"));
    ASSERT_TRUE(comoTexto.contains(xml.toUtf8()));

    const XmlGuardado::TGuardado g = XmlGuardado::Guardar(xml);
    ASSERT_FALSE(g.Hash.isNull());
    Executar(QStringLiteral("insert into nfe_certificados (hash, certificado) values (:h, :c)"),
             {{QStringLiteral("h"), g.Hash}, {QStringLiteral("c"), QVariant(g.Certificado)}});
    Executar(QStringLiteral("update notas set nfe_xml = null, nfe_xml_z = :z, nfe_xml_cert = :h where id = 1"),
             {{QStringLiteral("z"), g.Comprimido}, {QStringLiteral("h"), g.Hash}});
    ASSERT_EQ(Exportar(Dezembro()), QStringList{"2026.12/NFe/NFeK1.xml"});
    EXPECT_EQ(QdTeste::LerArquivo(FPasta.Arquivo("destino/2026.12/NFe/NFeK1.xml")), comoTexto);
}

}  // namespace tst_uExportadorXMLsDocFiscal_impl
