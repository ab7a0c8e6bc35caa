// Supplier NF-e texts for the pre-entry's tests: an authorised note (nfeProc)
// of the supplier "ATACADO PARAFUSO" to company 1, its parts replaceable one by
// one, and the fixture with the purchasing tests' products and supplier 7.
#pragma once

#include "../../qd_compras/tests/BancoCompras.h"

#include <uPreLanNFeEnt.h>

#include <MessageHook.h>

#include <QStringList>

#include <memory>
#include <utility>

namespace NFeFornecedorTeste {

inline const QString CNPJEmitente = QStringLiteral("11222333000181");
inline const QString CNPJEmpresa = QStringLiteral("44555666000177");
inline const QString Chave = QStringLiteral("35230511222333000181550010000004561876543210");

// One det of the note; Icms the group inside ICMS, Extra more prod children.
inline QString Det(int NItem, const QString& CProd, const QString& XProd, const QString& QCom = QStringLiteral("2"),
                   const QString& VUnCom = QStringLiteral("5.00"),
                   const QString& Icms = QStringLiteral("<ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC>"
                                                        "<vBC>10.00</vBC><pICMS>18.00</pICMS><vICMS>1.80</vICMS>"
                                                        "</ICMS00>"),
                   const QString& Extra = QString()) {
    return QStringLiteral("<det nItem=\"%1\"><prod><cProd>%2</cProd><cEAN>SEM GTIN</cEAN><xProd>%3</xProd>"
                          "<NCM>73181500</NCM><CFOP>5102</CFOP><uCom>UN</uCom><qCom>%4</qCom><vUnCom>%5</vUnCom>"
                          "<vProd>10.00</vProd><cEANTrib>SEM GTIN</cEANTrib><uTrib>UN</uTrib><qTrib>%4</qTrib>"
                          "<vUnTrib>%5</vUnTrib>%7<indTot>1</indTot></prod><imposto><ICMS>%6</ICMS>"
                          "<PIS><PISAliq><CST>01</CST><vBC>10.00</vBC><pPIS>1.65</pPIS><vPIS>0.17</vPIS></PISAliq></PIS>"
                          "<COFINS><COFINSAliq><CST>01</CST><vBC>10.00</vBC><pCOFINS>7.60</pCOFINS>"
                          "<vCOFINS>0.76</vCOFINS></COFINSAliq></COFINS></imposto></det>")
        .arg(NItem)
        .arg(CProd, XProd, QCom, VUnCom, Icms, Extra);
}

// The parts of a note, each replaceable before Xml() joins them.
struct TNFe {
    QString ChaveAcesso = Chave;
    QString Versao = QStringLiteral("4.00");
    QString Ide = QStringLiteral(
        "<ide><cUF>35</cUF><cNF>87654321</cNF><natOp>VENDA DE MERCADORIA</natOp><mod>55</mod><serie>1</serie>"
        "<nNF>456</nNF><dhEmi>2023-05-04T10:20:30-03:00</dhEmi><tpNF>1</tpNF><idDest>1</idDest>"
        "<cMunFG>3550308</cMunFG><tpImp>1</tpImp><tpEmis>1</tpEmis><cDV>0</cDV><tpAmb>2</tpAmb><finNFe>1</finNFe>"
        "<indFinal>0</indFinal><indPres>1</indPres><procEmi>0</procEmi><verProc>Quindora</verProc></ide>");
    QString Emitente = QStringLiteral("<CNPJ>") + CNPJEmitente + QStringLiteral("</CNPJ>");
    QString Emit() const {
        return QStringLiteral(
                   "<emit>%1<xNome>ATACADO PARAFUSO LTDA</xNome><xFant>ATACADO PARAFUSO</xFant><enderEmit>"
                   "<xLgr>RUA DAS FLORES</xLgr><nro>100-A</nro><xBairro>CENTRO</xBairro><cMun>3550308</cMun>"
                   "<xMun>SAO PAULO</xMun><UF>SP</UF><CEP>01001000</CEP><cPais>1058</cPais><xPais>BRASIL</xPais>"
                   "<fone>1133334444</fone></enderEmit><IE>111222333444</IE><CRT>3</CRT></emit>")
            .arg(Emitente);
    }
    QString Dest = QStringLiteral(
                       "<dest><CNPJ>%1</CNPJ><xNome>EMPRESA UM</xNome><enderDest><xLgr>AVENIDA BRASIL</xLgr>"
                       "<nro>2000</nro><xBairro>JARDIM</xBairro><cMun>3550308</cMun><xMun>SAO PAULO</xMun><UF>SP</UF>"
                       "<CEP>01002000</CEP></enderDest><indIEDest>1</indIEDest><IE>86123456</IE></dest>")
                       .arg(CNPJEmpresa);
    QStringList Dets = {Det(1, QStringLiteral("P-100"), QStringLiteral("PARAFUSO 8MM"))};
    QString Total = QStringLiteral(
        "<total><ICMSTot><vBC>10.00</vBC><vICMS>1.80</vICMS><vICMSDeson>0.00</vICMSDeson><vFCP>0.35</vFCP>"
        "<vBCST>0.00</vBCST><vST>0.00</vST><vFCPST>0.00</vFCPST><vFCPSTRet>0.00</vFCPSTRet><vProd>10.00</vProd>"
        "<vFrete>0.00</vFrete><vSeg>0.00</vSeg><vDesc>0.00</vDesc><vII>0.00</vII><vIPI>0.00</vIPI>"
        "<vIPIDevol>0.00</vIPIDevol><vPIS>0.17</vPIS><vCOFINS>0.76</vCOFINS><vOutro>0.00</vOutro><vNF>10.00</vNF>"
        "</ICMSTot></total>");
    QString Transp = QStringLiteral(
        "<transp><modFrete>0</modFrete><transporta><CNPJ>99888777000166</CNPJ><xNome>TRANSPORTES RAPIDOS</xNome>"
        "</transporta><vol><qVol>12</qVol><esp>CAIXA</esp><pesoL>1.200</pesoL><pesoB>1.500</pesoB></vol></transp>");
    QString Cobr = QStringLiteral(
        "<cobr><fat><nFat>456</nFat><vOrig>10.00</vOrig><vDesc>0.00</vDesc><vLiq>10.00</vLiq></fat>"
        "<dup><nDup>001</nDup><dVenc>2023-06-04</dVenc><vDup>3.34</vDup></dup>"
        "<dup><nDup>002</nDup><dVenc>2023-07-04</dVenc><vDup>3.33</vDup></dup>"
        "<dup><nDup>003</nDup><dVenc>2023-08-04</dVenc><vDup>3.33</vDup></dup></cobr>");
    QString Pag = QStringLiteral("<pag><detPag><tPag>15</tPag><vPag>10.00</vPag></detPag></pag>");
    QString InfAdic = QStringLiteral("<infAdic><infCpl>PEDIDO 4567</infCpl></infAdic>");
    QString Prot = QStringLiteral(
                       "<protNFe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><verAplic>SP_NFE_PL009_V4</verAplic>"
                       "<chNFe>%1</chNFe><dhRecbto>2023-05-04T10:21:00-03:00</dhRecbto><nProt>135230000012345</nProt>"
                       "<digVal>AAAAAAAAAAAAAAAAAAAAAAAAAAA=</digVal><cStat>100</cStat>"
                       "<xMotivo>Autorizado o uso da NF-e</xMotivo></infProt></protNFe>")
                       .arg(Chave);
    QString Prologo;  // before the document element (a DOCTYPE)
    bool ComEmit = true;

    // The signed note alone (NFe), without the protocol.
    QString InfNFe() const {
        return QStringLiteral("<infNFe Id=\"NFe%1\" versao=\"%2\">").arg(ChaveAcesso, Versao) + Ide + (ComEmit ? Emit() : QString()) + Dest +
               Dets.join(QString()) + Total + Transp + Cobr + Pag + InfAdic + QStringLiteral("</infNFe>");
    }
    QString NFe() const {
        return QStringLiteral("<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\">") + InfNFe() +
               QStringLiteral("</NFe>");
    }
    // Nota: an NFe already signed, in place of the unsigned one.
    QByteArray Xml(const QString& Nota = QString()) const {
        return (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n") + Prologo +
                QStringLiteral("<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">") +
                (Nota.isEmpty() ? NFe() : Nota) + QString(Prot).replace(Chave, ChaveAcesso) +
                QStringLiteral("</nfeProc>"))
            .toUtf8();
    }
};

}  // namespace NFeFornecedorTeste

// Company 1 with the note's recipient CNPJ; supplier 7 is the note's issuer;
// products 0010 and 0020 of the purchasing tests.
class TBancoRecebimento : public TBancoCompras {
protected:
    TBancoRecebimento() {
        if (Executar(QStringLiteral("update cademp set acgc = :c where acodemp = '1'"),
                     {{QStringLiteral("c"), NFeFornecedorTeste::CNPJEmpresa}}) == 0)
            Executar(QStringLiteral("insert into cademp (acodemp, arazaosocial, acgc) values ('1', 'EMPRESA UM', :c)"),
                     {{QStringLiteral("c"), NFeFornecedorTeste::CNPJEmpresa}});
        Executar(QStringLiteral("update fornecedor set acgc = :c, atipo = 'J' where acodfornecedor = 7"),
                 {{QStringLiteral("c"), NFeFornecedorTeste::CNPJEmitente}});
        Executar(QStringLiteral("insert into tabela_ncm (codigo, descricao) values ('73181500', 'PARAFUSOS')"));
        Sessao->Commit();
        Sessao->StartTransaction();
        PreLan = std::make_unique<TPreLanNFeEnt>(nullptr, Sessao->Contexto());
        PreLan->OnPergunta = [this](const QString& Texto, const QString& Titulo, int) {
            Perguntas << Titulo + QStringLiteral(": ") + Texto;
            return Respostas.isEmpty() ? IDNO : Respostas.takeFirst();
        };
    }
    ~TBancoRecebimento() override { PreLan.reset(); }

    // Reads Nota's text through a file, as the dialog does.
    void Carregar(const NFeFornecedorTeste::TNFe& Nota) {
        const QString arquivo = Pasta.Arquivo(QStringLiteral("nfe.xml"));
        QdTeste::GravarArquivo(arquivo, Nota.Xml());
        PreLan->CarregarXML(arquivo);
    }
    QString Dado(const char* Campo) { return PreLan->cdsDados.FieldByName(QLatin1String(Campo)).AsString(); }
    // A column of every item, as "a;b".
    QString Itens(const char* Campo) { return Coluna(PreLan->cdsItens, Campo); }
    static QString Coluna(TDataSet& Conjunto, const char* Campo) {
        QStringList valores;
        for (Conjunto.First(); !Conjunto.Eof(); Conjunto.Next())
            valores << Conjunto.FieldByName(QLatin1String(Campo)).AsString();
        Conjunto.First();
        return valores.join(u';');
    }
    QString Erro(const std::function<void()>& Acao) { return TBancoProdutos::Erro<Exception>(Acao); }

    std::unique_ptr<TPreLanNFeEnt> PreLan;
    QStringList Perguntas;
    QList<int> Respostas;
};
