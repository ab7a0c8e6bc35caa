#include "uCFe_Util.h"

#include <KitXmlBase.h>
#include <SysUtils.h>
#include <uAppCoreExcecoes.h>

#include <QDir>
#include <QFile>

#include <libxml/xmlerror.h>
#include <libxml/xmlschemas.h>

#include <array>
#include <span>

namespace uCFe_Util_impl {

// A book is its codes in ordinal order: the values are 0, 1, 2 ... in step.
using TLivro = std::span<const QStringView>;

constexpr QStringView CodigosCSTICMS[] = {u"00", u"01", u"12", u"13", u"14", u"20", u"21", u"30",
                                          u"40", u"41", u"60", u"72", u"73", u"74", u"90"};
constexpr QStringView CodigosCSOSNEscrita[] = {u"0",   u"101", u"102", u"103", u"201", u"202",
                                               u"203", u"300", u"400", u"500", u"900"};
constexpr QStringView CodigosCSOSNLeitura[] = {u"",    u"101", u"102", u"103", u"201", u"202",
                                               u"203", u"300", u"400", u"500", u"900"};
constexpr QStringView CodigosCSTPISCOFINS[] = {u"01", u"02", u"03", u"04", u"05", u"06", u"07", u"08", u"09",
                                               u"49", u"50", u"51", u"52", u"53", u"54", u"55", u"56", u"60",
                                               u"61", u"62", u"63", u"64", u"65", u"66", u"67", u"70", u"71",
                                               u"72", u"73", u"74", u"75", u"98", u"99"};
constexpr QStringView CodigosMeioPagamento[] = {u"01", u"02", u"03", u"04", u"05", u"10", u"11", u"12",
                                                u"13", u"15", u"16", u"17", u"18", u"19", u"90", u"99"};
constexpr QStringView DescricoesMeioPagamento[] = {u"Dinheiro",
                                                   u"Cheque",
                                                   u"Cartão de Crédito",
                                                   u"Cartão de Débito",
                                                   u"Crédito Loja",
                                                   u"Vale Alimentação",
                                                   u"Vale Refeição",
                                                   u"Vale Presente",
                                                   u"Vale Combustível",
                                                   u"Boleto Bancário",
                                                   u"Depósito Bancário",
                                                   u"Pagamento Instantâneo (PIX)",
                                                   u"Transferência bancária, Carteira Digital",
                                                   u"Programa de fidelidade, Cashback, Crédito Virtual",
                                                   u"Sem pagamento",
                                                   u"Outros"};
constexpr QStringView CodigosAmbiente[] = {u"1", u"2"};
constexpr QStringView CodigosRateio[] = {u"S", u"N"};
constexpr QStringView CodigosRegra[] = {u"A", u"T"};
constexpr QStringView CodigosIncentivo[] = {u"1", u"2"};
constexpr QStringView CodigosOrigem[] = {u"0", u"1", u"2", u"3", u"4", u"5", u"6", u"7", u"8"};

// A value outside the book gives the empty text.
QString EnumeradoParaTexto(int Valor, TLivro Textos) {
    return Valor >= 0 && Valor < int(Textos.size()) ? Textos[Valor].toString() : QString();
}

// The last matching row wins; without a match, Padrao and Ok false.
int TextoParaEnumerado(bool& Ok, const QString& Texto, TLivro Textos, int Padrao = 0) {
    int resultado = -1;
    for (int i = 0; i < int(Textos.size()); ++i)
        if (Texto.compare(Textos[i], Qt::CaseInsensitive) == 0) resultado = i;
    Ok = resultado != -1;
    return Ok ? resultado : Padrao;
}

// What SanitizarTextoXml puts for each Windows-1252 character it changes; a
// character without an entry stays as it is.
QString Substituto(char16_t C) {
    switch (C) {
        case 9:
            return QStringLiteral("  ");
        case 10:
        case 13:
            return QString();
        case u'"':
            return QStringLiteral("&quot;");
        case u'#':
            return QStringLiteral(".");
        case u'&':
            return QStringLiteral("&amp;");
        case u'\'':
        case 0x00B4:
            return QStringLiteral("&#39;");
        case u'<':
            return QStringLiteral("&lt;");
        case u'>':
            return QStringLiteral("&gt;");
        case u'|':
            return QStringLiteral("/");
        case 0x0192:
            return QStringLiteral("f");  // ƒ
        case 0x2020:
            return QStringLiteral("+");  // †
        case 0x2030:
            return QStringLiteral(" ");  // ‰
        case 0x0160:
            return QStringLiteral("S");  // Š
        case 0x017D:
            return QStringLiteral("Z");  // Ž
        case 0x00AA:
            return QStringLiteral("a");  // ª
        case 0x00B0:
        case 0x00BA:
            return QStringLiteral("o");
        case 0x00C7:
            return QStringLiteral("C");
        case 0x00D0:
            return QStringLiteral("D");
        case 0x00D1:
            return QStringLiteral("N");
        case 0x00DD:
            return QStringLiteral("Y");
        case 0x00E7:
            return QStringLiteral("c");
        case 0x00FD:
        case 0x00FF:
            return QStringLiteral("y");
        default:
            break;
    }
    // The accented vowels in their Latin-1 runs; Å, å, æ, ð, ñ, ÷ and þ are not among them.
    struct TFaixa {
        char16_t De, Ate;
        char Letra;
    };
    static constexpr TFaixa faixas[] = {{0xC0, 0xC4, 'A'}, {0xC6, 0xC6, 'A'}, {0xC8, 0xCB, 'E'}, {0xCC, 0xCF, 'I'},
                                        {0xD2, 0xD6, 'O'}, {0xD8, 0xD8, 'O'}, {0xD9, 0xDC, 'U'}, {0xE0, 0xE4, 'a'},
                                        {0xE8, 0xEB, 'e'}, {0xEC, 0xEF, 'i'}, {0xF2, 0xF6, 'o'}, {0xF8, 0xF8, 'o'},
                                        {0xF9, 0xFC, 'u'}};
    for (const TFaixa& f : faixas)
        if (C >= f.De && C <= f.Ate) return QString(QChar(f.Letra));
    return QString(QChar(C));
}

void ColetarErro(void* Contexto, xmlErrorPtr Erro) {
    auto& erros = *static_cast<QStringList*>(Contexto);
    QString mensagem = QString::fromUtf8(Erro->message).trimmed();
    if (Erro->line > 0) mensagem = QStringLiteral("Linha %1: %2").arg(Erro->line).arg(mensagem);
    // The same fault met on several elements in a row is reported once.
    if (!mensagem.isEmpty() && (erros.isEmpty() || erros.last() != mensagem)) erros << mensagem;
}

}  // namespace uCFe_Util_impl

using namespace uCFe_Util_impl;

int TipoAmbienteParaCodigo(TTipoAmbienteCFe Valor) { return Valor == 0 ? 1 : 2; }

int RegimeTributarioParaCodigo(TRegimeTributarioCFe Valor) { return Valor == 0 ? 1 : 3; }

int RegimeISSQNParaCodigo(TRegimeISSQNCFe Valor) {
    if (Valor > riNenhum)
        throw uAppCore::EValidationError(QStringLiteral("Tipo de regime tributário não implementado"));
    return int(Valor) + 1;
}

QString RateioISSQNParaTexto(TRateioISSQNCFe Valor) { return Valor == 0 ? QStringLiteral("S") : QStringLiteral("N"); }

QString RegraCalculoParaTexto(TRegraCalculoCFe Valor) { return Valor == 0 ? QStringLiteral("A") : QStringLiteral("T"); }

QString OrigemParaTexto(TOrigemMercadoriaCFe Valor) {
    if (Valor > orig8)
        throw uAppCore::EValidationError(QStringLiteral("Tipo de origem da mercadoria não implementado"));
    return QString::number(int(Valor));
}

QString CSTICMSParaTexto(TCSTICMSCFe Valor) { return EnumeradoParaTexto(Valor, CodigosCSTICMS); }
QString CSOSNParaTexto(TCSOSNCFe Valor) { return EnumeradoParaTexto(Valor, CodigosCSOSNEscrita); }
QString CSTPISParaTexto(TCSTPISCFe Valor) { return EnumeradoParaTexto(Valor, CodigosCSTPISCOFINS); }
QString CSTCOFINSParaTexto(TCSTCOFINSCFe Valor) { return EnumeradoParaTexto(Valor, CodigosCSTPISCOFINS); }
QString IncentivoFiscalParaTexto(TIncentivoFiscalCFe Valor) { return EnumeradoParaTexto(Valor, CodigosIncentivo); }
QString MeioPagamentoParaTexto(TMeioPagamentoCFe Valor) { return EnumeradoParaTexto(Valor, CodigosMeioPagamento); }
QString DescricaoMeioPagamento(TMeioPagamentoCFe Valor) { return EnumeradoParaTexto(Valor, DescricoesMeioPagamento); }

TTipoAmbienteCFe TextoParaTipoAmbiente(bool& Ok, const QString& Texto) {
    return TTipoAmbienteCFe(TextoParaEnumerado(Ok, Texto, CodigosAmbiente));
}
TRegimeISSQNCFe TextoParaRegimeISSQN(bool& Ok, const QString& Texto) {
    // Read, "0" is the first row and stands for no special regime.
    static constexpr QStringView codigos[] = {u"1", u"2", u"3", u"4", u"5", u"6", u"0"};
    return TRegimeISSQNCFe(TextoParaEnumerado(Ok, Texto, codigos, riNenhum));
}
TRateioISSQNCFe TextoParaRateioISSQN(bool& Ok, const QString& Texto) {
    return TRateioISSQNCFe(TextoParaEnumerado(Ok, Texto, CodigosRateio));
}
TRegraCalculoCFe TextoParaRegraCalculo(bool& Ok, const QString& Texto) {
    return TRegraCalculoCFe(TextoParaEnumerado(Ok, Texto, CodigosRegra));
}
TOrigemMercadoriaCFe TextoParaOrigem(bool& Ok, const QString& Texto) {
    return TOrigemMercadoriaCFe(TextoParaEnumerado(Ok, Texto, CodigosOrigem));
}
TCSTICMSCFe TextoParaCSTICMS(bool& Ok, const QString& Texto) {
    return TCSTICMSCFe(TextoParaEnumerado(Ok, Texto, CodigosCSTICMS));
}
TCSOSNCFe TextoParaCSOSN(bool& Ok, const QString& Texto) {
    return TCSOSNCFe(TextoParaEnumerado(Ok, Texto, CodigosCSOSNLeitura));
}
TCSTPISCFe TextoParaCSTPIS(bool& Ok, const QString& Texto) {
    return TCSTPISCFe(TextoParaEnumerado(Ok, Texto, CodigosCSTPISCOFINS));
}
TCSTCOFINSCFe TextoParaCSTCOFINS(bool& Ok, const QString& Texto) {
    return TCSTCOFINSCFe(TextoParaEnumerado(Ok, Texto, CodigosCSTPISCOFINS));
}
TIncentivoFiscalCFe TextoParaIncentivoFiscal(bool& Ok, const QString& Texto) {
    return TIncentivoFiscalCFe(TextoParaEnumerado(Ok, Texto, CodigosIncentivo));
}
TMeioPagamentoCFe TextoParaMeioPagamento(bool& Ok, const QString& Texto) {
    return TMeioPagamentoCFe(TextoParaEnumerado(Ok, Texto, CodigosMeioPagamento));
}

QString SanitizarTextoXml(const QString& Texto) {
    QString resultado;
    resultado.reserve(Texto.size());
    for (QChar c : Texto) resultado += Substituto(c.unicode());
    return Trim(resultado);
}

QStringList ValidarXmlContraSchema(const QString& ArquivoXml, const QString& ArquivoSchema) {
    QStringList erros;
    xmlSchemaParserCtxtPtr ctxEsquema = xmlSchemaNewParserCtxt(QFile::encodeName(ArquivoSchema).constData());
    xmlSchemaSetParserStructuredErrors(ctxEsquema, ColetarErro, &erros);
    xmlSchemaPtr esquema = xmlSchemaParse(ctxEsquema);
    xmlSchemaFreeParserCtxt(ctxEsquema);
    if (!esquema)
        throw uAppCore::EValidationError(QStringLiteral("Esquema XML %1 inválido ou não encontrado: %2")
                                             .arg(QDir::toNativeSeparators(ArquivoSchema), erros.join(u'\n')));
    erros.clear();

    QFile arquivo(ArquivoXml);
    xmlDocPtr doc = nullptr;
    if (!arquivo.open(QIODevice::ReadOnly)) {
        erros << QStringLiteral("Arquivo XML %1 não pôde ser lido: %2")
                     .arg(QDir::toNativeSeparators(ArquivoXml), arquivo.errorString());
    } else {
        bool comDoctype = false;
        doc = LerXmlSemDoctype(arquivo.readAll(), nullptr, comDoctype);
        if (comDoctype)
            erros << MensagemXmlComDoctype();
        else if (!doc) {
            const xmlError* e = xmlGetLastError();
            erros << QStringLiteral("Arquivo XML %1 inválido (linha %2): %3")
                         .arg(QDir::toNativeSeparators(ArquivoXml))
                         .arg(e ? e->line : 0)
                         .arg(e ? QString::fromUtf8(e->message).trimmed() : QString());
        }
    }
    if (doc) {
        xmlSchemaValidCtxtPtr ctx = xmlSchemaNewValidCtxt(esquema);
        xmlSchemaSetValidStructuredErrors(ctx, ColetarErro, &erros);
        const int resultado = xmlSchemaValidateDoc(ctx, doc);
        xmlSchemaFreeValidCtxt(ctx);
        xmlFreeDoc(doc);
        // A negative result is libxml2's own failure: nothing was checked, so it cannot pass as valid.
        if (resultado < 0 && erros.isEmpty())
            erros << QStringLiteral("Falha interna ao validar o arquivo XML (libxml2 %1).").arg(resultado);
    }
    xmlSchemaFree(esquema);
    return erros;
}
