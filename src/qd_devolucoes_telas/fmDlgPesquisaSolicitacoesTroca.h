// Unit fmDlgPesquisaSolicitacoesTroca: the search of the current company's
// exchange and return requests by number, dates, people, status or type.
#pragma once

#include <fmDlgPesquisa.h>
#include <uAppCore.h>

class TfrmDlgPesquisaSolicitacoesTroca : public TfrmDlgPesquisa {
    Q_OBJECT
public:
    explicit TfrmDlgPesquisaSolicitacoesTroca(QWidget* Owner = nullptr);

    enum TCampo { Numero, DataLanc, DataAtend, DataCanc, Solicitante, Atendente, Aprovador, Status, Tipo };

    // Dados is always a new bundle; on Ok it holds "id", "dh_lanc",
    // "dh_atend", "dh_canc", "cliente_id", "atendente_id", "aprovador_id",
    // "status" and "tipo" of the chosen request, and the result is true.
    static bool Pesquisar(IBundlePtr& Dados);

protected:
    void CampoAlterado() override;
    void MontarSQL() override;
};
