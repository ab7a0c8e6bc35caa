#include "uLinhasParticipantes.h"

#include <DBClient.h>
#include <Math.h>
#include <ztFunc.h>

#include <QScopeGuard>

#include <utility>

void TLinhasParticipantes::IniciarCarga() {
    FCarregando = true;
    FDados.DisableControls();
}

void TLinhasParticipantes::FinalizarCarga() {
    FDados.EnableControls();
    FCarregando = false;
}

void TLinhasParticipantes::Limpar() {
    FDados.EmptyDataSet();
    FOrdem = 1;
}

void TLinhasParticipantes::Novo(const QString& Participante) {
    FDados.Append();
    FDados.FieldByName(QStringLiteral("ordem")).SetAsInteger(FOrdem++);
    FDados.FieldByName(QStringLiteral("participante")).SetAsString(Participante);
}

void TLinhasParticipantes::GravarParticipacoes(const std::vector<double>& Participacoes) {
    size_t i = 0;
    for (FDados.First(); !FDados.Eof() && i < Participacoes.size(); FDados.Next(), ++i) {
        FDados.Edit();
        FDados.FieldByName(QStringLiteral("total.perc_total")).SetAsFloat(Participacoes[i]);
        FDados.Post();
    }
    FDados.First();
}

void TLinhasParticipantes::ParaCadaLinha(const std::function<void()>& Acao) {
    if (!FDados.Active() || FDados.IsEmpty()) return;
    const bool carregando = std::exchange(FCarregando, true);
    const auto fim = qScopeGuard([this, carregando] { FCarregando = carregando; });
    const TBookmark marca = FDados.GetBookmark();
    for (FDados.First(); !FDados.Eof(); FDados.Next()) Acao();
    if (FDados.BookmarkValid(marca)) FDados.GotoBookmark(marca);
}

void TLinhasParticipantes::ParaCadaParticipacao(
    const std::function<void(double Parte, const QString& Participante)>& Acao) {
    ParaCadaLinha([&] {
        const double parte = FDados.FieldByName(QStringLiteral("total.perc_total")).AsFloat();
        if (!(parte < 100 && !SameValue(parte, 100, 0.0001))) return;
        Acao(parte, ProperCase(FDados.FieldByName(QStringLiteral("participante")).AsString()));
    });
}

QStringList TLinhasParticipantes::GruposDoTrimestre(int Trimestre) {
    QStringList grupos{QStringLiteral("trim_%1").arg(Trimestre + 1, 2, 10, QLatin1Char('0'))};
    for (int m = 3 * Trimestre + 1; m <= 3 * Trimestre + 3; ++m)
        grupos << QStringLiteral("m_%1").arg(m, 2, 10, QLatin1Char('0'));
    return grupos;
}
