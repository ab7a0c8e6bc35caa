/*
 * Tests reading the items of a supplier's NF-e XML into a note's datasets. Small builders put the
 * document together from the inside out: the ICMS group and declaration go into a det, the dets
 * into infNFe, and that into NFe with or without nfeProc around it. TImportadorXMLNFeImp then adds
 * a row per det, with at most one declaration and one addition. It leaves the last item open for
 * editing, so a test that counts items posts that row first, and on unreadable input it throws.
 */
#include <uDadosNota.h>
#include <uImportadorXMLNFeImp.h>

#include <DBClient.h>
#include <SysUtils.h>

#include <gtest/gtest.h>

namespace tst_uImportadorXMLNFeImp_impl {

// The open header gives the imported items their parent row; nothing else is prepared.
struct TNotaXml {
    TNotaXml() {
        CriarCamposNota(Dados, Itens, Pgtos, ContasReceber, NotasRef, ItensDI, Adicao, SeriaisProducao);
        Dados.Append();
    }
    // The items on the note: the last one read stays open for editing, as
    // the user finds it on the screen, and is posted to be counted.
    int ContarItens() {
        // Posts only a row being inserted, so it can also be called when the import added nothing,
        // and calling it twice gives the same count.
        if (Itens.State() == dsInsert) Itens.Post();
        return Itens.RecordCount();
    }
    TClientDataSet Dados, Itens, Pgtos, ContasReceber, NotasRef, ItensDI, Adicao, SeriaisProducao;
};

// Two additions, of which the import takes the first. Their nAdicao and nSeqAdic differ, so a
// mix-up of the two numbers would show.
const char* const DI = "<DI><nDI>2412345678</nDI><dDI>2026-11-03</dDI><xLocDesemb>Santos</xLocDesemb>"
                       "<UFDesemb>SP</UFDesemb><dDesemb>2026-11-05</dDesemb><tpViaTransp>1</tpViaTransp>"
                       "<vAFRMM>12.34</vAFRMM><tpIntermedio>1</tpIntermedio><cExportador>EXP-9</cExportador>"
                       "<adi><nAdicao>1</nAdicao><nSeqAdic>3</nSeqAdic><cFabricante>FAB</cFabricante></adi>"
                       "<adi><nAdicao>2</nAdicao><nSeqAdic>4</nSeqAdic><cFabricante>OUTRO</cFabricante></adi></DI>";

// One det; Icms is the ICMS group, Prod extra tags of prod.
QString Det(int N, const QString& Icms, const QString& Prod = QString(), const QString& Qtde = QStringLiteral("12.5")) {
    // The first arg call fills the item number. The second fills the three remaining places in one
    // pass, in the order quantity, product tags, ICMS group, so a percent sign inside the inserted
    // XML is not taken for another place. The quantity is text so that a case can pass a malformed
    // one.
    return QStringLiteral("<det nItem=\"%1\"><prod><cProd>0001</cProd><NCM>73181500</NCM><CFOP>3102</CFOP>"
                          "<uCom>UN</uCom><qCom>%2</qCom><vUnCom>1.2345678901</vUnCom><vFrete>5</vFrete>"
                          "<vOutro>30</vOutro>%3</prod><imposto><ICMS>%4</ICMS>"
                          "<IPI><IPITrib><CST>00</CST><vBC>100</vBC><pIPI>10</pIPI><vIPI>10</vIPI></IPITrib></IPI>"
                          "<II><vBC>100</vBC><vDespAdu>50</vDespAdu><vII>200</vII><vIOF>10</vIOF></II>"
                          "<PIS><PISAliq><CST>01</CST><vBC>100</vBC><pPIS>1.65</pPIS><vPIS>1.65</vPIS></PISAliq></PIS>"
                          "<COFINS><COFINSOutr><CST>99</CST><vBC>100</vBC><pCOFINS>7.6</pCOFINS>"
                          "<vCOFINS>7.60</vCOFINS></COFINSOutr></COFINS></imposto></det>")
        .arg(N)
        .arg(Qtde, Prod, Icms);
}

// Origin 1 and CST 00 are expected joined as "100" in the item's cst.
const QString Icms00 = QStringLiteral("<ICMS00><orig>1</orig><CST>00</CST><vBC>100</vBC><pICMS>18</pICMS>"
                                      "<vICMS>18</vICMS><pFCP>2</pFCP><vFCP>2</vFCP></ICMS00>");

// A processed NF-e (nfeProc > NFe > infNFe), as the supplier sends it.
QByteArray Nfe(const QString& Dets, const QString& Versao = QStringLiteral("4.00"), bool Processada = true) {
    // Versao goes only into infNFe, while nfeProc always says 4.00. A case with 3.10 therefore
    // proves which of the two versions the import goes by.
    QString inf = QStringLiteral("<infNFe versao=\"%1\" Id=\"NFe1\"><ide/>%2<total/></infNFe>").arg(Versao, Dets);
    QString nfe = QStringLiteral("<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\">%1</NFe>").arg(inf);
    if (Processada) nfe = QStringLiteral("<nfeProc versao=\"4.00\">%1<protNFe/></nfeProc>").arg(nfe);
    return (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") + nfe).toUtf8();
}

class TXmlImportacao : public ::testing::Test {
protected:
    // Each call makes a new importer over the same note, whose rows stay until the test ends.
    void Importar(const QByteArray& Xml) { TImportadorXMLNFeImp(Nota.Itens, Nota.ItensDI, Nota.Adicao).Importar(Xml); }
    QString Item(const char* Campo) { return Nota.Itens.FieldByName(QLatin1String(Campo)).AsString(); }
    double Numero(const char* Campo) { return Nota.Itens.FieldByName(QLatin1String(Campo)).AsFloat(); }
    TNotaXml Nota;
};

}  // namespace tst_uImportadorXMLNFeImp_impl

using namespace tst_uImportadorXMLNFeImp_impl;

TEST_F(TXmlImportacao, AnItemIsReadWithItsTaxesDeclarationAndFirstAddition) {
    Importar(Nfe(Det(1, Icms00, QString::fromLatin1(DI))));
    // The import does not post the last item. The values below are read from the row while it is
    // still being inserted.
    EXPECT_EQ(Nota.Itens.State(), dsInsert);
    EXPECT_EQ(Item("item_id"), QStringLiteral("1"));
    EXPECT_EQ(Item("acodproduto"), QStringLiteral("0001"));
    EXPECT_EQ(Item("cst"), QStringLiteral("100"));
    EXPECT_DOUBLE_EQ(Numero("nqtde"), 12.5);
    // The file gives 1.2345678901; a Currency keeps four decimals, so the price is rounded to
    // 1.2346.
    EXPECT_EQ(Nota.Itens.FieldByName(QStringLiteral("npreco")).AsCurrency(), Currency(1.2346));
    EXPECT_EQ(Nota.Itens.FieldByName(QStringLiteral("vr_icms")).AsCurrency(), Currency(18));
    EXPECT_DOUBLE_EQ(Numero("perc_fcp"), 2);
    EXPECT_DOUBLE_EQ(Numero("nfator_red"), 1);
    EXPECT_EQ(Item("cst_ipi"), QStringLiteral("00"));
    EXPECT_EQ(Nota.Itens.FieldByName(QStringLiteral("vr_ii")).AsCurrency(), Currency(200));
    EXPECT_EQ(Nota.Itens.FieldByName(QStringLiteral("vr_iof")).AsCurrency(), Currency(10));
    EXPECT_EQ(Item("cst_pis"), QStringLiteral("01"));
    EXPECT_EQ(Item("cst_cofins"), QStringLiteral("99"));
    EXPECT_DOUBLE_EQ(Numero("perc_cofins"), 7.6);
    ASSERT_EQ(Nota.ItensDI.RecordCount(), 1);
    EXPECT_EQ(Nota.ItensDI.FieldByName(QStringLiteral("DOCUMENTO")).AsString(), QStringLiteral("2412345678"));
    EXPECT_EQ(Nota.ItensDI.FieldByName(QStringLiteral("DATA_DESEMBARACO")).AsDateTime(), EncodeDate(2026, 11, 5));
    EXPECT_EQ(Nota.ItensDI.FieldByName(QStringLiteral("VR_AFRMM")).AsCurrency(), Currency(12.34));
    // The XML has two additions but the note gets the first alone. Its NUM_SEQ of 3 comes from
    // nSeqAdic, not from nAdicao, which is 1.
    ASSERT_EQ(Nota.Adicao.RecordCount(), 1);
    EXPECT_EQ(Nota.Adicao.FieldByName(QStringLiteral("NUM_SEQ")).AsInteger(), 3);
    EXPECT_EQ(Nota.Adicao.FieldByName(QStringLiteral("COD_FABR_ESTRANG")).AsString(), QStringLiteral("FAB"));
}

// The cst is the origin followed by the CST: 0 and 10 give 010, 2 and 41 give 241. The same ICMS00
// group yields its FCP of 2 under version 4.00 and none under 3.10. A group with a CSOSN instead
// of a CST sets no ICMS field at all.
TEST_F(TXmlImportacao, TheIcmsGroupDecidesWhatIsRead) {
    const struct {
        QString Grupo;
        const char* Versao;
        const char* Cst;  // empty: no ICMS field set
        double Icms, Fcp, IcmsSt;
    } casos[] = {
        {Icms00, "4.00", "100", 18, 2, 0},
        {Icms00, "3.10", "100", 18, 0, 0},
        {QStringLiteral("<ICMS10><orig>0</orig><CST>10</CST><vBC>100</vBC><pICMS>18</pICMS><vICMS>18</vICMS>"
                        "<pMVAST>40</pMVAST><vBCST>140</vBCST><pICMSST>18</pICMSST><vICMSST>7.2</vICMSST></ICMS10>"),
         "4.00", "010", 18, 0, 7.2},
        {QStringLiteral("<ICMS40><orig>2</orig><CST>41</CST></ICMS40>"), "4.00", "241", 0, 0, 0},
        {QStringLiteral("<ICMSSN102><orig>0</orig><CSOSN>102</CSOSN></ICMSSN102>"), "4.00", "", 0, 0, 0},
    };
    for (const auto& c : casos) {
        // A note for each case, because items of successive imports would add up on a shared one.
        TNotaXml nota;
        TImportadorXMLNFeImp(nota.Itens, nota.ItensDI, nota.Adicao).Importar(Nfe(Det(1, c.Grupo), QLatin1String(c.Versao)));
        // Names the case in a failure; the version is needed to tell the two ICMS00 rows apart.
        const QString rotulo = c.Grupo.left(12) + QLatin1String(c.Versao);
        EXPECT_EQ(nota.Itens.FieldByName(QStringLiteral("cst")).AsString(), QLatin1String(c.Cst)) << rotulo.toStdString();
        EXPECT_DOUBLE_EQ(nota.Itens.FieldByName(QStringLiteral("vr_icms")).AsFloat(), c.Icms) << rotulo.toStdString();
        EXPECT_DOUBLE_EQ(nota.Itens.FieldByName(QStringLiteral("vr_fcp")).AsFloat(), c.Fcp) << rotulo.toStdString();
        EXPECT_DOUBLE_EQ(nota.Itens.FieldByName(QStringLiteral("vr_icms_st")).AsFloat(), c.IcmsSt) << rotulo.toStdString();
        // The other taxes are read whatever the ICMS group.
        EXPECT_EQ(nota.Itens.FieldByName(QStringLiteral("vr_ii")).AsCurrency(), Currency(200)) << rotulo.toStdString();
    }
}

TEST_F(TXmlImportacao, AnItemWithoutDeclarationGetsNoneAndTheNFeMayBeTheRoot) {
    // The first item has no DI and the second has two. Passing false leaves out nfeProc, so NFe
    // itself is the root.
    Importar(Nfe(Det(1, Icms00) + Det(2, Icms00, QString::fromLatin1(DI) + QString::fromLatin1(DI)),
                 QStringLiteral("4.00"), false));
    // Also posts the second item, which the import left open, before the test moves between the
    // rows.
    ASSERT_EQ(Nota.ContarItens(), 2);
    Nota.Itens.First();
    EXPECT_EQ(Nota.ItensDI.RecordCount(), 0);
    Nota.Itens.Next();
    EXPECT_EQ(Nota.ItensDI.RecordCount(), 1) << "of two DI, the first";
}

// The first three documents fail before any item is reached, so the note stays empty. In the last
// two the failing item's row has already been added: a comma in the quantity of item 2 leaves two
// rows, and a missing registration date in item 1 leaves one.
TEST_F(TXmlImportacao, WhatCannotBeReadAddsNothingOrStopsAtItsItem) {
    const struct {
        QByteArray Xml;
        const char* Trecho;  // of the message
        int Itens;           // on the note afterwards
    } casos[] = {
        {"<NFe><infNFe>", "não é um XML válido", 0},
        {"<?xml version=\"1.0\"?><!DOCTYPE x [<!ENTITY a \"b\">]><x/>", "DOCTYPE", 0},
        {"<nfeProc><NFe><ide/></NFe></nfeProc>", "infNFe", 0},
        {Nfe(Det(1, Icms00) + Det(2, Icms00, QString(), QStringLiteral("12,5"))), "Item 2 do XML: o valor da tag qCom", 2},
        {Nfe(Det(1, Icms00, QString::fromLatin1(DI).replace(QStringLiteral("<dDI>2026-11-03</dDI>"), QString()))),
         "Item 1 do XML: o valor da tag dDI", 1},
    };
    for (const auto& c : casos) {
        TNotaXml nota;
        try {
            TImportadorXMLNFeImp(nota.Itens, nota.ItensDI, nota.Adicao).Importar(c.Xml);
            // Records the failure without leaving the test, so the item count and the remaining
            // cases are still checked.
            ADD_FAILURE() << "accepted: " << c.Trecho;
        } catch (const Exception& e) {
            EXPECT_TRUE(e.Message().contains(QString::fromUtf8(c.Trecho))) << e.Message().toStdString();
        }
        // Counted after the exception on purpose: rows added before the error are not taken back,
        // and ContarItens posts the one that was still open.
        EXPECT_EQ(nota.ContarItens(), c.Itens) << c.Trecho;
    }
}
