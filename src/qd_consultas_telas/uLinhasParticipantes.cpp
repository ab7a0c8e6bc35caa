#include "uLinhasParticipantes.h"

#include <DBClient.h>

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
