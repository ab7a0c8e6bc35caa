/*
 * Writes the XML of fiscal documents to files, one per document, either from an open document
 * dataset (Exportar) or from a query over a period (ExportarXMLPorPeriodo). Both routes copy the
 * row into a TDocumentoXml and hand it to ExportarDocumento, which chooses the path, assembles the
 * content, writes the file and reports progress. The content depends on the model and on whether
 * the document was cancelled; the stored parts are joined as text, without an XML parser.
 * FInterromper is shared by the loops and the progress step, and is tested between documents, so a
 * file already begun is completed.
 */
#include "uExportadorXMLsDocFiscal.h"

#include <DateUtils.h>
#include <IBSQL.h>
#include <dmConnection.h>
#include <dmEmpresas.h>
#include <dmNotas.h>
#include <Variants.h>
#include <uAppCore.h>
#include <uArquivosTemporarios.h>
#include <uXmlGuardado.h>

#include <QDir>
#include <QFile>
#include <QStringList>

namespace uExportadorXMLsDocFiscal_impl {

const QString NamespaceNFe = QStringLiteral("http://www.portalfiscal.inf.br/nfe");

// Texto from the first Inicio on; the whole text when it has none.
QString Desde(const QString& Texto, const QString& Inicio) {
    // The search is case-sensitive, so "<NFe" doesn't stop at "<nfeProc". Whatever precedes the
    // match, such as an XML declaration, is dropped; whatever follows the element stays.
    const qsizetype i = Texto.indexOf(Inicio);
    return i < 0 ? Texto : Texto.mid(i);
}

// The text without a leading byte-order mark and XML declaration: a
// declaration inside the wrapper would make the file unreadable.
QString SemDeclaracao(const QString& Texto) {
    QString t = Texto.trimmed();
    // trimmed() doesn't remove the byte-order mark, which would hide the declaration from the next
    // test.
    if (t.startsWith(QChar(0xFEFF))) t.remove(0, 1);
    if (t.startsWith(QStringLiteral("<?xml"))) {
        const qsizetype fim = t.indexOf(QStringLiteral("?>"));
        if (fim >= 0) t = t.mid(fim + 2).trimmed();
    }
    return t;
}

// The element Nome of Texto, from its start tag to the end of its last end
// tag (the batch and answer around it dropped); the text without its
// declaration when the element is not there.
QString Elemento(const QString& Texto, const QString& Nome) {
    const QString abre = u'<' + Nome;
    qsizetype i = Texto.indexOf(abre);
    // "<evento" must not match "<eventos" or the like.
    while (i >= 0 && i + abre.size() < Texto.size()) {
        // Looking for "evento" in "<eventos><evento versao=...", the first hit is followed by "s"
        // and is passed over; the second is followed by a space and is taken.
        const QChar depois = Texto[i + abre.size()];
        if (depois == u' ' || depois == u'>' || depois == u'/' || depois.isSpace()) break;
        i = Texto.indexOf(abre, i + 1);
    }
    const QString fecha = QStringLiteral("</") + Nome + u'>';
    const qsizetype f = Texto.lastIndexOf(fecha);
    // Also covers a missing end tag, since f is then -1 and below any valid start.
    if (i < 0 || f < i) return SemDeclaracao(Texto);
    return Texto.mid(i, f + fecha.size() - i);
}

// The old cancellation request (cancNFe, before events) is kept in the form
// that was in use then; anything else is an event.
bool CancelamentoAntigo(const QString& PedCancXml) { return PedCancXml.contains(QStringLiteral("<cancNFe")); }

// Copies the current row, so the steps that follow don't depend on the dataset's position.
TDocumentoXml DocumentoDe(IDocumentoFiscalEletronico& Notas) {
    TDocumentoXml d;
    d.ChaveAcesso = VarToStr(Notas.GetChaveAcesso());
    d.Modelo = Notas.GetModelo();
    d.DataVenda = Notas.GetDataVendaAsDateTime();
    d.Cancelada = Notas.EstaCancelada();
    d.NfeXml = Notas.GetNfeXml();
    d.AutXml = Notas.GetAutXml();
    d.PedCancXml = Notas.GetPedCancXml();
    d.CancXml = Notas.GetCancXml();
    return d;
}

// Creates the folder when missing; EInOutError naming it otherwise.
void CriarPasta(const QString& Pasta) {
    // mkdir creates a single level: the parent must already exist, which is why NomeArquivo
    // creates the month folder before the model folder.
    if (QDir(Pasta).exists()) return;
    if (!QDir().mkdir(Pasta))
        throw EInOutError(QString::fromUtf8("Não foi possível criar a pasta \"%1\".").arg(Pasta));
}

// These go into the statement as SQL text, parentheses and quotes included. Neither holds 'D', so
// denied documents stay out of the export by period.
const char* const StatusEmitidas = "('E', 'T')";
const char* const StatusComCancelados = "('E', 'T', 'C', 'M')";

}  // namespace uExportadorXMLsDocFiscal_impl

using namespace uExportadorXMLsDocFiscal_impl;

int TExportadorXMLsDocFiscal::Exportar(IDocumentoFiscalEletronico& Notas) {
    CriarPasta(FPasta);
    // FQuantidade goes on counting across calls; the difference gives the documents of this call
    // alone.
    const int antes = FQuantidade;
    FInterromper = false;
    Notas.First();
    while (!Notas.Eof() && !FInterromper) {
        ExportarDocumento(DocumentoDe(Notas));
        Notas.Next();
    }
    return FQuantidade - antes;
}

QString TExportadorXMLsDocFiscal::ExportarDocumento(const TDocumentoXml& Documento) {
    // The name comes first because NomeArquivo also creates the folders the file needs. A failed
    // write throws before Progresso, so that document is not counted.
    const QString arquivo = NomeArquivo(Documento);
    GravarArquivo(arquivo, Conteudo(Documento));
    Progresso(Documento.ChaveAcesso);
    return arquivo;
}

void TExportadorXMLsDocFiscal::Progresso(const QString& ChaveAcesso) {
    // Raised before the handler runs, so the count it receives includes the document just written.
    ++FQuantidade;
    if (OnProgresso) OnProgresso(nullptr, ChaveAcesso, FInterromper, FQuantidade);
}

QString TExportadorXMLsDocFiscal::MontarProc(const QString& Raiz, const QString& Versao, QString& Xml,
                                             const QString& Retorno, const QString& Documento, const QString&) {
    // The document precedes the answer in the file, the reverse of the parameter order. Only the
    // opening and closing tags pass through arg; the stored XML is concatenated, so a "%1" within
    // it is left alone.
    Xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\" ?>") +
          QStringLiteral("<%1 versao=\"%2\" xmlns=\"%3\">").arg(Raiz, Versao, NamespaceNFe) + Documento + Retorno +
          QStringLiteral("</%1>").arg(Raiz);
    return Xml;
}

QString TExportadorXMLsDocFiscal::Conteudo(const TDocumentoXml& Documento) const {
    const bool cfe = Documento.Modelo == u"59";
    QString xml;
    if (Documento.Cancelada) {
        // Tested before the form of the request: for these two cases the stored cancellation is
        // the whole file, with no wrapper.
        if (cfe || FExportarParaFortes) return Documento.CancXml;
        if (CancelamentoAntigo(Documento.PedCancXml))
            return MontarProc(QStringLiteral("procCancNFe"), QStringLiteral("4.00"), xml,
                              Desde(Documento.CancXml, QStringLiteral("<retCancNFe")),
                              Desde(Documento.PedCancXml, QStringLiteral("<cancNFe")), QString());
        // A cancellation by event is distributed as the event with SEFAZ's
        // answer to it: the signed evento and its retEvento, without the
        // batch and the batch answer around them.
        return MontarProc(QStringLiteral("procEventoNFe"), QStringLiteral("1.00"), xml,
                          Elemento(Documento.CancXml, QStringLiteral("retEvento")),
                          Elemento(Documento.PedCancXml, QStringLiteral("evento")),
                          QStringLiteral("procEventoCancNFe_v1.00.xsd"));
    }
    if (cfe) return Documento.NfeXml;
    // Unlike the note, which is cut at its "<NFe" tag, the authorization is kept whole except for
    // its declaration.
    return MontarProc(QStringLiteral("nfeProc"), QStringLiteral("4.00"), xml, SemDeclaracao(Documento.AutXml),
                      Desde(Documento.NfeXml, QStringLiteral("<NFe")), QStringLiteral("procNFe_v4.00.xsd"));
}

// Although const, this creates folders on disk when the export is split. A model 65 document then
// goes to the month folder, NFCe, and a file named NFCe plus the key; without the split the name
// is the key alone, directly in FPasta.
QString TExportadorXMLsDocFiscal::NomeArquivo(const TDocumentoXml& Documento) const {
    // The key comes from the database: reduced to a plain name it can't
    // leave the destination folder.
    const QString chave = NomeArquivoSeguro(Documento.ChaveAcesso);
    if (!FSepararPorMesModelo) return FPasta + u'/' + chave + QStringLiteral(".xml");
    const QString prefixo = PrefixoModelo(Documento.Modelo);
    // The month format may hold a separator, as in "mm/yyyy"; the text is reduced to one plain
    // name because CriarPasta makes one level.
    const QString mes = FPasta + u'/' + NomeArquivoSeguro(FormatDateTime(FFormatoPastaMes, Documento.DataVenda));
    CriarPasta(mes);
    const QString modelo = mes + u'/' + prefixo;
    CriarPasta(modelo);
    return modelo + u'/' + prefixo + chave + QStringLiteral(".xml");
}

QString TExportadorXMLsDocFiscal::PrefixoModelo(const QString& Modelo) {
    if (Modelo == u"55") return QStringLiteral("NFe");
    if (Modelo == u"65") return QStringLiteral("NFCe");
    if (Modelo == u"59") return QStringLiteral("CFe");
    // Every model other than 55, 65 and 59 shares this prefix and folder.
    return QStringLiteral("ROM");
}

void TExportadorXMLsDocFiscal::GravarArquivo(const QString& Arquivo, const QString& Texto) {
    QFile f(Arquivo);
    const QByteArray dados = Texto.toUtf8();
    // Exporting again replaces the earlier file. The flush brings errors of buffered data, such as
    // a full disk, up here, while they can still be reported; a failure may leave an incomplete
    // file behind.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(dados) != dados.size() || !f.flush())
        throw EInOutError(
            QString::fromUtf8("Não foi possível gravar o arquivo \"%1\": %2").arg(Arquivo, f.errorString()));
}

int ExportarXMLPorPeriodo(const TFiltroExportacaoXML& Filtro, TExportadorXMLsDocFiscal& Exportador) {
    QStringList modelos;
    if (Filtro.NFe) modelos << QStringLiteral("'55'");
    if (Filtro.NFCe) modelos << QStringLiteral("'65'");
    if (Filtro.CFe) modelos << QStringLiteral("'59'");
    // An empty list would produce "in ()", which is not valid SQL, so it is refused before a
    // session is opened.
    if (modelos.isEmpty())
        throw uAppCore::EValidationError(
            QStringLiteral("Selecione pelo menos um modelo de documento e tente novamente!"));

    QStringList condicoes;
    const QString cfop = Filtro.CFOP.trimmed();
    // The parameter exists only when this condition is added, so the binding below must repeat the
    // same test.
    if (Filtro.NFe && !cfop.isEmpty()) condicoes << QStringLiteral("n.cfop = :cfop");
    condicoes << QStringLiteral("n.modelo in (") + modelos.join(QStringLiteral(", ")) + u')'
              << QStringLiteral("n.dvenda between :dt_ini and :dt_fin") << QStringLiteral("n.emitida = 'T'")
              << QStringLiteral("n.astatus in ") +
                     QLatin1String(Filtro.Cancelados ? StatusComCancelados : StatusEmitidas)
              // Another company's documents share the table: they belong to
              // its own accountant, not to this one's folder.
              << QStringLiteral("n.acodempresa = :acodempresa");

    IConnectionSessionPtr sessao = Connection->NovaSessao();
    // A snapshot transaction: notes changed by others during a long export don't alter the rows
    // being read.
    sessao->StartTransactionComParametros(QStringLiteral("concurrency\nnowait"));
    try {
        TIBSQL q;
        q.SetDatabase(&sessao->GetDatabase());
        q.SetTransaction(&sessao->GetTransaction());
        q.SQL().SetText(QStringLiteral("select n.id, n.chave_acesso, n.modelo, n.dvenda, n.astatus, ") +
                        XmlGuardado::Colunas(QStringLiteral("n.")) +
                        QStringLiteral(", coalesce(n.aut_xml_t, n.aut_xml) aut_xml, n.ped_canc_xml, n.canc_xml from notas n "
                                       "where ") +
                        condicoes.join(QStringLiteral(" and ")) + QStringLiteral(" order by n.dvenda"));
        if (Filtro.NFe && !cfop.isEmpty()) q.ParamByName(QStringLiteral("cfop")).SetAsString(cfop);
        q.ParamByName(QStringLiteral("dt_ini")).SetValue(QVariant::fromValue(StartOfTheDay(Filtro.DataInicial)));
        q.ParamByName(QStringLiteral("dt_fin")).SetValue(QVariant::fromValue(EndOfTheDay(Filtro.DataFinal)));
        q.ParamByName(QStringLiteral("acodempresa")).SetValue(CodigoEmpresaAtual());
        CriarPasta(Exportador.Pasta());
        // Must come before the loop, or an interruption left from an earlier export would end this
        // one before its first document.
        Exportador.LimparInterrupcao();
        q.ExecQuery();
        while (!q.Eof() && !Exportador.Interrompido()) {
            TDocumentoXml d;
            d.ChaveAcesso = VarToStr(q.FieldByName(QStringLiteral("chave_acesso")).Value());
            d.Modelo = VarToStr(q.FieldByName(QStringLiteral("modelo")).Value());
            d.DataVenda = VarToDateTime(q.FieldByName(QStringLiteral("dvenda")).Value());
            const QString status = VarToStr(q.FieldByName(QStringLiteral("astatus")).Value());
            // Both cancelled statuses, regular and late, lead Conteudo to the cancellation XML
            // instead of the note's.
            d.Cancelada = status == u"C" || status == u"M";
            // These three fields come from the column list XmlGuardado::Colunas puts in the
            // select; the call and the list have to agree.
            d.NfeXml = XmlGuardado::Ler(q.FieldByName(QStringLiteral("nfe_xml")).Value(),
                                        q.FieldByName(QStringLiteral("nfe_xml_z")).Value(),
                                        q.FieldByName(QStringLiteral("nfe_xml_cert")).Value(), d.ChaveAcesso);
            d.AutXml = VarToStr(q.FieldByName(QStringLiteral("aut_xml")).Value());
            d.PedCancXml = VarToStr(q.FieldByName(QStringLiteral("ped_canc_xml")).Value());
            d.CancXml = VarToStr(q.FieldByName(QStringLiteral("canc_xml")).Value());
            // An exception here ends the whole export; the files already written remain in the
            // folder.
            Exportador.ExportarDocumento(d);
            q.Next();
        }
        q.Close();
    } catch (...) {
        // Nothing was written to the database: the reading ends the same way.
        sessao->Commit();
        throw;
    }
    sessao->Commit();
    return Exportador.Quantidade();
}
