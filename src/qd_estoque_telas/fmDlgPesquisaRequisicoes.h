// Unit fmDlgPesquisaRequisicoes: the search of the stock requisitions
// ("Pesquisa de requisições") by number, one of their three dates, one of
// their three users' names, state or kind.
#pragma once

#include <fmDlgPesquisa.h>
#include <uAppCore.h>

class QComboBox;

class TfrmDlgPesquisaRequisicoes : public TfrmDlgPesquisa {
    Q_OBJECT
public:
    enum {
        CampoNumero = 0,
        CampoDataLancamento,
        CampoDataAtendimento,
        CampoDataCancelamento,
        CampoSolicitante,
        CampoAtendente,
        CampoAprovador,
        CampoStatus,
        CampoTipo
    };

    explicit TfrmDlgPesquisaRequisicoes(QWidget* Owner = nullptr);

    // Resultado is always a new bundle; on Ok it holds the chosen row's "id",
    // "dh_lanc", "dh_atend", "dh_canc", "requisitante_id", "atendente_id",
    // "aprovador_id", "status" and "tipo", and the result is true.
    static bool Pesquisar(IBundlePtr& Resultado);
    // The chosen row into Resultado (the keys of Pesquisar).
    void PreencherResultado(IBundle& Resultado);

    QComboBox* cbxStatus{};
    QComboBox* cbxTipo{};

protected:
    void MontarSQL() override;
    void CampoAlterado() override;
    void AposPesquisar() override;
};
