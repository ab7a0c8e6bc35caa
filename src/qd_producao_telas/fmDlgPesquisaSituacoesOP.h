// Unit fmDlgPesquisaSituacoesOP: "Pesquisa Situações da Ordem de Produção":
// the situations by code, name, status or phase, limited to the pair the
// caller moves an order to; it hands back the chosen situation's code.
#pragma once

#include <fmDlgPesquisa.h>

class TfrmDlgPesquisaSituacoesOP : public TfrmDlgPesquisa {
    Q_OBJECT
public:
    enum { CampoCodigo, CampoDescricao, CampoStatus, CampoFase };
    explicit TfrmDlgPesquisaSituacoesOP(QWidget* Owner = nullptr);
    // Status and Fase empty: every situation.
    static bool Pesquisar(int& Codigo, const QString& Status = {}, const QString& Fase = {});

    QString FiltroStatus, FiltroFase;

protected:
    void CampoAlterado() override;
    void MontarSQL() override;
};
