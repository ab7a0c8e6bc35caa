#include "uEmissorEtiqueta.h"

#include <Cp1252.h>
#include <Currency.h>
#include <Dinheiro.h>
#include <SysUtils.h>
#include <uPrintingDevice.h>

#include <QPoint>

#include <cmath>
#include <functional>

namespace uEmissorEtiqueta_impl {

const QByteArray CRLF("\r\n");

// Product data is text on the label, never a command: a control character
// (STX starts a PPLA command, CR or LF ends a record) prints as a blank.
QString SemControles(QString Texto) {
    for (QChar& c : Texto)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F) c = u' ';
    return Texto;
}

// PPLB data between double quotes, where a backslash makes the next
// character literal (Argox PPLB and EPL2 manuals: \" and \\).
QString Aspas(const QString& Texto) {
    QString t = SemControles(Texto);
    t.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\""));
    return u'"' + t + u'"';
}

// ZPL field data: "^" and "~" are the command prefixes, so data holding them
// (or the "_" that ^FH reads as its indicator) goes hex-escaped after ^FH.
QString DadosZPL(const QString& Texto) {
    QString t = SemControles(Texto);
    if (!t.contains(u'^') && !t.contains(u'~') && !t.contains(u'_')) return QStringLiteral("^FD") + t;
    t.replace(u'_', QStringLiteral("_5F")).replace(u'^', QStringLiteral("_5E")).replace(u'~', QStringLiteral("_7E"));
    return QStringLiteral("^FH^FD") + t;
}

// The description in two lines of 19 characters.
QString Linha1(const QString& Descricao) { return Descricao.mid(0, 19); }
QString Linha2(const QString& Descricao) { return Descricao.mid(19, 19); }

// The one place the data's price, a number in the bundle, becomes money.
Currency PrecoDe(const IBundle& Dados) { return Currency(Dados.GetFloat(QStringLiteral("PrecoVenda"))); }

QString TextoMoeda(Currency Preco) { return CurrToStrF(Preco, ffCurrency, 2); }

// The customers' layouts: where each field of one label goes, from its top
// left corner; the price labels draw it three times across, the queued
// labels once in their column.
using enum TLayoutEtiqueta;

class TDesenhoCliente {
public:
    TDesenhoCliente(const IConfiguration& Config, const IBundle& Dados, TLayoutEtiqueta Layout)
        : FConfig(Config), FDados(Dados), FLayout(Layout) {}

    // Both deltas are required: a missing one fails before any byte is written.
    static QPoint Origem(const IConfiguration& Config) {
        const int dx = Config.GetInteger(QStringLiteral("etiqueta.deltaX"));
        return {dx, Config.GetInteger(QStringLiteral("etiqueta.deltaY"))};
    }

    void Desenhar(TImpressoraEtiqueta& I, int X0, int Y0) const {
        const QString empresa = FConfig.GetStringDef(QStringLiteral("empresa.nome"), QString());
        const QString descricao = Dado("DescProduto");
        if (FLayout == Ostravik) {
            Texto(I, X0, Y0 + 20, "1", empresa);
            Texto(I, X0, Y0 + 40, "2", Linha1(descricao));
            Texto(I, X0, Y0 + 60, "2", Linha2(descricao));
            Texto(I, X0, Y0 + 85, "2", Dado("Referencia"));
            Texto(I, X0, Y0 + 120, "4", TextoMoeda(PrecoDe(FDados)));
            return;
        }
        const QString codigo = CodigoEtiqueta();
        Texto(I, X0, Y0 + 25, "1", empresa);
        Texto(I, X0, Y0 + 40, "2", Dado("Referencia"));
        Texto(I, X0, Y0 + 60, "1", Linha1(descricao));
        Texto(I, X0, Y0 + 75, "1", Linha2(descricao).trimmed());
        if (FConfig.GetBooleanDef(QStringLiteral("etiqueta.codbarras.imprimir"), true))
            I.CodigoBarras(X0, Y0 + 92, 0, FConfig.GetStringDef(QStringLiteral("etiqueta.codbarras.tipo"), QString()), 2,
                           4, 47, false, codigo);
        Texto(I, X0, Y0 + 145, FLayout == Fulgaro ? "3" : "2", codigo);
        const QString local = Dado("Localizacao").trimmed();
        if (FConfig.GetBooleanDef(QStringLiteral("etiqueta.localizacao.imprimir"), false) && !local.isEmpty())
            Texto(I, X0, Y0 + (FLayout == Fulgaro ? 170 : 165), "2", Dado("Localizacao"));
        if (FConfig.GetBooleanDef(QStringLiteral("etiqueta.preco.imprimir"), true))
            Texto(I, X0 + 70, Y0 + 185, "3", Preco());
    }

private:
    QString Dado(const char* Chave) const { return FDados.GetStringDef(QLatin1String(Chave), QString()); }
    static void Texto(TImpressoraEtiqueta& I, int X, int Y, const char* Fonte, const QString& T) {
        I.Texto(X, Y, 0, QLatin1String(Fonte), 1, 1, QStringLiteral("N"), T);
    }
    QString CodigoEtiqueta() const {
        switch (FConfig.GetIntegerDef(QStringLiteral("etiqueta.tipo_codigo"), 0)) {
            case 0: return Dado("Codigo");
            case 1: return Dado("CodBarras");
            default: return Dado("Referencia");
        }
    }
    QString Preco() const {
        const Currency preco = PrecoDe(FDados);
        if (FConfig.GetBooleanDef(QStringLiteral("etiqueta.preco.mascarado"), true)) return PrecoMascarado(preco);
        return QStringLiteral("%1").arg(TextoMoeda(preco), 10);
    }

    const IConfiguration& FConfig;
    const IBundle& FDados;
    TLayoutEtiqueta FLayout;
};

// ZPL's letters for the orientation and the barcode kinds.
QString OrientacaoZPL(int Rotacao) {
    static const char* const letras[] = {"N", "R", "I", "B"};
    return QLatin1String(Rotacao >= 0 && Rotacao <= 3 ? letras[Rotacao] : "N");
}

QString FonteZPL(const QString& Fonte) {
    bool numero = false;
    const int n = Fonte.toInt(&numero);
    return numero ? QString(QChar(65 + n)) : Fonte;
}

QString TipoBarrasZPL(const QString& Tipo) {
    if (Tipo == u"1") return QStringLiteral("3");
    if (Tipo == u"2") return QStringLiteral("C");
    if (Tipo == u"3") return QStringLiteral("E");
    if (Tipo == u"9") return QStringLiteral("A");
    return Tipo;
}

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

TEtiquetaPreco::TEtiquetaPreco(IConfigurationPtr Config)
    : FConfig(std::move(Config)), FDados(std::make_shared<TBundle>()) {}

QString TEtiquetaPreco::Dado(const char* Chave) const { return FDados->GetStringDef(QLatin1String(Chave), QString()); }

void TEtiquetaPreco::LinhaPPLB(IPrintingDevice& Destino, int Copias,
                               const std::function<void(TImpressoraEtiqueta&, int)>& Coluna) {
    TImpressoraEtiquetaPPLB impressora(Destino);
    impressora.Inicializar();
    impressora.NovaEtiqueta();
    for (int c = 0; c < 3; ++c) Coluna(impressora, c);
    impressora.Imprimir(Copias);
}

void TEtiquetaPrecoPPLA::Imprimir(IPrintingDevice& Destino, int Copias) {
    const QByteArray stx(1, '\x02'), soh(1, '\x01');
    const QString empresa = SemControles(Dado("NomeEmpresa")), descricao = SemControles(Dado("DescProduto")),
                  barras = SemControles(Dado("CodBarras"));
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

void TEtiquetaPrecoPPLB::Imprimir(IPrintingDevice& Destino, int Copias) {
    const QString empresa = Dado("NomeEmpresa"), descricao = Dado("DescProduto"), barras = Dado("CodBarras");
    LinhaPPLB(Destino, Copias, [&](TImpressoraEtiqueta& I, int C) {
        const int x = 70 + 254 * C;
        I.Texto(x, 20, 0, QStringLiteral("1"), 1, 1, QStringLiteral("N"), empresa);
        I.Texto(x, 40, 0, QStringLiteral("2"), 1, 1, QStringLiteral("N"), Linha1(descricao));
        I.Texto(x, 60, 0, QStringLiteral("2"), 1, 1, QStringLiteral("N"), Linha2(descricao));
        I.CodigoBarras(x, 80, 0, QStringLiteral("1"), 3, 5, 50, true, barras);
    });
}

void TEtiquetaPrecoCliente::Imprimir(IPrintingDevice& Destino, int Copias) {
    const QPoint o = TDesenhoCliente::Origem(*FConfig);
    const TDesenhoCliente desenho(*FConfig, *FDados, FLayout);
    LinhaPPLB(Destino, Copias, [&](TImpressoraEtiqueta& I, int C) { desenho.Desenhar(I, o.x() + 254 * C, o.y()); });
}

TEtiquetaCliente::TEtiquetaCliente(IConfigurationPtr Config, TLayoutEtiqueta Layout)
    : FConfig(std::move(Config)), FDados(std::make_shared<TBundle>()), FLayout(Layout) {}

void TEtiquetaCliente::Imprimir(TImpressoraEtiqueta& Impressora, int Coluna) {
    const QPoint o = TDesenhoCliente::Origem(*FConfig);
    TDesenhoCliente(*FConfig, *FDados, FLayout).Desenhar(Impressora, o.x() + 254 * Coluna, o.y());
}

IEtiquetaPtr TEtiquetasPrecoFactory::Criar(const IConfigurationPtr& Config) {
    switch (Config->GetInteger(QStringLiteral("etiqueta.modelo"))) {
        case 0: return std::make_shared<TEtiquetaPrecoPPLA>(Config);
        case 1: return std::make_shared<TEtiquetaPrecoPPLB>(Config);
        case 2: return std::make_shared<TEtiquetaPrecoOstravik>(Config);
        case 3: return std::make_shared<TEtiquetaPrecoSardelio>(Config);
        case 4: return std::make_shared<TEtiquetaPrecoFulgaro>(Config);
        default: return std::make_shared<TEtiquetaPrecoPadrao>(Config);
    }
}

void TImpressoraEtiquetaZPL::NovaEtiqueta() { Escrever(QByteArray("^XA\n")); }

void TImpressoraEtiquetaZPL::Texto(int X, int Y, int Rotacao, const QString& Fonte, int MultH, int MultV,
                                    const QString& Reverso, const QString& Texto) {
    const QString reverso = Reverso.toUpper();
    Escrever(QStringLiteral("^FO%1,%2^A%3%4,%5,%6").arg(X).arg(Y).arg(FonteZPL(Fonte), OrientacaoZPL(Rotacao)).arg(MultV).arg(
                 MultH) +
             (reverso == u"S" || reverso == u"B" ? QStringLiteral("^FR") : QString()) + DadosZPL(Texto) +
             QStringLiteral("^FS\n"));
}

void TImpressoraEtiquetaZPL::CodigoBarras(int X, int Y, int Rotacao, const QString& Tipo, int Estreita, int Larga,
                                           int Altura, bool ImprimirTexto, const QString& Dados) {
    // The ratio is a rate, one decimal with a point whatever the locale.
    const QString razao = Estreita <= 0 ? QStringLiteral("2.0") : QString::number(double(Larga) / Estreita, 'f', 1);
    Escrever(QStringLiteral("^BY%1,%2,%3^FO%4,%5^B%6%7,%8,%9,N")
                 .arg(Estreita)
                 .arg(razao)
                 .arg(Altura)
                 .arg(X)
                 .arg(Y)
                 .arg(TipoBarrasZPL(Tipo), OrientacaoZPL(Rotacao))
                 .arg(Altura)
                 .arg(ImprimirTexto ? QStringLiteral("Y") : QStringLiteral("N")) +
             DadosZPL(Dados) + QStringLiteral("^FS\n"));
}

void TImpressoraEtiquetaZPL::Imprimir(int Copias) {
    Escrever(QStringLiteral("^PQ%1,1,1,Y\n").arg(Copias).toLatin1());
    Escrever(QByteArray("^XZ\n"));
}

TEtiquetaPtr TEtiquetasFactory::Criar(int Modelo, const IConfigurationPtr& Config) {
    switch (Modelo) {
        case 2: return std::make_shared<TEtiquetaOstravik>(Config);
        case 3: return std::make_shared<TEtiquetaSardelio>(Config);
        default: return std::make_shared<TEtiquetaFulgaro>(Config);
    }
}

void TImpressorEtiquetas::Adicionar(const TEtiquetaPtr& Etiqueta, int Quantidade) {
    for (int i = 0; i < Quantidade; ++i) FLista.append(Etiqueta);
}

void TImpressorEtiquetas::Imprimir(IPrintingDevice& Dispositivo) {
    std::unique_ptr<TImpressoraEtiqueta> impressora;
    switch (FProtocolo) {
        case PPLB: impressora = std::make_unique<TImpressoraEtiquetaPPLB>(Dispositivo); break;
        case ZPL: impressora = std::make_unique<TImpressoraEtiquetaZPL>(Dispositivo); break;
        default: impressora = std::make_unique<TImpressoraEtiquetaPPLA>(Dispositivo); break;
    }
    impressora->Inicializar();
    while (!FLista.isEmpty()) {
        impressora->NovaEtiqueta();
        for (int coluna = 0; coluna < 3 && !FLista.isEmpty(); ++coluna) {
            FLista.first()->Imprimir(*impressora, coluna);
            FLista.removeFirst();
        }
        impressora->Imprimir(1);
    }
}

QString PrecoMascarado(Currency Preco) {
    const qint64 centavos = AjustarDinheiro(Preco, 2, TRegraDinheiro::MeioAcima).Units() / 100;
    return QStringLiteral("S%1A%2")
        .arg(centavos / 100, 6, 10, QLatin1Char('0'))
        .arg(centavos % 100, 2, 10, QLatin1Char('0'));
}
