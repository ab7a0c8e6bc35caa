// The extrato of a CF-e SAT sale: the consumer's receipt as one text in the
// receipt markup, 56 characters wide, left to the printer models (or the PDF
// device) to render. It prints nothing itself.
#pragma once

#include <uAppCore.h>

#include <QString>

#include <memory>

class IStringBuilder;

namespace uCFe {
class TCFe;
}

class IExtratoCFe {
public:
    virtual ~IExtratoCFe() = default;
    // The live settings: a change reaches the next Gerar.
    virtual IConfigurationPtr GetConfiguracao() const = 0;
    virtual void SetConfiguracao(const IConfigurationPtr& Valor) = 0;
    virtual QString Gerar() = 0;
};
using IExtratoCFePtr = std::shared_ptr<IExtratoCFe>;

class TCustomExtratoCFe : public IExtratoCFe {
public:
    // The defaults of every key but "extrato.impressao.imprimir_code128_venda",
    // then the entries of Configuracao (may be null) over them.
    explicit TCustomExtratoCFe(const IConfigurationPtr& Configuracao);
    IConfigurationPtr GetConfiguracao() const override { return FConfiguracao; }
    void SetConfiguracao(const IConfigurationPtr& Valor) override { FConfiguracao = Valor; }

private:
    IConfigurationPtr FConfiguracao;
};

class TExtratoCFeVenda : public TCustomExtratoCFe {
public:
    // CFe is not owned and must outlive the receipt.
    TExtratoCFeVenda(const uCFe::TCFe& CFe, const IConfigurationPtr& Configuracao);
    // The builder is never cleared: a second call returns the first receipt
    // followed by another.
    QString Gerar() override;

private:
    void Cabecalho();
    void Consumidor();
    void Corpo();
    void Itens();
    void Pagamentos();
    void Rodape();

    const uCFe::TCFe& FCFe;  // not owned
    std::shared_ptr<IStringBuilder> FTexto;
};
