// Unit fmDlgPesquisaCFOP: the search of the fiscal operation codes (table
// operacoes), of entries, exits or both.
#pragma once

#include <fmDlgPesquisa.h>
#include <uAppCore.h>

class TDBEdit;
class TDBMemo;

class TfrmDlgPesquisaCFOP : public TfrmDlgPesquisa {
    Q_OBJECT
public:
    explicit TfrmDlgPesquisaCFOP(QWidget* Owner = nullptr);
    ~TfrmDlgPesquisaCFOP() override;

    // Dados is always a new bundle; on OK it holds "codigo" (acodnatope),
    // "nome" and "descricao" (both adescnatope). Tipos: bit 0 the entries,
    // bit 1 the exits; both or neither (as -1) list every code.
    static bool PesquisarPorTipo(IBundlePtr& Dados, int Tipos);
    static bool Pesquisar(IBundlePtr& Dados);

    enum { CampoPorCodigo = 0, CampoPorDescricao = 1 };
    int Tipos = -1;

    TDBEdit* edtCodigo{};
    TDBEdit* edtDescricao{};
    TDBMemo* memAplicacao{};

protected:
    void FormCreate() override;
    void MontarSQL() override;
    void CampoAlterado() override;
};
