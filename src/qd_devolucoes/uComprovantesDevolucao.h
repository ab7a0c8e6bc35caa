// Unit uComprovantesDevolucao: the customer's vouchers of store credit. A
// voucher is built from a JSON document of its data into receipt-printer
// markup; that text is stored with the return, the credit movement or the
// refund, and a reprint hands the stored text to a printer unchanged, so the
// voucher of record never depends on data that changed later.
#pragma once

#include <dmConnection.h>
#include <uAppCore.h>
#include <uPergunta.h>

#include <System.h>

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class IComprovante {
public:
    virtual ~IComprovante() = default;
    virtual void GerarTexto(QString& Texto) = 0;
};
using IComprovantePtr = std::shared_ptr<IComprovante>;

// Members are addressed by dotted paths ("empresa.fantasia"); an absent one
// reads as empty text, zero or false, so a voucher is always produced.
class TCustomComprovante : public IComprovante {
public:
    const IConfigurationPtr& Configuracao() const { return FConfig; }

protected:
    // Config null: the cash desk's receipt printer settings.
    TCustomComprovante(QJsonObject Dados, IConfigurationPtr Config);

    QString Texto(const QString& Caminho) const;
    qint64 Inteiro(const QString& Caminho) const;
    double Numero(const QString& Caminho) const;
    bool Logico(const QString& Caminho) const;
    // The blank lines and the cut that end every voucher.
    void Finalizar(QStringList& Linhas) const;
    // Lines 1 to 4 of both vouchers: the company's names and address.
    void Cabecalho(QStringList& Linhas) const;

    QJsonObject FDados;
    IConfigurationPtr FConfig;
};

class TComprovanteCreditoPorDevolucao : public TCustomComprovante {
public:
    TComprovanteCreditoPorDevolucao(QJsonObject Dados, IConfigurationPtr Config)
        : TCustomComprovante(std::move(Dados), std::move(Config)) {}
    void GerarTexto(QString& Texto) override;
};

class TComprovanteRessarcimento : public TCustomComprovante {
public:
    TComprovanteRessarcimento(QJsonObject Dados, IConfigurationPtr Config)
        : TCustomComprovante(std::move(Dados), std::move(Config)) {}
    void GerarTexto(QString& Texto) override;
};

// "Não Informado" for a length other than 11 or 14; Mascarar keeps the
// first and last digits only.
QString FormatarDocumentoComprovante(const QString& CpfCnpj, bool Mascarar);

class IImpressorComprovante {
public:
    virtual ~IImpressorComprovante() = default;
    virtual bool Imprimir(const QString& Texto) = 0;
};
using IImpressorComprovantePtr = std::shared_ptr<IImpressorComprovante>;

// Errors never leave Imprimir: OnPergunta is asked whether to try again
// (nobody to ask gives up at the first error), and giving up returns false.
class TCustomImpressorComprovante : public IImpressorComprovante {
public:
    bool Imprimir(const QString& Texto) override;
    TPergunta OnPergunta;

protected:
    explicit TCustomImpressorComprovante(IConfigurationPtr Config) : FConfig(std::move(Config)) {}
    virtual bool DoImprimir(const QString& Texto) = 0;
    // Runs Tentativa until it succeeds or the user gives up on Alvo's error.
    bool ComRepeticao(const QString& Tipo, const QString& Alvo, const std::function<void()>& Tentativa);

    IConfigurationPtr FConfig;
};

class TImpressorComprovanteTermico : public TCustomImpressorComprovante {
public:
    explicit TImpressorComprovanteTermico(IConfigurationPtr Config)
        : TCustomImpressorComprovante(std::move(Config)) {}

protected:
    bool DoImprimir(const QString& Texto) override;
};

class TImpressorComprovantePdf : public TCustomImpressorComprovante {
public:
    TImpressorComprovantePdf(IConfigurationPtr Config, QString NomeArquivo)
        : TCustomImpressorComprovante(std::move(Config)), FNomeArquivo(std::move(NomeArquivo)) {}

protected:
    bool DoImprimir(const QString& Texto) override;

private:
    QString FNomeArquivo;
};

// The station's credit-voucher printer (ImpressoraComprovanteCredito).
IConfigurationPtr ConfiguracaoComprovanteCredito();

// The user's own folder of vouchers (AppDataLocation + "/extratos"), created
// when missing: never beside the program, which a user may not write to and
// every user of the computer may read.
QString PastaComprovantes();
// "<pasta>/<Prefixo>_<Numero in nine digits>.pdf" ("devolucao", "ressarcimento").
QString ArquivoComprovante(const QString& Prefixo, int Numero);

// Where the voucher of a saved return goes, as the destination dialog left it.
struct TDestinoComprovante {
    bool Termica = false;
    bool Pdf = false;
    bool EnviarEmail = false;
    QString Email;
};

// What became of it: the stored text, the PDF written (empty when none) and
// whether the e-mail went.
struct TComprovanteEmitido {
    QString Texto;
    QString ArquivoPdf;
    bool EmailEnviado = false;
};

namespace uComprovantesDevolucao {

// The "empresa" member of both vouchers: the company in use.
QJsonObject DadosEmpresa(TDBContext Ctx);

// The voucher document of a saved return, read in Ctx: its row, the credit
// it gave and the holder's balance, the session's user, the company in use,
// the two flags and its lines.
QJsonObject DadosCreditoPorDevolucao(TDBContext Ctx, int DevolucaoId, bool ImprimirSaldo, bool MascararCpfCnpj);

// Stores Texto with the return and its credit movement in a session of its
// own, committed here; any error rolls it back and is raised.
void GravarComprovante(int DevolucaoId, const QString& Texto);

// The e-mail of a return's voucher through the company's general account:
// subject "Comprovante de Crédito No.: <number>", the PDF the only
// attachment. Nothing is sent for a blank recipient or server; any failure
// becomes ESendMailException.
bool EnviarComprovantePorEmail(int NumeroDevolucao, const QString& Destinatario, const QString& ArquivoPdf);
QString CorpoEmailComprovante(int NumeroDevolucao, const QString& RazaoSocial, const QString& EmailEmpresa);

// The e-mail of the customer of a return (empty when none).
QString EmailClienteDevolucao(int DevolucaoId);

// The whole voucher step of a saved return: the document, the text (stored),
// then the thermal print, the PDF "devolucao_<number>.pdf" and the e-mail
// as Destino asks. OnPergunta gets the printers' retry questions.
TComprovanteEmitido EmitirComprovanteCreditoDevolucao(int DevolucaoId, const TDestinoComprovante& Destino,
                                                      bool ImprimirSaldo = true, bool MascararCpfCnpj = false,
                                                      const TPergunta& OnPergunta = {});

// What the operator is told once the voucher went out: the folder and file
// of the PDF, the address of the e-mail, or that either could not be made
// (empty when only the thermal printer was asked, which asks itself).
QString ResumoComprovante(const TDestinoComprovante& Destino, const TComprovanteEmitido& Emitido);

}  // namespace uComprovantesDevolucao

class ESendMailException : public Exception {
public:
    using Exception::Exception;
    QString ClassName() const override { return QStringLiteral("ESendMailException"); }
};
