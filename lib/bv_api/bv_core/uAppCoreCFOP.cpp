#include "uAppCoreCFOP.h"

#include "uAppCoreSQL.h"

#include <SysUtils.h>

#include <QLatin1StringView>

namespace uAppCoreCFOP_impl {

// The code lists as the fiscal tables of the program keep them.
constexpr char Vendas[] =
    "5101,5102,5103,5104,5105,5106,5109,5110,5111,5112,5113,5114,5115,5116,5117,5118,5119,5120,5122,5123,"
    "5251,5252,5253,5254,5255,5256,5257,5258,5401,5402,5403,5405,5551,5651,5652,5653,5654,5655,5656,5667,"
    "6101,6102,6103,6104,6105,6106,6107,6108,6109,6110,6111,6112,6113,6114,6115,6116,6117,6118,6119,6120,"
    "6122,6123,6251,6252,6253,6254,6255,6256,6257,6258,6401,6402,6403,6404,6405,6551,6651,6652,6653,6654,"
    "6655,6656,6667,7100,7101,7102,7105,7106,7127,7250,7251,7300,7301,7350,7358,7500,7501,7551,7651,7654,"
    "7667";
constexpr char VendasAssemelhadas[] =
    "5124,5125,5150,5151,5202,5205,5206,5207,5208,5408,5411,6124,6125,6150,6151,6202,6205,6206,6207,6208,"
    "6408,6411";
constexpr char Compras[] = "1551,1556,1651,1652,1653,2551,2556,2651,2652,2653,3101,3102,3126,3127,3128,3551,3556";
constexpr char DevolucoesEntrada[] =
    "1201,1202,1203,1204,1208,1209,1410,1411,1553,1660,1661,1662,1918,1919,2201,2202,2203,2204,2208,2209,"
    "2410,2411,2553,2660,2661,2662,2918,2919,3201,3202,3211,3503,3553";
constexpr char DevolucoesSaida[] =
    "5201,5202,5203,5204,5208,5209,5410,5411,5412,5413,5553,5555,5556,5660,5661,5662,5918,5919,6201,6202,"
    "6203,6204,6208,6209,6410,6411,6412,6413,6553,6555,6556,6660,6661,6662,6918,6919,7201,7202,7210,7211";
constexpr char TransferenciasEntrada[] =
    "1151,1152,1154,1408,1409,1552,1557,1658,1659,2151,2152,2154,2408,2409,2552,2557,2658,2659";
constexpr char TransferenciasSaida[] =
    "5151,5152,5154,5408,5409,5552,5557,5658,5659,6151,6152,6154,6408,6409,6552,6557,6658,6659";
constexpr char SubstituicaoTributaria[] =
    "1401,1403,1406,1407,1408,1409,1410,1411,1414,1415,1651,1652,1653,1658,1659,1660,1661,1662,1663,1664,"
    "2401,2403,2406,2407,2408,2409,2410,2411,2414,2415,2651,2652,2653,2658,2659,2660,2661,2662,2663,2664,"
    "5401,5402,5403,5405,5408,5409,5410,5411,5412,5413,5414,5415,5651,5652,5653,5654,5655,5656,5657,5658,"
    "5659,5660,5661,5662,5663,5664,5665,5666,5667,6401,6402,6403,6404,6408,6409,6410,6411,6412,6413,6414,"
    "6415,6651,6652,6653,6654,6655,6656,6657,6658,6659,6660,6661,6662,6663,6664,6665,6666,6667";
constexpr char UsoConsumo[] = "1407,1556,1557,2407,2556,2557,3556,5413,5556,5557,6413,6556,6557";
constexpr char AtivoImobilizado[] =
    "1406,1551,1552,1553,1554,1555,2406,2551,2552,2553,2554,2555,3551,3553,5551,5552,5553,5554,5555,6551,"
    "6552,6553,6554,6555";
constexpr char ServicosTransporteEntrada[] =
    "1350,2350,3350,1351,2351,3351,1352,2352,3352,1353,2353,3353,1354,2354,3354,1355,2355,3355,1356,2356,"
    "3356,1931,2931,1932,2932";
constexpr char ServicosTransporteSaida[] =
    "5350,6350,7350,5351,6351,5352,6352,5353,6353,5354,6354,5355,6355,5356,6356,5357,6357,7358";
constexpr char EntregaFutura[] = "5116,5117,6116,6117,5922,6922";

// Exact match of a whole entry: the code is searched with its commas around
// it, so a short code like "510" never matches part of "5101".
bool NaLista(const char* Lista, const QString& CFOP) {
    if (CFOP.isEmpty() || CFOP.contains(u',')) return false;
    const QString lista = u',' + QString::fromLatin1(Lista) + u',';
    return lista.contains(u',' + CFOP + u',');
}

QChar Primeiro(const QString& CFOP) { return CFOP.isEmpty() ? QChar() : CFOP.at(0); }

bool EntreTexto(const QString& CFOP, const char* De, const char* Ate) {
    return CFOP >= QLatin1StringView(De) && CFOP <= QLatin1StringView(Ate);
}

// Characters Inicio..Fim (1-based) as a number with CasasDecimais decimals,
// built from the integer so the result is the double nearest the decimal
// text, as the text conversion gives.
double ValorDosDigitos(const QString& Codigo, int Inicio, int Fim, int CasasDecimais) {
    const QString digitos = Copy(Codigo, Inicio, Fim - Inicio + 1);
    qint64 inteiro = 0;
    for (const QChar c : digitos) {
        if (c < u'0' || c > u'9') {
            const qsizetype corte = digitos.size() - CasasDecimais;
            const QString texto = digitos.left(corte) + FormatSettings.DecimalSeparator + digitos.mid(corte);
            throw EConvertError(Format(QStringLiteral("'%s' is not a valid floating point value"), {texto}));
        }
        inteiro = inteiro * 10 + (c.unicode() - u'0');
    }
    double divisor = 1;
    for (int i = 0; i < CasasDecimais; ++i) divisor *= 10;
    return double(inteiro) / divisor;
}

}  // namespace uAppCoreCFOP_impl

bool TCFOP::EhEntrada(const QString& CFOP) {
    const QChar c = uAppCoreCFOP_impl::Primeiro(CFOP);
    return c == u'1' || c == u'2' || c == u'3';
}

bool TCFOP::EhSaida(const QString& CFOP) {
    const QChar c = uAppCoreCFOP_impl::Primeiro(CFOP);
    return c == u'5' || c == u'6' || c == u'7';
}

bool TCFOP::CompativelComUF(const QString& CFOP, const QString& UFDestino, const QString& UFEmitente) {
    const QChar c = uAppCoreCFOP_impl::Primeiro(CFOP);
    if (c == u'3' || c == u'7') return UFDestino == QLatin1StringView("EX");
    if (c == u'1' || c == u'5') return UFDestino == UFEmitente;
    if (c == u'2' || c == u'6') return UFDestino != UFEmitente;
    return false;
}

bool TCFOP::EhVenda(const QString& CFOP) { return uAppCoreCFOP_impl::NaLista(uAppCoreCFOP_impl::Vendas, CFOP); }

std::unique_ptr<TStringList> TCFOP::CFOPsVenda() {
    auto lista = std::make_unique<TStringList>();
    for (const QString& codigo : QString::fromLatin1(uAppCoreCFOP_impl::Vendas).split(u',')) lista->Add(codigo);
    return lista;
}

QString TCFOP::CFOPsVendaTexto() {
    TConjuntoStrings conjunto(u',');
    conjunto.AddStrings(*CFOPsVenda());
    return conjunto.AsText(true);
}

bool TCFOP::EhVendaOuAssemelhada(const QString& CFOP) {
    return EhVenda(CFOP) || uAppCoreCFOP_impl::NaLista(uAppCoreCFOP_impl::VendasAssemelhadas, CFOP);
}

bool TCFOP::EhCompra(const QString& CFOP) {
    using uAppCoreCFOP_impl::EntreTexto;
    if (EntreTexto(CFOP, "1101", "1123") || EntreTexto(CFOP, "2101", "2123") || EntreTexto(CFOP, "1401", "1407") ||
        EntreTexto(CFOP, "2401", "2407"))
        return true;
    if (uAppCoreCFOP_impl::NaLista(uAppCoreCFOP_impl::Compras, CFOP)) return true;
    const QString grupo = CFOP.left(3);
    return grupo == QLatin1StringView("125") || grupo == QLatin1StringView("225") ||
           grupo == QLatin1StringView("325") || grupo == QLatin1StringView("365");
}

bool TCFOP::EhDevolucaoEntrada(const QString& CFOP) {
    return uAppCoreCFOP_impl::NaLista(uAppCoreCFOP_impl::DevolucoesEntrada, CFOP);
}

bool TCFOP::EhDevolucaoSaida(const QString& CFOP) {
    return uAppCoreCFOP_impl::NaLista(uAppCoreCFOP_impl::DevolucoesSaida, CFOP);
}

bool TCFOP::EhDevolucao(const QString& CFOP) { return EhDevolucaoEntrada(CFOP) || EhDevolucaoSaida(CFOP); }

bool TCFOP::EhTransferenciaEntrada(const QString& CFOP) {
    return uAppCoreCFOP_impl::NaLista(uAppCoreCFOP_impl::TransferenciasEntrada, CFOP);
}

bool TCFOP::EhTransferenciaSaida(const QString& CFOP) {
    return uAppCoreCFOP_impl::NaLista(uAppCoreCFOP_impl::TransferenciasSaida, CFOP);
}

bool TCFOP::EhTransferencia(const QString& CFOP) { return EhTransferenciaEntrada(CFOP) || EhTransferenciaSaida(CFOP); }

bool TCFOP::EhSubstituicaoTributaria(const QString& CFOP) {
    return uAppCoreCFOP_impl::NaLista(uAppCoreCFOP_impl::SubstituicaoTributaria, CFOP);
}

bool TCFOP::EhUsoConsumo(const QString& CFOP) {
    return uAppCoreCFOP_impl::NaLista(uAppCoreCFOP_impl::UsoConsumo, CFOP);
}

bool TCFOP::EhAtivoImobilizado(const QString& CFOP) {
    return uAppCoreCFOP_impl::NaLista(uAppCoreCFOP_impl::AtivoImobilizado, CFOP);
}

bool TCFOP::EhServicoTransporteEntrada(const QString& CFOP) {
    return uAppCoreCFOP_impl::NaLista(uAppCoreCFOP_impl::ServicosTransporteEntrada, CFOP);
}

bool TCFOP::EhServicoTransporteSaida(const QString& CFOP) {
    return uAppCoreCFOP_impl::NaLista(uAppCoreCFOP_impl::ServicosTransporteSaida, CFOP);
}

bool TCFOP::EhServicoTransporte(const QString& CFOP) {
    return EhServicoTransporteEntrada(CFOP) || EhServicoTransporteSaida(CFOP);
}

bool TCFOP::EhEntregaFutura(const QString& CFOP) {
    return uAppCoreCFOP_impl::NaLista(uAppCoreCFOP_impl::EntregaFutura, CFOP);
}

ICodBarrasInfoPtr TAnalisadorCodBarras::Analisar(const QString& Codigo, Byte TipoValor) {
    auto info = std::make_shared<TCodBarrasInfo>();
    info->SetInterno(Codigo.size() == 13 && Codigo.at(0) == u'2');
    info->SetValor(0);
    if (info->GetInterno()) {
        info->SetCodigo(Copy(Codigo, 2, 4));
        const bool ehPeso = TipoValor == 1;
        // Weight: kilograms 6-9 and grams 10-12; price: reais 6-10 and centavos 11-12.
        info->SetValor(uAppCoreCFOP_impl::ValorDosDigitos(Codigo, 6, 12, ehPeso ? 3 : 2));
        info->SetEhPeso(ehPeso);
    }
    return info;
}
