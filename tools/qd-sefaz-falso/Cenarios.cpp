#include "Cenarios.h"

#include <NfeCoreException.h>
#include <NfeCorePacotes.h>
#include <NfeCoreXml.h>
#include <KitXmlBase.h>
#include <uXMLUtils.h>

#include <QDateTime>
#include <QXmlStreamReader>

#include <optional>

namespace {

const QString NamespaceNFe = QStringLiteral("http://www.portalfiscal.inf.br/nfe");
const QString Wsdl = QStringLiteral("http://www.portalfiscal.inf.br/nfe/wsdl/");
const QString VerAplic = QStringLiteral("QD-SEFAZ-FALSO");

const QHash<int, QString>& Motivos() {
    static const QHash<int, QString> m = {
        {100, QStringLiteral("Autorizado o uso da NF-e")},
        {101, QStringLiteral("Cancelamento de NF-e homologado")},
        {102, QStringLiteral("Inutilização de número homologado")},
        {103, QStringLiteral("Lote recebido com sucesso")},
        {104, QStringLiteral("Lote processado")},
        {105, QStringLiteral("Lote em processamento")},
        {106, QStringLiteral("Lote não localizado")},
        {107, QStringLiteral("Serviço em Operação")},
        {108, QStringLiteral("Serviço Paralisado Momentaneamente (curto prazo)")},
        {109, QStringLiteral("Serviço Paralisado sem Previsão")},
        {110, QStringLiteral("Uso Denegado")},
        {113, QStringLiteral("Serviço SVC em operação. Desativação prevista para a UF em 20/12/26, às 18:00 horas")},
        {111, QStringLiteral("Consulta cadastro com uma ocorrência")},
        {139, QStringLiteral("Pedido de Download processado")},
        {140, QStringLiteral("Download disponibilizado")},
        {128, QStringLiteral("Lote de Evento Processado")},
        {135, QStringLiteral("Evento registrado e vinculado a NF-e")},
        {136, QStringLiteral("Evento registrado, mas não vinculado a NF-e")},
        {150, QStringLiteral("Autorizado o uso da NF-e, autorização fora de prazo")},
        {151, QStringLiteral("Cancelamento de NF-e homologado fora de prazo")},
        {155, QStringLiteral("Cancelamento homologado fora de prazo")},
        {204, QStringLiteral("Rejeição: Duplicidade de NF-e")},
        {215, QStringLiteral("Rejeição: Falha no schema XML")},
        {217, QStringLiteral("Rejeição: NF-e não consta na base de dados da SEFAZ")},
        {225, QStringLiteral("Rejeição: Falha no Schema XML do lote de NFe")},
        {259, QStringLiteral("Rejeição: CNPJ da consulta não cadastrado como contribuinte na UF")},
        {297, QStringLiteral("Rejeição: Assinatura difere do calculado")},
        {301, QStringLiteral("Uso Denegado: Irregularidade fiscal do emitente")},
        {302, QStringLiteral("Uso Denegado: Irregularidade fiscal do destinatário")},
        {303, QStringLiteral("Uso Denegado: Destinatário não habilitado a operar na UF")},
        {539, QStringLiteral("Rejeição: Duplicidade de NF-e com diferença na Chave de Acesso")},
        {573, QStringLiteral("Rejeição: Duplicidade de evento")},
        {632, QStringLiteral("Rejeição: Solicitação fora de prazo, a NF-e não está mais disponível para download")},
        {9490, QStringLiteral("Consulta realizada com sucesso")},
        {9492, QStringLiteral("Rejeição: GTIN não encontrado no Cadastro Centralizado de GTIN")},
    };
    return m;
}

// The service of each WSDL namespace and the root its request must have.
struct TServico {
    const char* Wsdl;
    const char* Nome;
};
const TServico Servicos[] = {
    {"NFeStatusServico4", "consStatServ"}, {"NFeAutorizacao4", "enviNFe"},  {"NFeConsultaProtocolo4", "consSitNFe"},
    {"NFeRecepcaoEvento4", "envEvento"},   {"NFeInutilizacao4", "inutNFe"}, {"NFeRetAutorizacao4", "consReciNFe"},
    {"CadConsultaCadastro4", "ConsCad"},   {"NfeDownloadNF", "downloadNFe"}, {"ccgConsGtin", "consGTIN"},
};

// The first element of that local name in document order, or none.
TKitXmlElement Primeiro(TKitXmlElement Elemento, const QString& Nome) {
    if (Elemento.LocalName() == Nome) return Elemento;
    for (TKitXmlElement f = Elemento.FirstChild(); f; f = f.NextSibling())
        if (const TKitXmlElement achado = Primeiro(f, Nome)) return achado;
    return {};
}

// The first element of that local name, read in the tree the requests are
// built in: its text, or an attribute of it.
QString Valor(const QString& Xml, const QString& Nome, const QString& Atributo = QString()) {
    TKitXmlDocument documento;
    if (!documento.LoadXml(Xml.toUtf8(), "UTF-8")) return {};
    const TKitXmlElement e = Primeiro(documento.Root(), Nome);
    return Atributo.isEmpty() ? e.Text() : e.Attribute(Atributo);
}

// The local name of the root element.
QString NomeRaiz(const QString& Xml) {
    TKitXmlDocument documento;
    return documento.LoadXml(Xml.toUtf8(), "UTF-8") ? documento.Root().LocalName() : QString();
}

// The state code of the request, else that of its access key; SEFAZ
// always answers with one.
QString CodigoUF(const QString& Xml, const QString& Campo) {
    QString c = Valor(Xml, Campo);
    if (c.isEmpty()) c = Valor(Xml, QStringLiteral("chNFe")).left(2);
    return c.size() == 2 ? c : QStringLiteral("35");
}

QString Agora() { return QDateTime::currentDateTime().toOffsetFromUtc(-3 * 3600).toString(Qt::ISODate); }

// tpAmb, verAplic, cStat, xMotivo: the opening of most answers.
void Situacao(TMensagemSefaz& M, TKitXmlElement No, const QString& TpAmb, int CStat,
              const QString& Motivo = QString()) {
    M.Campo(No, u"tpAmb", TpAmb.isEmpty() ? QStringLiteral("2") : TpAmb);
    M.Campo(No, u"verAplic", VerAplic);
    M.Campo(No, u"cStat", QString::number(CStat));
    M.Campo(No, u"xMotivo", Motivo.isEmpty() ? Motivos().value(CStat) : Motivo);
}

// The opening of an event batch's answer, up to its xMotivo.
void LoteDeEventos(TMensagemSefaz& M, const QString& IdLote, const QString& TpAmb, const QString& COrgao,
                   int CStat) {
    const TKitXmlElement no = M.Raiz();
    M.Campo(no, u"idLote", IdLote);
    M.Campo(no, u"tpAmb", TpAmb);
    M.Campo(no, u"verAplic", VerAplic);
    M.Campo(no, u"cOrgao", COrgao);
    M.Campo(no, u"cStat", QString::number(CStat));
    M.Campo(no, u"xMotivo", Motivos().value(CStat));
}

// The answer of a receipt query, without the note's protocol.
void RespostaRecibo(TMensagemSefaz& M, const QString& TpAmb, const QString& NRec, int CStat, const QString& CUF) {
    const TKitXmlElement no = M.Raiz();
    M.Campo(no, u"tpAmb", TpAmb);
    M.Campo(no, u"verAplic", VerAplic);
    M.Campo(no, u"nRec", NRec);
    M.Campo(no, u"cStat", QString::number(CStat));
    M.Campo(no, u"xMotivo", Motivos().value(CStat));
    M.Campo(no, u"cUF", CUF);
    M.Campo(no, u"dhRecbto", Agora());
}

QByteArray Envelope(const QString& NamespaceWsdl, const QString& Resultado) {
    return (QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
                           "xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\" "
                           "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                           "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\"><soap:Body><nfeResultMsg xmlns=\"") +
            NamespaceWsdl + QStringLiteral("\">") + Resultado +
            QStringLiteral("</nfeResultMsg></soap:Body></soap:Envelope>"))
        .toUtf8();
}

TResposta Falha(const QString& Motivo) {
    TResposta r;
    r.Status = 500;
    r.Corpo =
        (QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
                        "xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"><soap:Body><soap:Fault>"
                        "<soap:Code><soap:Value>soap:Receiver</soap:Value></soap:Code><soap:Reason>"
                        "<soap:Text xml:lang=\"pt\">") +
         Motivo.toHtmlEscaped() + QStringLiteral("</soap:Text></soap:Reason></soap:Fault></soap:Body></soap:Envelope>"))
            .toUtf8();
    return r;
}

}  // namespace

struct TSefazFalsa::TPedido {
    QString Servico;
    QString Namespace;
    QString Xml;  // the request inside nfeDadosMsg, bytes as sent
};

struct TSefazFalsa::TResultado {
    QString Xml;  // the result element
    QString Registro;
    std::optional<TResposta> Especial;  // an answer that is not a result
};

TSefazFalsa::TSefazFalsa(QString PastaEsquemas, int CStatStatus, int AtrasoMs, TRegistro Registro,
                         std::function<void()> Encerrar)
    : FPastaEsquemas(std::move(PastaEsquemas)),
      FCStatStatus(CStatStatus),
      FAtrasoMs(AtrasoMs),
      FRegistro(std::move(Registro)),
      FEncerrar(std::move(Encerrar)) {}

TResposta TSefazFalsa::Responder(const QByteArray& Cabecalho, const QByteArray& Corpo) {
    const QList<QByteArray> linha = Cabecalho.left(Cabecalho.indexOf('\r')).split(' ');
    if (linha.size() > 1 && linha[1] == "/quit") {
        FRegistro(QStringLiteral("servico=quit"));
        FEncerrar();
        TResposta r;
        r.Tipo = "text/plain; charset=utf-8";
        r.Corpo = "encerrando\n";
        return r;
    }

    // The request keeps its bytes: its signature covers them.
    const QString texto = QString::fromUtf8(Corpo);
    TPedido p;
    QXmlStreamReader leitor(texto);
    qint64 inicio = -1;
    while (!leitor.atEnd()) {
        leitor.readNext();
        if (leitor.isStartElement() && leitor.name() == u"nfeDadosMsg") {
            p.Namespace = leitor.namespaceUri().toString();
            inicio = leitor.characterOffset();
        } else if (leitor.isEndElement() && leitor.name() == u"nfeDadosMsg" && inicio >= 0) {
            const qint64 fim = leitor.characterOffset() - leitor.qualifiedName().size() - 3;
            p.Xml = texto.mid(inicio, fim - inicio).trimmed();
            break;
        }
    }
    if (leitor.hasError() || p.Xml.isEmpty()) {
        FRegistro(QStringLiteral("servico=? cStat=Fault"));
        return Falha(QStringLiteral("Mensagem SOAP inválida: nfeDadosMsg não encontrado."));
    }
    for (const TServico& s : Servicos)
        if (p.Namespace == Wsdl + QLatin1String(s.Wsdl)) p.Servico = QLatin1String(s.Nome);
    if (p.Servico.isEmpty()) {
        FRegistro(QStringLiteral("servico=? cStat=Fault"));
        return Falha(QStringLiteral("Serviço desconhecido: %1").arg(p.Namespace));
    }

    TResultado r;
    // Schema first, then the signature, in SEFAZ's order of checks.
    TArquivoXml xml;
    QString erro;
    bool valido = false;
    try {
        xml.Carregar(p.Xml);
        // As SEFAZ does: a note by the package of its own date, anything
        // else by the package in force.
        xml.DefinirPastaSchemas(PastaDoPacoteNFe(
            FPastaEsquemas, QDateTime::fromString(xml.TextoNoCaminho({QStringLiteral("NFe"), QStringLiteral("infNFe"),
                                                                     QStringLiteral("ide"), QStringLiteral("dhEmi")}),
                                                  Qt::ISODate)
                                .date()));
        // A root of another service would pick that service's schema.
        valido = NomeRaiz(p.Xml) == p.Servico && xml.Validar(erro);
    } catch (const ENfeCoreException& e) {
        erro = e.Message();
    }
    const bool assinado = p.Servico == u"enviNFe" || p.Servico == u"envEvento" || p.Servico == u"inutNFe";
    int cStatRecusa = 0;
    if (!valido)
        cStatRecusa = p.Servico == u"enviNFe" ? 225 : 215;
    else if (assinado && !xml.Verificar())
        cStatRecusa = 297;
    if (cStatRecusa) {
        static const QHash<QString, QString> respostas = {
            {QStringLiteral("consStatServ"), QStringLiteral("retConsStatServ")},
            {QStringLiteral("enviNFe"), QStringLiteral("retEnviNFe")},
            {QStringLiteral("consSitNFe"), QStringLiteral("retConsSitNFe")},
            {QStringLiteral("envEvento"), QStringLiteral("retEnvEvento")},
            {QStringLiteral("inutNFe"), QStringLiteral("retInutNFe")},
            {QStringLiteral("consReciNFe"), QStringLiteral("retConsReciNFe")},
            {QStringLiteral("ConsCad"), QStringLiteral("retConsCad")},
            {QStringLiteral("downloadNFe"), QStringLiteral("retDownloadNFe")},
            {QStringLiteral("consGTIN"), QStringLiteral("retConsGTIN")}};
        const QString versao = Valor(p.Xml, p.Servico, QStringLiteral("versao"));
        TMensagemSefaz b(respostas.value(p.Servico), versao.isEmpty() ? QStringLiteral("4.00") : versao);
        const QString tpAmb = Valor(p.Xml, QStringLiteral("tpAmb"));
        TKitXmlElement no = b.Raiz();
        if (p.Servico == u"envEvento") {
            LoteDeEventos(b, Valor(p.Xml, QStringLiteral("idLote")), tpAmb.isEmpty() ? QStringLiteral("2") : tpAmb,
                          CodigoUF(p.Xml, QStringLiteral("cOrgao")), cStatRecusa);
        } else if (p.Servico == u"consReciNFe") {
            RespostaRecibo(b, tpAmb.isEmpty() ? QStringLiteral("2") : tpAmb,
                           Valor(p.Xml, QStringLiteral("nRec")).left(15), cStatRecusa, QStringLiteral("35"));
        } else {
            if (p.Servico == u"inutNFe") no = b.Grupo(no, u"infInut");
            if (p.Servico == u"ConsCad") no = b.Grupo(no, u"infCons");
            Situacao(b, no, tpAmb, cStatRecusa);
            b.Campo(no, QStringLiteral("cUF"), CodigoUF(p.Xml, QStringLiteral("cUF")));
            b.Campo(no, QStringLiteral("dhRecbto"), Agora());
        }
        r.Xml = b.Xml();
        r.Registro = QStringLiteral("cStat=%1").arg(cStatRecusa);
        if (!erro.isEmpty()) r.Registro += QStringLiteral(" erro=") + erro.section(u'\n', 0, 0);
    } else if (p.Servico == u"consStatServ") {
        r = Status(p);
    } else if (p.Servico == u"enviNFe") {
        r = Autorizacao(p);
    } else if (p.Servico == u"consSitNFe") {
        r = Consulta(p);
    } else if (p.Servico == u"consReciNFe") {
        r = Recibo(p);
    } else if (p.Servico == u"envEvento") {
        r = Evento(p);
    } else if (p.Servico == u"ConsCad") {
        r = Cadastro(p);
    } else if (p.Servico == u"downloadNFe") {
        r = Download(p);
    } else if (p.Servico == u"consGTIN") {
        r = Gtin(p);
    } else {
        r = Inutilizacao(p);
    }
    FRegistro(QStringLiteral("servico=%1 %2").arg(p.Servico, r.Registro));
    if (r.Especial) return *r.Especial;
    TResposta resposta;
    resposta.Corpo = Envelope(p.Namespace, r.Xml);
    return resposta;
}

QString TSefazFalsa::NovoProtocolo(const QString& UF) {
    return QStringLiteral("1%1%2%3")
        .arg(UF.rightJustified(2, u'0').left(2), QDate::currentDate().toString(QStringLiteral("yy")))
        .arg(++FSequencia, 10, 10, QLatin1Char('0'));
}

TSefazFalsa::TResultado TSefazFalsa::Status(const TPedido& P) {
    TMensagemSefaz b(u"retConsStatServ", u"4.00");
    Situacao(b, b.Raiz(), Valor(P.Xml, QStringLiteral("tpAmb")), FCStatStatus);
    b.Campo(b.Raiz(), QStringLiteral("cUF"), Valor(P.Xml, QStringLiteral("cUF")));
    b.Campo(b.Raiz(), QStringLiteral("dhRecbto"), Agora());
    if (FCStatStatus == 107 || FCStatStatus == 113) b.Campo(b.Raiz(), QStringLiteral("tMed"), QStringLiteral("1"));
    return {b.Xml(), QStringLiteral("cStat=%1").arg(FCStatStatus), {}};
}

TSefazFalsa::TResultado TSefazFalsa::Autorizacao(const TPedido& P) {
    const QString chave = Valor(P.Xml, QStringLiteral("infNFe"), QStringLiteral("Id")).mid(3);
    const int nNF = Valor(P.Xml, QStringLiteral("nNF")).toInt();
    const QString tpAmb = Valor(P.Xml, QStringLiteral("tpAmb"));
    const QString cUF = Valor(P.Xml, QStringLiteral("cUF"));
    const QString registro = QStringLiteral("nNF=%1 cStat=").arg(nNF);
    TResposta especial;
    switch (nNF) {
        case 10:
            especial.Status = 500;
            especial.Tipo = "text/html; charset=utf-8";
            especial.Corpo = "<html><body><h1>500 Internal Server Error</h1></body></html>";
            return {{}, registro + QStringLiteral("HTTP500"), especial};
        case 11:
            return {{}, registro + QStringLiteral("Fault"), Falha(QStringLiteral("Erro interno no servidor"))};
        case 12:
            especial.Tipo = "text/plain; charset=utf-8";
            especial.Corpo = "Servico temporariamente indisponivel";
            return {{}, registro + QStringLiteral("naoXML"), especial};
        case 16:
            especial.Reiniciar = true;
            return {{}, registro + QStringLiteral("reset"), especial};
        default:
            break;
    }

    TMensagemSefaz b(u"retEnviNFe", u"4.00");
    if (nNF == 14 || nNF == 15) {
        const int cStatLote = nNF == 14 ? 225 : 103;
        Situacao(b, b.Raiz(), tpAmb, cStatLote);
        b.Campo(b.Raiz(), QStringLiteral("cUF"), cUF);
        b.Campo(b.Raiz(), QStringLiteral("dhRecbto"), Agora());
        if (cStatLote == 103) {
            const QString nRec = cUF + QStringLiteral("%1").arg(++FSequencia, 13, 10, QLatin1Char('0'));
            FRecibos.insert(nRec, {chave, Protocolo(P, chave, 100), 0});
            TKitXmlElement inf = b.Grupo(b.Raiz(), u"infRec");
            b.Campo(inf, QStringLiteral("nRec"), nRec);
            b.Campo(inf, QStringLiteral("tMed"), QStringLiteral("1"));
        }
        return {b.Xml(), registro + QString::number(cStatLote), {}};
    }

    static const QHash<int, int> cenarios = {{2, 150}, {3, 110}, {4, 301}, {5, 302}, {6, 303}, {7, 204}, {8, 539}, {18, 302}};
    int cStat = cenarios.value(nNF, 100);
    QString motivo;
    if (FProtocolos.contains(chave)) cStat = 204;
    if (cStat == 204) {
        motivo = Motivos().value(204) + QStringLiteral(" [nProt:%1][dhAut:%2]")
                                            .arg(Valor(FProtocolos.value(chave), QStringLiteral("nProt")),
                                                 Valor(FProtocolos.value(chave), QStringLiteral("dhRecbto")));
    } else if (cStat == 539) {
        motivo = Motivos().value(539) + QStringLiteral(" [chNFe: %1]").arg(chave);
    } else if (nNF == 5391 || nNF == 5392) {
        // The same number under another code (cNF), as a station that signed
        // the note again after a crash makes it.
        QString outra = chave.left(35) + QStringLiteral("87654321");
        int soma = 0;
        for (int i = outra.size() - 1, peso = 2; i >= 0; --i, peso = peso == 9 ? 2 : peso + 1)
            soma += outra.at(i).digitValue() * peso;
        const int resto = soma % 11;
        outra += QString::number(resto < 2 ? 0 : 11 - resto);
        if (nNF == 5391 && !FProtocolos.contains(outra)) Protocolo(P, outra, 100);
        cStat = 539;
        motivo = Motivos().value(539) + QStringLiteral(" [chNFe:%1]").arg(outra);
    }

    Situacao(b, b.Raiz(), tpAmb, 104);
    b.Campo(b.Raiz(), QStringLiteral("cUF"), cUF);
    b.Campo(b.Raiz(), QStringLiteral("dhRecbto"), Agora());
    QString xml = b.Xml();
    QString protocolo = Protocolo(P, chave, cStat, motivo);
    // Another note's key in the answer (the query then gives the right one).
    if (nNF == 17) protocolo.replace(chave, chave.left(25) + QStringLiteral("999999999") + chave.mid(34));
    xml.insert(xml.lastIndexOf(u"</retEnviNFe>"), protocolo);
    TResultado r{xml, registro + QString::number(cStat), {}};
    if (nNF == 13 || nNF == 18) {
        // Authorised (13) or denied (18), but the answer comes after the client has given up.
        TResposta atrasada;
        atrasada.Corpo = Envelope(P.Namespace, r.Xml);
        atrasada.AtrasoMs = FAtrasoMs;
        r.Registro += QStringLiteral(" atraso=%1ms").arg(FAtrasoMs);
        r.Especial = atrasada;
    }
    return r;
}

QString TSefazFalsa::Protocolo(const TPedido& P, const QString& Chave, int CStat, const QString& Motivo) {
    const QString tpAmb = Valor(P.Xml, QStringLiteral("tpAmb"));
    const QString cUF = Valor(P.Xml, QStringLiteral("cUF"));
    const bool concedido = CStat == 100 || CStat == 150 || CStat == 110 || (CStat >= 301 && CStat <= 303);
    // Kept with the namespace it inherits, to stand in any answer.
    TMensagemSefaz b(u"protNFe", u"4.00", TMensagemSefaz::SemNamespace);
    TKitXmlElement inf = b.Grupo(b.Raiz(), u"infProt");
    b.Campo(inf, QStringLiteral("tpAmb"), tpAmb);
    b.Campo(inf, QStringLiteral("verAplic"), VerAplic);
    b.Campo(inf, QStringLiteral("chNFe"), Chave);
    b.Campo(inf, QStringLiteral("dhRecbto"), Agora());
    if (concedido) {
        b.Campo(inf, QStringLiteral("nProt"), NovoProtocolo(cUF));
        b.Campo(inf, QStringLiteral("digVal"), Valor(P.Xml, QStringLiteral("DigestValue")));
    }
    b.Campo(inf, QStringLiteral("cStat"), QString::number(CStat));
    b.Campo(inf, QStringLiteral("xMotivo"), Motivo.isEmpty() ? Motivos().value(CStat) : Motivo);
    const QString protocolo = b.Xml();
    if (concedido) {
        // The note as it was sent, for the download.
        const qsizetype inicio = P.Xml.indexOf(QStringLiteral("<NFe"));
        const qsizetype fim = P.Xml.indexOf(QStringLiteral("</NFe>"), inicio);
        if (inicio >= 0 && fim > inicio) FNotas.insert(Chave, P.Xml.mid(inicio, fim + 6 - inicio));
        FProtocolos.insert(Chave, protocolo);
        FAutorizacoes.insert(Chave, QString::number(CStat));
    }
    return protocolo;
}

TSefazFalsa::TResultado TSefazFalsa::Consulta(const TPedido& P) {
    const QString chave = Valor(P.Xml, QStringLiteral("chNFe"));
    const int cStat = FAutorizacoes.value(chave, QStringLiteral("217")).toInt();
    TMensagemSefaz b(u"retConsSitNFe", u"4.00");
    Situacao(b, b.Raiz(), Valor(P.Xml, QStringLiteral("tpAmb")), cStat);
    b.Campo(b.Raiz(), QStringLiteral("cUF"), chave.left(2));
    b.Campo(b.Raiz(), QStringLiteral("dhRecbto"), Agora());
    b.Campo(b.Raiz(), QStringLiteral("chNFe"), chave);
    QString xml = b.Xml();
    if (FProtocolos.contains(chave)) xml.insert(xml.lastIndexOf(u"</retConsSitNFe>"), FProtocolos.value(chave));
    return {xml, QStringLiteral("chNFe=%1 cStat=%2").arg(chave).arg(cStat), {}};
}

TSefazFalsa::TResultado TSefazFalsa::Recibo(const TPedido& P) {
    const QString nRec = Valor(P.Xml, QStringLiteral("nRec"));
    auto it = FRecibos.find(nRec);
    const int cStat = it == FRecibos.end() ? 106 : it->Consultas++ == 0 ? 105 : 104;
    TMensagemSefaz b(u"retConsReciNFe", u"4.00");
    RespostaRecibo(b, Valor(P.Xml, QStringLiteral("tpAmb")), nRec, cStat,
                   it == FRecibos.end() ? QStringLiteral("35") : it->Chave.left(2));
    QString xml = b.Xml();
    if (cStat == 104) xml.insert(xml.lastIndexOf(u"</retConsReciNFe>"), it->Protocolo);
    return {xml, QStringLiteral("nRec=%1 cStat=%2").arg(nRec).arg(cStat), {}};
}

TSefazFalsa::TResultado TSefazFalsa::Evento(const TPedido& P) {
    const QString chave = Valor(P.Xml, QStringLiteral("chNFe"));
    const QString tpEvento = Valor(P.Xml, QStringLiteral("tpEvento"));
    const QString nSeq = Valor(P.Xml, QStringLiteral("nSeqEvento"));
    const QString tpAmb = Valor(P.Xml, QStringLiteral("tpAmb"));
    const QString cOrgao = Valor(P.Xml, QStringLiteral("cOrgao"));
    int cStat = 135;
    const QString evento = chave + u'|' + tpEvento + u'|' + nSeq;
    if (FEventos.contains(evento))
        cStat = 573;
    else if (!FProtocolos.contains(chave))
        cStat = 136;
    else if (tpEvento == u"110111" && chave.mid(25, 9).toInt() == 9)
        cStat = 155;
    const bool registrado = cStat != 573;
    if (registrado) FEventos.insert(evento);
    // A cancelled note answers the situation query as cancelled from then on.
    if (tpEvento == u"110111" && (cStat == 135 || cStat == 155))
        FAutorizacoes.insert(chave, cStat == 155 ? QStringLiteral("151") : QStringLiteral("101"));

    TMensagemSefaz b(u"retEnvEvento", u"1.00");
    LoteDeEventos(b, Valor(P.Xml, QStringLiteral("idLote")), tpAmb, cOrgao, 128);
    TKitXmlElement ret = b.Grupo(b.Raiz(), u"retEvento");
    ret.SetAttribute(u"versao", u"1.00");
    TKitXmlElement inf = b.Grupo(ret, u"infEvento");
    b.Campo(inf, QStringLiteral("tpAmb"), tpAmb);
    b.Campo(inf, QStringLiteral("verAplic"), VerAplic);
    b.Campo(inf, QStringLiteral("cOrgao"), cOrgao);
    b.Campo(inf, QStringLiteral("cStat"), QString::number(cStat));
    b.Campo(inf, QStringLiteral("xMotivo"), Motivos().value(cStat));
    b.Campo(inf, QStringLiteral("chNFe"), chave);
    b.Campo(inf, QStringLiteral("tpEvento"), tpEvento);
    b.Campo(inf, QStringLiteral("nSeqEvento"), nSeq);
    b.Campo(inf, QStringLiteral("dhRegEvento"), Agora());
    if (registrado) b.Campo(inf, QStringLiteral("nProt"), NovoProtocolo(chave.left(2)));
    return {b.Xml(), QStringLiteral("tpEvento=%1 cStat=%2").arg(tpEvento).arg(cStat), {}};
}

TSefazFalsa::TResultado TSefazFalsa::Inutilizacao(const TPedido& P) {
    TMensagemSefaz b(u"retInutNFe", u"4.00");
    TKitXmlElement inf = b.Grupo(b.Raiz(), u"infInut");
    const QString cUF = Valor(P.Xml, QStringLiteral("cUF"));
    Situacao(b, inf, Valor(P.Xml, QStringLiteral("tpAmb")), 102);
    b.Campo(inf, QStringLiteral("cUF"), cUF);
    for (const char* campo : {"ano", "CNPJ", "mod", "serie", "nNFIni", "nNFFin"})
        b.Campo(inf, QLatin1String(campo), Valor(P.Xml, QLatin1String(campo)));
    b.Campo(inf, QStringLiteral("dhRecbto"), Agora());
    b.Campo(inf, QStringLiteral("nProt"), NovoProtocolo(cUF));
    return {b.Xml(), QStringLiteral("cStat=102"), {}};
}

// The test issuer (CNPJ 11222333000181) is registered in SP; 11444777000161
// has two establishments, the second closed, with their addresses; anyone
// else is not registered (259).
TSefazFalsa::TResultado TSefazFalsa::Cadastro(const TPedido& P) {
    const QString cnpj = Valor(P.Xml, QStringLiteral("CNPJ"));
    const QString cpf = Valor(P.Xml, QStringLiteral("CPF"));
    const QString uf = Valor(P.Xml, QStringLiteral("UF"));
    const bool duasInscricoes = cnpj == u"11444777000161";
    const int cStat = cnpj == u"11222333000181" || duasInscricoes ? 111 : 259;
    TMensagemSefaz b(u"retConsCad", u"2.00");
    TKitXmlElement inf = b.Grupo(b.Raiz(), u"infCons");
    b.Campo(inf, QStringLiteral("verAplic"), VerAplic);
    b.Campo(inf, QStringLiteral("cStat"), QString::number(cStat));
    b.Campo(inf, QStringLiteral("xMotivo"), Motivos().value(cStat));
    b.Campo(inf, QStringLiteral("UF"), uf);
    if (cpf.isEmpty())
        b.Campo(inf, QStringLiteral("CNPJ"), cnpj);
    else
        b.Campo(inf, QStringLiteral("CPF"), cpf);
    b.Campo(inf, QStringLiteral("dhCons"), Agora());
    b.Campo(inf, QStringLiteral("cUF"), QStringLiteral("35"));
    if (duasInscricoes) {
        const struct {
            const char *IE, *CSit, *Nome, *IniAtiv, *UltSit, *Baixa, *Lgr, *Nro, *Bairro, *CMun, *Mun, *CEP;
        } inscricoes[] = {
            {"110042490114", "1", "FERRAGENS ALVORADA LTDA", "2015-03-02", "2015-03-02", nullptr, "RUA DOS TRILHOS",
             "1200", "MOOCA", "3550308", "SAO PAULO", "03168010"},
            {"110042490115", "0", "FERRAGENS ALVORADA LTDA", "2018-07-16", "2023-05-31", "2023-05-31",
             "AV BRASIL", "45", "CENTRO", "3509502", "CAMPINAS", "13010000"},
        };
        for (const auto& i : inscricoes) {
            TKitXmlElement cad = b.Grupo(inf, u"infCad");
            b.Campo(cad, QStringLiteral("IE"), QLatin1String(i.IE));
            b.Campo(cad, QStringLiteral("CNPJ"), cnpj);
            b.Campo(cad, QStringLiteral("UF"), uf);
            b.Campo(cad, QStringLiteral("cSit"), QLatin1String(i.CSit));
            b.Campo(cad, QStringLiteral("indCredNFe"), QStringLiteral("1"));
            b.Campo(cad, QStringLiteral("indCredCTe"), QStringLiteral("4"));
            b.Campo(cad, QStringLiteral("xNome"), QLatin1String(i.Nome));
            b.Campo(cad, QStringLiteral("xFant"), QStringLiteral("ALVORADA"));
            b.Campo(cad, QStringLiteral("xRegApur"), QStringLiteral("NORMAL - REGIME PERIODICO DE APURACAO"));
            b.Campo(cad, QStringLiteral("CNAE"), QStringLiteral("4744001"));
            b.Campo(cad, QStringLiteral("dIniAtiv"), QLatin1String(i.IniAtiv));
            b.Campo(cad, QStringLiteral("dUltSit"), QLatin1String(i.UltSit));
            if (i.Baixa) b.Campo(cad, QStringLiteral("dBaixa"), QLatin1String(i.Baixa));
            TKitXmlElement ender = b.Grupo(cad, u"ender");
            b.Campo(ender, QStringLiteral("xLgr"), QLatin1String(i.Lgr));
            b.Campo(ender, QStringLiteral("nro"), QLatin1String(i.Nro));
            b.Campo(ender, QStringLiteral("xBairro"), QLatin1String(i.Bairro));
            b.Campo(ender, QStringLiteral("cMun"), QLatin1String(i.CMun));
            b.Campo(ender, QStringLiteral("xMun"), QLatin1String(i.Mun));
            b.Campo(ender, QStringLiteral("CEP"), QLatin1String(i.CEP));
        }
    } else if (cStat == 111) {
        TKitXmlElement cad = b.Grupo(inf, u"infCad");
        b.Campo(cad, QStringLiteral("IE"), QStringLiteral("110042490114"));
        b.Campo(cad, QStringLiteral("CNPJ"), cnpj);
        b.Campo(cad, QStringLiteral("UF"), uf);
        b.Campo(cad, QStringLiteral("cSit"), QStringLiteral("1"));
        b.Campo(cad, QStringLiteral("indCredNFe"), QStringLiteral("1"));
        b.Campo(cad, QStringLiteral("indCredCTe"), QStringLiteral("4"));
        b.Campo(cad, QStringLiteral("xNome"), QStringLiteral("COMERCIO QUINDORA LTDA"));
    }
    return {b.Xml(), QStringLiteral("cStat=%1").arg(cStat), {}};
}

// 139 with the note (140) when it was authorised here, else 632 for it.
TSefazFalsa::TResultado TSefazFalsa::Download(const TPedido& P) {
    const QString chave = Valor(P.Xml, QStringLiteral("chNFe"));
    const bool temNota = FNotas.contains(chave) && FProtocolos.contains(chave);
    TMensagemSefaz b(u"retDownloadNFe", u"1.00");
    Situacao(b, b.Raiz(), Valor(P.Xml, QStringLiteral("tpAmb")), 139);
    b.Campo(b.Raiz(), QStringLiteral("dhResp"), Agora());
    TKitXmlElement ret = b.Grupo(b.Raiz(), u"retNFe");
    b.Campo(ret, QStringLiteral("chNFe"), chave);
    const int cStat = temNota ? 140 : 632;
    b.Campo(ret, QStringLiteral("cStat"), QString::number(cStat));
    b.Campo(ret, QStringLiteral("xMotivo"), Motivos().value(cStat));
    QString xml = b.Xml();
    if (temNota)
        xml.insert(xml.lastIndexOf(u"</retNFe>"),
                   QStringLiteral("<procNFe schema=\"procNFe_v4.00.xsd\"><nfeProc xmlns=\"%1\" versao=\"4.00\">")
                           .arg(NamespaceNFe) +
                       FNotas.value(chave) + FProtocolos.value(chave) + QStringLiteral("</nfeProc></procNFe>"));
    return {xml, QStringLiteral("chNFe=%1 cStat=%2").arg(chave).arg(cStat), {}};
}

TSefazFalsa::TResultado TSefazFalsa::Gtin(const TPedido& P) {
    // The register's products: description, NCM and up to three CEST codes.
    struct TProdutoGtin {
        const char* Descricao;
        const char* Ncm;
        QStringList Cests;
    };
    static const QHash<QString, TProdutoGtin> cadastro = {
        {QStringLiteral("7891234567895"), {"CAMISETA BRANCA", "61091000", {}}},
        {QStringLiteral("7896005800133"), {"OLEO LUBRIFICANTE 20W50 1L", "27101932", {"0600500", "0600600"}}},
    };
    const QString gtin = Valor(P.Xml, QStringLiteral("GTIN"));
    const auto produto = cadastro.constFind(gtin);
    const int cStat = produto == cadastro.cend() ? 9492 : 9490;
    TMensagemSefaz b(u"retConsGTIN", u"1.00");
    b.Campo(b.Raiz(), QStringLiteral("verAplic"), VerAplic);
    b.Campo(b.Raiz(), QStringLiteral("cStat"), QString::number(cStat));
    b.Campo(b.Raiz(), QStringLiteral("xMotivo"), Motivos().value(cStat));
    b.Campo(b.Raiz(), QStringLiteral("dhResp"), Agora());
    b.Campo(b.Raiz(), QStringLiteral("GTIN"), gtin);
    if (produto != cadastro.cend()) {
        b.Campo(b.Raiz(), QStringLiteral("tpGTIN"), QString::number(gtin.size()));
        b.Campo(b.Raiz(), QStringLiteral("xProd"), QString::fromUtf8(produto->Descricao));
        b.Campo(b.Raiz(), QStringLiteral("NCM"), QString::fromLatin1(produto->Ncm));
        for (const QString& cest : produto->Cests) b.Campo(b.Raiz(), QStringLiteral("CEST"), cest);
    }
    return {b.Xml(), QStringLiteral("cStat=%1").arg(cStat), {}};
}
