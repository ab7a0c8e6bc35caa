/*
 * Turns the data of a Z reduction into a text report and supplies the non-template helpers that
 * the list template in the header relies on. AsString builds the report line by line through
 * Linha, then walks the totaliser list and asks each entry for its name and value. The two key
 * readers are bound into the list types as template arguments, where Find uses them to compare
 * texts.
 */
#include "uECFRegistros.h"

#include <Math.h>
#include <SysUtils.h>

namespace uECFRegistros_impl {

// Item must not be null; Find skips empty entries before it calls this.
void CodigoDoTotalizador(const ITotalizadorPtr& Item, QString& Texto) { Item->GetCodigo(Texto); }

void DescricaoDoMeio(const IMeioPgtoPtr& Item, QString& Texto) { Item->GetDescricao(Texto); }

// SetCount also reports a negative count through here, so the number in the message is not always
// an index.
void IndiceForaDaLista(int Index) {
    throw EListError(Format(QStringLiteral("List index out of bounds (%d)"), {Index}));
}

// Appends without clearing, so the caller empties Texto first; Args must match the placeholders of
// Formato in number and type.
void Linha(QString& Texto, const QString& Formato, const QList<TVarRec>& Args) {
    Texto += Format(Formato, Args) + sLineBreak;
}

}  // namespace uECFRegistros_impl

void TTotalizador::GetNome(QString& Texto) const {
    // An empty code gives a null character, which matches no tax kind, so the name comes out empty
    // too.
    const QChar tipo = FCodigo.isEmpty() ? QChar() : FCodigo.at(0);
    // The rate is scaled to hundredths and padded to four digits: "S02" at 2.5 % gives 250 and so
    // "02S0250".
    if (tipo == u'T' || tipo == u'S' || tipo == u',')
        Texto = FCodigo.mid(1, 2) + tipo + FormatFloat(QStringLiteral("0000"), FAliquota * 100);
    else
        Texto = FCodigo;
}

TDadosUltimaRZ::TDadosUltimaRZ() : FTotalizadores(std::make_shared<TTotalizadores>()) {}

void TDadosUltimaRZ::AsString(QString& Texto) const {
    using uECFRegistros_impl::Linha;
    Texto.clear();
    const struct {
        const char* Rotulo;
        int Valor;
    } contadores[] = {
        {"COO     = %.6d", FCOO}, {"COO_INI = %.6d", FCOOInicial}, {"COO_FIN = %.6d", FCOOFinal},
        {"CDC     = %.6d", FCDC}, {"GRG     = %.6d", FGRG},        {"CRZ     = %.6d", FCRZ},
        {"CFD     = %.6d", FCFD}, {"GNF     = %.6d", FGNF},        {"CCF     = %.6d", FCCF},
        {"CER     = %.6d", FCER}, {"CFC     = %.6d", FCFC},        {"CRO     = %.6d", FCRO},
    };
    // Each label is itself the format string, so a COO of 123 prints as 000123.
    for (const auto& c : contadores) Linha(Texto, QString::fromUtf8(c.Rotulo), {c.Valor});
    Linha(Texto, QStringLiteral("Data Mov    = %s"), {DateToStr(FDataMovimento)});
    const struct {
        const char* Rotulo;
        TVarRec Valor;
    } valores[] = {
        {"Acres ICMS  = %.2n", FAcrescimoICMS},    {"Desc. ICMS  = %.2n", FDescontoICMS},
        {"Canc. ICMS  = %.2n", FCancelamentoICMS}, {"Acres ISS   = %.2n", FAcrescimoISS},
        {"Desc. ISS   = %.2n", FDescontoISS},      {"Canc. ISS   = %.2n", FCancelamentoISS},
        {"Acres NF    = %.2n", FAcrescimoNF},      {"Desc. NF    = %.2n", FDescontoNF},
        {"Canc. NF    = %.2n", FCancelamentoNF},   {"GT          = %.2n", FGrandeTotal},
        {"Vda. Brt Dia= %.2n", FVendaBrutaDiaria}, {"Sangrias    = %.2n", FSangrias},
        {"Suprimentos = %.2n", FSuprimentos},      {"Isentas ICMS= %.2n", FIsentasICMS},
        {"Isentas ISS = %.2n", FIsentasISS},       {"N Incid ICMS= %.2n", FNaoIncidenciaICMS},
        {"N Incid ISS = %.2n", FNaoIncidenciaISS}, {"S Trib  ICMS= %.2n", FSubstituicaoICMS},
        {"S Trib  ISS = %.2n", FSubstituicaoISS},
    };
    for (const auto& v : valores) Linha(Texto, QString::fromUtf8(v.Rotulo), {v.Valor});
    Linha(Texto, QString(44, u'-'), {});
    // SetTotalizadores can replace the constructor's list with null; the report then ends at the
    // dashes.
    if (!FTotalizadores) return;
    QString nome;
    for (int i = 0; i < FTotalizadores->GetCount(); ++i) {
        const ITotalizadorPtr t = FTotalizadores->GetItem(i);
        t->GetNome(nome);
        // The name is padded or cut to ten characters to keep the equals signs aligned.
        Linha(Texto, QStringLiteral("%-10.10s = %.2n"), {nome, t->GetValor()});
    }
}
