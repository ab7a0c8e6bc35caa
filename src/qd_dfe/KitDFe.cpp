#include "KitDFe.h"

#include "KitDFeException.h"

#include <SysUtils.h>

#include <QDir>
#include <QSaveFile>
#include <QSet>

namespace KitDFe_impl {

// "0.00" with a point, whatever the process's decimal separator.
QString VersaoComPonto(double Versao) { return QString::number(Versao, 'f', 2); }

QString EntreAspas(const QString& Texto) { return u'"' + Texto + u'"'; }

// True when the first 50 characters declare the UTF-8 encoding.
bool DeclaraUtf8(const QString& Xml) {
    const QString inicio = Xml.left(50).toLower();
    const qsizetype encoding = inicio.indexOf(u"encoding");
    return encoding >= 0 && inicio.indexOf(u"utf-8", encoding) >= 0;
}

QString SemDeclaracao(const QString& Xml) {
    if (!Xml.startsWith(u"<?")) return Xml;
    const qsizetype fim = Xml.indexOf(u"?>");
    return fim < 0 ? Xml : Xml.mid(fim + 2);
}

}  // namespace KitDFe_impl

TKitDFe::TKitDFe() = default;

TKitDFe::~TKitDFe() = default;

TConfiguracoes& TKitDFe::Configuracoes() const {
    if (!FConfiguracoes) {
        auto* eu = const_cast<TKitDFe*>(this);
        FConfiguracoes = eu->CriarConfiguracoes();
        eu->FSSL.NameSpaceURI = NameSpaceURI();
    }
    return *FConfiguracoes;
}

std::unique_ptr<TConfiguracoes> TKitDFe::CriarConfiguracoes() { return std::make_unique<TConfiguracoes>(this); }

void TKitDFe::LerParamsIni(bool ApenasSeNaoLido) {
    if (ApenasSeNaoLido && FParamsLidos) return;
    FIniParams.SetStrings(Configuracoes().WebServices().Params());
    FParamsLidos = true;
}

QString TKitDFe::NomeSchemaServico(const QString& Servico) const { return QString(); }

double TKitDFe::VersaoDoArquivoSchema(const QString& NomeArquivo) const {
    const QString nome = ExtractFileName(NomeArquivo);
    const qsizetype p = nome.lastIndexOf(SeparadorVersao());
    if (p < 0) return 0;
    QString texto = nome.mid(p + SeparadorVersao().size());
    if (texto.endsWith(u".xsd", Qt::CaseInsensitive)) texto.chop(4);
    return TextoParaVersao(texto);
}

QString TKitDFe::VersaoParaTexto(double Versao) const {
    return Versao > 0 ? KitDFe_impl::VersaoComPonto(Versao) : QString();
}

double TKitDFe::TextoParaVersao(const QString& Texto) const {
    bool ok = false;
    const double v = Texto.trimmed().toDouble(&ok);  // C locale: "." separates
    return ok ? v : 0;
}

QString TKitDFe::LocalizarSchema(const QString& Nome, double& Versao) {
    const QString pasta = IncludeTrailingPathDelimiter(Configuracoes().Arquivos().PathSchemas());
    if (pasta != FPathDosArquivosXSD) {
        FListaDeArquivosXSD.Clear();
        FPathDosArquivosXSD = pasta;
    }
    if (FListaDeArquivosXSD.Count() == 0) {
        const QStringList arquivos = QDir(pasta).entryList({QStringLiteral("*.xsd")}, QDir::Files, QDir::Name);
        if (arquivos.isEmpty())
            throw EKitDFeException(QStringLiteral("Nenhum arquivo de Schema encontrado na pasta: \r\n") + pasta);
        for (const QString& a : arquivos) FListaDeArquivosXSD.Add(a);
        FListaDeArquivosXSD.SetSorted(true);
    }
    const QString exato = Versao > 0 ? Nome + SeparadorVersao() + VersaoParaTexto(Versao) + QStringLiteral(".xsd")
                                     : Nome + QStringLiteral(".xsd");
    QString achado;
    double versaoAchada = 0;
    if (FListaDeArquivosXSD.IndexOf(exato) >= 0) {
        achado = exato;
        versaoAchada = Versao;
    } else if (Versao > 0) {
        const QString prefixo = Nome + SeparadorVersao();
        for (int i = 0; i < FListaDeArquivosXSD.Count(); ++i) {
            const QString arquivo = FListaDeArquivosXSD[i];
            if (!arquivo.startsWith(prefixo, Qt::CaseInsensitive)) continue;
            const double v = VersaoDoArquivoSchema(arquivo);
            if (v > 0 && v <= Versao && v > versaoAchada) {
                versaoAchada = v;
                achado = arquivo;
            }
        }
    }
    Versao = versaoAchada;
    return achado.isEmpty() ? QString() : pasta + achado;
}

QString TKitDFe::NomeModeloDFe() const { return QString(); }

QString TKitDFe::NameSpaceURI() const { return QString(); }

void TKitDFe::EnviarEmail(const QString& Para, const QString& Assunto, const QString& Mensagem, const QStringList& CC,
                          const QStringList& Anexos, const QByteArray* StreamDocumento, const QString& NomeArquivo,
                          const QStringList& ReplyTo, const QStringList& CCO) {
    if (!FMAIL) throw EKitDFeException(QStringLiteral("Componente KitMail não associado"));
    FMAIL->Clear();
    FMAIL->AddAddress(Para);
    FMAIL->SetSubject(Assunto);
    FMAIL->SetBody(Mensagem, Mensagem);
    if (StreamDocumento) FMAIL->AddAttachment(*StreamDocumento, NomeArquivo);
    for (const QString& a : Anexos) FMAIL->AddAttachmentFile(a);
    for (const QString& c : CC) FMAIL->AddCC(c);
    for (const QString& c : CCO) FMAIL->AddBCC(c);
    for (const QString& r : ReplyTo) FMAIL->AddReplyTo(r);
    FMAIL->Send();
}

double TKitDFe::LerVersaoDeParams(const QString& ModeloDFe, const QString& UF, bool Homologacao, const QString& Servico,
                                  double VersaoBase) {
    QString url, wsdl, soap;
    double versao = VersaoBase;
    LerServicoDeParams(ModeloDFe, UF, Homologacao, Servico, versao, url, wsdl, soap);
    return versao;
}

QString TKitDFe::LerURLDeParams(const QString& ModeloDFe, const QString& UF, bool Homologacao, const QString& Servico,
                                double VersaoBase) {
    QString url, wsdl, soap;
    double versao = VersaoBase;
    LerServicoDeParams(ModeloDFe, UF, Homologacao, Servico, versao, url, wsdl, soap);
    return url;
}

void TKitDFe::LerURLDeParams(const QString& Secao, const QString& Servico, QString& URL, double& Versao) {
    LerParamsIni(true);
    URL.clear();
    if (!FIniParams.SectionExists(Secao)) return;
    const QString prefixo = Servico.toUpper() + u'_';
    double achada = 0;
    if (!FIniParams.ReadString(Secao, prefixo + KitDFe_impl::VersaoComPonto(Versao), QString()).isEmpty()) {
        achada = Versao;
    } else {
        TStringList chaves;
        FIniParams.ReadSection(Secao, chaves);
        for (int i = 0; i < chaves.Count(); ++i) {
            const QString chave = chaves[i];
            if (!chave.toUpper().startsWith(prefixo)) continue;
            const double v = TextoParaVersao(chave.mid(prefixo.size()));
            if (v > achada && v <= Versao) achada = v;
        }
    }
    Versao = achada;
    URL = achada > 0 ? FIniParams.ReadString(Secao, prefixo + KitDFe_impl::VersaoComPonto(achada), QString())
                     : FIniParams.ReadString(Secao, Servico, QString());
}

void TKitDFe::LerSecao(const QString& Secao, const QString& Servico, double Versao, double& VersaoURL, QString& URL,
                       QString& WSDL, QString& SoapAction) {
    VersaoURL = Versao;
    LerURLDeParams(Secao, Servico, URL, VersaoURL);
    double v = Versao;
    LerURLDeParams(FIniParams.ReadString(Secao, QStringLiteral("WSDL"), QString()), Servico, WSDL, v);
    v = Versao;
    LerURLDeParams(FIniParams.ReadString(Secao, QStringLiteral("SoapAction"), QString()), Servico, SoapAction, v);
}

void TKitDFe::LerServicoDeParams(const QString& ModeloDFe, const QString& UF, bool Homologacao, const QString& Servico,
                                 double& Versao, QString& URL, QString& WSDL, QString& SoapAction) {
    using KitDFe_impl::EntreAspas;
    if (ModeloDFe.isEmpty()) throw EKitDFeException(QStringLiteral("ModeloDFe não pode ser vazio"));
    if (UF.isEmpty()) throw EKitDFeException(QStringLiteral("UF não pode ser vazia"));
    LerParamsIni(true);
    const QString arquivo = EntreAspas(Configuracoes().WebServices().NomeRecursoServicos());
    QString secao = ModeloDFe + u'_' + UF + u'_' + (Homologacao ? u'H' : u'P');
    double versaoURL = 0;
    LerSecao(secao, Servico, Versao, versaoURL, URL, WSDL, SoapAction);
    QSet<QString> visitadas{secao.toUpper()};
    while (URL.isEmpty()) {
        if (!FIniParams.SectionExists(secao))
            throw EKitDFeException(QStringLiteral("Sessão ") + EntreAspas(secao) +
                                   QStringLiteral(", não encontrada no arquivo ") + arquivo);
        const QString proxima = FIniParams.ReadString(secao, QStringLiteral("Usar"), QString());
        if (proxima.isEmpty())
            throw EKitDFeException(QStringLiteral("URL para o serviço ") + EntreAspas(Servico) +
                                   QStringLiteral(" não encontrada na sessão ") + EntreAspas(secao) +
                                   QStringLiteral(" no arquivo ") + arquivo);
        if (visitadas.contains(proxima.toUpper()))
            throw EKitDFeException(QStringLiteral("Redirecionamento circular detectado: Sessão ") +
                                   EntreAspas(proxima) + QStringLiteral(" no arquivo ") + arquivo);
        visitadas.insert(proxima.toUpper());
        secao = proxima;
        LerSecao(secao, Servico, Versao, versaoURL, URL, WSDL, SoapAction);
    }
    Versao = versaoURL;
    const QString schema = NomeSchemaServico(Servico);
    if (!schema.isEmpty()) {
        double versaoSchema = Versao;
        LocalizarSchema(schema, versaoSchema);
        if (versaoSchema > 0) Versao = versaoSchema;
    }
}

// Every text is written as UTF-8 with the UTF-8 declaration. The old program
// put the declaration in front of a text that already declared another
// encoding (two declarations, not XML); here that declaration is replaced.
bool TKitDFe::Gravar(const QString& NomeArquivo, const QString& ConteudoXml, bool AdicionarDeclaracao,
                     const QString& Pasta) {
    const QString quebra = sLineBreak;
    try {
        if (ExtractFileName(NomeArquivo).isEmpty())
            throw EKitDFeException(QStringLiteral("Nome de arquivo não informado"));
        QString pasta = ExtractFilePath(NomeArquivo);
        if (pasta.isEmpty()) pasta = Pasta.isEmpty() ? Configuracoes().Arquivos().PathSalvar() : Pasta;
        pasta = IncludeTrailingPathDelimiter(pasta);
        QString conteudo = ConteudoXml;
        conteudo.remove(QStringLiteral("<-><->"));
        if (!KitDFe_impl::DeclaraUtf8(conteudo))
            conteudo =
                QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") + KitDFe_impl::SemDeclaracao(conteudo);
        if (!DirectoryExists(pasta)) ForceDirectories(pasta);
        QSaveFile arquivo(pasta + ExtractFileName(NomeArquivo));
        const QByteArray bytes = conteudo.toUtf8();
        if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(bytes) != bytes.size() || !arquivo.commit())
            throw EInOutError(arquivo.errorString() + QStringLiteral(": ") + arquivo.fileName());
        return true;
    } catch (const EKitDFeException& e) {
        bool tratado = false;
        if (OnGerarLog) OnGerarLog(QStringLiteral("ERRO: ") + e.Message(), tratado);
        if (!tratado) throw;
    } catch (const Exception& e) {
        const QString mensagem = QStringLiteral("Erro ao salvar.") + quebra + e.Message();
        bool tratado = false;
        if (OnGerarLog) OnGerarLog(QStringLiteral("ERRO: ") + mensagem, tratado);
        if (!tratado) throw EKitDFeException(mensagem);
    }
    return false;
}
