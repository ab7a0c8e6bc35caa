#include "dfeProcNFe.h"

#include "KitDFeUtil.h"
#include "dfeConversao.h"
#include "dfeLeitor.h"

#include <SysUtils.h>
#include <uAppCoreValidadores.h>

#include <QFile>

namespace dfeProcNFe_impl {

bool LerTexto(const QString& Caminho, QString& Texto) {
    QFile arquivo(Caminho);
    if (Caminho.isEmpty() || !arquivo.open(QIODevice::ReadOnly)) return false;
    Texto = QString::fromUtf8(arquivo.readAll());
    return true;
}

// The text between Inicio and the next Fim after it; empty when absent.
QString Entre(const QString& Texto, const QString& Inicio, const QString& Fim) {
    const qsizetype p = Texto.indexOf(Inicio);
    if (p < 0) return QString();
    const qsizetype q = Texto.indexOf(Fim, p + Inicio.size());
    return q < 0 ? QString() : Texto.mid(p + Inicio.size(), q - p - Inicio.size());
}

// The element <Tag>…</Tag> of Texto as written, or nothing.
QString Elemento(const QString& Texto, const QString& Tag) {
    const QString abre = u'<' + Tag + u'>', fecha = QStringLiteral("</") + Tag + u'>';
    const qsizetype p = Texto.indexOf(abre);
    const qsizetype q = p < 0 ? -1 : Texto.indexOf(fecha, p);
    return q < 0 ? QString() : Texto.mid(p, q + fecha.size() - p);
}

}  // namespace dfeProcNFe_impl

void TProcNFe::LerNFe() {
    if (!dfeProcNFe_impl::LerTexto(ArquivoNFe, XmlNFe))
        Gerador.wAlerta(QStringLiteral("XR04"), QStringLiteral("NFE"), QStringLiteral("Arquivo não encontrado"));
    chNFe = dfeProcNFe_impl::Entre(XmlNFe, QStringLiteral("Id=\"NFe"), QStringLiteral("\""));
    if (chNFe.isEmpty())
        Gerador.wAlerta(QStringLiteral("XR01"), QStringLiteral("ID/NFE"), QStringLiteral("Nenhum valor informado"),
                        QStringLiteral("Numero da chave da NFe"));
}

bool TProcNFe::ProtocoloDoRecibo() {
    TLeitor leitor;
    if (!leitor.CarregarArquivo(ArquivoRetRecibo)) {
        Gerador.wAlerta(QStringLiteral("XR06"), QStringLiteral("PROTOCOLO"), QStringLiteral("Arquivo não encontrado"));
        return false;
    }
    for (int i = 1;; ++i) {
        const QString grupo = leitor.rExtrai(1, QStringLiteral("protNFe"), QString(), i);
        if (grupo.isEmpty()) return false;
        if (leitor.rCampo(tcTexto, QStringLiteral("chNFe")).toString() != chNFe) {
            Gerador.wAlerta(QStringLiteral("XR01"), QStringLiteral("PROTOCOLO/NFe"),
                            QStringLiteral("Nenhum valor informado"), QStringLiteral("Numero do protocolo"));
            continue;
        }
        nProt = leitor.rCampo(tcTexto, QStringLiteral("nProt")).toString();
        if (nProt.isEmpty()) return false;
        XmlProtocolo = grupo;
        if (!grupo.contains(QStringLiteral("infProt Id")))
            XmlProtocolo.replace(QStringLiteral("<infProt>"),
                                 QStringLiteral("<infProt Id=\"ID") + nProt + QStringLiteral("\">"));
        Gerador.ListaDeAlertas.Clear();
        return true;
    }
}

bool TProcNFe::ProtocoloDaSituacao() {
    namespace impl = dfeProcNFe_impl;
    QString arquivo;
    if (!impl::LerTexto(ArquivoRetSituacao, arquivo)) {
        Gerador.wAlerta(QStringLiteral("XR06"), QStringLiteral("SITUAÇÃO"), QStringLiteral("Arquivo não encontrado"));
        return false;
    }
    TLeitor leitor;
    leitor.Arquivo = arquivo;
    QString grupo = leitor.rExtrai(1, QStringLiteral("infProt"));
    const int situacao = leitor.rCampo(tcInteiro, QStringLiteral("cStat")).toInt();
    if (situacao == 101 || situacao == 151 || situacao == 155) grupo = leitor.rExtrai(1, QStringLiteral("infCanc"));
    const QString numero = impl::Entre(grupo, QStringLiteral("<nProt>"), QStringLiteral("</nProt>"));
    QString protocolo = QStringLiteral("<protNFe versao=\"") + versao + QStringLiteral("\"><infProt Id=\"ID") + numero +
                        QStringLiteral("\">");
    for (const char* tag : {"tpAmb", "verAplic", "chNFe"})
        protocolo += impl::Elemento(arquivo, QString::fromLatin1(tag));
    for (const char* tag : {"dhRecbto", "nProt"}) protocolo += impl::Elemento(grupo, QString::fromLatin1(tag));
    for (const char* tag : {"digVal", "cStat", "xMotivo", "cMsg", "xMsg"})
        protocolo += impl::Elemento(arquivo, QString::fromLatin1(tag));
    XmlProtocolo = protocolo + QStringLiteral("</infProt></protNFe>");
    return true;
}

QString TProcNFe::ProtocoloDosCampos() const {
    QString data = FormatDateTime(QStringLiteral("yyyy-mm-dd'T'hh:nn:ss"), dhRecbto);
    bool ok = false;
    if (versao.toDouble(&ok) >= 3.10 && ok) {
        const QString uf =
            verAplic.startsWith(QStringLiteral("SV")) ? cUFToSigla(chNFe.left(2).toInt()) : verAplic.left(2).toUpper();
        data += TextoFuso(FusoMinutosDaUF(TUFs::CodigoIBGE(uf), dhRecbto));
    }
    // Empty digVal, cMsg and xMsg are left out: the layout has them optional
    // and refuses them empty.
    TGerador g;
    g.wGrupo(QStringLiteral("protNFe versao=\"") + versao + u'"');
    g.wGrupo(QStringLiteral("infProt Id=\"") +
             (nProt.contains(QStringLiteral("ID")) ? nProt : QStringLiteral("ID") + nProt) + u'"');
    g.wCampo(tcTexto, QString(), QStringLiteral("tpAmb"), 0, 1, 1, tpAmbToStr(tpAmb));
    g.wCampo(tcTexto, QString(), QStringLiteral("verAplic"), 0, 20, 1, verAplic);
    g.wCampo(tcTexto, QString(), QStringLiteral("chNFe"), 0, 44, 1, chNFe);
    g.wCampo(tcTexto, QString(), QStringLiteral("dhRecbto"), 0, 25, 1, data);
    g.wCampo(tcTexto, QString(), QStringLiteral("nProt"), 0, 15, 1, nProt);
    g.wCampo(tcTexto, QString(), QStringLiteral("digVal"), 0, 28, 0, digVal);
    g.wCampo(tcInteiro, QString(), QStringLiteral("cStat"), 0, 3, 1, cStat);
    g.wCampo(tcTexto, QString(), QStringLiteral("xMotivo"), 0, 255, 1, xMotivo);
    g.wCampo(tcInteiro, QString(), QStringLiteral("cMsg"), 0, 4, 0, cMsg);
    g.wCampo(tcTexto, QString(), QStringLiteral("xMsg"), 0, 200, 0, xMsg);
    g.wGrupo(QStringLiteral("/infProt"));
    g.wGrupo(QStringLiteral("/protNFe"));
    return g.ArquivoFormatoXML;
}

bool TProcNFe::GerarXML() {
    Gerador.ListaDeAlertas.Clear();
    Gerador.ArquivoFormatoXML.clear();
    if (XmlNFe.isEmpty() && XmlProtocolo.isEmpty()) {
        LerNFe();
        if (ArquivoRetRecibo.isEmpty() && ArquivoRetSituacao.isEmpty()) {
            if (!chNFe.isEmpty() || !nProt.isEmpty())
                XmlProtocolo = ProtocoloDosCampos();
            else
                Gerador.wAlerta(QStringLiteral("XR06"), QStringLiteral("RECIBO/SITUAÇÃO"),
                                QStringLiteral("Arquivo não encontrado"));
        } else if (!ArquivoRetRecibo.isEmpty()) {
            ProtocoloDoRecibo();
        } else {
            ProtocoloDaSituacao();
        }
    }
    if (Gerador.ListaDeAlertas.Count() == 0 && !XmlNFe.isEmpty() && !XmlProtocolo.isEmpty()) {
        const qsizetype inicio = XmlNFe.indexOf(QStringLiteral("<NFe xmlns"));
        const qsizetype fim = XmlNFe.indexOf(QStringLiteral("</NFe>"));
        Gerador.wTexto(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
        Gerador.wGrupo(QStringLiteral("nfeProc versao=\"") + versao +
                       QStringLiteral("\" xmlns=\"http://www.portalfiscal.inf.br/nfe\""));
        if (inicio >= 0 && fim > inicio) Gerador.wTexto(XmlNFe.mid(inicio, fim + 6 - inicio));
        Gerador.wTexto(XmlProtocolo);
        Gerador.wGrupo(QStringLiteral("/nfeProc"));
    }
    return Gerador.ListaDeAlertas.Count() == 0;
}
