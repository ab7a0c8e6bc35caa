/*
 * Prints payment booklets from a JSON object, either as the Ulmo report or as marked text for a
 * thermal roll. MontarCarne builds the JSON of one booklet entry, and the factory picks the model
 * for a number. Imprimir then runs the fixed sequence of opening, preparing, printing, restoring
 * and closing, and cancels on any exception. The thermal model writes its text once from the
 * "carnes" array and sends it as many times as the configuration asks.
 */
#include "uImpressorCarne.h"

#include "repCarnesUlmo.h"
#include "uFormulariosReceber.h"

#include <DateUtils.h>
#include <Math.h>
#include <MessageHook.h>
#include <Passthru.h>
#include <SysUtils.h>
#include <dmConfig.h>
#include <dmConfigImpressoras.h>
#include <uAppCoreLogger.h>
#include <uImpressoraRaw.h>
#include <uPosPrinter.h>
#include <uPrintingDevice.h>

#include <QDateTime>
#include <QJsonArray>

namespace uImpressorCarne_impl {

// A missing or malformed field gives an invalid date, which DataCurta turns into empty text rather
// than an error.
QDateTime DataJson(const QJsonObject& Carne, const char* Campo) {
    return QDateTime::fromString(Carne.value(QLatin1String(Campo)).toString(), Qt::ISODateWithMs);
}

// The stored moment is converted to the station's zone before the day is taken.
// "2024-03-10T00:00:00.000-03:00" prints 10/03/2024 at -03:00, but 09/03/2024 on a station set to
// -04:00.
QString DataCurta(const QJsonObject& Carne, const char* Campo) {
    return DataJson(Carne, Campo).toLocalTime().toString(QStringLiteral("dd/MM/yyyy"));
}

// "%-N.Ns": Texto padded or cut to N.
QString Ajustar(const QString& Texto, int N) { return Texto.left(N).leftJustified(N); }
// Cuts from the right like Ajustar, keeping the first N characters, and pads on the left so that
// figures line up.
QString AjustarDireita(const QString& Texto, int N) { return Texto.left(N).rightJustified(N); }

}  // namespace uImpressorCarne_impl

using namespace uImpressorCarne_impl;
using uFormulariosReceber::Bytes;

TCustomImpressorCR::TCustomImpressorCR(const QJsonObject& Dados) : FDados(Dados) {}

void TCustomImpressorCR::IniciarDocumento() { Printer().BeginDoc(); }
void TCustomImpressorCR::FinalizarDocumento() { Printer().EndDoc(); }
void TCustomImpressorCR::CancelarDocumento() { Printer().Abort(); }

void TCustomImpressorCR::DepoisDeImprimir() {
    // Neither model opens a raw document; the pitch goes only to one in progress.
    if (Printer().Printing()) PassthruWrite(Bytes({0x1B, 0x50, 0x12}));
    SetPassthruRow(0);
}

// Builds the ESC/P set-up as one block and sends it in a single write. Rascunho has no effect;
// Draft is what selects draft quality.
void TCustomImpressorCR::ConfigurarImpressora(bool Draft, bool Espacamento8, bool Condensado, int LinhasPagina,
                                              bool Rascunho) {
    Q_UNUSED(Rascunho);
    // The reset comes first because it would undo every setting sent before it.
    QByteArray b = Bytes({0x1B, 0x40});
    if (Draft) b += Bytes({0x1B, 0x78, 0x00});
    // 1/8-inch or 1/6-inch lines. This must precede the page length, which the printer measures in
    // lines of the current spacing.
    b += Espacamento8 ? Bytes({0x1B, 0x30}) : Bytes({0x1B, 0x32});
    // Cancels the skip over the perforation, selects 10 characters per inch, then turns condensed
    // print on (0x0F) or off (0x12).
    b += Bytes({0x1B, 0x4F, 0x1B, 0x50, Condensado ? 0x0F : 0x12});
    // The length travels as one byte; zero or less leaves the printer's own page length.
    if (LinhasPagina > 0) b += Bytes({0x1B, 0x43, LinhasPagina});
    PassthruWrite(b);
}

// Asks again for as long as no printer is installed; any answer but Yes returns quietly, with no
// document opened. Whatever fails after IniciarDocumento cancels the document and reaches the
// caller.
void TCustomImpressorCR::Imprimir(bool Visualizar, bool GerarArquivo, const QString& NomeArquivo) {
    for (;;) {
        if (!Printer().Printers().isEmpty()) break;
        if (MessageBox(QStringLiteral("Não há nenhuma impressora instalada. Deseja tentar novamente?"),
                       QStringLiteral("Erro de impressão"), MB_YESNO | MB_ICONQUESTION) != IDYES)
            return;
    }
    // Kept so that a model may switch printers while printing; the selection is put back once the
    // document is closed.
    const int indice = Printer().PrinterIndex();
    IniciarDocumento();
    try {
        AntesDeImprimir();
        ImprimirDocumento(Visualizar, GerarArquivo, NomeArquivo);
        DepoisDeImprimir();
        FinalizarDocumento();
    } catch (...) {
        CancelarDocumento();
        throw;
    }
    Printer().SetPrinterIndex(indice);
}

void TModeloImpressaoCarnePadrao::ImprimirDocumento(bool Visualizar, bool GerarArquivo, const QString& NomeArquivo) {
    GetLogger()->Info(QStringLiteral("Imprimindo Carnê Modelo: Padrão (Ulmo)"));
    // Thrown inside Imprimir's sequence, so the document already started is cancelled.
    if (Dados().isEmpty())
        throw uAppCore::EValidationError(QStringLiteral("Erro: Nenhum dado foi informado para gerar os carnês"));
    TqrCarnesUlmo::Imprimir(Dados(), Visualizar, NomeArquivo, GerarArquivo);
}

// Writes two copies of each booklet entry, one for the customer and one for the company. Every
// boxed row is 48 columns wide without its tags: a labelled row is 2 + 8 + 1 + 35 + 2, and the
// table's cells of 11, 10, 10 and 12 plus five borders give the same. Changing one width means
// changing the others.
QString TCustomModeloBobinaTermica::MontarTexto(IConfiguration& Configuracao) const {
    const QJsonArray carnes = Dados().value(QStringLiteral("carnes")).toArray();
    const bool guilhotina = Configuracao.GetBooleanDef(QStringLiteral("impressao.ativar_guilhotina"), false);
    const QString borda = QStringLiteral("<ae>+----------------------------------------------+");
    const QString tabela = QStringLiteral("+-----------+----------+----------+------------+");
    const auto linha = [](const QString& Rotulo, const QString& Valor) {
        return QStringLiteral("| <n>%1</n> %2 |").arg(Ajustar(Rotulo, 8), Ajustar(Valor, 35));
    };
    QStringList l;
    const int n = int(carnes.size());
    for (int i = 0; i < n; ++i) {
        const QJsonObject c = carnes[i].toObject();
        // The 42 characters here are cut again to 35 by linha, so the code and dash take up part
        // of the room for the name.
        const QString sacado = Ajustar(
            c.value(QStringLiteral("cod_sacado")).toString() + QLatin1Char('-') + c.value(QStringLiteral("nome_sacado")).toString(),
            42);
        const QString empresa = Ajustar(c.value(QStringLiteral("nome_empresa")).toString(), 42);
        const QString valor =
            FormatFloat(QStringLiteral("###,##0.00"), c.value(QStringLiteral("valor")).toDouble());
        // The instalment number is the entry's place in the array, not a stored field: three
        // entries print 1/3, 2/3 and 3/3. Their order in the JSON therefore matters.
        const QString parcela = QStringLiteral("%1/%2").arg(i + 1).arg(n);
        // Captures this entry's values by reference, so it must be called within the same pass of
        // the loop. Each copy ends with a border but does not start with one; the caller adds it.
        const auto via = [&](const QString& Nome) {
            l << QStringLiteral("| <n>%1</n> |").arg(Ajustar(empresa, 44)) << borda
              << linha(QStringLiteral("Sacado :"), sacado)
              << linha(QStringLiteral("No Doc.:"), c.value(QStringLiteral("num_doc")).toString())
              << linha(QStringLiteral("Emissão:"), DataCurta(c, "data_emissao"))
              << linha(QStringLiteral("Vencto.:"), DataCurta(c, "data_vencto")) << tabela
              << QStringLiteral("| <n>    Valor | (+)Juros | (+)Multa |   (=)Total </n>|") << tabela
              << QStringLiteral("| %1 |          |          |            |").arg(AjustarDireita(valor, 9)) << tabela
              << QStringLiteral("| <n>%1 %2</n> %3 |")
                     .arg(Ajustar(Nome, 27), AjustarDireita(QStringLiteral("Parcela  :"), 10), AjustarDireita(parcela, 5))
              << borda;
        };
        l << QStringLiteral("<fa>") + borda;
        via(QStringLiteral("Via Cliente"));
        l << borda;
        via(QStringLiteral("Via Empresa"));
        l << QString();
        if (guilhotina) l << QStringLiteral("<gui>");
        l << QString();
    }
    // The blank lines feed the paper after the last entry, three unless configured.
    const int avancar = Configuracao.GetIntegerDef(QStringLiteral("impressao.qtde_linhas_avancar"), 3);
    for (int i = 0; i < avancar; ++i) l << QString();
    if (guilhotina) l << QStringLiteral("<gui>");
    return l.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

// Always goes to the printer: preview and file output are ignored here. A configured count of zero
// or less sends nothing.
void TCustomModeloBobinaTermica::ImprimirDocumento(bool Visualizar, bool GerarArquivo, const QString& NomeArquivo) {
    Q_UNUSED(Visualizar);
    Q_UNUSED(GerarArquivo);
    Q_UNUSED(NomeArquivo);
    GetLogger()->Info(QStringLiteral("Imprimindo Carnê Modelo: Bobina Térmica"));
    const IConfigurationPtr config = CriarConfiguracao();
    const QString texto = MontarTexto(*config);
    const int vias = config->GetIntegerDef(QStringLiteral("impressao.qtde_vias"), 1);
    for (int i = 0; i < vias; ++i) ImprimirTextoMarcado(*config, texto);
}

// Adds the booklet settings to the device's own configuration. The keys must match those read by
// MontarTexto and ImprimirDocumento, where a misspelt one would silently fall back to no cutter, 3
// lines or 1 copy.
IConfigurationPtr TModeloCarneBobinaTermica::CriarConfiguracao() {
    const TImpressoraCarneConfig& carne = GetLocalConfig().ImpressoraCarne();
    IConfigurationPtr config = carne.CriarConfiguracaoDispositivo();
    config->SetBoolean(QStringLiteral("impressao.ativar_guilhotina"), carne.GetAtivarGuilhotina());
    config->SetInteger(QStringLiteral("impressao.qtde_linhas_avancar"), carne.GetQtdeLinhasAvancar());
    config->SetInteger(QStringLiteral("impressao.qtde_vias"), carne.GetQtdeVias());
    return config;
}

std::unique_ptr<TCustomImpressorCR> TImpressorCarneFactory::CriarImpressor(int Modelo, const QJsonObject& Dados) {
    switch (Modelo) {
        case 0: return std::make_unique<TModeloImpressaoCarnePadrao>(Dados);
        case 1: return std::make_unique<TModeloCarneBobinaTermica>(Dados);
        default:
            throw uAppCore::EValidationError(QStringLiteral("Modelo de documento de recebimento não suportado"));
    }
}

// Builds one entry in the form the thermal model reads. The customer code is padded to six digits,
// so 123 becomes "000123", and document "4567" with suffix "1" becomes "4567/1".
QJsonObject MontarCarne(const QString& NomeEmpresa, int CodSacado, const QString& NomeSacado, TDateTime DataEmissao,
                        TDateTime DataVencto, const QString& Documento, const QString& Desdobramento, Currency Valor) {
    const auto data = [](TDateTime D) {
        const QDateTime local = ToQDateTime(D);
        // The offset is that of the date itself, so dates on either side of a daylight saving
        // change can carry different ones.
        const int deslocamento = local.offsetFromUtc();
        QString zona = QStringLiteral("Z");
        if (deslocamento != 0) {
            // The sign is written apart, so the division works on a positive number: -12600
            // seconds gives 210 minutes and "-03:30". An offset of zero stays "Z".
            const int minutos = std::abs(deslocamento) / 60;
            zona = QStringLiteral("%1%2:%3")
                       .arg(deslocamento < 0 ? QLatin1Char('-') : QLatin1Char('+'))
                       .arg(minutos / 60, 2, 10, QLatin1Char('0'))
                       .arg(minutos % 60, 2, 10, QLatin1Char('0'));
        }
        return local.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) + zona;
    };
    return QJsonObject{{QStringLiteral("nome_empresa"), NomeEmpresa},
                       {QStringLiteral("cod_sacado"), QStringLiteral("%1").arg(CodSacado, 6, 10, QLatin1Char('0'))},
                       {QStringLiteral("nome_sacado"), NomeSacado},
                       {QStringLiteral("data_emissao"), data(DataEmissao)},
                       {QStringLiteral("data_vencto"), data(DataVencto)},
                       {QStringLiteral("num_doc"), Documento + QLatin1Char('/') + Desdobramento},
                       // The data object's number is a JSON number: the amount's decimal value.
                       {QStringLiteral("valor"), Valor.ToDouble()}};
}
