#include "uEmissorEtiqueta.h"

#include <Cp1252.h>
#include <Currency.h>
#include <Dinheiro.h>
#include <SysUtils.h>
#include <uPrintingDevice.h>

#include <cmath>
#include <functional>

namespace uEmissorEtiqueta_impl {

const QByteArray CRLF("\r\n");

QString Aspas(const QString& Texto) { return u'"' + Texto + u'"'; }

// The description in two lines of 19 characters.
QString Linha1(const QString& Descricao) { return Descricao.mid(0, 19); }
QString Linha2(const QString& Descricao) { return Descricao.mid(19, 19); }

// The one place the data's price, a number in the bundle, becomes money.
Currency PrecoDe(const IBundle& Dados) { return Currency(Dados.GetFloat(QStringLiteral("PrecoVenda"))); }

QString TextoMoeda(Currency Preco) { return CurrToStrF(Preco, ffCurrency, 2); }

class TEtiquetaPreco : public IEtiqueta {
public:
    explicit TEtiquetaPreco(IConfigurationPtr Config) : FConfig(std::move(Config)), FDados(std::make_shared<TBundle>()) {}
    IBundle& GetDados() override { return *FDados; }

protected:
    QString Dado(const char* Chave) const { return FDados->GetStringDef(QLatin1String(Chave), QString()); }
    // A row of three labels of the product on PPLB; Coluna draws one at its left edge.
    void LinhaPPLB(IPrintingDevice& Destino, int Copias, const std::function<void(TImpressoraEtiqueta&, int)>& Coluna) {
        TImpressoraEtiquetaPPLB impressora(Destino);
        impressora.Inicializar();
        impressora.NovaEtiqueta();
        for (int c = 0; c < 3; ++c) Coluna(impressora, c);
        impressora.Imprimir(Copias);
    }

    IConfigurationPtr FConfig;
    IBundlePtr FDados;
};

// Two labels side by side in PPLA records, written directly.
class TEtiquetaPrecoPPLA : public TEtiquetaPreco {
public:
    using TEtiquetaPreco::TEtiquetaPreco;
    void Imprimir(IPrintingDevice& Destino, int Copias) override {
        const QByteArray stx(1, '\x02'), soh(1, '\x01');
        const QString empresa = Dado("NomeEmpresa"), descricao = Dado("DescProduto"), barras = Dado("CodBarras");
        const QByteArray registros[] = {
            stx + "n", stx + "M0500", stx + "O0220", stx + "V0", stx + "f220", stx + "SE", soh + "D", stx + "L",
            "D11", "PE", "A2",
            Cp1252::Encode(QStringLiteral("1911A0600820000") + empresa),
            Cp1252::Encode(QStringLiteral("1911A0600820198") + empresa),
            Cp1252::Encode(QStringLiteral("1911A0600700000") + descricao),
            Cp1252::Encode(QStringLiteral("1911A0600700198") + descricao),
            Cp1252::Encode(QStringLiteral("1a8304200250004") + barras),
            Cp1252::Encode(QStringLiteral("1911A0800110073") + barras),
            Cp1252::Encode(QStringLiteral("1a8304200250201") + barras),
            Cp1252::Encode(QStringLiteral("1911A0800110270") + barras),
            "Q" + QByteArray::number(Copias).rightJustified(4, '0'), "E"};
        for (const QByteArray& r : registros) Destino.Write(r + CRLF);
    }
};

// The standard label: company, description in two lines and the barcode with its number.
class TEtiquetaPrecoPPLB : public TEtiquetaPreco {
public:
    using TEtiquetaPreco::TEtiquetaPreco;
    void Imprimir(IPrintingDevice& Destino, int Copias) override {
        const QString empresa = Dado("NomeEmpresa"), descricao = Dado("DescProduto"), barras = Dado("CodBarras");
        LinhaPPLB(Destino, Copias, [&](TImpressoraEtiqueta& I, int C) {
            const int x = 70 + 254 * C;
            I.Texto(x, 20, 0, QStringLiteral("1"), 1, 1, QStringLiteral("N"), empresa);
            I.Texto(x, 40, 0, QStringLiteral("2"), 1, 1, QStringLiteral("N"), Linha1(descricao));
            I.Texto(x, 60, 0, QStringLiteral("2"), 1, 1, QStringLiteral("N"), Linha2(descricao));
            I.CodigoBarras(x, 80, 0, QStringLiteral("1"), 3, 5, 50, true, barras);
        });
    }
};

// The customers' layouts, offset by the station's deltas.
class TEtiquetaPrecoCliente : public TEtiquetaPreco {
public:
    enum TLayout { Ostravik, Sardelio, Fulgaro };
    TEtiquetaPrecoCliente(IConfigurationPtr Config, TLayout Layout) : TEtiquetaPreco(std::move(Config)), FLayout(Layout) {}

    void Imprimir(IPrintingDevice& Destino, int Copias) override {
        // Both deltas are required: a missing one fails before any byte is written.
        const int dx = FConfig->GetInteger(QStringLiteral("etiqueta.deltaX"));
        const int dy = FConfig->GetInteger(QStringLiteral("etiqueta.deltaY"));
        LinhaPPLB(Destino, Copias, [&](TImpressoraEtiqueta& I, int C) { Desenhar(I, dx + 254 * C, dy); });
    }

private:
    void Texto(TImpressoraEtiqueta& I, int X, int Y, const char* Fonte, const QString& T) {
        I.Texto(X, Y, 0, QLatin1String(Fonte), 1, 1, QStringLiteral("N"), T);
    }
    QString CodigoEtiqueta() const {
        switch (FConfig->GetIntegerDef(QStringLiteral("etiqueta.tipo_codigo"), 0)) {
            case 0: return Dado("Codigo");
            case 1: return Dado("CodBarras");
            default: return Dado("Referencia");
        }
    }
    QString Preco() const {
        const Currency preco = PrecoDe(*FDados);
        if (FConfig->GetBooleanDef(QStringLiteral("etiqueta.preco.mascarado"), true))
            return PrecoMascarado(preco);
        return QStringLiteral("%1").arg(TextoMoeda(preco), 10);
    }
    void Desenhar(TImpressoraEtiqueta& I, int X0, int Y0) {
        const QString empresa = FConfig->GetStringDef(QStringLiteral("empresa.nome"), QString());
        const QString descricao = Dado("DescProduto");
        if (FLayout == Ostravik) {
            Texto(I, X0, Y0 + 20, "1", empresa);
            Texto(I, X0, Y0 + 40, "2", Linha1(descricao));
            Texto(I, X0, Y0 + 60, "2", Linha2(descricao));
            Texto(I, X0, Y0 + 85, "2", Dado("Referencia"));
            Texto(I, X0, Y0 + 120, "4", TextoMoeda(PrecoDe(*FDados)));
            return;
        }
        const QString codigo = CodigoEtiqueta();
        Texto(I, X0, Y0 + 25, "1", empresa);
        Texto(I, X0, Y0 + 40, "2", Dado("Referencia"));
        Texto(I, X0, Y0 + 60, "1", Linha1(descricao));
        Texto(I, X0, Y0 + 75, "1", Linha2(descricao).trimmed());
        if (FConfig->GetBooleanDef(QStringLiteral("etiqueta.codbarras.imprimir"), true))
            I.CodigoBarras(X0, Y0 + 92, 0, FConfig->GetStringDef(QStringLiteral("etiqueta.codbarras.tipo"), QString()),
                           2, 4, 47, false, codigo);
        Texto(I, X0, Y0 + 145, FLayout == Fulgaro ? "3" : "2", codigo);
        const QString local = Dado("Localizacao").trimmed();
        if (FConfig->GetBooleanDef(QStringLiteral("etiqueta.localizacao.imprimir"), false) && !local.isEmpty())
            Texto(I, X0, Y0 + (FLayout == Fulgaro ? 170 : 165), "2", Dado("Localizacao"));
        if (FConfig->GetBooleanDef(QStringLiteral("etiqueta.preco.imprimir"), true))
            Texto(I, X0 + 70, Y0 + 185, "3", Preco());
    }

    TLayout FLayout;
};

}  // namespace uEmissorEtiqueta_impl

using namespace uEmissorEtiqueta_impl;

void TImpressoraEtiqueta::Imprimir(int Copias) { Escrever(QStringLiteral("P%1").arg(Copias).toLatin1() + CRLF); }

void TImpressoraEtiqueta::Escrever(const QByteArray& Bytes) { FDispositivo.Write(Bytes); }

void TImpressoraEtiqueta::Escrever(const QString& Texto) { FDispositivo.Write(Cp1252::Encode(Texto)); }

void TImpressoraEtiquetaPPLB::Inicializar() {
    for (const char* c : {"I8,A", "ZT", "JB", "S2", "D7"}) Escrever(QByteArray(c) + CRLF);
}

void TImpressoraEtiquetaPPLB::NovaEtiqueta() {
    Escrever(QByteArray("\n"));
    Escrever(QByteArray("N") + CRLF);
}

void TImpressoraEtiquetaPPLB::Texto(int X, int Y, int Rotacao, const QString& Fonte, int MultH, int MultV,
                                     const QString& Reverso, const QString& Texto) {
    Escrever(QStringLiteral("A%1,%2,%3,%4,%5,%6,%7,").arg(X).arg(Y).arg(Rotacao).arg(Fonte).arg(MultH).arg(MultV).arg(
                 Reverso) +
             Aspas(Texto) + QStringLiteral("\r\n"));
}

void TImpressoraEtiquetaPPLB::CodigoBarras(int X, int Y, int Rotacao, const QString& Tipo, int Estreita, int Larga,
                                            int Altura, bool ImprimirTexto, const QString& Dados) {
    Escrever(QStringLiteral("B%1,%2,%3,%4,%5,%6,%7,%8,")
                 .arg(X)
                 .arg(Y)
                 .arg(Rotacao)
                 .arg(Tipo)
                 .arg(Estreita)
                 .arg(Larga)
                 .arg(Altura)
                 .arg(ImprimirTexto ? QStringLiteral("B") : QStringLiteral("N")) +
             Aspas(Dados) + QStringLiteral("\r\n"));
}

IEtiquetaPtr TEtiquetasPrecoFactory::Criar(const IConfigurationPtr& Config) {
    switch (Config->GetInteger(QStringLiteral("etiqueta.modelo"))) {
        case 0: return std::make_shared<TEtiquetaPrecoPPLA>(Config);
        case 2: return std::make_shared<TEtiquetaPrecoCliente>(Config, TEtiquetaPrecoCliente::Ostravik);
        case 3: return std::make_shared<TEtiquetaPrecoCliente>(Config, TEtiquetaPrecoCliente::Sardelio);
        case 4: return std::make_shared<TEtiquetaPrecoCliente>(Config, TEtiquetaPrecoCliente::Fulgaro);
        default: return std::make_shared<TEtiquetaPrecoPPLB>(Config);
    }
}

QString PrecoMascarado(Currency Preco) {
    const qint64 centavos = AjustarDinheiro(Preco, 2, TRegraDinheiro::MeioAcima).Units() / 100;
    return QStringLiteral("S%1A%2")
        .arg(centavos / 100, 6, 10, QLatin1Char('0'))
        .arg(centavos % 100, 2, 10, QLatin1Char('0'));
}
