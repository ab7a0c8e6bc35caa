// Unit KitConsultaCNPJ: the company-number (CNPJ) look-up of the component
// kit. The registry screens ask an IConsultaCNPJ; TKitConsultaCNPJ asks
// BrasilAPI, a public service without a key, in its published layout:
//   GET /api/cnpj/v1/{14 digits}
//   200: a JSON object with, among others, "cnpj", "razao_social",
//        "nome_fantasia", "descricao_situacao_cadastral", "cep",
//        "descricao_tipo_logradouro", "logradouro", "numero", "complemento",
//        "bairro", "municipio", "uf", "ddd_telefone_1" (texts, or null);
//   404: the number is not registered.
//   (https://brasilapi.com.br/docs#tag/CNPJ)
#pragma once

#include <System.h>

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

// Every refusal of the look-up, with a Portuguese message for the user.
QD_DECLARE_EXCEPTION(EKitConsultaCNPJ, Exception)

// What the registries copy from the federal register.
struct TEmpresaCNPJ {
    QString CNPJ;
    QString Situacao;  // "ATIVA", "BAIXADA", ...
    QString RazaoSocial;
    QString Fantasia;
    QString CEP;  // digits
    QString Endereco;
    QString Numero;
    QString Complemento;
    QString Bairro;
    QString Cidade;
    QString UF;
    QString Telefone;
};

class IConsultaCNPJ {
public:
    virtual ~IConsultaCNPJ() = default;
    // The company of CNPJ (its 14 digits; other characters are dropped).
    // Raises EKitConsultaCNPJ when it has no answer to give.
    virtual TEmpresaCNPJ Consultar(const QString& CNPJ) = 0;
};
using IConsultaCNPJPtr = std::shared_ptr<IConsultaCNPJ>;

class TKitConsultaCNPJ : public IConsultaCNPJ {
public:
    // Scheme, host and optional port; "/api/cnpj/v1/<digits>" is added.
    QString Endereco = QStringLiteral("https://brasilapi.com.br");
    // PEM bundle of further trusted authorities; the system's store is always used.
    QString ArquivoCA;
    // Milliseconds for the whole look-up.
    int TimeOut = 10000;

    TEmpresaCNPJ Consultar(const QString& CNPJ) override;
};

// The body of a 200 answer, read whole: a JSON object whose fields above are
// texts or null ("cep" may be a number). Anything else raises
// EKitConsultaCNPJ naming the line and the field.
TEmpresaCNPJ LerRespostaCNPJ(const QByteArray& Corpo);

// The look-up the screens use: a TKitConsultaCNPJ unless the start-up or a
// test set another maker (an empty one restores the default).
using TFabricaConsultaCNPJ = std::function<IConsultaCNPJPtr()>;
void SetFabricaConsultaCNPJ(TFabricaConsultaCNPJ Fabrica);
IConsultaCNPJPtr NovaConsultaCNPJ();
