#include "KitNFeNotasFiscais.h"

#include "KitDFeUtil.h"
#include "KitNFe.h"
#include "dfeLeitor.h"

#include <SysUtils.h>

namespace KitNFeNotasFiscais_impl {

// True when the first 50 characters declare the UTF-8 encoding.
bool DeclaraUtf8(const QString& Xml) {
    const QString inicio = Xml.left(50).toLower();
    const qsizetype encoding = inicio.indexOf(u"encoding");
    return encoding >= 0 && inicio.indexOf(u"utf-8", encoding) >= 0;
}

QString SemDeclaracao(const QString& Xml) {
    const qsizetype inicio = Xml.indexOf(u"<?");
    if (inicio < 0) return Xml;
    const qsizetype fim = Xml.indexOf(u"?>", inicio);
    return fim < 0 ? Xml : Xml.left(inicio) + Xml.mid(fim + 2);
}

}  // namespace KitNFeNotasFiscais_impl

// ---- NotaFiscal

NotaFiscal::NotaFiscal(TNotasFiscais& Collection) : FColecao(Collection), FConfiguracoes(&Collection.Configuracoes()) {
    const TConfiguracoesNFe& conf = *FConfiguracoes;
    FNFe.ide.tpNF = TtpNF::c1;
    FNFe.ide.indPag = TdfeIndicadorPagamento::c0;
    FNFe.ide.verProc = QStringLiteral("KitNFe");
    FNFe.Emit.enderEmit.xPais = QStringLiteral("BRASIL");
    FNFe.Emit.enderEmit.cPais = 1058;
    FNFe.Emit.enderEmit.nro = QStringLiteral("SEM NUMERO");
    FNFe.dest.enderDest.xPais = QStringLiteral("BRASIL");
    FNFe.dest.enderDest.cPais = 1058;
    FNFe.ide.mod = conf.Geral().ModeloDFCodigo();
    FNFe.infNFe.versao = VersaoDFToNumero(conf.Geral().VersaoDF());
    FNFe.ide.tpAmb = conf.WebServices().Ambiente();
    FNFe.ide.tpEmis = conf.Geral().FormaEmissao();
}

void NotaFiscal::CopiarConfiguracoes() {
    const TConfiguracoesNFe& conf = *FConfiguracoes;
    TNFeXmlWriterOptions& opcoes = FEscritorXml.Opcoes();
    opcoes.FormatoAlerta = conf.Geral().FormatoAlerta();
    opcoes.RetirarAcentos = conf.Geral().RetirarAcentos();
    opcoes.RetirarEspacos = conf.Geral().RetirarEspacos();
    opcoes.NormatizarMunicipios = conf.Arquivos().NormatizarMunicipios();
    opcoes.PathArquivoMunicipios = conf.Arquivos().PathArquivoMunicipios();
    opcoes.CamposFatObrigatorios = conf.Geral().CamposFatObrigatorios();
    opcoes.ForcarGerarTagRejeicao938 = conf.Geral().ForcarGerarTagRejeicao938();
    opcoes.ForcarGerarTagRejeicao906 = conf.Geral().ForcarGerarTagRejeicao906();
    opcoes.QuebraLinha = conf.WebServices().QuebradeLinha();
    FEscritorXml.TimeZoneConf = conf.WebServices().TimeZoneConf();
    FEscritorXml.IdCSRT = conf.RespTec().IdCSRT();
    FEscritorXml.CSRT = conf.RespTec().CSRT();
}

QString NotaFiscal::MontarXmlNota(bool ComArvore) {
    const QString idAnterior = FNFe.infNFe.Id;
    CopiarConfiguracoes();
    if (ComArvore) {
        FEscritorXml.GerarDocumentoXml();
        FXmlNota.clear();
        FXmlNotaAssinado.clear();
    } else {
        DefinirXmlNota(QString::fromUtf8(FEscritorXml.GerarXml()));
    }
    if (!FArquivoNota.isEmpty() && FNFe.infNFe.Id != idAnterior)
        FArquivoNota = CaminhoArquivoNota(QString(), ExtractFilePath(FArquivoNota));
    FAlertasXml = FEscritorXml.ListaDeAlertas().Text();
    FErrosXml = FEscritorXml.ListaDeErros().Text();
    return FXmlNota;
}

void NotaFiscal::RecusarComErros() const {
    if (!FErrosXml.trimmed().isEmpty()) throw EKitNFeException(FErrosXml.trimmed());
}

void NotaFiscal::AssinarNota() {
    TDFeSSL& ssl = FColecao.Componente().SSL();
    const QString divergencia = DivergenciaCNPJCertificado(FNFe.Emit.CNPJCPF, ssl.CertCNPJ, ssl.CertCPF);
    if (!divergencia.isEmpty()) throw EKitDFeException(divergencia);
    MontarXmlNota();
    RecusarComErros();
    if (!ssl.Assinar) throw EKitDFeException(QStringLiteral("Nenhum certificado digital carregado para assinar a nota."));
    DefinirXmlNota(ssl.Assinar(FXmlNota, QStringLiteral("infNFe")));
    FXmlNotaAssinado = FXmlNota;

    TLeitor leitor;
    leitor.Arquivo = FXmlNota;
    if (!leitor.rExtrai(1, QStringLiteral("Signature")).isEmpty()) {
        FNFe.Signature.URI = leitor.rAtributo(QStringLiteral("URI"), QStringLiteral("Reference"));
        FNFe.Signature.DigestValue = leitor.rCampo(tcTexto, QStringLiteral("DigestValue")).toString();
        FNFe.Signature.SignatureValue = leitor.rCampo(tcTexto, QStringLiteral("SignatureValue")).toString();
        FNFe.Signature.X509Certificate = leitor.rCampo(tcTexto, QStringLiteral("X509Certificate")).toString();
    }

    if (FNFe.ide.mod == 65) {
        TKitNFe& componente = FColecao.Componente();
        FNFe.infNFeSupl.qrCode = componente.MontarQRCode(FNFe);
        if (FNFe.infNFe.versao >= 4.00)
            FNFe.infNFeSupl.urlChave =
                componente.ObterUrlConsultaNFCe(FNFe.ide.cUF, FNFe.ide.tpAmb, FNFe.infNFe.versao);
        MontarXmlNota();
    }

    const TConfiguracoesNFe& conf = *FConfiguracoes;
    if (conf.Arquivos().Salvar() && !conf.Arquivos().SalvarApenasNFeProcessadas())
        FColecao.Componente().Gravar(FArquivoNota.isEmpty() ? CaminhoArquivoNota(QString()) : FArquivoNota,
                                     FXmlNotaAssinado);
}

QString NotaFiscal::ObterXmlAssinado() {
    if (FXmlNotaAssinado.isEmpty()) AssinarNota();
    return FXmlNotaAssinado;
}

// The text is already Unicode here, so the old conversion from Windows-1252
// happened when it was read; only the declaration has to change.
void NotaFiscal::DefinirXmlNota(const QString& Texto) {
    namespace impl = KitNFeNotasFiscais_impl;
    if (impl::DeclaraUtf8(Texto))
        FXmlNota = Texto;
    else
        FXmlNota = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") + impl::SemDeclaracao(Texto);
    FXmlNotaAssinado = FXmlNota.contains(u"<signature", Qt::CaseInsensitive) ? FXmlNota : QString();
}

bool NotaFiscal::GravarXmlNota(const QString& NomeArquivo, const QString& Pasta) {
    if (FXmlNota.isEmpty()) MontarXmlNota();
    RecusarComErros();
    FArquivoNota = CaminhoArquivoNota(NomeArquivo, Pasta);
    return FColecao.Componente().Gravar(FArquivoNota, FXmlNota);
}

QString NotaFiscal::NomeArquivoNota() const {
    const QString chave = ChaveNota();
    if (chave.isEmpty()) throw EKitNFeException(QStringLiteral("ID Inválido. Impossível Salvar XML"));
    return chave + QStringLiteral("-nfe.xml");
}

QString NotaFiscal::PastaArquivoNota() const {
    return IncludeTrailingPathDelimiter(
        FConfiguracoes->Arquivos().GetPathNFe(FNFe.ide.dhEmi, FNFe.Emit.CNPJCPF, FNFe.Emit.IE, FNFe.ide.mod));
}

QString NotaFiscal::CaminhoArquivoNota(const QString& NomeArquivo, const QString& Pasta) const {
    const QString nome = NomeArquivo.isEmpty() ? NomeArquivoNota() : NomeArquivo;
    if (!ExtractFilePath(nome).isEmpty()) return nome;
    return (Pasta.isEmpty() ? PastaArquivoNota() : IncludeTrailingPathDelimiter(Pasta)) + nome;
}

// The key may carry the letters of an alphanumeric CNPJ, so only the "NFe"
// prefix and non-alphanumerics are dropped.
QString NotaFiscal::ChaveNota() const {
    QString id = FNFe.infNFe.Id.trimmed();
    if (id.startsWith(u"NFe", Qt::CaseInsensitive)) id = id.mid(3);
    QString chave;
    for (QChar c : id)
        if ((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z')) chave += c.toUpper();
    return chave;
}

int NotaFiscal::CStatNota() const { return FNFe.procNFe.cStat; }

QString NotaFiscal::MotivoNota() const { return FNFe.procNFe.xMotivo; }

bool NotaFiscal::NotaConfirmada() const { return TKitNFe::CStatConfirmado(FNFe.procNFe.cStat); }

bool NotaFiscal::NotaProcessada() const { return TKitNFe::CStatProcessado(FNFe.procNFe.cStat); }

// ---- TNotasFiscais

TNotasFiscais::TNotasFiscais(TKitDFe* Componente) : FComponente(dynamic_cast<TKitNFe*>(Componente)) {
    if (!FComponente) throw EKitNFeException(QStringLiteral("AOwner deve ser do tipo TKitNFe"));
    FConfiguracoes = &FComponente->Configuracoes();
}

NotaFiscal& TNotasFiscais::Add() {
    FItems.push_back(std::make_unique<NotaFiscal>(*this));
    return *FItems.back();
}

void TNotasFiscais::MontarXmlNotas(bool ComArvore) {
    for (const auto& item : FItems) item->MontarXmlNota(ComArvore);
}
