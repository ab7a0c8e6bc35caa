#include "uUtilidades.h"

#include <dmConfigEmpresa.h>
#include <uAppCoreValores.h>

#include <DB.h>
#include <Math.h>
#include <SysUtils.h>
#include <System.h>
#include <Variants.h>

#include <cmath>

std::function<void()> BeepSistema;

namespace uUtilidades_impl {

constexpr char MascaraAssinatura[] = "000000000000000000";
constexpr const char* TextosSimNao[2] = {"Não", "Sim"};

// Unusable values (Null, a text that is no number) count as 0 in a digest.
template <typename T, typename F>
T OuZero(const QVariant& Valor, F Converter) {
    if (VarIsClear(Valor)) return T{};
    try {
        return Converter(Valor);
    } catch (const EVariantError&) {
        return T{};
    } catch (const EConvertError&) {
        return T{};
    }
}

bool EhTexto(TFieldType Tipo) {
    switch (Tipo) {
        case ftString:
        case ftFixedChar:
        case ftWideString:
        case ftGuid:
        case ftMemo:
        case ftFmtMemo:
        case ftOraClob:
            return true;
        default:
            return false;
    }
}

bool EhInteiro(TFieldType Tipo) {
    return Tipo == ftSmallint || Tipo == ftInteger || Tipo == ftWord || Tipo == ftAutoInc;
}

bool EhDataHora(TFieldType Tipo) {
    return Tipo == ftDate || Tipo == ftTime || Tipo == ftDateTime || Tipo == ftTimeStamp;
}

bool EhNumero(TFieldType Tipo) {
    return Tipo == ftFloat || Tipo == ftCurrency || Tipo == ftBCD || Tipo == ftFMTBcd || Tipo == ftLargeint;
}

QString Mascarado(qint64 Valor) { return FormatFloat(QLatin1String(MascaraAssinatura), double(Valor)); }

bool PermitidaNaIdentificacao(QChar Key) {
    const char16_t c = Key.unicode();
    return c < 32 || c == u' ' || c == u'-' || c == u'.' || c == u'/' || (c >= u'0' && c <= u'9') || c == u'@' ||
           (c >= u'A' && c <= u'Z');
}

// A value per Origem becomes a value per Destino by dividing (Divide) or
// multiplying by Escala; a duration goes the other way. Kept as whole factors
// so that 1.5 hours are exactly 90 minutes.
struct TConversao {
    double Escala = 0;
    bool Divide = false;
};

TConversao Conversao(const QString& Origem, const QString& Destino) {
    struct TPar {
        const char16_t* Origem;
        const char16_t* Destino;
        TConversao Regra;
    };
    static const TPar pares[] = {
        {u"HOR", u"MIN", {60, true}}, {u"HOR", u"SEG", {3600, true}}, {u"MIN", u"HOR", {60, false}},
        {u"MIN", u"SEG", {60, true}}, {u"SEG", u"MIN", {60, false}},  {u"SEG", u"HOR", {3600, false}},
    };
    for (const TPar& p : pares)
        if (Origem == QStringView(p.Origem) && Destino == QStringView(p.Destino)) return p.Regra;
    return {};
}

double Aplicar(double Valor, TConversao Regra, bool Inverso) {
    if (Regra.Escala == 0) return 0;
    return Regra.Divide != Inverso ? Valor / Regra.Escala : Valor * Regra.Escala;
}

// The two "unchanged" rules that both conversions share.
bool MesmaUnidade(const QString& Origem, const QString& Destino) {
    const QString destino = Destino.toUpper();
    return destino == Origem || destino == u"UN";
}

}  // namespace uUtilidades_impl

void TUtilidades::FormatarCampoAssinatura(TField& Field, QString& Texto) {
    using namespace uUtilidades_impl;
    QVariant valor = Field.NewValue();
    if (VarIsEmpty(valor)) valor = Field.OldValue();
    const TFieldType tipo = Field.DataType();
    if (EhTexto(tipo)) {
        Texto = VarToStr(valor);
    } else if (EhInteiro(tipo)) {
        Texto = Mascarado(OuZero<qint64>(valor, VarToInt));
    } else if (EhDataHora(tipo)) {
        Texto = FormatDateTime(QStringLiteral("yyyymmddhhnnss"), OuZero<TDateTime>(valor, VarToDateTime));
    } else if (EhNumero(tipo)) {
        Texto = Mascarado(Round(OuZero<double>(valor, VarToFloat) * 10000));
    }
}

QString AssinaturaRegistro(TDataSet& DataSet, const QStringList& Colunas) {
    QString texto = QLatin1String(PrefixoAssinatura);
    for (const QString& coluna : Colunas) {
        QString campo;
        TUtilidades::FormatarCampoAssinatura(DataSet.FieldByName(coluna), campo);
        texto += campo;
    }
    return TCryptService::MD5(texto);
}

void TKeyPressHandler::FiltrarTeclaIdentificacao(QChar& Key) {
    if (!Config || !Config->GetReferenciaOuCodigo()) return;
    if (Key.unicode() < 32) return;
    if (Key >= u'a' && Key <= u'z') Key = QChar(Key.unicode() - u'a' + u'A');
    if (!uUtilidades_impl::PermitidaNaIdentificacao(Key)) {
        Key = QChar(0);
        if (BeepSistema) BeepSistema();
    }
}

double ConverterValorUnidadeTempo(const QString& Origem, const QString& Destino, double Valor) {
    using namespace uUtilidades_impl;
    if (MesmaUnidade(Origem, Destino)) return Valor;
    return Aplicar(Valor, Conversao(Origem, Destino), false);
}

double ConverterQtdeUnidadeTempo(const QString& Origem, const QString& Destino, double Qtde) {
    using namespace uUtilidades_impl;
    if (MesmaUnidade(Origem, Destino)) return Qtde;
    return Aplicar(Qtde, Conversao(Origem, Destino), true);
}

void SimNao(bool Valor, QString& Texto) { Texto = QString::fromUtf8(uUtilidades_impl::TextosSimNao[Valor ? 1 : 0]); }
