#include "uEmissaoEntrada.h"

#include <SysUtils.h>
#include <uAppCore.h>
#include <uAppCoreCFOP.h>

#include <cmath>

namespace EmissaoEntrada {

namespace {
const QString CFOPsDevolucaoVenda = QStringLiteral(
    "1201,1202,1203,1204,1208,1209,1410,1411,1553,1660,1661,1662,1918,1919,2201,2202,2203,2204,2208,2209,2410,2411,"
    "2553,2660,2661,2662,2918,2919,3201,3202,3211,3503,3553,");
const QString CFOPsTransferenciaEntrada = QStringLiteral(
    "1151,1152,1154,1408,1409,1552,1557,1658,1659,2151,2152,2154,2408,2409,2552,2557,2658,2659");

// A whole code of the list: "120" or "202" must not pass as a part of
// "1202".
bool NaLista(const QString& CFOP, const QString& Lista) {
    const QString c = CFOP.trimmed();
    return c.size() == 4 && Lista.split(u',').contains(c);
}
}  // namespace

TEntradaItem DecidirEntrada(bool Bloqueio, const QString& ATipo, const QString& CFOP, int SetorNota) {
    TEntradaItem e;
    e.Bloqueada = AguardaMarcacaoPrecos(Bloqueio, ATipo);
    e.Setor = SetorNota;
    const QString c = CFOP.trimmed();
    if (TCFOP::EhUsoConsumo(c)) {
        e.Setor = 4;
        e.Bloqueada = false;
    } else if (TCFOP::EhAtivoImobilizado(c)) {
        e.Setor = 5;
        e.Bloqueada = false;
    }
    return e;
}

bool AguardaMarcacaoPrecos(bool Bloqueio, const QString& ATipo) {
    return Bloqueio && (ATipo == QStringLiteral("02") || ATipo == QStringLiteral("06"));
}

Currency ComissaoDevolvida(double Qtde, double QtdeVendida, Currency ComissaoLinha) {
    if (QtdeVendida <= 0 || Qtde <= 0) return Currency(0);
    // Exact before one cut at the stored four decimals.
    return Proporcao(ComissaoLinha, Currency(Qtde), Currency(QtdeVendida), TRegraDinheiro::MeioAcima, 4);
}

bool EhCFOPDevolucaoVenda(const QString& CFOP) { return NaLista(CFOP, CFOPsDevolucaoVenda); }
bool EhCFOPTransferenciaEntrada(const QString& CFOP) { return NaLista(CFOP, CFOPsTransferenciaEntrada); }

QString CFOPDevolucaoVenda(const QString& CFOPDocumento) {
    const QString c = CFOPDocumento.trimmed();
    const QChar d = c.isEmpty() ? QChar() : c.at(0);
    if (c.size() != 4 || (d != u'5' && d != u'6' && d != u'7'))
        throw uAppCore::EValidationError(
            Format(QString::fromUtf8("O documento tem o CFOP \"%s\", que não é de saída. Não é possível carregá-lo "
                                     "para devolução."),
                   {c}));
    return QString::number(d.digitValue() - 4) + QStringLiteral("202");
}

bool QuantidadeDevolvivel(double Qtde, double Vendida, double Devolvida) {
    // Single precision, as the grid's quantity always compared.
    return float(Qtde) - float(Vendida - Devolvida) <= 0.001f;
}

QString MensagemQuantidadeInvalida(double Vendida, double Devolvida) {
    return Format(QString::fromUtf8("Quantidade informada inválida, deve ser menor ou igual a quantidade disponível "
                                    "(%.2f)."),
                  {Vendida - Devolvida});
}

}  // namespace EmissaoEntrada
