/*
 * Prints the duplicates a console search selects as positioned raw text on the boleto printer.
 * Imprimir holds the common sequence: query the titles, reject an empty or unprintable set, open
 * the document, send the setup bytes and hand the rows to the ImprimirDuplicatas of the layout
 * that Criar chose. Two layouts read their positions from fields of the title's own row, while the
 * third uses fixed rows. Linha and Coluna remember the last position given to ImprimirEm, and some
 * later prints are placed relative to them, so the order of the calls matters.
 */
#include "uDuplicataPreImpressa.h"

#include "uFormulariosReceber.h"

#include <Dinheiro.h>
#include <Math.h>
#include <Passthru.h>
#include <SysUtils.h>
#include <dmEmpresas.h>
#include <uImpressoraRaw.h>
#include <uTypes.h>
#include <ztDialogs.h>
#include <ztFunc.h>

#include <cmath>

using namespace uFormulariosReceber;

namespace uDuplicataPreImpressa_impl {

// The title query of the pre-printed duplicates: the titles of the current
// company among those the console's search selects (its own FROM clause
// and aliases, kept apart in a sub-select), one row each.
QString SqlTitulos(const TCriteriosTitulos& P) {
    QString sql = ConsultaTitulos + QStringLiteral("where cr.acodempresa = :qd_empresa_titulos");
    // An empty selection adds no condition, so the query then returns every title of the company.
    const QString selecao = P.SelecaoIds();
    if (!selecao.isEmpty()) sql += QStringLiteral(" and ") + selecao;
    return sql + QStringLiteral(" order by cr.documento, cr.desdobramento");
}

}  // namespace uDuplicataPreImpressa_impl

using namespace uDuplicataPreImpressa_impl;

// An unlisted code falls back to the standard layout, so a new layout needs its own case here.
IDuplicataPreImpressaPtr TDuplicataPreImpressa::Criar(int CodCliente) {
    switch (CodCliente) {
        case 24: return std::make_shared<TDuplicataPreImpressaOMQ>();
        case 31: return std::make_shared<TDuplicataPreImpressaCorventa>();
        default: return std::make_shared<TDuplicataPreImpressaPadrao>();
    }
}

void TDuplicataPreImpressa::Imprimir(const TCriteriosTitulos& Pesquisa, bool EnderecoPrincipal) {
    const QString impressora = ImpressoraBoletos(
        QStringLiteral("Atenção! A impressora p/ impressão de boletos/duplicatas não está definida ou é inválida"));
    // The company is added to a local copy, which leaves the search's own parameters unchanged.
    // Its name must match the placeholder in SqlTitulos and must not be one the search already
    // uses.
    QVariantMap parametros = Pesquisa.Parametros;
    parametros.insert(QStringLiteral("qd_empresa_titulos"), CodigoEmpresaAtual());
    IConsultaPtr titulos = Consulta(SqlTitulos(Pesquisa), parametros);
    // Both checks run over the whole result before the document is opened, so a bad last title
    // stops the run before the first one prints.
    if (titulos->IsEmpty())
        throw ENoDataError(QStringLiteral("Duplicatas não encontradas ou banco do título não informado"));
    // A title without its bank row would print every field at line 0, column 0.
    if (UsaPosicoesDoBanco())
        for (titulos->First(); !titulos->Eof(); titulos->Next())
            if (titulos->FieldByName(QStringLiteral("ACODBANCO")).IsNull())
                throw uTypes::EValidationError(
                    QStringLiteral("O banco \"%1\" do título %2/%3 não está cadastrado: não há posições para "
                                   "imprimir a duplicata.")
                        .arg(Texto(*titulos, "BANCO").trimmed(), Texto(*titulos, "DOCUMENTO"),
                             Texto(*titulos, "DESDOBRAMENTO").trimmed()));
    // The bank check leaves the query at its end, so it goes back to the first row before the
    // layout reads it.
    titulos->First();
    NoDocumento(impressora, [&] {
        PrepararImpressora();
        SetPassthruRow(0);
        ImprimirDuplicatas(*titulos, EnderecoPrincipal);
    });
    MostrarInformacao(QStringLiteral("As duplicatas foram impressas!"));
}

void TDuplicataPreImpressa::PrepararImpressora() {
    PassthruWrite(Bytes({0x1B, 0x40, 0x1B, 0x78, 0x00, 0x1B, 0x32, 0x1B, 0x43, 0x24, 0x1B, 0x4F}));
}

// Stores the position before printing, so a following call can print at Linha + 1 or Coluna + 27
// without reading the fields again.
void TDuplicataPreImpressa::ImprimirEm(int L, int C, const QString& Texto) {
    Linha = L;
    Coluna = C;
    ImprimirNaPosicao(Linha, Coluna, Texto);
}

// Splits the amount in words at 60 characters and makes four prints, whatever number of lines the
// amount needs.
void TDuplicataPreImpressa::ImprimirValorExtenso(int L, int C, Currency Valor) {
    const QStringList linhas = Extenso(Valor, 60);
    for (int i = 0; i < 4; ++i) ImprimirEm(L + i, C, LinhaExtenso(linhas, i, 60));
    Linha = L;
}

// Type "J" yields two document numbers separated by 29 blanks; any other type yields ACPF alone.
QString TDuplicataPreImpressa::LinhaDocumentos(IConsulta& T) {
    if (Texto(T, "ATIPO") == QLatin1String("J"))
        return Texto(T, "ACGC") + QString(29, QLatin1Char(' ')) + Texto(T, "ACGF");
    return Texto(T, "ACPF");
}

// Prints the payer block downwards from the bank's position: six lines, or five with
// TerceiraComUF.
void TDuplicataPreImpressa::ImprimirSacado(IConsulta& T, bool EnderecoPrincipal, bool TerceiraComUF) {
    const int l = Posicao(T, "SLINSACADO"), c = Posicao(T, "SCOLSACADO");
    const auto b = [](int N) { return QString(N, QLatin1Char(' ')); };
    // The suffix picks the address fields: campo("ACIDADE") reads ACIDADE for the main address and
    // ACIDADE2 for the other.
    const QString s = EnderecoPrincipal ? QString() : QStringLiteral("2");
    const auto campo = [&](const char* Nome) { return T.FieldByName(QString::fromLatin1(Nome) + s).AsString(); };
    ImprimirEm(l, c, Texto(T, "ACODCLIENTE") + QLatin1Char('-') + Texto(T, "ANOME").left(47));
    ImprimirEm(l + 1, c, campo("AENDERECO") + b(3) + campo("ABAIRRO") + b(1));
    // The gaps are fixed counts of blanks added after each text, not target columns, so they have
    // to be matched to the form for each address choice.
    ImprimirEm(l + 2, c,
               EnderecoPrincipal ? campo("ACIDADE") + b(29) + campo("AUF") + b(8) + campo("ACEP")
                                 : campo("ACIDADE") + b(19) + campo("AUF") + b(12) + campo("ACEP"));
    ImprimirEm(l + 3, c,
               TerceiraComUF ? campo("ACIDADE") + QLatin1Char('-') + campo("AUF")
                             : campo("ACIDADE") + b(39) + campo("ACEP"));
    ImprimirEm(l + 4, c, LinhaDocumentos(T));
    if (TerceiraComUF) return;
    // The sixth line carries the second address when the main one is printed above; otherwise the
    // block already shows the second address and this line says "O MESMO".
    ImprimirEm(l + 5, c,
               EnderecoPrincipal ? QStringList{Texto(T, "AENDERECO2"), Texto(T, "ABAIRRO2"), Texto(T, "ACIDADE2"),
                                               QStringLiteral("-"), Texto(T, "AUF2") + b(2) + Texto(T, "ACEP2")}
                                       .join(QLatin1Char(' '))
                                 : QStringLiteral("O MESMO"));
}

void TDuplicataPreImpressaPadrao::ImprimirDuplicatas(IConsulta& T, bool EnderecoPrincipal) {
    const double juros = JurosMora(), multa = PercMulta();
    for (T.First(); !T.Eof(); T.Next()) {
        PassthruWrite(Bytes({0x1B, 0x50, 0x12}));
        ImprimirEm(Posicao(T, "SLINDATADOCBLOQ"), Posicao(T, "SCOLDATADOCBLOQ"), Data(T, "DATA_EMISSAO"));
        ImprimirEm(Posicao(T, "SLINVENCBLOQ"), Posicao(T, "SCOLVENCBLOQ"), Data(T, "DATA_VENCTO"));
        // Only the line comes from the bank's positions here; columns 5 and 18 are fixed in this
        // layout.
        ImprimirEm(Posicao(T, "SLINVALORBLOQ"), 5, NotaDoTitulo(T, QString()).first);
        ImprimirEm(Posicao(T, "SLINDOCBLOQ"), 18, Texto(T, "DOCUMENTO"));
        const Currency nominal = Valor(T, "VALOR_NOMINAL");
        ImprimirEm(Posicao(T, "SLINVALORBLOQ"), Posicao(T, "SCOLVALORBLOQ"), Moeda(nominal));
        ImprimirEm(Posicao(T, "SLINDOCBLOQ"), Posicao(T, "SCOLDOCBLOQ"),
                   Texto(T, "DOCUMENTO") + QLatin1Char('/') + Texto(T, "DESDOBRAMENTO"));
        // Printed directly, one line below the document number, so Linha and Coluna keep that
        // number's position.
        ImprimirNaPosicao(Linha + 1, Coluna, Texto(T, "AMSGPROTESTO"));
        // The rate is divided by 30 for one day: with juros at 3 the percentage is 0.1, so a title
        // of 1000.00 shows 1.00. A rate within 0.0001 of zero prints nothing.
        if (std::abs(juros) > 0.0001)
            ImprimirEm(Posicao(T, "SLINOBSERVACOES"), Posicao(T, "SCOLOBSERVACOES"),
                       QStringLiteral("Mora Diaria: ") +
                           FormatCurr(QStringLiteral("###,##0.00"),
                                      AplicarPercentual(nominal, juros / 30, TRegraDinheiro::MeioAcima)));
        if (std::abs(multa) > 0.0001) {
            // Set by hand because the interest text may have been skipped. The fine goes 27
            // columns to the right while Coluna stays at the left edge, where the next message
            // starts.
            Linha = Posicao(T, "SLINOBSERVACOES");
            Coluna = Posicao(T, "SCOLOBSERVACOES");
            ImprimirNaPosicao(Linha, Coluna + 27, QStringLiteral("Multa: ") + FormatFloat(QStringLiteral("##0.00"), multa));
        }
        ImprimirNaPosicao(Linha + 1, Coluna, Texto(T, "AOUTRAMSG1"));
        ImprimirSacado(T, EnderecoPrincipal, false);
        ImprimirValorExtenso(Posicao(T, "SLINEXTENSOCHEQ"), Posicao(T, "SCOLEXTENSOCHEQ"), nominal);
    }
}

void TDuplicataPreImpressaOMQ::ImprimirDuplicatas(IConsulta& T, bool EnderecoPrincipal) {
    // The date's position is read from the row, so the query must be on the first title before the
    // loop starts. The date is printed once per run.
    T.First();
    ImprimirEm(Posicao(T, "SLINDATADOCBLOQ"), Posicao(T, "SCOLDATADOCBLOQ"),
               FormatDateTime(QStringLiteral("dd/mm/yyyy"), Date()));
    PassthruWrite(Bytes({0x1B, 0x50, 0x0F}));
    for (; !T.Eof(); T.Next()) {
        ImprimirEm(Posicao(T, "SLINDOCBLOQ"), Posicao(T, "SCOLDOCBLOQ"), Texto(T, "DOCUMENTO"));
        const Currency nominal = Valor(T, "VALOR_NOMINAL");
        ImprimirEm(Posicao(T, "SLINVALORBLOQ"), Posicao(T, "SCOLVALORBLOQ"), Moeda(nominal));
        ImprimirEm(Posicao(T, "SLINESPDOCBLOQ"), Posicao(T, "SCOLESPDOCBLOQ"),
                   Texto(T, "DOCUMENTO") + QLatin1Char('/') + Texto(T, "DESDOBRAMENTO"));
        ImprimirEm(Posicao(T, "SLINVENCBLOQ"), Posicao(T, "SCOLVENCBLOQ"), Data(T, "DATA_VENCTO"));
        // With true, the third line becomes city-UF and the block ends after the document numbers.
        ImprimirSacado(T, EnderecoPrincipal, true);
        ImprimirValorExtenso(Posicao(T, "SLINEXTENSOCHEQ"), Posicao(T, "SCOLEXTENSOCHEQ"), nominal);
    }
}

// Differs from the base sequence only in its tenth byte, 0x21 instead of 0x24.
void TDuplicataPreImpressaCorventa::PrepararImpressora() {
    PassthruWrite(Bytes({0x1B, 0x40, 0x1B, 0x78, 0x00, 0x1B, 0x32, 0x1B, 0x43, 0x21, 0x1B, 0x4F}));
}

// Uses fixed rows 1 to 18 at column 0 and prints no address, so the address choice has no effect.
void TDuplicataPreImpressaCorventa::ImprimirDuplicatas(IConsulta& T, bool EnderecoPrincipal) {
    Q_UNUSED(EnderecoPrincipal);
    const QString fantasia = EmpresaAtual ? EmpresaAtual->GetFantasia() : QString();
    PassthruWrite(Bytes({0x1B, 0x50, 0x12}));
    for (T.First(); !T.Eof(); T.Next()) {
        PassthruWrite(Bytes({0x1B, 0x47}));
        PassthruTextOut(1, 0, PadC(fantasia, 80), false);
        PassthruTextOut(3, 0, QStringLiteral("DUPLICATA DE SERVIÇOS"), false);
        PassthruTextOut(5, 0, QStringLiteral("SACADO"), false);
        // The client code is padded with zeros to five digits: 42 prints as "00042".
        PassthruTextOut(7, 0,
                        QStringLiteral("%1 - %2").arg(T.FieldByName(QStringLiteral("ACODCLIENTE")).AsInteger(), 5, 10,
                                                      QLatin1Char('0')).arg(Texto(T, "ANOME")),
                        false);
        PassthruWrite(Bytes({0x1B, 0x48}));
        ImprimirNaPosicao(10, 0, QStringLiteral("DUPLICATA.......: %1/%2").arg(Texto(T, "DOCUMENTO"),
                                                                              Texto(T, "DESDOBRAMENTO")));
        ImprimirNaPosicao(12, 0, QStringLiteral("VALOR DO TITULO.: ") +
                                     FormatCurr(QStringLiteral("###,###,##0.00"), Valor(T, "VALOR_NOMINAL")));
        ImprimirNaPosicao(14, 0, QStringLiteral("EMISSÃO.........: ") + Data(T, "DATA_EMISSAO"));
        ImprimirNaPosicao(16, 0, QStringLiteral("VENCIMENTO......: ") + Data(T, "DATA_VENCTO"));
        ImprimirNaPosicao(18, 0, QStringLiteral("BANCO...........: ") + Texto(T, "BANCO"));
    }
}
