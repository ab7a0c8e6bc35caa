// Unit dmBoletos: receivable titles of kind B turned into the boleto
// component's titles and output as slips: printed, written as PDF or HTML, or
// sent by e-mail to the payer. The bank, the assignor (the current company
// with its collection agent), the payer (the customer), the own number, the
// value updated with interest and fine, the instructions and messages come
// from the stored title; nothing is written to the database.
#pragma once

#include <Currency.h>
#include <dmConnection.h>
#include <uPergunta.h>

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>

class TAgentesCobranca;
class TKitBoleto;
class TKitBoletoFCClass;
class TKitCedente;
class TKitMail;
class TKitMailSMTP;
class TKitTitulo;

class TBoletosKit {
public:
    enum TModoEmissao { meImprimir = 0, mePDF = 1, meHTML = 2, meEmail = 3 };

    // What the screens lend the slips: the layout that draws them and the
    // station's installed printers. Without them (a batch) every output is
    // refused with EQDPrintError.
    struct TTelas {
        std::function<std::unique_ptr<TKitBoletoFCClass>()> CriarLayout;
        std::function<QStringList()> Impressoras;
    };
    static void DefinirTelas(TTelas Telas);

    explicit TBoletosKit(TDBContext Ctx = TDBContext::Compartilhado());
    ~TBoletosKit();
    TBoletosKit(const TBoletosKit&) = delete;
    TBoletosKit& operator=(const TBoletosKit&) = delete;

    // Adds the current company's receivable Id as a slip; a title of another
    // kind than B is skipped.
    void AdicionarBoleto(int Id);
    // Outputs every slip added: 0 print (on the station's boleto printer,
    // which must be installed), 1 PDF, 2 HTML, 3 e-mail. False when
    // the output stopped: a missing logo not accepted, or an error told
    // through OnPergunta ("Imprimir Boleto").
    bool ImprimirBoletos(int Modo);

    // The caller's boxes: the missing-logo question and the error.
    TPergunta OnPergunta;
    // Where the bank logos are ("001.png" or "001.bmp"); the station's
    // "logos_bancos" folder unless set.
    QString PastaLogos;
    // Where the PDF and HTML files (and the e-mail's attachment) go; the
    // user's documents folder unless set. A name the last run left is kept
    // and the new file gets "(2)", "(3)" ...
    QString PastaArquivos;
    // The file the last PDF, HTML or e-mail output wrote.
    QString ArquivoGerado() const { return FArquivoGerado; }
    // The mail the slips go through; the company's boleto account unless set.
    void SetMail(TKitMail* Mail) { FMailExterno = Mail; }

    TKitBoleto& KitBoleto() { return *FKitBoleto; }
    // The layout the screens lent; EQDPrintError when there is none.
    TKitBoletoFCClass& Layout();

    // The collection type of the bank code; EValidationError for a bank the
    // system does not support.
    static int TipoCobrancaDoBanco(const QString& CodBanco);
    // The assignor: the current company with the agent's branch, account,
    // assignor code, agreement, modality, transmission code and kind of
    // wallet (the agent's current row).
    static void PreencherCedente(TKitCedente& Cedente, TAgentesCobranca& Agente);
    // A tax number of 11 digits as a CPF, of 14 as a CNPJ, anything else "".
    static QString CPFouCNPJ(const QString& Documento);

private:
    // The assignor code the bank reads in its slips and files: the agreement
    // for Sicoob, Bic and HSBC's CNR wallet, else the account and its digit.
    // EValidationError when such a bank's agent has no agreement.
    static QString CodigoCedente(const QString& CodBanco, const QString& Carteira, const QString& ContaComDigito,
                                 const QString& Convenio, const QString& NomeAgente);
    void Saida(int Modo);
    void EnviarEmail();

    TDBContext FCtx;
    std::unique_ptr<TKitBoleto> FKitBoleto;
    std::unique_ptr<TKitBoletoFCClass> FLayout;
    std::unique_ptr<TKitMailSMTP> FMail;
    std::unique_ptr<TAgentesCobranca> FAgentes;
    TKitMail* FMailExterno = nullptr;
    TKitTitulo* FUltimo = nullptr;
    QVariant FAgente;
    QString FCodBanco;
    QString FArquivoGerado;
};
