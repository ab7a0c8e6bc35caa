// Unit uLinhasParticipantes: what both goal-versus-sales frames do with their
// rows alike: the order number of each new participant, the load in progress
// (while it lasts the charts do not follow the cursor), each row's share of the
// team and a walk over every row that leaves the cursor where it was.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class TClientDataSet;

class TLinhasParticipantes {
public:
    explicit TLinhasParticipantes(TClientDataSet& Dados) : FDados(Dados) {}

    void IniciarCarga();
    void FinalizarCarga();
    bool Carregando() const { return FCarregando; }
    // Every row goes; the order numbers start again at 1.
    void Limpar();
    // Appends (and leaves in insert) the participant's row.
    void Novo(const QString& Participante);
    // "total.perc_total" of each row in order, then the first row current.
    void GravarParticipacoes(const std::vector<double>& Participacoes);
    // Acao on every row, the charts not following; the current row back.
    void ParaCadaLinha(const std::function<void()>& Acao);
    // Acao on every participant's share of the team ("total.perc_total"),
    // with his name in proper case; the whole (the TOTAL row) left out.
    void ParaCadaParticipacao(const std::function<void(double Parte, const QString& Participante)>& Acao);

    // The column groups of a quarter (0 to 3): "trim_0N" and its three months "m_MM".
    static QStringList GruposDoTrimestre(int Trimestre);

private:
    TClientDataSet& FDados;
    int FOrdem = 1;
    bool FCarregando = false;
};
