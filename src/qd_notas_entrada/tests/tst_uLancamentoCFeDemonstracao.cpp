// The demo receipts of db/demo/cfe: CF-e SAT of layout 0.08 as qd_cfe's
// writer writes them, signed with the test CA's leaf. QD_UPDATE_GOLDEN=1
// writes them again (a fresh signature, since the CA is made per run);
// otherwise the stored files must hold exactly what the writer writes.
#include "CertificadosTeste.h"

#include <DateUtils.h>
#include <NfeCoreXml.h>
#include <QdTesting.h>
#include <uCFe.h>

#include <QFile>

#include <gtest/gtest.h>

#include <functional>

namespace tst_uLancamentoCFeDemonstracao_impl {

using namespace uCFe;

Currency Reais(qint64 Centavos) { return Currency::FromUnits(Centavos * 100); }

void Item(TCFe& CFe, const char* Codigo, const char* EAN, const char* Descricao, const char* Unidade,
          qint64 QtdeMilesimos, double Unitario, qint64 Centavos) {
    TDetCollectionItem& item = CFe.det.Add();
    item.nItem = CFe.det.Count();
    TProd& p = item.prod;
    p.cProd = QLatin1String(Codigo);
    p.cEAN = QLatin1String(EAN);
    p.SetxProd(QString::fromUtf8(Descricao));
    p.NCM = QStringLiteral("73181500");
    p.CFOP = QStringLiteral("5102");
    p.SetuCom(QLatin1String(Unidade));
    p.qCom = Currency::FromUnits(QtdeMilesimos * 10);
    p.vUnCom = Unitario;
    p.vProd = Reais(Centavos);
    p.vItem = Reais(Centavos);
    item.imposto.vItem12741 = Reais(Centavos * 1384 / 10000);  // about 13,84 %
    item.imposto.ICMS.Orig = orig0;
    item.imposto.ICMS.CSOSN = csosn102;
    item.imposto.PIS.CST = cstPIS49;
    item.imposto.COFINS.CST = cstCOFINS49;
}

// The demo company's SAT at register 1, 10/12/2026, homologation.
void Cabecalho(TCFe& CFe, const QString& Chave, const char* CNPJ, const char* Nome, int Numero) {
    CFe.infCFe.versao = CFe.infCFe.versaoDadosEnt = QStringLiteral("0.08");
    CFe.infCFe.versaoSB = QStringLiteral("010000");
    CFe.infCFe.Id = Chave;
    Tide& ide = CFe.ide;
    ide.cUF = 35;
    ide.cNF = 571204;
    ide.mod = 59;
    ide.nserieSAT = 900004019;
    ide.nCFe = Numero;
    ide.DataHoraEmissao = EncodeDate(2026, 12, 10) + double(EncodeTime(10, 30, 0, 0));
    ide.cDV = Chave.right(1).toInt();
    ide.tpAmb = taHomologacao;
    ide.CNPJ = QStringLiteral("16716114000172");
    ide.signAC = QStringLiteral("SGR-SAT SISTEMA DE GESTAO E RETAGUARDA DO SAT");
    ide.assinaturaQRCODE = QStringLiteral("Wc2b6F1mDK8yQ8ZVmTbT5a0pWm7xH0f1q9Vb4zYv8Lr2sJ3nK5gT6hU7iO9pA1cE");
    ide.numeroCaixa = 1;
    TEmit& e = CFe.Emit;
    e.CNPJ = QLatin1String(CNPJ);
    e.SetxNome(QString::fromUtf8(Nome));
    e.SetxFant(QString::fromUtf8(Nome).section(u' ', 0, 2));
    e.enderEmit.SetxLgr(QStringLiteral("RUA BARAO DE JAGUARA"));
    e.enderEmit.nro = QStringLiteral("1250");
    e.enderEmit.SetxBairro(QStringLiteral("CENTRO"));
    e.enderEmit.SetxMun(QStringLiteral("CAMPINAS"));
    e.enderEmit.CEP = 13015001;
    e.IE = QStringLiteral("244123457116");
    e.cRegTrib = rtSimplesNacional;
    e.indRatISSQN = raNao;
}

void Totais(TCFe& CFe, TMeioPagamentoCFe Meio, qint64 Pago) {
    Currency produtos, tributos;
    for (int i = 0; i < CFe.det.Count(); ++i) {
        produtos = produtos + CFe.det.Items(i).prod.vProd;
        tributos = tributos + CFe.det.Items(i).imposto.vItem12741;
    }
    CFe.total.ICMSTot.vProd = produtos;
    CFe.total.vCFe = produtos;
    CFe.total.vCFeLei12741 = tributos;
    TMPCollectionItem& mp = CFe.pgto.Add();
    mp.cMP = Meio;
    mp.vMP = Reais(Pago);
    CFe.pgto.vTroco = Reais(Pago) - produtos;
}

// The sale of DAV 456: 50 screws and a quarter of a paint can, paid in cash with change.
void CupomDAV(TCFe& CFe) {
    Cabecalho(CFe, QStringLiteral("35261211222333000181599000040190001235712046"), "11222333000181",
              "COMERCIAL DE FERRAGENS SAO JOAO LTDA", 123);
    Item(CFe, "900001", "7890000900010", "PARAFUSO SEXTAVADO 1/4", "UN", 50000, 0.35, 1750);
    Item(CFe, "900002", "7890000900027", "TINTA ACRILICA BRANCA 18L", "LT", 250, 280.0, 7000);
    Totais(CFe, mp01, 10000);
    CFe.infAdic.SetinfCpl(QStringLiteral("DAV 456"));
}

// A receipt another company issued: never recorded here.
void CupomOutraEmpresa(TCFe& CFe) {
    Cabecalho(CFe, QStringLiteral("35261211444777000161599000040190001245712049"), "11444777000161",
              "OUTRA LOJA DE FERRAGENS LTDA", 124);
    Item(CFe, "900001", "7890000900010", "PARAFUSO SEXTAVADO 1/4", "UN", 10000, 0.35, 350);
    Totais(CFe, mp03, 350);
}

// The infCFe element of a document's text: what the signature does not touch.
QString Dados(const QString& Xml) {
    const qsizetype inicio = Xml.indexOf(QStringLiteral("<infCFe"));
    const qsizetype fim = Xml.indexOf(QStringLiteral("</infCFe>"));
    return inicio < 0 || fim < 0 ? QString() : Xml.mid(inicio, fim - inicio);
}

class TCFeDemonstracaoTest : public CertificadosTeste::TFixtureCertificados {};

}  // namespace tst_uLancamentoCFeDemonstracao_impl

using namespace tst_uLancamentoCFeDemonstracao_impl;

TEST_F(TCFeDemonstracaoTest, DemoReceiptsHoldWhatTheWriterWritesSigned) {
    const struct {
        const char* Arquivo;
        std::function<void(TCFe&)> Preencher;
    } cupons[] = {{"cfe_000123_dav.xml", CupomDAV}, {"cfe_000124_outra_empresa.xml", CupomOutraEmpresa}};
    const bool regravar = qEnvironmentVariableIntValue("QD_UPDATE_GOLDEN") == 1;
    for (const auto& c : cupons) {
        SCOPED_TRACE(c.Arquivo);
        const auto cfe = TCFeFactory::CriarCFe(QStringLiteral("0.08"), QString(), QString(), false);
        c.Preencher(*cfe);
        QString xml;
        cfe->GerarXml(false, xml);
        const QString arquivo =
            qEnvironmentVariable("QD_SOURCE_DIR") + QStringLiteral("/db/demo/cfe/") + QLatin1String(c.Arquivo);
        if (regravar) {
            TArquivoXml assinado;
            assinado.Carregar(xml);
            assinado.Assinar(QStringLiteral("infCFe"), CertificadosTeste::SerialCadeia, 1);
            QdTeste::GravarArquivo(arquivo, assinado.ObterXml().toUtf8());
        }
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << arquivo.toStdString();
        const QString gravado = QString::fromUtf8(f.readAll());
        EXPECT_EQ(Dados(gravado), Dados(xml));
        EXPECT_TRUE(gravado.contains(QStringLiteral("<SignatureValue>")));
    }
}
