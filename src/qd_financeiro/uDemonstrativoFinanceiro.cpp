#include "uDemonstrativoFinanceiro.h"

#include <DateUtils.h>
#include <SysUtils.h>
#include <dmEmpresas.h>
#include <uAppCore.h>

TVariaveisDemonstrativo TVariaveisDemonstrativo::Criar(const QString& Titulo, const QString& Inicio, const QString& Fim,
                                                       const QString& Versao) {
    TVariaveisDemonstrativo v;
    v.TituloRelatorio = Titulo;
    v.DescricaoRelatorio = QStringLiteral("Período de ") + Inicio + QStringLiteral(" a ") + Fim;
    v.QuindoraVersao = QStringLiteral("Quindora ") + Versao;
    v.BalvenforgeCopyright = QStringLiteral("Balvenforge Sistemas - www.balvenforge.com.br");
    v.ObsValoresReais = QStringLiteral("Valores em Reais (R$)");
    return v;
}

TEmpresaDemonstrativo TEmpresaDemonstrativo::Atual() {
    TEmpresaDemonstrativo e;
    if (!EmpresaAtual) return e;
    TDataSet& d = EmpresaAtual->GetDataSet();
    auto texto = [&d](const char* Campo) {
        const TField* f = d.FindField(QString::fromLatin1(Campo));
        return f ? f->AsString().trimmed() : QString();
    };
    e.RazaoSocial = texto("ARAZAOSOCIAL");
    e.Endereco = texto("AENDERECO");
    e.Fone = texto("AFONE");
    if (const TField* logo = d.FindField(QStringLiteral("GLOGOTIPO")); logo && !logo->IsNull())
        e.Logotipo = logo->AsBytes();
    return e;
}

TPeriodoDemonstrativo TPeriodoDemonstrativo::Verificar(const QString& TextoInicio, const QString& TextoFim) {
    TPeriodoDemonstrativo p;
    p.TextoInicio = TextoInicio.trimmed();
    p.TextoFim = TextoFim.trimmed();
    TDateTime ini = 0, fim = 0;
    if (!TryStrToDate(p.TextoInicio, ini) || !TryStrToDate(p.TextoFim, fim))
        throw uAppCore::EValidationError(QString::fromUtf8("Data inválida"));
    if (DateOf(ini) > DateOf(fim)) throw uAppCore::EValidationError(QString::fromUtf8("Período inválido"));
    p.Inicio = StartOfTheDay(ini);
    p.Fim = EndOfTheDay(fim);
    return p;
}

QString FormatarValorDemonstrativo(Currency Valor) { return Format(QStringLiteral("%2.2n"), {Valor.ToDouble()}); }

QString FormatarValorDemonstrativo(double Valor) { return Format(QStringLiteral("%2.2n"), {Valor}); }
