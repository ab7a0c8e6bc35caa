#include "DanfeDados.h"

#include <KitDFeUtil.h>
#include <KitXmlBase.h>

#include <System.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStringList>

namespace DanfeDados_impl {

// The first element down the path of local names ("emit/enderEmit/xLgr").
TKitXmlElement No(TKitXmlElement Raiz, const QString& Caminho) {
    TKitXmlElement e = Raiz;
    for (const QString& nome : Caminho.split(QLatin1Char('/'))) {
        if (e.IsNull()) break;
        e = e.FirstChild(nome);
    }
    return e;
}

QString Texto(TKitXmlElement Raiz, const QString& Caminho) { return No(Raiz, Caminho).Text().trimmed(); }

// The first element named Nome anywhere below Raiz (Raiz itself included).
TKitXmlElement Procurar(TKitXmlElement Raiz, const QString& Nome) {
    if (Raiz.IsNull() || Raiz.LocalName() == Nome) return Raiz;
    for (TKitXmlElement f = Raiz.FirstChild(); f; f = f.NextSibling())
        if (TKitXmlElement achado = Procurar(f, Nome)) return achado;
    return {};
}

QString Dinheiro(TKitXmlElement Raiz, const QString& Caminho) {
    const QString v = Texto(Raiz, Caminho);
    return v.isEmpty() ? QString() : FormatarNumeroBR(v, 2);
}

TDanfeEndereco Endereco(TKitXmlElement E) {
    TDanfeEndereco r;
    QStringList rua{Texto(E, QStringLiteral("xLgr"))};
    if (const QString nro = Texto(E, QStringLiteral("nro")); !nro.isEmpty()) rua << nro;
    if (const QString cpl = Texto(E, QStringLiteral("xCpl")); !cpl.isEmpty()) rua << cpl;
    r.Logradouro = rua.join(QStringLiteral(", "));
    r.Bairro = Texto(E, QStringLiteral("xBairro"));
    r.Municipio = Texto(E, QStringLiteral("xMun"));
    r.UF = Texto(E, QStringLiteral("UF"));
    const QString cep = Texto(E, QStringLiteral("CEP"));
    r.CEP = cep.size() == 8 ? cep.left(5) + QLatin1Char('-') + cep.mid(5) : cep;
    r.Fone = Texto(E, QStringLiteral("fone"));
    return r;
}

TDanfeParte Parte(TKitXmlElement E, const QString& NomeEndereco) {
    TDanfeParte p;
    p.Nome = Texto(E, QStringLiteral("xNome"));
    QString doc = Texto(E, QStringLiteral("CNPJ"));
    if (doc.isEmpty()) doc = Texto(E, QStringLiteral("CPF"));
    if (doc.isEmpty()) doc = Texto(E, QStringLiteral("idEstrangeiro"));
    p.CNPJCPF = FormatarCNPJCPF(doc);
    p.IE = Texto(E, QStringLiteral("IE"));
    p.IEST = Texto(E, QStringLiteral("IEST"));
    p.Email = Texto(E, QStringLiteral("email"));
    p.Endereco = Endereco(No(E, NomeEndereco));
    return p;
}

TDanfeItem Item(TKitXmlElement Det) {
    const TKitXmlElement prod = No(Det, QStringLiteral("prod"));
    TDanfeItem i;
    i.Codigo = Texto(prod, QStringLiteral("cProd"));
    i.Descricao = Texto(prod, QStringLiteral("xProd"));
    if (const QString inf = Texto(Det, QStringLiteral("infAdProd")); !inf.isEmpty())
        i.Descricao += QLatin1Char('\n') + inf;
    i.NCM = Texto(prod, QStringLiteral("NCM"));
    i.CFOP = Texto(prod, QStringLiteral("CFOP"));
    i.Unidade = Texto(prod, QStringLiteral("uCom"));
    i.Quantidade = FormatarNumeroBR(Texto(prod, QStringLiteral("qCom")), 4);
    i.ValorUnitario = FormatarNumeroBR(Texto(prod, QStringLiteral("vUnCom")), 4);
    i.ValorTotal = FormatarNumeroBR(Texto(prod, QStringLiteral("vProd")), 2);
    // ICMS00, ICMSSN102...: one group below ICMS.
    const TKitXmlElement icms = No(Det, QStringLiteral("imposto/ICMS")).FirstChild();
    const QString cst = Texto(icms, QStringLiteral("CST"));
    i.CST = Texto(icms, QStringLiteral("orig")) + (cst.isEmpty() ? Texto(icms, QStringLiteral("CSOSN")) : cst);
    i.BaseICMS = Dinheiro(icms, QStringLiteral("vBC"));
    i.ValorICMS = Dinheiro(icms, QStringLiteral("vICMS"));
    i.AliquotaICMS = Dinheiro(icms, QStringLiteral("pICMS"));
    const TKitXmlElement ipi = No(Det, QStringLiteral("imposto/IPI/IPITrib"));
    i.ValorIPI = Dinheiro(ipi, QStringLiteral("vIPI"));
    i.AliquotaIPI = Dinheiro(ipi, QStringLiteral("pIPI"));
    return i;
}

// Codes of modFrete and tPag as the DANFE names them.
QString ModalidadeFrete(const QString& Codigo) {
    static const char* const nomes[] = {"0-EMITENTE", "1-DESTINATÁRIO", "2-TERCEIROS", "3-PRÓPRIO REMETENTE",
                                        "4-PRÓPRIO DESTINATÁRIO"};
    bool ok = false;
    const int n = Codigo.toInt(&ok);
    if (ok && n >= 0 && n <= 4) return QString::fromUtf8(nomes[n]);
    return Codigo == QLatin1String("9") ? QStringLiteral("9-SEM FRETE") : Codigo;
}

QString FormaPagamento(const QString& Codigo) {
    static const std::pair<const char*, const char*> formas[] = {{"01", "Dinheiro"},
                                                                 {"02", "Cheque"},
                                                                 {"03", "Cartão de Crédito"},
                                                                 {"04", "Cartão de Débito"},
                                                                 {"05", "Crédito Loja"},
                                                                 {"10", "Vale Alimentação"},
                                                                 {"11", "Vale Refeição"},
                                                                 {"12", "Vale Presente"},
                                                                 {"13", "Vale Combustível"},
                                                                 {"15", "Boleto Bancário"},
                                                                 {"16", "Depósito Bancário"},
                                                                 {"17", "PIX"},
                                                                 {"18", "Transferência bancária, Carteira Digital"},
                                                                 {"19", "Programa de fidelidade"},
                                                                 {"90", "Sem pagamento"},
                                                                 {"99", "Outros"}};
    for (const auto& [codigo, nome] : formas)
        if (Codigo == QLatin1String(codigo)) return QString::fromUtf8(nome);
    return Codigo;
}

void LerTotais(TKitXmlElement Tot, TDanfeNota& N) {
    const std::pair<const char*, const char*> caixas[] = {
        {"BASE DE CÁLCULO DO ICMS", "vBC"}, {"VALOR DO ICMS", "vICMS"},     {"BASE DE CÁLC. ICMS S.T.", "vBCST"},
        {"VALOR DO ICMS SUBST.", "vST"},    {"V. TOTAL PRODUTOS", "vProd"}, {"VALOR DO FRETE", "vFrete"},
        {"VALOR DO SEGURO", "vSeg"},        {"DESCONTO", "vDesc"},          {"OUTRAS DESPESAS", "vOutro"},
        {"VALOR TOTAL IPI", "vIPI"},        {"V. TOT. TRIB.", "vTotTrib"},  {"V. TOTAL DA NOTA", "vNF"}};
    for (const auto& [nome, tag] : caixas) {
        const QString v = Dinheiro(Tot, QLatin1String(tag));
        N.Totais << std::pair{QString::fromUtf8(nome), v.isEmpty() ? QStringLiteral("0,00") : v};
    }
    N.ValorTotal = Dinheiro(Tot, QStringLiteral("vNF"));
}

void LerTransporte(TKitXmlElement Transp, TDanfeNota& N) {
    N.ModalidadeFrete = ModalidadeFrete(Texto(Transp, QStringLiteral("modFrete")));
    const TKitXmlElement t = No(Transp, QStringLiteral("transporta"));
    N.Transportador = Parte(t, QStringLiteral("-"));
    N.Transportador.Endereco.Logradouro = Texto(t, QStringLiteral("xEnder"));
    N.Transportador.Endereco.Municipio = Texto(t, QStringLiteral("xMun"));
    N.Transportador.Endereco.UF = Texto(t, QStringLiteral("UF"));
    N.Placa = Texto(Transp, QStringLiteral("veicTransp/placa"));
    N.UFPlaca = Texto(Transp, QStringLiteral("veicTransp/UF"));
    N.RNTC = Texto(Transp, QStringLiteral("veicTransp/RNTC"));
    const TKitXmlElement vol = No(Transp, QStringLiteral("vol"));
    N.Volumes = Texto(vol, QStringLiteral("qVol"));
    N.Especie = Texto(vol, QStringLiteral("esp"));
    N.Marca = Texto(vol, QStringLiteral("marca"));
    N.NumeracaoVolumes = Texto(vol, QStringLiteral("nVol"));
    const QString pesoB = Texto(vol, QStringLiteral("pesoB")), pesoL = Texto(vol, QStringLiteral("pesoL"));
    N.PesoBruto = pesoB.isEmpty() ? QString() : FormatarNumeroBR(pesoB, 3);
    N.PesoLiquido = pesoL.isEmpty() ? QString() : FormatarNumeroBR(pesoL, 3);
}

// "number - date" of the note's own authorisation. A protocol of another
// note or environment, or one that does not authorise (a denial, a
// rejection), would print as if it did: refused.
QString ProtocoloAutorizacao(TKitXmlElement Prot, const QString& Chave, const QString& Ambiente) {
    bool ok = false;
    const int ambiente = Ambiente.toInt(&ok);
    const QString diferenca = DiferencaProtocoloNFe(Chave, ok ? ambiente : -1, Texto(Prot, QStringLiteral("chNFe")),
                                                    Texto(Prot, QStringLiteral("tpAmb")));
    if (!diferenca.isEmpty()) throw Exception(QStringLiteral("DANFE não impresso: %1").arg(diferenca));
    const QString cStat = Texto(Prot, QStringLiteral("cStat"));
    if (!ProtocoloAutorizaUso(cStat))
        throw Exception(QStringLiteral("DANFE não impresso: o protocolo não autoriza o uso da NF-e (%1 - %2).")
                            .arg(cStat, Texto(Prot, QStringLiteral("xMotivo"))));
    return Texto(Prot, QStringLiteral("nProt")) + QStringLiteral(" - ") +
           FormatarDataHora(Texto(Prot, QStringLiteral("dhRecbto")));
}

void Carregar(TKitXmlDocument& Doc, const QByteArray& Xml) {
    if (Xml.trimmed().isEmpty() || !Doc.LoadXml(Xml))
        throw Exception(QStringLiteral("O arquivo informado não é um XML válido."));
}

}  // namespace DanfeDados_impl

using namespace DanfeDados_impl;

QString FormatarNumeroBR(const QString& ValorXml, int Casas) {
    bool ok = false;
    const double v = ValorXml.toDouble(&ok);
    if (!ok) return ValorXml;
    QLocale br(QLocale::Portuguese, QLocale::Brazil);
    br.setNumberOptions(QLocale::DefaultNumberOptions);
    return br.toString(v, 'f', Casas);
}

QString FormatarChave(const QString& Chave) {
    QStringList grupos;
    for (qsizetype i = 0; i < Chave.size(); i += 4) grupos << Chave.mid(i, 4);
    return grupos.join(QLatin1Char(' '));
}

QString FormatarCNPJCPF(const QString& D) {
    if (D.size() == 14)
        return QStringLiteral("%1.%2.%3/%4-%5").arg(D.left(2), D.mid(2, 3), D.mid(5, 3), D.mid(8, 4), D.mid(12));
    if (D.size() == 11) return QStringLiteral("%1.%2.%3-%4").arg(D.left(3), D.mid(3, 3), D.mid(6, 3), D.mid(9));
    return D;
}

QString FormatarDataHora(const QString& DataXml) {
    // The note's own local time: the offset is dropped, not converted.
    const QString local = DataXml.left(19);
    if (local.size() == 10) {
        const QDate d = QDate::fromString(local, Qt::ISODate);
        return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : DataXml;
    }
    const QDateTime dh = QDateTime::fromString(local, Qt::ISODate);
    return dh.isValid() ? dh.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) : DataXml;
}

TDanfeNota LerNotaDANFE(const QByteArray& Xml) {
    TKitXmlDocument doc;
    Carregar(doc, Xml);
    const TKitXmlElement inf = Procurar(doc.Root(), QStringLiteral("infNFe"));
    if (inf.IsNull()) throw Exception(QStringLiteral("O XML informado não contém uma NF-e (grupo infNFe)."));
    TDanfeNota n;
    n.Chave = inf.Attribute(QStringLiteral("Id")).remove(QStringLiteral("NFe"));
    const TKitXmlElement ide = No(inf, QStringLiteral("ide"));
    n.Modelo = Texto(ide, QStringLiteral("mod"));
    const QString nNF = Texto(ide, QStringLiteral("nNF")).rightJustified(9, QLatin1Char('0'));
    n.Numero = nNF.left(3) + QLatin1Char('.') + nNF.mid(3, 3) + QLatin1Char('.') + nNF.mid(6);
    n.Serie = Texto(ide, QStringLiteral("serie")).rightJustified(3, QLatin1Char('0'));
    n.TipoNF = Texto(ide, QStringLiteral("tpNF"));
    n.NaturezaOperacao = Texto(ide, QStringLiteral("natOp"));
    n.Emissao = FormatarDataHora(Texto(ide, QStringLiteral("dhEmi")));
    n.SaidaEntrada = FormatarDataHora(Texto(ide, QStringLiteral("dhSaiEnt")));
    n.Homologacao = Texto(ide, QStringLiteral("tpAmb")) == QLatin1String("2");
    n.Paisagem = Texto(ide, QStringLiteral("tpImp")) == QLatin1String("2");
    n.Emitente = Parte(No(inf, QStringLiteral("emit")), QStringLiteral("enderEmit"));
    n.Destinatario = Parte(No(inf, QStringLiteral("dest")), QStringLiteral("enderDest"));
    if (Texto(No(inf, QStringLiteral("emit")), QStringLiteral("CRT")) == QLatin1String("1"))
        n.TituloSituacao = QStringLiteral("CSOSN");
    for (TKitXmlElement det = inf.FirstChild(QStringLiteral("det")); det; det = det.NextSibling(QStringLiteral("det")))
        n.Itens << Item(det);
    LerTotais(No(inf, QStringLiteral("total/ICMSTot")), n);
    LerTransporte(No(inf, QStringLiteral("transp")), n);
    const TKitXmlElement cobr = No(inf, QStringLiteral("cobr"));
    for (TKitXmlElement d = cobr.FirstChild(QStringLiteral("dup")); d; d = d.NextSibling(QStringLiteral("dup")))
        n.Duplicatas << TDanfeDuplicata{Texto(d, QStringLiteral("nDup")),
                                        FormatarDataHora(Texto(d, QStringLiteral("dVenc"))),
                                        Dinheiro(d, QStringLiteral("vDup"))};
    const TKitXmlElement pag = No(inf, QStringLiteral("pag"));
    for (TKitXmlElement d = pag.FirstChild(QStringLiteral("detPag")); d; d = d.NextSibling(QStringLiteral("detPag")))
        n.Pagamentos << TDanfePagamento{FormaPagamento(Texto(d, QStringLiteral("tPag"))),
                                        Dinheiro(d, QStringLiteral("vPag"))};
    n.Troco = Dinheiro(pag, QStringLiteral("vTroco"));
    n.InformacoesComplementares = Texto(inf, QStringLiteral("infAdic/infCpl"));
    n.InformacoesFisco = Texto(inf, QStringLiteral("infAdic/infAdFisco"));
    const TKitXmlElement supl = Procurar(doc.Root(), QStringLiteral("infNFeSupl"));
    n.QRCode = Texto(supl, QStringLiteral("qrCode"));
    n.UrlChave = Texto(supl, QStringLiteral("urlChave"));
    if (const TKitXmlElement prot = Procurar(doc.Root(), QStringLiteral("infProt")))
        n.Protocolo = ProtocoloAutorizacao(prot, n.Chave, Texto(ide, QStringLiteral("tpAmb")));
    return n;
}

TDanfeCartaCorrecao LerCartaCorrecao(const QByteArray& Xml) {
    TKitXmlDocument doc;
    Carregar(doc, Xml);
    const TKitXmlElement inf = Procurar(doc.Root(), QStringLiteral("infEvento"));
    if (inf.IsNull() || Texto(inf, QStringLiteral("tpEvento")) != QLatin1String("110110"))
        throw Exception(QStringLiteral("O XML informado não contém uma Carta de Correção (evento 110110)."));
    TDanfeCartaCorrecao c;
    c.Chave = Texto(inf, QStringLiteral("chNFe"));
    c.Sequencia = Texto(inf, QStringLiteral("nSeqEvento"));
    c.DataEvento = FormatarDataHora(Texto(inf, QStringLiteral("dhEvento")));
    c.Orgao = Texto(inf, QStringLiteral("cOrgao"));
    c.Correcao = Texto(inf, QStringLiteral("detEvento/xCorrecao"));
    c.CondicaoUso = Texto(inf, QStringLiteral("detEvento/xCondUso"));
    const TKitXmlElement ret = Procurar(Procurar(doc.Root(), QStringLiteral("retEvento")), QStringLiteral("infEvento"));
    c.Protocolo = Texto(ret, QStringLiteral("nProt"));
    c.DataRegistro = FormatarDataHora(Texto(ret, QStringLiteral("dhRegEvento")));
    return c;
}

void LerRetornoEPEC(const QByteArray& Xml, TDanfeNota& Nota) {
    TKitXmlDocument doc;
    Carregar(doc, Xml);
    const TKitXmlElement inf = Procurar(doc.Root(), QStringLiteral("infEvento"));
    if (const QString nProt = Texto(inf, QStringLiteral("nProt")); !nProt.isEmpty())
        Nota.ProtocoloEPEC =
            nProt + QStringLiteral(" - ") + FormatarDataHora(Texto(inf, QStringLiteral("dhRegEvento")));
}

QByteArray LerArquivoXml(const QString& Arquivo) {
    QFile f(Arquivo);
    if (!f.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Não foi possível abrir o arquivo %1: %2").arg(Arquivo, f.errorString()));
    return f.readAll();
}

TDanfeNota LerArquivoNotaDANFE(const QString& Arquivo) {
    TDanfeNota nota = LerNotaDANFE(LerArquivoXml(Arquivo));
    const QString epec = QFileInfo(Arquivo).dir().filePath(nota.Chave + QStringLiteral("-ret-DPEC.xml"));
    if (!nota.Chave.isEmpty() && QFileInfo::exists(epec)) LerRetornoEPEC(LerArquivoXml(epec), nota);
    return nota;
}
