#include "dmComissoes_Faixas.h"

#include <dmConsulta.h>

TComissoes_Faixas::TComissoes_Faixas(QObject* Owner, TDBContext Ctx) : QObject(Owner), cdsDados(this), FCtx(Ctx) {
    cdsDados.FieldDefs().Add(QStringLiteral("Desc_Ini"), ftFloat);
    cdsDados.FieldDefs().Add(QStringLiteral("Desc_Fin"), ftFloat);
    cdsDados.FieldDefs().Add(QStringLiteral("Prazo_ini"), ftInteger);
    cdsDados.FieldDefs().Add(QStringLiteral("Prazo_Fin"), ftInteger);
    cdsDados.FieldDefs().Add(QStringLiteral("Perc_Comissao"), ftFloat);
    cdsDados.FieldDefs().Add(QStringLiteral("Forma_Pgto"), ftString, 2);
    cdsDados.CreateDataSet();
}

bool TComissoes_Faixas::Carregar(const QString& TipoParticipante) {
    IConsultaPtr q = ::NovaConsultaNoContexto(FCtx);
    q->GetSQL().SetText(QStringLiteral("select * from comissoes_faixas where tipo_participante = :tipo_participante "
                                       "order by desc_ini, prazo_ini"));
    q->ParamByName(QStringLiteral("tipo_participante")).SetAsString(TipoParticipante);
    q->Open();
    cdsDados.EmptyDataSet();
    for (; !q->Eof(); q->Next()) {
        cdsDados.Append();
        for (const char* campo : {"Desc_Ini", "Desc_Fin", "Perc_Comissao"})
            cdsDados.FieldByName(QLatin1String(campo)).SetAsFloat(q->FieldByName(QLatin1String(campo)).AsFloat());
        // A band without term reads 0: the terms take no part in the match.
        for (const char* campo : {"Prazo_ini", "Prazo_Fin"})
            cdsDados.FieldByName(QLatin1String(campo)).SetAsInteger(q->FieldByName(QLatin1String(campo)).AsInteger());
        cdsDados.FieldByName(QStringLiteral("Forma_Pgto"))
            .SetAsString(q->FieldByName(QStringLiteral("forma_pgto")).AsString().trimmed());
        cdsDados.Post();
    }
    cdsDados.First();
    return !cdsDados.IsEmpty();
}

double TComissoes_Faixas::GetDescIni() { return cdsDados.FieldByName(QStringLiteral("Desc_Ini")).AsFloat(); }
double TComissoes_Faixas::GetDescFin() { return cdsDados.FieldByName(QStringLiteral("Desc_Fin")).AsFloat(); }
double TComissoes_Faixas::GetPercComissao() { return cdsDados.FieldByName(QStringLiteral("Perc_Comissao")).AsFloat(); }
QString TComissoes_Faixas::GetFormaPgto() { return cdsDados.FieldByName(QStringLiteral("Forma_Pgto")).AsString(); }

double TComissoes_Faixas::PercentualPorFaixa(const QString& FormaPgto, double Desconto) {
    constexpr double Tolerancia = 0.0001;
    for (cdsDados.First(); !cdsDados.Eof(); cdsDados.Next())
        if (GetDescIni() - Tolerancia <= Desconto && Desconto <= GetDescFin() + Tolerancia &&
            GetFormaPgto() == FormaPgto.trimmed())
            return GetPercComissao();
    return 0;
}

double TComissoes_Faixas::Percentual(const QString& Tipo, const QString& FormaPgto, double Desconto) {
    TComissoes_Faixas faixas;
    return faixas.Carregar(Tipo) ? faixas.PercentualPorFaixa(FormaPgto, Desconto) : 0;
}

double TComissoes_Faixas::PercentualVendedor(const QString& FormaPgto, double Desconto) {
    return Percentual(QStringLiteral("V"), FormaPgto, Desconto);
}

double TComissoes_Faixas::PercentualCorretor(const QString& FormaPgto, double Desconto) {
    return Percentual(QStringLiteral("C"), FormaPgto, Desconto);
}
