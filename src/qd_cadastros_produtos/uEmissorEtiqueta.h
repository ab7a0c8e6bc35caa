// Unit uEmissorEtiqueta: the price labels of thermal label printers as the
// bytes their languages take (PPLB, ZPL, and PPLA for the two-across layout),
// written to an output device the caller has opened. Each piece of text is
// one write, byte for byte (Windows-1252); the device adds nothing.
#pragma once

#include <Currency.h>
#include <uAppCore.h>

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

class IPrintingDevice;

// A printer language: the set-up, the start of a label, a text field, a
// barcode field and the print command. X and Y are dots from the label's top
// left corner; Rotacao 0 to 3 (0 upright).
class TImpressoraEtiqueta {
public:
    explicit TImpressoraEtiqueta(IPrintingDevice& Dispositivo) : FDispositivo(Dispositivo) {}
    virtual ~TImpressoraEtiqueta() = default;

    virtual void Inicializar() {}
    virtual void NovaEtiqueta() {}
    virtual void Texto(int X, int Y, int Rotacao, const QString& Fonte, int MultH, int MultV, const QString& Reverso,
                       const QString& Texto) = 0;
    virtual void CodigoBarras(int X, int Y, int Rotacao, const QString& Tipo, int Estreita, int Larga, int Altura,
                              bool ImprimirTexto, const QString& Dados) = 0;
    // "P", the copies, CR LF.
    virtual void Imprimir(int Copias);

protected:
    void Escrever(const QByteArray& Bytes);
    void Escrever(const QString& Texto);

private:
    IPrintingDevice& FDispositivo;
};

class TImpressoraEtiquetaPPLB : public TImpressoraEtiqueta {
public:
    using TImpressoraEtiqueta::TImpressoraEtiqueta;
    void Inicializar() override;
    void NovaEtiqueta() override;
    void Texto(int X, int Y, int Rotacao, const QString& Fonte, int MultH, int MultV, const QString& Reverso,
               const QString& Texto) override;
    void CodigoBarras(int X, int Y, int Rotacao, const QString& Tipo, int Estreita, int Larga, int Altura,
                      bool ImprimirTexto, const QString& Dados) override;
};

// PPLA: only the print command; its field records are written by the
// layouts that speak it directly.
class TImpressoraEtiquetaPPLA : public TImpressoraEtiqueta {
public:
    using TImpressoraEtiqueta::TImpressoraEtiqueta;
    void Texto(int, int, int, const QString&, int, int, const QString&, const QString&) override {}
    void CodigoBarras(int, int, int, const QString&, int, int, int, bool, const QString&) override {}
};

class TImpressoraEtiquetaZPL : public TImpressoraEtiqueta {
public:
    using TImpressoraEtiqueta::TImpressoraEtiqueta;
    void NovaEtiqueta() override;
    // Fonte a number n is the letter 65 + n; Reverso "S" or "B" reverses the field.
    void Texto(int X, int Y, int Rotacao, const QString& Fonte, int MultH, int MultV, const QString& Reverso,
               const QString& Texto) override;
    // Tipo "1", "2", "3", "9" are Code 39, Code 128, EAN-13 and Codabar; any other goes as it is.
    void CodigoBarras(int X, int Y, int Rotacao, const QString& Tipo, int Estreita, int Larga, int Altura,
                      bool ImprimirTexto, const QString& Dados) override;
    // "^PQ" with the copies, then "^XZ".
    void Imprimir(int Copias) override;
};

// A label the caller fills through GetDados ("NomeEmpresa", "DescProduto",
// "CodBarras", "Referencia", "Codigo", "Localizacao" as text, "PrecoVenda"
// as a number) and prints as one whole job: a row of labels of the same
// product, Copias times. The same label may be filled and printed again.
class IEtiqueta {
public:
    virtual ~IEtiqueta() = default;
    virtual IBundle& GetDados() = 0;
    virtual void Imprimir(IPrintingDevice& Destino, int Copias) = 0;
};
using IEtiquetaPtr = std::shared_ptr<IEtiqueta>;

// The customers' layouts of one label's fields; TEtiquetaPrecoCliente draws
// them three across, the queued TEtiquetaCliente once in its column.
enum class TLayoutEtiqueta { Ostravik, Sardelio, Fulgaro };

// The price labels: Config as the factory got it, the data the caller fills.
class TEtiquetaPreco : public IEtiqueta {
public:
    explicit TEtiquetaPreco(IConfigurationPtr Config);
    IBundle& GetDados() override { return *FDados; }

protected:
    QString Dado(const char* Chave) const;
    // A row of three labels of the product on PPLB, Copias times; Coluna
    // draws one at its column.
    static void LinhaPPLB(IPrintingDevice& Destino, int Copias,
                          const std::function<void(TImpressoraEtiqueta&, int Coluna)>& Coluna);

    IConfigurationPtr FConfig;
    IBundlePtr FDados;
};

// Layout 0: two labels side by side in PPLA records, written directly.
class TEtiquetaPrecoPPLA : public TEtiquetaPreco {
public:
    using TEtiquetaPreco::TEtiquetaPreco;
    void Imprimir(IPrintingDevice& Destino, int Copias) override;
};

// Layout 1: company, description in two lines and the barcode with its
// number, three across in PPLB.
class TEtiquetaPrecoPPLB : public TEtiquetaPreco {
public:
    using TEtiquetaPreco::TEtiquetaPreco;
    void Imprimir(IPrintingDevice& Destino, int Copias) override;
};

// Any layout number the factory does not know: the standard label.
class TEtiquetaPrecoPadrao : public TEtiquetaPrecoPPLB {
public:
    using TEtiquetaPrecoPPLB::TEtiquetaPrecoPPLB;
};

// Layouts 2 to 4: the customer's label three across, offset by the
// station's deltas (required: without them nothing is written).
class TEtiquetaPrecoCliente : public TEtiquetaPreco {
public:
    TEtiquetaPrecoCliente(IConfigurationPtr Config, TLayoutEtiqueta Layout)
        : TEtiquetaPreco(std::move(Config)), FLayout(Layout) {}
    void Imprimir(IPrintingDevice& Destino, int Copias) override;

private:
    TLayoutEtiqueta FLayout;
};

// Layout 2: reference and the price in currency.
class TEtiquetaPrecoOstravik : public TEtiquetaPrecoCliente {
public:
    explicit TEtiquetaPrecoOstravik(IConfigurationPtr Config)
        : TEtiquetaPrecoCliente(std::move(Config), TLayoutEtiqueta::Ostravik) {}
};

// Layout 3: reference, barcode of the label code, location and masked price.
class TEtiquetaPrecoSardelio : public TEtiquetaPrecoCliente {
public:
    explicit TEtiquetaPrecoSardelio(IConfigurationPtr Config)
        : TEtiquetaPrecoCliente(std::move(Config), TLayoutEtiqueta::Sardelio) {}
};

// Layout 4: Sardelio's with a larger code and the location lower.
class TEtiquetaPrecoFulgaro : public TEtiquetaPrecoCliente {
public:
    explicit TEtiquetaPrecoFulgaro(IConfigurationPtr Config)
        : TEtiquetaPrecoCliente(std::move(Config), TLayoutEtiqueta::Fulgaro) {}
};

// The price labels' layouts read Config: "etiqueta.modelo", "etiqueta.deltaX"
// and "etiqueta.deltaY" (integers, required where read), "etiqueta.codbarras.tipo",
// "etiqueta.tipo_codigo" (0 code, 1 barcode, other reference),
// "etiqueta.codbarras.imprimir", "etiqueta.preco.imprimir",
// "etiqueta.preco.mascarado" (true by default), "etiqueta.localizacao.imprimir"
// (false by default) and "empresa.nome".
class TEtiquetasPrecoFactory {
public:
    // By "etiqueta.modelo": 0 two-across PPLA, 2 to 4 the customers' three-across
    // layouts, any other the standard three-across PPLB label.
    static IEtiquetaPtr Criar(const IConfigurationPtr& Config);
};

// A label of a row built three across: the caller fills GetDados (the keys
// above) and queues it; printing draws only its fields, 254 dots to the
// right per column, on the row the queue has started.
class TEtiqueta {
public:
    virtual ~TEtiqueta() = default;
    virtual IBundle& GetDados() = 0;
    virtual void Imprimir(TImpressoraEtiqueta& Impressora, int Coluna) = 0;
};
using TEtiquetaPtr = std::shared_ptr<TEtiqueta>;

// A queued label in a customer's layout.
class TEtiquetaCliente : public TEtiqueta {
public:
    TEtiquetaCliente(IConfigurationPtr Config, TLayoutEtiqueta Layout);
    IBundle& GetDados() override { return *FDados; }
    void Imprimir(TImpressoraEtiqueta& Impressora, int Coluna) override;

private:
    IConfigurationPtr FConfig;
    IBundlePtr FDados;
    TLayoutEtiqueta FLayout;
};

class TEtiquetaOstravik : public TEtiquetaCliente {
public:
    explicit TEtiquetaOstravik(IConfigurationPtr Config) : TEtiquetaCliente(std::move(Config), TLayoutEtiqueta::Ostravik) {}
};

class TEtiquetaSardelio : public TEtiquetaCliente {
public:
    explicit TEtiquetaSardelio(IConfigurationPtr Config) : TEtiquetaCliente(std::move(Config), TLayoutEtiqueta::Sardelio) {}
};

class TEtiquetaFulgaro : public TEtiquetaCliente {
public:
    explicit TEtiquetaFulgaro(IConfigurationPtr Config) : TEtiquetaCliente(std::move(Config), TLayoutEtiqueta::Fulgaro) {}
};

class TEtiquetasFactory {
public:
    // 2 the reference-and-currency layout, 3 the barcode layout, 4 and any
    // other that layout with a larger code; each reads "etiqueta.deltaX" and
    // "etiqueta.deltaY" (required) and the switches of the price labels' Config.
    static TEtiquetaPtr Criar(int Modelo, const IConfigurationPtr& Config);
};

// Queues labels and prints them three per row in the order added.
class TImpressorEtiquetas {
public:
    enum TProtocolo : quint8 { PPLA = 0, PPLB = 1, ZPL = 2 };

    // The same label Quantidade times; nothing for zero or less.
    void Adicionar(const TEtiquetaPtr& Etiqueta, int Quantidade);
    void SetProtocolo(quint8 Valor) { FProtocolo = Valor; }
    int Pendentes() const { return int(FLista.size()); }
    // The set-up once, then a row per three labels (a last row of one or two);
    // the queue is left empty. A protocol other than 1 and 2 speaks PPLA.
    void Imprimir(IPrintingDevice& Dispositivo);

private:
    QList<TEtiquetaPtr> FLista;
    quint8 FProtocolo = PPLB;
};

// A price as the customer layouts mask it: "S", the whole part in six digits
// at least, "A" for the decimal separator, two decimals (12,5: "S000012A50").
QString PrecoMascarado(Currency Preco);
