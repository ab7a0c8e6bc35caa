// The base of every fiscal-document component: it owns the configuration, the
// certificate and transport holder, the web-service address table (an INI in
// memory) and the list of schema files, and gives its descendants file saving,
// schema and address look-ups and e-mail sending.
//
// The address table "NomeRecursoServicos" has sections "<model>_<UF>_<P|H>"
// with keys "<SERVICE>_<version>" (or the bare service name), "WSDL" and
// "SoapAction" naming sections read the same way, and "Usar" redirecting to
// another section. No addresses are built in: the table comes from the file
// IniServicos or from WebServices.Params.
#pragma once

#include "KitDFeConfiguracoes.h"

#include <Classes.h>
#include <IniFiles.h>
#include <KitMailBase.h>

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class TKitDFe {
public:
    TKitDFe();
    virtual ~TKitDFe();
    TKitDFe(const TKitDFe&) = delete;
    TKitDFe& operator=(const TKitDFe&) = delete;

    TConfiguracoes& Configuracoes() const;
    TDFeSSL& SSL() { return FSSL; }
    TMemIniFile& IniParams() { return FIniParams; }
    TKitMail* MAIL() const { return FMAIL; }
    void SetMAIL(TKitMail* Value) { FMAIL = Value; }  // not owned
    QString SeparadorVersao() const { return QStringLiteral("_v"); }

    // Copies WebServices.Params into the in-memory table (only once when
    // ApenasSeNaoLido).
    virtual void LerParamsIni(bool ApenasSeNaoLido = false);
    virtual QString NomeSchemaServico(const QString& Servico) const;
    virtual double VersaoDoArquivoSchema(const QString& NomeArquivo) const;
    virtual QString VersaoParaTexto(double Versao) const;  // "4.00"; empty when not positive
    virtual double TextoParaVersao(const QString& Texto) const;
    // Folder + file of the schema Nome closest to Versao (not above it);
    // Versao becomes the version found, 0 when none.
    virtual QString LocalizarSchema(const QString& Nome, double& Versao);
    virtual QString NomeModeloDFe() const;
    virtual QString NameSpaceURI() const;
    virtual void EnviarEmail(const QString& Para, const QString& Assunto, const QString& Mensagem,
                             const QStringList& CC = {}, const QStringList& Anexos = {},
                             const QByteArray* StreamDocumento = nullptr, const QString& NomeArquivo = QString(),
                             const QStringList& ReplyTo = {}, const QStringList& CCO = {});
    virtual double LerVersaoDeParams(const QString& ModeloDFe, const QString& UF, bool Homologacao,
                                     const QString& Servico, double VersaoBase);
    virtual QString LerURLDeParams(const QString& ModeloDFe, const QString& UF, bool Homologacao,
                                   const QString& Servico, double VersaoBase);

    // Writes the XML as UTF-8 with its declaration; true when the file was
    // written. Errors go to OnGerarLog first; a handler that sets Tratado
    // keeps them from being raised.
    bool Gravar(const QString& NomeArquivo, const QString& ConteudoXml, bool AdicionarDeclaracao = true,
                const QString& Pasta = QString());
    void LerServicoDeParams(const QString& ModeloDFe, const QString& UF, bool Homologacao, const QString& Servico,
                            double& Versao, QString& URL, QString& WSDL, QString& SoapAction);

    std::function<void(const QString& Mensagem, bool& Tratado)> OnGerarLog;
    // Fired on every change of a derived component's status.
    std::function<void(TKitDFe& Sender)> OnStatusChange;

protected:
    virtual std::unique_ptr<TConfiguracoes> CriarConfiguracoes();
    // The versioned look-up of Servico in one section of the table.
    void LerURLDeParams(const QString& Secao, const QString& Servico, QString& URL, double& Versao);

private:
    void LerSecao(const QString& Secao, const QString& Servico, double Versao, double& VersaoURL, QString& URL,
                  QString& WSDL, QString& SoapAction);

    TDFeSSL FSSL;
    mutable std::unique_ptr<TConfiguracoes> FConfiguracoes;
    TMemIniFile FIniParams;
    bool FParamsLidos = false;
    TStringList FListaDeArquivosXSD;
    QString FPathDosArquivosXSD;
    TKitMail* FMAIL = nullptr;
};
