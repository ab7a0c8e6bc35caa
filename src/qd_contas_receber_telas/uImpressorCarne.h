// Unit uImpressorCarne: the carnê printers. A carnê is a booklet of payment
// coupons, one per receivable title, each with the customer's part ("Via
// Cliente") and the company's ("Via Empresa"). The printers take the carnê
// data object, a JSON object whose array "carnes" holds one coupon per
// element in print order (nome_empresa, cod_sacado, nome_sacado,
// data_emissao, data_vencto, num_doc, valor), and print it: the default
// model as a two-column report on a Windows printer, the thermal model as
// tagged text on a receipt printer with a roll.
#pragma once

#include <System.h>
#include <uAppCore.h>

#include <QJsonObject>
#include <QString>

#include <memory>

class TCustomImpressorCR {
public:
    explicit TCustomImpressorCR(const QJsonObject& Dados);
    virtual ~TCustomImpressorCR() = default;
    TCustomImpressorCR(const TCustomImpressorCR&) = delete;
    TCustomImpressorCR& operator=(const TCustomImpressorCR&) = delete;

    const QJsonObject& Dados() const { return FDados; }

    // The printing sequence, asked again while the user wants to retry when
    // no printer is installed at all. The default model previews
    // (Visualizar) or prints, or writes the PDF NomeArquivo (GerarArquivo);
    // the thermal model prints whatever they say.
    void Imprimir(bool Visualizar, bool GerarArquivo, const QString& NomeArquivo);

protected:
    virtual void IniciarDocumento();
    virtual void FinalizarDocumento();
    virtual void CancelarDocumento();
    virtual void AntesDeImprimir() {}
    virtual void ImprimirDocumento(bool Visualizar, bool GerarArquivo, const QString& NomeArquivo) = 0;
    // 10 characters per inch on a raw document in progress; the pass-through
    // line back to 0.
    virtual void DepoisDeImprimir();
    // ESC/P set-up: reset, draft, line spacing, pitch and page length.
    virtual void ConfigurarImpressora(bool Draft, bool Espacamento8, bool Condensado, int LinhasPagina, bool Rascunho);

private:
    QJsonObject FDados;
};

class TModeloImpressaoCarnePadrao : public TCustomImpressorCR {
public:
    using TCustomImpressorCR::TCustomImpressorCR;

protected:
    // The report runs its own document.
    void IniciarDocumento() override {}
    void FinalizarDocumento() override {}
    void CancelarDocumento() override {}
    void ImprimirDocumento(bool Visualizar, bool GerarArquivo, const QString& NomeArquivo) override;
};

class TCustomModeloBobinaTermica : public TCustomImpressorCR {
public:
    using TCustomImpressorCR::TCustomImpressorCR;

    // The tagged text of the whole booklet for a configuration.
    QString MontarTexto(IConfiguration& Configuracao) const;

protected:
    void IniciarDocumento() override {}
    void FinalizarDocumento() override {}
    void CancelarDocumento() override {}
    void ImprimirDocumento(bool Visualizar, bool GerarArquivo, const QString& NomeArquivo) override;
    // The receipt printer's settings bundle.
    virtual IConfigurationPtr CriarConfiguracao() = 0;
};

class TModeloCarneBobinaTermica : public TCustomModeloBobinaTermica {
public:
    using TCustomModeloBobinaTermica::TCustomModeloBobinaTermica;

protected:
    // The station's carnê printer: device, port, speed, spooler printer,
    // model, cut, lines fed at the end and copies.
    IConfigurationPtr CriarConfiguracao() override;
};

class TImpressorCarneFactory {
public:
    // 0 the default model, 1 the thermal one; any other model raises
    // uAppCore::EValidationError "Modelo de documento de recebimento não suportado".
    static std::unique_ptr<TCustomImpressorCR> CriarImpressor(int Modelo, const QJsonObject& Dados);
};

// The coupon of one title: dates as XML Schema date-times with the local
// offset, the document as number "/" instalment, the customer code with six digits.
QJsonObject MontarCarne(const QString& NomeEmpresa, int CodSacado, const QString& NomeSacado, TDateTime DataEmissao,
                        TDateTime DataVencto, const QString& Documento, const QString& Desdobramento, Currency Valor);
